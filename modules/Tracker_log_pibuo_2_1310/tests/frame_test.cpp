// The Pibuo's frame and start-up, in the build these tests are compiled for.
#include "frame_checks.h"
#include "pibuo_fixture.h"

namespace pibuo_test {
namespace {

using namespace qel::lpi;

// The order matters: the tests below ask GetVariable for firstVariable plus n, with n counted from
// one in this list. AID_3_703 follows 17 attributes in the two-zone build and 20 in the five-zone
// build, so it is n = 18 or 21. An attribute added before it shifts the offsets used below.
std::vector<int32_t> OwnAttributes() {
    std::vector<int32_t> a = {aid::AID_1_192, aid::AID_1_185, aid::AID_1_184, aid::AID_1_188, aid::AID_1_189,
                              aid::AID_1_190, aid::AID_1_193, aid::AID_1_191, aid::AID_1_392, aid::AID_2_306,
                              aid::AID_2_305, aid::AID_1_720, aid::AID_1_721, aid::AID_1_722, aid::AID_1_724,
                              aid::AID_1_725, aid::AID_1_726};
    // The three additional zone attributes sit before AID_3_703, so whatever follows them moves up
    // by three places in the five-zone build.
    if (kFiveZones) a.insert(a.end(), {aid::AID_1_727, aid::AID_1_728, aid::AID_1_723});
    a.insert(a.end(), {aid::AID_3_703, aid::AID_1_393, aid::AID_1_398, aid::AID_1_449, aid::AID_1_450,
                       aid::AID_1_448, aid::AID_2_302, aid::AID_1_302, aid::AID_1_628, aid::AID_2_111,
                       aid::AID_1_111, aid::AID_1_619, aid::AID_1_542, aid::AID_1_705, aid::AID_1_286,
                       aid::AID_1_345, aid::AID_4_542, aid::AID_4_343, aid::AID_4_578, aid::AID_1_437,
                       aid::AID_1_439, aid::AID_1_52, aid::AID_1_623, aid::AID_CLICK, aid::AID_CLICK_2});
    return a;
}

TEST_F(Pibuo, FrameServesItsBuildsAttributesAndPostsForTheSignalAlone) {
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    // Takes in both ends and relies on the keys from kDuraravaruActivate to kOnLoad being numbered
    // without a gap. A constant put between them for another purpose would be expected as an entry
    // too.
    for (int32_t k = C::kDuraravaruActivate; k <= C::kOnLoad; ++k) f.entryKeys.push_back(k);
    // AID_1_623 stands here and again in OwnAttributes, and both count: 4 + 42 = 46 in the
    // two-zone build, 4 + 45 = 49 in the five-zone one.
    f.attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (int32_t a : OwnAttributes()) f.attributes.push_back(a);
    ASSERT_EQ(f.attributes.size(), kFiveZones ? 49u : 46u);
    f.binding = {ADDPILE.id,    GETUSERSID.id,   STARTLOGIC.id, UPDATEPOSITION.id, PILEENTRY.id, GETDISTANCE2D.id,
                 FLOOR.id,      ABS.id,          HIDE.id,       CHANGEMOVINGANIMATIONSPEEDS.id, SETPARENT.id,
                 SETPOSITION.id, FXSHOWHIDE.id,  GETENCENTRY.id, STARTDIRE.id, FXSETPARAM.id,   STOPANIM.id,
                 STARTANIM.id,  STARTEXPR.id,    STOPLOGIC.id,  STOPDEX.id,    STARTDEX.id,      GETROTATIONANGLE.id,
                 STARTANIMROTATE.id, SETCAMERA.id, SETCAMVIBRPARAMS.id, SOUNDSTART2.id, CALLBACKONEVENT.id};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Pibuo, TheSignalsMessageChangesNothingAndTheBaseServesWhatTheBuildLacks) {
    Make();
    const int32_t first = r().C::qelLevel_.firstVariable;
    // AID_1_623 is the 17 + 23 = 40th of the list, or the 43rd after the three additional zone
    // attributes. Two places further on is AID_CLICK_2, which closes the list.
    const int32_t signalAt = kFiveZones ? 21 : 18, baseAt = kFiveZones ? 43 : 40;
    int32_t a = 0;
    QelData v;
    ASSERT_TRUE(r().GetVariable(first + signalAt, a, v));
    EXPECT_EQ(a, aid::AID_3_703);
    Write(aid::AID_1_623, N(4.5));
    ASSERT_TRUE(r().GetVariable(first + baseAt, a, v));
    EXPECT_EQ(a, aid::AID_1_623);
    EXPECT_EQ(v.GetDoubleValue(), 4.5);
    ASSERT_TRUE(r().GetVariable(first + baseAt + 2, a, v));
    EXPECT_EQ(a, aid::AID_CLICK_2);
    Clear();
    // The trace shows an attribute with its kind in the high half and its number in the low half,
    // so kind 3 and number 703 read 0x302BF.
    Write(aid::AID_3_703, N(2));
    EXPECT_EQ(host.lines("PostLogicMessage(key:changed, aid:0x302BF, 2)").size(), 1u);
    EXPECT_EQ(host.lines("(message)").size(), 1u);
    EXPECT_THAT(Calls(), IsEmpty());  // its OnValueChanged does nothing
    QelData out;
    EXPECT_EQ(host.Read(*e, aid::AID_1_727, out), kFiveZones);  // the two-zone build leaves it to the base
    EXPECT_TRUE(host.Read(*e, aid::AID_1_725, out));
}

TEST_F(Pibuo, InitZeroesTheScriptVariablesAndGivesTheOthersTheirStartValues) {
    // Flags of 0 keep Make from activating the element, so these are the numbers from before
    // start-up. returnTarget, for one, is still 1 here and becomes the home once the element is
    // activated.
    Make(96, 0);
    const C& c = r();
    qel::test::ExpectStartNumbers(c.animNumber, {
        {c.animNumber, 0}, {c.blinkEndKey, 0}, {c.exprWeight, 0}, {c.exprIndex, 0}, {c.shownExprIndex, 0},
        {c.exprHold, 0}, {c.playerDistance, 0}, {c.excitement, 0}, {c.walkTarget, 0}, {c.idleTime, 0},
        {c.animHandle, 0}, {c.speechIndex, 0}, {c.silence, 0}, QEL_PIBUO_FIVE_ZONES({c.scratch6, 0},) {c.scratch1, 0},
        {c.scratch2, 0}, {c.scratch3, 0}, {c.walkAnimNumber, 0}, {c.exprTime, 0}, {c.exprId, 0}, {c.floorResult, 0},
        {c.walking, 0}, {c.restlessness, 0}, {c.marcheCount, 0}, {c.walkMode, 0}, {c.animSpeed, 1}, {c.speechMode, 1},
        {c.returnTarget, 1}, {c.lastPosX, 10000}, {c.lastPosZ, 10000}});
}

TEST_F(Pibuo, StartUpPutsOnTheDuraravaruBodyAndStartsItsTimersWithTheBuildsPeriods) {
    // A fraction on the species code must not matter: 96.7 still gets the body, while the 95 and
    // the empty value at the end of the test do not.
    Make(96.7, 0);
    Write(aid::AID_1_542, N(6));
    Clear();
    host.Activate(*e, 7);
    const auto calls = Calls();
    // Ends the test on a wrong count, because the lines below index calls[0] to calls[6].
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0], "GETUSERSID(empty)");
    const std::string periods[] = {kFiveZones ? "803" : "800", kFiveZones ? "3037" : "3033",
                                   kFiveZones ? "3047" : "3050", kFiveZones ? "997" : "990"};
    // The prefixes leave the last argument of the first three timers open. The fourth timer, which
    // starts after UPDATEPOSITION, is compared whole.
    EXPECT_THAT(calls[1], StartsWith("STARTLOGIC(id#23, " + periods[0] + ", -1, "));
    EXPECT_THAT(calls[2], StartsWith("STARTLOGIC(id#10, " + periods[1] + ", -1, "));
    EXPECT_THAT(calls[3], StartsWith("STARTLOGIC(id#5, " + periods[2] + ", -1, "));
    EXPECT_EQ(calls[4], "UPDATEPOSITION(@pibuo, 1)");
    EXPECT_EQ(calls[5], "STARTLOGIC(id#4, " + periods[3] + ", -1, empty)");
    EXPECT_EQ(calls[6], "CALLBACKONEVENT(@pibuo, 0, 1, id#6, aid:0x100B5, aid:0x100B7)");
    EXPECT_EQ(*Read(aid::AID_4_542).PileAt(6), Id(C::kDuraravaruBlock + 1));
    EXPECT_EQ(r().walkAnim, Id(C::kDuraravaruBlock + 1));
    EXPECT_EQ(r().returnTarget, Obj(home));
    EXPECT_EQ(r().zoneRadius1.GetDoubleValue(), kFiveZones ? 3750 : 3300);
    EXPECT_EQ(r().zoneRadius2.GetDoubleValue(), kFiveZones ? 2925 : 1650);
    EXPECT_EQ(r().lastPosX.GetDoubleValue(), 10000);  // the last look's place, far from any start
    EXPECT_EQ(r().lastPosZ.GetDoubleValue(), 10000);
    // With another species code, or an empty one, activation goes on without the body: the pile
    // stays empty, yet CALLBACKONEVENT is still called once.
    for (const QelData& other : {N(95), QelData()}) {
        Clear();
        Make(0, 0);
        Write(aid::AID_2_306, other);
        host.Activate(*e, 7);
        EXPECT_EQ(Read(aid::AID_4_542).PileSize(), 0);
        EXPECT_EQ(CallsOf("CALLBACKONEVENT").size(), 1u);
    }
}

}  // namespace
}  // namespace pibuo_test
