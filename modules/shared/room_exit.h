#pragma once
// Leaving a room scene: a click on the room's first exit, or the player meeting it (a watch
// event), asks the leave question, and a yes reports the exit's destination to the web page (the
// question and page codes are those of exit_questions.h); a room with a stay step puts the
// player back at the exit's return point on a no. Rooms hold the routines unchanged but for the
// members that fill their roles, the key of their answer method, for some the question's text
// and, for the stay, their own stay method:
//
//   constexpr qel::shared::ExitClick<C> kExitClick{.exits = &C::exitObjects, .clicked = &C::clickedObject,
//       .clickedHolder = &C::scratchObject1, .exitIndex = &C::exitIndex, .answerKey = C::kSortir};
//   constexpr qel::shared::LeaveAnswer<C> kLeave{.exitIndex = &C::exitIndex,
//       .destinations = &C::exitDestinations, .destination = &C::scratchIndex3};
//   bool C::ClicJeu(_UNIPARAM*) { return qel::shared::ClicJeu(*this, kExitClick); }
//   bool C::OnEvent(_UNIPARAM* p) { return qel::shared::MeetExit(*this, p, kExitClick); }
//   bool C::Sortir(_UNIPARAM* p) { return qel::shared::Sortir(*this, p, kLeave); }
//
// and with a stay step (PasSortir, run by the no and by the room's own code), where the zone 9
// rooms also name the flag of their question pending, which either answer clears:
//
//   constexpr qel::shared::LeaveAnswer<C> kLeave{.exitIndex = &C::exitIndex,
//       .destinations = &C::exitDestinations, .destination = &C::pickedValue, .stay = &C::PasSortir};
//   constexpr qel::shared::ExitStay<C> kStay{.player = &C::localUser, .exitIndex = &C::exitIndex,
//       .returnPoints = &C::exitReturnPoints, .returnPoint = &C::currentObject, .pending = &C::questionPending};
//   bool C::PasSortir(_UNIPARAM*) { return qel::shared::PasSortir(*this, kStay); }
//
// On load a room watches the player against every exit and makes each clickable (or, with
// .clickable = false, only watches them):
//
//   constexpr qel::shared::ExitWatch<C> kExitWatch{.exits = &C::exitObjects, .player = &C::player,
//       .count = &C::pileCount, .loopIndex = &C::loopIndex, .holder = &C::scratchObject1, .clickKey = C::kClicJeu};
//   qel::shared::WatchExits(*this, kExitWatch);   // in OnLoad
//
// MeetExit is the whole OnEvent of a room whose watches serve only its exits (MeetExitOnce in the
// zone 9 scenes, which ask once until the question is answered); a room that holds
// only it leaves .clicked out, and one that asks another text gives .question (37111, say). A
// room whose own handlers look the object up among its exits first (and go on with their own
// dispatch when it is none) calls AskAtFirstExit.
//
// By default a watch event of fewer than three values is no event and an answer block without
// a value does nothing; a room that reads missing values empty, as the runtime does, gives
// .shortEvent = ShortEvent::ReadsEmpty and .unanswered = Unanswered::ReadsNo.
#include <cstdint>

#include "QelData.h"
#include "exit_questions.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "room_placement.h"

namespace qel::shared {

inline constexpr double kExitLookupLength = 1000;  // entries CHECKPILE searches
inline constexpr int32_t kAskingExit = 1;          // the exit position that asks the question

// What a watch event of fewer than three values means to MeetExit and MeetExitOnce: no event
// of the room's, or the central empty read of its missing values (an empty object, looked up
// like any other, and code 0: a meeting).
enum class ShortEvent : uint8_t { Ignored, ReadsEmpty };

template <class C>
struct ExitClick {
    QelData C::*exits;              // pile of the exit objects
    QelData C::*clicked = nullptr;  // served as AID_CLICK, written by the engine before ClicJeu
    QelData C::*clickedHolder;      // holds the clicked or met object during the lookup
    QelData C::*exitIndex;          // the exit's position in the pile, 0 when absent
    int32_t answerKey;              // identifier index of the answer method's key
    int32_t question = QUESTION_LEAVE;  // the text asked at the first exit
    int32_t lastAskingExit = kAskingExit;  // exits 1 to this one ask it
    // The zone 9 scenes' flag of a question asked and not yet answered (MeetExitOnce).
    QelData C::*pending = nullptr;
    ShortEvent shortEvent = ShortEvent::Ignored;
};

template <class C>
struct ExitStay;

template <class C>
struct LeaveAnswer {
    QelData C::*exitIndex;     // the position the answer is for (the last one looked up)
    QelData C::*destinations;  // entry k is reported for exit k
    QelData C::*destination;   // receives the value reported
    // The room's stay method, run through the virtual table with no block on a no; a room
    // without one does nothing on a no.
    bool (C::*stay)(_UNIPARAM*) = nullptr;
    // A room that puts the player back itself on a no, without its stay method.
    const ExitStay<C>* stayHere = nullptr;
    // The zone 9 rooms' flag of a question asked and not yet answered: any answer clears it.
    QelData C::*pending = nullptr;
    // A block without the answer: nothing, or the empty read, a no (the stay runs).
    Unanswered unanswered = Unanswered::SendsNothing;
};

template <class C>
struct ExitStay {
    QelData C::*player;        // the local player's object, taken back from HIDE
    QelData C::*exitIndex;     // the exit the stay is for
    QelData C::*returnPoints;  // entry k: where the player stays after exit k
    QelData C::*returnPoint;   // holds that entry (a working object of the room)
    QelData C::*pending = nullptr;  // the question-pending flag, cleared by the stay
    // A room that puts back what the player rides names the member that holds the object moved:
    // the player's mount, or the player on foot. Without it the player itself is moved.
    QelData C::*moved = nullptr;
};

template <class C>
struct ExitWatch {
    QelData C::*exits;      // pile of the exit objects
    QelData C::*player;     // the local player, watched against each exit
    QelData C::*count;      // the exits counted: the size query's first result
    QelData C::*loopIndex;  // counts the exits from 1
    QelData C::*holder;     // holds each exit in turn
    int32_t clickKey;       // identifier index of the method a click on an exit runs
    // A room that keeps the size query's second result names it: both results then go in and
    // come back (or, with emptySizeSlots, go out empty and come back); without it both go out
    // empty and only the first is kept.
    QelData C::*countAux = nullptr;
    bool emptySizeSlots = false;
    bool clickable = true;  // false: the exits are only watched, no click is registered
};

// Every exit of the pile watched against the player and made clickable, in the pile's order.
template <class C>
void WatchExits(C& self, const ExitWatch<C>& r) {
    QelData& count = self.*r.count;
    if (r.countAux && r.emptySizeSlots) {
        QelData size, aux;
        self.lpi(qel::lpi::GETPILESIZE, self.*r.exits, qel::InOut(size), qel::InOut(aux));
        count = size;
        self.*r.countAux = aux;
    } else if (r.countAux) {
        self.lpi(qel::lpi::GETPILESIZE, self.*r.exits, qel::InOut(count), qel::InOut(self.*r.countAux));
    } else {
        QelData size;
        self.lpi(qel::lpi::GETPILESIZE, self.*r.exits, qel::InOut(size), QelData());
        count = size;
    }
    QelData& loop = self.*r.loopIndex;
    QelData& exit = self.*r.holder;
    for (loop = QelData(1.0); loop < count + QelData(1.0); loop = loop + QelData(1.0)) {
        (self.*r.exits).PileEntry(qel::Floor(loop), exit);
        self.lpi(qel::lpi::WATCH, self.*r.player, exit, 0, -1, 1);
        if (!r.clickable) continue;
        self.lpi(qel::lpi::CALLBACKONEVENT, exit, 0, 1, self.key(r.clickKey), qel::Aid(qel::aid::AID_CLICK),
                 qel::Aid(qel::aid::AID_CLICK_2));
    }
}

template <class C>
bool AsksAt(const ExitClick<C>& r, const QelData& exitIndex) {
    const int32_t at = qel::Case(exitIndex);
    return at >= kAskingExit && at <= r.lastAskingExit;
}

// The object in the holder looked up among the exits: its position goes to the exit index (0
// when it is none of them) and at the asking exits (the first, in most rooms) the question is
// asked. Whether it is an exit.
template <class C>
bool AskAtFirstExit(C& self, const ExitClick<C>& r) {
    QelData& exitIndex = self.*r.exitIndex;
    exitIndex = QelData(-1.0);
    self.lpi(qel::lpi::CHECKPILE, self.*r.exits, kExitLookupLength, self.*r.clickedHolder, qel::InOut(exitIndex));
    if (AsksAt(r, exitIndex)) self.lpi(qel::lpi::ASKQUESTION, r.question, self.key(r.answerKey));
    return exitIndex > QelData(0.0);
}

// The exit click and the leave answer of the zone scenes whose members are named clickablePile,
// clickedObject, currentObject, clickableIndex, exitCodePile and exitCode: the first exit asks
// the leave question, a yes reports its value and a no leaves the player where it is.
template <class C>
struct ZoneSceneExit {
    static constexpr ExitClick<C> click{.exits = &C::clickablePile,
                                        .clicked = &C::clickedObject,
                                        .clickedHolder = &C::currentObject,
                                        .exitIndex = &C::clickableIndex,
                                        .answerKey = C::kSortir};
    static constexpr LeaveAnswer<C> leave{
        .exitIndex = &C::clickableIndex, .destinations = &C::exitCodePile, .destination = &C::exitCode};
};

// The click callback of the exit objects. It does not look at the room's click lock.
template <class C>
bool ClicJeu(C& self, const ExitClick<C>& r) {
    if (!self.surface) return false;
    self.*r.clickedHolder = qel::ByValue(self.*r.clicked);
    AskAtFirstExit(self, r);
    return true;
}

// Whether a watch event is a meeting: code 0 in value 2. A record of fewer than three values
// is none unless the room reads its missing values empty (.shortEvent).
template <class C>
bool IsMeeting(const _UNIPARAM* p, const ExitClick<C>& r) {
    if (r.shortEvent == ShortEvent::Ignored && (!p || p->count < 3)) return false;
    return qel::Arg(p, 2) == QelData(0.0);
}

// The watch event of the exit objects: value 1 is the object met, value 2 the event's code, and
// only code 0 is a meeting. Every meeting with the first exit asks again (nothing is pending);
// anything else changes nothing.
template <class C>
bool MeetExit(C& self, const _UNIPARAM* p, const ExitClick<C>& r) {
    if (!self.surface) return false;
    if (!IsMeeting(p, r)) return true;
    self.*r.clickedHolder = qel::Arg(p, 1);
    AskAtFirstExit(self, r);
    return true;
}

// The watch event of the zone 9 scenes: while no leave question is pending, a meeting (code 0)
// is looked up among the exits, and at an asking exit the question is asked and marked pending
// until an answer clears it (Sortir, PasSortir with .pending). A meeting with anything else
// marks nothing: marking it would leave every exit dead for the rest of the visit.
template <class C>
bool MeetExitOnce(C& self, const _UNIPARAM* p, const ExitClick<C>& r) {
    if (!self.surface) return false;
    if (!IsMeeting(p, r) || !(self.*r.pending == QelData(0.0))) return true;
    self.*r.clickedHolder = qel::Arg(p, 1);
    AskAtFirstExit(self, r);
    if (AsksAt(r, self.*r.exitIndex)) self.*r.pending = QelData(1.0);
    return true;
}

// The answer to the leave question, by its whole part: 1 reports the destination of the exit
// the answer is for, 0 runs the room's stay method, any other answer does nothing, and so does
// a block without a value unless the room reads it as a no (.unanswered). A yes whose position names no destination reports nothing: the pile read
// would leave the receiver as it was and report a stale value.
template <class C>
bool Sortir(C& self, const _UNIPARAM* p, const LeaveAnswer<C>& r) {
    if (!self.surface) return false;
    if (r.pending) self.*r.pending = QelData(0.0);
    if (r.unanswered == Unanswered::SendsNothing && (!p || p->count < 1)) return true;
    switch (AnswerOf(p)) {
        case 0:
            if (r.stay)
                (self.*r.stay)(nullptr);
            else if (r.stayHere)
                PasSortir(self, *r.stayHere);
            break;
        case 1: {
            QelData& destination = self.*r.destination;
            if (!(self.*r.destinations).PileEntry(qel::Floor(self.*r.exitIndex), destination)) break;
            self.lpi(qel::lpi::QELLOGTOASP, qel::NoId(), LOGTOASP_EXIT, destination);
            break;
        }
        default: break;
    }
    return true;
}

// The stay after a leave question: the player (or, with .moved, what it rides) is put onto the
// return point of the exit the stay is for, in the shape of PlacePlayer. An exit that names no return point moves nothing:
// the player would be hidden and hung on whatever the working object last held.
template <class C>
bool PasSortir(C& self, const ExitStay<C>& r) {
    if (!self.surface) return false;
    if (r.pending) self.*r.pending = QelData(0.0);
    const int32_t exit = qel::Floor(self.*r.exitIndex);
    if (!(self.*r.returnPoints).PileAt(exit)) return true;
    QelData* moved = &(self.*r.player);
    if (r.moved) {
        const QelData mount = qel::AttributeOf(self.surface, self.*r.player, qel::aid::AID_PLAYER_MOUNT);
        moved = &(self.*r.moved);
        *moved = qel::IsFree(mount) ? self.*r.player : mount;
    }
    PlacePlayer(self, *moved, [&]() -> const QelData& {
        (self.*r.returnPoints).PileEntry(exit, self.*r.returnPoint);
        return self.*r.returnPoint;
    });
    return true;
}

}  // namespace qel::shared
