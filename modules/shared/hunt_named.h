/*
 * Turns a scene class's own member names into the role tables that the shared hunt templates take,
 * and writes the scene's scripts as one-line calls on them. `QEL_HUNT_FRAME` defines the class's
 * entries, attributes and level record; `QEL_HUNT_SHARED_SCRIPTS` checks the key and sound indexes
 * at compile time, then defines each script as a call with a table of `NamedHunt<C>`. The tables
 * hold member pointers and constants, so the state itself stays in the scene. Several tables name
 * the same member: some on purpose, to carry a value from one script to the next, others as a
 * scratch holder that the next routine overwrites.
 */
#pragma once
// The hunt scenes' frame and shared scripts, for the scenes whose members bear the names the
// hunts share (huntCount, objectPile, clickablePile, player, camera, the six saved values ...):
// their attribute table, their roles in the shared hunt routines, and every script they hold
// unchanged. A hunt gives its own constants as
//
//   static constexpr qel::shared::HuntPlace kHuntPlace{.rewardBase = 50000, .replayPlace = 73, .winPollMs = 4997};
//
// in its class and, in its source, where C names its class:
//
//   QEL_HUNT_FRAME(Tracker_log_situation_200_1_73chasse, CTracker_log_situation_200_1_73chasse, SCRIPTS_MACRO)
//   QEL_HUNT_SHARED_SCRIPTS()
//
// and writes its own Messages, GestionEvenementMidFreq and InitialValues. A hunt that keeps the
// result kind (resultKind) or the size query's second result (pileSize2) has them written.
#include "hunt_ambience.h"
#include "hunt_chrono.h"
#include "hunt_events.h"
#include "hunt_film.h"
#include "hunt_load.h"
#include "hunt_place.h"
#include "hunt_result.h"
#include "qel/aids.h"
#include "room_camera_settings.h"
#include "room_exit.h"
#include "room_placement.h"
#include "room_timed_ends.h"
#include "room_update_signal.h"

namespace qel::shared {


// The scene keeps the hunt keys and sounds where the shared routines look for them.
template <class C>
constexpr bool HuntKeysInPlace() {
    // Compares the defaults of `HuntKeys` with the scene's constants, because `panorama` sets no
    // keys of its own and `PollWin` and its fellows read theirs through `film.keys`. `PollWin`,
    // for instance, stops and restarts index 7, which must be the scene's
    // `kGestionEvenementLoFreq`; with a script inserted before it, the poll would stop and start a
    // different one. A key added to `HuntKeys` needs its comparison here, or a shifted index
    // compiles unnoticed.
    return HuntKeys{}.messages == C::kMessages && HuntKeys{}.onEvent == C::kOnEvent && HuntKeys{}.clicObjet == C::kClicObjet && HuntKeys{}.midFreq == C::kGestionEvenementMidFreq && HuntKeys{}.loFreq == C::kGestionEvenementLoFreq && HuntKeys{}.effaceCompteur == C::kEffaceCompteur && HuntKeys{}.affichResult == C::kAffichResult && HuntKeys{}.question == C::kQuestion && HuntKeys{}.rejouer == C::kRejouer && HuntKeys{}.sortir == C::kSortir && HuntKeys{}.onValueChanged == C::kOnValueChanged && HuntKeys{}.apparition == C::kApparition && HuntKeys{}.reposition == C::kReposition && HuntKeys{}.preparation == C::kPreparation && HuntKeys{}.finPreparation == C::kfinPreparation && HuntKeys{}.filmePanoramique == C::kfilmePanoramique && HuntKeys{}.finPanoramique == C::kfinPanoramique && HuntKeys{}.launchRotCamera == C::klaunchRotCamera && HuntKeys{}.retourCamera == C::kretourCameraJoueur && HuntKeys{}.gestionBruit == C::kGestionBruit && HuntKeys{}.gestionMusique == C::kGestionMusiqueAmbiance && HuntKeys{}.gestionChrono == C::kgestionChrono && HuntKeys{}.eteintParticules == C::kEteintParticulesCompteur && HuntKeys{}.clicJeu == C::kClicJeu && HuntKeys{}.onLoad == C::kOnLoad && HuntKeys{}.onSave == C::kOnSave && HuntKeys{}.logicActivate == C::kLogicActivate;
}
// Needed because `game` leaves its `sounds` at the defaults, so the result plays fixed identifier
// indexes whatever the scene calls its sounds.
template <class C>
constexpr bool HuntSoundsInPlace() {
    // With the defaults, `AffichResult` plays index 32 and then 33, so `kSonSucces` must be 32 and
    // `kSonAmbiance` 33; the static_assert in `QEL_HUNT_SHARED_SCRIPTS` stops the build otherwise.
    return HuntSounds{}.jingle == C::kSonSucces && HuntSounds{}.ambience == C::kSonAmbiance && HuntSounds{}.tick == C::kSonChrono && HuntSounds{}.timeUp == C::kSonTempsEcoule;
}

// The role tables of one scene class, used without an instance. `C` must be complete where a table
// is first used, since the initializers take the addresses of its members. A member that is
// missing or renamed fails to compile, except the two optional ones below. `panorama` has to stay
// above `game`, which copies it as its `film`.
template <class C>
struct NamedHunt {
    // Finds out at compile time whether the scene has a `resultKind` member. Without one the
    // pointer is null and `PollWin` skips the write; with one, a win sets it to 1. A misspelt
    // member gives no error: it simply counts as absent.
    static constexpr QelData C::*ResultKind() {
        if constexpr (requires { &C::resultKind; }) return &C::resultKind;
        else return nullptr;
    }
    // The same test for `pileSize2`, handed to the exits' part of `load` as `countAux`; a scene
    // without that member passes null.
    static constexpr QelData C::*SecondPileSize() {
        if constexpr (requires { &C::pileSize2; }) return &C::pileSize2;
        else return nullptr;
    }

    // `LogicActivate` and `OnSave` both take this table, so the rebuilding of the save pile and
    // the saving agree on which numbered member holds which setting. The numbers in the names say
    // nothing of the role, so a change of order here has to fit what the scene itself does with
    // `savedValue1` to `savedValue6`.
    static constexpr RoomCameraSettings<C> saved{.savePile = &C::savePile,
                                               .tag = &C::savedValue1,
                                               .distance = &C::savedValue2,
                                               .appliedDistance = &C::savedValue3,
                                               .footDistance = &C::savedValue4,
                                               .mountedDistance = &C::savedValue5,
                                               .presetActive = &C::savedValue6};

    // The three film scripts take the whole table, while `retourCameraJoueur` takes only `shots`.
    // Through its copy in `game`, a win also sets `messagesMuted` to 1 and `messageNumber` to 22,
    // so the scene's own message cycle must use these same two members for the muting and the
    // numbering to reach it.
    static constexpr HuntPanorama<C> panorama{
        .shots = {.count = &C::cameraPushCount,
                  .eye = &C::panoramaCamera,
                  .target = &C::panoramaTarget,
                  .holdTime = &C::panoramaDuration,
                  .loopIndex = &C::loopIndex,
                  .returnKey = C::kretourCameraJoueur,
                  .settings = kHuntFilmSettings,
                  .returnSettings = kHuntReturnSettings},
        .objects = &C::objectPile,
        .controller = &C::controller,
        .holder = &C::currentObject,
        .muted = &C::messagesMuted,
        .messageNumber = &C::messageNumber,
    };
    // `readyFlag` is the same member that `game` names as `armed`: `PollWin` declares no win
    // unless it equals 1. `PollWin` also starts this preparation again 25 s after a win.
    static constexpr HuntPreparation<C> preparation{.objects = &C::objectPile,
                                                  .holder = &C::currentObject,
                                                  .armed = &C::readyFlag,
                                                  .messageNumber = &C::messageNumber};
    // Read by the win poll, the result, the question, the answer and the countdown. The fields
    // must follow the order of their declaration in `HuntGame`, and most share one pointer type,
    // so swapping `count` and `goal` would still compile. With `rewardBase` 50000 and 42.7 s left,
    // `AffichResult` rounds down to 42, leaves 50042 in `shownNumber` and reports it. It then sets
    // `huntCount` to 0, which keeps the next poll from finding the same win again as long as the
    // goal is above 0.
    static constexpr HuntGame<C> game{.film = panorama,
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
                                    .chronoSize = &C::chronoSize,
                                    .rewardBase = C::kHuntPlace.rewardBase,
                                    .replayPlace = C::kHuntPlace.replayPlace,
                                    .winPollMs = C::kHuntPlace.winPollMs,
                                    .resultKind = ResultKind()};
    // Here `exits` is `clickablePile`, whereas `exits` in `game` is `exitPile`, the pile whose
    // entry 1 is reported on a no; the two must not be exchanged. `OnEvent` and `ClicObjet` share
    // this table, and so the latch and the recorded click.
    static constexpr HuntRecord<C> record{.latch = &C::eventLatch,
                                        .holder = &C::currentObject,
                                        .exits = &C::clickablePile,
                                        .exitIndex = &C::clickableIndex,
                                        .huntObjects = &C::huntObjectPile,
                                        .huntIndex = &C::huntObjectIndex,
                                        .click = &C::click,
                                        .clickedIndex = &C::clickedHuntIndex};
    // Used by `OnLoad` alone. The nested `exits` part borrows `loopIndex` and `currentObject`,
    // which the film uses too, so neither keeps a value from loading for later scripts.
    static constexpr HuntLoad<C> load{.player = &C::player,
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
                                              .clickKey = C::kClicJeu,
                                              .countAux = SecondPileSize()}};

    // `ClicJeu` and `Sortir` are separate scripts, and the answer to the question comes back under
    // the key `kSortir`. Both tables therefore name `clickableIndex`, the member they have in
    // common for the exit concerned.
    static constexpr ExitClick<C> exitClick{.exits = &C::clickablePile,
                                          .clicked = &C::click,
                                          .clickedHolder = &C::currentObject,
                                          .exitIndex = &C::clickableIndex,
                                          .answerKey = C::kSortir};
    // `pickValue` also serves as the destination in `game` and is handed to the music pick, so it
    // has to be filled just before it is read, as `HuntRejouer` does with entry 1 of `exitPile`.
    static constexpr LeaveAnswer<C> leave{.exitIndex = &C::clickableIndex,
                                        .destinations = &C::exitPile,
                                        .destination = &C::pickValue};
    // `Apparition` and `Reposition` run on this one table, which gives the keys of both.
    // `repositionParent` appears in no other table here, unlike `currentObject`, which the win's
    // particle effects and the gauge's fade overwrite.
    static constexpr PlayerPlacement<C> placement{.player = &C::player,
                                                .arrivalPoints = &C::appearancePile,
                                                .arrivalPoint = &C::currentObject,
                                                .destination = &C::repositionParent,
                                                .apparitionKey = C::kApparition,
                                                .repositionKey = C::kReposition};

    // `noiseIndex` belongs to this cycle alone among these tables, while `scratch` is shared with
    // the music pick and must not be relied on from one run to the next.
    static constexpr NoiseCycle<C> noiseCycle = HuntNoiseCycle<C>(&C::noiseIndex, &C::scratch);
    // The rounding comes from the scene's `kHuntPlace`; one that leaves out `musicRounding` gets
    // `PickRounding::FloorIntoPick`.
    static constexpr MusicPick<C> music = HuntMusic<C>(&C::musicHandle, &C::musicDraw, &C::pickValue, &C::scratch,
                                                        C::kHuntPlace.musicRounding);
};

}  // namespace qel::shared

// The entries (the scripts in slot order, then LogicActivate), the attributes and the module.
#define QEL_HUNT_FRAME(module, cls, scripts)                                                                   \
    const qel::Entry C::kEntries[] = {scripts(QEL_SCRIPT_ENTRY) QEL_ENTRY(C, LogicActivate, C::kLogicActivate)}; \
    const qel::Attribute<C> C::kAttributes[] = {QEL_HUNT_ATTRIBUTE_ROWS_};                                     \
    const qel::LevelInfo<C> C::kLevel{                                                                         \
        .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}}; \
    QEL_DEFINE_LEVEL(cls)                                                                                      \
    QEL_DEFINE_COPY(cls)                                                                                       \
    QEL_MODULE(module, cls, QEL_HUNT_ENTRY_POINTS)

// The rows `QEL_HUNT_FRAME` puts in `kAttributes`, each tying an attribute identifier to a member.
// A scene must declare all these members to compile, even `click2` and those named `attribute...`,
// which no role table here uses. `huntCount` is bound under `AID_1_184`, the way the room's
// elements raise and lower the count that `PollWin` compares with the goal; `huntGoal` has no row,
// so the scene has to supply it by other means. A row added here applies to every hunt that uses
// the frame.
#define QEL_HUNT_ATTRIBUTE_ROWS_                                                                               \
    {AID_3_30, &C::pulseSignal}, {AID_4_30, &C::attribute4_30}, {AID_4_192, &C::huntObjectPile},               \
        {AID_4_185, &C::attribute4_185}, {AID_OBJECT_PILE, &C::objectPile}, {AID_CONTROLLER, &C::controller},  \
        {AID_1_185, &C::attribute1_185}, {AID_1_184, &C::huntCount}, {AID_4_745, &C::attribute4_745},          \
        {AID_CLICKABLE_PILE, &C::clickablePile}, {AID_RANKING, &C::exitPile}, {AID_4_193, &C::appearancePile}, \
        {AID_SHADOW_LIGHTS_1, &C::shadowLights1}, {AID_SHADOW_LIGHTS_2, &C::shadowLights2},                    \
        {AID_3_743, &C::attribute3_743}, {AID_CLICK, &C::click}, {AID_CLICK_2, &C::click2},                     \
        {AID_4_494, &C::attribute4_494}, {AID_1_494, &C::camera}, {AID_SAVE_PILE, &C::savePile}

// Every script the hunts hold unchanged, on the named roles.
#define QEL_HUNT_SHARED_SCRIPTS()                                                                              \
    static_assert(qel::shared::HuntKeysInPlace<C>() && qel::shared::HuntSoundsInPlace<C>());                \
    using H = qel::shared::NamedHunt<C>;                                                                       \
    bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, H::saved); }      \
    bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, H::saved); }                \
    bool C::OnLoad(_UNIPARAM*) { return qel::shared::HuntOnLoad(*this, H::load); }                         \
    bool C::OnEvent(_UNIPARAM* p) { return qel::shared::HuntOnEvent(*this, p, H::record); }                \
    bool C::ClicObjet(_UNIPARAM*) { return qel::shared::HuntClicObjet(*this, H::record); }                 \
    bool C::OnValueChanged(_UNIPARAM*) { return qel::shared::ConsumeSignal(*this, pulseSignal); }          \
    bool C::Preparation(_UNIPARAM*) { return qel::shared::Preparation(*this, H::preparation); }            \
    bool C::finPreparation(_UNIPARAM*) { return qel::shared::EndPreparation(*this, H::preparation); }      \
    bool C::filmePanoramique(_UNIPARAM*) { return qel::shared::FilmPanorama(*this, H::panorama); }         \
    bool C::launchRotCamera(_UNIPARAM*) { return qel::shared::LaunchRotCamera(*this, H::panorama); }       \
    bool C::finPanoramique(_UNIPARAM*) { return qel::shared::EndPanorama(*this, H::panorama); }            \
    bool C::retourCameraJoueur(_UNIPARAM*) { return qel::shared::ReturnCamera(*this, H::panorama.shots); } \
    bool C::GestionEvenementLoFreq(_UNIPARAM*) { return qel::shared::PollWin(*this, H::game); }            \
    bool C::EffaceCompteur(_UNIPARAM*) { return qel::shared::EffaceCompteur(*this, H::game); }             \
    bool C::AffichResult(_UNIPARAM*) { return qel::shared::AffichResult(*this, H::game); }                 \
    bool C::Question(_UNIPARAM*) { return qel::shared::Question(*this, H::game); }                         \
    bool C::Rejouer(_UNIPARAM* p) { return qel::shared::HuntRejouer(*this, p, H::game); }                  \
    bool C::gestionChrono(_UNIPARAM*) { return qel::shared::GestionChrono(*this, H::game); }               \
    bool C::EteintParticulesCompteur(_UNIPARAM*) {                                                         \
        return qel::shared::EndParticleBurst(*this, kEteintParticulesCompteur, objectPile, qel::shared::kHuntTimeUpEffect, currentObject);\
    }                                                                                                      \
    bool C::ClicJeu(_UNIPARAM*) { return qel::shared::ClicJeu(*this, H::exitClick); }                      \
    bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, H::leave); }                       \
    bool C::Apparition(_UNIPARAM*) { return qel::shared::Apparition(*this, H::placement); }                \
    bool C::Reposition(_UNIPARAM*) { return qel::shared::Reposition(*this, H::placement); }                \
    bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, H::noiseCycle); }         \
    bool C::GestionMusiqueAmbiance(_UNIPARAM*) { return qel::shared::PlayMusicPick(*this, H::music); }
