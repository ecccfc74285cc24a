/*
 * Binds the class's members and script keys to the slots that the shared creature routines work
 * through. Each constant table serves one group of routines, and the class's methods pass it along
 * with the object, so the routines read and write the Pibuo's own members. Tables that name the
 * same member share its state: animIndex links the idle choice, the click reply, the slap and the
 * animation that is played. Scratch members such as tempA stand in several tables, so a value left
 * there may be gone after a call to another routine.
 */
#pragma once
// The Pibuo of place 1003's members and keys in the roles of the shared creature routines.
#include "Tracker_log_pibuo1003.h"
#include "creature_body.h"
#include "creature_face.h"
#include "creature_startup.h"
#include "creature_talk.h"
#include "creature_walk.h"
#include "pibuo_idle.h"
#include "pibuo_slap.h"

namespace pibuo1003 {

using C = CTracker_log_pibuo1003;
namespace qs = qel::shared;

inline constexpr double kMarcheDelay = 2990;  // ms from a walk's end to the next walk decision
// Passed to SetOff by Marche. MarcheForce and BaffeFin start their walks through StartDex, without
// this limit.
inline constexpr double kWalkTimeout = 30150;
// Compared for equality, so states 3 and 5 still allow the slap. BaffeFin tests for a state above
// 0 instead, which includes 4.
inline constexpr double kNoSlapState = 4;  // behaviourState: the Pibuo does not slap

// OnLoadPerso, Marche and Bouge1 read bodyAnims by entry number, so a body put on through this
// table needs its walks at 11 and 16 and the chase change at 36.
inline constexpr qs::BodyPiles<C> kBody{.animations = &C::bodyAnims, .expressions = &C::faceExpressions,
                                        .parts = &C::auxAnimIds};
inline constexpr qs::CreatureStartup<C> kStartup{
    .species = &C::species, .code = 96, .body = &C::DuraravaruActivate, .clicKey = C::kClic};

// The end key matters: BougeFin puts animIndex back to 0, and until then Gestion picks no new idle
// animation.
inline constexpr qs::BodyAnimation<C> kAnimation{.number = &C::animIndex, .speed = &C::animSpeed,
                                                 .repeat = &C::animRepeat, .handle = &C::bodyAnimHandle,
                                                 .animations = &C::bodyAnims, .identifier = &C::tempA,
                                                 .walking = &C::walking, .endKey = C::kBougeFin};

// Used by both kTurning and kWalkEnd. Its handle slot, expressionId, is also the exprId of kFace,
// so a write through one table replaces what the other left.
inline constexpr qs::Standing<C> kStanding{.animations = &C::bodyAnims, .identifier = &C::tempA,
                                           .handle = &C::expressionId};
// The angle and the identifier in kStanding are both tempA, so the angle has to be used before the
// standing animation is looked up.
inline constexpr qs::Turning<C> kTurning{.avatar = &C::localPlayer, .angle = &C::tempA, .size = &C::tempB,
                                         .standing = kStanding};

// Marche must set walkTarget and walkAnimId before SetOff gets this table. The end key is a member
// here, not a constant, because MarcheForce and BaffeFin also set it for the walks they start
// themselves.
inline constexpr qs::WalkStart<C> kWalkStart{.seTournerKey = C::kSeTourner, .finMarcheKey = C::kFinMarche,
                                             .marcheKey = C::kMarche, .target = &C::walkTarget,
                                             .animation = &C::walkAnimId, .dexHandle = &C::walkHandle,
                                             .endKey = &C::walkEndKey, .walking = &C::walking, .slot = &C::tempA};

// The script list has no key for testFruitKey, hence -1. The two approach members are the pair
// Marche uses: with a followDistance of 200, the next decision sets off only when the player is
// farther than 300.
inline constexpr qs::WalkEnd<C> kWalkEnd{.ownKey = C::kFinMarche, .testFruitKey = -1,
                                         .seTournerKey = C::kSeTourner, .marcheKey = C::kMarche,
                                         .marcheDelay = kMarcheDelay, .dexHandle = &C::walkHandle,
                                         .walking = &C::walking, .approach = &C::followDistance,
                                         .usualApproach = &C::defaultFollowDistance, .standing = kStanding};

// Only the first face key is given, and the face scripts stand together in the script list from
// there, so keep them adjacent and in order. The weight doubles as the sign of a neutral face at
// 0.
inline constexpr qs::Face<C> kFace{.firstKey = C::kCligneOeil, .expressions = &C::faceExpressions,
                                   .blinkRest = &C::blinkStrength, .blinkDraw = &C::blinkRoll,
                                   .blinkEndKey = &C::blinkEndKey, .exprId = &C::expressionId,
                                   .exprHandle = &C::expressionHandle, .weight = &C::expressionWeight,
                                   .index = &C::expressionIndex, .shownIndex = &C::lastExpressionIndex,
                                   .hold = &C::expressionHoldTime, .blendTime = &C::blendTime,
                                   .excitement = &C::excitement, .floorResult = &C::randomChoice, .draw = &C::tempA,
                                   .holdSlot = &C::tempB};

// Its talk urge is raised by nothing of its own: the chatter stays silent but for the world.
inline constexpr qs::Speech<C> kSpeech{
    .idleFirst = &C::chatTextFirst, .idleLast = &C::chatTextLast, .needyFirst = &C::needTextFirst,
    .needyLast = &C::needTextLast, .calmFirst = &C::clickTextFirst, .calmLast = &C::clickTextLast,
    .excitedFirst = &C::excitedTextFirst, .excitedLast = &C::excitedTextLast, .attention = &C::attentionNeed,
    .hunger = &C::hunger, .mode = &C::speechKind, .index = &C::speechIndex, .silence = &C::talkUrge,
    .walkUrge = &C::speechReset, .entryNumber = &C::speechNumber, .text = &C::speechEntry,
    .entryInfo = &C::speechEntryInfo, .entrySlot4 = &C::tempC, .entrySlot5 = &C::blendTime, .textTable = -1,
    .listener = &C::talkPartner, .avatar = &C::localPlayer, .speechHandle = &C::speechHandle,
    .optionA = &C::speechOptionA, .optionB = &C::speechOptionB, .saidFlag = &C::talkFlag, .talkMode = &C::talkMode,
    .seTournerKey = C::kSeTourner, .effect = &C::speechEffect};

// Its cross replies: entry 37 at a whole excitement of 4, 36 above.
inline constexpr qs::ClickReply<C> kClick{
    .sinceClick = &C::ticksSinceClick, .walking = &C::walking, .excitement = &C::excitement,
    .floorResult = &C::randomChoice, .draw = &C::tempA, .mode = &C::speechKind, .index = &C::speechIndex,
    .need = &C::attentionNeed, .needDrop = 10, .needStopsAtZero = false, .number = &C::animIndex,
    .speed = &C::animSpeed, .repeat = &C::animRepeat, .excited = {37, 36, 36, 36, 36}};

// Attaque, Baffe and BruitBaffe are shared routines, while baffeFinKey leads to the class's own
// BaffeFin, which moves the player and decides where the Pibuo walks next.
inline constexpr qs::Slap<C> kSlap{.attaqueKey = C::kAttaque, .bougeFinKey = C::kBougeFin,
                                   .baffeFinKey = C::kBaffeFin, .bruitBaffeKey = C::kBruitBaffe,
                                   .soundIndex = C::kSlapSound, .avatar = &C::localPlayer,
                                   .distance = &C::playerDistance, .number = &C::animIndex, .speed = &C::animSpeed,
                                   .repeat = &C::animRepeat, .handle = &C::bodyAnimHandle,
                                   .animations = &C::bodyAnims, .identifier = &C::tempA};

// Gestion measures playerDistance before it uses this table, and the choice must come before its
// calls to Bouge and Parle, which work from the animIndex and speechKind named here.
inline constexpr qs::IdleByDistance<C> kIdle{.distance = &C::playerDistance, .draw = &C::tempA,
                                             .floorResult = &C::randomChoice, .number = &C::animIndex,
                                             .speed = &C::animSpeed, .repeat = &C::animRepeat, .mode = &C::speechKind};

}  // namespace pibuo1003
