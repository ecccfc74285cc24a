// The glutton of room 1210: frame, start-up with its five values, its plainer meal, and the
// shared routines under its own keys (walk, eyes, turn, fall).
#include "Tracker_log_glouton_1210.h"
#include "frame_checks.h"
#include "glutton_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using C = CTracker_log_glouton_1210;
using qel::test::Obj;
namespace aid = qel::aid;
using namespace qel::lpi;

constexpr const char* kModule = "Tracker_log_glouton_1210";
[[maybe_unused]] QelData N(double v) { return QelData(v); }

class Glutton : public qel::test::GluttonTest<C> {
protected:
    auto& Make(int32_t flags = 7) { return GluttonTest<C>::Make(kModule, false, flags); }
};

TEST_F(Glutton, FrameServesTwelveAttributes) {
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    // The base's LogicActivate comes first, then the fifteen own keys 2 to 16, in the order of the
    // script list.
    for (int32_t k = C::kOnLoad; k <= C::kfinMouvementMachoire; ++k) f.entryKeys.push_back(k);
    // The first four are the base's attributes; the twelve after them must keep the order of
    // kAttributes.
    f.attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623, aid::AID_OBJECT_PILE,
                    aid::AID_1_111, aid::AID_1_336, aid::AID_1_628, aid::AID_1_705, aid::AID_1_619,
                    aid::AID_1_188, aid::AID_1_184, aid::AID_1_185, aid::AID_1_192, aid::AID_1_723, aid::AID_1_724};
    f.binding = {GETUSERSID.id, STARTLOGIC.id, PILEENTRY.id,   WATCH.id,        STOPLOGIC.id, CHECKPILE.id,
                 SOUNDSTART2.id, STARTANIMTRANSLATE2.id, STOPDEX.id, GETDISTANCE.id, STARTDEX.id,
                 STARTANIMROTATE.id, GETPOSITION.id, SETPARENT.id, SETPOSITION.id, GETDISTANCE2D.id,
                 GETROTATIONANGLE.id, ABS.id};
    qel::test::ExpectFrame<C>(host, f);
    // With flags 0 the start-up has not run, so the members still show what InitialValues gave
    // them.
    Make(0);
    EXPECT_EQ(r().dexHandle, N(-1));
    EXPECT_EQ(r().jawBusy, N(0));
}

TEST_F(Glutton, StartUpWritesItsFiveValuesStartsFourLoopsAndWatchesTheFruits) {
    Make(0);
    Clear();
    host.Activate(*e, 7);
    const auto calls = Calls();
    // One user query, four timers and four watches make the nine calls, and they are checked by
    // position because their order is fixed.
    ASSERT_EQ(calls.size(), 9u);
    EXPECT_EQ(calls[0], "GETUSERSID(empty)");
    // The ids are GestionFruit (3), GestionYeux (4) and TestChuteVide (13). The text stops before
    // the last argument, which is a variable here, while SeTourner (14) below passes an empty one.
    const char* timers[] = {"STARTLOGIC(id#3, 1000, -1, ", "STARTLOGIC(id#4, 2000, -1, ", "STARTLOGIC(id#13, 4007, -1, "};
    for (int i = 0; i < 3; ++i) EXPECT_THAT(calls[1 + i], StartsWith(timers[i]));
    EXPECT_EQ(calls[4], "STARTLOGIC(id#14, 1003, -1, empty)");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(calls[5 + i], "WATCH(@glutton, @fruit" + std::to_string(i + 1) + ", 0, -1, 1)");
    const std::pair<int32_t, double> values[] = {
        {aid::AID_1_111, 100}, {aid::AID_1_336, 1}, {aid::AID_1_628, 0.75}, {aid::AID_1_705, 0.07}, {aid::AID_1_619, 150}};
    for (const auto& [a, v] : values) EXPECT_EQ(Number(a), v) << a;
    // Setting the five values at load is expected to post nothing.
    EXPECT_EQ(Posts(), 0u);
}

TEST_F(Glutton, EveryTouchCountsButTheJawMovesOnceAtATime) {
    Make();
    // 3000 is within the reach of 5000, so the search starts a walk that the first touch can then
    // stop.
    Place(4, 3000);
    Run(C::kVaVersFruit);
    EXPECT_THAT(CallsOf("STARTDEX"), ElementsAre(StartsWith("STARTDEX(chain(dex:0xB20402 + dex:0x6F0203 + dex:0xB0107 + "
                                                            "@fruit4 + dex:0x90107 + id#19), ")));
    // A recognisable number is planted in animHandle so that the check after the touch can tell
    // whether the jaw's call was given this member.
    r().animHandle = N(9021);
    Clear();
    ASSERT_TRUE(Touch(*fruits[3]));
    ExpectHandleKept("STARTANIMTRANSLATE2", 7, N(9021), r().animHandle);  // the jaw's
    EXPECT_EQ(Told(4), 1);
    // The counter starts at 3, so the three touches in this test take it to 2, then 1, and the
    // last one starts from a counter set to 0.
    EXPECT_EQ(Count(), 2);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#18, 50, 50, 100, 0, 0, 0, empty)"));
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"),
                ElementsAre(StartsWith("STARTANIMTRANSLATE2(@jaw, 0, 0, 100, 0.1, 9, 1, ")));
    // The trailing id#16 is finMouvementMachoire, the script that frees the jaw when the movement
    // ends.
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2")[0], ::testing::EndsWith(", id#16)"));
    EXPECT_EQ(CallsOf("STOPDEX").size(), 1u);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    Clear();
    ASSERT_TRUE(Touch(*fruits[1]));  // within the jaw movement, idle: no STOPDEX
    EXPECT_EQ(Told(2), 1);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(CallsOf("SOUNDSTART2").size(), 1u);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), IsEmpty());
    EXPECT_THAT(CallsOf("STOPDEX"), IsEmpty());
    // Ending the movement clears jawBusy; without this step the third touch below would move no
    // jaw.
    Finish(C::kfinMouvementMachoire);
    EXPECT_EQ(r().jawBusy, N(0));
    // With the counter already at 0 the next touch must leave it there, yet still move the jaw.
    counter.attributes[aid::AID_1_184] = N(0);
    Clear();
    ASSERT_TRUE(Touch(*fruits[0]));
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(CallsOf("STARTANIMTRANSLATE2").size(), 1u);
    Clear();
    host.Advance(10000);  // no note follows
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
}

TEST_F(Glutton, TouchesOfItsOtherPartsOrOtherCodesChangeNothing) {
    Make();
    // Entries 5, 7 and 8 of the pile: the lookup runs, finds an index above 4 and nothing else
    // follows.
    for (const auto* o : {&eyelid, &eye2, &jaw}) {
        Clear();
        EXPECT_TRUE(Touch(*o));
        EXPECT_THAT(Names(), ElementsAre("CHECKPILE"));
    }
    Clear();
    // Code 2 is turned away before the pile is even looked up, hence no call at all and a count
    // still at 3.
    EXPECT_TRUE(Touch(*fruits[0], 2));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Count(), 3);
    EXPECT_TRUE(Run(C::kOnValueChanged, {N(1), N(2)}));
}

// The shared routines under this glutton's keys.
TEST_F(Glutton, TheSharedRoutinesRunUnderItsOwnKeys) {
    Make();
    // Draws near 100 lie above the limits for a blink (21) and a new glance (41), so the cycle
    // shows its timers without either.
    Draws({{99, 100}, {99, 100}});
    Clear();
    Run(C::kGestionYeux);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#11, 500, -1, empty)", "STARTLOGIC(id#10, 150, -1, empty)",
                                                   "STARTLOGIC(id#4, 2003, -1, empty)"));
    // Recale's key (15) is stopped on this first cycle too, long before the thirtieth one that
    // puts the eyes at rest.
    EXPECT_EQ(Calls()[1], "STOPLOGIC(id#15)");
    // Argument 3 is the height; -2001 is just below the limit of -2000, so the fall is handled.
    host.SetAnswer("GETPOSITION", [](qel::engine::LpiCall& c) { c[3] = QelData(-2001.0); });
    Clear();
    Run(C::kTestChuteVide);
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@glutton, @ledge)"));
    EXPECT_THAT(Calls().back(), StartsWith("STARTLOGIC(id#13, 4007, -1, "));
    // At 500 the user is within 10000, and 20 degrees exceeds the 5 needed, so the glutton turns
    // by the signed angle -20.
    host.MoveObject(host.User(), 500, 0, 0);
    host.SetAnswer("GETROTATIONANGLE", [](qel::engine::LpiCall& c) { c[5] = QelData(-20.0); });
    r().animHandle = N(9079);
    Clear();
    Run(C::kSeTourner);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(StartsWith("STARTANIMROTATE(@glutton, 0, 1, 0, -20, 1, 1, 1, 1, ")));
    ExpectHandleKept("STARTANIMROTATE", 9, N(9079), r().animHandle);
    EXPECT_EQ(Calls().back(), "STARTLOGIC(id#14, 1003, -1, empty)");
    Clear();
    // The search stops its own key first and starts it again last, with 1003 ms in place of the
    // 1000 used at start-up.
    Run(C::kGestionFruit);
    EXPECT_EQ(Calls().front(), "STOPLOGIC(id#3)");
    EXPECT_EQ(Calls().back(), "STARTLOGIC(id#3, 1003, -1, empty)");
}

TEST_F(Glutton, EveryScriptNeedsASurface) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
