// The help of place 10011's frame: the shared frame checks, its initial values, the change
// message of its command attribute, and what sets its panels apart from the newcomer's.
#include "frame_checks.h"
#include "help10011_fixture.h"

using namespace help10011_test;
using qel::lpi::Id;

namespace {

// The level's own attributes in GetVariable's order and the members that store them.
const qel::test::AttributeRow<C> kOwnAttributes[] = {
    {1, aid::AID_2_720, &C::panelObject1},   {2, aid::AID_2_721, &C::panelObject2},
    {3, aid::AID_2_722, &C::panelObject3},   {4, aid::AID_2_723, &C::panelObject4},
    {5, aid::AID_4_720, &C::panelPile1},     {6, aid::AID_4_721, &C::panelPile2},
    {7, aid::AID_4_722, &C::panelPile3},     {8, aid::AID_4_723, &C::panelPile4},
    {9, aid::AID_1_507, &C::progressObject}, {10, aid::AID_2_788, &C::raisedObject1},
    {11, aid::AID_2_789, &C::raisedObject2}, {12, aid::AID_1_720, &C::panelState1},
    {13, aid::AID_1_721, &C::panelState2},   {14, aid::AID_1_722, &C::panelState3},
    {15, aid::AID_1_723, &C::panelState4},   {16, aid::AID_1_788, &C::raisedFlag1},
    {17, aid::AID_1_789, &C::raisedFlag2},   {18, aid::AID_3_94, &C::helpCommand},
    {19, aid::AID_CLICK, &C::clickValue},    {20, aid::AID_CLICK_2, &C::clickValue2},
};

// Entry keys, attributes and bound functions are given as ordered lists, so a script, attribute or
// function that is added, dropped or moved has to be changed here too.
TEST_F(Help, IsTheRuntimesFrameWithItsTablesAndBindsAllOrNothing) {
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // Keys 2 to 17 are the four panels' methods, four per panel: the fixture's MoveKey(1) is 2 and
    // BlinkKey(4) is 17. Keys 18 to 23 belong to the level's other scripts.
    for (int32_t k = 2; k <= 23; ++k) keys.push_back(k);
    // The inherited position and AID_1_623 attributes stand ahead of the level's own twenty.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kOwnAttributes) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(
        host, {.module = kModule,
               .kidIndex = C::kKind,
               .tableSize = C::kTableShare,
               .entryKeys = keys,
               .attributes = attributes,
               .binding = {Id::STOPLOGIC, Id::SOUNDSTART2, Id::STARTANIMTRANSLATE2, Id::STARTLOGIC, Id::PILEENTRY,
                           Id::SHOW, Id::HIDE, Id::DISPLAYLABEL, Id::GETUSERSID, Id::CALLBACKONEVENT, Id::RPILEENTRY,
                           Id::CHECKPILE, Id::SETPARENT, Id::SETPOSITION, Id::GETPOSITION},
               .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY"});
}

TEST_F(Help, EachAttributeIsStoredInItsOwnMember) {
    // Spawned directly and not through Make, which would already have written most of these
    // attributes and activated the element.
    e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "frame", 0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kOwnAttributes);
}

TEST_F(Help, InitGivesItsValuesAndTheCommandPostsOneChangeMessageThatRunsOnValueChanged) {
    // With flags 0 Make skips the activation, so the members below still hold their initial
    // values, apart from the attributes that Make writes. It does not write AID_3_94, which is why
    // helpCommand must still be empty.
    Make(0);
    const C& c = r();
    EXPECT_EQ(Num(c.blinkPeriod), 300);
    EXPECT_EQ(Num(c.blinkLimit), 40);
    EXPECT_EQ(Num(c.progressEntry2), 2);
    EXPECT_EQ(c.userObject.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(Num(c.answerIndex), 0);
    // The zeroed members hold the number 0, not an empty value.
    qel::test::ExpectStartNumbers(c.panelObject1, {&c.userObject, &c.moveRequest1, &c.moveRequest2, &c.moveRequest3,
                                  &c.moveRequest4, &c.blinkShown1, &c.blinkShown2, &c.blinkShown3, &c.blinkShown4,
                                  &c.blinkCount1, &c.blinkCount2, &c.blinkCount3, &c.blinkCount4, &c.progressMode,
                                  &c.loopIndex, &c.answerIndex}, 0);
    EXPECT_TRUE(c.helpCommand.IsEmpty());
    // These two places pin the member order: panelObject1 is place 0, and a member inserted before
    // helpCommand or answerIndex would shift the numbers.
    EXPECT_EQ(qel::test::Place(c.panelObject1, c.helpCommand), 19);
    EXPECT_EQ(qel::test::Place(c.panelObject1, c.answerIndex), 42);
    int32_t attribute = 0;
    QelData value;
    // Attribute numbering is separate from member order: helpCommand is row 18 of kOwnAttributes
    // but member place 19.
    ASSERT_TRUE(r().GetVariable(c.qelLevel_.firstVariable + 18, attribute, value));
    EXPECT_EQ(attribute, aid::AID_3_94);
    // Drops the calls recorded while Make set the element up, so the counts below cover the one
    // command write.
    Clear();
    Command(7);  // not a command: neither obeyed nor reset
    // 0x3005E is AID_3_94: 3 in the upper sixteen bits and 0x5E, which is 94, in the lower.
    EXPECT_EQ(host.lines("PostLogicMessage(key:changed, aid:0x3005E, 7)").size(), 1u);
    // The shorter prefix matches a message for any attribute, so a count of 1 shows that nothing
    // else was posted.
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u);
    // The key reads as "changed" because Make puts KEY_VALUE_CHANGED into the table record of
    // kOnValueChanged.
    EXPECT_EQ(host.lines("ExecuteMethode(key:changed").size(), 1u);
    EXPECT_EQ(Num(r().helpCommand), 7);
}

// Without a surface no script calls, writes an attribute or touches what it would write first.
TEST_F(Help, EveryScriptNeedsASurface) {
    Make();
    QelData C::*const written[] = {
        &C::scratchObject, &C::answerIndex, &C::progressMode, &C::positionX,   &C::moveRequest1, &C::moveRequest2,
        &C::moveRequest3,  &C::moveRequest4, &C::blinkShown1, &C::blinkShown2, &C::blinkShown3,  &C::blinkShown4,
        &C::blinkCount1,   &C::blinkCount2, &C::blinkCount3,  &C::blinkCount4,
    };
    // The sixteen members get the distinct values 50 to 65, so a write to one, or a copy from one
    // to another, shows up in the comparison after the scripts have run.
    for (size_t k = 0; k < std::size(written); ++k) r().*written[k] = QelData(50.0 + static_cast<double>(k));
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    for (size_t k = 0; k < std::size(written); ++k)
        EXPECT_EQ(Num(r().*written[k]), 50.0 + static_cast<double>(k)) << k;
}

TEST_F(Help, ItsPanelsComeBack60200MsAfterTheirSlideBlinkEntryThreeAndShowTheirLabels) {
    Make();
    for (int32_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        // State 10 is a panel on its way back, as a no leaves it. Running the end of the slide by
        // hand must then start that panel's readmission: for panel 2, key 7 starts key 8.
        State(n) = QelData(10);
        Clear();
        Run(EndKey(n));
        EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(" + Key(AuthoriseKey(n)) + ", 60200, -1, empty)"));
        // With the shown flags at 0 the blink run takes its show half, so SHOW is expected and not
        // HIDE.
        r().blinkShown1 = r().blinkShown2 = r().blinkShown3 = r().blinkShown4 = QelData(0);
        Clear();
        Run(BlinkKey(n));
        std::vector<std::string> want = {
            "SHOW(@marker" + std::to_string(n) + ")",
            "DISPLAYLABEL(31, no-id, " + std::to_string(20 + n) + ", no-id, -100, 60, 16777215, 0.5, 0.9, 8, 999)"};
        // Panels 2 and 4, whose yes raises an object, add a second label with text 31, placed at
        // 0.8 while the first stays at 0.9.
        if (n % 2 == 0) want.push_back("DISPLAYLABEL(32, no-id, 31, no-id, -100, 60, 16777215, 0.5, 0.8, 8, 999)");
        EXPECT_EQ(Calls(), want);
    }
    // State 2 is a panel that is out, as the fixture's Out sets it. Request 20 makes the move
    // slide it, and only the sound call is compared.
    State(2) = QelData(2);
    Request(2) = QelData(20);
    Clear();
    Run(MoveKey(2));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#25, 50, 50, 83, 0, 0, 0, empty)"));
}

// The blink stops at the hide that takes its count past the limit of 40: a hide at 40 goes on.
TEST_F(Help, ABlinkStopsAtTheHideThatTakesItsCountPastForty) {
    Make();
    const std::string label = "DISPLAYLABEL(31, no-id, 21, no-id, -100, 60, 16777215, 0.5, 0.9, 8, 999)";
    // A shown flag of 1 makes the run a hide, the half that raises the count: 39 becomes 40, which
    // is not past the limit, so no STOPLOGIC is expected.
    r().blinkShown1 = QelData(1);
    Count(1) = QelData(39);
    Clear();
    Run(BlinkKey(1));
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@marker1)", label));
    EXPECT_EQ(Num(Count(1)), 40);
    // The flag is set again so that this run is a hide as well. The count goes from 40 past the
    // limit, the blink stops its own key and leaves -1, and the label is still shown on that last
    // run.
    r().blinkShown1 = QelData(1);
    Clear();
    Run(BlinkKey(1));
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@marker1)", "STOPLOGIC(" + Key(BlinkKey(1)) + ")", label));
    EXPECT_EQ(Num(Count(1)), -1);
}

}  // namespace
