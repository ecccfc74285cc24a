#pragma once
// Script routines that several root modules hold in the same form. Each module calls them
// from its own script methods with its own members and entry points, so the calls go
// through that module's own binding.
#include <cmath>
#include <cstdint>

#include "QelData.h"
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

using qel::OwnObject;

// The quit routine of a module that keeps one running handle (a sound, an animation):
// hands the handle to the module's stop entry point and keeps what comes back in it.
template <class C, class StopName>
bool StopHandleOnQuit(C& self, StopName stop, QelData& handle) {
    if (!self.surface) return false;
    self.lpi(stop, qel::InOut(handle));
    return true;
}

// STOPDEX of a displacement whose end method may start the next one into the same handle. The
// engine runs the end method during the call, so what comes back is kept only where the end
// method left the handle as it was; otherwise the handle it gave stays.
template <class C>
void StopDisplacement(C& self, QelData& handle) {
    const QelData before = handle;
    QelData slot = handle;
    self.lpi(qel::lpi::STOPDEX, qel::InOut(slot));
    if (handle.GetType() == before.GetType() && handle == before) handle = slot;
}

// The local user's avatar: GETUSERSID is handed an empty value, and what comes back in it
// is the answer (empty when the engine delivers none).
template <class C>
QelData LocalUser(C& self) {
    QelData user;
    self.lpi(qel::lpi::GETUSERSID, qel::InOut(user));
    return user;
}

// GETPILESIZE handed empty result slots: the second result and the number of entries come
// back into the two variables (neither is passed in).
template <class C>
void CountPile(C& self, const QelData& pile, QelData& aux, QelData& count) {
    QelData second, entries;
    self.lpi(qel::lpi::GETPILESIZE, pile, qel::InOut(second), qel::InOut(entries));
    aux = second;
    count = entries;
}

// GETBOUNDINGBOX handed empty bound slots: the six bounds come back, in the engine's order, into
// the six variables (none is passed in).
template <class C>
void ReadBoundingBox(C& self, const QelData& element, QelData& b1, QelData& b2, QelData& b3, QelData& b4,
                     QelData& b5, QelData& b6) {
    QelData b[6];
    self.lpi(qel::lpi::GETBOUNDINGBOX, element, qel::InOut(b[0]), qel::InOut(b[1]), qel::InOut(b[2]),
             qel::InOut(b[3]), qel::InOut(b[4]), qel::InOut(b[5]));
    b1 = b[0];
    b2 = b[1];
    b3 = b[2];
    b4 = b[3];
    b5 = b[4];
    b6 = b[5];
}

// The action protocol without arguments: the change message of AID_ACTION runs the method
// whose key the action pile holds at that number, after the number went back to 0 (directly:
// no second change message). A number with no entry in the pile runs nothing; running the
// key left from an earlier action instead would repeat that action.
// An element that serves action arguments takes them (and resets them) in takeArguments,
// before the method runs.
template <class C, class TakeArguments>
void RunActionRequest(C& self, const _UNIPARAM* p, QelData& action, const QelData& actionKeys, QelData& actionKey,
                      TakeArguments takeArguments) {
    if (!(qel::Arg(p, 0) == QelData(qel::aid::AID_ACTION, IDT_AID))) return;
    const QelData number = qel::detail::ReadByValue(action);
    if (number == QelData(0.0)) return;
    const double n = std::floor(number.GetDoubleValue());
    const bool found = n >= 1 && n <= 2147483647.0 && actionKeys.PileEntry(static_cast<int32_t>(n), actionKey);
    action = QelData(0.0);
    takeArguments();
    if (found) self.ExecuteMethode(static_cast<uint32_t>(actionKey.GetKID()), nullptr);
}

template <class C>
void RunActionRequest(C& self, const _UNIPARAM* p, QelData& action, const QelData& actionKeys, QelData& actionKey) {
    RunActionRequest(self, p, action, actionKeys, actionKey, [] {});
}

// The other side of the protocol: asks the element of `target` to run its action `number` with
// `argument` as its first argument. The argument goes first, so that it is in place when the
// change message of AID_ACTION is handled.
inline void RequestAction(CSurface* surface, const QelData& target, double number, const QelData& argument) {
    qel::SetAttributeOf(surface, target, qel::aid::AID_ACTION_ARG1, argument);
    qel::SetAttributeOf(surface, target, qel::aid::AID_ACTION, QelData(number));
}

}  // namespace qel::shared
