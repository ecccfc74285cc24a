// The course's frame in each build: its attributes in order with their kinds
// and members, Init's table and start values, the entries' keys, the save pile
// and the binding of its entry points.
#include "course_fixture.h"
#include "frame_checks.h"

using namespace course_test;

namespace {

using Row = qel::test::AttributeRow<C>;
// Each build's attributes in GetVariable's order.
const std::vector<Row>& Rows() {
    // The vector is built by the lambda on the first call and kept for the rest of the program, so
    // later calls return the same rows and the span handed to ExpectAttributeMembers stays valid.
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        // A row's number is the count of rows before it plus one, read before the push: the first
        // call gives 1, the second 2. The numbers therefore close up where a build leaves
        // attributes out, and moving one call renumbers the rows behind it.
        const auto add = [&r](int32_t aid, QelData C::*m) {
            r.push_back({static_cast<int32_t>(r.size()) + 1, aid, m});
        };
#if COURSE_FIRST || COURSE_RACE
        // An id carries its kind above the low 16 bits and its number in them: 0x30253 is kind 3,
        // number 0x253 = 595, so these four are kinds 3, 4, 2 and 1 of the same number. The
        // threshold display of the first and race builds works on them.
        add(0x30253, &C::thresholdSignal);
        add(0x40253, &C::thresholdPile);
        add(0x20253, &C::threshold);
        add(0x10253, &C::thresholdObject);
#endif
#if COURSE_FIRST || COURSE_SECOND
        add(0x3023D, &C::relaySignal573);
        add(0x4023D, &C::relayPile573);
#endif
#if COURSE_SECOND
        add(0x102D0, &C::relayTarget720);
#endif
#if COURSE_RACE
        add(0x100AF, &C::relayTarget175);
#endif
        add(0x3001E, &C::signal30);
        add(0x4001E, &C::pile30);
        add(0x302E7, &C::spareSignal743);
        add(0x402E9, &C::sparePile745);
#if COURSE_RACE
        // The race hands out neither exitZones nor startGate, and its exitValues comes further
        // down, after playerSlots, so only returnPoints stands here.
        add(0x400C1, &C::returnPoints);
#else
        add(0x400BF, &C::exitZones);
        add(0x400B8, &C::exitValues);
        add(0x400C1, &C::returnPoints);
        add(0x102D8, &C::startGate);
#endif
        add(0x3011B, &C::signal283);
        add(0x30108, &C::startTime);
        add(0x300B8, &C::signal184);
        add(0x300BD, &C::signal189);
        add(0x300BE, &C::signal190);
        add(0x300C1, &C::signal193);
        add(0x300BF, &C::replayRequest);
        add(0x300C0, &C::trackerSignal);
        add(0x300B9, &C::trapNumber);
        add(0x302C5, &C::trapVictim);
        add(0x1020B, &C::spare523);
        add(0x1028E, &C::spare654);
        add(0x40207, &C::playerSlots);
#if COURSE_RACE
        add(0x400B8, &C::exitValues);
#endif
        add(0x40108, &C::pile264);
        add(0x4028E, &C::pile654);
        add(0x10237, &C::spare567);
        add(0x10108, &C::chrono);
        add(0x40028, &C::pile40);
        add(0x10033, &C::spare51);
        add(0x401FB, &C::zones);
        add(0x401EE, &C::recallPoints);
        add(0x4022E, &C::pile558);
        add(0x401D3, &C::pile467);
        add(0x100C0, &C::spare192);
        // These fifteen close the table in the same order in each build, so a build's own
        // attributes belong ahead of them.
        for (const auto& [a, m] : std::vector<std::pair<int32_t, QelData C::*>>{{0x101FB, &C::finishZone},
                                                                                {0x101EF, &C::controller},
                                                                                {0x100B9, &C::cameraObject},
                                                                                {0x201EF, &C::spare495},
                                                                                {0x4020A, &C::savePile},
                                                                                {0x101C1, &C::spare449},
                                                                                {0x101C2, &C::spare450},
                                                                                {0x20132, &C::spare306},
                                                                                {0x1018E, &C::spare398},
                                                                                {0x10189, &C::spare393},
                                                                                {0x1015F, &C::spare351},
                                                                                {0x10188, &C::spare392},
                                                                                {0x101C0, &C::spare448},
                                                                                {0x10034, &C::spare52},
                                                                                {0x102DB, &C::spare731}})
            add(a, m);
        return r;
    }();
    return rows;
}

struct BuildFacts {
    size_t attributes, kindThree, entries;
    int32_t kind, table;
    std::vector<qel::lpi::Id> binding;
};
BuildFacts Facts() {
    using Id = qel::lpi::Id;
    if (kRace)
        return {50,
                13,
                20,
                23,
                30,
                {Id::SETCAMERA,
                 Id::SETPARENT,
                 Id::SETPOSITION,
                 Id::SOUNDSTART2,
                 Id::GETUSERSID,
                 Id::ISPLAYER,
                 Id::STARTLOGIC,
                 Id::SHOW3DLABELS,
                 Id::WATCH,
                 Id::GETPILESIZE,
                 Id::PILEENTRY,
                 Id::CHANGEKEYBINDING,
                 Id::QELLOGTOASP,
                 Id::SETPILEINDEX,
                 Id::CLEANPILE,
                 Id::ADDPILE,
                 Id::DISPLAYNUMBER,
                 Id::SHOW,
                 Id::STOPLOGIC,
                 Id::SOUNDSTOP,
                 Id::ABS,
                 Id::HIDE,
                 Id::CHANGEMOVINGANIMATIONSPEEDS,
                 Id::FXSHOWHIDE,
                 Id::BLOCKUSER,
                 Id::DISPLAYLABEL,
                 Id::ASKQUESTION,
                 Id::SETVALUE,
                 Id::SETCAMERAPOS}};
    // The first and second builds share this list but for two places. SHOW goes with the threshold
    // attributes, which the second build lacks, and the first build has no SOUNDSTOP, which is why
    // its stop request is expected to stop no sound in the progress tests.
    std::vector<Id> names = {Id::PILEENTRY,
                             Id::QELLOGTOASP,
                             Id::HIDE,
                             Id::CHANGEMOVINGANIMATIONSPEEDS,
                             Id::SETPARENT,
                             Id::SETPOSITION,
                             Id::FXSHOWHIDE,
                             Id::DISPLAYLABEL,
                             Id::SETCAMERA,
                             Id::SOUNDSTART2,
                             Id::GETUSERSID,
                             Id::ISPLAYER,
                             Id::STARTLOGIC,
                             Id::SHOW3DLABELS,
                             Id::WATCH,
                             Id::CHANGEKEYBINDING,
                             Id::GETPILESIZE,
                             Id::SETPILEINDEX,
                             Id::CLEANPILE,
                             Id::ADDPILE,
                             Id::DISPLAYNUMBER,
                             kFirst ? Id::SHOW : Id::STOPLOGIC,
                             kFirst ? Id::STOPLOGIC : Id::SOUNDSTOP,  // SOUNDSTOP where the first binds SHOW
                             Id::ABS,
                             Id::CHECKPILE,
                             Id::ASKQUESTION,
                             Id::SETVALUE,
                             Id::SETCAMERAPOS};
    // The second build's numbers follow from the first's: it loses the four threshold attributes,
    // one of them of kind 3, and gains relayTarget720, so 53 - 4 + 1 = 50 and 14 - 1 = 13.
    if (kFirst) return {53, 14, 23, 26, 33, names};
    return {50, 13, 22, 25, 32, names};
}

class Frame : public Course {};

TEST_F(Frame, IsTheRuntimesFrameWithTheBuildsTablesAndBindsAllOrNothing) {
    const BuildFacts f = Facts();
    EXPECT_EQ(C::kKind, f.kind);
    EXPECT_EQ(C::kTableShare, f.table);
    // A fatal check, because the kind count and the expected id list below are both made from Rows
    // and would mislead if a row were missing.
    ASSERT_EQ(Rows().size(), f.attributes);
    size_t kindThree = 0;
    // The comparison adds 1 or 0: 0x30253 >> 16 is 3 and counts, 0x40253 >> 16 is 4 and does not.
    for (const Row& a : Rows()) kindThree += (a.aid >> 16) == 3;
    EXPECT_EQ(kindThree, f.kindThree);
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};  // the base's entry first
    // The course's own keys run on from 3 without a gap: the first build's 23 entries give 3 to
    // 25.
    for (size_t j = 0; j < f.entries; ++j) keys.push_back(3 + static_cast<int32_t>(j));
    // These four ids are not in Rows, but the frame lists them ahead of the course's own, which
    // makes 4 + 53 = 57 in the first build.
    std::vector<int32_t> attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623};
    for (const Row& a : Rows()) attributes.push_back(a.aid);
    qel::test::ExpectFrame<C>(host, {.module = kModule,
                                     .kidIndex = C::kKind,
                                     .tableSize = C::kTableShare,
                                     .entryKeys = keys,
                                     .attributes = attributes,
                                     .binding = f.binding,
                                     .type = qel::LOGICTYPE_DERIVED});
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"ADDPILE", "PILEENTRY"});
}

TEST_F(Frame, EachAttributeIsStoredInItsMemberAndAKindThreeWritePostsOnce) {
    Make(0);
    r().notifyEnabled = false;  // the signals would act on the values written
    qel::test::ExpectAttributeMembers<C>(host, *e, std::span<const Row>(Rows()));
    // The writes above leave posts of their own, and ElementsAre below accepts exactly one line,
    // so the record is emptied first.
    Clear();
    Write(aid::AID_REPLAY, QelData(5.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre("PostLogicMessage(key:changed, aid:0x300BF, 5)"));
    Clear();
    // Kinds 1 and 4 are stored without a message, so a writer who wants the course to act must
    // write a kind 3 attribute after them.
    Write(aid::AID_CHRONO, QelData(5.0));
    Write(aid::AID_SAVE_PILE, QelData(5.0));
    EXPECT_EQ(Posts(), 0u);
    QelData mount;
    EXPECT_FALSE(r().GetValue(qel::Aid(aid::AID_PLAYER_MOUNT),
                              mount));  // the base's to answer
}

TEST_F(Frame, InitGivesTheStartValuesAndTheEntriesTheirKeys) {
    Make(0);
    C& c = r();
    // -99 stands for no time and no result yet. A started clock replaces the first; the second
    // becomes 0 when a run fails or is stopped and 1 at the finish.
    EXPECT_EQ(Num(c.tempsChrono), -99);
    EXPECT_EQ(Num(c.resultatCourse), -99);
    for (const QelData* m : {&c.nombreZones, &c.nombreZones2, &c.compteur, &c.varTemp1, &c.varTemp2, &c.varTemp3}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*m), 0);
    }
    EXPECT_EQ(Num(c.tailleTexte), 40);
    EXPECT_TRUE(qel::IsFree(c.porteurSuivi));
    EXPECT_EQ(c.porteurSuivi.GetType(), qel::NoObject().GetType());  // the free object, not an empty value
    // This checks the helper: an empty value yields no numbers, so a save pile that was never
    // built cannot pass the six-number comparison in the activation test.
    EXPECT_EQ(qel::test::PileNumbers(QelData()).size(), 0u);
    // Read in the order of the save pile, which the activation test finds with the same six
    // numbers; cameraAttachee is the sixth entry.
    const std::vector<double> camera = {Num(c.modeCamera),    Num(c.posCamera),        Num(c.posCameraAppliquee),
                                        Num(c.posCameraPied), Num(c.posCameraMonture), Num(c.cameraAttachee)};
    EXPECT_EQ(camera, (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
#if COURSE_FIRST
    EXPECT_EQ(Num(c.scoreCourse), 100);
    EXPECT_TRUE(c.collisionEnCours == QelData(0.0));
#elif COURSE_RACE
    EXPECT_EQ(Num(c.scoreCourse), 10);
    EXPECT_TRUE(c.verrouEvenement == QelData(0.0));
#endif
#if !COURSE_RACE
    for (const QelData* m : {&c.valeurSortie, &c.numeroPiege, &c.indexPile}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);  // a number, not an empty value that reads as 0
        EXPECT_EQ(Num(*m), 0);
    }
#endif
    // Empty here, not 0 or -99: startTime gets its -99 from the load, and there only for a player.
    for (const QelData* m : {&c.idJoueur, &c.objetCourant, &c.monture, &c.startTime}) EXPECT_TRUE(m->IsEmpty());
    // The first own script has key 3 and sits at firstLogic, so a script's place is firstLogic
    // plus its key less 3: key 5 is found at firstLogic + 2.
    EXPECT_EQ(c.GetLogicEntry(c.qelLevel_.firstLogic + (C::kLogicActivate - 3)).key,
              static_cast<uint32_t>(Host::id(C::kLogicActivate)));
}

TEST_F(Frame, ActivationRebuildsTheSavePileAndOnSaveWritesItEntryByEntry) {
    Make(4);
    EXPECT_EQ(qel::test::PileNumbers(r().savePile), (std::vector<double>{2, 0.4, 0.4, 0.4, 0.8, 0}));
    // Changed after the pile was built, so the old 0 is still the sixth entry there, and the 1 in
    // the last call proves that OnSave reads the member anew.
    r().cameraAttachee = QelData(1.0);
    Clear();
    Run(C::kOnSave);
    EXPECT_THAT(CallsOf("SETPILEINDEX"), ElementsAre(Like("SETPILEINDEX(*, 1, 2)"), Like("SETPILEINDEX(*, 2, 0.4)"),
                                                     Like("SETPILEINDEX(*, 3, 0.4)"), Like("SETPILEINDEX(*, 4, 0.4)"),
                                                     Like("SETPILEINDEX(*, 5, 0.8)"), Like("SETPILEINDEX(*, 6, 1)")));
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalse) {
    Make(0);
    // What the scripts change first, at values none of them stores.
    r().tempsChrono = QelData(-50.0);
    r().numeroConseil = QelData(2.0);
#if COURSE_FIRST
    r().collisionEnCours = QelData(0.5);
#elif COURSE_RACE
    r().verrouEvenement = QelData(0.5);
#endif
    // Answering false is not enough: the values are read again afterwards, because a script that
    // tested for the surface too late could have changed them and still answered false.
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(Num(r().tempsChrono), -50);
    EXPECT_EQ(Num(r().numeroConseil), 2);
#if COURSE_FIRST
    EXPECT_EQ(Num(r().collisionEnCours), 0.5);
#elif COURSE_RACE
    EXPECT_EQ(Num(r().verrouEvenement), 0.5);
#endif
}

}  // namespace
