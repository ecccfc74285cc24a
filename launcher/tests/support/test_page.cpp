// A property page class for the frame's tests: each page is made with the next size a test set,
// holds changes until it is applied, and logs what it is asked and which page was applied. Two
// class numbers answer as broken servers do. Its dialog 1 is for the dialogs' focus; its dialog 2 asks
// to be shown. Each of its version numbers takes both its bytes.
#include <iterator>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "qelwin32/com.h"
#include "qelwin32/dialog.h"
#include "qelwin32/environment.h"

namespace {

// A label, then two tab stops: the first of them, not the last, takes the focus.
constexpr qelwin32::DialogItem kStopItems[] = {
    {"STATIC", "Two stops", IDC_STATIC, 7, 7, 60, 8, WS_VISIBLE},
    {"BUTTON", "First", 101, 7, 20, 50, 14, WS_VISIBLE | WS_TABSTOP},
    {"BUTTON", "OK", IDOK, 60, 20, 50, 14, WS_VISIBLE | WS_TABSTOP},
};
constexpr qelwin32::DialogTemplate kStops = {"Stops", DS_MODALFRAME | WS_POPUP | WS_CAPTION, 0, 0, 120, 40,
                                             "MS Sans Serif", 8, kStopItems,
                                             static_cast<int>(std::size(kStopItems))};
constexpr qelwin32::DialogTemplate kShown = {"Shown", WS_POPUP | WS_VISIBLE, 0, 0, 60, 20, "MS Sans Serif", 8,
                                             nullptr, 0};

std::mutex g_mutex;
std::vector<SIZE> g_sizes{{100, 50}};
size_t g_made = 0;
std::string g_log, g_calls, g_places;

void Call(char what, size_t index) {
    std::lock_guard lock(g_mutex);
    g_calls += what + std::to_string(index) + ";";
}

void Place(const std::string& what) {
    std::lock_guard lock(g_mutex);
    g_places += what + ";";
}

class TestPage final : public qelwin32::ComObject<IPropertyPage, IID_IPropertyPage> {
public:
    TestPage(size_t index, SIZE size) : index_(index), size_(size) {}
    HRESULT SetObjects(ULONG, IUnknown**) override { return S_OK; }
    HRESULT GetPageInfo(PROPPAGEINFO* info) override {
        const std::string n = std::to_string(index_);
        info->pszTitle = Text("Page " + n);
        info->pszDocString = Text("About page " + n);
        info->pszHelpFile = Text("page" + n + ".hlp");
        if (!info->pszTitle || !info->pszDocString || !info->pszHelpFile) return E_OUTOFMEMORY;
        info->size = size_;
        return S_OK;
    }
    HRESULT Activate(HWND parent, const RECT* rect, BOOL modal) override {
        Call('A', index_);
        char title[64] = {};
        GetWindowTextA(parent, title, sizeof title);
        Place(std::string(title) + " " +
              (rect ? std::to_string(rect->left) + "," + std::to_string(rect->top) + "," + std::to_string(rect->right) +
                          "," + std::to_string(rect->bottom)
                    : "nowhere") +
              (modal ? " modal" : " modeless"));
        return S_OK;
    }
    HRESULT Deactivate() override {
        Call('D', index_);
        return S_OK;
    }
    HRESULT Show(UINT cmd) override {
        Call('S', index_);
        Place("show " + std::to_string(cmd));
        return S_OK;
    }
    HRESULT Move(const RECT*) override { return S_OK; }
    HRESULT IsPageDirty() override { return dirty_ ? S_OK : S_FALSE; }
    HRESULT Apply() override {
        std::lock_guard lock(g_mutex);
        g_log += std::to_string(index_) + ";";
        dirty_ = false;
        return S_OK;
    }

private:
    // A text the frame is to free.
    static char* Text(const std::string& text) {
        auto* copy = static_cast<char*>(CoTaskMemAlloc(text.size() + 1));
        if (copy) {
            text.copy(copy, text.size());
            copy[text.size()] = '\0';
        }
        return copy;
    }

    size_t index_;
    SIZE size_;
    bool dirty_ = true;
};

class Factory final : public qelwin32::ComObject<IClassFactory, IID_IClassFactory> {
public:
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        constexpr HRESULT kNoAggregation = static_cast<HRESULT>(0x80040110);  // a page is no part of another
        if (outer) {
            *out = nullptr;
            return kNoAggregation;
        }
        TestPage* page;
        {
            std::lock_guard lock(g_mutex);
            page = new (std::nothrow) TestPage(g_made, g_sizes[g_made % g_sizes.size()]);
            ++g_made;
        }
        if (!page) return E_OUTOFMEMORY;
        const HRESULT hr = page->QueryInterface(iid, out);
        page->Release();
        return hr;
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

}  // namespace

extern "C" {

__attribute__((visibility("default"))) HRESULT DllGetClassObject(const CLSID& clsid, REFIID iid, void** out) {
    // Two classes answer as a broken server would: with no factory, or with a refusal.
    if (clsid.Data1 == 0x5D1C2B3Bu || clsid.Data1 == 0x5D1C2B3Cu) {
        *out = nullptr;
        return clsid.Data1 == 0x5D1C2B3Bu ? S_OK : E_FAIL;
    }
    auto* factory = new (std::nothrow) Factory;
    if (!factory) return E_OUTOFMEMORY;
    const HRESULT hr = factory->QueryInterface(iid, out);
    factory->Release();
    return hr;
}

// The sizes the next pages are made with, in turn; the count of pages made starts again.
__attribute__((visibility("default"))) void TestPageSizes(const SIZE* sizes, size_t count) {
    std::lock_guard lock(g_mutex);
    g_sizes.assign(sizes, sizes + count);
    g_made = 0;
    g_log.clear();
    g_calls.clear();
    g_places.clear();
}

// What the pages were asked, in turn: "A0;" activated, "S0;" shown, "D0;" deactivated.
__attribute__((visibility("default"))) const char* TestPageCalls() {
    std::lock_guard lock(g_mutex);
    static std::string copy;
    copy = g_calls;
    return copy.c_str();
}

// Where the pages were shown, in turn: "<parent's title> <left>,<top>,<right>,<bottom> modal;"
// at each activation, "show <command>;" at each showing.
__attribute__((visibility("default"))) const char* TestPagePlaces() {
    std::lock_guard lock(g_mutex);
    static std::string copy;
    copy = g_places;
    return copy.c_str();
}

// The pages applied so far, by the order they were made in: "0;1;".
__attribute__((visibility("default"))) const char* TestPagesApplied() {
    std::lock_guard lock(g_mutex);
    static std::string copy;
    copy = g_log;
    return copy.c_str();
}
}

QEL_FILE_VERSION(0x0201, 0x0302, 0x0403, 0x0504);
QEL_RESOURCES({"DIALOG", 1, &kStops, sizeof kStops}, {"DIALOG", 2, &kShown, sizeof kShown});
