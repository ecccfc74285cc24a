// Installation from a page: the result numbers, the files and registry values it leaves, the
// staging of the extraction, and the engine it installs loaded and started afterwards.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "folders.h"
#include "install_fixture.h"
#include "layer_watch.h"

// The layer's RemoveDirectoryA, but for one folder a test names: it stays, as one another
// program still holds would.
namespace {
std::mutex g_heldMutex;
std::string g_heldFolder;

void HoldFolder(const std::string& folder) {
    std::lock_guard lock(g_heldMutex);
    g_heldFolder = folder;
}
}  // namespace

extern "C" BOOL RemoveDirectoryA(const char* path) {
    static const auto remove = reinterpret_cast<BOOL (*)(const char*)>(::dlsym(RTLD_NEXT, "RemoveDirectoryA"));
    {
        std::lock_guard lock(g_heldMutex);
        if (path && !g_heldFolder.empty() && g_heldFolder == path) return FALSE;
    }
    return remove(path);
}

// Calls a test names, made first inside the layer's RegDeleteValueA (what the page sees as a value
// goes) and GetPrivateProfileStringA (with the section asked).
namespace {
template <class... Args>
class CallFirst {
public:
    void Set(std::function<void(Args...)> call) {
        std::lock_guard lock(mutex_);
        call_ = std::move(call);
    }
    void operator()(Args... args) {
        std::lock_guard lock(mutex_);
        if (call_) call_(args...);
    }

private:
    std::mutex mutex_;
    std::function<void(Args...)> call_;
};
CallFirst<> g_onValueDeleting;
CallFirst<const std::string&> g_onProfileRead;

void OnValueDeleting(std::function<void()> call) { g_onValueDeleting.Set(std::move(call)); }
void OnProfileRead(std::function<void(const std::string&)> call) { g_onProfileRead.Set(std::move(call)); }
}  // namespace

extern "C" LONG RegDeleteValueA(HKEY key, const char* name) {
    static const auto remove = reinterpret_cast<LONG (*)(HKEY, const char*)>(::dlsym(RTLD_NEXT, "RegDeleteValueA"));
    g_onValueDeleting();
    return remove(key, name);
}

extern "C" DWORD GetPrivateProfileStringA(const char* section, const char* key, const char* def, char* out,
                                          DWORD size, const char* file) {
    static const auto read = reinterpret_cast<DWORD (*)(const char*, const char*, const char*, char*, DWORD, const char*)>(
        ::dlsym(RTLD_NEXT, "GetPrivateProfileStringA"));
    g_onProfileRead(section ? section : "");
    return read(section, key, def, out, size, file);
}

namespace launchertest {
namespace {

constexpr const char* kKey = "software\\hestrand\\tirnel";
namespace fs = std::filesystem;

std::string Cwd() {
    char buffer[4096];
    return ::getcwd(buffer, sizeof buffer) ? buffer : "";
}

// Waits for a quiet installation, running the page's messages (bounded).
bool WaitForEnd(Page& page) {
    for (int i = 0; i < 6000; ++i) {
        page.Pump(5);
        const int32_t progress = page.CallLong(9);
        if (progress != 0 && progress != 1 && progress != 2 && progress != 3 && progress != 4) return true;
    }
    return false;
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every entry of a tree with its kind and content: "d" for a folder, "l>target", "f:content".
std::map<std::string, std::string> Tree(const std::string& root) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string rel = fs::relative(it->path(), root).string();
        if (it->is_symlink()) out[rel] = "l>" + fs::read_symlink(it->path()).string();
        else if (it->is_directory()) out[rel] = "d";
        else out[rel] = "f:" + Contents(it->path().string());
    }
    return out;
}

// The engine's key removed by another program while the archive is being set up: the end has
// nowhere to name the installed version, and says so.
TEST_F(InstallTest, KeyGoneBeforeTheEndFailsTheInstallation) {
    ServeArchive(MakeArchive(EngineTree()));
    OnProfileRead([&](const std::string& section) {
        if (section == "dir") RegDeleteKeyA(HKEY_LOCAL_MACHINE, kKey);
    });
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 8);
    OnProfileRead(nullptr);
    EXPECT_EQ(page_->CallLong(9), -8);
    std::string value;
    EXPECT_FALSE(GetString(kKey, "version", &value));
    EXPECT_FALSE(GetString(kKey, "versionOcx", &value));
}

// A configuration whose rewritten copy cannot be written (its place taken by a link to nowhere,
// which stops the profile's own later write too) is kept as extracted: the installation goes on
// with it.
TEST_F(InstallTest, AConfigurationThatCannotBeRewrittenIsKeptWhole) {
    ServeArchive(MakeArchive(EngineTree()));
    const std::string config = Folder() + "/System/configuration.ini";
    std::vector<int32_t> steps;  // what the page sees as the base folder is read: the last step
    OnProfileRead([&](const std::string& section) {
        if (section != "dir") return;
        steps.push_back(page_->CallLong(9));
        if (!fs::is_symlink(config + ".new")) fs::create_symlink(root_ + "/nowhere/x", config + ".new");
    });
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 0);
    OnProfileRead(nullptr);
    EXPECT_EQ(steps, std::vector<int32_t>{4});
    ASSERT_TRUE(fs::is_symlink(config + ".new"));
    fs::remove(config + ".new");
    EXPECT_FALSE(fs::is_symlink(config));
    EXPECT_EQ(ReadFile(config), "[Dir]\r\nBase=C:\\Program Files\\Hestrand\\Tirnel\\data\r\nData=C:\\Program "
                                "Files\\Hestrand\\Tirnel\\data\\Worlds\r\n\r\n[update]\r\nTirnelVersion=1.0.3.4\r\n");
    std::string value;
    ASSERT_TRUE(GetString(kKey, "version", &value));
    EXPECT_EQ(value, "1.0.3.4");
}

// An archive left from an earlier installation goes before the new one is fetched: a fetch that
// fails leaves none, one that succeeds installs the new.
TEST_F(InstallTest, AnArchiveLeftFromBeforeIsFetchedAgain) {
    WriteFile(Folder() + "/tirnel.7z", "an older archive");
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 5);  // not served
    EXPECT_FALSE(Exists(Folder() + "/tirnel.7z"));
    ServeArchive(MakeArchive(EngineTree()));
    WriteFile(Folder() + "/tirnel.7z", "an older archive");
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 0);
    EXPECT_EQ(server_->RequestsFor("/files/tirnel.7z").size(), 2u);
    EXPECT_EQ(ReadFile(Folder() + "/GUI/textures/readme.txt"), "Textures\n");
    EXPECT_FALSE(Exists(Folder() + "/tirnel.7z"));
}

TEST_F(InstallTest, WholeInstallationThenLoadAndLaunch) {
    // A two-letter folder and a name that only starts with "..": neither is a parent part.
    const std::string tree = EngineTree();
    WriteFile(tree + "/UI/..notes", "notes\n");
    ServeArchive(MakeArchive(tree));
    const std::string cwd = Cwd();
    std::vector<std::string> created;
    EXPECT_EQ(KeysLeftOpen([&] { created = KeysCreated([&] { EXPECT_EQ(InstallQEL(ArchiveUrl()), 0); }); }), 0);
    // The engine's key alone is made, an ordinary lasting key: no options, no class.
    EXPECT_EQ(created, std::vector<std::string>{"HKEY_LOCAL_MACHINE\\software\\hestrand\\tirnel 0xf003f"});
    EXPECT_EQ(Cwd(), cwd);  // the extractor ran in its own directory
    EXPECT_EQ(page_->CallLong(9), 5);
    const std::string config = Folder() + "/System/configuration.ini";
    // Every spelling of the old base folder became the installation folder; the rest kept its case.
    EXPECT_EQ(ReadFile(config), "[Dir]\r\nBase=" + Folder() + "\\data\r\nData=" + Folder() +
                                    "\\data\\Worlds\r\n\r\n[update]\r\nTirnelVersion=1.0.3.4\r\n[run]\r\ntirnel=1\r\n");
    std::string value;
    ASSERT_TRUE(GetString(kKey, "configfile", &value));
    EXPECT_EQ(value, config);
    ASSERT_TRUE(GetString(kKey, "version", &value));
    EXPECT_EQ(value, "1.0.3.4");
    ASSERT_TRUE(GetString(kKey, "versionOcx", &value));
    EXPECT_EQ(value, "1, 0, 3, 2");
    for (const char* gone : {"/7z.exe", "/tirnel.7z", "/Codecs", "/Formats", "/7z.tmp", "/tirnel.inf"})
        EXPECT_FALSE(Exists(Folder() + gone)) << gone;
    EXPECT_FALSE(Exists(programs_ + "/Hestrand/Tirnel.staging"));
    EXPECT_EQ(ReadFile(Folder() + "/GUI/textures/readme.txt"), "Textures\n");
    EXPECT_EQ(ReadFile(Folder() + "/UI/..notes"), "notes\n");
    EXPECT_EQ(page_->CallLong(6), 1034);
    EXPECT_EQ(page_->CallLong(11), 1);
    page_->Call(5, {Page::Str("-world 1")});
    // Started in the control's own window, the command as the page gave it.
    EXPECT_EQ(Lines("tirnel", "StartTirnel"),
              (std::vector<std::string>{"StartTirnel [-world 1] " +
                                        std::to_string(reinterpret_cast<uintptr_t>(page_->ControlWindow()))}));
    EXPECT_EQ(Lines("debug", "qelLaunch: errNo=0").size(), 1u);
    EXPECT_EQ(Lines("debug", "qelLaunch: avant dlg").size(), 1u);
    EXPECT_EQ(Lines("debug", "qelLaunch: avant GetHTTPFile").size(), 1u);
    EXPECT_EQ(Lines("debug", "qelLaunch: a"),
              (std::vector<std::string>{"qelLaunch: avant EnterCriticalSection\n",
                                        "qelLaunch: apres EnterCriticalSection\n", "qelLaunch: avant dlg\n",
                                        "qelLaunch: avant GetHTTPFile\n"}));
    EXPECT_EQ(Lines("debug", "qelLaunch: Launched no calling MsgWaitForMultipleObjects").size(), 2u);  // each run
    EXPECT_FALSE(Exists(root_ + "/programs-x86/Hestrand"));
}

TEST_F(InstallTest, BaseWithoutTheEngineFolderLeavesTheConfigurationAsItWas) {
    // The maker's folder, but another one than the engine's below it.
    ServeArchive(MakeArchive(EngineTree("D:\\Hestrand\\World", "2.0.0.1")));
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 0);
    EXPECT_EQ(ReadFile(Folder() + "/System/configuration.ini"),
              "[Dir]\r\nBase=D:\\Hestrand\\World\r\nData=D:\\Hestrand\\World\\Worlds\r\n\r\n[update]\r\n"
              "TirnelVersion=2.0.0.1\r\n[run]\r\ntirnel=1\r\n");
    EXPECT_EQ(page_->CallLong(6), 2001);
}

TEST_F(InstallTest, BaseIsReplacedWhereASeparatorComesBeforeTheMakerFolder) {
    struct Row {
        std::string base, installed;
    };
    const Row rows[] = {
        // The first "hestrand" is only part of a name, though "/tirnel" follows it; the second
        // follows a forward slash.
        {"C:/Xhestrand/Tirnel/Program Files/Hestrand/Tirnel/data", Folder() + "/data"},
        // Two that follow a separator: the base ends after the first.
        {"C:/Hestrand/Tirnel/Hestrand/Tirnel/data", Folder() + "/Hestrand/Tirnel/data"},
        // No drive: the separator is the base's first character.
        {"\\Hestrand\\Tirnel\\data", Folder() + "\\data"},
        // A relative base that starts with the maker's name: no separator before it.
        {"Hestrand\\Tirnel\\data", "Hestrand\\Tirnel\\data"},
    };
    for (const Row& row : rows) {
        ServeArchive(MakeArchive(EngineTree(row.base, "2.0.0.1")));
        EXPECT_EQ(InstallQEL(ArchiveUrl()), 0) << row.base;
        EXPECT_EQ(ReadFile(Folder() + "/System/configuration.ini"),
                  "[Dir]\r\nBase=" + row.installed + "\r\nData=" + row.installed +
                      "\\Worlds\r\n\r\n[update]\r\nTirnelVersion=2.0.0.1\r\n[run]\r\ntirnel=1\r\n")
            << row.base;
    }
}

TEST_F(InstallTest, ArchiveAddressOffTheAllowListFailsWithoutAConnection) {
    SetString(kKey, "version", "1.0.0.1");
    // A listed origin whose name holds a character no host name has, though it would reach the
    // server (names below "localhost" are loopback ones), or one without a host: the list never
    // takes them.
    const std::string odd = "http://a_b.localhost:" + std::to_string(server_->Port());
    SetString("software\\hestrand\\qelLaunch", "AllowedOrigins", server_->Origin() + " " + odd + " http:// ftp://127.0.0.1");
    for (const std::string& url : {std::string("ftp://127.0.0.1/tirnel.7z"), std::string("file:///etc/passwd"),
                                   std::string("http://localhost:1/tirnel.7z"), server_->Origin() + "@evil/x.7z",
                                   std::string("https://127.0.0.1:") + std::to_string(server_->Port()) + "/t.7z",
                                   odd + "/files/tirnel.7z", std::string("http:///files/tirnel.7z")}) {
        qelwin32::ClearRecorded("debug");
        EXPECT_EQ(InstallQEL(url), 5) << url;
        EXPECT_EQ(page_->CallLong(9), -5);
        EXPECT_EQ(Lines("debug", "qelLaunch: archive address"),
                  std::vector<std::string>{"qelLaunch: archive address refused\n"}) << url;
    }
    EXPECT_TRUE(server_->Requests().empty());
    std::string value;
    EXPECT_FALSE(GetString(kKey, "version", &value));  // a failed installation leaves no version
}

// The allow-list is read with room for 1023 characters: a longer one is not read, and only the
// download server's own origin is allowed.
TEST_F(InstallTest, AllowListIsReadUpToItsRoom) {
    const std::string listed = "http://qel-listed.localhost:" + std::to_string(server_->Port());
    ServeArchive(MakeArchive(EngineTree()));
    for (const size_t length : {1023u, 1024u}) {
        const std::string head = server_->Origin() + " ";
        const std::string value = head + std::string(length - head.size() - listed.size(), ' ') + listed;
        ASSERT_EQ(value.size(), length);
        SetString("software\\hestrand\\qelLaunch", "AllowedOrigins", value);
        const size_t before = server_->Requests().size();
        const bool read = length < 1024;
        EXPECT_EQ(InstallQEL(listed + "/files/tirnel.7z"), read ? 0 : 5) << length;
        if (read) {
            EXPECT_EQ(page_->CallLong(6), 1034);
        } else {
            EXPECT_EQ(server_->Requests().size(), before) << length;  // refused before any connection
        }
    }
}

// Without an allow-list only the download server's origin is allowed. The server's address is
// read with room for 199 characters and its end: a longer one is not read, and the default
// server's origin is then the one allowed.
TEST_F(InstallTest, WithoutAnAllowListOnlyTheDownloadServerIsAllowed) {
    const std::string settings = "software\\hestrand\\qelLaunch";
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, settings.c_str(), 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteValueA(key, "AllowedOrigins"), ERROR_SUCCESS);
    RegCloseKey(key);
    ServeArchive(MakeArchive(EngineTree()));
    for (const size_t length : {200u, 199u}) {
        const std::string head = server_->Origin() + "/";
        const std::string folder(length - head.size() - 1, 'p');
        SetString(settings, "DownloadServer", head + folder + "/");
        ServeExtractorFiles("/" + folder + "/");
        const size_t before = server_->Requests().size();
        const bool read = length < 200;
        EXPECT_EQ(InstallQEL(ArchiveUrl()), read ? 0 : 5) << length;
        if (read) {
            EXPECT_EQ(server_->RequestsFor("/" + folder + "/download/7z.exe").size(), 1u);
            EXPECT_EQ(page_->CallLong(6), 1034);
        } else {
            EXPECT_EQ(server_->Requests().size(), before) << length;  // refused before any connection
        }
    }
}

TEST_F(InstallTest, EveryRedirectOfTheArchiveIsCheckedAgainstTheAllowList) {
    TestHttpServer other;
    ServeArchive(MakeArchive(EngineTree()));
    Script archive;
    archive.body = ReadFile(MakeArchive(EngineTree()));
    other.Serve("/files/tirnel.7z", archive);
    // An allowed hop first, then one to an origin off the list.
    Script first, second;
    first.redirectTo = "/files/moved.7z";
    second.redirectTo = other.Url("/files/tirnel.7z");
    server_->Serve("/files/tirnel.7z", first);
    server_->Serve("/files/moved.7z", second);
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 5);
    EXPECT_EQ(server_->RequestsFor("/files/moved.7z").size(), 1u);
    EXPECT_TRUE(other.Requests().empty());
    EXPECT_FALSE(Exists(Folder() + "/System/configuration.ini"));
    // Once the other origin is on the list the same chain installs its archive, whichever way
    // its host is written: a name with a hyphen, a bracketed address.
    const std::string port = ":" + std::to_string(other.Port());
    std::vector<std::string> origins{other.Origin(), "http://qel-other.localhost" + port};
    // The bracketed form needs the machine to have IPv6 sockets at all.
    if (const int s = ::socket(AF_INET6, SOCK_STREAM, 0); s >= 0) {
        ::close(s);
        origins.push_back("http://[::ffff:127.0.0.1]" + port);
    }
    size_t asked = 0;
    for (const std::string& origin : origins) {
        second.redirectTo = origin + "/files/tirnel.7z";
        server_->Serve("/files/moved.7z", second);
        SetString("software\\hestrand\\qelLaunch", "AllowedOrigins", server_->Origin() + " " + origin);
        EXPECT_EQ(InstallQEL(ArchiveUrl()), 0) << origin;
        EXPECT_EQ(other.RequestsFor("/files/tirnel.7z").size(), ++asked) << origin;
        EXPECT_EQ(page_->CallLong(6), 1034) << origin;
    }
}

TEST_F(InstallTest, MissingArchiveFailsAndKeepsTheExtractor) {
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 5);  // not served
    EXPECT_EQ(page_->CallLong(9), -5);
    std::string value;
    EXPECT_FALSE(GetString(kKey, "version", &value));
    EXPECT_TRUE(GetString(kKey, "configfile", &value));
    for (const char* kept : {"/7z.exe", "/Formats/7z.dll", "/Codecs/LZMA.dll", "/Codecs/Branch.dll"})
        EXPECT_TRUE(Exists(Folder() + kept)) << kept;
}

TEST_F(InstallTest, ExtractorThatCannotBeStartedIsSaidAndFails) {
    Script notAProgram;
    notAProgram.body = "not a program";
    server_->Serve("/download/7z.exe", notAProgram);
    SetString("software\\hestrand\\qelLaunch", "sha256:7z.exe", Digest(notAProgram.body));
    ServeArchive(MakeArchive(EngineTree()));
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 6);
    EXPECT_EQ(Lines("messagebox"), (std::vector<std::string>{"Tirnel|Impossible d'extraire le fichier compressé..."}));
    EXPECT_FALSE(Exists(Folder() + "/System/tirnel.so"));
}

TEST_F(InstallTest, CorruptArchiveLeavesThePreviousInstallation) {
    ServeArchive(MakeArchive(EngineTree()));
    ASSERT_EQ(InstallQEL(ArchiveUrl()), 0);
    const std::string config = ReadFile(Folder() + "/System/configuration.ini");
    const std::string engine = ReadFile(Folder() + "/System/tirnel.so");
    const std::string tree = EngineTree("X:\\other", "9.9.9.9");
    WriteFile(tree + "/GUI/new.txt", "only in the new archive");
    const std::string whole = ReadFile(MakeArchive(tree));
    ASSERT_GT(whole.size(), 4096u);
    struct Row {
        const char* name;
        std::string body;
        size_t extractorRuns;  // the listing alone, or the listing and the extraction
    };
    std::string damaged = whole;
    // The packed data follows the 32-byte start header; the names are at the end.
    for (size_t i = 64; i < 64 + 256; ++i) damaged[i] = static_cast<char>(~damaged[i]);
    const Row rows[] = {{"cut in half", whole.substr(0, whole.size() / 2), 1},
                        {"packed data damaged", damaged, 2}};
    for (const Row& row : rows) {
        Script s;
        s.body = row.body;
        server_->Serve("/files/tirnel.7z", s);
        qelwin32::ClearRecorded("debug");
        EXPECT_EQ(InstallQEL(ArchiveUrl()), 6) << row.name;
        EXPECT_EQ(Lines("debug", "qelLaunch: Launching 7z.exe").size(), row.extractorRuns) << row.name;
        struct stat st {};
        ASSERT_EQ(::stat((Folder() + "/7z.exe").c_str(), &st), 0) << row.name;
        EXPECT_EQ(st.st_mode & 07777, 0700u) << row.name;  // the extractor it ran is its owner's alone
        EXPECT_EQ(ReadFile(Folder() + "/System/configuration.ini"), config) << row.name;
        EXPECT_TRUE(ReadFile(Folder() + "/System/tirnel.so") == engine) << row.name;
        EXPECT_FALSE(Exists(Folder() + "/GUI/new.txt")) << row.name;
        for (const char* gone : {"/Hestrand/Tirnel.staging", "/Hestrand/Tirnel.previous"})
            EXPECT_FALSE(Exists(programs_ + gone)) << row.name << gone;
        std::string value;
        EXPECT_FALSE(GetString(kKey, "version", &value)) << row.name;
    }
}

// What an earlier run left where the extraction goes: a folder is emptied and a link removed
// (what it points to is left alone); a file fails the installation before the extractor runs.
TEST_F(InstallTest, WhatStandsWhereTheExtractionGoes) {
    ServeArchive(MakeArchive(EngineTree()));
    const std::string staging = programs_ + "/Hestrand/Tirnel.staging", outside = root_ + "/outside";
    struct Row {
        const char* name;
        std::function<void()> place;
        int32_t result;
        size_t extractorRuns;
    };
    const Row rows[] = {
        {"a leftover folder", [&] { WriteFile(staging + "/System/stale.txt", "stale"); }, 0, 2},
        {"a file", [&] { WriteFile(staging, "a file where the folder goes"); }, 6, 0},
        {"a link to a folder",
         [&] {
             WriteFile(outside + "/keep.txt", "keep");
             fs::create_directories(programs_ + "/Hestrand");
             fs::create_symlink(outside, staging);
         },
         0, 2},
    };
    for (const Row& row : rows) {
        fs::remove_all(Folder());
        fs::remove(staging);
        row.place();
        qelwin32::ClearRecorded("debug");
        EXPECT_EQ(InstallQEL(ArchiveUrl()), row.result) << row.name;
        EXPECT_EQ(Lines("debug", "qelLaunch: Launching 7z.exe").size(), row.extractorRuns) << row.name;
        EXPECT_FALSE(Exists(Folder() + "/System/stale.txt")) << row.name;
        EXPECT_EQ(Exists(Folder() + "/System/configuration.ini"), row.result == 0) << row.name;
        if (row.result != 0) {  // the extractor is kept, made runnable only with a staging to run it into
            struct stat st {};
            ASSERT_EQ(::stat((Folder() + "/7z.exe").c_str(), &st), 0) << row.name;
            EXPECT_EQ(st.st_mode & 0111, 0u) << row.name;
        }
    }
    EXPECT_EQ(ReadFile(outside + "/keep.txt"), "keep");
    EXPECT_EQ(Tree(outside).size(), 1u);  // nothing was extracted through the link
    EXPECT_FALSE(Exists(staging));
}

// The previous installation has a file where the new archive holds a folder: the new tree
// replaces it, and everything else of the switch lands with it.
TEST_F(InstallTest, FolderOfTheArchiveWhereTheInstallationHasAFile) {
    ServeArchive(MakeArchive(EngineTree()));
    ASSERT_EQ(InstallQEL(ArchiveUrl()), 0);
    fs::remove_all(Folder() + "/GUI/textures");
    WriteFile(Folder() + "/GUI/textures", "an old file");
    WriteFile(Folder() + "/Saved/game.sav", "kept");
    ServeArchive(MakeArchive(EngineTree("C:\\Program Files\\Hestrand\\Tirnel\\data", "2.0.0.5")));
    qelwin32::ClearRecorded("debug");
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 0);
    // Of the folders said to be made, only the one the first installation removed is made again.
    EXPECT_EQ(Lines("debug", "qelLaunch: going to create "),
              (std::vector<std::string>{"qelLaunch: going to create " + Folder() + "/Formats\n"}));
    EXPECT_EQ(ReadFile(Folder() + "/GUI/textures/readme.txt"), "Textures\n");
    EXPECT_EQ(page_->CallLong(6), 2005);
    EXPECT_NE(ReadFile(Folder() + "/System/configuration.ini").find("TirnelVersion=2.0.0.5"), std::string::npos);
    EXPECT_EQ(ReadFile(Folder() + "/Saved/game.sav"), "kept");
    for (const char* gone : {"/Hestrand/Tirnel.staging", "/Hestrand/Tirnel.previous"})
        EXPECT_FALSE(Exists(programs_ + gone)) << gone;
}

// A programs folder no one named is the default one; no other folder has a default.
TEST_F(LauncherTest, OnlyTheProgramsFoldersHaveADefault) {
    const std::string fallback = root_ + "/default programs";
    fs::create_directories(fallback);
    const char* was = std::getenv("QEL_PROGRAM_FILES");
    const std::optional<std::string> before = was ? std::optional<std::string>(was) : std::nullopt;
    ::setenv("QEL_PROGRAM_FILES", fallback.c_str(), 1);
    constexpr int kOther = 0x1A;  // a shell folder that is not a programs folder
    for (const int csidl : {CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILESX86, kOther}) {
        qelwin32::SetSpecialFolder(csidl, "");
        char path[MAX_PATH] = "untouched";
        const bool programs = csidl != kOther;
        EXPECT_EQ(SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE) != 0, programs) << csidl;
        EXPECT_EQ(std::string(path), programs ? fallback : "untouched") << csidl;
    }
    if (before) ::setenv("QEL_PROGRAM_FILES", before->c_str(), 1);
    else ::unsetenv("QEL_PROGRAM_FILES");
}

// A link is read and marked as itself, never through to what it points to.
TEST_F(LauncherTest, ALinksAttributesAreItsOwn) {
    const std::string target = root_ + "/target.txt", link = root_ + "/link";
    WriteFile(target, "target");
    ::chmod(target.c_str(), 0444);
    fs::create_symlink(target, link);
    EXPECT_EQ(GetFileAttributesA(link.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_REPARSE_POINT));
    EXPECT_EQ(GetFileAttributesA((root_ + "/absent").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(nullptr), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(SetFileAttributesA(link.c_str(), FILE_ATTRIBUTE_NORMAL));
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
}

using SwitchTest = LauncherTest;

TEST_F(SwitchTest, InstallSwitchIsAllOrNothing) {
    const std::string live = root_ + "/live", staging = root_ + "/staging", backup = root_ + "/backup";
    auto build = [&] {
        fs::remove_all(live);
        fs::remove_all(staging);
        WriteFile(live + "/System/configuration.ini", "old configuration");
        WriteFile(live + "/System/old.dll", "old only");
        WriteFile(live + "/GUI", "a file where a folder comes");
        WriteFile(live + "/Data/maps/a.map", "a folder where a file comes");
        fs::create_symlink("System", live + "/Link");
        WriteFile(staging + "/System/configuration.ini", "new configuration");
        WriteFile(staging + "/System/new.dll", "new only");
        WriteFile(staging + "/GUI/textures/readme.txt", "textures");
        WriteFile(staging + "/Data", "now a file");
        WriteFile(staging + "/Link/inside.txt", "a folder where a link was");
    };
    build();
    const auto oldLive = Tree(live), oldStaging = Tree(staging);
    std::vector<std::pair<std::string, std::string>> moved;
    ASSERT_TRUE(qellaunch::SwitchFolderInto(staging, live, backup, [&](const std::string& a, const std::string& b) {
        moved.emplace_back(a, b);
        return std::rename(a.c_str(), b.c_str()) == 0;
    }));
    // In name order at each level, so a failure always leaves the same entries moved.
    const std::vector<std::pair<std::string, std::string>> inOrder = {
        {live + "/Data", backup + "/Data"},
        {staging + "/Data", live + "/Data"},
        {live + "/GUI", backup + "/GUI"},
        {staging + "/GUI", live + "/GUI"},
        {live + "/Link", backup + "/Link"},
        {staging + "/Link", live + "/Link"},
        {live + "/System/configuration.ini", backup + "/System/configuration.ini"},
        {staging + "/System/configuration.ini", live + "/System/configuration.ini"},
        {staging + "/System/new.dll", live + "/System/new.dll"}};
    EXPECT_EQ(moved, inOrder);
    const int moves = static_cast<int>(moved.size());
    const std::map<std::string, std::string> expected = {
        {"System", "d"}, {"System/configuration.ini", "f:new configuration"}, {"System/old.dll", "f:old only"},
        {"System/new.dll", "f:new only"}, {"GUI", "d"}, {"GUI/textures", "d"}, {"GUI/textures/readme.txt", "f:textures"},
        {"Data", "f:now a file"}, {"Link", "d"}, {"Link/inside.txt", "f:a folder where a link was"}};
    EXPECT_EQ(Tree(live), expected);
    EXPECT_FALSE(Exists(backup));
    // A move that fails at any point of the switch leaves both trees as they were.
    for (int failAt = 1; failAt <= moves; ++failAt) {
        build();
        int n = 0;
        EXPECT_FALSE(qellaunch::SwitchFolderInto(staging, live, backup, [&](const std::string& a, const std::string& b) {
            return ++n != failAt && std::rename(a.c_str(), b.c_str()) == 0;
        })) << failAt;
        EXPECT_EQ(Tree(live), oldLive) << failAt;
        EXPECT_EQ(Tree(staging), oldStaging) << failAt;
        EXPECT_FALSE(Exists(backup)) << failAt;
    }
    // A move back that fails as well: whatever was set aside and could not return stays in the
    // backup, which is kept, and the switch says it failed.
    for (int failAt = 2; failAt <= moves; ++failAt)
        for (int undoFails = 1; undoFails < failAt; ++undoFails) {
            build();
            fs::remove_all(backup);
            qelwin32::ClearRecorded("debug");
            int n = 0;
            std::vector<std::string> notBack;  // each move back that failed, as said
            EXPECT_FALSE(qellaunch::SwitchFolderInto(staging, live, backup, [&](const std::string& a, const std::string& b) {
                ++n;
                const bool moved = n != failAt && n != failAt + undoFails && std::rename(a.c_str(), b.c_str()) == 0;
                if (n > failAt && !moved) notBack.push_back("qelLaunch: could not move " + a + " back\n");
                return moved;
            })) << failAt << "/" << undoFails;
            EXPECT_EQ(n, 2 * failAt - 1) << failAt << "/" << undoFails;  // every other move still tried back
            EXPECT_FALSE(notBack.empty());
            EXPECT_EQ(Lines("debug", "qelLaunch: could not move"), notBack) << failAt << "/" << undoFails;
            EXPECT_TRUE(Exists(backup)) << failAt << "/" << undoFails;
            const auto nowLive = Tree(live), kept = Tree(backup);
            for (const auto& [path, what] : oldLive) {
                if (what == "d") continue;
                const auto l = nowLive.find(path), k = kept.find(path);
                EXPECT_TRUE((l != nowLive.end() && l->second == what) || (k != kept.end() && k->second == what))
                    << path << " lost at " << failAt << "/" << undoFails;
            }
        }
    fs::remove_all(backup);
    // A backup that cannot be made refuses the switch before anything moves.
    build();
    EXPECT_FALSE(qellaunch::SwitchFolderInto(staging, live, root_ + "/none/backup"));
    EXPECT_EQ(Tree(live), oldLive);
    EXPECT_EQ(Tree(staging), oldStaging);
    EXPECT_FALSE(Exists(root_ + "/none"));
    // A backup left from before is never written into.
    build();
    WriteFile(backup + "/left.txt", "left");
    EXPECT_FALSE(qellaunch::SwitchFolderInto(staging, live, backup));
    EXPECT_EQ(Tree(live), oldLive);
}

// While it lives, this thread's file accesses are checked as nobody's, who owns `folder`'s
// tree: root deletes below a read-only folder whatever its marks say. Only where the process
// is root; `ok` is false where it cannot take that identity.
class AsNobody {
public:
    explicit AsNobody(const std::string& folder) {
        if (::geteuid() != 0) return;
        std::error_code ec;
        bool owned = ::lchown(folder.c_str(), kNobody, kNobody) == 0;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            owned = ::lchown(it->path().c_str(), kNobody, kNobody) == 0 && owned;
        ::setfsuid(kNobody);
        switched_ = ::setfsuid(kNobody) == static_cast<int>(kNobody);
        ok = owned && !ec && switched_;
    }
    ~AsNobody() {
        if (switched_) ::setfsuid(0);
    }
    bool ok = true;

private:
    static constexpr uid_t kNobody = 65534;
    bool switched_ = false;
};

// Read-only folders are made writable on the way down: a user who is not root empties them too.
TEST_F(SwitchTest, EraseEmptiesReadOnlyFolders) {
    const std::string top = root_ + "/top";
    for (const bool removeItself : {false, true}) {
        WriteFile(top + "/plain.txt", "plain");
        WriteFile(top + "/locked/file.txt", "file");
        WriteFile(top + "/locked/deeper/inner.txt", "inner");
        for (const char* file : {"/locked/file.txt", "/locked/deeper/inner.txt"}) ::chmod((top + file).c_str(), 0444);
        for (const char* folder : {"/locked/deeper", "/locked"}) ::chmod((top + folder).c_str(), 0555);
        AsNobody nobody(root_);
        if (!nobody.ok) GTEST_SKIP() << "cannot take another user's identity";
        // Without the marks taken away, the folder's entries stay.
        if (::unlink((top + "/locked/file.txt").c_str()) == 0) GTEST_SKIP() << "read-only folders stop no one here";
        EXPECT_TRUE(qellaunch::EraseFolder(top, removeItself)) << removeItself;
        EXPECT_EQ(Exists(top), !removeItself);
        if (!removeItself) {
            EXPECT_EQ(Tree(top), (std::map<std::string, std::string>{}));
            // A read-only folder that is kept loses its own mark too.
            ::chmod(top.c_str(), 0555);
            EXPECT_TRUE(qellaunch::EraseFolder(top, false));
            struct stat st {};
            ASSERT_EQ(::stat(top.c_str(), &st), 0);
            EXPECT_NE(st.st_mode & S_IWUSR, 0u);
        }
    }
}

TEST_F(InstallTest, LinkPointingOutOfTheInstallationFailsIt) {
    // One the archive holds, named from the root (the extractor makes it one into its output
    // folder, named from the root still); and one climbing out of the staging from where it
    // stands, which this extractor refuses but another may let through: a wrapper makes it.
    const std::string letsThrough =
        "#!/bin/sh\n\"" QEL_7ZZ "\" \"$@\" || exit $?\n"
        "[ \"$1\" = x ] || exit 0\n"
        "for a; do case \"$a\" in -o*) ln -s ../../.. \"${a#-o}/System/outside\";; esac; done\n";
    const std::pair<const char*, std::string> rows[] = {{"/etc", extractor_}, {nullptr, letsThrough}};
    for (const auto& [link, extractor] : rows) {
        const std::string tree = EngineTree();
        if (link) fs::create_symlink(link, tree + "/System/outside");
        Script s;
        s.body = extractor;
        server_->Serve("/download/7z.exe", s);
        SetString("software\\hestrand\\qelLaunch", "sha256:7z.exe", Digest(extractor));
        ServeArchive(MakeArchive(tree, true));
        EXPECT_EQ(InstallQEL(ArchiveUrl()), 6) << !link;
        EXPECT_FALSE(Exists(Folder() + "/System/outside")) << !link;
        EXPECT_FALSE(Exists(Folder() + "/System/configuration.ini")) << !link;
    }
}

TEST_F(InstallTest, EntryWithAnAbsolutePathFailsTheInstallation) {
    const std::string tree = EngineTree();
    const std::string archive = root_ + "/absolute.7z";
    HANDLE p = qelwin32::StartProcess(QEL_7ZZ, {"a", "-bd", "-spf", archive, tree + "/System/configuration.ini"}, tree);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(WaitForSingleObject(p, 60000), WAIT_OBJECT_0);
    CloseHandle(p);
    fs::remove(tree + "/System/configuration.ini");
    ServeArchive(archive);
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 6);
    EXPECT_FALSE(Exists(tree + "/System/configuration.ini"));  // nothing was written at the stored path
    EXPECT_FALSE(Exists(Folder() + "/System"));
}

// An archive of another format the extractor reads, one of whose names climbs out of the staging;
// or whose listing holds a parent part on a line of its own (a comment): a name an extractor
// prints over several lines could not be told from it.
TEST_F(InstallTest, EntryWithAParentPartFailsTheInstallation) {
    const std::pair<const char*, const char*> entries[] = {{"System/../../evil.txt", ""},
                                                           {"../evil.txt", ""},  // the name's first part
                                                           {"System/evil.txt", "../../../evil.txt"},
                                                           // the only parent part is the line's last
                                                           {"System/evil.txt", "evil/.."},
                                                           {"C:", ""}};  // a drive and nothing after it
    for (const auto& [name, comment] : entries) {
        const std::string archive = root_ + "/parent.zip";
        HANDLE p = qelwin32::StartProcess(QEL_PYTHON,
                                          {"-c",
                                           "import sys, zipfile\n"
                                           "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                                           "    z.writestr('System/configuration.ini', '[Dir]')\n"
                                           "    entry = zipfile.ZipInfo(sys.argv[2])\n"
                                           "    entry.comment = sys.argv[3].encode()\n"
                                           "    z.writestr(entry, 'evil')\n",
                                           archive, name, comment},
                                          root_);
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(WaitForSingleObject(p, 60000), WAIT_OBJECT_0);
        CloseHandle(p);
        ServeArchive(archive);
        qelwin32::ClearRecorded("debug");
        EXPECT_EQ(InstallQEL(ArchiveUrl()), 6) << name;
        EXPECT_EQ(Lines("debug", "qelLaunch: Launching 7z.exe").size(), 1u) << name;  // the listing alone
        EXPECT_FALSE(Exists(Folder() + "/System/configuration.ini")) << name;
        EXPECT_FALSE(Exists(Folder() + "/System/evil.txt")) << name;
        EXPECT_FALSE(Exists(Folder() + "/evil.txt")) << name;
        EXPECT_FALSE(Exists(programs_ + "/Hestrand/evil.txt")) << name;
    }
}

// A page window whose timer counts the ticks it handles while the extraction's staging exists,
// and notes each step of the installation its page shows meanwhile.
std::string g_staging;
int g_ticksWhileExtracting = 0;
Page* g_clockPage = nullptr;
std::vector<int32_t> g_stepsShown;
LRESULT ClockProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER) {
        if (fs::exists(g_staging)) ++g_ticksWhileExtracting;
        const int32_t step = g_clockPage->CallLong(9);
        if (g_stepsShown.empty() || g_stepsShown.back() != step) g_stepsShown.push_back(step);
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST_F(InstallTest, PageMessagesAreHandledWhileTheExtractorRuns) {
    // The archive in pieces: its download lasts some ticks too.
    Script archive;
    archive.body = ReadFile(MakeArchive(EngineTree()));
    archive.chunk = 512;
    archive.pauseMs = 5;
    server_->Serve("/files/tirnel.7z", archive);
    g_staging = programs_ + "/Hestrand/Tirnel.staging";
    g_ticksWhileExtracting = 0;
    g_clockPage = page_.get();
    g_stepsShown.clear();
    RegisterWindowProc("InstallTestClock", ClockProc);
    HWND clock = CreateWindowExA(0, "InstallTestClock", "clock", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(clock, nullptr);
    SetTimer(clock, 1, 1, nullptr);
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 0);
    KillTimer(clock, 1);
    DestroyWindow(clock);
    EXPECT_GT(g_ticksWhileExtracting, 0);
    // The extractor's files, the archive, the extraction: the step after it runs no messages.
    EXPECT_EQ(g_stepsShown, (std::vector<int32_t>{1, 2, 3}));
}

// Another installation may make a folder between the look and the making: it is used.
TEST_F(InstallTest, FolderMadeMeanwhileByAnotherIsUsed) {
    ServeArchive(MakeArchive(EngineTree()));
    for (const std::string& folder : {programs_ + "/Hestrand", Folder()}) {
        fs::remove_all(programs_ + "/Hestrand");
        launchertest::RivalMakesFolder(folder);
        EXPECT_EQ(InstallQEL(ArchiveUrl()), 0) << folder;
        EXPECT_EQ(launchertest::RivalFolderPending(), "") << folder;  // the rival came first
        EXPECT_EQ(ReadFile(Folder() + "/GUI/textures/readme.txt"), "Textures\n") << folder;
    }
}

// An extractor run whose end cannot be learnt fails the installation with 7, before anything
// is extracted.
TEST_F(InstallTest, ExtractorRunWhoseEndCannotBeLearntFails) {
    ServeArchive(MakeArchive(EngineTree()));
    // Its exit code unknown, or a wait for it that fails.
    const std::function<void(int)> failures[] = {[](int n) { launchertest::FailExitCodes(n); },
                                                 launchertest::FailMsgWaits};
    for (const auto& fail : failures) {
        fail(1);
        const int32_t result = InstallQEL(ArchiveUrl());
        fail(0);
        EXPECT_EQ(result, 7);
        EXPECT_EQ(page_->CallLong(9), -7);
        EXPECT_FALSE(Exists(Folder() + "/System"));
        EXPECT_FALSE(Exists(programs_ + "/Hestrand/Tirnel.staging"));
        std::string value;
        EXPECT_FALSE(GetString(kKey, "version", &value));
    }
    // The listing's end learnt, the extraction's not: nothing of it is taken.
    launchertest::FailExitCodes(1, 1);
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 7);
    launchertest::FailExitCodes(0);
    EXPECT_FALSE(Exists(Folder() + "/System"));
    EXPECT_FALSE(Exists(programs_ + "/Hestrand/Tirnel.staging"));
}

// A 32-bit process on a 64-bit system installs under the 32-bit programs' folder.
TEST_F(InstallTest, ThirtyTwoBitProcessInstallsInTheThirtyTwoBitProgramsFolder) {
    ServeArchive(MakeArchive(EngineTree()));
    const std::string x86 = root_ + "/programs-x86";
    fs::create_directories(x86);
    launchertest::RunAsWow64(true);
    const int32_t result = InstallQEL(ArchiveUrl());
    launchertest::RunAsWow64(false);
    EXPECT_EQ(result, 0);
    const std::string folder = x86 + "/Hestrand/Tirnel";
    EXPECT_EQ(ReadFile(folder + "/GUI/textures/readme.txt"), "Textures\n");
    std::string value;
    ASSERT_TRUE(GetString(kKey, "configfile", &value));
    EXPECT_EQ(value, folder + "/System/configuration.ini");
    EXPECT_FALSE(Exists(programs_ + "/Hestrand"));
}

TEST_F(InstallTest, BlockedFoldersGiveTheirResults) {
    ServeArchive(MakeArchive(EngineTree()));
    // The maker's folder, or the engine's in it: nothing is registered or fetched.
    for (const std::string& blocked : {programs_ + "/Hestrand", Folder()}) {
        WriteFile(blocked, "a file where the folder goes");
        EXPECT_EQ(InstallQEL(ArchiveUrl()), 1) << blocked;
        std::string value;
        EXPECT_FALSE(GetString(kKey, "configfile", &value)) << blocked;
        EXPECT_TRUE(server_->Requests().empty()) << blocked;
        fs::remove(blocked);
    }
    // No programs folder to be had: nothing is made, registered or fetched.
    // One that is there but too long for a path.
    const std::string tooLong = programs_ + "/" + std::string(150, 'p') + "/" + std::string(MAX_PATH - 150, 'q');
    fs::create_directories(tooLong);
    qelwin32::SetSpecialFolder(CSIDL_PROGRAM_FILES, tooLong);
    EXPECT_EQ(FoldersAsked([&] { EXPECT_EQ(InstallQEL(ArchiveUrl()), 1); }), std::vector<std::string>{});
    qelwin32::SetSpecialFolder(CSIDL_PROGRAM_FILES, programs_);
    {
        std::string value;
        EXPECT_FALSE(GetString(kKey, "configfile", &value));
        EXPECT_TRUE(server_->Requests().empty());
    }
    // A key that cannot be made: no value is tried in it, nothing fetched.
    qelwin32::SetRegistryKeyReadOnly(std::string("HKEY_LOCAL_MACHINE\\") + kKey, true);
    qelwin32::ClearRecorded("debug");
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 2);
    qelwin32::SetRegistryKeyReadOnly(std::string("HKEY_LOCAL_MACHINE\\") + kKey, false);
    EXPECT_FALSE(Lines("debug", "qelLaunch: going to RegCreateKey").empty());
    EXPECT_TRUE(Lines("debug", "qelLaunch: going to RegSetValue").empty());
    EXPECT_TRUE(server_->Requests().empty());
    for (const char* folder : {"/Formats", "/Codecs"}) {
        WriteFile(Folder() + folder, "a file where the folder goes");
        EXPECT_EQ(InstallQEL(ArchiveUrl()), 4) << folder;
        fs::remove(Folder() + folder);
    }
    // Any of the extractor's files missing: the step fails at it, and nothing after it is asked.
    {
        const std::vector<std::string> order = {"/download/7z.exe", "/download/7z.dll", "/download/LZMA.dll",
                                                "/download/Branch.dll", "/files/tirnel.7z"};
        for (size_t missing = 0; missing + 1 < order.size(); ++missing) {
            Script gone;
            gone.status = 404;
            server_->Serve(order[missing], gone);
            std::vector<size_t> asked;
            for (const std::string& path : order) asked.push_back(server_->RequestsFor(path).size());
            EXPECT_EQ(InstallQEL(ArchiveUrl()), 3) << order[missing];
            for (size_t i = 0; i < order.size(); ++i)
                EXPECT_EQ(server_->RequestsFor(order[i]).size(), asked[i] + (i <= missing ? 1 : 0))
                    << order[missing] << " " << order[i];
            ServeExtractorFiles();
        }
    }
    // The last codec missing: the extractor's files are still the step a control's first
    // installation shows when it fails.
    {
        Script missing;
        missing.status = 404;
        server_->Serve("/download/Branch.dll", missing);
        Page fresh;
        ASSERT_TRUE(fresh.Create());
        std::vector<int32_t> shown;
        OnValueDeleting([&] { shown.push_back(fresh.CallLong(9)); });
        EXPECT_EQ(fresh.CallLong(7, {Page::Str(ArchiveUrl())}), 3);
        OnValueDeleting(nullptr);
        EXPECT_EQ(shown, std::vector<int32_t>{1});
        EXPECT_TRUE(server_->RequestsFor("/files/tirnel.7z").empty());
        Script branch;
        branch.body = "branch codec";
        server_->Serve("/download/Branch.dll", branch);
    }
    // A registry that takes no value (the key is there by now), on another control's first
    // installation, so the page sees its progress: with nothing registered it is still 0 when
    // the failure removes "version", and nothing is fetched.
    Page other;
    ASSERT_TRUE(other.Create());
    const size_t requests = server_->Requests().size();
    std::vector<int32_t> seen;
    fs::create_directories(root_ + "/registry/registry.dat.new");
    OnValueDeleting([&] { seen.push_back(other.CallLong(9)); });
    EXPECT_EQ(KeysLeftOpen([&] { EXPECT_EQ(other.CallLong(7, {Page::Str(ArchiveUrl())}), 2); }), 0);
    OnValueDeleting(nullptr);
    fs::remove(root_ + "/registry/registry.dat.new");
    EXPECT_EQ(seen, std::vector<int32_t>{0});
    EXPECT_EQ(other.CallLong(9), -2);
    EXPECT_EQ(server_->Requests().size(), requests);
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 0);
}

TEST_F(InstallTest, EraseBeforeInstallEmptiesTheFolderButNotWhatLinksPointTo) {
    ServeArchive(MakeArchive(EngineTree()));
    const std::string outside = root_ + "/outside";
    WriteFile(outside + "/keep.txt", "keep");
    for (int erase : {2, 1}) {
        WriteFile(Folder() + "/old/stale.txt", "stale");
        fs::remove(Folder() + "/link");
        fs::create_symlink(outside, Folder() + "/link");
        ASSERT_EQ(page_->Call(4, {Page::Long(erase)}, nullptr, DISPATCH_PROPERTYPUT), S_OK);
        EXPECT_EQ(InstallQEL(ArchiveUrl()), 0);
        EXPECT_EQ(Exists(Folder() + "/old/stale.txt"), erase != 1) << erase;
        EXPECT_EQ(Exists(Folder() + "/link"), erase != 1) << erase;
        EXPECT_EQ(ReadFile(outside + "/keep.txt"), "keep");
    }
    // A folder in it that cannot be removed fails the erasing, and the installation with it
    // before anything is registered or fetched.
    std::string configfile;
    ASSERT_TRUE(GetString(kKey, "configfile", &configfile));
    WriteFile(Folder() + "/in use/file.txt", "in use");
    const size_t requests = server_->Requests().size();
    qelwin32::ClearRecorded("debug");
    HoldFolder(Folder() + "/in use");
    const int32_t result = InstallQEL(ArchiveUrl());
    HoldFolder("");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(page_->CallLong(9), -1);
    EXPECT_TRUE(Exists(Folder() + "/in use"));
    EXPECT_EQ(server_->Requests().size(), requests);
    EXPECT_TRUE(Lines("debug", "qelLaunch: going to RegCreateKey").empty());
    std::string value;
    EXPECT_FALSE(GetString(kKey, "version", &value));
    ASSERT_TRUE(GetString(kKey, "configfile", &value));
    EXPECT_EQ(value, configfile);
}

TEST_F(InstallTest, SecondInstallationOfTheSameControlIsRefused) {
    // The archive's transfer is cut: the first installation waits at its step 2.
    Script archive;
    archive.body = ReadFile(MakeArchive(EngineTree()));
    archive.cutAfter = static_cast<int64_t>(archive.body.size() / 2);
    server_->Serve("/files/tirnel.7z", archive);
    int32_t second = 0, progress = 0;
    size_t requests = 0, saidBefore = 0, saidAfter = 0;
    int held = 0;
    qelwin32::SetMessageBoxHandler([&](HWND, const std::string&, const std::string&, UINT) {
        held = launchertest::SectionsHeld();  // the first one runs in its section
        requests = server_->Requests().size();
        saidBefore = Lines("debug").size();
        second = InstallQEL(ArchiveUrl());  // the page calls again while the first one waits
        saidAfter = Lines("debug").size();
        progress = page_->CallLong(9);
        return IDOK;
    });
    const int heldBefore = launchertest::SectionsHeld();
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 0);
    EXPECT_EQ(held, heldBefore + 1);
    EXPECT_EQ(launchertest::SectionsHeld(), heldBefore);  // and left it
    EXPECT_EQ(second, -1);
    EXPECT_EQ(saidAfter, saidBefore);  // refused at once: not even a wait for the installation's lock
    EXPECT_EQ(progress, 1);  // the refused result, negated, not the running step
    EXPECT_EQ(requests, 5u);  // the extractor's four files and the archive
    EXPECT_EQ(server_->Requests().size(), requests + 1);  // the resumed archive, once
}

TEST_F(InstallTest, AnotherControlOnTheInstallingThreadIsRefused) {
    ServeArchive(MakeArchive(EngineTree()));
    ServeCutExtractor();
    Page other;
    ASSERT_TRUE(other.Create());
    int32_t second = 0, progress = 0;
    qelwin32::SetMessageBoxHandler([&](HWND, const std::string&, const std::string&, UINT) {
        // The page's script installs with its other control while the first one waits: waiting
        // for the folder on this very thread would never end.
        second = other.CallLong(7, {Page::Str(ArchiveUrl())});
        progress = other.CallLong(9);
        return IDOK;
    });
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 0);
    EXPECT_EQ(second, -1);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(page_->CallLong(6), 1034);
}

TEST_F(InstallTest, QuietInstallationRunsOnAWorkerWithoutDialog) {
    ServeArchive(MakeArchive(EngineTree()));
    bool dialogSeen = false;
    std::atomic<bool> stop{false};
    std::thread watcher([&] {
        for (int i = 0; i < 6000 && !stop; ++i) {
            if (FindWindowA("QelLaunchProgress", nullptr)) dialogSeen = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    int32_t handle = 0;
    // One worker, of the system's own stack size, started at once.
    EXPECT_EQ(ThreadsMade([&] { handle = page_->CallLong(8, {Page::Str(ArchiveUrl())}); }),
              std::vector<std::string>{"no attributes stack 0 flags 0 id"});
    EXPECT_NE(handle, 0);
    EXPECT_EQ(page_->CallLong(8, {Page::Str(ArchiveUrl())}), 0);  // one worker at a time
    ASSERT_TRUE(WaitForEnd(*page_));
    EXPECT_EQ(page_->CallLong(9), 5);
    // The worker writes its last line after the end is shown.
    for (int i = 0; i < 6000 && Lines("debug", "qelLaunch: m_nInstallError=").empty(); ++i) page_->Pump(5);
    EXPECT_EQ(Lines("debug", "qelLaunch: m_nInstallError=0").size(), 1u);
    // The page was given the worker's handle: the thread ends with 0.
    HANDLE thread = reinterpret_cast<HANDLE>(static_cast<intptr_t>(handle));
    ASSERT_EQ(WaitForSingleObject(thread, 60000), WAIT_OBJECT_0);
    DWORD code = 77;
    EXPECT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 0u);
    // The worker says who it is before any line of its installation and its download.
    std::vector<std::string> seen;
    for (std::string line : Lines("debug", "qelLaunch: ")) {
        if (!line.empty() && line.back() == '\n') line.pop_back();
        for (const char* kept : {"qelLaunch: Launching thread", "qelLaunch: Bkgnd", "qelLaunch: coinitialize",
                                 "qelLaunch: avant EnterCriticalSection", "qelLaunch: m_totalSize=2656"})
            if (line.rfind(kept, 0) == 0 && seen.size() < 6) seen.push_back(line);
    }
    ASSERT_EQ(seen.size(), 6u);
    char page[32];
    std::snprintf(page, sizeof page, "TID=0x%x", static_cast<unsigned>(GetCurrentThreadId()));
    const std::string worker = seen[1].substr(seen[1].find("TID="));
    EXPECT_NE(worker, page);
    EXPECT_EQ(seen, (std::vector<std::string>{"qelLaunch: Launching thread " + std::string(page),
                                              "qelLaunch: Bkgnd global func " + worker, "qelLaunch: coinitialize ok",
                                              "qelLaunch: Bkgnd ocx func " + worker,
                                              "qelLaunch: avant EnterCriticalSection", "qelLaunch: m_totalSize=2656"}));
    // Later installations of this control are quiet too.
    EXPECT_EQ(InstallQEL(ArchiveUrl()), 0);
    stop = true;
    watcher.join();
    EXPECT_FALSE(dialogSeen);
    EXPECT_EQ(page_->CallLong(8, {Page::Str("http://" + std::string(300, 'a'))}), 0);  // does not fit
    // The address must fit its buffer of MAX_PATH with its terminator.
    for (const size_t length : {size_t{MAX_PATH}, size_t{MAX_PATH - 1}}) {
        const std::string head = server_->Url("/");
        const std::string url = head + std::string(length - head.size(), 'a');
        const int32_t worker = page_->CallLong(8, {Page::Str(url)});
        EXPECT_EQ(worker != 0, length < MAX_PATH) << length;
        if (worker) {
            EXPECT_EQ(WaitForSingleObject(reinterpret_cast<HANDLE>(static_cast<intptr_t>(worker)), 60000), WAIT_OBJECT_0);
        }
    }
}

// The worker says how its thread took to the object library: made ready, already in another
// mode, or not at all. Each is only said; the installation goes on.
TEST_F(InstallTest, QuietWorkerSaysHowItsThreadWasMadeReady) {
    const std::pair<HRESULT, const char*> rows[] = {{S_FALSE, "ok"},
                                                    {RPC_E_CHANGED_MODE, "RPC_E_CHANGED_MODE"},
                                                    {E_OUTOFMEMORY, "failed"}};
    for (const auto& [answer, said] : rows) {
        qelwin32::ClearRecorded("debug");
        launchertest::AnswerCoInitialize(answer);
        const int32_t handle = page_->CallLong(8, {Page::Str(server_->Url("/files/absent.7z"))});
        ASSERT_NE(handle, 0) << said;
        ASSERT_EQ(WaitForSingleObject(reinterpret_cast<HANDLE>(static_cast<intptr_t>(handle)), 60000), WAIT_OBJECT_0);
        EXPECT_EQ(Lines("debug", "qelLaunch: coinitialize"),
                  std::vector<std::string>{std::string("qelLaunch: coinitialize ") + said + "\n"})
            << said;
        EXPECT_EQ(Lines("debug", "qelLaunch: m_nInstallError="), std::vector<std::string>{"qelLaunch: m_nInstallError=5\n"})
            << said;
    }
}

TEST_F(InstallTest, QuietInstallationThatEndsShowsItsOwnResult) {
    // The page takes the first value that is no longer a step as the outcome: by then the
    // result and the removal of "version" must be in place.
    for (int i = 0; i < 100; ++i) {
        SetString(kKey, "version", "1.0.0.1");
        Page page;
        ASSERT_TRUE(page.Create());
        EXPECT_NE(page.CallLong(8, {Page::Str("ftp://127.0.0.1/tirnel.7z")}), 0);
        int32_t progress = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (progress >= 0 && progress <= 4 && std::chrono::steady_clock::now() < until) progress = page.CallLong(9);
        EXPECT_EQ(progress, -5) << i;
        EXPECT_EQ(page.CallLong(6), -999) << i;
    }
}

TEST_F(InstallTest, DestroyingTheControlStopsItsWorker) {
    ServeArchive(MakeArchive(EngineTree()));
    // Pieces 1.5 s apart: the worker sits in a read when the control goes, and sees its quit
    // message only once the read ends.
    Script slow;
    slow.body = extractor_;
    slow.chunk = 16384;
    slow.pauseMs = 1500;
    server_->Serve("/download/7z.exe", slow);
    // Destroyed during the download, or at once: the worker may not have run a line of its own
    // yet, and must still get the quit message.
    for (const bool atOnce : {false, true}) {
        fs::remove_all(Folder());
        qelwin32::ClearRecorded("debug");
        const size_t before = server_->Requests().size();
        Page page;
        ASSERT_TRUE(page.Create());
        EXPECT_NE(page.CallLong(8, {Page::Str(ArchiveUrl())}), 0) << atOnce;
        for (int i = 0; !atOnce && i < 2000 && !Exists(Folder() + "/7z.tmp"); ++i) page.Pump(2);
        // Waits for the worker, however long its read takes, which ends at its quit message.
        EXPECT_EQ(WaitsAsked([&] { page.Release(); }), std::vector<std::string>{"INFINITE"}) << atOnce;
        EXPECT_EQ(Lines("debug", "qelLaunch: deleting Instance").size(), 1u) << atOnce;
        EXPECT_FALSE(Lines("debug", "qelLaunch: Instance deleted").empty()) << atOnce;
        EXPECT_EQ(Lines("debug", "qelLaunch: m_nInstallError=3").size(), 1u) << atOnce;
        EXPECT_FALSE(Exists(Folder() + "/7z.exe")) << atOnce;
        EXPECT_TRUE(Exists(Folder() + "/7z.tmp")) << atOnce;  // kept for a later resume
        const auto requests = server_->Requests();
        ASSERT_EQ(requests.size(), before + 1) << atOnce;  // nothing after the extractor
        EXPECT_EQ(requests.back().path, "/download/7z.exe") << atOnce;
    }
}

TEST_F(InstallTest, InstallationUnderWayKeepsTheKeyItBeganWith) {
    ServeArchive(MakeArchive(EngineTree()));
    ServeSlowExtractor();
    EXPECT_NE(page_->CallLong(8, {Page::Str(ArchiveUrl())}), 0);
    for (int i = 0; i < 2000 && !Exists(Folder() + "/7z.tmp"); ++i) page_->Pump(2);
    EXPECT_EQ(page_->CallLong(18, {Page::Str("other")}), 1);  // the page names another key meanwhile
    ASSERT_TRUE(WaitForEnd(*page_));
    EXPECT_EQ(page_->CallLong(9), 5);
    std::string value;
    ASSERT_TRUE(GetString(kKey, "version", &value));  // beside the "configfile" it registered
    EXPECT_EQ(value, "1.0.3.4");
    EXPECT_FALSE(GetString("software\\hestrand\\other", "version", &value));
    EXPECT_EQ(page_->CallLong(6), -1000);  // the control itself reads the other key from now on
}

TEST_F(InstallTest, LockTakingDescriptorZeroIsReleased) {
    // A host may run with its standard input closed: the lock file then gets descriptor 0.
    ServeArchive(MakeArchive(EngineTree()));
    // A cut transfer asks the page to go on while the installation holds the lock.
    ServeCutExtractor();
    auto lockIsFree = [&] {
        const int fd = ::open((programs_ + "/Hestrand/.install.lock").c_str(), O_RDWR | O_CLOEXEC);
        const bool free = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (fd >= 0) ::close(fd);
        return free;
    };
    int asked = 0;
    bool freeMeanwhile = true;
    qelwin32::SetMessageBoxHandler([&](HWND, const std::string&, const std::string&, UINT) {
        ++asked;
        freeMeanwhile = lockIsFree();
        return IDOK;
    });
    const int saved = ::dup(0);
    ASSERT_GE(saved, 0);
    ::close(0);
    const int result = InstallQEL(ArchiveUrl());
    const bool free = lockIsFree();
    ::dup2(saved, 0);
    ::close(saved);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(freeMeanwhile);
    EXPECT_TRUE(free);
    // The lock file is the user's own: read and written by its owner alone.
    struct stat lock {};
    ASSERT_EQ(::stat((programs_ + "/Hestrand/.install.lock").c_str(), &lock), 0);
    EXPECT_EQ(lock.st_mode & 07777, 0600u);
}

// The page's control and another start the same installation at once; both end done.
void InstallOnTwoControlsAtOnce(Page& first, const std::string& url) {
    Page other;
    ASSERT_TRUE(other.Create());
    EXPECT_NE(first.CallLong(8, {Page::Str(url)}), 0);
    EXPECT_NE(other.CallLong(8, {Page::Str(url)}), 0);
    ASSERT_TRUE(WaitForEnd(first));
    ASSERT_TRUE(WaitForEnd(other));
    EXPECT_EQ(first.CallLong(9), 5);
    EXPECT_EQ(other.CallLong(9), 5);
}

TEST_F(InstallTest, TwoControlsInstallIntoTheSameFolderOneAfterTheOther) {
    ServeArchive(MakeArchive(EngineTree()));
    InstallOnTwoControlsAtOnce(*page_, ArchiveUrl());
    EXPECT_EQ(page_->CallLong(6), 1034);
    EXPECT_TRUE(Exists(Folder() + "/System/tirnel.so"));
}

// Where the lock file cannot be had (a link stands in its place), two controls of one process
// still install one after the other: each asks for its files only once the other is done.
TEST_F(InstallTest, TwoControlsWaitForEachOtherWithoutTheLockFile) {
    ServeArchive(MakeArchive(EngineTree()));
    ServeSlowExtractor();
    fs::create_directories(programs_ + "/Hestrand");
    fs::create_symlink(root_ + "/nowhere/lock", programs_ + "/Hestrand/.install.lock");
    InstallOnTwoControlsAtOnce(*page_, ArchiveUrl());
    std::vector<std::string> asked;
    for (const auto& r : server_->Requests()) asked.push_back(r.path);
    const std::vector<std::string> one = {"/download/7z.exe", "/download/7z.dll", "/download/LZMA.dll",
                                          "/download/Branch.dll", "/files/tirnel.7z"};
    std::vector<std::string> both = one;
    both.insert(both.end(), one.begin(), one.end());
    EXPECT_EQ(asked, both);
    EXPECT_TRUE(fs::is_symlink(programs_ + "/Hestrand/.install.lock"));
}

}  // namespace
}  // namespace launchertest
