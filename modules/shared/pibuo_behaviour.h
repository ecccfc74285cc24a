#pragma once
// The behaviour every Pibuo on the room base holds over members it names alike (the roaming
// Pibuos and the Pibuo villager): the roles of its shared body, face, talk, click and slap
// routines; its start-up (OnLoadPerso: the slap watch, the blink and the tick on their timers,
// the walk animation, the first return target, the walk-choice timer); the walk-choice count that
// switches the return target every 30 runs (GestionMarche); the behaviour tick (Gestion: the
// face, the idle animation and talk by the player's distance, the stuck walk put back home); the
// walks to the player and home (VaVersJoueur, VaVersCible) and the end of the walk home
// (FinVaVersCible); and the part of each Pibuo's own Marche that keeps it home or sends it there.
// Each Pibuo gives its own timer periods, click, slap reach and Marche; the script methods it
// holds as they are come from one macro.
//
//   constexpr qel::shared::PibuoStartup kStartup{.attaque = 803, .cligneOeil = 3037, .gestion = 3047,
//                                                .gestionMarche = 997};
//   QEL_PIBUO_SHARED_SCRIPT_BODIES
//   bool C::OnLoadPerso(_UNIPARAM*) { return qel::shared::PibuoOnLoadPerso(*this, kStartup); }
//   bool C::Marche(_UNIPARAM*) { ...; qel::shared::StayOrGoHome(*this, scratch1); ... }
#include "QelData.h"
#include "creature_body.h"
#include "creature_face.h"
#include "creature_talk.h"
#include "creature_walk.h"
#include "effect_routines.h"
#include "pibuo_idle.h"
#include "pibuo_slap.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_placement.h"

// The Pibuos' script methods in slot order after the base's LogicActivate; their keys stand at
// identifier indexes 2 on.
#define QEL_PIBUO_SCRIPTS(X)                                                                                   \
    X(DuraravaruActivate) X(OnLoadPerso) X(GestionMarche) X(Gestion) X(Clic) X(Parle) X(Bouge) X(BougeFin)     \
    QEL_CREATURE_FACE_SCRIPTS(X) X(Marche) X(VaVersJoueur) X(VaVersCible) X(FinVaVersCible) X(FinMarche)       \
    X(SeTourner) X(OnValueChanged) X(Attaque) X(Baffe) X(BaffeFin) X(BruitBaffe) X(OnLoad)

namespace qel::shared {

// ---------------------------------------------------------------- roles

template <class C>
inline constexpr BodyPiles<C> kPibuoBody{.animations = &C::bodyAnims, .expressions = &C::faceExpressions,
                                         .parts = &C::auxAnimIds};

template <class C>
inline constexpr BodyAnimation<C> kPibuoAnimation{.number = &C::animNumber, .speed = &C::animSpeed,
                                                  .repeat = &C::animRepeat, .handle = &C::animHandle,
                                                  .animations = &C::bodyAnims, .identifier = &C::scratch1,
                                                  .walking = &C::walking, .endKey = C::kBougeFin};

template <class C>
inline constexpr Standing<C> kPibuoStanding{.animations = &C::bodyAnims, .identifier = &C::scratch1,
                                            .handle = &C::exprId};
template <class C>
inline constexpr Turning<C> kPibuoTurning{.avatar = &C::userAvatar, .angle = &C::scratch1, .size = &C::scratch2,
                                          .standing = kPibuoStanding<C>};

inline constexpr double kPibuoMarcheDelay = 2990;  // ms from a walk's end to the next Marche

// A Pibuo stops where it is: no standing animation at the end of its walks.
template <class C>
inline constexpr WalkEnd<C> kPibuoWalkEnd{.ownKey = C::kFinMarche, .testFruitKey = -1,
                                          .seTournerKey = C::kSeTourner, .marcheKey = C::kMarche,
                                          .marcheDelay = kPibuoMarcheDelay, .dexHandle = &C::dexHandle,
                                          .walking = &C::walking, .approach = &C::followDistance,
                                          .usualApproach = &C::defaultFollowDistance,
                                          .standing = kPibuoStanding<C>, .stand = false};

template <class C>
inline constexpr Face<C> kPibuoFace{.firstKey = C::kCligneOeil, .expressions = &C::faceExpressions,
                                    .blinkRest = &C::blinkStrength, .blinkDraw = &C::blinkDraw,
                                    .blinkEndKey = &C::blinkEndKey, .exprId = &C::exprId,
                                    .exprHandle = &C::exprHandle, .weight = &C::exprWeight, .index = &C::exprIndex,
                                    .shownIndex = &C::shownExprIndex, .hold = &C::exprHold,
                                    .blendTime = &C::exprTime, .excitement = &C::excitement,
                                    .floorResult = &C::floorResult, .draw = &C::scratch1, .holdSlot = &C::scratch2};

// A Pibuo's line puffs its one effect, and a reply's line leaves its walk alone.
template <class C>
inline constexpr Speech<C> kPibuoSpeech{
    .idleFirst = &C::chatTextFirst, .idleLast = &C::chatTextLast, .needyFirst = &C::needTextFirst,
    .needyLast = &C::needTextLast, .calmFirst = &C::clickTextFirst, .calmLast = &C::clickTextLast,
    .excitedFirst = &C::excitedTextFirst, .excitedLast = &C::excitedTextLast, .attention = &C::attentionNeed,
    .hunger = &C::hunger, .mode = &C::speechMode, .index = &C::speechIndex, .silence = &C::silence,
    .walkUrge = &C::restlessness, .entryNumber = &C::entryNumber, .text = &C::speechText,
    .entryInfo = &C::entryInfo, .entrySlot4 = &C::scratch3, .entrySlot5 = &C::exprTime, .textTable = -1,
    .listener = &C::talkPartner, .avatar = &C::userAvatar, .speechHandle = &C::speechHandle,
    .optionA = &C::speechOptionA, .optionB = &C::speechOptionB, .saidFlag = &C::talkFlag,
    .talkMode = &C::talkMode, .seTournerKey = C::kSeTourner, .effect = &C::effectObject};

// A click while a Pibuo walks up to the player (walk mode 1) is ignored; only the roaming Pibuos
// ever walk up to the player.
template <class C>
inline constexpr ClickReply<C> kPibuoClick{
    .sinceClick = &C::idleTime, .approaching = &C::walkMode, .walking = &C::walking,
    .excitement = &C::excitement, .floorResult = &C::floorResult, .draw = &C::scratch1, .mode = &C::speechMode,
    .index = &C::speechIndex, .need = &C::attentionNeed, .needDrop = 10, .needStopsAtZero = false,
    .number = &C::animNumber, .speed = &C::animSpeed, .repeat = &C::animRepeat, .excited = kExcitedReplies};

template <class C>
inline constexpr Slap<C> kPibuoSlap{.attaqueKey = C::kAttaque, .bougeFinKey = C::kBougeFin,
                                    .baffeFinKey = C::kBaffeFin, .bruitBaffeKey = C::kBruitBaffe,
                                    .soundIndex = C::kSlapSound, .avatar = &C::userAvatar,
                                    .distance = &C::playerDistance, .number = &C::animNumber,
                                    .speed = &C::animSpeed, .repeat = &C::animRepeat, .handle = &C::animHandle,
                                    .animations = &C::bodyAnims, .identifier = &C::scratch1};

template <class C>
inline constexpr SlapReturn<C> kPibuoSlapReturn{.victim = &C::slapVictim, .destination = &C::slapDestination,
                                                .returnTarget = &C::returnTarget, .walkTarget = &C::walkTarget,
                                                .walkAnim = &C::walkAnim, .dexHandle = &C::dexHandle,
                                                .dexEndKey = &C::dexEndKey, .marcheKey = C::kMarche,
                                                .finMarcheKey = C::kFinMarche};

// ---------------------------------------------------------------- start-up

// The periods of a Pibuo's timers, in ms.
struct PibuoStartup {
    double attaque, cligneOeil, gestion, gestionMarche;
    bool forgetsLastPosition = false;  // the villager's first stuck look starts from -10000
};

inline constexpr double kForgottenPosition = -10000;

template <class C>
bool PibuoOnLoadPerso(C& self, const PibuoStartup& r) {
    if (!self.surface) return false;
    using namespace qel::lpi;
    self.userAvatar = LocalUser(self);
    self.lpi(STARTLOGIC, self.key(C::kAttaque), r.attaque, -1, qel::InOut(self.scratch1));
    self.lpi(STARTLOGIC, self.key(C::kCligneOeil), r.cligneOeil, -1, qel::InOut(self.scratch1));
    self.lpi(STARTLOGIC, self.key(C::kGestion), r.gestion, -1, qel::InOut(self.scratch1));
    if (r.forgetsLastPosition) self.lastPosX = self.lastPosZ = QelData(kForgottenPosition);
    self.lpi(UPDATEPOSITION, qel::OwnObject(self), 1);
    self.bodyAnims.PileEntry(qel::Floor(self.walkAnimSlot), self.walkAnim);
    self.returnTarget = self.targetObject;
    self.lpi(STARTLOGIC, self.key(C::kGestionMarche), r.gestionMarche, -1, QelData());
    return true;
}

// ---------------------------------------------------------------- walk choices

inline constexpr double kPibuoReturnSwitch = 30;  // GestionMarche runs between two changes of the return target

// Every 30 runs the return target after a slap changes: the home first, then 1 and 2 in turn.
template <class C>
bool PibuoGestionMarche(C& self) {
    if (!self.surface) return false;
    self.marcheCount = self.marcheCount + QelData(1.0);
    if (self.marcheCount >= QelData(kPibuoReturnSwitch)) {
        self.marcheCount = QelData(0.0);
        self.returnTarget = QelData(self.returnTarget == QelData(1.0) ? 2.0 : 1.0);
    }
    self.Marche(nullptr);
    return true;
}

inline constexpr double kPibuoHomeReach = 400;  // within it (or at it), home
inline constexpr double kPibuoHomeDelay = 920;  // ms before the walk home starts

// Farther than 400 from home the Pibuo is sent home once (walk mode 2) until it is home again;
// home it stands and turns to the player. `distance` takes the distance to home.
template <class C>
void StayOrGoHome(C& self, QelData& distance) {
    using namespace qel::lpi;
    self.lpi(GETDISTANCE2D, qel::OwnObject(self), self.targetObject, qel::InOut(distance));
    if (distance > QelData(kPibuoHomeReach)) {
        if (!(self.walkMode == QelData(2.0))) {
            self.walkMode = QelData(2.0);
            self.lpi(STOPDEX, qel::InOut(self.dexHandle));
            self.lpi(STARTLOGIC, self.key(C::kVaVersCible), kPibuoHomeDelay, -1, QelData());
        }
        return;
    }
    self.walkMode = QelData(0.0);
    self.walking = QelData(0.0);
    self.lpi(STARTLOGIC, self.key(C::kSeTourner), kWalkTurnDelay, -1, QelData());
}

// ---------------------------------------------------------------- walks

// A walk that runs no method at its end, with the approach distance back to the usual one.
template <class C>
struct PibuoWalk {
    int32_t ownKey;
    QelData C::*target;
    double animation;  // entry of the animation pile
    double pace;       // AID_1_705, which nothing reads back
};
template <class C>
inline constexpr PibuoWalk<C> kPibuoToPlayer{.ownKey = C::kVaVersJoueur, .target = &C::userAvatar,
                                             .animation = 16, .pace = 0.7};
template <class C>
inline constexpr PibuoWalk<C> kPibuoHome{.ownKey = C::kVaVersCible, .target = &C::targetObject, .animation = 6,
                                         .pace = 0.6};

template <class C>
bool PibuoGoTo(C& self, const PibuoWalk<C>& r) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(r.ownKey));
    self.lpi(qel::lpi::STOPLOGIC, self.key(C::kSeTourner));
    self.walkTarget = self.*r.target;
    self.followDistance = self.defaultFollowDistance;
    self.walkAnimNumber = QelData(r.animation);
    self.walkSpeed = QelData(r.pace);
    self.bodyAnims.PileEntry(qel::Floor(self.walkAnimNumber), self.walkAnim);
    self.dexEndKey = QelData();
    StartDex(self, self.walkTarget, self.walkAnim, self.dexHandle, self.dexEndKey);
    self.walking = QelData(1.0);
    return true;
}

template <class C>
bool PibuoFinVaVersCible(C& self) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(C::kFinVaVersCible));
    self.walkMode = QelData(0.0);
    self.walking = QelData(0.0);
    self.lpi(qel::lpi::STARTLOGIC, self.key(C::kSeTourner), kWalkTurnDelay, -1, QelData());
    return true;
}

// ---------------------------------------------------------------- the behaviour tick

template <class C>
inline constexpr IdleByDistance<C> kPibuoIdle{.distance = &C::playerDistance, .draw = &C::scratch1,
                                              .floorResult = &C::floorResult, .number = &C::animNumber,
                                              .speed = &C::animSpeed, .repeat = &C::animRepeat,
                                              .mode = &C::speechMode};

// The face when it is neutral; standing, an idle animation by the player's distance and a line;
// walking, the stuck look: a walk that moved less than 20 puts the Pibuo back on its home
// element, and the walk itself goes on, so the next tick looks again. x and z are the room base's
// position values, which UPDATEPOSITION refreshes.
template <class C>
bool PibuoGestion(C& self, const QelData& x, const QelData& z) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::GETDISTANCE2D, qel::OwnObject(self), self.userAvatar, qel::InOut(self.playerDistance));
    if (self.exprWeight == QelData(0.0)) self.Expression(nullptr);
    if (self.animNumber == QelData(0.0) && self.walking == QelData(0.0)) {
        ChooseIdleByDistance(self, kPibuoIdle<C>, FarIdle::PlayAtOnce);
        self.Bouge(nullptr);
        self.Parle(nullptr);
    }
    if (self.walking == QelData(1.0)) {
        const QelData moved = MovedSinceLastLook(self, x, z, self.lastPosX, self.lastPosZ, self.scratch1, self.scratch3);
        if (moved < QelData(kStuckMove)) {
            QelData own = qel::OwnObject(self);
            PlacePlayer(self, own, [&self]() -> const QelData& { return self.targetObject; });
        }
    }
    return true;
}

}  // namespace qel::shared

// The script methods every Pibuo holds as they are, over its roles, for a source file where C
// names its class and qs is qel::shared; it defines the rest (OnLoad, OnLoadPerso, Clic, Marche
// and the slap's four, which take its own start-up, periods, click and reach).
#define QEL_PIBUO_SHARED_SCRIPT_BODIES                                                                               \
    bool C::DuraravaruActivate(_UNIPARAM*) { return qs::ActivateBody(*this, qs::kPibuoBody<C>, kDuraravaruBlock); } \
    bool C::GestionMarche(_UNIPARAM*) { return qs::PibuoGestionMarche(*this); }                                     \
    bool C::Gestion(_UNIPARAM*) { return qs::PibuoGestion(*this, baseValue[BASE_POS_X], baseValue[BASE_POS_Z]); }   \
    bool C::Parle(_UNIPARAM*) { return qs::Parle(*this, qs::kPibuoSpeech<C>); }                                     \
    bool C::Bouge(_UNIPARAM*) {                                                                                     \
        return qs::Bouge(*this, qs::kPibuoAnimation<C>, qs::BougeRule::StandingAndAsked);                           \
    }                                                                                                               \
    bool C::BougeFin(_UNIPARAM*) { return qs::EndFlag(*this, animNumber); }                                         \
    bool C::CligneOeil(_UNIPARAM*) { return qs::CligneOeil(*this, qs::kPibuoFace<C>); }                             \
    bool C::SortieCligneOeil(_UNIPARAM*) { return qs::SortieCligneOeil(*this, qs::kPibuoFace<C>); }                 \
    bool C::Expression(_UNIPARAM*) { return qs::PibuoExpression(*this, qs::kPibuoFace<C>); }                        \
    bool C::FinExpression(_UNIPARAM*) { return qs::FinExpression(*this, qs::kPibuoFace<C>); }                       \
    bool C::RetourExpression(_UNIPARAM*) { return qs::RetourExpression(*this, qs::kPibuoFace<C>); }                 \
    bool C::FinRetourExpression(_UNIPARAM*) { return qs::EndFlag(*this, exprWeight); }                              \
    bool C::VaVersJoueur(_UNIPARAM*) { return qs::PibuoGoTo(*this, qs::kPibuoToPlayer<C>); }                        \
    bool C::VaVersCible(_UNIPARAM*) { return qs::PibuoGoTo(*this, qs::kPibuoHome<C>); }                             \
    bool C::FinVaVersCible(_UNIPARAM*) { return qs::PibuoFinVaVersCible(*this); }                                   \
    bool C::FinMarche(_UNIPARAM*) { return qs::FinMarche(*this, qs::kPibuoWalkEnd<C>); }                            \
    bool C::SeTourner(_UNIPARAM*) { return qs::SeTourner(*this, qs::kPibuoTurning<C>); }                            \
    /* The change message of AID_3_703 arrives here and changes nothing. */                                         \
    bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }
