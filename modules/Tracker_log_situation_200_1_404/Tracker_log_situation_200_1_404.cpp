// The course's frame in each build: its tables, initial values and binding, and
// the camera and save routines it holds with its own members.
#include "Tracker_log_situation_200_1_404.h"

#include "carrier_check.h"
#include "room_camera_settings.h"
#include "script_named_camera.h"

using C = QEL_MODULE_CLASS;
using namespace qel::aid;
using namespace qel::lpi;

// Binds the course's class to the engine: it pairs the scripts with their keys and the attributes
// with the members behind them, then hands both tables to the level record. InitialValues sets the
// state that the clock, zone and result scripts of course.cpp read and change. Camera scripts,
// save and rebuild share one settings object, so they work on the same members. The build switches
// pick the lists, so a member, its attribute and its key have to change together.
#define COURSE_ENTRY_(name) QEL_ENTRY(C, name, C::k##name),

namespace {
#if COURSE_FIRST
// Keys count up from 3 in the order of COURSE_ENTRIES: Sortir 3, the camera scripts 6 to 10,
// LogicActivate 14, RecalJoueur 25, then the kind and six sounds. Inserting or moving a name
// shifts all later keys, and these checks stop the compile when that happens.
static_assert(C::kSortir == 3 && C::kLogicActivate == 14 && C::kAnnulCollision == 18 && C::kRecalJoueur == 25);
static_assert(C::kKind == 26 && C::kSuccessSound2 == 32 && C::kTableShare == 33);
#elif COURSE_SECOND
// Without AnnulCollision the keys after OnEvent sit one lower than in the first build, so
// AffichResult takes 18. The recall sound comes last here, at 31.
static_assert(C::kSortir == 3 && C::kLogicActivate == 14 && C::kAffichResult == 18 && C::kRecalJoueur == 24);
static_assert(C::kKind == 25 && C::kRecallSound == 31 && C::kTableShare == 32);
#else
// The race has no Sortir, PasSortir or AffichPiege, so its camera scripts start at 3 and
// LogicActivate falls to 11.
static_assert(C::kCameraF2 == 3 && C::kLogicActivate == 11 && C::kAffichConseils == 16 && C::kLaunchDetected == 22);
static_assert(C::kKind == 23 && C::kSuccessSound2 == 29 && C::kTableShare == 30);
#endif
}  // namespace

// Both macro slots get the same expander, so the overridden LogicActivate enters the table in its
// place like the new scripts.
const qel::Entry C::kEntries[] = {COURSE_ENTRIES(COURSE_ENTRY_, COURSE_ENTRY_)};

// In the order GetVariable hands them out: each build's own first attributes,
// then the seven and the fifteen that all three serve alike.
#define COURSE_MIDDLE_ATTRIBUTES_                                                                                 \
    {AID_4_40, &C::pile40}, {AID_1_51, &C::spare51}, {AID_OBJECT_PILE, &C::zones}, {AID_4_494, &C::recallPoints}, \
        {AID_4_558, &C::pile558}, {AID_4_467, &C::pile467}, {AID_1_192, &C::spare192},
// Each of these list macros ends in a comma, so the entry after it follows directly, with no comma
// of its own.
#define COURSE_LAST_ATTRIBUTES_                                                                                     \
    {AID_1_507, &C::finishZone}, {AID_CONTROLLER, &C::controller}, {AID_1_185, &C::cameraObject},                   \
        {AID_2_495, &C::spare495}, {AID_SAVE_PILE, &C::savePile}, {AID_1_449, &C::spare449},                        \
        {AID_1_450, &C::spare450}, {AID_2_306, &C::spare306}, {AID_1_398, &C::spare398}, {AID_1_393, &C::spare393}, \
        {AID_1_351, &C::spare351}, {AID_1_392, &C::spare392}, {AID_1_448, &C::spare448}, {AID_1_52, &C::spare52},   \
        {AID_1_731, &C::spare731},
#define COURSE_SIGNAL_ATTRIBUTES_                                                                                   \
    {AID_3_283, &C::signal283}, {AID_3_264, &C::startTime}, {AID_3_184, &C::signal184}, {AID_3_189, &C::signal189}, \
        {AID_3_190, &C::signal190}, {AID_3_193, &C::signal193}, {AID_REPLAY, &C::replayRequest},                    \
        {AID_TRACKER_SIGNAL, &C::trackerSignal}, {AID_3_185, &C::trapNumber}, {AID_3_709, &C::trapVictim},          \
        {AID_1_523, &C::spare523}, {AID_1_654, &C::spare654}, {AID_PLAYER_SLOTS, &C::playerSlots},
// The second build has no threshold members, so it must not expand this list.
#define COURSE_THRESHOLD_ATTRIBUTES_                                                              \
    {AID_3_595, &C::thresholdSignal}, {AID_4_595, &C::thresholdPile}, {AID_2_595, &C::threshold}, \
        {AID_1_595, &C::thresholdObject},

// The order is part of the contract: an attribute added for one build belongs at that build's
// place in the sequence, not at the end.
const qel::Attribute<C> C::kAttributes[] = {
#if COURSE_FIRST
    COURSE_THRESHOLD_ATTRIBUTES_{AID_3_573, &C::relaySignal573},
    {AID_4_573, &C::relayPile573},
#elif COURSE_SECOND
    {AID_3_573, &C::relaySignal573},
    {AID_4_573, &C::relayPile573},
    {AID_1_720, &C::relayTarget720},
#else
    COURSE_THRESHOLD_ATTRIBUTES_{AID_1_175, &C::relayTarget175},
#endif
    {AID_3_30, &C::signal30},
    {AID_4_30, &C::pile30},
    {AID_3_743, &C::spareSignal743},
    {AID_4_745, &C::sparePile745},
#if COURSE_RACE
    {AID_4_193, &C::returnPoints},
    COURSE_SIGNAL_ATTRIBUTES_{AID_RANKING, &C::exitValues},
#else
    {AID_CLICKABLE_PILE, &C::exitZones},
    {AID_RANKING, &C::exitValues},
    {AID_4_193, &C::returnPoints},
    {AID_1_728, &C::startGate},
    COURSE_SIGNAL_ATTRIBUTES_
#endif
    {AID_4_264, &C::pile264},
    {AID_4_654, &C::pile654},
    {AID_1_567, &C::spare567},
    {AID_CHRONO, &C::chrono},
    COURSE_MIDDLE_ATTRIBUTES_ COURSE_LAST_ATTRIBUTES_};
// First build: 4 threshold, 2 relay, 4 common, 4 exit and gate, 13 signal, 4 more, 7 middle and 15
// last make 53. The second has 3 in place of the first 6, giving 50.
static_assert(std::size(C::kAttributes) == (COURSE_FIRST ? 53 : 50), "the build's attribute count");

// kTableShare is the enumerator after the last sound, so it equals the number of records before
// it, 33 in the first build.
const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
#if COURSE_RACE
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, SETCAMERA, SETPARENT, SETPOSITION, SOUNDSTART2, GETUSERSID, ISPLAYER,
           STARTLOGIC, SHOW3DLABELS, WATCH, GETPILESIZE, PILEENTRY, CHANGEKEYBINDING, QELLOGTOASP, SETPILEINDEX,
           CLEANPILE, ADDPILE, DISPLAYNUMBER, SHOW, STOPLOGIC, SOUNDSTOP, ABS, HIDE, CHANGEMOVINGANIMATIONSPEEDS,
           FXSHOWHIDE, BLOCKUSER, DISPLAYLABEL, ASKQUESTION, SETVALUE, SETCAMERAPOS)
#elif COURSE_FIRST
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, PILEENTRY, QELLOGTOASP, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT,
           SETPOSITION, FXSHOWHIDE, DISPLAYLABEL, SETCAMERA, SOUNDSTART2, GETUSERSID, ISPLAYER, STARTLOGIC,
           SHOW3DLABELS, WATCH, CHANGEKEYBINDING, GETPILESIZE, SETPILEINDEX, CLEANPILE, ADDPILE, DISPLAYNUMBER, SHOW,
           STOPLOGIC, ABS, CHECKPILE, ASKQUESTION, SETVALUE, SETCAMERAPOS)
#else
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, PILEENTRY, QELLOGTOASP, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT,
           SETPOSITION, FXSHOWHIDE, DISPLAYLABEL, SETCAMERA, SOUNDSTART2, GETUSERSID, ISPLAYER, STARTLOGIC,
           SHOW3DLABELS, WATCH, CHANGEKEYBINDING, GETPILESIZE, SETPILEINDEX, CLEANPILE, ADDPILE, DISPLAYNUMBER,
           STOPLOGIC, SOUNDSTOP, ABS, CHECKPILE, ASKQUESTION, SETVALUE, SETCAMERAPOS)
#endif

// The script variables' start values; the attribute members, idJoueur,
// objetCourant and monture stay empty.
void C::InitialValues() {
    // Far from a usual start time, so the first one written replaces it: against -10 the
    // difference is 89, above the one second OnValueChanged tolerates.
    tempsChrono = QelData(-99.0);
    // 0 means no clock timer is running; OnValueChanged starts one only in that state.
    chronoEnCours = QelData(0.0);
#if COURSE_FIRST
    collisionEnCours = QelData(0.0);
#endif
    for (QelData* m : {&nombreZones, &nombreZones2, &compteur, &varTemp1, &varTemp2, &varTemp3}) *m = QelData(0.0);
#if !COURSE_RACE
    valeurSortie = QelData(0.0);
    numeroPiege = QelData(0.0);
    indexPile = QelData(0.0);
#else
    verrouEvenement = QelData(0.0);
#endif
    // The label size of the regular advice texts, also lent to the result label.
    tailleTexte = QelData(40.0);
    // Later holds what SOUNDSTART2 writes back, which SOUNDSTOP needs to end that sound.
    sonEnCours = QelData(0.0);
    porteurSuivi = qel::NoObject();
    // -99 marks an undecided run, the one state in which a replay request of 1 ends it as failed.
    resultatCourse = QelData(-99.0);
#if COURSE_FIRST
    // Question reports this after a completed run.
    scoreCourse = QelData(100.0);
#elif COURSE_RACE
    scoreCourse = QelData(10.0);
#endif
    // AffichConseils adds 1 before it reads the counter, so 0 leads to advice 1.
    numeroConseil = QelData(0.0);
    modeCamera = QelData(2.0);
    posCamera = posCameraAppliquee = posCameraPied = QelData(0.4);
    posCameraMonture = QelData(0.8);
    cameraAttachee = QelData(0.0);
}

// ---------------------------------------------------------------- the camera
// and the save pile

namespace {
constexpr auto kCamera = qel::shared::ScriptNamedCamera<C>();
}  // namespace

// Supplies the camera scripts named in the entry table; OnLoad calls RecalCamera and CameraF2
// directly and starts TestCamera by key.
QEL_ROOM_CAMERA_SCRIPTS(kCamera)

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCamera.settings); }
// Uses the same settings as LogicActivate, so a setting changed there reaches both saving and
// rebuilding.
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCamera.settings); }
// OnLoad fills idJoueur and primes porteurSuivi before it starts this script's timer, so both are
// set at the first timed run.
bool C::CheckMontureJoueur(_UNIPARAM*) { return qel::shared::CheckMontureJoueur(*this, idJoueur, porteurSuivi); }
