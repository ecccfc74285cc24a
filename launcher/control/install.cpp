// Installation: folders, registration, the extractor's files (checked against pinned digests),
// the engine archive, extraction into a staging folder switched into place all or nothing, the
// configuration rewrite and the final registry values.
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "control.h"
#include "extraction.h"
#include "folders.h"
#include "progress.h"
#include "qelwin32/environment.h"
#include "util.h"

namespace fs = std::filesystem;

namespace qellaunch {

namespace {

bool IsFolder(const std::string& path) {
    const DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) && !(a & FILE_ATTRIBUTE_REPARSE_POINT);
}

bool IsWow64() {
    using Fn = BOOL (*)(HANDLE, BOOL*);
    static const Fn fn = reinterpret_cast<Fn>(GetProcAddress(GetModuleHandleA("kernel32"), "IsWow64Process"));
    BOOL wow = FALSE;
    return fn && fn(nullptr, &wow) && wow;
}

// One installation per folder in the process, and across processes through a lock file.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) {
        static std::mutex tableMutex;
        static std::map<std::string, std::shared_ptr<std::mutex>> table;
        {
            std::lock_guard lock(tableMutex);
            auto& m = table[folder];
            if (!m) m = std::make_shared<std::mutex>();
            mutex_ = m;
        }
        mutex_->lock();
        fd_ = ::open((folder + "/.install.lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
        Held().insert(folder_ = folder);
    }
    ~FolderLock() {
        Held().erase(folder_);
        if (fd_ >= 0) ::close(fd_);
        mutex_->unlock();
    }
    // Whether this thread already installs into `folder` further down its stack (a control's
    // installation run from the page's messages while another one of the page waits).
    static bool HeldByThisThread(const std::string& folder) { return Held().count(folder) != 0; }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    static std::set<std::string>& Held() {
        thread_local std::set<std::string> held;
        return held;
    }
    std::shared_ptr<std::mutex> mutex_;
    std::string folder_;
    int fd_ = -1;
};

bool EnsureFolder(const std::string& path, bool log) {
    if (IsFolder(path)) return true;
    if (log) DebugLog("qelLaunch: going to create %s\n", path.c_str());
    // Another installation may create it at the same moment: a folder that is there is enough.
    return CreateDirectoryA(path.c_str(), nullptr) != 0 || IsFolder(path);
}

// The part of a "base" folder up to "\hestrand\tirnel" (either separator, any case); "" without it.
std::string OldBaseFolder(const std::string& base) {
    const std::string lower = Lower(base);
    for (size_t at = lower.find("hestrand"); at != std::string::npos; at = lower.find("hestrand", at + 1)) {
        if (at == 0 || (lower[at - 1] != '\\' && lower[at - 1] != '/')) continue;
        const size_t next = at + 8;
        if (next < lower.size() && (lower[next] == '\\' || lower[next] == '/') &&
            lower.compare(next + 1, 6, "tirnel") == 0)
            return base.substr(0, next + 7);
    }
    return {};
}

// Whether a part of the path, split at either separator, is "..".
bool HasParentPart(const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (end - start == 2 && path.compare(start, 2, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool ReplaceInFile(const std::string& path, const std::string& oldText, const std::string& newText) {
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return false;
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    if (oldText.empty()) return true;
    // Found without regard to case; everything else stays byte for byte.
    const std::string lowerText = Lower(text), lowerOld = Lower(oldText);
    std::string out;
    size_t from = 0, count = 0;
    for (size_t at = lowerText.find(lowerOld); at != std::string::npos; at = lowerText.find(lowerOld, from)) {
        out.append(text, from, at - from);
        out += newText;
        from = at + oldText.size();
        ++count;
    }
    out.append(text, from, std::string::npos);
    if (!count) return true;
    const std::string temp = path + ".new";
    {
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o << out;
        if (!o.flush()) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

bool ArchiveListingIsSafe(const std::string& listing) {
    std::istringstream in(listing);
    std::string line;
    bool any = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A name that holds a line break goes on over the lines after its own: a ".." part on
        // any line may belong to one.
        if (HasParentPart(line)) return false;
        if (line.rfind("Path = ", 0) != 0) continue;
        const std::string path = line.substr(7);
        any = true;
        if (path.empty() || path[0] == '/' || path[0] == '\\' || (path.size() > 1 && path[1] == ':') ||
            HasParentPart(path))
            return false;
    }
    return any;
}

bool TreeLinksStayInside(const std::string& root) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec) return false;
    for (fs::recursive_directory_iterator it(root, ec), end; it != end; it.increment(ec)) {
        if (ec) return false;
        if (!it->is_symlink(ec)) continue;
        const fs::path target = fs::read_symlink(it->path(), ec);
        if (ec || target.is_absolute()) return false;
        const fs::path resolved = fs::weakly_canonical(it->path().parent_path() / target, ec);
        if (ec) return false;
        const auto rel = resolved.lexically_relative(base);
        if (rel.empty() || *rel.begin() == "..") return false;
    }
    return !ec;
}

bool QelLaunchCtrl::FetchExtractorFile(const std::string& name, const std::string& target, ProgressDialog* dialog) {
    const LauncherSettings settings = LauncherSettings::Read();
    DeleteFileA(target.c_str());
    if (!GetHTTPFile(settings.downloadServer + "download/" + name, target, dialog, settings.ExtractorOrigins()))
        return false;
    // Only a file that matches its pinned digest is kept, and so may be run.
    const std::string pinned = settings.Digest(name);
    if (pinned.empty() || Sha256File(target) != pinned) {
        DebugLog("qelLaunch: %s does not match its pinned digest\n", name.c_str());
        DeleteFileA(target.c_str());
        return false;
    }
    return true;
}

bool QelLaunchCtrl::WaitForProcess(HANDLE process, DWORD* exitCode) {
    DebugLog("qelLaunch: Launched no calling MsgWaitForMultipleObjects\n");
    for (;;) {
        const DWORD r = MsgWaitForMultipleObjects(1, &process, FALSE, INFINITE, QS_ALLINPUT);
        if (r == WAIT_FAILED) return false;
        if (r == WAIT_OBJECT_0) break;
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(0);
    }
    return GetExitCodeProcess(process, exitCode) != 0;
}

int QelLaunchCtrl::Extract(const std::string& installFolder, const std::string& makerFolder) {
    const std::string extractor = installFolder + "/7z.exe";
    const std::string archive = installFolder + "/tirnel.7z";
    const std::string staging = makerFolder + "/Tirnel.staging";
    const std::string listing = makerFolder + "/Tirnel.listing";
    struct Cleanup {
        std::string staging, listing;
        ~Cleanup() {
            EraseFolder(staging, true);
            DeleteFileA(listing.c_str());
        }
    } cleanup{staging, listing};
    EraseFolder(staging, true);
    if (!CreateDirectoryA(staging.c_str(), nullptr)) return 6;
    ::chmod(extractor.c_str(), 0700);
    auto run = [&](const std::vector<std::string>& args, const std::string& out, DWORD* code) -> int {
        DebugLog("qelLaunch: Launching 7z.exe\n");
        HANDLE process = qelwin32::StartProcess(extractor, args, installFolder, out);
        if (!process) {
            if (!m_bQuiet)
                MessageBoxA(m_hWnd.load(), "Impossible d'extraire le fichier compressé...", "Tirnel", MB_OK);
            return 6;
        }
        const bool waited = WaitForProcess(process, code);
        CloseHandle(process);
        return waited ? 0 : 7;
    };
    DWORD code = 0;
    // First the archive's names: nothing may land outside the installation.
    if (int r = run({"l", "-slt", "-ba", archive}, listing, &code)) return r;
    std::string names;
    {
        std::ifstream in(listing, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        names = s.str();
    }
    if (code != 0 || !ArchiveListingIsSafe(names)) return 6;
    if (int r = run({"x", archive, "-aoa", "-y", "-o" + staging}, {}, &code)) return r;
    if (code != 0) return 6;  // corrupt or truncated: the installed files stay as they were
    // All or nothing: a switch that cannot be completed leaves the installed files as they were.
    if (!TreeLinksStayInside(staging) || !SwitchFolderInto(staging, installFolder, makerFolder + "/Tirnel.previous"))
        return 6;
    return 0;
}

int QelLaunchCtrl::Install(const std::string& url, const std::string& subkey, ProgressDialog** dialog) {
    const LauncherSettings settings = LauncherSettings::Read();
    // The page's archive address must be on the allow-list before anything is done.
    const OriginList archiveOrigins = settings.ArchiveOrigins();
    if (!archiveOrigins.Allows(url)) {
        DebugLog("qelLaunch: archive address refused\n");
        return 5;
    }
    char base[MAX_PATH];
    if (!SHGetSpecialFolderPathA(nullptr, base, IsWow64() ? CSIDL_PROGRAM_FILESX86 : CSIDL_PROGRAM_FILES, FALSE))
        return 1;
    const std::string maker = std::string(base) + "/Hestrand";
    if (!EnsureFolder(maker, true)) return 1;
    if (FolderLock::HeldByThisThread(maker)) return -1;  // its wait would never end
    FolderLock folderLock(maker);
    const std::string folder = maker + "/Tirnel";
    if (IsFolder(folder)) {
        if (m_eraseBeforeInstall == 1 && !EraseFolder(folder, false)) return 1;
    } else if (!EnsureFolder(folder, true)) {
        return 1;
    }
    DebugLog("qelLaunch: going to RegCreateKey %s\n", subkey.c_str());
    HKEY key = nullptr;
    if (RegCreateKeyExA(m_root, subkey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return 2;
    DebugLog("qelLaunch: going to RegSetValue\n");
    const std::string config = folder + "/System/configuration.ini";
    const bool written = WriteRegistryString(key, "configfile", config) && WriteRegistryString(key, "version", "0");
    RegCloseKey(key);
    if (!written) return 2;
    m_nInstallProgress = 1;
    DebugLog("qelLaunch: avant dlg\n");
    if (!m_bQuiet) *dialog = new ProgressDialog(nullptr);

    DebugLog("qelLaunch: avant GetHTTPFile\n");
    if (!FetchExtractorFile("7z.exe", folder + "/7z.exe", *dialog)) return 3;
    if (!EnsureFolder(folder + "/Formats", true)) return 4;
    if (!FetchExtractorFile("7z.dll", folder + "/Formats/7z.dll", *dialog)) return 3;
    if (!EnsureFolder(folder + "/Codecs", false)) return 4;
    if (!FetchExtractorFile("LZMA.dll", folder + "/Codecs/LZMA.dll", *dialog)) return 3;
    if (!FetchExtractorFile("Branch.dll", folder + "/Codecs/Branch.dll", *dialog)) return 3;

    m_nInstallProgress = 2;
    DeleteFileA((folder + "/tirnel.7z").c_str());
    if (!GetHTTPFile(url, folder + "/tirnel.7z", *dialog, archiveOrigins)) return 5;
    if (*dialog) {
        CloseWindow((*dialog)->Handle());
        delete *dialog;
        *dialog = nullptr;
    }
    m_nInstallProgress = 3;
    if (int r = Extract(folder, maker)) return r;

    m_nInstallProgress = 4;
    char value[MAX_PATH];
    GetPrivateProfileStringA("dir", "base", "c:\\qel", value, MAX_PATH, config.c_str());
    if (const std::string old = OldBaseFolder(value); !old.empty()) ReplaceInFile(config, old, folder);
    DeleteFileA((folder + "/Codecs/Branch.dll").c_str());
    DeleteFileA((folder + "/Codecs/LZMA.dll").c_str());
    DeleteFileA((folder + "/Formats/7z.dll").c_str());
    RemoveDirectoryA((folder + "/Codecs").c_str());
    RemoveDirectoryA((folder + "/Formats").c_str());
    DeleteFileA((folder + "/7z.exe").c_str());
    DeleteFileA((folder + "/tirnel.7z").c_str());

    if (RegOpenKeyExA(m_root, subkey.c_str(), 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS) return 8;
    WriteRegistryString(key, "versionOcx", "1, 0, 3, 2");
    char version[50];
    GetPrivateProfileStringA("update", "tirnelversion", "1.0.0.1", version, sizeof version, config.c_str());
    WriteRegistryString(key, "version", version);
    RegCloseKey(key);
    WritePrivateProfileStringA("run", "tirnel", "1", config.c_str());
    return 0;
}

// The result is stored (and a failure's "version" removed) before progress 5 is: a page that
// polls from another thread takes the first end it sees as the outcome.
int QelLaunchCtrl::RunInstallation(const std::string& url) {
    bool idle = false;
    if (!m_bInstalling.compare_exchange_strong(idle, true)) {
        m_nInstallError = -1;
        return -1;
    }
    DebugLog("qelLaunch: avant EnterCriticalSection\n");
    EnterCriticalSection(&m_csInstall);
    DebugLog("qelLaunch: apres EnterCriticalSection\n");
    // The whole installation keeps the key it registered its "configfile" in.
    const std::string subkey = Subkey();
    ProgressDialog* dialog = nullptr;
    const int result = Install(url, subkey, &dialog);
    delete dialog;
    DebugLog("qelLaunch: errNo=%d\n", result);
    if (result >= 1) DeleteVersionValue(subkey);
    m_nInstallError = result;
    LeaveCriticalSection(&m_csInstall);
    m_bInstalling = false;
    m_nInstallProgress = 5;
    return result;
}

int32_t QelLaunchCtrl::InstallQEL(const std::string& url) { return RunInstallation(url); }

namespace {
DWORD BkgndInstallThread(void* arg) {
    DebugLog("qelLaunch: Bkgnd global func TID=0x%x\n", GetCurrentThreadId());
    const HRESULT hr = CoInitialize(nullptr);
    if (hr >= 0) DebugLog("qelLaunch: coinitialize ok\n");
    else if (hr == RPC_E_CHANGED_MODE) DebugLog("qelLaunch: coinitialize RPC_E_CHANGED_MODE\n");
    else DebugLog("qelLaunch: coinitialize failed\n");
    if (arg) static_cast<QelLaunchCtrl*>(arg)->BkgndInstall();
    return 0;
}
}  // namespace

void QelLaunchCtrl::BkgndInstall() {
    m_dwInstallThreadId = GetCurrentThreadId();
    DebugLog("qelLaunch: Bkgnd ocx func TID=0x%x\n", GetCurrentThreadId());
    const int result = RunInstallation(m_szInstallUrl);
    DebugLog("qelLaunch: m_nInstallError=%d\n", result);
}

int32_t QelLaunchCtrl::QuietInstall(const std::string& url) {
    if (url.size() >= MAX_PATH) return 0;  // does not fit the address buffer
    if (m_hInstallThread) {
        // One worker at a time: a running one keeps its address and handle.
        if (WaitForSingleObject(m_hInstallThread, 0) != WAIT_OBJECT_0) return 0;
        CloseHandle(m_hInstallThread);
        m_hInstallThread = nullptr;
    }
    m_bQuiet = true;
    m_szInstallUrl = url;
    DebugLog("qelLaunch: Launching thread TID=0x%x\n", GetCurrentThreadId());
    DWORD id = 0;
    m_hInstallThread = CreateThread(nullptr, 0, BkgndInstallThread, this, 0, &id);
    m_dwInstallThreadId = m_hInstallThread ? id : 0;
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(m_hInstallThread));
}

}  // namespace qellaunch
