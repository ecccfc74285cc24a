// Type libraries read from a library's "TYPELIB" resource, and their registration.
#include "qelwin32/typelib.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "qelwin32/resource.h"

extern "C" {
// Wraps the type description held in a module's resource as ITypeLib and ITypeInfo objects, and
// keeps the registry keys that lead back to it. LoadTypeLib loads the module, finds the resource
// and hands both to a TypeLib; each TypeInfo made from that holds a reference on it, so the module
// stays loaded while a type is in use. RegisterTypeLib records the path under GUID, version and
// locale, and LoadRegTypeLib turns those back into a path for LoadTypeLib. UnRegisterTypeLib loads
// the library once more to learn which interface keys to delete.
const IID IID_ITypeLib = {0x00020402, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_ITypeInfo = {0x00020401, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
}

namespace {

using qelwin32::TypeLibrary;
using qelwin32::TypeLibType;

// The marshaller of dispatch interfaces, which every registered interface names.
constexpr const char* kDispatchMarshaller = "{00020420-0000-0000-C000-000000000046}";

// Fills an optional output: nothing is allocated for a null pointer, and a null text gives a null
// string. Otherwise the caller owns the new string and frees it with SysFreeString.
void SetOut(BSTR* out, const char* text) {
    if (out) *out = text ? SysAllocString(text) : nullptr;
}

std::string GuidText(const GUID& g) {
    // The braced form takes 38 characters and a terminator, so 39 of these 40 bytes are used.
    char text[40];
    StringFromGUID2(g, text, sizeof text);
    return text;
}

std::string Hex(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "%x", value);
    return text;
}

// Both numbers are written in hexadecimal, so version 1.10 lives under "1.a". Registering, loading
// and unregistering all build the key here, which keeps them in agreement.
std::string VersionKey(const GUID& lib, WORD major, WORD minor) {
    return "TypeLib\\" + GuidText(lib) + "\\" + Hex(major) + "." + Hex(minor);
}

// Creates the key if it is absent and writes one string value; an empty name means the key's
// default value. False when either step fails.
bool SetDefault(const std::string& subkey, const char* name, const std::string& value) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, subkey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    // The size leaves out the terminating zero. ReadDefault likewise rebuilds the string from the
    // reported length instead of looking for a zero.
    const LONG rc = RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.data()),
                                   static_cast<DWORD>(value.size()));
    RegCloseKey(key);
    return rc == ERROR_SUCCESS;
}

// Leaves the output untouched on failure, so LoadRegTypeLib can try a second key with the same
// string.
bool ReadDefault(const std::string& subkey, std::string* out) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    char buffer[4096];
    // One byte is held back, so at most 4095 bytes are accepted; a longer value makes the query
    // fail and is treated like a missing one.
    DWORD size = sizeof buffer - 1, type = 0;
    const LONG rc = RegQueryValueExA(key, "", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || type != REG_SZ) return false;
    out->assign(buffer, size);
    return true;
}

// RegisterTypeLib tests for the same two kinds before it writes an Interface key. The two
// conditions must stay alike, or unregistering would miss keys or delete some that were never
// written.
bool IsInterface(const TypeLibType& t) { return t.kind == TKIND_DISPATCH || t.kind == TKIND_INTERFACE; }

class TypeLib;

// One type of a library, viewed in place in the library's description. The attribute, function and
// variable descriptions it hands out are heap blocks, which the caller gives back through the
// matching Release method.
class TypeInfo final : public qelwin32::ComObject<ITypeInfo, IID_ITypeInfo> {
public:
    TypeInfo(TypeLib* lib, UINT index);

    HRESULT GetTypeAttr(TYPEATTR** attr) override;
    void ReleaseTypeAttr(TYPEATTR* attr) override { delete attr; }
    // Builds the description and its parameter array as one FuncDesc block. The array is filled
    // before its address is taken, because a growing vector moves its elements.
    HRESULT GetFuncDesc(UINT index, FUNCDESC** desc) override {
        if (!desc) return E_POINTER;
        if (index >= static_cast<UINT>(type_.funcCount)) return TYPE_E_ELEMENTNOTFOUND;
        const qelwin32::TypeLibFunc& f = type_.funcs[index];
        auto* d = new FuncDesc;
        for (int i = 0; i < f.paramCount; ++i) d->params.push_back(ELEMDESC{f.params[i].type});
        d->desc = FUNCDESC{f.id, f.kind, static_cast<short>(f.paramCount), d->params.data(), ELEMDESC{f.result}};
        *desc = &d->desc;
        return S_OK;
    }
    void ReleaseFuncDesc(FUNCDESC* desc) override {
        // The description is the first member of its block.
        delete reinterpret_cast<FuncDesc*>(desc);
    }
    HRESULT GetVarDesc(UINT index, VARDESC** desc) override {
        if (!desc) return E_POINTER;
        if (index >= static_cast<UINT>(type_.varCount)) return TYPE_E_ELEMENTNOTFOUND;
        *desc = new VARDESC{type_.vars[index].id, ELEMDESC{type_.vars[index].type}};
        return S_OK;
    }
    void ReleaseVarDesc(VARDESC* desc) override { delete desc; }
    // Puts the member's own name first and, for a function, the parameter names after it, up to
    // max entries. For a function with three parameters and a max of 2, the caller gets the
    // function's name and the first parameter's, and count is 2. The strings belong to the caller.
    HRESULT GetNames(MEMBERID id, BSTR* names, UINT max, UINT* count) override {
        if (!names || !count) return E_POINTER;
        *count = 0;
        for (int i = 0; i < type_.funcCount; ++i) {
            const qelwin32::TypeLibFunc& f = type_.funcs[i];
            if (f.id != id) continue;
            if (max > 0) names[(*count)++] = SysAllocString(f.name);
            for (int p = 0; p < f.paramCount && *count < max; ++p) names[(*count)++] = SysAllocString(f.params[p].name);
            return S_OK;
        }
        for (int i = 0; i < type_.varCount; ++i)
            if (type_.vars[i].id == id) {
                if (max > 0) names[(*count)++] = SysAllocString(type_.vars[i].name);
                return S_OK;
            }
        return TYPE_E_ELEMENTNOTFOUND;
    }
    HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* context, BSTR* helpFile) override;
    HRESULT GetIDsOfNames(const char* const* names, UINT count, MEMBERID* ids) override {
        if (!names || !ids || count == 0) return E_INVALIDARG;
        // Compares without regard to case. The loop stops where either text ends, so the final
        // test is what tells "Run" from "RunAll": it compares a terminator with 'A'.
        auto same = [](const char* a, const char* b) {
            for (; *a && *b; ++a, ++b)
                if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
                    return false;
            return *a == *b;
        };
        for (int i = 0; i < type_.funcCount; ++i)
            if (same(type_.funcs[i].name, names[0])) {
                ids[0] = type_.funcs[i].id;
                return S_OK;
            }
        for (int i = 0; i < type_.varCount; ++i)
            if (same(type_.vars[i].name, names[0])) {
                ids[0] = type_.vars[i].id;
                return S_OK;
            }
        ids[0] = MEMBERID_NIL;
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* ref) override;
    HRESULT GetImplTypeFlags(UINT index, int* flags) override {
        if (!flags) return E_POINTER;
        if (index >= static_cast<UINT>(type_.implCount)) return TYPE_E_ELEMENTNOTFOUND;
        *flags = type_.impls[index].flags;
        return S_OK;
    }
    HRESULT GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) override;
    HRESULT GetContainingTypeLib(ITypeLib** lib, UINT* index) override;

private:
    // Keeps the parameter array alive just as long as the description that points into it. A
    // member placed ahead of desc would make the cast in ReleaseFuncDesc yield a wrong address.
    struct FuncDesc {
        FUNCDESC desc;
        std::vector<ELEMDESC> params;
    };
    ~TypeInfo() override;
    TypeLib* lib_;
    UINT index_;
    // Refers into the library's description, so it is valid only while lib_ is held.
    const TypeLibType& type_;
};

// Takes over the caller's load of the module and gives it up in the destructor. The description is
// read straight from the resource, so desc_ must not be used after that.
class TypeLib final : public qelwin32::ComObject<ITypeLib, IID_ITypeLib> {
public:
    TypeLib(HMODULE module, const TypeLibrary* desc) : module_(module), desc_(desc) {}
    UINT GetTypeInfoCount() override { return static_cast<UINT>(desc_->typeCount); }
    HRESULT GetTypeInfo(UINT index, ITypeInfo** info) override {
        if (!info) return E_POINTER;
        *info = nullptr;
        if (index >= GetTypeInfoCount()) return TYPE_E_ELEMENTNOTFOUND;
        *info = new TypeInfo(this, index);
        return S_OK;
    }
    HRESULT GetTypeInfoType(UINT index, TYPEKIND* kind) override {
        if (!kind) return E_POINTER;
        if (index >= GetTypeInfoCount()) return TYPE_E_ELEMENTNOTFOUND;
        *kind = desc_->types[index].kind;
        return S_OK;
    }
    HRESULT GetTypeInfoOfGuid(const GUID& guid, ITypeInfo** info) override {
        if (!info) return E_POINTER;
        *info = nullptr;
        const int index = IndexOf(guid);
        return index < 0 ? TYPE_E_ELEMENTNOTFOUND : GetTypeInfo(static_cast<UINT>(index), info);
    }
    HRESULT GetLibAttr(TLIBATTR** attr) override {
        // The last field holds the library flags. It is 0 here, so RegisterTypeLib writes "0"
        // under FLAGS for these libraries.
        if (!attr) return E_POINTER;
        *attr = new TLIBATTR{desc_->guid, desc_->lcid, SYS_WIN32, desc_->major, desc_->minor, 0};
        return S_OK;
    }
    void ReleaseTLibAttr(TLIBATTR* attr) override { delete attr; }
    // Index -1 stands for the library itself and 0 to typeCount - 1 for its types. The help file
    // is the library's in both cases.
    HRESULT GetDocumentation(int index, BSTR* name, BSTR* doc, DWORD* context, BSTR* helpFile) override {
        if (index < -1 || index >= desc_->typeCount) return TYPE_E_ELEMENTNOTFOUND;
        SetOut(name, index < 0 ? desc_->name : desc_->types[index].name);
        SetOut(doc, index < 0 ? desc_->help : desc_->types[index].help);
        if (context) *context = 0;
        SetOut(helpFile, desc_->helpFile);
        return S_OK;
    }

    const TypeLibrary& Desc() const { return *desc_; }
    // Searches in declaration order and gives -1 when the GUID is absent. The position found also
    // serves as the HREFTYPE that GetRefTypeOfImplType gives out.
    int IndexOf(const GUID& guid) const {
        for (int i = 0; i < desc_->typeCount; ++i)
            if (desc_->types[i].guid == guid) return i;
        return -1;
    }

private:
    ~TypeLib() override { FreeLibrary(module_); }
    HMODULE module_;
    const TypeLibrary* desc_;
};

TypeInfo::TypeInfo(TypeLib* lib, UINT index) : lib_(lib), index_(index), type_(lib->Desc().types[index]) {
    // Matched by the Release in the destructor. Without it a caller could drop the library first,
    // which would unload the module and leave type_ dangling.
    lib_->AddRef();
}

TypeInfo::~TypeInfo() { lib_->Release(); }

HRESULT TypeInfo::GetTypeAttr(TYPEATTR** attr) {
    if (!attr) return E_POINTER;
    const TypeLibrary& l = lib_->Desc();
    *attr = new TYPEATTR{type_.guid,
                         l.lcid,
                         type_.kind,
                         static_cast<WORD>(type_.funcCount),
                         static_cast<WORD>(type_.varCount),
                         static_cast<WORD>(type_.implCount),
                         type_.flags,
                         l.major,
                         l.minor};
    return S_OK;
}

// MEMBERID_NIL asks for the type itself; other ids are looked up among the functions and then the
// variables, and the first hit ends both loops. Members carry no help text, so doc is set to null
// for them.
HRESULT TypeInfo::GetDocumentation(MEMBERID id, BSTR* name, BSTR* doc, DWORD* context, BSTR* helpFile) {
    const char* found = nullptr;
    if (id == MEMBERID_NIL) found = type_.name;
    for (int i = 0; !found && i < type_.funcCount; ++i)
        if (type_.funcs[i].id == id) found = type_.funcs[i].name;
    for (int i = 0; !found && i < type_.varCount; ++i)
        if (type_.vars[i].id == id) found = type_.vars[i].name;
    if (!found) return TYPE_E_ELEMENTNOTFOUND;
    SetOut(name, found);
    SetOut(doc, id == MEMBERID_NIL ? type_.help : nullptr);
    if (context) *context = 0;
    SetOut(helpFile, lib_->Desc().helpFile);
    return S_OK;
}

// The reference is the position of the implemented type within this same library, which
// GetRefTypeInfo passes on as an index. If the type implemented is the library's first, the
// reference is 0. A GUID that the library does not hold cannot be expressed this way and is
// reported as not found.
HRESULT TypeInfo::GetRefTypeOfImplType(UINT index, HREFTYPE* ref) {
    if (!ref) return E_POINTER;
    if (index >= static_cast<UINT>(type_.implCount) || !type_.impls[index].type) return TYPE_E_ELEMENTNOTFOUND;
    const int target = lib_->IndexOf(*type_.impls[index].type);
    if (target < 0) return TYPE_E_ELEMENTNOTFOUND;
    *ref = static_cast<HREFTYPE>(target);
    return S_OK;
}

HRESULT TypeInfo::GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) { return lib_->GetTypeInfo(ref, info); }

HRESULT TypeInfo::GetContainingTypeLib(ITypeLib** lib, UINT* index) {
    if (!lib) return E_POINTER;
    // The caller receives a reference of its own to release, apart from the one this object holds.
    lib_->AddRef();
    *lib = lib_;
    if (index) *index = index_;
    return S_OK;
}

}  // namespace

extern "C" {

HRESULT LoadTypeLib(const char* file, ITypeLib** lib) {
    if (!file || !lib) return E_POINTER;
    *lib = nullptr;
    HMODULE module = LoadLibraryA(file);
    if (!module) return TYPE_E_CANTLOADLIBRARY;
    HRSRC r = FindResourceA(module, MAKEINTRESOURCEA(1), "TYPELIB");
    if (!r) {
        // No TypeLib exists yet to free the module, so this exit has to do it.
        FreeLibrary(module);
        return TYPE_E_CANTLOADLIBRARY;
    }
    *lib = new TypeLib(module, static_cast<const TypeLibrary*>(LockResource(LoadResource(module, r))));
    return S_OK;
}

HRESULT LoadRegTypeLib(const GUID& guid, WORD major, WORD minor, LCID lcid, ITypeLib** lib) {
    if (!lib) return E_POINTER;
    *lib = nullptr;
    const std::string version = VersionKey(guid, major, minor);
    std::string path;
    // The exact locale is tried first, then the neutral one: for 0x409 the keys end in
    // "\409\win32" and then "\0\win32".
    if (!ReadDefault(version + "\\" + Hex(lcid) + "\\win32", &path) && !ReadDefault(version + "\\0\\win32", &path))
        return TYPE_E_LIBNOTREGISTERED;
    return LoadTypeLib(path.c_str(), lib);
}

// Refuses a relative path, since the stored text would name another file once the current folder
// changed. Writes the version's keys first and then one set per interface, stopping at the first
// write that fails.
HRESULT RegisterTypeLib(ITypeLib* lib, const char* fullPath, const char* helpDir) {
    if (!lib || !fullPath || fullPath[0] != '/') return E_INVALIDARG;
    TLIBATTR* attr = nullptr;
    if (lib->GetLibAttr(&attr) != S_OK) return E_FAIL;
    const TLIBATTR a = *attr;
    lib->ReleaseTLibAttr(attr);
    BSTR name = nullptr, doc = nullptr;
    lib->GetDocumentation(-1, &name, &doc, nullptr, nullptr);
    // The help text serves as the description, or the name when there is none, or else an empty
    // string.
    const std::string text = doc && *doc ? doc : name ? name : "";
    SysFreeString(name);
    SysFreeString(doc);
    std::string folder = helpDir ? helpDir : fullPath;
    // Without a help folder the library's own is recorded: "/opt/a/lib.so" gives "/opt/a".
    if (!helpDir) folder = folder.substr(0, folder.find_last_of('/'));
    const std::string version = VersionKey(a.guid, a.wMajorVerNum, a.wMinorVerNum);
    bool ok = SetDefault(version, "", text) && SetDefault(version + "\\FLAGS", "", Hex(a.wLibFlags)) &&
              SetDefault(version + "\\" + Hex(a.lcid) + "\\win32", "", fullPath) &&
              SetDefault(version + "\\HELPDIR", "", folder);
    const std::string libid = GuidText(a.guid);
    for (UINT i = 0; ok && i < lib->GetTypeInfoCount(); ++i) {
        TYPEKIND kind;
        ITypeInfo* info = nullptr;
        if (lib->GetTypeInfoType(i, &kind) != S_OK || (kind != TKIND_DISPATCH && kind != TKIND_INTERFACE) ||
            lib->GetTypeInfo(i, &info) != S_OK)
            continue;
        TYPEATTR* t = nullptr;
        BSTR typeName = nullptr;
        info->GetTypeAttr(&t);
        info->GetDocumentation(MEMBERID_NIL, &typeName, nullptr, nullptr, nullptr);
        const std::string key = "Interface\\" + GuidText(t->guid);
        ok = SetDefault(key, "", typeName ? typeName : "") &&
             SetDefault(key + "\\ProxyStubClsid32", "", kDispatchMarshaller) &&
             SetDefault(key + "\\TypeLib", "", libid) &&
             SetDefault(key + "\\TypeLib", "Version", Hex(a.wMajorVerNum) + "." + Hex(a.wMinorVerNum));
        SysFreeString(typeName);
        info->ReleaseTypeAttr(t);
        info->Release();
    }
    return ok ? S_OK : TYPE_E_REGISTRYACCESS;
}

// Reads the path under the exact locale given, without the neutral second try of LoadRegTypeLib.
// The order matters: interfaces, then the version, then the library's key if it is empty.
HRESULT UnRegisterTypeLib(const GUID& guid, WORD major, WORD minor, LCID lcid, SYSKIND syskind) {
    if (syskind != SYS_WIN32) return TYPE_E_REGISTRYACCESS;
    const std::string version = VersionKey(guid, major, minor);
    std::string path;
    if (!ReadDefault(version + "\\" + Hex(lcid) + "\\win32", &path)) return TYPE_E_REGISTRYACCESS;
    // The interfaces come from the library itself; one that cannot be read leaves them.
    ITypeLib* lib = nullptr;
    if (LoadTypeLib(path.c_str(), &lib) == S_OK) {
        // LoadTypeLib creates a TypeLib and no other class, so the cast holds. The description
        // lives in the module, so the library is released only after its last use.
        const TypeLibrary& desc = static_cast<TypeLib*>(lib)->Desc();
        for (int i = 0; i < desc.typeCount; ++i) {
            if (!IsInterface(desc.types[i])) continue;
            const LONG rc = RegDeleteKeyA(HKEY_CLASSES_ROOT, ("Interface\\" + GuidText(desc.types[i].guid)).c_str());
            // A key that is already gone counts as deleted. As the version key with the path goes
            // after this loop, a call that failed part way can be repeated.
            if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND) {
                lib->Release();
                return TYPE_E_REGISTRYACCESS;
            }
        }
        lib->Release();
    }
    if (RegDeleteKeyA(HKEY_CLASSES_ROOT, version.c_str()) != ERROR_SUCCESS) return TYPE_E_REGISTRYACCESS;
    // The library's key goes with its last version.
    const std::string libKey = "TypeLib\\" + GuidText(guid);
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, libKey.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS) {
        char child[256];
        DWORD size = sizeof child;
        // Asking for the first child is enough: no more items at index 0 means that no version is
        // left. Another result leaves the key in place.
        const bool empty = RegEnumKeyExA(key, 0, child, &size, nullptr, nullptr, nullptr, nullptr) == ERROR_NO_MORE_ITEMS;
        RegCloseKey(key);
        if (empty && RegDeleteKeyA(HKEY_CLASSES_ROOT, libKey.c_str()) != ERROR_SUCCESS) return TYPE_E_REGISTRYACCESS;
    }
    return S_OK;
}
}
