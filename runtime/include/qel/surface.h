#pragma once
// The engine's side of the element boundary: the surface every element receives, the
// handle it returns, and the message and entry records handed across.
#include "qel/export.h"
#include "qel/types.h"

class QelData;
class CElementLogique;
struct T_LOGICMSG;
struct T_LOGICENTRY;

class CObjectHandle {
public:
    virtual ~CObjectHandle() = default;
    virtual const SITID* GetSITID() = 0;
};

class CSurface {
public:
    virtual ~CSurface() = default;
    // The element's own object. `area` is the caller's three-word result area; handles
    // outlive it here, so it is only accepted for the calling convention's sake.
    virtual CObjectHandle* GetObjectHandle(int32_t* area, CElementLogique* caller) = 0;
    virtual tRef StartLogicTimer(T_LOGICMSG* msg, uint32_t period, int32_t timerArg, uint32_t count) = 0;
    virtual int32_t StopLogicTimer(T_LOGICENTRY* entry) = 0;
    virtual tRef PostLogicMessage(T_LOGICMSG* msg) = 0;
    // Attribute service behind QelData::GetValue / SetValue: the target element's own
    // operations run at once.
    virtual bool GetObjectAttribute(const SITID& target, const QelData& aid, QelData& out) = 0;
    virtual bool SetObjectAttribute(const SITID& target, const QelData& aid, const QelData& value) = 0;
};
