// The code panel: its frame, the digit entry, the sending and the jingle.
#include "tracker_log_codesecret_local.h"

#include "effect_routines.h"
#include "effect_values.h"

using C = Ctracker_log_codesecret_local;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;

// Turns clicks on digit buttons and GO into a three-digit code sent over the network, and plays a
// jingle when its own net attribute changes. OnLoad registers the buttons, whose clicks run
// ClicBouton and ClicGO. ClicBouton fills enteredDigits at digitPosition and restarts the timer of
// InitCombinaison; ClicGO sums the entry, sends it and calls InitCombinaison itself.
// OnValueChanged and Musique share jingleCount, which decides when the jingle's timer stops. The
// script methods return false and do nothing without a surface.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),         QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate), QEL_ENTRY(C, ClicBouton, C::kClicBouton),
    QEL_ENTRY(C, InitCombinaison, C::kInitCombinaison), QEL_ENTRY(C, ClicGO, C::kClicGO),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged), QEL_ENTRY(C, Musique, C::kMusique),
};
// In the order GetVariable hands them out; the three of kind 3 run OnValueChanged.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_4_517, &C::digitButtons},      {AID_1_111, &C::goButton},
    {AID_1_494, &C::codeTarget},        {AID_1_517, &C::digitButtonCount},
    {AID_4_494, &C::enteredDigits},     {AID_1_720, &C::valueSetOnLoad},
    {AID_1_721, &C::jingleCount},       {AID_1_722, &C::value722},
    {AID_1_723, &C::value723},          {AID_1_724, &C::value724},
    {AID_1_725, &C::value725},          {AID_1_726, &C::value726},
    {AID_NET_EVENT, &C::netEvent},      {AID_3_721, &C::notifiedValue721},
    {AID_3_722, &C::notifiedValue722},  {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
    {AID_CLICK, &C::clickedObject},     {AID_CLICK_2, &C::clickExtra},
};

// kTableShare is 13, one past kJingle at 12, the highest index this level uses for its own
// methods, kind and sounds.
const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind,
    .entries = kEntries,
    .attributes = kAttributes,
    .options = {.changeMessage = qel::ChangeMessage::OnlyWithOnValueChanged, .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Ctracker_log_codesecret_local)
QEL_DEFINE_COPY(Ctracker_log_codesecret_local)
QEL_MODULE(tracker_log_codesecret_local, Ctracker_log_codesecret_local, GETUSERSID, PILEENTRY, CALLBACKONEVENT,
           SOUNDSTART2, CHECKPILE, SETPILEINDEX, STOPLOGIC, STARTLOGIC, NETSETVALUE)

namespace {
constexpr double kResetMs = 9900;
constexpr double kJingleAgainMs = 15000;
constexpr double kEntriesSearched = 1000;
constexpr double kLoadMark = 10;
constexpr double kDigitClickSlot1 = 25, kOtherSoundSlot1 = 50;
}  // namespace

// The position starts at 1 because the entry is numbered from 1. Attribute members, composedCode
// and the object variables are not touched here.
void C::InitialValues() {
    digitPosition = QelData(1.0);
    for (QelData C::*m : {&C::resetIndex, &C::spareNumber1, &C::spareNumber2, &C::spareNumber3, &C::digitValue,
                          &C::spareNumber4, &C::spareNumber5, &C::spareNumber6, &C::spareNumber7, &C::spareNumber8,
                          &C::buttonIndex, &C::spareNumber9, &C::spareNumber10})
        this->*m = QelData(0.0);
}

// The last argument is a temporary, so whatever the engine writes back there is dropped and a
// started sound cannot be reached again from here.
void C::Sound(int32_t sound, double slot1) { lpi(SOUNDSTART2, key(sound), slot1, 50, 100, 0, 0, 0, QelData()); }

bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }
bool C::OnSave(_UNIPARAM*) { return surface != nullptr; }

// The first digitButtonCount buttons and GO become clickable.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    localUser = qel::shared::LocalUser(*this);
    const QelData one(1.0);
    buttonIndex = QelData(0.0);
    // The bound is the count plus one, so a count of 3 gives 1, 2, 3 and a count of 0 registers no
    // digit button. A fractional count rounds up: 2.5 still admits 3, as 3 < 3.5.
    for (buttonIndex = one; buttonIndex < digitButtonCount + one; buttonIndex = buttonIndex + one) {
        digitButtons.PileEntry(qel::Floor(buttonIndex), buttonObject);
        lpi(CALLBACKONEVENT, buttonObject, 0, 1, key(kClicBouton), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    }
    lpi(CALLBACKONEVENT, goButton, 0, 1, key(kClicGO), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    // Set after the callbacks, so the mark stands once the load has gone through them.
    valueSetOnLoad = QelData(kLoadMark);
    return true;
}

// The clicked button's number goes to the current position (1, 2, 3, then 1 again) and the reset
// moves to 9900 ms after this click; an object that is no digit button only sounds.
bool C::ClicBouton(_UNIPARAM*) {
    if (!surface) return false;
    Sound(kClickSound, kDigitClickSlot1);
    buttonObject = qel::ByValue(clickedObject);
    // Must be set before the search: the variable outlives the click, and a number found earlier
    // would otherwise pass the test below when this object is not in the pile.
    buttonIndex = QelData(-1.0);
    lpi(CHECKPILE, digitButtons, kEntriesSearched, buttonObject, InOut(buttonIndex));
    if (buttonIndex > QelData(0.0)) {
        lpi(SETPILEINDEX, InOut(enteredDigits), digitPosition, buttonIndex);
        // Moves on after storing, so the third digit takes the position to 4, which wraps to 1,
        // and a fourth digit overwrites the first.
        digitPosition = digitPosition + QelData(1.0);
        if (digitPosition > QelData(kPositions)) digitPosition = QelData(1.0);
        // The stop has to come first, because STARTLOGIC alone leaves an already pending run at
        // its old time and the entry would clear too early.
        lpi(STOPLOGIC, key(kInitCombinaison));
        lpi(STARTLOGIC, key(kInitCombinaison), kResetMs, -1, QelData());
    }
    return true;
}

// Runs from its timer and directly from ClicGO with a null parameter, so the parameter must stay
// unused.
bool C::InitCombinaison(_UNIPARAM*) {
    if (!surface) return false;
    // Ends the timer that led here, or drops the run still pending when GO sent the code before
    // the 9900 ms were over.
    lpi(STOPLOGIC, key(kInitCombinaison));
    resetIndex = QelData(0.0);
    digitPosition = QelData(1.0);
    const QelData one(1.0);
    // The bound is 3 + 1, so entries 1, 2 and 3 are set to 0 and the entry keeps its length.
    for (resetIndex = one; resetIndex < QelData(kPositions + 1.0); resetIndex = resetIndex + one)
        lpi(SETPILEINDEX, InOut(enteredDigits), resetIndex, 0);
    return true;
}

// The code of the three entries, sent when above 0 and then cleared; the digits carry past 9.
bool C::ClicGO(_UNIPARAM*) {
    if (!surface) return false;
    Sound(kClickSound, kOtherSoundSlot1);
    composedCode = QelData(0.0);
    // Goes from the last digit to the first: 2, 5, 7 gives 7, then 57, then 257. One variable
    // receives the three reads in turn, so each has to be added before the next.
    enteredDigits.PileEntry(3, digitValue);
    composedCode = composedCode + digitValue;
    enteredDigits.PileEntry(2, digitValue);
    composedCode = composedCode + digitValue * QelData(10.0);
    enteredDigits.PileEntry(1, digitValue);
    composedCode = composedCode + digitValue * QelData(100.0);
    // Buttons are numbered from 1, so a stored digit makes the sum positive; 0 means nothing was
    // entered and there is nothing to clear.
    if (composedCode > QelData(0.0)) {
        lpi(NETSETVALUE, codeTarget, qel::Aid(AID_NET_EVENT), composedCode, QelData());
        InitCombinaison(nullptr);
    }
    return true;
}

// A change of the panel's own AID_NET_EVENT, whatever its value: the jingle now and in 15 s.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    // Changes of other attributes, and a run without arguments, end here and still count as
    // success.
    if (!(qel::Arg(p, 0) == qel::Aid(AID_NET_EVENT))) return true;
    Sound(kJingle, kOtherSoundSlot1);
    jingleCount = jingleCount + QelData(1.0);
    // There is no stop before this, so a second change within the 15 s plays the jingle at once
    // but leaves the pending run at its time.
    lpi(STARTLOGIC, key(kMusique), kJingleAgainMs, -1, QelData());
    return true;
}

// The jingle again; each run counts 2, and the count past 1 ends the repeats.
bool C::Musique(_UNIPARAM*) {
    if (!surface) return false;
    Sound(kJingle, kOtherSoundSlot1);
    jingleCount = jingleCount + QelData(1.0);
    jingleCount = jingleCount + QelData(1.0);
    // After one change the count is 1 + 2 = 3, so the first repeat is also the last. At 1 or below
    // the timer goes on: a count of -1 becomes 1, and the run after that makes 3 and stops it.
    if (jingleCount > QelData(1.0)) {
        jingleCount = QelData(0.0);
        lpi(STOPLOGIC, key(kMusique));
    }
    return true;
}
