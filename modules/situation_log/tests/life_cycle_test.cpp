// Start-up, load, quit, experience and the save pile.
#include <algorithm>
#include <functional>

#include "element_test.h"
#include "situation_fixture.h"

using namespace situation_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Splits the start into steps, so that a test can place data between Init and activation, and
// reads the experience sums in category order.
class LifeCycle : public Situation {
protected:
    // Builds and initialises the element, lets the test prepare it, then activates it with 4 and 2.
    void Start(const std::function<void()>& prepare = {}) {
        auto table = Host::GeneratedTable(C::kTableSize);
        host.LoadModule("situation_log");
        e_ = &host.Create("situation_log", table, Host::id(C::kKind), "situation");
        ASSERT_TRUE(host.Init(e()));
        // Notification is on before prepare runs, so what a test writes there behaves as on a
        // running element.
        host.EnableNotify(e());
        // This is the last moment before the start-up scripts read the world. A catalogue set
        // after activation would come too late for the totals.
        if (prepare) prepare();
        ASSERT_TRUE(host.Activate(e(), 6));
    }
    // An experience item of the world.
    QelData Item(const std::string& name, double category, double points) {
        // On an item AID_1_479 holds the category; on the situation the same id is the experience
        // catalogue. The points are in AID_1_516.
        auto& o = host.CreateObject(name);
        o.attributes[qel::aid::AID_1_479] = QelData(category);
        o.attributes[qel::aid::AID_1_516] = QelData(points);
        return QelData(o.sit);
    }
    // Index 0 is category 1. The class declares these members in the order 1, 2, 5, 4, 3, so they
    // are picked by name and not by position.
    std::vector<double> Gained() {
        return {s().experienceGained1.GetDoubleValue(), s().experienceGained2.GetDoubleValue(),
                s().experienceGained3.GetDoubleValue(), s().experienceGained4.GetDoubleValue(),
                s().experienceGained5.GetDoubleValue()};
    }
    // Ordered like Gained(), so that one list of expected sums serves both.
    std::vector<double> Offered() {
        return {s().experienceTotal1.GetDoubleValue(), s().experienceTotal2.GetDoubleValue(),
                s().experienceTotal3.GetDoubleValue(), s().experienceTotal4.GetDoubleValue(),
                s().experienceTotal5.GetDoubleValue()};
    }
};

// The 17 save members at their Init values, in save-entry order (12: no object, 14 to 17 not set).
const std::vector<double> kInitSave = {0, 150, 450, 1350, 5850, 6750, 7050, 100, 20, 0, 0};
// Entry k of the save pile belongs to kSaveMembers[k - 1]: entry 13 is the weather, entry 15 the
// target place. The order is the stored format, so moving a member here would read old piles into
// the wrong members.
QelData C::*const kSaveMembers[17] = {
    &C::previousAmbienceMode, &C::darkNightToNight, &C::nightToMorning,    &C::morningToDay,
    &C::dayToEvening,         &C::eveningToNight,   &C::nightToDarkNight,  &C::transitionHalfWidth,
    &C::progressiveDuration,  &C::ambienceMode,     &C::placeAmbienceMode, &C::ambienceRequester,
    &C::weather,              &C::currentPlace,     &C::targetPlace,       &C::extraSaveValue,
    &C::closeTarget,
};

}  // namespace

// Start() without a prepare step leaves no stored experience and no catalogue, so this is the
// shortest sequence of engine calls a start makes.
TEST_F(LifeCycle, StartUpRunsActivateThenLoadInOrder) {
    Start();
    EXPECT_THAT(Names(), ElementsAre("LOADEXPERIENCE", "GETUSERSID", "ITER", "GETUSERSID", "SOUNDSETATTENUATION",
                                     "UPDATEENERGY", "GETPILESIZE"));
    // The iteration is requested even though the loaded pile is empty.
    EXPECT_EQ(CallsOf("ITER").front(), "ITER(empty, id#63)");
    EXPECT_EQ(CallsOf("SOUNDSETATTENUATION").front(), "SOUNDSETATTENUATION(500)");
    EXPECT_EQ(CallsOf("UPDATEENERGY").front(), "UPDATEENERGY(6)");
    EXPECT_TRUE(s().localUser == QelData(host.User().sit));
    // The user is bound to the situation.
    EXPECT_TRUE(host.User().attributes[qel::aid::AID_CONTROLLER] == QelData(e().object().sit));
    // Init leaves the camera mode at 0, so the 2 was set during start-up.
    EXPECT_EQ(s().cameraMode.GetDoubleValue(), 2.0);
}

// An action's number is its position in the pile, counted from 1. Action 3 finds kNouveauLieu,
// which is why derived_test.cpp sees nouveauLieu run for it.
TEST_F(LifeCycle, ActionTableHoldsTheFiveKeysByActionNumber) {
    Start();
    const std::vector<int32_t> byAction = {C::kChangeMusic, C::kModeTracker, C::kNouveauLieu, C::kAppelALaide,
                                           C::kCloseSituation};
    ASSERT_EQ(s().pileActionKid.PileSize(), 5);
    for (size_t n = 1; n <= byAction.size(); ++n)
        EXPECT_EQ(s().pileActionKid.PileAt(static_cast<int32_t>(n))->GetKID(), Host::id(byAction[n - 1])) << n;
}

TEST_F(LifeCycle, SavePileHoldsTheSeventeenMembersInEntryOrder) {
    Start();
    ASSERT_EQ(s().savePile.PileSize(), 17);
    // Covers entries 1 to 11, the ones kInitSave lists; the other six are checked separately
    // below.
    for (size_t k = 1; k <= kInitSave.size(); ++k)
        EXPECT_EQ(s().savePile.PileAt(static_cast<int32_t>(k))->GetDoubleValue(), kInitSave[k - 1]) << k;
    EXPECT_TRUE(*s().savePile.PileAt(12) == NoObject());
    EXPECT_EQ(s().savePile.PileAt(13)->GetDoubleValue(), 1.0);
    // Entries 14 to 17 are the current place, target place, extra save value and close target.
    // Start-up sets none of them, yet each keeps its slot so that the positions stay fixed.
    for (int32_t k = 14; k <= 17; ++k) EXPECT_TRUE(s().savePile.PileAt(k)->IsEmpty()) << k;
    // Restored from itself: the members keep their values.
    EXPECT_EQ(s().darkNightToNight.GetDoubleValue(), 150.0);
    EXPECT_EQ(s().weather.GetDoubleValue(), 1.0);
}

// Bit 4 puts the save entries into the pile and bit 2 restores the members from it. The stored
// pile must therefore be written after the first activation and before the second.
TEST_F(LifeCycle, OnLoadRestoresAStoredSavePile) {
    auto table = Host::GeneratedTable(C::kTableSize);
    host.LoadModule("situation_log");
    e_ = &host.Create("situation_log", table, Host::id(C::kKind), "situation");
    ASSERT_TRUE(host.Init(e()));
    host.EnableNotify(e());
    ASSERT_TRUE(host.Activate(e(), 4));
    // The engine puts the stored pile in between the two bits.
    std::vector<QelData> stored = {3, 200, 460, 1360, 5860, 6760, 7060, 90, 4, -1, 5, NoObject(), 0, 7, 8, 9, 10};
    // Each value differs from the starting one except entry 12, which is no object both times, so
    // a member that was not restored is noticed. Entry 15, the target place, is the 8 that the
    // user receives at the end.
    host.Write(e(), qel::aid::AID_SAVE_PILE, Pile(stored));
    ASSERT_TRUE(host.Activate(e(), 2));
    for (int32_t k = 1; k <= 17; ++k)
        EXPECT_TRUE(s().*kSaveMembers[k - 1] == stored[static_cast<size_t>(k - 1)]) << k;
    EXPECT_EQ(s().darkNightToNight.GetDoubleValue(), 200.0);
    EXPECT_EQ(s().closeTarget.GetDoubleValue(), 10.0);
    // The user learns the place it is sent to.
    EXPECT_EQ(host.User().attributes[qel::aid::AID_1_496].GetDoubleValue(), 8.0);
}

TEST_F(LifeCycle, TotalsTheUsersAndTheOfferedExperienceByCategory) {
    // Fractions are cut off: category 2.9 counts as 2, so its 4 points land in the second sum, and
    // -0.5 becomes 0. Categories 0 and 6 lie outside 1 to 5 and add to no sum, even with 100
    // points.
    struct Case {
        std::vector<std::pair<double, double>> items;  // category, points
        std::vector<double> sums;                      // categories 1 to 5
    } cases[] = {
        {{{1, 10}, {1, 5}, {3, 7}}, {15, 0, 7, 0, 0}},
        {{{2.9, 4}, {0, 100}, {6, 100}, {-0.5, 100}}, {0, 4, 0, 0, 0}},
        {{{5, 1}, {4, 2}, {2, 3}}, {0, 3, 0, 2, 1}},
        {{}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // A new situation element and new items per case, in one world.
        std::vector<QelData> items;
        for (auto [category, points] : c.items) items.push_back(Item("item", category, points));
        // The same items serve as the user's stored experience and as the catalogue's children, so
        // the gained and offered sums must come out equal.
        host.storedExperience = Pile(items);
        auto& catalogue = host.CreateObject("catalogue");
        // Children are held as object indices, so each item is looked up by its SITID first.
        for (const QelData& i : items) catalogue.children.push_back(host.FindObject(i.GetSITID())->index);
        Start([&] { host.Write(e(), qel::aid::AID_1_479, QelData(catalogue.sit)); });
        EXPECT_THAT(Gained(), ElementsAreArray(c.sums));
        EXPECT_THAT(Offered(), ElementsAreArray(c.sums));
        // With nothing to go through, pileElement keeps the "no object" that Init gave it.
        if (items.empty()) {
            EXPECT_TRUE(s().pileElement == NoObject());
        }
    }
    // Run by its key, the per-element callback adds to the user's sums alone.
    const std::vector<double> gained = Gained(), offered = Offered();
    // The last case has no items, so the sums stand at 0 here and the 6 points show in category 2
    // alone.
    ASSERT_TRUE(Run(C::kInitVariables, {Item("extra", 2, 6)}));
    EXPECT_THAT(Gained(), ElementsAre(gained[0], gained[1] + 6, gained[2], gained[3], gained[4]));
    EXPECT_THAT(Offered(), ElementsAreArray(offered));
}

// Start-up adds to the piles without emptying them, so running bit 4 twice doubles them: 5 keys
// become 10 and 17 save entries become 34. Lookups by position still work because positions 1 to 5
// hold a full set of keys.
TEST_F(LifeCycle, SecondActivationAddsKeysAndSaveValuesInFront) {
    Start();
    // Lets the element go through bit 4 a second time.
    s().ResetActivation();
    ASSERT_TRUE(host.Activate(e(), 4));
    ASSERT_EQ(s().pileActionKid.PileSize(), 10);
    EXPECT_EQ(s().pileActionKid.PileAt(1)->GetKID(), Host::id(C::kChangeMusic));
    EXPECT_EQ(s().pileActionKid.PileAt(5)->GetKID(), Host::id(C::kCloseSituation));
    ASSERT_EQ(s().savePile.PileSize(), 34);
    EXPECT_EQ(s().savePile.PileAt(2)->GetDoubleValue(), 150.0);
    EXPECT_EQ(s().patternPile.PileSize(), 10);
}

TEST_F(LifeCycle, QuitStopsMusicAndAnimationsThenSavesTheExperience) {
    Start();
    // Drops the start-up calls, so the list below is that of quitting alone.
    Clear();
    ASSERT_TRUE(host.Quit(e()));
    // One stop is made for each of the seven animations: background, ambient light, fog and four
    // lights. The experience is saved last.
    EXPECT_THAT(Names(), ElementsAre("MUSICSCRIPTSTOP", "STOPANIMPROC", "STOPANIMPROC", "STOPANIMPROC",
                                     "STOPANIMPROC", "STOPANIMPROC", "STOPANIMPROC", "STOPANIMPROC", "GETPILESIZE",
                                     "SAVEEXPERIENCE"));
    const auto stops = CallsOf("STOPANIMPROC");
    // Only the leading text of each call is compared; what the log appends after it is ignored.
    // The animations are not stopped in the order of their numbers: 6 comes first, then 4, 5 and
    // 3.
    EXPECT_EQ(stops[0].substr(0, 25), "STOPANIMPROC(empty, 6, 0)");
    EXPECT_EQ(stops[1].substr(0, 25), "STOPANIMPROC(empty, 4, 0)");
    EXPECT_EQ(stops[2].substr(0, 25), "STOPANIMPROC(empty, 5, 0)");
    EXPECT_EQ(stops[3].substr(0, 21), "STOPANIMPROC(0, 3, 0)");
}

TEST_F(LifeCycle, QuitEndsARunningCutSceneBeforeSaving) {
    Start();
    auto& camera = host.CreateObject("camera");
    camera.attributes[qel::aid::AID_1_301] = QelData(4.0);
    // The cut scene needs a camera: with none set, quitting makes no SETCAMERA call, as the test
    // above shows.
    s().cinemaCamera = QelData(camera.sit);
    ASSERT_TRUE(Run(C::kCinema));
    // Starting the cut scene makes calls of its own; after clearing, a SETCAMERA can come only
    // from quitting.
    Clear();
    ASSERT_TRUE(host.Quit(e()));
    auto names = Names();
    auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(at("SETCAMERA"), at("SAVEEXPERIENCE"));
    // The last word to the user must be the release, or the user would stay blocked after the
    // situation has gone.
    EXPECT_EQ(CallsOf("BLOCKUSER").back(), "BLOCKUSER(0)");
    EXPECT_EQ(s().inCinema.GetDoubleValue(), 0.0);
}

TEST_F(LifeCycle, GainedItemJoinsThePileAndItsCategory) {
    Start();
    const QelData a = Item("a", 2, 40);
    // The same item is gained twice. Duplicates are kept: the pile grows to 1 and then 2, and the
    // sum goes to 40 and then 80.
    for (int round = 1; round <= 2; ++round) {
        Clear();
        ASSERT_TRUE(host.Write(e(), qel::aid::AID_3_479, a));
        EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u);
        ASSERT_EQ(s().experiencePile.PileSize(), round);
        EXPECT_TRUE(*s().experiencePile.PileAt(1) == a);
        EXPECT_EQ(s().experienceGained2.GetDoubleValue(), 40.0 * round);
        // The attribute is set back to no object after each gain, ready for the next item.
        EXPECT_TRUE(s().experienceGain == NoObject());
        EXPECT_THAT(Names(), ElementsAre("GETPILESIZE", "GETPILESIZE"));
    }
}

// Saving writes over the existing entries in place. The pile keeps its length, and whatever lies
// beyond entry 17 is left alone.
TEST_F(LifeCycle, SaveRefreshesEntriesOneToSeventeenOnly) {
    Start();
    Clear();
    ASSERT_TRUE(Run(C::kOnSave));
    for (size_t k = 1; k <= kInitSave.size(); ++k)
        EXPECT_EQ(s().savePile.PileAt(static_cast<int32_t>(k))->GetDoubleValue(), kInitSave[k - 1]) << k;
    const auto names = Names();
    // One write per save member, with the parent updated only after all of them.
    EXPECT_EQ(std::count(names.begin(), names.end(), "SETPILEINDEX"), 17);
    EXPECT_EQ(names.back(), "UPDATEPARENT");
    // Entry 17 first, entry 1 last.
    EXPECT_THAT(CallsOf("SETPILEINDEX").front(), ::testing::HasSubstr("], 17, "));
    EXPECT_THAT(CallsOf("SETPILEINDEX").back(), ::testing::HasSubstr("], 1, 0)"));

    s().weather = QelData(0.0);
    // A pile longer than the 17 entries, filled with -7, a value no save member has, shows exactly
    // which positions get written.
    std::vector<QelData> longer(29, QelData(-7.0));
    s().savePile = Pile(longer);
    ASSERT_TRUE(Run(C::kOnSave));
    ASSERT_EQ(s().savePile.PileSize(), 29);
    // The changed weather arrives in entry 13, while entry 2 gets its unchanged 150 in place of
    // the -7.
    EXPECT_EQ(s().savePile.PileAt(13)->GetDoubleValue(), 0.0);
    EXPECT_EQ(s().savePile.PileAt(2)->GetDoubleValue(), 150.0);
    for (int32_t k = 18; k <= 29; ++k) EXPECT_EQ(s().savePile.PileAt(k)->GetDoubleValue(), -7.0) << k;
}

// Gives the test a suite name of its own and adds nothing to the fixture.
class SituationWithoutSurface : public Situation {};

TEST_F(SituationWithoutSurface, EveryScriptMethodRefusesAndChangesNothing) {
    auto table = Host::GeneratedTable(C::kTableSize);
    // Init works without an element, so the object has its entries and keys but nothing to run
    // scripts on.
    C c(nullptr);
    ASSERT_TRUE(c.Init(C::kTableSize, table.data()));
    c.weather = QelData(3.0);
    c.fogEnd = QelData(9.0);
    // Goes through the trampolines directly, as no host is involved, with fresh parameters for
    // each entry. The two marked members and the empty action pile then show that nothing was done
    // before refusing.
    for (int32_t i = 0; i < c.GetLogicCount(); ++i) {
        _UNIPARAM p(2);
        EXPECT_FALSE(c.GetLogicEntry(i).trampoline(&c, &p)) << "entry " << i;
    }
    EXPECT_EQ(c.weather.GetDoubleValue(), 3.0);
    EXPECT_EQ(c.fogEnd.GetDoubleValue(), 9.0);
    EXPECT_TRUE(c.pileActionKid.IsEmpty());

    // The same on an element the engine runs, its surface taken away: no call reaches the
    // engine, and no preset's record is read into the ambience parameters.
    Make(0);
    std::vector<double> record;
    // Values from 101 upwards differ from the starting values of the ambience parameters, so a
    // preset that was read after all would be seen.
    for (int32_t k = 1; k <= C::kRecordSize; ++k) record.push_back(100.0 + k);
    for (QelData C::*preset : {&C::customPreset1, &C::customPreset2, &C::customPreset3, &C::customPreset4,
                               &C::customPreset5, &C::customPreset6, &C::customPreset7, &C::customPreset8})
        s().*preset = Numbers(record);
    const QelData C::*parameters[] = {
        &C::backgroundRed, &C::backgroundGreen, &C::backgroundBlue, &C::ambientRed,      &C::ambientGreen,
        &C::ambientBlue,   &C::fogRed,          &C::fogGreen,       &C::fogBlue,         &C::fogStart,
        &C::fogEnd,        &C::light1Red,       &C::light1Green,    &C::light1Blue,      &C::light1Intensity,
        &C::light2Red,     &C::light2Green,     &C::light2Blue,     &C::light2Intensity, &C::light3Red,
        &C::light3Green,   &C::light3Blue,      &C::light3Intensity, &C::light4Red,      &C::light4Green,
        &C::light4Blue,    &C::light4Intensity};
    std::vector<QelData> before;
    // Taken after Make and before the scripts are tried, in the order of parameters, so index k
    // means the same member in both lists.
    for (const QelData C::*m : parameters) before.push_back(s().*m);
    qel::test::ExpectOwnScriptsNeedASurface(host, s());
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(s().*parameters[k], before[k]) << k + 1;
    // Make(0) ran no activation, so the pile would hold keys only if a script had got through.
    EXPECT_TRUE(s().pileActionKid.IsEmpty());
}
