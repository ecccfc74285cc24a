#pragma once
// The small part of COM a page needs to use an in-process control: ProgID to class to
// library to class factory, dispatch by DISPID, events to sinks, in-place activation in a
// parent window, property pages shown in a property frame, persistence through a property
// bag, and registration into the emulated registry. BSTRs are UTF-8 with a length prefix.
#include <atomic>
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

constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu), E_NOTIMPL = static_cast<HRESULT>(0x80004001u), E_NOINTERFACE = static_cast<HRESULT>(0x80004002u),
                  E_POINTER = static_cast<HRESULT>(0x80004003u), E_FAIL = static_cast<HRESULT>(0x80004005u),
                  E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu), E_INVALIDARG = static_cast<HRESULT>(0x80070057u),
                  CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u),
                  REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u),
                  DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u),
                  DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u),
                  DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006u),
                  DISP_E_BADPARAMCOUNT = static_cast<HRESULT>(0x8002000Eu),
                  SELFREG_E_TYPELIB = static_cast<HRESULT>(0x80040200u),
                  SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u),
                  RPC_E_CHANGED_MODE = static_cast<HRESULT>(0x80010106u);
constexpr DISPID DISPID_ABOUTBOX = -552;
constexpr uint16_t DISPATCH_METHOD = 1, DISPATCH_PROPERTYGET = 2, DISPATCH_PROPERTYPUT = 4;
constexpr VARTYPE VT_EMPTY = 0, VT_I4 = 3, VT_BSTR = 8, VT_VARIANT = 12, VT_UI4 = 19, VT_VOID = 24,
                  VT_HRESULT = 25, VT_BYREF = 0x4000;
constexpr DWORD CLSCTX_INPROC_SERVER = 1;

struct VARIANT {
    VARTYPE vt;
    union {
        int32_t lVal;
        uint32_t ulVal;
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

struct SIZE {
    LONG cx, cy;
};
// A counted array of GUIDs, allocated with CoTaskMemAlloc.
struct CAUUID {
    ULONG cElems;
    GUID* pElems;
};
// What a property page tells its frame; the strings are allocated with CoTaskMemAlloc.
struct PROPPAGEINFO {
    ULONG cb;
    char* pszTitle;
    SIZE size;  // pixels
    char* pszDocString;
    char* pszHelpFile;
    DWORD dwHelpContext;
};
// One page of a property frame, working on the objects the frame gives it.
struct IPropertyPage : IUnknown {
    virtual HRESULT SetObjects(ULONG count, IUnknown** objects) = 0;
    virtual HRESULT GetPageInfo(PROPPAGEINFO* info) = 0;
    virtual HRESULT Activate(HWND parent, const RECT* rect, BOOL modal) = 0;
    virtual HRESULT Deactivate() = 0;
    virtual HRESULT Show(UINT cmd) = 0;
    virtual HRESULT Move(const RECT* rect) = 0;
    virtual HRESULT IsPageDirty() = 0;  // S_OK when the page holds changes, else S_FALSE
    virtual HRESULT Apply() = 0;

protected:
    ~IPropertyPage() = default;
};
// The property pages an object names.
struct ISpecifyPropertyPages : IUnknown {
    virtual HRESULT GetPages(CAUUID* pages) = 0;

protected:
    ~ISpecifyPropertyPages() = default;
};
// Named values an object is saved into and loaded from (a page's PARAM tags, say).
struct IPropertyBag : IUnknown {
    virtual HRESULT Read(const char* name, VARIANT* value, void* errorLog) = 0;
    virtual HRESULT Write(const char* name, VARIANT* value) = 0;

protected:
    ~IPropertyBag() = default;
};
struct IPersistPropertyBag : IUnknown {
    virtual HRESULT GetClassID(CLSID* clsid) = 0;
    virtual HRESULT InitNew() = 0;
    virtual HRESULT Load(IPropertyBag* bag, void* errorLog) = 0;
    virtual HRESULT Save(IPropertyBag* bag, BOOL clearDirty, BOOL saveAll) = 0;

protected:
    ~IPersistPropertyBag() = default;
};

extern "C" {
QEL_EXPORT extern const IID IID_IUnknown, IID_IClassFactory, IID_IDispatch, IID_IEventSource, IID_IInPlaceControl;
QEL_EXPORT extern const IID IID_IPropertyPage, IID_ISpecifyPropertyPages, IID_IPropertyBag, IID_IPersistPropertyBag;

QEL_EXPORT void* CoTaskMemAlloc(size_t size);
QEL_EXPORT void CoTaskMemFree(void* block);
// Shows the pages (created by class) for the objects in a modal frame captioned
// "<caption> Properties", with OK, Cancel and Apply; OK and Apply apply the pages that hold
// changes. The frame is a modal dialog: qelwin32::SetDialogHandler answers it.
QEL_EXPORT HRESULT OleCreatePropertyFrame(HWND owner, UINT x, UINT y, const char* caption, ULONG objectCount,
                                          IUnknown** objects, ULONG pageCount, const CLSID* pages, DWORD lcid,
                                          DWORD reserved, void* reserved2);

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

namespace qelwin32 {
// An object of one interface beside IUnknown, counted by its references and deleted at its
// last release: the identity every small COM class of the layer and the launcher shares.
template <class Interface, const IID& kIid>
class ComObject : public Interface {
public:
    HRESULT QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == IID_IUnknown || iid == kIid) {
            *out = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override {
        const ULONG n = --refs_;
        if (!n) delete this;
        return n;
    }

protected:
    ComObject() = default;
    virtual ~ComObject() = default;

private:
    std::atomic<ULONG> refs_{1};
};
}  // namespace qelwin32
