// The hunt glutton: frame, start-up, the walk to the nearest fruit, the meal and its note, the
// fall, the eye cycle and the turn towards the user.
#include <cmath>

#include "Tracker_log_glouton_72chasse.h"
#include "frame_checks.h"
#include "glutton_fixture.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using C = QEL_MODULE_CLASS;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

// The name comes from the build, as the class does, so the same tests serve both gluttons.
constexpr const char* kModule = QEL_MODULE_TEXT;
[[maybe_unused]] QelData N(double v) { return QelData(v); }

class Glutton : public qel::test::GluttonTest<C> {
protected:
    // Flags 7 activates the glutton at once; tests that look at the state before start-up, or at
    // the start-up calls themselves, pass 0.
    auto& Make(int32_t flags = 7) { return GluttonTest<C>::Make(kModule, true, flags); }
};

using namespace qel::lpi;
using ::testing::Not;

TEST_F(Glutton, FrameServesThirteenAttributesAndStartsIdle) {
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    // Keys 3 to 19 follow the base's LogicActivate, in the order of the script list.
    for (int32_t k = C::kOnLoad; k <= C::kSonneNote; ++k) f.entryKeys.push_back(k);
    // Four attributes of the base, then the thirteen of kAttributes in their own order.
    f.attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623, aid::AID_OBJECT_PILE,
                    aid::AID_1_507, aid::AID_1_111, aid::AID_1_336, aid::AID_1_628, aid::AID_1_705,
                    aid::AID_1_619, aid::AID_1_188, aid::AID_1_184, aid::AID_1_185, aid::AID_1_192,
                    aid::AID_1_723, aid::AID_1_724};
    f.binding = {GETUSERSID.id,  STARTLOGIC.id,  PILEENTRY.id,       WATCH.id,       STOPLOGIC.id,
                 CHECKPILE.id,   SOUNDSTART2.id, FXSETPARAM.id,      STARTANIMTRANSLATE2.id, STOPDEX.id,
                 GETDISTANCE.id, STARTDEX.id,    STARTANIMROTATE.id, GETPOSITION.id, SETPARENT.id,
                 SETPOSITION.id, GETDISTANCE2D.id, GETROTATIONANGLE.id, ABS.id};
    qel::test::ExpectFrame<C>(host, f);

    // Without activation the members hold what InitialValues wrote, before OnLoad changes any.
    Make(0);
    EXPECT_EQ(r().dexHandle, N(-1));
    // Every working member starts as the number 0: an empty one would reach the engine as such.
    for (const QelData* m : {&r().walking, &r().nearestDistance, &r().previousNearestDistance,
                             &r().lookHorizontalAngle, &r().lookVerticalAngle, &r().recaleCount, &r().jawBusy,
                             &r().eating, &r().noteHandle, &r().spare1, &r().spare2, &r().spare3, &r().tempA,
                             &r().tempB, &r().tempC, &r().spare4, &r().spare5, &r().fruitDistance, &r().turnAngle,
                             &r().turnAngleAbs, &r().userDistance, &r().currentObject, &r().eyeObject1,
                             &r().eyeObject2, &r().animHandle, &r().loopIndex, &r().nearestIndex}) {
        // The type is checked apart from the value, so that an empty member cannot pass merely by
        // comparing equal to 0.
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(*m, N(0));
    }
    // The note's sound is held as an identifier, not a number: the one at index 2 of the table.
    EXPECT_EQ(r().noteSound, QelData(Host::id(C::kNoteSound), IDT_KID));
    Clear();
    Write(aid::AID_1_723, Obj(ledge));  // served, posts nothing
    EXPECT_EQ(Posts(), 0u);
}

TEST_F(Glutton, StartUpTunesItsNoteStartsFourLoopsAndWatchesTheFruits) {
    Make(0);
    Clear();
    host.Activate(*e, 7);
    const auto calls = Calls();
    // One user query, four timers and four watches; the checks below go by position, so the order
    // counts too.
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[0], "GETUSERSID(empty)");
    // GestionFruit (4), GestionYeux (5) and TestChuteVide (15) are matched up to their last
    // argument, a timer variable; SeTourner (16) passes an empty one and is compared whole.
    const char* timers[] = {"STARTLOGIC(id#4, 1000, -1, ", "STARTLOGIC(id#5, 2000, -1, ", "STARTLOGIC(id#15, 4007, -1, "};
    for (int i = 0; i < 3; ++i) EXPECT_THAT(calls[1 + i], StartsWith(timers[i]));
    EXPECT_EQ(calls[4], "STARTLOGIC(id#16, 1003, -1, empty)");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(calls[5 + i], "WATCH(@glutton, @fruit" + std::to_string(i + 1) + ", 0, -1, 1)");
    // 25 × 0.667420 is 16.685 and 25 × 0.629961 is 15.749.
    EXPECT_NEAR(r().noteValue1.GetDoubleValue(), 16.685, 0.001);
    EXPECT_NEAR(r().noteValue2.GetDoubleValue(), 15.749, 0.001);
    EXPECT_EQ(r().userId, Obj(host.User()));
}

// Builds the start of the expected call, up to the comma before the handle, so that tests can
// compare the chain without knowing the handle. id#22 is kWalkEnd.
std::string WalkTo(int k) {
    // 11666434, 7275011, 721159, the fruit, 590087 and the walk's end.
    return "STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + @fruit" + std::to_string(k) +
           " + dex:0x90107 + id#22), ";
}

// The nearest fruit strictly within 5000, ties to the lower entry.
TEST_F(Glutton, ItWalksToTheNearestFruitInReach) {
    // In the second row fruits 3 and 4 tie at 1500 and 3 wins. Four fruits at exactly 5000 give no
    // walk, while 4999.5 is close enough.
    const struct {
        double d[4];
        int target;  // 0: none
    } cases[] = {{{3000, 2000, 4000, 4500}, 2}, {{2000, 2000, 1500, 1500}, 3}, {{5000, 5000, 5000, 5000}, 0},
                 {{6000, 4999.5, 7000, 5000}, 2}};
    Make();
    for (const auto& c : cases) {
        for (int k = 1; k <= 4; ++k) Place(k, c.d[k - 1]);
        // Walk flag, handle and last distance are reset for each row; left over from the row
        // before, they would send the search down the path of a running walk.
        r().walking = N(0);
        r().dexHandle = N(-1);
        r().nearestDistance = N(0);
        Clear();
        Run(C::kVaVersFruit);
        if (c.target) {
            ASSERT_EQ(CallsOf("STARTDEX").size(), 1u);
            EXPECT_THAT(CallsOf("STARTDEX")[0], StartsWith(WalkTo(c.target)));
            // The handle passed in is the -1 set above, and the member has to hold the walk's
            // handle afterwards.
            ExpectHandleKept("STARTDEX", 1, N(-1), r().dexHandle);
            EXPECT_EQ(r().walking, N(1));
        } else {
            EXPECT_THAT(CallsOf("STARTDEX"), IsEmpty());
        }
    }
}

TEST_F(Glutton, AWalkGoesOnStopsOutOfReachAndStartsAnewWhenNoNearer) {
    Make();
    // The first search stores 3000 as the distance to beat; the steps below are measured against
    // the distance of the search before.
    Place(1, 3000);
    Run(C::kVaVersFruit);
    ASSERT_EQ(r().walking, N(1));
    ASSERT_FALSE(r().dexHandle == N(-1));
    // Nearer: the running walk goes on.
    Place(1, 2500);
    Clear();
    Run(C::kVaVersFruit);
    EXPECT_THAT(CallsOf("STARTDEX"), IsEmpty());
    // No nearer than before: flag and handle cleared without STOPDEX; the next search walks anew.
    Clear();
    // The fruit is still at 2500, the distance just stored, and equal does not count as nearer.
    Run(C::kVaVersFruit);
    EXPECT_THAT(Names(), Not(Contains("STOPDEX")));
    EXPECT_EQ(r().walking, N(0));
    EXPECT_EQ(r().dexHandle, N(-1));
    // A new distance within reach: with the flag cleared, this search starts a walk whatever the
    // last distance was.
    Place(1, 2400);
    Clear();
    Run(C::kVaVersFruit);
    EXPECT_EQ(CallsOf("STARTDEX").size(), 1u);
    // Out of reach: the walk is stopped.
    Place(1, 8000);
    // Copied before the run, because the search sets dexHandle back to -1 once it has stopped the
    // walk.
    const QelData held = r().dexHandle;
    Clear();
    Run(C::kVaVersFruit);
    EXPECT_THAT(CallsOf("STOPDEX"), ElementsAre("STOPDEX(" + host.Describe(held, e) + ")"));
    EXPECT_EQ(r().walking, N(0));
    EXPECT_EQ(r().dexHandle, N(-1));
    // Guards the STOPDEX check above: had no walk been running, the handle described there would
    // have been -1.
    EXPECT_FALSE(held == N(-1));
    // Walking with no handle held: nothing to stop, the flag still cleared.
    r().walking = N(1);
    // The flag is set by hand while the handle is still -1, a state the search has to clear
    // without a stop call.
    Clear();
    Run(C::kVaVersFruit);
    EXPECT_THAT(Names(), Not(Contains("STOPDEX")));
    EXPECT_EQ(r().walking, N(0));
    // The loop: every 1003 ms after the first search at 1000.
    EXPECT_THAT(host.runTimes(*e, C::kGestionFruit), IsEmpty());
    // The searches above were run directly, without moving the clock. From start-up the loop fires
    // at 1000, then 1000 + 1003 = 2003 and 2003 + 1003 = 3006.
    Advance(3006);
    EXPECT_THAT(host.runTimes(*e, C::kGestionFruit), ElementsAre(1000, 2003, 3006));
}

TEST_F(Glutton, AMealTellsCountsSoundsBurstsMovesTheJawAndEndsInHalfASecond) {
    Make();
    Place(2, 3000);
    Run(C::kVaVersFruit);
    // The walk's handle is kept aside, since the touch resets the member and the STOPDEX text is
    // compared with it later.
    const QelData walk = r().dexHandle;
    // A planted number, so that the jaw's call can be recognised as using animHandle and no other
    // member.
    r().animHandle = N(9021);
    Clear();
    ASSERT_TRUE(Touch(*fruits[1]));
    ExpectHandleKept("STARTANIMTRANSLATE2", 7, N(9021), r().animHandle);  // the jaw's
    EXPECT_EQ(Told(2), 1);
    EXPECT_EQ(Told(1), 0);
    // The counter starts at 3, so one meal leaves 2.
    EXPECT_EQ(Count(), 2);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#21, 50, 50, 100, 0, 0, 0, empty)"));
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@sparks, 0, 50000, -9999, -9999, -9999)"));
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre(StartsWith("STARTANIMTRANSLATE2(@jaw, 0, 0, 100, 0.1, 9, 1, ")));
    // id#18 is finMouvementMachoire, which frees the jaw once the movement ends.
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2")[0], ::testing::EndsWith(", id#18)"));
    EXPECT_THAT(CallsOf("STOPDEX"), ElementsAre("STOPDEX(" + host.Describe(walk, e) + ")"));
    EXPECT_EQ(r().eating, N(1));
    // A second touch within the meal: told again, the walk stopped, nothing counted or sounded.
    told[2]->attributes[aid::AID_TRACKER_SIGNAL] = N(0);
    Clear();
    Place(3, 1000);
    // The first touch ended the walk, so a new one is needed for the second touch to have
    // something to stop.
    Run(C::kVaVersFruit);
    ASSERT_TRUE(Touch(*fruits[2]));
    EXPECT_EQ(Told(3), 1);
    EXPECT_EQ(Count(), 2);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_EQ(CallsOf("STOPDEX").size(), 1u);
    Clear();
    // No time passed between the two touches, so 499 ms is the last moment of the meal and one
    // more ends it. The second touch did not prolong it.
    Advance(499);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    EXPECT_EQ(r().eating, N(1));
    Advance(1);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@sparks, 0, 0, -9999, -9999, -9999)"));
    EXPECT_EQ(r().eating, N(0));
    r().noteHandle = N(9022);
    Clear();
    // 500 ms of the meal plus 499 make 999, one short of the note's 1000.
    Advance(499);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    Advance(1);  // the note, a second after the meal began
    ExpectHandleKept("SOUNDSTART2", 7, N(9022), r().noteHandle);  // one handle for both tones
    EXPECT_THAT(CallsOf("SOUNDSTART2"),
                ElementsAre(StartsWith("SOUNDSTART2(id#2, 16.6854981"), StartsWith("SOUNDSTART2(id#2, 15.7490131")));
    // The jaw still moving: a new meal moves no jaw; its end frees it.
    Clear();
    // The first meal is over, so this touch counts, but finMouvementMachoire has not run yet and
    // jawBusy still holds the jaw.
    ASSERT_TRUE(Touch(*fruits[0]));
    EXPECT_EQ(Count(), 1);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), IsEmpty());
    Finish(C::kfinMouvementMachoire);
    EXPECT_EQ(r().jawBusy, N(0));
    // The second meal's end and note run once each: both stop their own key.
    Clear();
    // 3000 ms would be room for six rounds of the 500 ms timer and three of the note's, if they
    // did not stop themselves.
    Advance(3000);
    const auto ends = host.runTimes(*e, C::kFinCollision), notes = host.runTimes(*e, C::kSonneNote);
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_EQ(notes.size(), 1u);
    // Both timers start with the meal, at 500 and 1000 ms, which leaves 500 between them.
    EXPECT_EQ(notes[0] - ends[0], 500);
}

// From 0 the count goes to -1 and is put back; from 1 it reaches 0 in one write.
TEST_F(Glutton, ACounterAtZeroStaysAtZeroAndOtherTouchesChangeNothing) {
    Make();
    counter.attributes[aid::AID_1_184] = N(0);
    Clear();
    ASSERT_TRUE(Touch(*fruits[3]));
    EXPECT_EQ(Count(), 0);
    // The two writes show how the floor is kept: the count is lowered first and a negative result
    // is then replaced by 0, so -1 is briefly visible on the counter.
    EXPECT_THAT(host.lines("SetValue(@counter,"),
                ElementsAre("SetValue(@counter, aid:0x100B8, -1)", "SetValue(@counter, aid:0x100B8, 0)"));
    EXPECT_EQ(Told(4), 1);
    // More than the 500 ms of a meal, so the next touch counts as a new one rather than being held
    // back by eating.
    Advance(600);
    counter.attributes[aid::AID_1_184] = N(1);
    Clear();
    ASSERT_TRUE(Touch(*fruits[2]));
    EXPECT_EQ(Count(), 0);
    EXPECT_THAT(host.lines("SetValue(@counter,"), ElementsAre("SetValue(@counter, aid:0x100B8, 0)"));
    Advance(600);
    host.CreateObject("stone");
    // Three of the glutton's own parts and an object outside the pile: each is looked up once and
    // then ignored.
    for (const Object* o : {&eyelid, &eye1, &jaw, host.FindObject("stone")}) {
        Clear();
        EXPECT_TRUE(Touch(*o));
        EXPECT_THAT(Names(), ElementsAre("CHECKPILE")) << o->name;
        EXPECT_EQ(r().eating, N(0));
    }
    // Entry 1's signal is cleared so that the later check for 0 would reveal a signal sent by
    // mistake.
    told[0]->attributes[aid::AID_TRACKER_SIGNAL] = N(0);
    // A marker that survives only if the event code is tested before currentObject is assigned.
    r().currentObject = N(9031);
    Clear();
    EXPECT_TRUE(Touch(*fruits[0], 1));  // another event code: nothing kept either
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Told(1), 0);
    EXPECT_EQ(r().currentObject, N(9031));
}

// Below -2000 the glutton is put at the origin of its fallback object; at -2000 it stays.
TEST_F(Glutton, AFallBelowMinusTwoThousandPutsItBack) {
    Make();
    for (double y : {-2000.0, -2000.5}) {
        host.SetAnswer("GETPOSITION", [y](qel::engine::LpiCall& c) {
            // Arguments 2, 3 and 4 receive x, y and z; the height in the middle decides about the
            // fall.
            c[2] = QelData(1.0);
            c[3] = QelData(y);
            c[4] = QelData(2.0);
        });
        Clear();
        Run(C::kTestChuteVide);
        EXPECT_THAT(CallsOf("GETPOSITION"), ElementsAre(StartsWith("GETPOSITION(@glutton, 1, ")));
        EXPECT_EQ(r().tempC, N(2));  // x is the restart's timer variable, passed below
        // Strictly below the limit: -2000.5 is moved, -2000 is not.
        const bool moved = y < -2000;
        EXPECT_EQ(CallsOf("SETPARENT").size(), moved ? 1u : 0u) << y;
        if (moved) {
            EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@glutton, @ledge)"));
            EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@glutton, 5, 0, 0, 0)"));
        }
        // The loop starts again whether or not the glutton was moved. The last argument is 1
        // because the answered x lies in the variable that the timer is then given.
        EXPECT_EQ(Calls().back(), "STARTLOGIC(id#15, 4007, -1, 1)");
    }
}

// Blink below 21; glance 1.5 × draw − 30 below 41; tilt 20 − draw strictly between 19 and 41.
TEST_F(Glutton, TheEyeDrawWindows) {
    Make();
    // One draw just under the blink limit of 21 and one at it.
    const struct {
        double low, high;
    } blinks[] = {{20.9, 20.95}, {21, 21.003}};
    for (const auto& b : blinks) {
        Draws({{b.low, b.high}});
        r().animHandle = N(9077);
        Clear();
        Run(C::kCligne);
        EXPECT_EQ(CallsOf("STARTANIMROTATE").size(), b.low < 21 ? 1u : 0u) << b.low;
        if (b.low < 21) {
            // The 9077 inside the text is the planted handle, so the blink must pass animHandle
            // itself.
            EXPECT_THAT(CallsOf("STARTANIMROTATE")[0], Like("STARTANIMROTATE(@eyelid, 1, 0, 0, 120, 1, 0.1, 9, 1, 9077, empty)"));
            ExpectHandleKept("STARTANIMROTATE", 9, N(9077), r().animHandle);
        }
    }
    const struct {
        // 1.5 × 40 − 30 gives 30 and 1.5 × 0 − 30 gives -30, the two ends of the glance. 41 is
        // outside the window.
        double low, high;
    } glances[] = {{40, 40.001}, {0, 0}, {41, 41.003}};
    const double angles[] = {30, -30, -30};  // 41 keeps the last angle
    for (size_t i = 0; i < std::size(glances); ++i) {
        Draws({{glances[i].low, glances[i].high}});
        Clear();
        Run(C::kRegardeGaucheDroite);
        EXPECT_NEAR(r().lookHorizontalAngle.GetDoubleValue(), angles[i], 0.01) << i;
        const auto turns = CallsOf("STARTANIMROTATE");
        ASSERT_EQ(turns.size(), 2u);
        EXPECT_THAT(turns[0], StartsWith("STARTANIMROTATE(@eye1, 0, 1, 0, "));
        EXPECT_THAT(turns[1], StartsWith("STARTANIMROTATE(@eye2, 0, 1, 0, "));
        // id#13 is RegardeEnFace, which brings the eyes back half a second later.
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#13, 500, -1, empty)"));
        // With both bounds at 0 the draw is exact, so the full text with -30 can be compared; the
        // other draws leave a small fraction.
        if (glances[i].high == 0) {
            EXPECT_THAT(turns, ElementsAre(Like("STARTANIMROTATE(@eye1, 0, 1, 0, -30, 1, 0.1, 1, 1, %, empty)"),
                                           Like("STARTANIMROTATE(@eye2, 0, 1, 0, -30, 1, 0.1, 1, 1, %, empty)")));
        }
    }
    r().animHandle = N(9078);
    Clear();
    // The last glance was -30, so looking ahead turns each eye by the opposite, +30, and then
    // clears the stored angle.
    Run(C::kRegardeEnFace);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#13)", Like("STARTANIMROTATE(@eye1, 0, 1, 0, 30, 1, 0.1, 1, 1, %, empty)"),
                                     Like("STARTANIMROTATE(@eye2, 0, 1, 0, 30, 1, 0.1, 1, 1, %, empty)")));
    ExpectHandleKept("STARTANIMROTATE", 9, N(9078), r().animHandle);  // the eyes pass one handle on
    EXPECT_EQ(r().lookHorizontalAngle, N(0));
    // The third number is the tilt expected after the draw. 20 − 30 gives -10; draws up to 19 or
    // from 41 on keep that -10; 20 − 40.99 gives -20.99 and 20 − 19.01 gives 0.99. The rows depend
    // on one another, so their order matters.
    const double tilts[][3] = {{29.995, 30.005, -10}, {18.99, 19, -10}, {41, 41.003, -10}, {40.99, 40.998, -20.99},
                               {19.005, 19.02, 0.99}};
    for (const auto& t : tilts) {
        Draws({{t[0], t[1]}});
        r().eyeObject1 = r().eyeObject2 = QelData();  // the tilt fetches its eyes itself
        Clear();
        Run(C::kRegardeHautBas);
        EXPECT_NEAR(r().lookVerticalAngle.GetDoubleValue(), t[2], 0.02) << t[0];
        EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(Like("STARTANIMROTATE(@eye1, 1, 0, 0, %, 1, 0.1, 1, 1, %, empty)"),
                                                            Like("STARTANIMROTATE(@eye2, 1, 0, 0, %, 1, 0.1, 1, 1, %, empty)")));
        // id#14 is RegardeHorizontale, the return from the tilt.
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#14, 500, -1, empty)"));
    }
    Clear();
    Run(C::kRegardeHorizontale);
    // The last row left a tilt of about 0.99, so the way back is its negative.
    EXPECT_THAT(CallsOf("STARTANIMROTATE")[1], StartsWith("STARTANIMROTATE(@eye2, 1, 0, 0, -0.9"));
    EXPECT_EQ(r().lookVerticalAngle, N(0));
}

TEST_F(Glutton, TheThirtiethCyclePutsTheEyesAtRestBeforeItsBlinkAndGlance) {
    Make();
    r().lookHorizontalAngle = N(12);
    r().lookVerticalAngle = N(-7);
    // Two cycles short of thirty: the first run below only counts to 29, the second reaches the
    // limit and starts over from 0.
    r().recaleCount = N(28);
    // Draws near 100 cause no blink and no new glance angle, so changes to the stored angles can
    // come only from the reset.
    Draws({{99, 100}, {99, 100}});
    Run(C::kGestionYeux);
    EXPECT_EQ(r().recaleCount, N(29));
    EXPECT_EQ(r().lookHorizontalAngle, N(12));
    Draws({{99, 100}, {99, 100}});
    Clear();
    Run(C::kGestionYeux);
    EXPECT_EQ(r().recaleCount, N(0));
    const auto calls = Calls();
    // Checked before indexing, since the next three lines read entries 1 to 3.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[1], "STOPLOGIC(id#17)");
    EXPECT_EQ(calls[2], "SETPOSITION(@eye1, 5, 0, 0, 0)");
    EXPECT_EQ(calls[3], "SETPOSITION(@eye2, 5, 0, 0, 0)");
    // The glance keeps the stored angle on a draw this high. It turns by 0 and not by 12, which
    // shows that the reset came first.
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(StartsWith("STARTANIMROTATE(@eye1, 0, 1, 0, 0, "),
                                                        StartsWith("STARTANIMROTATE(@eye2, 0, 1, 0, 0, ")));
    EXPECT_EQ(r().lookVerticalAngle, N(0));
    // RegardeEnFace (13) after 500 ms, RegardeHautBas (12) after 150, and the cycle itself (5)
    // again after 2003.
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#13, 500, -1, empty)", "STARTLOGIC(id#12, 150, -1, empty)",
                                                   "STARTLOGIC(id#5, 2003, -1, empty)"));
}

TEST_F(Glutton, ItTurnsToANearUserByMoreThanFiveDegreesWhenNotWalking) {
    Make();
    // Each limit is met from both sides: 9999 is near but 10000 is not, and exactly 5 degrees
    // either way is too little while -5.5 is enough. The last row has distance and angle to spare
    // and is held back by the walk alone.
    const struct {
        double distance, angle;
        double walking;
        const char* absolute;  // ABS's query; null: no angle asked
        const char* turn;      // null: no turn
    } cases[] = {{9999, 6, 0, "ABS(6, empty)", "STARTANIMROTATE(@glutton, 0, 1, 0, 6, 1, 1, 1, 1, %, empty)"},
                 {10000, 6, 0, nullptr, nullptr},
                 {5000, 5, 0, "ABS(5, empty)", nullptr},
                 {5000, -5, 0, "ABS(-5, empty)", nullptr},
                 {5000, -5.5, 0, "ABS(-5.5, empty)", "STARTANIMROTATE(@glutton, 0, 1, 0, -5.5, 1, 1, 1, 1, %, empty)"},
                 {5000, 40, 1, nullptr, nullptr}};
    for (const auto& c : cases) {
        host.MoveObject(host.User(), c.distance, 0, 0);
        const double angle = c.angle;
        host.SetAnswer("GETROTATIONANGLE", [angle](qel::engine::LpiCall& call) { call[5] = QelData(angle); });
        r().walking = N(c.walking);
        r().animHandle = N(9079);
        Clear();
        Run(C::kSeTourner);
        // The distance is asked for in every row, even while walking; only the angle query depends
        // on the outcome.
        EXPECT_THAT(CallsOf("GETDISTANCE2D"), ElementsAre(StartsWith("GETDISTANCE2D(@glutton, @user, ")));
        if (c.absolute) {
            EXPECT_THAT(CallsOf("GETROTATIONANGLE"), ElementsAre(StartsWith("GETROTATIONANGLE(@user, 0, 1, 0, 0, ")));
            EXPECT_THAT(CallsOf("ABS"), ElementsAre(c.absolute));
            EXPECT_EQ(r().turnAngleAbs, N(std::abs(c.angle)));
        } else {
            EXPECT_THAT(CallsOf("GETROTATIONANGLE"), IsEmpty()) << c.distance << " " << c.angle;
        }
        const auto turns = CallsOf("STARTANIMROTATE");
        EXPECT_EQ(turns.size(), c.turn ? 1u : 0u) << c.distance << " " << c.angle;
        if (c.turn) {
            // The absolute value serves the comparison with 5, while the turn itself uses the
            // signed angle, as -5.5 shows.
            EXPECT_THAT(turns[0], Like(c.turn));
            ExpectHandleKept("STARTANIMROTATE", 9, N(9079), r().animHandle);
        }
        // The loop goes on after each outcome, also when there was no turn.
        EXPECT_EQ(Calls().back(), "STARTLOGIC(id#16, 1003, -1, empty)");
    }
}

TEST_F(Glutton, EveryScriptNeedsASurface) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
