// The room's frame: its tables, its initial values, the small call shapes its scripts share,
// and its life: activation, saving, set-up on load, meeting and leaving by the exits, placing
// the player, the camera's return and the ambient sound.
#include "Tracker_log_situation_200_1_1408.h"

#include "room_camera_settings.h"
#include "room_camera_shots.h"
#include "room_exit.h"
#include "room_placement.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1408;
using namespace qel::aid;
using namespace qel::lpi;
using namespace room1408;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1408_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 43, "43 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(OnEvent) == 3 && QEL_SCRIPT_KEY(OnSave) == 45 && C::kOnSave == 45);
static_assert(C::kLogicActivate == C::kOnSave + 1 && C::kKind == C::kLogicActivate + 1);

constexpr qel::shared::RoomCameraSettings<C> kCameraSettings{.savePile = &C::pileSauvegarde,
                                                             .tag = &C::valeurSauvee1,
                                                             .distance = &C::positionCamera,
                                                             .appliedDistance = &C::valeurSauvee3,
                                                             .footDistance = &C::valeurSauvee4,
                                                             .mountedDistance = &C::valeurSauvee5,
                                                             .presetActive = &C::valeurSauvee6};
constexpr qel::shared::ExitClick<C> kExits{.exits = &C::pileCliquables,
                                           .clicked = &C::objetClique,
                                           .clickedHolder = &C::objet,
                                           .exitIndex = &C::indexSortie,
                                           .answerKey = C::kSortir};
// A no puts the player back on the room's arrival.
constexpr qel::shared::LeaveAnswer<C> kLeave{.exitIndex = &C::indexSortie,
                                             .destinations = &C::pileCodesSortie,
                                             .destination = &C::codeSortie,
                                             .stay = &C::Apparition};
constexpr qel::shared::ExitWatch<C> kExitWatch{.exits = &C::pileCliquables,
                                                .player = &C::joueur,
                                                .count = &C::taillePile,
                                                .loopIndex = &C::indexBoucle,
                                                .holder = &C::objet,
                                                .clickKey = C::kClicJeu};
// The room has no Reposition: no destination of its own.
constexpr qel::shared::PlayerPlacement<C> kPlacement{.player = &C::joueur,
                                                     .arrivalPoints = &C::pileApparition,
                                                     .arrivalPoint = &C::objet,
                                                     .apparitionKey = C::kApparition};
// The camera's return: the default view, once, whatever shots ran before.
constexpr qel::shared::CameraSettings kReturnSettings{0.00001, 0, 2, 3, 0};
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1408_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out: two of kind 3 (AID_3_30, AID_3_743), seven piles.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::attribut3_30},
    {AID_OBJECT_PILE, &C::pileObjets},
    {AID_CONTROLLER, &C::controleur},
    {AID_1_185, &C::cameraDiamant5},
    {AID_1_184, &C::cameraFinale},
    {AID_4_745, &C::pile4_745},
    {AID_CLICKABLE_PILE, &C::pileCliquables},
    {AID_RANKING, &C::pileCodesSortie},
    {AID_4_193, &C::pileApparition},
    {AID_SHADOW_LIGHTS_1, &C::lumieresOmbre1},
    {AID_SHADOW_LIGHTS_2, &C::lumieresOmbre2},
    {AID_3_743, &C::attribut3_743},
    {AID_CLICK, &C::objetClique},
    {AID_CLICK_2, &C::objetClique2},
    {AID_1_728, &C::objetFinal},
    {AID_4_494, &C::pile4_494},
    {AID_SAVE_PILE, &C::pileSauvegarde},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1408)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1408)
QEL_MODULE(Tracker_log_situation_200_1_1408, CTracker_log_situation_200_1_1408, CHECKPILE, ASKQUESTION, PILEENTRY,
           STARTANIMTRANSLATE2, SOUNDSTART2, GETDISTANCE2D, SETPARENT, SETPOSITION, STARTANIMROTATE, FXSETPARAM, ABS,
           STARTLOGIC, SETCAMERA, QELLOGTOASP, STOPLOGIC, HIDE, CHANGEMOVINGANIMATIONSPEEDS, FXSHOWHIDE, SOUNDSTOP,
           STARTANIMSCALE, GETUSERSID, SETCAMERAPOS, ISPLAYER, SETFRICTION, SETSHADOWLIGHTS, GETPILESIZE, WATCH,
           CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)

// Every member from indexSortie on but objet, objet3 and the save pile; the others stay empty.
void C::InitialValues() {
    indexSortie = QelData(0.0);
    etatVolet1 = etatVolet75 = etatVolet89 = etatVolet97 = etatVolet105 = QelData(0.0);
    animGlacon = QelData(0.0);
    animVolet1 = animVolet75 = animVolet89 = animVolet97 = animVolet105 = QelData(0.0);
    moulinEnRotation = diamantEnMouvement = boutonEnfonce = fusionGlacon = angleMoulin = QelData(0.0);
    diamantSorti1 = diamantSorti89 = diamantSorti97 = diamantSorti105 = diamantSorti5 = QelData(0.0);
    angleDiamant1 = angleDiamant89 = angleDiamant97 = angleDiamant105 = angleDiamant5 = QelData(kResetAngle);
    laserAllume1 = laserAllume89 = laserAllume97 = laserAllume105 = QelData(0.0);
    effetDiamant5 = laserAllumeGriffon = indexBruit = enigmeResolue = QelData(0.0);
    refSonFusion1 = refSonFusion2 = refAnim = indexClic = codeSortie = QelData(0.0);
    nombreTemp = ecartAngle = objet2 = indexBoucle = taillePile = refSon = QelData(0.0);
    valeurSauvee1 = QelData(2.0);
    positionCamera = QelData(0.8);
    valeurSauvee3 = QelData(0.4);
    valeurSauvee4 = QelData(0.4);
    valeurSauvee5 = QelData(0.8);
    valeurSauvee6 = QelData(0.0);
}

// ---------------------------------------------------------------- call shapes

void C::Take(QelData& into, int32_t n) const { pileObjets.PileEntry(n, into); }

void C::StartAfter(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }

void C::StopOwn(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

void C::Play(const RoomSound& s, QelData& handle) { qel::shared::PlaySound(*this, s, &handle); }

// A turn about the vertical axis (0, 10, 0); the end method runs when it is over.
void C::Rotate(QelData& object, const QelData& angle, double seconds, int32_t endKey, double slot7) {
    lpi(STARTANIMROTATE, object, 0, 10, 0, angle, 1, seconds, slot7, 1, qel::InOut(refAnim),
        endKey == kNoEndMethod ? QelData() : key(endKey));
}

void C::Translate(QelData& object, double dx, double dy, double dz, double seconds, double slot5, int32_t endKey) {
    lpi(STARTANIMTRANSLATE2, object, dx, dy, dz, seconds, slot5, 1, qel::InOut(refAnim),
        endKey == kNoEndMethod ? QelData() : key(endKey));
}

// A particle effect of the room at a rate, its other values unchanged.
void C::SetRate(int32_t object, double rate) {
    Take(objet, object);
    lpi(FXSETPARAM, objet, 0, rate, kFxUnchanged, kFxUnchanged, kFxUnchanged);
}

bool C::AtAngle(const QelData& angle, double target) {
    ecartAngle = angle - QelData(target);
    lpi(ABS, ecartAngle, qel::InOut(ecartAngle));
    return ecartAngle < QelData(kAngleTolerance);
}

// ---------------------------------------------------------------- activation, saving, load

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCameraSettings); }

bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCameraSettings); }

// The player and the camera; every diamond back at -180 and every beam and effect off, whatever
// the room's flags say; the exits watched and clickable, the twelve controls clickable; the
// ambient sound after 5 s and the music after 2 min.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETUSERSID, qel::InOut(joueur));
    lpi(SETCAMERAPOS, positionCamera);
    lpi(SETFRICTION, joueur, -3, 0, 0, 0);
    lpi(SETSHADOWLIGHTS, lumieresOmbre1, lumieresOmbre2);
    for (int32_t d = kFirstDiamond; d <= kLastDiamond; ++d) {
        Take(objet, d);
        Rotate(objet, QelData(kResetAngle), kQuickTurnSeconds, kNoEndMethod, 1);
    }
    for (int32_t fx = kFirstEffect; fx <= kLastEffect; ++fx) SetRate(fx, kHidden);

    qel::shared::WatchExits(*this, kExitWatch);
    const QelData one(1.0);
    for (indexBoucle = one; indexBoucle < QelData(kLastControl + 1.0); indexBoucle = indexBoucle + one) {
        pileObjets.PileEntry(qel::Floor(indexBoucle), objet);
        lpi(CALLBACKONEVENT, objet, 0, 1, key(kClicObjet), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    }
    StartAfter(kGestionBruit, kFirstNoiseMs);
    StartAfter(kGestionMusic, kMusicMs);
    return true;
}

bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

// ---------------------------------------------------------------- exits and placement

bool C::OnEvent(_UNIPARAM* p) { return qel::shared::MeetExit(*this, p, kExits); }
bool C::ClicJeu(_UNIPARAM*) { return qel::shared::ClicJeu(*this, kExits); }
bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeave); }
bool C::Apparition(_UNIPARAM*) { return qel::shared::Apparition(*this, kPlacement); }

bool C::retourCameraJoueur(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kretourCameraJoueur);
    qel::shared::SetCamera(*this, kReturnSettings, QelData(), QelData());
    return true;
}

// ---------------------------------------------------------------- ambient sound

bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, kNoiseCycle); }

// The music plays once: its own pending run is cancelled first, since a timer repeats.
bool C::GestionMusic(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kGestionMusic);
    qel::shared::PlaySound(*this, kMusic);
    return true;
}
