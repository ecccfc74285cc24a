// The hunt of place 73: its tables and initial values, the shared hunt routines on its own members
// and constants (a win at 10, a reward of 50000 plus the seconds left, the win poll every 4997 ms,
// place 73 on a replay), and its own hints and gauge.
#include "Tracker_log_situation_200_1_73chasse.h"

#include "hunt_messages.h"
#include "hunt_named.h"

using C = CTracker_log_situation_200_1_73chasse;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_73CHASSE_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 26, "26 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(Messages) == 3 && QEL_SCRIPT_KEY(OnSave) == 28 && C::kOnSave == 28);
static_assert(C::kLogicActivate == C::kOnSave + 1 && C::kKind == C::kLogicActivate + 1);

}  // namespace

QEL_HUNT_FRAME(Tracker_log_situation_200_1_73chasse, CTracker_log_situation_200_1_73chasse, TRACKER_LOG_SITUATION_200_1_73CHASSE_SCRIPTS)

// The members with a value of their own; the others stay empty.
void C::InitialValues() {
    spare15 = QelData(-1.0);
    readyFlag = QelData(1.0);
    spare46 = spare47 = QelData(1000.0);
    for (QelData* m : {&textCycles, &clickableIndex, &huntObjectIndex, &eventLatch, &clickedHuntIndex,
                       &panoramaDuration, &cameraPushCount, &messagesMuted, &resultKind, &noiseIndex, &gameRunning,
                       &spare43, &spare45, &spare51, &pipIndex, &spare53, &musicDraw, &spare55, &pickValue, &scratch,
                       &labelY, &spare59, &spare60, &spare61, &shownNumber, &loopIndex, &pileSize, &pileSize2,
                       &timeoutSoundHandle})
        *m = QelData(0.0);
    timeAllowed = QelData(85.0);
    huntGoal = QelData(10.0);
    scoreReport = QelData(100.0);
    chronoX = QelData(3.0);
    chronoY = QelData(97.0);
    chronoSize = QelData(50.0);
    qs::InitialCameraSettings(*this, qs::NamedHunt<C>::saved);
}

QEL_HUNT_SHARED_SCRIPTS()

// ---------------------------------------------------------------- the hints and the gauge

namespace {
// The three hints cycle every 10 s while no win's film runs; 21 to 23 show whatever holds.
constexpr qs::HuntMessage kMessageTable[] = {
    {18, true, 7, 50, 0.05, 9000, 19}, {19, true, 7, 40, 0.05, 9000, 20}, {20, true, 7, 50, 0.05, 9000, 18},
    {21, false, 7, 50, 0.05, 9000},    {22, false, 7, 50, 0.05, 15000},   {23, false, 7, 50, 0.05, 9000},
};
constexpr qs::HuntMessageCycle<C> kMessageCycle{
    .ownKey = C::kMessages, .number = &C::messageNumber, .muted = &C::messagesMuted, .table = kMessageTable};
constexpr double kGaugeMs = 997;
}  // namespace

bool C::Messages(_UNIPARAM*) { return qs::HuntMessages(*this, kMessageCycle); }

// The gauge, and the countdown started by the first rise of the count while none runs.
bool C::GestionEvenementMidFreq(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kGestionEvenementMidFreq));
    qs::ShowGauge(*this, objectPile, currentObject, pipIndex, huntCount);
    if (qel::ByValue(huntCount) > QelData(0.0) && gameRunning == QelData(0.0)) {
        timeLeft = timeAllowed;
        qs::StartAfter(*this, kgestionChrono, QelData(1000.0));
        gameRunning = QelData(1.0);
        Preparation(nullptr);
    }
    qs::StartAfter(*this, kGestionEvenementMidFreq, QelData(kGaugeMs));
    return true;
}
