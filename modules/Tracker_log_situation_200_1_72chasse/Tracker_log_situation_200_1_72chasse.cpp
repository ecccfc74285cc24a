// The hunt room's frame: its tables and initial values, and the scene routines it holds with its
// own members: saving, loading, the click and approach record, the pulse, the preparation and the
// panoramic view, the win and its result, the countdown, leaving, placing the player and the
// ambient sound. Its messages and its gauge are its own (hunt_game.cpp).
#include "Tracker_log_situation_200_1_72chasse.h"

#include "hunt_chrono.h"
#include "hunt_events.h"
#include "hunt_film.h"
#include "hunt_load.h"
#include "hunt_result.h"
#include "room_ambient_sound.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "room_placement.h"
#include "room_timed_ends.h"
#include "room_update_signal.h"

using C = CTracker_log_situation_200_1_72chasse;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_72CHASSE_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 26, "26 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(Messages) == 3 && QEL_SCRIPT_KEY(OnSave) == 28 && C::kOnSave == 28);
static_assert(C::kLogicActivate == C::kOnSave + 1 && C::kKind == C::kLogicActivate + 1);

// The room keeps the hunt scene's keys where the shared routines look for them.
constexpr qs::HuntKeys kKeys{};
static_assert(kKeys.messages == C::kMessages && kKeys.onEvent == C::kOnEvent && kKeys.clicObjet == C::kClicObjet &&
              kKeys.midFreq == C::kGestionEvenementMidFreq && kKeys.loFreq == C::kGestionEvenementLoFreq &&
              kKeys.effaceCompteur == C::kEffaceCompteur && kKeys.affichResult == C::kAffichResult &&
              kKeys.question == C::kQuestion && kKeys.rejouer == C::kRejouer && kKeys.sortir == C::kSortir &&
              kKeys.onValueChanged == C::kOnValueChanged && kKeys.apparition == C::kApparition &&
              kKeys.reposition == C::kReposition && kKeys.preparation == C::kPreparation &&
              kKeys.finPreparation == C::kfinPreparation && kKeys.filmePanoramique == C::kfilmePanoramique &&
              kKeys.finPanoramique == C::kfinPanoramique && kKeys.launchRotCamera == C::klaunchRotCamera &&
              kKeys.retourCamera == C::kretourCameraJoueur && kKeys.gestionBruit == C::kGestionBruit &&
              kKeys.gestionMusique == C::kGestionMusiqueAmbiance && kKeys.gestionChrono == C::kgestionChrono &&
              kKeys.eteintParticules == C::kEteintParticulesCompteur && kKeys.clicJeu == C::kClicJeu &&
              kKeys.onLoad == C::kOnLoad && kKeys.onSave == C::kOnSave && kKeys.logicActivate == C::kLogicActivate);
constexpr qs::HuntSounds kSounds{};
static_assert(kSounds.jingle == C::kSonSucces && kSounds.ambience == C::kSonAmbiance &&
              kSounds.tick == C::kSonChrono && kSounds.timeUp == C::kSonTempsEcoule);

constexpr qs::RoomCameraSettings<C> kSaved{.savePile = &C::savePile,
                                           .tag = &C::savedValue1,
                                           .distance = &C::savedValue2,
                                           .appliedDistance = &C::savedValue3,
                                           .footDistance = &C::savedValue4,
                                           .mountedDistance = &C::savedValue5,
                                           .presetActive = &C::savedValue6};

constexpr qs::HuntPanorama<C> kPanorama{
    .shots = {.count = &C::cameraPushCount,
              .eye = &C::panoramaCamera,
              .target = &C::panoramaTarget,
              .holdTime = &C::panoramaDuration,
              .loopIndex = &C::loopIndex,
              .returnKey = C::kretourCameraJoueur,
              .settings = qs::kHuntFilmSettings,
              .returnSettings = qs::kHuntReturnSettings},
    .objects = &C::objectPile,
    .controller = &C::controller,
    .holder = &C::currentObject,
    .muted = &C::messagesMuted,
    .messageNumber = &C::messageNumber,
};
constexpr qs::HuntPreparation<C> kPreparationRoles{.objects = &C::objectPile,
                                              .holder = &C::currentObject,
                                              .armed = &C::readyFlag,
                                              .messageNumber = &C::messageNumber};
constexpr qs::HuntGame<C> kGame{.film = kPanorama,
                                .count = &C::huntCount,
                                .goal = &C::huntGoal,
                                .armed = &C::readyFlag,
                                .running = &C::gameRunning,
                                .timeAllowed = &C::timeAllowed,
                                .timeLeft = &C::timeLeft,
                                .shown = &C::shownNumber,
                                .timeUpHandle = &C::timeoutSoundHandle,
                                .score = &C::scoreReport,
                                .exits = &C::exitPile,
                                .destination = &C::pickValue,
                                .chronoX = &C::chronoX,
                                .chronoY = &C::chronoY,
                                .chronoSize = &C::chronoSize};
constexpr qs::HuntRecord<C> kRecord{.latch = &C::eventLatch,
                                    .holder = &C::currentObject,
                                    .exits = &C::clickablePile,
                                    .exitIndex = &C::clickableIndex,
                                    .huntObjects = &C::huntObjectPile,
                                    .huntIndex = &C::huntObjectIndex,
                                    .click = &C::click,
                                    .clickedIndex = &C::clickedHuntIndex};
constexpr qs::HuntLoad<C> kLoad{.player = &C::player,
                                .camera = &C::camera,
                                .objects = &C::objectPile,
                                .shadowLights1 = &C::shadowLights1,
                                .shadowLights2 = &C::shadowLights2,
                                .huntObjects = &C::huntObjectPile,
                                .exits = {.exits = &C::clickablePile,
                                          .player = &C::player,
                                          .count = &C::pileSize,
                                          .loopIndex = &C::loopIndex,
                                          .holder = &C::currentObject,
                                          .clickKey = C::kClicJeu}};

constexpr qs::ExitClick<C> kExitClick{.exits = &C::clickablePile,
                                      .clicked = &C::click,
                                      .clickedHolder = &C::currentObject,
                                      .exitIndex = &C::clickableIndex,
                                      .answerKey = C::kSortir};
constexpr qs::LeaveAnswer<C> kLeave{.exitIndex = &C::clickableIndex,
                                    .destinations = &C::exitPile,
                                    .destination = &C::pickValue};
constexpr qs::PlayerPlacement<C> kPlacement{.player = &C::player,
                                            .arrivalPoints = &C::appearancePile,
                                            .arrivalPoint = &C::currentObject,
                                            .destination = &C::repositionParent,
                                            .apparitionKey = C::kApparition,
                                            .repositionKey = C::kReposition};

// The six noises in playing order, each after 4 to 14 s; the music one of three tracks (the
// first on three picks in seven), changed after 20 to 30 s.
constexpr qs::RoomSound kNoises[] = {{C::kBruit1, 70, 1000},     {C::kBruit1 + 1, 70, 1000},
                                     {C::kBruit1 + 2, 70, 1000}, {C::kBruit1 + 3, 70, 1000},
                                     {C::kBruit1 + 4, 90},       {C::kBruit1 + 5, 90}};
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::noiseIndex,
                                        .delay = &C::scratch,
                                        .sounds = kNoises,
                                        .next = {.perDraw = 100, .base = 4000}};
constexpr qs::RoomSound kTrack1{C::kMusique1, 90}, kTrack2{C::kMusique1 + 1, 90}, kTrack3{C::kMusique1 + 2, 90};
constexpr qs::RoomSound kTracks[] = {kTrack1, kTrack2, kTrack3, kTrack1, kTrack2, kTrack3, kTrack1};
constexpr qs::MusicPick<C> kMusic{.ownKey = C::kGestionMusiqueAmbiance,
                                  .channel = &C::musicHandle,
                                  .draw = &C::musicDraw,
                                  .pick = &C::pickValue,
                                  .delay = &C::scratch,
                                  .tracks = kTracks,
                                  .next = {.perDraw = 100, .base = 20000},
                                  .otherwise = &kTrack1};
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_72CHASSE_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out: two of kind 3 (AID_3_30, AID_3_743), ten piles.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::pulseSignal},
    {AID_4_30, &C::attribute4_30},
    {AID_4_192, &C::huntObjectPile},
    {AID_4_185, &C::attribute4_185},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::attribute1_185},
    {AID_1_184, &C::huntCount},
    {AID_4_745, &C::attribute4_745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitPile},
    {AID_4_193, &C::appearancePile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::attribute3_743},
    {AID_CLICK, &C::click},
    {AID_CLICK_2, &C::click2},
    {AID_4_494, &C::attribute4_494},
    {AID_1_494, &C::camera},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_72chasse)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_72chasse)
QEL_MODULE(Tracker_log_situation_200_1_72chasse, CTracker_log_situation_200_1_72chasse, QEL_HUNT_ENTRY_POINTS)

// The members with a value of their own; the others stay empty.
void C::InitialValues() {
    readyFlag = QelData(1.0);
    clickableIndex = huntObjectIndex = eventLatch = clickedHuntIndex = QelData(0.0);
    panoramaDuration = cameraPushCount = messagesMuted = noiseIndex = gameRunning = QelData(0.0);
    timeAllowed = QelData(150.0);
    huntGoal = QelData(6.0);
    scoreReport = QelData(10.0);
    idleTicks = previousHuntCount = QelData(0.0);
    chronoX = QelData(3.0);
    chronoY = QelData(97.0);
    chronoSize = QelData(50.0);
    pipIndex = musicDraw = pickValue = scratch = shownNumber = currentObject = loopIndex = pileSize = QelData(0.0);
    timeoutSoundHandle = QelData(0.0);
    qs::InitialCameraSettings(*this, kSaved);
}

bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kSaved); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kSaved); }
bool C::OnLoad(_UNIPARAM*) { return qs::HuntOnLoad(*this, kLoad); }

bool C::OnEvent(_UNIPARAM* p) { return qs::HuntOnEvent(*this, p, kRecord); }
bool C::ClicObjet(_UNIPARAM*) { return qs::HuntClicObjet(*this, kRecord); }
bool C::OnValueChanged(_UNIPARAM*) { return qs::ConsumeSignal(*this, pulseSignal); }

bool C::Preparation(_UNIPARAM*) { return qs::Preparation(*this, kPreparationRoles); }
bool C::finPreparation(_UNIPARAM*) { return qs::EndPreparation(*this, kPreparationRoles); }
bool C::filmePanoramique(_UNIPARAM*) { return qs::FilmPanorama(*this, kPanorama); }
bool C::launchRotCamera(_UNIPARAM*) { return qs::LaunchRotCamera(*this, kPanorama); }
bool C::finPanoramique(_UNIPARAM*) { return qs::EndPanorama(*this, kPanorama); }
bool C::retourCameraJoueur(_UNIPARAM*) { return qs::ReturnCamera(*this, kPanorama.shots); }

bool C::GestionEvenementLoFreq(_UNIPARAM*) { return qs::PollWin(*this, kGame); }
bool C::EffaceCompteur(_UNIPARAM*) { return qs::EffaceCompteur(*this, kGame); }
bool C::AffichResult(_UNIPARAM*) { return qs::AffichResult(*this, kGame); }
bool C::Question(_UNIPARAM*) { return qs::Question(*this, kGame); }
bool C::Rejouer(_UNIPARAM* p) { return qs::HuntRejouer(*this, p, kGame); }
bool C::gestionChrono(_UNIPARAM*) { return qs::GestionChrono(*this, kGame); }
bool C::EteintParticulesCompteur(_UNIPARAM*) {
    return qs::EndParticleBurst(*this, kEteintParticulesCompteur, objectPile, qs::kHuntTimeUpEffect, currentObject);
}

bool C::ClicJeu(_UNIPARAM*) { return qs::ClicJeu(*this, kExitClick); }
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, kLeave); }
bool C::Apparition(_UNIPARAM*) { return qs::Apparition(*this, kPlacement); }
bool C::Reposition(_UNIPARAM*) { return qs::Reposition(*this, kPlacement); }

bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }
bool C::GestionMusiqueAmbiance(_UNIPARAM*) { return qs::PlayMusicPick(*this, kMusic); }
