// Dialog boxes from templates with their modal loop, and the property frame that shows an
// object's property pages.
#include "qelwin32/dialog.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "qelwin32/com.h"
#include "qelwin32/environment.h"

namespace {

constexpr const char* kDialogClass = "#32770";
// Tab ids count up from kFirstTabId by page index. All ids have to fit in 16 bits, since AddItem
// narrows them and FrameProc reads them back with LOWORD.
constexpr int kApplyId = 0x3021, kFirstTabId = 0x3100;

// EndDialog just records the end and the result here. RunModal notices them between messages and
// destroys the window itself.
struct Dialog {
    DLGPROC proc = nullptr;
    bool ended = false;
    INT_PTR result = 0;
};

// Guards g_dialogs and g_handler. It is not recursive, so it is released before a dialog procedure
// or handler runs: either may call EndDialog, which takes it again.
std::mutex g_mutex;
std::map<HWND, Dialog> g_dialogs;
qelwin32::DialogHandler g_handler;

// Dialog units of the 8-point font.
int Px(int du) { return du * 3 / 2; }
// Four units across are 6 pixels and eight down are 13. Division drops the fraction, so 7 down
// gives 91 / 8 = 11.
int Py(int du) { return du * 13 / 8; }

// The window procedure shared by all dialogs. It offers each message to the dialog's own procedure
// first and supplies the defaults for what that leaves.
LRESULT DialogWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    DLGPROC proc = nullptr;
    {
        std::lock_guard lock(g_mutex);
        if (auto it = g_dialogs.find(hwnd); it != g_dialogs.end()) proc = it->second.proc;
    }
    const bool handled = proc && proc(hwnd, msg, wp, lp);
    // The entry goes after the dialog's procedure has seen the message. Its absence is also what
    // tells RunModal that the window is gone.
    if (msg == WM_DESTROY) {
        std::lock_guard lock(g_mutex);
        g_dialogs.erase(hwnd);
        return 0;
    }
    if (handled) return TRUE;
    switch (msg) {
    case WM_CLOSE: PostMessageA(hwnd, WM_COMMAND, IDCANCEL, 0); return 0;
    case WM_KEYDOWN:
        // Posted as the command a Cancel button would give, so the dialog's procedure has one path
        // for the key, the close request and the button.
        if (wp == 0x1B) PostMessageA(hwnd, WM_COMMAND, IDCANCEL, 0);  // Escape
        if (wp == 0x0D) PostMessageA(hwnd, WM_COMMAND, IDOK, 0);      // Enter
        return 0;
    default: return DefWindowProcA(hwnd, msg, wp, lp);
    }
}

// Creates the window hidden, whatever the style says, so that callers can add its items before it
// appears.
HWND NewDialog(const char* caption, DWORD style, const RECT& r, HWND parent, DLGPROC proc) {
    static std::once_flag once;
    std::call_once(once, [] { RegisterWindowProc(kDialogClass, DialogWindowProc); });
    // A pop-up dialog has an owner at most: only a child dialog lives inside its parent.
    HWND hwnd = CreateWindowExA(0, kDialogClass, caption ? caption : "", style & ~WS_VISIBLE, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, (style & WS_CHILD) ? parent : nullptr, 0, nullptr);
    if (!hwnd) return nullptr;
    std::lock_guard lock(g_mutex);
    // The entry needs the handle, so it is made after creation. Messages delivered while
    // CreateWindowExA runs find no procedure and get the default treatment.
    g_dialogs[hwnd] = Dialog{proc};
    return hwnd;
}

HWND AddItem(HWND dialog, const char* cls, const char* text, int id, const RECT& r, DWORD style) {
    // The id is cut to a WORD before widening: -1 becomes 65535 rather than a pointer-sized value
    // full of ones.
    return CreateWindowExA(0, cls, text ? text : "", style | WS_CHILD, r.left, r.top, r.right - r.left,
                           r.bottom - r.top, dialog, static_cast<uintptr_t>(static_cast<WORD>(id)), nullptr);
}

HWND FromTemplate(HMODULE module, const char* name, HWND parent, DLGPROC proc, LPARAM param) {
    HRSRC r = FindResourceA(module, name, RT_DIALOG);
    if (!r) return nullptr;
    const auto& t = *static_cast<const qelwin32::DialogTemplate*>(LockResource(LoadResource(module, r)));
    // Edges are converted, not sizes, so that items touching in dialog units still touch in
    // pixels. With x 1 and cx 1 the edges are 1 and 3, a width of 2, where converting the size
    // alone would give 1.
    HWND hwnd = NewDialog(t.caption, t.style, RECT{Px(t.x), Py(t.y), Px(t.x + t.cx), Py(t.y + t.cy)}, parent, proc);
    if (!hwnd) return nullptr;
    // The first item a tab reaches takes the focus, unless the procedure answers FALSE to say it
    // placed the focus itself.
    HWND first = nullptr;
    for (int i = 0; i < t.itemCount; ++i) {
        const qelwin32::DialogItem& item = t.items[i];
        HWND made = AddItem(hwnd, item.windowClass, item.text, item.id,
                            RECT{Px(item.x), Py(item.y), Px(item.x + item.cx), Py(item.y + item.cy)}, item.style);
        if (!first && (item.style & WS_TABSTOP)) first = made;
    }
    // Runs once all the items exist, so the procedure can look them up and fill them before the
    // dialog is shown.
    if (proc && proc(hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param) && first) SetFocus(first);
    if (t.style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOWNORMAL);
    return hwnd;
}

// Runs a modal dialog's thread until EndDialog, a quit message, or the end of its window.
INT_PTR RunModal(HWND dialog) {
    char caption[256] = {};
    GetWindowTextA(dialog, caption, sizeof caption);
    qelwin32::Record("dialog", caption);
    ShowWindow(dialog, SW_SHOWNORMAL);
    qelwin32::DialogHandler handler;
    {
        std::lock_guard lock(g_mutex);
        // Copied so that the handler runs without the lock and may end the dialog or install
        // another handler.
        handler = g_handler;
    }
    // The handler stands in for the user. Without one a Cancel is posted, so a dialog that nobody
    // answers does not wait for input.
    if (handler) handler(dialog);
    else PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    INT_PTR result = 0;
    // The state is checked before each wait, so a dialog the handler has already ended returns
    // without needing another message.
    for (;;) {
        {
            std::lock_guard lock(g_mutex);
            auto it = g_dialogs.find(dialog);
            // The window was destroyed without EndDialog, so the result stays 0.
            if (it == g_dialogs.end()) break;
            if (it->second.ended) {
                result = it->second.result;
                break;
            }
        }
        MSG msg;
        if (!GetMessageA(&msg, nullptr, 0, 0)) {
            // This loop has consumed the quit message, so it is posted again with its exit code.
            PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that owns the thread
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (IsWindow(dialog)) DestroyWindow(dialog);
    return result;
}

// The property frame: its pages and the one shown.
struct Frame {
    // Holds one reference per page, given back by the release step in OleCreatePropertyFrame.
    // infos[i] describes pages[i], so the two must grow together.
    std::vector<IPropertyPage*> pages;
    std::vector<PROPPAGEINFO> infos;
    RECT pageRect{};
    int shown = -1;

    void ShowPage(HWND hwnd, int index) {
        // Also ignores the page already shown, so clicking its tab again does not deactivate and
        // rebuild it.
        if (index == shown || index < 0 || index >= static_cast<int>(pages.size())) return;
        if (shown >= 0) pages[shown]->Deactivate();
        shown = index;
        if (pages[shown]->Activate(hwnd, &pageRect, TRUE) == S_OK) pages[shown]->Show(SW_SHOWNORMAL);
    }
    void Apply() {
        for (IPropertyPage* p : pages)
            if (p->IsPageDirty() == S_OK) p->Apply();
    }
};

INT_PTR FrameProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_INITDIALOG) {
        // The frame pointer arrives with this message and is kept in the window for later ones. It
        // points to a local of OleCreatePropertyFrame, which stays alive until RunModal has
        // returned.
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, lp);
        reinterpret_cast<Frame*>(lp)->ShowPage(hwnd, 0);
        return TRUE;
    }
    auto* frame = reinterpret_cast<Frame*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!frame) return FALSE;
    if (msg == WM_DESTROY && frame->shown >= 0) {  // before the page's window goes with the frame's
        frame->pages[frame->shown]->Deactivate();
        // Marks that no page is active, so it cannot be deactivated a second time.
        frame->shown = -1;
    }
    if (msg != WM_COMMAND) return FALSE;
    const int id = LOWORD(wp);
    if (id == IDOK) {
        frame->Apply();
        EndDialog(hwnd, IDOK);
    } else if (id == IDCANCEL) {
        EndDialog(hwnd, IDCANCEL);
    } else if (id == kApplyId) {
        frame->Apply();
    } else if (id >= kFirstTabId && id < kFirstTabId + static_cast<int>(frame->pages.size())) {
        frame->ShowPage(hwnd, id - kFirstTabId);
    } else {
        return FALSE;
    }
    return TRUE;
}

}  // namespace

extern "C" {

// Answers -1 when the dialog could not be created, which keeps that apart from the 0 of a window
// that went away without a result.
INT_PTR DialogBoxParamA(HMODULE module, const char* templateName, HWND owner, DLGPROC proc, LPARAM param) {
    HWND dialog = FromTemplate(module, templateName, owner, proc, param);
    return dialog ? RunModal(dialog) : -1;
}

// Runs no loop: the caller's own message loop drives the dialog, and the caller destroys it, since
// EndDialog merely marks it.
HWND CreateDialogParamA(HMODULE module, const char* templateName, HWND parent, DLGPROC proc, LPARAM param) {
    return FromTemplate(module, templateName, parent, proc, param);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    std::lock_guard lock(g_mutex);
    auto it = g_dialogs.find(dialog);
    if (it == g_dialogs.end()) return FALSE;
    it->second.ended = true;
    it->second.result = result;
    return TRUE;
}

// The window is ignored because the scale is fixed: {4, 8, 40, 16} becomes {6, 13, 60, 26}.
BOOL MapDialogRect(HWND, RECT* rect) {
    if (!rect) return FALSE;
    *rect = RECT{Px(rect->left), Py(rect->top), Px(rect->right), Py(rect->bottom)};
    return TRUE;
}

// Creates and measures the pages first, builds a frame large enough for the largest, then runs it
// modally. The result tells whether the frame could be shown, not which button closed it.
HRESULT OleCreatePropertyFrame(HWND, UINT x, UINT y, const char* caption, ULONG objectCount, IUnknown** objects,
                               ULONG pageCount, const CLSID* pages, DWORD, DWORD, void*) {
    if (pageCount && !pages) return E_POINTER;
    Frame frame;
    // Shared by the exits that follow. Each page lets go of its objects before its own reference
    // is dropped, and the strings GetPageInfo returned are freed here.
    auto release = [&frame] {
        for (size_t i = 0; i < frame.pages.size(); ++i) {
            frame.pages[i]->SetObjects(0, nullptr);
            frame.pages[i]->Release();
        }
        for (PROPPAGEINFO& info : frame.infos) {
            CoTaskMemFree(info.pszTitle);
            CoTaskMemFree(info.pszDocString);
            CoTaskMemFree(info.pszHelpFile);
        }
    };
    SIZE largest{0, 0};
    for (ULONG i = 0; i < pageCount; ++i) {
        IPropertyPage* page = nullptr;
        HRESULT hr = CoCreateInstance(pages[i], nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage,
                                      reinterpret_cast<void**>(&page));
        if (hr == S_OK && !page) hr = E_NOINTERFACE;
        if (hr != S_OK) {
            release();
            return hr;
        }
        frame.pages.push_back(page);
        // The pointers start as null so that release can free them even when GetPageInfo was not
        // reached.
        PROPPAGEINFO info{sizeof(PROPPAGEINFO), nullptr, {0, 0}, nullptr, nullptr, 0};
        if ((hr = page->SetObjects(objectCount, objects)) != S_OK || (hr = page->GetPageInfo(&info)) != S_OK) {
            // Kept on failure too, so that strings the page had already filled in are freed.
            frame.infos.push_back(info);
            release();
            return hr;
        }
        frame.infos.push_back(info);
        largest.cx = std::max(largest.cx, info.size.cx);
        largest.cy = std::max(largest.cy, info.size.cy);
    }
    // Tabs along the top, the page below them, OK, Cancel and Apply under the page.
    constexpr int kMargin = 6, kTabHeight = 20, kButtonWidth = 75, kButtonHeight = 23;
    frame.pageRect = RECT{kMargin, kMargin + kTabHeight, kMargin + largest.cx, kMargin + kTabHeight + largest.cy};
    // The three buttons need 3 * 81 = 243 pixels, so the frame is at least 255 wide; a page 300
    // wide makes it 312.
    const int width = std::max<int>(largest.cx, 3 * (kButtonWidth + kMargin)) + 2 * kMargin;
    const int buttonsTop = frame.pageRect.bottom + kMargin;
    const std::string title = std::string(caption ? caption : "") + " Properties";
    HWND hwnd = NewDialog(title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                          RECT{static_cast<LONG>(x), static_cast<LONG>(y), static_cast<LONG>(x) + width,
                               static_cast<LONG>(y) + buttonsTop + kButtonHeight + kMargin},
                          nullptr, FrameProc);
    if (!hwnd) {
        release();
        return E_OUTOFMEMORY;
    }
    for (size_t i = 0; i < frame.pages.size(); ++i) {
        const int left = kMargin + static_cast<int>(i) * 80;
        AddItem(hwnd, "QelPropertyTab", frame.infos[i].pszTitle, kFirstTabId + static_cast<int>(i),
                RECT{left, kMargin, left + 80, kMargin + kTabHeight}, WS_VISIBLE);
    }
    const struct {
        const char* text;
        int id;
    } buttons[] = {{"OK", IDOK}, {"Cancel", IDCANCEL}, {"Apply", kApplyId}};
    for (int i = 0; i < 3; ++i) {
        // Places the buttons from the right edge. At width 255 they start at 12, 93 and 174, and
        // the last ends at 249, one margin short of the edge.
        const int left = width - (3 - i) * (kButtonWidth + kMargin);
        AddItem(hwnd, "BUTTON", buttons[i].text, buttons[i].id,
                RECT{left, buttonsTop, left + kButtonWidth, buttonsTop + kButtonHeight}, WS_VISIBLE | WS_TABSTOP);
    }
    // There is no template to send this message, so it is given directly. It must come before
    // RunModal, because it stores the frame pointer and activates the first page.
    FrameProc(hwnd, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(&frame));
    RunModal(hwnd);
    release();
    return S_OK;
}
}

namespace qelwin32 {
void SetDialogHandler(DialogHandler handler) {
    std::lock_guard lock(g_mutex);
    // A dialog already running keeps the handler it copied when it started. An empty handler
    // brings back the automatic Cancel.
    g_handler = std::move(handler);
}
}  // namespace qelwin32
