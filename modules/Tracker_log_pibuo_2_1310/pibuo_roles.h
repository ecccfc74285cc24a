#pragma once
// The Pibuo's members and keys in the roles of the shared creature routines, and what differs
// from build to build.
#include "Tracker_log_pibuo_2_1310.h"
#include "creature_body.h"
#include "creature_face.h"
#include "creature_talk.h"
#include "creature_walk.h"
#include "pibuo_slap.h"

namespace pibuo {

using C = QEL_MODULE_CLASS;
namespace qs = qel::shared;

// The start-up periods of the build, in ms.
#ifdef QEL_PIBUO_TWO_ZONES
inline constexpr double kAttaquePeriod = 800, kCligneOeilPeriod = 3033, kGestionPeriod = 3050,
                        kGestionMarchePeriod = 990;
#else
inline constexpr double kAttaquePeriod = 803, kCligneOeilPeriod = 3037, kGestionPeriod = 3047,
                        kGestionMarchePeriod = 997;
#endif

inline constexpr double kMarcheDelay = 2990;  // ms from a walk's end to the next Marche

inline constexpr qs::BodyPiles<C> kBody{.animations = &C::bodyAnims, .expressions = &C::faceExpressions,
                                        .parts = &C::auxAnimIds};

inline constexpr qs::BodyAnimation<C> kAnimation{.number = &C::animNumber, .speed = &C::animSpeed,
                                                 .repeat = &C::animRepeat, .handle = &C::animHandle,
                                                 .animations = &C::bodyAnims, .identifier = &C::scratch1,
                                                 .walking = &C::walking, .endKey = C::kBougeFin};

inline constexpr qs::Standing<C> kStanding{.animations = &C::bodyAnims, .identifier = &C::scratch1,
                                           .handle = &C::exprId};
inline constexpr qs::Turning<C> kTurning{.avatar = &C::userAvatar, .angle = &C::scratch1, .size = &C::scratch2,
                                         .standing = kStanding};

// The Pibuo stops where it is: no standing animation at the end of its walks.
inline constexpr qs::WalkEnd<C> kWalkEnd{.ownKey = C::kFinMarche, .testFruitKey = -1,
                                         .seTournerKey = C::kSeTourner, .marcheKey = C::kMarche,
                                         .marcheDelay = kMarcheDelay, .dexHandle = &C::dexHandle,
                                         .walking = &C::walking, .approach = &C::followDistance,
                                         .usualApproach = &C::defaultFollowDistance, .standing = kStanding,
                                         .stand = false};

inline constexpr qs::Face<C> kFace{.firstKey = C::kCligneOeil, .expressions = &C::faceExpressions,
                                   .blinkRest = &C::blinkStrength, .blinkDraw = &C::blinkDraw,
                                   .blinkEndKey = &C::blinkEndKey, .exprId = &C::exprId, .exprHandle = &C::exprHandle,
                                   .weight = &C::exprWeight, .index = &C::exprIndex, .shownIndex = &C::shownExprIndex,
                                   .hold = &C::exprHold, .blendTime = &C::exprTime, .excitement = &C::excitement,
                                   .floorResult = &C::floorResult, .draw = &C::scratch1, .holdSlot = &C::scratch2};

// The Pibuo's line puffs its one effect, and a reply's line leaves its walk alone.
inline constexpr qs::Speech<C> kSpeech{
    .idleFirst = &C::chatTextFirst, .idleLast = &C::chatTextLast, .needyFirst = &C::needTextFirst,
    .needyLast = &C::needTextLast, .calmFirst = &C::clickTextFirst, .calmLast = &C::clickTextLast,
    .excitedFirst = &C::excitedTextFirst, .excitedLast = &C::excitedTextLast, .attention = &C::attentionNeed,
    .hunger = &C::hunger, .mode = &C::speechMode, .index = &C::speechIndex, .silence = &C::silence,
    .walkUrge = &C::restlessness, .entryNumber = &C::entryNumber, .text = &C::speechText, .entryInfo = &C::entryInfo,
    .entrySlot4 = &C::scratch3, .entrySlot5 = &C::exprTime, .textTable = -1, .listener = &C::talkPartner,
    .avatar = &C::userAvatar, .speechHandle = &C::speechHandle, .optionA = &C::speechOptionA,
    .optionB = &C::speechOptionB, .saidFlag = &C::talkFlag, .talkMode = &C::talkMode, .seTournerKey = C::kSeTourner,
    .effect = &C::effectObject};

inline constexpr qs::ClickReply<C> kClick{
    .sinceClick = &C::idleTime, .approaching = &C::walkMode, .walking = &C::walking, .excitement = &C::excitement,
    .floorResult = &C::floorResult, .draw = &C::scratch1, .mode = &C::speechMode, .index = &C::speechIndex,
    .need = &C::attentionNeed, .needDrop = 10, .needStopsAtZero = false, .number = &C::animNumber,
    .speed = &C::animSpeed, .repeat = &C::animRepeat, .excited = qs::kExcitedReplies};

inline constexpr qs::Slap<C> kSlap{.attaqueKey = C::kAttaque, .bougeFinKey = C::kBougeFin,
                                   .baffeFinKey = C::kBaffeFin, .bruitBaffeKey = C::kBruitBaffe,
                                   .soundIndex = C::kSlapSound, .avatar = &C::userAvatar,
                                   .distance = &C::playerDistance, .number = &C::animNumber, .speed = &C::animSpeed,
                                   .repeat = &C::animRepeat, .handle = &C::animHandle, .animations = &C::bodyAnims,
                                   .identifier = &C::scratch1};

inline constexpr qs::SlapReturn<C> kSlapReturn{.victim = &C::slapVictim, .destination = &C::slapDestination,
                                               .returnTarget = &C::returnTarget, .walkTarget = &C::walkTarget,
                                               .walkAnim = &C::walkAnim, .dexHandle = &C::dexHandle,
                                               .dexEndKey = &C::dexEndKey, .marcheKey = C::kMarche,
                                               .finMarcheKey = C::kFinMarche};

}  // namespace pibuo
