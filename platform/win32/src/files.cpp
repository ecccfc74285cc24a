// Files, folders, shell folders, module names, profile (INI) files and file versions.
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

#include "kernel_internal.h"
#include "qelwin32/environment.h"

namespace {
std::mutex g_mutex;
std::map<int, std::string> g_special;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

bool ReadAll(const std::string& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *out = s.str();
    return true;
}

bool WriteAtomically(const std::string& path, const std::string& text) {
    const std::string temp = path + ".new";
    struct stat st {};
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0644;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, mode);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// A profile file as lines, each keeping its own line end.
struct Line {
    std::string text, end;
};
std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t nl = text.find('\n', start);
        Line l;
        if (nl == std::string::npos) {
            l.text = text.substr(start);
            start = text.size();
        } else {
            l.text = text.substr(start, nl - start);
            l.end = "\n";
            start = nl + 1;
        }
        if (!l.text.empty() && l.text.back() == '\r') {
            l.text.pop_back();
            l.end = "\r" + l.end;
        }
        lines.push_back(l);
    }
    return lines;
}

bool SectionName(const std::string& line, std::string* name) {
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    const size_t close = t.find(']');
    if (close == std::string::npos) return false;
    *name = Trim(t.substr(1, close - 1));
    return true;
}

bool KeyValue(const std::string& line, std::string* key, std::string* value) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    *key = Trim(line.substr(0, eq));
    *value = Trim(line.substr(eq + 1));
    return true;
}

std::string SelfPath() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&GetModuleHandleA), &info) && info.dli_fname) return info.dli_fname;
    return {};
}
}  // namespace

extern "C" {

DWORD GetFileAttributesA(const char* path) {
    struct stat st {};
    if (!path || ::lstat(path, &st) != 0) return INVALID_FILE_ATTRIBUTES;
    DWORD a = 0;
    if (S_ISLNK(st.st_mode)) a |= FILE_ATTRIBUTE_REPARSE_POINT;
    if (S_ISDIR(st.st_mode)) a |= FILE_ATTRIBUTE_DIRECTORY;
    if (!(st.st_mode & S_IWUSR)) a |= FILE_ATTRIBUTE_READONLY;
    return a ? a : FILE_ATTRIBUTE_NORMAL;
}

BOOL SetFileAttributesA(const char* path, DWORD attributes) {
    struct stat st {};
    if (!path || ::lstat(path, &st) != 0 || S_ISLNK(st.st_mode)) return FALSE;
    mode_t mode = st.st_mode & 07777;
    mode = (attributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~static_cast<mode_t>(0222)) : (mode | S_IWUSR);
    return ::chmod(path, mode) == 0 ? TRUE : FALSE;
}

BOOL CreateDirectoryA(const char* path, void*) { return path && ::mkdir(path, 0755) == 0 ? TRUE : FALSE; }
BOOL RemoveDirectoryA(const char* path) { return path && ::rmdir(path) == 0 ? TRUE : FALSE; }
BOOL DeleteFileA(const char* path) {
    struct stat st {};
    if (!path || ::lstat(path, &st) != 0 || S_ISDIR(st.st_mode)) return FALSE;
    return ::unlink(path) == 0 ? TRUE : FALSE;
}
BOOL MoveFileA(const char* from, const char* to) {
    struct stat st {};
    if (!from || !to || ::lstat(to, &st) == 0) return FALSE;  // never replaces
    return ::rename(from, to) == 0 ? TRUE : FALSE;
}
BOOL SetCurrentDirectoryA(const char* path) { return path && ::chdir(path) == 0 ? TRUE : FALSE; }
DWORD GetCurrentDirectoryA(DWORD size, char* buffer) {
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return 0;
    const DWORD n = static_cast<DWORD>(std::strlen(cwd));
    if (!buffer || size <= n) return n + 1;
    std::memcpy(buffer, cwd, n + 1);
    return n;
}

BOOL SHGetSpecialFolderPathA(HWND, char* path, int csidl, BOOL create) {
    if (!path) return FALSE;
    std::string folder;
    {
        std::lock_guard lock(g_mutex);
        auto it = g_special.find(csidl);
        if (it != g_special.end()) folder = it->second;
    }
    if (folder.empty() && (csidl == CSIDL_PROGRAM_FILES || csidl == CSIDL_PROGRAM_FILESX86)) {
        const char* env = std::getenv("QEL_PROGRAM_FILES");
        folder = env && *env ? env : qelwin32::detail::Home() + "/.qel/programs";
    }
    if (folder.empty() || folder.size() >= MAX_PATH) return FALSE;
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 && !(create && ::mkdir(folder.c_str(), 0755) == 0)) return FALSE;
    std::memcpy(path, folder.c_str(), folder.size() + 1);
    return TRUE;
}

DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    std::string path;
    if (!module) {
        char exe[4096];
        const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0) return 0;
        path.assign(exe, static_cast<size_t>(n));
    } else {
        link_map* map = nullptr;
        if (::dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return 0;
        path = map->l_name;
    }
    const DWORD n = static_cast<DWORD>(std::min<size_t>(path.size(), size - 1));
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    return n;
}

HMODULE GetModuleHandleA(const char* name) {
    if (!name) return ::dlopen(nullptr, RTLD_NOW);
    std::string n = Lower(name);
    if (n == "kernel32" || n == "kernel32.dll" || n == "user32.dll" || n == "shell32.dll") {
        // The system's own libraries are this layer.
        const std::string self = SelfPath();
        HMODULE h = self.empty() ? nullptr : ::dlopen(self.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (h) ::dlclose(h);  // the layer stays loaded: the handle remains valid
        return h;
    }
    char path[4096];
    qelwin32::ResolveLibrary(name, path, sizeof path);
    if (!*path) return nullptr;
    HMODULE h = ::dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (h) ::dlclose(h);
    return h;
}

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* def, char* out, DWORD size,
                               const char* file) {
    if (!out || size == 0) return 0;
    std::string value = def ? def : "";
    std::string text;
    if (section && key && file && ReadAll(file, &text)) {
        std::string current;
        bool inSection = false;
        for (const Line& l : SplitLines(text)) {
            std::string name, k, v;
            if (SectionName(l.text, &name)) {
                inSection = Lower(name) == Lower(section);
            } else if (inSection && KeyValue(l.text, &k, &v) && Lower(k) == Lower(key)) {
                value = v;
                break;
            }
        }
    }
    const DWORD n = static_cast<DWORD>(std::min<size_t>(value.size(), size - 1));
    std::memcpy(out, value.data(), n);
    out[n] = '\0';
    return n;
}

BOOL WritePrivateProfileStringA(const char* section, const char* key, const char* value, const char* file) {
    if (!section || !key || !file) return FALSE;
    std::string text;
    std::vector<Line> lines;
    if (ReadAll(file, &text)) lines = SplitLines(text);
    std::string eol = "\r\n";
    for (const Line& l : lines)
        if (!l.end.empty()) {
            eol = l.end;
            break;
        }
    const std::string entry = std::string(key) + "=" + (value ? value : "");
    int sectionLine = -1, lastInSection = -1;
    bool done = false;
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        std::string name, k, v;
        if (SectionName(lines[i].text, &name)) {
            if (sectionLine >= 0) break;
            if (Lower(name) == Lower(section)) sectionLine = lastInSection = static_cast<int>(i);
        } else if (sectionLine >= 0) {
            if (KeyValue(lines[i].text, &k, &v) && Lower(k) == Lower(key)) {
                lines[i].text = entry;
                done = true;
            } else if (!Trim(lines[i].text).empty()) {
                lastInSection = static_cast<int>(i);
            }
        }
    }
    if (!done) {
        if (!lines.empty() && lines.back().end.empty()) lines.back().end = eol;
        if (sectionLine < 0) {
            lines.push_back(Line{"[" + std::string(section) + "]", eol});
            lines.push_back(Line{entry, eol});
        } else {
            lines.insert(lines.begin() + lastInSection + 1, Line{entry, eol});
        }
    }
    std::string out;
    for (const Line& l : lines) out += l.text + l.end;
    return WriteAtomically(file, out) ? TRUE : FALSE;
}

DWORD GetFileVersionInfoSizeA(const char* path, DWORD* handle) {
    if (handle) *handle = 0;
    char resolved[4096];
    qelwin32::ResolveLibrary(path, resolved, sizeof resolved);
    std::string bytes;
    if (!*resolved || !ReadAll(resolved, &bytes)) return 0;
    static const char marker[] = "QEL-VERSIONINFO:";
    const size_t at = bytes.find(std::string(marker, sizeof marker - 1));
    if (at == std::string::npos || at + sizeof marker - 1 + 8 > bytes.size()) return 0;
    return sizeof(VS_FIXEDFILEINFO);
}

BOOL GetFileVersionInfoA(const char* path, DWORD, DWORD size, void* data) {
    if (!data || size < sizeof(VS_FIXEDFILEINFO) || !GetFileVersionInfoSizeA(path, nullptr)) return FALSE;
    char resolved[4096];
    qelwin32::ResolveLibrary(path, resolved, sizeof resolved);
    std::string bytes;
    if (!ReadAll(resolved, &bytes)) return FALSE;
    static const char marker[] = "QEL-VERSIONINFO:";
    const size_t at = bytes.find(std::string(marker, sizeof marker - 1)) + sizeof marker - 1;
    auto part = [&](int i) {
        return static_cast<DWORD>(static_cast<uint8_t>(bytes[at + i * 2])) |
               (static_cast<DWORD>(static_cast<uint8_t>(bytes[at + i * 2 + 1])) << 8);
    };
    VS_FIXEDFILEINFO info{0xFEEF04BD, (part(0) << 16) | part(1), (part(2) << 16) | part(3), 0, 0};
    info.dwProductVersionMS = info.dwFileVersionMS;
    info.dwProductVersionLS = info.dwFileVersionLS;
    std::memcpy(data, &info, sizeof info);
    return TRUE;
}

BOOL VerQueryValueA(const void* block, const char* sub, void** out, UINT* len) {
    if (!block || !sub || !out || std::strcmp(sub, "\\") != 0) return FALSE;
    *out = const_cast<void*>(block);
    if (len) *len = sizeof(VS_FIXEDFILEINFO);
    return TRUE;
}
}

namespace qelwin32 {
void SetSpecialFolder(int csidl, const std::string& path) {
    std::lock_guard lock(g_mutex);
    g_special[csidl] = path;
}
}  // namespace qelwin32
