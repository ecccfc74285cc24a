// The rotating platform: its frame and its six script methods.
#include "rotate_log.h"

#include "effect_routines.h"
#include "effect_values.h"

using namespace qel::lpi;
using namespace qel::aid;
using C = Crotate_log;
using qel::InOut;
using qel::shared::Is;

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged), QEL_ENTRY(C, ActiveRotate, C::kActiveRotate),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),   QEL_ENTRY(C, LogicQuit, C::kLogicQuit),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),                 QEL_ENTRY(C, FinTranslation, C::kFinTranslation),
};

const qel::Attribute<C> C::kAttributes[] = {
    {AID_ACTION, &C::action},        {AID_PILE_ACTION_KID, &C::pileActionKid}, {AID_1_301, &C::turnDuration},
    {AID_1_433, &C::turning},        {AID_1_571, &C::translationDuration},      {AID_1_625, &C::offsetY},
    {AID_1_431, &C::translationArg}, {AID_1_192, &C::startX},                   {AID_1_185, &C::startY},
    {AID_1_184, &C::startZ},         {AID_1_358, &C::attr1_358},
};

// The scripts read indexes 0 to 6: a shorter table is refused by Init.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableSize}};
QEL_DEFINE_LEVEL(Crotate_log)
QEL_DEFINE_COPY(Crotate_log)
QEL_MODULE(rotate_log, Crotate_log, PILEENTRY, STARTANIMROTATE, STOPANIMPROC, UPDATEPARENT, ADDPILE, GETPOSITION,
           SETPOSITION, STARTANIMTRANSLATE2)

// ---------------------------------------------------------------- steps both levels hold

// One full turn about y in the time of AID_1_301, without end.
void C::TurnCall() {
    lpi(STARTANIMROTATE, qel::OwnObject(*this), 0, 1, 0, 360, 1, qel::ByValue(turnDuration), 1, -1,
        InOut(rotationHandle), QelData());
}

void C::StopTurnAndTranslation() {
    lpi(STOPANIMPROC, qel::OwnObject(*this), 1, InOut(rotationHandle));
    stoppingCycle_ = true;
    lpi(STOPANIMPROC, qel::OwnObject(*this), 9, InOut(translationHandle));
    stoppingCycle_ = false;
}

void C::ActivationSteps(const QelData& turnKey) {
    lpi(UPDATEPARENT, qel::OwnObject(*this));
    pileActionKid.AddPile(turnKey);
    lpi(GETPOSITION, qel::OwnObject(*this), 3, InOut(startX), InOut(startY), InOut(startZ));
}

// Back to the start position, then a translation along y that runs endKey when it ends; none
// while the cycle is being stopped.
void C::NextTranslation(const QelData& endKey, double repeat) {
    if (stoppingCycle_) return;
    lpi(SETPOSITION, qel::OwnObject(*this), 3, qel::ByValue(startX), qel::ByValue(startY), qel::ByValue(startZ));
    lpi(STARTANIMTRANSLATE2, qel::OwnObject(*this), 0, qel::ByValue(offsetY), 0, qel::ByValue(translationDuration),
        qel::ByValue(translationArg), repeat, InOut(translationHandle), endKey);
}

// Loaded turning: the turn and the translation cycle, each when its duration is above 0.
void C::ResumeSteps(const QelData& endKey) {
    if (turnDuration > QelData(0.0)) TurnCall();
    if (translationDuration > QelData(0.0)) NextTranslation(endKey, -1);
}

// ---------------------------------------------------------------- script methods

bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    qel::shared::RunActionRequest(*this, p, action, pileActionKid, actionKey);
    return true;
}

bool C::ActiveRotate(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(turning, 0)) {
        TurnCall();
        turning = QelData(1.0);
    } else if (Is(turning, 1)) {
        lpi(STOPANIMPROC, qel::OwnObject(*this), 1, InOut(rotationHandle));
        turning = QelData(0.0);
    }
    return true;
}

bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    ActivationSteps(key(kActiveRotate));
    return true;
}

// The turning state is kept: a platform that quits turning turns again when loaded.
bool C::LogicQuit(_UNIPARAM*) {
    if (!surface) return false;
    StopTurnAndTranslation();
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    if (Is(turning, 1)) ResumeSteps(key(kFinTranslation));
    return true;
}

bool C::FinTranslation(_UNIPARAM*) {
    if (!surface) return false;
    NextTranslation(key(kFinTranslation), 100);
    return true;
}
