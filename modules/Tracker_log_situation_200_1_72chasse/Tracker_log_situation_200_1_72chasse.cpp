// The hunt room's frame: its tables and initial values, and the scene routines it holds with its
// own members: saving, loading, the click and approach record, the pulse, the preparation and the
// panoramic view, the win and its result, the countdown, leaving, placing the player and the
// ambient sound. Its messages and its gauge are its own (hunt_game.cpp).
#include "Tracker_log_situation_200_1_72chasse.h"

#include "hunt_named.h"

using C = CTracker_log_situation_200_1_72chasse;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_72CHASSE_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 26, "26 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(Messages) == 3 && QEL_SCRIPT_KEY(OnSave) == 28 && C::kOnSave == 28);
static_assert(C::kLogicActivate == C::kOnSave + 1 && C::kKind == C::kLogicActivate + 1);

}  // namespace

QEL_HUNT_FRAME(Tracker_log_situation_200_1_72chasse, CTracker_log_situation_200_1_72chasse, TRACKER_LOG_SITUATION_200_1_72CHASSE_SCRIPTS)

// The members with a value of their own; the others stay empty.
void C::InitialValues() {
    readyFlag = QelData(1.0);
    clickableIndex = huntObjectIndex = eventLatch = clickedHuntIndex = QelData(0.0);
    panoramaDuration = cameraPushCount = messagesMuted = noiseIndex = gameRunning = QelData(0.0);
    timeAllowed = QelData(150.0);
    huntGoal = QelData(6.0);
    scoreReport = QelData(10.0);
    idleTicks = previousHuntCount = QelData(0.0);
    chronoX = QelData(3.0);
    chronoY = QelData(97.0);
    chronoSize = QelData(50.0);
    pipIndex = musicDraw = pickValue = scratch = shownNumber = currentObject = loopIndex = pileSize = QelData(0.0);
    timeoutSoundHandle = QelData(0.0);
    qs::InitialCameraSettings(*this, qs::NamedHunt<C>::saved);
}

QEL_HUNT_SHARED_SCRIPTS()

