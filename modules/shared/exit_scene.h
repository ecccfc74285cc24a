#pragma once
// The exit-question scenes: each watched exit of the scene either asks its question at once or,
// for an exit that first needs the player's progress, reports page code 10 and leaves the rest
// to the progress answer (AID_4_30 with its signal AID_3_30), which shows a label and puts the
// player back below the exit's threshold or asks the question at or above it. A second check of
// the same kind runs on AID_4_701 with its signal AID_3_701. Scenes hold the routines with their
// own tables of cases and thresholds:
//
//   constexpr int32_t kCases[] = {37001, qel::shared::kProgressExit, 37108, ...};   // exit 1, 2, ...
//   constexpr qel::shared::ExitCases<C> kExitCases{.exits = &C::clickablePile, .object = &C::eventObject,
//       .exitIndex = &C::choiceIndex, .pending = &C::questionPending, .answerKey = C::kSortir,
//       .cases = kCases, .promptStage = &C::promptStage};
//   bool C::OnEvent(_UNIPARAM* p) { return qel::shared::MeetExitCase(*this, p, kExitCases); }
//
//   constexpr qel::shared::PromptCheck kProgress[] = {{.exit = 2, .threshold = 1, .label = 22, .question = 37102}, ...};
//   constexpr qel::shared::PromptChecks<C> kPrompts{.roles = qel::shared::PromptRoles<C>(), .exitIndex = &C::choiceIndex,
//       .answerKey = C::kSortir, .progress = kProgress, .second = kSecond, .stay = &C::PasSortir};
//   bool C::OnValueChanged(_UNIPARAM*) { return qel::shared::CheckPrompts(*this, kPrompts); }
//
// and they start by watching the player against every exit (SceneStart, in OnLoad). A scene whose
// watches serve other objects too names their handler (.elsewhere, run for an object that is no
// exit); one with steps of its own between the labels and the shadows takes ShowSceneLabels and
// ShadeAndWatchExits in turn instead of StartScenePlayer.
#include <climits>
#include <cstdint>
#include <span>

#include "QelData.h"
#include "exit_questions.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"
#include "scene_start.h"

namespace qel::shared {

inline constexpr int32_t kProgressExit = 0;     // in a table of cases: the exit reports progress
inline constexpr int32_t LOGTOASP_PROGRESS = 10;
inline constexpr double kExitSearchLength = 1000;

template <class C>
struct ExitCases {
    QelData C::*exits;        // the watched exits; exit k is entry k
    QelData C::*object;       // holds the object met
    QelData C::*exitIndex;    // its position among the exits, 0 when absent
    QelData C::*pending;      // 1 while an exit's dialogue runs
    int32_t answerKey;        // identifier index of Sortir's key
    std::span<const int32_t> cases;  // exit k: its question, or kProgressExit
    QelData C::*promptStage = nullptr;  // 1 while a progress report waits (scenes with progress exits)
    // A scene whose watches serve other objects too (the shuttle's transfer points): run, with the
    // meeting accepted and nothing marked, when the object is none of the exits (position 0).
    void (*elsewhere)(C&) = nullptr;
};

// A meeting (code 0, value 2) while no dialogue runs: the object is looked up among the exits
// and the exit's case runs, marking the dialogue pending. A meeting on no case (an object that
// is no exit, a position past the cases) marks nothing: marked, it would leave every exit dead
// for the rest of the visit.
template <class C>
bool MeetExitCase(C& self, const _UNIPARAM* p, const ExitCases<C>& r) {
    if (!self.surface) return false;
    if (!(qel::Arg(p, 2) == QelData(0.0)) || !(self.*r.pending == QelData(0.0))) return true;
    QelData& exitIndex = self.*r.exitIndex;
    self.*r.object = qel::Arg(p, 1);
    exitIndex = QelData(-1.0);
    self.lpi(qel::lpi::CHECKPILE, self.*r.exits, kExitSearchLength, self.*r.object, qel::InOut(exitIndex));
    if (r.elsewhere && !(exitIndex > QelData(0.0))) {
        r.elsewhere(self);
        return true;
    }
    const int32_t k = qel::Case(exitIndex);
    if (k < 1 || k > static_cast<int32_t>(r.cases.size())) return true;
    self.*r.pending = QelData(1.0);
    const int32_t question = r.cases[static_cast<size_t>(k - 1)];
    if (question == kProgressExit) {
        if (r.promptStage) self.*r.promptStage = QelData(1.0);
        self.lpi(qel::lpi::QELLOGTOASP, qel::NoId(), LOGTOASP_PROGRESS, 1);
    } else {
        self.lpi(qel::lpi::ASKQUESTION, question, self.key(r.answerKey));
    }
    return true;
}

inline constexpr int32_t kAnyExit = INT32_MIN;  // a check that holds whatever the exit
inline constexpr double kWhite = 16777215;
inline constexpr double kSecondCheckColour = 255;

// Below the threshold the label and the stay, at or above it the question; a check without a
// label asks at once.
struct PromptCheck {
    int32_t exit;
    double threshold = 0;
    int32_t label = 0;  // 0: no comparison, the question at once
    int32_t question;
    double colour = kWhite;
};

template <class C>
struct PromptRoles {
    QelData C::*progressTrigger;  // AID_3_30: 1 when a progress answer has arrived
    QelData C::*progressPile;     // AID_4_30: entry 2 is compared
    QelData C::*promptStage;      // 1 while a progress report waits
    QelData C::*progressValue;    // receives entry 2
    // A scene without the second check leaves these out.
    QelData C::*labelTrigger = nullptr;  // AID_3_701: any value but -1 is a value arrived
    QelData C::*labelPile = nullptr;     // AID_4_701: entry 1 is compared
    QelData C::*labelValue = nullptr;    // receives entry 1
};

// The progress check's roles in the scenes whose members are named promptTrigger, progressPile,
// promptStage and counter.
template <class C>
constexpr PromptRoles<C> SceneProgressRoles() {
    return {.progressTrigger = &C::promptTrigger,
            .progressPile = &C::progressPile,
            .promptStage = &C::promptStage,
            .progressValue = &C::counter};
}

// With the second check, on members named labelTrigger, labelPile and tempValue as well.
template <class C>
constexpr PromptRoles<C> SceneRoles() {
    PromptRoles<C> roles = SceneProgressRoles<C>();
    roles.labelTrigger = &C::labelTrigger;
    roles.labelPile = &C::labelPile;
    roles.labelValue = &C::tempValue;
    return roles;
}

template <class C>
struct PromptChecks {
    PromptRoles<C> roles;
    QelData C::*exitIndex;
    int32_t answerKey;
    std::span<const PromptCheck> progress;
    std::span<const PromptCheck> second{};  // empty: the scene has no second check
    bool (C::*stay)(_UNIPARAM*);
};

inline constexpr int32_t kPromptLabelSlot = 8;
inline constexpr double kPromptLabelMs = 6000;

template <class C>
void ShowPromptLabel(C& self, int32_t text, double colour) {
    self.lpi(qel::lpi::DISPLAYLABEL, kPromptLabelSlot, qel::NoId(), text, qel::NoId(), -100, 40, colour, 0.05, 0.8,
             0, kPromptLabelMs);
}

template <class C>
void RunPromptCheck(C& self, const PromptChecks<C>& r, std::span<const PromptCheck> checks, const QelData& value) {
    const int32_t exit = qel::Case(self.*r.exitIndex);
    for (const PromptCheck& c : checks) {
        if (c.exit != kAnyExit && c.exit != exit) continue;
        if (c.label != 0 && value < QelData(c.threshold)) {
            ShowPromptLabel(self, c.label, c.colour);
            (self.*r.stay)(nullptr);
        } else {
            self.lpi(qel::lpi::ASKQUESTION, c.question, self.key(r.answerKey));
        }
        return;
    }
}

// One run on any write of a signal attribute: the progress answer is acted on once when a report
// waits for it and consumed either way; the second check runs on every value arrived.
template <class C>
bool CheckPrompts(C& self, const PromptChecks<C>& r) {
    if (!self.surface) return false;
    const PromptRoles<C>& m = r.roles;
    if (self.*m.progressTrigger == QelData(1.0)) {
        if (qel::Case(self.*m.promptStage) == 1) {
            (self.*m.progressPile).PileEntry(2, self.*m.progressValue);
            RunPromptCheck(self, r, r.progress, self.*m.progressValue);
        }
        self.*m.promptStage = QelData(0.0);
        self.*m.progressTrigger = QelData(-1.0);
    }
    if (r.second.empty() || !m.labelTrigger) return true;
    if (self.*m.labelTrigger != -QelData(1.0)) {
        (self.*m.labelPile).PileEntry(1, self.*m.labelValue);
        RunPromptCheck(self, r, r.second, self.*m.labelValue);
    }
    self.*m.labelTrigger = QelData(-1.0);
    return true;
}

template <class C>
struct SceneStart {
    QelData C::*player;
    QelData C::*isPlayer;  // the ISPLAYER flag
    QelData C::*lights1;
    QelData C::*lights2;
    QelData C::*exits;
    QelData C::*count;      // GETPILESIZE's first result
    QelData C::*countAux = nullptr;  // its second; none: that slot goes out empty, unkept
    QelData C::*loopIndex;  // counts the exits from 1
    QelData C::*holder;     // holds each exit in turn
    bool shadowCaster = true;
    bool frictionFirst = false;  // SETFRICTION (-3) on the user before ISPLAYER
    QelData C::*cameraFirst = nullptr;  // SETCAMERAPOS of this member before ISPLAYER, for every user
};

// The scenes whose members are named player, tempValue, shadowLights1 and 2, clickablePile,
// countLimit, entryCount, counter and eventObject.
template <class C>
constexpr SceneStart<C> SceneStartRoles() {
    return {.player = &C::player,
            .isPlayer = &C::tempValue,
            .lights1 = &C::shadowLights1,
            .lights2 = &C::shadowLights2,
            .exits = &C::clickablePile,
            .count = &C::countLimit,
            .countAux = &C::entryCount,
            .loopIndex = &C::counter,
            .holder = &C::eventObject};
}

template <class C>
constexpr SceneStart<C> WithFrictionFirst(SceneStart<C> r) {
    r.frictionFirst = true;
    return r;
}

// The user and its flag; whether it is a player.
template <class C>
bool TakeSceneUser(C& self, const SceneStart<C>& r) {
    if (!r.frictionFirst && !r.cameraFirst) return TakeLocalUser(self, self.*r.player, self.*r.isPlayer);
    QelData found, flag;
    self.lpi(qel::lpi::GETUSERSID, qel::InOut(found));
    self.*r.player = found;
    if (r.frictionFirst) self.lpi(qel::lpi::SETFRICTION, self.*r.player, -3, 0, 0, 0);
    if (r.cameraFirst) self.lpi(qel::lpi::SETCAMERAPOS, self.*r.cameraFirst);
    self.lpi(qel::lpi::ISPLAYER, self.*r.player, qel::InOut(flag));
    self.*r.isPlayer = flag;
    return self.*r.isPlayer == QelData(1.0);
}

// WATCH(player, entry k, 0, -1, 1) for k from `first` while below `end`.
template <class C>
void WatchPileEntries(C& self, const SceneStart<C>& r, const QelData& pile, double first, const QelData& end) {
    QelData& k = self.*r.loopIndex;
    for (k = QelData(first); k < end; k = k + QelData(1.0)) {
        pile.PileEntry(qel::Floor(k), self.*r.holder);
        self.lpi(qel::lpi::WATCH, self.*r.player, self.*r.holder, 0, -1, 1);
    }
}

template <class C>
void ShowSceneLabels(C& self) {
    self.lpi(qel::lpi::SHOW3DLABELS, 1, 1);
    self.lpi(qel::lpi::SHOW3DLABELS, 0, 1);
}

// The shadows and the player watched against every exit in pile order.
template <class C>
void ShadeAndWatchExits(C& self, const SceneStart<C>& r) {
    self.lpi(qel::lpi::SETSHADOWLIGHTS, self.*r.lights1, self.*r.lights2);
    if (r.shadowCaster) self.lpi(qel::lpi::SETSHADOWCASTER, self.*r.player, 4);
    if (r.countAux)
        self.lpi(qel::lpi::GETPILESIZE, self.*r.exits, qel::InOut(self.*r.count), qel::InOut(self.*r.countAux));
    else
        self.lpi(qel::lpi::GETPILESIZE, self.*r.exits, qel::InOut(self.*r.count), QelData());
    WatchPileEntries(self, r, self.*r.exits, 1, self.*r.count + QelData(1.0));
}

// For a player: the labels, the shadows and the player watched against every exit in pile order
// (a scene with steps of its own between the labels and the shadows takes the two halves).
template <class C>
void StartScenePlayer(C& self, const SceneStart<C>& r) {
    ShowSceneLabels(self);
    ShadeAndWatchExits(self, r);
}

// The scene's looping ambient sound, at volume 90, its handle kept.
template <class C>
void StartLoopingSound(C& self, int32_t sound, QelData& handle) {
    self.lpi(qel::lpi::SOUNDSETATTENUATION, 150);
    self.lpi(qel::lpi::SOUNDSTART, self.key(sound), 50, 50, 90, 1, qel::InOut(handle));
}

template <class C>
void ReportProgressStart(C& self) {
    self.lpi(qel::lpi::QELLOGTOASP, qel::NoId(), LOGTOASP_PROGRESS, 1);
}

}  // namespace qel::shared
