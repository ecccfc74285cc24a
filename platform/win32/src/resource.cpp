// Resources of a loaded library: its exported table, and only when the table is its own.
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "qelwin32/resource.h"

namespace {

const QelResource* Table(HMODULE module) {
    if (!module) return nullptr;
    void* table = ::dlsym(module, "qel_resources");
    link_map* map = nullptr;
    Dl_info info{};
    // dlsym also searches what the library depends on: the table must lie in the library itself.
    if (!table || ::dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !::dladdr(table, &info) ||
        !info.dli_fname || !map->l_name || std::strcmp(info.dli_fname, map->l_name) != 0)
        return nullptr;
    return static_cast<const QelResource*>(table);
}

bool SameName(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

const char* TypeName(const char* type) {
    if (!IS_INTRESOURCE(type)) return type;
    switch (reinterpret_cast<uintptr_t>(type)) {
    case 5: return "DIALOG";
    case 6: return "STRING";
    default: return nullptr;
    }
}

}  // namespace

extern "C" {

HRSRC FindResourceA(HMODULE module, const char* name, const char* type) {
    const QelResource* table = Table(module);
    const char* typeName = TypeName(type);
    if (!table || !typeName || !name || !IS_INTRESOURCE(name)) return nullptr;
    const int id = static_cast<int>(reinterpret_cast<uintptr_t>(name));
    for (const QelResource* r = table; r->type; ++r)
        if (r->id == id && SameName(r->type, typeName)) return r;
    return nullptr;
}

HGLOBAL LoadResource(HMODULE, HRSRC resource) { return resource ? resource->data : nullptr; }
const void* LockResource(HGLOBAL data) { return data; }
DWORD SizeofResource(HMODULE, HRSRC resource) { return resource ? resource->size : 0; }

int LoadStringA(HMODULE module, UINT id, char* buffer, int size) {
    HRSRC r = FindResourceA(module, MAKEINTRESOURCEA(id), RT_STRING);
    if (!r || !buffer || size <= 0) return 0;
    const auto* text = static_cast<const char*>(LockResource(LoadResource(module, r)));
    const size_t n = std::min<size_t>(std::strlen(text), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

BOOL GetModuleHandleExA(DWORD flags, const char* name, HMODULE* module) {
    if (!module) return FALSE;
    *module = nullptr;
    if (!(flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS)) {
        *module = GetModuleHandleA(name);
        return *module ? TRUE : FALSE;
    }
    Dl_info info{};
    if (!name || !::dladdr(name, &info) || !info.dli_fname) return FALSE;
    HMODULE h = ::dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (!h) return FALSE;
    if (flags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT) ::dlclose(h);
    *module = h;
    return TRUE;
}
}
