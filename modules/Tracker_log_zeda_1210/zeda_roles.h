/*
 * Binds the Zeda's members and script keys to the role tables of the shared creature routines,
 * which are templates over the creature class. A script passes itself and a table, as in
 * qs::PlayIdle(*this, kIdle), and the routine works on the instance through the member pointers.
 * The tables are compile-time constants, so the state stays in the Zeda. Routines hand results to
 * one another through members that several tables name, such as animIndex or speechKind. Scratch
 * members such as tempA and loopIndex also fill many roles, so a value left there should not be
 * relied on after a shared routine has run.
 */
#pragma once
// The Zeda's members and keys in the roles of the shared creature routines.
#include "Tracker_log_zeda_1210.h"
#include "companion_life.h"
#include "creature_body.h"
#include "creature_face.h"
#include "creature_startup.h"
#include "creature_talk.h"
#include "creature_walk.h"
#include "zeda_fall.h"

namespace zeda {

using C = CTracker_log_zeda_1210;
namespace qs = qel::shared;

inline constexpr double kMarcheDelay = 2990;  // ms from a walk's end to the next walk decision
// Marche uses this limit to choose a fruit and Gestion to break off a walk for another one. Both
// compare with less than, so a fruit at exactly 5000 is out of reach.
inline constexpr double kFruitReach = 5000;

inline constexpr qs::BodyPiles<C> kBody{.animations = &C::bodyAnims, .expressions = &C::faceExpressions,
                                        .parts = &C::auxAnimIds};
inline constexpr qs::CreatureStartup<C> kStartup{
    .species = &C::species, .code = 93, .body = &C::ZedaActivate, .clicKey = C::kClic};

// The Zeda's scripts round an entry's number down through FLOOR, into loopIndex.
inline constexpr qs::BodyAnimation<C> kAnimation{
    .number = &C::animIndex, .speed = &C::animSpeed, .repeat = &C::animRepeat, .handle = &C::bodyAnimHandle,
    .animations = &C::bodyAnims, .identifier = &C::tempA, .walking = &C::walking, .endKey = C::kBougeFin,
    .floorSlot = &C::loopIndex};

// kTurning and kWalkEnd take a copy of this table, so it has to be defined before them.
inline constexpr qs::Standing<C> kStanding{.animations = &C::bodyAnims, .identifier = &C::tempA,
                                           .handle = &C::expressionId};
inline constexpr qs::Turning<C> kTurning{.avatar = &C::localPlayer, .angle = &C::tempA, .size = &C::tempB,
                                         .standing = kStanding};

// Marche must have filled walkTarget and walkAnimId before it hands this table to SetOff, which
// finds the target and the animation only through these pointers.
inline constexpr qs::WalkStart<C> kWalkStart{.seTournerKey = C::kSeTourner, .finMarcheKey = C::kFinMarche,
                                             .marcheKey = C::kMarche, .target = &C::walkTarget,
                                             .animation = &C::walkAnimId, .dexHandle = &C::walkHandle,
                                             .endKey = &C::walkEndKey, .walking = &C::walking, .slot = &C::tempA};

// Marche lowers followDistance to 30 for a fruit and later compares the player's distance with
// followDistance * 1.5 before it assigns the default again. A leftover 30 would drop that
// threshold to 45, which is why the walk's end is given both the current and the usual approach.
inline constexpr qs::WalkEnd<C> kWalkEnd{.ownKey = C::kFinMarche, .testFruitKey = C::kTestFruit,
                                         .seTournerKey = C::kSeTourner, .marcheKey = C::kMarche,
                                         .marcheDelay = kMarcheDelay, .dexHandle = &C::walkHandle,
                                         .walking = &C::walking, .approach = &C::followDistance,
                                         .usualApproach = &C::defaultFollowDistance, .standing = kStanding};

// loopIndex receives the floored numbers here and also counts the fruit loops of Gestion and
// Marche, so a face routine run inside such a loop could upset the count.
inline constexpr qs::Face<C> kFace{.firstKey = C::kCligneOeil, .expressions = &C::faceExpressions,
                                   .blinkRest = &C::blinkStrength, .blinkDraw = &C::blinkRoll,
                                   .blinkEndKey = &C::blinkEndKey, .exprId = &C::expressionId,
                                   .exprHandle = &C::expressionHandle, .weight = &C::expressionWeight,
                                   .index = &C::expressionIndex, .shownIndex = &C::lastExpressionIndex,
                                   .hold = &C::expressionHoldTime, .blendTime = &C::blendTime,
                                   .excitement = &C::excitement, .floorResult = &C::loopIndex, .draw = &C::tempA,
                                   .holdSlot = &C::tempB, .entryFloor = &C::loopIndex};

// The entry slots reuse tempC and blendTime, and blendTime is also the face's blend time. The
// effect slot is itemTemp, where OnEvent keeps the touched fruit, so OnEvent finishes its pile
// search before it calls SayLine.
inline constexpr qs::Speech<C> kSpeech{
    .idleFirst = &C::chatTextFirst, .idleLast = &C::chatTextLast, .needyFirst = &C::needTextFirst,
    .needyLast = &C::needTextLast, .calmFirst = &C::clickTextFirst, .calmLast = &C::clickTextLast,
    .excitedFirst = &C::excitedTextFirst, .excitedLast = &C::excitedTextLast, .attention = &C::attentionNeed,
    .hunger = &C::hunger, .mode = &C::speechKind, .index = &C::speechIndex, .silence = &C::talkUrge,
    .walkUrge = &C::idleTime, .entryNumber = &C::speechNumber, .text = &C::speechEntry,
    .entryInfo = &C::speechEntryInfo, .entrySlot4 = &C::tempC, .entrySlot5 = &C::blendTime,
    .textTable = C::kTextTable, .listener = &C::talkPartner, .avatar = &C::localPlayer,
    .speechHandle = &C::speechHandle, .optionA = &C::speechOptionA, .optionB = &C::speechOptionB,
    .saidFlag = &C::talkFlag, .talkMode = &C::talkMode, .seTournerKey = C::kSeTourner, .effect = &C::itemTemp,
    .usualEffect = &C::effectObject1, .excitedEffect = &C::effectObject2, .hungryEffect = &C::effectObject3,
    .excitement = &C::excitement, .floorResult = &C::loopIndex, .dexHandle = &C::walkHandle,
    .walking = &C::walking, .marcheKey = C::kMarche};

// The need has no floor at zero: a click at an attentionNeed of 4 leaves -6, whereas OnEvent holds
// hunger at 0 or above.
inline constexpr qs::ClickReply<C> kClick{
    .sinceClick = &C::ticksSinceClick, .walking = &C::walking, .excitement = &C::excitement,
    .floorResult = &C::loopIndex, .draw = &C::tempA, .mode = &C::speechKind, .index = &C::speechIndex,
    .need = &C::attentionNeed, .needDrop = 10, .needStopsAtZero = false, .number = &C::animIndex,
    .speed = &C::animSpeed, .repeat = &C::animRepeat, .excited = qs::kExcitedReplies};

// The Zeda's urge to walk (idleTime) grows without a cap.
inline constexpr qs::MoodEbb<C> kMood{.excitement = &C::excitement, .walkUrge = &C::idleTime,
                                      .walking = &C::walking, .urgeCapped = false};

// number, speed and repeat are the members kAnimation names too, so the idle choice reaches the
// animation through them. Gestion asks for an idle only while animIndex and walking are both 0.
inline constexpr qs::IdleAnimation<C> kIdle{.avatarDistance = &C::playerDistance, .draw = &C::tempA,
                                            .floorResult = &C::loopIndex, .number = &C::animIndex,
                                            .speed = &C::animSpeed, .repeat = &C::animRepeat,
                                            .rows = qs::kCompanionIdles};

// The distance is the one Gestion measures at the start of the tick, so that measurement has to
// come before RunTickTail.
inline constexpr qs::TickTail<C> kTail{.effects = {&C::effectObject1, &C::effectObject2, &C::effectObject3},
                                       .sinceClick = &C::ticksSinceClick, .silence = &C::talkUrge,
                                       .index = &C::speechIndex, .avatarDistance = &C::playerDistance,
                                       .draw = &C::tempA, .mode = &C::speechKind};

inline constexpr qs::FallWatch<C> kFall{.ownKey = C::kTestChuteVide, .fallback = &C::fallbackParent,
                                        .x = &C::tempA, .y = &C::tempB, .z = &C::tempC};

}  // namespace zeda
