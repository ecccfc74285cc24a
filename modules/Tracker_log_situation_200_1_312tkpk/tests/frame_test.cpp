// The puzzle's frame: the runtime's frame with the puzzle's tables (LogicActivate keyed at 18
// between the scripts keyed 3 to 17 and 19 to 25), which member serves each attribute and Init's
// values.
#include "base_checks.h"
#include "puzzle_fixture.h"

using namespace puzzle_test;

namespace {

// The ids are written out as numbers, not taken from the AID names, so a changed constant shows up
// here. The high half is the first number of the name and the low half the second: 0x40205 is 4
// and 517, hence AID_4_517.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x40205, &C::lasers},         {2, 0x400C2, &C::beams},          {3, 0x100C2, &C::circle1},
    {4, 0x102D9, &C::circle2},        {5, 0x402D9, &C::laserStates},    {6, 0x101DB, &C::sack},
    {7, 0x102D0, &C::sackParticles},  {8, 0x202D0, &C::sackTilt},       {9, 0x100C0, &C::riser},
    {10, 0x101DC, &C::ball},          {11, 0x202D1, &C::solvedObject},  {12, 0x102D1, &C::ballLift},
    {13, 0x100B9, &C::sinker},        {14, 0x101D2, &C::wall},          {15, 0x401C6, &C::kpkStates},
    {16, 0x4025C, &C::code},          {17, 0x401D2, &C::kpks},          {18, 0x202D2, &C::wallPart},
    {19, 0x101EF, &C::controller},    {20, 0x100BB, &C::attr1_187},     {21, 0x402E9, &C::attr4_745},
    {22, 0x400BF, &C::clickablePile}, {23, 0x400B8, &C::exitCodePile},  {24, 0x400C1, &C::arrivalPile},
    {25, 0x401FB, &C::objectPile},    {26, 0x400BA, &C::shadowLights1}, {27, 0x400BB, &C::shadowLights2},
    {28, 0x100B5, &C::clickedObject}, {29, 0x100B7, &C::clickSecond},
};

// Built on Puzzle, not LoadedPuzzle, so a test decides for itself whether an element is spawned
// and activated.
class Frame : public Puzzle {};

TEST_F(Frame, IsTheRuntimesFrameWithThePuzzlesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // Same names in the same order as the QEL_MODULE list; a name added there has to be added here
    // and counted below.
    const std::vector<Id> names = {
        Id::CHECKPILE,      Id::SETPILEINDEX, Id::PILEENTRY,   Id::FXSETPARAM,      Id::STARTLOGIC,
        Id::STOPLOGIC,      Id::FXSHOWHIDE,   Id::STARTANIMROTATE, Id::STARTANIMTRANSLATE, Id::STARTANIMCOLOR,
        Id::GETUSERSID,     Id::SHOW3DLABELS, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER, Id::GETPILESIZE,
        Id::WATCH,          Id::CALLBACKONEVENT, Id::ASKQUESTION, Id::QELLOGTOASP,   Id::HIDE,
        Id::CHANGEMOVINGANIMATIONSPEEDS,      Id::SETPARENT,    Id::SETPOSITION,     Id::SOUNDSTART2,
        Id::SOUNDSTOP,      Id::FLOOR};
    ASSERT_EQ(names.size(), 26u);
    // The base's own activation key comes first, then 3 to 25 without a gap, 18 being this scene's
    // LogicActivate: 24 keys in all.
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};
    for (int32_t k = 3; k <= 25; ++k) keys.push_back(k);
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const auto& a : kAttributes) attributes.push_back(a.aid);
    // 26 and 40 are literals on purpose of the check: one more script in either list would push
    // kKind to 27, the index kSound1 is fixed at.
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = 26,
                                     .tableSize = 40,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = names,
                                     .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY"});
}

TEST_F(Frame, TheTwentyNineAttributesFollowTheBasesAndNoneOfThemPosts) {
    Make(0);
    // The base's four attributes take 0 to 3.
    EXPECT_EQ(r().qelLevel_.firstVariable, 4);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // Drops what spawning logged, so the last check sees only the writes of the loop below.
    Clear();
    for (const auto& a : kAttributes) Write(a.aid, QelData(1.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
}

TEST_F(Frame, InitSetsTheScriptNumbersAndLeavesEveryAttributeEmpty) {
    // Flags 0 skip the activation, so the members still hold their initial values and no code has
    // been drawn.
    Make(0);
    const C& c = r();
    for (const QelData* m : {&c.laserPhase, &c.circleLit, &c.sackBusy, &c.ballState, &c.wallOpen, &c.clickableIndex,
                             &c.noiseStep, &c.soundSelector, &c.scratch36, &c.scratch37, &c.spare38, &c.exitCode,
                             &c.scratch40, &c.green, &c.blue, &c.spare43, &c.spare44, &c.spare45, &c.loopIndex,
                             &c.pileCount, &c.pileCount2, &c.musicHandle}) {
        // The type is checked too, so that an empty value cannot pass for a zero.
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*m), 0);
    }
    // Only members that Make leaves unwritten can be tested for emptiness; lasers, for one, is
    // already filled.
    for (const QelData* m : {&c.code, &c.userId, &c.currentObject, &c.spare47, &c.attr1_187, &c.clickSecond})
        EXPECT_TRUE(m->IsEmpty());
    using qel::test::SlotOf;
    // Slots do not run parallel to keys: LogicActivate overrides the base's slot 31 though keyed
    // 18, so LaserClic (key 3) sits at 32 and OnEvent (key 19) directly after OnSave.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::LaserClic), 32);
    EXPECT_EQ(SlotOf(&C::OnSave), 46);
    EXPECT_EQ(SlotOf(&C::OnEvent), 47);
    EXPECT_EQ(SlotOf(&C::GestionMusiqueAmbiance), 53);
    // Nor does a script without a surface pick a sound.
    r().soundSelector = QelData(7.0);
    // Sound overwrites the selector, SacClic with 3 and KpkClic with 10, so a 7 that survives
    // shows they returned first.
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(Num(c.soundSelector), 7);
}

}  // namespace
