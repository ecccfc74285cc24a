// The Manimak: its shutter opens, its head leans out for twenty seconds, then leans back and the
// shutter closes. The opening starts the film of the chain reaction, the ball's shot first.
#include "Tracker_log_situation_200_1_1308.h"
#include "chain_values.h"

using C = CTracker_log_situation_200_1_1308;
using namespace qel::lpi;
using namespace room1308;

namespace {
constexpr double kShutterSlide = 200;
constexpr double kHeadLean = 35;
constexpr double kHeadOutMs = 20000;
constexpr double kBallShotMs = 5000;
}  // namespace

// Run directly by the fast poller. An opening during a film that has not given the view back
// adds no shot.
bool C::ouvreVoletManimak(_UNIPARAM*) {
    if (!surface) return false;
    openingRequested = QelData(0.0);
    if (!Is(shutterInUse, 0)) return true;
    qel::shared::PlaySound(*this, kShutterNoise, &shutterSound);
    shutterInUse = QelData(1.0);
    Take(workObject1, kShutter);
    Translate(workObject1, 0, -kShutterSlide, 0, 3, kMove, key(kteteManimak));
    if (Is(shotCount, 0)) {
        Film(kManimakShotEye, kManimakHead);
        StartAfter(kfilmeBille, kBallShotMs);
    }
    return true;
}

bool C::teteManimak(_UNIPARAM*) {
    if (!surface) return false;
    Take(workObject1, kManimakHead);
    Rotate(workObject1, 1, 0, 0, QelData(kHeadLean), 2, kMove, QelData());
    Emit(workObject2, kManimakEmitter, kEmitting);
    headOut = QelData(1.0);
    StartAfter(kfermeVoletManimak, kHeadOutMs);
    return true;
}

bool C::fermeVoletManimak(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfermeVoletManimak);
    Take(workObject1, kShutter);
    Translate(workObject1, 0, kShutterSlide, 0, 5, kMove, key(kfinAnimVoletManimak));
    Take(workObject3, kManimakHead);
    Rotate(workObject3, 1, 0, 0, QelData(-kHeadLean), 2, kMove, QelData());
    headOut = QelData(0.0);
    Emit(workObject2, kManimakEmitter, 0);
    return true;
}

bool C::finAnimVoletManimak(_UNIPARAM*) { return qel::shared::EndFlag(*this, shutterInUse); }
