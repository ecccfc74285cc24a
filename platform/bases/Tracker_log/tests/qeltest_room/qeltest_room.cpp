/*
 * Exercises the base from a derived level: it counts LogicActivate runs, shifts the object through
 * the base's position members and starts a timer on the base's key.
 */
#include "qeltest_room.h"

using namespace qel::lpi;
using C = Cqeltest_room;

// LogicActivate has no row here, since the base's entry already reaches the override.
const qel::Entry C::kEntries[] = {QEL_ENTRY(C, Locate, C::kLocate), QEL_ENTRY(C, Arm, C::kArm)};
const qel::Attribute<C> C::kAttributes[] = {
    {qel::aid::AID_TRACKER_SIGNAL, &C::signal},
    {C::AID_ROOM_STEP, &C::step},
    {qel::aid::AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},  // stored by the base
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(Cqeltest_room)
QEL_DEFINE_COPY(Cqeltest_room)
QEL_MODULE(qeltest_room, Cqeltest_room, UPDATEPOSITION, STARTLOGIC)

void C::InitialValues() {
    signal = QelData(0.0);
    step = QelData(0.0);
    activations = QelData(0.0);
}

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    activations = activations + QelData(1.0);
    return true;
}

bool C::Locate(_UNIPARAM*) {
    if (!surface) return false;
    int32_t area[3] = {-1, -1, -1};
    const QelData self(*surface->GetObjectHandle(area, this)->GetSITID());
    lpi(UPDATEPOSITION, self, 1);
    // Call 1 has filled baseValue and call 2 applies it, so the change must sit between them: a
    // height of 2 becomes 12.
    baseValue[BASE_POS_Y] = baseValue[BASE_POS_Y] + QelData(10.0);
    lpi(UPDATEPOSITION, self, 2);
    return true;
}

bool C::Arm(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STARTLOGIC, key(kLogicActivate), 100, -1, qel::InOut(timer));
    return true;
}
