// The run's frame: its attributes in order with their members, Init's table and start values,
// the entries' keys, the save pile and the binding.
#include "collection_fixture.h"
#include "frame_checks.h"

using namespace collection_test;

namespace {

using Row = qel::test::AttributeRow<C>;
// An identifier holds the attribute's kind in its upper half and its number in the lower: 0x302BD
// is kind 3, number 0x2BD = 701, hence AID_3_701. The order of the rows is part of what is tested,
// so a new attribute goes in at its declared place.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = [] {
        const std::vector<std::pair<int32_t, QelData C::*>> list = {
            {0x3001E, &C::helpRequest},   {0x4001E, &C::helpPile},      {0x302BD, &C::value3_701},
            {0x402BD, &C::pile4_701},     {0x101EF, &C::controller},    {0x101EE, &C::value1_494},
            {0x100B9, &C::cameraObject},  {0x402E9, &C::pile4_745},     {0x400BF, &C::watchedPile},
            {0x400B8, &C::exitCodes},     {0x400C1, &C::returnPoints},  {0x400BA, &C::shadowLights1},
            {0x400BB, &C::shadowLights2}, {0x401FB, &C::objectPile},    {0x400BD, &C::messagePile},
            {0x302E7, &C::value3_743},    {0x401EE, &C::pile4_494},     {0x4020A, &C::savePile}};
        std::vector<Row> r;
        // The size is read before the push, so rows are numbered from 1.
        for (const auto& [a, m] : list) r.push_back({static_cast<int32_t>(r.size()) + 1, a, m});
        return r;
    }();
    return rows;
}

class Frame : public Run402 {};

TEST_F(Frame, IsTheRuntimesFrameWithTheRunsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // The 19 entries take indices 3 to 21, which puts the kind at 22; four single sounds (23 to
    // 26) and seven noises (27 to 33) follow, so the table size is 34. One more entry shifts all
    // of these.
    EXPECT_EQ(C::kKind, 22);
    EXPECT_EQ(C::kTableShare, 34);
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // Gives 3 to 21. LogicActivate therefore stands in the list twice, first under the base's key
    // and last under the run's own.
    for (int32_t j = 0; j < 19; ++j) keys.push_back(3 + j);
    // These four are not among the run's rows and come ahead of them in the expected order.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const Row& a : Rows()) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(
        host, {.module = kModule,
               .kidIndex = C::kKind,
               .tableSize = C::kTableShare,
               .entryKeys = keys,
               .attributes = attributes,
               .binding = {Id::CHECKPILE,     Id::ASKQUESTION, Id::PILEENTRY,   Id::SOUNDSTART2,
                           Id::HIDE,          Id::SETPILEINDEX, Id::DISPLAYLABEL, Id::STOPLOGIC,
                           Id::DISPLAYNUMBER, Id::STARTLOGIC,  Id::SOUNDSTOP,   Id::QELLOGTOASP,
                           Id::CHANGEMOVINGANIMATIONSPEEDS,    Id::SETPARENT,   Id::SETPOSITION,
                           Id::FXSHOWHIDE,    Id::SETCAMERA,   Id::SETCAMERAPOS, Id::GETUSERSID,
                           Id::ISPLAYER,      Id::SHOW3DLABELS, Id::CHANGEKEYBINDING, Id::SETSHADOWLIGHTS,
                           Id::SETSHADOWCASTER, Id::GETPILESIZE, Id::WATCH,     Id::SHOW,
                           Id::CLEANPILE,     Id::ADDPILE},
               .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"ADDPILE", "PILEENTRY"});
}

// Of the two writes compared, AID_3_701 posts a change message and AID_4_189 does not. The script
// that takes such a message answers true without making an engine call.
TEST_F(Frame, EachAttributeIsStoredInItsMemberAndOnlyKindThreeWritesPost) {
    Make(0);
    qel::test::ExpectAttributeMembers<C>(host, *e, std::span<const Row>(Rows()));
    Clear();
    Write(aid::AID_3_701, QelData(4.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre("PostLogicMessage(key:changed, aid:0x302BD, 4)"));
    Clear();
    Write(aid::AID_4_189, QelData(4.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), IsEmpty());
    Clear();
    EXPECT_TRUE(Run(C::kOnValueChanged));
    EXPECT_THAT(Calls(), IsEmpty());
}

// Built with flags 0, so the values read here come from Init and not from a load. Two starts are
// neither 0 nor a camera value: the reported score is 20 and spare20 is -1.
TEST_F(Frame, InitGivesTheStartValuesAndActivationArmsNoEntry) {
    Make(0);
    C& c = r();
    const std::vector<double> numbers = {Num(c.scoreValue), Num(c.collectedCount), Num(c.noiseIndex),
                                         Num(c.reachedIndex), Num(c.spare20),      Num(c.spare17),
                                         Num(c.exitCode),   Num(c.work),           Num(c.soundHandle)};
    EXPECT_EQ(numbers, (std::vector<double>{20, 0, 0, 0, -1, 0, 0, 0, 0}));
    // The members starting at 0 must hold a real number, unlike the object members checked further
    // down, which must be empty.
    for (const QelData* m : {&c.collectedCount, &c.noiseIndex, &c.reachedIndex, &c.spare17, &c.exitCode, &c.work,
                             &c.soundHandle, &c.cameraFollowing})
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER) << qel::test::Place(c.helpRequest, *m);
    const std::vector<double> camera = {Num(c.savedValue),   Num(c.cameraPosition), Num(c.cameraApplied),
                                        Num(c.cameraOnFoot), Num(c.cameraMounted),  Num(c.cameraFollowing)};
    EXPECT_EQ(camera, (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
    EXPECT_TRUE(qel::IsFree(c.followedObject));
    for (const QelData* m : {&c.localUser, &c.eventObject, &c.returningObject}) EXPECT_TRUE(m->IsEmpty());
    Clear();
    // Flag 1 alone starts no timer; the timers come with the full activation by 7.
    host.Activate(*e, 1);
    EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
}

// Flag 4 alone is enough to rebuild the pile. Its entries 1 to 6 are savedValue, cameraPosition,
// cameraApplied, cameraOnFoot, cameraMounted and cameraFollowing, and the two scripts must agree
// on that order.
TEST_F(Frame, ActivationRebuildsTheSavePileAndOnSaveWritesItEntryByEntry) {
    Make(4);
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
    // Changed after the pile was rebuilt, so the 1 expected in entry 6 proves that OnSave reads
    // the members and not the old pile entries.
    r().cameraFollowing = QelData(1.0);
    Clear();
    Run(C::kOnSave);
    EXPECT_THAT(CallsOf("SETPILEINDEX"), ElementsAre(Like("SETPILEINDEX(*, 1, 2)"), Like("SETPILEINDEX(*, 2, 0.4)"),
                                                     Like("SETPILEINDEX(*, 3, 0.4)"), Like("SETPILEINDEX(*, 4, 0.4)"),
                                                     Like("SETPILEINDEX(*, 5, 0.8)"), Like("SETPILEINDEX(*, 6, 1)")));
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalse) {
    // Left unactivated, so no timer or watch from a load is present when the scripts are called
    // without a surface.
    Make(0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
