// A headless window manager: window handles with parents and rectangles, one FIFO queue per
// thread, sent messages across threads, synthesised WM_PAINT and WM_TIMER, and a software
// framebuffer per window for painting.
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <vector>

#include "kernel_internal.h"
#include "qelwin32/environment.h"

using namespace qelwin32::detail;

namespace {

// Keeps windows, carries messages between threads and paints into memory, with the maps below as
// shared state under one Lock(). A post joins the queue of the window's thread; GetMessageA and
// PeekMessageA fetch it through Take, which also makes up quit, paint and timer messages from
// stored state, and DispatchMessageA runs the window's procedure through CallProc. A send runs the
// procedure directly on the same thread, or waits until the other thread has run it. Procedures
// are called with the lock released, and changes that can end a wait signal Changed().
struct Timer {
    uintptr_t id;
    UINT period;
    // The tick count at which the timer next fires. It may wrap past zero, so it is compared by
    // signed difference.
    DWORD due;
};

// Once alive turns false it stays so, and the entry remains in g_windows; loops over the map
// therefore test alive themselves, while lookups go through Find. The pixels are stored row by row
// and must match the size of rect, which Resize sees to.
struct Window {
    uintptr_t handle = 0;
    std::string cls, text;
    DWORD style = 0, exStyle = 0;
    uintptr_t parent = 0, id = 0;
    DWORD thread = 0;
    RECT rect{};  // in the parent's client coordinates (screen for a top-level window)
    bool alive = true, invalid = false, erase = false, visible = false;
    intptr_t userData = 0;
    std::vector<Timer> timers;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB
    std::vector<qelwin32::TextRun> texts;
    int paints = 0;
    int rangeLow = 0, rangeHigh = 100, pos = 0;
    COLORREF barColor = 0;
};

// A message on its way to another thread, shared by sender and receiver so that it outlives a
// sender that gives up when the target thread ends. The result counts once done is true; both are
// written under the lock.
struct Sent {
    HWND hwnd;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    LRESULT result = 0;
    bool done = false;
};

struct Queue {
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<Sent>> sent;
    // A flag and not a posted message, so WM_QUIT comes out after the posted messages that the
    // filter takes.
    bool quit = false;
    int quitCode = 0;
};

struct Bitmap {
    int width, height;
    std::vector<uint32_t> pixels;
};

// Handles only grow and entries are not erased, so a handle is not reused and iteration runs from
// the oldest window to the newest.
std::map<uintptr_t, std::shared_ptr<Window>> g_windows;
// A std::map keeps references to its elements valid while others are added, which RunSent relies
// on when it releases the lock.
std::map<DWORD, Queue> g_queues;
std::map<std::string, WNDPROC> g_classes;
std::map<uintptr_t, Bitmap> g_bitmaps;
uintptr_t g_nextWindow = 0x10;
uintptr_t g_nextBitmap = 0x10;
uintptr_t g_focus = 0, g_foreground = 0;
// Atomic because they are set and read without Lock().
std::atomic<int> g_screenDepth{32}, g_screenWidth{1920}, g_screenHeight{1080};
std::atomic<bool> g_traceDefProc{false};

std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for a negative char other than EOF.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Caller holds Lock().
std::shared_ptr<Window> Find(HWND hwnd) {
    auto it = g_windows.find(reinterpret_cast<uintptr_t>(hwnd));
    return it == g_windows.end() || !it->second->alive ? nullptr : it->second;
}

HWND AsHwnd(uintptr_t h) { return reinterpret_cast<HWND>(h); }

// A text into a caller's buffer, cut to fit and terminated; the characters copied.
int CopyOut(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // One byte is kept for the terminator: "window" into a buffer of 5 gives "wind" and returns 4.
    const size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

// The built-in progress bar. Its state sits in the Window itself, and each setter returns the
// value it replaces.
LRESULT ProgressProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    std::unique_lock lock(Lock());
    auto w = Find(hwnd);
    if (!w) return 0;
    switch (msg) {
    case PBM_SETRANGE: {
        const LRESULT old = MAKELONG(static_cast<WORD>(w->rangeLow), static_cast<WORD>(w->rangeHigh));
        w->rangeLow = LOWORD(static_cast<uintptr_t>(lp));
        w->rangeHigh = HIWORD(static_cast<uintptr_t>(lp));
        return old;
    }
    case PBM_SETPOS: {
        const LRESULT old = w->pos;
        w->pos = static_cast<int>(wp);
        return old;
    }
    case PBM_GETPOS: return w->pos;
    case PBM_GETRANGE: return wp ? w->rangeLow : w->rangeHigh;
    case PBM_SETBARCOLOR: {
        const LRESULT old = w->barColor;
        w->barColor = static_cast<COLORREF>(lp);
        return old;
    }
    case 0x040F: return w->barColor;  // the bar colour, read back
    default: break;
    }
    // DefWindowProcA may take the same lock, which is a plain std::mutex, so holding it here would
    // deadlock.
    lock.unlock();
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// A registered class wins over the built-in progress bar of the same name. A class that nobody
// registered falls back to DefWindowProcA, so such a window can still be created.
WNDPROC ProcOf(const Window& w) {
    auto it = g_classes.find(Lower(w.cls));
    if (it != g_classes.end()) return it->second;
    if (Lower(w.cls) == "msctls_progress32") return ProgressProc;
    return DefWindowProcA;
}

// Fits the framebuffer to the rectangle and blanks it; a negative extent counts as 0. It must
// follow a change of size, because the drawing functions index pixels by the width taken from
// rect.
void Resize(Window& w) {
    const int width = std::max<LONG>(0, w.rect.right - w.rect.left);
    const int height = std::max<LONG>(0, w.rect.bottom - w.rect.top);
    w.pixels.assign(static_cast<size_t>(width) * height, 0);
}

// Adds the origin of each ancestor in turn. A child at (10, 20) in a top-level window at (100, 50)
// starts at (110, 70) on the screen. The caller holds the lock.
RECT ScreenRect(const Window& w) {
    RECT r = w.rect;
    uintptr_t p = w.parent;
    while (p) {
        auto it = g_windows.find(p);
        if (it == g_windows.end()) break;
        r.left += it->second->rect.left;
        r.right += it->second->rect.left;
        r.top += it->second->rect.top;
        r.bottom += it->second->rect.top;
        p = it->second->parent;
    }
    return r;
}

// Finds the procedure under the lock but calls it without, since the procedure may create, destroy
// or message windows, and those functions lock again. A window that is already gone yields 0.
LRESULT CallProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    WNDPROC proc;
    {
        std::lock_guard lock(Lock());
        auto w = Find(hwnd);
        if (!w) return 0;
        proc = ProcOf(*w);
    }
    return proc(hwnd, msg, wp, lp);
}

// Runs the messages that other threads sent to this one (lock held on entry and exit).
void RunSent(std::unique_lock<std::mutex>& lock, DWORD self) {
    auto& q = g_queues[self];
    while (!q.sent.empty()) {
        // Taken off the queue before it runs: the procedure may itself send, which leads back into
        // RunSent, and that call must not find the same message again.
        auto s = q.sent.front();
        q.sent.pop_front();
        lock.unlock();
        const LRESULT r = CallProc(s->hwnd, s->msg, s->wp, s->lp);
        lock.lock();
        s->result = r;
        s->done = true;
        Changed().notify_all();
    }
}

// What a GetMessageA or PeekMessageA call takes: messages for `hwnd` or a window under it (any of
// the thread's for null, only those posted to the thread itself for -1), numbered from `first`
// to `last` (every number for 0 to 0). WM_QUIT is taken whatever the filter.
struct Filter {
    HWND hwnd = nullptr;
    UINT first = 0, last = 0;
    // Lock held.
    bool Takes(HWND to, UINT message) const {
        // A single 0 is still a limit: 0 to 5 takes the numbers from 0 to 5.
        if ((first != 0 || last != 0) && (message < first || message > last)) return false;
        if (!hwnd) return true;
        // Paint and timer messages name a window, so this case leaves them out as well.
        if (hwnd == reinterpret_cast<HWND>(-1)) return !to;
        // Climbs from the target to its ancestors, so a filter on a dialog also takes the messages
        // of its controls.
        for (uintptr_t h = reinterpret_cast<uintptr_t>(to); h;) {
            if (h == reinterpret_cast<uintptr_t>(hwnd)) return true;
            auto it = g_windows.find(h);
            if (it == g_windows.end()) return false;
            h = it->second->parent;
        }
        return false;
    }
};

// Takes the next message of the thread's queue that `filter` takes; false when there is none
// (lock held).
bool Take(std::unique_lock<std::mutex>& lock, DWORD self, const Filter& filter, MSG* out, bool remove) {
    // Messages sent by other threads run first, even for a mere peek. The lock may be released
    // meanwhile, so the posted messages are examined only afterwards.
    RunSent(lock, self);
    auto& q = g_queues[self];
    // The order below sets the priority: posted messages from the oldest on, then quit, then
    // paint, then timers. A steady flow of posts that pass the filter therefore holds back
    // painting and timers.
    for (auto it = q.posted.begin(); it != q.posted.end();) {
        if (it->hwnd && !Find(it->hwnd)) {  // the window died after the post
            it = q.posted.erase(it);
            continue;
        }
        if (!filter.Takes(it->hwnd, it->message)) {
            ++it;
            continue;
        }
        *out = *it;
        if (remove) q.posted.erase(it);
        return true;
    }
    if (q.quit) {
        if (remove) q.quit = false;
        *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, GetTickCount()};
        return true;
    }
    // Nothing is taken away here, even when remove is set. The window stays invalid until
    // BeginPaint or DefWindowProcA clears the flag, so a procedure that reaches neither gets
    // WM_PAINT again.
    for (auto& [h, w] : g_windows)
        if (w->alive && w->thread == self && w->invalid && filter.Takes(AsHwnd(h), WM_PAINT)) {
            *out = MSG{AsHwnd(h), WM_PAINT, 0, 0, GetTickCount()};
            return true;
        }
    const DWORD now = GetTickCount();
    for (auto& [h, w] : g_windows) {
        if (!w->alive || w->thread != self || !filter.Takes(AsHwnd(h), WM_TIMER)) continue;
        // The signed difference survives the wrap of the tick count. With due at 0x10 and now at
        // 0xFFFFFFF0 it is -32, so the timer is still to come, where a plain comparison would call
        // it due.
        for (Timer& t : w->timers)
            if (static_cast<int32_t>(now - t.due) >= 0) {
                // Counted from now, so missed periods are not made up: a 100 ms timer first looked
                // at after 350 ms fires once and is next due at 450.
                if (remove) t.due = now + t.period;
                *out = MSG{AsHwnd(h), WM_TIMER, t.id, 0, now};
                return true;
            }
    }
    return false;
}

bool HasTimers(DWORD self) {
    for (auto& [h, w] : g_windows)
        if (w->alive && w->thread == self && !w->timers.empty()) return true;
    return false;
}

// Lock held. Wakes the waiting threads: the window's own may be waiting for input.
void Invalidate(Window& w, bool erase) {
    w.invalid = true;
    // An erase that is still pending is kept when a later call does not ask for one.
    w.erase = w.erase || erase;
    Changed().notify_all();
}

}  // namespace

namespace qelwin32::detail {
// Indexing creates the queue if it is absent and leaves an existing one as it is. Posts to a
// thread without a queue are refused. It takes no lock, so the caller must hold it.
void EnsureQueue(DWORD threadId) { g_queues[threadId]; }

// Looks for the same sources as Take without consuming or running anything, so a new kind of
// message has to be added to both. The caller must hold the lock.
bool HasInput(DWORD threadId) {
    auto it = g_queues.find(threadId);
    if (it == g_queues.end()) return false;
    const Queue& q = it->second;
    if (!q.posted.empty() || !q.sent.empty() || q.quit) return true;
    const DWORD now = GetTickCount();
    for (auto& [h, w] : g_windows) {
        if (!w->alive || w->thread != threadId) continue;
        if (w->invalid) return true;
        for (const Timer& t : w->timers)
            if (static_cast<int32_t>(now - t.due) >= 0) return true;
    }
    return false;
}

// Marks the thread's windows dead, so that later posts and sends to them fail in Find. A sender
// already waiting in SendMessageA is woken, sees that the queue is gone and returns 0.
void EndThread(DWORD threadId) {
    std::lock_guard lock(Lock());
    for (auto& [h, w] : g_windows)
        if (w->thread == threadId) w->alive = false;
    g_queues.erase(threadId);
    Changed().notify_all();
}
}  // namespace qelwin32::detail

extern "C" {

BOOL RegisterWindowProc(const char* className, WNDPROC proc) {
    if (!className || !proc) return FALSE;
    std::lock_guard lock(Lock());
    // Stored in lower case, as ProcOf looks it up. Registering a name again replaces its
    // procedure, for existing windows too, since the lookup is made at each call.
    g_classes[Lower(className)] = proc;
    return TRUE;
}

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* name, DWORD style, int x, int y, int w,
                     int h, HWND parent, uintptr_t id, void* param) {
    const DWORD self = GetCurrentThreadId();
    uintptr_t handle;
    {
        std::lock_guard lock(Lock());
        if (parent && !Find(parent)) return nullptr;
        auto win = std::make_shared<Window>();
        handle = win->handle = g_nextWindow++;
        win->cls = className ? className : "";
        win->text = name ? name : "";
        win->style = style;
        win->exStyle = exStyle;
        win->parent = reinterpret_cast<uintptr_t>(parent);
        win->id = id;
        win->thread = self;
        win->rect = RECT{x, y, x + w, y + h};
        win->visible = (style & WS_VISIBLE) != 0;
        Resize(*win);
        Invalidate(*win, true);
        // Entered before WM_CREATE is sent, so the procedure can already use the handle.
        g_windows[handle] = win;
    }
    // The structure runs height, width, y, x, the reverse of the parameters.
    CREATESTRUCTA cs{param, parent, h, w, y, x, style, name, className};
    // A procedure that answers -1 refuses the window, which is then marked dead, and the caller
    // gets null.
    if (CallProc(AsHwnd(handle), WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        std::lock_guard lock(Lock());
        g_windows[handle]->alive = false;
        return nullptr;
    }
    return AsHwnd(handle);
}

// Works only on the thread that owns the window. WM_DESTROY reaches the parent while its children
// still exist; then the children are destroyed in the same way, and the window itself is marked
// dead last.
BOOL DestroyWindow(HWND hwnd) {
    std::vector<uintptr_t> children;
    {
        std::lock_guard lock(Lock());
        auto w = Find(hwnd);
        if (!w || w->thread != GetCurrentThreadId()) return FALSE;
        for (auto& [h, c] : g_windows)
            if (c->alive && c->parent == w->handle) children.push_back(h);
    }
    CallProc(hwnd, WM_DESTROY, 0, 0);
    for (uintptr_t c : children) DestroyWindow(AsHwnd(c));
    std::lock_guard lock(Lock());
    // Looked up again because the procedure may have destroyed the window itself, which counts as
    // success.
    auto w = Find(hwnd);
    if (!w) return TRUE;
    w->alive = false;
    w->timers.clear();
    if (g_focus == w->handle) g_focus = 0;
    Changed().notify_all();
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    std::lock_guard lock(Lock());
    return Find(hwnd) ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    return w ? AsHwnd(w->parent) : nullptr;
}

HWND GetDlgItem(HWND dialog, int id) {
    std::lock_guard lock(Lock());
    for (auto& [h, w] : g_windows)
        if (w->alive && w->parent == reinterpret_cast<uintptr_t>(dialog) && w->id == static_cast<uintptr_t>(id))
            return AsHwnd(h);
    return nullptr;
}

// Gathers the direct children under the lock and calls back without it, so the callback may use
// the window functions. A callback that returns 0 ends the walk.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param) {
    if (!proc) return FALSE;
    std::vector<uintptr_t> children;
    {
        std::lock_guard lock(Lock());
        for (auto& [h, w] : g_windows)  // handles grow: the children come in the order they were made
            if (w->alive && w->parent == reinterpret_cast<uintptr_t>(parent)) children.push_back(h);
    }
    for (uintptr_t c : children)
        if (!proc(AsHwnd(c), param)) break;
    return TRUE;
}

// Null for either argument matches anything. The class is compared without regard to case and the
// title exactly; among several matches the oldest window wins.
HWND FindWindowA(const char* className, const char* name) {
    std::lock_guard lock(Lock());
    for (auto& [h, w] : g_windows) {
        if (!w->alive) continue;
        if (className && Lower(w->cls) != Lower(className)) continue;
        if (name && w->text != name) continue;
        return AsHwnd(h);
    }
    return nullptr;
}

int GetClassNameA(HWND hwnd, char* buffer, int size) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    return w ? CopyOut(w->cls, buffer, size) : 0;
}

int GetDlgCtrlID(HWND hwnd) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    return w ? static_cast<int>(w->id) : 0;
}

int GetWindowTextA(HWND hwnd, char* buffer, int size) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    return w ? CopyOut(w->text, buffer, size) : 0;
}

BOOL SetWindowTextA(HWND hwnd, const char* text) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (!w) return FALSE;
    w->text = text ? text : "";
    return TRUE;
}

intptr_t SetWindowLongPtrA(HWND hwnd, int index, intptr_t value) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (!w || index != GWLP_USERDATA) return 0;
    const intptr_t old = w->userData;
    w->userData = value;
    return old;
}

intptr_t GetWindowLongPtrA(HWND hwnd, int index) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWLP_USERDATA: return w->userData;
    case GWL_STYLE: return static_cast<intptr_t>(w->style);
    default: return 0;
    }
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* pid) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (pid) *pid = static_cast<DWORD>(::getpid());
    return w ? w->thread : 0;
}

BOOL GetWindowRect(HWND hwnd, RECT* rc) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (!w || !rc) return FALSE;
    *rc = ScreenRect(*w);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rc) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (!w || !rc) return FALSE;
    *rc = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    return TRUE;
}

// Moving keeps the size and resizing keeps the origin. A window at (10, 10) to (110, 60) moved to
// (20, 30) ends at (120, 80); a new width of 200 then puts its right edge at 220.
BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (!w) return FALSE;
    RECT r = w->rect;
    if (!(flags & SWP_NOMOVE)) {
        r.right = x + (r.right - r.left);
        r.bottom = y + (r.bottom - r.top);
        r.left = x;
        r.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        r.right = r.left + cx;
        r.bottom = r.top + cy;
    }
    const bool resized = (r.right - r.left) != (w->rect.right - w->rect.left) ||
                         (r.bottom - r.top) != (w->rect.bottom - w->rect.top);
    w->rect = r;
    // Done only for a new size, since Resize blanks the picture and a plain move should keep it.
    if (resized) Resize(*w);
    return TRUE;
}

// Returns whether the window was visible before, not whether the call worked; an unknown handle
// also gives 0.
BOOL ShowWindow(HWND hwnd, int cmd) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (!w) return FALSE;
    const BOOL was = w->visible;
    w->visible = cmd != SW_HIDE && cmd != SW_MINIMIZE;
    if (w->visible) Invalidate(*w, true);
    return was;
}

BOOL CloseWindow(HWND hwnd) { return ShowWindow(hwnd, SW_MINIMIZE) >= 0 && IsWindow(hwnd); }

BOOL InvalidateRect(HWND hwnd, const RECT*, BOOL erase) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (!w) return FALSE;
    Invalidate(*w, erase != 0);
    return TRUE;
}

BOOL SetForegroundWindow(HWND hwnd) {
    std::lock_guard lock(Lock());
    if (!Find(hwnd)) return FALSE;
    g_foreground = reinterpret_cast<uintptr_t>(hwnd);
    return TRUE;
}

HWND SetFocus(HWND hwnd) {
    std::lock_guard lock(Lock());
    const HWND old = AsHwnd(g_focus);
    if (hwnd && !Find(hwnd)) return nullptr;
    g_focus = reinterpret_cast<uintptr_t>(hwnd);
    return old;
}

HWND GetFocus() {
    std::lock_guard lock(Lock());
    // EndThread leaves g_focus as it is, so the handle may name a dead window and has to be
    // checked.
    return Find(AsHwnd(g_focus)) ? AsHwnd(g_focus) : nullptr;
}

// A timer with the same id is replaced and its period starts afresh. Id 0 is refused, since 0 is
// the failure result.
uintptr_t SetTimer(HWND hwnd, uintptr_t id, UINT ms, void*) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (!w || !id) return 0;
    std::erase_if(w->timers, [id](const Timer& t) { return t.id == id; });
    w->timers.push_back(Timer{id, ms, GetTickCount() + ms});
    // Wakes an owner that sleeps in GetMessageA without a time limit, so that it starts looking at
    // its timers.
    Changed().notify_all();
    return id;
}

BOOL KillTimer(HWND hwnd, uintptr_t id) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (!w) return FALSE;
    // Timer messages are made on demand by Take and not queued, so none is left waiting once the
    // timer is gone.
    return std::erase_if(w->timers, [id](const Timer& t) { return t.id == id; }) ? TRUE : FALSE;
}

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (!w) return FALSE;
    auto q = g_queues.find(w->thread);
    if (q == g_queues.end()) return FALSE;
    q->second.posted.push_back(MSG{hwnd, msg, wp, lp, GetTickCount()});
    Changed().notify_all();
    return TRUE;
}

BOOL PostThreadMessageA(DWORD threadId, UINT msg, WPARAM wp, LPARAM lp) {
    std::lock_guard lock(Lock());
    auto q = g_queues.find(threadId);
    if (q == g_queues.end()) return FALSE;
    // The null window marks a message for the thread itself; DispatchMessageA passes over it, so
    // the message loop has to handle it.
    q->second.posted.push_back(MSG{nullptr, msg, wp, lp, GetTickCount()});
    Changed().notify_all();
    return TRUE;
}

void PostQuitMessage(int code) {
    const DWORD self = GetCurrentThreadId();
    std::lock_guard lock(Lock());
    g_queues[self].quit = true;
    g_queues[self].quitCode = code;
    Changed().notify_all();
}

// On the window's own thread this is a plain call. Otherwise the message is queued for the owner,
// and this thread waits for the result, which is 0 if the owner ends first.
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const DWORD self = GetCurrentThreadId();
    std::unique_lock lock(Lock());
    auto w = Find(hwnd);
    if (!w) return 0;
    if (w->thread == self) {
        lock.unlock();
        return CallProc(hwnd, msg, wp, lp);
    }
    auto q = g_queues.find(w->thread);
    if (q == g_queues.end()) return 0;
    auto s = std::make_shared<Sent>(Sent{hwnd, msg, wp, lp});
    const DWORD target = w->thread;
    q->second.sent.push_back(s);
    Changed().notify_all();
    while (!s->done) {
        // Without this, two threads that send to each other would both wait for good.
        RunSent(lock, self);  // the target may send back to us meanwhile
        // RunSent may have released the lock, so the answer can have arrived and its signal gone
        // by before the wait below.
        if (s->done) break;
        if (!g_queues.count(target)) return 0;  // the target thread ended
        Changed().wait_for(lock, std::chrono::milliseconds(10));
    }
    return s->result;
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT first, UINT last) {
    const DWORD self = GetCurrentThreadId();
    std::unique_lock lock(Lock());
    for (;;) {
        if (Take(lock, self, Filter{hwnd, first, last}, msg, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
        // Nothing signals Changed() when a timer falls due, so a thread with timers looks again
        // every 10 ms. Without timers it sleeps until a change is signalled, and the loop asks
        // Take afresh because that change may concern another thread.
        if (HasTimers(self))
            Changed().wait_for(lock, std::chrono::milliseconds(10));
        else
            Changed().wait(lock);
    }
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
    const DWORD self = GetCurrentThreadId();
    std::unique_lock lock(Lock());
    return Take(lock, self, Filter{hwnd, first, last}, msg, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg || !msg->hwnd) return 0;
    return CallProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (g_traceDefProc) {
        char line[64];
        std::snprintf(line, sizeof line, "%p 0x%04x", static_cast<void*>(hwnd), msg);
        qelwin32::Record("defwindowproc", line);
    }
    switch (msg) {
    case WM_PAINT: {
        std::lock_guard lock(Lock());
        // Marks the window as painted; otherwise Take would produce WM_PAINT for it endlessly.
        if (auto w = Find(hwnd)) w->invalid = w->erase = false;
        return 0;
    }
    // This and the text cases call functions that lock for themselves, so no lock is held here.
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SETTEXT: return SetWindowTextA(hwnd, reinterpret_cast<const char*>(lp));
    case WM_GETTEXT: return GetWindowTextA(hwnd, reinterpret_cast<char*>(lp), static_cast<int>(wp));
    default: return 0;
    }
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (!w) return nullptr;
    if (ps) {
        // The device context is the window's handle under another type, and the drawing functions
        // cast it back.
        ps->hdc = reinterpret_cast<HDC>(w->handle);
        ps->fErase = w->erase;
        ps->rcPaint = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
    }
    // Cleared only after fErase was copied from it. From here on a new invalidation leads to
    // another WM_PAINT.
    w->invalid = w->erase = false;
    // The recorded texts start anew with each paint, while the pixels stay until they are drawn
    // over.
    w->texts.clear();
    ++w->paints;
    return reinterpret_cast<HDC>(w->handle);
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT*) { return IsWindow(hwnd); }

HDC GetDC(HWND hwnd) { return IsWindow(hwnd) ? reinterpret_cast<HDC>(hwnd) : nullptr; }
int ReleaseDC(HWND, HDC) { return 1; }
int GetDeviceBitsPerPixel(HDC dc) { return dc ? g_screenDepth.load() : 0; }

BOOL FillRectColor(HDC dc, const RECT* rc, COLORREF color) {
    std::lock_guard lock(Lock());
    auto w = Find(reinterpret_cast<HWND>(dc));
    if (!w || !rc) return FALSE;
    const int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
    // A COLORREF holds red in its lowest byte and the framebuffer holds blue there, so the outer
    // bytes change places: 0x00112233 becomes 0x00332211.
    const uint32_t rgb = ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
    // Clipped to the client area, with the right and bottom edges left out.
    for (int y = std::max<LONG>(0, rc->top); y < std::min<LONG>(height, rc->bottom); ++y)
        for (int x = std::max<LONG>(0, rc->left); x < std::min<LONG>(width, rc->right); ++x)
            w->pixels[static_cast<size_t>(y) * width + x] = rgb;
    return TRUE;
}

// Expects width times height pixels of four bytes each, with no padding between rows, and copies
// them, so the caller keeps its buffer.
HBITMAP CreateBitmap32(int width, int height, const void* bgra) {
    if (width <= 0 || height <= 0 || !bgra) return nullptr;
    Bitmap b{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    const auto* p = static_cast<const uint8_t*>(bgra);
    // The fourth byte is dropped. The bytes 10 20 30 FF in hexadecimal become 0x00302010.
    for (size_t i = 0; i < b.pixels.size(); ++i)
        b.pixels[i] = (static_cast<uint32_t>(p[i * 4 + 2]) << 16) | (static_cast<uint32_t>(p[i * 4 + 1]) << 8) |
                      p[i * 4];
    std::lock_guard lock(Lock());
    const uintptr_t h = g_nextBitmap++;
    g_bitmaps.emplace(h, std::move(b));
    return reinterpret_cast<HBITMAP>(h);
}

BOOL DeleteObject(HBITMAP bitmap) {
    std::lock_guard lock(Lock());
    return g_bitmaps.erase(reinterpret_cast<uintptr_t>(bitmap)) ? TRUE : FALSE;
}

// Copies the pixels opaquely, without blending or scaling. Parts outside the client area are
// skipped, so x and y may be negative.
BOOL DrawBitmap(HDC dc, int x, int y, HBITMAP bitmap) {
    std::lock_guard lock(Lock());
    auto w = Find(reinterpret_cast<HWND>(dc));
    auto b = g_bitmaps.find(reinterpret_cast<uintptr_t>(bitmap));
    if (!w || b == g_bitmaps.end()) return FALSE;
    const int width = w->rect.right - w->rect.left, height = w->rect.bottom - w->rect.top;
    for (int by = 0; by < b->second.height; ++by) {
        const int ty = y + by;
        if (ty < 0 || ty >= height) continue;
        for (int bx = 0; bx < b->second.width; ++bx) {
            const int tx = x + bx;
            if (tx < 0 || tx >= width) continue;
            w->pixels[static_cast<size_t>(ty) * width + tx] =
                b->second.pixels[static_cast<size_t>(by) * b->second.width + bx];
        }
    }
    return TRUE;
}

BOOL TextOutA(HDC dc, int x, int y, const char* text, COLORREF color) {
    std::lock_guard lock(Lock());
    auto w = Find(reinterpret_cast<HWND>(dc));
    if (!w || !text) return FALSE;
    // The text is recorded as a run and not drawn into the pixels, so it shows in a Snapshot's
    // texts but not in a file from SavePng.
    w->texts.push_back(qelwin32::TextRun{x, y, text, color});
    return TRUE;
}
}

namespace qelwin32 {

void SetScreenDepth(int bitsPerPixel) { g_screenDepth = bitsPerPixel; }
void SetScreenSize(int width, int height) {
    g_screenWidth = width;
    g_screenHeight = height;
}
void GetScreenSize(int* width, int* height) {
    if (width) *width = g_screenWidth;
    if (height) *height = g_screenHeight;
}
void TraceDefWindowProc(bool on) { g_traceDefProc = on; }

// Copies everything under one lock, so the size, pixels and texts belong to the same moment and
// can be read afterwards without it.
bool Snapshot(HWND hwnd, FrameSnapshot* out) {
    std::lock_guard lock(Lock());
    auto w = Find(hwnd);
    if (!w || !out) return false;
    out->width = w->rect.right - w->rect.left;
    out->height = w->rect.bottom - w->rect.top;
    out->pixels = w->pixels;
    out->texts = w->texts;
    out->paints = w->paints;
    return true;
}

bool SavePng(HWND hwnd, const std::string& path) {
    FrameSnapshot snap;
    // Works on a copy, so the lock is not held while the file is written. A window without an area
    // is refused before the file is created.
    if (!Snapshot(hwnd, &snap) || snap.width <= 0 || snap.height <= 0) return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Reached when either structure could not be made, and again through longjmp when a later
    // libpng call reports an error.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(snap.width), static_cast<png_uint_32>(snap.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<size_t>(snap.width) * 3);
    for (int y = 0; y < snap.height; ++y) {
        for (int x = 0; x < snap.width; ++x) {
            const uint32_t p = snap.At(x, y);
            // Splits 0x00RRGGBB into the byte order red, green, blue of an 8-bit RGB row.
            row[x * 3] = static_cast<png_byte>(p >> 16);
            row[x * 3 + 1] = static_cast<png_byte>(p >> 8);
            row[x * 3 + 2] = static_cast<png_byte>(p);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing writes out what is still buffered, so a full disk may show only here.
    return std::fclose(f) == 0;
}

}  // namespace qelwin32
