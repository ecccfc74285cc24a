// The room's frame in each build: its attributes and which writes post, Init's table and key
// mapping, the initial values, LogicActivate's save pile and the binding of its entry points.
#include "frame_checks.h"
#include "makeover_fixture.h"

using namespace makeover_test;

namespace {

using Row = qel::test::AttributeRow<C>;
// Pins down what the room offers the runtime before any scene is played: attribute table, entry
// keys, bound engine functions, start values and save pile. Each row pairs a position counted from
// 1 and an attribute id with the member that stores it, and the table feeds both the frame
// comparison and the member check, so a new attribute needs a row here. An id holds its kind above
// the low 16 bits and its number below: 0x302E7 is kind 3, number 743, the AID_3_743 used further
// down. Later tests build the room to different stages and read its members directly.
const Row kRows[] = {
    {1, 0x20162, &C::spareNumber},    {2, 0x3001E, &C::lookSignal},     {3, 0x4001E, &C::lookRequest},
    {4, 0x401FB, &C::objectPile},     {5, 0x400BD, &C::dolls},          {6, 0x40285, &C::textureVariants},
    {7, 0x402BF, &C::materials},      {8, 0x402FB, &C::skinColours},    {9, 0x401E4, &C::partFirsts},
    {10, 0x401E5, &C::partSeconds},   {11, 0x401E6, &C::partThirds},    {12, 0x20131, &C::secondPreview},
    {13, 0x101EF, &C::controller},    {14, 0x101EE, &C::spareObject1},  {15, 0x100B9, &C::cameraObject},
    {16, 0x402E9, &C::sparePile1},    {17, 0x400BF, &C::clickables},    {18, 0x400B8, &C::ranking},
    {19, 0x400BA, &C::shadowLights1}, {20, 0x400BB, &C::shadowLights2}, {21, 0x302E7, &C::spareSignal},
    {22, 0x401EE, &C::sparePile2},    {23, 0x4020A, &C::savePile},      {24, 0x100B5, &C::clicked},
    {25, 0x100B7, &C::clicked2},
};

std::vector<qel::lpi::Id> Binding() {
    using Id = qel::lpi::Id;
    std::vector<Id> names = {Id::ASKQUESTION,
                             Id::QELLOGTOASP,
                             Id::PILEENTRY,
                             Id::HIDE,
                             Id::SHOW,
                             Id::STARTANIMCOLOR,
                             Id::SOUNDSTART2,
                             Id::FXSETPARAM,
                             Id::STARTLOGIC,
                             Id::CHECKPILE,
                             Id::SETPILEINDEX,
                             Id::CHANGETEXTURE,
                             Id::ADDPILE,
                             Id::STOPLOGIC,
                             Id::DISPLAYLABEL,
                             Id::SETCAMERA,
                             Id::SETPARENT,
                             Id::SETPOSITION,
                             Id::SETCAMERAPOS,
                             Id::GETUSERSID,
                             Id::ISPLAYER,
                             Id::SHOW3DLABELS,
                             Id::CHANGEKEYBINDING,
                             Id::SETSHADOWLIGHTS,
                             Id::SETSHADOWCASTER,
                             Id::GETPILESIZE,
                             Id::CALLBACKONEVENT,
                             Id::CLEANPILE};
    // The erase goes by position, so QELLOGTOASP has to stay second in the list; a name inserted
    // ahead of it would make this drop the wrong one and fail the second build's frame check.
    if (!C::kPageReports) names.erase(names.begin() + 1);  // the second build reports nothing
    return names;
}

class Frame : public Makeover {};

TEST_F(Frame, IsTheRuntimesFrameWithTheRoomsTablesAndBindsAllOrNothing) {
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // The room's own 23 entries take the consecutive keys 19 to 41, right below the kind, 42.
    for (int32_t j = 0; j < 23; ++j) keys.push_back(19 + j);
    // Four attributes come ahead of the room's own 25, which is why firstVariable is 4 in the next
    // test.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const Row& a : kRows) attributes.push_back(a.aid);
    EXPECT_EQ(C::kTableShare, 48);
    EXPECT_EQ(C::kKind, 42);
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = C::kKind,
                                     .tableSize = C::kTableShare,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = Binding(),
                                     .type = qel::LOGICTYPE_DERIVED});
    // Both names are bound in either build, so the same pair serves for both.
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"ADDPILE", "PILEENTRY"});
}

TEST_F(Frame, EachAttributeIsStoredInItsMemberAndOnlyTheTwoSignalsPost) {
    Make(0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kRows);
    EXPECT_EQ(r().qelLevel_.firstVariable, 4);
    int32_t got = 0;
    QelData value;
    // Variable numbers continue after the first four, so row 21 of kRows is read as 4 + 21 = 25.
    ASSERT_TRUE(r().GetVariable(4 + 21, got, value));  // skips members 20, 21 and 23
    EXPECT_EQ(got, aid::AID_3_743);
    // The two signals post on the write itself, even with a value that starts no delivery, while
    // the save pile is stored silently.
    for (const auto& [a, posts] : {std::pair{aid::AID_3_30, 1u}, {aid::AID_3_743, 1u}, {aid::AID_SAVE_PILE, 0u}}) {
        Clear();
        Write(a, QelData(2.0));  // 2: no delivery
        EXPECT_EQ(Posts(), posts) << a;
    }
}

TEST_F(Frame, InitGivesTheStartValuesAndTheEntriesTheirKeys) {
    Make(0);
    C& c = r();
    // These start values are not zero, so a member left out of the set-up would show here.
    EXPECT_EQ(Num(c.numeroPoupee), 99);
    EXPECT_EQ(Num(c.reserve2), -1);
    EXPECT_EQ(Num(c.modeCamera), 2);
    for (const QelData* m : {&c.posCamera, &c.posCameraAppliquee, &c.posCameraPied}) EXPECT_EQ(Num(*m), 0.4);
    EXPECT_EQ(Num(c.posCameraMonture), 0.8);
    // Numbers 0, not empty values that read as 0.
    for (const QelData* m :
         {&c.cameraAttachee, &c.choixPoupee, &c.cibleJoueur, &c.numeroConsigne, &c.choixMusique, &c.compteur,
          &c.indexMatiere, &c.premiereMatiere, &c.nombrePoupees, &c.taillePileSecond, &c.reserve1, &c.reserve3,
          &c.reserve4, &c.numeroMatiere, &c.rouge, &c.vert, &c.bleu, &c.sortieDemandee, &c.texture,
          &c.textureVariante, &c.sonMusique, &c.indexCouleur, &c.choixDemande, &c.element1, &c.element2,
          &c.element3, &c.matiere}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_TRUE(*m == QelData(0.0));
    }
    // These five start with no value at all, which is different from the number 0 checked above;
    // lookSignal gets its first value from a write.
    for (const QelData* m : {&c.idJoueur, &c.objetCourant, &c.reserve5, &c.objetSortie, &c.lookSignal})
        EXPECT_TRUE(m->IsEmpty());
    // Entry 22 is the last of the 23, and its key is 19 + 22 = 41.
    EXPECT_EQ(c.GetLogicEntry(c.qelLevel_.firstLogic + 22).key, static_cast<uint32_t>(Host::id(41)));
    EXPECT_EQ(c.GetKid(), Host::id(42));
}

TEST_F(Frame, TheBasesFailingInitLeavesEveryEntryUnbound) {
    // The object is created by hand instead of through Make, because the test needs to see Init's
    // own return value.
    e = &host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(C::kKind), "room");
    EXPECT_FALSE(r().Init(1, const_cast<T_IDINFO*>(e->table().data())));
    // A null trampoline on every entry shows that a failed Init does not leave the room half
    // bound.
    for (int32_t j = 0; j < 23; ++j)
        EXPECT_EQ(r().GetLogicEntry(r().qelLevel_.firstLogic + j).trampoline, nullptr) << j;
}

TEST_F(Frame, ActivationRebuildsTheSavePileAndOnSaveWritesItEntryByEntry) {
    Make(4);
    // The six entries are the start values: the camera mode 2, three positions of 0.4, the 0.8 of
    // posCameraMonture and the 0 of cameraAttachee.
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
    // Only two members change after activation, so the save must read the members afresh: entry 2
    // goes from 0.4 to 2 and entry 6 from 0 to 1, while the other four are written again with
    // their old values.
    r().posCamera = QelData(2.0);
    r().cameraAttachee = QelData(1.0);
    Clear();
    Run(C::kOnSave);
    // Pile positions count from 1, and the order has to match the one activation used when it
    // built the pile.
    EXPECT_THAT(CallsOf("SETPILEINDEX"), ElementsAre(Like("SETPILEINDEX(*, 1, 2)"), Like("SETPILEINDEX(*, 2, 2)"),
                                                     Like("SETPILEINDEX(*, 3, 0.4)"), Like("SETPILEINDEX(*, 4, 0.4)"),
                                                     Like("SETPILEINDEX(*, 5, 0.8)"), Like("SETPILEINDEX(*, 6, 1)")));
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalse) {
    Make(0);
    // A fixed view on: without a surface no preset leaves it.
    r().cameraAttachee = QelData(1.0);
    // What the scripts set first, at values none of them stores: the target, the
    // variant read through matiere (entry 2 is 1002) and the headwear colour number.
    r().cibleJoueur = QelData(0.5);
    r().matiere = QelData(2.0);
    r().textureVariante = QelData(7.0);
    // Asks for headwear colour 3 while compteur holds 5, so a script that stored the number before
    // finding it has no surface would be noticed.
    r().lookRequest = Pile({QelData(-1.0), QelData(3.0)});
    r().compteur = QelData(5.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    // The return values alone would miss a script that changes a member and then answers false, so
    // the members are compared with what was put in above.
    EXPECT_EQ(Num(r().cameraAttachee), 1);
    EXPECT_EQ(Num(r().cibleJoueur), 0.5);
    EXPECT_EQ(Num(r().textureVariante), 7);
    EXPECT_EQ(Num(r().compteur), 5);
}

}  // namespace
