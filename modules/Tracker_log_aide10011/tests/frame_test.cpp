// The help of place 10011's frame: the shared frame checks, its initial values, the change
// message of its command attribute, and what sets its panels apart from the newcomer's.
#include "frame_checks.h"
#include "help10011_fixture.h"

using namespace help10011_test;
using qel::lpi::Id;

namespace {

TEST(Help10011Frame, MeetsTheFrameChecks) {
    Host host;
    qel::test::FrameFacts f{.module = kModule, .kidIndex = C::kKind, .tableSize = C::kTableShare,
                            .type = qel::LOGICTYPE_DERIVED};
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    for (int32_t k = 2; k <= 23; ++k) f.entryKeys.push_back(k);
    f.attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (int32_t a : {aid::AID_2_720, aid::AID_2_721, aid::AID_2_722, aid::AID_2_723, aid::AID_4_720, aid::AID_4_721,
                      aid::AID_4_722, aid::AID_4_723, aid::AID_1_507, aid::AID_2_788, aid::AID_2_789, aid::AID_1_720,
                      aid::AID_1_721, aid::AID_1_722, aid::AID_1_723, aid::AID_1_788, aid::AID_1_789, aid::AID_3_94,
                      aid::AID_CLICK, aid::AID_CLICK_2})
        f.attributes.push_back(a);
    f.binding = {Id::STOPLOGIC, Id::SOUNDSTART2, Id::STARTANIMTRANSLATE2, Id::STARTLOGIC, Id::PILEENTRY, Id::SHOW,
                 Id::HIDE, Id::DISPLAYLABEL, Id::GETUSERSID, Id::CALLBACKONEVENT, Id::RPILEENTRY, Id::CHECKPILE,
                 Id::SETPARENT, Id::SETPOSITION, Id::GETPOSITION};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Help, InitGivesItsValuesAndTheCommandPostsOneChangeMessageThatRunsOnValueChanged) {
    Make(0);
    const C& c = h();
    EXPECT_EQ(N(c.blinkPeriod), 300);
    EXPECT_EQ(N(c.blinkLimit), 40);
    EXPECT_EQ(N(c.progressEntry2), 2);
    EXPECT_EQ(c.userObject.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(N(c.answerIndex), 0);
    EXPECT_TRUE(c.helpCommand.IsEmpty());
    EXPECT_EQ(qel::test::Place(c.panelObject1, c.helpCommand), 19);
    EXPECT_EQ(qel::test::Place(c.panelObject1, c.answerIndex), 42);
    int32_t attribute = 0;
    QelData value;
    ASSERT_TRUE(h().GetVariable(c.qelLevel_.firstVariable + 18, attribute, value));
    EXPECT_EQ(attribute, aid::AID_3_94);
    Clear();
    Command(7);  // not a command: neither obeyed nor reset
    EXPECT_EQ(host.lines("PostLogicMessage(key:changed, aid:0x3005E, 7)").size(), 1u);
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u);
    EXPECT_EQ(host.lines("ExecuteMethode(key:changed").size(), 1u);
    EXPECT_EQ(N(h().helpCommand), 7);
}

TEST_F(Help, ItsPanelsComeBack60200MsAfterTheirSlideBlinkEntryThreeAndShowTheirLabels) {
    Make();
    for (int32_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        State(n) = Num(10);
        Clear();
        Run(EndKey(n));
        EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(" + Key(AuthoriseKey(n)) + ", 60200, -1, empty)"));
        h().blinkShown1 = h().blinkShown2 = h().blinkShown3 = h().blinkShown4 = Num(0);
        Clear();
        Run(BlinkKey(n));
        std::vector<std::string> want = {"SHOW(@marker" + std::to_string(n) + ")",
                                         "DISPLAYLABEL(31, no-id, " + std::to_string(20 + n) +
                                             ", no-id, -100, 60, 16777215, 0.5, 0.9, 8, 999)"};
        if (n % 2 == 0) want.push_back("DISPLAYLABEL(32, no-id, 31, no-id, -100, 60, 16777215, 0.5, 0.8, 8, 999)");
        EXPECT_EQ(Calls(), want);
    }
    State(2) = Num(2);
    Request(2) = Num(20);
    Clear();
    Run(MoveKey(2));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#25, 50, 50, 83, 0, 0, 0, empty)"));
}

}  // namespace
