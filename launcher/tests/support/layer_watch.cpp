/*
 * Puts the test program's own definitions in front of the layer's functions, so that calls can be
 * counted, written down, delayed or made to fail before they are passed on. Each wrapper finds the
 * layer's function through Layer and may update file-level state; the functions in launchertest at
 * the end read that state or set it up for a later call. Handles and strings are kept in sets,
 * other resources in counters, and the text of calls in CallLog objects, which record only while
 * During runs. Wrappers can run on any thread, so shared state is atomic or behind a mutex.
 */
#include "layer_watch.h"

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

// These as the layer declares them, seen from outside this program.
#include "qelwin32/com.h"
#include "qelwin32/internet.h"
#include "qelwin32/winapi.h"

namespace {
std::atomic<long> g_live{0}, g_bitmaps{0}, g_openPaints{0};
// Running totals that never go back down: a test has to compare the values before and after the
// step it examines.
std::atomic<long> g_erasing{0}, g_keeping{0};
// Calls of one kind, noted only while a test watches them.
class CallLog {
public:
    // Read without the mutex, so a wrapper can skip building its text when no test is watching.
    // The answer may be out of date by the time Note runs, which is why Note looks again under the
    // lock.
    bool Watching() const { return watching_; }
    void Note(std::string call) {
        std::lock_guard lock(mutex_);
        if (watching_) calls_.push_back(std::move(call));
    }
    // Returns what was noted while `call` ran, in the order the notes got the mutex. Uses of one
    // log must not nest or overlap: the inner one would empty the outer one's list and switch it
    // off.
    std::vector<std::string> During(const std::function<void()>& call) {
        {
            std::lock_guard lock(mutex_);
            calls_.clear();
            watching_ = true;
        }
        // Run without the mutex, because Note takes it on whichever thread makes a watched call.
        // Holding it here would block the first note for good.
        call();
        std::lock_guard lock(mutex_);
        watching_ = false;
        // The returned vector is built before `lock` lets go, so a late Note on another thread
        // can't touch the list while it is moved out.
        return std::move(calls_);
    }

private:
    std::mutex mutex_;
    std::atomic<bool> watching_{false};
    std::vector<std::string> calls_;
};
CallLog g_keys, g_created, g_sessions, g_urls, g_reads, g_waits, g_folders, g_threadsMade, g_invalidated, g_timersSet, g_foreground,
    g_defaults;
std::mutex g_bitmapMutex;
std::string g_lastBitmap;
std::mutex g_threadsMutex;
// Kept by value and not as a count: CloseHandle also closes other kinds of object, and erasing a
// value that is not in the set changes nothing.
std::set<HANDLE> g_threads;
std::mutex g_internetMutex;
// Sessions and requests share one set, since InternetCloseHandle closes both.
std::set<HINTERNET> g_internet;
std::atomic<int> g_failStrings{0}, g_failBitmaps{0};
std::mutex g_stringsMutex;
std::set<BSTR> g_strings;
std::mutex g_rivalMutex;
std::string g_rivalFolder;
std::atomic<int> g_failExitCodes{0}, g_failMsgWaits{0}, g_exitCodesBeforeFailing{0};
std::atomic<HRESULT> g_coInitializeAnswer{S_OK};
std::mutex g_keptMutex;
std::string g_keptFile;
std::mutex g_timerMutex;
std::condition_variable g_timerReleased;
uintptr_t g_heldTimer = 0;  // 0: none held
std::atomic<bool> g_wow64{false};
// One count per thread, so it needs no lock, and sections held by other threads don't show in it.
thread_local int t_sectionsHeld = 0;

BSTR Noted(BSTR s) {
    if (s) {
        std::lock_guard lock(g_stringsMutex);
        g_strings.insert(s);
    }
    return s;
}

// One of the failures a test asked for, if any is left.
bool TakeFailure(std::atomic<int>& left) {
    // Takes one off `left` unless nothing remains: with 2 left, three calls return true, true,
    // false. If another thread changes the value first, compare_exchange_weak reloads n and the
    // loop tries again, so two threads can't both use the last failure.
    int n = left.load();
    while (n > 0 && !left.compare_exchange_weak(n, n - 1)) {
    }
    return n > 0;
}

template <typename Fn>
Fn Layer(const char* name) {
    // RTLD_NEXT searches the objects that come after this program, so it finds the layer's
    // function and not the wrapper of the same name, which would then call itself without end.
    // Each wrapper keeps the result in a static local, looked up on its first call. The cast
    // checks nothing: Fn has to match the layer's signature.
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

std::string RootName(HKEY root) {
    if (root == HKEY_CLASSES_ROOT) return "HKEY_CLASSES_ROOT";
    if (root == HKEY_CURRENT_USER) return "HKEY_CURRENT_USER";
    if (root == HKEY_LOCAL_MACHINE) return "HKEY_LOCAL_MACHINE";
    char text[32];
    // Any other root, such as a key opened earlier, is written as its value in hex.
    std::snprintf(text, sizeof text, "%#zx", reinterpret_cast<size_t>(root));
    return text;
}
}  // namespace

extern "C" void* CoTaskMemAlloc(size_t size) {
    static const auto alloc = Layer<void* (*)(size_t)>("CoTaskMemAlloc");
    void* block = alloc(size);
    // A null block is not counted, which matches CoTaskMemFree, where freeing null leaves the
    // count alone.
    if (block) ++g_live;
    return block;
}

extern "C" void CoTaskMemFree(void* block) {
    static const auto release = Layer<void (*)(void*)>("CoTaskMemFree");
    if (block) --g_live;
    release(block);
}

extern "C" HBITMAP CreateBitmap32(int width, int height, const void* bgra) {
    static const auto create = Layer<HBITMAP (*)(int, int, const void*)>("CreateBitmap32");
    // Taken before the layer is asked, so a failed call changes neither the count nor the
    // remembered bytes.
    if (TakeFailure(g_failBitmaps)) return nullptr;
    HBITMAP bitmap = create(width, height, bgra);
    if (bitmap) {
        ++g_bitmaps;
        std::lock_guard lock(g_bitmapMutex);
        // Copied, since the buffer belongs to the caller. At four bytes a pixel, a 2 by 3 bitmap
        // gives 24 bytes; the cast comes first so that the product is worked out in size_t and not
        // in int.
        g_lastBitmap.assign(static_cast<const char*>(bgra), static_cast<size_t>(width) * height * 4);
    }
    return bitmap;
}

extern "C" BOOL DeleteObject(HBITMAP bitmap) {
    static const auto remove = Layer<BOOL (*)(HBITMAP)>("DeleteObject");
    const BOOL deleted = remove(bitmap);
    // Only a deletion the layer accepted counts, so a refused one leaves the bitmap listed as
    // live.
    if (deleted) --g_bitmaps;
    return deleted;
}

extern "C" HANDLE CreateThread(void* attributes, size_t stack, LPTHREAD_START_ROUTINE start, void* arg, DWORD flags,
                               DWORD* threadId) {
    static const auto create =
        Layer<HANDLE (*)(void*, size_t, LPTHREAD_START_ROUTINE, void*, DWORD, DWORD*)>("CreateThread");
    // Noted before the thread is made, so a request the layer turns down is listed too. Null
    // attributes, zero stack and flags and a wanted id read "no attributes stack 0 flags 0 id".
    if (g_threadsMade.Watching())
        g_threadsMade.Note(std::string(attributes ? "attributes" : "no attributes") + " stack " + std::to_string(stack) +
                           " flags " + std::to_string(flags) + (threadId ? " id" : " no id"));
    HANDLE thread = create(attributes, stack, start, arg, flags, threadId);
    if (thread) {
        std::lock_guard lock(g_threadsMutex);
        g_threads.insert(thread);
    }
    return thread;
}

extern "C" BOOL CloseHandle(HANDLE h) {
    static const auto close = Layer<BOOL (*)(HANDLE)>("CloseHandle");
    {
        // Forgotten before it is closed: once closed, the same value may be given to a new thread,
        // and erasing it afterwards would drop that thread's entry.
        std::lock_guard lock(g_threadsMutex);
        g_threads.erase(h);
    }
    return close(h);
}

extern "C" BSTR SysAllocString(const char* text) {
    static const auto alloc = Layer<BSTR (*)(const char*)>("SysAllocString");
    // A failure asked for is used up here and not in SysAllocStringLen, so strings made with a
    // length still succeed meanwhile.
    return TakeFailure(g_failStrings) ? nullptr : Noted(alloc(text));
}

extern "C" BSTR SysAllocStringLen(const char* text, UINT length) {
    static const auto alloc = Layer<BSTR (*)(const char*, UINT)>("SysAllocStringLen");
    return Noted(alloc(text, length));
}

extern "C" void SysFreeString(BSTR s) {
    static const auto release = Layer<void (*)(BSTR)>("SysFreeString");
    {
        // Erased before the release, as in CloseHandle: a freed address can be handed out again at
        // once by another thread's allocation. A null string erases nothing.
        std::lock_guard lock(g_stringsMutex);
        g_strings.erase(s);
    }
    release(s);
}

extern "C" LONG RegOpenKeyExA(HKEY root, const char* subkey, DWORD options, DWORD access, HKEY* out) {
    static const auto open = Layer<LONG (*)(HKEY, const char*, DWORD, DWORD, HKEY*)>("RegOpenKeyExA");
    if (g_keys.Watching()) {
        char mask[16];
        std::snprintf(mask, sizeof mask, " %#x", static_cast<unsigned>(access));
        // Opening Software\Demo under HKEY_CURRENT_USER with access 0x20019 gives
        // "HKEY_CURRENT_USER\Software\Demo 0x20019". A null subkey is written as an empty one. The
        // note is made before the layer is asked, so keys that turn out not to exist are listed as
        // well.
        std::string key = RootName(root) + "\\" + (subkey ? subkey : "") + mask;
        if (options) {  // reserved: zero in every call, shown only when it is not
            char extra[32];
            std::snprintf(extra, sizeof extra, " options %#x", static_cast<unsigned>(options));
            key += extra;
        }
        g_keys.Note(std::move(key));
    }
    return open(root, subkey, options, access, out);
}

extern "C" LONG RegCreateKeyExA(HKEY root, const char* subkey, DWORD reserved, char* cls, DWORD options,
                                DWORD access, void* security, HKEY* out, DWORD* disposition) {
    static const auto create =
        Layer<LONG (*)(HKEY, const char*, DWORD, char*, DWORD, DWORD, void*, HKEY*, DWORD*)>("RegCreateKeyExA");
    if (g_created.Watching()) {
        char numbers[48];
        std::snprintf(numbers, sizeof numbers, " %#x", static_cast<unsigned>(access));
        std::string key = RootName(root) + "\\" + (subkey ? subkey : "") + numbers;
        // What every call leaves zero or null is shown only when it is not.
        if (reserved) {
            // The buffer can be used again because `key` already holds a copy of its earlier text.
            std::snprintf(numbers, sizeof numbers, " reserved %#x", static_cast<unsigned>(reserved));
            key += numbers;
        }
        if (options) {
            std::snprintf(numbers, sizeof numbers, " options %#x", static_cast<unsigned>(options));
            key += numbers;
        }
        if (cls) key += std::string(" class ") + cls;
        if (security) key += " security";
        g_created.Note(std::move(key));
    }
    return create(root, subkey, reserved, cls, options, access, security, out, disposition);
}

namespace {
// Hands the handle back unchanged, so a wrapper can return straight through it. Null, a failed
// open, is not entered.
HINTERNET NotedInternet(HINTERNET handle) {
    if (handle) {
        std::lock_guard lock(g_internetMutex);
        g_internet.insert(handle);
    }
    return handle;
}
}  // namespace

extern "C" HINTERNET InternetOpenA(const char* agent, DWORD access, const char* proxy, const char* bypass,
                                   DWORD flags) {
    static const auto open =
        Layer<HINTERNET (*)(const char*, DWORD, const char*, const char*, DWORD)>("InternetOpenA");
    if (g_sessions.Watching()) {
        char numbers[48];
        std::snprintf(numbers, sizeof numbers, " access %#x", static_cast<unsigned>(access));
        std::string call = std::string(agent ? agent : "<null>") + numbers;
        call += std::string(" proxy ") + (proxy ? proxy : "<null>") + " bypass " + (bypass ? bypass : "<null>");
        std::snprintf(numbers, sizeof numbers, " flags %#x", static_cast<unsigned>(flags));
        g_sessions.Note(call + numbers);
    }
    return NotedInternet(open(agent, access, proxy, bypass, flags));
}

extern "C" HINTERNET InternetOpenUrlA(HINTERNET session, const char* url, const char* headers, DWORD length,
                                      DWORD flags, uintptr_t context) {
    static const auto open =
        Layer<HINTERNET (*)(HINTERNET, const char*, const char*, DWORD, DWORD, uintptr_t)>("InternetOpenUrlA");
    if (g_urls.Watching()) {
        char numbers[32];
        std::snprintf(numbers, sizeof numbers, " flags %#x", static_cast<unsigned>(flags));
        g_urls.Note((url ? url : "<null>") + std::string(numbers));
    }
    return NotedInternet(open(session, url, headers, length, flags, context));
}

extern "C" BOOL InternetCloseHandle(HINTERNET handle) {
    static const auto close = Layer<BOOL (*)(HINTERNET)>("InternetCloseHandle");
    {
        std::lock_guard lock(g_internetMutex);
        g_internet.erase(handle);
    }
    return close(handle);
}

extern "C" BOOL InternetReadFile(HINTERNET request, void* buffer, DWORD toRead, DWORD* read) {
    static const auto readFile = Layer<BOOL (*)(HINTERNET, void*, DWORD, DWORD*)>("InternetReadFile");
    // This is the size asked for; how much the layer then delivers is not noted.
    if (g_reads.Watching()) g_reads.Note(std::to_string(toRead));
    return readFile(request, buffer, toRead, read);
}

extern "C" DWORD WaitForSingleObject(HANDLE object, DWORD ms) {
    static const auto wait = Layer<DWORD (*)(HANDLE, DWORD)>("WaitForSingleObject");
    // Spelled out, as its number would read like an ordinary long timeout.
    if (g_waits.Watching()) g_waits.Note(ms == INFINITE ? "INFINITE" : std::to_string(ms));
    return wait(object, ms);
}

extern "C" HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
    static const auto begin = Layer<HDC (*)(HWND, PAINTSTRUCT*)>("BeginPaint");
    HDC dc = begin(hwnd, ps);
    // Counted only when a device context came back, that is, when there is a paint to end.
    if (dc) ++g_openPaints;
    return dc;
}

extern "C" BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    static const auto end = Layer<BOOL (*)(HWND, const PAINTSTRUCT*)>("EndPaint");
    --g_openPaints;
    return end(hwnd, ps);
}

extern "C" BOOL InvalidateRect(HWND hwnd, const RECT* rc, BOOL erase) {
    static const auto invalidate = Layer<BOOL (*)(HWND, const RECT*, BOOL)>("InvalidateRect");
    // Counted whether or not a test is watching, unlike the text below. The conditional picks one
    // of the two atomics itself, so the increment reaches the shared counter and not a copy.
    ++(erase ? g_erasing : g_keeping);
    if (g_invalidated.Watching()) {
        char line[96];
        if (rc)
            std::snprintf(line, sizeof line, "%p %ld,%ld,%ld,%ld %s", static_cast<void*>(hwnd), static_cast<long>(rc->left),
                          static_cast<long>(rc->top), static_cast<long>(rc->right), static_cast<long>(rc->bottom),
                          erase ? "erase" : "keep");
        else
            std::snprintf(line, sizeof line, "%p whole %s", static_cast<void*>(hwnd), erase ? "erase" : "keep");
        g_invalidated.Note(line);
    }
    return invalidate(hwnd, rc, erase);
}

extern "C" BOOL SetForegroundWindow(HWND hwnd) {
    static const auto bring = Layer<BOOL (*)(HWND)>("SetForegroundWindow");
    // Needs no Watching check: Note drops the text by itself when no test is watching.
    g_foreground.Note(launchertest::HandleText(hwnd));
    return bring(hwnd);
}

extern "C" LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    static const auto byDefault = Layer<LRESULT (*)(HWND, UINT, WPARAM, LPARAM)>("DefWindowProcA");
    if (g_defaults.Watching() && msg != WM_PAINT) {
        char line[96];
        // The message is padded to four hex digits: 0x10 with both parameters zero ends in "0x0010
        // 0 0".
        std::snprintf(line, sizeof line, "%p 0x%04x %lld %lld", static_cast<void*>(hwnd), msg,
                      static_cast<long long>(wp), static_cast<long long>(lp));
        g_defaults.Note(line);
    }
    return byDefault(hwnd, msg, wp, lp);
}

extern "C" BOOL CreateDirectoryA(const char* path, void* security) {
    static const auto create = Layer<BOOL (*)(const char*, void*)>("CreateDirectoryA");
    if (g_folders.Watching()) g_folders.Note(path ? path : "<null>");
    {
        std::lock_guard lock(g_rivalMutex);
        // Plays the other program: the call inside makes the folder, and the one below then finds
        // it there and fails. The path is cleared first, so this happens once. It has to match the
        // caller's text exactly; a different case or separator is another path here.
        if (path && !g_rivalFolder.empty() && g_rivalFolder == path) {
            g_rivalFolder.clear();
            create(path, security);
        }
    }
    return create(path, security);
}

extern "C" BOOL DeleteFileA(const char* path) {
    static const auto erase = Layer<BOOL (*)(const char*)>("DeleteFileA");
    {
        std::lock_guard lock(g_keptMutex);
        // The layer is not asked, so the file stays. The path is not cleared, unlike the rival's,
        // so repeated attempts keep failing.
        if (path && !g_keptFile.empty() && g_keptFile == path) return FALSE;
    }
    return erase(path);
}

extern "C" DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD ms, DWORD mask) {
    static const auto wait = Layer<DWORD (*)(DWORD, const HANDLE*, BOOL, DWORD, DWORD)>("MsgWaitForMultipleObjects");
    // A failure comes back at once, without waiting for `ms` or looking at the handles.
    return TakeFailure(g_failMsgWaits) ? WAIT_FAILED : wait(count, handles, waitAll, ms, mask);
}

extern "C" BOOL GetExitCodeProcess(HANDLE process, DWORD* code) {
    static const auto get = Layer<BOOL (*)(HANDLE, DWORD*)>("GetExitCodeProcess");
    // The calls to let through are used up before any failure. After FailExitCodes(1, 2), two
    // calls reach the layer, the third returns FALSE and the fourth reaches the layer again.
    if (TakeFailure(g_exitCodesBeforeFailing)) return get(process, code);
    return TakeFailure(g_failExitCodes) ? FALSE : get(process, code);
}

extern "C" HRESULT CoInitialize(void* reserved) {
    static const auto init = Layer<HRESULT (*)(void*)>("CoInitialize");
    // The exchange reads the answer and puts S_OK back in one step, so two threads can't both
    // receive it. Any other answer is returned without the layer being initialised, so there is
    // nothing for the caller to undo.
    const HRESULT answer = g_coInitializeAnswer.exchange(S_OK);
    return answer == S_OK ? init(reserved) : answer;
}

extern "C" uintptr_t SetTimer(HWND hwnd, uintptr_t id, UINT ms, void* proc) {
    static const auto set = Layer<uintptr_t (*)(HWND, uintptr_t, UINT, void*)>("SetTimer");
    if (g_timersSet.Watching()) {
        char line[96];
        std::snprintf(line, sizeof line, "%p id %zu every %u %s", static_cast<void*>(hwnd), static_cast<size_t>(id), ms,
                      proc ? "with a procedure" : "to the queue");
        g_timersSet.Note(line);
    }
    {
        std::unique_lock lock(g_timerMutex);
        // The call was noted above, before it is held, so a test can watch a timer that has not
        // started yet. Zero means none held, so a timer with id 0 can't be held.
        if (g_heldTimer && g_heldTimer == id) {
            // Waiting gives up g_timerMutex, which ReleaseTimer needs to clear the id; the
            // predicate then sees the change. Without a release the call goes on after 10 seconds,
            // so a forgotten one can't hang the test.
            g_timerReleased.wait_for(lock, std::chrono::seconds(10), [&] { return g_heldTimer != id; });
            // Also ends the hold after a timeout, so the next call for this timer is not held
            // again.
            g_heldTimer = 0;
        }
    }
    return set(hwnd, id, ms, proc);
}

extern "C" void EnterCriticalSection(CRITICAL_SECTION* cs) {
    static const auto enter = Layer<void (*)(CRITICAL_SECTION*)>("EnterCriticalSection");
    enter(cs);
    // Counted only once the section is entered: the call above may block, and a thread still
    // waiting holds nothing. Entering again on the same thread counts again.
    ++t_sectionsHeld;
}

extern "C" BOOL TryEnterCriticalSection(CRITICAL_SECTION* cs) {
    static const auto tryEnter = Layer<BOOL (*)(CRITICAL_SECTION*)>("TryEnterCriticalSection");
    const BOOL entered = tryEnter(cs);
    // A refused try must not count, as no LeaveCriticalSection follows it.
    if (entered) ++t_sectionsHeld;
    return entered;
}

extern "C" void LeaveCriticalSection(CRITICAL_SECTION* cs) {
    static const auto leave = Layer<void (*)(CRITICAL_SECTION*)>("LeaveCriticalSection");
    --t_sectionsHeld;
    leave(cs);
}

namespace launchertest {

// Has to be asked on the thread in question, for instance from inside a callback it is running.
int SectionsHeld() { return t_sectionsHeld; }

void RivalMakesFolder(const std::string& path) {
    std::lock_guard lock(g_rivalMutex);
    // One path at a time: a new one replaces the old, and "" calls it off.
    g_rivalFolder = path;
}

std::string RivalFolderPending() {
    std::lock_guard lock(g_rivalMutex);
    return g_rivalFolder;
}

void FailExitCodes(int count, int after) {
    // Set before g_failExitCodes: the other way round, a call arriving between the two lines could
    // fail before its turn.
    g_exitCodesBeforeFailing = after;
    g_failExitCodes = count;
}

void KeepFile(const std::string& path) {
    std::lock_guard lock(g_keptMutex);
    g_keptFile = path;
}

void HoldTimer(uintptr_t id) {
    std::lock_guard lock(g_timerMutex);
    g_heldTimer = id;
}

void ReleaseTimer() {
    {
        std::lock_guard lock(g_timerMutex);
        g_heldTimer = 0;
    }
    // Sent after the lock is dropped, so the woken thread doesn't run straight into a mutex still
    // held here. With no timer waiting it does nothing.
    g_timerReleased.notify_all();
}

void RunAsWow64(bool wow) { g_wow64 = wow; }

int32_t Wow64Process(void*, int32_t* wow) {
    // The return value says only whether the question could be answered; the answer itself goes to
    // `wow`. The process handle is ignored.
    if (!wow) return FALSE;
    *wow = g_wow64 ? TRUE : FALSE;
    return TRUE;
}

long OpenPaints() { return g_openPaints.load(); }

long Invalidations(bool erase) { return (erase ? g_erasing : g_keeping).load(); }

long LiveTaskBlocks() { return g_live.load(); }

long LiveBitmaps() { return g_bitmaps.load(); }

std::string LastBitmapBytes() {
    std::lock_guard lock(g_bitmapMutex);
    return g_lastBitmap;
}

long LiveThreadHandles() {
    std::lock_guard lock(g_threadsMutex);
    return static_cast<long>(g_threads.size());
}

long LiveInternetHandles() {
    std::lock_guard lock(g_internetMutex);
    return static_cast<long>(g_internet.size());
}

long LiveStrings() {
    std::lock_guard lock(g_stringsMutex);
    return static_cast<long>(g_strings.size());
}

// Replaces whatever is left of an earlier request and does not add to it, as the two setters below
// do too.
void FailStringAllocations(int count) { g_failStrings = count; }

void FailBitmaps(int count) { g_failBitmaps = count; }

void FailMsgWaits(int count) { g_failMsgWaits = count; }

void AnswerCoInitialize(long hr) { g_coInitializeAnswer = static_cast<HRESULT>(hr); }

// Each recorder has a log of its own, so different kinds can be nested: KeysOpened inside
// FoldersAsked fills both lists.
std::vector<std::string> KeysOpened(const std::function<void()>& call) { return g_keys.During(call); }

std::vector<std::string> KeysCreated(const std::function<void()>& call) { return g_created.During(call); }

std::vector<std::string> SessionsOpened(const std::function<void()>& call) { return g_sessions.During(call); }

std::vector<std::string> UrlsOpened(const std::function<void()>& call) { return g_urls.During(call); }

std::vector<std::string> ReadsAsked(const std::function<void()>& call) { return g_reads.During(call); }

std::vector<std::string> WaitsAsked(const std::function<void()>& call) { return g_waits.During(call); }

std::vector<std::string> ThreadsMade(const std::function<void()>& call) { return g_threadsMade.During(call); }

std::vector<std::string> FoldersAsked(const std::function<void()>& call) { return g_folders.During(call); }

std::string HandleText(const void* handle) {
    // Uses the same %p as the window recorders, so a test can build the line it expects from a
    // handle.
    char text[32];
    std::snprintf(text, sizeof text, "%p", handle);
    return text;
}

std::vector<std::string> InvalidationsAsked(const std::function<void()>& call) { return g_invalidated.During(call); }

std::vector<std::string> ForegroundAsked(const std::function<void()>& call) { return g_foreground.During(call); }

std::vector<std::string> DefaultsAsked(const std::function<void()>& call) { return g_defaults.During(call); }

std::vector<std::string> TimersSet(const std::function<void()>& call) { return g_timersSet.During(call); }

}  // namespace launchertest
