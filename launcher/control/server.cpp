// The COM server: the property page class, the About box, the class factories and the
// module's registration with its type library.
#include "server.h"

#include <dlfcn.h>

#include <atomic>
#include <cstring>
#include <new>
#include <vector>

#include "control.h"
#include "qelwin32/dialog.h"
#include "qelwin32/typelib.h"
#include "util.h"

namespace qellaunch {
namespace {

constexpr const char* kProgIdControl = "QELLAUNCH.QelLaunchCtrl.1";
constexpr const char* kProgIdPropPage = "QELLAUNCH.QelLaunchPropPage.1";
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);

std::atomic<int> g_pages{0};  // live property pages
std::atomic<int> g_locks{0};

char* TaskString(const std::string& text) {
    auto* out = static_cast<char*>(CoTaskMemAlloc(text.size() + 1));
    if (out) std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// The control's only property page: the "General" page of dialog 200, which exchanges no data.
class QelLaunchPropPage final : public qelwin32::ComObject<IPropertyPage, IID_IPropertyPage> {
public:
    QelLaunchPropPage() { ++g_pages; }
    QelLaunchPropPage(const QelLaunchPropPage&) = delete;
    QelLaunchPropPage& operator=(const QelLaunchPropPage&) = delete;

    HRESULT SetObjects(ULONG count, IUnknown** objects) override {
        if (count && !objects) return E_POINTER;
        for (IUnknown* o : objects_) o->Release();
        objects_.assign(objects, objects + count);
        for (IUnknown* o : objects_) o->AddRef();
        return S_OK;
    }
    HRESULT GetPageInfo(PROPPAGEINFO* info) override {
        if (!info) return E_POINTER;
        RECT size{0, 0, 250, 62};  // dialog 200, in dialog units
        MapDialogRect(nullptr, &size);
        *info = PROPPAGEINFO{sizeof(PROPPAGEINFO), TaskString(LoadText(kStrPropPageCaption)),
                             SIZE{size.right, size.bottom}, nullptr, nullptr, 0};
        return info->pszTitle ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT Activate(HWND parent, const RECT* rect, BOOL) override {
        if (hwnd_) return S_OK;
        hwnd_ = CreateDialogParamA(ThisModule(), MAKEINTRESOURCEA(kDlgPropPage), parent, PageProc, 0);
        if (!hwnd_) return E_OUTOFMEMORY;
        return Move(rect);
    }
    HRESULT Deactivate() override {
        if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
        hwnd_ = nullptr;
        return S_OK;
    }
    HRESULT Show(UINT cmd) override { return hwnd_ && ShowWindow(hwnd_, static_cast<int>(cmd)) >= 0 ? S_OK : E_UNEXPECTED; }
    HRESULT Move(const RECT* rect) override {
        if (!rect) return E_POINTER;
        if (!hwnd_) return E_UNEXPECTED;
        SetWindowPos(hwnd_, nullptr, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return S_OK;
    }
    HRESULT IsPageDirty() override { return S_FALSE; }  // nothing on the page can change
    HRESULT Apply() override { return S_OK; }

private:
    ~QelLaunchPropPage() override {
        Deactivate();
        for (IUnknown* o : objects_) o->Release();
        --g_pages;
    }
    static INT_PTR PageProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG ? TRUE : FALSE; }

    std::vector<IUnknown*> objects_;
    HWND hwnd_ = nullptr;
};

INT_PTR AboutProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM) {
    if (msg == WM_INITDIALOG) return TRUE;
    if (msg == WM_COMMAND && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) {
        EndDialog(hwnd, LOWORD(wp));
        return TRUE;
    }
    return FALSE;
}

class Factory final : public qelwin32::ComObject<IClassFactory, IID_IClassFactory> {
public:
    explicit Factory(bool control) : control_(control) {}
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        IUnknown* object = control_ ? static_cast<IUnknown*>(static_cast<IDispatch*>(new (std::nothrow) QelLaunchCtrl))
                                    : static_cast<IUnknown*>(new (std::nothrow) QelLaunchPropPage);
        if (!object) return E_OUTOFMEMORY;
        const HRESULT hr = object->QueryInterface(iid, out);
        object->Release();
        return hr;
    }
    HRESULT LockServer(BOOL lock) override {
        g_locks += lock ? 1 : -1;
        return S_OK;
    }

private:
    bool control_;
};

std::string ModulePath() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&AboutProc), &info) && info.dli_fname) return info.dli_fname;
    return {};
}

bool SetKeyDefault(const std::string& subkey, const char* name, const std::string& value) {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, subkey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const bool ok = WriteRegistryString(key, name, value);
    RegCloseKey(key);
    return ok;
}

std::string GuidText(const GUID& g) {
    char text[40];
    StringFromGUID2(g, text, sizeof text);
    return text;
}

bool RegisterClass(const CLSID& clsid, const char* progId, const std::string& typeName, bool control) {
    const std::string id = GuidText(clsid), path = ModulePath();
    if (path.empty() || typeName.empty()) return false;
    bool ok = SetKeyDefault(progId, "", typeName) && SetKeyDefault(std::string(progId) + "\\CLSID", "", id) &&
              SetKeyDefault("CLSID\\" + id, "", typeName) && SetKeyDefault("CLSID\\" + id + "\\ProgID", "", progId) &&
              SetKeyDefault("CLSID\\" + id + "\\InprocServer32", "", path) &&
              SetKeyDefault("CLSID\\" + id + "\\InprocServer32", "ThreadingModel", "Apartment");
    if (ok && control)
        ok = SetKeyDefault("CLSID\\" + id + "\\Control", "", "") &&
             SetKeyDefault("CLSID\\" + id + "\\MiscStatus\\1", "", "131473") &&
             SetKeyDefault("CLSID\\" + id + "\\ToolboxBitmap32", "", path + ", 1") &&
             SetKeyDefault("CLSID\\" + id + "\\TypeLib", "", GuidText(kLibid)) &&
             SetKeyDefault("CLSID\\" + id + "\\Version", "", "1.0");
    return ok;
}

HRESULT RegisterTypeLibrary() {
    const std::string path = ModulePath();
    ITypeLib* lib = nullptr;
    if (path.empty() || LoadTypeLib(path.c_str(), &lib) != S_OK) return SELFREG_E_TYPELIB;
    const HRESULT hr = RegisterTypeLib(lib, path.c_str(), FolderOf(path).c_str());
    lib->Release();
    return hr == S_OK ? S_OK : SELFREG_E_TYPELIB;
}

}  // namespace

HMODULE ThisModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const char*>(&AboutProc), &module);
    return module;
}

std::string LoadText(int id) {
    char text[256];
    const int n = LoadStringA(ThisModule(), static_cast<UINT>(id), text, sizeof text);
    return std::string(text, static_cast<size_t>(n > 0 ? n : 0));
}

void RunAboutBox(HWND owner) { DialogBoxParamA(ThisModule(), MAKEINTRESOURCEA(kDlgAbout), owner, AboutProc, 0); }

}  // namespace qellaunch

using namespace qellaunch;

extern "C" {

QEL_EXPORT HRESULT DllGetClassObject(const CLSID& clsid, REFIID iid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    const bool control = clsid == kClsidControl;
    if (!control && !(clsid == kClsidPropPage)) return CLASS_E_CLASSNOTAVAILABLE;
    auto* factory = new (std::nothrow) Factory(control);
    if (!factory) return E_OUTOFMEMORY;
    const HRESULT hr = factory->QueryInterface(iid, out);
    factory->Release();
    return hr;
}

QEL_EXPORT HRESULT DllCanUnloadNow() { return LiveControls() == 0 && g_pages == 0 && g_locks == 0 ? S_OK : S_FALSE; }

// The type library first, then both classes; the first failure ends the registration.
QEL_EXPORT HRESULT DllRegisterServer() {
    if (RegisterTypeLibrary() != S_OK) return SELFREG_E_TYPELIB;
    if (!RegisterClass(kClsidControl, kProgIdControl, LoadText(kStrControlName), true) ||
        !RegisterClass(kClsidPropPage, kProgIdPropPage, LoadText(kStrPropPageName), false))
        return SELFREG_E_CLASS;
    return S_OK;
}

QEL_EXPORT HRESULT DllUnregisterServer() {
    if (UnRegisterTypeLib(kLibid, kTypeLibMajor, kTypeLibMinor, kTypeLibLcid, SYS_WIN32) != S_OK)
        return SELFREG_E_TYPELIB;
    for (const auto& [clsid, progId] : {std::pair{kClsidControl, kProgIdControl}, std::pair{kClsidPropPage, kProgIdPropPage}}) {
        if (RegDeleteKeyA(HKEY_CLASSES_ROOT, ("CLSID\\" + GuidText(clsid)).c_str()) != ERROR_SUCCESS ||
            RegDeleteKeyA(HKEY_CLASSES_ROOT, progId) != ERROR_SUCCESS)
            return SELFREG_E_CLASS;
    }
    return S_OK;
}
}
