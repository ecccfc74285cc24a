// Leaving the room: the exit question, and on a yes the avatar cleared and fitted and the
// thirteen choices sent to the page.
#include "Tracker_log_home10000b.h"
#include "exit_questions.h"
#include "home_values.h"

using C = CTracker_log_home10000b;
using namespace qel::aid;
using namespace qel::lpi;
using namespace home10000b;

bool C::QuestionSortir(_UNIPARAM*) {
    return qel::shared::QuestionSortir(*this, qel::shared::kSceneLeaveQuestion, kSortir, exitAsked);
}

// A yes (whole part 1): the avatar loses the objects of its seven object trackers, its tracker
// 80 hangs on the store object, with home model 2 it takes the leave object on its tracker 51,
// its part 8 gets its fourth colour value, and each block's choice goes to the page as
// block x 100 + choice. Anything else, a block without a value too, changes nothing.
bool C::Sortir(_UNIPARAM* p) {
    if (!surface) return false;
    if (qel::shared::AnswerOf(p) != 1) return true;
    qel::SetAttributeOf(surface, userObject, AID_1_539, QelData(0.0));
    homeObject = userObject;
    DetruitObjetsJoueur(nullptr);
    lpi(GETTRACKER, userObject, kStoredTracker, qel::InOut(workObject));
    lpi(SETPARENT, workObject, storeObject);
    lpi(SETPOSITION, workObject, kPositionMode, 0, 0, 0);
    const QelData e;
    const bool secondModel = homeModel == QelData(2.0);
    if (secondModel) {
        lpi(GETTRACKER, userObject, kLeaveTracker, qel::InOut(workTracker));
        lpi(SETPARENT, leaveObject, workTracker);
        lpi(SETPOSITION, leaveObject, kPositionMode, 0, 0, 0);
    }
    SendColour(homeObject, QelData(kAvatarPart), kMainKind, e, e, e, QelData(secondModel ? 0.0 : 1.0));
    for (loopCounter = QelData(1.0); loopCounter < QelData(kReportedBlocks + 1.0); loopCounter = loopCounter + QelData(1.0)) {
        Take(blockChoices, loopCounter, workCount);
        workCount = workCount + loopCounter * QelData(100.0);
        lpi(QELLOGTOASP, loopCounter, kChoiceEvent, workCount);
    }
    return true;
}

// Every object on the avatar's trackers of blocks 1 to 7 is removed, one KillObjects each.
bool C::DetruitObjetsJoueur(_UNIPARAM*) {
    if (!surface) return false;
    for (loopCounter = QelData(1.0); loopCounter < QelData(kObjectTrackers + 1.0); loopCounter = loopCounter + QelData(1.0)) {
        Take(blockTrackers, loopCounter, workNumber);
        lpi(GETTRACKER, userObject, workNumber, qel::InOut(workObject));
        lpi(ITER, workObject, key(kKillObjects));
    }
    return true;
}

// The object in value 0 of the block (ITER hands them over one by one) is removed; a block
// without a value names none.
bool C::KillObjects(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 1) return true;
    lpi(KILL, qel::InOut(p->values[0]));
    return true;
}
