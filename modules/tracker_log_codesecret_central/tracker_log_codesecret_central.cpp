// The code centre: its frame, the code check, the event's launch and its end.
#include "tracker_log_codesecret_central.h"

#include "effect_values.h"

using C = Ctracker_log_codesecret_central;
using namespace qel::aid;
using namespace qel::lpi;
using qel::shared::Is;

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),     QEL_ENTRY(C, LaunchEvent, C::kLaunchEvent),
    QEL_ENTRY(C, EndEvent, C::kEndEvent), QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate), QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
};
// In the order GetVariable hands them out; the three of kind 3 run OnValueChanged.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_454, &C::expectedCode},     {AID_CHRONO, &C::eventSeconds},     {AID_1_40, &C::visibleDuringEvent},
    {AID_1_720, &C::eventTarget},      {AID_1_721, &C::eventRunning},      {AID_1_722, &C::eventParent},
    {AID_1_723, &C::restParent},       {AID_1_724, &C::spareValue},        {AID_NET_EVENT, &C::enteredCode},
    {AID_3_721, &C::spareNetValue1},   {AID_3_722, &C::spareNetValue2},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
    {AID_CLICK, &C::clickValue},       {AID_CLICK_2, &C::clickValue2},
};

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind,
    .entries = kEntries,
    .attributes = kAttributes,
    .options = {.changeMessage = qel::ChangeMessage::OnlyWithOnValueChanged, .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(Ctracker_log_codesecret_central)
QEL_DEFINE_COPY(Ctracker_log_codesecret_central)
QEL_MODULE(tracker_log_codesecret_central, Ctracker_log_codesecret_central, NETSETVALUE, HIDE, SHOW, SETPARENT,
           SETPOSITION, STARTANIMTRANSLATE, STOPLOGIC, STARTLOGIC)

void C::InitialValues() {
    for (QelData C::*m : {&C::spare1, &C::spare2, &C::spare3, &C::spare4, &C::spare5, &C::spare6, &C::spare7,
                          &C::spare8, &C::spare9, &C::spare10, &C::spare13, &C::spare14, &C::spare15})
        this->*m = QelData(0.0);
}

bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }
bool C::OnLoad(_UNIPARAM*) { return surface != nullptr; }
bool C::OnSave(_UNIPARAM*) { return surface != nullptr; }

// Only a change of AID_NET_EVENT while no event runs is a code to test; the members are compared,
// not the message's value. A wrong code changes nothing.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    if (!(qel::Arg(p, 0) == qel::Aid(AID_NET_EVENT)) || !Is(eventRunning, 0)) return true;
    if (qel::ByValue(enteredCode) == qel::ByValue(expectedCode)) LaunchEvent(nullptr);
    return true;
}

bool C::Attaches() const { return !(eventParent == qel::NoObject()); }

// Onto the parent, at its origin, with a small nudge that lets the engine place it.
void C::AttachTo(const QelData& parent) {
    lpi(SETPARENT, qel::OwnObject(*this), parent);
    lpi(SETPOSITION, qel::OwnObject(*this), 5, 0, 0, 0);
    lpi(STARTANIMTRANSLATE, qel::OwnObject(*this), 0, 0.01, 0, 0.01, 2, 1, QelData(), QelData());
}

bool C::LaunchEvent(_UNIPARAM*) {
    if (!surface) return false;
    lpi(NETSETVALUE, eventTarget, qel::Aid(AID_NET_EVENT), eventSeconds, QelData());
    if (Is(visibleDuringEvent, 0))
        lpi(HIDE, qel::OwnObject(*this));
    else
        lpi(SHOW, qel::OwnObject(*this));
    if (Attaches()) AttachTo(eventParent);
    lpi(STOPLOGIC, key(kEndEvent));
    lpi(STARTLOGIC, key(kEndEvent), eventSeconds * QelData(1000.0), -1, QelData());
    eventRunning = QelData(1.0);
    return true;
}

bool C::EndEvent(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(visibleDuringEvent, 0))
        lpi(SHOW, qel::OwnObject(*this));
    else
        lpi(HIDE, qel::OwnObject(*this));
    if (Attaches()) AttachTo(restParent);
    eventRunning = QelData(0.0);
    lpi(STOPLOGIC, key(kEndEvent));
    return true;
}
