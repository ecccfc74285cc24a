#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "qelwin32/win32.h"

namespace {
std::mutex g_mutex;
std::string g_dllDirectory;
DWORD g_tickOverride = 0;
std::atomic<qelwin32::TickSource> g_tickSource{nullptr};
std::atomic<qelwin32::LocalTimeSource> g_localTimeSource{nullptr};

bool Exists(const std::string& path) { return ::access(path.c_str(), R_OK) == 0; }

std::string Directory(const std::string& path) {
    const auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// Candidate file names for a library name as Windows code spells it.
std::vector<std::string> Candidates(const std::string& name) {
    std::string stem = name;
    const auto dot = stem.rfind('.');
    if (dot != std::string::npos) {
        std::string ext = stem.substr(dot);
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (ext == ".dll") stem.erase(dot);
    }
    return {stem + ".so", "lib" + stem + ".so", name};
}

std::string Resolve(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) {
        if (Exists(name)) return name;
        const std::string dir = Directory(name);
        const std::string base = name.substr(dir.size() + 1);
        for (const std::string& c : Candidates(base))
            if (Exists(dir + "/" + c)) return dir + "/" + c;
        return {};
    }
    std::vector<std::string> dirs;
    {
        std::lock_guard lock(g_mutex);
        if (!g_dllDirectory.empty()) dirs.push_back(g_dllDirectory);
    }
    if (const char* env = std::getenv("QEL_LIBRARY_PATH")) {
        std::string all = env;
        size_t start = 0;
        while (start <= all.size()) {
            const size_t end = all.find(':', start);
            std::string d = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!d.empty()) dirs.push_back(d);
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd)) dirs.emplace_back(cwd);
    for (const std::string& d : dirs)
        for (const std::string& c : Candidates(name))
            if (Exists(d + "/" + c)) return d + "/" + c;
    return {};
}
}  // namespace

extern "C" {

HMODULE LoadLibraryA(const char* name) {
    if (!name) return nullptr;
    const std::string path = Resolve(name);
    if (path.empty()) return nullptr;
    return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
    if (!module || !name) return nullptr;
    return reinterpret_cast<FARPROC>(::dlsym(module, name));
}

BOOL FreeLibrary(HMODULE module) { return module && ::dlclose(module) == 0 ? 1 : 0; }

DWORD GetTickCount() {
    if (qelwin32::TickSource source = g_tickSource.load(std::memory_order_acquire)) return source();
    if (g_tickOverride) return g_tickOverride;
    using namespace std::chrono;
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int32_t lstrlenA(const char* s) { return s ? static_cast<int32_t>(std::strlen(s)) : 0; }

BOOL SetDllDirectoryA(const char* path) {
    std::lock_guard lock(g_mutex);
    g_dllDirectory = path ? path : "";
    return 1;
}
}

namespace qelwin32 {
const char* ResolveLibrary(const char* name, char* buffer, uint32_t size) {
    const std::string path = name ? Resolve(name) : std::string();
    if (!buffer || size == 0) return "";
    std::strncpy(buffer, path.c_str(), size - 1);
    buffer[size - 1] = '\0';
    return buffer;
}
void SetTickCountOverride(DWORD ticks) { g_tickOverride = ticks; }
void SetTickSource(TickSource source) { g_tickSource.store(source, std::memory_order_release); }

void SetLocalTimeSource(LocalTimeSource source) { g_localTimeSource.store(source, std::memory_order_release); }

std::time_t time(std::time_t* out) {
    const LocalTimeSource source = g_localTimeSource.load(std::memory_order_acquire);
    const std::time_t now = source ? source() : ::time(nullptr);
    if (out) *out = now;
    return now;
}

std::tm localtime(std::time_t moment) {
    std::tm calendar{};
    // A driven clock gives local seconds already: read without the machine's zone, they give the
    // same calendar on every machine.
    if (g_localTimeSource.load(std::memory_order_acquire))
        ::gmtime_r(&moment, &calendar);
    else
        ::localtime_r(&moment, &calendar);
    return calendar;
}
}  // namespace qelwin32
