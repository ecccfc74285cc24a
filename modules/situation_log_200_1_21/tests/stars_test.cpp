// The star field, the floats and the markers, the count and the victory, for the build these
// tests are compiled for.
#include <set>

#include "hunt_fixture.h"

namespace hunt_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Fixture for the star cycle. A star moves from the pool AID_4_146 to the field AID_4_123 when
// placed and back when collected; these helpers name the two piles and play the collecting.
class Stars : public Hunt {
public:
    std::vector<std::string> Field() { return NamesOf(aid::AID_4_123); }
    std::vector<std::string> Pool() { return NamesOf(aid::AID_4_146); }
    Object& Named(const std::string& name) { return *host.FindObject(name); }
    // The star is stored first because event 1 does not carry it. The name must be that of an
    // existing object, since the lookup is dereferenced without a test.
    void Collect(const std::string& star) {
        Write(aid::AID_1_529, Obj(Named(star)));
        Report(1);
    }
    // The field's stars, the star placed first first.
    std::vector<std::string> InPlacingOrder() {
        // A placed star is put in at the front of the pile, so reading the pile backwards gives
        // the order of placing.
        std::vector<std::string> f = Field();
        return {f.rbegin(), f.rend()};
    }
};

// Stars are taken from the front of the pool, so star12 goes first and, with ten places to fill
// out of twelve stars, star2 and star1 stay behind.
TEST_F(Stars, TheFieldFillsAtTheFirstPresenceCheck) {
    EXPECT_THAT(Pool(), ElementsAre("star12", "star11", "star10", "star9", "star8", "star7", "star6", "star5", "star4",
                                    "star3", "star2", "star1"));
    EXPECT_TRUE(rock->shown);  // another type stays as it is, out of the pool
    // The check comes at 5000 ms, so at 4999 the field must still be empty.
    host.Advance(4999);
    EXPECT_THAT(Field(), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(InPlacingOrder(), ElementsAre("star12", "star11", "star10", "star9", "star8", "star7", "star6", "star5",
                                              "star4", "star3"));
    EXPECT_THAT(Pool(), ElementsAre("star2", "star1"));
    std::set<int32_t> under;
    for (const std::string& name : Field()) {
        const Object& star = Named(name);
        EXPECT_TRUE(star.shown) << name;
        const Object* position = host.ObjectAt(star.parent);
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(host.ObjectAt(position->parent), &positionsRoot) << name;
        // insert reports false for an index already in the set, which is how two stars under the
        // same position are caught.
        EXPECT_TRUE(under.insert(position->index).second) << name << " shares its position";
        // A star hangs 60 above its position and is not shifted sideways.
        EXPECT_EQ(star.position[1], position->position[1] + 60) << name;
        EXPECT_EQ(star.position[0], position->position[0]) << name;
    }
    // Twelve positions less the ten in use leaves two free.
    EXPECT_EQ(Read(aid::AID_4_92).PileSize(), 2);
    // Every placed star holds its own marker.
    std::set<std::string> holders;
    // The set drops repeats, so ten names mean ten different holders and no star with two markers.
    for (const std::string& held : NamesOf(aid::AID_4_259)) holders.insert(held);
    EXPECT_EQ(holders.size(), 10u);
}

// The periodic check refills an empty field but does not top up a partly collected one: with one
// star left, a whole 5000 ms passes without a change.
TEST_F(Stars, CollectedStarsAreReplacedOnlyOnceTheFieldIsEmpty) {
    host.Advance(5000);
    // The names are copied first because each collected star leaves the field pile and would shift
    // the entries still to be collected.
    const std::vector<std::string> placed = Field();
    for (size_t k = 0; k < 9; ++k) Collect(placed[k]);
    EXPECT_EQ(Field().size(), 1u);
    host.Advance(5000);
    EXPECT_EQ(Field().size(), 1u);
    Collect(placed[9]);
    EXPECT_THAT(Field(), IsEmpty());
    EXPECT_EQ(Pool().front(), placed[9]);  // the star collected last is the first placed again
    host.Advance(5000);
    EXPECT_EQ(Field().size(), 10u);
    EXPECT_EQ(InPlacingOrder().front(), placed[9]);
}

TEST_F(Stars, ACollectedStarLeavesItsPositionItsFloatAndItsMarker) {
    host.Advance(5000);
    const std::string name = Field()[4];
    Object& star = Named(name);
    // The position has to be fetched before collecting, since the star's parent changes to the
    // stars' origin.
    Object& position = *host.ObjectAt(star.parent);
    host.ClearTrace();
    Collect(name);
    EXPECT_EQ(host.ObjectAt(star.parent), &starsRoot);
    EXPECT_TRUE(star.shown);  // not hidden: parented back at the stars' origin
    EXPECT_EQ(star.position[0], starsRoot.position[0]);
    // The freed position goes back in at the front of the free pile.
    EXPECT_EQ(Names(Read(aid::AID_4_92)).front(), position.name);  // free again
    EXPECT_EQ(Read(aid::AID_4_112).PileSize(), 9);
    EXPECT_EQ(CallsOf("STOPANIMPROC").size(), 1u);
    EXPECT_EQ(Bare("UPDATEPARENT"), std::vector<std::string>{"UPDATEPARENT(@" + name + ")"});
    int free = 0;
    // A free marker entry holds the number 1 instead of a star. Each comparison adds 0 or 1, so
    // the sum is the number of free markers among the ten.
    for (int32_t i = 1; i <= 10; ++i) free += *Read(aid::AID_4_259).PileAt(i) == N(1);
    EXPECT_EQ(free, 1);
}

// Unlike the periodic check, a reset fills up a field that still has stars: seven left become ten.
// It also clears the count here and on the tracker.
TEST_F(Stars, AResetTopsTheFieldUpAndSetsTheCountBackToZero) {
    host.Advance(5000);
    std::vector<std::string> placed = Field();
    for (size_t k = 0; k < 3; ++k) Collect(placed[k]);
    EXPECT_EQ(h().scoreJoueur.GetDoubleValue(), 3);
    Run(H::kRemettreEtoile);
    EXPECT_EQ(Field().size(), 10u);
    EXPECT_EQ(h().scoreJoueur.GetDoubleValue(), 0);
    EXPECT_EQ(At(tracker, aid::AID_1_501).GetDoubleValue(), 0);
    // The request has to be cleared once served, or a later check would top the field up without
    // being asked.
    EXPECT_EQ(h().remiseDemandee.GetDoubleValue(), 0);
    // With a full field nothing is placed, and the request does not outlive the check.
    host.ClearTrace();
    Run(H::kRemettreEtoile);
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
    EXPECT_THAT(Bare("STOPLOGIC"), ElementsAre("STOPLOGIC(" + Id(H::kRemettreEtoile) + ")"));  // no placing run
    EXPECT_EQ(h().remiseDemandee.GetDoubleValue(), 0);
}

// Without a star in the pool or a free position nothing more is placed: not the star handled
// last again, nor a star on the position drawn last.
TEST_F(Stars, AnEmptyPoolOrNoFreePositionPlacesNothing) {
    host.Advance(5000);
    // Puts one star back in the pool, so the field has room and stars are at hand. Emptying the
    // free positions next leaves that as the sole reason why nothing is placed.
    Collect(Field()[0]);
    Write(aid::AID_4_92, Pile({}));
    host.ClearTrace();
    Run(H::kRemettreEtoile);
    EXPECT_EQ(Field().size(), 9u);
    EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
    // The reverse case: positions are free but the pool is empty. Both positions must remain,
    // which shows that none is drawn before a star is known to be there.
    Write(aid::AID_4_92, PileOf({positions[0], positions[1]}));
    Write(aid::AID_4_146, Pile({}));
    host.ClearTrace();
    Run(H::kRemettreEtoile);
    EXPECT_EQ(Field().size(), 9u);
    EXPECT_EQ(Read(aid::AID_4_92).PileSize(), 2);  // no position drawn
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
}

// The draw picks among the N free positions by floor(draw x N / 100 + 1); the top draw would
// give N + 1, one past the last: it takes the last one.
TEST_F(Stars, APositionDrawTakesAFreeEntryWhateverTheDraw) {
    // With three free, half the range gives 50 x 3 / 100 + 1 = 2.5 and so entry 2. One below the
    // top stays just under 4 and gives 3, while the top gives exactly 4 and is held at 3. With one
    // free, the top gives 2 and is held at 1.
    const struct {
        int32_t raw;
        size_t free;
        const char* taken;
    } cases[] = {
        {0, 3, "pos1"},        {kRawTop / 3, 3, "pos1"}, {kRawTop / 2, 3, "pos2"},
        {kRawTop - 1, 3, "pos3"}, {kRawTop, 3, "pos3"},     {kRawTop, 1, "pos1"},
        {0, 1, "pos1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.raw << " of " << c.free);
        std::vector<Object*> free(positions.begin(), positions.begin() + static_cast<long>(c.free));
        Write(aid::AID_4_92, PileOf(free));
        // Fixes the next raw draw, so the entry taken depends on the case alone and not on earlier
        // draws.
        SeedDraw(c.raw);
        Run(H::kRecupPos);
        EXPECT_EQ(h().positionCourante, Obj(Named(c.taken)));
        QelData saved;
        // The drawn position is also kept as the second entry of savePile, and it must match
        // positionCourante.
        h().savePile.PileEntry(2, saved);
        EXPECT_EQ(saved, Obj(Named(c.taken)));
        std::vector<std::string> left = NamesOf(aid::AID_4_92);
        // A drawn position leaves the free pile at once, so a second draw cannot give it to
        // another star.
        EXPECT_EQ(left.size(), c.free - 1);
        EXPECT_EQ(std::count(left.begin(), left.end(), c.taken), 0);
    }
    host.ClearTrace();
    Write(aid::AID_4_92, Pile({}));
    Run(H::kRecupPos);
    // The size is asked first, and an empty pile ends the method before a draw or a removal.
    EXPECT_THAT(Names(), ElementsAre("GETPILESIZE"));  // nothing to draw from
}

TEST_F(Stars, ReturningAllStarsPlacesTheSameOnesFirstInTheirOrder) {
    host.Advance(5000);
    const std::vector<std::string> order = InPlacingOrder();
    // Six stars are collected, so the first four placed remain on the field and must come first
    // when everything is placed again.
    for (size_t k = 4; k < 10; ++k) Collect(order[k]);
    // Two positions were free and six were given back, so these two extra ones bring the free pile
    // to ten entries.
    h().AID_4_92.AddPile(Obj(Make("extra1")));
    h().AID_4_92.AddPile(Obj(Make("extra2")));
    Run(H::kRemettreTouteEtoile);
    const std::vector<std::string> again = InPlacingOrder();
    ASSERT_EQ(again.size(), 10u);
    EXPECT_THAT(std::vector<std::string>(again.begin(), again.begin() + 4),
                ElementsAre(order[0], order[1], order[2], order[3]));
}

TEST_F(Stars, OtherMethodsOfTheFieldLeaveTheirMarks) {
    Run(H::kempileParticuleCollecte, {Obj(*bursts[0])});
    EXPECT_THAT(NamesOf(aid::AID_4_537), ElementsAre("burst1"));
    EXPECT_THAT(Bare("FXSETPARAM"), ElementsAre("FXSETPARAM(@burst1, 0, 0, empty, empty, empty)"));
    EXPECT_EQ(Read(aid::AID_4_613).PileSize(), 20);  // twenty empty entries per activation
    EXPECT_EQ(h().pibuoScene, Obj(*pibuo));
    EXPECT_EQ(h().nbFantomes.GetDoubleValue(), 8);
    EXPECT_EQ(h().nbReperes.GetDoubleValue(), 10);
    EXPECT_EQ(NamesOf(aid::AID_4_51).size(), 10u);
}

// ---------------------------------------------------------------- floats and markers

class Floats : public Stars {};

// The duration is drawn between 1 and 1.3: the lowest raw draw gives 1 and the highest 1.3. A
// second call for the same position must start nothing.
TEST_F(Floats, AFloatLastsOneToOnePointThreeAndStartsOnce) {
    for (const auto& [raw, seconds] : {std::pair{0, "1"}, {kRawTop, "1.3"}}) {
        SCOPED_TRACE(seconds);
        Object& p = Make(std::string("float") + seconds);
        host.MoveObject(p, 5, 7, 9);
        h().positionEtoile = Obj(p);
        SeedDraw(raw);
        h().animFlotte = N(50);
        // The text is taken before the run because the call receives this handle and then
        // overwrites it; described afterwards, it would not match the trace.
        const std::string handle = host.Describe(h().animFlotte);  // in and out
        host.ClearTrace();
        Run(H::kFaireFlotterEtoile);
        EXPECT_THAT(Bare("STARTANIMTRANSLATE2"), ElementsAre("STARTANIMTRANSLATE2(@" + p.name + ", 0, 30, 0, " +
                                                             seconds + ", 10, 6000, " + handle + ", empty)"));
        // Three piles describe a float at the same index: the position in AID_4_112, its rest
        // height in AID_4_556 and its animation handle in AID_4_626. They must grow and shrink
        // together.
        EXPECT_EQ(Names(Read(aid::AID_4_112)).front(), p.name);
        EXPECT_EQ(Read(aid::AID_4_556).PileAt(1)->GetDoubleValue(), 7);
        EXPECT_EQ(*Read(aid::AID_4_626).PileAt(1), h().animFlotte);
        EXPECT_NE(h().animFlotte, N(50));  // the handle the float gave back
        const QelData drawn = h().tirageFlotte;
        // Copies the generator's state. Below, Next is called on copies only, so comparing the two
        // draws does not itself advance the library's generator.
        const qel::Random15 untouched = H::QelRandom();
        host.ClearTrace();
        Run(H::kFaireFlotterEtoile);
        EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), IsEmpty());
        // Floating already: no draw is taken, so the library's next draw stays the same.
        EXPECT_EQ(h().tirageFlotte, drawn);
        EXPECT_EQ(qel::Random15(H::QelRandom()).Next(), qel::Random15(untouched).Next());
    }
    EXPECT_EQ(Read(aid::AID_4_112).PileSize(), 2);
}

// The height comes from the saved rest value and the other two coordinates from where the object
// is now: stopped at 15, 22, 19, it is set to 15, 7, 19.
TEST_F(Floats, AStoppedFloatGivesTheRestHeightBackAndKeepsXAndZ) {
    Object& p = Make("floater");
    host.MoveObject(p, 5, 7, 9);
    h().positionEtoile = Obj(p);
    Run(H::kFaireFlotterEtoile);
    const QelData handle = h().animFlotte;
    host.MoveObject(p, 15, 22, 19);  // somewhere along its motion
    // Starting a float reads positionEtoile, while stopping one reads positionCourante, so the
    // same object is set in both.
    h().positionCourante = Obj(p);
    host.ClearTrace();
    Run(H::kArreterFlotterEtoile);
    EXPECT_EQ(Bare("STOPANIMPROC"), std::vector<std::string>{"STOPANIMPROC(@floater, 9, " + host.Describe(handle) + ")"});
    EXPECT_THAT(Bare("SETPOSITION"), ElementsAre("SETPOSITION(@floater, 3, 15, 7, 19)"));
    EXPECT_EQ(p.position[1], 7);
    // The entry must leave the three piles together; one left over would pair later positions with
    // the wrong height or handle.
    EXPECT_EQ(Read(aid::AID_4_112).PileSize(), 0);
    EXPECT_EQ(Read(aid::AID_4_626).PileSize(), 0);
    EXPECT_EQ(Read(aid::AID_4_556).PileSize(), 0);
    host.ClearTrace();
    Run(H::kArreterFlotterEtoile);  // it floats no more: left alone
    EXPECT_THAT(Names(), ElementsAre("GETPILESIZE", "CHECKPILE"));
}

// Entry k of AID_4_259 belongs to marker k and holds its star, or the number 1 when free. The
// search goes from the lowest index, so entry 3 is taken here, and once heldA gives up entry 1,
// the next star gets that before 4 or 5.
TEST_F(Floats, TheFirstFreeMarkerIsTakenAndAFreedOneIsTakenAgainFirst) {
    Object& a = Make("heldA");
    Object& b = Make("heldB");
    Write(aid::AID_4_259, Pile({Obj(a), Obj(b), N(1), N(1), N(1)}));
    // The marker count has to agree with the pile written above, since it bounds the search: it
    // appears as the 5 in the CHECKPILE call below.
    h().nbReperes = N(5);
    h().etoileCourante = Obj(*stars[0]);
    h().positionEtoile = Obj(*positions[0]);
    host.ClearTrace();
    Run(H::kRepererEtoile);
    EXPECT_THAT(Names(Read(aid::AID_4_259)), ElementsAre("heldA", "heldB", "star1", "-", "-"));
    // The entry is claimed before the marker is shown, and the marker is then placed 90 above the
    // star's position.
    EXPECT_THAT(Steps(), ElementsAre("SETPILEINDEX([@heldA, @heldB, 1, 1, 1], 3, @star1)", "SHOW(@mark3)",
                                     "SETPARENT(@mark3, @pos1)", "SETPOSITION(@mark3, 5, 0, 90, 0)"));
    h().etoileCourante = Obj(a);
    host.ClearTrace();
    Run(H::kLibererRepere);
    // Freeing runs the other way round: the marker is found through its star, hidden and returned
    // to the markers' origin, and its entry is set back to 1 last.
    EXPECT_THAT(Steps(), ElementsAre("CHECKPILE([@heldA, @heldB, @star1, 1, 1], 5, @heldA, empty)", "HIDE(@mark1)",
                                     "SETPARENT(@mark1, @markers)", "SETPOSITION(@mark1, 5, 0, 0, 0)",
                                     "SETPILEINDEX([@heldA, @heldB, @star1, 1, 1], 1, 1)"));
    // Another star takes the freed first entry, which shows that the hole is reused although later
    // entries are free too.
    h().etoileCourante = Obj(*stars[1]);
    Run(H::kRepererEtoile);
    EXPECT_THAT(Names(Read(aid::AID_4_259)), ElementsAre("star2", "heldB", "star1", "-", "-"));
}

// ---------------------------------------------------------------- count and victory

class Victory : public Stars {
public:
    // Gives the steps shared by every count of ten or more seen here: the tracker's count, the
    // sound and the label. Reports and the question are left to the caller, because the reports
    // appear just once per climb and stand between the label and the question.
    std::vector<std::string> VictorySteps(double count) {
        std::vector<std::string> steps = {"SetValue(@tracker, aid:0x101F5, " + Text(count) + ")",
                                          "SOUNDSTART2(" + Id(161) + ", 50, 50, 85, 0, 0, 0, empty)",
                                          "DISPLAYLABEL(17, no-id, 25, no-id, -100, 40, 255, 0.15, 0.9, 0, 6000)"};
        return steps;
    }
    // The score report is expected in each build, while the one numbered 52 is expected only where
    // the build sets a reward.
    std::vector<std::string> Reports() {
        std::vector<std::string> r = {"QELLOGTOASP(no-id, 7, " + Text(ThisBuild().score) + ")"};
        if (ThisBuild().reward != 0) r.push_back("QELLOGTOASP(no-id, 52, " + Text(ThisBuild().reward) + ")");
        return r;
    }
};

// Up to nine, a star changes just the tracker's count. The tenth adds sound, label, reports and
// question; the eleventh repeats these without the reports. A reset to 0 opens a new climb, and
// its tenth star reports again.
TEST_F(Victory, TheTenthStarWinsAndReportsOncePerClimb) {
    for (int k = 1; k <= 9; ++k) Run(H::kAjouterScoreJoueur);
    EXPECT_THAT(Steps(), ElementsAreArray(std::vector<std::string>{
                             "SetValue(@tracker, aid:0x101F5, 1)", "SetValue(@tracker, aid:0x101F5, 2)",
                             "SetValue(@tracker, aid:0x101F5, 3)", "SetValue(@tracker, aid:0x101F5, 4)",
                             "SetValue(@tracker, aid:0x101F5, 5)", "SetValue(@tracker, aid:0x101F5, 6)",
                             "SetValue(@tracker, aid:0x101F5, 7)", "SetValue(@tracker, aid:0x101F5, 8)",
                             "SetValue(@tracker, aid:0x101F5, 9)"}));
    host.ClearTrace();
    Run(H::kAjouterScoreJoueur);
    std::vector<std::string> tenth = VictorySteps(10);
    for (const std::string& r : Reports()) tenth.push_back(r);
    tenth.push_back("ASKQUESTION(30095, " + Id(88) + ")");
    EXPECT_THAT(Steps(), ElementsAreArray(tenth));
    // An eleventh: sound, label and question again, no report.
    host.ClearTrace();
    Run(H::kAjouterScoreJoueur);
    std::vector<std::string> eleventh = VictorySteps(11);
    eleventh.push_back("ASKQUESTION(30095, " + Id(88) + ")");
    EXPECT_THAT(Steps(), ElementsAreArray(eleventh));
    // After a reset ten more stars report again.
    Run(H::kRemettreEtoile);
    host.ClearTrace();
    for (int k = 1; k <= 10; ++k) Run(H::kAjouterScoreJoueur);
    EXPECT_THAT(Bare("QELLOGTOASP"), ElementsAreArray(Reports()));
    // The two label factors passed as 0.15 and 0.9 remain in the scratch fields after the call.
    EXPECT_EQ(h().scratchValue1.GetDoubleValue(), 0.15);
    EXPECT_EQ(h().scratchValue2.GetDoubleValue(), 0.9);
}

// Running this method neither changes the count nor leaves a step in the trace; the victory comes
// from kAjouterScoreJoueur alone.
TEST_F(Victory, VictoireJoueurDoesNothing) {
    Run(H::kVictoireJoueur);
    EXPECT_THAT(Steps(), IsEmpty());
    EXPECT_EQ(h().scoreJoueur.GetDoubleValue(), 0);
}

}  // namespace
}  // namespace hunt_test
