// The hunt room's own scripts: its messages, and its gauge with the start of a game.
#include "Tracker_log_situation_200_1_72chasse.h"

#include "hunt_messages.h"

using C = CTracker_log_situation_200_1_72chasse;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {

constexpr qs::HuntMessage kMessageTable[] = {
    {18, true, 7, 50, 0.05, 9000, 19},  {19, true, 7, 40, 0.05, 9000, 20},
    {20, true, 7, 50, 0.05, 9000, 18},  {21, false, 7, 50, 0.05, 9000},
    {22, false, 7, 50, 0.05, 15000},    {24, true, 9, 70, 0.6, 7000, 18},
    {25, true, 9, 70, 0.85, 2000, qs::HuntMessage::kNone, true},
    {27, true, 9, 70, 0.85, 2000, qs::HuntMessage::kNone, true},
};
constexpr qs::HuntMessageCycle<C> kMessageCycle{.ownKey = C::kMessages,
                                            .number = &C::messageNumber,
                                            .muted = &C::messagesMuted,
                                            .table = kMessageTable,
                                            .secondLine = &C::labelNumber};

constexpr double kGaugeMs = 997;
constexpr double kGainMessage = 25, kLossMessage = 27, kReminderMessage = 24;
constexpr double kReminderAfter = 30;  // idle gauge runs; the reminder comes on the next one
constexpr double kIdleAfterReminder = -10;
}  // namespace

bool C::Messages(_UNIPARAM*) { return qs::HuntMessages(*this, kMessageCycle); }

// The gauge: its frame and as many pips as the count, a message for a gain or a loss of exactly
// one, the game started by the first catch, and a reminder to a player who has not started.
bool C::GestionEvenementMidFreq(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kGestionEvenementMidFreq));
    qs::ShowGauge(*this, objectPile, currentObject, pipIndex, huntCount);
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
