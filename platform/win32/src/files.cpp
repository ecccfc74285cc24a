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
// Guards g_special alone. SetSpecialFolder writes the map under it and SHGetSpecialFolderPathA
// reads it.
std::mutex g_mutex;
// Folder paths by csidl. An absent entry and an empty path count alike as not set.
std::map<int, std::string> g_special;

// Folds case for section names, keys, module names and version queries, so lookups ignore it. The
// cast to unsigned char is needed because tolower is undefined for negative values, which a plain
// char above 127 may have.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Strips only spaces and tabs. A carriage return would stay, which is why SplitLines moves it out
// of the text first. A blank string gives an empty one.
std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// Reads in binary mode so that line ends and zero bytes arrive unchanged. When the file can't be
// opened, *out keeps its old content.
bool ReadAll(const std::string& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    // For an empty file this sets the fail bit of s, but s.str() is still empty and the read
    // counts as a success.
    s << in.rdbuf();
    *out = s.str();
    return true;
}

// Writes the new content beside the target and renames it over the old file, so a reader finds
// either the old or the new text and never half of one. The temporary name is in the same folder
// because rename can't cross file systems.
bool WriteAtomically(const std::string& path, const std::string& text) {
    const std::string temp = path + ".new";
    struct stat st {};
    // Carries the permission bits of an existing file over to its replacement. A new file asks for
    // 0644, which the umask may narrow.
    const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0644;
    // O_TRUNC reuses a leftover temporary file, while O_NOFOLLOW makes the open fail if that name
    // is a symbolic link, so the text can't land in the link's target.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, mode);
    if (fd < 0) return false;
    bool ok = true;
    // write may take fewer bytes than asked, so the loop continues from where it stopped. An empty
    // text skips the loop and leaves an empty file.
    for (size_t done = 0; ok && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) ok = false;
        else done += static_cast<size_t>(n);
    }
    // close comes first in the expression so that it runs even after a failed write. Its own
    // failure counts too, since some write errors are reported only here.
    ok = ::close(fd) == 0 && ok;
    // The order matters: after a failed write the rename isn't tried, and the old file stays as it
    // was.
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// A profile file as lines, each keeping its own line end.
struct Line {
    // The end is "\n", "\r\n", "\r" or empty, and only the last line can lack a "\n". Joining text
    // and end of the lines in order gives back the file byte for byte, which lets a write leave
    // other lines untouched.
    std::string text, end;
};
// For example, "a\r\nb" gives {"a", "\r\n"} and {"b", ""}. A newline at the very end adds no empty
// line after it, and an empty text gives no lines.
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
        // The carriage return belongs to the line end; left in the text it would become part of a
        // value.
        if (!l.text.empty() && l.text.back() == '\r') {
            l.text.pop_back();
            l.end = "\r" + l.end;
        }
        lines.push_back(l);
    }
    return lines;
}

// Takes the name up to the first ']' and ignores what follows it, so "[ Main ] x" gives "Main".
// The name is set only when the result is true.
bool SectionName(const std::string& line, std::string* name) {
    const std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return false;
    const size_t close = t.find(']');
    if (close == std::string::npos) return false;
    *name = Trim(t.substr(1, close - 1));
    return true;
}

// Splits at the first '=', so a value may contain more of them: "url = a=b" gives the key "url"
// and the value "a=b".
bool KeyValue(const std::string& line, std::string* key, std::string* value) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return false;
    *key = Trim(line.substr(0, eq));
    *value = Trim(line.substr(eq + 1));
    return true;
}

// Asks the loader which loaded object contains the address of GetModuleHandleA, which is the one
// this code was linked into. An empty result means the loader couldn't tell.
std::string SelfPath() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&GetModuleHandleA), &info) && info.dli_fname) return info.dli_fname;
    return {};
}
// The version block of a library file: the fixed part, the count and list of translations,
// then "<language><code page>\<name>" and value pairs, each ended by a zero, and a final zero.
// A library carries it as QEL_VERSION_RESOURCE text, or as the four numbers of QEL_FILE_VERSION.
bool VersionBlock(const char* path, std::string* block) {
    char resolved[4096];
    // An empty result is treated as not found, and so is a file that can't be read.
    qelwin32::ResolveLibrary(path, resolved, sizeof resolved);
    std::string bytes;
    if (!*resolved || !ReadAll(resolved, &bytes)) return false;
    auto put32 = [block](uint32_t v) { block->append(reinterpret_cast<const char*>(&v), sizeof v); };
    // The four version numbers start at zero and stay so if the resource text has no line for
    // them.
    VS_FIXEDFILEINFO fixed{0xFEEF04BD, 0, 0, 0, 0};
    std::vector<std::pair<uint16_t, uint16_t>> translations;
    std::string strings;
    // The marker is put together here so that this library does not carry it itself.
    const std::string resource = std::string("QEL-VERSION") + "RESOURCE\n";
    const std::string numbers = std::string("QEL-VERSION") + "INFO:";
    // The resource text is looked for first and wins over the plain numbers when a library has
    // both. It runs to the first zero byte, or to the end of the file if there is none.
    if (const size_t at = bytes.find(resource); at != std::string::npos) {
        const size_t start = at + resource.size();
        std::istringstream lines(bytes.substr(start, bytes.find('\0', start) - start));
        std::string line, language;
        auto version = [](const std::string& text, DWORD* ms, DWORD* ls) {
            unsigned a = 0, b = 0, c = 0, d = 0;
            if (std::sscanf(text.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d) != 4) return false;
            *ms = (a << 16) | (b & 0xFFFF);
            *ls = (c << 16) | (d & 0xFFFF);
            return true;
        };
        while (std::getline(lines, line)) {
            // The offsets 12 and 15 used in these branches are the lengths of the keywords with
            // their trailing space.
            if (line.rfind("FILEVERSION ", 0) == 0) {
                if (!version(line.substr(12), &fixed.dwFileVersionMS, &fixed.dwFileVersionLS)) return false;
            } else if (line.rfind("PRODUCTVERSION ", 0) == 0) {
                if (!version(line.substr(15), &fixed.dwProductVersionMS, &fixed.dwProductVersionLS)) return false;
            } else if (line.rfind("TRANSLATION ", 0) == 0) {
                // Both numbers are hexadecimal. "TRANSLATION 0409 04b0" adds that pair and makes
                // "040904b0" the language of the strings after it, until the next such line.
                unsigned lang = 0, cp = 0;
                if (std::sscanf(line.c_str() + 12, "%x %x", &lang, &cp) != 2) return false;
                translations.emplace_back(static_cast<uint16_t>(lang), static_cast<uint16_t>(cp));
                char key[16];
                std::snprintf(key, sizeof key, "%04x%04x", lang, cp);
                language = key;
            } else if (const size_t eq = line.find('='); eq != std::string::npos && !language.empty()) {
                // Each string becomes two zero-terminated pieces, "040904b0\name" and its value.
                // Strings before the first TRANSLATION line are skipped, because they would have
                // no language to be found under.
                strings += language + "\\" + line.substr(0, eq) + '\0' + line.substr(eq + 1) + '\0';
            }
        }
    } else if (const size_t at = bytes.find(numbers); at != std::string::npos && at + numbers.size() + 8 <= bytes.size()) {
        const size_t start = at + numbers.size();
        // Reads the i-th 16-bit number, low byte first. The bytes 01 00 02 00 03 00 04 00 give 1,
        // 2, 3 and 4, so MS is 0x00010002 and LS is 0x00030004. The cast to uint8_t stops a byte
        // above 127 from spreading its sign into the upper bits.
        auto part = [&](int i) {
            return static_cast<DWORD>(static_cast<uint8_t>(bytes[start + i * 2])) |
                   (static_cast<DWORD>(static_cast<uint8_t>(bytes[start + i * 2 + 1])) << 8);
        };
        fixed.dwFileVersionMS = fixed.dwProductVersionMS = (part(0) << 16) | part(1);
        fixed.dwFileVersionLS = fixed.dwProductVersionLS = (part(2) << 16) | part(3);
    } else {
        return false;
    }
    // assign drops whatever the caller's string held. From here the order of the appends is the
    // layout that VerQueryValueA walks by offset, so both must change together.
    block->assign(reinterpret_cast<const char*>(&fixed), sizeof fixed);
    put32(static_cast<uint32_t>(translations.size()));
    // The language goes in the low half and the code page in the high half: 0x0409 and 0x04b0 give
    // 0x04B00409.
    for (const auto& [lang, cp] : translations) put32(lang | (static_cast<uint32_t>(cp) << 16));
    *block += strings;
    *block += '\0';
    return true;
}

}  // namespace

extern "C" {

// Uses lstat, so a symbolic link is reported as a link, without its target's type, even when the
// target is gone.
DWORD GetFileAttributesA(const char* path) {
    struct stat st {};
    if (!path || ::lstat(path, &st) != 0) return INVALID_FILE_ATTRIBUTES;
    DWORD a = 0;
    if (S_ISLNK(st.st_mode)) a |= FILE_ATTRIBUTE_REPARSE_POINT;
    if (S_ISDIR(st.st_mode)) a |= FILE_ATTRIBUTE_DIRECTORY;
    // Looks at the owner's write bit alone, whoever the caller is.
    if (!(st.st_mode & S_IWUSR)) a |= FILE_ATTRIBUTE_READONLY;
    // The normal attribute stands only by itself, when no other one applies.
    return a ? a : FILE_ATTRIBUTE_NORMAL;
}

// Only the read-only attribute has an effect; the others are ignored. Links are refused because
// chmod would change their target.
BOOL SetFileAttributesA(const char* path, DWORD attributes) {
    struct stat st {};
    if (!path || ::lstat(path, &st) != 0 || S_ISLNK(st.st_mode)) return FALSE;
    mode_t mode = st.st_mode & 07777;
    // Read-only clears all three write bits, but lifting it gives back just the owner's: 0664
    // becomes 0444 and then 0644.
    mode = (attributes & FILE_ATTRIBUTE_READONLY) ? (mode & ~static_cast<mode_t>(0222)) : (mode | S_IWUSR);
    return ::chmod(path, mode) == 0 ? TRUE : FALSE;
}

// Makes one level only: the parent must exist, and a folder that is already there is a failure.
BOOL CreateDirectoryA(const char* path, void*) { return path && ::mkdir(path, 0755) == 0 ? TRUE : FALSE; }
BOOL RemoveDirectoryA(const char* path) { return path && ::rmdir(path) == 0 ? TRUE : FALSE; }
// Removes a symbolic link itself and leaves its target alone. Folders are left to
// RemoveDirectoryA.
BOOL DeleteFileA(const char* path) {
    struct stat st {};
    if (!path || ::lstat(path, &st) != 0 || S_ISDIR(st.st_mode)) return FALSE;
    return ::unlink(path) == 0 ? TRUE : FALSE;
}
// The check uses lstat so that even a dangling link at the destination counts as taken; rename
// would otherwise replace it silently. A move to another file system fails.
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
    // Too small a buffer gets the size needed with the terminator, success the length without it.
    // For "/home", a size of 5 returns 6 and a size of 6 returns 5.
    if (!buffer || size <= n) return n + 1;
    std::memcpy(buffer, cwd, n + 1);
    return n;
}

// A path set with SetSpecialFolder comes first, then the default for the two program folders; any
// other csidl fails. The caller's buffer must hold MAX_PATH characters, as no size is passed in.
BOOL SHGetSpecialFolderPathA(HWND, char* path, int csidl, BOOL create) {
    if (!path) return FALSE;
    std::string folder;
    {
        // The path is copied out so that the lock isn't held during the file system calls below.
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
    // A missing folder is made only on request, and only its last level, so its parent must exist.
    if (::stat(folder.c_str(), &st) != 0 && !(create && ::mkdir(folder.c_str(), 0755) == 0)) return FALSE;
    std::memcpy(path, folder.c_str(), folder.size() + 1);
    return TRUE;
}

DWORD GetModuleFileNameA(HMODULE module, char* buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    std::string path;
    if (!module) {
        char exe[4096];
        // readlink adds no terminator, so the length it returns is used to build the string.
        const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0) return 0;
        path.assign(exe, static_cast<size_t>(n));
    } else {
        link_map* map = nullptr;
        if (::dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return 0;
        path = map->l_name;
    }
    // A path that doesn't fit is cut and still terminated: "/abc" with a size of 4 gives "/ab" and
    // returns 3.
    const DWORD n = static_cast<DWORD>(std::min<size_t>(path.size(), size - 1));
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    return n;
}

// Only finds modules that are already loaded and never loads one. The handle is borrowed: it stays
// valid only while something else keeps the module loaded.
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
    // dlopen added a reference even with RTLD_NOLOAD. Dropping it at once keeps the count as it
    // was, since callers don't release this handle.
    if (h) ::dlclose(h);
    return h;
}

DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* def, char* out, DWORD size,
                               const char* file) {
    // The default is returned when an argument or the file is missing, or when the key isn't
    // found. A key with nothing after its '=' gives an empty value instead.
    if (!out || size == 0) return 0;
    std::string value = def ? def : "";
    std::string text;
    if (section && key && file && ReadAll(file, &text)) {
        std::string current;
        bool inSection = false;
        for (const Line& l : SplitLines(text)) {
            std::string name, k, v;
            if (SectionName(l.text, &name)) {
                // Each header line decides anew, so keys of other sections are passed over and a
                // later section of the same name is searched too. The first matching key wins.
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
    // New lines take the line end of the file's first ended line. A new or empty file gets "\r\n".
    std::string eol = "\r\n";
    for (const Line& l : lines)
        if (!l.end.empty()) {
            eol = l.end;
            break;
        }
    const std::string entry = std::string(key) + "=" + (value ? value : "");
    // Both are line indexes, with -1 for not found. lastInSection is the line after which a new
    // entry goes: at first the header, then the last line of the section that isn't blank.
    int sectionLine = -1, lastInSection = -1;
    bool done = false;
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        std::string name, k, v;
        if (SectionName(lines[i].text, &name)) {
            // The next header ends the section, so the new entry can't slip into the one after it.
            if (sectionLine >= 0) break;
            if (Lower(name) == Lower(section)) sectionLine = lastInSection = static_cast<int>(i);
        } else if (sectionLine >= 0) {
            if (KeyValue(lines[i].text, &k, &v) && Lower(k) == Lower(key)) {
                // Only the text changes; the line keeps its place and its own end.
                lines[i].text = entry;
                done = true;
            } else if (!Trim(lines[i].text).empty()) {
                // Blank lines don't count, so a new entry goes above the gap between sections.
                // With "[A]", "x=1", a blank line and "[B]", adding to A gives lastInSection 1 and
                // inserts at index 2, before the blank line.
                lastInSection = static_cast<int>(i);
            }
        }
    }
    if (!done) {
        // Without this, an entry or header added after an unended last line would run on in that
        // same line.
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

// Builds the whole block just to measure it. GetFileVersionInfoA builds it again, so the file is
// read twice.
DWORD GetFileVersionInfoSizeA(const char* path, DWORD* handle) {
    if (handle) *handle = 0;
    std::string block;
    return VersionBlock(path, &block) ? static_cast<DWORD>(block.size()) : 0;
}

BOOL GetFileVersionInfoA(const char* path, DWORD, DWORD size, void* data) {
    std::string block;
    // A buffer that is too small gets nothing, not a part of the block.
    if (!data || !VersionBlock(path, &block) || size < block.size()) return FALSE;
    std::memcpy(data, block.data(), block.size());
    return TRUE;
}

// "\" gives the fixed part, "\VarFileInfo\Translation" the translations (language and code
// page, 16 bits each), "\StringFileInfo\<language><code page>\<name>" a string, as hex digits.
BOOL VerQueryValueA(const void* block, const char* sub, void** out, UINT* len) {
    // The results point into the caller's block and are not copies, so they last only as long as
    // it does. The block must come from GetFileVersionInfoA, because its length isn't known here
    // and the walk relies on its layout.
    if (!block || !sub || !out) return FALSE;
    const auto* bytes = static_cast<const char*>(block);
    const std::string query = Lower(sub);
    if (query == "\\") {
        *out = const_cast<void*>(block);
        if (len) *len = sizeof(VS_FIXEDFILEINFO);
        return TRUE;
    }
    uint32_t count = 0;
    // Copied rather than read through a pointer, as the caller's buffer may not be aligned for it.
    std::memcpy(&count, bytes + sizeof(VS_FIXEDFILEINFO), sizeof count);
    const char* translations = bytes + sizeof(VS_FIXEDFILEINFO) + sizeof count;
    if (query == "\\varfileinfo\\translation") {
        if (!count) return FALSE;
        *out = const_cast<char*>(translations);
        // The length is in bytes, four for each language and code page pair.
        if (len) *len = count * 4;
        return TRUE;
    }
    static const std::string prefix = "\\stringfileinfo\\";
    if (query.rfind(prefix, 0) != 0) return FALSE;
    const std::string wanted = query.substr(prefix.size());
    // Steps over name and value pairs until an empty name, which is the block's final zero.
    for (const char* p = translations + count * 4; *p;) {
        const char* value = p + std::strlen(p) + 1;
        if (Lower(p) == wanted) {
            *out = const_cast<char*>(value);
            // Counts the terminator, so "1.0" has a length of 4.
            if (len) *len = static_cast<UINT>(std::strlen(value) + 1);
            return TRUE;
        }
        p = value + std::strlen(value) + 1;
    }
    return FALSE;
}
}

namespace qelwin32 {
// Replaces an earlier path for the same csidl and takes effect at the next lookup. The folder is
// neither checked nor made here.
void SetSpecialFolder(int csidl, const std::string& path) {
    std::lock_guard lock(g_mutex);
    g_special[csidl] = path;
}
}  // namespace qelwin32
