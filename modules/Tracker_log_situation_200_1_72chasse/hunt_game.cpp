// The hunt room's own scripts: its messages, and its gauge with the start of a game.
#include "Tracker_log_situation_200_1_72chasse.h"

#include "hunt_scene.h"

using C = CTracker_log_situation_200_1_72chasse;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {

// A message by its number. A muted one shows nothing while the messages are muted, and then does
// not chain either, so the instruction loop ends there. A message that chains shows `next` 10 s
// later; a two-line one shows its second label, the next number, below the first.
struct Message {
    int32_t number;
    bool muted;  // not shown while the messages are muted
    double slot, size, y, ms;
    int32_t next = kNone;
    bool twoLines = false;
    static constexpr int32_t kNone = -1;
};
constexpr Message kMessageTable[] = {
    {18, true, 7, 50, 0.05, 9000, 19},  {19, true, 7, 40, 0.05, 9000, 20},
    {20, true, 7, 50, 0.05, 9000, 18},  {21, false, 7, 50, 0.05, 9000},
    {22, false, 7, 50, 0.05, 15000},    {24, true, 9, 70, 0.6, 7000, 18},
    {25, true, 9, 70, 0.85, 2000, Message::kNone, true}, {27, true, 9, 70, 0.85, 2000, Message::kNone, true},
};
constexpr double kMessageX = 0.5;
constexpr double kSecondLineSlot = 10, kSecondLineY = 0.75;
constexpr double kChainMs = 10000;

constexpr int32_t kPips = 10;
constexpr double kGaugeMs = 997;
constexpr double kGainMessage = 25, kLossMessage = 27, kReminderMessage = 24;
constexpr double kReminderAfter = 30;  // idle gauge runs; the reminder comes on the next one
constexpr double kIdleAfterReminder = -10;
}  // namespace

bool C::Messages(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kMessages));
    const int32_t n = qel::Case(messageNumber);
    for (const Message& m : kMessageTable) {
        if (m.number != n) continue;
        if (m.muted && !(messagesMuted == QelData(0.0))) return true;
        qs::ShowLabel(*this, m.slot, QelData(static_cast<double>(m.number)), m.size, kMessageX, m.y, m.ms);
        if (m.twoLines) {
            labelNumber = messageNumber + QelData(1.0);
            qs::ShowLabel(*this, kSecondLineSlot, labelNumber, m.size, kMessageX, kSecondLineY, m.ms);
        }
        if (m.next != Message::kNone) {
            messageNumber = QelData(static_cast<double>(m.next));
            qs::StartAfter(*this, kMessages, QelData(kChainMs));
        }
        return true;
    }
    return true;
}

// The gauge: its frame and as many pips as the count, a message for a gain or a loss of exactly
// one, the game started by the first catch, and a reminder to a player who has not started.
bool C::GestionEvenementMidFreq(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kGestionEvenementMidFreq));
    objectPile.PileEntry(qs::kHuntGaugeFrame, currentObject);
    lpi(SHOW, qel::InOut(currentObject));
    for (int32_t i = 1; i <= kPips; ++i) {
        pipIndex = QelData(static_cast<double>(qs::kHuntGaugeFrame + i));
        objectPile.PileEntry(qel::Floor(pipIndex), currentObject);
        if (qel::ByValue(huntCount) >= QelData(static_cast<double>(i)))
            lpi(SHOW, qel::InOut(currentObject));
        else
            lpi(HIDE, qel::InOut(currentObject));
    }
    scratch = qel::ByValue(huntCount) - previousHuntCount + QelData(1.0);
    switch (qel::Case(scratch)) {
        case 2:
            messageNumber = QelData(kGainMessage);
            Messages(nullptr);
            break;
        case 0:
            messageNumber = QelData(kLossMessage);
            Messages(nullptr);
            break;
        default: break;
    }
    previousHuntCount = qel::ByValue(huntCount);
    if (gameRunning == QelData(0.0)) {
        if (qel::ByValue(huntCount) > QelData(0.0)) {
            timeLeft = timeAllowed;
            qs::StartAfter(*this, kgestionChrono, QelData(1000.0));
            gameRunning = QelData(1.0);
            Preparation(nullptr);
            idleTicks = QelData(0.0);
        } else {
            idleTicks = idleTicks + QelData(1.0);
            if (idleTicks > QelData(kReminderAfter)) {
                messageNumber = QelData(kReminderMessage);
                Messages(nullptr);
                idleTicks = QelData(kIdleAfterReminder);
            }
        }
    }
    qs::StartAfter(*this, kGestionEvenementMidFreq, QelData(kGaugeMs));
    return true;
}
