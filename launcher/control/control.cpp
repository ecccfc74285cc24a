// The control's COM server, its page interface, the engine's loading and callbacks, and its
// window procedure.
#include "control.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

#include "page_ops.h"
#include "qelwin32/environment.h"
#include "server.h"
#include "util.h"

namespace qellaunch {
namespace {

std::atomic<int> g_nRefCount{0};
std::atomic<bool> g_bLoading{false};
std::atomic<bool> g_bLoaded{false};

HWND WindowOf(const void* owner) { return static_cast<const QelLaunchCtrl*>(owner)->Window(); }

void CbQellogToAsp(int32_t situ, int32_t type, int32_t value) { Engine().PostQellogToAsp(situ, type, value); }
void CbTerminated() { Engine().PostTerminated(); }
void CbPushPopUJ3(void* buffer, int32_t push) { Engine().PushPopUJ3(buffer, push); }
int32_t CbGetUJ4Mem(void** out) { return Engine().GetUJ4Mem(out); }

LRESULT CALLBACK CtrlWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* ctrl = reinterpret_cast<QelLaunchCtrl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (msg == WM_CREATE && !ctrl) {
        ctrl = static_cast<QelLaunchCtrl*>(reinterpret_cast<CREATESTRUCTA*>(lp)->lpCreateParams);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<intptr_t>(ctrl));
    }
    if (!ctrl) return DefWindowProcA(hwnd, msg, wp, lp);
    return ctrl->WindowProc(hwnd, msg, wp, lp);
}

struct Registrar {
    Registrar() { RegisterWindowProc(QelLaunchCtrl::kWindowClass, CtrlWndProc); }
} g_registrar;

// Arguments arrive last first; `i` counts from the first.
const VARIANT* Arg(DISPPARAMS* p, uint32_t i) {
    if (!p || i >= p->cArgs) return nullptr;
    return &p->rgvarg[p->cArgs - 1 - i];
}
bool ArgString(DISPPARAMS* p, uint32_t i, std::string* out) {
    const VARIANT* v = Arg(p, i);
    if (!v || v->vt != VT_BSTR) return false;
    out->assign(v->bstrVal ? v->bstrVal : "", v->bstrVal ? SysStringLen(v->bstrVal) : 0);
    return true;
}
bool ArgLong(DISPPARAMS* p, uint32_t i, int32_t* out) {
    const VARIANT* v = Arg(p, i);
    if (!v) return false;
    if (v->vt == VT_I4) *out = v->lVal;
    else if (v->vt == (VT_I4 | VT_BYREF) && v->plVal) *out = *v->plVal;
    else return false;
    return true;
}
void SetLong(VARIANT* result, int32_t value) {
    if (!result) return;
    VariantClear(result);
    result->vt = VT_I4;
    result->lVal = value;
}

}  // namespace

EngineBinding& Engine() {
    static EngineBinding binding;
    return binding;
}

int LiveControls() { return g_nRefCount.load(); }

std::string LauncherSettings::Digest(const std::string& file) const {
    std::string value;
    if (!ReadRegistryString(HKEY_LOCAL_MACHINE, kKey, ("sha256:" + file).c_str(), 80, &value)) return {};
    return Lower(Trim(value));
}

LauncherSettings LauncherSettings::Read() {
    LauncherSettings s;
    if (!ReadRegistryString(HKEY_LOCAL_MACHINE, kKey, "DownloadServer", 200, &s.downloadServer) ||
        UrlOrigin(s.downloadServer).empty())
        s.downloadServer = kDefaultServer;
    if (s.downloadServer.back() != '/') s.downloadServer += '/';
    if (!ReadRegistryString(HKEY_LOCAL_MACHINE, kKey, "AllowedOrigins", 1024, &s.allowedOrigins))
        s.allowedOrigins = UrlOrigin(s.downloadServer);
    return s;
}

OriginList LauncherSettings::ExtractorOrigins() const {
    OriginList list(allowedOrigins);
    list.Add(downloadServer);
    return list;
}

OriginList::OriginList(const std::string& blankSeparated) {
    std::istringstream list(blankSeparated);
    std::string entry;
    while (list >> entry) Add(entry);
}

void OriginList::Add(const std::string& url) {
    if (std::string origin = UrlOrigin(url); !origin.empty()) origins_.push_back(std::move(origin));
}

bool OriginList::Allows(const std::string& url) const {
    const std::string origin = UrlOrigin(url);
    return !origin.empty() && std::find(origins_.begin(), origins_.end(), origin) != origins_.end();
}

std::string UrlOrigin(const std::string& url) {
    const std::string lower = Lower(url);
    std::string scheme;
    if (lower.rfind("http://", 0) == 0) scheme = "http";
    else if (lower.rfind("https://", 0) == 0) scheme = "https";
    else return {};
    const size_t start = scheme.size() + 3;
    const size_t end = lower.find_first_of("/?#\\", start);
    std::string authority = lower.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (authority.empty() || authority.find('@') != std::string::npos) return {};
    for (char c : authority)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']'))
            return {};
    const std::string defaultPort = scheme == "http" ? ":80" : ":443";
    if (authority.size() > defaultPort.size() &&
        authority.compare(authority.size() - defaultPort.size(), defaultPort.size(), defaultPort) == 0)
        authority.erase(authority.size() - defaultPort.size());
    return scheme + "://" + authority;
}

QelLaunchCtrl::QelLaunchCtrl() {
    InitializeCriticalSection(&m_csInstall);
    ++g_nRefCount;
}

QelLaunchCtrl::~QelLaunchCtrl() {
    DebugLog("qelLaunch: deleting Instance\n");
    if (m_hInstallThread) {
        PostThreadMessageA(m_dwInstallThreadId, WM_QUIT, 0, 0);
        WaitForSingleObject(m_hInstallThread, INFINITE);
        CloseHandle(m_hInstallThread);
        m_hInstallThread = nullptr;
    }
    DeleteCriticalSection(&m_csInstall);
    // The callbacks must not reach a destroyed control.
    Engine().ClearTarget(this);
    if (HWND hwnd = m_hWnd.load()) DestroyWindow(hwnd);
    DebugLog("qelLaunch: Instance deleted\n");
    int count = g_nRefCount.load();
    while (count > 0 && !g_nRefCount.compare_exchange_weak(count, count - 1)) {
    }
    count = g_nRefCount.load();
    DebugLog("qelLaunch: refcount=%d\n", count);
    if (count == 0 && Engine().Has(kTirnelDLLFree)) {
        Engine().Unload();
        DebugLog("qelLaunch: clearing variables\n");
        DebugLog("qelLaunch: Tirnel unloaded\n");
        g_bLoaded = false;
    }
    std::lock_guard lock(m_sinkMutex);
    for (auto& [cookie, sink] : m_sinks) sink->Release();
}

HRESULT QelLaunchCtrl::QueryInterface(REFIID iid, void** out) {
    if (!out) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDispatch) *out = static_cast<IDispatch*>(this);
    else if (iid == IID_IEventSource) *out = static_cast<IEventSource*>(this);
    else if (iid == IID_IInPlaceControl) *out = static_cast<IInPlaceControl*>(this);
    else if (iid == kIidDQelLaunch) *out = static_cast<IDispatch*>(this);
    else if (iid == IID_ISpecifyPropertyPages) *out = static_cast<ISpecifyPropertyPages*>(this);
    else if (iid == IID_IPersistPropertyBag) *out = static_cast<IPersistPropertyBag*>(this);
    else {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG QelLaunchCtrl::AddRef() { return ++m_refs; }

ULONG QelLaunchCtrl::Release() {
    const ULONG n = --m_refs;
    if (!n) delete this;
    return n;
}

HRESULT QelLaunchCtrl::Advise(IDispatch* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    std::lock_guard lock(m_sinkMutex);
    sink->AddRef();
    *cookie = m_nextCookie++;
    m_sinks[*cookie] = sink;
    return S_OK;
}

HRESULT QelLaunchCtrl::Unadvise(DWORD cookie) {
    IDispatch* sink = nullptr;
    {
        std::lock_guard lock(m_sinkMutex);
        auto it = m_sinks.find(cookie);
        if (it == m_sinks.end()) return E_INVALIDARG;
        sink = it->second;
        m_sinks.erase(it);
    }
    sink->Release();
    return S_OK;
}

void QelLaunchCtrl::Fire(DISPID event, VARIANT* args, uint32_t count) {
    std::vector<IDispatch*> sinks;
    {
        std::lock_guard lock(m_sinkMutex);
        for (auto& [cookie, sink] : m_sinks) {
            sink->AddRef();
            sinks.push_back(sink);
        }
    }
    for (IDispatch* sink : sinks) {
        DISPPARAMS params{args, count};
        sink->Invoke(event, DISPATCH_METHOD, &params, nullptr);
        sink->Release();
    }
}

HRESULT QelLaunchCtrl::InPlaceActivate(HWND parent, const RECT* rect) {
    if (m_hWnd.load()) return S_OK;
    DebugLog("qelLaunch: Activation avec window\n");
    const RECT r = rect ? *rect : RECT{0, 0, 0, 0};
    if (rect) m_extent = SIZE{(r.right - r.left) * 2540 / 96, (r.bottom - r.top) * 2540 / 96};
    HWND hwnd = CreateWindowExA(0, kWindowClass, "", WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, parent, 0, this);
    return hwnd ? S_OK : E_FAIL;
}

HRESULT QelLaunchCtrl::InPlaceDeactivate() {
    if (HWND hwnd = m_hWnd.load()) DestroyWindow(hwnd);
    return S_OK;
}

// The container's properties verb: the control's pages in a property frame.
HRESULT QelLaunchCtrl::DoPropertiesVerb() {
    CAUUID pages{0, nullptr};
    if (HRESULT hr = GetPages(&pages); hr != S_OK) return hr;
    IUnknown* self = static_cast<IDispatch*>(this);
    const HRESULT hr = OleCreatePropertyFrame(m_hWnd.load(), 0, 0, LoadText(kStrControlName).c_str(), 1, &self,
                                              pages.cElems, pages.pElems, kTypeLibLcid, 0, nullptr);
    CoTaskMemFree(pages.pElems);
    return hr;
}

HRESULT QelLaunchCtrl::GetPages(CAUUID* pages) {
    if (!pages) return E_POINTER;
    pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)));
    if (!pages->pElems) {
        pages->cElems = 0;
        return E_OUTOFMEMORY;
    }
    pages->cElems = 1;
    pages->pElems[0] = kClsidPropPage;
    return S_OK;
}

// Property exchange: the control's version (major 1, minor 0) beside the framework's extent and
// stock properties (none). The four page properties are never stored.
namespace {
constexpr uint32_t kExchangeVersion = 0x10000;

bool ReadLong(IPropertyBag* bag, const char* name, int32_t* out) {
    VARIANT v;
    VariantInit(&v);
    if (bag->Read(name, &v, nullptr) != S_OK) return false;
    const bool ok = v.vt == VT_I4 || v.vt == VT_UI4;
    if (ok) *out = v.lVal;
    VariantClear(&v);
    return ok;
}

HRESULT WriteLong(IPropertyBag* bag, const char* name, int32_t value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return bag->Write(name, &v);
}
}  // namespace

HRESULT QelLaunchCtrl::GetClassID(CLSID* clsid) {
    if (!clsid) return E_POINTER;
    *clsid = kClsidControl;
    return S_OK;
}

HRESULT QelLaunchCtrl::InitNew() {
    m_extent = kDefaultExtent;
    return S_OK;
}

HRESULT QelLaunchCtrl::Load(IPropertyBag* bag, void*) {
    if (!bag) return E_POINTER;
    int32_t version = 0, cx = 0, cy = 0;
    ReadLong(bag, "_Version", &version);  // every version reads the same
    if (ReadLong(bag, "_ExtentX", &cx) && ReadLong(bag, "_ExtentY", &cy)) m_extent = SIZE{cx, cy};
    return S_OK;
}

HRESULT QelLaunchCtrl::Save(IPropertyBag* bag, BOOL clearDirty, BOOL) {
    if (!bag) return E_POINTER;
    for (const auto& [name, value] : {std::pair{"_Version", static_cast<int32_t>(kExchangeVersion)},
                                      std::pair{"_ExtentX", m_extent.cx}, std::pair{"_ExtentY", m_extent.cy},
                                      std::pair{"_StockProps", 0}})
        if (HRESULT hr = WriteLong(bag, name, value); hr != S_OK) return hr;
    if (clearDirty) m_modified = false;
    return S_OK;
}

HRESULT QelLaunchCtrl::Invoke(DISPID id, uint16_t flags, DISPPARAMS* p, VARIANT* result) {
    const uint32_t argc = p ? p->cArgs : 0;
    std::string s1, s2;
    int32_t l1 = 0, l2 = 0;
    switch (id) {
    case kDispTotalSize:
    case kDispDebit:
    case kDispTransferedSize:
    case kDispEraseBeforeInstall: {
        std::atomic<int32_t>& prop = id == kDispTotalSize ? m_totalSize
                                     : id == kDispDebit   ? m_nDebit
                                     : id == kDispTransferedSize ? m_transferedSize
                                                                 : m_eraseBeforeInstall;
        if (flags & DISPATCH_PROPERTYPUT) {
            if (!ArgLong(p, 0, &l1)) return DISP_E_TYPEMISMATCH;
            prop = l1;
            m_modified = true;
            return S_OK;
        }
        SetLong(result, prop.load());
        return S_OK;
    }
    case kDispLaunchQEL:
        if (!ArgString(p, 0, &s1)) return argc == 1 ? DISP_E_TYPEMISMATCH : DISP_E_BADPARAMCOUNT;
        LaunchQEL(s1);
        return S_OK;
    case kDispGetTirnelVersion: SetLong(result, GetTirnelVersion()); return S_OK;
    case kDispInstallQEL:
    case kDispQuietInstall:
        if (!ArgString(p, 0, &s1)) return argc == 1 ? DISP_E_TYPEMISMATCH : DISP_E_BADPARAMCOUNT;
        SetLong(result, id == kDispInstallQEL ? InstallQEL(s1) : QuietInstall(s1));
        return S_OK;
    case kDispGetInstallProgress: SetLong(result, GetInstallProgress()); return S_OK;
    case kDispCloseTirnel: CloseTirnel(); return S_OK;
    case kDispLoadFramework: SetLong(result, LoadFramework()); return S_OK;
    case kDispAspToQellog:
        if (!ArgString(p, 0, &s1) || !ArgString(p, 1, &s2))
            return argc == 2 ? DISP_E_TYPEMISMATCH : DISP_E_BADPARAMCOUNT;
        SetLong(result, AspToQellog(s1, s2));
        return S_OK;
    case kDispGetWindowsVersion: SetLong(result, GetWindowsVersion()); return S_OK;
    case kDispSetTirnelFocus: SetLong(result, SetTirnelFocus()); return S_OK;
    case kDispGetMachineCaps: {
        if (argc != 5) return DISP_E_BADPARAMCOUNT;
        for (uint32_t i = 0; i < 4; ++i)
            if (Arg(p, i)->vt != (VT_I4 | VT_BYREF) || !Arg(p, i)->plVal) return DISP_E_TYPEMISMATCH;
        if (Arg(p, 4)->vt != (VT_BSTR | VT_BYREF) || !Arg(p, 4)->pbstrVal) return DISP_E_TYPEMISMATCH;
        const MachineReport m = MeasureMachine();
        *Arg(p, 0)->plVal = m.ram;
        *Arg(p, 1)->plVal = m.cpu;
        *Arg(p, 2)->plVal = m.dx;
        *Arg(p, 3)->plVal = m.ie;
        BSTR text = SysAllocString(m.adapter.c_str());
        if (!text) return E_OUTOFMEMORY;
        *Arg(p, 4)->pbstrVal = text;
        return S_OK;
    }
    case kDispGetMachineInfo: {
        if (argc != 5) return DISP_E_BADPARAMCOUNT;
        for (uint32_t i = 0; i < 5; ++i)
            if (Arg(p, i)->vt != (VT_VARIANT | VT_BYREF) || !Arg(p, i)->pvarVal) return DISP_E_TYPEMISMATCH;
        const MachineReport m = MeasureMachine();
        const int32_t numbers[4] = {m.ram, m.cpu, m.dx, m.ie};
        for (uint32_t i = 0; i < 4; ++i) {
            Arg(p, i)->pvarVal->vt = VT_I4;
            Arg(p, i)->pvarVal->lVal = numbers[i];
        }
        BSTR text = SysAllocString(m.adapter.c_str());
        if (!text) return E_OUTOFMEMORY;
        Arg(p, 4)->pvarVal->vt = VT_BSTR;
        Arg(p, 4)->pvarVal->bstrVal = text;
        return S_OK;
    }
    case kDispMoveParent:
        if (!ArgLong(p, 0, &l1) || !ArgLong(p, 1, &l2)) return argc == 2 ? DISP_E_TYPEMISMATCH : DISP_E_BADPARAMCOUNT;
        MoveParent(l1, l2);
        return S_OK;
    case kDispSetFrameworkName:
        if (!ArgString(p, 0, &s1)) return argc == 1 ? DISP_E_TYPEMISMATCH : DISP_E_BADPARAMCOUNT;
        SetLong(result, SetFrameworkName(s1));
        return S_OK;
    case DISPID_ABOUTBOX: AboutBox(); return S_OK;
    default: return DISP_E_MEMBERNOTFOUND;
    }
}

int32_t QelLaunchCtrl::GetTirnelVersion() {
    HKEY key = nullptr;
    if (RegOpenKeyExA(m_root, Subkey().c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return -1000;
    std::string text;
    const int32_t result = ReadRegistryString(key, "version", MAX_PATH, &text) ? VersionNumber(text) : -999;
    RegCloseKey(key);
    return result;
}

int32_t QelLaunchCtrl::GetInstallProgress() const {
    // Progress first: the result is stored before the end is, so an end seen here comes with it.
    const int32_t progress = m_nInstallProgress.load();
    const int32_t error = m_nInstallError.load();
    return error ? -error : progress;
}

void QelLaunchCtrl::CloseTirnel() {
    HWND hwnd = m_hWnd.load();
    auto setWantRestart = Engine().Get<FnSetWantRestart>(kSetWantRestart);
    if (!setWantRestart || !hwnd) return;
    setWantRestart(0);
    PostMessageA(hwnd, kMsgStop, 0, 0);
}

int32_t QelLaunchCtrl::AspToQellog(const std::string& nomPile, const std::string& tableau) {
    auto asp = Engine().Get<FnAspToQellog>(kAspToQellog);
    return asp ? asp(nomPile.c_str(), tableau.c_str()) : 0;
}

int32_t QelLaunchCtrl::GetWindowsVersion() { return WindowsVersionClass(); }

int32_t QelLaunchCtrl::SetTirnelFocus() {
    HWND hwnd = m_hWnd.load();
    SetForegroundWindow(hwnd);
    SetFocus(hwnd);
    return 0;
}

void QelLaunchCtrl::MoveParent(int32_t left, int32_t top) { MoveParentWindow(m_hWnd.load(), left, top); }

int32_t QelLaunchCtrl::SetFrameworkName(const std::string& name) {
    if (name.empty()) return 0;
    // The key buffer holds 49 characters and its terminator; a cut never splits a character.
    std::string subkey = "software\\hestrand\\" + name;
    if (subkey.size() > kSubkeyCapacity) {
        size_t cut = kSubkeyCapacity;
        while (cut > 0 && (static_cast<unsigned char>(subkey[cut]) & 0xC0) == 0x80) --cut;
        subkey.resize(cut);
    }
    std::lock_guard lock(m_subkeyMutex);
    m_subkey = subkey;
    return 1;
}

void QelLaunchCtrl::AboutBox() { RunAboutBox(m_hWnd.load()); }

int32_t QelLaunchCtrl::LoadFramework() {
    if (g_bLoaded) return 1;
    if (g_bLoading) {
        DebugLog("qelLaunch: Wait requested as framework load in progress, tick=%d\n", static_cast<int>(GetTickCount()));
        PumpWhileLoading(g_bLoading, 10000);
        DebugLog("qelLaunch: wait finished, tick=%d, g_bLoading=%d\n", static_cast<int>(GetTickCount()),
                 g_bLoading ? 1 : 0);
        return 1;
    }
    g_bLoading = true;
    DebugLog("qelLaunch: Loading Framework\n");
    std::string config;
    if (!ReadRegistryString(m_root, Subkey().c_str(), "configfile", MAX_PATH, &config)) {
        g_bLoading = false;
        return 0;
    }
    // The engine is loaded by its full path; a value with no folder part names nothing.
    const std::string folder = FolderOf(config);
    int32_t result = 0;
    if (!folder.empty() && SetCurrentDirectoryA(folder.c_str()) &&
        Engine().Load(folder, {CbQellogToAsp, CbTerminated, CbPushPopUJ3, CbGetUJ4Mem})) {
        g_bLoaded = true;
        Engine().SetTarget(this, WindowOf);
        result = 1;
    }
    DebugLog("qelLaunch: Framework loaded=%d\n", result);
    g_bLoading = false;
    return result;
}

void QelLaunchCtrl::LaunchQEL(const std::string& cmd) {
    const DWORD start = GetTickCount();
    DebugLog("qelLaunch: LaunchQEL requested, hwnd=%d, tick=%d\n",
             static_cast<int>(reinterpret_cast<intptr_t>(m_hWnd.load())), static_cast<int>(start));
    while (!m_hWnd.load() && GetTickCount() - start < 10000) {
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(2);
    }
    DebugLog("qelLaunch: Window wait finished, tick=%d\n", static_cast<int>(GetTickCount()));
    const std::string command = EngineCommand(cmd);
    if (Trim(command).empty()) {
        MessageBoxA(m_hWnd.load(), "No arguments for tirnel engine. Program wont start.", "Launch Error", MB_OK);
        return;
    }
    if (g_bLoaded) Engine().Get<FnStart>(kStartTirnel)(command.c_str(), m_hWnd.load());
}

// Window procedure and message map.

LRESULT QelLaunchCtrl::WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    EngineBinding& e = Engine();
    if (e.Bound() && m_bWindow && e.Running())
        if (auto proc = e.Get<FnWindowProc>(kProcWindowProc)) proc(msg, wp, lp);
    return OnMessage(hwnd, msg, wp, lp);
}

void QelLaunchCtrl::OnCreate(HWND hwnd) {
    DebugLog("qelLaunch: OnCreate hWnd=%d \n", static_cast<int>(reinterpret_cast<intptr_t>(hwnd)));
    m_hWnd = hwnd;
    m_bWindow = true;
    HKEY key = nullptr;
    if (RegOpenKeyExA(m_root, Subkey().c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return;
    std::string config;
    const bool read = ReadRegistryString(key, "configfile", MAX_PATH, &config);
    RegCloseKey(key);
    const std::string folder = FolderOf(config);
    if (read && !folder.empty()) m_splash.Load(hwnd, folder);
}

void QelLaunchCtrl::OnPaint(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    EngineBinding& e = Engine();
    if (e.Bound()) {
        auto stopped = e.Get<FnIsStopped>(kIsTirnelStopped);
        if (!stopped || stopped() == 0) {  // the engine paints the window
            EndPaint(hwnd, &ps);
            return;
        }
    }
    RECT client{};
    GetClientRect(hwnd, &client);
    m_splash.Paint(dc, client, -50);
    EndPaint(hwnd, &ps);
}

LRESULT QelLaunchCtrl::OnMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    EngineBinding& e = Engine();
    auto key = [&](int slot) {
        if (auto f = e.Get<FnKey>(slot)) f(static_cast<UINT>(wp), LOWORD(static_cast<uintptr_t>(lp)), HIWORD(static_cast<uintptr_t>(lp)));
        return DefWindowProcA(hwnd, msg, wp, lp);
    };
    auto mouse = [&](int slot) {
        if (auto f = e.Get<FnMouse>(slot))
            f(static_cast<UINT>(wp), static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lp))),
              static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(lp))));
        return DefWindowProcA(hwnd, msg, wp, lp);
    };
    switch (msg) {
    case WM_CREATE: OnCreate(hwnd); return 0;
    case WM_DESTROY:
        DefWindowProcA(hwnd, msg, wp, lp);
        if (e.Bound() && e.Running()) {
            e.Get<FnSetWantRestart>(kSetWantRestart)(0);
            e.Get<FnAppMessage>(kFirstAppMessage + 5)(0, 0);
        }
        DebugLog("qelLaunch: OnDestroy hWnd=%d \n", static_cast<int>(reinterpret_cast<intptr_t>(hwnd)));
        m_bWindow = false;
        m_hWnd = nullptr;
        return 0;
    case WM_SIZE: {
        const LRESULT r = DefWindowProcA(hwnd, msg, wp, lp);
        InvalidateRect(hwnd, nullptr, TRUE);
        return r;
    }
    case WM_PAINT: OnPaint(hwnd); return 0;
    case WM_TIMER:
        if (auto f = e.Get<FnTimer>(kProcOnTimer)) f(wp);
        return DefWindowProcA(hwnd, msg, wp, lp);
    case WM_SETCURSOR:
        if (auto f = e.Get<FnSetCursor>(kProcOnSetCursor))
            return f(reinterpret_cast<HWND>(wp), LOWORD(static_cast<uintptr_t>(lp)), HIWORD(static_cast<uintptr_t>(lp)));
        return DefWindowProcA(hwnd, msg, wp, lp);
    case WM_KEYDOWN: return key(kProcOnKeyDown);
    case WM_SYSKEYDOWN: return key(kProcOnSysKeyDown);
    case WM_SYSKEYUP: return key(kProcOnSysKeyUp);
    case WM_KEYUP: return key(kProcOnKeyUp);
    case WM_LBUTTONDOWN: return mouse(kProcOnLButtonDown);
    case WM_LBUTTONUP: return mouse(kProcOnLButtonUp);
    case WM_RBUTTONDOWN: return mouse(kProcOnRButtonDown);
    case WM_RBUTTONUP: return mouse(kProcOnRButtonUp);
    case WM_MOUSEMOVE: return mouse(kProcOnMouseMove);
    case WM_LBUTTONDBLCLK: return mouse(kProcOnLButtonDblClk);
    case WM_MOUSEWHEEL:
        if (auto f = e.Get<FnWheel>(kProcOnMouseWheel))
            f(LOWORD(wp), static_cast<int16_t>(HIWORD(wp)), static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(lp))),
              static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(lp))));
        return DefWindowProcA(hwnd, msg, wp, lp);
    case WM_GETDLGCODE: return 0x81;
    case kMsgStop:
        if (auto f = e.Get<FnAppMessage>(kFirstAppMessage + 5)) {
            const LRESULT r = f(wp, lp);
            InvalidateRect(hwnd, nullptr, TRUE);
            return r;
        }
        return 0;
    case kMsgQellogToAsp: {
        if (auto record = e.TakeRecord(lp)) {
            DebugLog("qelLaunch: QellogToAsp situ=0x%.8x, type=%d, value=%d\n", static_cast<unsigned>(record->situ),
                     record->type, record->value);
            VARIANT args[3];
            args[2].vt = args[1].vt = args[0].vt = VT_I4;
            args[2].lVal = record->situ;
            args[1].lVal = record->type;
            args[0].lVal = record->value;
            Fire(kEventQellogToAsp, args, 3);
        }
        return 0;
    }
    case kMsgTerminated: Fire(kEventTerminated, nullptr, 0); return 0;
    default: break;
    }
    if (msg >= 0x0132 && msg <= 0x0138) {  // control colours
        if (auto f = e.Get<FnCtlColor>(kProcOnCtlColor))
            return reinterpret_cast<LRESULT>(f(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp), msg - 0x0132));
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
    if (msg >= WM_APP && msg <= 0x802C) {
        const int slot = AppMessageSlot(msg);
        if (slot < 0) return DefWindowProcA(hwnd, msg, wp, lp);
        auto f = e.Get<FnAppMessage>(slot);
        return f ? f(wp, lp) : 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

std::string QelLaunchCtrl::Subkey() const {
    std::lock_guard lock(m_subkeyMutex);
    return m_subkey;
}

void QelLaunchCtrl::DeleteVersionValue(const std::string& subkey) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(m_root, subkey.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return;
    RegDeleteValueA(key, "version");
    RegCloseKey(key);
}

}  // namespace qellaunch
