// The exit zones: a zone event asks the zone's leave question (or, at zone 6 below the
// threshold, shows a label and puts the player back), and the shared room routines answer it.
#include "Tracker_log_situation_200_1_10011monile.h"
#include "editor_values.h"
#include "exit_questions.h"
#include "room_exit.h"

using C = CTracker_log_situation_200_1_10011monile;
using namespace qel::lpi;
using namespace editor10011;

namespace {
constexpr qel::shared::LeaveAnswer<C> kLeave{
    .exitIndex = &C::exitIndex,
    .destinations = &C::exitDestinations,
    .destination = &C::pickedValue,
    .stay = &C::PasSortir,
};
constexpr qel::shared::ExitStay<C> kStay{
    .player = &C::localUser,
    .exitIndex = &C::exitIndex,
    .returnPoints = &C::exitReturnPoints,
    .returnPoint = &C::currentObject,
};
}  // namespace

// Value 1 of the block is the zone, value 2 is 0 for the events handled here; a block of
// fewer than three values is no zone event.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 3) return true;
    if (!(qel::Arg(p, 2) == QelData(0.0))) return true;
    currentObject = qel::Arg(p, 1);
    exitIndex = QelData(-1.0);
    lpi(CHECKPILE, clickablePile, kLookupLength, currentObject, qel::InOut(exitIndex));
    switch (qel::Case(exitIndex)) {
        case 2:
        case 3:
        case 4: return qel::shared::QuestionSortir(*this, QUESTION_EXIT_ROOM, kSortir);
        case 5: return qel::shared::QuestionSortir(*this, QUESTION_EXIT_ZONE5, kSortir);
        case 6:
            if (settingsFirst > QelData(kZone6Threshold))
                return qel::shared::QuestionSortir(*this, QUESTION_EXIT_ZONE6, kSortir);
            lpi(DISPLAYLABEL, 8, qel::NoId(), 18, qel::NoId(), -100, 40, 255, 0.05, 0.8, 0, 6000);
            PasSortir(nullptr);
            return true;
        case 7: return qel::shared::QuestionSortir(*this, QUESTION_EXIT_ZONE7, kSortir);
        case 8: return qel::shared::QuestionSortir(*this, QUESTION_EXIT_ZONE8, kSortir);
        default: return true;  // the save button, no zone, or a zone beyond 8
    }
}

bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeave); }
bool C::PasSortir(_UNIPARAM*) { return qel::shared::PasSortir(*this, kStay); }
