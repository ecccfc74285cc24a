#pragma once
// Resources a library carries (strings, dialog templates, type libraries...), found through
// the library's handle by type and number. A library lists its resources once with
// QEL_RESOURCES; their data is laid out as this layer's own structures, not as the binary
// resources of the original platform.
#include <cstdint>

#include "qelwin32/winapi.h"

struct QelResource {
    const char* type;  // "STRING", "DIALOG", "TYPELIB"...
    int id;
    const void* data;  // a string for "STRING", a qelwin32::DialogTemplate for "DIALOG"...
    uint32_t size;
};
using HRSRC = const QelResource*;
using HGLOBAL = const void*;

// A number in place of a name, as the platform spells resource names and types.
#define MAKEINTRESOURCEA(i) (reinterpret_cast<const char*>(static_cast<uintptr_t>(static_cast<WORD>(i))))
#define RT_DIALOG MAKEINTRESOURCEA(5)
#define RT_STRING MAKEINTRESOURCEA(6)
inline bool IS_INTRESOURCE(const char* p) { return (reinterpret_cast<uintptr_t>(p) >> 16) == 0; }

// The resource table of a library: place QEL_RESOURCES(entries...) once in its sources.
#define QEL_RESOURCES(...) \
    extern "C" QEL_EXPORT const QelResource qel_resources[] = {__VA_ARGS__, {nullptr, 0, nullptr, 0}}

constexpr DWORD GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT = 0x2, GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS = 0x4;

extern "C" {
// `name` and `type` are numbers (MAKEINTRESOURCEA) or names; types RT_DIALOG and RT_STRING
// are the names "DIALOG" and "STRING". Only the library's own table is searched.
QEL_EXPORT HRSRC FindResourceA(HMODULE module, const char* name, const char* type);
QEL_EXPORT HGLOBAL LoadResource(HMODULE module, HRSRC resource);
QEL_EXPORT const void* LockResource(HGLOBAL data);
QEL_EXPORT DWORD SizeofResource(HMODULE module, HRSRC resource);
// String `id` copied into `buffer` (cut to fit, terminated); its length, 0 when there is none.
QEL_EXPORT int LoadStringA(HMODULE module, UINT id, char* buffer, int size);
// With GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, `name` is an address inside the library.
QEL_EXPORT BOOL GetModuleHandleExA(DWORD flags, const char* name, HMODULE* module);
}
