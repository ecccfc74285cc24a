// The newcomer help's frame and its panels: the tables, the initial values and the sixteen panel
// methods bound to the shared panel family.
#include "Tracker_log_aidenouveau.h"

#include "help_panels.h"
#include "newcomer_values.h"

using C = CTracker_log_aidenouveau;
using namespace qel::aid;

// Numbers the scripts by their place in the list macro. The record keys follow from that place, so
// reordering the list moves the keys, and the hand-written Index enum in the header must move with
// it.
enum : int32_t { TRACKER_LOG_AIDENOUVEAU_SCRIPTS(QEL_SCRIPT_PLACE) };
static_assert(QEL_SCRIPT_KEY(OnLoad) == C::kOnLoad && QEL_SCRIPT_KEY(RecallCamera) == C::kRecallCamera);
// Sixteen panel methods from record 2 end at 17, which is also 4 * 4 + 1 for panel 4's blink, and
// OnLoad follows at 18. Checking these points ties the list, the enum and the shared key formula
// together.
static_assert(QEL_SCRIPT_KEY(Clignotte4) == qel::shared::PanelKey(4, qel::shared::PanelMethod::Blink));

const qel::Entry C::kEntries[] = {TRACKER_LOG_AIDENOUVEAU_SCRIPTS(QEL_SCRIPT_ENTRY)};
// Sixteen panel methods and five of the level's own; the base's LogicActivate is not counted.
static_assert(std::size(C::kEntries) == 21);

// In GetVariable's order; none of kind 3, so the level never posts.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_2_720, &C::panelObject1}, {AID_2_721, &C::panelObject2},   {AID_2_722, &C::panelObject3},
    {AID_2_723, &C::panelObject4}, {AID_4_192, &C::stepTexts},      {AID_1_192, &C::ownStep},
    {AID_2_185, &C::labelText2},   {AID_2_184, &C::labelText3},     {AID_2_188, &C::labelText4},
    {AID_4_720, &C::panelPile1},   {AID_4_721, &C::panelPile2},     {AID_4_722, &C::panelPile3},
    {AID_4_723, &C::panelPile4},   {AID_1_507, &C::progressObject}, {AID_1_720, &C::panelState1},
    {AID_1_721, &C::panelState2},  {AID_1_722, &C::panelState3},    {AID_1_723, &C::panelState4},
    {AID_CLICK, &C::clickValue},   {AID_CLICK_2, &C::clickValue2},  {AID_1_725, &C::value1_725},
    {AID_1_726, &C::value1_726},   {AID_1_727, &C::value1_727},     {AID_1_728, &C::value1_728},
};
// The count does not catch crossed rows: labelText2 is served as AID_2_185 and labelText3 as
// AID_2_184, so the attribute numbers do not rise with the panels.
static_assert(std::size(C::kAttributes) == 24);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_aidenouveau)
QEL_DEFINE_COPY(CTracker_log_aidenouveau)
QEL_MODULE(Tracker_log_aidenouveau, CTracker_log_aidenouveau, STOPLOGIC, SOUNDSTART2, STARTANIMTRANSLATE2, STARTLOGIC,
           PILEENTRY, SHOW, HIDE, GETUSERSID, ISPLAYER, CALLBACKONEVENT, RPILEENTRY, QELLOGTOASP, CHECKPILE,
           DISPLAYLABEL, SETCAMERA, GETDISTANCE2D)

// Members 14, 22 to 42 and 44 to 54 in member order; the others stay empty.
void C::InitialValues() {
    // A number and not an empty value, because the flow compares these members with QelData(0.0).
    const QelData zero(0.0);
    blinkPeriod = QelData(newcomer::kBlinkPeriod);
    // Gestion offers a panel only while its request equals 0.
    moveRequest1 = moveRequest2 = moveRequest3 = moveRequest4 = zero;
    blinkShown1 = blinkShown2 = blinkShown3 = blinkShown4 = zero;
    // A count of 1 or more means a marker is blinking, and Gestion then offers no panel.
    blinkCount1 = blinkCount2 = blinkCount3 = blinkCount4 = zero;
    blinkLimit = QelData(newcomer::kBlinkLimit);
    // Gestion replaces these from the step's row of chances on each poll that finds no marker
    // blinking.
    showChance1 = showChance2 = showChance3 = showChance4 = QelData(newcomer::kFirstChance);
    // A no raises its panel's delay to kLongReadmission, and HidePanels puts all four back to this
    // value.
    authoriseDelay1 = authoriseDelay2 = authoriseDelay3 = authoriseDelay4 = QelData(newcomer::kReadmission);
    cameraMoved = panelOffered = helpStep = stepIsNext = loopIndex = labelText1 = zero;
    playerFlag = drawValue = scratchObject = answerIndex = pairCount = zero;
}

// ---------------------------------------------------------------- the panels

namespace {

// Panel 1 blinks entry 3 while the newcomer is one step before this element's, else entry 5;
// the number goes through loopIndex.
QelData FirstPanelMarker(C& c) {
    // FindNearestPair counts with loopIndex too, so its value does not outlast a blink of panel 1.
    c.loopIndex = QelData(c.stepIsNext == QelData(0.0) ? 5.0 : 3.0);
    return c.loopIndex;
}
// Panel 2 blinks the marker of the pair nearest to the user.
QelData NearestPairMarker(C& c) { return QelData(1.0) + QelData(2.0) * c.nearestPair; }

}  // namespace

// One constant table serves every element, since it holds pointers to members and not values; a
// delay changed by an answer is therefore seen through .readmission. Row order is the panel number
// less one. For panel 2, pair 1 blinks entry 3 and has its camera target at entry 4, pair 2 uses 5
// and 6, and pair 5 would end at 12, just below the pair count at entry 13.
const qel::shared::HelpPanels<C> newcomer::kPanels{
    .panels = {{
        {.object = &C::panelObject1,
         .pile = &C::panelPile1,
         .state = &C::panelState1,
         .request = &C::moveRequest1,
         .blinkShown = &C::blinkShown1,
         .blinkCount = &C::blinkCount1,
         .move = &C::MovePanel1,
         .readmission = &C::authoriseDelay1,
         .blinkEntry = &FirstPanelMarker},
        {.object = &C::panelObject2,
         .pile = &C::panelPile2,
         .state = &C::panelState2,
         .request = &C::moveRequest2,
         .blinkShown = &C::blinkShown2,
         .blinkCount = &C::blinkCount2,
         .move = &C::MovePanel2,
         .readmission = &C::authoriseDelay2,
         .blinkEntry = &NearestPairMarker},
        {.object = &C::panelObject3,
         .pile = &C::panelPile3,
         .state = &C::panelState3,
         .request = &C::moveRequest3,
         .blinkShown = &C::blinkShown3,
         .blinkCount = &C::blinkCount3,
         .move = &C::MovePanel3,
         .readmission = &C::authoriseDelay3},
        {.object = &C::panelObject4,
         .pile = &C::panelPile4,
         .state = &C::panelState4,
         .request = &C::moveRequest4,
         .blinkShown = &C::blinkShown4,
         .blinkCount = &C::blinkCount4,
         .move = &C::MovePanel4,
         .readmission = &C::authoriseDelay4},
    }},
    .slideSound = C::kSlideSound,
    .blinkLimit = &C::blinkLimit,
    .scratch = &C::scratchObject,
};

// Defines the panel methods that the script list declares, including the MovePanel1 to MovePanel4
// named in the table above.
QEL_HELP_PANEL_METHODS(newcomer::kPanels)
