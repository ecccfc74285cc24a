// Threads, waitable handles, critical sections, the clock, process start and the small
// services around them (debug output, recorded lines, message boxes, system information).
#include <fcntl.h>
#include <spawn.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

#include "kernel_internal.h"
#include "qelwin32/environment.h"

extern char** environ;

namespace qelwin32::detail {
namespace {
std::map<uintptr_t, std::shared_ptr<Waitable>>& Handles() {
    static std::map<uintptr_t, std::shared_ptr<Waitable>> table;
    return table;
}
uintptr_t g_nextHandle = 0x100;
std::atomic<DWORD> g_nextThreadId{0x1000};
thread_local DWORD t_threadId = 0;
}  // namespace

std::mutex& Lock() {
    static std::mutex m;
    return m;
}
std::condition_variable& Changed() {
    static std::condition_variable cv;
    return cv;
}

HANDLE AddHandle(std::shared_ptr<Waitable> object) {
    std::lock_guard lock(Lock());
    const uintptr_t h = g_nextHandle;
    g_nextHandle += 4;
    Handles()[h] = std::move(object);
    return reinterpret_cast<HANDLE>(h);
}

std::shared_ptr<Waitable> FindHandle(HANDLE h) {
    auto it = Handles().find(reinterpret_cast<uintptr_t>(h));
    return it == Handles().end() ? nullptr : it->second;
}

DWORD NewThreadId() { return g_nextThreadId.fetch_add(4); }
void BindCurrentThread(DWORD threadId) { t_threadId = threadId; }

std::string Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/tmp";
}
}  // namespace qelwin32::detail

using namespace qelwin32::detail;

namespace {
DWORD (*g_timeSource)() = nullptr;
uint64_t (*g_cycleCounter)() = nullptr;
std::mutex g_recordMutex;
std::map<std::string, std::vector<std::string>> g_recorded;
std::mutex g_boxMutex;
qelwin32::MessageBoxHandler g_boxHandler;
std::atomic<int> g_winMajor{6}, g_winMinor{1};
std::atomic<bool> g_driven{false};

struct ThreadStart {
    LPTHREAD_START_ROUTINE start;
    void* arg;
    DWORD id;
    std::shared_ptr<Waitable> object;
};

struct CriticalSection {
    std::recursive_mutex mutex;
};
}  // namespace

extern "C" {

DWORD GetCurrentThreadId() {
    if (!t_threadId) {
        t_threadId = NewThreadId();
        std::lock_guard lock(Lock());
        EnsureQueue(t_threadId);
    }
    return t_threadId;
}

HANDLE CreateThread(void*, size_t, LPTHREAD_START_ROUTINE start, void* arg, DWORD, DWORD* threadId) {
    if (!start) return nullptr;
    auto object = std::make_shared<Waitable>();
    auto* info = new ThreadStart{start, arg, NewThreadId(), object};
    {
        // The queue exists before the thread runs, so a message posted at once is kept.
        std::lock_guard lock(Lock());
        EnsureQueue(info->id);
    }
    const DWORD id = info->id;
    HANDLE h = AddHandle(object);
    try {
        std::thread([info] {
            BindCurrentThread(info->id);
            const DWORD code = info->start(info->arg);
            EndThread(info->id);
            {
                std::lock_guard lock(Lock());
                info->object->exitCode = code;
                info->object->signalled = true;
            }
            Changed().notify_all();
            delete info;
        }).detach();
    } catch (...) {
        delete info;
        CloseHandle(h);
        return nullptr;
    }
    if (threadId) *threadId = id;
    return h;
}

DWORD WaitForSingleObject(HANDLE h, DWORD ms) {
    std::unique_lock lock(Lock());
    auto object = FindHandle(h);
    if (!object) return WAIT_FAILED;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!object->signalled) {
        if (ms == INFINITE)
            Changed().wait(lock);
        else if (Changed().wait_until(lock, until) == std::cv_status::timeout && !object->signalled)
            return WAIT_TIMEOUT;
    }
    return WAIT_OBJECT_0;
}

DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL, DWORD ms, DWORD) {
    const DWORD self = GetCurrentThreadId();
    std::unique_lock lock(Lock());
    std::vector<std::shared_ptr<Waitable>> objects;
    for (DWORD i = 0; i < count; ++i) {
        auto object = FindHandle(handles[i]);
        if (!object) return WAIT_FAILED;
        objects.push_back(object);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        for (DWORD i = 0; i < count; ++i)
            if (objects[i]->signalled) return WAIT_OBJECT_0 + i;
        if (HasInput(self)) return WAIT_OBJECT_0 + count;
        // Timers fall due without a notification: look again at least every 10 ms.
        auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(10);
        if (ms != INFINITE) {
            if (std::chrono::steady_clock::now() >= until) return WAIT_TIMEOUT;
            next = std::min(next, until);
        }
        Changed().wait_until(lock, next);
    }
}

BOOL GetExitCodeThread(HANDLE h, DWORD* code) {
    std::lock_guard lock(Lock());
    auto object = FindHandle(h);
    if (!object || !code) return FALSE;
    *code = object->exitCode;
    return TRUE;
}

BOOL GetExitCodeProcess(HANDLE h, DWORD* code) { return GetExitCodeThread(h, code); }

BOOL CloseHandle(HANDLE h) {
    std::lock_guard lock(Lock());
    return Handles().erase(reinterpret_cast<uintptr_t>(h)) ? TRUE : FALSE;
}

void Sleep(DWORD ms) {
    if (g_driven.load()) {
        qelwin32::SetTickCountOverride(GetTickCount() + (ms ? ms : 1));
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

DWORD timeGetTime() {
    if (auto source = g_timeSource) return source();
    return GetTickCount();
}

void InitializeCriticalSection(CRITICAL_SECTION* cs) { cs->impl = new CriticalSection; }
void EnterCriticalSection(CRITICAL_SECTION* cs) { static_cast<CriticalSection*>(cs->impl)->mutex.lock(); }
BOOL TryEnterCriticalSection(CRITICAL_SECTION* cs) {
    return static_cast<CriticalSection*>(cs->impl)->mutex.try_lock() ? TRUE : FALSE;
}
void LeaveCriticalSection(CRITICAL_SECTION* cs) { static_cast<CriticalSection*>(cs->impl)->mutex.unlock(); }
void DeleteCriticalSection(CRITICAL_SECTION* cs) {
    delete static_cast<CriticalSection*>(cs->impl);
    cs->impl = nullptr;
}

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
    const std::string t = text ? text : "", c = caption ? caption : "";
    qelwin32::Record("messagebox", c + "|" + t);
    qelwin32::MessageBoxHandler handler;
    {
        std::lock_guard lock(g_boxMutex);
        handler = g_boxHandler;
    }
    if (handler) return handler(owner, t, c, type);
    return (type & 0xF) == MB_YESNO ? IDNO : IDOK;
}

void OutputDebugStringA(const char* text) {
    if (!text) return;
    qelwin32::Record("debug", text);
    if (const char* env = std::getenv("QEL_DEBUG_OUTPUT"); env && *env) std::fputs(text, stderr);
}

DWORD GetVersion() {
    return static_cast<DWORD>(g_winMajor.load() & 0xFF) | (static_cast<DWORD>(g_winMinor.load() & 0xFF) << 8);
}

void GlobalMemoryStatus(MEMORYSTATUS* status) {
    if (!status) return;
    struct sysinfo info {};
    std::memset(status, 0, sizeof *status);
    status->dwLength = sizeof *status;
    if (::sysinfo(&info) == 0) {
        status->dwTotalPhys = static_cast<uint64_t>(info.totalram) * info.mem_unit;
        status->dwAvailPhys = static_cast<uint64_t>(info.freeram) * info.mem_unit;
    }
}
}

namespace qelwin32 {

void DriveTickCount(DWORD start) {
    g_driven = start != 0;
    SetTickCountOverride(start);
}

void SetTimeSource(DWORD (*source)()) { g_timeSource = source; }
void SetCycleCounter(uint64_t (*counter)()) { g_cycleCounter = counter; }

uint64_t ReadCycleCounter() {
    if (auto counter = g_cycleCounter) return counter();
#if defined(__x86_64__) || defined(__i386__)
    unsigned lo, hi;
    // Serialise first so that earlier instructions do not run past the reading.
    unsigned a = 0, b, c = 0, d;
    __asm__ volatile("cpuid" : "+a"(a), "=b"(b), "+c"(c), "=d"(d));
    __asm__ volatile("rdtsc" : "=a"(lo), "=d"(hi));
    return (static_cast<uint64_t>(hi) << 32) | lo;
#else
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
#endif
}

void SetWindowsVersion(int major, int minor) {
    g_winMajor = major;
    g_winMinor = minor;
}

void SetMessageBoxHandler(MessageBoxHandler handler) {
    std::lock_guard lock(g_boxMutex);
    g_boxHandler = std::move(handler);
}

void Record(const std::string& channel, const std::string& line) {
    std::lock_guard lock(g_recordMutex);
    g_recorded[channel].push_back(line);
}
std::vector<std::string> Recorded(const std::string& channel) {
    std::lock_guard lock(g_recordMutex);
    auto it = g_recorded.find(channel);
    return it == g_recorded.end() ? std::vector<std::string>{} : it->second;
}
void ClearRecorded(const std::string& channel) {
    std::lock_guard lock(g_recordMutex);
    g_recorded.erase(channel);
}

HANDLE StartProcess(const std::string& program, const std::vector<std::string>& args,
                    const std::string& workingDirectory, const std::string& stdoutFile) {
    if (program.empty() || program[0] != '/') return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!stdoutFile.empty())
        posix_spawn_file_actions_addopen(&actions, 1, stdoutFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    if (!workingDirectory.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return nullptr;
    auto object = std::make_shared<Waitable>();
    object->pid = pid;
    HANDLE h = AddHandle(object);
    std::thread([object, pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        const DWORD code = WIFEXITED(status) ? static_cast<DWORD>(WEXITSTATUS(status)) : 0xC0000000u;
        {
            std::lock_guard lock(Lock());
            object->exitCode = code;
            object->signalled = true;
        }
        Changed().notify_all();
    }).detach();
    return h;
}

}  // namespace qelwin32
