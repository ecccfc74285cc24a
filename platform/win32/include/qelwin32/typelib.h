#pragma once
// Type libraries: the description a library carries as its "TYPELIB" resource, read through
// ITypeLib and ITypeInfo, and its registration below HKEY_CLASSES_ROOT\TypeLib and \Interface.
// Names and texts are UTF-8 BSTRs, as everywhere in this layer.
#include "qelwin32/com.h"

using LCID = DWORD;
using MEMBERID = DISPID;
using HREFTYPE = DWORD;
enum TYPEKIND { TKIND_ENUM, TKIND_RECORD, TKIND_MODULE, TKIND_INTERFACE, TKIND_DISPATCH, TKIND_COCLASS };
enum SYSKIND { SYS_WIN16, SYS_WIN32, SYS_MAC, SYS_WIN64 };
enum INVOKEKIND { INVOKE_FUNC = 1, INVOKE_PROPERTYGET = 2, INVOKE_PROPERTYPUT = 4 };
constexpr MEMBERID MEMBERID_NIL = -1;
constexpr WORD TYPEFLAG_FCANCREATE = 0x2, TYPEFLAG_FHIDDEN = 0x10, TYPEFLAG_FCONTROL = 0x20,
               TYPEFLAG_FDISPATCHABLE = 0x1000;
constexpr int IMPLTYPEFLAG_FDEFAULT = 0x1, IMPLTYPEFLAG_FSOURCE = 0x2;
constexpr HRESULT TYPE_E_REGISTRYACCESS = static_cast<HRESULT>(0x8002801Cu),
                  TYPE_E_LIBNOTREGISTERED = static_cast<HRESULT>(0x8002801Du),
                  TYPE_E_ELEMENTNOTFOUND = static_cast<HRESULT>(0x8002802Bu),
                  TYPE_E_CANTLOADLIBRARY = static_cast<HRESULT>(0x80029C4Au);

struct TLIBATTR {
    GUID guid;
    LCID lcid;
    SYSKIND syskind;
    WORD wMajorVerNum, wMinorVerNum, wLibFlags;
};
struct TYPEATTR {
    GUID guid;
    LCID lcid;
    TYPEKIND typekind;
    WORD cFuncs, cVars, cImplTypes, wTypeFlags;
    WORD wMajorVerNum, wMinorVerNum;
};
struct ELEMDESC {
    VARTYPE vt;
};
struct FUNCDESC {
    MEMBERID memid;
    INVOKEKIND invkind;
    short cParams;
    const ELEMDESC* lprgelemdescParam;
    ELEMDESC elemdescFunc;  // the result
};
struct VARDESC {
    MEMBERID memid;
    ELEMDESC elemdescVar;
};

struct ITypeLib;
struct ITypeInfo : IUnknown {
    virtual HRESULT GetTypeAttr(TYPEATTR** attr) = 0;
    virtual void ReleaseTypeAttr(TYPEATTR* attr) = 0;
    virtual HRESULT GetFuncDesc(UINT index, FUNCDESC** desc) = 0;
    virtual void ReleaseFuncDesc(FUNCDESC* desc) = 0;
    virtual HRESULT GetVarDesc(UINT index, VARDESC** desc) = 0;
    virtual void ReleaseVarDesc(VARDESC* desc) = 0;
    // The member's name, then its parameters' names.
    virtual HRESULT GetNames(MEMBERID id, BSTR* names, UINT max, UINT* count) = 0;
    // MEMBERID_NIL for the type itself. Any out pointer may be null.
    virtual HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* context, BSTR* helpFile) = 0;
    virtual HRESULT GetIDsOfNames(const char* const* names, UINT count, MEMBERID* ids) = 0;
    virtual HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* ref) = 0;
    virtual HRESULT GetImplTypeFlags(UINT index, int* flags) = 0;
    virtual HRESULT GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) = 0;
    virtual HRESULT GetContainingTypeLib(ITypeLib** lib, UINT* index) = 0;

protected:
    ~ITypeInfo() = default;
};
struct ITypeLib : IUnknown {
    virtual UINT GetTypeInfoCount() = 0;
    virtual HRESULT GetTypeInfo(UINT index, ITypeInfo** info) = 0;
    virtual HRESULT GetTypeInfoType(UINT index, TYPEKIND* kind) = 0;
    virtual HRESULT GetTypeInfoOfGuid(const GUID& guid, ITypeInfo** info) = 0;
    virtual HRESULT GetLibAttr(TLIBATTR** attr) = 0;
    virtual void ReleaseTLibAttr(TLIBATTR* attr) = 0;
    // Index -1 for the library itself. Any out pointer may be null.
    virtual HRESULT GetDocumentation(int index, BSTR* name, BSTR* doc, DWORD* context, BSTR* helpFile) = 0;

protected:
    ~ITypeLib() = default;
};

namespace qelwin32 {
// The description of a type library, as a library lists it among its resources (type
// "TYPELIB"). Properties of a dispatch interface are its variables, methods its functions.
struct TypeLibParam {
    const char* name;
    VARTYPE type;
};
struct TypeLibFunc {
    MEMBERID id;
    const char* name;
    INVOKEKIND kind;
    VARTYPE result;
    const TypeLibParam* params;
    int paramCount;
};
struct TypeLibVar {
    MEMBERID id;
    const char* name;
    VARTYPE type;
};
struct TypeLibImpl {
    const GUID* type;  // a type of the same library
    int flags;         // IMPLTYPEFLAG_...
};
struct TypeLibType {
    TYPEKIND kind;
    const char* name;
    GUID guid;
    const char* help;
    WORD flags;  // TYPEFLAG_...
    const TypeLibFunc* funcs;
    int funcCount;
    const TypeLibVar* vars;
    int varCount;
    const TypeLibImpl* impls;
    int implCount;
};
struct TypeLibrary {
    const char* name;
    GUID guid;
    WORD major, minor;
    LCID lcid;
    const char* help;
    const char* helpFile;
    const char* const* imports;  // the libraries it imports, by file name
    int importCount;
    const TypeLibType* types;
    int typeCount;
};
}  // namespace qelwin32

extern "C" {
QEL_EXPORT extern const IID IID_ITypeLib, IID_ITypeInfo;
// The type library resource 1 of a library file; the library stays loaded while it is used.
QEL_EXPORT HRESULT LoadTypeLib(const char* file, ITypeLib** lib);
// The library registered for that version and locale (or locale 0).
QEL_EXPORT HRESULT LoadRegTypeLib(const GUID& guid, WORD major, WORD minor, LCID lcid, ITypeLib** lib);
// Its TypeLib key with the file, flags and help folder, and an Interface key per interface.
QEL_EXPORT HRESULT RegisterTypeLib(ITypeLib* lib, const char* fullPath, const char* helpDir);
// Removes what RegisterTypeLib wrote; TYPE_E_REGISTRYACCESS when it is not registered or
// cannot be removed.
QEL_EXPORT HRESULT UnRegisterTypeLib(const GUID& guid, WORD major, WORD minor, LCID lcid, SYSKIND syskind);
}
