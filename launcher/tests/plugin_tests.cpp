// The browser plug-in in the project's own host: entry points, the window thread, the
// forwarding of its window's messages and the scriptable object with its page callbacks.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>

#include "fixture.h"
#include "layer_watch.h"
#include "plugin_host.h"

// The layer's answers to the plug-in, but for what a test takes away: the call that sets the
// library folder (as on a system older than it, or one that refuses the folder), or the length
// or the numbers of the version's fixed part. The layer has no IsWow64Process: the test program's is handed out
// (to the control too).
namespace {
std::atomic<bool> g_noLibraryFolderCall{false}, g_refusedLibraryFolderCall{false};
std::atomic<long> g_fixedPartLength{-1};  // the fixed part's length as said, where not -1
std::atomic<bool> g_version2345{false};     // the fixed part says 2.3.4.5 instead
VS_FIXEDFILEINFO g_fixedPart{};
std::mutex g_refusedFoldersLock;
std::vector<std::string> g_refusedFolders;

BOOL RefuseLibraryFolder(const char* path) {
    std::lock_guard lock(g_refusedFoldersLock);
    g_refusedFolders.emplace_back(path ? path : "(null)");
    return FALSE;
}

template <typename Fn>
Fn LayerCall(const char* name) {
    return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" FARPROC GetProcAddress(HMODULE module, const char* name) {
    static const auto get = LayerCall<FARPROC (*)(HMODULE, const char*)>("GetProcAddress");
    if (name && std::strcmp(name, "IsWow64Process") == 0) return reinterpret_cast<FARPROC>(launchertest::Wow64Process);
    if (name && std::strcmp(name, "SetDllDirectoryA") == 0) {
        if (g_noLibraryFolderCall) return nullptr;
        if (g_refusedLibraryFolderCall) return reinterpret_cast<FARPROC>(RefuseLibraryFolder);
    }
    return get(module, name);
}

extern "C" BOOL VerQueryValueA(const void* block, const char* sub, void** out, UINT* len) {
    static const auto query = LayerCall<BOOL (*)(const void*, const char*, void**, UINT*)>("VerQueryValueA");
    const BOOL found = query(block, sub, out, len);
    const long fixed = g_fixedPartLength;
    if (found && fixed >= 0 && len && sub && std::strcmp(sub, "\\") == 0) *len = static_cast<UINT>(fixed);
    if (found && g_version2345 && out && *out && sub && std::strcmp(sub, "\\") == 0) {
        g_fixedPart = *static_cast<const VS_FIXEDFILEINFO*>(*out);
        g_fixedPart.dwFileVersionMS = (2u << 16) | 3u;
        g_fixedPart.dwFileVersionLS = (4u << 16) | 5u;
        *out = &g_fixedPart;
    }
    return found;
}

namespace launchertest {
namespace {

constexpr const char* kKey = "software\\hestrand\\tirnel";
using qelhost::PluginHost;

class PluginTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        host_ = std::make_unique<PluginHost>();
        ASSERT_TRUE(host_->Load(QEL_PLUGIN_PATH));
        ASSERT_EQ(host_->New(), NPERR_NO_ERROR);
    }
    void TearDown() override {
        host_.reset();
        LauncherTest::TearDown();
    }
    void Install() { SetString(kKey, "configfile", StandInFolder("full") + "/configuration.ini"); }
    NPVariant Call(const std::string& method, const std::vector<NPVariant>& args = {}) {
        NPVariant r = PluginHost::Int(-77);  // left from an earlier call: the host clears it first
        EXPECT_TRUE(host_->Invoke(method, args, &r)) << method;
        return r;
    }
    int32_t CallInt(const std::string& method, const std::vector<NPVariant>& args = {}) {
        const NPVariant r = Call(method, args);
        return r.type == NPVariantType_Int32 ? r.value.intValue : INT32_MIN;
    }
    HWND PluginWindow() const { return FindWindowA("Tirnel_pluginWnd", nullptr); }
    void StartEngine() {
        Install();
        ASSERT_EQ(host_->SetWindow(640, 480), NPERR_NO_ERROR);
        ASSERT_EQ(CallInt("LoadFramework"), 1);
        const std::string cmd = "-world 1";
        Call("LaunchQEL", {PluginHost::String(cmd)});
        qelwin32::ClearRecorded("tirnel");
    }
    template <class F>
    static F Hook(const char* name) {
        void* h = ::dlopen((StandInFolder("full") + "/tirnel.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!h) return nullptr;
        auto f = reinterpret_cast<F>(::dlsym(h, name));
        ::dlclose(h);
        return f;
    }
    std::unique_ptr<PluginHost> host_;
};

TEST(PluginModule, EntryPointsCheckTheHostTable) {
    HMODULE lib = LoadLibraryA(QEL_PLUGIN_PATH);
    ASSERT_NE(lib, nullptr);
    auto init = reinterpret_cast<NP_InitializeFn>(GetProcAddress(lib, "NP_Initialize"));
    auto entry = reinterpret_cast<NP_GetEntryPointsFn>(GetProcAddress(lib, "NP_GetEntryPoints"));
    auto shutdown = reinterpret_cast<NP_ShutdownFn>(GetProcAddress(lib, "NP_Shutdown"));
    auto mime = reinterpret_cast<NP_GetMIMEDescriptionFn>(GetProcAddress(lib, "NP_GetMIMEDescription"));
    ASSERT_TRUE(init && entry && shutdown && mime);
    EXPECT_STREQ(mime(), "application/x-tirnel");
    EXPECT_EQ(init(nullptr), NPERR_INVALID_FUNCTABLE_ERROR);
    NPNetscapeFuncs future{};
    future.version = 0x0100;
    EXPECT_EQ(init(&future), NPERR_INCOMPATIBLE_VERSION_ERROR);
    EXPECT_EQ(entry(nullptr), NPERR_INVALID_FUNCTABLE_ERROR);
    NPPluginFuncs funcs{};
    funcs.size = 1234;
    EXPECT_EQ(entry(&funcs), NPERR_NO_ERROR);
    EXPECT_EQ(funcs.version, 0x0016);
    EXPECT_EQ(funcs.size, 1234);
    EXPECT_TRUE(funcs.newp && funcs.destroy && funcs.setwindow && funcs.event && funcs.getvalue);
    EXPECT_EQ(funcs.newstream, nullptr);
    NPObject* none = nullptr;  // the incompatible table was not kept
    EXPECT_EQ(funcs.getvalue(nullptr, NPPVpluginScriptableNPObject, &none), NPERR_GENERIC_ERROR);
    EXPECT_EQ(shutdown(), NPERR_NO_ERROR);  // no window thread: returns at once
    FreeLibrary(lib);
}

TEST_F(PluginTest, ValuesAndTheScriptableObject) {
    const char* text = nullptr;
    auto& f = host_->PluginFuncs();
    NPP_t dummy{};
    ASSERT_EQ(f.getvalue(&dummy, NPPVpluginNameString, &text), NPERR_NO_ERROR);
    EXPECT_STREQ(text, "Tirnel Launch Plugin");
    ASSERT_EQ(f.getvalue(&dummy, NPPVpluginDescriptionString, &text), NPERR_NO_ERROR);
    EXPECT_STREQ(text, "<a href=\"https://www.hestrand.example/\">Tirnel Launch</a> plugin.");
    // The maker's address the settings name, read with room for 199 characters.
    for (const size_t length : {199u, 200u}) {
        const std::string address = "https://maker.example/" + std::string(length - 22, 'm');
        SetString("software\\hestrand\\qelLaunch", "MakerAddress", address);
        ASSERT_EQ(f.getvalue(&dummy, NPPVpluginDescriptionString, &text), NPERR_NO_ERROR);
        EXPECT_EQ(std::string(text), "<a href=\"" + (length < 200 ? address : "https://www.hestrand.example/") +
                                         "\">Tirnel Launch</a> plugin.")
            << length;
    }
    EXPECT_EQ(f.getvalue(&dummy, static_cast<NPPVariable>(99), &text), NPERR_GENERIC_ERROR);
    // While the host cannot make objects there is no scriptable object, and a call is refused.
    const auto create = host_->HostFuncs().createobject;
    host_->HostFuncs().createobject = [](NPP, NPClass*) -> NPObject* { return nullptr; };
    NPObject* none = nullptr;
    EXPECT_EQ(f.getvalue(&dummy, NPPVpluginScriptableNPObject, &none), NPERR_GENERIC_ERROR);
    EXPECT_EQ(none, nullptr);
    NPVariant refused{};
    refused.type = NPVariantType_Int32;
    refused.value.intValue = 7;
    EXPECT_FALSE(host_->Invoke("GetWindowsVersion", {}, &refused));
    EXPECT_EQ(refused.type, NPVariantType_Int32);  // a refused call leaves the caller's result alone
    EXPECT_EQ(refused.value.intValue, 7);
    host_->HostFuncs().createobject = create;
    NPObject* a = host_->Scriptable();
    NPObject* b = nullptr;
    ASSERT_EQ(f.getvalue(&dummy, NPPVpluginScriptableNPObject, &b), NPERR_NO_ERROR);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->referenceCount, 3u);  // created, and retained once per request
    host_->HostFuncs().releaseobject(b);
    NPVariant r{};
    EXPECT_TRUE(a->_class->invokeDefault(a, nullptr, 0, &r));
    EXPECT_EQ(r.value.intValue, 44);
    EXPECT_TRUE(a->_class->invokeDefault(a, nullptr, 0, nullptr));  // a host that takes no result
    EXPECT_FALSE(a->_class->hasProperty(a, host_->HostFuncs().getstringidentifier("progress")));
    EXPECT_FALSE(Lines("debug", "npQelLaunch hasProperty progress").empty());
    EXPECT_EQ(a->_class->setProperty, nullptr);
    // Every property read and every call is said on the debugger output, known or not.
    NPVariant value{};
    EXPECT_FALSE(a->_class->getProperty(a, host_->HostFuncs().getstringidentifier("progress"), &value));
    EXPECT_EQ(Lines("debug", "npQelLaunch getProperty"), (std::vector<std::string>{"npQelLaunch getProperty\n"}));
    EXPECT_TRUE(Lines("debug", "npQelLaunch invoke").empty());
    EXPECT_EQ(CallInt("GetWindowsVersion"), 1);  // version 6, no frame library
    Call("NoSuchMethod");
    EXPECT_EQ(Lines("debug", "npQelLaunch invoke"),
              (std::vector<std::string>{"npQelLaunch invoke\n", "npQelLaunch invoke\n"}));
    // A name the host gives no text for (a number, say) is neither a method nor a property.
    const auto nameText = host_->HostFuncs().utf8fromidentifier;
    host_->HostFuncs().utf8fromidentifier = [](NPIdentifier) -> char* { return nullptr; };
    NPVariant untouched{};
    untouched.type = NPVariantType_Null;
    EXPECT_FALSE(a->_class->invoke(a, host_->HostFuncs().getstringidentifier("GetWindowsVersion"), nullptr, 0,
                                   &untouched));
    EXPECT_EQ(untouched.type, NPVariantType_Null);
    EXPECT_FALSE(a->_class->hasProperty(a, host_->HostFuncs().getstringidentifier("progress")));
    host_->HostFuncs().utf8fromidentifier = nameText;
    EXPECT_EQ(Lines("debug", "npQelLaunch hasProperty"),
              (std::vector<std::string>{"npQelLaunch hasProperty progress\n", "npQelLaunch hasProperty \n"}));
    EXPECT_EQ(Lines("debug", "npQelLaunch invoke").size(), 3u);
    host_->HostFuncs().memfree(nullptr);  // freeing nothing gives nothing back
    EXPECT_EQ(PluginHost::LiveStrings(), 0);
}

TEST_F(PluginTest, MethodsWithoutTheEngine) {
    EXPECT_EQ(CallInt("GetTirnelVersion"), 0);  // no window yet, so no launcher to ask
    ASSERT_EQ(host_->SetWindow(320, 200), NPERR_NO_ERROR);
    EXPECT_EQ(CallInt("LoadFramework"), 0);  // waits for the window thread; no configuration registered
    EXPECT_EQ(CallInt("LoadFramework"), 0);  // a failed load leaves no load in progress behind
    int32_t none = 0;
    // Asked for reading only: a user who may not change the machine's keys reads them too.
    EXPECT_EQ(KeysOpened([&] { none = CallInt("GetTirnelVersion"); }),
              (std::vector<std::string>{"HKEY_LOCAL_MACHINE\\software\\hestrand\\tirnel 0x1"}));
    EXPECT_EQ(none, -1000);
    CreateKey(kKey);
    // A missing value reads as empty text; the key is closed again either way.
    EXPECT_EQ(KeysLeftOpen([&] { EXPECT_EQ(CallInt("GetTirnelVersion"), 0); }), 0);
    const std::pair<const char*, int32_t> versions[] = {{"1.0.0.1", 1001}, {"err5", -105}, {"1.0.3.4", 1034}};
    for (const auto& [text, number] : versions) {
        SetString(kKey, "version", text);
        EXPECT_EQ(KeysLeftOpen([&] { EXPECT_EQ(CallInt("GetTirnelVersion"), number) << text; }), 0) << text;
    }
    EXPECT_EQ(CallInt("GetInstallProgress"), 0);
    SetBinary(kKey, "progress", std::string("\x03\x00\x00\x00", 4));
    EXPECT_EQ(launchertest::KeysOpened([&] { EXPECT_EQ(CallInt("GetInstallProgress"), 3); }),
              (std::vector<std::string>{"HKEY_LOCAL_MACHINE\\software\\hestrand\\tirnel 0x1"}));  // only to read
    // The progress is read with room for 50 bytes: a longer value reads as none.
    for (const auto& [length, progress] : {std::pair<size_t, int32_t>{50, 5}, {51, 0}}) {
        SetBinary(kKey, "progress", std::string("\x05\x00\x00\x00", 4) + std::string(length - 4, '\x07'));
        EXPECT_EQ(CallInt("GetInstallProgress"), progress) << length;
    }
    // The version is read only from a fixed part given whole.
    const std::pair<long, int32_t> fixedParts[] = {
        {-1, 1007}, {0, 0}, {sizeof(VS_FIXEDFILEINFO) - 1, 0}, {sizeof(VS_FIXEDFILEINFO), 1007},
        {sizeof(VS_FIXEDFILEINFO) + 4, 1007}};
    for (const auto& [length, version] : fixedParts) {
        g_fixedPartLength = length;
        EXPECT_EQ(CallInt("GetPluginVersion"), version) << length;
    }
    g_fixedPartLength = -1;
    // Each of the four parts counts: 2.3.4.5 reads as 2345.
    g_version2345 = true;
    EXPECT_EQ(CallInt("GetPluginVersion"), 2345);
    g_version2345 = false;
    // The plug-in's boxes have no owner: its window belongs to a thread of its own.
    std::vector<std::pair<HWND, UINT>> boxes;
    qelwin32::SetMessageBoxHandler([&](HWND owner, const std::string&, const std::string&, UINT type) {
        boxes.emplace_back(owner, type);
        return IDOK;
    });
    EXPECT_EQ(Call("GetMachineInfo").type, NPVariantType_Void);
    EXPECT_EQ(Lines("messagebox"), (std::vector<std::string>{"Tirnel|La fonction GetMachineInfo n'est pas implémentée"}));
    for (const char* quiet : {"GetMachineCaps", "InstallQEL", "NoSuchMethod", "launchqel"})
        EXPECT_EQ(Call(quiet).type, NPVariantType_Void) << quiet;
    const std::string blanks = "   ", a = "a", b = "b";
    // Wrong arguments: nothing happens, the call still succeeds.
    Call("LaunchQEL", {PluginHost::String(a), PluginHost::String(b)});
    Call("LaunchQEL", {PluginHost::Int(1)});
    EXPECT_EQ(Lines("messagebox").size(), 1u);
    Call("LaunchQEL", {PluginHost::String(blanks)});
    qelwin32::SetMessageBoxHandler(nullptr);
    EXPECT_EQ(Lines("messagebox", "Launch Error|No arguments for tirnel engine. Program wont start.").size(), 1u);
    EXPECT_EQ(boxes, (std::vector<std::pair<HWND, UINT>>{{nullptr, MB_OK}, {nullptr, MB_OK}}));
    EXPECT_EQ(CallInt("AspToQellog", {PluginHost::String(a), PluginHost::String(b)}), 0);  // not bound
    SetFocus(host_->PageWindow());
    int32_t focused = -1;
    EXPECT_EQ(launchertest::ForegroundAsked([&] { focused = CallInt("SetTirnelFocus"); }),
              (std::vector<std::string>{launchertest::HandleText(PluginWindow())}));
    EXPECT_EQ(focused, 0);
    EXPECT_EQ(GetFocus(), PluginWindow());
    EXPECT_EQ(PluginHost::LiveStrings(), 0);  // every name the plug-in asked for was given back
    EXPECT_EQ(host_->HostFuncs().utf8fromidentifier(nullptr), nullptr);  // no name, no copy
    EXPECT_EQ(PluginHost::LiveStrings(), 0);
}

TEST_F(PluginTest, CommandBlankUpToItsFirstNulStartsNothing) {
    Install();
    ASSERT_EQ(host_->SetWindow(640, 480), NPERR_NO_ERROR);
    ASSERT_EQ(CallInt("LoadFramework"), 1);
    const std::string hwnd = std::to_string(reinterpret_cast<uintptr_t>(PluginWindow()));
    const std::string blank = WithNul("  \0-world 1"), started = WithNul("-world 2\0junk");
    Call("LaunchQEL", {PluginHost::String(blank)});
    EXPECT_TRUE(Lines("tirnel", "StartTirnel").empty());
    EXPECT_EQ(Lines("messagebox"), (std::vector<std::string>{"Launch Error|No arguments for tirnel engine. Program wont start."}));
    Call("LaunchQEL", {PluginHost::String(started)});
    EXPECT_EQ(Lines("tirnel", "StartTirnel"), (std::vector<std::string>{"StartTirnel [-world 2] " + hwnd}));
    EXPECT_EQ(Lines("messagebox").size(), 1u);
}

// The plug-in loads libraries from the engine's folder once the engine is loaded: the
// browser's frame library is still taken from the system folder alone.
TEST_F(PluginTest, FrameLibraryComesFromTheSystemFolderOnly) {
    const std::string engine = root_ + "/engine";
    CopyFile(StandInFolder("full") + "/tirnel.so", engine + "/tirnel.so");
    CopyFile(SystemStandInFolder() + "/ieframe.so", engine + "/ieframe.so");
    SetString(kKey, "configfile", engine + "/configuration.ini");
    ASSERT_EQ(host_->SetWindow(640, 480), NPERR_NO_ERROR);
    ASSERT_EQ(CallInt("LoadFramework"), 1);
    ::setenv("QEL_STANDIN_PROTECTED", "1", 1);
    EXPECT_EQ(CallInt("GetWindowsVersion"), 1);
    qelwin32::SetSystemFolder(SystemStandInFolder());
    EXPECT_EQ(CallInt("GetWindowsVersion"), 2);
    ::unsetenv("QEL_STANDIN_PROTECTED");
}

// The engine's configuration path is read with room for 259 characters and its end: a longer one
// is not read, and nothing loads.
TEST_F(PluginTest, ConfigurationPathIsReadUpToItsRoom) {
    ASSERT_EQ(host_->SetWindow(640, 480), NPERR_NO_ERROR);
    const std::string tail = "/configuration.ini";
    for (const size_t length : {260u, 259u}) {  // the refusal first: a loaded engine stays loaded
        std::string folder = root_ + "/room" + std::to_string(length) + "/";
        folder += std::string(length - folder.size() - tail.size(), 'd');
        CopyFile(StandInFolder("full") + "/tirnel.so", folder + "/tirnel.so");
        ASSERT_EQ((folder + tail).size(), length);
        SetString(kKey, "configfile", folder + tail);
        EXPECT_EQ(CallInt("LoadFramework"), length < 260 ? 1 : 0) << length;
        EXPECT_EQ(Lines("tirnel", "TirnelDLLInit").size(), length < 260 ? 1u : 0u) << length;
    }
}

// MoveParent moves the page's window, the plug-in window's parent, by two whole numbers; other
// arguments move nothing.
TEST_F(PluginTest, MoveParentMovesThePageWindowByTwoNumbers) {
    // The window's own thread, of the system's stack size, started at once.
    EXPECT_EQ(launchertest::ThreadsMade([&] { ASSERT_EQ(host_->SetWindow(320, 200), NPERR_NO_ERROR); }),
              std::vector<std::string>{"no attributes stack 0 flags 0 id"});
    ASSERT_EQ(CallInt("LoadFramework"), 0);  // waits for the window thread
    ASSERT_EQ(GetParent(PluginWindow()), host_->PageWindow());
    RECT own{};
    GetWindowRect(PluginWindow(), &own);  // the whole of the window the host gave the plug-in
    EXPECT_EQ((std::vector<LONG>{own.left, own.top, own.right, own.bottom}), (std::vector<LONG>{0, 0, 320, 200}));
    const auto at = [&] {
        RECT r{};
        GetWindowRect(host_->PageWindow(), &r);
        return std::vector<LONG>{r.left, r.top, r.right - r.left, r.bottom - r.top};
    };
    const std::vector<LONG> start = at();
    EXPECT_EQ(start, (std::vector<LONG>{0, 0, 1024, 768}));  // the host's page, where it made it
    const std::string ten = "10";
    const std::vector<NPVariant> refused[] = {{PluginHost::String(ten), PluginHost::Int(20)},
                                              {PluginHost::Int(10), PluginHost::String(ten)},
                                              {PluginHost::Int(10)},
                                              {PluginHost::Int(10), PluginHost::Int(20), PluginHost::Int(30)}};
    for (size_t i = 0; i < std::size(refused); ++i) {
        Call("MoveParent", refused[i]);
        EXPECT_EQ(at(), start) << i;
    }
    Call("MoveParent", {PluginHost::Int(10), PluginHost::Int(20)});
    EXPECT_EQ(at(), (std::vector<LONG>{start[0] + 10, start[1] + 20, start[2], start[3]}));
}

TEST_F(PluginTest, LaterWindowsRepaintButNeitherMoveNorResize) {
    ASSERT_EQ(host_->SetWindow(320, 200), NPERR_NO_ERROR);
    ASSERT_EQ(CallInt("LoadFramework"), 0);
    HWND hwnd = PluginWindow();
    qelwin32::FrameSnapshot before, after;
    host_->Pump(5000, [&] { return qelwin32::Snapshot(hwnd, &before) && before.paints > 0; });
    // The timer is started before the window's first paint: from here only SetWindow repaints.
    ASSERT_TRUE(KillTimer(hwnd, 1000));
    ASSERT_TRUE(qelwin32::Snapshot(hwnd, &before));
    // The whole window is repainted, its background erased first.
    EXPECT_EQ(launchertest::InvalidationsAsked([&] { ASSERT_EQ(host_->SetWindow(800, 600), NPERR_NO_ERROR); }),
              (std::vector<std::string>{launchertest::HandleText(hwnd) + " whole erase"}));
    host_->Pump(5000, [&] { return qelwin32::Snapshot(hwnd, &after) && after.paints > before.paints; });
    EXPECT_GT(after.paints, before.paints);
    EXPECT_EQ(after.width, 320);
    EXPECT_EQ(after.height, 200);
    EXPECT_EQ(PluginWindow(), hwnd);
}

TEST_F(PluginTest, LoadFrameworkBeforeAnyWindowWaitsAndGivesNothing) {
    Install();
    qelwin32::DriveTickCount(50000);
    EXPECT_EQ(CallInt("LoadFramework"), 0);
    EXPECT_EQ(GetTickCount(), 51000u);  // a second, looked at every 100 ms
    qelwin32::DriveTickCount(0);
}

// The window and its launcher are ready before the repaint timer is started: the page's load
// does not wait on the timer.
TEST_F(PluginTest, LoadFrameworkDoesNotWaitForTheRepaintTimer) {
    Install();
    launchertest::HoldTimer(1000);
    ASSERT_EQ(host_->SetWindow(640, 480), NPERR_NO_ERROR);
    const int32_t loaded = CallInt("LoadFramework");
    launchertest::ReleaseTimer();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Lines("tirnel", "TirnelDLLInit").size(), 1u);
}

TEST_F(PluginTest, EngineRunsInThePluginWindowAndCallsThePage) {
    const std::string cwd = std::filesystem::current_path().string();
    StartEngine();
    EXPECT_EQ(std::filesystem::current_path().string(), cwd);  // the library folder was set instead
    HWND hwnd = PluginWindow();
    ASSERT_NE(hwnd, nullptr);
    ASSERT_NE(host_->PageWindow(), nullptr);
    EXPECT_EQ(GetParent(hwnd), host_->PageWindow());
    const std::string pile = "pile", table = "table";
    EXPECT_EQ(CallInt("AspToQellog", {PluginHost::String(pile), PluginHost::String(table)}), 405);
    auto fire = Hook<void (*)(int32_t, int32_t, int32_t)>("StandInQellogToAsp");
    auto terminated = Hook<void (*)()>("StandInTerminated");
    ASSERT_TRUE(fire && terminated);
    const int objects = PluginHost::LiveObjects();
    fire(5, 10, 3);
    fire(-1, 2, 0x7FFFFFFF);
    terminated();
    host_->Pump(5000, [&] { return host_->Evaluated().size() >= 3; });
    EXPECT_EQ(host_->Evaluated(), (std::vector<std::string>{"javascript:QellogToAsp(5,10,3)",
                                                            "javascript:QellogToAsp(-1,2,2147483647)",
                                                            "javascript:Terminated()"}));
    EXPECT_EQ(PluginHost::LiveObjects(), objects);  // the window and document objects were released
    EXPECT_EQ(PluginHost::LiveStrings(), 0);
    // The page of a host made after this one has evaluated nothing yet; with the host gone no
    // object or window of its is left.
    const HWND page = host_->PageWindow();
    host_.reset();
    EXPECT_EQ(PluginHost::LiveObjects(), 0);
    EXPECT_FALSE(IsWindow(page));
    EXPECT_TRUE(PluginHost().Evaluated().empty());
}

// Where the system lacks the call that sets the library folder, the engine's folder becomes the
// current directory instead, and a folder that cannot be entered loads nothing.
TEST_F(PluginTest, WithoutTheLibraryFolderCallTheEngineFolderBecomesTheCurrentOne) {
    const std::string cwd = std::filesystem::current_path().string();
    ASSERT_EQ(host_->SetWindow(640, 480), NPERR_NO_ERROR);
    g_noLibraryFolderCall = true;
    SetString(kKey, "configfile", root_ + "/missing/configuration.ini");
    const int32_t refused = CallInt("LoadFramework");
    const std::string afterRefusal = std::filesystem::current_path().string();
    Install();
    const int32_t loaded = CallInt("LoadFramework");
    g_noLibraryFolderCall = false;
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(afterRefusal, cwd);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(std::filesystem::current_path().string(), StandInFolder("full"));
    EXPECT_EQ(Lines("tirnel", "TirnelDLLInit").size(), 1u);
    std::filesystem::current_path(cwd);
}

// A library folder the system refuses loads no engine, nor falls back on the current directory;
// the page may load again once the folder can be set.
TEST_F(PluginTest, ARefusedLibraryFolderLoadsNothing) {
    const std::string cwd = std::filesystem::current_path().string();
    Install();
    ASSERT_EQ(host_->SetWindow(640, 480), NPERR_NO_ERROR);
    g_refusedFolders.clear();
    g_refusedLibraryFolderCall = true;
    const int32_t refused = CallInt("LoadFramework");
    g_refusedLibraryFolderCall = false;
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(g_refusedFolders, (std::vector<std::string>{StandInFolder("full")}));
    EXPECT_TRUE(Lines("tirnel", "TirnelDLLInit").empty());
    EXPECT_EQ(std::filesystem::current_path().string(), cwd);
    EXPECT_EQ(CallInt("LoadFramework"), 1);
    EXPECT_EQ(Lines("tirnel", "TirnelDLLInit").size(), 1u);
    EXPECT_EQ(g_refusedFolders.size(), 1u);
}

std::function<void()> g_onReentry;
LRESULT ReentryProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_APP + 5 && g_onReentry) g_onReentry();
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// The page's script runs while the engine starts (the engine runs the thread's messages): its
// load waits for the one in progress and answers one without reading the registry again.
TEST_F(PluginTest, LoadCalledWhileALoadRunsOnTheSameThreadWaitsAndAnswersOne) {
    Install();
    ASSERT_EQ(host_->SetWindow(640, 480), NPERR_NO_ERROR);
    RegisterWindowProc("PluginTestScript", ReentryProc);
    HWND script = CreateWindowExA(0, "PluginTestScript", "script", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(script, nullptr);
    int32_t inner = INT32_MIN;
    g_onReentry = [&] {
        SetString(kKey, "configfile", "configuration.ini");  // a fresh load would find nothing now
        inner = CallInt("LoadFramework");
    };
    ::setenv("QEL_STANDIN_PUMP_ON_INIT", "1", 1);
    PostMessageA(script, WM_APP + 5, 0, 0);
    EXPECT_EQ(CallInt("LoadFramework"), 1);
    ::unsetenv("QEL_STANDIN_PUMP_ON_INIT");
    g_onReentry = nullptr;
    DestroyWindow(script);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(Lines("tirnel", "TirnelDLLInit").size(), 1u);
    EXPECT_EQ(CallInt("LoadFramework"), 1);  // loaded
}

TEST_F(PluginTest, WithoutTheHostsThreadCallThePageCallbacksAreDroppedAndSaid) {
    StartEngine();
    auto fire = Hook<void (*)(int32_t, int32_t, int32_t)>("StandInQellogToAsp");
    auto terminated = Hook<void (*)()>("StandInTerminated");
    ASSERT_TRUE(fire && terminated);
    host_->HostFuncs().pluginthreadasynccall = nullptr;  // a host of an older table
    fire(5, 10, 3);
    terminated();
    const std::string dropped = "npQelLaunch page callback dropped: no host thread call\n";
    host_->Pump(5000, [&] { return Lines("debug", dropped).size() >= 2; });
    EXPECT_EQ(Lines("debug", dropped), (std::vector<std::string>{dropped, dropped}));
    host_->Pump(50);
    EXPECT_TRUE(host_->Evaluated().empty());
}

// A host whose window lookup is scripted: what it was asked and which objects were read.
struct Lookup {
    NPError answer = NPERR_NO_ERROR;
    bool handsWindow = true;
    std::vector<NPNVariable> asked;
    std::vector<NPObject*> readFrom;  // objects whose property was read
    std::vector<NPObject*> documents;  // objects those reads gave
    std::vector<NPObject*> ranOn;      // objects a script was evaluated on
    std::vector<NPP> instances;        // the instance each call named
    NPObject* handed = nullptr;
    NPNetscapeFuncs original{};
} g_lookup;
NPError ScriptedGetValue(NPP npp, NPNVariable variable, void* out) {
    g_lookup.asked.push_back(variable);
    g_lookup.instances.push_back(npp);
    if (variable != NPNVWindowNPObject || !npp) return NPERR_GENERIC_ERROR;
    NPObject* window = nullptr;
    if (g_lookup.handsWindow && g_lookup.original.getvalue(npp, variable, &window) != NPERR_NO_ERROR) return NPERR_GENERIC_ERROR;
    g_lookup.handed = window;
    *static_cast<NPObject**>(out) = window;
    return g_lookup.answer;
}
bool RecordingGetProperty(NPP npp, NPObject* obj, NPIdentifier name, NPVariant* result) {
    g_lookup.readFrom.push_back(obj);
    g_lookup.instances.push_back(npp);
    const bool read = g_lookup.original.getproperty(npp, obj, name, result);
    if (read && result->type == NPVariantType_Object) g_lookup.documents.push_back(result->value.objectValue);
    return read;
}
bool RecordingEvaluate(NPP npp, NPObject* obj, NPString* script, NPVariant* result) {
    g_lookup.ranOn.push_back(obj);
    g_lookup.instances.push_back(npp);
    return g_lookup.original.evaluate(npp, obj, script, result);
}

TEST_F(PluginTest, PageCallsRunOnlyInTheWindowTheHostFound) {
    StartEngine();
    auto fire = Hook<void (*)(int32_t, int32_t, int32_t)>("StandInQellogToAsp");
    ASSERT_NE(fire, nullptr);
    const int objects = PluginHost::LiveObjects();
    g_lookup = Lookup{};
    g_lookup.original = host_->HostFuncs();
    host_->HostFuncs().getvalue = ScriptedGetValue;
    host_->HostFuncs().getproperty = RecordingGetProperty;
    host_->HostFuncs().evaluate = RecordingEvaluate;
    const struct {
        const char* name;
        NPError answer;
        bool handsWindow;
        bool runs;
    } rows[] = {
        {"refused though an object was written", NPERR_GENERIC_ERROR, true, false},
        {"refused", NPERR_GENERIC_ERROR, false, false},
        {"found nothing", NPERR_NO_ERROR, false, false},
        {"found", NPERR_NO_ERROR, true, true},
    };
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        const auto& row = rows[i];
        g_lookup.answer = row.answer;
        g_lookup.handsWindow = row.handsWindow;
        g_lookup.asked.clear();
        g_lookup.readFrom.clear();
        g_lookup.documents.clear();
        g_lookup.ranOn.clear();
        g_lookup.instances.clear();
        g_lookup.handed = nullptr;
        const size_t before = host_->Evaluated().size();
        fire(i, 2, 3);
        host_->Pump(5000, [&] { return !g_lookup.asked.empty(); });
        host_->Pump(20);
        EXPECT_EQ(g_lookup.asked, (std::vector<NPNVariable>{NPNVWindowNPObject})) << row.name;
        if (row.runs) {
            EXPECT_EQ(g_lookup.readFrom, (std::vector<NPObject*>{g_lookup.handed})) << row.name;
            // The script runs on the window's document, not on the window; every call names one instance.
            ASSERT_EQ(g_lookup.documents.size(), 1u) << row.name;
            EXPECT_EQ(g_lookup.ranOn, g_lookup.documents) << row.name;
            ASSERT_EQ(g_lookup.instances.size(), 3u) << row.name;
            EXPECT_NE(g_lookup.instances[0], nullptr) << row.name;
            EXPECT_EQ(g_lookup.instances, std::vector<NPP>(3, g_lookup.instances[0])) << row.name;
            EXPECT_EQ(host_->Evaluated().size(), before + 1) << row.name;
            EXPECT_EQ(host_->Evaluated().back(), "javascript:QellogToAsp(" + std::to_string(i) + ",2,3)") << row.name;
        } else {
            EXPECT_TRUE(g_lookup.readFrom.empty()) << row.name;  // nothing asked of a window not found
            EXPECT_TRUE(g_lookup.ranOn.empty()) << row.name;
            EXPECT_EQ(host_->Evaluated().size(), before) << row.name;
            if (g_lookup.handed) host_->HostFuncs().releaseobject(g_lookup.handed);  // a refusal gives nothing to the plug-in
        }
        EXPECT_EQ(PluginHost::LiveObjects(), objects) << row.name;
    }
    host_->HostFuncs() = g_lookup.original;
}

// A page call the host runs after the plug-in was shut down finds no host table: it does nothing.
struct Deferred {
    std::mutex mutex;
    void (*fn)(void*) = nullptr;
    void* data = nullptr;
} g_deferred;
void DeferCall(NPP, void (*fn)(void*), void* data) {
    std::lock_guard lock(g_deferred.mutex);
    g_deferred.fn = fn;
    g_deferred.data = data;
}

TEST_F(PluginTest, PageCallRunAfterShutdownDoesNothing) {
    StartEngine();
    auto fire = Hook<void (*)(int32_t, int32_t, int32_t)>("StandInQellogToAsp");
    ASSERT_NE(fire, nullptr);
    host_->HostFuncs().pluginthreadasynccall = DeferCall;
    fire(1, 2, 3);
    void (*fn)(void*) = nullptr;
    void* data = nullptr;
    for (int i = 0; i < 500 && !fn; ++i) {
        Sleep(10);
        std::lock_guard lock(g_deferred.mutex);
        fn = g_deferred.fn;
        data = g_deferred.data;
    }
    ASSERT_NE(fn, nullptr);
    // The page closes as a browser closes it: the instance first, then the library.
    ASSERT_EQ(host_->Destroy(), NPERR_NO_ERROR);
    ASSERT_EQ(host_->ShutdownFn()(), NPERR_NO_ERROR);
    fn(data);  // the library is still loaded; its host table is gone
    host_->Pump(0);
    EXPECT_TRUE(host_->Evaluated().empty());
    g_deferred.fn = nullptr;
    g_deferred.data = nullptr;
}

// Counts the page calls the plug-in hands the host, and hands them on.
std::atomic<int> g_handed{0};
void (*g_handOn)(NPP, void (*)(void*), void*) = nullptr;
void CountedAsyncCall(NPP npp, void (*fn)(void*), void* data) {
    g_handOn(npp, fn, data);
    ++g_handed;
}

TEST_F(PluginTest, ShutdownStopsTheEngineEndsTheThreadAndUnloads) {
    HMODULE kept = LoadLibraryA(QEL_PLUGIN_PATH);  // a browser that keeps the library after a shutdown
    ASSERT_NE(kept, nullptr);
    const long threads = launchertest::LiveThreadHandles();
    StartEngine();
    ASSERT_TRUE(Hook<void (*)()>("StandInTerminated"));
    auto fire = Hook<void (*)(int32_t, int32_t, int32_t)>("StandInQellogToAsp");
    ASSERT_NE(fire, nullptr);
    g_handed = 0;
    g_handOn = host_->HostFuncs().pluginthreadasynccall;
    host_->HostFuncs().pluginthreadasynccall = CountedAsyncCall;
    fire(1, 2, 3);  // its page call waits on this thread until the shutdown
    for (int i = 0; i < 500 && !g_handed; ++i) Sleep(10);
    ASSERT_EQ(g_handed, 1);
    host_->HostFuncs().pluginthreadasynccall = g_handOn;
    host_->Destroy();  // the engine goes on in the window
    EXPECT_TRUE(Lines("tirnel", "ProcOnStopQel").empty());
    EXPECT_EQ(host_->Shutdown(), NPERR_NO_ERROR);
    EXPECT_EQ(launchertest::LiveThreadHandles(), threads);  // the window thread's handle is closed
    const auto calls = qelwin32::Recorded("tirnel");
    const auto stop = std::find(calls.begin(), calls.end(), "ProcOnStopQel 0,0");
    const auto free = std::find(calls.begin(), calls.end(), "TirnelDLLFree");
    EXPECT_NE(stop, calls.end());
    EXPECT_NE(free, calls.end());
    EXPECT_LT(stop, free);
    EXPECT_EQ(PluginWindow(), nullptr);
    EXPECT_EQ(Hook<void (*)()>("StandInTerminated"), nullptr);  // unloaded
    // Initialised again, the same library starts a window thread of its own.
    ASSERT_TRUE(host_->Load(QEL_PLUGIN_PATH));
    ASSERT_EQ(host_->New(), NPERR_NO_ERROR);
    ASSERT_EQ(host_->SetWindow(320, 200), NPERR_NO_ERROR);
    EXPECT_EQ(CallInt("LoadFramework"), 1);
    EXPECT_NE(Hook<void (*)()>("StandInTerminated"), nullptr);  // loaded anew, not taken as still loaded
    EXPECT_NE(PluginWindow(), nullptr);
    host_->Pump(50);
    EXPECT_TRUE(host_->Evaluated().empty());  // the first one's page call ended with it
    EXPECT_EQ(host_->Shutdown(), NPERR_NO_ERROR);
    FreeLibrary(kept);
}

// A host that takes the window thread's page call only when the test lets it.
std::atomic<bool> g_held{false}, g_letGo{false};
void HeldAsyncCall(NPP npp, void (*fn)(void*), void* data) {
    g_held = true;
    while (!g_letGo) Sleep(5);
    g_handOn(npp, fn, data);
}

// A window thread held up outside the plug-in is waited for ten seconds: the shutdown then says
// so and succeeds, leaving the engine loaded; a later shutdown finds the thread ended and unloads.
TEST_F(PluginTest, ShutdownDoesNotWaitWithoutEndForAThreadHeldUp) {
    StartEngine();
    auto fire = Hook<void (*)(int32_t, int32_t, int32_t)>("StandInQellogToAsp");
    ASSERT_NE(fire, nullptr);
    g_held = g_letGo = false;
    g_handOn = host_->HostFuncs().pluginthreadasynccall;
    host_->HostFuncs().pluginthreadasynccall = HeldAsyncCall;
    fire(1, 2, 3);
    for (int i = 0; i < 500 && !g_held; ++i) Sleep(10);
    ASSERT_TRUE(g_held);
    ASSERT_EQ(host_->Destroy(), NPERR_NO_ERROR);
    const DWORD start = GetTickCount();
    EXPECT_EQ(host_->ShutdownFn()(), NPERR_NO_ERROR);
    EXPECT_GE(GetTickCount() - start, 9900u);
    const std::string said = "npQelLaunch window thread did not end\n";
    EXPECT_EQ(Lines("debug", said), (std::vector<std::string>{said}));
    EXPECT_NE(Hook<void (*)()>("StandInTerminated"), nullptr);  // still loaded
    EXPECT_TRUE(Lines("tirnel", "TirnelDLLFree").empty());
    g_letGo = true;
    host_->HostFuncs().pluginthreadasynccall = g_handOn;
    EXPECT_EQ(host_->ShutdownFn()(), NPERR_NO_ERROR);
    EXPECT_EQ(Lines("debug", said).size(), 1u);
    EXPECT_EQ(Lines("tirnel", "TirnelDLLFree").size(), 1u);
    EXPECT_EQ(Hook<void (*)()>("StandInTerminated"), nullptr);
    host_->Pump(0);  // the page call let go runs, or is dropped, here
}

// What the host gives a plug-in: a window whose one property is its document, scripts run on
// an object, values given back, objects of a class that may fail to allocate.
TEST_F(PluginTest, HostObjectsAndCallsAreThoseOfAPage) {
    auto& f = host_->HostFuncs();
    NPP_t npp{};
    const int objects = PluginHost::LiveObjects();
    NPObject* window = nullptr;
    // Only the window object is given, and only to a place to put it.
    NPObject* untouched = reinterpret_cast<NPObject*>(&npp);
    EXPECT_EQ(f.getvalue(&npp, static_cast<NPNVariable>(NPNVWindowNPObject + 1), &untouched), NPERR_GENERIC_ERROR);
    EXPECT_EQ(untouched, reinterpret_cast<NPObject*>(&npp));
    EXPECT_EQ(f.getvalue(&npp, NPNVWindowNPObject, nullptr), NPERR_GENERIC_ERROR);
    EXPECT_EQ(PluginHost::LiveObjects(), objects);
    ASSERT_EQ(f.getvalue(&npp, NPNVWindowNPObject, &window), NPERR_NO_ERROR);
    NPVariant document{}, other{};
    EXPECT_FALSE(f.getproperty(&npp, window, f.getstringidentifier("location"), &other));
    ASSERT_TRUE(f.getproperty(&npp, window, f.getstringidentifier("document"), &document));
    ASSERT_EQ(document.type, NPVariantType_Object);
    EXPECT_FALSE(f.getproperty(&npp, document.value.objectValue, f.getstringidentifier("document"), &other));
    // No object, or one whose class reads no property, has none.
    NPClass bare{};
    NPObject plain{};
    plain._class = &bare;
    plain.referenceCount = 1;
    EXPECT_FALSE(f.getproperty(&npp, nullptr, f.getstringidentifier("document"), &other));
    EXPECT_FALSE(f.getproperty(&npp, &plain, f.getstringidentifier("document"), &other));
    const std::string script = "javascript:Terminated()";
    NPString text{script.c_str(), static_cast<uint32_t>(script.size())};
    NPVariant result{};
    result.type = NPVariantType_Int32;
    EXPECT_FALSE(f.evaluate(&npp, nullptr, &text, &result));
    EXPECT_FALSE(f.evaluate(&npp, document.value.objectValue, nullptr, &result));
    EXPECT_TRUE(host_->Evaluated().empty());
    EXPECT_TRUE(f.evaluate(&npp, document.value.objectValue, &text, &result));
    EXPECT_EQ(result.type, NPVariantType_Void);
    EXPECT_TRUE(f.evaluate(&npp, document.value.objectValue, &text, nullptr));  // no result asked for
    EXPECT_EQ(host_->Evaluated(), (std::vector<std::string>{script, script}));
    EXPECT_EQ(qelwin32::Recorded("page"), (std::vector<std::string>{script, script}));  // and said on its channel
    f.releasevariantvalue(&document);
    EXPECT_EQ(document.type, NPVariantType_Void);
    f.releaseobject(window);
    EXPECT_EQ(PluginHost::LiveObjects(), objects);
    NPClass failing{};
    failing.structVersion = 3;
    failing.allocate = [](NPP, NPClass*) -> NPObject* { return nullptr; };
    EXPECT_EQ(f.createobject(&npp, &failing), nullptr);
    EXPECT_EQ(PluginHost::LiveObjects(), objects);
}

// What the window thread did for the message sent, without the paints it may handle meanwhile.
std::vector<std::string> Unprompted(const std::string& channel) {
    std::vector<std::string> out;
    for (const std::string& line : qelwin32::Recorded(channel)) {
        if (line.find("0x000f") == std::string::npos) out.push_back(line);
    }
    return out;
}

struct PluginForwarded {
    const char* name;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    std::string record;  // the message's own export ("" for none)
    bool tail;           // then ProcWindowProc and the default window procedure
    LRESULT result;
    bool repaints = false;  // the whole window invalidated, its background kept
};

TEST_F(PluginTest, WindowMessagesReachTheEngineBeforeItsWindowProc) {
    StartEngine();
    HWND hwnd = PluginWindow();
    KillTimer(hwnd, 1000);  // its repaints would interleave with the messages sent here
    // The messages by the numbers the system sends.
    const PluginForwarded table[] = {
        {"key down", 0x0100, 65, MAKELONG(1, 0x1E), "ProcOnKeyDown 65,1,30", true, 0},
        {"key up", 0x0101, 66, MAKELONG(2, 0xC030), "ProcOnKeyUp 66,2,49200", true, 0},
        {"sys key down", 0x0104, 18, MAKELONG(1, 0x2038), "ProcOnSysKeyDown 18,1,8248", true, 0},
        {"sys key up", 0x0105, 18, MAKELONG(1, 0xE038), "ProcOnSysKeyDown 18,1,57400", true, 0},
        {"mouse left of the window", 0x0200, 0, MAKELONG(static_cast<WORD>(-5), 7), "ProcOnMouseMove 0,65531,7",
         true, 0},
        {"right down above the window", 0x0204, 3, MAKELONG(14, static_cast<WORD>(-15)), "ProcOnRButtonDown 3,14,65521",
         true, 0},
        {"right up", 0x0205, 2, MAKELONG(3, 4), "ProcOnRButtonUp 2,3,4", true, 0},
        {"left up", 0x0202, 1, MAKELONG(8, 9), "ProcOnLButtonUp 1,8,9", true, 0},
        {"left down", 0x0201, 1, MAKELONG(10, 11), "ProcOnLButtonDown 1,10,11", true, 0},
        {"left double click", 0x0203, 1, MAKELONG(12, 13), "ProcOnLButtonDblClk 1,12,13", true, 0},
        {"other timer", 0x0113, 7, 0, "ProcOnTimer 7", true, 0},
        {"repaint timer", 0x0113, 1000, 0, "", true, 0, true},  // the engine is not told
        {"set cursor", 0x0020, 9, MAKELONG(1, WM_MOUSEMOVE), "", false, 7},
        {"dialog code", 0x0087, 0, 0, "", false, 0x81},
        {"wheel", 0x020A, MAKELONG(4, static_cast<WORD>(-120)), MAKELONG(300, 200),
         "ProcOnMouseWheel 4,65416,300,200", false, 1},
        {"ctl colour 16-bit", 0x0019, 9, 12, "", true, 0},
        {"app message", 0x8006, 3, 4, "ProcOnNetworkEvent 3,4", true, 0},
        {"first app message", 0x8002, 5, 6, "ProcOnFirstStart 5,6", true, 0},
        {"last app message", 0x802C, 8, 9, "ProcOn_InteractionMouseMove_PickReturn 8,9", true, 0},
        {"app message without export", 0x8005, 10, 11, "", true, 0},
    };
    for (const PluginForwarded& f : table) {
        qelwin32::ClearRecorded("tirnel");
        LRESULT r = 0;
        std::vector<std::string> defaults;
        const auto invalidated = launchertest::InvalidationsAsked(
            [&] { defaults = launchertest::DefaultsAsked([&] { r = SendMessageA(hwnd, f.msg, f.wp, f.lp); }); });
        EXPECT_EQ(invalidated, f.repaints ? std::vector<std::string>{launchertest::HandleText(hwnd) + " whole keep"}
                                          : std::vector<std::string>{})
            << f.name;
        std::vector<std::string> expected;
        if (f.msg == WM_SETCURSOR) {
            expected.push_back("ProcOnSetCursor " + std::to_string(reinterpret_cast<uintptr_t>(hwnd)) + ",1,32");
        } else if (f.msg == WM_CTLCOLOR) {
            expected.push_back("ProcOnCtlColor 9," + std::to_string(reinterpret_cast<uintptr_t>(hwnd)) + ",0");
        }
        if (!f.record.empty()) expected.push_back(f.record);
        if (f.tail) {
            char line[64];
            std::snprintf(line, sizeof line, "ProcWindowProc 0x%04x,%lld,%lld", f.msg, static_cast<long long>(f.wp),
                          static_cast<long long>(f.lp));
            expected.push_back(line);
        }
        EXPECT_EQ(Unprompted("tirnel"), expected) << f.name;
        char asIs[96];
        std::snprintf(asIs, sizeof asIs, "%s 0x%04x %lld %lld", launchertest::HandleText(hwnd).c_str(), f.msg,
                      static_cast<long long>(f.wp), static_cast<long long>(f.lp));
        EXPECT_EQ(defaults, f.tail ? std::vector<std::string>{asIs} : std::vector<std::string>{}) << f.name;
        EXPECT_EQ(r, f.result) << f.name;
    }
    // The running engine paints the window itself; once stopped the splash returns.
    qelwin32::FrameSnapshot snap;
    const long openPaints = launchertest::OpenPaints();
    SendMessageA(hwnd, WM_PAINT, 0, 0);
    EXPECT_EQ(launchertest::OpenPaints(), openPaints);
    ASSERT_TRUE(qelwin32::Snapshot(hwnd, &snap));
    EXPECT_TRUE(snap.texts.empty());
    // The stop message: ProcOnStopQel, a repaint, and the default procedure's answer.
    qelwin32::ClearRecorded("tirnel");
    EXPECT_EQ(launchertest::InvalidationsAsked([&] { EXPECT_EQ(SendMessageA(hwnd, 0x8004, 2, 7), 0); }),
              (std::vector<std::string>{launchertest::HandleText(hwnd) + " whole erase"}));
    EXPECT_EQ(qelwin32::Recorded("tirnel"), (std::vector<std::string>{"ProcOnStopQel 2,7"}));
    SendMessageA(hwnd, WM_PAINT, 0, 0);
    EXPECT_EQ(launchertest::OpenPaints(), openPaints);
    ASSERT_TRUE(qelwin32::Snapshot(hwnd, &snap));
    ASSERT_EQ(snap.texts.size(), 1u);
    EXPECT_EQ(snap.texts[0].text, "No image available");
}

// The window closed while the engine runs: the engine is told not to restart, then stopped, and
// hears nothing more of the window.
TEST_F(PluginTest, WindowClosedWhileRunningStopsTheEngine) {
    StartEngine();
    HWND hwnd = PluginWindow();
    KillTimer(hwnd, 1000);
    ASSERT_TRUE(PostMessageA(hwnd, WM_CLOSE, 0, 0));
    host_->Pump(5000, [&] { return !IsWindow(hwnd); });
    ASSERT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(Unprompted("tirnel"),
              (std::vector<std::string>{"ProcWindowProc 0x0010,0,0", "SetWantRestart 0", "ProcOnStopQel 0,0"}));
}

// The page's CloseTirnel: the engine is told not to restart, then its window gets the stop.
TEST_F(PluginTest, CloseTirnelFromThePageStopsTheEngine) {
    StartEngine();
    HWND hwnd = PluginWindow();
    KillTimer(hwnd, 1000);
    Call("CloseTirnel");
    host_->Pump(5000, [&] { return !Lines("tirnel", "ProcOnStopQel").empty(); });
    EXPECT_EQ(Unprompted("tirnel"), (std::vector<std::string>{"SetWantRestart 0", "ProcOnStopQel 0,0"}));
}

TEST_F(PluginTest, WithoutEngineCursorAndWheelAnswerOne) {
    ASSERT_EQ(host_->SetWindow(320, 200), NPERR_NO_ERROR);
    ASSERT_EQ(CallInt("LoadFramework"), 0);
    HWND hwnd = PluginWindow();
    qelwin32::TraceDefWindowProc(true);
    EXPECT_EQ(SendMessageA(hwnd, WM_SETCURSOR, 0, 0), 1);
    EXPECT_EQ(SendMessageA(hwnd, WM_MOUSEWHEEL, 0, 0), 1);
    // The repaint timer may slip a paint in at any moment: count the prompted messages only.
    EXPECT_TRUE(Unprompted("defwindowproc").empty());
    SendMessageA(hwnd, WM_KEYDOWN, 65, 1);
    SendMessageA(hwnd, 0x8004, 0, 0);
    EXPECT_EQ(Unprompted("defwindowproc").size(), 2u);
    EXPECT_TRUE(qelwin32::Recorded("tirnel").empty());
}

// A copy of the plug-in whose export `name` is spelled otherwise, so the host cannot find it.
std::string PluginWithout(const std::string& folder, const std::string& name) {
    std::string bytes;
    {
        std::ifstream in(QEL_PLUGIN_PATH, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string key = name + std::string(1, '\0');
    int renamed = 0;
    for (size_t at = bytes.find(key); at != std::string::npos; at = bytes.find(key, at + 1), ++renamed)
        bytes[at] = 'X';
    if (!renamed) return {};
    const std::string path = folder + "/" + name + "/npQelLaunch.so";
    std::filesystem::create_directories(folder + "/" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

using PluginHostLoad = LauncherTest;

bool StillLoaded(const std::string& path) {
    void* h = ::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h) ::dlclose(h);
    return h != nullptr;
}

TEST_F(PluginHostLoad, RefusesALibraryWithoutItsEntryPointsAndCallsNothing) {
    for (const char* missing : {"NP_GetEntryPoints", "NP_Initialize", "NP_Shutdown"}) {
        const std::string path = PluginWithout(root_, missing);
        ASSERT_FALSE(path.empty()) << missing;
        PluginHost host;
        EXPECT_FALSE(host.Load(path)) << missing;
        EXPECT_EQ(host.Library(), nullptr) << missing;
        EXPECT_FALSE(StillLoaded(path)) << missing;  // let go again
        EXPECT_EQ(host.PluginFuncs().newp, nullptr) << missing;  // its entry points were not asked for
        EXPECT_EQ(host.PluginFuncs().version, 0) << missing;
    }
    {
        PluginHost host;
        EXPECT_FALSE(host.Load(QEL_CONTROL_PATH));  // a library, but no plug-in
        EXPECT_EQ(host.Library(), nullptr);
        EXPECT_FALSE(host.Load(root_ + "/missing/npQelLaunch.so"));
        EXPECT_EQ(host.Library(), nullptr);
    }
    PluginHost host;
    host.HostFuncs().version = 0x0100;  // a table the plug-in does not take
    EXPECT_FALSE(host.Load(QEL_PLUGIN_PATH));
    EXPECT_EQ(host.Library(), nullptr);
    EXPECT_FALSE(StillLoaded(QEL_PLUGIN_PATH));
    host.HostFuncs().version = 0x0016;
    ASSERT_TRUE(host.Load(QEL_PLUGIN_PATH));
    EXPECT_NE(host.Library(), nullptr);
    EXPECT_EQ(host.New(), NPERR_NO_ERROR);
    // The shutdown lets the library go.
    EXPECT_EQ(host.Shutdown(), NPERR_NO_ERROR);
    EXPECT_EQ(host.Library(), nullptr);
    EXPECT_FALSE(StillLoaded(QEL_PLUGIN_PATH));
}

// The host program splits a call's arguments at every comma. Each run is bounded in time and,
// outside the sanitizers, in memory: a split that never ends must end with the process.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Runs a program to its end, its output in `out`: its exit code, or none when it does not start
// or does not end within `wait` ms.
std::optional<DWORD> RunToItsEnd(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& dir, const std::string& out, DWORD wait = 30000) {
    HANDLE p = qelwin32::StartProcess(program, args, dir, out);
    if (!p) return std::nullopt;
    const bool ended = WaitForSingleObject(p, wait) == WAIT_OBJECT_0;
    DWORD code = 0;
    if (ended) GetExitCodeProcess(p, &code);
    CloseHandle(p);
    if (!ended) return std::nullopt;
    return code;
}

// Runs the host program in `dir` on the plug-in with `calls`, killed after `seconds` at the
// latest, its output in `out`. The shell runs `before` first, and the program with `redirect`.
std::optional<DWORD> RunHostWithin(int seconds, const std::vector<std::string>& calls, const std::string& dir,
                                   const std::string& out, const std::string& before = "",
                                   const std::string& redirect = "") {
    std::vector<std::string> args = {"-c",
                                     before + "exec /usr/bin/timeout -s KILL " + std::to_string(seconds) +
                                         " \"$0\" \"$@\"" + redirect,
                                     QEL_PLUGIN_HOST, QEL_PLUGIN_PATH};
    args.insert(args.end(), calls.begin(), calls.end());
    return RunToItsEnd("/bin/sh", args, dir, out, static_cast<DWORD>(seconds) * 1000 + 30000);
}

TEST_F(PluginHostLoad, ProgramSplitsACallsArgumentsAtEveryComma) {
    SetString(kKey, "configfile", StandInFolder("full") + "/configuration.ini");
    ::setenv("QEL_REGISTRY_DIR", (root_ + "/registry").c_str(), 1);
    // The engine stand-in answers AspToQellog with 100 x the first length + the second.
    const std::pair<const char*, const char*> calls[] = {
        {"AspToQellog:ab,cde", "AspToQellog -> 203"},   {"AspToQellog:cde,ab", "AspToQellog -> 302"},
        {"AspToQellog:ab,", "AspToQellog -> 200"},      {"AspToQellog:,cde", "AspToQellog -> 3"},
        {"AspToQellog:ab,cde,", "AspToQellog -> 0"},    {"AspToQellog:a,,b", "AspToQellog -> 0"},
        {"AspToQellog:abcd", "AspToQellog -> 0"},       {"AspToQellog:", "AspToQellog -> 0"},
        {"AspToQellog:abcdef,g", "AspToQellog -> 601"}, {"AspToQellog:abcdefghijklm,n", "AspToQellog -> 1301"},
    };
    std::vector<std::string> args = {"LoadFramework", "wait:20"};  // a wait runs the page's calls, no method
    std::vector<std::string> expected = {"LoadFramework -> 1"};
    for (const auto& [call, answer] : calls) {
        args.push_back(call);
        expected.push_back(answer);
    }
    const std::string out = root_ + "/out.txt";
    const std::optional<DWORD> code = RunHostWithin(60, args, root_, out, kSanitized ? "" : "ulimit -v 2000000 || exit 9; ");
    ::unsetenv("QEL_REGISTRY_DIR");
    EXPECT_EQ(code, std::optional<DWORD>(0));
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, expected);
}

// A launch's command goes to the engine whole, its commas included: only other calls are split.
TEST_F(PluginHostLoad, ProgramHandsALaunchItsWholeCommand) {
    SetString(kKey, "configfile", StandInFolder("full") + "/configuration.ini");
    ::setenv("QEL_REGISTRY_DIR", (root_ + "/registry").c_str(), 1);
    ::setenv("QEL_STANDIN_ECHO", "1", 1);
    const std::string said = root_ + "/said.txt";
    const std::optional<DWORD> code = RunHostWithin(60, {"LoadFramework", "LaunchQEL:-world 1,2"}, root_, said, "", " 2>&1");
    ::unsetenv("QEL_STANDIN_ECHO");
    ::unsetenv("QEL_REGISTRY_DIR");
    EXPECT_EQ(code, std::optional<DWORD>(0));
    std::ifstream in(said);
    std::vector<std::string> started;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("tirnel: StartTirnel ", 0) == 0) started.push_back(line);
    ASSERT_EQ(started.size(), 1u);
    // The plug-in's window, whose number the test cannot know: any but none.
    const std::string head = "tirnel: StartTirnel [-world 1,2] ";
    ASSERT_EQ(started[0].substr(0, head.size()), head);
    const std::string window = started[0].substr(head.size());
    EXPECT_FALSE(window.empty());
    EXPECT_EQ(window.find_first_not_of("0123456789"), std::string::npos) << window;
    EXPECT_NE(window, "0");
}

// Runs the host program in `dir` to its end, which must be 0, and gives the first line it wrote.
std::string FirstLineOf(const std::string& program, const std::vector<std::string>& args, const std::string& dir) {
    const std::string out = dir + "/out.txt";
    EXPECT_EQ(RunToItsEnd(program, args, dir, out), std::optional<DWORD>(0)) << program;
    std::ifstream in(out);
    std::string first;
    std::getline(in, first);
    return first;
}

// The kinds of script value, the answers and the variables asked for carry the plug-in interface's
// own numbers, which a browser sends: a value left empty is void.
TEST(PluginValues, KindsAnswersAndVariablesCarryTheInterfacesNumbers) {
    EXPECT_EQ(NPVariant{}.type, NPVariantType_Void);
    const std::vector<int32_t> kinds = {NPVariantType_Void,  NPVariantType_Null,   NPVariantType_Bool,
                                        NPVariantType_Int32, NPVariantType_Double, NPVariantType_String,
                                        NPVariantType_Object};
    EXPECT_EQ(kinds, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
    const std::vector<int> answers = {NPERR_NO_ERROR, NPERR_GENERIC_ERROR, NPERR_INVALID_FUNCTABLE_ERROR,
                                      NPERR_INCOMPATIBLE_VERSION_ERROR};
    EXPECT_EQ(answers, (std::vector<int>{0, 1, 3, 8}));
    const std::vector<int> variables = {NPNVWindowNPObject, NPPVpluginNameString, NPPVpluginDescriptionString,
                                        NPPVpluginScriptableNPObject};
    EXPECT_EQ(variables, (std::vector<int>{15, 1, 2, 15}));
}

TEST(PluginHostProgram, ReportsThePluginVersionOnlyBesideItsPluginsFolder) {
    char pattern[] = "/tmp/qel-host-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    std::filesystem::copy_file(QEL_PLUGIN_HOST, dir + "/qelPluginHost");
    std::filesystem::permissions(dir + "/qelPluginHost", std::filesystem::perms::owner_all);
    ::setenv("QEL_REGISTRY_DIR", (dir + "/registry").c_str(), 1);
    for (const auto& [program, expected] :
         {std::pair{std::string(QEL_PLUGIN_HOST), "GetPluginVersion -> 1007"},
          std::pair{dir + "/qelPluginHost", "GetPluginVersion -> 0"}}) {
        EXPECT_EQ(FirstLineOf(program, {QEL_PLUGIN_PATH, "GetPluginVersion", "GetInstallProgress"}, dir), expected)
            << program;
    }
    ::unsetenv("QEL_REGISTRY_DIR");
    std::filesystem::remove_all(dir);
}

// The program's own path is read with room for 299 characters: a folder of 298 still has its
// closing slash in it, one of 299 loses its last character and the plug-in is looked for a
// folder up.
TEST(PluginHostProgram, FindsThePluginsFolderOnlyWhenItsFolderFitsThePathRead) {
    char pattern[] = "/tmp/qel-host-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string root = pattern;
    ::setenv("QEL_REGISTRY_DIR", (root + "/registry").c_str(), 1);
    for (const auto& [length, expected] :
         {std::pair<size_t, const char*>{298, "GetPluginVersion -> 1007"}, {299, "GetPluginVersion -> 0"}}) {
        std::string dir = root + "/" + std::string(200, 'a');
        dir += "/" + std::string(length - dir.size() - 1, 'b');
        ASSERT_EQ(dir.size(), length);
        std::filesystem::create_directories(dir + "/plugins");
        std::filesystem::copy_file(QEL_PLUGIN_HOST, dir + "/qelPluginHost");
        std::filesystem::permissions(dir + "/qelPluginHost", std::filesystem::perms::owner_all);
        std::filesystem::copy_file(QEL_PLUGIN_PATH, dir + "/plugins/npQelLaunch.dll");
        EXPECT_EQ(FirstLineOf(dir + "/qelPluginHost", {QEL_PLUGIN_PATH, "GetPluginVersion"}, root), expected)
            << length;
    }
    ::unsetenv("QEL_REGISTRY_DIR");
    std::filesystem::remove_all(root);
}

// Without a plug-in the program only says how it is used, and ends with 2; a plug-in with no
// call is a run of its own, which ends with 0 and says nothing.
TEST_F(PluginHostLoad, ProgramNeedsAPluginButNoCall) {
    ::setenv("QEL_REGISTRY_DIR", (root_ + "/registry").c_str(), 1);
    const std::string out = root_ + "/out.txt", said = root_ + "/said.txt";
    // What it says on its error output too.
    const std::optional<DWORD> without =
        RunToItsEnd("/bin/sh", {"-c", "exec \"$0\" 2>&1", QEL_PLUGIN_HOST}, root_, said);
    const std::optional<DWORD> alone = RunToItsEnd(QEL_PLUGIN_HOST, {QEL_PLUGIN_PATH}, root_, out);
    ::unsetenv("QEL_REGISTRY_DIR");
    EXPECT_EQ(without, std::optional<DWORD>(2));
    EXPECT_EQ(ReadFile(said),
              std::string("usage: ") + QEL_PLUGIN_HOST + " <plug-in> [method[:arg,arg]]... [wait:<ms>]\n");
    EXPECT_EQ(alone, std::optional<DWORD>(0));
    EXPECT_EQ(ReadFile(out), "");
}

// A call the plug-in refuses (one with no name) is said, the run goes on, and it ends with 1.
TEST_F(PluginHostLoad, ProgramGoesOnAfterARefusedCallAndEndsWithOne) {
    ::setenv("QEL_REGISTRY_DIR", (root_ + "/registry").c_str(), 1);
    const std::string out = root_ + "/out.txt";
    const std::optional<DWORD> code =
        RunToItsEnd(QEL_PLUGIN_HOST, {QEL_PLUGIN_PATH, "", "GetInstallProgress"}, root_, out);
    ::unsetenv("QEL_REGISTRY_DIR");
    EXPECT_EQ(code, std::optional<DWORD>(1));
    EXPECT_EQ(ReadFile(out), " -> refused\nGetInstallProgress -> 0\n");
}

// A wait's length is read in decimal up to its first other character: "5aaaa" is 5 ms (read in
// any larger base it would be more than a minute).
TEST_F(PluginHostLoad, ProgramWaitIsReadInDecimal) {
    ::setenv("QEL_REGISTRY_DIR", (root_ + "/registry").c_str(), 1);
    const std::string out = root_ + "/out.txt";
    // Ended after 30 s at the latest, so that a wait read otherwise does not outlive the test.
    const std::optional<DWORD> code = RunHostWithin(30, {"wait:5aaaa", "GetInstallProgress"}, root_, out);
    ::unsetenv("QEL_REGISTRY_DIR");
    EXPECT_EQ(code, std::optional<DWORD>(0));
    EXPECT_EQ(ReadFile(out), "GetInstallProgress -> 0\n");
}

// The host's end gives back the calls still queued for it and leaves its thread's other
// messages alone, whatever they carry.
TEST_F(PluginHostLoad, HostEndFreesOnlyItsOwnQueuedCalls) {
    static char notTheHosts[32];
    {
        PluginHost host;
        host.HostFuncs().pluginthreadasynccall(nullptr, [](void*) { ADD_FAILURE() << "run after the end"; }, nullptr);
        // An address no allocator gave out: freeing it would end the process.
        ASSERT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_APP + 1, 0, reinterpret_cast<LPARAM>(notTheHosts + 1)));
    }
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));  // both were taken off the queue
}

// A plug-in the program cannot load ends the run with 1 before any call.
TEST(PluginHostProgram, PluginThatCannotBeLoadedEndsTheRunAtOnce) {
    char pattern[] = "/tmp/qel-host-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    EXPECT_EQ(RunToItsEnd(QEL_PLUGIN_HOST, {dir + "/absent.so", "GetPluginVersion"}, dir, dir + "/out.txt"),
              std::optional<DWORD>(1));
    const auto read = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(read(dir + "/out.txt"), "");
    // On its error output it names the plug-in it could not start.
    EXPECT_EQ(RunToItsEnd("/bin/sh", {"-c", "exec \"$0\" \"$@\" 2>&1", QEL_PLUGIN_HOST, dir + "/absent.so"}, dir,
                          dir + "/said.txt"),
              std::optional<DWORD>(1));
    EXPECT_EQ(read(dir + "/said.txt"), "cannot start the plug-in " + dir + "/absent.so\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace launchertest
