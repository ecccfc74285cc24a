#pragma once
// The small part of COM a page needs to use an in-process control: ProgID to class to
// library to class factory, dispatch by DISPID, events to sinks, in-place activation in a
// parent window, and registration into the emulated registry. BSTRs are UTF-8 with a
// length prefix.
#include <cstdint>

#include "qelwin32/winapi.h"

struct GUID {
    uint32_t Data1;
    uint16_t Data2, Data3;
    uint8_t Data4[8];
    bool operator==(const GUID&) const = default;
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const GUID&;
using DISPID = int32_t;
using BSTR = char*;
using VARTYPE = uint16_t;

constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u), E_NOINTERFACE = static_cast<HRESULT>(0x80004002u),
                  E_POINTER = static_cast<HRESULT>(0x80004003u), E_FAIL = static_cast<HRESULT>(0x80004005u),
                  E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu), E_INVALIDARG = static_cast<HRESULT>(0x80070057u),
                  CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u),
                  REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u),
                  DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u),
                  DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u),
                  DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000Eu),
                  SELFREG_E_TYPELIB = static_cast<HRESULT>(0x80040200u),
                  SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u),
                  RPC_E_CHANGED_MODE = static_cast<HRESULT>(0x80010106u);
constexpr DISPID DISPID_ABOUTBOX = -552;
constexpr uint16_t DISPATCH_METHOD = 1, DISPATCH_PROPERTYGET = 2, DISPATCH_PROPERTYPUT = 4;
constexpr VARTYPE VT_EMPTY = 0, VT_I4 = 3, VT_BSTR = 8, VT_VARIANT = 12, VT_BYREF = 0x4000;
constexpr DWORD CLSCTX_INPROC_SERVER = 1;

struct VARIANT {
    VARTYPE vt;
    union {
        int32_t lVal;
        BSTR bstrVal;
        int32_t* plVal;
        BSTR* pbstrVal;
        VARIANT* pvarVal;
    };
};
// Arguments in reverse order, as COM passes them: rgvarg[0] is the last one.
struct DISPPARAMS {
    VARIANT* rgvarg;
    uint32_t cArgs;
};

struct IUnknown {
    virtual HRESULT QueryInterface(REFIID iid, void** out) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};
struct IClassFactory : IUnknown {
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};
struct IDispatch : IUnknown {
    virtual HRESULT Invoke(DISPID id, uint16_t flags, DISPPARAMS* params, VARIANT* result) = 0;

protected:
    ~IDispatch() = default;
};
// Where a control sends its events.
struct IEventSource : IUnknown {
    virtual HRESULT Advise(IDispatch* sink, DWORD* cookie) = 0;
    virtual HRESULT Unadvise(DWORD cookie) = 0;

protected:
    ~IEventSource() = default;
};
// In-place activation of a control in its container's window.
struct IInPlaceControl : IUnknown {
    virtual HRESULT InPlaceActivate(HWND parent, const RECT* rect) = 0;
    virtual HRESULT InPlaceDeactivate() = 0;
    virtual HRESULT DoPropertiesVerb() = 0;

protected:
    ~IInPlaceControl() = default;
};

extern "C" {
QEL_EXPORT extern const IID IID_IUnknown, IID_IClassFactory, IID_IDispatch, IID_IEventSource, IID_IInPlaceControl;

QEL_EXPORT HRESULT CoInitialize(void* reserved);
QEL_EXPORT void CoUninitialize();
QEL_EXPORT HRESULT CLSIDFromProgID(const char* progId, CLSID* out);
QEL_EXPORT HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, DWORD context, REFIID iid, void** out);
// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" into a buffer of at least 39 characters.
QEL_EXPORT int StringFromGUID2(const GUID& guid, char* out, int size);
QEL_EXPORT HRESULT CLSIDFromString(const char* text, CLSID* out);

QEL_EXPORT BSTR SysAllocString(const char* text);
QEL_EXPORT BSTR SysAllocStringLen(const char* text, UINT length);
QEL_EXPORT void SysFreeString(BSTR s);
QEL_EXPORT UINT SysStringLen(BSTR s);
QEL_EXPORT void VariantInit(VARIANT* v);
QEL_EXPORT HRESULT VariantClear(VARIANT* v);
}
