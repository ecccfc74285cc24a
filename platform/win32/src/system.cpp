// The system folder and the libraries loaded from it alone, whatever the current folder or the
// library folder of the process.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "kernel_internal.h"
#include "qelwin32/environment.h"

namespace {
std::mutex g_mutex;
std::string g_folder;

std::string Folder() {
    {
        std::lock_guard lock(g_mutex);
        if (!g_folder.empty()) return g_folder;
    }
    if (const char* env = std::getenv("QEL_SYSTEM_DIR"); env && *env) return env;
    return qelwin32::detail::Home() + "/.qel/system";
}
}  // namespace

extern "C" {

UINT GetSystemDirectoryA(char* buffer, UINT size) {
    const std::string folder = Folder();
    if (!buffer || folder.size() >= size) return static_cast<UINT>(folder.size() + 1);
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return static_cast<UINT>(folder.size());
}

HMODULE LoadLibraryExA(const char* name, HANDLE file, DWORD flags) {
    if (!name || file) return nullptr;
    if (!(flags & LOAD_LIBRARY_SEARCH_SYSTEM32)) return LoadLibraryA(name);
    // A bare file name, looked for in the system folder and nowhere else.
    if (!*name || std::strpbrk(name, "/\\")) return nullptr;
    const std::string folder = Folder();
    if (folder.empty() || folder[0] != '/') return nullptr;
    return LoadLibraryA((folder + "/" + name).c_str());
}
}

namespace qelwin32 {
void SetSystemFolder(const std::string& folder) {
    std::lock_guard lock(g_mutex);
    g_folder = folder;
}
}  // namespace qelwin32
