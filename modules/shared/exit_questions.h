#pragma once
// The exit and replay questions that several scenes hold in the same form: a question goes to
// the engine with the method key of the scene's answering method, and the answer is reported to
// the page with LOGTOASP_EXIT. Each scene runs them from its own script methods with its own
// question texts, keys and page values, so the calls go through that scene's own binding.
#include <cstdint>
#include <type_traits>

#include "QelData.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

inline constexpr int32_t QUESTION_LEAVE = 37100;
inline constexpr int32_t QUESTION_REPLAY = 30095;
inline constexpr int32_t LOGTOASP_EXIT = 5;
inline constexpr int32_t LOGTOASP_SCORE = 7;

// The answer to a yes/no question: the whole part of value 0 (a missing value reads 0).
inline int32_t AnswerOf(const _UNIPARAM* p) { return qel::Case(qel::Arg(p, 0)); }

// The leave question of the scenes whose QuestionSortir also marks it asked (the home rooms and
// the scenes that hold their routine).
inline constexpr int32_t kSceneLeaveQuestion = 37111;

// QuestionSortir: asks the exit question; the scene's Sortir receives the answer.
template <class C>
bool QuestionSortir(C& self, int32_t questionText, int32_t sortirKeyIndex) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::ASKQUESTION, questionText, self.key(sortirKeyIndex));
    return true;
}

// The same, in the scenes that first mark the question asked: a flag member of theirs := 1.
template <class C>
bool QuestionSortir(C& self, int32_t questionText, int32_t sortirKeyIndex, QelData& asked) {
    if (!self.surface) return false;
    asked = QelData(1.0);
    return QuestionSortir(self, questionText, sortirKeyIndex);
}

// A value a scene reports to the page: a number, or a callable that yields it, run only when the
// value is reported (a scene that first copies it from a pile into a member does so there).
template <class V>
concept ReportedValue = std::is_arithmetic_v<std::remove_cvref_t<V>> || std::is_invocable_v<V&>;

template <class C, ReportedValue V>
void ReportExit(C& self, V&& value) {
    if constexpr (std::is_invocable_v<V&>)
        self.lpi(qel::lpi::QELLOGTOASP, qel::NoId(), LOGTOASP_EXIT, QelData(value()));
    else
        self.lpi(qel::lpi::QELLOGTOASP, qel::NoId(), LOGTOASP_EXIT, QelData(value));
}

// Sortir: on yes, reports the scene's exit value to the page; any other answer sends nothing.
template <class C, ReportedValue ExitValue>
bool Sortir(C& self, const _UNIPARAM* p, ExitValue&& exitValue) {
    if (!self.surface) return false;
    if (AnswerOf(p) != 1) return true;
    ReportExit(self, exitValue);
    return true;
}

// The replay question: the scene's Rejouer receives the answer.
template <class C>
bool AskReplay(C& self, int32_t rejouerKeyIndex) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::ASKQUESTION, QUESTION_REPLAY, self.key(rejouerKeyIndex));
    return true;
}

// LanceRejouer: asks the replay question once per start (its own pending run is stopped
// first); the scene's Rejouer receives the answer.
template <class C>
bool LanceRejouer(C& self, int32_t ownKeyIndex, int32_t rejouerKeyIndex) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(ownKeyIndex));
    return AskReplay(self, rejouerKeyIndex);
}

// What an answer block without a value means to Rejouer (and to room_exit.h's Sortir): the
// central empty read, 0 (no), or no answer at all, for a scene that does nothing without it.
enum class Unanswered : uint8_t { ReadsNo, SendsNothing };

// Rejouer: no reports the scene's value for no, yes its value for yes (each a number or a
// callable, as ReportExit takes them); any other answer sends nothing.
template <class C, ReportedValue No, ReportedValue Yes>
bool Rejouer(C& self, const _UNIPARAM* p, No&& valueForNo, Yes&& valueForYes,
             Unanswered unanswered = Unanswered::ReadsNo) {
    if (!self.surface) return false;
    if (unanswered == Unanswered::SendsNothing && (!p || p->count < 1)) return true;
    switch (AnswerOf(p)) {
        case 0: ReportExit(self, valueForNo); break;
        case 1: ReportExit(self, valueForYes); break;
        default: break;
    }
    return true;
}

}  // namespace qel::shared
