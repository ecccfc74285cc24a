// The situation's frame: counts, logic entries, identifier table, starting values, the
// attribute table and the deep copy.
#include <algorithm>
#include <map>
#include <set>

#include "situation_fixture.h"

using namespace situation_test;
using ::testing::ElementsAre;

namespace {
// Identifiers of the 88 attributes in variable-index order, as numbers.
constexpr int32_t kAttributeIds[] = {
    197090, 197091, 197071, 197039, 197148, 197102, 196702, 197087, 197197, 197076,
    197104, 131336, 262632, 262813, 262814, 262815, 262816, 262817, 262818, 262819,
    262820, 262821, 262822, 262823, 262824, 262825, 262826, 262827, 262828, 262829,
    262830, 262640, 262638, 262623, 262703, 262704, 262705, 262706, 262707, 262708,
    262709, 262710, 262711, 262724, 262726, 262723, 262725, 262666, 262336, 262329,
    65936, 65937, 65939, 65801, 65800, 66032, 65630, 66159, 66011, 66012,
    66002, 66014, 65967, 65881, 65919, 65911, 65868, 65866, 65917, 65908,
    66015, 65731, 65981, 65902, 65890, 65880, 66043, 131431, 131471, 131456,
    131391, 131390, 65895, 65935, 65920, 65855, 65854, 66237,
};
// Runs parallel to kAttributeIds: entry i - 1 is the member that serves variable i. Entry 54 is
// chrono, for instance, and the id at the same position is 65800. The experience sums stand in the
// order 1, 2, 5, 4, 3 in both tables, so sorting them here would pair them with the wrong ids.
const QelData C::*const kAttributeMembers[] = {
    &C::action, &C::actionArg1, &C::actionArg2, &C::actionMode, &C::actionFlag, &C::actionSender,
    &C::helpContextRequest, &C::experienceGain, &C::basicSignal, &C::actionPatternValue, &C::actionPlace,
    &C::clockStart, &C::pileActionKid, &C::morningPreset, &C::fineDayPreset, &C::badWeatherDayPreset,
    &C::eveningPreset, &C::nightPreset, &C::darkNightPreset, &C::anguishDayPreset, &C::anguishNightPreset,
    &C::warmDayPreset, &C::coldDayPreset, &C::customPreset1, &C::customPreset2, &C::customPreset3,
    &C::customPreset4, &C::customPreset5, &C::customPreset6, &C::customPreset7, &C::customPreset8,
    &C::hiddenObjects, &C::placeTrackers, &C::experiencePile, &C::extraPile1, &C::extraPile2, &C::extraPile3,
    &C::extraPile4, &C::extraPile5, &C::extraPile6, &C::extraPile7, &C::extraPile8, &C::extraPile9,
    &C::patternPile, &C::patternStartPile, &C::patternChannelPile, &C::patternRenewPile, &C::savePile,
    &C::fadeInArg1, &C::fadeInArg2, &C::posX, &C::posY, &C::posZ, &C::timeOfDay, &C::chrono, &C::extraValue1,
    &C::helpContext, &C::extraValue2, &C::ambienceLight1, &C::ambienceLight2, &C::ambienceLight3,
    &C::ambienceLight4, &C::musicState, &C::extraValue3, &C::extraValue4, &C::extraValue5, &C::extraValue6,
    &C::extraValue7, &C::extraValue8, &C::extraValue9, &C::experienceCatalogue, &C::extraValue10,
    &C::extraValue11, &C::extraValue12, &C::extraValue13, &C::transitScenery, &C::cinemaCamera,
    &C::experienceTotal1, &C::experienceTotal2, &C::experienceTotal5, &C::experienceTotal4,
    &C::experienceTotal3, &C::experienceGained1, &C::experienceGained2, &C::experienceGained5,
    &C::experienceGained4, &C::experienceGained3, &C::extraValue14,
};
// Every member in declaration order.
QelData C::*const kAllMembers[] = {
    &C::action, &C::actionArg1, &C::actionArg2, &C::actionMode, &C::actionFlag, &C::actionSender,
    &C::helpContextRequest, &C::experienceGain, &C::basicSignal, &C::actionPatternValue, &C::actionPlace,
    &C::clockStart, &C::pileActionKid, &C::morningPreset, &C::fineDayPreset, &C::badWeatherDayPreset,
    &C::eveningPreset, &C::nightPreset, &C::darkNightPreset, &C::anguishDayPreset, &C::anguishNightPreset,
    &C::warmDayPreset, &C::coldDayPreset, &C::customPreset1, &C::customPreset2, &C::customPreset3,
    &C::customPreset4, &C::customPreset5, &C::customPreset6, &C::customPreset7, &C::customPreset8,
    &C::hiddenObjects, &C::placeTrackers, &C::experiencePile, &C::extraPile1, &C::extraPile2, &C::extraPile3,
    &C::extraPile4, &C::extraPile5, &C::extraPile6, &C::extraPile7, &C::extraPile8, &C::extraPile9,
    &C::patternPile, &C::patternStartPile, &C::patternChannelPile, &C::patternRenewPile, &C::savePile,
    &C::fadeInArg1, &C::fadeInArg2, &C::posX, &C::posY, &C::posZ, &C::timeOfDay, &C::chrono, &C::extraValue1,
    &C::helpContext, &C::extraValue2, &C::ambienceLight1, &C::ambienceLight2, &C::ambienceLight3,
    &C::ambienceLight4, &C::musicState, &C::extraValue3, &C::extraValue4, &C::extraValue5, &C::extraValue6,
    &C::extraValue7, &C::extraValue8, &C::extraValue9, &C::experienceCatalogue, &C::extraValue10,
    &C::extraValue11, &C::extraValue12, &C::extraValue13, &C::transitScenery, &C::cinemaCamera,
    &C::scratchValue1, &C::scratchValue2, &C::actionMethodKey, &C::actionArgument, &C::actionRequester,
    &C::clockStamp, &C::localUser, &C::pileProbe, &C::targetPlace, &C::externalEvent, &C::searchMode,
    &C::searchedType, &C::targetObject, &C::foundCount, &C::searchResult, &C::typeProbe, &C::leaveCheck,
    &C::errorSound, &C::objectType, &C::objectTypeExtra, &C::helpEntry, &C::pileIndex, &C::extraSaveValue,
    &C::closeTarget, &C::inOnLoad, &C::requestedAmbienceMode, &C::ambienceMode, &C::weather,
    &C::darkNightToNight, &C::nightToMorning, &C::morningToDay, &C::dayToEvening, &C::eveningToNight,
    &C::nightToDarkNight, &C::transitionHalfWidth, &C::progressiveDuration, &C::blendTarget, &C::blendSource,
    &C::blendFactor, &C::ambienceUnchanged, &C::previousAmbienceMode, &C::presetPhase, &C::dayPhase,
    &C::circadianTimerVariable, &C::activeLight1, &C::activeLight2, &C::activeLight3, &C::activeLight4,
    &C::backgroundRed, &C::backgroundGreen, &C::backgroundBlue, &C::ambientRed, &C::ambientGreen,
    &C::ambientBlue, &C::fogRed, &C::fogGreen, &C::fogBlue, &C::fogStart, &C::fogEnd, &C::light1Red,
    &C::light1Green, &C::light1Blue, &C::light1Intensity, &C::light2Red, &C::light2Green, &C::light2Blue,
    &C::light2Intensity, &C::light3Red, &C::light3Green, &C::light3Blue, &C::light3Intensity, &C::light4Red,
    &C::light4Green, &C::light4Blue, &C::light4Intensity, &C::placeAmbienceMode, &C::inTransition,
    &C::immediateApply, &C::backgroundColorAnim, &C::ambientLightAnim, &C::fogAnim, &C::light1Anim,
    &C::light2Anim, &C::light3Anim, &C::light4Anim, &C::ambienceRequester, &C::currentPlace, &C::workValue1,
    &C::workValue2, &C::workValue3, &C::musicRequest, &C::patternChannel, &C::musicScript, &C::channelCount,
    &C::runningFlag, &C::patternSlot, &C::pileSizeResult1, &C::pileSizeResult2, &C::patternValue,
    &C::patternStartTime, &C::oldestStart, &C::oldestSlot, &C::patternAge, &C::channelGroupKnown,
    &C::pileElement, &C::cinemaTimer, &C::cameraMode, &C::cameraSpeed, &C::inCinema, &C::experienceTotal1,
    &C::experienceTotal2, &C::experienceTotal5, &C::experienceTotal4, &C::experienceTotal3,
    &C::experienceGained1, &C::experienceGained2, &C::experienceGained5, &C::experienceGained4,
    &C::experienceGained3, &C::extraValue14, &C::helpMatrix1, &C::helpMatrix2, &C::helpMatrix3,
    &C::helpMatrix4, &C::helpMatrix5, &C::helpMatrix6, &C::helpMatrixResult,
};

// Compares the type before the value, so an empty member never passes for the number 0, nor a
// missing object for a missing id. Minimum and maximum are left out; the Init test checks those on
// its own.
bool SameValue(const QelData& a, const QelData& b) {
    if (a.GetType() != b.GetType()) return false;
    switch (a.GetType()) {
        case QelData::TYPE_EMPTY: return true;
        case QelData::TYPE_OBJECT: return a.GetSITID() == b.GetSITID();
        case QelData::TYPE_KID: return a.GetKID() == b.GetKID();
        // The remaining expected values are plain numbers, so comparing them as doubles is enough
        // here.
        default: return a.GetDoubleValue() == b.GetDoubleValue();
    }
}
}  // namespace

// Make(0) gives an initialised element whose start-up scripts have not run, so the figures come
// from the class and its table alone.
TEST_F(Situation, ReportsItsCountsKindAndType) {
    Make(0);
    EXPECT_EQ(s().GetLogicCount(), 77);
    EXPECT_EQ(s().GetVariableCount(), 88);
    EXPECT_EQ(s().GetExperienceCount(), 0);
    EXPECT_EQ(s().GetKid(), Host::id(C::kKind));
    EXPECT_EQ(s().GetType(), qel::LOGICTYPE_ROOT);
    // Pins the length of the list because the Init test slices it by position. A member added or
    // removed before position 162 shifts that slice, so its bounds have to move along with this
    // number.
    EXPECT_EQ(std::size(kAllMembers), 204u);
}

// GeneratedTable gives record n the id Host::id(n). Entry 0 therefore carries the key of record 1
// and entry 76, the last, that of record 77; record 0 belongs to no entry.
TEST_F(Situation, EntryKCarriesTheKeyOfRecordKPlusOneIdle) {
    Make(0);
    for (int32_t e = 0; e < 77; ++e) {
        const T_LOGICENTRY entry = s().GetLogicEntry(e);
        EXPECT_EQ(entry.key, static_cast<uint32_t>(Host::id(e + 1))) << e;
        EXPECT_EQ(entry.period, 0);
        EXPECT_EQ(entry.timerArg, 0);
        EXPECT_EQ(entry.spare, 0);
        EXPECT_TRUE(entry.ref.IsEmpty());
        EXPECT_NE(entry.trampoline, nullptr);
    }
    // Two entries sharing one trampoline would still pass the key check above, but they would
    // collapse into one element of the set and bring its size below 77.
    std::set<T_TRAMPOLINE> distinct;
    for (int32_t e = 0; e < 77; ++e) distinct.insert(s().GetLogicEntry(e).trampoline);
    EXPECT_EQ(distinct.size(), 77u);
}

TEST_F(Situation, KeysRunTheirMethods) {
    // A few entries whose method leaves a mark that only it leaves.
    Make(0);
    // A starting value unlike the result shows that the method itself wrote the 100000.
    s().fogEnd = QelData(1.0);
    ASSERT_TRUE(Run(C::kParametresToutToutNoire));
    EXPECT_EQ(s().fogEnd.GetDoubleValue(), 100000.0);

    // With no cinema camera set, stopping the logic is the one engine call this method makes. The
    // key it stops, id#77, is the one carried by the last logic entry.
    s().cinemaCamera = NoObject();
    ASSERT_TRUE(Run(C::kQuitCinema));
    EXPECT_THAT(Names(), ElementsAre("STOPLOGIC"));
    EXPECT_EQ(CallsOf("STOPLOGIC").front(), "STOPLOGIC(id#77)");

    // Names() is compared as a whole list, so calls recorded by the previous step must be dropped
    // first.
    Clear();
    // The argument reaches requestedAmbienceMode unchanged. Init leaves -1 there, so 5 can come
    // only from this run.
    s().actionArgument = QelData(5.0);
    ASSERT_TRUE(Run(C::kModeTracker));
    EXPECT_EQ(s().requestedAmbienceMode.GetDoubleValue(), 5.0);

    Clear();
    ASSERT_TRUE(Run(C::kSoundError));
    EXPECT_THAT(Names(), ElementsAre("SOUNDSTART"));
}

// The constructor alone sets no value and allocates no identifier table; both are the work of
// Init. The null element shows that construction does not need one.
TEST(SituationConstruction, EveryMemberIsEmptyBeforeInit) {
    C c(nullptr);
    // The number printed on failure is the position in kAllMembers counted from 1, the same
    // counting as in "members 114 to 162" below.
    for (size_t i = 0; i < std::size(kAllMembers); ++i) EXPECT_TRUE((c.*kAllMembers[i]).IsEmpty()) << "member " << i + 1;
    EXPECT_EQ(c.qelLevel_.idInfo, nullptr);
    EXPECT_EQ(c.qelLevel_.idInfoCount, 0);
}

// Sorts every member into one of three groups: a value of its own, zero, or empty. A member that
// gains a starting value must be entered in one of the first two, or it fails as not empty.
TEST_F(Situation, InitGivesTheStartingValuesAndLeavesTheRestEmpty) {
    Make(0);
    const QelData zero(0.0);
    // The six phase limits rise strictly, from 150 for darkNightToNight to 7050 for
    // nightToDarkNight. The two objects and the id at the end are typed "none" values, which
    // SameValue keeps apart from an empty member.
    const std::vector<std::pair<QelData C::*, QelData>> expected = {
        {&C::pileProbe, zero},
        {&C::requestedAmbienceMode, QelData(-1.0)},
        {&C::ambienceMode, zero},
        {&C::weather, QelData(1.0)},
        {&C::darkNightToNight, QelData(150.0)},
        {&C::nightToMorning, QelData(450.0)},
        {&C::morningToDay, QelData(1350.0)},
        {&C::dayToEvening, QelData(5850.0)},
        {&C::eveningToNight, QelData(6750.0)},
        {&C::nightToDarkNight, QelData(7050.0)},
        {&C::transitionHalfWidth, QelData(100.0)},
        {&C::progressiveDuration, QelData(20.0)},
        {&C::dayPhase, QelData(6.0)},
        {&C::ambienceRequester, NoObject()},
        {&C::musicScript, NoId()},
        {&C::pileElement, NoObject()},
    };
    // Members 114 to 162 (blend values to the animation handles) are 0 unless listed above.
    std::vector<QelData C::*> zeroes(kAllMembers + 113, kAllMembers + 162);
    // These four also start at 0 but lie past member 162, among members that stay empty, so they
    // are added one by one.
    for (QelData C::*m : {&C::channelCount, &C::cameraMode, &C::cameraSpeed, &C::inCinema}) zeroes.push_back(m);
    for (size_t i = 0; i < std::size(kAllMembers); ++i) {
        QelData C::*m = kAllMembers[i];
        const QelData& v = s().*m;
        auto it = std::find_if(expected.begin(), expected.end(), [m](const auto& x) { return x.first == m; });
        // The explicit list has to be asked first. dayPhase is member 120 and so lies inside the
        // zero range too, yet it starts at 6; looking in zeroes first would expect 0 for it.
        if (it != expected.end())
            EXPECT_TRUE(SameValue(v, it->second)) << "member " << i + 1;
        else if (std::find(zeroes.begin(), zeroes.end(), m) != zeroes.end())
            EXPECT_TRUE(SameValue(v, zero)) << "member " << i + 1;
        else
            EXPECT_TRUE(v.IsEmpty()) << "member " << i + 1;
        // The bounds are checked on every member, the empty ones included, because SameValue does
        // not look at them.
        EXPECT_EQ(v.GetDoubleMinValue(), 0.0) << "member " << i + 1;
        EXPECT_EQ(v.GetDoubleMaxValue(), 0.0) << "member " << i + 1;
    }
}

// Uses 90 records, more than the class needs, to show that Init takes the length it is given and
// does not cut the table at kTableSize.
TEST_F(Situation, InitCopiesTheWholeTable) {
    auto table = Host::GeneratedTable(90);
    host.LoadModule("situation_log");
    auto& el = host.Create("situation_log", table, Host::id(C::kKind));
    e_ = &el;
    // Init is called directly with the test's own array, so that the array can be altered
    // afterwards.
    ASSERT_TRUE(el.logic()->Init(90, table.data()));
    // Had Init kept the caller's pointer, record 89 would now read 7. Record 5 is changed as well
    // because entry 4 takes its key from it, and that key must stay as it was.
    table[89].id = 7;
    table[5].id = 7;
    EXPECT_EQ(s().qelLevel_.idInfoCount, 90);
    EXPECT_EQ(s().qelLevel_.idInfo[89].id, Host::id(89));
    EXPECT_EQ(s().GetLogicEntry(4).key, static_cast<uint32_t>(Host::id(5)));
}

TEST_F(Situation, InitRefusesATableShorterThanTheScriptsRead) {
    // The error sound (index 82) and the reset kind (83) lie past the kind and the method keys.
    host.LoadModule("situation_log");
    // The first size lacks just the last record, 83, and still holds the error sound at 82. The
    // second ends right after the kind. Both must be refused, so reaching the kind is not enough.
    for (int32_t size : {C::kTableSize - 1, C::kKind + 1}) {
        auto& short_ = host.Create("situation_log", Host::GeneratedTable(size), Host::id(C::kKind));
        EXPECT_FALSE(host.Init(short_)) << size;
    }
    // The all-in-one create throws where host.Init answers false.
    EXPECT_THROW(host.create("situation_log", C::kKind, C::kTableSize - 1), std::runtime_error);
    Make(0);  // 84 records will do
    // Playing the error sound reads record 82, past the method keys, and shows that the shortest
    // accepted table really serves the scripts.
    ASSERT_TRUE(Run(C::kSoundError));
    EXPECT_THAT(CallsOf("SOUNDSTART"), ElementsAre(::testing::StartsWith("SOUNDSTART(id#82, 50, 50, 100, 0, ")));
}

// Walks the attribute table by variable index, from 1 to 88, and checks for each row the id, the
// member behind it and the way back through GetValue.
TEST_F(Situation, ServesEveryAttributeOnItsMemberInVariableOrder) {
    Make(0);
    ASSERT_EQ(std::size(kAttributeIds), 88u);
    std::map<uint32_t, int> kinds;
    for (int32_t i = 1; i <= 88; ++i) {
        int32_t aid = 0;
        QelData v;
        ASSERT_TRUE(s().GetVariable(i, aid, v)) << i;
        EXPECT_EQ(aid, kAttributeIds[i - 1]) << "variable " << i;
        // The kind sits in the upper 16 bits of an id: 197090 divided by 65536 gives 3, and 65800
        // gives 1.
        ++kinds[qel::AidKind(aid)];
        // A write lands on the member of the row, and reads back through GetValue; the change
        // handler resets the action (1) and the experience gain (8) at once.
        const QelData value(100.0 + i);
        // Each row gets a number of its own, 101 to 188, so a row wired to another row's member
        // shows up as a wrong value.
        ASSERT_TRUE(s().SetValue(Aid(aid), value)) << i;
        // For these two the write is still checked for success, but the value is already gone:
        // Make enabled notification, and the handler ran inside SetValue.
        if (i == 1 || i == 8) continue;
        EXPECT_EQ((s().*kAttributeMembers[i - 1]).GetDoubleValue(), 100.0 + i) << i;
        QelData back;
        ASSERT_TRUE(s().GetValue(Aid(aid), back));
        EXPECT_EQ(back.GetDoubleValue(), 100.0 + i);
    }
    // The four counts add up to the 88 rows: 33 + 6 + 11 + 38.
    EXPECT_EQ(kinds[1], 33);
    EXPECT_EQ(kinds[2], 6);
    EXPECT_EQ(kinds[3], 11);
    EXPECT_EQ(kinds[4], 38);
    int32_t aid = 0;
    QelData v;
    // Variable indices start at 1, so 0 and 89 are the nearest ones outside on either side.
    EXPECT_FALSE(s().GetVariable(0, aid, v));
    EXPECT_FALSE(s().GetVariable(89, aid, v));
    // Follows from the experience count of 0: there is no first experience to name.
    EXPECT_FALSE(s().GetExperienceAID(1, aid));
}

// Ties the names used by the tests to literal numbers. They cannot be worked out by counting on
// from a neighbour: posX and posY are 65936 and 65937, but posZ is 65939.
TEST_F(Situation, RoleNamesMatchTheirNumbers) {
    EXPECT_EQ(qel::aid::AID_ACTION, 197090);
    EXPECT_EQ(qel::aid::AID_ACTION_ARG1, 197091);
    EXPECT_EQ(qel::aid::AID_ACTION_ARG2, 197071);
    EXPECT_EQ(qel::aid::AID_BASIC_SIGNAL, 197197);
    EXPECT_EQ(qel::aid::AID_PILE_ACTION_KID, 262632);
    EXPECT_EQ(qel::aid::AID_SAVE_PILE, 262666);
    EXPECT_EQ(qel::aid::AID_CHRONO, 65800);
    EXPECT_EQ(qel::aid::AID_POS_Z, 65939);
}

TEST_F(Situation, OnlyKindThreeWritesPostTheChangeMessage) {
    Make(0);
    // One attribute of each kind; AID_3_540 is one that the handler ignores.
    struct Case {
        // The first digit in an AID name is the kind, the rest the lower 16 bits: AID_3_540 is 3 *
        // 65536 + 540 = 197148, the id of actionFlag.
        int32_t aid;
        size_t messages;
    } cases[] = {{qel::aid::AID_3_540, 1}, {qel::aid::AID_2_264, 0}, {qel::aid::AID_1_265, 0}, {qel::aid::AID_4_669, 0}};
    // Clearing per case makes the count that of a single write. The value must be stored for every
    // kind; only the message depends on it.
    for (const Case& c : cases) {
        Clear();
        ASSERT_TRUE(host.Write(e(), c.aid, QelData(3.0)));
        EXPECT_EQ(host.lines("PostLogicMessage").size(), c.messages) << c.aid;
        EXPECT_EQ(host.read(e(), c.aid).GetDoubleValue(), 3.0);
    }
}

// The same steps as a normal start but without EnableNotify. The action keeps its 3 because no
// message reaches the handler, which otherwise resets it at once.
TEST_F(Situation, NothingIsPostedBeforeNotificationIsEnabled) {
    auto table = Host::GeneratedTable(C::kTableSize);
    host.LoadModule("situation_log");
    e_ = &host.Create("situation_log", table, Host::id(C::kKind));
    ASSERT_TRUE(host.Init(e()));
    ASSERT_TRUE(s().SetValue(Aid(qel::aid::AID_ACTION), QelData(3.0)));
    EXPECT_EQ(s().action.GetDoubleValue(), 3.0);
    EXPECT_TRUE(host.lines("PostLogicMessage").empty());
}

// GetValue hands out a number without the bounds of the member, while GetVariable copies the
// member with them. Callers that need the bounds must use GetMinValue and GetMaxValue, or
// GetVariable.
TEST_F(Situation, ReadsNumbersFreshAndOtherValuesWhole) {
    Make(0);
    ASSERT_TRUE(s().SetValue(Aid(qel::aid::AID_CHRONO), QelData(42.0)));
    ASSERT_TRUE(s().SetMinValue(Aid(qel::aid::AID_CHRONO), -5));
    ASSERT_TRUE(s().SetMaxValue(Aid(qel::aid::AID_CHRONO), 9000));
    QelData v, lo, hi;
    ASSERT_TRUE(s().GetValue(Aid(qel::aid::AID_CHRONO), v));
    EXPECT_EQ(v.GetDoubleValue(), 42.0);
    // The member's bounds are -5 and 9000 by now; the zeros show that they did not travel with the
    // number.
    EXPECT_EQ(v.GetDoubleMinValue(), 0.0);
    EXPECT_EQ(v.GetDoubleMaxValue(), 0.0);
    ASSERT_TRUE(s().GetMinValue(Aid(qel::aid::AID_CHRONO), lo));
    ASSERT_TRUE(s().GetMaxValue(Aid(qel::aid::AID_CHRONO), hi));
    EXPECT_EQ(lo.GetDoubleValue(), -5.0);
    EXPECT_EQ(hi.GetDoubleValue(), 9000.0);
    int32_t aid = 0;
    QelData whole;
    // Variable 55 is chrono, the attribute written above, and here its minimum of -5 comes along.
    ASSERT_TRUE(s().GetVariable(55, aid, whole));
    EXPECT_EQ(whole.GetDoubleMinValue(), -5.0);

    // A pile is not reduced to a number on reading: its three elements come back in order.
    ASSERT_TRUE(s().SetValue(Aid(qel::aid::AID_4_676), Numbers({1, 2, 3})));
    QelData pile;
    ASSERT_TRUE(s().GetValue(Aid(qel::aid::AID_4_676), pile));
    EXPECT_THAT(qel::test::PileNumbers(pile), ElementsAre(1, 2, 3));

    // An AID of no row changes nothing and answers false everywhere.
    QelData untouched(7.0);
    EXPECT_FALSE(s().SetValue(Aid(0), QelData(1.0)));
    EXPECT_FALSE(s().GetValue(Aid(0), untouched));
    EXPECT_FALSE(s().GetMinValue(Aid(0), untouched));
    // A well-formed id of kind 1 that has no row is refused just like 0.
    EXPECT_FALSE(s().SetMaxValue(Aid(qel::aid::AID_1_101), 3));
    EXPECT_EQ(untouched.GetDoubleValue(), 7.0);
}

// A copy must own its logic entries, identifier table and piles, so that changing or destroying
// one object leaves the other intact.
TEST_F(Situation, CopiesDeeply) {
    // Activation fills pileActionKid with its five keys, which gives the copy a pile to duplicate.
    Make(6);
    // Init sets the weather to 1, so a 0 in the copy was taken from the source and not set afresh.
    s().weather = QelData(0.0);
    C copy(s());
    EXPECT_NE(copy.logicEntries, s().logicEntries);
    EXPECT_NE(copy.qelLevel_.idInfo, s().qelLevel_.idInfo);
    EXPECT_EQ(copy.qelLevel_.idInfoCount, C::kTableSize);
    EXPECT_EQ(copy.GetLogicEntry(76).key, s().GetLogicEntry(76).key);
    EXPECT_EQ(copy.weather.GetDoubleValue(), 0.0);
    EXPECT_EQ(copy.pileActionKid.PileSize(), 5);
    EXPECT_TRUE(copy.qelLevel_.bound);
    // Read after the copy constructor has taken its use of the binding, as the figure the
    // assignment below must not change.
    const int32_t uses = copy.qelLevel_.binding->lpiUseCount;
    // Emptying the copy's pile and overwriting its record 1 would show in the source if either
    // were shared.
    copy.pileActionKid.PileClear();
    copy.qelLevel_.idInfo[1].id = 7;
    EXPECT_EQ(s().pileActionKid.PileSize(), 5);
    EXPECT_EQ(s().qelLevel_.idInfo[1].id, Host::id(1));

    // Assignment takes the values and a table copy of its own, and keeps the target's use.
    copy = s();
    EXPECT_EQ(copy.qelLevel_.binding->lpiUseCount, uses);
    EXPECT_NE(copy.qelLevel_.idInfo, s().qelLevel_.idInfo);
    // The 7 written above is gone: assignment replaced the whole table, and the emptied pile is
    // back at five keys.
    EXPECT_EQ(copy.qelLevel_.idInfo[1].id, Host::id(1));
    EXPECT_EQ(copy.pileActionKid.PileSize(), 5);
}
