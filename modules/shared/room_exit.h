#pragma once
// Leaving a room scene: a click on the room's first exit asks the leave question, and a yes
// reports the exit's destination to the web page (the question and page codes are those of
// exit_questions.h). Rooms hold both routines unchanged but for the
// members that fill their roles and the key of their answer method:
//
//   constexpr qel::shared::ExitClick<C> kExitClick{.exits = &C::exitObjects, .clicked = &C::clickedObject,
//       .clickedHolder = &C::scratchObject1, .exitIndex = &C::exitIndex, .answerKey = C::kSortir};
//   constexpr qel::shared::LeaveAnswer<C> kLeave{.exitIndex = &C::exitIndex,
//       .destinations = &C::exitDestinations, .destination = &C::scratchIndex3};
//   bool C::ClicJeu(_UNIPARAM*) { return qel::shared::ClicJeu(*this, kExitClick); }
//   bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeave); }
#include <cstdint>

#include "QelData.h"
#include "exit_questions.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

inline constexpr double kExitLookupLength = 1000;  // entries CHECKPILE searches
inline constexpr int32_t kAskingExit = 1;          // the exit position that asks the question

template <class C>
struct ExitClick {
    QelData C::*exits;          // pile of the exit objects
    QelData C::*clicked;        // served as AID_CLICK, written by the engine before the call
    QelData C::*clickedHolder;  // holds the clicked object during the lookup
    QelData C::*exitIndex;      // the exit's position in the pile, 0 when absent
    int32_t answerKey;          // identifier index of the answer method's key
};

template <class C>
struct LeaveAnswer {
    QelData C::*exitIndex;     // the position the answer is for (the last one looked up)
    QelData C::*destinations;  // entry k is reported for exit k
    QelData C::*destination;   // receives the value reported
};

// The click callback of the exit objects. It does not look at the room's click lock.
template <class C>
bool ClicJeu(C& self, const ExitClick<C>& r) {
    if (!self.surface) return false;
    QelData& holder = self.*r.clickedHolder;
    QelData& exitIndex = self.*r.exitIndex;
    holder = qel::ByValue(self.*r.clicked);
    exitIndex = QelData(-1.0);
    self.lpi(qel::lpi::CHECKPILE, self.*r.exits, kExitLookupLength, holder, qel::InOut(exitIndex));
    if (exitIndex > QelData(0.0) && qel::Case(exitIndex) == kAskingExit)
        self.lpi(qel::lpi::ASKQUESTION, QUESTION_LEAVE, self.key(r.answerKey));
    return true;
}

// The answer to the leave question (AnswerOf: a whole part of 1 is yes, a block without a value
// is no): a yes reports the destination of the exit the answer is for. A yes whose position
// names no destination reports nothing: the pile read would leave the receiver as it was and
// report a stale value.
template <class C>
bool Sortir(C& self, const _UNIPARAM* p, const LeaveAnswer<C>& r) {
    if (!self.surface) return false;
    if (AnswerOf(p) != 1) return true;
    QelData& destination = self.*r.destination;
    if (!(self.*r.destinations).PileEntry(qel::Floor(self.*r.exitIndex), destination)) return true;
    self.lpi(qel::lpi::QELLOGTOASP, qel::NoId(), LOGTOASP_EXIT, destination);
    return true;
}

}  // namespace qel::shared
