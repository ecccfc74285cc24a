// The eyes: frame, a start-up that waits for a player, and their eye cycle with their own pile
// entries and looks back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_yeux.h"
#include "creature_test.h"
#include "frame_checks.h"
#include "qel/values.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using C = CTracker_log_yeux;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;
using namespace qel::lpi;

constexpr const char* kModule = "Tracker_log_yeux";
QelData N(double v) { return QelData(v); }

// The eyes at the origin: the eyelid, two eyes and, as pile entry 4, an object no script reads.
class Eyes : public qel::test::CreatureTest<C> {
protected:
    Object& eyelid = host.CreateObject("eyelid");
    Object& eye1 = host.CreateObject("eye1");
    Object& eye2 = host.CreateObject("eye2");

    void Make(double isPlayer = 1, int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "eyes", 0);
        Write(aid::AID_OBJECT_PILE, Pile({Obj(eyelid), Obj(eye1), Obj(eye2)}));
        host.SetAnswer("ISPLAYER", [isPlayer](qel::engine::LpiCall& c) { c[1] = QelData(isPlayer); });
        if (flags) host.Activate(*e, flags);
    }
};

TEST_F(Eyes, FrameServesThePileAlone) {
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    f.posts = true;
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    for (int32_t k = C::kOnLoad; k <= C::kRecale; ++k) f.entryKeys.push_back(k);
    f.attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623, aid::AID_OBJECT_PILE};
    f.binding = {GETUSERSID.id, ISPLAYER.id, STARTLOGIC.id, STOPLOGIC.id, PILEENTRY.id, STARTANIMROTATE.id,
                 SETPOSITION.id};
    qel::test::ExpectFrame<C>(host, f);
    // Init gives each of the twenty script variables the number 0.
    Make(1, 0);
    for (const QelData* m : {&r().lookHorizontalAngle, &r().lookVerticalAngle, &r().recaleCount, &r().spare4,
                             &r().spare5, &r().spare6, &r().playerFlag, &r().glanceDraw, &r().tiltDraw, &r().spare10,
                             &r().spare11, &r().spare12, &r().spare13, &r().spare14, &r().spare15, &r().userId,
                             &r().eyeObject1, &r().eyeObject2, &r().animHandle, &r().spare20}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(m->GetDoubleValue(), 0);
    }
}

// Only an answer of 1 starts the cycle, 2000 ms on and every 2003 ms after.
TEST_F(Eyes, TheyMoveOnlyForAPlayer) {
    for (double answer : {0.0, 2.0}) {
        Make(answer, 0);
        Clear();
        host.Activate(*e, 7);
        EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "ISPLAYER(@user, empty)")) << answer;
        Advance(10000);
        EXPECT_THAT(Calls().size(), 2u);
        host.Destroy(*e);
    }
    Make(1, 0);
    Clear();
    host.Activate(*e, 7);
    EXPECT_THAT(Calls().back(), "STARTLOGIC(id#3, 2000, -1, empty)");
    Advance(4003);
    const auto times = host.runTimes(*e, C::kGestionYeux);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[1] - times[0], 2003);
}

TEST_F(Eyes, TheCycleUsesTheirOwnPileEntriesAndKeys) {
    Make();
    C::QelRandom().Seed(qel::test::SeedForDraws({6881, 13107}));  // 20.9998: a blink; 40.0006: a glance of 30
    r().animHandle = N(9077);
    Clear();
    Run(C::kGestionYeux);
    ExpectHandleKept("STARTANIMROTATE", 9, N(9077), r().animHandle);  // one handle passed from turn to turn
    EXPECT_EQ(r().playerFlag.GetDoubleValue() < 21, true);
    EXPECT_EQ(r().userId, Obj(eyelid));
    EXPECT_THAT(CallsOf("STARTANIMROTATE"),
                ElementsAre(StartsWith("STARTANIMROTATE(@eyelid, 1, 0, 0, 120, 1, 0.1, 9, 1, "),
                            StartsWith("STARTANIMROTATE(@eye1, 0, 1, 0, 30"), StartsWith("STARTANIMROTATE(@eye2, 0, 1, 0, 30")));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#7, 500, -1, empty)", "STARTLOGIC(id#6, 150, -1, empty)",
                                                   "STARTLOGIC(id#3, 2003, -1, empty)"));
    // A blink draw of 21 blinks not; a glance draw of 41 turns the eyes by the angle they had.
    StopTimer(C::kRegardeEnFace);
    StopTimer(C::kRegardeHautBas);
    C::QelRandom().Seed(qel::test::SeedForDraws({6882, 13435}));  // 21.0028 and 41.0016
    Clear();
    Run(C::kGestionYeux);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(StartsWith("STARTANIMROTATE(@eye1, 0, 1, 0, 30"),
                                                        StartsWith("STARTANIMROTATE(@eye2, 0, 1, 0, 30")));
    Draws({{29.995, 30.005}});
    Clear();
    Run(C::kRegardeHautBas);
    EXPECT_NEAR(r().lookVerticalAngle.GetDoubleValue(), -10, 0.01);
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#8, 500, -1, empty)"));
}

// The looks back fetch the eyes from the pile: with the variables emptied they still turn them.
TEST_F(Eyes, TheLooksBackFetchTheEyesAndASecondRunTurnsByZero) {
    Make();
    r().lookHorizontalAngle = N(12);
    r().lookVerticalAngle = N(-4);
    r().eyeObject1 = r().eyeObject2 = N(0);
    Clear();
    Run(C::kRegardeEnFace);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#7)", StartsWith("STARTANIMROTATE(@eye1, 0, 1, 0, -12, 1, 0.1, 1, 1, "),
                                     StartsWith("STARTANIMROTATE(@eye2, 0, 1, 0, -12, ")));
    Clear();
    Run(C::kRegardeEnFace);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(StartsWith("STARTANIMROTATE(@eye1, 0, 1, 0, -0, "),
                                                        StartsWith("STARTANIMROTATE(@eye2, 0, 1, 0, -0, ")));
    r().eyeObject1 = N(0);
    Clear();
    Run(C::kRegardeHorizontale);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#8)", StartsWith("STARTANIMROTATE(@eye1, 1, 0, 0, 4, "),
                                     StartsWith("STARTANIMROTATE(@eye2, 1, 0, 0, 4, ")));
    EXPECT_EQ(r().lookVerticalAngle, N(0));
}

TEST_F(Eyes, TheThirtiethCycleSetsTheEyesAtRest) {
    Make();
    r().recaleCount = N(29);
    r().lookHorizontalAngle = N(3);
    r().lookVerticalAngle = N(-4);
    Clear();
    Run(C::kRecale);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#9)", "SETPOSITION(@eye1, 5, 0, 0, 0)", "SETPOSITION(@eye2, 5, 0, 0, 0)"));
    EXPECT_EQ(r().recaleCount, N(0));
    EXPECT_EQ(r().lookHorizontalAngle, N(0));
    EXPECT_EQ(r().lookVerticalAngle, N(0));
}

TEST_F(Eyes, EveryScriptNeedsASurface) {
    Make();
    // Without a surface no look fetches the eyes from the pile.
    r().eyeObject1 = r().eyeObject2 = QelData();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_TRUE(r().eyeObject1.IsEmpty());
    EXPECT_TRUE(r().eyeObject2.IsEmpty());
}

}  // namespace
