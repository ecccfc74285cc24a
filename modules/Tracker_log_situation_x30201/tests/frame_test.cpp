// The race's frame: its attributes in order with their members, Init's table and
// start values, the entries' keys, the save pile and the binding.
#include "frame_checks.h"
#include "hurdle_fixture.h"

using namespace hurdle_test;

namespace {

using Row = qel::test::AttributeRow<C>;
// Built once on first use and then shared by the tests of this file.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = [] {
        // The ids are written out as numbers so that the table is checked against something other
        // than the constants it is built from. The upper part is the kind and the lower 16 bits
        // the number: 0x30253 is kind 3 and 0x253 = 595, thus AID_3_595.
        const std::vector<std::pair<int32_t, QelData C::*>> list = {
            {0x30253, &C::showCheck},     {0x40253, &C::showPile},      {0x20253, &C::showThreshold},
            {0x10253, &C::showObject},    {0x100AF, &C::helpTarget},    {0x3001E, &C::helpRequest},
            {0x4001E, &C::helpPile},      {0x302E7, &C::spare3_743},    {0x402E9, &C::spare4_745},
            {0x400C1, &C::spare4_193},    {0x3011B, &C::spare3_283},    {0x30108, &C::clockInput},
            {0x300B8, &C::signal184},     {0x300BD, &C::spare3_189},    {0x300BE, &C::signal190},
            {0x300C1, &C::signal193},     {0x300BF, &C::replay},        {0x300C0, &C::trackerSignal},
            {0x300B9, &C::spare3_185},    {0x302C5, &C::spare3_709},    {0x1020B, &C::spare1_523},
            {0x1028E, &C::spare1_654},    {0x40207, &C::playerSlots},   {0x400B8, &C::ranking},
            {0x40108, &C::spare4_264},    {0x4028E, &C::spare4_654},    {0x10237, &C::spare1_567},
            {0x10108, &C::chrono},        {0x40028, &C::spare4_40},     {0x10033, &C::spare1_51},
            {0x401FB, &C::objectPile},    {0x401EE, &C::spare4_494},    {0x4022E, &C::spare4_558},
            {0x401D3, &C::spare4_467},    {0x100C0, &C::spare1_192},    {0x101FB, &C::finishZone},
            {0x101EF, &C::controller},    {0x100B9, &C::cameraObject},  {0x201EF, &C::spare2_495},
            {0x4020A, &C::savePile},      {0x101C1, &C::spare1_449},    {0x101C2, &C::spare1_450},
            {0x20132, &C::spare2_306},    {0x1018E, &C::spare1_398},    {0x10189, &C::spare1_393},
            {0x1015F, &C::spare1_351},    {0x10188, &C::spare1_392},    {0x101C0, &C::spare1_448},
            {0x10034, &C::spare1_52},     {0x102DB, &C::spare1_731}};
        std::vector<Row> r;
        // Rows are numbered from 1 in list order, so the order of this list is itself part of what
        // is checked.
        for (const auto& [a, m] : list) r.push_back({static_cast<int32_t>(r.size()) + 1, a, m});
        return r;
    }();
    return rows;
}

class Frame : public Race {};

TEST_F(Frame, IsTheRuntimesFrameWithTheRacesTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    EXPECT_EQ(C::kKind, 22);
    EXPECT_EQ(C::kTableShare, 29);
    ASSERT_EQ(Rows().size(), 50u);
    // The base's own LogicActivate entry precedes the race's 19 entries, whose keys run from 3 to
    // 21. Key 11 appears among them again, because the override has its own row.
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    for (int32_t j = 0; j < 19; ++j) keys.push_back(3 + j);
    // Four attributes come ahead of the race's 50 in the expected frame.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const Row& a : Rows()) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(
        host, {.module = kModule,
               .kidIndex = C::kKind,
               .tableSize = C::kTableShare,
               .entryKeys = keys,
               .attributes = attributes,
               .binding = {Id::SETCAMERA,  Id::SETPARENT,    Id::SETPOSITION,  Id::SOUNDSTART2,   Id::GETUSERSID,
                           Id::ISPLAYER,   Id::STARTLOGIC,   Id::SHOW3DLABELS, Id::WATCH,         Id::CHANGEKEYBINDING,
                           Id::QELLOGTOASP, Id::SETPILEINDEX, Id::CLEANPILE,   Id::ADDPILE,       Id::DISPLAYNUMBER,
                           Id::BLOCKUSER,  Id::DISPLAYLABEL, Id::PILEENTRY,    Id::SHOW,          Id::STOPLOGIC,
                           Id::SOUNDSTOP,  Id::ABS,          Id::ASKQUESTION,  Id::SETVALUE,      Id::SETCAMERAPOS,
                           Id::HIDE,       Id::CHANGEMOVINGANIMATIONSPEEDS,    Id::FXSHOWHIDE},
               .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"ADDPILE", "PILEENTRY"});
}

// The kind decides whether a write is announced: AID_3_264 posts one change message, AID_CHRONO,
// of kind 1, posts none.
TEST_F(Frame, EachAttributeIsStoredInItsMemberAndAKindThreeWritePostsOnce) {
    Make(0);
    // Switched off only while the members are checked. With messages on, a value stored in replay
    // or clockInput could start the clock or end a run in the middle of the check.
    r().notifyEnabled = false;  // the signals would act on the values written
    qel::test::ExpectAttributeMembers<C>(host, *e, std::span<const Row>(Rows()));
    r().notifyEnabled = true;
    Clear();
    Write(aid::AID_3_264, QelData(-5.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre("PostLogicMessage(key:changed, aid:0x30108, -5)"));
    Clear();
    Write(aid::AID_CHRONO, QelData(5.0));
    EXPECT_EQ(Posts(), 0u);
}

// Spawned without activation, so the values seen are those of InitialValues and not of OnLoad.
TEST_F(Frame, InitGivesTheStartValuesAndActivationArmsNoEntry) {
    Make(0);
    C& c = r();
    const std::vector<double> numbers = {Num(c.chronoCounter), Num(c.raceState),  Num(c.clockRunning),
                                         Num(c.adviceStep),    Num(c.labelSize),  Num(c.soundHandle)};
    EXPECT_EQ(numbers, (std::vector<double>{-99, -99, 0, 0, 40, 0}));
    // An empty value could pass for 0 in the number checks above, so the type is compared as well.
    for (const QelData* m : {&c.clockRunning, &c.adviceStep, &c.soundHandle, &c.cameraFollowing})
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
    const std::vector<double> camera = {Num(c.savedValue),   Num(c.cameraPosition), Num(c.cameraApplied),
                                        Num(c.cameraOnFoot), Num(c.cameraMounted),  Num(c.cameraFollowing)};
    EXPECT_EQ(camera, (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
    EXPECT_TRUE(c.followedObject.IsObject() && qel::IsFree(c.followedObject));  // no object, not left empty
    // clockInput is still empty here; OnLoad is what gives it its -99.
    for (const QelData* m : {&c.localUser, &c.anchorObject, &c.mountObject, &c.clockInput}) EXPECT_TRUE(m->IsEmpty());
    // The race's entries start at key 3, so LogicActivate with key 11 is found 11 - 3 = 8 places
    // after the first.
    EXPECT_EQ(c.GetLogicEntry(c.qelLevel_.firstLogic + (C::kLogicActivate - 3)).key,
              static_cast<uint32_t>(Host::id(C::kLogicActivate)));
    Clear();
    host.Activate(*e, 1);
    EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
    EXPECT_FALSE(Pending(C::kChronoAffich));
}

TEST_F(Frame, ActivationRebuildsTheSavePileAndOnSaveWritesItEntryByEntry) {
    // Flag 4 alone is enough to have the pile rebuilt from the start values.
    Make(4);
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
    // One setting is changed after the pile was built, so the sixth write shows that OnSave reads
    // the members as they are now: 1 in place of the 0 from activation.
    r().cameraFollowing = QelData(1.0);
    Clear();
    Run(C::kOnSave);
    EXPECT_THAT(CallsOf("SETPILEINDEX"), ElementsAre(Like("SETPILEINDEX(*, 1, 2)"), Like("SETPILEINDEX(*, 2, 0.4)"),
                                                     Like("SETPILEINDEX(*, 3, 0.4)"), Like("SETPILEINDEX(*, 4, 0.4)"),
                                                     Like("SETPILEINDEX(*, 5, 0.8)"), Like("SETPILEINDEX(*, 6, 1)")));
}

// Each script has to leave before it acts when there is no surface.
TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalse) {
    Make(0);
    // Without this state Question would have no time to report, and a report sent ahead of its
    // surface check would go unnoticed.
    r().raceState = QelData(1.0);  // a finished run, whose question would report the time
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
