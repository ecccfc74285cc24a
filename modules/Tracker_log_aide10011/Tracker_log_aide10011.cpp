// The help of place 10011's frame and its panels: the tables, the initial values and the
// sixteen panel methods bound to the shared panel family, with a fixed re-admission delay, the
// marker at entry 3 of every pile and the labels its blink steps show.
#include "Tracker_log_aide10011.h"

#include "help10011_values.h"

using C = CTracker_log_aide10011;
using namespace qel::aid;

// The header's one script list gives the places here, the entry table below and the method
// declarations, so a script added or moved there shifts all three. The Index enum is numbered by
// hand and has to follow.
enum : int32_t { TRACKER_LOG_AIDE10011_SCRIPTS(QEL_SCRIPT_PLACE) };
// OnLoad comes after the sixteen panel scripts, so k is 16 and its key 2 + 16 = 18; InitParam, at
// k = 21, gets 23.
static_assert(QEL_SCRIPT_KEY(OnLoad) == C::kOnLoad && QEL_SCRIPT_KEY(InitParam) == C::kInitParam);
// The flow stops panel timers by PanelKey, for instance key 8 for panel 2's Authorise, so the
// script order must match that arithmetic or STOPLOGIC would name another method.
static_assert(QEL_SCRIPT_KEY(Clignotte4) == qel::shared::PanelKey(4, qel::shared::PanelMethod::Blink));

const qel::Entry C::kEntries[] = {TRACKER_LOG_AIDE10011_SCRIPTS(QEL_SCRIPT_ENTRY)};
// Four scripts for each of four panels plus the six of this class.
static_assert(std::size(C::kEntries) == 22);

// In GetVariable's order; AID_3_94 is the one of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_2_720, &C::panelObject1},  {AID_2_721, &C::panelObject2},  {AID_2_722, &C::panelObject3},
    {AID_2_723, &C::panelObject4},  {AID_4_720, &C::panelPile1},    {AID_4_721, &C::panelPile2},
    {AID_4_722, &C::panelPile3},    {AID_4_723, &C::panelPile4},    {AID_1_507, &C::progressObject},
    {AID_2_788, &C::raisedObject1}, {AID_2_789, &C::raisedObject2}, {AID_1_720, &C::panelState1},
    {AID_1_721, &C::panelState2},   {AID_1_722, &C::panelState3},   {AID_1_723, &C::panelState4},
    {AID_1_788, &C::raisedFlag1},   {AID_1_789, &C::raisedFlag2},   {AID_3_94, &C::helpCommand},
    {AID_CLICK, &C::clickValue},    {AID_CLICK_2, &C::clickValue2},
};
// These 20 and the 23 members set in InitialValues make up the 43. The count does not catch a
// wrong order.
static_assert(std::size(C::kAttributes) == 20);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_aide10011)
QEL_DEFINE_COPY(CTracker_log_aide10011)
QEL_MODULE(Tracker_log_aide10011, CTracker_log_aide10011, STOPLOGIC, SOUNDSTART2, STARTANIMTRANSLATE2, STARTLOGIC,
           PILEENTRY, SHOW, HIDE, DISPLAYLABEL, GETUSERSID, CALLBACKONEVENT, RPILEENTRY, CHECKPILE, SETPARENT,
           SETPOSITION, GETPOSITION)

// Members 11, 12 and 22 to 42 in member order; the others stay empty.
void C::InitialValues() {
    const QelData zero(0.0);
    blinkPeriod = QelData(help10011::kBlinkPeriod);
    userObject = zero;
    moveRequest1 = moveRequest2 = moveRequest3 = moveRequest4 = zero;
    blinkShown1 = blinkShown2 = blinkShown3 = blinkShown4 = zero;
    // Gestion offers panels only while all four counts are below 1.
    blinkCount1 = blinkCount2 = blinkCount3 = blinkCount4 = zero;
    // A command that takes a blinking panel back sets its count to 9999, far above this 40, to end
    // the blink.
    blinkLimit = QelData(help10011::kBlinkLimit);
    progressMode = zero;
    // Not 0 until InitParam reads the real entry: Raise moves an object only at 0, so a yes before
    // then cannot lift one that was never lowered.
    progressEntry2 = QelData(help10011::kFirstProgressEntry2);
    loopIndex = positionX = positionY = positionZ = scratchObject = answerIndex = zero;
}

// ---------------------------------------------------------------- the panels

namespace {
// Every blink step shows the panel's number (20 + n) at the top; panels 2 and 4 also label 31.
constexpr qel::shared::HelpLabel kLabels1[] = {{31, 21, 0.9}};
constexpr qel::shared::HelpLabel kLabels2[] = {{31, 22, 0.9}, {32, 31, 0.8}};
constexpr qel::shared::HelpLabel kLabels3[] = {{31, 23, 0.9}};
constexpr qel::shared::HelpLabel kLabels4[] = {{31, 24, 0.9}, {32, 31, 0.8}};
}  // namespace

// Flow and guidance share this one table through the extern declaration in help10011_values.h. It
// holds member pointers, so the state stays in each instance. The blink period is not here;
// StartBlink receives it as an argument.
const qel::shared::HelpPanels<C> help10011::kPanels{
    .panels = {{
        {.object = &C::panelObject1,
         .pile = &C::panelPile1,
         .state = &C::panelState1,
         .request = &C::moveRequest1,
         .blinkShown = &C::blinkShown1,
         .blinkCount = &C::blinkCount1,
         .move = &C::MovePanel1,
         .labels = kLabels1},
        {.object = &C::panelObject2,
         .pile = &C::panelPile2,
         .state = &C::panelState2,
         .request = &C::moveRequest2,
         .blinkShown = &C::blinkShown2,
         .blinkCount = &C::blinkCount2,
         .move = &C::MovePanel2,
         .labels = kLabels2},
        {.object = &C::panelObject3,
         .pile = &C::panelPile3,
         .state = &C::panelState3,
         .request = &C::moveRequest3,
         .blinkShown = &C::blinkShown3,
         .blinkCount = &C::blinkCount3,
         .move = &C::MovePanel3,
         .labels = kLabels3},
        {.object = &C::panelObject4,
         .pile = &C::panelPile4,
         .state = &C::panelState4,
         .request = &C::moveRequest4,
         .blinkShown = &C::blinkShown4,
         .blinkCount = &C::blinkCount4,
         .move = &C::MovePanel4,
         .labels = kLabels4},
    }},
    .slideSound = C::kSlideSound,
    .blinkLimit = &C::blinkLimit,
    .scratch = &C::scratchObject,
    .readmissionDelay = help10011::kReadmission,
};

// The MovePanel methods are told the direction through moveRequest, so callers set the request
// first and then call with a null parameter.
QEL_HELP_PANEL_METHODS(help10011::kPanels)
