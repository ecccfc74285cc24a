/*
 * Gives each test a world of its own: a fresh temporary folder, with the registry, the
 * program-files folders and the system folder all set to paths inside it. SetUp builds that world
 * before a test, and TearDown puts the layer's switches back and deletes the folder, because those
 * settings belong to the process and would otherwise reach the next test. The helpers in between
 * plant registry values and files, or read back what the code under test left behind.
 */
#include "fixture.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "layer_watch.h"
#include "qelwin32/dialog.h"

namespace launchertest {

void LauncherTest::SetUp() {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/qel-launcher-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    programs_ = root_ + "/programs";
    std::filesystem::create_directories(programs_);
    qelwin32::SetRegistryFolder(root_ + "/registry");
    qelwin32::SetSpecialFolder(CSIDL_PROGRAM_FILES, programs_);
    qelwin32::SetSpecialFolder(CSIDL_PROGRAM_FILESX86, root_ + "/programs-x86");  // a 32-bit process's, never ours
    qelwin32::SetSystemFolder(root_ + "/system");  // none of the optional system libraries
    qelwin32::SetMessageBoxHandler(nullptr);
    // Recorded lines outlive the test that caused them. A channel left out of this list would hand
    // Lines the leftovers of earlier tests.
    for (const char* channel : {"debug", "tirnel", "messagebox", "page", "defwindowproc", "dialog", "d3d8"})
        qelwin32::ClearRecorded(channel);
    qelwin32::SetWindowsVersion(6, 1);
    qelwin32::SetScreenDepth(32);
    SetDllDirectoryA(nullptr);
}

void LauncherTest::TearDown() {
    // SetUp touches few of these switches, so one that a test turned on stays on for the next test
    // unless it is put back here.
    qelwin32::SetMessageBoxHandler(nullptr);
    qelwin32::SetDialogHandler(nullptr);
    qelwin32::TraceDefWindowProc(false);
    qelwin32::DriveTickCount(0);
    qelwin32::FailAllocations(0);
    FailExitCodes(0);
    FailMsgWaits(0);
    AnswerCoInitialize(0);
    KeepFile("");
    ReleaseTimer();
    RivalMakesFolder("");
    RunAsWow64(false);
    SetDllDirectoryA(nullptr);
    if (::chdir("/") != 0) ADD_FAILURE() << "cannot leave the test's folders";  // loading may have entered one
    // With an error code, a folder that can't be removed doesn't throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

// A failed ASSERT returns from this helper alone: the failure is recorded, but the calling test
// goes on.
void LauncherTest::CreateKey(const std::string& subkey) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, subkey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

void LauncherTest::SetString(const std::string& subkey, const std::string& name, const std::string& value,
                             HKEY root) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(root, subkey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The size passed leaves out the terminating NUL, so "abc" goes in as 3 bytes. A test that
    // wants the NUL stored puts it into `value` itself.
    ASSERT_EQ(RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.data()),
                             static_cast<DWORD>(value.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

void LauncherTest::SetBinary(const std::string& subkey, const std::string& name, const std::string& bytes) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, subkey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegSetValueExA(key, name.c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

// The layer numbers key handles in the order it opens them: those the call opened lie between
// a key opened before it and one opened after.
int LauncherTest::KeysLeftOpen(const std::function<void()>& call) {
    HKEY before = nullptr, after = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "", 0, KEY_READ, &before), ERROR_SUCCESS);
    call();
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "", 0, KEY_READ, &after), ERROR_SUCCESS);
    int open = 0;
    // With `before` at 10 and `after` at 13, handles 11 and 12 are tried. A close that succeeds
    // means the call had left that key open; one that fails, that it was closed already.
    for (uintptr_t h = reinterpret_cast<uintptr_t>(before) + 1; h < reinterpret_cast<uintptr_t>(after); ++h)
        if (RegCloseKey(reinterpret_cast<HKEY>(h)) == ERROR_SUCCESS) ++open;
    RegCloseKey(before);
    RegCloseKey(after);
    return open;
}

// On failure *value keeps what it held. The type isn't compared, so a binary value is returned as
// well, and taking the queried size keeps NULs inside the text.
bool LauncherTest::GetString(const std::string& subkey, const std::string& name, std::string* value, HKEY root) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    char buffer[1024];
    DWORD size = sizeof buffer, type = 0;
    const LONG rc = RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS) return false;
    value->assign(buffer, size);
    return true;
}

void LauncherTest::WriteFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// A file that can't be opened reads as "", just like an empty one; a caller that must tell them
// apart checks first.
std::string LauncherTest::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool LauncherTest::Exists(const std::string& path) {
    std::error_code ec;
    // The link itself is looked at, not its target, so a dangling symbolic link counts as
    // existing. An error gives false and doesn't throw.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::vector<std::string> LauncherTest::Lines(const std::string& channel, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : qelwin32::Recorded(channel))
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

std::string StandInFolder(const std::string& variant) { return std::string(QEL_STANDIN_DIR) + "/tirnel/" + variant; }

std::string SystemStandInFolder() { return std::string(QEL_STANDIN_DIR) + "/system"; }

void CopyFile(const std::string& from, const std::string& to) {
    std::filesystem::create_directories(std::filesystem::path(to).parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

bool Loaded(const std::string& path) {
    void* h = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    // RTLD_NOLOAD loads nothing, but a hit still adds a reference, which must be given back or the
    // library could not be unloaded later.
    if (h) ::dlclose(h);
    return h != nullptr;
}

// The length is the one the BSTR carries, so NULs inside it survive, and the copy is made before
// the string is freed.
std::string Take(BSTR s) {
    std::string out = s ? std::string(s, SysStringLen(s)) : "<null>";
    SysFreeString(s);
    return out;
}

HWND PageWindowOf(HWND frame) {
    HWND found = nullptr;
    EnumChildWindows(
        frame,
        [](HWND hwnd, LPARAM param) -> BOOL {
            char cls[16] = {};
            GetClassNameA(hwnd, cls, sizeof cls);
            // "#32770" is the window class of Windows dialogs. The search goes on after a match,
            // so among several dialogs the last one listed wins.
            if (std::strcmp(cls, "#32770") == 0) *reinterpret_cast<HWND*>(param) = hwnd;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace launchertest
