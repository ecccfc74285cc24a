#pragma once
// The few operating-system services the modules take from Windows, on this system's own
// terms: libraries load through the dynamic loader, names such as "QellogLPI.dll" resolve
// to this project's own libraries.
#include <cstdint>
#include <ctime>

#include "qel/export.h"

using HMODULE = void*;
using FARPROC = void (*)();
using DWORD = uint32_t;
using BOOL = int32_t;

extern "C" {
QEL_EXPORT HMODULE LoadLibraryA(const char* name);
QEL_EXPORT FARPROC GetProcAddress(HMODULE module, const char* name);
QEL_EXPORT BOOL FreeLibrary(HMODULE module);
QEL_EXPORT DWORD GetTickCount();
QEL_EXPORT int32_t lstrlenA(const char* s);
QEL_EXPORT BOOL SetDllDirectoryA(const char* path);
}

namespace qelwin32 {
// The path a library name resolves to ("" when nothing is found).
QEL_EXPORT const char* ResolveLibrary(const char* name, char* buffer, uint32_t size);
// Tests fix the tick count so that seeded draws repeat; 0 returns to the real clock.
QEL_EXPORT void SetTickCountOverride(DWORD ticks);
// A clock the tick count follows instead of both (the engine stand-in's virtual clock, so
// that a run repeats call for call); null gives the tick count back to them.
using TickSource = DWORD (*)();
QEL_EXPORT void SetTickSource(TickSource source);

// The local clock, which modules read instead of the C library's time and localtime so that a
// host drives it as it drives the tick count. With a source (the engine stand-in's virtual
// clock, so that a run repeats call for call) it reads the source's local seconds as a calendar
// of no zone; without one, the machine's clock in the machine's zone.
using LocalTimeSource = std::time_t (*)();
QEL_EXPORT void SetLocalTimeSource(LocalTimeSource source);
QEL_EXPORT std::time_t time(std::time_t* out);
// The calendar of a moment, as localtime gives it, by value (no buffer shared between calls).
QEL_EXPORT std::tm localtime(std::time_t moment);
}  // namespace qelwin32
