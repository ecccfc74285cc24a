#pragma once
// The four sliding help panels that help scenes hold with their own members. A panel slides out
// by -2 along y when asked to come out, back by +2 when asked to go, waits after its way back
// until its re-admission, and blinks one object of its pile while the guidance points at it.
// Panel n's four methods are keyed at identifier entries 4n - 2 (move), 4n - 1 (end of the
// slide), 4n (re-admission) and 4n + 1 (blink step). Each help class gives its panels' members
// once, with what sets it apart (its slide sound, a delay of its own or a fixed one, the pile
// entry it blinks, labels shown while it blinks), and binds its sixteen methods to them:
//
//   constexpr qel::shared::HelpPanels<C> kPanels{
//       .panels = {{{.object = &C::panelObject1, .pile = &C::panelPile1, .state = &C::panelState1,
//                    .request = &C::moveRequest1, .blinkShown = &C::blinkShown1,
//                    .blinkCount = &C::blinkCount1, .move = &C::MovePanel1}, ...}},
//       .slideSound = C::kSlideSound, .blinkLimit = &C::blinkLimit, .scratch = &C::scratchObject};
//   QEL_HELP_PANEL_METHODS(kPanels)   // MovePanel1 ... Clignotte4, each one line on the family
//
// and the class lists the sixteen first among its script methods:
//
//   #define CMINE_SCRIPTS(X) QEL_HELP_PANEL_SCRIPTS(X) X(OnLoad) X(Gestion) ...
//
// The loading, taking back and answering that both help classes do the same way stand here too:
// RegisterAnswers, TakeBackPanels and AnswerPanels (with each class's own no and yes), and the
// steps their guidance shares, StartBlink and Readmit.
#include <array>
#include <cstdint>
#include <span>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

// The sixteen panel methods in slot order, for a class's script list.
#define QEL_HELP_PANEL_SCRIPTS(X)                                                                \
    X(MovePanel1) X(EndMove1) X(Autorise1) X(Clignotte1) X(MovePanel2) X(EndMove2) X(Autorise2)  \
    X(Clignotte2) X(MovePanel3) X(EndMove3) X(Autorise3) X(Clignotte3) X(MovePanel4) X(EndMove4) \
    X(Autorise4) X(Clignotte4)

// Their bodies, with `using C = ...;` in scope: each runs the family's method for its panel.
#define QEL_HELP_PANEL_METHODS(family)   \
    QEL_HELP_PANEL_METHODS_N_(family, 1) \
    QEL_HELP_PANEL_METHODS_N_(family, 2) \
    QEL_HELP_PANEL_METHODS_N_(family, 3) \
    QEL_HELP_PANEL_METHODS_N_(family, 4)
#define QEL_HELP_PANEL_METHODS_N_(family, n)                                              \
    bool C::MovePanel##n(_UNIPARAM*) { return qel::shared::MovePanel(*this, family, n); } \
    bool C::EndMove##n(_UNIPARAM*) { return qel::shared::EndMove(*this, family, n); }     \
    bool C::Autorise##n(_UNIPARAM*) { return qel::shared::Autorise(*this, family, n); }   \
    bool C::Clignotte##n(_UNIPARAM*) { return qel::shared::Clignotte(*this, family, n); }

namespace qel::shared {

// Panel states and movement requests.
inline constexpr double kPanelAllowed = 20;  // back, may be brought out
inline constexpr double kPanelComingOut = 1;
inline constexpr double kPanelOut = 2;
inline constexpr double kPanelGoingBack = 10;
inline constexpr double kPanelWaiting = 99;  // back, waiting for its re-admission
inline constexpr double kRequestNone = 0;
inline constexpr double kRequestOut = 2;
inline constexpr double kRequestBack = 20;

inline constexpr double kBlinkFinished = -1;
inline constexpr int32_t kAnswerNo = 1, kAnswerYes = 2;  // entries of a panel's pile
inline constexpr double kAnswerSearch = 100;             // pile entries searched for the clicked object

// The methods of a panel, in key order.
enum class PanelMethod : int32_t { Move = 0, End = 1, Authorise = 2, Blink = 3 };
constexpr int32_t PanelKey(int32_t panel, PanelMethod m) { return 4 * panel - 2 + static_cast<int32_t>(m); }

// A label shown again at every blink step, with a life of about one step.
struct HelpLabel {
    int32_t slot;
    double value;
    double y;
};

template <class C>
struct HelpPanel {
    QelData C::*object;           // what the slide moves
    QelData C::*pile;             // entry 1 the no button, entry 2 the yes button, then markers and targets
    QelData C::*state;            // served as an attribute: 20 lets the panel come out
    QelData C::*request;          // 0 none, 2 bring out, 20 take back
    QelData C::*blinkShown;       // 0: the next blink step shows, 1: it hides
    QelData C::*blinkCount;       // 0 idle, 1 and up blinking, -1 finished
    bool (C::*move)(_UNIPARAM*);  // the panel's move method, run through the virtual table
    // The re-admission delay after the slide back: a member of the class, else the family's.
    QelData C::*readmission = nullptr;
    // The number of the pile entry the blink shows and hides, else the family's.
    QelData (*blinkEntry)(C&) = nullptr;
    std::span<const HelpLabel> labels{};
};

template <class C>
struct HelpPanels {
    std::array<HelpPanel<C>, 4> panels;
    int32_t slideSound;           // identifier index of the sound every slide starts
    QelData C::*blinkLimit;       // blink steps after which a blink stops itself (the last one hides)
    QelData C::*scratch;          // holds the pile entry being handled
    double readmissionDelay = 0;  // ms, for panels without a delay of their own
    double blinkEntry = 3;        // for panels without an entry of their own
};

namespace detail {

template <class C>
const HelpPanel<C>& Panel(const HelpPanels<C>& f, int32_t n) {
    return f.panels[static_cast<size_t>(n - 1)];
}

// The slide sound (volume first), then the slide itself with the panel's end method.
template <class C>
void Slide(C& self, const HelpPanels<C>& f, int32_t n, double volume, double dy, double seconds) {
    const HelpPanel<C>& p = Panel(f, n);
    self.lpi(qel::lpi::SOUNDSTART2, self.key(f.slideSound), volume, 50, 83, 0, 0, 0, QelData());
    self.lpi(qel::lpi::STARTANIMTRANSLATE2, self.*p.object, 0, dy, 0, seconds, 2, 1, QelData(),
             self.key(PanelKey(n, PanelMethod::End)));
}

}  // namespace detail

// Starts the slide the request asks for when the state allows it; a request that does not fit a
// state 1, 2, 10 or 20 is dropped, one in any other state is kept.
template <class C>
bool MovePanel(C& self, const HelpPanels<C>& f, int32_t n) {
    if (!self.surface) return false;
    const HelpPanel<C>& p = detail::Panel(f, n);
    QelData& state = self.*p.state;
    QelData& request = self.*p.request;
    self.lpi(qel::lpi::STOPLOGIC, self.key(PanelKey(n, PanelMethod::Move)));
    const int32_t s = Case(state);
    switch (Case(request)) {
        case 20:
            if (s == 2) {
                state = QelData(kPanelGoingBack);
                detail::Slide(self, f, n, 50, 2, 0.5);
            } else if (s == 1 || s == 10 || s == 20) {
                request = QelData(kRequestNone);
            }
            break;
        case 2:
            if (s == 20) {
                state = QelData(kPanelComingOut);
                detail::Slide(self, f, n, 40, -2, 0.7);
            } else if (s == 1 || s == 2 || s == 10) {
                request = QelData(kRequestNone);
            }
            break;
        default:
            break;
    }
    return true;
}

// The end of a slide: out, or back and waiting for the re-admission after the panel's delay.
template <class C>
bool EndMove(C& self, const HelpPanels<C>& f, int32_t n) {
    if (!self.surface) return false;
    const HelpPanel<C>& p = detail::Panel(f, n);
    QelData& state = self.*p.state;
    QelData& request = self.*p.request;
    switch (Case(state)) {
        case 1:
            state = QelData(kPanelOut);
            request = QelData(kRequestNone);
            break;
        case 10: {
            state = QelData(kPanelWaiting);
            request = QelData(kRequestNone);
            QelData dropped;
            self.lpi(qel::lpi::STARTLOGIC, self.key(PanelKey(n, PanelMethod::Authorise)),
                     p.readmission ? self.*p.readmission : QelData(f.readmissionDelay), -1, qel::InOut(dropped));
            break;
        }
        case 2:
        case 20:
            request = QelData(kRequestNone);
            break;
        default:
            break;
    }
    return true;
}

// The re-admission: back and allowed out, whatever the state was; runs once.
template <class C>
bool Autorise(C& self, const HelpPanels<C>& f, int32_t n) {
    if (!self.surface) return false;
    const HelpPanel<C>& p = detail::Panel(f, n);
    self.*p.state = QelData(kPanelAllowed);
    self.*p.request = QelData(kRequestNone);
    self.lpi(qel::lpi::STOPLOGIC, self.key(PanelKey(n, PanelMethod::Authorise)));
    return true;
}

// One blink step: shows the marker, or hides it and stops once the count is past the limit, so
// the marker always ends hidden. The panel's labels are shown again at every step.
template <class C>
bool Clignotte(C& self, const HelpPanels<C>& f, int32_t n) {
    if (!self.surface) return false;
    const HelpPanel<C>& p = detail::Panel(f, n);
    QelData& count = self.*p.blinkCount;
    QelData& shown = self.*p.blinkShown;
    QelData& scratch = self.*f.scratch;
    count = count + QelData(1.0);
    const QelData entry = p.blinkEntry ? p.blinkEntry(self) : QelData(f.blinkEntry);
    (self.*p.pile).PileEntry(Floor(entry), scratch);
    if (shown == QelData(0.0)) {
        self.lpi(qel::lpi::SHOW, qel::InOut(scratch));
        shown = QelData(1.0);
    } else {
        self.lpi(qel::lpi::HIDE, qel::InOut(scratch));
        shown = QelData(0.0);
        if (count > self.*f.blinkLimit) {
            self.lpi(qel::lpi::STOPLOGIC, self.key(PanelKey(n, PanelMethod::Blink)));
            count = QelData(kBlinkFinished);
        }
    }
    for (const HelpLabel& l : p.labels)
        self.lpi(qel::lpi::DISPLAYLABEL, l.slot, NoId(), l.value, NoId(), -100, 60, 16777215, 0.5, l.y, 8, 999);
    return true;
}

// The click callbacks on the answer objects: entry 1 of the four piles, then entry 2 of the four.
template <class C>
void RegisterAnswers(C& self, const HelpPanels<C>& f, int32_t answerKey, QelData& loopIndex) {
    QelData& scratch = self.*f.scratch;
    loopIndex = QelData(0.0);
    for (loopIndex = QelData(1.0); loopIndex < QelData(3.0); loopIndex = loopIndex + QelData(1.0)) {
        for (const HelpPanel<C>& p : f.panels) {
            (self.*p.pile).PileEntry(Floor(loopIndex), scratch);
            self.lpi(qel::lpi::CALLBACKONEVENT, scratch, 0, 1, self.key(answerKey), Aid(aid::AID_CLICK),
                     Aid(aid::AID_CLICK_2));
        }
    }
}

// Every panel that is out and asked for nothing goes back; the others are left alone.
template <class C>
void TakeBackPanels(C& self, const HelpPanels<C>& f) {
    for (const HelpPanel<C>& p : f.panels) {
        if (Case(self.*p.state) != 2 || Case(self.*p.request) != 0) continue;
        self.*p.request = QelData(kRequestBack);
        (self.*p.move)(nullptr);
    }
}

// The answer to a click: for each panel in turn, the clicked object is looked for in its pile;
// the no button or the yes button of a panel that is out and idle takes the panel back, after
// the class's own no (onNo(n)) or before HidePanels and the class's own yes (onYes(n)).
template <class C, class No, class Yes>
void AnswerPanels(C& self, const HelpPanels<C>& f, const QelData& clicked, QelData& answerIndex,
                  bool (C::*hidePanels)(_UNIPARAM*), No onNo, Yes onYes) {
    for (int32_t n = 1; n <= 4; ++n) {
        const HelpPanel<C>& p = detail::Panel(f, n);
        answerIndex = QelData(-1.0);
        self.lpi(qel::lpi::CHECKPILE, self.*p.pile, kAnswerSearch, clicked, qel::InOut(answerIndex));
        const int32_t answer = Case(answerIndex);
        answerIndex = QelData(static_cast<double>(answer));
        if (answer != kAnswerNo && answer != kAnswerYes) continue;
        if (Case(self.*p.state) != 2 || Case(self.*p.request) != 0) continue;
        if (answer == kAnswerNo) onNo(n);
        self.*p.request = QelData(kRequestBack);
        (self.*p.move)(nullptr);
        if (answer == kAnswerYes) {
            (self.*hidePanels)(nullptr);
            onYes(n);
        }
    }
}

// The guidance's blink of a panel's marker, from its first step.
template <class C>
void StartBlink(C& self, const HelpPanels<C>& f, int32_t n, const QelData& period) {
    self.*detail::Panel(f, n).blinkCount = QelData(1.0);
    self.lpi(qel::lpi::STARTLOGIC, self.key(PanelKey(n, PanelMethod::Blink)), period, -1, QelData());
}

// A panel held back and re-admitted after the delay, in place of any re-admission pending.
template <class C>
void Readmit(C& self, const HelpPanels<C>& f, int32_t n, double delay) {
    self.*detail::Panel(f, n).state = QelData(kPanelWaiting);
    self.lpi(qel::lpi::STOPLOGIC, self.key(PanelKey(n, PanelMethod::Authorise)));
    self.lpi(qel::lpi::STARTLOGIC, self.key(PanelKey(n, PanelMethod::Authorise)), delay, -1, QelData());
}

}  // namespace qel::shared
