#pragma once
// The rotating platform: an object that turns about its own y axis on request, keeps its
// turning state in an attribute and, loaded turning, resumes the turn together with an endless
// cycle of translations along y from its start position. A base of this system: the local
// platform (rotate_log_local) derives from it.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Crotate_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Crotate_log, CElementLogique)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: entry i takes its method key from index i.
    enum Index : int32_t {
        kOnValueChanged = 0, kActiveRotate, kLogicActivate, kLogicQuit, kOnLoad, kFinTranslation,
        kKind = 6,
    };
    static constexpr int32_t kTableSize = 7;

    // Script methods, in the order of the entry table.
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool ActiveRotate(_UNIPARAM* p);
    virtual bool LogicActivate(_UNIPARAM* p);
    virtual bool LogicQuit(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool FinTranslation(_UNIPARAM* p);

    // The 15 members, in declaration order.
    QelData action;               // AID_ACTION
    QelData pileActionKid;        // AID_PILE_ACTION_KID
    QelData turnDuration;         // AID_1_301: one full turn
    QelData turning;              // AID_1_433: 0 stopped, 1 turning
    QelData translationDuration;  // AID_1_571
    QelData offsetY;              // AID_1_625
    QelData translationArg;       // AID_1_431: given as the translation's [5]
    QelData rotationHandle;
    QelData actionKey;
    QelData spare;
    QelData startX;               // AID_1_192: the start position read at activation
    QelData startY;               // AID_1_185
    QelData startZ;               // AID_1_184
    QelData attr1_358;            // AID_1_358
    QelData translationHandle;

protected:
    // Set while the platform stops its own translation: an engine that runs the translation's
    // end method then must not start the next one of the cycle.
    bool stoppingCycle_ = false;
    // The steps each level holds with the keys of its own copy of the identifier table.
    void ActivationSteps(const QelData& turnKey);
    void ResumeSteps(const QelData& endKey);
    void NextTranslation(const QelData& endKey, double repeat);
    void TurnCall();
    void StopTurnAndTranslation();
};
