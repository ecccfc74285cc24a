// The Manikai's frame, body, loading, mood and the watched zone's event.
#include "frame_checks.h"
#include "manikai_fixture.h"

namespace manikai_test {
namespace {

using namespace qel::lpi;

// Compares the module's fixed outline with a written list: its identifier table, its script
// entries, the attributes it serves and the engine functions it binds. A script, attribute or
// engine call added to the class has to be added here as well.
TEST_F(Manikai, FrameServesItsThirtyFourAttributesAndPostsNothing) {
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    // The scripts hold consecutive indexes, so the loop covers each one between the two ends; a
    // script placed outside them would be missed.
    for (int32_t k = C::kManikaiActivate; k <= C::kOnLoad; ++k) f.entryKeys.push_back(k);
    // AID_1_623 stands in the list twice, near the front and again just before the two click
    // attributes. The next test depends on that second place.
    f.attributes = {aid::AID_POS_X,   aid::AID_POS_Y,   aid::AID_POS_Z,   aid::AID_1_623,   aid::AID_OBJECT_PILE,
                    aid::AID_1_192,   aid::AID_1_185,   aid::AID_1_184,   aid::AID_1_188,   aid::AID_1_189,
                    aid::AID_1_190,   aid::AID_1_392,   aid::AID_2_306,   aid::AID_2_305,   aid::AID_1_728,
                    aid::AID_1_727,   aid::AID_1_726,   aid::AID_1_187,   aid::AID_1_393,   aid::AID_1_398,
                    aid::AID_1_449,   aid::AID_1_450,   aid::AID_1_448,   aid::AID_2_302,   aid::AID_1_302,
                    aid::AID_1_628,   aid::AID_1_111,   aid::AID_1_619,   aid::AID_1_542,   aid::AID_4_542,
                    aid::AID_4_343,   aid::AID_4_578,   aid::AID_1_437,   aid::AID_1_439,   aid::AID_1_52,
                    aid::AID_1_623,   aid::AID_CLICK,   aid::AID_CLICK_2};
    f.binding = {ADDPILE.id,     GETUSERSID.id,   STARTLOGIC.id,         PILEENTRY.id,   GETDISTANCE2D.id,
                 FLOOR.id,       CHECKPILE.id,    SOUNDSTART2.id,        STOPLOGIC.id,   GETENCENTRY.id,
                 STOPDEX.id,     STARTDIRE.id,    SHOWOUTPUTENCENTRY.id, STARTANIM.id,   STARTEXPR.id,
                 FXSETPARAM.id,  STARTDEX.id,     WATCH.id,              SETGRAVITY.id,  GETROTATIONANGLE.id,
                 ABS.id,         STARTANIMROTATE.id, STARTANIMTRANSLATE2.id, CALLBACKONEVENT.id};
    qel::test::ExpectFrame<C>(host, f);
}

// Offsets count from the level's first variable, which is the fourth entry of the attribute list
// above, after the three positions. Offset 32 is therefore the entry at index 35, the second
// AID_1_623, and offset 34 the last one, AID_CLICK_2.
TEST_F(Manikai, PositionThirtyTwoIsTheBasesValueAndNoWritePostsAMessage) {
    Make();
    const int32_t first = r().C::qelLevel_.firstVariable;
    int32_t a = 0;
    QelData v;
    Write(aid::AID_1_623, N(4.5));
    ASSERT_TRUE(r().GetVariable(first + 32, a, v));
    EXPECT_EQ(a, aid::AID_1_623);
    EXPECT_EQ(v.GetDoubleValue(), 4.5);
    ASSERT_TRUE(r().GetVariable(first + 34, a, v));
    EXPECT_EQ(a, aid::AID_CLICK_2);
    ASSERT_TRUE(r().GetVariable(first + 1, a, v));
    EXPECT_EQ(a, aid::AID_OBJECT_PILE);
    // Ten entries, as the fixture wrote them: the empty ones in the middle count too.
    EXPECT_EQ(v.PileSize(), 10);
    // Drops the calls made so far, so that only the three writes below can show up as messages.
    Clear();
    for (int32_t attr : {aid::AID_1_623, aid::AID_1_192, aid::AID_1_728})
        Write(attr, N(3));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
}

TEST_F(Manikai, InitsStartValues) {
    // Flags of 0 leave the element without activation, so the values come from its creation and
    // not from the loading script.
    Make(6, 1, 0);
    // Each a number, not left empty: an empty value would read 0 as well.
    for (QelData C::*one : {&C::stage, &C::animSpeed, &C::animCount, &C::talkKind}) {
        EXPECT_EQ((r().*one).GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ((r().*one).GetDoubleValue(), 1);
    }
    for (QelData C::*zero : {&C::clicked1, &C::clicked2, &C::clicked3, &C::animIndex, &C::blinkEndKey, &C::exprWeight,
                             &C::exprIndex, &C::lastExprIndex, &C::exprHoldDelay, &C::userDistance, &C::irritation,
                             &C::talkStep, &C::talkUrge, &C::draw, &C::draw2, &C::speechField4, &C::clickIndex,
                             &C::exprDuration, &C::work, &C::loopIndex, &C::walking}) {
        EXPECT_EQ((r().*zero).GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ((r().*zero).GetDoubleValue(), 0);
    }
}

// The calls are matched as a whole and in order, so an additional one fails the test. No timer for
// id#16, the walk choice, is among them: it begins with stage 3. The fourth pile entry gets no
// click registration either.
TEST_F(Manikai, LoadingWearsTheBodyLowersItsGravityRegistersFourClicksAndStartsThreeTimers) {
    Make(6, 1, 0);
    // Must be set before the activation, because loading reads the gravity and then lowers it.
    e->object().kept["gravity"] = N(2);
    Clear();
    host.Activate(*e, 7);
    // The own gravity to a tenth of the 2 the first call gave back.
    EXPECT_THAT(Calls(), ElementsAre("SETGRAVITY(@manikai, empty)", "SETGRAVITY(@manikai, 0.2)",
                                     "CALLBACKONEVENT(@manikai, 0, 1, id#5, aid:0x100B5, aid:0x100B7)",
                                     "CALLBACKONEVENT(@object1, 0, 1, id#5, aid:0x100B5, aid:0x100B7)",
                                     "CALLBACKONEVENT(@object2, 0, 1, id#5, aid:0x100B5, aid:0x100B7)",
                                     "CALLBACKONEVENT(@object3, 0, 1, id#5, aid:0x100B5, aid:0x100B7)",
                                     StartsWith("GETUSERSID("), StartsWith("STARTLOGIC(id#9, 2000, -1, "),
                                     StartsWith("STARTLOGIC(id#4, 3000, -1, "), StartsWith("STARTLOGIC(id#15, 1450, -1, ")));
    EXPECT_EQ(r().userId, Obj(host.User()));
    // The fixture asks for walk animation 16, and entry 16 of set A's animations is its sixteenth
    // identifier, at offset 15.
    EXPECT_EQ(r().walkAnim, Id(C::kSetA + 15));
}

TEST_F(Manikai, TheSpeciesWholePartAndTheVariantChooseTheBodyAndItsSet) {
    struct {
        double species, variant;
        int32_t first;  // 0: no body
    } cases[] = {{6, 1, C::kSetA}, {6.7, 9.99, C::kSetA}, {6, 10, C::kSetB}, {5.99, 1, 0}, {-6, 1, 0}};
    for (const auto& k : cases) {
        Make(k.species, k.variant);
        const QelData anims = Read(aid::AID_4_542), exprs = Read(aid::AID_4_343), parts = Read(aid::AID_4_578);
        if (k.first == 0) {
            EXPECT_EQ(anims.PileSize(), 0) << k.species;
            continue;
        }
        ASSERT_EQ(anims.PileSize(), 52) << k.species;
        EXPECT_EQ(exprs.PileSize(), 9);
        EXPECT_EQ(parts.PileSize(), 15);
        const int32_t a = k.first;  // set A's 22 or set B's 87
        // The entries checked are those where the numbering shifts. Entries 26 and 27 share one
        // identifier and entry 47 goes back to offset 5, so an entry is 1 ahead of its offset at
        // 25, 2 at 46 and 3 at 52. With set A's 22, entry 52 is identifier 71.
        EXPECT_EQ(*anims.PileAt(1), Id(a));
        EXPECT_EQ(*anims.PileAt(25), Id(a + 24));
        EXPECT_EQ(*anims.PileAt(26), Id(a + 25));
        EXPECT_EQ(*anims.PileAt(27), Id(a + 25));
        EXPECT_EQ(*anims.PileAt(46), Id(a + 44));
        EXPECT_EQ(*anims.PileAt(47), Id(a + 5));
        EXPECT_EQ(*anims.PileAt(52), Id(a + 49));
        EXPECT_EQ(*exprs.PileAt(9), Id(a + 58));
        EXPECT_EQ(*parts.PileAt(9), Id(a + 63));
        // Offset 64 is the last of a set's 65 identifiers: 86 in set A, right before set B begins
        // at 87.
        EXPECT_EQ(*parts.PileAt(11), Id(a + 64));
    }
}

TEST_F(Manikai, TheMoodFallsByOneARunAndNotBelowZero) {
    Make();
    r().irritation = N(8);
    // Eight runs bring 8 down to 0; the ninth, below, shows that it stops there.
    for (int n = 0; n < 8; ++n) Run(C::kHumeurReduc);
    EXPECT_EQ(r().irritation.GetDoubleValue(), 0);
    Run(C::kHumeurReduc);
    EXPECT_EQ(r().irritation.GetDoubleValue(), 0);
    r().irritation = N(3);
    // Two periods of the timer started at loading lower 3 to 1, which shows that the timer really
    // reaches this script.
    host.Advance(1450 * 2);
    EXPECT_EQ(r().irritation.GetDoubleValue(), 1);
}

// The event block holds an object, the zone and a code. The rows spoil one condition at a time:
// another code, another zone, no code at all, and an empty block.
TEST_F(Manikai, TheWatchedZonesCodeZeroSlidesAndTurnsTheMovingObjectAndNothingElseDoes) {
    Make();
    // Set by hand, because the walk of stage 3 is what normally fills it and this test does not
    // walk.
    r().watchedZone = Obj(zone);
    struct {
        std::vector<QelData> block;
        bool moves;
    } cases[] = {{{Obj(host.User()), Obj(zone), N(0)}, true},
                 {{Obj(host.User()), Obj(zone), N(1)}, false},
                 {{Obj(host.User()), Obj(roam), N(0)}, false},
                 {{Obj(host.User()), Obj(zone)}, false},
                 {{}, false}};
    for (const auto& k : cases) {
        Clear();
        Run(C::kOnEvent, k.block);
        if (k.moves)
            EXPECT_THAT(Calls(), ElementsAre(StartsWith("STARTANIMTRANSLATE2(@moving, 0, 0, -5, 10, 9, 1, "),
                                             StartsWith("STARTANIMROTATE(@moving, 0, 0, 1, 0.2, 1, 20, 2, 1, ")));
        else
            EXPECT_THAT(Calls(), IsEmpty()) << k.block.size();
    }
}

}  // namespace
}  // namespace manikai_test
