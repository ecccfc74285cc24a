// Cut-scenes: a camera object takes the view for a set time while the user's controls are blocked.
#include "situation_log.h"
#include "situation_values.h"

using C = Csituation_log;
using namespace qel::lpi;
using namespace situation;

// Gives the view to a camera object, blocks the user's controls and returns both after a delay
// read from the camera. Cinema starts QuitCinema as a timed logic, and QuitCinema undoes the
// state. inCinema keeps a second cut-scene from starting over a running one.
bool C::Cinema(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kCinema));
    if (cinemaCamera == NoObject() || !Is(inCinema, 0)) return true;
    targetObject = cinemaCamera.GetValue(surface, Aid(qel::aid::AID_1_523));
    if (targetObject == NoObject())
        targetObject = localUser;
    else
        targetObject.SetValue(surface, Aid(qel::aid::AID_ACTION), QelData(6.0));
    lpi(SETCAMERA, cinemaCamera, 0, 0, 0, targetObject, 0, 0, 0, cameraSpeed, 0, cameraMode, 1, 0);
    // The attribute is multiplied by 1000: a value of 4 gives a delay of 4000.
    const QelData delay = QelData(1000.0) * cinemaCamera.GetValue(surface, Aid(qel::aid::AID_1_301));
    lpi(STARTLOGIC, key(kQuitCinema), delay, -1, qel::InOut(cinemaTimer));
    lpi(BLOCKUSER, 1);
    inCinema = QelData(1.0);
    return true;
}

bool C::QuitCinema(_UNIPARAM*) {
    if (!surface) return false;
    // LogicQuit can come here before the delay is over, so the timer is stopped first.
    lpi(STOPLOGIC, key(kQuitCinema));
    if (cinemaCamera == NoObject()) return true;
    cinemaCamera.SetValue(surface, Aid(qel::aid::AID_ACTION), QelData(8.0));
    lpi(SETCAMERA, QelData(), 0, 0, 0, targetObject, 0, 50, 0, cameraSpeed, 0, cameraMode, 1, 0);
    if (!Is(cinemaCamera.GetValue(surface, Aid(qel::aid::AID_1_501)), 0)) {
        // Read while cinemaCamera is still set; it is emptied just below.
        externalEvent = cinemaCamera.GetValue(surface, Aid(qel::aid::AID_1_501));
        ActuEvFromExt(nullptr);
    }
    cinemaCamera = NoObject();
    inCinema = QelData(0.0);
    lpi(BLOCKUSER, 0);
    return true;
}
