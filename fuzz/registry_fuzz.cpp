// The registry store: the input is the store file as found on disk. Every read the launcher
// makes of it either answers or fails cleanly, and what a write puts in reads back unchanged.
#include <sys/stat.h>

#include <cstring>

#include "control.h"
#include "fuzz_support.h"
#include "qelwin32/environment.h"
#include "util.h"

namespace {

constexpr const char* kEngineKey = "software\\hestrand\\tirnel";

std::string Store() {
    static const std::string folder = [] {
        const std::string f = qelfuzz::Scratch() + "/registry";
        std::filesystem::create_directories(f);
        ::chmod(f.c_str(), 0700);
        qelwin32::SetRegistryFolder(f);
        return f;
    }();
    return folder + "/registry.dat";
}

// Every child name of a key, as RegEnumKeyExA hands them out.
void EnumerateBelow(HKEY root, const char* subkey, int depth) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subkey, 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    for (DWORD i = 0; i < 64; ++i) {
        char name[256];
        DWORD size = sizeof name;
        const LONG rc = RegEnumKeyExA(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        if (rc != ERROR_SUCCESS) continue;
        QEL_FUZZ_CHECK(size < sizeof name && std::strlen(name) == size);
        if (depth > 0) EnumerateBelow(key, name, depth - 1);
    }
    RegCloseKey(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qelwin32::ClearRecorded("debug");  // the launcher's debug lines would pile up run after run
    const std::string path = Store();
    qelfuzz::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
    ::chmod(path.c_str(), 0600);

    // The launcher's settings and the pinned digests.
    const qellaunch::LauncherSettings settings = qellaunch::LauncherSettings::Read();
    QEL_FUZZ_CHECK(!settings.downloadServer.empty() && settings.downloadServer.back() == '/');
    QEL_FUZZ_CHECK(!qellaunch::UrlOrigin(settings.downloadServer).empty());
    for (const char* file : {"7z.exe", "7z.dll", "LZMA.dll", "Branch.dll"}) (void)settings.Digest(file);
    (void)settings.ExtractorOrigins().Allows(settings.downloadServer + "download/7z.exe");

    // The engine's key: its version and its configuration file, as the control and the plug-in read them.
    qellaunch::QelLaunchCtrl* control = new qellaunch::QelLaunchCtrl();
    (void)control->GetTirnelVersion();
    control->Release();
    std::string text;
    if (qellaunch::ReadRegistryString(HKEY_LOCAL_MACHINE, kEngineKey, "configfile", MAX_PATH, &text)) {
        QEL_FUZZ_CHECK(text.size() < MAX_PATH && text.find('\0') == std::string::npos);
        (void)qellaunch::FolderOf(text);
    }
    if (qellaunch::ReadRegistryString(HKEY_LOCAL_MACHINE, kEngineKey, "version", MAX_PATH, &text))
        (void)qellaunch::VersionNumber(text);
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kEngineKey, 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
        unsigned char progress[50] = {};  // the plug-in's installation progress
        DWORD length = sizeof progress;
        if (RegQueryValueExA(key, "progress", nullptr, nullptr, progress, &length) == ERROR_SUCCESS)
            QEL_FUZZ_CHECK(length <= sizeof progress);
        // The size alone, then the value into a buffer of exactly that size.
        DWORD type = 0, needed = 0;
        if (RegQueryValueExA(key, "configfile", nullptr, &type, nullptr, &needed) == ERROR_SUCCESS) {
            std::string buffer(needed, '\0');
            DWORD got = needed;
            QEL_FUZZ_CHECK(RegQueryValueExA(key, "configfile", nullptr, &type,
                                            reinterpret_cast<BYTE*>(buffer.data()), &got) == ERROR_SUCCESS &&
                           got == needed);
        }
        RegCloseKey(key);
    }
    // The server's registration walks its class keys.
    EnumerateBelow(HKEY_CLASSES_ROOT, "CLSID", 2);
    EnumerateBelow(HKEY_LOCAL_MACHINE, "software", 3);

    // A write over what the store held reads back byte for byte, and the rest of the store stays.
    const std::string value = "C:\\Program Files\\Hestrand\\Tirnel\\System\\configuration.ini";
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kEngineKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) ==
        ERROR_SUCCESS) {
        const std::string before = settings.downloadServer;
        QEL_FUZZ_CHECK(qellaunch::WriteRegistryString(key, "configfile", value));
        RegCloseKey(key);
        QEL_FUZZ_CHECK(qellaunch::ReadRegistryString(HKEY_LOCAL_MACHINE, kEngineKey, "configfile", MAX_PATH, &text) &&
                       text == value);
        QEL_FUZZ_CHECK(qellaunch::LauncherSettings::Read().downloadServer == before);
    }
    return 0;
}
