#pragma once
// The engine library's exports as the launcher calls them, and the four callbacks it gives.
// The engine stand-in implements the same forms.
#include <cstdint>

#include "qelwin32/winapi.h"

namespace qellaunch {

using QellogToAspCallback = void (*)(int32_t situ, int32_t type, int32_t value);
using TerminatedCallback = void (*)();
using PushPopUJ3Callback = void (*)(void* buffer, int32_t push);
using GetUJ4MemCallback = int32_t (*)(void** out);

using FnInit = int32_t (*)(HMODULE self);
using FnFree = int32_t (*)();
using FnSetWantRestart = void (*)(int32_t restart);
using FnIsStopped = uint8_t (*)();
using FnStart = void (*)(const char* cmd, HWND window);
using FnWindowProc = void (*)(UINT msg, WPARAM wp, LPARAM lp);
using FnTimer = void (*)(uintptr_t id);
// The window object passed is the window's handle; the device-context object is the DC.
using FnSetCursor = BOOL (*)(HWND window, UINT hitTest, UINT mouseMsg);
using FnCtlColor = HANDLE (*)(HDC dc, HWND window, UINT code);
using FnAppMessage = LRESULT (*)(WPARAM wp, LPARAM lp);
using FnKey = void (*)(UINT key, UINT repeat, UINT flags);
using FnMouse = void (*)(UINT flags, int32_t x, int32_t y);
using FnWheel = void (*)(UINT flags, int32_t delta, int32_t x, int32_t y);
using FnDlgCode = UINT (*)();
using FnSetQellogToAsp = void (*)(QellogToAspCallback);
using FnSetTerminated = void (*)(TerminatedCallback);
using FnSetPushPopUJ3 = void (*)(PushPopUJ3Callback);
using FnSetGetUJ4Mem = void (*)(GetUJ4MemCallback);
using FnAspToQellog = int32_t (*)(const char* nomPile, const char* tableau);

constexpr int kSlotCount = 61;
constexpr int kUJ3Size = 2824;
constexpr int kUJ4Size = 35000;

// Slots in binding order; ProcOnSysKeyDown fills two of them.
enum Slot : int {
    kTirnelDLLInit, kTirnelDLLFree, kSetWantRestart, kIsTirnelStopped, kStartTirnel, kProcWindowProc,
    kProcOnTimer, kProcOnSetCursor, kProcOnCtlColor,
    kFirstAppMessage,  // 35 application-message exports follow
    kProcOnKeyDown = kFirstAppMessage + 35, kProcOnSysKeyDown, kProcOnSysKeyUp, kProcOnLButtonDown,
    kProcOnRButtonDown, kProcOnKeyUp, kProcOnLButtonUp, kProcOnRButtonUp, kProcOnGetDlgCode, kProcOnMouseMove,
    kProcOnMouseWheel, kProcOnLButtonDblClk, kSetQellogToAspCallback, kSetTirnelTerminatedCallback,
    kSetPushPopUJ3Callback, kSetGetUJ4MemCallback, kAspToQellog
};
static_assert(kAspToQellog == kSlotCount - 1);

// The export names in slot order.
extern const char* const kExportNames[kSlotCount];

// The application message numbers and the slot of their export (0x8004 is ProcOnStopQel).
struct AppMessage {
    UINT message;
    int slot;
};
extern const AppMessage kAppMessages[35];
int AppMessageSlot(UINT message);  // -1 when the message has no export

constexpr UINT kMsgStop = 0x8004;
constexpr UINT kMsgQellogToAsp = 0x802D;
constexpr UINT kMsgTerminated = 0x802E;

}  // namespace qellaunch
