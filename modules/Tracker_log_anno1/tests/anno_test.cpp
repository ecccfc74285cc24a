// The explosion object: its frame, the glide, the jump, the explosion near and far, and the
// commands carried out together.
#include "anno_fixture.h"
#include "frame_checks.h"

using namespace anno_test;

namespace {

const qel::test::AttributeRow<C> kAttributes[] = {
    {1, aid::AID_1_431, &C::value431},        {2, aid::AID_OBJECT_PILE, &C::spotPile},
    {3, aid::AID_1_507, &C::fallbackObject},  {4, aid::AID_1_301, &C::glideDuration},
    {5, aid::AID_1_192, &C::burstEffect},     {6, aid::AID_1_185, &C::nearEffect},
    {7, aid::AID_3_507, &C::glideCommand},    {8, aid::AID_TRACKER_SIGNAL, &C::jumpCommand},
    {9, aid::AID_3_185, &C::explodeCommand},  {10, aid::AID_1_748, &C::lastTarget},
    {11, aid::AID_4_192, &C::pile192},        {12, aid::AID_4_185, &C::pile185},
    {13, aid::AID_1_623, nullptr},
};

TEST_F(Anno, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    const std::vector<int32_t> attributes = qel::test::AfterRoomBase(kAttributes);
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = {CTracker_log::kLogicActivate, 3, 4, 5, 6, 7},
        .attributes = attributes,
        .binding = {Id::GETUSERSID, Id::GETPILESIZE, Id::PILEENTRY, Id::GETPOSITION, Id::UPDATEPOSITION,
                    Id::STARTANIMTRANSLATE, Id::SETPOSITION, Id::GETDISTANCE, Id::FXSETPARAM, Id::SOUNDSTART2,
                    Id::STARTLOGIC, Id::STOPLOGIC, Id::DISPLAYLABEL, Id::QELLOGTOASP},
        .startIdle = true,
        .startLogicEntry = 1,
        .failedBindHoldsUse = true,
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Anno, EachAttributeServesItsMemberAndTheLoadReadsTheBoundOnce) {
    Make(0);
    for (const QelData* m : {&r().spotIndex, &r().pileBound, &r().posX, &r().targetObject, &r().soundHandle})
        EXPECT_TRUE(*m == QelData(0.0) && m->GetType() == QelData::TYPE_NUMBER);
    EXPECT_TRUE(r().localUser.IsEmpty());
    host.Activate(*e, 7);
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", Like("GETPILESIZE(*, empty, empty)")));
    EXPECT_EQ(Num(r().pileBound), 4);
    EXPECT_EQ(Num(r().pileSecond), 4);
    r().notifyEnabled = false;  // a posted command would run
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, 4, 4 + 13);
}

// A spot number is admitted below the bound + 1 and reads entry floor(n); beyond, the fallback
// object with the mark 99 and the glided spot kept.
TEST_F(Anno, TheGlideGoesToTheSpotOrTheFallback) {
    const struct {
        double n;
        const char* target;
        double dx, dy, dz;
        double spotAfter;
        bool marked;
    } cases[] = {{2, "@s2", 190, -20, -23, 2, false},   {4, "@s4", 390, -20, -23, 4, false},
                 {4.5, "@s4", 390, -20, -23, 4.5, false}, {5, "@fallback", -60, -15, -30, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        Make();
        r().glideHandle = QelData(9006.0);
        Command(aid::AID_3_507, c.n);
        char want[160];
        std::snprintf(want, sizeof want, "STARTANIMTRANSLATE(@anno, %g, %g, %g, 3, 2, 1, 9006, empty)", c.dx, c.dy, c.dz);
        EXPECT_THAT(Calls(), ElementsAre(Like(std::string("GETPOSITION(") + c.target + ", 1, *)"),
                                         "UPDATEPOSITION(@anno, 1)", want));
        qel::test::ExpectHandlePassedOn(host, *e, "STARTANIMTRANSLATE", 7, QelData(9006.0), r().glideHandle);
        EXPECT_EQ(Num(r().spotIndex), c.spotAfter);
        EXPECT_EQ(Number(aid::AID_1_748) == 99, c.marked);
        EXPECT_EQ(Number(aid::AID_3_507), -1);
        host.Destroy(*e);
    }
}

// A jump places the element at once and marks the spot; beyond the pile it marks nothing, and
// a later explosion still measures from the glided spot.
TEST_F(Anno, TheJumpPlacesAtOnceAndTheExplosionKeepsTheGlidedSpot) {
    Make();
    Command(aid::AID_3_507, 1);
    Clear();
    // The command still stands while the element is placed: it is cleared once carried out.
    double commandWhilePlaced = 0;
    host.SetAnswer("SETPOSITION", [&](qel::engine::LpiCall&) { commandWhilePlaced = Number(aid::AID_TRACKER_SIGNAL); });
    Command(aid::AID_TRACKER_SIGNAL, 3);
    EXPECT_THAT(Calls(), ElementsAre(Like("GETPOSITION(@s3, 1, *)"), "SETPOSITION(@anno, 1, 300, 0, 7)"));
    EXPECT_EQ(commandWhilePlaced, 3);
    host.ClearAnswer("SETPOSITION");
    EXPECT_EQ(Read(aid::AID_1_748), Obj(*spots[2]));
    EXPECT_EQ(Num(r().spotIndex), 1);
    Write(aid::AID_1_748, QelData(5.0));
    Clear();
    Command(aid::AID_TRACKER_SIGNAL, 9);
    EXPECT_THAT(Calls(), ElementsAre(Like("GETPOSITION(@fallback, 1, *)"), Like("SETPOSITION(@anno, 1, *)")));
    EXPECT_EQ(Number(aid::AID_1_748), 5);
    EXPECT_EQ(Number(aid::AID_TRACKER_SIGNAL), -1);
    Clear();
    Command(aid::AID_3_185, 1);
    EXPECT_THAT(CallsOf("GETDISTANCE"), ElementsAre(Like("GETDISTANCE(@user, @s1, *)")));
}

// Strictly below 500 the near effect, its sound and the label 2000 ms later; at 500 only the
// common sound and particles, both effects out after 1500 ms.
TEST_F(Anno, TheExplosionIsNearOnlyBelow500) {
    for (double at : {499.0, 500.0}) {
        SCOPED_TRACE(at);
        Make();
        Command(aid::AID_3_507, 1);  // s1 at x 100
        UserAt(100 - at);
        host.User().position[2] = 7;  // level with s1: the distance is `at` exactly
        r().soundHandle = QelData(9008.0);
        Clear();
        Command(aid::AID_3_185, 0);
        // One sound handle, kept from sound to sound.
        qel::test::ExpectHandlePassedOn(host, *e, "SOUNDSTART2", 7, QelData(9008.0), r().soundHandle);
        std::vector<::testing::Matcher<const std::string&>> want = {Like("GETDISTANCE(@user, @s1, *)")};
        if (at < 500) {
            want.push_back(::testing::StrEq("FXSETPARAM(@near, 0, 5000, -1000, -1000, -1000)"));
            want.push_back(Like("SOUNDSTART2(id#9, 50, 50, 100, 0, 0, 1000, %)"));
            want.push_back(Like("STARTLOGIC(id#7, 2000, -1, %)"));
        }
        want.push_back(Like("SOUNDSTART2(id#10, 50, 50, 100, 0, 0, 1000, %)"));
        want.push_back(::testing::StrEq("FXSETPARAM(@burst, 0, 100000, -1000, -1000, -1000)"));
        want.push_back(Like("STARTLOGIC(id#6, 1500, -1, %)"));
        EXPECT_THAT(Calls(), ::testing::ElementsAreArray(want));
        EXPECT_EQ(Number(aid::AID_1_748), 99);
        EXPECT_EQ(Number(aid::AID_3_185), -1);
        EXPECT_EQ(Num(r().playerNear), 0);
        Clear();
        Advance(1499);
        EXPECT_THAT(Calls(), IsEmpty());
        Advance(1);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#6)", "FXSETPARAM(@near, 0, 0, -1000, -1000, -1000)",
                                         "FXSETPARAM(@burst, 0, 0, -1000, -1000, -1000)"));
        Clear();
        Advance(499);
        EXPECT_THAT(Calls(), IsEmpty());
        Advance(1);
        if (at < 500)
            EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#7)",
                                             "DISPLAYLABEL(29, 3219, 1, 30006, empty, 0.15, 255, 0.1, 0.7, 0, 4000)",
                                             "QELLOGTOASP(no-id, 7, 1)"));
        else
            EXPECT_THAT(Calls(), IsEmpty());
        Advance(5000);
        host.Destroy(*e);
        UserAt(0);
        host.User().position[2] = 0;
    }
}

// Glide and explosion pending together: one run glides, then explodes at the new spot; the
// second message finds nothing pending.
TEST_F(Anno, TwoPendingCommandsRunInOneMessageInTheirOrder) {
    Make();
    UserAt(5000);
    r().explodeCommand = QelData(1.0);  // written without its message
    Command(aid::AID_3_507, 2);
    EXPECT_THAT(Names(), ElementsAre("GETPOSITION", "UPDATEPOSITION", "STARTANIMTRANSLATE", "GETDISTANCE",
                                     "SOUNDSTART2", "FXSETPARAM", "STARTLOGIC"));
    EXPECT_THAT(CallsOf("GETDISTANCE"), ElementsAre(Like("GETDISTANCE(@user, @s2, *)")));
    Clear();
    EXPECT_TRUE(Run(C::kOnValueChanged));
    EXPECT_THAT(Calls(), IsEmpty());
}

// Before any admitted glide, spot 0 leaves the target as it stands: 0 after Init.
TEST_F(Anno, AnExplosionBeforeAnyGlideMeasuresToTheTargetLeft) {
    Make();
    Command(aid::AID_3_185, 1);
    EXPECT_THAT(CallsOf("GETDISTANCE"), ElementsAre(Like("GETDISTANCE(@user, 0, *)")));
}

TEST_F(Anno, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
