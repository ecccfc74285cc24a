/*
 * Maps the creature's members onto the roles through which the shared face, standing and turning
 * routines work, so that they can act on this class. Several roles borrow scratch members such as
 * draw, draw2 and work, so no script should count on a value left there across a shared call.
 */
#pragma once
// The Manikai's members and keys in the roles of the shared creature routines.
#include "Tracker_log_perso_1002.h"
#include "creature_face.h"
#include "creature_walk.h"

namespace manikai {

using C = CTracker_log_perso_1002;
namespace qs = qel::shared;

// exprDuration, the blend time, is also written by Parle's text lookup, and loopIndex also serves
// Gestion's idle choice.
inline constexpr qs::Face<C> kFace{.firstKey = C::kCligneOeil, .expressions = &C::exprPile,
                                   .blinkRest = &C::eyeWeight, .blinkDraw = &C::blinkDraw,
                                   .blinkEndKey = &C::blinkEndKey, .exprId = &C::work, .exprHandle = &C::exprHandle,
                                   .weight = &C::exprWeight, .index = &C::exprIndex, .shownIndex = &C::lastExprIndex,
                                   .hold = &C::exprHoldDelay, .blendTime = &C::exprDuration,
                                   .excitement = &C::irritation, .floorResult = &C::loopIndex, .draw = &C::draw,
                                   .holdSlot = &C::draw2};

inline constexpr qs::Standing<C> kStanding{.animations = &C::animPile, .identifier = &C::draw, .handle = &C::work};
inline constexpr qs::Turning<C> kTurning{.avatar = &C::userId, .angle = &C::draw, .size = &C::draw2,
                                         .standing = kStanding};

}  // namespace manikai
