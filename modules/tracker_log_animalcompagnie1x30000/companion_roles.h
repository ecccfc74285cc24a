/*
 * Describes the companion to the shared creature routines as compile-time structs of member
 * pointers and script keys, so that those routines can work on its members without knowing the
 * class. Roles that name the same member are coupled through it: kWalkChoice and kWalkStart share
 * walkTarget and walkAnim, while kFace, kSpeech, kClick and kMood share excitement. The scratch
 * members appear in many roles for unrelated values, so a value in one of them should not be
 * expected to outlast the script that put it there.
 */
#pragma once
// The companion's members and keys in the roles of the shared creature routines.
#include "companion_life.h"
#include "creature_body.h"
#include "creature_face.h"
#include "creature_talk.h"
#include "creature_walk.h"
#include "tracker_log_animalcompagnie1x30000.h"

namespace companion {

using C = QEL_MODULE_CLASS;
namespace qs = qel::shared;

inline constexpr double kMarcheDelay = 2990;  // ms after a walk ends
inline constexpr double kPlayReach = 350;     // a play starts only nearer to the anchor
inline constexpr double kPlayChance = 99;
inline constexpr double kFirstKindChance = 50;  // of the plays: a spot of AID_4_721
inline constexpr int32_t kFirstSpotEntry = 13;  // entries of AID_1_507's pile AID_4_772
inline constexpr int32_t kSecondSpotEntry = 18;
inline constexpr double kPlayLength = 12080;   // ms until FinJeJoue
inline constexpr double kShowUpDelay = 2080;   // ms until Japparais
inline constexpr double kNeedGrowth = 0.3;     // a tick
inline constexpr double kEventNeedDrop = 50;
inline constexpr double kCalmNeedDrop = 10;

// The three piles are filled by the species scripts, and other roles read the first two by entry
// number. Here and below, designated initialisers must keep the order in which the struct declares
// its fields, or the code does not compile.
inline constexpr qs::BodyPiles<C> kBody{.animations = &C::AID_4_542, .expressions = &C::AID_4_343,
                                        .parts = &C::AID_4_578};

// number, speed and repeat are the members that kClick and kIdle name too, so a reply or an idle
// row reaches the animation through them. Gestion reads animNumber 0 as no animation under way.
inline constexpr qs::BodyAnimation<C> kAnimation{.number = &C::animNumber, .speed = &C::animSpeed,
                                                 .repeat = &C::animRepeat, .handle = &C::animHandle,
                                                 .animations = &C::AID_4_542, .identifier = &C::scratch1,
                                                 .walking = &C::walking, .endKey = C::kBougeFin};

inline constexpr qs::Standing<C> kStanding{.animations = &C::AID_4_542, .identifier = &C::scratch1,
                                           .handle = &C::exprId};
// Holds a copy of kStanding, which therefore has to be defined above it; the same goes for
// kWalkEnd.
inline constexpr qs::Turning<C> kTurning{.avatar = &C::userAvatar, .angle = &C::scratch1, .size = &C::scratch2,
                                         .standing = kStanding};

inline constexpr qs::WalkStart<C> kWalkStart{.seTournerKey = C::kSeTourner, .finMarcheKey = C::kFinMarche,
                                             .marcheKey = C::kMarche, .target = &C::walkTarget,
                                             .animation = &C::walkAnim, .dexHandle = &C::dexHandle,
                                             .endKey = &C::walkEndKey, .walking = &C::walking, .slot = &C::scratch1,
                                             .timeout = &C::exprTime};

// AID_1_111 is also what Marche multiplies by 1.5 for its avatar test, so the value a walk leaves
// in it moves that threshold: 400 means beyond 600.
inline constexpr qs::WalkEnd<C> kWalkEnd{.ownKey = C::kFinMarche, .testFruitKey = C::kTestFruit,
                                         .seTournerKey = C::kSeTourner, .marcheKey = C::kMarche,
                                         .marcheDelay = kMarcheDelay, .dexHandle = &C::dexHandle,
                                         .walking = &C::walking, .approach = &C::AID_1_111,
                                         .usualApproach = &C::AID_2_111, .standing = kStanding};

// The kind must be scratch4, because Marche clears that member before choosing and reads it
// afterwards to decide whether to set off. Nothing between the two may use it for anything else.
inline constexpr qs::WalkChoice<C> kWalkChoice{.kind = &C::scratch4, .target = &C::walkTarget,
                                               .approach = &C::AID_1_111, .usualApproach = &C::AID_2_111,
                                               .pace = &C::AID_1_705, .animationNumber = &C::scratch5,
                                               .animations = &C::AID_4_542, .walkAnim = &C::walkAnim,
                                               .attention = &C::AID_1_286, .hunger = &C::AID_1_345,
                                               .fruit = &C::AID_1_520};

// exprHandle is kept apart from exprId because a blink overwrites exprId while an expression is
// still shown, and the blend back needs the handle of that expression. exprTime is also
// kWalkStart's timeout and an entry slot of kSpeech, so a blend time may be gone after either.
inline constexpr qs::Face<C> kFace{.firstKey = C::kCligneOeil, .expressions = &C::AID_4_343,
                                   .blinkRest = &C::AID_1_302, .blinkDraw = &C::blinkDraw,
                                   .blinkEndKey = &C::blinkEndKey, .exprId = &C::exprId, .exprHandle = &C::exprHandle,
                                   .weight = &C::exprWeight, .index = &C::exprIndex, .shownIndex = &C::shownExprIndex,
                                   .hold = &C::exprHold, .blendTime = &C::exprTime, .excitement = &C::excitement,
                                   .floorResult = &C::floorResult, .draw = &C::scratch1, .holdSlot = &C::scratch2};

// The first and last attributes bound one text cycle each, for instance 10 to 12 for idle and 40
// to 41 for needy in the test fixture. speechIndex and speechMode are shared with kClick and
// kTail, so a change to how one role uses them affects all three.
inline constexpr qs::Speech<C> kSpeech{
    .idleFirst = &C::AID_1_192, .idleLast = &C::AID_1_185, .needyFirst = &C::AID_1_193, .needyLast = &C::AID_1_191,
    .calmFirst = &C::AID_1_184, .calmLast = &C::AID_1_188, .excitedFirst = &C::AID_1_189,
    .excitedLast = &C::AID_1_190, .attention = &C::AID_1_286, .hunger = &C::AID_1_345, .mode = &C::speechMode,
    .index = &C::speechIndex, .silence = &C::silence, .walkUrge = &C::restlessness, .entryNumber = &C::entryNumber,
    .text = &C::speechText, .entryInfo = &C::entryInfo, .entrySlot4 = &C::scratch3, .entrySlot5 = &C::exprTime,
    .textTable = -1, .listener = &C::AID_1_439, .avatar = &C::userAvatar, .speechHandle = &C::speechHandle,
    .optionA = &C::AID_1_449, .optionB = &C::AID_1_450, .saidFlag = &C::AID_1_52, .talkMode = &C::AID_1_437,
    .seTournerKey = C::kSeTourner, .effect = &C::effectObject, .usualEffect = &C::AID_1_720,
    .excitedEffect = &C::AID_1_721, .hungryEffect = &C::AID_1_722, .excitement = &C::excitement,
    .floorResult = &C::floorResult, .dexHandle = &C::dexHandle, .walking = &C::walking, .marcheKey = C::kMarche};

// idleTime is the value Marche wants above 15 before it wanders, so the click reply and the wander
// walk are linked through it. The drop is taken from AID_1_286, whereas kEvent's goes to
// AID_1_345.
inline constexpr qs::ClickReply<C> kClick{
    .sinceClick = &C::idleTime, .walking = &C::walking, .excitement = &C::excitement,
    .floorResult = &C::floorResult, .draw = &C::scratch1, .mode = &C::speechMode, .index = &C::speechIndex,
    .need = &C::AID_1_286, .needDrop = kCalmNeedDrop, .needStopsAtZero = false, .number = &C::animNumber,
    .speed = &C::animSpeed, .repeat = &C::animRepeat, .excited = qs::kExcitedReplies};

inline constexpr qs::MoodEbb<C> kMood{.excitement = &C::excitement, .walkUrge = &C::restlessness,
                                      .walking = &C::walking};

// avatarDistance is measured at the start of Gestion, before the idle animation is chosen, so the
// choice works with this tick's distance.
inline constexpr qs::IdleAnimation<C> kIdle{.avatarDistance = &C::avatarDistance, .draw = &C::scratch1,
                                            .floorResult = &C::floorResult, .number = &C::animNumber,
                                            .speed = &C::animSpeed, .repeat = &C::animRepeat,
                                            .rows = qs::kCompanionIdles};

inline constexpr qs::TickTail<C> kTail{.effects = {&C::AID_1_720, &C::AID_1_721, &C::AID_1_722},
                                       .sinceClick = &C::idleTime, .silence = &C::silence, .index = &C::speechIndex,
                                       .avatarDistance = &C::avatarDistance, .draw = &C::scratch1,
                                       .mode = &C::speechMode};

// dx and distance share scratch1, so the x step has to be used up before a distance is measured.
// Init sets lastX and lastZ to 10000.
inline constexpr qs::WalkWatch<C> kWatch{.walking = &C::walking, .lastX = &C::lastPosX, .lastZ = &C::lastPosZ,
                                         .dx = &C::scratch1, .dz = &C::scratch2, .fruit = &C::AID_1_520,
                                         .walkTarget = &C::walkTarget, .distance = &C::scratch1};

// anchor is where the companion is put back after a play or when it is found hidden; home is the
// same for the avatar. playState is the member by which Gestion and Marche hold back while a play
// runs.
inline constexpr qs::Play<C> kPlay{.japparaisKey = C::kJapparais, .finJeJoueKey = C::kFinJeJoue,
                                   .reactiveJeuKey = C::kReactiveJeu, .anchor = &C::AID_1_727,
                                   .home = &C::AID_1_507, .avatar = &C::userAvatar, .playState = &C::playState,
                                   .playSpot = &C::playSpot, .shown = &C::scratch4};

inline constexpr qs::CompanionEvent<C> kEvent{.partner = &C::AID_1_494, .need = &C::AID_1_345,
                                              .needDrop = kEventNeedDrop, .dexHandle = &C::dexHandle};

}  // namespace companion
