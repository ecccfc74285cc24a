// The gondola walker: its frame, the set-up for a player only, the click refused or accepted,
// the walk over its waypoints and back, and the drawn step values.
#include "frame_checks.h"
#include "gondola_fixture.h"

using namespace gondola_test;

namespace {

using ::testing::ElementsAreArray;

// Each row gives an attribute's place in the serving order, its id and the member behind it.
// AID_1_623 has a null member because the class declares no field of its own for it. The 13 rows
// return as the literal 13 in the ExpectServedAgain call below, so a new row changes both.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, aid::AID_OBJECT_PILE, &C::waypointPile}, {2, aid::AID_1_192, &C::value192},
    {3, aid::AID_NET_EVENT, &C::netEvent},       {4, aid::AID_4_192, &C::pile192},
    {5, aid::AID_1_628, &C::value628},           {6, aid::AID_1_111, &C::value111},
    {7, aid::AID_1_542, &C::dexTerm},            {8, aid::AID_1_705, &C::stepValue},
    {9, aid::AID_2_111, &C::reference111},       {10, aid::AID_2_705, &C::baseStepValue},
    {11, aid::AID_1_433, &C::walking},           {12, aid::AID_2_358, &C::homeParent},
    {13, aid::AID_1_623, nullptr},
};

TEST_F(Gondola, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    const std::vector<int32_t> attributes = qel::test::AfterRoomBase(kAttributes);
    // After the base class's activation key, the entry keys are the Index values kOnLoad (3) to
    // kEteintParticle (10), written as plain numbers. Renumbering that enum means changing this
    // list too.
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = {CTracker_log::kLogicActivate, 3, 4, 5, 6, 7, 8, 9, 10},
        .attributes = attributes,
        .binding = {Id::GETUSERSID, Id::ISPLAYER, Id::GETPILESIZE, Id::GETTRACKER, Id::GETPARENT, Id::CALLBACKONEVENT,
                    Id::ITER, Id::SOUNDSTART2, Id::FXSETPARAM, Id::STARTLOGIC, Id::TYPEOBJET, Id::PILEENTRY,
                    Id::STARTDEX, Id::GETPOSITION, Id::SETPARENT, Id::STARTANIMTRANSLATE, Id::SETPOSITION,
                    Id::STOPLOGIC},
        .startIdle = true,
        .startLogicEntry = 1,
        .failedBindHoldsUse = true,
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Gondola, EachAttributeServesItsMemberAndTheNetEventChangesNothing) {
    // Flags of 0 make the fixture skip Activate, so the members still hold their initial values.
    // Some must start as the number 0 and others as empty, hence the type check beside the
    // comparison.
    Make(3, {}, 0);
    for (const QelData* m : {&r().tracker, &r().grandParent, &r().targetX})
        EXPECT_TRUE(*m == QelData(0.0) && m->GetType() == QelData::TYPE_NUMBER);
    EXPECT_TRUE(r().spareE.IsEmpty());
    EXPECT_TRUE(r().ball.IsEmpty());
    // Counts fields in declaration order: waypointPile is 0 and tracker, the last, is 34. Adding,
    // removing or moving a field across that span breaks this.
    EXPECT_EQ(qel::test::Place(r().waypointPile, r().tracker), 34);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, 4, 4 + 13);
    Clear();
    Write(aid::AID_NET_EVENT, QelData(2.0));
    EXPECT_EQ(Posts(), 1u);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Gondola, TheSetUpFindsTheBallAndTheBurstOnceForAPlayer) {
    // Activation is done by hand here because Make clears the call log after its own, which would
    // lose the calls checked below.
    Make(3, {false, true}, 0);
    host.Activate(*e, 7);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)",
                                     Like("GETPILESIZE(*, empty, empty)"), "GETTRACKER(empty, 9, 0)",
                                     "GETPARENT(@tracker, empty)",
                                     "CALLBACKONEVENT(@ball, 0, 1, id#4, aid:0x100B5, aid:0x100B7)",
                                     "GETPARENT(@gondola, empty)", "ITER(@tracker, id#9)"));
    EXPECT_EQ(Num(r().pileBound), 3);
    EXPECT_EQ(Read(aid::AID_2_358), Obj(*post));
    // The fixture keeps no pointer to the sparks object, so it is looked up by the id the member
    // holds and then recognised by name.
    EXPECT_EQ(r().particle, Obj(*host.FindObject(r().particle.GetSITID())));
    EXPECT_EQ(host.FindObject(r().particle.GetSITID())->name, "sparks");
    Clear();
    // A second run asks again for the user and whether it is a player, then stops, so the click
    // callback is not registered twice.
    EXPECT_TRUE(Run(C::kOnLoad));
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)"));
}

TEST_F(Gondola, WhereTheLocalUserIsNoPlayerTheGondolaNeverWalks) {
    // Must come before Make, which activates the gondola and so runs the set-up that asks
    // ISPLAYER; SetUp had made the user a player.
    host.User().player = false;
    Make();
    EXPECT_EQ(Num(r().loaded), 0);
    EXPECT_EQ(ClickBall(), 0);
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), IsEmpty());
}

TEST_F(Gondola, WithoutAPikiTheClickOnlySoundsItsRefusal) {
    Make(3, {false, false});
    ClickBall();
    // ITER is logged after the calls its entry (5, kCheckPiki) makes for the tracker's children.
    // The sparks object is a child too, so its type is asked as well.
    EXPECT_THAT(Calls(), ElementsAre(Like("TYPEOBJET(@c1, *)"), Like("TYPEOBJET(@c2, *)"), Like("TYPEOBJET(@sparks, *)"),
                                     "ITER(@tracker, id#5)", "SOUNDSTART2(id#12, 40, 50, 100, 0, 1, 500, empty)"));
    EXPECT_EQ(Walking(), 0);
}

// The first piki in ITER's order is marked; a click while the walk runs does nothing.
TEST_F(Gondola, AClickMarksTheFirstPikiAndStartsTheWalkOnce) {
    Make(3, {false, true, true});
    // Both pikis start at 1 because the mark is a 0: only the one chosen may change.
    creatures[1]->attributes[aid::AID_1_286] = QelData(1.0);
    creatures[2]->attributes[aid::AID_1_286] = QelData(1.0);
    ClickBall();
    EXPECT_EQ(Num(creatures[1]->attributes[aid::AID_1_286]), 0);
    EXPECT_EQ(Num(creatures[2]->attributes[aid::AID_1_286]), 1);
    EXPECT_EQ(r().piki, Obj(*creatures[1]));
    EXPECT_EQ(Walking(), 1);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#13, 50, 50, 100, 0, 1, 0, empty)",
                                                    "SOUNDSTART2(id#14, 50, 50, 100, 0, 1, 0, empty)"));
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@sparks, 0, 200000, -9999, -9999, -9999)"));
    Clear();
    ClickBall();
    EXPECT_THAT(Calls(), IsEmpty());
    // The burst lasts kBurstMs, 1000 ms: nothing happens at 999, and the next millisecond sets the
    // rate to 0 and stops the timer entry, 10.
    Advance(999);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("FXSETPARAM(@sparks, 0, 0, -9999, -9999, -9999)", "STOPLOGIC(id#10)"));
}

// A walk whose flag is cleared from outside mid-way starts again from the glide out.
TEST_F(Gondola, AClickAfterTheWalkFlagWasClearedStartsOverFromTheGlideOut) {
    Make(3, {true});
    ClickBall();
    Finish(C::kFinMarche);  // now at the first waypoint
    Write(aid::AID_1_433, QelData(0.0));
    // Drops the first walk's calls, so the glide matched below can only come from the second
    // click. Its target 100, 5, 0 is the first waypoint's place.
    Clear();
    ClickBall();
    EXPECT_THAT(CallsOf("STARTDEX"), IsEmpty());
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE"), ElementsAre(Like("STARTANIMTRANSLATE(@gondola, 100, 5, 0, 6, 2, 1, empty, id#7)")));
    EXPECT_EQ(Walking(), 1);
}

// Steps 0 to N + 1: a glide out, a movement to each waypoint, the glide back, the settling.
TEST_F(Gondola, TheWalkGoesOutAlongEachWaypointAndBack) {
    // With no waypoints the walk is just the two glides; with three it makes five moves.
    for (int32_t n : {0, 3}) {
        SCOPED_TRACE(n);
        Make(n, {true});
        // A recognisable handle is planted so the check after the walk can tell that the first
        // STARTDEX was given the stored one.
        r().dexHandle = QelData(9004.0);
        ClickBall();
        std::vector<std::string> moves;
        // The guard ends the loop if the walking flag never falls; the longer walk stays well
        // below ten moves.
        for (int32_t guard = 0; guard < 10 && Walking() == 1; ++guard) {
            Finish(C::kFinMarche);
        }
        // Skipped without waypoints, since no STARTDEX runs then.
        if (n) qel::test::ExpectHandlePassedOn(host, *e, "STARTDEX", 1, QelData(9004.0), r().dexHandle);
        for (const std::string& c : Calls())
            if (c.rfind("STARTDEX(", 0) == 0 || c.rfind("STARTANIMTRANSLATE(", 0) == 0) moves.push_back(c);
        std::vector<::testing::Matcher<const std::string&>> want = {
            Like(n ? "STARTANIMTRANSLATE(@gondola, 100, 5, 0, 6, 2, 1, empty, id#7)"
                   : "STARTANIMTRANSLATE(@gondola, %, %, %, 6, 2, 1, empty, id#7)")};
        for (int32_t k = 1; k <= n; ++k)
            want.push_back(Like("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + @w" + std::to_string(k) +
                                " + dex:0x90107 + 4), *, id#7)"));
        want.push_back(Like("STARTANIMTRANSLATE(@gondola, *, 6, 2, 1, empty, id#7)"));
        EXPECT_THAT(moves, ElementsAreArray(want));
        // Out in the element's own frame (mode 1), back in the world's (mode 3), through the grandparent.
        EXPECT_THAT(CallsOf("GETPOSITION"),
                    ElementsAre(Like("GETPOSITION(@gondola, 1, *)"), Like(n ? "GETPOSITION(@w1, 1, *)" : "GETPOSITION(%, 1, *)"),
                                Like("GETPOSITION(@gondola, 3, *)"), Like("GETPOSITION(@post, 3, *)")));
        EXPECT_THAT(CallsOf("GETPARENT"), ElementsAre(Like("GETPARENT(@post, *)")));
        // The gondola hangs on the platform for the glide back and returns to its post only at the
        // end, where SETPOSITION then puts it at 0, 0, 0.
        EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@gondola, @platform)", "SETPARENT(@gondola, @post)"));
        EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@gondola, 5, 0, 0, 0)"));
        EXPECT_THAT(CallsOf("SOUNDSTART2").back(), "SOUNDSTART2(id#16, 50, 50, 100, 0, 1, 0, empty)");
        // Step and flag must both be back at 0, or the next click could not start a whole new
        // walk.
        EXPECT_EQ(Step(), 0);
        EXPECT_EQ(Walking(), 0);
        EXPECT_EQ(e->object().parent, post->index);
        // The next pass spawns another gondola, so this one and its logged calls must go first or
        // the exact call lists would mix two walks.
        host.Destroy(*e);
        Clear();
    }
}

// Each waypoint step draws its value anew, from 0.7 to 1.3 times the reference.
TEST_F(Gondola, TheStepValueIsDrawnForEachWaypointWithinItsRange) {
    Make(2, {true});
    // Seeds for the two ends of the draw. With Make's reference of 10, a draw of 0 gives 10 x 0.7
    // = 7 and 32767 gives 10 x 1.3 = 13. A draw during the glide out would use up the first and
    // shift both results.
    C::QelRandom().Seed(qel::test::SeedForDraws({0, 32767}));
    ClickBall();
    EXPECT_TRUE(r().stepValue.IsEmpty());  // the glide out draws nothing
    Finish(C::kFinMarche);
    EXPECT_DOUBLE_EQ(Number(aid::AID_1_705), 7);
    Finish(C::kFinMarche);
    EXPECT_DOUBLE_EQ(Number(aid::AID_1_705), 13);
}

TEST_F(Gondola, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
