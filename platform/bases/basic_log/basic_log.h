#pragma once
// Stand-in for the element base of the outside module basic_log: the least that its derived
// modules rely on. It serves the action request and runs the requested action on its change
// message; derived levels own the identifier table from index 8 on.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Cbasic_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Cbasic_log, CElementLogique)
    QEL_LEVEL_TABLES()
public:
    // Identifier records of the base: the keys of its six script methods in slot order, the
    // kind, and one record read by nobody.
    enum Index : int32_t {
        kInitPileActionKid1 = 0, kPrendre, kAnalyser, kInvalidAction, kOnValueChanged, kLogicActivate,
        kKind, kTableShare = 8
    };
    // Positions in basicMember, as derived code addresses them (from 0).
    enum Member : int32_t {
        actionNumber = 0, actionArg1 = 1, actionArg2 = 2, actionKeyPile = 14, actionValuePile = 15,
        aid358Value = 20, aid693Value = 27, runArg1 = 32, runArg2 = 33, runKey = 34, kMemberCount = 35
    };

    // Script methods in slot order; derived script methods follow them.
    virtual bool InitPileActionKid1(_UNIPARAM* p);
    virtual bool Prendre(_UNIPARAM* p);
    virtual bool Analyser(_UNIPARAM* p);
    virtual bool InvalidAction(_UNIPARAM* p);
    // On a change of AID_ACTION to a number other than 0: RunRequestedAction.
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool LogicActivate(_UNIPARAM* p);

    // Hands the request's arguments to runArg1/runArg2, takes entry floor(actionNumber) of
    // actionKeyPile (from 1) as runKey, clears the request, then runs that key. An action number
    // outside the pile runs nothing. Returns whether a level served the key.
    bool RunRequestedAction();

    void InitialValues();

protected:
    // A derived level serves one again from its own tables: {AID, &qel::At<&C::basicMember, k>}.
    QelData basicMember[kMemberCount];
};
