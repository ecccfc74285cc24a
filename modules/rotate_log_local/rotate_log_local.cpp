// The local rotating platform: its level and its overrides of the base's scripts.
#include "rotate_log_local.h"

#include "effect_routines.h"
#include "effect_values.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Crotate_log_local;
using qel::InOut;
using qel::shared::Is;

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnValueChanged, Crotate_log::kOnValueChanged), QEL_ENTRY(C, ActiveRotate, C::kActiveRotateHere),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivateHere),         QEL_ENTRY(C, LogicQuit, Crotate_log::kLogicQuit),
    QEL_ENTRY(C, OnLoad, Crotate_log::kOnLoad),                 QEL_ENTRY(C, FinTranslation, C::kFinTranslationHere),
};

// The start position's x is listed here again, from the base's member.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_TRACKER_SIGNAL, &C::trackerSignal},
    {AID_1_192, &Crotate_log::startX},
    {AID_1_623, &C::attr1_623},
};

// The scripts read indexes 0 to 10: a shorter table is refused by Init.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableSize}};
QEL_DEFINE_LEVEL(Crotate_log_local)
QEL_DEFINE_COPY(Crotate_log_local)
QEL_MODULE(rotate_log_local, Crotate_log_local, GETUSERSID, ISPLAYER, PILEENTRY, STARTANIMROTATE, STOPANIMPROC,
           UPDATEPARENT, ADDPILE, GETPOSITION, SETPOSITION, STARTANIMTRANSLATE2)

// Asked at the start of each of the three methods, every time.
bool C::LocalUserIsAPlayer() {
    lpi(GETUSERSID, InOut(localUserId));
    lpi(ISPLAYER, localUserId, InOut(userIsPlayer));
    return Is(userIsPlayer, 1);
}

// A request is answered only where the local user is a player; otherwise it stays unanswered.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    if (LocalUserIsAPlayer()) qel::shared::RunActionRequest(*this, p, action, pileActionKid, actionKey);
    return true;
}

bool C::ActiveRotate(_UNIPARAM* p) { return Crotate_log::ActiveRotate(p); }

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    if (LocalUserIsAPlayer()) ActivationSteps(key(Crotate_log::kActiveRotate));
    return true;
}

bool C::LogicQuit(_UNIPARAM* p) { return Crotate_log::LogicQuit(p); }

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    const bool player = LocalUserIsAPlayer();
    if (Is(turning, 1) && player) ResumeSteps(key(Crotate_log::kFinTranslation));
    return true;
}

bool C::FinTranslation(_UNIPARAM*) {
    if (!surface) return false;
    NextTranslation(key(Crotate_log::kFinTranslation), 100);
    return true;
}
