// What the chase shows: the chronometer while the player rides a Pibuo, the invisibility
// countdown and the score, each with its caption; the pursuit's warning and message; the
// information labels and the output-window hints.
#include "chase_script.h"

namespace {
// flow.cpp has its own copies of these two periods for OnLoad; RelanceChrono restarts the timers
// with these, so change both together.
constexpr double kChronoMs = 500, kScoreMs = 505;
constexpr double kChanged = 856;  // a number that just changed is shown this long, else until replaced
constexpr double kUntilReplaced = -1;
// Red sits in the low byte and green in the next, giving 65535; a plain 255, as in the warning, is
// therefore red.
constexpr double kYellow = 255 + 255 * 256;
const QelData kEmpty;
}  // namespace

// ---------------------------------------------------------------- chronometers and score

bool C::AffichChrono(_UNIPARAM*) {
    if (!surface) return false;
    // Read again on each run, so mounting or dismounting shows at the next timer tick.
    mountId = qel::AttributeOf(surface, playerId, aid::AID_PLAYER_MOUNT);
    // A mount whose AID_1_321 is 1 counts as not ridden even when its AID_1_306 is 1.
    const bool riding = Is(qel::AttributeOf(surface, mountId, aid::AID_1_306), 1) &&
                        !Is(qel::AttributeOf(surface, mountId, aid::AID_1_321), 1);
    if (!riding) {
        for (double slot : {8, 9, 10, 11, 23})
            lpi(DISPLAYLABEL, slot, NoId(), kEmpty, kEmpty, kEmpty, 10, labelColour, 0.49, 0.95, 6, kUntilReplaced);
        return true;
    }
    Label(23, QelData(43.0), 20, -1, 0.06, 0.75, 0, kUntilReplaced);
    // AffichChronoInvisibilite draws its number with this member too, so a new size here changes
    // both countdowns.
    chronoSize = QelData(70.0);
    // When the value goes from 41 to 40, this run shows 40 for 856 ms. The next run, 500 ms later,
    // finds 40 equal to lastChrono and redraws it until replaced, before the first display runs
    // out.
    lpi(DISPLAYNUMBER, 10, AID_CHRONO, chronoSize, -1, 0.49, 0.95, 0,
        AID_CHRONO == lastChrono ? kUntilReplaced : kChanged);
    // Must follow the comparison above, which would otherwise find the values equal each time.
    lastChrono = ByValue(AID_CHRONO);
    return true;
}

// Does not look at the mount: events 23 and 24 start its timer, and it redraws until
// StopAffichInv. Its caption slot, 24, is also the pursuit message's, so the later write wins.
bool C::AffichChronoInvisibilite(_UNIPARAM*) {
    if (!surface) return false;
    Label(24, QelData(42.0), 20, -1, 0.06, 0.75, 0, kUntilReplaced);
    lpi(DISPLAYNUMBER, 25, AID_1_735, chronoSize, -1, 0.49, 0.95, 0,
        AID_1_735 == lastInvisibilityChrono ? kUntilReplaced : kChanged);
    lastInvisibilityChrono = ByValue(AID_1_735);
    return true;
}

bool C::StopAffichInv(_UNIPARAM*) {
    if (!surface) return false;
    // Without this the next tick would draw both slots again.
    Stop(kAffichChronoInvisibilite);
    for (double slot : {24, 25}) Label(slot, kEmpty, 20, -1, 0.10, 0.80, 0, kUntilReplaced);
    return true;
}

bool C::AffichScore(_UNIPARAM*) {
    if (!surface) return false;
    Label(26, QelData(11.0), 50, kYellow, 0.06, 0.80, 0, kUntilReplaced);
    lpi(DISPLAYNUMBER, 27, AID_1_501, 80, kYellow, 0.23, 0.83, 0, kUntilReplaced);
    for (double slot : {20, 13}) Label(slot, kEmpty, 35, kYellow, 0.06, 0.79, 0, kUntilReplaced);
    for (double slot : {22, 15}) Label(slot, kEmpty, 50, kYellow, 0.28, 0.80, 0, kUntilReplaced);
    return true;
}

// The direct calls refresh the display at once; the restarted timers would first draw after 500
// and 505 ms.
bool C::RelanceChrono(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kAffichChrono);
    Stop(kAffichScore);
    AffichChrono(nullptr);
    AffichScore(nullptr);
    Start(kAffichChrono, kChronoMs);
    Start(kAffichScore, kScoreMs);
    return true;
}

// ---------------------------------------------------------------- pursuit messages

bool C::AffichAttention(_UNIPARAM*) {
    if (!surface) return false;
    // Pursuit repeats this every 1024 ms, so the 800 ms display blinks, with a gap of about 224
    // ms.
    Label(29, QelData(41.0), 120, 255, 0.50, 0.95, 0, 800);
    return true;
}
// Callers stop the kAffichAttention timer first, or its next tick would bring the warning back.
bool C::EffaceAttention(_UNIPARAM*) {
    if (!surface) return false;
    Label(29, kEmpty, 80, kYellow, 0.50, 0.95, 0, kUntilReplaced);
    return true;
}
bool C::AffichChronoPoursuite(_UNIPARAM*) { return surface != nullptr; }
bool C::EffaceChronoPoursuite(_UNIPARAM*) {
    if (!surface) return false;
    Label(28, kEmpty, 80, kYellow, 0.50, 0.95, 0, kUntilReplaced);
    return true;
}
bool C::AffichMsgPoursuite(_UNIPARAM*) {
    if (!surface) return false;
    Label(24, QelData(44.0), 20, -1, 0.06, 0.75, 0, kUntilReplaced);
    return true;
}
// The message's slot is cleared with the empty identifier as its entry.
bool C::EffaceMsgPoursuite(_UNIPARAM*) {
    if (!surface) return false;
    Label(24, NoId(), 20, -1, 0.06, 0.75, 0, kUntilReplaced);
    return true;
}

// ---------------------------------------------------------------- information and hints

bool C::AffichInfo(_UNIPARAM*) {
    if (!surface) return false;
    lpi(DISPLAYLABEL, 12, NoId(), 16, NoId(), -100, 40, 255, 0.15, 0.90, 0, 50000);
    return true;
}
bool C::AffichInfoTransfo(_UNIPARAM*) {
    if (!surface) return false;
    // Uses the same slot as AffichInfo, so it takes the place of the load message if that is still
    // showing.
    lpi(DISPLAYLABEL, 12, NoId(), 20, NoId(), -100, 40, 255, 0.10, 0.90, 0, 30000);
    return true;
}

// Keeps no count itself: MontreJoueur calls it only while fallCount is below 3, that is for falls
// 1 and 2.
bool C::AffichInfoChute(_UNIPARAM*) {
    if (!surface) return false;
    Hint(17, 45245);
    return true;
}
bool C::AffichInfoCoup(_UNIPARAM*) {
    if (!surface) return false;
    Hint(18, 45245);
    return true;
}
bool C::AffichInfoChutePibuo(_UNIPARAM*) {
    if (!surface) return false;
    Hint(19, 45245);
    return true;
}
bool C::AffichInfoTransfo2(_UNIPARAM*) {
    if (!surface) return false;
    // Timers repeat until stopped, so this makes the hint appear once per start.
    Stop(kAffichInfoTransfo2);
    Hint(21, 0);  // no clearing of its own
    return true;
}
bool C::AffichInfoTransfo3(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kAffichInfoTransfo3);
    Hint(22, 20245);
    return true;
}
bool C::AffichInfoFin(_UNIPARAM*) {
    if (!surface) return false;
    Hint(33, 70245);
    return true;
}
bool C::AffichInfoVictoire(_UNIPARAM*) {
    if (!surface) return false;
    Hint(40, 10245);
    return true;
}

bool C::EffaceInfo(_UNIPARAM*) {
    if (!surface) return false;
    // The flag marks the F4 camera notice, which shares the output text with the hints, so both
    // are reset together.
    cameraUnavailable = kZero;
    // Left running, the timer would later wipe a newer hint.
    Stop(kEffaceInfo);
    lpi(SHOWOUTPUTTEXT, kEmpty);
    return true;
}
