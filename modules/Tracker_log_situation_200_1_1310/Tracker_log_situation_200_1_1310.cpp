// The room's frame: its tables, its initial values, the small call shapes its scripts share,
// and its life: activation, saving, set-up on load, placing the player or the mount, leaving,
// the camera presets, the timed ends and the ambient sound.
#include "Tracker_log_situation_200_1_1310.h"

#include "room_camera_presets.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "room_placement.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1310;
using namespace qel::aid;
using namespace qel::lpi;
using namespace room1310;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1310_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 50, "50 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(OnEvent) == 3 && QEL_SCRIPT_KEY(OnSave) == 52 && C::kOnSave == 52);
static_assert(C::kLogicActivate == C::kOnSave + 1 && C::kKind == C::kLogicActivate + 1);

constexpr qel::shared::RoomCameraPresets<C> kPresets{
    .player = &C::joueur,
    .cameraObject = &C::cameraJoueur,
    .holder = &C::objet,
    .settings = {.savePile = &C::pileSauvegarde,
                 .tag = &C::valeurSauvee1,
                 .distance = &C::positionCamera,
                 .appliedDistance = &C::positionCameraAppliquee,
                 .footDistance = &C::positionCameraPied,
                 .mountedDistance = &C::positionCameraMonture,
                 .presetActive = &C::cameraAttachee},
};
// The exits' clicks go to the dispatcher, which looks them up first.
constexpr qel::shared::ExitWatch<C> kExitWatch{.exits = &C::pileCliquables,
                                                .player = &C::joueur,
                                                .count = &C::taillePile,
                                                .loopIndex = &C::indexBoucle,
                                                .holder = &C::objet,
                                                .clickKey = C::kClicObjet};
// A no puts the player (or the mount) back on the room's arrival.
constexpr qel::shared::LeaveAnswer<C> kLeave{.exitIndex = &C::indexSortie,
                                             .destinations = &C::pileCodesSortie,
                                             .destination = &C::choix,
                                             .stay = &C::Apparition};
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1310_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out: two of kind 3 (AID_3_30, AID_3_743), seven piles.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::attribut3_30},
    {AID_OBJECT_PILE, &C::pileObjets},
    {AID_CONTROLLER, &C::controleur},
    {AID_1_185, &C::cameraJoueur},
    {AID_4_745, &C::pile4_745},
    {AID_CLICKABLE_PILE, &C::pileCliquables},
    {AID_RANKING, &C::pileCodesSortie},
    {AID_4_193, &C::pileApparition},
    {AID_SHADOW_LIGHTS_2, &C::lumieresOmbre2},
    {AID_3_743, &C::attribut3_743},
    {AID_CLICK, &C::objetClique},
    {AID_CLICK_2, &C::objetClique2},
    {AID_4_494, &C::pile4_494},
    {AID_SAVE_PILE, &C::pileSauvegarde},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1310)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1310)
QEL_MODULE(Tracker_log_situation_200_1_1310, CTracker_log_situation_200_1_1310, CHECKPILE, ASKQUESTION, PILEENTRY,
           SOUNDSTART2, BLOCKUSER, STARTLOGIC, SOUNDSTOP, STARTANIMTRANSLATE2, STARTANIMROTATE, GETDISTANCE2D,
           FXSETPARAM, FXSHOWHIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, QELLOGTOASP, STOPLOGIC, HIDE,
           SETCAMERA, KILL, DYNAMICIMPULSE, SETCAMERAPOS, FLOOR, GETUSERSID, ISPLAYER, SETFRICTION, GETPILESIZE, WATCH,
           CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)

// Every member from indexSortie on but the sound channels, the camera objects, the spot, the
// object variables and the save pile; the others stay empty.
void C::InitialValues() {
    indexSortie = indexZone = verrouClic = preparationFinie = etatLevier11 = QelData(0.0);
    etatPasserelle1 = etatPasserelle11 = etatGrilleDavudevo = QelData(0.0);
    etatPass21 = etatPass24 = etatPass27 = basculeZone = QelData(0.0);
    mouvementPasserelle1 = mouvementPasserelle11 = mouvementGrilleDavudevo = QelData(0.0);
    mouvementPass21 = mouvementPass24 = mouvementPass27 = QelData(0.0);
    distanceProche = QelData(300.0);
    mouvementDouche = QelData(0.0);
    mouchesActives = QelData(1.0);
    forceImpulsion = dureePlan = compteurPlans = indexBruit = refAnim = indexClic = QelData(0.0);
    tirageMusique = choix = nombreTemp = nombreTemp2 = indexBoucle = taillePile = refSon = QelData(0.0);
    valeurSauvee1 = QelData(2.0);
    positionCamera = QelData(0.8);
    positionCameraAppliquee = QelData(0.4);
    positionCameraPied = QelData(0.4);
    positionCameraMonture = QelData(0.8);
    cameraAttachee = QelData(0.0);
}

// ---------------------------------------------------------------- call shapes

void C::Take(QelData& into, int32_t n) const { pileObjets.PileEntry(n, into); }

void C::StartAfter(int32_t keyIndex, const QelData& ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }

void C::StopOwn(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

void C::Play(const RoomSound& s, QelData& handle) { qel::shared::PlaySound(*this, s, &handle); }

void C::Loop(const RoomSound& s) {
    lpi(SOUNDSTOP, qel::InOut(refSonBoucle));
    Play(s, refSonBoucle);
}

void C::Rotate(QelData& object, double ax, double ay, double az, double angle, double seconds, double slot7,
               double slot8, int32_t endKey) {
    lpi(STARTANIMROTATE, object, ax, ay, az, angle, 1, seconds, slot7, slot8, qel::InOut(refAnim),
        endKey == kNoEndMethod ? QelData() : key(endKey));
}

void C::Translate(QelData& object, double dx, double dy, double dz, double seconds, double slot5, int32_t endKey) {
    lpi(STARTANIMTRANSLATE2, object, dx, dy, dz, seconds, slot5, 1, qel::InOut(refAnim),
        endKey == kNoEndMethod ? QelData() : key(endKey));
}

// A particle effect of the room at a rate, its other values unchanged.
void C::SetRate(QelData& holder, int32_t object, double rate) {
    Take(holder, object);
    lpi(FXSETPARAM, holder, 0, rate, kFxUnchanged, kFxUnchanged, kFxUnchanged);
}

// An object of the room faded in (1) or out (0) over a second.
void C::FadeObject(QelData& holder, int32_t object, double show) {
    Take(holder, object);
    lpi(FXSHOWHIDE, holder, show, 100, 50, 100, 1000, QelData(), QelData());
}

void C::Rider(QelData& into) {
    into = qel::AttributeOf(surface, joueur, AID_PLAYER_MOUNT);
    if (into == qel::NoObject()) into = joueur;
}

// Apparition and Reposition both cancel a pending Apparition and then place the rider in the
// shared shape: hidden, stopped, on the spot's origin, faded back in.
template <class Fetch>
bool C::PlaceRider(Fetch fetch) {
    if (!surface) return false;
    StopOwn(kApparition);
    Rider(objet2);
    qel::shared::PlacePlayer(*this, objet2, fetch);
    return true;
}

bool C::Apparition(_UNIPARAM*) {
    return PlaceRider([this]() -> const QelData& {
        pileApparition.PileEntry(1, objet);
        return objet;
    });
}

bool C::Reposition(_UNIPARAM*) {
    return PlaceRider([this]() -> const QelData& { return pointReposition; });
}

void C::BackTo(int32_t n) {
    Take(pointReposition, n);
    Reposition(nullptr);
}

void C::Block(double ms) {
    lpi(BLOCKUSER, 1);
    StartAfter(kDebloqueJoueur, ms);
}

// ---------------------------------------------------------------- activation, saving, load

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kPresets.settings); }

bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kPresets.settings); }

// The player and the camera; both gangways closing while the preparation time runs (so without
// their sounds) and the groups set out; the shower's water off; the exits watched and
// clickable, the eight targets clickable, the 23 zones watched; the preparation's end after
// 15 s, the noises after 5 s and the music after 50 s.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETUSERSID, qel::InOut(joueur));
    lpi(SETCAMERAPOS, positionCamera);
    lpi(SETFRICTION, joueur, -3, 0, 0, 0);
    QelData* const held[] = {&objet, &objet2, &objet3};
    for (size_t i = 0; i < std::size(kFrictionObjects); ++i) Take(*held[i], kFrictionObjects[i]);
    for (QelData* o : held) lpi(SETFRICTION, *o, -1, 0, 0, 1);
    Take(objet, kInTrap);
    lpi(HIDE, qel::InOut(objet));
    fermePasserelle_1(nullptr);
    fermePasserelle_11(nullptr);
    for (size_t i = 0; i < std::size(kGroupLevers); ++i) Take(*held[i], kGroupLevers[i].group);
    for (size_t i = 0; i < std::size(kGroupLevers); ++i)
        Translate(*held[i], kGroupsAtLoad[i].x, kGroupsAtLoad[i].y, kGroupsAtLoad[i].z, 10, kLongMove, kNoEndMethod);
    SetRate(objet2, kShowerWater, 0);
    StartAfter(kfinPreparation, kPreparationMs);

    qel::shared::WatchExits(*this, kExitWatch);
    const QelData one(1.0);
    for (indexBoucle = one; indexBoucle < QelData(kLastTarget + 1.0); indexBoucle = indexBoucle + one) {
        pileObjets.PileEntry(qel::Floor(indexBoucle), objet);
        lpi(CALLBACKONEVENT, objet, 0, 1, key(kClicObjet), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    }
    for (indexBoucle = QelData(kFirstZone); indexBoucle < QelData(kLastZone + 1.0); indexBoucle = indexBoucle + one) {
        pileObjets.PileEntry(qel::Floor(indexBoucle), objet);
        lpi(WATCH, joueur, objet, 0, -1, 1);
    }
    StartAfter(kGestionBruit, kFirstNoiseMs);
    StartAfter(kGestionMusiqueAmbiance, kFirstMusicMs);
    return true;
}

bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeave); }

// ---------------------------------------------------------------- camera presets

bool C::CameraF2(_UNIPARAM*) { return qel::shared::RoomDistancePreset(*this, kPresets, qel::shared::kCameraF2Values); }
bool C::CameraF5(_UNIPARAM*) { return qel::shared::RoomDistancePreset(*this, kPresets, qel::shared::kCameraF5Values); }
bool C::CameraF3(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kPresets, qel::shared::kRoomCameraF3); }
bool C::CameraF4(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kPresets, qel::shared::kRoomCameraF4); }
bool C::CameraF6(_UNIPARAM*) { return qel::shared::RoomFixedView(*this, kPresets, qel::shared::kRoomCameraF6); }
bool C::TestCamera(_UNIPARAM*) { return qel::shared::TestCamera(*this, RoomCameraPosition(*this, kPresets)); }
bool C::RecalCamera(_UNIPARAM*) { return qel::shared::RecalCamera(*this, positionCamera); }

// ---------------------------------------------------------------- timed ends and sound

bool C::finCollision(_UNIPARAM*) { return qel::shared::TimedEndFlag(*this, kfinCollision, verrouClic, 0); }
bool C::finPreparation(_UNIPARAM*) { return qel::shared::TimedEndFlag(*this, kfinPreparation, preparationFinie, 1); }
bool C::DebloqueJoueur(_UNIPARAM*) { return qel::shared::UnblockUser(*this, kDebloqueJoueur); }

bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, kNoiseCycle); }
bool C::GestionMusiqueAmbiance(_UNIPARAM*) { return qel::shared::PlayMusicPick(*this, kMusic); }
