// The Windows layer the launcher stands on: registry, profiles, queues and windows, process start.
#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <png.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <tuple>
#include <type_traits>

#include "file_size_limit.h"
#include "fixture.h"
#include "http_server.h"
#include "layer_watch.h"
#include "qelwin32/com.h"
#include "qelwin32/dialog.h"
#include "qelwin32/environment.h"
#include "qelwin32/internet.h"
#include "qelwin32/resource.h"
#include "qelwin32/typelib.h"

// The image encoder's allocation of a picture's description, but for a test that takes the
// memory for it away.
namespace {
std::atomic<bool> g_noPictureInfo{false};
}  // namespace

extern "C" __attribute__((visibility("default"))) png_infop png_create_info_struct(png_const_structrp png) {
    static const auto create =
        reinterpret_cast<png_infop (*)(png_const_structrp)>(::dlsym(RTLD_NEXT, "png_create_info_struct"));
    return g_noPictureInfo ? nullptr : create(png);
}

namespace launchertest {
namespace {

using LayerTest = LauncherTest;

// The files this process holds open.
std::ptrdiff_t FilesOpen() {
    namespace fs = std::filesystem;
    return std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator{});
}

// A response header as text, "<none>" when the layer gives none.
std::string HeaderOf(HINTERNET request, DWORD info) {
    char text[256];
    DWORD len = sizeof text;
    return HttpQueryInfoA(request, info, text, &len, nullptr) ? std::string(text, len) : "<none>";
}

TEST_F(LayerTest, RegistryKeepsTypedValuesAndIgnoresCase) {
    SetString("Software\\Hestrand\\Tirnel", "ConfigFile", "/opt/x/System/configuration.ini");
    SetBinary("software\\hestrand\\tirnel", "progress", std::string("\x03\x00\x00\x00", 4));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\hestrand\\TIRNEL", 0, KEY_READ, &key), ERROR_SUCCESS);
    char buffer[64];
    DWORD size = sizeof buffer, type = 0;
    ASSERT_EQ(RegQueryValueExA(key, "configfile", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(std::string(buffer, size), "/opt/x/System/configuration.ini");  // stored without a terminator
    size = 2;
    EXPECT_EQ(RegQueryValueExA(key, "PROGRESS", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 4u);
    size = 1;  // without a buffer, the size is only told
    EXPECT_EQ(RegQueryValueExA(key, "progress", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(RegDeleteValueA(key, "Progress"), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExA(key, "progress", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValueA(key, "Progress"), ERROR_FILE_NOT_FOUND);  // gone already
    // Every byte comes back as it was stored, and only what was asked for is told.
    const std::string bytes = WithNul("\xaa\x0a\xfa\x00\x9f");
    ASSERT_EQ(RegSetValueExA(key, "raw", 0, REG_BINARY, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\hestrand\\tirnel", 0, KEY_READ, &key), ERROR_SUCCESS);
    size = sizeof buffer;
    ASSERT_EQ(RegQueryValueExA(key, "raw", nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
    EXPECT_EQ(std::string(buffer, size), bytes);
    type = 0;
    EXPECT_EQ(RegQueryValueExA(key, "raw", nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);  // the type alone
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(RegQueryValueExA(key, "raw", nullptr, &type, reinterpret_cast<BYTE*>(buffer), nullptr),
              ERROR_INVALID_PARAMETER);  // a buffer of no size
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\missing", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegQueryValueExA(key, "x", nullptr, nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    // Nowhere to put the key opened or made is refused.
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\hestrand", 0, KEY_READ, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "software\\made", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, nullptr,
                              nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\made", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // Each root holds its own keys; a root is never closed.
    SetString("Layer\\Rooted", "v", "classes", HKEY_CLASSES_ROOT);
    SetString("Layer\\Rooted", "v", "user", HKEY_CURRENT_USER);
    std::string value;
    EXPECT_FALSE(GetString("Layer\\Rooted", "v", &value));  // not the machine's
    for (const auto& [root, kept] : {std::pair{HKEY_CLASSES_ROOT, "classes"}, std::pair{HKEY_CURRENT_USER, "user"}}) {
        ASSERT_EQ(RegOpenKeyExA(root, "layer\\rooted", 0, KEY_READ, &key), ERROR_SUCCESS) << kept;
        size = sizeof buffer;
        ASSERT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size), ERROR_SUCCESS);
        EXPECT_EQ(std::string(buffer, size), kept);
        RegCloseKey(key);
    }
    for (HKEY root : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        EXPECT_EQ(RegCloseKey(root), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);  // closed already
    const BYTE one = '1';
    EXPECT_EQ(RegSetValueExA(key, "v", 0, REG_SZ, &one, 1), ERROR_INVALID_HANDLE);
}

// A key made says it was made; one there already says it was opened.
TEST_F(LayerTest, RegistryTellsAKeyMadeFromOneOpenedAndOneRemoved) {
    for (const DWORD expected : {DWORD{1}, DWORD{2}}) {  // REG_CREATED_NEW_KEY, REG_OPENED_EXISTING_KEY
        HKEY key = nullptr;
        DWORD disposition = 0;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "software\\told", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                  &disposition),
                  ERROR_SUCCESS);
        EXPECT_EQ(disposition, expected);
        RegCloseKey(key);
    }
    // A key removed while it is open takes no value and holds none: it is not made again.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\told", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "software\\told"), ERROR_SUCCESS);
    const BYTE one = '1';
    EXPECT_EQ(RegSetValueExA(key, "v", 0, REG_SZ, &one, 1), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteValueA(key, "v"), ERROR_FILE_NOT_FOUND);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(key, "v", nullptr, nullptr, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\told", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

// A key under no root the layer knows is no key: neither opened nor made.
TEST_F(LayerTest, RegistryRefusesAnUnknownRoot) {
    HKEY unknown = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000009u)), key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(unknown, "software", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_INVALID_HANDLE);
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(RegOpenKeyExA(unknown, "software", 0, KEY_READ, &key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(key, nullptr);
}

TEST_F(LayerTest, RegistryStoreIsPrivateAndKeyNamesAreNotPaths) {
    const auto opened = FilesOpen();
    SetString("software\\..\\..\\..\\etc", "x", "y");
    EXPECT_EQ(FilesOpen(), opened);  // the store written is closed
    const std::string folder = root_ + "/registry";
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((folder + "/registry.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(folder)) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1u);
    // The folder may be read by others, not written by anyone but us.
    for (const auto& [mode, opens] : {std::pair<mode_t, bool>{0755, true}, {0720, false}, {0702, false}}) {
        ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\..\\..\\..\\etc", 0, KEY_READ, &key),
                  opens ? ERROR_SUCCESS : ERROR_ACCESS_DENIED)
            << std::oct << mode;
        if (opens) RegCloseKey(key);
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0700), 0);
    HKEY open = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\..\\..\\..\\etc", 0, KEY_ALL_ACCESS, &open), ERROR_SUCCESS);
    // A store that others can write is refused, to a key opened before as well.
    ::chmod((folder + "/registry.dat").c_str(), 0666);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\..\\..\\..\\etc", 0, KEY_READ, &key), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValueA(open, "x"), ERROR_ACCESS_DENIED);
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExA(open, "x", nullptr, nullptr, nullptr, &size), ERROR_ACCESS_DENIED);
    const BYTE one = '1';
    EXPECT_EQ(RegSetValueExA(open, "x", 0, REG_SZ, &one, 1), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "software\\other", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_ACCESS_DENIED);
    char name[64];
    size = sizeof name;
    EXPECT_EQ(RegEnumKeyExA(HKEY_LOCAL_MACHINE, 0, name, &size, nullptr, nullptr, nullptr, nullptr),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "software\\..\\..\\..\\etc"), ERROR_ACCESS_DENIED);
    RegCloseKey(open);
}

// A store that cannot be written anew refuses every change and keeps what it held; opening a key
// it has already needs no writing.
TEST_F(LayerTest, RegistryChangesThatCannotBeSavedAreRefused) {
    SetString("software\\kept", "v", "1");
    const std::string blocker = root_ + "/registry/registry.dat.new";
    std::filesystem::create_directories(blocker);  // where the new copy goes: not even root opens it
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\kept", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    const BYTE two = '2';
    EXPECT_EQ(RegSetValueExA(key, "v", 0, REG_SZ, &two, 1), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValueA(key, "v"), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "software\\kept"), ERROR_ACCESS_DENIED);
    HKEY other = nullptr;
    DWORD disposition = 0;
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "software\\new", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &other,
                              &disposition),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(disposition, 0u);
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "software\\kept", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &other,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, 2u);  // opened, not made
    RegCloseKey(other);
    RegCloseKey(key);
    std::filesystem::remove(blocker);
    std::string value;
    EXPECT_TRUE(GetString("software\\kept", "v", &value));
    EXPECT_EQ(value, "1");
    other = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\new", 0, KEY_READ, &other), ERROR_FILE_NOT_FOUND);
}

// The store's folder is made along its whole path, a relative one with a one-letter first part
// too.
TEST_F(LayerTest, RegistryStoreFolderIsMadeAlongItsWholePath) {
    ASSERT_EQ(::chdir(root_.c_str()), 0);  // the fixture's end leaves it again
    qelwin32::SetRegistryFolder("r/store");
    SetString("software\\relative", "x", "y");
    qelwin32::SetRegistryFolder(root_ + "/registry");
    EXPECT_TRUE(std::filesystem::is_regular_file(root_ + "/r/store/registry.dat"));
}

// A stored value with a pair of digits half bad is refused, not half read.
TEST_F(LayerTest, RegistryStoreWithABadDigitIsRefused) {
    SetString("software\\maker", "v", "1");
    const std::string store = root_ + "/registry/registry.dat";
    const std::string good = ReadFile(store);
    const size_t at = good.rfind(" 31\n");  // the value "1"
    ASSERT_NE(at, std::string::npos);
    for (const auto& [digits, answer] : {std::pair<const char*, LONG>{"3g", ERROR_ACCESS_DENIED},
                                         {"g2", ERROR_ACCESS_DENIED},
                                         {"32", ERROR_SUCCESS}}) {
        std::string text = good;
        text.replace(at + 1, 2, digits);
        WriteFile(store, text);
        ::chmod(store.c_str(), 0600);
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\maker", 0, KEY_READ, &key), answer) << digits;
        if (answer == ERROR_SUCCESS) RegCloseKey(key);
        EXPECT_EQ(ReadFile(store), text) << digits;  // left as it was
    }
    std::string value;
    EXPECT_TRUE(GetString("software\\maker", "v", &value));  // both digits good: read
    EXPECT_EQ(value, "2");
    // A value before any key, and a line of a kind the store does not know, are passed over.
    const std::string known = ReadFile(store);
    WriteFile(store, "V 77 1 39\n" + known + "X 78 1 39\n");
    ::chmod(store.c_str(), 0600);
    EXPECT_TRUE(GetString("software\\maker", "v", &value));
    EXPECT_EQ(value, "2");
    for (const char* name : {"w", "x"}) EXPECT_FALSE(GetString("software\\maker", name, &value)) << name;
    // A name with a bad digit, or one holding a zero byte, refuses the store as a bad value does.
    for (const char* line : {"K 6g\n", "K 6100\n"}) {
        WriteFile(store, known + line);
        ::chmod(store.c_str(), 0600);
        HKEY key = nullptr;
        EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\maker", 0, KEY_READ, &key), ERROR_ACCESS_DENIED)
            << line;
    }
}

TEST_F(LayerTest, RegistryListsSubkeysAndRefusesChangesBelowAReadOnlyKey) {
    SetString("Software\\Maker\\Alphabet", "v", "1");  // a neighbour whose name starts as another's
    SetString("software\\maker\\Alpha\\Deep", "v", "2");
    SetString("software\\maker\\C", "v", "3");  // a name of one letter
    HKEY maker = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\maker", 0, KEY_READ, &maker), ERROR_SUCCESS);
    std::vector<std::string> names;
    char name[64];
    DWORD size = sizeof name;
    for (DWORD i = 0; RegEnumKeyExA(maker, i, name, &size, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
         ++i, size = sizeof name)
        names.emplace_back(name, size);
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Alphabet", "C"}));  // direct children, as first spelled
    // A name fits with its terminator, and is not written without room for it.
    for (const auto& [room, answer] :
         {std::pair{DWORD{5}, LONG{ERROR_MORE_DATA}}, std::pair{DWORD{6}, LONG{ERROR_SUCCESS}}}) {
        size = room;
        std::memset(name, 'x', sizeof name);
        EXPECT_EQ(RegEnumKeyExA(maker, 0, name, &size, nullptr, nullptr, nullptr, nullptr), answer) << room;
        EXPECT_EQ(std::string(name, 7), answer == ERROR_SUCCESS ? std::string("Alpha\0x", 7) : "xxxxxxx") << room;
    }
    EXPECT_EQ(RegEnumKeyExA(maker, 0, nullptr, &size, nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegEnumKeyExA(maker, 0, name, nullptr, nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_PARAMETER);
    qelwin32::SetRegistryKeyReadOnly("HKEY_LOCAL_MACHINE\\Software\\Maker\\Alpha", true);
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "software\\maker\\alpha\\new", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &key, nullptr),
              ERROR_ACCESS_DENIED);
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\maker\\alpha\\deep", 0, KEY_READ, &key), ERROR_SUCCESS);
    const BYTE one = '1';
    EXPECT_EQ(RegSetValueExA(key, "v", 0, REG_SZ, &one, 1), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteValueA(key, "v"), ERROR_ACCESS_DENIED);
    RegCloseKey(key);
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "software\\maker"), ERROR_ACCESS_DENIED);  // it holds the key
    std::string value;
    EXPECT_TRUE(GetString("software\\maker\\alpha\\deep", "v", &value));  // reading stays allowed
    EXPECT_EQ(value, "2");
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\maker\\alphabet", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, "v", 0, REG_SZ, &one, 1), ERROR_SUCCESS);  // a neighbour is free
    RegCloseKey(key);
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "software\\maker\\alphabet"), ERROR_SUCCESS);
    qelwin32::SetRegistryKeyReadOnly("HKEY_LOCAL_MACHINE\\Software\\Maker\\Alpha", false);
    // A key goes with the keys below it, not with a neighbour whose name starts as its own.
    SetString("software\\maker\\alphabet", "v", "3");
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "software\\maker\\alpha"), ERROR_SUCCESS);
    EXPECT_FALSE(GetString("software\\maker\\alpha\\deep", "v", &value));
    EXPECT_TRUE(GetString("software\\maker\\alphabet", "v", &value));
    EXPECT_EQ(value, "3");
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "software\\maker"), ERROR_SUCCESS);
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "software\\maker"), ERROR_FILE_NOT_FOUND);  // gone already
    size = sizeof name;
    EXPECT_EQ(RegEnumKeyExA(HKEY_LOCAL_MACHINE, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_STREQ(name, "Software");
    RegCloseKey(maker);
}

TEST_F(LayerTest, ProfileWritesKeepOrderLineEndsAndCase) {
    const std::string ini = root_ + "/configuration.ini";
    WriteFile(ini, "; Engine\r\n[Dir]\r\nBase=C:\\Program Files\\Hestrand\\Tirnel\\data\r\n\r\n[Update]\r\nTirnelVersion=1.2.3.4\r\n");
    char value[260];
    EXPECT_EQ(GetPrivateProfileStringA("dir", "BASE", "c:\\qel", value, sizeof value, ini.c_str()), 37u);
    EXPECT_STREQ(value, "C:\\Program Files\\Hestrand\\Tirnel\\data");
    GetPrivateProfileStringA("update", "tirnelversion", "1.0.0.1", value, 4, ini.c_str());
    EXPECT_STREQ(value, "1.2");
    GetPrivateProfileStringA("run", "tirnel", "none", value, sizeof value, ini.c_str());
    EXPECT_STREQ(value, "none");
    EXPECT_EQ(GetPrivateProfileStringA("dir", "base", "", value, 0, ini.c_str()), 0u);  // no room: nothing read
    EXPECT_STREQ(value, "none");
    ASSERT_TRUE(WritePrivateProfileStringA("update", "tirnelversion", "2.0.0.0", ini.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("dir", "extra", "1", ini.c_str()));
    ASSERT_TRUE(::chmod(ini.c_str(), 0640) == 0);
    ASSERT_TRUE(WritePrivateProfileStringA("run", "tirnel", "1", ini.c_str()));
    struct stat st {};
    ASSERT_EQ(::stat(ini.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the file written anew keeps the old one's permissions
    const std::string made = root_ + "/made.ini";  // one not there before is readable by all
    const mode_t mask = ::umask(022);
    ASSERT_TRUE(WritePrivateProfileStringA("run", "tirnel", "1", made.c_str()));
    ::umask(mask);
    ASSERT_EQ(::stat(made.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(ReadFile(ini),
              "; Engine\r\n[Dir]\r\nBase=C:\\Program Files\\Hestrand\\Tirnel\\data\r\nextra=1\r\n\r\n[Update]\r\n"
              "tirnelversion=2.0.0.0\r\n[run]\r\ntirnel=1\r\n");
    // The first of two keys is the one read, and a last line without its end is read too; the
    // blanks around a name or a value are not part of it.
    WriteFile(ini, "[ Dir ]\n\tBase = first \t\nbase=second\n \t[Run]\nTirnel=last");
    GetPrivateProfileStringA("dir", "base", "", value, sizeof value, ini.c_str());
    EXPECT_STREQ(value, "first");
    GetPrivateProfileStringA("run", "tirnel", "", value, sizeof value, ini.c_str());
    EXPECT_STREQ(value, "last");
    // A key added after that last line goes on a line of its own.
    ASSERT_TRUE(WritePrivateProfileStringA("run", "added", "1", ini.c_str()));
    EXPECT_EQ(ReadFile(ini), "[ Dir ]\n\tBase = first \t\nbase=second\n \t[Run]\nTirnel=last\nadded=1\n");
    // A key of the file's first section is written in its place.
    ASSERT_TRUE(WritePrivateProfileStringA("dir", "BASE", "third", ini.c_str()));
    EXPECT_EQ(ReadFile(ini), "[ Dir ]\nBASE=third\nbase=second\n \t[Run]\nTirnel=last\nadded=1\n");
    // A key above every section belongs to none: the section's own is the one written.
    WriteFile(ini, "base=loose\n[Dir]\nbase=old\n");
    ASSERT_TRUE(WritePrivateProfileStringA("dir", "base", "new", ini.c_str()));
    EXPECT_EQ(ReadFile(ini), "base=loose\n[Dir]\nbase=new\n");
}

// A profile written anew goes whole or not at all: a write that fails part way keeps the file as
// it was, and leaves no part of the new one beside it.
TEST_F(LayerTest, ProfileWriteThatFailsPartWayKeepsTheFileAsItWas) {
    constexpr rlim_t kLimit = 4096;
    if (!FileSizeLimit::Possible(kLimit)) GTEST_SKIP() << "files already limited";
    const std::string ini = root_ + "/configuration.ini";
    const std::string before = "[Update]\r\nTirnelVersion=1.2.3.4\r\n";
    WriteFile(ini, before);
    {
        FileSizeLimit limit(kLimit);
        ASSERT_TRUE(limit.Set());
        EXPECT_FALSE(WritePrivateProfileStringA("update", "notes", std::string(3 * kLimit, 'n').c_str(), ini.c_str()));
    }
    EXPECT_EQ(ReadFile(ini), before);
    EXPECT_FALSE(std::filesystem::exists(ini + ".new"));
    // Within the room the same write goes through.
    FileSizeLimit limit(kLimit);
    EXPECT_TRUE(WritePrivateProfileStringA("update", "notes", "short", ini.c_str()));
    limit.Lift();
    EXPECT_EQ(ReadFile(ini), before + "notes=short\r\n");
}

// So does a registry change the store has no room for: it is refused, and the store and its values
// stay as they were.
TEST_F(LayerTest, RegistryChangeThatFailsPartWayKeepsTheStoreAsItWas) {
    constexpr rlim_t kLimit = 4096;
    if (!FileSizeLimit::Possible(kLimit)) GTEST_SKIP() << "files already limited";
    SetString("software\\kept", "name", "first");
    const std::string store = root_ + "/registry/registry.dat";
    const std::string before = ReadFile(store);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "software\\kept", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    const std::string big(3 * kLimit, 'b');
    {
        FileSizeLimit limit(kLimit);
        ASSERT_TRUE(limit.Set());
        EXPECT_EQ(RegSetValueExA(key, "name", 0, REG_SZ, reinterpret_cast<const BYTE*>(big.c_str()),
                                 static_cast<DWORD>(big.size() + 1)),
                  ERROR_ACCESS_DENIED);
        HKEY made = nullptr;  // nor a key whose name takes that room
        EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, ("software\\" + big).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &made, nullptr),
                  ERROR_ACCESS_DENIED);
        EXPECT_EQ(made, nullptr);
    }
    RegCloseKey(key);
    EXPECT_EQ(ReadFile(store), before);
    EXPECT_FALSE(std::filesystem::exists(store + ".new"));
    std::string value;
    ASSERT_TRUE(GetString("software\\kept", "name", &value));
    EXPECT_EQ(value, "first");
}

TEST_F(LayerTest, CurrentDirectoryTooLongForTheBufferAsksForItsRoom) {
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    const DWORD n = static_cast<DWORD>(std::strlen(cwd));
    std::string buffer(n + 1, '#');
    // Room for the text but not its end: nothing is written, and the room needed is the answer.
    EXPECT_EQ(GetCurrentDirectoryA(n, buffer.data()), n + 1);
    EXPECT_EQ(buffer, std::string(n + 1, '#'));
    EXPECT_EQ(GetCurrentDirectoryA(0, nullptr), n + 1);
    EXPECT_EQ(GetCurrentDirectoryA(n + 1, buffer.data()), n);
    EXPECT_STREQ(buffer.c_str(), cwd);
}

// A current folder that has been removed has no name: the call answers 0 and writes nothing.
TEST_F(LayerTest, CurrentDirectoryThatWasRemovedIsNotAnswered) {
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    const std::string gone = root_ + "/gone";
    ASSERT_TRUE(std::filesystem::create_directory(gone));
    ASSERT_EQ(::chdir(gone.c_str()), 0);
    const bool removed = std::filesystem::remove(gone);
    std::string buffer(64, '#');
    const DWORD answer = GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
    ASSERT_EQ(::chdir(cwd), 0);
    ASSERT_TRUE(removed);
    EXPECT_EQ(answer, 0u);
    EXPECT_EQ(buffer, std::string(64, '#'));
}

std::atomic<int> g_seen{0};
LRESULT CountingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_APP + 1) g_seen = static_cast<int>(wp);
    if (msg == WM_APP + 2) return static_cast<LRESULT>(wp * 2);
    return DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT RefusingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return msg == WM_CREATE ? -1 : DefWindowProcA(hwnd, msg, wp, lp);
}

struct Created {
    void* param = nullptr;
    HWND parent = nullptr;
    std::vector<int> place;
    DWORD style = 0;
    std::string name, cls;
} g_created;

LRESULT CreationRecordingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CREATE) {
        const auto& cs = *reinterpret_cast<const CREATESTRUCTA*>(lp);
        g_created = Created{cs.lpCreateParams, cs.hwndParent, {cs.x, cs.y, cs.cx, cs.cy}, cs.style, cs.lpszName,
                            cs.lpszClass};
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// A window's procedure is told, as the window is made, all it is made with.
TEST_F(LayerTest, CreationTellsTheProcedureWhatTheWindowIsMadeWith) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    RegisterWindowProc("LayerTestCreated", CreationRecordingProc);
    HWND parent = CreateWindowExA(0, "LayerTestWnd", "parent", 0, 0, 0, 50, 50, nullptr, 0, nullptr);
    ASSERT_NE(parent, nullptr);
    int param = 0;
    g_created = Created{};
    HWND w = CreateWindowExA(0, "LayerTestCreated", "made", WS_CHILD | WS_VISIBLE, 2, 3, 5, 7, parent, 9, &param);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g_created.param, &param);
    EXPECT_EQ(g_created.parent, parent);
    EXPECT_EQ(g_created.place, (std::vector<int>{2, 3, 5, 7}));  // x, y, width, height
    EXPECT_EQ(g_created.style, static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(g_created.name, "made");
    EXPECT_EQ(g_created.cls, "LayerTestCreated");
    DestroyWindow(w);
    DestroyWindow(parent);
}

// A window whose procedure refuses its creation is not made: nothing finds it, and it has no
// first paint to come.
TEST_F(LayerTest, AWindowThatRefusesItsCreationIsNotMade) {
    RegisterWindowProc("LayerTestRefusing", RefusingProc);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    EXPECT_EQ(CreateWindowExA(0, "LayerTestRefusing", "r", WS_VISIBLE, 0, 0, 10, 10, nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(FindWindowA("LayerTestRefusing", nullptr), nullptr);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(LayerTest, QueuesAreFifoAndDeadWindowsAreRefused) {
    // A class needs a name and a procedure: one without either is not registered.
    EXPECT_FALSE(RegisterWindowProc(nullptr, CountingProc));
    EXPECT_FALSE(RegisterWindowProc("LayerTestNoProc", nullptr));
    RegisterWindowProc("LayerTestWnd", CountingProc);
    HWND w = CreateWindowExA(0, "LayerTestWnd", "w", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(w, nullptr);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);  // the first paint
    for (WPARAM i = 1; i <= 3; ++i) ASSERT_TRUE(PostMessageA(w, WM_APP + 1, i, static_cast<LPARAM>(i * 100 + 7)));
    for (WPARAM i = 1; i <= 3; ++i) {
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(std::tuple(msg.hwnd, msg.message, msg.wParam, msg.lParam),
                  std::tuple(w, static_cast<UINT>(WM_APP + 1), i, static_cast<LPARAM>(i * 100 + 7)));
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(g_seen, 3);
    // Only PM_REMOVE takes a message: a peek with another flag (PM_NOYIELD, 2) leaves it queued.
    constexpr DWORD kNoYield = 2;
    ASSERT_TRUE(PostMessageA(w, WM_APP + 1, 4, 0));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, kNoYield));
    EXPECT_EQ(msg.wParam, 4u);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 4u);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(DispatchMessageA(nullptr), 0);  // no message
    const MSG toWindow{w, WM_APP + 2, 21, 0, 0}, toThread{nullptr, WM_APP + 2, 21, 0, 0};
    EXPECT_EQ(DispatchMessageA(&toWindow), 42);
    EXPECT_EQ(DispatchMessageA(&toThread), 0);  // a thread's message goes to no procedure
    EXPECT_TRUE(InvalidateRect(w, nullptr, TRUE));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
    EXPECT_EQ(std::pair(msg.wParam, msg.lParam), std::pair(WPARAM{0}, LPARAM{0}));  // a paint carries nothing
    DispatchMessageA(&msg);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    // Shown, a window is to be painted anew; hidden, it is not. Each answers whether it was shown.
    EXPECT_FALSE(ShowWindow(w, SW_SHOWNORMAL));  // made without WS_VISIBLE
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, w);
    EXPECT_EQ(msg.message, WM_PAINT);
    DispatchMessageA(&msg);
    // A hidden window is closed (minimised) as a shown one is, and stays a window.
    EXPECT_TRUE(ShowWindow(w, SW_HIDE));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_TRUE(CloseWindow(w));
    EXPECT_TRUE(IsWindow(w));
    EXPECT_FALSE(ShowWindow(w, SW_SHOWNORMAL));
    EXPECT_TRUE(CloseWindow(w));                 // a shown one too
    EXPECT_FALSE(ShowWindow(w, SW_SHOWNORMAL));  // minimised: no longer shown
    // A caller's buffer without room, or none, is left alone.
    char text[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(GetWindowTextA(w, text, 0), 0);
    EXPECT_EQ(std::string(text, 4), "####");
    EXPECT_EQ(GetWindowTextA(w, nullptr, 4), 0);
    EXPECT_EQ(GetWindowTextA(w, text, 4), 1);
    EXPECT_STREQ(text, "w");
    EXPECT_EQ(GetClassNameA(w, text, 4), 3);  // a longer name is cut to the room, and terminated
    EXPECT_EQ(std::string(text, 4), std::string("Lay\0", 4));
    PostMessageA(w, WM_APP + 1, 9, 0);
    EXPECT_EQ(SetWindowLongPtrA(w, GWLP_USERDATA, 41), 0);
    EXPECT_EQ(SetWindowLongPtrA(w, GWLP_USERDATA + 1, 40), 0) << "a slot the layer does not keep";
    EXPECT_EQ(SetWindowLongPtrA(w, GWLP_USERDATA, 42), 41);
    DestroyWindow(w);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_EQ(GetWindowLongPtrA(w, GWLP_USERDATA), 0);  // what it held went with it
    EXPECT_FALSE(SetWindowTextA(w, "late"));
    EXPECT_EQ(GetWindowTextA(w, text, 4), 0);  // no text and no class is copied from it
    EXPECT_EQ(GetClassNameA(w, text, 4), 0);
    EXPECT_EQ(GetDlgCtrlID(w), 0);
    EXPECT_FALSE(CloseWindow(w));
    EXPECT_FALSE(InvalidateRect(w, nullptr, TRUE));
    // No place, no move, no paint, no message, no slot and no focus either.
    RECT r{1, 2, 3, 4};
    EXPECT_FALSE(GetWindowRect(w, &r));
    EXPECT_FALSE(GetClientRect(w, &r));
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{1, 2, 3, 4}));
    EXPECT_FALSE(SetWindowPos(w, nullptr, 0, 0, 1, 1, SWP_NOZORDER));
    PAINTSTRUCT ps{};
    EXPECT_EQ(BeginPaint(w, &ps), nullptr);
    EXPECT_EQ(SendMessageA(w, WM_CLOSE, 1, 2), 0);
    EXPECT_EQ(DispatchMessageA(&toWindow), 0);  // one taken before it went reaches no procedure
    EXPECT_EQ(SetWindowLongPtrA(w, GWLP_USERDATA, 44), 0);
    EXPECT_EQ(SetFocus(w), nullptr);
    EXPECT_FALSE(qelwin32::SavePng(w, root_ + "/gone.png"));
    EXPECT_FALSE(std::filesystem::exists(root_ + "/gone.png"));
    // Wider than the encoder takes: its refusal is the save's, not the process's end, and leaves no
    // file open.
    const auto opened = FilesOpen();
    HWND wide = CreateWindowExA(0, "LayerTestWnd", "wide", 0, 0, 0, 1000001, 1, nullptr, 0, nullptr);
    ASSERT_NE(wide, nullptr);
    EXPECT_FALSE(qelwin32::SavePng(wide, root_ + "/wide.png"));
    EXPECT_EQ(FilesOpen(), opened);
    DestroyWindow(wide);
    // Without memory for the picture's description nothing is encoded.
    HWND small = CreateWindowExA(0, "LayerTestWnd", "small", 0, 0, 0, 4, 3, nullptr, 0, nullptr);
    ASSERT_NE(small, nullptr);
    g_noPictureInfo = true;
    EXPECT_FALSE(qelwin32::SavePng(small, root_ + "/small.png"));
    g_noPictureInfo = false;
    EXPECT_EQ(FilesOpen(), opened);
    EXPECT_EQ(std::filesystem::file_size(root_ + "/small.png"), 0u);
    EXPECT_TRUE(qelwin32::SavePng(small, root_ + "/small.png"));
    EXPECT_GT(std::filesystem::file_size(root_ + "/small.png"), 0u);
    DestroyWindow(small);
    EXPECT_FALSE(PostMessageA(w, WM_APP + 1, 1, 0));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));  // the pending post died with it
    HWND shown = CreateWindowExA(0, "LayerTestWnd", "shown", WS_VISIBLE, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(ShowWindow(shown, SW_HIDE));  // made shown
    EXPECT_FALSE(ShowWindow(shown, SW_HIDE));
    DestroyWindow(shown);
}

// A class name's number is read from a value of up to 1023 characters; a longer one names none.
TEST_F(LayerTest, ClassNumbersAreReadFromValuesOfUpTo1023Characters) {
    const std::string number = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";
    for (const auto& [length, found] : {std::pair{size_t{1023}, true}, std::pair{size_t{1024}, false}}) {
        std::string value = number;
        value.resize(length, ' ');  // what follows the number is not read
        SetString("Layer.Long.1\\CLSID", "", value, HKEY_CLASSES_ROOT);
        CLSID clsid{};
        EXPECT_EQ(CLSIDFromProgID("Layer.Long.1", &clsid), found ? S_OK : REGDB_E_CLASSNOTREG) << length;
        if (found) {
            char text[40];
            EXPECT_EQ(StringFromGUID2(clsid, text, sizeof text), 39);  // the characters and the terminator
            EXPECT_EQ(text, number);
            // A buffer one short of that gets nothing.
            std::memset(text, 'x', sizeof text);
            EXPECT_EQ(StringFromGUID2(clsid, text, 38), 0);
            EXPECT_EQ(text[0], 'x');
        }
    }
    CLSID none{};
    EXPECT_EQ(CLSIDFromProgID(nullptr, &none), E_INVALIDARG);
    EXPECT_EQ(CLSIDFromProgID("Layer.Long.1", nullptr), E_INVALIDARG);
    EXPECT_EQ(CLSIDFromString(nullptr, &none), E_INVALIDARG);
    // A text that is not a whole number is refused, and leaves the number as it was.
    for (const char* bad : {"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8}", "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9", ""}) {
        CLSID clsid{0x11111111, 0x2222, 0x3333, {4, 4, 4, 4, 4, 4, 4, 4}};
        EXPECT_EQ(CLSIDFromString(bad, &clsid), E_INVALIDARG) << bad;
        EXPECT_EQ(clsid.Data1, 0x11111111u) << bad;
        EXPECT_EQ(clsid.Data4[7], 4) << bad;
    }
}

// A version text's strings belong to the translation named before them: one named before any
// translation is no string of the block.
TEST_F(LayerTest, VersionStringsBeforeAnyTranslationAreNotKept) {
    const auto block = [&](const std::string& text) {
        const std::string file = root_ + "/versioned.bin";
        WriteFile(file, std::string("QEL-VERSION") + "RESOURCE\n" + text + std::string(1, '\0'));
        DWORD handle = 0;
        std::string out(GetFileVersionInfoSizeA(file.c_str(), &handle), '\0');
        char none = 0;
        EXPECT_EQ(GetFileVersionInfoA(file.c_str(), 0, static_cast<DWORD>(out.size()), out.empty() ? &none : out.data()),
                  out.empty() ? FALSE : TRUE);
        return out;
    };
    // The file's and the product's numbers each their own; a second translation has a string of
    // the same name.
    const std::string late = "FILEVERSION 1.2.3.4\nPRODUCTVERSION 5.6.7.8\nTRANSLATION 0409 04b0\n"
                             "FileDescription=Late\nTRANSLATION 040c 04e4\nFileDescription=Tard\n";
    const std::string kept = block(late), early = block("CompanyName=Early\n" + late);
    EXPECT_EQ(early, kept);
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(early.data(), "\\", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ((std::vector<DWORD>{fixed->dwFileVersionMS, fixed->dwFileVersionLS, fixed->dwProductVersionMS,
                                  fixed->dwProductVersionLS}),
              (std::vector<DWORD>{0x00010002, 0x00030004, 0x00050006, 0x00070008}));
    ASSERT_TRUE(VerQueryValueA(early.data(), "\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 8u);
    const auto* translations = static_cast<const WORD*>(value);
    EXPECT_EQ(std::vector<WORD>(translations, translations + 4), (std::vector<WORD>{0x0409, 0x04b0, 0x040c, 0x04e4}));
    ASSERT_TRUE(VerQueryValueA(early.data(), "\\StringFileInfo\\040904b0\\FileDescription", &value, &length));
    EXPECT_STREQ(static_cast<const char*>(value), "Late");
    ASSERT_TRUE(VerQueryValueA(early.data(), "\\StringFileInfo\\040c04e4\\FileDescription", &value, &length));
    EXPECT_STREQ(static_cast<const char*>(value), "Tard");
    EXPECT_FALSE(VerQueryValueA(early.data(), "\\StringFileInfo\\040904b0\\CompanyName", &value, &length));
    // A string is asked for by its whole path: one letter off in its first part finds nothing.
    EXPECT_FALSE(VerQueryValueA(early.data(), "\\StringFileInfX\\040904b0\\FileDescription", &value, &length));
    const std::string untranslated = block("FILEVERSION 1.2.3.4\n");
    ASSERT_FALSE(untranslated.empty());
    value = &length;
    length = 9;
    EXPECT_FALSE(VerQueryValueA(untranslated.data(), "\\VarFileInfo\\Translation", &value, &length));
    EXPECT_EQ(value, &length);  // neither output is written
    EXPECT_EQ(length, 9u);
    // A version or a translation that cannot be read leaves the file without a version block.
    for (const char* bad : {"FILEVERSION 1.2.3\n", "PRODUCTVERSION one\n", "TRANSLATION 0409\n"}) {
        EXPECT_EQ(block(late + bad), "") << bad;
    }
}

// A file's four version numbers are the eight bytes after their marker; a file with fewer after
// it, or with no marker, has no version.
TEST_F(LayerTest, VersionNumbersNeedAllTheirEightBytes) {
    const std::string file = root_ + "/numbered.bin";
    const std::string marker = std::string("QEL-VERSION") + "INFO:";
    const std::string eight = WithNul("\x01\x00\x02\x00\x03\x00\x07\x01");
    // A file's fixed numbers, file then product, each as two halves; none without a version.
    const auto numbers = [](const char* path) {
        DWORD handle = 0;
        std::string block(GetFileVersionInfoSizeA(path, &handle), '\0');
        void* value = nullptr;
        UINT length = 0;
        if (block.empty()) return std::vector<DWORD>{};
        EXPECT_TRUE(GetFileVersionInfoA(path, 0, static_cast<DWORD>(block.size()), block.data())) << path;
        EXPECT_TRUE(VerQueryValueA(block.data(), "\\", &value, &length)) << path;
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        return fixed ? std::vector<DWORD>{fixed->dwFileVersionMS, fixed->dwFileVersionLS, fixed->dwProductVersionMS,
                                          fixed->dwProductVersionLS}
                     : std::vector<DWORD>{};
    };
    for (const auto& [text, numbered] : {std::pair{"head" + marker + eight, true},
                                         {"head" + marker + eight.substr(0, 7), false},
                                         {std::string("head, no marker"), false}}) {
        WriteFile(file, text);
        const std::vector<DWORD> expected = {0x00010002, 0x00030107, 0x00010002, 0x00030107};
        EXPECT_EQ(numbers(file.c_str()), numbered ? expected : std::vector<DWORD>{}) << text.size();
    }
    // As a library's sources write them, each number of two bytes.
    const std::vector<DWORD> library = numbers(QEL_TEST_PAGE_PATH);
    ASSERT_EQ(library.size(), 4u);
    EXPECT_EQ(std::vector<DWORD>(library.begin(), library.begin() + 2), (std::vector<DWORD>{0x02010302, 0x04030504}));
}

// A file's read-only mark is set and cleared, and answered; a file that is not there has none.
// Interfaces are named by the system's own numbers, and the in-place one by the launcher's.
TEST_F(LayerTest, FileMarksAreSetAndTheBaseInterfacesKeepTheirNumbers) {
    const std::string file = root_ + "/marked.txt";
    WriteFile(file, "x");
    EXPECT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0222, 0u);
    EXPECT_TRUE(SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL));
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
    EXPECT_FALSE(SetFileAttributesA((root_ + "/absent.txt").c_str(), FILE_ATTRIBUTE_NORMAL));
    EXPECT_FALSE(SetFileAttributesA(nullptr, FILE_ATTRIBUTE_NORMAL));
    // A link is not marked, nor what it leads to.
    const std::string link = root_ + "/link.txt";
    ASSERT_EQ(::symlink(file.c_str(), link.c_str()), 0);
    EXPECT_FALSE(SetFileAttributesA(link.c_str(), FILE_ATTRIBUTE_READONLY));
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);
    // A folder is made once, open to all and changed by its owner only, and removed as a folder
    // only; a file is deleted as a file only.
    const std::string folder = root_ + "/folder";
    const mode_t mask = ::umask(0);
    EXPECT_EQ(CreateDirectoryA(folder.c_str(), nullptr), TRUE);
    ::umask(mask);
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    EXPECT_FALSE(CreateDirectoryA(folder.c_str(), nullptr));
    EXPECT_FALSE(DeleteFileA(folder.c_str()));
    EXPECT_FALSE(RemoveDirectoryA(file.c_str()));
    EXPECT_TRUE(RemoveDirectoryA(folder.c_str()));
    EXPECT_FALSE(RemoveDirectoryA(folder.c_str()));
    EXPECT_TRUE(DeleteFileA(link.c_str()));  // the link, not what it leads to
    EXPECT_TRUE(Exists(file));
    EXPECT_FALSE(CreateDirectoryA(nullptr, nullptr));
    // A profile write names its section and its file.
    EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "key", "value", (root_ + "/a.ini").c_str()));
    EXPECT_FALSE(WritePrivateProfileStringA("section", "key", "value", nullptr));
    EXPECT_FALSE(std::filesystem::exists(root_ + "/a.ini"));
    char text[40];
    for (const auto& [iid, name] : {std::pair{&IID_IUnknown, "{00000000-0000-0000-C000-000000000046}"},
                                    std::pair{&IID_IClassFactory, "{00000001-0000-0000-C000-000000000046}"},
                                    std::pair{&IID_IDispatch, "{00020400-0000-0000-C000-000000000046}"},
                                    std::pair{&IID_IEventSource, "{B196B284-BAB4-101A-B69C-00AA00341D07}"},
                                    std::pair{&IID_IPropertyPage, "{B196B28D-BAB4-101A-B69C-00AA00341D07}"},
                                    std::pair{&IID_ISpecifyPropertyPages, "{B196B28B-BAB4-101A-B69C-00AA00341D07}"},
                                    std::pair{&IID_IPropertyBag, "{55272A00-42CB-11CE-8135-00AA004BB851}"},
                                    std::pair{&IID_IPersistPropertyBag, "{37D84F60-42CB-11CE-8135-00AA004BB851}"},
                                    std::pair{&IID_ITypeLib, "{00020402-0000-0000-C000-000000000046}"},
                                    std::pair{&IID_ITypeInfo, "{00020401-0000-0000-C000-000000000046}"},
                                    std::pair{&IID_IInPlaceControl, "{7E0D4A31-53F1-4C0E-9A5D-213B6C0E4412}"}}) {
        StringFromGUID2(*iid, text, sizeof text);
        EXPECT_STREQ(text, name);
    }
}

// A move never replaces what is there; a library is found by its name, its file and its address,
// and its resources give their sizes.
TEST_F(LayerTest, MovesNeverReplaceAndLibrariesAreFoundByNameAndFile) {
    const std::string a = root_ + "/a.txt", b = root_ + "/b.txt", c = root_ + "/c.txt";
    WriteFile(a, "first");
    WriteFile(b, "second");
    EXPECT_FALSE(MoveFileA(a.c_str(), b.c_str()));
    EXPECT_EQ(ReadFile(a), "first");
    EXPECT_EQ(ReadFile(b), "second");
    EXPECT_FALSE(MoveFileA(nullptr, c.c_str()));
    EXPECT_FALSE(MoveFileA(a.c_str(), nullptr));
    EXPECT_TRUE(MoveFileA(a.c_str(), c.c_str()));
    EXPECT_FALSE(std::filesystem::exists(a));
    EXPECT_EQ(ReadFile(c), "first");

    HMODULE module = LoadLibraryA(QEL_CONTROL_PATH);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(GetModuleHandleA(QEL_CONTROL_PATH), module);
    EXPECT_EQ(GetModuleHandleA("no-such-library.dll"), nullptr);
    EXPECT_NE(GetModuleHandleA(nullptr), nullptr);  // the program
    // The system's own libraries, in any case, are this layer.
    HMODULE system = GetModuleHandleA("kernel32");
    ASSERT_NE(system, nullptr);
    for (const char* name : {"KERNEL32.DLL", "user32.dll", "Shell32.dll"}) EXPECT_EQ(GetModuleHandleA(name), system) << name;
    EXPECT_EQ(GetModuleHandleA("gdi32.dll"), nullptr);
    HMODULE found = reinterpret_cast<HMODULE>(&module);
    EXPECT_TRUE(GetModuleHandleExA(0, QEL_CONTROL_PATH, &found));
    EXPECT_EQ(found, module);
    EXPECT_FALSE(GetModuleHandleExA(0, "no-such-library.dll", &found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(GetModuleHandleExA(0, QEL_CONTROL_PATH, nullptr));  // nowhere to put it
    // By an address inside it, a library is found and held once more, unless asked not to; an
    // address in no library finds none.
    const std::string copy = root_ + "/held.so";
    CopyFile(QEL_TEST_PAGE_PATH, copy);
    for (const bool counted : {false, true}) {
        HMODULE held = LoadLibraryA(copy.c_str());
        ASSERT_NE(held, nullptr);
        const auto* inside = reinterpret_cast<const char*>(GetProcAddress(held, "TestPagesApplied"));
        const DWORD flags =
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | (counted ? 0 : GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT);
        found = nullptr;
        EXPECT_TRUE(GetModuleHandleExA(flags, inside, &found)) << counted;
        EXPECT_EQ(found, held) << counted;
        FreeLibrary(held);
        EXPECT_EQ(Loaded(copy), counted) << counted;
        if (counted) FreeLibrary(held);
        EXPECT_FALSE(Loaded(copy)) << counted;
    }
    const int onTheStack = 0;
    found = reinterpret_cast<HMODULE>(&module);
    EXPECT_FALSE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<const char*>(&onTheStack),
                                    &found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, nullptr, &found));
    const std::string path = QEL_CONTROL_PATH;
    char name[4096];
    EXPECT_EQ(GetModuleFileNameA(module, name, sizeof name), path.size());
    EXPECT_EQ(name, path);
    EXPECT_EQ(GetModuleFileNameA(module, name, 5), 4u);  // cut to the room, and terminated
    EXPECT_EQ(std::string(name), path.substr(0, 4));
    EXPECT_EQ(GetModuleFileNameA(module, nullptr, sizeof name), 0u);  // nowhere to put it
    EXPECT_EQ(GetModuleFileNameA(module, name, 0), 0u);               // no room
    EXPECT_EQ(std::string(name), path.substr(0, 4));
    // The control's first string, "QelLaunch Control", with its terminator.
    EXPECT_EQ(SizeofResource(module, FindResourceA(module, MAKEINTRESOURCEA(1), RT_STRING)), 18u);
    EXPECT_EQ(SizeofResource(module, nullptr), 0u);
    EXPECT_EQ(GetProcAddress(module, nullptr), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "GetProcAddress"), nullptr);  // no library, not every library
    EXPECT_TRUE(FreeLibrary(module));
    EXPECT_FALSE(FreeLibrary(nullptr));
}

// A window tells the thread that made it, and its place on the screen; what a window does not hold
// reads as nothing. The focus goes where it is set.
TEST_F(LayerTest, WindowsTellTheirThreadAndUnknownReadsAnswerNothing) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    HWND here = CreateWindowExA(0, "LayerTestWnd", "here", WS_VISIBLE, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(here, nullptr);
    HWND there = nullptr;
    DWORD thereThread = 0;
    std::promise<void> made, asked;
    std::thread maker([&] {  // makes a window, and ends it once asked (only its own thread may)
        there = CreateWindowExA(0, "LayerTestWnd", "there", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
        thereThread = GetCurrentThreadId();
        made.set_value();
        asked.get_future().wait();
        DestroyWindow(there);
    });
    made.get_future().wait();
    ASSERT_NE(there, nullptr);
    ASSERT_NE(thereThread, GetCurrentThreadId());
    DWORD pid = 0;
    EXPECT_EQ(GetWindowThreadProcessId(here, &pid), GetCurrentThreadId());
    EXPECT_EQ(pid, static_cast<DWORD>(::getpid()));
    EXPECT_EQ(GetWindowThreadProcessId(there, nullptr), thereThread);
    SetWindowLongPtrA(here, GWLP_USERDATA, 42);
    EXPECT_EQ(GetWindowLongPtrA(here, GWLP_USERDATA), 42);
    EXPECT_EQ(GetWindowLongPtrA(here, GWL_STYLE), static_cast<intptr_t>(WS_VISIBLE));
    EXPECT_EQ(GetWindowLongPtrA(here, 12345), 0);  // no such slot
    EXPECT_EQ(GetDlgItem(here, 99), nullptr);
    EXPECT_FALSE(TextOutA(GetDC(here), 0, 0, nullptr, 0));  // no text to show
    asked.set_value();
    maker.join();
    pid = 0;
    EXPECT_EQ(GetWindowThreadProcessId(there, &pid), 0u);
    DestroyWindow(here);
    // A window's place on the screen adds every parent's to its own.
    HWND top = CreateWindowExA(0, "LayerTestWnd", "top", 0, 100, 200, 50, 50, nullptr, 0, nullptr);
    HWND mid = CreateWindowExA(0, "LayerTestWnd", "mid", WS_CHILD, 10, 20, 30, 30, top, 1, nullptr);
    HWND low = CreateWindowExA(0, "LayerTestWnd", "low", WS_CHILD, 1, 2, 5, 6, mid, 2, nullptr);
    ASSERT_TRUE(top && mid && low);
    RECT r{};
    ASSERT_TRUE(GetWindowRect(low, &r));
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{111, 222, 116, 228}));
    // An item is a child of the dialog asked with the number asked: not a grandchild, not another number.
    EXPECT_EQ(GetDlgItem(top, 1), mid);
    EXPECT_EQ(GetDlgItem(mid, 2), low);
    EXPECT_EQ(GetDlgItem(top, 2), nullptr);
    EXPECT_EQ(GetDlgItem(mid, 1), nullptr);
    // The focus moves where it is set, and none clears it; a window that is not there takes none.
    SetFocus(low);
    EXPECT_EQ(SetFocus(mid), low);
    EXPECT_EQ(GetFocus(), mid);
    EXPECT_EQ(SetFocus(nullptr), mid);
    EXPECT_EQ(GetFocus(), nullptr);
    SetFocus(low);
    EXPECT_EQ(SetFocus(there), nullptr);  // ended with its thread
    EXPECT_EQ(GetFocus(), low);
    HWND aside = CreateWindowExA(0, "LayerTestWnd", "aside", 0, 0, 0, 5, 5, nullptr, 0, nullptr);
    ASSERT_NE(aside, nullptr);
    DestroyWindow(aside);
    EXPECT_EQ(GetFocus(), low);  // another window going leaves it where it is
    EXPECT_EQ(SetForegroundWindow(top), TRUE);
    DestroyWindow(top);
    EXPECT_EQ(GetFocus(), nullptr);  // the focused window went with its parent
    EXPECT_EQ(GetDlgItem(mid, 2), nullptr);
    EXPECT_EQ(SetForegroundWindow(top), FALSE);
    // The screen's size: 1920 by 1080 until a test sets it.
    int width = 0, height = 0;
    qelwin32::GetScreenSize(&width, &height);
    EXPECT_EQ(std::pair(width, height), std::pair(1920, 1080));
    qelwin32::SetScreenSize(800, 600);
    int w = 0, h = 0;
    qelwin32::GetScreenSize(&w, &h);
    qelwin32::SetScreenSize(width, height);
    EXPECT_EQ(std::pair(w, h), std::pair(800, 600));
}

// A section is tried without waiting: taken when free or already this thread's, refused while
// another thread holds it. A text's length, a registry folder and the system's version read back
// as set.
TEST_F(LayerTest, SectionsAreTriedWithoutWaitingAndSettingsReadBack) {
    CRITICAL_SECTION cs;
    InitializeCriticalSection(&cs);
    EXPECT_TRUE(TryEnterCriticalSection(&cs));
    EXPECT_TRUE(TryEnterCriticalSection(&cs));  // again from the same thread
    LeaveCriticalSection(&cs);
    LeaveCriticalSection(&cs);
    std::promise<void> held, done;
    std::thread holder([&] {
        EnterCriticalSection(&cs);
        held.set_value();
        done.get_future().wait();
        LeaveCriticalSection(&cs);
    });
    held.get_future().wait();
    EXPECT_FALSE(TryEnterCriticalSection(&cs));
    done.set_value();
    holder.join();
    EXPECT_TRUE(TryEnterCriticalSection(&cs));
    LeaveCriticalSection(&cs);
    DeleteCriticalSection(&cs);
    EXPECT_EQ(lstrlenA(nullptr), 0);
    EXPECT_EQ(lstrlenA(""), 0);
    EXPECT_EQ(lstrlenA("tirnel"), 6);
    EXPECT_EQ(qelwin32::RegistryFolder(), root_ + "/registry");
    EXPECT_EQ(GetVersion(), 0x0106u);  // the fixture's 6.1: the major in the low byte
    qelwin32::SetWindowsVersion(10, 2);
    EXPECT_EQ(GetVersion(), 0x020Au);
}

// A filter takes the first message it admits and leaves the others where they stand; a quit is
// taken whatever the filter.
TEST_F(LayerTest, MessageFiltersTakeTheirNumbersAndWindowsOnly) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    HWND top = CreateWindowExA(0, "LayerTestWnd", "top", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
    HWND child = CreateWindowExA(0, "LayerTestWnd", "child", WS_CHILD, 0, 0, 5, 5, top, 1, nullptr);
    HWND other = CreateWindowExA(0, "LayerTestWnd", "other", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_TRUE(top && child && other);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);  // the first paints
    ASSERT_TRUE(PostMessageA(other, WM_APP + 2, 2, 0));
    ASSERT_TRUE(PostMessageA(child, WM_APP + 1, 1, 0));
    ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_APP + 3, 3, 30));
    ASSERT_TRUE(PostMessageA(top, WM_APP + 4, 4, 0));
    const auto peek = [&](HWND hwnd, UINT first, UINT last) -> WPARAM {
        return PeekMessageA(&msg, hwnd, first, last, PM_NOREMOVE) ? msg.wParam : 0;
    };
    const HWND threadOnly = reinterpret_cast<HWND>(-1);
    const struct {
        HWND hwnd;
        UINT first, last;
        WPARAM taken;  // 0: none
    } cases[] = {
        {nullptr, 0, 0, 2},
        {nullptr, WM_APP + 1, WM_APP + 1, 1},
        {nullptr, WM_APP + 3, WM_APP + 4, 3},
        {nullptr, WM_APP + 4, WM_APP + 9, 4},
        {nullptr, WM_APP + 5, WM_APP + 9, 0},
        {nullptr, WM_APP, WM_APP, 0},
        {top, 0, 0, 1},  // its child's
        {top, WM_APP + 4, WM_APP + 4, 4},
        {child, 0, 0, 1},
        {other, 0, 0, 2},
        {other, WM_APP + 3, WM_APP + 4, 0},
        {threadOnly, 0, 0, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(peek(c.hwnd, c.first, c.last), c.taken) << c.hwnd << " " << c.first << "-" << c.last;
    // Taken through a filter, a message leaves the rest in their order.
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_APP + 3, WM_APP + 3, PM_REMOVE));
    EXPECT_EQ(std::tuple(msg.hwnd, msg.message, msg.wParam, msg.lParam),
              std::tuple(HWND{nullptr}, static_cast<UINT>(WM_APP + 3), WPARAM{3}, LPARAM{30}));  // the thread's own
    ASSERT_TRUE(GetMessageA(&msg, top, 0, 0));
    EXPECT_EQ(msg.wParam, 1u);
    std::vector<WPARAM> rest;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) rest.push_back(msg.wParam);
    EXPECT_EQ(rest, (std::vector<WPARAM>{2, 4}));
    // A paint is a message of its own number and window.
    InvalidateRect(other, nullptr, TRUE);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_APP, WM_APP + 9, PM_NOREMOVE));
    EXPECT_FALSE(PeekMessageA(&msg, top, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, other, WM_PAINT, WM_PAINT, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, other);
    DispatchMessageA(&msg);
    PostQuitMessage(5);
    ASSERT_TRUE(PeekMessageA(&msg, top, WM_APP + 9, WM_APP + 9, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 5u);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    for (HWND w : {other, top}) DestroyWindow(w);
}

// A saved picture holds each pixel's own red, green and blue, row by row from the top.
TEST_F(LayerTest, SavedPictureHoldsEachPixelsColours) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    HWND w = CreateWindowExA(0, "LayerTestWnd", "picture", 0, 0, 0, 4, 2, nullptr, 0, nullptr);
    ASSERT_NE(w, nullptr);
    HDC dc = GetDC(w);
    const RECT left{0, 0, 2, 1}, right{2, 0, 4, 1}, bottom{0, 1, 4, 2};
    FillRectColor(dc, &left, RGB(0x12, 0x34, 0x56));
    FillRectColor(dc, &right, RGB(0xAB, 0xCD, 0xEF));
    FillRectColor(dc, &bottom, RGB(0x01, 0x02, 0x03));
    const std::string path = root_ + "/picture.png";
    ASSERT_TRUE(qelwin32::SavePng(w, path));
    DestroyWindow(w);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(std::pair(image.width, image.height), std::pair(4u, 2u));
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    const std::vector<png_byte> expected = {0x12, 0x34, 0x56, 0x12, 0x34, 0x56, 0xAB, 0xCD, 0xEF, 0xAB, 0xCD, 0xEF,
                                            0x01, 0x02, 0x03, 0x01, 0x02, 0x03, 0x01, 0x02, 0x03, 0x01, 0x02, 0x03};
    EXPECT_EQ(pixels, expected);
    const std::string file = ReadFile(path);  // ended as the format asks, by its closing chunk
    ASSERT_GE(file.size(), 12u);
    EXPECT_EQ(file.substr(file.size() - 12), WithNul("\0\0\0\0IEND\xAE\x42\x60\x82"));
}

// A window whose end destroys it again, from its own WM_DESTROY.
std::atomic<int> g_destroys{0};
std::atomic<BOOL> g_innerDestroy{FALSE};
LRESULT SelfEndingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY && ++g_destroys == 1) g_innerDestroy = DestroyWindow(hwnd);
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// The inner call ends the window; the outer one then finds it gone and answers as for a window
// it ended itself.
TEST_F(LayerTest, AWindowDestroyedAgainFromItsOwnEndIsEndedByTheInnerCall) {
    RegisterWindowProc("LayerTestSelfEnding", SelfEndingProc);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    HWND w = CreateWindowExA(0, "LayerTestSelfEnding", "s", WS_VISIBLE, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(DestroyWindow(w));
    EXPECT_EQ(g_innerDestroy.load(), TRUE);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));  // its first paint went with it
}

// A window keeps what was drawn on it while it only moves, or is given its own size again; a new
// size starts it blank.
TEST_F(LayerTest, OnlyANewSizeClearsAWindowsPixels) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    HWND w = CreateWindowExA(0, "LayerTestWnd", "w", 0, 2, 3, 6, 4, nullptr, 0, nullptr);
    ASSERT_NE(w, nullptr);
    const auto firstPixel = [w] {
        qelwin32::FrameSnapshot snap;
        EXPECT_TRUE(qelwin32::Snapshot(w, &snap));
        EXPECT_EQ(snap.pixels.size(), static_cast<size_t>(snap.width) * snap.height);  // a picture of its size
        return snap.pixels.empty() ? 0xFFFFFFFFu : snap.pixels[0];
    };
    const RECT all{0, 0, 6, 4};
    ASSERT_TRUE(FillRectColor(GetDC(w), &all, RGB(0x12, 0x34, 0x56)));
    ASSERT_EQ(firstPixel(), 0x123456u);
    EXPECT_TRUE(SetWindowPos(w, nullptr, 9, 11, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    EXPECT_EQ(firstPixel(), 0x123456u) << "moved";
    EXPECT_TRUE(SetWindowPos(w, nullptr, 0, 0, 6, 4, SWP_NOMOVE | SWP_NOZORDER));
    EXPECT_EQ(firstPixel(), 0x123456u) << "its own size";
    RECT r{};
    EXPECT_FALSE(GetWindowRect(w, nullptr));
    EXPECT_FALSE(GetClientRect(w, nullptr));
    GetWindowRect(w, &r);
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{9, 11, 15, 15}));
    EXPECT_TRUE(GetClientRect(w, &r));
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{0, 0, 6, 4}))
        << "its own coordinates, wherever it stands";
    const auto paints = [w] {
        qelwin32::FrameSnapshot snap;
        return qelwin32::Snapshot(w, &snap) ? snap.paints : -1;
    };
    EXPECT_EQ(paints(), 0);  // drawn on, never painted
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(w, &ps);
    EXPECT_NE(dc, nullptr);
    EXPECT_EQ(ps.hdc, dc);  // what it paints with, in the structure too
    EXPECT_EQ((std::vector<LONG>{ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom}),
              (std::vector<LONG>{0, 0, 6, 4}));  // the whole window, in its own coordinates
    EndPaint(w, &ps);
    EXPECT_EQ(paints(), 1);
    EXPECT_TRUE(SetWindowPos(w, nullptr, 0, 0, 6, 5, SWP_NOMOVE | SWP_NOZORDER));
    EXPECT_EQ(firstPixel(), 0u) << "taller";
    const RECT taller{0, 0, 6, 5};
    ASSERT_TRUE(FillRectColor(GetDC(w), &taller, RGB(0x12, 0x34, 0x56)));
    EXPECT_TRUE(SetWindowPos(w, nullptr, 0, 0, 7, 5, SWP_NOMOVE | SWP_NOZORDER));
    EXPECT_EQ(firstPixel(), 0u) << "wider";
    DestroyWindow(w);
}

BOOL CALLBACK ListUntilSecond(HWND hwnd, LPARAM param) {
    auto* seen = reinterpret_cast<std::vector<HWND>*>(param);
    seen->push_back(hwnd);
    return seen->size() < 2;
}

// Children are listed in the order they were made until the listener stops; a window is found by
// its class, its title or both.
TEST_F(LayerTest, ChildrenAreListedUntilTheListenerStopsAndWindowsFoundByClassOrTitle) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    RegisterWindowProc("LayerTestOther", CountingProc);
    HWND parent = CreateWindowExA(0, "LayerTestWnd", "parent", 0, 0, 0, 9, 9, nullptr, 0, nullptr);
    ASSERT_NE(parent, nullptr);
    std::vector<HWND> made;
    for (const char* title : {"first", "second", "third"})
        made.push_back(CreateWindowExA(0, "LayerTestOther", title, WS_CHILD, 0, 0, 1, 1, parent, 0, nullptr));
    std::vector<HWND> seen;
    EXPECT_FALSE(EnumChildWindows(parent, nullptr, 0));
    EXPECT_TRUE(EnumChildWindows(parent, ListUntilSecond, reinterpret_cast<LPARAM>(&seen)));
    EXPECT_EQ(seen, (std::vector<HWND>{made[0], made[1]}));
    EXPECT_EQ(FindWindowA(nullptr, "second"), made[1]);
    EXPECT_EQ(FindWindowA("layertestother", nullptr), made[0]);
    EXPECT_EQ(FindWindowA("LayerTestOther", "third"), made[2]);
    EXPECT_EQ(FindWindowA("LayerTestWnd", "third"), nullptr);
    EXPECT_EQ(FindWindowA(nullptr, "Third"), nullptr) << "a title is matched as it is written";
    DestroyWindow(parent);
    EXPECT_EQ(FindWindowA(nullptr, "second"), nullptr);
}

// Calls given nowhere to write, nothing to read or a handle the layer never made refuse, and
// write nothing.
TEST_F(LayerTest, CallsWithoutWhereToWriteOrWithAStrangeHandleRefuse) {
    const GUID number{0x5D1C2B3A, 0x1, 0x2, {3, 4, 5, 6, 7, 8, 9, 10}};
    EXPECT_EQ(StringFromGUID2(number, nullptr, 64), 0);
    CLSID id{};
    EXPECT_EQ(CLSIDFromString("{5D1C2B3A-0001-0002-0304-05060708090A}", nullptr), E_INVALIDARG);
    EXPECT_EQ(CLSIDFromString(nullptr, &id), E_INVALIDARG);
    EXPECT_FALSE(DeleteFileA(nullptr));
    EXPECT_EQ(GetModuleFileNameA(nullptr, nullptr, 64), 0u);
    const std::string profile = root_ + "/p.ini";
    WriteFile(profile, "[a]\nk=1\n[broken\nk2=2\n");
    char value[8] = {};
    // A line that opens a section but never closes it names none: what follows stays in the last.
    EXPECT_EQ(GetPrivateProfileStringA("a", "k2", "d", value, sizeof value, profile.c_str()), 1u);
    EXPECT_STREQ(value, "2");
    EXPECT_EQ(GetPrivateProfileStringA("broken", "k2", "d", value, sizeof value, profile.c_str()), 1u);
    EXPECT_STREQ(value, "d");
    EXPECT_EQ(GetPrivateProfileStringA("a", "k", "d", nullptr, 8, profile.c_str()), 0u);
    char out[8] = "kept";
    EXPECT_EQ(GetPrivateProfileStringA("a", "k", "d", out, 0, profile.c_str()), 0u);
    EXPECT_STREQ(out, "kept");
    HANDLE strange = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(0x7777));
    EXPECT_EQ(WaitForSingleObject(strange, 0), WAIT_FAILED);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &strange, FALSE, 0, QS_ALLINPUT), WAIT_FAILED);
    DWORD code = 5;
    EXPECT_FALSE(GetExitCodeThread(strange, &code));
    EXPECT_EQ(code, 5u);
    EXPECT_EQ(FindResourceA(nullptr, MAKEINTRESOURCEA(1), "TYPELIB"), nullptr);
    ITypeLib* lib = reinterpret_cast<ITypeLib*>(&code);
    EXPECT_EQ(LoadTypeLib((root_ + "/missing.so").c_str(), &lib), TYPE_E_CANTLOADLIBRARY);
    EXPECT_EQ(lib, nullptr);
    EXPECT_EQ(LoadLibraryExA("", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), nullptr);
    // The registry: a value without its bytes, and keys under no root or closed.
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "software\\strange", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, "v", 0, REG_SZ, nullptr, 5), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegSetValueExA(key, "v", 0, REG_SZ, nullptr, 0), ERROR_SUCCESS);  // an empty value
    RegCloseKey(key);
    EXPECT_EQ(RegDeleteValueA(key, "v"), ERROR_INVALID_HANDLE);
    HKEY unknown = reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000009u));
    EXPECT_EQ(RegDeleteKeyA(unknown, "software\\strange"), ERROR_INVALID_HANDLE);
    char name[32];
    DWORD size = sizeof name;
    EXPECT_EQ(RegEnumKeyExA(unknown, 0, name, &size, nullptr, nullptr, nullptr, nullptr), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegDeleteKeyA(HKEY_LOCAL_MACHINE, "software\\strange"), ERROR_SUCCESS);  // still there
}

// A paint due, or a quit, wakes a wait; the paint asks to erase when any call that made it due did.
TEST_F(LayerTest, APaintDueWakesAWaitAndErasesIfAnyCallAsked) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    HWND w = CreateWindowExA(0, "LayerTestWnd", "w", 0, 0, 0, 4, 3, nullptr, 0, nullptr);
    ASSERT_NE(w, nullptr);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);  // the first paint
    const auto woken = [] { return MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT) == WAIT_OBJECT_0; };
    EXPECT_FALSE(woken());
    for (const auto& [first, second, erase] :
         {std::tuple{TRUE, FALSE, TRUE}, std::tuple{FALSE, TRUE, TRUE}, std::tuple{FALSE, FALSE, FALSE}}) {
        ASSERT_TRUE(InvalidateRect(w, nullptr, first));
        ASSERT_TRUE(InvalidateRect(w, nullptr, second));
        EXPECT_TRUE(woken()) << first << second;
        PAINTSTRUCT ps{};
        ps.fErase = 7;
        ASSERT_NE(BeginPaint(w, &ps), nullptr);
        EXPECT_EQ(ps.fErase, erase) << first << second;
        EndPaint(w, &ps);
        EXPECT_FALSE(woken()) << first << second;  // painted
    }
    PostQuitMessage(3);
    EXPECT_TRUE(woken());
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_FALSE(woken());
    DestroyWindow(w);
    EXPECT_FALSE(InvalidateRect(w, nullptr, TRUE));
}

// A picture and a filled rectangle land where they are asked, cut to the window on every side;
// where the window stands on the screen does not move them.
TEST_F(LayerTest, PicturesAndFillsAreCutToTheWindow) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    HWND w = CreateWindowExA(0, "LayerTestWnd", "w", 0, 5, 7, 4, 3, nullptr, 0, nullptr);
    ASSERT_NE(w, nullptr);
    const auto colour = [](int x, int y) {
        return static_cast<uint32_t>(((0x10 * x + y) << 16) | ((0x20 + x) << 8) | (0x40 + y));
    };
    std::vector<uint8_t> bgra;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const uint32_t c = colour(x, y);
            bgra.insert(bgra.end(), {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8),
                                     static_cast<uint8_t>(c >> 16), 0xFF});
        }
    HBITMAP picture = CreateBitmap32(3, 2, bgra.data());
    ASSERT_NE(picture, nullptr);
    for (const auto& [width, height] : {std::pair{0, 2}, std::pair{3, 0}, std::pair{-1, 2}})
        EXPECT_EQ(CreateBitmap32(width, height, bgra.data()), nullptr) << width << "x" << height;
    EXPECT_EQ(CreateBitmap32(3, 2, nullptr), nullptr);
    HDC dc = GetDC(w);
    EXPECT_TRUE(DrawBitmap(dc, -1, 2, picture));  // its top row's last two, on the window's last row
    EXPECT_TRUE(DrawBitmap(dc, 2, -1, picture));  // its bottom row's first two, at the top right
    const RECT past{3, 2, 10, 10}, before{-5, -5, 1, 1};
    EXPECT_TRUE(FillRectColor(dc, &past, RGB(0xAA, 0xBB, 0xCC)));
    EXPECT_TRUE(FillRectColor(dc, &before, RGB(0x11, 0x22, 0x34)));  // an odd red beside an even blue
    std::vector<uint32_t> expected(12, 0);
    expected[0] = 0x112234;
    expected[2] = colour(0, 1);
    expected[3] = colour(1, 1);
    expected[8] = colour(1, 0);
    expected[9] = colour(2, 0);
    expected[11] = 0xAABBCC;
    qelwin32::FrameSnapshot snap;
    ASSERT_TRUE(qelwin32::Snapshot(w, &snap));
    EXPECT_EQ(std::pair(snap.width, snap.height), std::pair(4, 3));
    EXPECT_EQ(snap.pixels, expected);
    EXPECT_EQ(snap.At(1, 2), colour(2, 0));  // by column and row
    EXPECT_EQ(snap.At(3, 0), colour(1, 1));
    EXPECT_TRUE(DeleteObject(picture));
    EXPECT_FALSE(DeleteObject(picture));
    EXPECT_FALSE(DrawBitmap(dc, 0, 0, picture));  // a picture gone draws nothing
    EXPECT_FALSE(FillRectColor(dc, nullptr, 0));
    EXPECT_FALSE(qelwin32::SavePng(w, root_ + "/missing/folder/w.png"));  // nowhere to write it
    DestroyWindow(w);
    EXPECT_FALSE(FillRectColor(dc, &past, 0));
    EXPECT_FALSE(qelwin32::Snapshot(w, &snap));
    // A window of no height, or of no width, has no pixels, and no picture is saved of it.
    for (const auto& [width, height] : {std::pair{3, 0}, std::pair{0, 3}}) {
        HWND flat = CreateWindowExA(0, "LayerTestWnd", "flat", 0, 0, 0, width, height, nullptr, 0, nullptr);
        ASSERT_NE(flat, nullptr);
        ASSERT_TRUE(qelwin32::Snapshot(flat, &snap));
        EXPECT_EQ(std::pair(snap.width, snap.height), std::pair(width, height));
        EXPECT_TRUE(snap.pixels.empty()) << width;
        EXPECT_FALSE(qelwin32::SavePng(flat, root_ + "/flat.png")) << width;
        EXPECT_FALSE(Exists(root_ + "/flat.png")) << width;
        DestroyWindow(flat);
    }
}

// A progress bar keeps its range, position and colour, and each change answers what it replaced.
TEST_F(LayerTest, ProgressBarAnswersWhatEachChangeReplaced) {
    HWND bar = CreateWindowExA(0, "msctls_progress32", nullptr, 0, 0, 0, 50, 8, nullptr, 0, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(SendMessageA(bar, PBM_SETRANGE, 0, MAKELONG(5, 300)), MAKELONG(0, 100));  // where a bar starts
    EXPECT_EQ(SendMessageA(bar, PBM_GETRANGE, TRUE, 0), 5);
    EXPECT_EQ(SendMessageA(bar, PBM_GETRANGE, FALSE, 0), 300);
    EXPECT_EQ(SendMessageA(bar, PBM_SETRANGE, 0, MAKELONG(7, 90)), MAKELONG(5, 300));
    EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 40, 0), 0);
    EXPECT_EQ(SendMessageA(bar, PBM_SETPOS, 60, 0), 40);
    EXPECT_EQ(SendMessageA(bar, PBM_GETPOS, 0, 0), 60);
    SendMessageA(bar, PBM_SETBARCOLOR, 0, RGB(1, 2, 3));
    EXPECT_EQ(SendMessageA(bar, PBM_SETBARCOLOR, 0, RGB(4, 5, 6)), static_cast<LRESULT>(RGB(1, 2, 3)));
    EXPECT_EQ(SendMessageA(bar, 0x040F, 0, 0), static_cast<LRESULT>(RGB(4, 5, 6)));  // read back
    // Any other message has the default handling.
    EXPECT_EQ(SendMessageA(bar, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("half")), TRUE);
    char text[8] = {};
    EXPECT_EQ(GetWindowTextA(bar, text, sizeof text), 4);
    EXPECT_STREQ(text, "half");
    EXPECT_EQ(SendMessageA(bar, WM_CLOSE, 0, 0), 0);
    EXPECT_FALSE(IsWindow(bar));
}

// A timer of another thread's window is that thread's to take, though it is due.
TEST_F(LayerTest, AnotherThreadsTimerIsNotTaken) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    std::promise<HWND> made;
    std::promise<void> done;
    std::thread other([&] {
        HWND w = CreateWindowExA(0, "LayerTestWnd", "there", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
        SetTimer(w, 4, 1, nullptr);
        made.set_value(w);
        done.get_future().wait();
        DestroyWindow(w);
    });
    EXPECT_NE(made.get_future().get(), nullptr);  // its thread goes on to its end either way
    Sleep(20);                                     // its timer is due
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    done.set_value();
    other.join();
}

// A wait without end wakes for a timer that falls due, though nothing else tells it to.
TEST_F(LayerTest, AnEndlessWaitWakesForATimer) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    HWND w = CreateWindowExA(0, "LayerTestWnd", "w", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(w, nullptr);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);  // the first paint
    ASSERT_EQ(SetTimer(w, 3, 20, nullptr), 3u);
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, INFINITE, QS_ALLINPUT), WAIT_OBJECT_0);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.wParam, 3u);
    KillTimer(w, 3);
    DestroyWindow(w);
}

// A timer's message comes a whole period after it is set, and a period after each one taken,
// until the timer is killed.
TEST_F(LayerTest, TimerFiresAtItsPeriodAndNotBefore) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    qelwin32::DriveTickCount(50000);  // stands still but for Sleep
    HWND w = CreateWindowExA(0, "LayerTestWnd", "w", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(w, nullptr);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);  // the first paint
    ASSERT_EQ(SetTimer(w, 7, 100, nullptr), 7u);
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << round;
        Sleep(99);
        EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << round;
        Sleep(1);
        ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) << round;
        EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER)) << round;
        EXPECT_EQ(msg.wParam, 7u) << round;
    }
    // Set again, the timer takes the new period in place of the old: one message, at the new one.
    // Another timer of the window keeps its own.
    ASSERT_EQ(SetTimer(w, 8, 150, nullptr), 8u);
    ASSERT_EQ(SetTimer(w, 7, 30, nullptr), 7u);
    Sleep(29);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    Sleep(1);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    Sleep(70);  // where the old period would have ended
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);  // the new period's second message, not also the old one's
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    // A wait wakes for a timer due, and not before; a look that leaves the message, or one for
    // another window, leaves the timer due.
    HWND other = CreateWindowExA(0, "LayerTestWnd", "other", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(other, nullptr);
    while (PeekMessageA(&msg, other, WM_PAINT, WM_PAINT, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(29);
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT), static_cast<DWORD>(WAIT_TIMEOUT));
    Sleep(1);
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT), WAIT_OBJECT_0);
    EXPECT_FALSE(PeekMessageA(&msg, other, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_CREATE, WM_CREATE, PM_NOREMOVE));  // not a timer's number
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.hwnd, w);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    // A timer killed sends no more, and the other comes at its own time; one the window does not
    // have, or a window gone, kills none.
    EXPECT_FALSE(KillTimer(w, 9));
    EXPECT_TRUE(KillTimer(w, 7));
    EXPECT_FALSE(KillTimer(w, 7));
    Sleep(60);
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(std::tuple(msg.hwnd, msg.message, msg.wParam), std::tuple(w, static_cast<UINT>(WM_TIMER), WPARAM{8}));
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_TRUE(KillTimer(w, 8));
    EXPECT_EQ(SetTimer(w, 0, 10, nullptr), 0u);
    DestroyWindow(other);
    DestroyWindow(w);
    EXPECT_FALSE(KillTimer(w, 7));
    EXPECT_EQ(SetTimer(w, 7, 10, nullptr), 0u);  // a window gone takes none
    qelwin32::DriveTickCount(0);
}

// Sends back to the window named in lParam, as a window of another thread may while it is sent to.
LRESULT BounceProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_APP + 5) return SendMessageA(reinterpret_cast<HWND>(lp), WM_APP + 2, wp, 0) + 1;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// A message sent to another thread's window waits for its answer, answering what that thread
// sends back meanwhile; one sent to a thread that ends without taking it answers 0.
TEST_F(LayerTest, SentMessagesWaitForTheOtherThreadAndAnswerItsSends) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    RegisterWindowProc("LayerBounceWnd", BounceProc);
    HWND here = CreateWindowExA(0, "LayerTestWnd", "here", 0, 0, 0, 1, 1, nullptr, 0, nullptr);
    ASSERT_NE(here, nullptr);
    struct Shared {
        std::atomic<HWND> there{nullptr};
        std::atomic<bool> left{false}, go{false};
    } shared;
    DWORD id = 0;
    HANDLE t = CreateThread(nullptr, 0, [](void* arg) -> DWORD {
        auto* s = static_cast<Shared*>(arg);
        s->there = CreateWindowExA(0, "LayerBounceWnd", "there", 0, 0, 0, 1, 1, nullptr, 0, nullptr);
        MSG m;
        while (GetMessageA(&m, nullptr, 0, 0) > 0) DispatchMessageA(&m);
        s->left = true;  // takes nothing more
        while (!s->go) Sleep(1);
        return 0;
    }, &shared, 0, &id);
    ASSERT_NE(t, nullptr);
    while (!shared.there) Sleep(1);
    EXPECT_EQ(SendMessageA(shared.there, WM_APP + 5, 10, reinterpret_cast<LPARAM>(here)), 21);
    ASSERT_TRUE(PostThreadMessageA(id, WM_QUIT, 0, 0));
    while (!shared.left) Sleep(1);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        shared.go = true;
    });
    EXPECT_EQ(SendMessageA(shared.there, WM_APP + 2, 5, 0), 0);  // its thread ended first
    release.join();
    EXPECT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
    CloseHandle(t);
    DestroyWindow(here);
}

// A message sent to a window of one's own thread is a plain call: it does not wait behind what
// another thread has sent meanwhile, which is answered once this thread takes its messages.
TEST_F(LayerTest, AMessageSentToOnesOwnWindowIsCalledAtOnce) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    HWND here = CreateWindowExA(0, "LayerTestWnd", "here", 0, 0, 0, 1, 1, nullptr, 0, nullptr);
    ASSERT_NE(here, nullptr);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);  // the first paint
    g_seen = 0;
    std::atomic<LRESULT> answer{-1};
    std::thread other([&] { answer = SendMessageA(here, WM_APP + 1, 7, 0); });
    EXPECT_EQ(MsgWaitForMultipleObjects(0, nullptr, FALSE, 5000, QS_ALLINPUT), WAIT_OBJECT_0);  // it has sent
    EXPECT_EQ(SendMessageA(here, WM_APP + 2, 4, 0), 8);
    EXPECT_EQ(g_seen, 0);  // the other thread's message still waits
    EXPECT_EQ(answer, -1);
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));  // answered on the way, nothing posted
    other.join();
    EXPECT_EQ(g_seen, 7);
    EXPECT_EQ(answer, 0);
    DestroyWindow(here);
}

std::atomic<int> g_paints{0};

LRESULT PaintCountingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_PAINT) ++g_paints;
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// A window shown from another thread wakes its own thread's loop to paint it, though that loop
// has no timer to wake it.
TEST_F(LayerTest, AWindowShownFromAnotherThreadIsPaintedByItsOwn) {
    RegisterWindowProc("LayerTestPaints", PaintCountingProc);
    g_paints = 0;
    std::atomic<HWND> there{nullptr};
    DWORD id = 0;
    HANDLE t = CreateThread(nullptr, 0, [](void* arg) -> DWORD {
        auto* made = static_cast<std::atomic<HWND>*>(arg);
        *made = CreateWindowExA(0, "LayerTestPaints", "there", 0, 0, 0, 4, 4, nullptr, 0, nullptr);
        MSG m;
        while (GetMessageA(&m, nullptr, 0, 0) > 0) DispatchMessageA(&m);
        return 0;
    }, &there, 0, &id);
    ASSERT_NE(t, nullptr);
    const auto painted = [](int times) {
        for (int i = 0; i < 5000 && g_paints < times; ++i) Sleep(1);
        return g_paints.load();
    };
    ASSERT_EQ(painted(1), 1);  // its first paint
    Sleep(50);  // the loop is waiting again
    EXPECT_FALSE(ShowWindow(there, SW_SHOWNORMAL));
    EXPECT_EQ(painted(2), 2);
    ASSERT_TRUE(PostThreadMessageA(id, WM_QUIT, 0, 0));
    EXPECT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
    CloseHandle(t);
}

TEST_F(LayerTest, ThreadQueueExistsBeforeTheThreadRuns) {
    RegisterWindowProc("LayerTestWnd", CountingProc);
    struct Shared {
        std::atomic<HWND> window{nullptr};
        std::atomic<bool> quitSeen{false};
    } shared;
    DWORD id = 0;
    HANDLE t = CreateThread(nullptr, 0, [](void* arg) -> DWORD {
        auto* s = static_cast<Shared*>(arg);
        Sleep(20);  // the quit below is posted before this thread looks at its queue
        s->window = CreateWindowExA(0, "LayerTestWnd", "t", 0, 0, 0, 1, 1, nullptr, 0, nullptr);
        MSG m;
        while (GetMessageA(&m, nullptr, 0, 0) > 0) DispatchMessageA(&m);
        s->quitSeen = true;
        return 7;
    }, &shared, 0, &id);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(PostThreadMessageA(id, WM_QUIT, 0, 0));
    EXPECT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
    EXPECT_TRUE(shared.quitSeen);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_FALSE(GetExitCodeThread(t, nullptr));  // nowhere to put it
    EXPECT_FALSE(IsWindow(shared.window));  // windows end with their thread
    EXPECT_FALSE(PostThreadMessageA(id, WM_APP, 0, 0));  // its queue went with it
    CloseHandle(t);
}

TEST_F(LayerTest, ProcessStartsWithArgvAndOwnDirectoryAndReportsExit) {
    const std::string out = root_ + "/out.txt";
    HANDLE p =
        qelwin32::StartProcess("/bin/sh", {"-c", "pwd; echo \"$0\" ; echo not kept >&2; exit 3", "a b;c"}, root_, out);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(WaitForSingleObject(p, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(p, &code));
    EXPECT_EQ(code, 3u);
    EXPECT_EQ(ReadFile(out), std::filesystem::canonical(root_).string() + "\na b;c\n");
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);  // the child's output is ours alone
    EXPECT_TRUE(CloseHandle(p));
    EXPECT_FALSE(CloseHandle(p));  // a handle is closed once: then it is no handle
    EXPECT_FALSE(GetExitCodeProcess(p, &code));
    // It reads nothing of this program's input.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    ASSERT_EQ(::write(pipeFds[1], "ours\n", 5), 5);
    ::close(pipeFds[1]);
    const int savedIn = ::dup(0);
    ::dup2(pipeFds[0], 0);
    ::close(pipeFds[0]);
    const std::string read = root_ + "/read.txt";
    p = qelwin32::StartProcess("/bin/cat", {}, root_, read);
    ::dup2(savedIn, 0);
    ::close(savedIn);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(WaitForSingleObject(p, 10000), WAIT_OBJECT_0);
    CloseHandle(p);
    EXPECT_EQ(ReadFile(read), "");
    // Its errors have somewhere to go: a write to them succeeds.
    const std::string after = root_ + "/after.txt";
    p = qelwin32::StartProcess("/bin/sh", {"-c", "echo lost >&2 && echo written"}, root_, after);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(WaitForSingleObject(p, 10000), WAIT_OBJECT_0);
    CloseHandle(p);
    EXPECT_EQ(ReadFile(after), "written\n");
    // It holds none of this program's files: only its input, output and errors.
    const int held = ::open("/dev/null", O_RDONLY);  // a file of ours, open while the child starts
    ASSERT_GE(held, 3);
    const std::string files = root_ + "/files.txt";
    p = qelwin32::StartProcess(
        "/bin/sh", {"-c", "for f in 0 1 2 \"$0\"; do test -e /proc/$$/fd/$f && echo $f; done", std::to_string(held)},
        root_, files);
    ::close(held);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(WaitForSingleObject(p, 10000), WAIT_OBJECT_0);
    CloseHandle(p);
    EXPECT_EQ(ReadFile(files), "0\n1\n2\n");
    EXPECT_EQ(qelwin32::StartProcess("sh", {}, root_), nullptr);  // no search of PATH
    EXPECT_EQ(qelwin32::StartProcess(root_ + "/missing", {}, root_), nullptr);
    // Without a file for it, what the child writes goes nowhere: not to this program's output.
    const std::string ours = root_ + "/ours.txt";
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = ::dup(1), savedErr = ::dup(2);
    const int file = ::open(ours.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, 1);
    ::dup2(file, 2);
    p = qelwin32::StartProcess("/bin/sh", {"-c", "echo out; echo err >&2"}, root_);
    const DWORD waited = p ? WaitForSingleObject(p, 10000) : WAIT_FAILED;
    ::dup2(savedOut, 1);
    ::dup2(savedErr, 2);
    for (const int fd : {file, savedOut, savedErr}) ::close(fd);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(waited, WAIT_OBJECT_0);
    CloseHandle(p);
    EXPECT_EQ(ReadFile(ours), "");
}

// A signal that interrupts the wait for a child loses neither its end nor its exit code.
TEST_F(LayerTest, ProcessEndIsSeenThroughSignalsThatInterruptTheWait) {
    struct sigaction quiet {}, was {};
    quiet.sa_handler = [](int) {};
    sigemptyset(&quiet.sa_mask);
    quiet.sa_flags = 0;  // not restarted: the wait it lands in fails with EINTR
    ASSERT_EQ(::sigaction(SIGUSR1, &quiet, &was), 0);
    const auto tasks = [] {
        std::set<pid_t> ids;
        for (const auto& t : std::filesystem::directory_iterator("/proc/self/task"))
            ids.insert(static_cast<pid_t>(std::stoi(t.path().filename().string())));
        return ids;
    };
    const std::set<pid_t> before = tasks();
    HANDLE p = qelwin32::StartProcess("/bin/sh", {"-c", "sleep 0.5; exit 7"}, root_);
    ASSERT_NE(p, nullptr);
    std::vector<pid_t> waiters;
    for (pid_t t : tasks())
        if (!before.count(t)) waiters.push_back(t);
    EXPECT_FALSE(waiters.empty());  // the thread that waits for it
    for (int i = 0; i < 15; ++i) {
        for (pid_t t : waiters) ::syscall(SYS_tgkill, ::getpid(), t, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(WaitForSingleObject(p, 10000), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(p, &code));
    EXPECT_EQ(code, 7u);
    CloseHandle(p);
    ::sigaction(SIGUSR1, &was, nullptr);
}

// The machine's memory, whole and free, as the system counts it; nowhere to put it is no fault.
TEST_F(LayerTest, MemoryStatusTellsTheMachinesMemory) {
    MEMORYSTATUS status;
    std::memset(&status, 0x5A, sizeof status);
    GlobalMemoryStatus(&status);
    struct sysinfo info {};
    ASSERT_EQ(::sysinfo(&info), 0);
    EXPECT_EQ(status.dwLength, sizeof status);
    EXPECT_EQ(status.dwTotalPhys, static_cast<uint64_t>(info.totalram) * info.mem_unit);
    EXPECT_GT(status.dwAvailPhys, 0u);
    EXPECT_LE(status.dwAvailPhys, status.dwTotalPhys);
    EXPECT_LE(status.dwMemoryLoad, 100u);  // a share, whatever the block held before
    GlobalMemoryStatus(nullptr);
}

TEST_F(LayerTest, MsgWaitWakesForAMessageTheProcessEndOrItsTime) {
    // The child runs until it is told to end (bounded), so the message and the time are seen
    // first however slowly this test is scheduled.
    HANDLE p = qelwin32::StartProcess(
        "/bin/sh", {"-c", "i=0; while [ ! -e end ] && [ $i -lt 6000 ]; do sleep 0.01; i=$((i+1)); done"}, root_);
    ASSERT_NE(p, nullptr);
    PostThreadMessageA(GetCurrentThreadId(), WM_APP, 0, 0);
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &p, FALSE, INFINITE, QS_ALLINPUT), WAIT_OBJECT_0 + 1);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(WaitForSingleObject(p, 20), static_cast<DWORD>(WAIT_TIMEOUT));  // still running
    // With neither, a wait of a time ends when that time has passed.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &p, FALSE, 50, QS_ALLINPUT), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    WriteFile(root_ + "/end", "");
    EXPECT_EQ(MsgWaitForMultipleObjects(1, &p, FALSE, INFINITE, QS_ALLINPUT), WAIT_OBJECT_0);
    CloseHandle(p);
}

TEST_F(LayerTest, HttpGivesStatusHeadersAndBodyAndEndsAStalledTransfer) {
    TestHttpServer server;
    Script s;
    s.body = std::string(5000, 'b');
    // A header sent twice is read from its first line, as the system reads it.
    s.extraHeaders = "Last-Modified: Wed, 02 Dec 2026 11:00:00 GMT\r\n";
    server.Serve("/file", s);
    Script stalled;
    stalled.body = std::string(100, 's');
    stalled.chunk = 10;
    stalled.pauseMs = 30000;
    server.Serve("/stalled", stalled);
    qelwin32::SetHttpStallTimeout(1);
    HINTERNET session = InternetOpenA("agent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(InternetOpenUrlA(session, "ftp://127.0.0.1/file", nullptr, 0, 0, 0), nullptr);
    // A web address is known by how it starts, whatever it holds further on.
    HINTERNET nested =
        InternetOpenUrlA(session, server.Url("/nested?next=http://elsewhere/").c_str(), nullptr, 0, 0, 0);
    EXPECT_NE(nested, nullptr);
    InternetCloseHandle(nested);
    EXPECT_EQ(InternetOpenUrlA(session, nullptr, nullptr, 0, 0, 0), nullptr);
    EXPECT_EQ(InternetOpenUrlA(reinterpret_cast<HINTERNET>(&session), server.Url("/file").c_str(), nullptr, 0, 0, 0),
              nullptr);  // no session of the layer's
    HINTERNET r = InternetOpenUrlA(session, server.Url("/file").c_str(), "X-Test: 1\r\n", static_cast<DWORD>(-1), 0, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(HeaderOf(r, HTTP_QUERY_STATUS_CODE), "200");
    EXPECT_EQ(HeaderOf(r, HTTP_QUERY_CONTENT_LENGTH), "5000");
    EXPECT_EQ(HeaderOf(r, HTTP_QUERY_LAST_MODIFIED), "Tue, 01 Dec 2026 10:00:00 GMT");
    char text[64];
    EXPECT_FALSE(HttpQueryInfoA(r, HTTP_QUERY_STATUS_CODE, text, nullptr, nullptr));  // no length
    DWORD len = 3;
    std::memset(text, '#', sizeof text);
    EXPECT_FALSE(HttpQueryInfoA(r, HTTP_QUERY_LAST_MODIFIED, text, &len, nullptr));  // does not fit
    EXPECT_EQ(len, sizeof "Tue, 01 Dec 2026 10:00:00 GMT");                          // the room it needs
    EXPECT_EQ(std::string(text, sizeof text), std::string(sizeof text, '#'));        // and nothing is written
    // A value fits in its length and the terminator, not in one less.
    for (const auto& [room, fits] : {std::pair{DWORD{5}, true}, std::pair{DWORD{4}, false}}) {
        len = room;
        std::memset(text, '#', sizeof text);
        EXPECT_EQ(HttpQueryInfoA(r, HTTP_QUERY_CONTENT_LENGTH, text, &len, nullptr), fits ? TRUE : FALSE) << room;
        EXPECT_EQ(len, fits ? 4u : 5u) << room;
        EXPECT_EQ(std::string(text, 6), fits ? std::string("5000\0#", 6) : "######") << room;  // nothing past it
    }
    len = sizeof text;
    EXPECT_FALSE(HttpQueryInfoA(r, 9999, text, &len, nullptr));  // no header the layer knows
    len = 0;
    EXPECT_FALSE(HttpQueryInfoA(r, HTTP_QUERY_CONTENT_LENGTH, text, &len, nullptr));
    std::string body;
    char block[4096];
    DWORD got = 7;
    // A read with nowhere to put the data or its count, or of no request, reads nothing.
    EXPECT_FALSE(InternetReadFile(r, nullptr, sizeof block, &got));
    EXPECT_FALSE(InternetReadFile(r, block, sizeof block, nullptr));
    EXPECT_FALSE(InternetReadFile(session, block, sizeof block, &got));
    EXPECT_EQ(got, 7u);
    while (InternetReadFile(r, block, sizeof block, &got) && got) body.append(block, got);
    EXPECT_EQ(body, s.body);
    EXPECT_EQ(server.RequestsFor("/file").at(0).headers.at("x-test"), "1");
    EXPECT_TRUE(InternetCloseHandle(r));
    // A request closed is no request: it reads nothing, tells nothing and is not closed again.
    EXPECT_FALSE(InternetReadFile(r, block, sizeof block, &got));
    EXPECT_EQ(HeaderOf(r, HTTP_QUERY_STATUS_CODE), "<none>");
    EXPECT_FALSE(InternetCloseHandle(r));
    // A length other than -1 counts the characters sent: none for 0.
    for (const auto& [length, sent] :
         {std::pair{DWORD{0}, 0u}, std::pair{DWORD{9}, 1u}, std::pair{DWORD{11}, 1u}, std::pair{DWORD{21}, 2u}}) {
        r = InternetOpenUrlA(session, server.Url("/counted").c_str(), "X-Test: 1\r\nX-More: 22\r\n", length, 0, 0);
        ASSERT_NE(r, nullptr) << length;
        EXPECT_EQ(HeaderOf(r, HTTP_QUERY_STATUS_CODE), "404") << length;
        const auto headers = server.RequestsFor("/counted").back().headers;
        EXPECT_EQ(headers.count("x-test") + headers.count("x-more"), sent) << length;
        if (sent == 2) {
            EXPECT_EQ(headers.at("x-more"), "22");
        }
        InternetCloseHandle(r);
    }
    // Either flag asks every cache on the way for a fresh copy; none leaves caches alone.
    for (const DWORD flags : {INTERNET_FLAG_RELOAD, INTERNET_FLAG_PRAGMA_NOCACHE, DWORD{0}}) {
        r = InternetOpenUrlA(session, server.Url("/file").c_str(), nullptr, 0, flags, 0);
        ASSERT_NE(r, nullptr) << flags;
        const auto headers = server.RequestsFor("/file").back().headers;
        const auto header = [&](const char* name) { return headers.count(name) ? headers.at(name) : "<none>"; };
        EXPECT_EQ(header("pragma"), flags ? "no-cache" : "<none>") << flags;
        EXPECT_EQ(header("cache-control"), flags ? "no-cache" : "<none>") << flags;
        InternetCloseHandle(r);
    }
    // A body not read is held back: the transfer waits once a bounded part of it is taken.
    Script large;
    large.body = std::string(48 << 20, 'l');
    large.chunk = 64 << 10;
    server.Serve("/large", large);
    const uint64_t before = server.BodyBytesSent();
    r = InternetOpenUrlA(session, server.Url("/large").c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(r, nullptr);
    uint64_t taken = 0;
    for (int still = 0, i = 0; still < 3 && i < 100; ++i) {  // until it has stood still for a while
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const uint64_t now = server.BodyBytesSent() - before;
        still = now == taken ? still + 1 : 0;
        taken = now;
    }
    EXPECT_LT(taken, uint64_t{24} << 20);  // the layer's part and the sockets' buffers, not the whole
    InternetCloseHandle(r);
    // Read as it comes, a body many times the part held back arrives whole and in order.
    Script whole;
    for (int i = 0; i < (4 << 20); ++i) whole.body += static_cast<char>('a' + i % 23);
    whole.chunk = 64 << 10;
    server.Serve("/whole", whole);
    r = InternetOpenUrlA(session, server.Url("/whole").c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(r, nullptr);
    std::string read;
    while (InternetReadFile(r, block, sizeof block, &got) && got) read.append(block, got);
    EXPECT_TRUE(read == whole.body) << read.size();
    InternetCloseHandle(r);
    r = InternetOpenUrlA(session, server.Url("/stalled").c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(r, nullptr);
    bool failed = false;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 1000 && !failed; ++i) {
        if (!InternetReadFile(r, block, sizeof block, &got)) failed = true;
        else if (!got) break;
    }
    EXPECT_TRUE(failed);  // ended by the stall, not counted as complete
    // Ended after the second set, far short of the thirty a transfer is given otherwise.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // A server that is not there answers no request.
    const int closed = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(closed, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ASSERT_EQ(::bind(closed, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::getsockname(closed, reinterpret_cast<sockaddr*>(&address), &size), 0);
    ::close(closed);  // its port, now with no one listening
    EXPECT_EQ(InternetOpenUrlA(session, ("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/").c_str(),
                               nullptr, 0, 0, 0),
              nullptr);
    InternetCloseHandle(r);
    EXPECT_TRUE(InternetCloseHandle(session));
    EXPECT_FALSE(InternetCloseHandle(session));  // closed already
    qelwin32::SetHttpStallTimeout(30);
}

// A bare name is looked for in the library folder set, then in each folder of the library path in
// turn (empty parts skipped), then here; as its name ending in .so, with lib before it, or as it
// is. A name with a folder is looked for there alone.
TEST_F(LayerTest, LibrariesAreLookedForInTheirFolderThenAlongThePathThenHere) {
    const std::string set = root_ + "/set", empty = root_ + "/empty", path = root_ + "/path", here = root_ + "/here";
    for (const std::string& dir : {set, path, here}) {
        WriteFile(dir + "/found.so", dir);
        WriteFile(dir + "/libprefixed.so", dir);
    }
    WriteFile(empty + "/other.so", "");
    WriteFile(path + "/plain.bin", "");
    ASSERT_EQ(::chdir(here.c_str()), 0);
    const char* was = std::getenv("QEL_LIBRARY_PATH");
    const std::optional<std::string> before = was ? std::optional<std::string>(was) : std::nullopt;
    ::setenv("QEL_LIBRARY_PATH", (":" + empty + "::" + path + ":").c_str(), 1);
    const auto found = [](const std::string& name) {
        char resolved[4096];
        return std::string(qelwin32::ResolveLibrary(name.c_str(), resolved, sizeof resolved));
    };
    SetDllDirectoryA(set.c_str());
    EXPECT_EQ(found("found"), set + "/found.so");
    EXPECT_EQ(found("prefixed.DLL"), set + "/libprefixed.so");
    SetDllDirectoryA(nullptr);
    EXPECT_EQ(found("found.dll"), path + "/found.so");
    EXPECT_EQ(found("plain.bin"), path + "/plain.bin");
    EXPECT_EQ(found("etc"), "");  // an empty part is no folder, not the root
    ::setenv("QEL_LIBRARY_PATH", empty.c_str(), 1);
    EXPECT_EQ(found("found"), here + "/found.so");
    EXPECT_EQ(found("missing"), "");
    EXPECT_EQ(found(""), "");
    EXPECT_EQ(found(path + "/found"), path + "/found.so");
    EXPECT_EQ(found(path + "/prefixed.dll"), path + "/libprefixed.so");
    EXPECT_EQ(found(empty + "/found"), "");  // not looked for elsewhere
    WriteFile(empty + "/sub/deep.so", "");
    EXPECT_EQ(found("sub/deep"), "");  // nor a relative one: here has no sub/deep, the path is not searched
    WriteFile(path + "/both", "");
    WriteFile(path + "/both.so", "");
    EXPECT_EQ(found(path + "/both"), path + "/both");  // a file of the very name comes first
    char cut[8];
    std::memset(cut, 'x', sizeof cut);
    EXPECT_EQ(std::string(qelwin32::ResolveLibrary("found", cut, sizeof cut)), (here + "/found.so").substr(0, 7))
        << "cut to the room, and terminated";
    std::memset(cut, 'x', sizeof cut);
    EXPECT_STREQ(qelwin32::ResolveLibrary(nullptr, cut, sizeof cut), "");  // no name finds nothing
    EXPECT_STREQ(qelwin32::ResolveLibrary("found", nullptr, 0), "");  // nowhere to put it
    EXPECT_STREQ(qelwin32::ResolveLibrary("found", nullptr, 64), "");
    char kept[8] = "kept";
    EXPECT_STREQ(qelwin32::ResolveLibrary("found", kept, 0), "");
    EXPECT_STREQ(kept, "kept");
    if (before) ::setenv("QEL_LIBRARY_PATH", before->c_str(), 1);
    else ::unsetenv("QEL_LIBRARY_PATH");
}

TEST_F(LayerTest, SystemLibrariesAreLookedForInTheSystemFolderOnly) {
    const std::string here = root_ + "/here";
    CopyFile(SystemStandInFolder() + "/ieframe.so", here + "/ieframe.so");
    ASSERT_EQ(::chdir(here.c_str()), 0);
    SetDllDirectoryA(here.c_str());
    HMODULE plain = LoadLibraryA("ieframe.dll");  // the ordinary search finds the look-alike
    EXPECT_NE(plain, nullptr);
    FreeLibrary(plain);
    plain = LoadLibraryExA("ieframe.dll", nullptr, 0);  // so does one that does not ask for the system's
    EXPECT_NE(plain, nullptr);
    FreeLibrary(plain);
    EXPECT_EQ(LoadLibraryExA("ieframe.dll", reinterpret_cast<HANDLE>(1), 0), nullptr);  // no file handles
    EXPECT_EQ(LoadLibraryExA(nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(LoadLibraryExA("ieframe.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), nullptr);
    qelwin32::SetSystemFolder(SystemStandInFolder());
    char folder[8];
    EXPECT_EQ(GetSystemDirectoryA(folder, sizeof folder), SystemStandInFolder().size() + 1);  // too small
    char whole[4096];
    const UINT length = static_cast<UINT>(SystemStandInFolder().size());
    std::memset(whole, 'x', sizeof whole);
    EXPECT_EQ(GetSystemDirectoryA(whole, length), length + 1);  // one short of the terminator
    EXPECT_EQ(whole[0], 'x');
    EXPECT_EQ(GetSystemDirectoryA(whole, length + 1), length);  // exactly the room
    EXPECT_EQ(whole, SystemStandInFolder());
    EXPECT_EQ(whole[length + 1], 'x');  // and nothing past it
    EXPECT_EQ(GetSystemDirectoryA(nullptr, sizeof whole), length + 1);
    EXPECT_EQ(GetSystemDirectoryA(whole, sizeof whole), SystemStandInFolder().size());
    EXPECT_EQ(whole, SystemStandInFolder());
    HMODULE system = LoadLibraryExA("ieframe.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    ASSERT_NE(system, nullptr);
    EXPECT_NE(GetProcAddress(system, "IEIsProtectedModeProcess"), nullptr);
    FreeLibrary(system);
    // Only a bare name: a path, even one into the system folder, is refused.
    EXPECT_EQ(LoadLibraryExA((SystemStandInFolder() + "/ieframe.dll").c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32),
              nullptr);
    EXPECT_EQ(LoadLibraryExA("../system/ieframe.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), nullptr);
    // A system folder that is no full path names none, though a folder of that name lies here.
    ASSERT_EQ(::chdir(root_.c_str()), 0);
    qelwin32::SetSystemFolder("here");
    EXPECT_EQ(LoadLibraryExA("ieframe.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), nullptr);
}

// A redirect the layer follows itself stays on the web: one to another scheme is not taken, and
// nothing connects to where it points.
TEST_F(LayerTest, HttpFollowsRedirectsOnlyToTheWeb) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    TestHttpServer server;
    Script away;
    away.redirectTo = "ftp://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/file";
    server.Serve("/away", away);
    HINTERNET session = InternetOpenA("agent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    ASSERT_NE(session, nullptr);
    HINTERNET r = InternetOpenUrlA(session, server.Url("/away").c_str(), nullptr, 0, 0, 0);
    pollfd waiting{listener, POLLIN, 0};
    EXPECT_EQ(::poll(&waiting, 1, 300), 0);  // no one came
    ::close(listener);                        // a transfer that did come would end here
    if (r) InternetCloseHandle(r);
    InternetCloseHandle(session);
    EXPECT_EQ(server.RequestsFor("/away").size(), 1u);
}

TEST_F(LayerTest, HttpLeavesRedirectsToTheCallerWhenAsked) {
    TestHttpServer server;
    Script target;
    target.body = "moved here";
    server.Serve("/new/file", target);
    Script moved;
    moved.redirectTo = "../new/file";
    server.Serve("/old/file", moved);
    HINTERNET session = InternetOpenA("agent", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    ASSERT_NE(session, nullptr);
    HINTERNET r = InternetOpenUrlA(session, server.Url("/old/file").c_str(), nullptr, 0, INTERNET_FLAG_NO_AUTO_REDIRECT, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(HeaderOf(r, HTTP_QUERY_STATUS_CODE), "302");
    EXPECT_EQ(HeaderOf(r, HTTP_QUERY_LOCATION), "../new/file");
    InternetCloseHandle(r);
    EXPECT_TRUE(server.RequestsFor("/new/file").empty());  // not followed
    char text[256];
    DWORD len = sizeof text;
    ASSERT_TRUE(InternetCombineUrlA(server.Url("/old/file").c_str(), "../new/file", text, &len, 0));
    EXPECT_EQ(text, server.Url("/new/file"));
    EXPECT_EQ(len, server.Url("/new/file").size());
    len = sizeof text;
    ASSERT_TRUE(InternetCombineUrlA(server.Url("/a/b").c_str(), "https://other.example:8443/x?y", text, &len, 0));
    EXPECT_STREQ(text, "https://other.example:8443/x?y");
    len = 5;
    EXPECT_FALSE(InternetCombineUrlA(server.Url("/a/b").c_str(), "c", text, &len, 0));  // does not fit
    EXPECT_EQ(len, server.Url("/a/c").size() + 1);
    // The address fits in its length and the terminator, not in one less; no buffer asks the room.
    const DWORD room = static_cast<DWORD>(server.Url("/a/c").size() + 1);
    for (const auto& [given, fits] : {std::pair{room, true}, std::pair{room - 1, false}}) {
        len = given;
        EXPECT_EQ(InternetCombineUrlA(server.Url("/a/b").c_str(), "c", text, &len, 0), fits ? TRUE : FALSE) << given;
        EXPECT_EQ(len, fits ? room - 1 : room) << given;
        if (fits) {
            EXPECT_EQ(text, server.Url("/a/c"));
        }
    }
    len = sizeof text;
    EXPECT_FALSE(InternetCombineUrlA(server.Url("/a/b").c_str(), "c", nullptr, &len, 0));
    EXPECT_EQ(len, room);
    // Without either address, or the room's length, nothing is combined.
    len = sizeof text;
    EXPECT_FALSE(InternetCombineUrlA(nullptr, "c", text, &len, 0));
    EXPECT_FALSE(InternetCombineUrlA(server.Url("/a/b").c_str(), nullptr, text, &len, 0));
    EXPECT_FALSE(InternetCombineUrlA(server.Url("/a/b").c_str(), "c", text, nullptr, 0));
    // A base, or a step from it, that is no address combines to nothing.
    EXPECT_FALSE(InternetCombineUrlA("no address", "c", text, &len, 0));
    EXPECT_FALSE(InternetCombineUrlA(server.Url("/a/b").c_str(), "http://[::1", text, &len, 0));
    EXPECT_EQ(len, sizeof text);
    r = InternetOpenUrlA(session, server.Url("/old/file").c_str(), nullptr, 0, 0, 0);  // followed by default
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(HeaderOf(r, HTTP_QUERY_STATUS_CODE), "200");
    EXPECT_EQ(HeaderOf(r, HTTP_QUERY_LOCATION), "<none>");  // the headers are the last answer's alone
    EXPECT_EQ(HeaderOf(r, HTTP_QUERY_CONTENT_LENGTH), "10");
    InternetCloseHandle(r);
    // Five hops are followed, a sixth is not: its answer is the request's, and it reads as failed.
    for (int i = 1; i <= 6; ++i) {
        Script hop;
        hop.redirectTo = i < 6 ? "/hop/" + std::to_string(i + 1) : "/new/file";
        server.Serve("/hop/" + std::to_string(i), hop);
    }
    char block[64];
    DWORD got = 0;
    r = InternetOpenUrlA(session, server.Url("/hop/2").c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(HeaderOf(r, HTTP_QUERY_STATUS_CODE), "200");
    ASSERT_TRUE(InternetReadFile(r, block, sizeof block, &got));
    EXPECT_EQ(std::string(block, got), "moved here");
    InternetCloseHandle(r);
    EXPECT_EQ(server.RequestsFor("/new/file").size(), 2u);
    r = InternetOpenUrlA(session, server.Url("/hop/1").c_str(), nullptr, 0, 0, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(HeaderOf(r, HTTP_QUERY_STATUS_CODE), "302");
    EXPECT_EQ(HeaderOf(r, HTTP_QUERY_LOCATION), "/new/file");
    EXPECT_FALSE(InternetReadFile(r, block, sizeof block, &got));
    InternetCloseHandle(r);
    EXPECT_EQ(server.RequestsFor("/hop/6").size(), 2u);
    EXPECT_EQ(server.RequestsFor("/new/file").size(), 2u);  // not asked for again
    InternetCloseHandle(session);
}

// Ends the dialog with ten times the pressed button's id plus the dialog's parameter.
LPARAM g_dialogParam = 0;
INT_PTR EndingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_INITDIALOG) g_dialogParam = lp;
    if (msg != WM_COMMAND) return msg == WM_INITDIALOG;
    EndDialog(hwnd, static_cast<INT_PTR>(LOWORD(wp)) * 10 + g_dialogParam);
    return TRUE;
}

// A modal dialog answers what EndDialog was given; one ended by a quit message answers 0 and
// leaves the quit, with its code, to the loop that owns the thread.
TEST_F(LayerTest, ModalDialogAnswersItsEndAndLeavesAQuitQueued) {
    HMODULE module = LoadLibraryA(QEL_CONTROL_PATH);  // its dialog 1, the About box
    ASSERT_NE(module, nullptr);
    qelwin32::SetDialogHandler([](HWND dialog) { PostMessageA(dialog, WM_COMMAND, 7, 0); });
    EXPECT_EQ(DialogBoxParamA(module, MAKEINTRESOURCEA(1), nullptr, EndingProc, 3), 73);
    qelwin32::SetDialogHandler([](HWND) { PostQuitMessage(9); });
    EXPECT_EQ(DialogBoxParamA(module, MAKEINTRESOURCEA(1), nullptr, EndingProc, 3), 0);
    std::vector<std::pair<WPARAM, LPARAM>> quits;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
        if (msg.message == WM_QUIT) quits.emplace_back(msg.wParam, msg.lParam);
    EXPECT_EQ(quits, (std::vector<std::pair<WPARAM, LPARAM>>{{9, 0}}));
    EXPECT_EQ(DialogBoxParamA(module, MAKEINTRESOURCEA(99), nullptr, EndingProc, 3), -1);  // no such template
    // Enter is the OK button, and Escape or closing the box the cancel, for a procedure that
    // leaves keys and the close alone.
    for (const auto& [msg, key, answer] :
         {std::tuple<UINT, WPARAM, INT_PTR>{WM_KEYDOWN, 0x0D, IDOK * 10 + 3},
          {WM_KEYDOWN, 0x1B, IDCANCEL * 10 + 3},
          {WM_CLOSE, 0, IDCANCEL * 10 + 3}}) {
        qelwin32::SetDialogHandler([msg = msg, key = key](HWND dialog) { PostMessageA(dialog, msg, key, 0); });
        EXPECT_EQ(DialogBoxParamA(module, MAKEINTRESOURCEA(1), nullptr, EndingProc, 3), answer) << msg << " " << key;
    }
    // One whose window goes before it is ended answers 0, and is left waiting on nothing.
    qelwin32::SetDialogHandler([](HWND dialog) { DestroyWindow(dialog); });
    EXPECT_EQ(DialogBoxParamA(module, MAKEINTRESOURCEA(1), nullptr, EndingProc, 3), 0);
    qelwin32::SetDialogHandler(nullptr);
    // With no one to press a button, a modal dialog is cancelled.
    EXPECT_EQ(DialogBoxParamA(module, MAKEINTRESOURCEA(1), nullptr, EndingProc, 3), IDCANCEL * 10 + 3);
    FreeLibrary(module);
}

// Dialog units are the 8-point font's: three halves of a pixel across, thirteen eighths down.
TEST_F(LayerTest, DialogUnitsAreTheFontsPixels) {
    RECT r{10, 8, 12, 16};  // each side's value other along the other axis
    EXPECT_TRUE(MapDialogRect(nullptr, &r));
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right, r.bottom}), (std::vector<LONG>{15, 13, 18, 26}));
    EXPECT_FALSE(MapDialogRect(nullptr, nullptr));
    // A frame with pages but no list of them is refused before anything is shown.
    EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, "None", 0, nullptr, 2, nullptr, 0x409, 0, nullptr), E_POINTER);
    EXPECT_TRUE(Lines("dialog").empty());
}

// Without a folder set, the registry's and the system's are the environment's, else the home's
// (the temporary folder's for none).
TEST_F(LayerTest, FoldersFallBackToTheEnvironmentThenTheHome) {
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* name : {"HOME", "QEL_REGISTRY_DIR", "QEL_SYSTEM_DIR"}) {
        const char* value = std::getenv(name);
        saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    qelwin32::SetRegistryFolder("");
    qelwin32::SetSystemFolder("");
    const auto system = [] {
        char folder[4096];
        return GetSystemDirectoryA(folder, sizeof folder) < sizeof folder ? std::string(folder) : std::string();
    };
    ::setenv("QEL_REGISTRY_DIR", (root_ + "/env-registry").c_str(), 1);
    ::setenv("QEL_SYSTEM_DIR", (root_ + "/env-system").c_str(), 1);
    SetString("software\\env", "v", "1");
    EXPECT_TRUE(Exists(root_ + "/env-registry/registry.dat"));
    EXPECT_EQ(system(), root_ + "/env-system");
    ::setenv("QEL_REGISTRY_DIR", "", 1);  // empty as none
    ::setenv("QEL_SYSTEM_DIR", "", 1);
    ::setenv("HOME", (root_ + "/home").c_str(), 1);
    SetString("software\\home", "v", "1");
    EXPECT_TRUE(Exists(root_ + "/home/.qel/registry/registry.dat"));
    EXPECT_EQ(system(), root_ + "/home/.qel/system");
    ::setenv("HOME", "", 1);
    EXPECT_EQ(system(), "/tmp/.qel/system");
    for (const auto& [name, value] : saved) {
        if (value) ::setenv(name.c_str(), value->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
    qelwin32::SetRegistryFolder(root_ + "/registry");
    qelwin32::SetSystemFolder(root_ + "/system");
}

// A program-files folder that is not there is made only when asked, readable by all; one too
// long for a path names none.
TEST_F(LayerTest, SpecialFoldersAreMadeOnlyWhenAskedAndFitAPath) {
    const std::string made = root_ + "/programs-made";
    qelwin32::SetSpecialFolder(CSIDL_PROGRAM_FILES, made);
    char path[MAX_PATH] = "untouched";
    EXPECT_FALSE(SHGetSpecialFolderPathA(nullptr, path, CSIDL_PROGRAM_FILES, FALSE));
    EXPECT_FALSE(Exists(made));
    EXPECT_STREQ(path, "untouched");
    const mode_t mask = ::umask(022);
    EXPECT_TRUE(SHGetSpecialFolderPathA(nullptr, path, CSIDL_PROGRAM_FILES, TRUE));
    ::umask(mask);
    EXPECT_EQ(path, made);
    struct stat st {};
    ASSERT_EQ(::stat(made.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    EXPECT_FALSE(SHGetSpecialFolderPathA(nullptr, nullptr, CSIDL_PROGRAM_FILES, FALSE));
    // The longest that fits a path with its terminator, and one more.
    for (const auto& [length, named] : {std::pair{size_t{MAX_PATH - 1}, true}, std::pair{size_t{MAX_PATH}, false}}) {
        std::string folder = root_ + "/";
        folder.resize(length, 'p');
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0) << length;
        qelwin32::SetSpecialFolder(CSIDL_PROGRAM_FILES, folder);
        std::strcpy(path, "untouched");
        EXPECT_EQ(SHGetSpecialFolderPathA(nullptr, path, CSIDL_PROGRAM_FILES, FALSE) != 0, named) << length;
        EXPECT_EQ(std::string(path), named ? folder : "untouched") << length;
    }
    qelwin32::SetSpecialFolder(CSIDL_PROGRAM_FILES, programs_);
}

// A pop-up dialog is a window of its own whatever owns it; a child dialog lives in its parent.
// Neither template asks to be shown, and neither is; one that asks is. Only a dialog can be ended.
TEST_F(LayerTest, DialogsLiveInTheirParentOnlyAsChildren) {
    HMODULE module = LoadLibraryA(QEL_CONTROL_PATH);  // its About box, a pop-up, and its page, a child
    ASSERT_NE(module, nullptr);
    RegisterWindowProc("LayerTestWnd", CountingProc);
    HWND owner = CreateWindowExA(0, "LayerTestWnd", "owner", WS_VISIBLE, 0, 0, 500, 300, nullptr, 0, nullptr);
    ASSERT_NE(owner, nullptr);
    for (const auto& [id, parent] : {std::pair{1, HWND{nullptr}}, std::pair{200, owner}}) {
        HWND dialog = CreateDialogParamA(module, MAKEINTRESOURCEA(id), owner, EndingProc, 0);
        ASSERT_NE(dialog, nullptr) << id;
        EXPECT_EQ(GetParent(dialog), parent) << id;
        EXPECT_FALSE(ShowWindow(dialog, SW_SHOWNORMAL)) << id;  // hidden until now
        // What the procedure leaves to the dialog, the window does: its text set and read.
        EXPECT_EQ(SendMessageA(dialog, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("renamed")), TRUE) << id;
        char text[16] = {};
        EXPECT_EQ(SendMessageA(dialog, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)), 7) << id;
        EXPECT_STREQ(text, "renamed") << id;
        EXPECT_EQ(EndDialog(dialog, 5), TRUE) << id;
        DestroyWindow(dialog);
        EXPECT_EQ(EndDialog(dialog, 5), FALSE) << id;  // no longer a dialog
    }
    EXPECT_EQ(EndDialog(owner, 5), FALSE);  // never one
    HMODULE pages = LoadLibraryA(QEL_TEST_PAGE_PATH);
    ASSERT_NE(pages, nullptr);
    HWND shown = CreateDialogParamA(pages, MAKEINTRESOURCEA(2), nullptr, EndingProc, 0);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(ShowWindow(shown, SW_SHOWNORMAL));  // shown already
    DestroyWindow(shown);
    FreeLibrary(pages);
    // A child dialog whose parent is gone is not made, and leaves no dialog behind.
    DestroyWindow(owner);
    EXPECT_EQ(CreateDialogParamA(module, MAKEINTRESOURCEA(200), owner, EndingProc, 0), nullptr);
    EXPECT_EQ(EndDialog(nullptr, 5), FALSE);
    FreeLibrary(module);
}

// What a dialog's WM_INITDIALOG was handed, and what it is to answer.
std::atomic<WPARAM> g_initFocus{0};
std::atomic<bool> g_initAnswer{true};
INT_PTR FocusProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM) {
    if (msg == WM_INITDIALOG) {
        g_initFocus = wp;
        return g_initAnswer ? TRUE : FALSE;
    }
    if (msg == WM_COMMAND) EndDialog(hwnd, 1);
    return msg == WM_COMMAND;
}

// A dialog opens with the focus on its first tab stop, which its procedure is handed: the About
// box's last item, OK, and of the test page's two stops after a label, the first. A procedure that
// answers FALSE has placed the focus itself.
TEST_F(LayerTest, DialogFocusGoesToItsFirstStopUnlessItsProcedurePlacedIt) {
    HMODULE control = LoadLibraryA(QEL_CONTROL_PATH);
    HMODULE stops = LoadLibraryA(QEL_TEST_PAGE_PATH);
    ASSERT_NE(control, nullptr);
    ASSERT_NE(stops, nullptr);
    RegisterWindowProc("LayerTestWnd", CountingProc);
    HWND before = CreateWindowExA(0, "LayerTestWnd", "before", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(before, nullptr);
    for (const auto& [module, stop, answer] : {std::tuple<HMODULE, int, bool>{control, IDOK, true},
                                               {control, IDOK, false},
                                               {stops, 101, true}}) {
        SetFocus(before);
        g_initAnswer = answer;
        g_initFocus = 0;
        HWND focused = nullptr, first = nullptr;
        qelwin32::SetDialogHandler([&, stop = stop](HWND dialog) {
            focused = GetFocus();
            first = GetDlgItem(dialog, stop);
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        EXPECT_EQ(DialogBoxParamA(module, MAKEINTRESOURCEA(1), nullptr, FocusProc, 0), 1) << stop << " " << answer;
        ASSERT_NE(first, nullptr) << stop << " " << answer;
        EXPECT_EQ(reinterpret_cast<HWND>(g_initFocus.load()), first) << stop << " " << answer;
        EXPECT_EQ(focused, answer ? first : before) << stop << " " << answer;
    }
    qelwin32::SetDialogHandler(nullptr);
    DestroyWindow(before);
    FreeLibrary(stops);
    FreeLibrary(control);
}

// The tab of the page already shown changes nothing, and a frame without pages shows none. The
// frame answers TRUE for a command it handled, and 0 for one it does not know; its close box and
// Escape cancel it.
TEST_F(LayerTest, PropertyFrameKeepsTheShownPageAndMayHaveNone) {
    HMODULE module = LoadLibraryA(QEL_CONTROL_PATH);  // its page class
    ASSERT_NE(module, nullptr);
    ASSERT_EQ(reinterpret_cast<HRESULT (*)()>(GetProcAddress(module, "DllRegisterServer"))(), S_OK);
    CLSID page{};
    ASSERT_EQ(CLSIDFromProgID("QELLAUNCH.QelLaunchPropPage.1", &page), S_OK);
    HWND before = nullptr, after = nullptr;
    BOOL kept = FALSE;
    LRESULT handled = 0, unknown = -1;
    qelwin32::SetDialogHandler([&](HWND frame) {
        before = PageWindowOf(frame);
        handled = SendMessageA(frame, WM_COMMAND, 0x3100, 0);  // the first tab, shown already
        unknown = SendMessageA(frame, WM_COMMAND, 0x3102, 0);  // one past the last tab
        after = PageWindowOf(frame);
        kept = IsWindow(before);
        PostMessageA(frame, WM_CLOSE, 0, 0);
    });
    const CLSID two[] = {page, page};
    EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, "Two", 0, nullptr, 2, two, 0x409, 0, nullptr), S_OK);
    EXPECT_NE(before, nullptr);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(kept);
    EXPECT_EQ(handled, TRUE);
    EXPECT_EQ(unknown, 0);
    HWND none = reinterpret_cast<HWND>(1);
    qelwin32::SetDialogHandler([&](HWND frame) {
        none = PageWindowOf(frame);
        PostMessageA(frame, WM_KEYDOWN, 0x1B, 0);  // Escape
    });
    EXPECT_EQ(OleCreatePropertyFrame(nullptr, 0, 0, "Empty", 0, nullptr, 0, nullptr, 0x409, 0, nullptr), S_OK);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(Lines("dialog"), (std::vector<std::string>{"Two Properties", "Empty Properties"}));
    qelwin32::SetDialogHandler(nullptr);
    FreeLibrary(module);
}

// A class is made by the server its number names in full, through that server's factory; a
// server named by a relative path, one that is not there or has no factory, or a name that is not
// text, makes none. A server's refusal is its own answer.
TEST_F(LayerTest, ClassesAreMadeOnlyByServersNamedInFull) {
    const auto server = [&](const std::string& number, const std::string& path, DWORD type = REG_SZ) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CLASSES_ROOT, ("CLSID\\" + number + "\\InprocServer32").c_str(), 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        ASSERT_EQ(RegSetValueExA(key, "", 0, type, reinterpret_cast<const BYTE*>(path.c_str()),
                                 static_cast<DWORD>(path.size() + 1)),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    };
    const std::string page = QEL_TEST_PAGE_PATH;
    const std::string noFactory = root_ + "/nofactory.so";  // a copy: a server once loaded stays loaded
    CopyFile(SystemStandInFolder() + "/ieframe.so", noFactory);
    const std::string relative = "relative.so";
    CopyFile(page, root_ + "/" + relative);
    ASSERT_EQ(::chdir(root_.c_str()), 0);  // where the relative name would be found
    const struct {
        const char* number;
        std::string path;
        DWORD type;
        HRESULT answer;
    } cases[] = {
        {"{5D1C2B3A-0000-0000-0000-000000000001}", page, REG_SZ, S_OK},
        {"{5D1C2B3A-0000-0000-0000-000000000002}", relative, REG_SZ, REGDB_E_CLASSNOTREG},
        {"{5D1C2B3A-0000-0000-0000-000000000003}", root_ + "/absent.so", REG_SZ, REGDB_E_CLASSNOTREG},
        {"{5D1C2B3A-0000-0000-0000-000000000004}", noFactory, REG_SZ, REGDB_E_CLASSNOTREG},
        {"{5D1C2B3A-0000-0000-0000-000000000005}", page, REG_BINARY, REGDB_E_CLASSNOTREG},
        {"{5D1C2B3B-0000-0000-0000-000000000006}", page, REG_SZ, CLASS_E_CLASSNOTAVAILABLE},
        {"{5D1C2B3C-0000-0000-0000-000000000007}", page, REG_SZ, E_FAIL},
        {"{5D1C2B3A-0000-0000-0000-000000000008}", "", REG_SZ, REGDB_E_CLASSNOTREG},
    };
    for (const auto& c : cases) {
        server(c.number, c.path, c.type);
        CLSID clsid{};
        ASSERT_EQ(CLSIDFromString(c.number, &clsid), S_OK);
        void* made = reinterpret_cast<void*>(&clsid);  // any value: a refusal clears it
        HRESULT answer = S_FALSE;
        EXPECT_EQ(KeysLeftOpen([&] {
                      answer = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, &made);
                  }),
                  0)
            << c.number;
        EXPECT_EQ(answer, c.answer) << c.number;
        EXPECT_EQ(made != nullptr, c.answer == S_OK) << c.number;
        if (made) static_cast<IPropertyPage*>(made)->Release();
    }
    EXPECT_FALSE(Loaded(root_ + "/" + relative));  // not even loaded
    // A server that could not be loaded is not remembered so: once it is there, it serves.
    CopyFile(page, root_ + "/absent.so");
    CLSID late{};
    ASSERT_EQ(CLSIDFromString(cases[2].number, &late), S_OK);
    void* lateMade = nullptr;
    EXPECT_EQ(CoCreateInstance(late, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, &lateMade), S_OK);
    if (lateMade) static_cast<IPropertyPage*>(lateMade)->Release();
    CLSID unregistered{}, first{};
    ASSERT_EQ(CLSIDFromString("{5D1C2B3A-0000-0000-0000-000000000009}", &unregistered), S_OK);
    ASSERT_EQ(CLSIDFromString(cases[0].number, &first), S_OK);
    void* made = nullptr;
    EXPECT_EQ(CoCreateInstance(unregistered, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, &made),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoCreateInstance(first, nullptr, CLSCTX_INPROC_SERVER, IID_IPropertyPage, nullptr), E_POINTER);
    EXPECT_EQ(CoCreateInstance(first, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &made), E_NOINTERFACE);
    EXPECT_EQ(made, nullptr);
    // The object made within another is handed to the factory, which here refuses it.
    IUnknown* outer = reinterpret_cast<IUnknown*>(&first);
    EXPECT_EQ(CoCreateInstance(first, outer, CLSCTX_INPROC_SERVER, IID_IPropertyPage, &made),
              static_cast<HRESULT>(0x80040110));
    EXPECT_EQ(made, nullptr);
}

// A frame is as wide as its widest page or its three buttons, and as tall as its tallest page with
// the tabs and the buttons, at the place asked for. Apply and OK apply the pages holding changes,
// Cancel none.
TEST_F(LayerTest, PropertyFrameFitsItsPagesAndAppliesTheChangedOnes) {
    const std::string number = "{5D1C2B3A-4F5E-6D7C-8B9A-0A1B2C3D4E5F}";
    SetString("CLSID\\" + number + "\\InprocServer32", "", QEL_TEST_PAGE_PATH, HKEY_CLASSES_ROOT);
    CLSID page{};
    ASSERT_EQ(CLSIDFromString(number.c_str(), &page), S_OK);
    HMODULE module = LoadLibraryA(QEL_TEST_PAGE_PATH);
    ASSERT_NE(module, nullptr);
    const auto sizes = reinterpret_cast<void (*)(const SIZE*, size_t)>(GetProcAddress(module, "TestPageSizes"));
    const auto applied = reinterpret_cast<const char* (*)()>(GetProcAddress(module, "TestPagesApplied"));
    const auto calls = reinterpret_cast<const char* (*)()>(GetProcAddress(module, "TestPageCalls"));
    const auto places = reinterpret_cast<const char* (*)()>(GetProcAddress(module, "TestPagePlaces"));
    ASSERT_TRUE(sizes && applied && calls && places);
    constexpr WPARAM kApply = 0x3021, kSecondTab = 0x3101;
    struct Case {
        std::vector<SIZE> pages;
        std::vector<WPARAM> commands;
        LONG width, height;
        const char* applied;
        const char* calls;  // the first page shown, each tab's page in its place, the last let go
        const char* place;  // where each page is put: below the tabs, as wide and tall as the largest
        std::vector<WPARAM> timers;  // timers numbered as buttons, sent first
    };
    const Case cases[] = {
        {{{100, 50}, {200, 30}}, {IDCANCEL}, 3 * 81 + 12, 6 + 20 + 50 + 6 + 23 + 6, "", "A0;S0;D0;", "6,26,206,76", {}},
        {{{300, 40}, {120, 90}}, {kApply, kApply, IDCANCEL}, 300 + 12, 6 + 20 + 90 + 6 + 23 + 6, "0;1;", "A0;S0;D0;",
         "6,26,306,116", {}},
        {{{250, 60}, {260, 20}}, {kSecondTab, IDOK}, 260 + 12, 6 + 20 + 60 + 6 + 23 + 6, "0;1;", "A0;S0;D0;A1;S1;D1;",
         "6,26,266,86", {}},
        {{{250, 60}, {260, 20}}, {kApply, IDOK}, 260 + 12, 6 + 20 + 60 + 6 + 23 + 6, "0;1;", "A0;S0;D0;", "6,26,266,86",
         {}},
        {{{0, 0}, {0, 0}}, {IDCANCEL}, 3 * 81 + 12, 6 + 20 + 6 + 23 + 6, "", "A0;S0;D0;", "6,26,6,26",
         {}},  // pages of no size
        // Only a command presses a button: a timer numbered as one applies nothing,
        // nor ends the frame before the second tab is shown.
        {{{100, 50}, {200, 30}}, {kSecondTab, IDCANCEL}, 3 * 81 + 12, 6 + 20 + 50 + 6 + 23 + 6, "",
         "A0;S0;D0;A1;S1;D1;", "6,26,206,76", {IDOK, kApply, IDCANCEL}},
    };
    const CLSID two[] = {page, page};
    for (size_t c = 0; c < std::size(cases); ++c) {
        const Case& test = cases[c];
        sizes(test.pages.data(), test.pages.size());
        RECT frameRect{};
        std::vector<RECT> buttons;
        std::string tab;
        intptr_t style = 0;
        std::vector<intptr_t> itemStyles;
        std::vector<std::vector<LONG>> tabs;
        qelwin32::SetDialogHandler([&](HWND frame) {
            GetWindowRect(frame, &frameRect);
            style = GetWindowLongPtrA(frame, GWL_STYLE);
            for (const int id : {0x3100, 0x3101, IDOK, IDCANCEL, static_cast<int>(kApply)})
                itemStyles.push_back(GetWindowLongPtrA(GetDlgItem(frame, id), GWL_STYLE));
            for (const int id : {0x3100, 0x3101}) {
                RECT r{};
                GetWindowRect(GetDlgItem(frame, id), &r);
                tabs.push_back({r.left - frameRect.left, r.top - frameRect.top, r.right - frameRect.left,
                                r.bottom - frameRect.top});
            }
            for (const int id : {IDOK, IDCANCEL, static_cast<int>(kApply)}) {
                RECT r{};
                GetWindowRect(GetDlgItem(frame, id), &r);
                buttons.push_back(RECT{r.left - frameRect.left, r.top - frameRect.top, r.right - frameRect.left,
                                       r.bottom - frameRect.top});
            }
            char text[32] = {};
            GetWindowTextA(GetDlgItem(frame, static_cast<int>(kSecondTab)), text, sizeof text);
            tab = text;
            for (const WPARAM timer : test.timers) SendMessageA(frame, WM_TIMER, timer, 0);
            for (const WPARAM command : test.commands) PostMessageA(frame, WM_COMMAND, command, 0);
        });
        const long blocks = LiveTaskBlocks();  // each page's title, text and help file, given back
        EXPECT_EQ(OleCreatePropertyFrame(nullptr, 13, 17, "Sized", 0, nullptr, 2, two, 0x409, 0, nullptr), S_OK) << c;
        EXPECT_EQ(LiveTaskBlocks(), blocks) << c;
        const intptr_t tabStyle = WS_CHILD | WS_VISIBLE, buttonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
        EXPECT_EQ(itemStyles, (std::vector<intptr_t>{tabStyle, tabStyle, buttonStyle, buttonStyle, buttonStyle})) << c;
        EXPECT_EQ((std::vector<LONG>{frameRect.left, frameRect.top, frameRect.right, frameRect.bottom}),
                  (std::vector<LONG>{13, 17, 13 + test.width, 17 + test.height}))
            << c;
        const LONG top = test.height - 6 - 23;
        std::vector<std::vector<LONG>> expected, placed;
        for (int i = 0; i < 3; ++i) {
            const LONG left = test.width - (3 - i) * 81;
            expected.push_back({left, top, left + 75, top + 23});
            placed.push_back({buttons[i].left, buttons[i].top, buttons[i].right, buttons[i].bottom});
        }
        EXPECT_EQ(placed, expected) << c;
        EXPECT_EQ(tab, "Page 1") << c;
        EXPECT_EQ(tabs, (std::vector<std::vector<LONG>>{{6, 6, 86, 26}, {86, 6, 166, 26}})) << c;  // along the top
        EXPECT_EQ(style & ~static_cast<intptr_t>(WS_VISIBLE),
                  static_cast<intptr_t>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME))
            << c;
        EXPECT_STREQ(applied(), test.applied) << c;
        EXPECT_STREQ(calls(), test.calls) << c;
        // Each page in the frame, shown as the frame is, at the same place whichever tab shows it.
        std::string shown;
        for (const char* call = test.calls; *call; ++call)
            if (*call == 'A') shown += std::string("Sized Properties ") + test.place + " modal;show 1;";
        EXPECT_EQ(places(), shown) << c;
    }
    qelwin32::SetDialogHandler(nullptr);
    FreeLibrary(module);
}

// A library as the layer reads it, but with a text of the test's: none, a blank one or its own.
class RetextedLib final : public ITypeLib {
public:
    RetextedLib(ITypeLib* lib, const char* text) : lib_(lib), text_(text) {}
    HRESULT QueryInterface(REFIID iid, void** out) override { return lib_->QueryInterface(iid, out); }
    ULONG AddRef() override { return lib_->AddRef(); }
    ULONG Release() override { return lib_->Release(); }
    UINT GetTypeInfoCount() override { return lib_->GetTypeInfoCount(); }
    HRESULT GetTypeInfo(UINT index, ITypeInfo** info) override { return lib_->GetTypeInfo(index, info); }
    HRESULT GetTypeInfoType(UINT index, TYPEKIND* kind) override { return lib_->GetTypeInfoType(index, kind); }
    HRESULT GetTypeInfoOfGuid(const GUID& guid, ITypeInfo** info) override {
        return lib_->GetTypeInfoOfGuid(guid, info);
    }
    HRESULT GetLibAttr(TLIBATTR** attr) override { return lib_->GetLibAttr(attr); }
    void ReleaseTLibAttr(TLIBATTR* attr) override { lib_->ReleaseTLibAttr(attr); }
    HRESULT GetDocumentation(int index, BSTR* name, BSTR* doc, DWORD* context, BSTR* help) override {
        if (doc) *doc = text_ ? SysAllocString(text_) : nullptr;
        return lib_->GetDocumentation(index, name, nullptr, context, help);
    }

private:
    ITypeLib* lib_;
    const char* text_;
};

// A library registered is named by its text, or by its name when its text is missing or blank.
TEST_F(LayerTest, ALibraryRegisteredWithoutATextIsNamedByItsName) {
    ITypeLib* lib = nullptr;
    ASSERT_EQ(LoadTypeLib(QEL_CONTROL_PATH, &lib), S_OK);
    TLIBATTR* attr = nullptr;
    ASSERT_EQ(lib->GetLibAttr(&attr), S_OK);
    const GUID libid = attr->guid;
    lib->ReleaseTLibAttr(attr);
    char number[64] = {};
    StringFromGUID2(libid, number, sizeof number);
    const std::string version = "TypeLib\\" + std::string(number) + "\\1.0";
    for (const auto& [text, named] : {std::pair<const char*, const char*>{nullptr, "QELLAUNCHLib"},
                                      {"", "QELLAUNCHLib"},
                                      {"A text of its own", "A text of its own"}}) {
        const char* shown = text ? text : "(none)";
        RetextedLib retexted(lib, text);
        ASSERT_EQ(RegisterTypeLib(&retexted, QEL_CONTROL_PATH, nullptr), S_OK) << shown;
        std::string registered;
        EXPECT_TRUE(GetString(version, "", &registered, HKEY_CLASSES_ROOT)) << shown;
        EXPECT_EQ(registered, named) << shown;
    }
    // Given no folder for its help, the library's help is looked for beside it.
    std::string helpDir;
    EXPECT_TRUE(GetString(version + "\\HELPDIR", "", &helpDir, HKEY_CLASSES_ROOT));
    EXPECT_EQ(helpDir, std::filesystem::path(QEL_CONTROL_PATH).parent_path().string());
    lib->Release();
}

// A library's interfaces, dispatched or called through their tables, are registered as
// interfaces under their names, and go with the library; its class is not one.
TEST_F(LayerTest, TypeLibraryRegistersItsInterfacesOfEitherKindAndNotItsClass) {
    ITypeLib* lib = nullptr;
    ASSERT_EQ(LoadTypeLib(QEL_TEST_TYPELIB_PATH, &lib), S_OK);
    ASSERT_EQ(RegisterTypeLib(lib, QEL_TEST_TYPELIB_PATH, nullptr), S_OK);
    lib->Release();
    const std::pair<const char*, const char*> types[] = {{"{5D1C2B3D-0000-0000-0000-0000000000B1}", "_DTestTyped"},
                                                         {"{5D1C2B3D-0000-0000-0000-0000000000B4}", "ITestPlain"},
                                                         {"{5D1C2B3D-0000-0000-0000-0000000000B2}", nullptr}};
    for (const bool registered : {true, false}) {
        for (const auto& [number, named] : types) {
            std::string name;
            const bool found = GetString("Interface\\" + std::string(number), "", &name, HKEY_CLASSES_ROOT);
            EXPECT_EQ(found, registered && named) << number << " " << registered;
            EXPECT_EQ(name, found && named ? named : "") << number << " " << registered;
        }
        CLSID libid{};
        ASSERT_EQ(CLSIDFromString("{5D1C2B3D-0000-0000-0000-0000000000B0}", &libid), S_OK);
        if (registered) {
            ASSERT_EQ(UnRegisterTypeLib(libid, 1, 0, 0x409, SYS_WIN32), S_OK);
        }
    }
}

// A library's own key that cannot go once its last version has fails the unregistering, and
// stays; its version is gone.
TEST_F(LayerTest, UnregisteringFailsWhereTheLibrarysOwnKeyCannotGo) {
    ITypeLib* lib = nullptr;
    ASSERT_EQ(LoadTypeLib(QEL_TEST_TYPELIB_PATH, &lib), S_OK);
    ASSERT_EQ(RegisterTypeLib(lib, QEL_TEST_TYPELIB_PATH, nullptr), S_OK);
    lib->Release();
    const std::string number = "{5D1C2B3D-0000-0000-0000-0000000000B0}";
    const std::string locked = "HKEY_CLASSES_ROOT\\TypeLib\\" + number + "\\Locked";  // below it, and not there
    qelwin32::SetRegistryKeyReadOnly(locked, true);
    CLSID libid{};
    ASSERT_EQ(CLSIDFromString(number.c_str(), &libid), S_OK);
    EXPECT_EQ(UnRegisterTypeLib(libid, 1, 0, 0x409, SYS_WIN32), TYPE_E_REGISTRYACCESS);
    qelwin32::SetRegistryKeyReadOnly(locked, false);
    lib = nullptr;
    EXPECT_EQ(LoadRegTypeLib(libid, 1, 0, 0x409, &lib), TYPE_E_LIBNOTREGISTERED);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, ("TypeLib\\" + number).c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    RegCloseKey(key);
}

// A type's documentation fills each output asked for: its name, text, help context and file.
TEST_F(LayerTest, TypeDocumentationFillsEveryOutput) {
    ITypeLib* lib = nullptr;
    ASSERT_EQ(LoadTypeLib(QEL_CONTROL_PATH, &lib), S_OK);
    ITypeInfo* info = nullptr;
    ASSERT_EQ(lib->GetTypeInfo(1, &info), S_OK);
    BSTR name = nullptr, doc = nullptr, help = nullptr;
    DWORD context = 77;
    ASSERT_EQ(info->GetDocumentation(MEMBERID_NIL, &name, &doc, &context, &help), S_OK);
    EXPECT_EQ(Take(name), "_DQelLaunchEvents");
    EXPECT_EQ(Take(doc), "Event interface for QelLaunch Control");
    EXPECT_EQ(context, 0u);
    EXPECT_EQ(Take(help), "qelLaunch.hlp");
    context = 77;
    ASSERT_EQ(lib->GetDocumentation(-1, &name, &doc, &context, &help), S_OK);
    EXPECT_EQ(Take(name), "QELLAUNCHLib");
    EXPECT_EQ(Take(doc), "qelLaunch ActiveX Control module");
    EXPECT_EQ(context, 0u);
    EXPECT_EQ(Take(help), "qelLaunch.hlp");
    info->Release();
    lib->Release();
}

// A type library and each of its types refuse an output they cannot write, an index one past
// their last and names they cannot read, and answer for the last index there is.
TEST_F(LayerTest, TypeLibraryRefusesMissingOutputsAndIndexesPastItsEnd) {
    ITypeLib* lib = nullptr;
    EXPECT_EQ(LoadTypeLib(nullptr, &lib), E_POINTER);
    EXPECT_EQ(LoadTypeLib(QEL_CONTROL_PATH, nullptr), E_POINTER);
    EXPECT_EQ(LoadRegTypeLib(IID_ITypeLib, 1, 0, 0x409, nullptr), E_POINTER);
    // A library registered under a name longer than any path is not found, whatever file it names.
    const std::string number = "{5D1C2B3A-0000-0000-0000-0000000000A0}";
    CLSID libid{};
    ASSERT_EQ(CLSIDFromString(number.c_str(), &libid), S_OK);
    SetString("TypeLib\\" + number + "\\1.0\\409\\win32", "", std::string(4096, '/') + "qelLaunch.so",
              HKEY_CLASSES_ROOT);
    lib = reinterpret_cast<ITypeLib*>(&lib);
    EXPECT_EQ(LoadRegTypeLib(libid, 1, 0, 0x409, &lib), TYPE_E_LIBNOTREGISTERED);
    EXPECT_EQ(lib, nullptr);
    // One not registered, or not for this system, is not unregistered either.
    EXPECT_EQ(UnRegisterTypeLib(libid, 2, 0, 0x409, SYS_WIN32), TYPE_E_REGISTRYACCESS);
    EXPECT_EQ(UnRegisterTypeLib(libid, 1, 0, 0x409, SYS_WIN64), TYPE_E_REGISTRYACCESS);
    // A library without one is refused, and let go.
    const std::string untyped = root_ + "/untyped.so";
    CopyFile(QEL_TEST_PAGE_PATH, untyped);
    lib = reinterpret_cast<ITypeLib*>(&lib);
    EXPECT_EQ(LoadTypeLib(untyped.c_str(), &lib), TYPE_E_CANTLOADLIBRARY);
    EXPECT_EQ(lib, nullptr);
    EXPECT_FALSE(Loaded(untyped));
    // So is one that only needs a library with one: the library it needs goes with it.
    const std::string typed = QEL_TEST_TYPELIB_PATH;
    HMODULE dependent = LoadLibraryA(QEL_TEST_DEPENDENT_PATH);
    ASSERT_NE(dependent, nullptr);
    EXPECT_NE(GetProcAddress(dependent, "TestDependency"), nullptr);
    EXPECT_TRUE(Loaded(typed));
    EXPECT_EQ(FindResourceA(dependent, MAKEINTRESOURCEA(1), "TYPELIB"), nullptr);
    FreeLibrary(dependent);
    lib = reinterpret_cast<ITypeLib*>(&lib);
    EXPECT_EQ(LoadTypeLib(QEL_TEST_DEPENDENT_PATH, &lib), TYPE_E_CANTLOADLIBRARY);
    EXPECT_EQ(lib, nullptr);
    EXPECT_FALSE(Loaded(QEL_TEST_DEPENDENT_PATH));
    // One that has one holds its library until it is let go.
    ASSERT_FALSE(Loaded(typed));
    ASSERT_EQ(LoadTypeLib(typed.c_str(), &lib), S_OK);
    EXPECT_NE(lib, nullptr);
    EXPECT_TRUE(Loaded(typed));
    // A type holds its library too, and hands it out counted, with its own place in it; asked for
    // nowhere, it takes none.
    ITypeInfo* type = nullptr;
    ASSERT_EQ(lib->GetTypeInfo(2, &type), S_OK);
    EXPECT_EQ(type->GetContainingTypeLib(nullptr, nullptr), E_POINTER);
    ITypeLib* holder = nullptr;
    UINT at = 9;
    ASSERT_EQ(type->GetContainingTypeLib(&holder, &at), S_OK);
    EXPECT_EQ(holder, lib);
    EXPECT_EQ(at, 2u);
    holder->Release();
    type->Release();
    // A class's interface is referred to by its place in the library; one the class names but the
    // library does not hold is no reference, and none is written.
    ASSERT_EQ(lib->GetTypeInfo(1, &type), S_OK);
    HREFTYPE ref = 77;
    EXPECT_EQ(type->GetRefTypeOfImplType(0, &ref), S_OK);
    EXPECT_EQ(ref, 2u);
    ref = 77;
    EXPECT_EQ(type->GetRefTypeOfImplType(1, &ref), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(type->GetRefTypeOfImplType(2, &ref), TYPE_E_ELEMENTNOTFOUND);  // one past its last
    EXPECT_EQ(ref, 77u);
    type->Release();
    lib->Release();
    EXPECT_FALSE(Loaded(typed));
    ASSERT_EQ(LoadTypeLib(QEL_CONTROL_PATH, &lib), S_OK);
    EXPECT_EQ(RegisterTypeLib(nullptr, QEL_CONTROL_PATH, nullptr), E_INVALIDARG);
    EXPECT_EQ(RegisterTypeLib(lib, nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(RegisterTypeLib(lib, "lib/qelLaunch.so", nullptr), E_INVALIDARG);  // not a full path
    const UINT types = lib->GetTypeInfoCount();
    ASSERT_GT(types, 0u);
    ITypeInfo* info = reinterpret_cast<ITypeInfo*>(&lib);  // any value: a refusal clears it
    TYPEKIND kind{};
    BSTR name = nullptr;
    EXPECT_EQ(lib->GetTypeInfo(0, nullptr), E_POINTER);
    EXPECT_EQ(lib->GetTypeInfo(types, &info), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(lib->GetTypeInfoType(0, nullptr), E_POINTER);
    EXPECT_EQ(lib->GetTypeInfoType(types, &kind), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(lib->GetTypeInfoType(types - 1, &kind), S_OK);
    EXPECT_EQ(lib->GetTypeInfoOfGuid(IID_ITypeLib, nullptr), E_POINTER);
    info = reinterpret_cast<ITypeInfo*>(&lib);
    EXPECT_EQ(lib->GetTypeInfoOfGuid(IID_ITypeLib, &info), TYPE_E_ELEMENTNOTFOUND);  // not one of its types
    EXPECT_EQ(info, nullptr);
    EXPECT_EQ(lib->GetLibAttr(nullptr), E_POINTER);
    const int last = static_cast<int>(types) - 1;
    EXPECT_EQ(lib->GetDocumentation(-2, &name, nullptr, nullptr, nullptr), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(lib->GetDocumentation(last + 1, &name, nullptr, nullptr, nullptr), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(name, nullptr);  // a refusal names nothing
    ASSERT_EQ(lib->GetDocumentation(last, &name, nullptr, nullptr, nullptr), S_OK);
    EXPECT_FALSE(Take(name).empty());
    for (UINT t = 0; t < types; ++t) {
        ASSERT_EQ(lib->GetTypeInfo(t, &info), S_OK);
        // The library names and tells each type as the type does itself, and finds it by its id.
        BSTR own = nullptr, ownText = nullptr, libText = nullptr;
        ASSERT_EQ(info->GetDocumentation(MEMBERID_NIL, &own, &ownText, nullptr, nullptr), S_OK) << t;
        ASSERT_EQ(lib->GetDocumentation(static_cast<int>(t), &name, &libText, nullptr, nullptr), S_OK) << t;
        const std::string ownName = Take(own);
        EXPECT_EQ(Take(name), ownName) << t;
        EXPECT_EQ(Take(libText), Take(ownText)) << t;
        EXPECT_EQ(info->GetTypeAttr(nullptr), E_POINTER) << t;
        TYPEATTR* attr = nullptr;
        ASSERT_EQ(info->GetTypeAttr(&attr), S_OK) << t;
        const UINT funcs = attr->cFuncs, vars = attr->cVars, impls = attr->cImplTypes;
        ITypeInfo* byId = nullptr;
        ASSERT_EQ(lib->GetTypeInfoOfGuid(attr->guid, &byId), S_OK) << t;
        info->ReleaseTypeAttr(attr);
        ASSERT_EQ(byId->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr), S_OK) << t;
        byId->Release();
        EXPECT_EQ(Take(name), ownName) << t;
        FUNCDESC* f = nullptr;
        VARDESC* v = nullptr;
        int flags = 0;
        HREFTYPE ref = 0;
        EXPECT_EQ(info->GetFuncDesc(0, nullptr), E_POINTER) << t;
        EXPECT_EQ(info->GetFuncDesc(funcs, &f), TYPE_E_ELEMENTNOTFOUND) << t;
        if (funcs > 0 && info->GetFuncDesc(funcs - 1, &f) == S_OK) info->ReleaseFuncDesc(f);
        else EXPECT_EQ(funcs, 0u) << t;
        EXPECT_EQ(info->GetVarDesc(0, nullptr), E_POINTER) << t;
        EXPECT_EQ(info->GetVarDesc(vars, &v), TYPE_E_ELEMENTNOTFOUND) << t;
        if (vars > 0 && info->GetVarDesc(vars - 1, &v) == S_OK) info->ReleaseVarDesc(v);
        else EXPECT_EQ(vars, 0u) << t;
        // A member's names fill no room of none; its documentation is its name, without a text.
        std::vector<MEMBERID> members;
        if (funcs > 0 && info->GetFuncDesc(0, &f) == S_OK) {
            members.push_back(f->memid);
            info->ReleaseFuncDesc(f);
        }
        if (vars > 0 && info->GetVarDesc(0, &v) == S_OK) {
            members.push_back(v->memid);
            info->ReleaseVarDesc(v);
        }
        for (const MEMBERID member : members) {
            BSTR none = reinterpret_cast<BSTR>(&lib);  // any value: no room leaves it
            UINT named = 9;
            EXPECT_EQ(info->GetNames(member, &none, 0, &named), S_OK) << t << " " << member;
            EXPECT_EQ(named, 0u) << t << " " << member;
            EXPECT_EQ(none, reinterpret_cast<BSTR>(&lib)) << t << " " << member;
            BSTR first = nullptr, text = reinterpret_cast<BSTR>(&lib);
            ASSERT_EQ(info->GetNames(member, &first, 1, &named), S_OK) << t << " " << member;
            ASSERT_EQ(info->GetDocumentation(member, &name, &text, nullptr, nullptr), S_OK) << t << " " << member;
            EXPECT_EQ(Take(name), Take(first)) << t << " " << member;
            EXPECT_EQ(text, nullptr) << t << " " << member;
        }
        EXPECT_EQ(info->GetImplTypeFlags(0, nullptr), E_POINTER) << t;
        EXPECT_EQ(info->GetImplTypeFlags(impls, &flags), TYPE_E_ELEMENTNOTFOUND) << t;
        if (impls > 0) {
            EXPECT_EQ(info->GetImplTypeFlags(impls - 1, &flags), S_OK) << t;
        }
        EXPECT_EQ(info->GetRefTypeOfImplType(0, nullptr), E_POINTER) << t;
        EXPECT_EQ(info->GetRefTypeOfImplType(impls, &ref), TYPE_E_ELEMENTNOTFOUND) << t;
        BSTR names[2] = {};
        UINT count = 0;
        EXPECT_EQ(info->GetNames(MEMBERID_NIL, nullptr, 2, &count), E_POINTER) << t;
        EXPECT_EQ(info->GetNames(MEMBERID_NIL, names, 2, nullptr), E_POINTER) << t;
        EXPECT_EQ(info->GetDocumentation(0x7FFF, &name, nullptr, nullptr, nullptr), TYPE_E_ELEMENTNOTFOUND) << t;
        EXPECT_EQ(info->GetNames(0x7FFF, names, 2, &count), TYPE_E_ELEMENTNOTFOUND) << t;
        EXPECT_EQ(count, 0u) << t;
        const char* const asked[] = {"NoSuchMember"};
        MEMBERID id = 0;
        EXPECT_EQ(info->GetIDsOfNames(nullptr, 1, &id), E_INVALIDARG) << t;
        EXPECT_EQ(info->GetIDsOfNames(asked, 0, &id), E_INVALIDARG) << t;
        EXPECT_EQ(info->GetIDsOfNames(asked, 1, nullptr), E_INVALIDARG) << t;
        EXPECT_EQ(info->GetIDsOfNames(asked, 1, &id), DISP_E_UNKNOWNNAME) << t;
        EXPECT_EQ(id, MEMBERID_NIL) << t;
        info->Release();
    }
    lib->Release();
}

// Debug output is kept for the tests, and echoed on the error output only when asked for.
TEST_F(LayerTest, DebugOutputIsEchoedOnlyWhenAskedFor) {
    const std::string said = root_ + "/stderr.txt";
    const int saved = ::dup(2);
    ASSERT_GE(saved, 0);
    const int file = ::open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    std::fflush(stderr);
    ::dup2(file, 2);
    ::close(file);
    ::unsetenv("QEL_DEBUG_OUTPUT");
    OutputDebugStringA("kept only\n");
    ::setenv("QEL_DEBUG_OUTPUT", "1", 1);
    OutputDebugStringA("echoed\n");
    OutputDebugStringA(nullptr);  // nothing to say
    ::unsetenv("QEL_DEBUG_OUTPUT");
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    EXPECT_EQ(ReadFile(said), "echoed\n");
    EXPECT_EQ(Lines("debug"), (std::vector<std::string>{"kept only\n", "echoed\n"}));
}

TEST_F(LayerTest, TaskMemoryFailsOnlyAsOftenAsATestAsks) {
    const auto allocates = [] {
        void* block = CoTaskMemAlloc(16);
        CoTaskMemFree(block);
        return block != nullptr;
    };
    EXPECT_TRUE(allocates());  // nothing asked: memory is there
    qelwin32::FailAllocations(2);
    EXPECT_FALSE(allocates());
    EXPECT_FALSE(allocates());
    EXPECT_TRUE(allocates());  // two refused, then as before
    EXPECT_TRUE(allocates());
    qelwin32::FailAllocations(3);
    EXPECT_FALSE(allocates());
    qelwin32::FailAllocations(0);  // the rest called off
    EXPECT_TRUE(allocates());
    qelwin32::FailAllocations(-1);
    EXPECT_TRUE(allocates());
}

// A number of the layer's, as a wide integer: an integer as it is, a handle or a name by its bits.
template <typename T>
int64_t Number(T value) {
    if constexpr (std::is_pointer_v<T>) return static_cast<int64_t>(reinterpret_cast<uintptr_t>(value));
    else return static_cast<int64_t>(value);
}

// The layer's numbers are the system's own, which programs made for the system send, answer and
// store: messages, answers, flags, kinds and roots.
// A process that never sets the system's version sees 6.1. In a process of its own: every test's
// fixture sets the version again.
TEST(LayerStart, TheSystemIsVersion61UntilSetOtherwise) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(GetVersion() == 0x0106u ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(LayerNumbers, AreTheSystemsOwn) {
    const struct {
        const char* name;
        int64_t layer, system;
    } numbers[] = {
        {"GWLP_USERDATA", Number(GWLP_USERDATA), -21},
        {"GWL_STYLE", Number(GWL_STYLE), -16},
        {"TRUE", Number(TRUE), 1},
        {"FALSE", Number(FALSE), 0},
        {"INFINITE", Number(INFINITE), 0xFFFFFFFF},
        {"WAIT_OBJECT_0", Number(WAIT_OBJECT_0), 0},
        {"WAIT_TIMEOUT", Number(WAIT_TIMEOUT), 258},
        {"WAIT_FAILED", Number(WAIT_FAILED), 0xFFFFFFFF},
        {"QS_ALLINPUT", Number(QS_ALLINPUT), 0x04FF},
        {"STILL_ACTIVE", Number(STILL_ACTIVE), 259},
        {"S_OK", Number(S_OK), 0},
        {"S_FALSE", Number(S_FALSE), 1},
        {"WM_CREATE", Number(WM_CREATE), 0x0001},
        {"WM_DESTROY", Number(WM_DESTROY), 0x0002},
        {"WM_SIZE", Number(WM_SIZE), 0x0005},
        {"WM_SETFOCUS", Number(WM_SETFOCUS), 0x0007},
        {"WM_PAINT", Number(WM_PAINT), 0x000F},
        {"WM_CLOSE", Number(WM_CLOSE), 0x0010},
        {"WM_QUIT", Number(WM_QUIT), 0x0012},
        {"WM_ERASEBKGND", Number(WM_ERASEBKGND), 0x0014},
        {"WM_CTLCOLOR", Number(WM_CTLCOLOR), 0x0019},
        {"WM_SETCURSOR", Number(WM_SETCURSOR), 0x0020},
        {"WM_DRAWITEM", Number(WM_DRAWITEM), 0x002B},
        {"WM_GETDLGCODE", Number(WM_GETDLGCODE), 0x0087},
        {"WM_KEYDOWN", Number(WM_KEYDOWN), 0x0100},
        {"WM_KEYUP", Number(WM_KEYUP), 0x0101},
        {"WM_CHAR", Number(WM_CHAR), 0x0102},
        {"WM_SYSKEYDOWN", Number(WM_SYSKEYDOWN), 0x0104},
        {"WM_SYSKEYUP", Number(WM_SYSKEYUP), 0x0105},
        {"WM_INITDIALOG", Number(WM_INITDIALOG), 0x0110},
        {"WM_COMMAND", Number(WM_COMMAND), 0x0111},
        {"WM_TIMER", Number(WM_TIMER), 0x0113},
        {"WM_CTLCOLORBTN", Number(WM_CTLCOLORBTN), 0x0135},
        {"WM_MOUSEMOVE", Number(WM_MOUSEMOVE), 0x0200},
        {"WM_LBUTTONDOWN", Number(WM_LBUTTONDOWN), 0x0201},
        {"WM_LBUTTONUP", Number(WM_LBUTTONUP), 0x0202},
        {"WM_LBUTTONDBLCLK", Number(WM_LBUTTONDBLCLK), 0x0203},
        {"WM_RBUTTONDOWN", Number(WM_RBUTTONDOWN), 0x0204},
        {"WM_RBUTTONUP", Number(WM_RBUTTONUP), 0x0205},
        {"WM_MOUSEWHEEL", Number(WM_MOUSEWHEEL), 0x020A},
        {"WM_APP", Number(WM_APP), 0x8000},
        {"WM_SETTEXT", Number(WM_SETTEXT), 0x000C},
        {"WM_GETTEXT", Number(WM_GETTEXT), 0x000D},
        {"PBM_SETRANGE", Number(PBM_SETRANGE), 0x0401},
        {"PBM_SETPOS", Number(PBM_SETPOS), 0x0402},
        {"PBM_GETPOS", Number(PBM_GETPOS), 0x0408},
        {"PBM_SETBARCOLOR", Number(PBM_SETBARCOLOR), 0x0409},
        {"PBM_GETRANGE", Number(PBM_GETRANGE), 0x0407},
        {"IDOK", Number(IDOK), 1},
        {"IDCANCEL", Number(IDCANCEL), 2},
        {"IDYES", Number(IDYES), 6},
        {"IDNO", Number(IDNO), 7},
        {"MB_OK", Number(MB_OK), 0x0},
        {"MB_YESNO", Number(MB_YESNO), 0x4},
        {"SWP_NOSIZE", Number(SWP_NOSIZE), 0x1},
        {"SWP_NOMOVE", Number(SWP_NOMOVE), 0x2},
        {"SWP_NOZORDER", Number(SWP_NOZORDER), 0x4},
        {"SWP_NOACTIVATE", Number(SWP_NOACTIVATE), 0x10},
        {"WS_CHILD", Number(WS_CHILD), 0x40000000},
        {"WS_VISIBLE", Number(WS_VISIBLE), 0x10000000},
        {"WS_POPUP", Number(WS_POPUP), 0x80000000},
        {"WS_EX_TRANSPARENT", Number(WS_EX_TRANSPARENT), 0x20},
        {"SW_HIDE", Number(SW_HIDE), 0},
        {"SW_SHOWNORMAL", Number(SW_SHOWNORMAL), 1},
        {"SW_MINIMIZE", Number(SW_MINIMIZE), 6},
        {"PM_NOREMOVE", Number(PM_NOREMOVE), 0},
        {"PM_REMOVE", Number(PM_REMOVE), 1},
        {"ERROR_SUCCESS", Number(ERROR_SUCCESS), 0},
        {"ERROR_FILE_NOT_FOUND", Number(ERROR_FILE_NOT_FOUND), 2},
        {"ERROR_ACCESS_DENIED", Number(ERROR_ACCESS_DENIED), 5},
        {"ERROR_INVALID_HANDLE", Number(ERROR_INVALID_HANDLE), 6},
        {"ERROR_INVALID_PARAMETER", Number(ERROR_INVALID_PARAMETER), 87},
        {"ERROR_MORE_DATA", Number(ERROR_MORE_DATA), 234},
        {"ERROR_NO_MORE_ITEMS", Number(ERROR_NO_MORE_ITEMS), 259},
        {"REG_NONE", Number(REG_NONE), 0},
        {"REG_SZ", Number(REG_SZ), 1},
        {"REG_BINARY", Number(REG_BINARY), 3},
        {"REG_DWORD", Number(REG_DWORD), 4},
        {"KEY_QUERY_VALUE", Number(KEY_QUERY_VALUE), 0x1},
        {"KEY_SET_VALUE", Number(KEY_SET_VALUE), 0x2},
        {"KEY_READ", Number(KEY_READ), 0x20019},
        {"KEY_WRITE", Number(KEY_WRITE), 0x20006},
        {"KEY_ALL_ACCESS", Number(KEY_ALL_ACCESS), 0xF003F},
        {"INVALID_FILE_ATTRIBUTES", Number(INVALID_FILE_ATTRIBUTES), 0xFFFFFFFF},
        {"FILE_ATTRIBUTE_READONLY", Number(FILE_ATTRIBUTE_READONLY), 0x1},
        {"FILE_ATTRIBUTE_DIRECTORY", Number(FILE_ATTRIBUTE_DIRECTORY), 0x10},
        {"FILE_ATTRIBUTE_ARCHIVE", Number(FILE_ATTRIBUTE_ARCHIVE), 0x20},
        {"FILE_ATTRIBUTE_NORMAL", Number(FILE_ATTRIBUTE_NORMAL), 0x80},
        {"FILE_ATTRIBUTE_REPARSE_POINT", Number(FILE_ATTRIBUTE_REPARSE_POINT), 0x400},
        {"CSIDL_PROGRAM_FILES", Number(CSIDL_PROGRAM_FILES), 0x26},
        {"CSIDL_PROGRAM_FILESX86", Number(CSIDL_PROGRAM_FILESX86), 0x2A},
        {"LOAD_LIBRARY_SEARCH_SYSTEM32", Number(LOAD_LIBRARY_SEARCH_SYSTEM32), 0x800},
        {"MAX_PATH", Number(MAX_PATH), 260},
        {"E_UNEXPECTED", Number(E_UNEXPECTED), static_cast<int32_t>(0x8000FFFFu)},
        {"E_NOTIMPL", Number(E_NOTIMPL), static_cast<int32_t>(0x80004001u)},
        {"E_NOINTERFACE", Number(E_NOINTERFACE), static_cast<int32_t>(0x80004002u)},
        {"E_POINTER", Number(E_POINTER), static_cast<int32_t>(0x80004003u)},
        {"E_FAIL", Number(E_FAIL), static_cast<int32_t>(0x80004005u)},
        {"E_OUTOFMEMORY", Number(E_OUTOFMEMORY), static_cast<int32_t>(0x8007000Eu)},
        {"E_INVALIDARG", Number(E_INVALIDARG), static_cast<int32_t>(0x80070057u)},
        {"CLASS_E_CLASSNOTAVAILABLE", Number(CLASS_E_CLASSNOTAVAILABLE), static_cast<int32_t>(0x80040111u)},
        {"REGDB_E_CLASSNOTREG", Number(REGDB_E_CLASSNOTREG), static_cast<int32_t>(0x80040154u)},
        {"DISP_E_MEMBERNOTFOUND", Number(DISP_E_MEMBERNOTFOUND), static_cast<int32_t>(0x80020003u)},
        {"DISP_E_TYPEMISMATCH", Number(DISP_E_TYPEMISMATCH), static_cast<int32_t>(0x80020005u)},
        {"DISP_E_UNKNOWNNAME", Number(DISP_E_UNKNOWNNAME), static_cast<int32_t>(0x80020006u)},
        {"DISP_E_BADPARAMCOUNT", Number(DISP_E_BADPARAMCOUNT), static_cast<int32_t>(0x8002000Eu)},
        {"SELFREG_E_TYPELIB", Number(SELFREG_E_TYPELIB), static_cast<int32_t>(0x80040200u)},
        {"SELFREG_E_CLASS", Number(SELFREG_E_CLASS), static_cast<int32_t>(0x80040201u)},
        {"RPC_E_CHANGED_MODE", Number(RPC_E_CHANGED_MODE), static_cast<int32_t>(0x80010106u)},
        {"DISPID_ABOUTBOX", Number(DISPID_ABOUTBOX), -552},
        {"DISPATCH_METHOD", Number(DISPATCH_METHOD), 1},
        {"DISPATCH_PROPERTYGET", Number(DISPATCH_PROPERTYGET), 2},
        {"DISPATCH_PROPERTYPUT", Number(DISPATCH_PROPERTYPUT), 4},
        {"VT_EMPTY", Number(VT_EMPTY), 0},
        {"VT_I4", Number(VT_I4), 3},
        {"VT_BSTR", Number(VT_BSTR), 8},
        {"VT_VARIANT", Number(VT_VARIANT), 12},
        {"VT_UI4", Number(VT_UI4), 19},
        {"VT_VOID", Number(VT_VOID), 24},
        {"VT_HRESULT", Number(VT_HRESULT), 25},
        {"VT_BYREF", Number(VT_BYREF), 0x4000},
        {"CLSCTX_INPROC_SERVER", Number(CLSCTX_INPROC_SERVER), 1},
        {"WS_CAPTION", Number(WS_CAPTION), 0x00C00000},
        {"WS_SYSMENU", Number(WS_SYSMENU), 0x00080000},
        {"WS_BORDER", Number(WS_BORDER), 0x00800000},
        {"WS_DISABLED", Number(WS_DISABLED), 0x08000000},
        {"WS_GROUP", Number(WS_GROUP), 0x00020000},
        {"WS_TABSTOP", Number(WS_TABSTOP), 0x00010000},
        {"DS_SETFONT", Number(DS_SETFONT), 0x40},
        {"DS_MODALFRAME", Number(DS_MODALFRAME), 0x80},
        {"DS_CONTROL", Number(DS_CONTROL), 0x400},
        {"SS_LEFT", Number(SS_LEFT), 0x0},
        {"SS_ICON", Number(SS_ICON), 0x3},
        {"BS_PUSHBUTTON", Number(BS_PUSHBUTTON), 0x0},
        {"BS_DEFPUSHBUTTON", Number(BS_DEFPUSHBUTTON), 0x1},
        {"IDC_STATIC", Number(IDC_STATIC), -1},
        {"BN_CLICKED", Number(BN_CLICKED), 0},
        {"INTERNET_OPEN_TYPE_PRECONFIG", Number(INTERNET_OPEN_TYPE_PRECONFIG), 0},
        {"INTERNET_FLAG_RELOAD", Number(INTERNET_FLAG_RELOAD), 0x80000000},
        {"INTERNET_FLAG_PRAGMA_NOCACHE", Number(INTERNET_FLAG_PRAGMA_NOCACHE), 0x00000100},
        {"INTERNET_FLAG_NO_AUTO_REDIRECT", Number(INTERNET_FLAG_NO_AUTO_REDIRECT), 0x00200000},
        {"HTTP_QUERY_CONTENT_LENGTH", Number(HTTP_QUERY_CONTENT_LENGTH), 5},
        {"HTTP_QUERY_LAST_MODIFIED", Number(HTTP_QUERY_LAST_MODIFIED), 11},
        {"HTTP_QUERY_STATUS_CODE", Number(HTTP_QUERY_STATUS_CODE), 19},
        {"HTTP_QUERY_LOCATION", Number(HTTP_QUERY_LOCATION), 33},
        {"HTTP_QUERY_CONTENT_RANGE", Number(HTTP_QUERY_CONTENT_RANGE), 68},
        {"MEMBERID_NIL", Number(MEMBERID_NIL), -1},
        {"TYPEFLAG_FCANCREATE", Number(TYPEFLAG_FCANCREATE), 0x2},
        {"TYPEFLAG_FHIDDEN", Number(TYPEFLAG_FHIDDEN), 0x10},
        {"TYPEFLAG_FCONTROL", Number(TYPEFLAG_FCONTROL), 0x20},
        {"TYPEFLAG_FDISPATCHABLE", Number(TYPEFLAG_FDISPATCHABLE), 0x1000},
        {"IMPLTYPEFLAG_FDEFAULT", Number(IMPLTYPEFLAG_FDEFAULT), 0x1},
        {"IMPLTYPEFLAG_FSOURCE", Number(IMPLTYPEFLAG_FSOURCE), 0x2},
        {"TYPE_E_REGISTRYACCESS", Number(TYPE_E_REGISTRYACCESS), static_cast<int32_t>(0x8002801Cu)},
        {"TYPE_E_LIBNOTREGISTERED", Number(TYPE_E_LIBNOTREGISTERED), static_cast<int32_t>(0x8002801Du)},
        {"TYPE_E_ELEMENTNOTFOUND", Number(TYPE_E_ELEMENTNOTFOUND), static_cast<int32_t>(0x8002802Bu)},
        {"TYPE_E_CANTLOADLIBRARY", Number(TYPE_E_CANTLOADLIBRARY), static_cast<int32_t>(0x80029C4Au)},
        {"TKIND_ENUM", Number(TKIND_ENUM), 0},
        {"TKIND_RECORD", Number(TKIND_RECORD), 1},
        {"TKIND_MODULE", Number(TKIND_MODULE), 2},
        {"TKIND_INTERFACE", Number(TKIND_INTERFACE), 3},
        {"TKIND_DISPATCH", Number(TKIND_DISPATCH), 4},
        {"TKIND_COCLASS", Number(TKIND_COCLASS), 5},
        {"SYS_WIN16", Number(SYS_WIN16), 0},
        {"SYS_WIN32", Number(SYS_WIN32), 1},
        {"SYS_MAC", Number(SYS_MAC), 2},
        {"SYS_WIN64", Number(SYS_WIN64), 3},
        {"INVOKE_FUNC", Number(INVOKE_FUNC), 1},
        {"INVOKE_PROPERTYGET", Number(INVOKE_PROPERTYGET), 2},
        {"INVOKE_PROPERTYPUT", Number(INVOKE_PROPERTYPUT), 4},
        {"GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT", Number(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT), 0x2},
        {"GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS", Number(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS), 0x4},
        {"HKEY_CLASSES_ROOT", Number(HKEY_CLASSES_ROOT), 0x80000000},
        {"HKEY_CURRENT_USER", Number(HKEY_CURRENT_USER), 0x80000001},
        {"HKEY_LOCAL_MACHINE", Number(HKEY_LOCAL_MACHINE), 0x80000002},
        {"RT_DIALOG", Number(RT_DIALOG), 5},
        {"RT_STRING", Number(RT_STRING), 6},
    };
    for (const auto& n : numbers) EXPECT_EQ(n.layer, n.system) << n.name;
}

}  // namespace
}  // namespace launchertest
