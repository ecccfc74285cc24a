// A file-backed registry: one store per folder, keys and value names compared without case,
// typed values kept with their exact bytes. Key names are data inside the store and never
// become paths. Every change is written to a new file that replaces the old one.
#include <fcntl.h>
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

struct Value {
    std::string name;
    DWORD type = REG_NONE;
    std::string data;
};
struct Key {
    std::string name;  // as first created, with its root
    std::map<std::string, Value> values;  // by lower-case name
};
using Store = std::map<std::string, Key>;  // by lower-case full path

std::mutex g_mutex;
std::string g_folder;
std::vector<std::string> g_readOnly;  // lower-case full paths of keys no caller may change
std::map<uintptr_t, std::string> g_open;  // handle -> lower-case full path
uintptr_t g_nextKey = 0x40;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out.empty() ? "-" : out;
}

bool Unhex(const std::string& text, std::string* out) {
    out->clear();
    if (text == "-") return true;
    if (text.size() % 2) return false;
    for (size_t i = 0; i < text.size(); i += 2) {
        auto nibble = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        const int hi = nibble(text[i]), lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out->push_back(static_cast<char>(hi * 16 + lo));
    }
    return true;
}

std::string Folder() {
    if (!g_folder.empty()) return g_folder;
    if (const char* env = std::getenv("QEL_REGISTRY_DIR"); env && *env) return env;
    return qelwin32::detail::Home() + "/.qel/registry";
}

// The folder exists, is ours and only we can write it.
bool SafeFolder(const std::string& folder) {
    std::string partial;
    for (size_t i = 1; i <= folder.size(); ++i)
        if (i == folder.size() || folder[i] == '/') {
            partial = folder.substr(0, i);
            ::mkdir(partial.c_str(), 0700);
        }
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return st.st_uid == ::geteuid() && (st.st_mode & 022) == 0;
}

std::string StorePath() { return Folder() + "/registry.dat"; }

bool Load(Store* store) {
    store->clear();
    if (!SafeFolder(Folder())) return false;
    const std::string path = StorePath();
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 022)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    Key* current = nullptr;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string tag, a, b, c;
        fields >> tag >> a;
        std::string name;
        // Names come through the functions as C strings: one holding a zero byte was never
        // written by them, and could only be handed out cut short.
        if (!Unhex(a, &name) || name.find('\0') != std::string::npos) return false;
        if (tag == "K") {
            current = &(*store)[Lower(name)];
            current->name = name;
        } else if (tag == "V" && current) {
            fields >> b >> c;
            Value v;
            v.name = name;
            v.type = static_cast<DWORD>(std::strtoul(b.c_str(), nullptr, 10));
            if (!Unhex(c, &v.data)) return false;
            current->values[Lower(name)] = v;
        }
    }
    return true;
}

bool Save(const Store& store) {
    const std::string path = StorePath();
    const std::string temp = path + ".new";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    std::string text;
    for (const auto& [lower, key] : store) {
        text += "K " + Hex(key.name) + "\n";
        for (const auto& [vl, v] : key.values)
            text += "V " + Hex(v.name) + " " + std::to_string(v.type) + " " + Hex(v.data) + "\n";
    }
    bool ok = ::fchmod(fd, 0600) == 0;
    for (size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

const char* RootName(HKEY root) {
    switch (reinterpret_cast<uintptr_t>(root)) {
    case 0x80000000u: return "HKEY_CLASSES_ROOT";
    case 0x80000001u: return "HKEY_CURRENT_USER";
    case 0x80000002u: return "HKEY_LOCAL_MACHINE";
    default: return nullptr;
    }
}

// The full key path (with its root) below an open key or a root; "" when the handle is bad.
std::string Join(HKEY parent, const char* subkey) {
    std::string base;
    if (const char* root = RootName(parent)) {
        base = root;
    } else {
        auto it = g_open.find(reinterpret_cast<uintptr_t>(parent));
        if (it == g_open.end()) return {};
        base = it->second;
    }
    std::string sub = subkey ? subkey : "";
    std::string out = base;
    size_t start = 0;
    while (start <= sub.size()) {
        size_t end = sub.find('\\', start);
        if (end == std::string::npos) end = sub.size();
        if (end > start) out += "\\" + sub.substr(start, end - start);
        start = end + 1;
    }
    return out;
}

bool Below(const std::string& lowerPath, const std::string& lowerKey) {
    return lowerPath == lowerKey || lowerPath.rfind(lowerKey + "\\", 0) == 0;
}

// Whether a change to `lowerPath` is refused, as a key's access list would refuse it.
bool ReadOnly(const std::string& lowerPath) {
    for (const std::string& key : g_readOnly)
        if (Below(lowerPath, key)) return true;
    return false;
}

HKEY NewHandle(const std::string& lowerPath) {
    const uintptr_t h = g_nextKey++;
    g_open[h] = lowerPath;
    return reinterpret_cast<HKEY>(h);
}

}  // namespace

extern "C" {

LONG RegOpenKeyExA(HKEY root, const char* subkey, DWORD, DWORD, HKEY* out) {
    std::lock_guard lock(g_mutex);
    if (!out) return ERROR_INVALID_PARAMETER;
    *out = nullptr;
    const std::string path = Join(root, subkey);
    if (path.empty()) return ERROR_INVALID_HANDLE;
    Store store;
    if (!Load(&store)) return ERROR_ACCESS_DENIED;
    const std::string lower = Lower(path);
    if (!store.count(lower) && lower.find('\\') != std::string::npos)
        return ERROR_FILE_NOT_FOUND;
    *out = NewHandle(lower);
    return ERROR_SUCCESS;
}

LONG RegCreateKeyExA(HKEY root, const char* subkey, DWORD, char*, DWORD, DWORD, void*, HKEY* out,
                     DWORD* disposition) {
    std::lock_guard lock(g_mutex);
    if (!out) return ERROR_INVALID_PARAMETER;
    *out = nullptr;
    const std::string path = Join(root, subkey);
    if (path.empty()) return ERROR_INVALID_HANDLE;
    Store store;
    if (!Load(&store)) return ERROR_ACCESS_DENIED;
    const std::string lower = Lower(path);
    if (ReadOnly(lower)) return ERROR_ACCESS_DENIED;
    bool created = false;
    for (size_t cut = path.find('\\'); ; cut = path.find('\\', cut + 1)) {
        const std::string part = cut == std::string::npos ? path : path.substr(0, cut);
        Key& key = store[Lower(part)];
        if (key.name.empty()) {
            key.name = part;
            created = true;
        }
        if (cut == std::string::npos) break;
    }
    if (created && !Save(store)) return ERROR_ACCESS_DENIED;
    if (disposition) *disposition = created ? 1 : 2;
    *out = NewHandle(lower);
    return ERROR_SUCCESS;
}

LONG RegQueryValueExA(HKEY key, const char* name, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
    std::lock_guard lock(g_mutex);
    auto it = g_open.find(reinterpret_cast<uintptr_t>(key));
    if (it == g_open.end()) return ERROR_INVALID_HANDLE;
    Store store;
    if (!Load(&store)) return ERROR_ACCESS_DENIED;
    auto k = store.find(it->second);
    if (k == store.end()) return ERROR_FILE_NOT_FOUND;
    auto v = k->second.values.find(Lower(name ? name : ""));
    if (v == k->second.values.end()) return ERROR_FILE_NOT_FOUND;
    if (type) *type = v->second.type;
    const DWORD needed = static_cast<DWORD>(v->second.data.size());
    if (!size) return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    if (data && *size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    if (data) std::memcpy(data, v->second.data.data(), needed);
    *size = needed;
    return ERROR_SUCCESS;
}

LONG RegSetValueExA(HKEY key, const char* name, DWORD, DWORD type, const BYTE* data, DWORD size) {
    std::lock_guard lock(g_mutex);
    auto it = g_open.find(reinterpret_cast<uintptr_t>(key));
    if (it == g_open.end()) return ERROR_INVALID_HANDLE;
    if (!data && size) return ERROR_INVALID_PARAMETER;
    if (ReadOnly(it->second)) return ERROR_ACCESS_DENIED;
    Store store;
    if (!Load(&store)) return ERROR_ACCESS_DENIED;
    auto k = store.find(it->second);
    if (k == store.end()) return ERROR_FILE_NOT_FOUND;
    Value v;
    v.name = name ? name : "";
    v.type = type;
    v.data.assign(reinterpret_cast<const char*>(data), size);
    k->second.values[Lower(v.name)] = v;
    return Save(store) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG RegDeleteValueA(HKEY key, const char* name) {
    std::lock_guard lock(g_mutex);
    auto it = g_open.find(reinterpret_cast<uintptr_t>(key));
    if (it == g_open.end()) return ERROR_INVALID_HANDLE;
    if (ReadOnly(it->second)) return ERROR_ACCESS_DENIED;
    Store store;
    if (!Load(&store)) return ERROR_ACCESS_DENIED;
    auto k = store.find(it->second);
    if (k == store.end() || !k->second.values.erase(Lower(name ? name : ""))) return ERROR_FILE_NOT_FOUND;
    return Save(store) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG RegDeleteKeyA(HKEY root, const char* subkey) {
    std::lock_guard lock(g_mutex);
    const std::string lower = Lower(Join(root, subkey));
    if (lower.empty()) return ERROR_INVALID_HANDLE;
    for (const std::string& key : g_readOnly)  // the key itself, or a protected key below it
        if (Below(lower, key) || Below(key, lower)) return ERROR_ACCESS_DENIED;
    Store store;
    if (!Load(&store)) return ERROR_ACCESS_DENIED;
    bool any = false;
    for (auto it = store.begin(); it != store.end();) {
        if (it->first == lower || it->first.rfind(lower + "\\", 0) == 0) {
            it = store.erase(it);
            any = true;
        } else {
            ++it;
        }
    }
    if (!any) return ERROR_FILE_NOT_FOUND;
    return Save(store) ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* size, DWORD*, char*, DWORD*, void*) {
    std::lock_guard lock(g_mutex);
    if (!name || !size) return ERROR_INVALID_PARAMETER;
    const std::string parent = Lower(Join(key, nullptr));
    if (parent.empty()) return ERROR_INVALID_HANDLE;
    Store store;
    if (!Load(&store)) return ERROR_ACCESS_DENIED;
    // The store is ordered by path: the children of a key come in the order of their names.
    DWORD seen = 0;
    for (const auto& [lower, k] : store) {
        if (lower.size() <= parent.size() + 1 || lower.rfind(parent + "\\", 0) != 0 ||
            lower.find('\\', parent.size() + 1) != std::string::npos)
            continue;
        if (seen++ != index) continue;
        const std::string child = k.name.substr(parent.size() + 1);
        if (child.size() >= *size) return ERROR_MORE_DATA;
        std::memcpy(name, child.c_str(), child.size() + 1);
        *size = static_cast<DWORD>(child.size());
        return ERROR_SUCCESS;
    }
    return ERROR_NO_MORE_ITEMS;
}

LONG RegCloseKey(HKEY key) {
    std::lock_guard lock(g_mutex);
    if (RootName(key)) return ERROR_SUCCESS;
    return g_open.erase(reinterpret_cast<uintptr_t>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
}

namespace qelwin32 {
void SetRegistryFolder(const std::string& folder) {
    std::lock_guard lock(g_mutex);
    g_folder = folder;
}
void SetRegistryKeyReadOnly(const std::string& key, bool readOnly) {
    std::lock_guard lock(g_mutex);
    const std::string lower = Lower(key);
    std::erase(g_readOnly, lower);
    if (readOnly) g_readOnly.push_back(lower);
}
std::string RegistryFolder() {
    std::lock_guard lock(g_mutex);
    return Folder();
}
}  // namespace qelwin32
