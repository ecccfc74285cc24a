// The browser plug-in: module entry points, the instance functions, the window thread with
// its window and launcher object, and the scriptable object the page drives.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine.h"
#include "page_ops.h"
#include "qelwin32/environment.h"
#include "qelwin32/npapi.h"
#include "splash.h"
#include "util.h"

QEL_FILE_VERSION(1, 0, 0, 7);

using namespace qellaunch;

namespace {

constexpr const char* kMime = "application/x-tirnel";
constexpr const char* kWindowClass = "Tirnel_pluginWnd";
constexpr const char* kSettingsKey = "software\\hestrand\\qelLaunch";
constexpr uintptr_t kRepaintTimer = 1000;

EngineBinding& Engine() {
    static EngineBinding binding;
    return binding;
}
std::atomic<bool> g_bLoading{false}, g_bLoaded{false};

class CPluginLauncher {
public:
    explicit CPluginLauncher(HWND hwnd) : hwnd_(hwnd) {}
    virtual ~CPluginLauncher() = default;

    // Runs ProcWindowProc while the engine runs; returns 1.
    virtual int Hook(UINT msg, WPARAM wp, LPARAM lp) {
        EngineBinding& e = Engine();
        if (e.Has(kProcWindowProc) && ready_ && e.Running()) e.Get<FnWindowProc>(kProcWindowProc)(msg, wp, lp);
        return 1;
    }
    void ReadRegistry() {
        ready_ = true;
        std::string config;
        if (ReadRegistryString(root_, subkey_, "configfile", MAX_PATH, &config) && !FolderOf(config).empty())
            splash_.Load(hwnd_, FolderOf(config));
    }
    void Paint(HWND hwnd) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        EngineBinding& e = Engine();
        auto stopped = e.Get<FnIsStopped>(kIsTirnelStopped);
        if (e.Bound() && (!stopped || stopped() == 0)) {
            EndPaint(hwnd, &ps);
            return;
        }
        RECT client{};
        GetClientRect(hwnd, &client);
        splash_.Paint(dc, client, client.top);
        EndPaint(hwnd, &ps);
    }
    void ClearReady() { ready_ = false; }
    HWND Window() const { return hwnd_; }

    void LaunchQEL(const std::string& cmd) {
        const std::string command = EngineCommand(cmd);
        if (Trim(command).empty()) {
            MessageBoxA(nullptr, "No arguments for tirnel engine. Program wont start.", "Launch Error", MB_OK);
            return;
        }
        if (g_bLoaded) Engine().Get<FnStart>(kStartTirnel)(command.c_str(), hwnd_);
    }
    int32_t GetTirnelVersion() {
        HKEY key = nullptr;
        if (RegOpenKeyExA(root_, subkey_, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return -1000;
        std::string text;
        if (!ReadRegistryString(key, "version", MAX_PATH, &text)) text.clear();
        RegCloseKey(key);
        return VersionNumber(text);
    }
    void CloseTirnel() {
        auto setWantRestart = Engine().Get<FnSetWantRestart>(kSetWantRestart);
        if (!setWantRestart || !hwnd_) return;
        setWantRestart(0);
        PostMessageA(hwnd_, kMsgStop, 0, 0);
    }
    int32_t LoadFramework();
    void MoveParent(int32_t left, int32_t top) { MoveParentWindow(hwnd_, left, top); }

private:
    std::atomic<bool> ready_{false};
    HKEY root_ = HKEY_LOCAL_MACHINE;
    const char* subkey_ = "software\\hestrand\\tirnel";
    Splash splash_;
    HWND hwnd_;
};

// The window object: one per module, holding the plug-in window while it exists.
struct CPluginWnd {
    std::atomic<HWND> hwnd{nullptr};
};

NPNetscapeFuncs* g_pNPNFuncs = nullptr;
std::atomic<NPP> g_pInstance{nullptr};
NPObject* g_pScriptObject = nullptr;
std::atomic<HWND> g_hParentWnd{nullptr};
RECT g_rcPluginWnd{};
std::atomic<bool> g_bCreatingWindow{false};
HANDLE g_hWindowThread = nullptr;
std::atomic<DWORD> g_dwWindowThreadId{0};
CPluginWnd g_wndPlugin;
std::atomic<CPluginLauncher*> g_pLauncher{nullptr};

HWND LauncherWindow(const void* owner) { return static_cast<const CPluginLauncher*>(owner)->Window(); }
void CbQellogToAsp(int32_t situ, int32_t type, int32_t value) { Engine().PostQellogToAsp(situ, type, value); }
void CbTerminated() { Engine().PostTerminated(); }
void CbPushPopUJ3(void* buffer, int32_t push) { Engine().PushPopUJ3(buffer, push); }
int32_t CbGetUJ4Mem(void** out) { return Engine().GetUJ4Mem(out); }

int32_t CPluginLauncher::LoadFramework() {
    if (g_bLoaded) return 1;
    if (g_bLoading) {
        PumpWhileLoading(g_bLoading, 10000);
        return 1;
    }
    g_bLoading = true;
    std::string config;
    const std::string folder =
        ReadRegistryString(root_, subkey_, "configfile", MAX_PATH, &config) ? FolderOf(config) : std::string();
    bool ready = !folder.empty();
    if (ready) {
        using SetDllDirectoryFn = BOOL (*)(const char*);
        auto setDllDirectory =
            reinterpret_cast<SetDllDirectoryFn>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "SetDllDirectoryA"));
        ready = setDllDirectory ? setDllDirectory(folder.c_str()) != 0 : SetCurrentDirectoryA(folder.c_str()) != 0;
    }
    int32_t result = 0;
    if (ready && Engine().Load(folder, {CbQellogToAsp, CbTerminated, CbPushPopUJ3, CbGetUJ4Mem})) {
        g_bLoaded = true;
        Engine().SetTarget(this, LauncherWindow);
        result = 1;
    }
    g_bLoading = false;
    return result;
}

// Page callbacks: evaluated on the host's thread, where its scripting may be used.
struct PageCall {
    std::string script;
};

void RunPageCall(void* data) {
    PageCall* call = static_cast<PageCall*>(data);
    NPNetscapeFuncs* f = g_pNPNFuncs;
    NPP npp = g_pInstance;
    NPObject* window = nullptr;
    if (f && npp && f->getvalue(npp, NPNVWindowNPObject, &window) == NPERR_NO_ERROR && window) {
        NPVariant document{};
        if (f->getproperty(npp, window, f->getstringidentifier("document"), &document)) {
            if (document.type == NPVariantType_Object) {
                NPString text{call->script.c_str(), static_cast<uint32_t>(call->script.size())};
                NPVariant result{};
                if (f->evaluate(npp, document.value.objectValue, &text, &result)) f->releasevariantvalue(&result);
            }
            f->releasevariantvalue(&document);
        }
        f->releaseobject(window);
    }
    delete call;
}

void PageCallback(std::string script) {
    NPNetscapeFuncs* f = g_pNPNFuncs;
    if (!f || !f->pluginthreadasynccall || !g_pInstance) {
        OutputDebugStringA("npQelLaunch page callback dropped: no host thread call\n");
        return;
    }
    f->pluginthreadasynccall(g_pInstance, RunPageCall, new PageCall{std::move(script)});
}

LRESULT CALLBACK PluginWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    CPluginLauncher* launcher = g_pLauncher;
    EngineBinding& e = Engine();
    auto key = [&](int slot) {
        if (auto f = e.Get<FnKey>(slot))
            f(static_cast<UINT>(wp), LOWORD(static_cast<uintptr_t>(lp)), HIWORD(static_cast<uintptr_t>(lp)));
    };
    auto mouse = [&](int slot) {
        if (auto f = e.Get<FnMouse>(slot))
            f(static_cast<UINT>(wp), LOWORD(static_cast<uintptr_t>(lp)), HIWORD(static_cast<uintptr_t>(lp)));
    };
    switch (msg) {
    case WM_DESTROY:
        if (e.Has(kIsTirnelStopped) && e.Running()) {
            e.Get<FnSetWantRestart>(kSetWantRestart)(0);
            e.Get<FnAppMessage>(kFirstAppMessage + 5)(0, 0);
        }
        if (launcher) launcher->ClearReady();
        break;
    case WM_PAINT:
        if (launcher) launcher->Paint(hwnd);
        break;
    case WM_CTLCOLOR:
        if (auto f = e.Get<FnCtlColor>(kProcOnCtlColor)) f(reinterpret_cast<HDC>(wp), hwnd, 0);
        break;
    case WM_SETCURSOR:
        if (auto f = e.Get<FnSetCursor>(kProcOnSetCursor)) return f(hwnd, LOWORD(static_cast<uintptr_t>(lp)), 0x20);
        return 1;
    case WM_GETDLGCODE: return 0x81;
    case WM_KEYDOWN: key(kProcOnKeyDown); break;
    case WM_KEYUP: key(kProcOnKeyUp); break;
    case WM_SYSKEYDOWN: key(kProcOnSysKeyDown); break;
    case WM_SYSKEYUP: key(kProcOnSysKeyUp); break;
    case WM_TIMER:
        if (wp == kRepaintTimer) InvalidateRect(hwnd, nullptr, FALSE);
        else if (auto f = e.Get<FnTimer>(kProcOnTimer)) f(wp);
        break;
    case WM_MOUSEMOVE: mouse(kProcOnMouseMove); break;
    case WM_LBUTTONDOWN: mouse(kProcOnLButtonDown); break;
    case WM_LBUTTONUP: mouse(kProcOnLButtonUp); break;
    case WM_LBUTTONDBLCLK: mouse(kProcOnLButtonDblClk); break;
    case WM_RBUTTONDOWN: mouse(kProcOnRButtonDown); break;
    case WM_RBUTTONUP: mouse(kProcOnRButtonUp); break;
    case WM_MOUSEWHEEL:
        if (auto f = e.Get<FnWheel>(kProcOnMouseWheel))
            f(LOWORD(wp), HIWORD(wp), LOWORD(static_cast<uintptr_t>(lp)), HIWORD(static_cast<uintptr_t>(lp)));
        return 1;
    case kMsgQellogToAsp:
        if (auto record = e.TakeRecord(lp)) {
            char script[96];
            std::snprintf(script, sizeof script, "javascript:QellogToAsp(%d,%d,%d)", record->situ, record->type,
                          record->value);
            PageCallback(script);
        }
        break;
    case kMsgTerminated: PageCallback("javascript:Terminated()"); break;
    default:
        if (msg >= 0x8002 && msg <= 0x802C) {
            const int slot = AppMessageSlot(msg);
            if (auto f = slot >= 0 ? e.Get<FnAppMessage>(slot) : nullptr) {
                f(wp, lp);
                if (msg == kMsgStop) InvalidateRect(hwnd, nullptr, TRUE);
            }
        }
        break;
    }
    if (launcher) launcher->Hook(msg, wp, lp);
    return DefWindowProcA(hwnd, msg, wp, lp);
}

struct Registrar {
    Registrar() { RegisterWindowProc(kWindowClass, PluginWndProc); }
} g_registrar;

DWORD WindowThread(void* arg) {
    const RECT* rc = static_cast<const RECT*>(arg);
    HWND hwnd = CreateWindowExA(WS_EX_TRANSPARENT, kWindowClass, "Tirnel_plugin", WS_CHILD | WS_VISIBLE, 0, 0,
                                rc->right - rc->left, rc->bottom - rc->top, g_hParentWnd, 0, nullptr);
    if (hwnd) {
        g_wndPlugin.hwnd = hwnd;
        auto* launcher = new CPluginLauncher(hwnd);
        g_pLauncher = launcher;
        launcher->ReadRegistry();
        g_bCreatingWindow = false;
        SetTimer(hwnd, kRepaintTimer, 1000, nullptr);
        MSG msg;
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    g_wndPlugin.hwnd = nullptr;
    g_hParentWnd = nullptr;
    return 0;
}

// The scriptable object.

std::string IdentifierText(NPIdentifier id) {
    char* text = g_pNPNFuncs ? g_pNPNFuncs->utf8fromidentifier(id) : nullptr;
    if (!text) return {};
    std::string s = text;
    g_pNPNFuncs->memfree(text);
    return s;
}

bool IsString(const NPVariant& v) { return v.type == NPVariantType_String; }
std::string Text(const NPVariant& v) {
    return std::string(v.value.stringValue.UTF8Characters ? v.value.stringValue.UTF8Characters : "",
                       v.value.stringValue.UTF8Length);
}
void SetInt(NPVariant* result, int32_t value) {
    if (!result) return;
    result->type = NPVariantType_Int32;
    result->value.intValue = value;
}

int32_t PluginVersion() {
    char path[301];
    const DWORD n = GetModuleFileNameA(nullptr, path, sizeof path - 1);
    if (!n) return 0;
    std::string p(path, n);
    const size_t cut = p.find_last_of("/\\");
    if (cut == std::string::npos) return 0;
    p = p.substr(0, cut + 1) + "plugins/npQelLaunch.dll";
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(p.c_str(), &handle);
    if (!size) return 0;
    std::string block(size, '\0');
    void* info = nullptr;
    UINT len = 0;
    if (!GetFileVersionInfoA(p.c_str(), handle, size, block.data()) ||
        !VerQueryValueA(block.data(), "\\", &info, &len) || len < sizeof(VS_FIXEDFILEINFO))
        return 0;
    const auto* v = static_cast<const VS_FIXEDFILEINFO*>(info);
    return static_cast<int32_t>(HIWORD(v->dwFileVersionMS) * 1000 + LOWORD(v->dwFileVersionMS) * 100 +
                                HIWORD(v->dwFileVersionLS) * 10 + LOWORD(v->dwFileVersionLS));
}

int32_t InstallProgress() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\hestrand\\tirnel", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return 0;
    unsigned char buffer[50] = {};
    DWORD size = sizeof buffer;
    const LONG rc = RegQueryValueExA(key, "progress", nullptr, nullptr, buffer, &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS) return 0;
    int32_t value;
    std::memcpy(&value, buffer, sizeof value);
    return value;
}

bool Invoke(NPObject*, NPIdentifier name, const NPVariant* args, uint32_t count, NPVariant* result) {
    OutputDebugStringA("npQelLaunch invoke\n");
    const std::string method = IdentifierText(name);
    if (method.empty()) return false;
    CPluginLauncher* launcher = g_pLauncher;
    if (method == "LaunchQEL") {
        if (launcher && count == 1 && IsString(args[0])) launcher->LaunchQEL(Text(args[0]));
    } else if (method == "GetTirnelVersion") {
        SetInt(result, launcher ? launcher->GetTirnelVersion() : 0);
    } else if (method == "CloseTirnel") {
        if (launcher) launcher->CloseTirnel();
    } else if (method == "LoadFramework") {
        const DWORD start = GetTickCount();
        while ((g_bCreatingWindow || !g_pLauncher) && GetTickCount() - start < 1000) Sleep(100);
        launcher = g_pLauncher;
        SetInt(result, !g_bCreatingWindow && launcher ? launcher->LoadFramework() : 0);
    } else if (method == "AspToQellog") {
        auto asp = Engine().Get<FnAspToQellog>(kAspToQellog);
        const bool ok = launcher && asp && count == 2 && IsString(args[0]) && IsString(args[1]);
        SetInt(result, ok ? asp(Text(args[0]).c_str(), Text(args[1]).c_str()) : 0);
    } else if (method == "GetWindowsVersion") {
        SetInt(result, WindowsVersionClass());
    } else if (method == "SetTirnelFocus") {
        if (launcher) {
            SetForegroundWindow(launcher->Window());
            SetFocus(launcher->Window());
        }
        SetInt(result, 0);
    } else if (method == "GetMachineInfo") {
        MessageBoxA(nullptr, "La fonction GetMachineInfo n'est pas implémentée", "Tirnel", MB_OK);
    } else if (method == "MoveParent") {
        if (launcher && count == 2 && args[0].type == NPVariantType_Int32 && args[1].type == NPVariantType_Int32)
            launcher->MoveParent(args[0].value.intValue, args[1].value.intValue);
    } else if (method == "GetPluginVersion") {
        SetInt(result, PluginVersion());
    } else if (method == "GetInstallProgress") {
        SetInt(result, InstallProgress());
    }
    return true;
}

bool HasMethod(NPObject*, NPIdentifier) { return true; }
bool InvokeDefault(NPObject*, const NPVariant*, uint32_t, NPVariant* result) {
    SetInt(result, 44);
    return true;
}
bool HasProperty(NPObject*, NPIdentifier name) {
    DebugLog("npQelLaunch hasProperty %s\n", IdentifierText(name).c_str());
    return false;
}
bool GetProperty(NPObject*, NPIdentifier, NPVariant*) {
    OutputDebugStringA("npQelLaunch getProperty\n");
    return false;
}

NPClass g_scriptClass = {3,       nullptr,     nullptr, nullptr, HasMethod, Invoke, InvokeDefault,
                         HasProperty, GetProperty, nullptr, nullptr, nullptr, nullptr};

// Instance functions.

NPError New(const char*, NPP npp, uint16_t, int16_t, char**, char**, void*) {
    g_pInstance = npp;
    return NPERR_NO_ERROR;
}

NPError Destroy(NPP, void**) {
    if (g_pScriptObject && g_pNPNFuncs) g_pNPNFuncs->releaseobject(g_pScriptObject);
    g_pScriptObject = nullptr;
    return NPERR_NO_ERROR;
}

NPError SetWindow(NPP, NPWindow* window) {
    if (!g_hWindowThread && window) {
        g_hParentWnd = static_cast<HWND>(window->window);
        g_rcPluginWnd = RECT{0, 0, static_cast<LONG>(window->width), static_cast<LONG>(window->height)};
        g_bCreatingWindow = true;
        DWORD id = 0;
        g_hWindowThread = CreateThread(nullptr, 0, WindowThread, &g_rcPluginWnd, 0, &id);
        g_dwWindowThreadId = g_hWindowThread ? id : 0;
        if (!g_hWindowThread) g_bCreatingWindow = false;
    }
    if (HWND hwnd = g_wndPlugin.hwnd) InvalidateRect(hwnd, nullptr, TRUE);
    return NPERR_NO_ERROR;
}

int16_t HandleEvent(NPP, void*) { return 0; }

NPError GetValue(NPP npp, NPPVariable variable, void* out) {
    static std::string description;
    switch (variable) {
    case NPPVpluginNameString: *static_cast<const char**>(out) = "Tirnel Launch Plugin"; return NPERR_NO_ERROR;
    case NPPVpluginDescriptionString: {
        std::string address;
        if (!ReadRegistryString(HKEY_LOCAL_MACHINE, kSettingsKey, "MakerAddress", 200, &address))
            address = "https://www.hestrand.example/";
        description = "<a href=\"" + address + "\">Tirnel Launch</a> plugin.";
        *static_cast<const char**>(out) = description.c_str();
        return NPERR_NO_ERROR;
    }
    case NPPVpluginScriptableNPObject:
        if (!g_pNPNFuncs) return NPERR_GENERIC_ERROR;
        if (!g_pScriptObject) g_pScriptObject = g_pNPNFuncs->createobject(npp, &g_scriptClass);
        if (!g_pScriptObject) return NPERR_GENERIC_ERROR;
        g_pNPNFuncs->retainobject(g_pScriptObject);
        *static_cast<NPObject**>(out) = g_pScriptObject;
        return NPERR_NO_ERROR;
    default: return NPERR_GENERIC_ERROR;
    }
}

}  // namespace

extern "C" {

QEL_EXPORT NPError NP_GetEntryPoints(NPPluginFuncs* funcs) {
    if (!funcs) return NPERR_INVALID_FUNCTABLE_ERROR;
    funcs->version = 0x0016;
    funcs->newp = New;
    funcs->destroy = Destroy;
    funcs->setwindow = SetWindow;
    funcs->event = HandleEvent;
    funcs->getvalue = GetValue;
    return NPERR_NO_ERROR;
}

QEL_EXPORT NPError NP_Initialize(NPNetscapeFuncs* funcs) {
    if (!funcs) return NPERR_INVALID_FUNCTABLE_ERROR;
    if ((funcs->version >> 8) > 0) return NPERR_INCOMPATIBLE_VERSION_ERROR;
    g_pNPNFuncs = funcs;
    return NPERR_NO_ERROR;
}

QEL_EXPORT NPError NP_Shutdown() {
    if (CPluginLauncher* launcher = g_pLauncher) launcher->CloseTirnel();
    PostThreadMessageA(g_dwWindowThreadId, WM_QUIT, 0, 0);
    if (g_hWindowThread) {
        // The thread handles the stop message before its quit; a thread stuck in the engine
        // is not waited for without end, and then the engine is left loaded.
        if (WaitForSingleObject(g_hWindowThread, 10000) != WAIT_OBJECT_0) {
            OutputDebugStringA("npQelLaunch window thread did not end\n");
            return NPERR_NO_ERROR;
        }
        CloseHandle(g_hWindowThread);
        g_hWindowThread = nullptr;
        g_dwWindowThreadId = 0;
    }
    if (CPluginLauncher* launcher = g_pLauncher.exchange(nullptr)) {
        Engine().ClearTarget(launcher);
        delete launcher;
    }
    if (Engine().Bound()) Engine().Unload();
    g_bLoaded = false;
    g_pNPNFuncs = nullptr;
    return NPERR_NO_ERROR;
}

QEL_EXPORT const char* NP_GetMIMEDescription() { return kMime; }
}
