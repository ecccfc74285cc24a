// A stand-in for the engine library: it exports every name the launcher binds, records each
// call on the "tirnel" channel (and on the error output when asked), runs between StartTirnel
// and ProcOnStopQel, and lets tests make it call the launcher's callbacks, or tell how often it
// was asked whether it stopped while it initialised. A variant built with
// -D<name>=<name>_absent lacks that one export.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine_api.h"
#include "qelwin32/environment.h"

using namespace qellaunch;

namespace {
std::atomic<bool> g_running{false};  // started on the host thread, asked on the window thread
std::atomic<bool> g_initialising{false};
std::atomic<int> g_askedWhileInitialising{0};  // IsTirnelStopped calls made inside TirnelDLLInit
QellogToAspCallback g_qellog = nullptr;
TerminatedCallback g_terminated = nullptr;
PushPopUJ3Callback g_pushPop = nullptr;
GetUJ4MemCallback g_uj4 = nullptr;

// With QEL_STANDIN_ECHO=1 each call is also written to the error output, for a test that runs
// the engine in a program of its own.
void Rec(const char* name, const std::string& args = {}) {
    const std::string line = args.empty() ? std::string(name) : std::string(name) + " " + args;
    qelwin32::Record("tirnel", line);
    if (const char* env = std::getenv("QEL_STANDIN_ECHO"); env && *env == '1')
        std::fprintf(stderr, "tirnel: %s\n", line.c_str());
}
std::string Nums(long long a, long long b) { return std::to_string(a) + "," + std::to_string(b); }
std::string Nums(long long a, long long b, long long c) { return Nums(a, b) + "," + std::to_string(c); }
std::string Nums(long long a, long long b, long long c, long long d) { return Nums(a, b, c) + "," + std::to_string(d); }
}  // namespace

#define ENGINE_EXPORT extern "C" QEL_EXPORT
#define APP_MESSAGE(name)                                \
    ENGINE_EXPORT LRESULT name(WPARAM wp, LPARAM lp) {   \
        Rec(#name, Nums(static_cast<long long>(wp), lp)); \
        return lp + 1;                                   \
    }
#define KEY_EXPORT(name)                                 \
    ENGINE_EXPORT void name(UINT key, UINT repeat, UINT flags) { Rec(#name, Nums(key, repeat, flags)); }
#define MOUSE_EXPORT(name)                               \
    ENGINE_EXPORT void name(UINT flags, int32_t x, int32_t y) { Rec(#name, Nums(flags, x, y)); }

ENGINE_EXPORT int32_t TirnelDLLInit(HMODULE) {
    Rec("TirnelDLLInit");
    g_initialising = true;
    // An engine that runs its thread's messages while it starts up (QEL_STANDIN_PUMP_ON_INIT).
    if (const char* env = std::getenv("QEL_STANDIN_PUMP_ON_INIT"); env && *env == '1') {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    g_initialising = false;
    return 1;
}
ENGINE_EXPORT int32_t TirnelDLLFree() {
    Rec("TirnelDLLFree");
    g_running = false;
    return 1;
}
ENGINE_EXPORT void SetWantRestart(int32_t restart) {
    Rec("SetWantRestart", std::to_string(restart));
    // One that runs its thread's messages as it takes the wish (QEL_STANDIN_PUMP_ON_RESTART).
    if (const char* env = std::getenv("QEL_STANDIN_PUMP_ON_RESTART"); env && *env == '1') {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
}
ENGINE_EXPORT uint8_t IsTirnelStopped() {
    if (g_initialising) ++g_askedWhileInitialising;
    return g_running ? 0 : 1;
}
ENGINE_EXPORT void StartTirnel(const char* cmd, HWND window) {
    Rec("StartTirnel", std::string("[") + (cmd ? cmd : "") + "] " + std::to_string(reinterpret_cast<uintptr_t>(window)));
    g_running = true;
}
ENGINE_EXPORT void ProcWindowProc(UINT msg, WPARAM wp, LPARAM lp) {
    char text[64];
    std::snprintf(text, sizeof text, "0x%04x,%lld,%lld", msg, static_cast<long long>(wp), static_cast<long long>(lp));
    Rec("ProcWindowProc", text);
}
ENGINE_EXPORT void ProcOnTimer(uintptr_t id) { Rec("ProcOnTimer", std::to_string(id)); }
ENGINE_EXPORT BOOL ProcOnSetCursor(HWND window, UINT hit, UINT msg) {
    Rec("ProcOnSetCursor", Nums(static_cast<long long>(reinterpret_cast<uintptr_t>(window)), hit, msg));
    return 7;
}
ENGINE_EXPORT HANDLE ProcOnCtlColor(HDC dc, HWND window, UINT code) {
    Rec("ProcOnCtlColor", Nums(static_cast<long long>(reinterpret_cast<uintptr_t>(dc)),
                               static_cast<long long>(reinterpret_cast<uintptr_t>(window)), code));
    return reinterpret_cast<HANDLE>(static_cast<uintptr_t>(0x1234));
}

APP_MESSAGE(ProcOnFirstStart)
APP_MESSAGE(ProcOnLoadSituation)
APP_MESSAGE(ProcOnSaveSituation)
APP_MESSAGE(ProcOnChangeState)
APP_MESSAGE(ProcOnForceFocus)
ENGINE_EXPORT LRESULT ProcOnStopQel(WPARAM wp, LPARAM lp) {
    Rec("ProcOnStopQel", Nums(static_cast<long long>(wp), lp));
    g_running = false;
    return lp + 1;
}
APP_MESSAGE(ProcOnNetworkEvent)
APP_MESSAGE(ProcOnProcessAction)
APP_MESSAGE(ProcOnQellogQuestion)
APP_MESSAGE(ProcOnReevaluateKey)
APP_MESSAGE(ProcOnKillWarning)
APP_MESSAGE(ProcOnBlockUser)
APP_MESSAGE(ProcOnSurfMngrCb)
APP_MESSAGE(ProcOnEndMvmnt)
APP_MESSAGE(ProcOnEndJump)
APP_MESSAGE(ProcOn_AgirObjet_PickReturn)
APP_MESSAGE(ProcOn_Shoot_PickReturn)
APP_MESSAGE(ProcOn_ChoixAction_PickReturn)
APP_MESSAGE(ProcOn_MontreObjet_PickReturn)
APP_MESSAGE(ProcOn_PlayerEdit_PickReturn)
APP_MESSAGE(ProcOn_StartupInterfaceMouseMove_PickReturn)
APP_MESSAGE(ProcOn_InteractionMouseMove_PickReturn)
APP_MESSAGE(ProcOnUpdateFinished)
APP_MESSAGE(ProcOnCallUpd)
APP_MESSAGE(ProcOnWebBrowserClose)
APP_MESSAGE(ProcOnRefreshGUI)
APP_MESSAGE(ProcOnResumeMovement)
APP_MESSAGE(ProcOnTestInterfaceResponseTime)
APP_MESSAGE(ProcOnUnloadNetwork)
APP_MESSAGE(ProcOnRestart)
APP_MESSAGE(ProcOnExit)
APP_MESSAGE(ProcOnLoadPlayerModels)
APP_MESSAGE(ProcOnTeamInfoUserCtrl)
APP_MESSAGE(ProcOnRegisterSuccess)
APP_MESSAGE(ProcOnBookSitu)

KEY_EXPORT(ProcOnKeyDown)
KEY_EXPORT(ProcOnSysKeyDown)
KEY_EXPORT(ProcOnKeyUp)
MOUSE_EXPORT(ProcOnLButtonDown)
MOUSE_EXPORT(ProcOnRButtonDown)
MOUSE_EXPORT(ProcOnLButtonUp)
MOUSE_EXPORT(ProcOnRButtonUp)
MOUSE_EXPORT(ProcOnMouseMove)
MOUSE_EXPORT(ProcOnLButtonDblClk)
ENGINE_EXPORT UINT ProcOnGetDlgCode() {
    Rec("ProcOnGetDlgCode");
    return 0;
}
ENGINE_EXPORT void ProcOnMouseWheel(UINT flags, int32_t delta, int32_t x, int32_t y) {
    Rec("ProcOnMouseWheel", Nums(flags, delta, x, y));
}
ENGINE_EXPORT void SetQellogToAspCallback(QellogToAspCallback cb) {
    Rec("SetQellogToAspCallback");
    g_qellog = cb;
}
ENGINE_EXPORT void SetTirnelTerminatedCallback(TerminatedCallback cb) {
    Rec("SetTirnelTerminatedCallback");
    g_terminated = cb;
}
ENGINE_EXPORT void SetPushPopUJ3Callback(PushPopUJ3Callback cb) {
    Rec("SetPushPopUJ3Callback");
    g_pushPop = cb;
}
ENGINE_EXPORT void SetGetUJ4MemCallback(GetUJ4MemCallback cb) {
    Rec("SetGetUJ4MemCallback");
    g_uj4 = cb;
}
ENGINE_EXPORT int32_t AspToQellog(const char* nomPile, const char* tableau) {
    Rec("AspToQellog", std::string(nomPile ? nomPile : "") + "|" + (tableau ? tableau : ""));
    return static_cast<int32_t>(std::strlen(nomPile ? nomPile : "") * 100 + std::strlen(tableau ? tableau : ""));
}

// What tests make the engine do.
ENGINE_EXPORT void StandInQellogToAsp(int32_t situ, int32_t type, int32_t value) {
    if (g_qellog) g_qellog(situ, type, value);
}
ENGINE_EXPORT void StandInQellogToAspFromThread(int32_t count) {
    std::thread([count] {
        for (int32_t i = 1; i <= count; ++i)
            if (g_qellog) g_qellog(i, i * 10, i * 100);
    }).join();
}
ENGINE_EXPORT void StandInTerminated() {
    if (g_terminated) g_terminated();
}
ENGINE_EXPORT void StandInPushPopUJ3(void* buffer, int32_t push) {
    if (g_pushPop) g_pushPop(buffer, push);
}
ENGINE_EXPORT int32_t StandInGetUJ4Mem(void** out) { return g_uj4 ? g_uj4(out) : -1; }
ENGINE_EXPORT bool StandInRunning() { return g_running; }
ENGINE_EXPORT int32_t StandInStoppedAskedWhileInitialising() { return g_askedWhileInitialising; }
