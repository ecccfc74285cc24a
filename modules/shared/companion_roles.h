/*
 * Binds the members and key constants of a companion class C to the role tables that the shared
 * routines take, so that one routine can work on any class that has those names. Each table is a
 * constexpr variable template of member pointers, and a script method passes *this and a table to
 * its routine, which reads and writes the object through them. Routines hand data to one another
 * through members named in several tables: a tick sets speechMode and calls Parle, an idle choice
 * sets animNumber and calls Bouge. The scratch members and exprTime also serve several roles, so a
 * value in them has to be used before a routine with another role for it runs. Because the tables
 * stand outside the class, the members and constants they name must be accessible from there, and
 * the constants must be usable at compile time.
 */
#pragma once
// The pet companions' members and keys in the roles of the shared creature routines. The
// eight-species companion and the Zeda companion name their members and keys alike; each gives its
// own numbers as constants of its class (kMarcheDelay, kCalmNeedDrop, kCalmNeedStopsAtZero,
// kEventNeedDrop, kIdleRows). Both define the routines they hold unchanged with
// QEL_COMPANION_ROUTINES(their class), and the others one by one, say
//
//   bool C::CheckShow(_UNIPARAM*) { return qel::shared::CheckShow(*this, qel::shared::kCompanionPlay<C>); }
#include "companion_life.h"
#include "creature_body.h"
#include "creature_face.h"
#include "creature_talk.h"
#include "creature_walk.h"
#include "room_timed_ends.h"

namespace qel::shared {

// The animation pile here is the same member that the animation, standing and walk choice tables
// name, and the expression pile the one that the face names. The entry numbers in the idle rows
// and walk kinds count within that animation pile, so a change of member has to be made in all of
// these tables.
template <class C>
inline constexpr BodyPiles<C> kCompanionBody{
    .animations = &C::AID_4_542, .expressions = &C::AID_4_343, .parts = &C::AID_4_578};

// Bouge takes its request from animNumber, animSpeed and animRepeat, which PlayIdle fills just
// before it calls Bouge. The identifier may share scratch1 with PlayIdle's draw because the last
// draw has been compared by then. endKey names BougeFin, which hands the same animNumber to
// EndFlag, so the number and the end key belong together.
template <class C>
inline constexpr BodyAnimation<C> kCompanionAnimation{.number = &C::animNumber,
                                                      .speed = &C::animSpeed,
                                                      .repeat = &C::animRepeat,
                                                      .handle = &C::animHandle,
                                                      .animations = &C::AID_4_542,
                                                      .identifier = &C::scratch1,
                                                      .walking = &C::walking,
                                                      .endKey = C::kBougeFin};

// Turning and the walk's end both embed this table, so a change here reaches both. It shares
// scratch1 with many roles and exprId with the face, so do not count on what either member held
// before a routine that uses this table.
template <class C>
inline constexpr Standing<C> kCompanionStanding{
    .animations = &C::AID_4_542, .identifier = &C::scratch1, .handle = &C::exprId};
// The angle and the standing animation's identifier are both scratch1, so the angle must be
// finished with before the standing animation takes that member. The size has scratch2 and does
// not collide with it.
template <class C>
inline constexpr Turning<C> kCompanionTurning{
    .avatar = &C::userAvatar, .angle = &C::scratch1, .size = &C::scratch2, .standing = kCompanionStanding<C>};

// The target and the animation are the members that ChooseWalk and ChooseFruitWalk fill, so a walk
// has to be chosen before it is started. The timeout travels in exprTime, which is also the face's
// blend time and an output of the speech entry: set it right before the start, with no expression
// or line in between.
template <class C>
inline constexpr WalkStart<C> kCompanionWalkStart{.seTournerKey = C::kSeTourner,
                                                  .finMarcheKey = C::kFinMarche,
                                                  .marcheKey = C::kMarche,
                                                  .target = &C::walkTarget,
                                                  .animation = &C::walkAnim,
                                                  .dexHandle = &C::dexHandle,
                                                  .endKey = &C::walkEndKey,
                                                  .walking = &C::walking,
                                                  .slot = &C::scratch1,
                                                  .timeout = &C::exprTime};

// FinMarche is not only a timer's method: WatchWalk and OnEvent call it directly, so it can run
// before the walk's time is up. The approach pair is the one the walk choice works on: a fruit
// walk writes 10 to AID_1_111, and that value stays until AID_2_111 is copied over it. The delay
// before the next Marche is the class's own number.
template <class C>
inline constexpr WalkEnd<C> kCompanionWalkEnd{.ownKey = C::kFinMarche,
                                              .testFruitKey = C::kTestFruit,
                                              .seTournerKey = C::kSeTourner,
                                              .marcheKey = C::kMarche,
                                              .marcheDelay = C::kMarcheDelay,
                                              .dexHandle = &C::dexHandle,
                                              .walking = &C::walking,
                                              .approach = &C::AID_1_111,
                                              .usualApproach = &C::AID_2_111,
                                              .standing = kCompanionStanding<C>};

// ChooseWalk never clears the kind, so scratch4 has to be 0 before the choices begin, and it must
// be read before CheckShow, which uses the same member for its answer. Since a later choice
// replaces an earlier one, the order of the calls sets their priority. Either need above 90
// changes the gait: with a hunger of 95, the walk to the anchor takes entry 11 at pace 1.3 instead
// of entry 16 at 0.7.
template <class C>
inline constexpr WalkChoice<C> kCompanionWalkChoice{.kind = &C::scratch4,
                                                    .target = &C::walkTarget,
                                                    .approach = &C::AID_1_111,
                                                    .usualApproach = &C::AID_2_111,
                                                    .pace = &C::AID_1_705,
                                                    .animationNumber = &C::scratch5,
                                                    .animations = &C::AID_4_542,
                                                    .walkAnim = &C::walkAnim,
                                                    .attention = &C::AID_1_286,
                                                    .hunger = &C::AID_1_345,
                                                    .fruit = &C::AID_1_520};

// The excitement read here is the one HumeurReduc lowers, so the mood step also affects the face.
// exprWeight is the member that FinRetourExpression hands to EndFlag. The expression's draw and
// hold slot are scratch members, while the blink's draw has its own.
template <class C>
inline constexpr Face<C> kCompanionFace{.firstKey = C::kCligneOeil,
                                        .expressions = &C::AID_4_343,
                                        .blinkRest = &C::AID_1_302,
                                        .blinkDraw = &C::blinkDraw,
                                        .blinkEndKey = &C::blinkEndKey,
                                        .exprId = &C::exprId,
                                        .exprHandle = &C::exprHandle,
                                        .weight = &C::exprWeight,
                                        .index = &C::exprIndex,
                                        .shownIndex = &C::shownExprIndex,
                                        .hold = &C::exprHold,
                                        .blendTime = &C::exprTime,
                                        .excitement = &C::excitement,
                                        .floorResult = &C::floorResult,
                                        .draw = &C::scratch1,
                                        .holdSlot = &C::scratch2};

// The tick's tail drives this table: it sets speechMode to 1 before calling Parle, and puts
// speechIndex back to 0 when the silence passes its cap, as when 99 grows by 3 to 102 and is cut
// to 100. The three effects must be the same members as in kCompanionTail, or an effect started by
// a line would not be quieted by the next tick. exprTime takes one of the entry's outputs, which
// overwrites any walk timeout or blend time left there.
template <class C>
inline constexpr Speech<C> kCompanionSpeech{.idleFirst = &C::AID_1_192,
                                            .idleLast = &C::AID_1_185,
                                            .needyFirst = &C::AID_1_193,
                                            .needyLast = &C::AID_1_191,
                                            .calmFirst = &C::AID_1_184,
                                            .calmLast = &C::AID_1_188,
                                            .excitedFirst = &C::AID_1_189,
                                            .excitedLast = &C::AID_1_190,
                                            .attention = &C::AID_1_286,
                                            .hunger = &C::AID_1_345,
                                            .mode = &C::speechMode,
                                            .index = &C::speechIndex,
                                            .silence = &C::silence,
                                            .walkUrge = &C::restlessness,
                                            .entryNumber = &C::entryNumber,
                                            .text = &C::speechText,
                                            .entryInfo = &C::entryInfo,
                                            .entrySlot4 = &C::scratch3,
                                            .entrySlot5 = &C::exprTime,
                                            .textTable = -1,
                                            .listener = &C::AID_1_439,
                                            .avatar = &C::userAvatar,
                                            .speechHandle = &C::speechHandle,
                                            .optionA = &C::AID_1_449,
                                            .optionB = &C::AID_1_450,
                                            .saidFlag = &C::AID_1_52,
                                            .talkMode = &C::AID_1_437,
                                            .seTournerKey = C::kSeTourner,
                                            .effect = &C::effectObject,
                                            .usualEffect = &C::AID_1_720,
                                            .excitedEffect = &C::AID_1_721,
                                            .hungryEffect = &C::AID_1_722,
                                            .excitement = &C::excitement,
                                            .floorResult = &C::floorResult,
                                            .dexHandle = &C::dexHandle,
                                            .walking = &C::walking,
                                            .marcheKey = C::kMarche};

// The reply's animation goes into the three members Bouge reads, and the macro gives Bouge the
// rule DropWhileWalking. The need eased here is AID_1_286, the attention, while the engine event
// lowers AID_1_345, the hunger. How far it drops and whether it stops at zero are set by each
// class; the excited replies are common to both.
template <class C>
inline constexpr ClickReply<C> kCompanionClick{.sinceClick = &C::idleTime,
                                               .walking = &C::walking,
                                               .excitement = &C::excitement,
                                               .floorResult = &C::floorResult,
                                               .draw = &C::scratch1,
                                               .mode = &C::speechMode,
                                               .index = &C::speechIndex,
                                               .need = &C::AID_1_286,
                                               .needDrop = C::kCalmNeedDrop,
                                               .needStopsAtZero = C::kCalmNeedStopsAtZero,
                                               .number = &C::animNumber,
                                               .speed = &C::animSpeed,
                                               .repeat = &C::animRepeat,
                                               .excited = kExcitedReplies};

// urgeCapped keeps its default, so restlessness stops at 100. From 0 the urge reaches 6 after four
// steps of 1.5, which is not yet above the threshold; the fifth makes it 7.5 and calls Marche if
// walking is 0. The urge also grows during a walk.
template <class C>
inline constexpr MoodEbb<C> kCompanionMood{
    .excitement = &C::excitement, .walkUrge = &C::restlessness, .walking = &C::walking};

// avatarDistance must be measured earlier in the same tick, as PlayIdle only reads it. A row is
// picked from 1 + draw * 3.99 / 100: a draw of 60 gives 3.394, floored to 3, hence the third row.
// A result outside 1 to 4 falls back on the second row, so kIdleRows needs all four filled.
template <class C>
inline constexpr IdleAnimation<C> kCompanionIdle{.avatarDistance = &C::avatarDistance,
                                                 .draw = &C::scratch1,
                                                 .floorResult = &C::floorResult,
                                                 .number = &C::animNumber,
                                                 .speed = &C::animSpeed,
                                                 .repeat = &C::animRepeat,
                                                 .rows = C::kIdleRows};

// Filling all three effect slots makes each tick quiet all three; a null slot would be skipped.
// The chatter compares its draw with a third of the silence after this tick's 3 are added: a
// silence of 30 becomes 33, so a draw below 11 speaks, provided the avatar is within 1000.
template <class C>
inline constexpr TickTail<C> kCompanionTail{.effects = {&C::AID_1_720, &C::AID_1_721, &C::AID_1_722},
                                            .sinceClick = &C::idleTime,
                                            .silence = &C::silence,
                                            .index = &C::speechIndex,
                                            .avatarDistance = &C::avatarDistance,
                                            .draw = &C::scratch1,
                                            .mode = &C::speechMode};

// dx and distance can share scratch1 because the length moved is kept in a local before the
// fruit's distance is asked for. lastPosX and lastPosZ must keep their values from one look to the
// next, so they cannot be scratch members. A companion that moved 12 ends its walk on a draw of
// 10; on a draw of 40 it goes on to the fruit test.
template <class C>
inline constexpr WalkWatch<C> kCompanionWatch{.walking = &C::walking,
                                              .lastX = &C::lastPosX,
                                              .lastZ = &C::lastPosZ,
                                              .dx = &C::scratch1,
                                              .dz = &C::scratch2,
                                              .fruit = &C::AID_1_520,
                                              .walkTarget = &C::walkTarget,
                                              .distance = &C::scratch1};

// playState links these methods: FinJeJoue sets -1 and starts ReactiveJeu, which sets it back to 0
// after 12080 ms, whereas CheckShow goes straight to 0 without the cool-down. The macro defines
// Japparais and ReactiveJeu only, so a class writes its own FinJeJoue and CheckShow. One scratch
// member is enough for both visibility tests, as each answer is used before the next is asked for.
template <class C>
inline constexpr Play<C> kCompanionPlay{.japparaisKey = C::kJapparais,
                                        .finJeJoueKey = C::kFinJeJoue,
                                        .reactiveJeuKey = C::kReactiveJeu,
                                        .anchor = &C::AID_1_727,
                                        .home = &C::AID_1_507,
                                        .avatar = &C::userAvatar,
                                        .playState = &C::playState,
                                        .playSpot = &C::playSpot,
                                        .shown = &C::scratch4};

// dexHandle is the handle the walk start names, so OnEvent stops that movement before it calls
// FinMarche. The drop is the class's own and the hunger is held at 0: a need of 20 with a drop of
// 30 ends at 0, not -10.
template <class C>
inline constexpr CompanionEvent<C> kCompanionEvent{
    .partner = &C::AID_1_494, .need = &C::AID_1_345, .needDrop = C::kEventNeedDrop, .dexHandle = &C::dexHandle};

}  // namespace qel::shared

// The script methods both companions hold as they are, over the roles above.
#define QEL_COMPANION_ROUTINES(C)                                                                                    \
    bool C::Clic(_UNIPARAM*) { return qel::shared::Clic(*this, qel::shared::kCompanionClick<C>); }                    \
    bool C::Parle(_UNIPARAM*) { return qel::shared::Parle(*this, qel::shared::kCompanionSpeech<C>); }                 \
    bool C::Bouge(_UNIPARAM*) {                                                                                      \
        return qel::shared::Bouge(*this, qel::shared::kCompanionAnimation<C>, qel::shared::BougeRule::DropWhileWalking); \
    }                                                                                                                \
    bool C::BougeFin(_UNIPARAM*) { return qel::shared::EndFlag(*this, animNumber); }                                 \
    bool C::Japparais(_UNIPARAM*) { return qel::shared::Japparais(*this, qel::shared::kCompanionPlay<C>); }           \
    bool C::ReactiveJeu(_UNIPARAM*) { return qel::shared::ReactiveJeu(*this, qel::shared::kCompanionPlay<C>); }       \
    bool C::CligneOeil(_UNIPARAM*) { return qel::shared::CligneOeil(*this, qel::shared::kCompanionFace<C>); }         \
    bool C::SortieCligneOeil(_UNIPARAM*) { return qel::shared::SortieCligneOeil(*this, qel::shared::kCompanionFace<C>); } \
    bool C::Expression(_UNIPARAM*) { return qel::shared::Expression(*this, qel::shared::kCompanionFace<C>, true); }   \
    bool C::FinExpression(_UNIPARAM*) { return qel::shared::FinExpression(*this, qel::shared::kCompanionFace<C>); }   \
    bool C::RetourExpression(_UNIPARAM*) { return qel::shared::RetourExpression(*this, qel::shared::kCompanionFace<C>); } \
    bool C::FinRetourExpression(_UNIPARAM*) { return qel::shared::EndFlag(*this, exprWeight); }                      \
    bool C::HumeurReduc(_UNIPARAM*) { return qel::shared::HumeurReduc(*this, qel::shared::kCompanionMood<C>); }       \
    bool C::TestFruit(_UNIPARAM*) {                                                                                  \
        return qel::shared::TestFruit(*this, qel::lpi::GETDISTANCE2D, AID_1_520, scratch1, qel::shared::kFruitNear);  \
    }                                                                                                                \
    bool C::FinMarche(_UNIPARAM*) { return qel::shared::FinMarche(*this, qel::shared::kCompanionWalkEnd<C>); }        \
    bool C::SeTourner(_UNIPARAM*) { return qel::shared::SeTourner(*this, qel::shared::kCompanionTurning<C>); }        \
    bool C::OnEvent(_UNIPARAM* p) {                                                                                  \
        return qel::shared::OnEvent(*this, p, qel::shared::kCompanionEvent<C>, qel::shared::kCompanionSpeech<C>);     \
    }
