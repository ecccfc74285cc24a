// The room's frame (its tables, initial values and binding), its set-up on load, its music,
// instructions, exit question and answer, and the camera and save routines it holds.
#include "Tracker_log_situation_200_1_10000.h"

#include "exit_questions.h"
#include "instruction_labels.h"
#include "room_camera_settings.h"
#include "script_named_camera.h"

using C = QEL_MODULE_CLASS;
using namespace qel::aid;
using namespace qel::lpi;

namespace {
// Numbers the scripts from 0 in list order, which leaves kScriptCount equal to their count. A
// script added to MAKEOVER_SCRIPTS stops the build at the assertion below.
enum : int32_t { MAKEOVER_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 22, "22 script methods besides LogicActivate");
// The first script sits at 19, so the last of 22 is at 19 + 21 = 40, and LogicActivate follows at
// 41. Inserting or moving a script shifts the key of those after it.
static_assert(QEL_SCRIPT_KEY(QuestionSortir) == 19 && QEL_SCRIPT_KEY(OnSave) == 40 &&
              C::kOnSave + 1 == C::kLogicActivateKey);
// These four keys are handed to timers and click callbacks, so their places in the middle of the
// list are pinned too. ClicPoupee, for one, is at place 5: 19 + 5 = 24.
static_assert(C::kClicPoupee == 24 && C::kStopParticle == 29 && C::kGestionMusic == 30 && C::kTestCamera == 38);

constexpr auto kCamera = qel::shared::ScriptNamedCamera<C>();

constexpr double kLeaveQuestion = qel::shared::kSceneLeaveQuestion;  // 37111
constexpr double kArrivalCode = 10;                                  // LOGTOASP_PROGRESS
constexpr double kChosenDollCode = 11;
constexpr double kMusicMs = 40000;
constexpr double kCameraTestMs = 2100;
constexpr double kEveryThreeSecondsMs = 3000;
}  // namespace

// LogicActivate is not in the script list, so it is appended as the last entry with its key given
// by hand.
const qel::Entry C::kEntries[] = {MAKEOVER_SCRIPTS(QEL_SCRIPT_ENTRY) QEL_ENTRY(C, LogicActivate, C::kLogicActivateKey)};
// In the order GetVariable hands them out. Two of kind 3 (AID_3_30, AID_3_743).
const qel::Attribute<C> C::kAttributes[] = {
    {AID_2_354, &C::spareNumber},
    {AID_3_30, &C::lookSignal},
    {AID_4_30, &C::lookRequest},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_4_189, &C::dolls},
    {AID_4_645, &C::textureVariants},
    {AID_4_703, &C::materials},
    {AID_4_763, &C::skinColours},
    {AID_4_484, &C::partFirsts},
    {AID_4_485, &C::partSeconds},
    {AID_4_486, &C::partThirds},
    {AID_2_305, &C::secondPreview},
    {AID_CONTROLLER, &C::controller},
    {AID_1_494, &C::spareObject1},
    {AID_1_185, &C::cameraObject},
    {AID_4_745, &C::sparePile1},
    {AID_CLICKABLE_PILE, &C::clickables},
    {AID_RANKING, &C::ranking},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::spareSignal},
    {AID_4_494, &C::sparePile2},
    {AID_SAVE_PILE, &C::savePile},
    {AID_CLICK, &C::clicked},
    {AID_CLICK_2, &C::clicked2},
};

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
#if MAKEOVER_PAGE_REPORTS
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, ASKQUESTION, QELLOGTOASP, PILEENTRY, HIDE, SHOW, STARTANIMCOLOR,
           SOUNDSTART2, FXSETPARAM, STARTLOGIC, CHECKPILE, SETPILEINDEX, CHANGETEXTURE, ADDPILE, STOPLOGIC,
           DISPLAYLABEL, SETCAMERA, SETPARENT, SETPOSITION, SETCAMERAPOS, GETUSERSID, ISPLAYER, SHOW3DLABELS,
           CHANGEKEYBINDING, SETSHADOWLIGHTS, SETSHADOWCASTER, GETPILESIZE, CALLBACKONEVENT, CLEANPILE)
#else
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, ASKQUESTION, PILEENTRY, HIDE, SHOW, STARTANIMCOLOR, SOUNDSTART2,
           FXSETPARAM, STARTLOGIC, CHECKPILE, SETPILEINDEX, CHANGETEXTURE, ADDPILE, STOPLOGIC, DISPLAYLABEL, SETCAMERA,
           SETPARENT, SETPOSITION, SETCAMERAPOS, GETUSERSID, ISPLAYER, SHOW3DLABELS, CHANGEKEYBINDING, SETSHADOWLIGHTS,
           SETSHADOWCASTER, GETPILESIZE, CALLBACKONEVENT, CLEANPILE)
#endif

// The 34 members with a start value; the attribute members and the rest stay empty.
void C::InitialValues() {
    reserve1 = QelData(0.0);
    reserve2 = QelData(-1.0);
    for (QelData* m :
         {&sortieDemandee, &texture, &textureVariante, &cibleJoueur, &choixMusique, &sonMusique, &indexCouleur,
          &reserve3, &reserve4, &choixDemande, &element1, &element2, &element3, &numeroMatiere, &matiere})
        *m = QelData(0.0);
    // A number past the eight dolls. As cibleJoueur starts at 0, a change goes to the doll
    // numbered here, and 99 matches none until DressLook sets a real number.
    numeroPoupee = QelData(99.0);
    for (QelData* m : {&rouge, &vert, &bleu}) *m = QelData(0.0);
    for (QelData* m :
         {&compteur, &choixPoupee, &indexMatiere, &premiereMatiere, &nombrePoupees, &taillePileSecond, &numeroConsigne})
        *m = QelData(0.0);
    modeCamera = QelData(2.0);
    posCamera = posCameraAppliquee = posCameraPied = QelData(0.4);
    posCameraMonture = QelData(0.8);
    cameraAttachee = QelData(0.0);
}

// ---------------------------------------------------------------- the camera and the save pile

QEL_ROOM_CAMERA_SCRIPTS(kCamera)

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCamera.settings); }
bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCamera.settings); }

// ---------------------------------------------------------------- set-up on load

// The player, its camera test and keys, shadows, the click callbacks of the dolls and of the
// exit, the opening music and the music timer, then the dolls' first dressing.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETUSERSID, qel::InOut(idJoueur));
    // Emptied first, since element1 is also scratch space for the part walk and an old 1 there
    // must not pass for the answer of ISPLAYER.
    element1 = QelData();
    lpi(ISPLAYER, idJoueur, qel::InOut(element1));
    if (element1 == QelData(1.0)) {
        RecalCamera(nullptr);
        lpi(STARTLOGIC, key(kTestCamera), kCameraTestMs, -1, QelData());
        lpi(SHOW3DLABELS, 1, 1);
        lpi(SHOW3DLABELS, 0, 1);
    }
    CameraF2(nullptr);
    // k = 0 binds 113 to CameraF2 and k = 4 binds 117 to CameraF6, so these five scripts must stay
    // adjacent and in this order in the list.
    for (int32_t k = 0; k < 5; ++k) lpi(CHANGEKEYBINDING, 113 + k, key(kCameraF2 + k));
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(SETSHADOWCASTER, idJoueur, 4);
    taillePileSecond = nombrePoupees = QelData();
    lpi(GETPILESIZE, dolls, qel::InOut(taillePileSecond), qel::InOut(nombrePoupees));
    // Entries count from 1 and the last is included: with 8 dolls the loop ends when compteur
    // reaches 9, and with none the test 1 < 1 fails at once.
    for (compteur = QelData(1.0); compteur < nombrePoupees + QelData(1.0); compteur = compteur + QelData(1.0)) {
        dolls.PileEntry(qel::Floor(compteur), objetCourant);
        // A click leaves its object in AID_CLICK, which is the member clicked; ClicPoupee looks
        // that object up in the doll pile to learn the number.
        lpi(CALLBACKONEVENT, objetCourant, 0, 1, key(kClicPoupee), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    }
    clickables.PileEntry(1, objetSortie);
    // The exit object fills the same two attributes as the dolls; the key alone decides which
    // script answers.
    lpi(CALLBACKONEVENT, objetSortie, 0, 1, key(kQuestionSortir), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    qel::SetAttributeOf(surface, idJoueur, AID_CONTROLLER, controller);
    lpi(SOUNDSTART2, key(kOpeningMusic), 50, 50, 90, 1, 0, 1000, qel::InOut(sonMusique));
    lpi(SETCAMERA, cameraObject, 0, 0, 0, cameraObject, 0, 0, 100, 100, 0, 1, 0, 0);
    // choixMusique starts at 0, so the first run, 40000 ms from now, plays kMusic1 after the
    // opening music.
    lpi(STARTLOGIC, key(kGestionMusic), kMusicMs, -1, QelData());
    if constexpr (kPageReports) lpi(STARTLOGIC, key(kEveryThreeSeconds), kEveryThreeSecondsMs, -1, QelData());
    // Has to come after the callback loop, because dressing the dolls reuses compteur and
    // objetCourant. It leaves cibleJoueur at 1, so later changes go to the player and the
    // previews.
    InitPoupee(nullptr);
    if constexpr (kPageReports) lpi(QELLOGTOASP, qel::NoId(), kArrivalCode, 1);
    return true;
}

// ---------------------------------------------------------------- music, particles, instructions

// The two tracks in turn; the one playing is not stopped (the room binds no sound stop).
bool C::GestionMusic(_UNIPARAM*) {
    if (!surface) return false;
    switch (qel::Case(choixMusique)) {
        case 0:
            lpi(SOUNDSTART2, key(kMusic1), 50, 50, 90, 0, 0, 0, qel::InOut(sonMusique));
            choixMusique = QelData(1.0);
            break;
        case 1:
            lpi(SOUNDSTART2, key(kMusic2), 50, 50, 90, 0, 0, 0, qel::InOut(sonMusique));
            choixMusique = QelData(0.0);
            break;
        // A value other than 0 or 1 starts no track in this run and makes the next one begin with
        // kMusic1.
        default: choixMusique = QelData(0.0); break;
    }
    return true;
}

// Both particle effects of a doll click back to rate 0, once per click.
bool C::StopParticle(_UNIPARAM*) {
    if (!surface) return false;
    // Entries 3 and 4 are the effects that ClicPoupee set to 10000 and 200000.
    for (int32_t entry : {3, 4}) {
        objectPile.PileEntry(entry, objetCourant);
        lpi(FXSETPARAM, objetCourant, 0, 0, -1000, -1000, -1000);
    }
    // ClicPoupee starts this timer as a repeating one, so the script has to stop it or it would
    // run again every 1000 ms.
    lpi(STOPLOGIC, key(kStopParticle));
    return true;
}

bool C::AffichConsign(_UNIPARAM*) {
    return qel::shared::AffichConsign(*this, numeroConsigne, qel::shared::kMakeoverInstructions);
}

// ---------------------------------------------------------------- leaving

bool C::QuestionSortir(_UNIPARAM*) {
    return qel::shared::QuestionSortir(*this, static_cast<int32_t>(kLeaveQuestion), kSortir, sortieDemandee);
}

// A yes recolours the headwear and, in the first build, reports the doll chosen last.
bool C::Sortir(_UNIPARAM* p) {
    if (!surface) return false;
    // Anything but a yes returns true with nothing changed.
    if (qel::shared::AnswerOf(p) != 1) return true;
    // The colour number comes from entry 2 of lookRequest, not from the answer. If it lies outside
    // 0 to 6, rouge, vert and bleu are used as they stand, which after DressLook is the hair
    // colour.
    ModifTurban(nullptr);
    // Until a doll or a delivered look is chosen, choixPoupee holds 9, the value at which the loop
    // of InitPoupee ended.
    if constexpr (kPageReports) lpi(QELLOGTOASP, qel::NoId(), kChosenDollCode, choixPoupee);
    return true;
}
