// The launcher control as a page uses it: its page interface, the engine's loading and
// callbacks, and the forwarding of its window's messages.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

#include "engine_api.h"
#include "fixture.h"
#include "layer_watch.h"
#include "page.h"

namespace launchertest {
namespace {

constexpr const char* kKey = "software\\hestrand\\tirnel";

struct D {
    enum : DISPID {
        kLaunchQEL = 5, kGetTirnelVersion = 6, kInstallQEL = 7, kQuietInstall = 8, kGetInstallProgress = 9, kCloseTirnel = 10, kLoadFramework = 11,
        kAspToQellog = 12, kGetWindowsVersion = 13, kSetTirnelFocus = 14, kMoveParent = 17, kSetFrameworkName = 18
};
    };

class ControlTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        ASSERT_TRUE(page_.Create());
    }
    void TearDown() override {
        page_.Release();
        LauncherTest::TearDown();
    }
    // Registers an installation whose System folder holds the stand-in of `variant`.
    void Install(const std::string& variant = "full") {
        SetString(kKey, "configfile", StandInFolder(variant) + "/configuration.ini");
    }
    // A test hook of the loaded engine stand-in.
    template <class F>
    F Hook(const char* name, const std::string& variant = "full") {
        void* h = ::dlopen((StandInFolder(variant) + "/tirnel.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!h) return nullptr;
        auto f = reinterpret_cast<F>(::dlsym(h, name));
        ::dlclose(h);
        return f;
    }
    static bool Loaded(const std::string& variant) {
        void* h = ::dlopen((StandInFolder(variant) + "/tirnel.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (h) ::dlclose(h);
        return h != nullptr;
    }
    void LoadAndStart(const std::string& cmd = "-world 1") {
        Install();
        page_.Activate();
        ASSERT_EQ(page_.CallLong(D::kLoadFramework), 1);
        page_.Call(D::kLaunchQEL, {Page::Str(cmd)});
        qelwin32::ClearRecorded("tirnel");
    }
    Page page_;
};

// A window of the control's class made without a control is the default procedure's.
TEST_F(ControlTest, AControlWindowWithoutItsControlTakesTheDefaultProcedure) {
    HWND w = CreateWindowExA(0, "QelLaunchCtrlWnd", "bare", 0, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(w, nullptr);
    qelwin32::TraceDefWindowProc(true);
    qelwin32::ClearRecorded("defwindowproc");
    EXPECT_EQ(SendMessageA(w, WM_APP + 9, 3, 4), 0);
    qelwin32::TraceDefWindowProc(false);
    char line[64];
    std::snprintf(line, sizeof line, "%p 0x%04x", static_cast<void*>(w), WM_APP + 9);
    EXPECT_EQ(Lines("defwindowproc"), std::vector<std::string>{line});
    DestroyWindow(w);
}

TEST_F(ControlTest, VersionTextsReadAsNumbers) {
    int32_t none = 0;
    // Asked for reading only: a user who may not change the machine's keys reads them too.
    EXPECT_EQ(KeysOpened([&] { none = page_.CallLong(D::kGetTirnelVersion); }),
              (std::vector<std::string>{"HKEY_LOCAL_MACHINE\\software\\hestrand\\tirnel 0x1"}));
    EXPECT_EQ(none, -1000);  // no key
    CreateKey(kKey);
    EXPECT_EQ(page_.CallLong(D::kGetTirnelVersion), -999);  // no value
    const struct {
        std::string text;
        int32_t number;
        bool binary = false;  // stored as bytes rather than text: no version
    } cases[] = {{"1.0.3.4", 1034}, {"1.0.0.1", 1001}, {"err5", -105}, {"err  12", -112}, {"err", -100},
                 {"1, 0, 3, 2", 1},  {"abc", 0},       {"2.10", 210},   {std::string(300, '1'), -999},
                 {"-1.0.0.1", -1001}, {"+2.0", 20},    {"err-5", -95},  {"1.0.3.4", -999, true},
                 // 260 bytes with the terminator fill the buffer exactly; one more does not fit.
                 {"1.0.3.4" + std::string(252, ' ') + std::string(1, '\0'), 1034},
                 {"1.0.3.4" + std::string(253, ' ') + std::string(1, '\0'), -999},
                 {"1.0.3.4" + std::string(253, ' '), -999},  // 260 bytes without a terminator
                 {"err99999999999", INT32_MIN}};
    for (const auto& c : cases) {
        if (c.binary) SetBinary(kKey, "version", c.text);
        else SetString(kKey, "version", c.text);
        int32_t number = 0;
        EXPECT_EQ(KeysLeftOpen([&] { number = page_.CallLong(D::kGetTirnelVersion); }), 0) << c.text.substr(0, 20);
        EXPECT_EQ(number, c.number) << c.text.substr(0, 20);
    }
}

TEST_F(ControlTest, FrameworkNameChangesTheKeyOfThisControlOnly) {
    SetString(kKey, "version", "1.0.0.1");
    SetString("software\\hestrand\\other", "version", "2.0.0.0");
    EXPECT_EQ(page_.CallLong(D::kSetFrameworkName, {Page::Str("")}), 0);
    EXPECT_EQ(page_.CallLong(D::kGetTirnelVersion), 1001);
    EXPECT_EQ(page_.CallLong(D::kSetFrameworkName, {Page::Str("other")}), 1);
    EXPECT_EQ(page_.CallLong(D::kGetTirnelVersion), 2000);
    // The subkey holds at most 49 characters, 18 of them "software\hestrand\": a longer name is cut.
    SetString("software\\hestrand\\" + std::string(31, 'n'), "version", "3.0.0.0");
    SetString("software\\hestrand\\" + std::string(30, 'n'), "version", "4.0.0.0");
    SetString("software\\hestrand\\" + std::string(31, 'n') + "x", "version", "5.0.0.0");
    const std::pair<std::string, int32_t> names[] = {
        {std::string(31, 'n'), 3000},         // exactly 49
        {std::string(32, 'n'), 3000},         // 50, cut to 49
        {std::string(31, 'n') + "x", 3000},   // the cut drops the last character
        {std::string(30, 'n') + "\xC3\xA9", 4000},  // never half of a character
        {std::string(30, 'n'), 4000}};
    for (const auto& [name, version] : names) {
        EXPECT_EQ(page_.CallLong(D::kSetFrameworkName, {Page::Str("other")}), 1);
        EXPECT_EQ(page_.CallLong(D::kSetFrameworkName, {Page::Str(name)}), 1) << name;
        EXPECT_EQ(page_.CallLong(D::kGetTirnelVersion), version) << name;
    }
    Page second;
    ASSERT_TRUE(second.Create());
    EXPECT_EQ(second.CallLong(D::kGetTirnelVersion), 1001);
}

TEST_F(ControlTest, LoadFrameworkNeedsTheRegisteredFolder) {
    // Every key the load opens is closed again, whatever it finds.
    const auto load = [&] {
        int32_t result = INT32_MIN;
        EXPECT_EQ(KeysLeftOpen([&] { result = page_.CallLong(D::kLoadFramework); }), 0);
        return result;
    };
    EXPECT_EQ(load(), 0);  // no key
    CreateKey(kKey);
    EXPECT_EQ(load(), 0);  // no value
    SetString(kKey, "configfile", "configuration.ini");
    EXPECT_EQ(load(), 0);  // no folder part
    SetString(kKey, "configfile", root_ + "/nowhere/configuration.ini");
    EXPECT_EQ(load(), 0);  // the folder cannot be entered
    Install();
    EXPECT_EQ(load(), 1);  // the registry is asked again each time
    EXPECT_EQ(qelwin32::Recorded("tirnel"),
              (std::vector<std::string>{"TirnelDLLInit", "SetQellogToAspCallback", "SetTirnelTerminatedCallback",
                                        "SetPushPopUJ3Callback", "SetGetUJ4MemCallback"}));
    EXPECT_EQ(page_.CallLong(D::kLoadFramework), 1);
    EXPECT_EQ(qelwin32::Recorded("tirnel").size(), 5u);  // loaded once
    EXPECT_FALSE(Lines("debug", "qelLaunch: Framework loaded=1").empty());
    EXPECT_EQ(Lines("debug", "qelLaunch: Loading Framework").size(), 5u);  // every load begun, none once loaded
}

Page* g_reentrantPage = nullptr;
int32_t g_innerLoad = INT32_MIN;
size_t g_waitsEndedBefore = 99;  // the wait's last lines logged when the page's next message ran
LRESULT ReentrantPageProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_APP + 5 && g_reentrantPage) g_innerLoad = g_reentrantPage->CallLong(D::kLoadFramework);
    if (msg == WM_APP + 6) {
        g_waitsEndedBefore = 0;
        for (const std::string& line : qelwin32::Recorded("debug"))
            if (line.rfind("qelLaunch: wait finished", 0) == 0) ++g_waitsEndedBefore;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// The engine counts as loaded from the start of its initialisation: a message its window gets
// meanwhile asks the engine whether it runs, as it would once loaded.
TEST_F(ControlTest, EngineIsAskedWhileItInitialises) {
    Install();
    page_.Activate();
    PostMessageA(page_.ControlWindow(), WM_APP + 9, 0, 0);
    ::setenv("QEL_STANDIN_PUMP_ON_INIT", "1", 1);
    const int32_t loaded = page_.CallLong(D::kLoadFramework);
    ::unsetenv("QEL_STANDIN_PUMP_ON_INIT");
    EXPECT_EQ(loaded, 1);
    auto asked = Hook<int32_t (*)()>("StandInStoppedAskedWhileInitialising");
    ASSERT_NE(asked, nullptr);
    EXPECT_GT(asked(), 0);
}

// Each message run by the wait advances the driven clock by its wParam.
std::vector<UINT> g_runByWait;
LRESULT TimedPageProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_APP + 5 && g_reentrantPage) g_innerLoad = g_reentrantPage->CallLong(D::kLoadFramework);
    if (msg > WM_APP + 5 && msg <= WM_APP + 8) {
        g_runByWait.push_back(msg - WM_APP);
        Sleep(static_cast<DWORD>(wp));
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// The wait for another load runs messages for less than 10,000 ms: one taken at 9,999 ms runs,
// the one taken at 10,000 ms does not.
TEST_F(ControlTest, WaitForALoadRunsMessagesForLessThanTenSeconds) {
    Install();
    RegisterWindowProc("TestPage", TimedPageProc);
    g_reentrantPage = &page_;
    g_innerLoad = INT32_MIN;
    g_runByWait.clear();
    qelwin32::DriveTickCount(50000);
    ::setenv("QEL_STANDIN_PUMP_ON_INIT", "1", 1);
    PostMessageA(page_.PageWindow(), WM_APP + 5, 0, 0);
    PostMessageA(page_.PageWindow(), WM_APP + 6, 9999, 0);
    PostMessageA(page_.PageWindow(), WM_APP + 7, 1, 0);
    PostMessageA(page_.PageWindow(), WM_APP + 8, 0, 0);
    EXPECT_EQ(page_.CallLong(D::kLoadFramework), 1);
    ::unsetenv("QEL_STANDIN_PUMP_ON_INIT");
    g_reentrantPage = nullptr;
    qelwin32::DriveTickCount(0);
    EXPECT_EQ(g_innerLoad, 1);
    EXPECT_EQ(g_runByWait, (std::vector<UINT>{6, 7}));
    EXPECT_EQ(Lines("debug", "qelLaunch: wait finished"),
              (std::vector<std::string>{"qelLaunch: wait finished, tick=60000, g_bLoading=1\n"}));
}

TEST_F(ControlTest, LoadCalledWhileALoadRunsOnTheSameThreadWaitsAndAnswersOne) {
    Install();
    RegisterWindowProc("TestPage", ReentrantPageProc);
    g_reentrantPage = &page_;
    ::setenv("QEL_STANDIN_PUMP_ON_INIT", "1", 1);
    PostMessageA(page_.PageWindow(), WM_APP + 5, 0, 0);  // the page script runs while the engine starts
    PostMessageA(page_.PageWindow(), WM_APP + 6, 0, 0);  // and a message behind it, run by the wait
    g_waitsEndedBefore = 99;
    EXPECT_EQ(page_.CallLong(D::kLoadFramework), 1);
    ::unsetenv("QEL_STANDIN_PUMP_ON_INIT");
    g_reentrantPage = nullptr;
    EXPECT_EQ(g_innerLoad, 1);
    EXPECT_EQ(g_waitsEndedBefore, 0u);
    EXPECT_EQ(Lines("debug", "qelLaunch: Wait requested as framework load in progress, tick=").size(), 1u);
    EXPECT_EQ(Lines("debug", "qelLaunch: wait finished, tick=").size(), 1u);
    // The waiting call began no load of its own.
    EXPECT_EQ(Lines("debug", "qelLaunch: Loading Framework").size(), 1u);
    EXPECT_EQ(Lines("debug", "qelLaunch: Framework loaded="),
              (std::vector<std::string>{"qelLaunch: Framework loaded=1\n"}));
    EXPECT_NE(Lines("debug", "qelLaunch: wait finished")[0].find("g_bLoading=1"), std::string::npos);
    EXPECT_EQ(Lines("tirnel", "TirnelDLLInit").size(), 1u);
}

TEST_F(ControlTest, AnEngineLackingOneExportIsNotUsedAtAll) {
    for (const char* variant : {"no_dlgcode", "no_init", "no_asp"}) {
        Install(variant);
        EXPECT_EQ(page_.CallLong(D::kLoadFramework), 0) << variant;
        EXPECT_TRUE(qelwin32::Recorded("tirnel").empty()) << variant;
        EXPECT_FALSE(Loaded(variant)) << variant;
        EXPECT_EQ(page_.CallLong(D::kAspToQellog, {Page::Str("a"), Page::Str("b")}), 0);
    }
}

TEST_F(ControlTest, LaunchStartsTheEngineInTheWindowWithTheCommandUnchanged) {
    Install();
    // The window reads the splash's folder from the key, for reading only.
    EXPECT_EQ(KeysOpened([&] { page_.Activate(); }),
              (std::vector<std::string>{"HKEY_LOCAL_MACHINE\\software\\hestrand\\tirnel 0x1"}));
    int32_t loaded = 0;
    EXPECT_EQ(KeysOpened([&] { loaded = page_.CallLong(D::kLoadFramework); }),
              (std::vector<std::string>{"HKEY_LOCAL_MACHINE\\software\\hestrand\\tirnel 0x1"}));
    EXPECT_EQ(loaded, 1);
    // The refusal is a box with the one button, in front of the control's window.
    std::vector<std::pair<HWND, UINT>> boxes;
    qelwin32::SetMessageBoxHandler([&](HWND owner, const std::string&, const std::string&, UINT type) {
        boxes.emplace_back(owner, type);
        return IDOK;
    });
    page_.Call(D::kLaunchQEL, {Page::Str("   ")});
    qelwin32::SetMessageBoxHandler(nullptr);
    EXPECT_EQ(boxes, (std::vector<std::pair<HWND, UINT>>{{page_.ControlWindow(), MB_OK}}));
    EXPECT_EQ(Lines("messagebox"),
              (std::vector<std::string>{"Launch Error|No arguments for tirnel engine. Program wont start."}));
    EXPECT_TRUE(Lines("tirnel", "StartTirnel").empty());
    page_.Call(D::kLaunchQEL, {Page::Str("  -world 1 ")});
    const std::string hwnd = std::to_string(reinterpret_cast<uintptr_t>(page_.ControlWindow()));
    EXPECT_EQ(Lines("tirnel", "StartTirnel"), (std::vector<std::string>{"StartTirnel [  -world 1 ] " + hwnd}));
    EXPECT_EQ(page_.CallLong(D::kAspToQellog, {Page::Str("pile"), Page::Str("table")}), 405);
    EXPECT_EQ(Lines("tirnel", "AspToQellog"), (std::vector<std::string>{"AspToQellog pile|table"}));
}

// The engine receives the command up to its first NUL: that is the text that must not be blank.
TEST_F(ControlTest, CommandBlankUpToItsFirstNulStartsNothing) {
    Install();
    page_.Activate();
    ASSERT_EQ(page_.CallLong(D::kLoadFramework), 1);
    const std::string hwnd = std::to_string(reinterpret_cast<uintptr_t>(page_.ControlWindow()));
    const struct {
        std::string cmd;
        const char* started;  // what StartTirnel records, or null for the message box
    } cases[] = {{WithNul("  \0-world 1"), nullptr},
                 {WithNul("\0-world 1"), nullptr},
                 {WithNul(" \t \0"), nullptr},
                 {WithNul("-world 2\0junk"), "-world 2"}};
    for (const auto& c : cases) {
        qelwin32::ClearRecorded("messagebox");
        qelwin32::ClearRecorded("tirnel");
        page_.Call(D::kLaunchQEL, {Page::Str(c.cmd)});
        if (c.started) {
            EXPECT_TRUE(Lines("messagebox").empty()) << c.started;
            EXPECT_EQ(Lines("tirnel", "StartTirnel"),
                      (std::vector<std::string>{"StartTirnel [" + std::string(c.started) + "] " + hwnd}));
        } else {
            EXPECT_TRUE(Lines("tirnel", "StartTirnel").empty()) << c.cmd.size();
            EXPECT_EQ(Lines("messagebox"),
                      (std::vector<std::string>{"Launch Error|No arguments for tirnel engine. Program wont start."}))
                << c.cmd.size();
        }
    }
}

TEST_F(ControlTest, LaunchWaitsTenSecondsForAWindowThenStartsWithout) {
    Install();
    page_.Activate();  // a window that came and went: the launch waits for another
    page_.Deactivate();
    ASSERT_EQ(page_.CallLong(D::kLoadFramework), 1);
    qelwin32::DriveTickCount(100000);
    page_.Call(D::kLaunchQEL, {Page::Str("-world 1")});
    EXPECT_GE(GetTickCount(), 110000u);
    qelwin32::DriveTickCount(0);
    EXPECT_EQ(Lines("tirnel", "StartTirnel"), (std::vector<std::string>{"StartTirnel [-world 1] 0"}));
    EXPECT_EQ(Lines("debug", "qelLaunch: LaunchQEL requested, hwnd=0, tick=100000").size(), 1u);
    // A window made while the engine runs: its creation is no message to the engine, what follows is.
    qelwin32::ClearRecorded("tirnel");
    page_.Activate();
    const HWND hwnd = page_.ControlWindow();
    ASSERT_NE(hwnd, nullptr);
    SendMessageA(hwnd, WM_TIMER, 5, 0);
    EXPECT_EQ(Lines("tirnel"), (std::vector<std::string>{"ProcWindowProc 0x0113,5,0", "ProcOnTimer 5"}));
}

// A page whose message places the control.
LRESULT PlacingPageProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_APP + 9 && g_reentrantPage) g_reentrantPage->Activate();
    return DefWindowProcA(hwnd, msg, wp, lp);
}

// The wait for a window runs the page's messages: one that places the control ends it at once,
// and the engine starts in that window.
TEST_F(ControlTest, LaunchRunsThePagesMessagesWhileItWaitsForAWindow) {
    Install();
    ASSERT_EQ(page_.CallLong(D::kLoadFramework), 1);
    RegisterWindowProc("TestPage", PlacingPageProc);
    g_reentrantPage = &page_;
    ASSERT_TRUE(PostMessageA(page_.PageWindow(), WM_APP + 9, 0, 0));
    qelwin32::DriveTickCount(100000);
    page_.Call(D::kLaunchQEL, {Page::Str("-world 1")});
    const DWORD ended = GetTickCount();
    qelwin32::DriveTickCount(0);
    g_reentrantPage = nullptr;
    EXPECT_LT(ended, 100100u);
    const HWND hwnd = page_.ControlWindow();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(Lines("tirnel", "StartTirnel"),
              (std::vector<std::string>{"StartTirnel [-world 1] " + std::to_string(reinterpret_cast<uintptr_t>(hwnd))}));
}

TEST_F(ControlTest, LaunchWithoutEngineStartsNothing) {
    page_.Activate();
    page_.Call(D::kLaunchQEL, {Page::Str("-world 1")});
    EXPECT_TRUE(Lines("messagebox").empty());
    EXPECT_EQ(page_.CallLong(D::kAspToQellog, {Page::Str("a"), Page::Str("b")}), 0);
    page_.Call(D::kCloseTirnel, {});  // nothing bound: nothing posted
    page_.Pump();
    EXPECT_TRUE(qelwin32::Recorded("tirnel").empty());
}

// Each quiet installation's worker handle is closed: by the next installation once the worker
// has ended, the last one by the control as it goes.
TEST_F(ControlTest, WorkerHandlesAreClosedByTheNextInstallationAndTheControl) {
    const long before = LiveThreadHandles();
    for (int run = 0; run < 2; ++run) {
        // An address off the allow-list: the worker ends at once with 5.
        const int32_t number = page_.CallLong(D::kQuietInstall, {Page::Str("ftp://127.0.0.1/tirnel.7z")});
        ASSERT_NE(number, 0) << run;
        ASSERT_EQ(WaitForSingleObject(reinterpret_cast<HANDLE>(static_cast<intptr_t>(number)), 10000), WAIT_OBJECT_0);
        EXPECT_EQ(page_.CallLong(D::kGetInstallProgress), -5) << run;
        EXPECT_EQ(LiveThreadHandles(), before + 1) << run;
    }
    page_.Release();
    EXPECT_EQ(LiveThreadHandles(), before);
}

TEST_F(ControlTest, CallbacksBecomeEventsInOrderOnThePageThread) {
    LoadAndStart();
    auto fire = Hook<void (*)(int32_t, int32_t, int32_t)>("StandInQellogToAsp");
    auto fromThread = Hook<void (*)(int32_t)>("StandInQellogToAspFromThread");
    auto terminated = Hook<void (*)()>("StandInTerminated");
    ASSERT_TRUE(fire && fromThread && terminated);
    fire(0x2001301, 10, 3);
    fromThread(3);
    terminated();
    EXPECT_TRUE(page_.sink.events.empty());  // fired only when the page's thread runs its messages
    page_.Pump();
    ASSERT_EQ(page_.sink.events.size(), 5u);
    EXPECT_EQ(page_.sink.events[0].args, (std::vector<int32_t>{0x2001301, 10, 3}));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(page_.sink.events[i].id, 1);
        EXPECT_EQ(page_.sink.events[i].args, (std::vector<int32_t>{i, i * 10, i * 100}));
    }
    EXPECT_EQ(page_.sink.events[4].id, 2);
    EXPECT_TRUE(page_.sink.events[4].args.empty());
    EXPECT_FALSE(Lines("debug", "qelLaunch: QellogToAsp situ=0x02001301, type=10, value=3").empty());
    // Sent rather than posted, the event messages answer 0; one whose record is gone fires nothing.
    HWND hwnd = page_.ControlWindow();
    EXPECT_EQ(SendMessageA(hwnd, 0x802D, 0, 12345), 0);
    EXPECT_EQ(SendMessageA(hwnd, 0x802E, 0, 0), 0);
    ASSERT_EQ(page_.sink.events.size(), 6u);
    EXPECT_EQ(page_.sink.events[5].id, 2);
}

TEST_F(ControlTest, AnotherControlGoingLeavesTheLoadersCallbacks) {
    Page other;
    ASSERT_TRUE(other.Create());
    LoadAndStart();
    auto fire = Hook<void (*)(int32_t, int32_t, int32_t)>("StandInQellogToAsp");
    ASSERT_NE(fire, nullptr);
    other.Release();
    const size_t before = page_.sink.events.size();
    fire(4, 5, 6);
    page_.Pump();
    ASSERT_EQ(page_.sink.events.size(), before + 1);
    EXPECT_EQ(page_.sink.events.back().args, (std::vector<int32_t>{4, 5, 6}));
}

TEST_F(ControlTest, CallbacksAfterTheLoadingControlIsGoneReachNobody) {
    Page other;
    ASSERT_TRUE(other.Create());
    LoadAndStart();
    auto fire = Hook<void (*)(int32_t, int32_t, int32_t)>("StandInQellogToAsp");
    ASSERT_NE(fire, nullptr);
    const std::string destroyed =
        "qelLaunch: OnDestroy hWnd=" + std::to_string(reinterpret_cast<intptr_t>(page_.ControlWindow())) + " \n";
    qelwin32::ClearRecorded("debug");
    page_.Release();  // the engine stays loaded for the other control
    EXPECT_TRUE(Loaded("full"));
    EXPECT_EQ(Lines("debug", "qelLaunch: "),
              (std::vector<std::string>{"qelLaunch: deleting Instance\n", destroyed, "qelLaunch: Instance deleted\n",
                                        "qelLaunch: refcount=1\n"}));
    fire(1, 2, 3);
    other.Pump();
    EXPECT_TRUE(other.sink.events.empty());
    EXPECT_EQ(other.CallLong(D::kLoadFramework), 1);  // still loaded: the target stays unset
    fire(1, 2, 3);
    other.Pump();
    EXPECT_TRUE(other.sink.events.empty());
    qelwin32::ClearRecorded("debug");
    other.Release();
    EXPECT_FALSE(Loaded("full"));
    EXPECT_FALSE(Lines("tirnel", "TirnelDLLFree").empty());
    EXPECT_EQ(Lines("debug", "qelLaunch: "),
              (std::vector<std::string>{"qelLaunch: deleting Instance\n", "qelLaunch: Instance deleted\n",
                                        "qelLaunch: refcount=0\n", "qelLaunch: clearing variables\n",
                                        "qelLaunch: Tirnel unloaded\n"}));
    // Once unloaded, the engine is loaded anew by the next control that asks.
    Page later;
    ASSERT_TRUE(later.Create());
    qelwin32::ClearRecorded("tirnel");
    EXPECT_EQ(later.CallLong(D::kLoadFramework), 1);
    EXPECT_TRUE(Loaded("full"));
    EXPECT_EQ(Lines("tirnel", "TirnelDLLInit"), (std::vector<std::string>{"TirnelDLLInit"}));
}

TEST_F(ControlTest, EngineMemoryBlocksKeepWhatItStores) {
    LoadAndStart();
    auto pushPop = Hook<void (*)(void*, int32_t)>("StandInPushPopUJ3");
    auto uj4 = Hook<int32_t (*)(void**)>("StandInGetUJ4Mem");
    ASSERT_TRUE(pushPop && uj4);
    std::vector<unsigned char> in(qellaunch::kUJ3Size), out(qellaunch::kUJ3Size, 0);
    for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<unsigned char>(i * 7);
    pushPop(in.data(), 1);
    pushPop(nullptr, 0);  // nothing happens
    pushPop(out.data(), 0);
    EXPECT_EQ(in, out);
    void* a = nullptr;
    void* b = nullptr;
    EXPECT_EQ(uj4(&a), 35000);
    EXPECT_EQ(uj4(&b), 35000);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, nullptr);
}

struct Forwarded {
    const char* name;
    UINT msg;
    WPARAM wp;
    LPARAM lp;
    std::string record;  // what the engine's own export sees ("" for none)
    bool toDefault;      // then handed to the default window procedure
};

// Every message of the control's window reaches ProcWindowProc while the engine runs, then its
// own export, then the default handling where the map says so.
TEST_F(ControlTest, WindowMessagesReachTheirExportsWhileRunning) {
    LoadAndStart();
    HWND hwnd = page_.ControlWindow();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(GetWindowLongPtrA(hwnd, GWL_STYLE), static_cast<intptr_t>(WS_CHILD | WS_VISIBLE));  // shown in its page
    const LPARAM neg = static_cast<LPARAM>(MAKELONG(static_cast<WORD>(-5), 20));
    // The messages by the numbers the system sends.
    const Forwarded table[] = {
        {"key down", 0x0100, 65, MAKELONG(1, 0x1E), "ProcOnKeyDown 65,1,30", true},
        {"key up", 0x0101, 65, MAKELONG(1, 0xC01E), "ProcOnKeyUp 65,1,49182", true},
        {"sys key down", 0x0104, 18, MAKELONG(1, 0x2038), "ProcOnSysKeyDown 18,1,8248", true},
        {"sys key up", 0x0105, 18, MAKELONG(1, 0xE038), "ProcOnSysKeyDown 18,1,57400", true},
        {"left down", 0x0201, 1, MAKELONG(10, 20), "ProcOnLButtonDown 1,10,20", true},
        {"left up signed", 0x0202, 0, neg, "ProcOnLButtonUp 0,-5,20", true},
        {"right down", 0x0204, 2, MAKELONG(3, 4), "ProcOnRButtonDown 2,3,4", true},
        {"right up", 0x0205, 0, MAKELONG(3, 4), "ProcOnRButtonUp 0,3,4", true},
        {"move above the window", 0x0200, 0, MAKELONG(7, static_cast<WORD>(-8)), "ProcOnMouseMove 0,7,-8", true},
        {"double click", 0x0203, 1, MAKELONG(7, 8), "ProcOnLButtonDblClk 1,7,8", true},
        // On a screen left of and above the first one.
        {"wheel", 0x020A, MAKELONG(4, static_cast<WORD>(-120)),
         MAKELONG(static_cast<WORD>(-300), static_cast<WORD>(-200)), "ProcOnMouseWheel 4,-120,-300,-200", true},
        {"timer", 0x0113, 5, 0, "ProcOnTimer 5", true},
        // The window under the cursor (the first parameter, not the control's own), the hit-test
        // code and the mouse message: the export alone, its answer the message's.
        {"set cursor", 0x0020, 9, MAKELONG(1, WM_LBUTTONDOWN), "ProcOnSetCursor 9,1,513", false},
        {"paint", 0x000F, 0, 0, "", false},  // the engine paints: no timer, no default
        {"first start", 0x8002, 1, 2, "ProcOnFirstStart 1,2", false},
        {"network", 0x8006, 3, 4, "ProcOnNetworkEvent 3,4", false},
        {"save", 0x8007, 0, 0, "ProcOnSaveSituation 0,0", false},
        {"change state", 0x8009, 0, 0, "ProcOnChangeState 0,0", false},
        {"surf", 0x802B, 0, 0, "ProcOnSurfMngrCb 0,0", false},
        {"interaction", 0x802C, 0, 0, "ProcOn_InteractionMouseMove_PickReturn 0,0", false},
        {"no handler", 0x8005, 5, 6, "", true},
        {"no handler 0x8012", 0x8012, 8, 9, "", true},
        {"dialog code", 0x0087, 0, 0, "", false},
    };
    for (const Forwarded& f : table) {
        qelwin32::ClearRecorded("tirnel");
        const long openPaints = OpenPaints();
        LRESULT r = 0;
        const auto defaults = launchertest::DefaultsAsked([&] { r = SendMessageA(hwnd, f.msg, f.wp, f.lp); });
        EXPECT_EQ(OpenPaints(), openPaints) << f.name;  // a paint begun is ended
        std::vector<std::string> expected;
        char first[64];
        std::snprintf(first, sizeof first, "ProcWindowProc 0x%04x,%lld,%lld", f.msg, static_cast<long long>(f.wp),
                      static_cast<long long>(f.lp));
        expected.push_back(first);
        if (!f.record.empty()) expected.push_back(f.record);
        EXPECT_EQ(qelwin32::Recorded("tirnel"), expected) << f.name;
        char asIs[96];
        std::snprintf(asIs, sizeof asIs, "%s 0x%04x %lld %lld", launchertest::HandleText(hwnd).c_str(), f.msg,
                      static_cast<long long>(f.wp), static_cast<long long>(f.lp));
        EXPECT_EQ(defaults, f.toDefault ? std::vector<std::string>{asIs} : std::vector<std::string>{}) << f.name;
        if (f.msg >= 0x8002 && !f.record.empty()) {
            EXPECT_EQ(r, f.lp + 1) << f.name;
        }
        if (f.msg == WM_GETDLGCODE) {
            EXPECT_EQ(r, 0x81) << f.name;
        }
        if (f.msg == WM_SETCURSOR) {
            EXPECT_EQ(r, 7) << f.name;
        }
    }
    // The control colours, 0x0132 to 0x0138: the engine's brush, told which kind from 0; their
    // neighbours: the default.
    qelwin32::ClearRecorded("tirnel");
    const auto defaults = launchertest::DefaultsAsked([&] {
        for (UINT msg : {0x0131u, 0x0132u, 0x0135u, 0x0138u, 0x0139u})
            EXPECT_EQ(SendMessageA(hwnd, msg, 11, 12), msg == 0x0131u || msg == 0x0139u ? 0 : 0x1234) << std::hex << msg;
    });
    const std::string window = launchertest::HandleText(hwnd);
    EXPECT_EQ(defaults, (std::vector<std::string>{window + " 0x0131 11 12", window + " 0x0139 11 12"}));
    EXPECT_EQ(Lines("tirnel", "ProcOnCtlColor"),
              (std::vector<std::string>{"ProcOnCtlColor 11,12,0", "ProcOnCtlColor 11,12,3", "ProcOnCtlColor 11,12,6"}));
}

// The whole application range, each number with its own export (or none) and its own
// parameters, so that two numbers sharing one export, or one sent to a neighbour's, show.
TEST_F(ControlTest, EveryApplicationMessageReachesItsOwnExport) {
    LoadAndStart();
    HWND hwnd = page_.ControlWindow();
    ASSERT_NE(hwnd, nullptr);
    const std::map<UINT, const char*> exports = {
        {0x8002, "ProcOnFirstStart"},
        {0x8003, "ProcOnLoadSituation"},
        {0x8006, "ProcOnNetworkEvent"},
        {0x8007, "ProcOnSaveSituation"},
        {0x8008, "ProcOnForceFocus"},
        {0x8009, "ProcOnChangeState"},
        {0x800E, "ProcOnProcessAction"},
        {0x800F, "ProcOnQellogQuestion"},
        {0x8010, "ProcOnReevaluateKey"},
        {0x8011, "ProcOnKillWarning"},
        {0x8013, "ProcOn_AgirObjet_PickReturn"},
        {0x8014, "ProcOn_ChoixAction_PickReturn"},
        {0x8015, "ProcOn_MontreObjet_PickReturn"},
        {0x8018, "ProcOnBlockUser"},
        {0x8019, "ProcOnEndMvmnt"},
        {0x801A, "ProcOn_Shoot_PickReturn"},
        {0x801B, "ProcOnEndJump"},
        {0x801C, "ProcOn_PlayerEdit_PickReturn"},
        {0x801D, "ProcOn_StartupInterfaceMouseMove_PickReturn"},
        {0x801E, "ProcOnUpdateFinished"},
        {0x801F, "ProcOnResumeMovement"},
        {0x8020, "ProcOnTestInterfaceResponseTime"},
        {0x8021, "ProcOnUnloadNetwork"},
        {0x8022, "ProcOnLoadPlayerModels"},
        {0x8023, "ProcOnTeamInfoUserCtrl"},
        {0x8024, "ProcOnCallUpd"},
        {0x8025, "ProcOnRestart"},
        {0x8026, "ProcOnExit"},
        {0x8027, "ProcOnWebBrowserClose"},
        {0x8028, "ProcOnRefreshGUI"},
        {0x8029, "ProcOnRegisterSuccess"},
        {0x802A, "ProcOnBookSitu"},
        {0x802B, "ProcOnSurfMngrCb"},
        {0x802C, "ProcOn_InteractionMouseMove_PickReturn"},
    };
    // 0x8004 stops the engine: it comes last, after the walk.
    for (UINT msg = WM_APP; msg <= 0x802C; ++msg) {
        if (msg == 0x8004) continue;
        const WPARAM wp = msg - WM_APP + 1;
        const LPARAM lp = static_cast<LPARAM>(msg) * 3;
        qelwin32::ClearRecorded("tirnel");
        LRESULT r = 0;
        const auto defaults = launchertest::DefaultsAsked([&] { r = SendMessageA(hwnd, msg, wp, lp); });
        char line[64];
        std::snprintf(line, sizeof line, "0x%04x,%lld,%lld", msg, static_cast<long long>(wp), static_cast<long long>(lp));
        std::vector<std::string> expected{std::string("ProcWindowProc ") + line};
        const auto it = exports.find(msg);
        if (it != exports.end())
            expected.push_back(std::string(it->second) + " " + std::to_string(wp) + "," + std::to_string(lp));
        EXPECT_EQ(qelwin32::Recorded("tirnel"), expected) << std::hex << msg;
        std::snprintf(line, sizeof line, " 0x%04x %lld %lld", msg, static_cast<long long>(wp), static_cast<long long>(lp));
        EXPECT_EQ(defaults, it == exports.end() ? std::vector<std::string>{launchertest::HandleText(hwnd) + line}
                                                : std::vector<std::string>{})
            << std::hex << msg;
        EXPECT_EQ(r, it == exports.end() ? 0 : lp + 1) << std::hex << msg;
    }
    qelwin32::ClearRecorded("tirnel");
    // Its answer, and the whole window asked again with its background erased: the splash returns.
    EXPECT_EQ(launchertest::InvalidationsAsked([&] { EXPECT_EQ(SendMessageA(hwnd, 0x8004, 2, 7), 8); }),
              (std::vector<std::string>{launchertest::HandleText(hwnd) + " whole erase"}));
    EXPECT_EQ(qelwin32::Recorded("tirnel"), (std::vector<std::string>{"ProcWindowProc 0x8004,2,7", "ProcOnStopQel 2,7"}));
}

TEST_F(ControlTest, StoppedEngineStillGetsItsExportsButNotTheWindowProc) {
    LoadAndStart();
    HWND hwnd = page_.ControlWindow();
    page_.Pump();
    qelwin32::ClearRecorded("tirnel");
    // An engine that runs the thread's messages as it takes the wish: the stop is not among them.
    ::setenv("QEL_STANDIN_PUMP_ON_RESTART", "1", 1);
    page_.Call(D::kCloseTirnel, {});
    ::unsetenv("QEL_STANDIN_PUMP_ON_RESTART");
    EXPECT_EQ(Lines("tirnel"), (std::vector<std::string>{"SetWantRestart 0"}));
    page_.Pump();  // the stop message: ProcOnStopQel, then the splash returns
    EXPECT_EQ(Lines("tirnel", "ProcOnStopQel"), (std::vector<std::string>{"ProcOnStopQel 0,0"}));
    qelwin32::ClearRecorded("tirnel");
    SendMessageA(hwnd, WM_KEYDOWN, 65, 1);
    SendMessageA(hwnd, 0x8003, 1, 1);
    EXPECT_EQ(Lines("tirnel"), (std::vector<std::string>{"ProcOnKeyDown 65,1,0", "ProcOnLoadSituation 1,1"}));
}

TEST_F(ControlTest, WithoutEngineMessagesGetTheDefaultAndAppMessagesZero) {
    page_.Activate();
    HWND hwnd = page_.ControlWindow();
    qelwin32::FrameSnapshot before, after;
    page_.Pump();
    ASSERT_TRUE(qelwin32::Snapshot(hwnd, &before));
    EXPECT_EQ(SendMessageA(hwnd, 0x8004, 0, 0), 0);
    EXPECT_EQ(SendMessageA(hwnd, 0x8002, 1, 1), 0);
    EXPECT_EQ(SendMessageA(hwnd, WM_GETDLGCODE, 0, 0), 0x81);
    page_.Pump();
    ASSERT_TRUE(qelwin32::Snapshot(hwnd, &after));
    EXPECT_EQ(after.paints, before.paints);  // no repaint
    EXPECT_TRUE(qelwin32::Recorded("tirnel").empty());
}

TEST_F(ControlTest, DestroyingTheWindowStopsARunningEngineOnce) {
    LoadAndStart();
    const HWND hwnd = page_.ControlWindow();
    qelwin32::TraceDefWindowProc(true);
    page_.Deactivate();
    // The framework's handling first, so the engine's window procedure sees the message too.
    EXPECT_EQ(Lines("tirnel"),
              (std::vector<std::string>{"ProcWindowProc 0x0002,0,0", "SetWantRestart 0", "ProcOnStopQel 0,0"}));
    char destroy[64];
    std::snprintf(destroy, sizeof destroy, "%p 0x0002", static_cast<void*>(hwnd));
    EXPECT_EQ(Lines("defwindowproc", destroy).size(), 1u);  // the default handling once
    EXPECT_EQ(page_.ControlWindow(), nullptr);
    EXPECT_FALSE(Lines("debug", "qelLaunch: OnDestroy hWnd=").empty());
    // A window of the stopped engine goes without a word to it.
    page_.Activate();
    ASSERT_NE(page_.ControlWindow(), nullptr);
    qelwin32::ClearRecorded("tirnel");
    page_.Deactivate();
    EXPECT_TRUE(Lines("tirnel").empty());
}

TEST_F(ControlTest, ResizeRepaintsTheWindow) {
    page_.Activate(0, 0, 320, 200);
    page_.Pump();
    HWND hwnd = page_.ControlWindow();
    qelwin32::FrameSnapshot before, after;
    ASSERT_TRUE(qelwin32::Snapshot(hwnd, &before));
    SetWindowPos(hwnd, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
    const LPARAM lp = MAKELONG(400, 300);
    std::vector<std::string> defaults;
    const auto invalidated = launchertest::InvalidationsAsked(
        [&] { defaults = launchertest::DefaultsAsked([&] { SendMessageA(hwnd, WM_SIZE, 2, lp); }); });
    EXPECT_EQ(invalidated, (std::vector<std::string>{launchertest::HandleText(hwnd) + " whole erase"}));
    // The message as it came, maximised.
    EXPECT_EQ(defaults, (std::vector<std::string>{launchertest::HandleText(hwnd) + " 0x0005 2 " + std::to_string(lp)}));
    page_.Pump();
    ASSERT_TRUE(qelwin32::Snapshot(hwnd, &after));
    EXPECT_EQ(after.paints, before.paints + 1);
    EXPECT_EQ(after.width, 400);
    EXPECT_EQ(after.At(399, 299), 0u);  // painted black to the new edge
}

TEST_F(ControlTest, ServerRegistrationComesAndGoes) {
    CLSID clsid;
    ASSERT_EQ(CLSIDFromProgID("QELLAUNCH.QelLaunchCtrl.1", &clsid), S_OK);
    ASSERT_EQ(CLSIDFromProgID("QELLAUNCH.QelLaunchPropPage.1", &clsid), S_OK);
    HMODULE module = LoadLibraryA(QEL_CONTROL_PATH);
    ASSERT_NE(module, nullptr);
    using Fn = HRESULT (*)();
    auto unreg = reinterpret_cast<Fn>(GetProcAddress(module, "DllUnregisterServer"));
    auto canUnload = reinterpret_cast<Fn>(GetProcAddress(module, "DllCanUnloadNow"));
    EXPECT_EQ(canUnload(), S_FALSE);  // this page's control lives
    EXPECT_EQ(unreg(), S_OK);
    EXPECT_EQ(CLSIDFromProgID("QELLAUNCH.QelLaunchCtrl.1", &clsid), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(unreg(), SELFREG_E_TYPELIB);  // nothing left to remove
    page_.Release();
    EXPECT_EQ(canUnload(), S_OK);
    FreeLibrary(module);
}

TEST_F(ControlTest, MoveParentMovesTheHolderWithinItsOwnParent) {
    // The page itself away from the screen's corner: the holder's place is counted within it.
    ASSERT_TRUE(SetWindowPos(page_.PageWindow(), nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    HWND holder = CreateWindowExA(0, "TestHolder", "holder", WS_CHILD, 100, 50, 400, 300, page_.PageWindow(), 0, nullptr);
    IInPlaceControl* inplace = nullptr;
    ASSERT_EQ(page_.Control()->QueryInterface(IID_IInPlaceControl, reinterpret_cast<void**>(&inplace)), S_OK);
    RECT r{0, 0, 320, 200};
    inplace->InPlaceActivate(holder, &r);
    inplace->Release();
    // A page's variable may come by reference, as script engines pass them.
    int32_t top = 20;
    VARIANT byRef;
    byRef.vt = VT_I4 | VT_BYREF;
    byRef.plVal = &top;
    EXPECT_EQ(page_.Call(D::kMoveParent, {Page::Long(10), byRef}), S_OK);
    RECT now{};
    GetWindowRect(holder, &now);
    EXPECT_EQ(now.left, 30 + 110);
    EXPECT_EQ(now.top, 40 + 70);
    EXPECT_EQ(now.right - now.left, 400);
    page_.Deactivate();
    DestroyWindow(holder);
    SetWindowPos(page_.PageWindow(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

// The window takes the rectangle the container gives, relative to its parent; without one it
// is empty, in the parent's corner.
TEST_F(ControlTest, ActivationPlacesTheWindowWhereTheContainerAsks) {
    HWND holder = CreateWindowExA(0, "TestHolder", "holder", WS_CHILD, 100, 50, 400, 300, page_.PageWindow(), 0, nullptr);
    IInPlaceControl* inplace = nullptr;
    ASSERT_EQ(page_.Control()->QueryInterface(IID_IInPlaceControl, reinterpret_cast<void**>(&inplace)), S_OK);
    const auto placed = [&] {
        RECT outer{}, r{};
        GetWindowRect(holder, &outer);
        GetWindowRect(page_.ControlWindow(), &r);
        return std::vector<LONG>{r.left - outer.left, r.top - outer.top, r.right - outer.left, r.bottom - outer.top};
    };
    const RECT given{30, 40, 350, 240}, again{5, 6, 70, 80};
    ASSERT_EQ(inplace->InPlaceActivate(holder, &given), S_OK);
    const HWND first = page_.ControlWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(placed(), (std::vector<LONG>{30, 40, 350, 240}));
    // Already active: the same window, where it was, and no second activation said.
    ASSERT_EQ(inplace->InPlaceActivate(holder, &again), S_OK);
    EXPECT_EQ(page_.ControlWindow(), first);
    EXPECT_EQ(placed(), (std::vector<LONG>{30, 40, 350, 240}));
    EXPECT_EQ(Lines("debug", "qelLaunch: Activation"),
              (std::vector<std::string>{"qelLaunch: Activation avec window\n"}));
    page_.Deactivate();
    ASSERT_EQ(inplace->InPlaceActivate(holder, nullptr), S_OK);
    ASSERT_NE(page_.ControlWindow(), nullptr);
    EXPECT_EQ(placed(), (std::vector<LONG>{0, 0, 0, 0}));
    EXPECT_EQ(Lines("debug", "qelLaunch: Activation").size(), 2u);
    inplace->Release();
    page_.Deactivate();
    DestroyWindow(holder);
}

// The control's own window is brought forward and given the keys, wherever the focus was.
TEST_F(ControlTest, FocusBringsTheControlsWindowForwardAndGivesItTheKeys) {
    page_.Activate();
    const HWND hwnd = page_.ControlWindow();
    ASSERT_NE(hwnd, nullptr);
    SetFocus(page_.PageWindow());
    int32_t answer = -1;
    EXPECT_EQ(launchertest::ForegroundAsked([&] { answer = page_.CallLong(D::kSetTirnelFocus); }),
              (std::vector<std::string>{launchertest::HandleText(hwnd)}));
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(GetFocus(), hwnd);
}

TEST_F(ControlTest, WindowsVersionFollowsTheSystemAndTheProtectedModeTest) {
    qelwin32::SetWindowsVersion(5, 1);
    EXPECT_EQ(page_.CallLong(D::kGetWindowsVersion), 0);
    qelwin32::SetWindowsVersion(7, 0);  // a major version one bit away from 6 is no 6 either
    EXPECT_EQ(page_.CallLong(D::kGetWindowsVersion), 0);
    qelwin32::SetWindowsVersion(6, 0);
    EXPECT_EQ(page_.CallLong(D::kGetWindowsVersion), 1);  // no frame library
    qelwin32::SetSystemFolder(SystemStandInFolder());
    ::setenv("QEL_STANDIN_PROTECTED", "0", 1);
    EXPECT_EQ(page_.CallLong(D::kGetWindowsVersion), 1);
    ::setenv("QEL_STANDIN_PROTECTED", "1", 1);
    EXPECT_EQ(page_.CallLong(D::kGetWindowsVersion), 2);
    ::unsetenv("QEL_STANDIN_PROTECTED");
}

TEST_F(ControlTest, PropertiesReadBackWhatThePageWrites) {
    for (DISPID id : {1, 2, 3, 4}) {
        EXPECT_EQ(page_.CallLong(id), 0);
        ASSERT_EQ(page_.Call(id, {Page::Long(id * 11)}, nullptr, DISPATCH_PROPERTYPUT), S_OK);
        // A result the page reuses still holds its last text: the answer replaces and frees it.
        const long strings = LiveStrings();
        VARIANT r = Page::Str("last answer");
        ASSERT_EQ(page_.Call(id, {}, &r, DISPATCH_PROPERTYGET), S_OK);
        EXPECT_EQ(r.vt, VT_I4);
        EXPECT_EQ(r.lVal, id * 11);
        EXPECT_EQ(LiveStrings(), strings);
        // A put by reference (flag 8) is no put: the value stays.
        page_.Call(id, {Page::Long(id * 13)}, nullptr, 8);
        EXPECT_EQ(page_.CallLong(id), id * 11);
    }
    EXPECT_EQ(page_.Call(99, {}), DISP_E_MEMBERNOTFOUND);
    // Arguments of another type or number: refused, with no result and nothing done.
    SetString(kKey, "version", "1.0.0.1");
    VARIANT nullRef;
    nullRef.vt = VT_I4 | VT_BYREF;
    nullRef.plVal = nullptr;
    const struct {
        const char* name;
        DISPID id;
        std::vector<VARIANT> args;
        HRESULT hr;
        uint16_t flags = DISPATCH_METHOD;
    } refused[] = {{"launch", D::kLaunchQEL, {Page::Long(1)}, DISP_E_TYPEMISMATCH},
                   {"install, a number", D::kInstallQEL, {Page::Long(1)}, DISP_E_TYPEMISMATCH},
                   {"quiet install, none", D::kQuietInstall, {}, DISP_E_BADPARAMCOUNT},
                   {"put total size, a string", 1, {Page::Str("7")}, DISP_E_TYPEMISMATCH, DISPATCH_PROPERTYPUT},
                   {"asp, second", D::kAspToQellog, {Page::Str("a"), Page::Long(1)}, DISP_E_TYPEMISMATCH},
                   {"asp, one", D::kAspToQellog, {Page::Str("a")}, DISP_E_BADPARAMCOUNT},
                   {"framework name", D::kSetFrameworkName, {Page::Long(1)}, DISP_E_TYPEMISMATCH},
                   {"move, a string", D::kMoveParent, {Page::Str("abcd"), Page::Long(1)}, DISP_E_TYPEMISMATCH},
                   {"move, a reference to nothing", D::kMoveParent, {Page::Long(1), nullRef}, DISP_E_TYPEMISMATCH}};
    for (const auto& r : refused) {
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(page_.Call(r.id, r.args, &result, r.flags), r.hr) << r.name;
        EXPECT_EQ(result.vt, VT_EMPTY) << r.name;
    }
    // No parameters at all: no argument was given.
    for (const DISPID id : {D::kLaunchQEL, D::kInstallQEL, D::kSetFrameworkName}) {
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(page_.Control()->Invoke(id, DISPATCH_METHOD, nullptr, &result), DISP_E_BADPARAMCOUNT) << id;
        EXPECT_EQ(result.vt, VT_EMPTY) << id;
    }
    EXPECT_EQ(page_.CallLong(1), 11);  // the refused put left the total size alone
    EXPECT_EQ(page_.CallLong(D::kGetInstallProgress), 0);  // no install began
    EXPECT_EQ(page_.CallLong(D::kGetTirnelVersion), 1001);  // the key is still the one it was
    EXPECT_TRUE(Lines("messagebox").empty());
}

TEST_F(ControlTest, EventSinksComeAndGoByTheirOwnCookies) {
    LoadAndStart();
    auto fire = Hook<void (*)(int32_t, int32_t, int32_t)>("StandInQellogToAsp");
    ASSERT_NE(fire, nullptr);
    IEventSource* source = nullptr;
    ASSERT_EQ(page_.Control()->QueryInterface(IID_IEventSource, reinterpret_cast<void**>(&source)), S_OK);
    EventSink first, second;
    DWORD a = 77, b = 77;  // what the caller's variables held before is no cookie
    EXPECT_EQ(source->Advise(nullptr, &a), E_POINTER);
    EXPECT_EQ(source->Advise(&first, nullptr), E_POINTER);
    EXPECT_EQ(a, 77u);
    ASSERT_EQ(source->Advise(&first, &a), S_OK);
    ASSERT_EQ(source->Advise(&second, &b), S_OK);
    EXPECT_NE(a, b);
    EXPECT_EQ(second.Refs(), 2u);  // the control holds each sink it was given
    EXPECT_EQ(source->Unadvise(a), S_OK);
    EXPECT_EQ(source->Unadvise(a), E_INVALIDARG);  // already gone
    EXPECT_EQ(first.Refs(), 1u);
    fire(1, 2, 3);
    page_.Pump();
    EXPECT_TRUE(first.events.empty());
    ASSERT_EQ(second.events.size(), 1u);
    EXPECT_EQ(second.events[0].args, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(second.events[0].refs, 3u);  // held for the event while it is heard
    EXPECT_EQ(second.Refs(), 2u);  // what the event took, it gave back
    EXPECT_EQ(source->Unadvise(b), S_OK);
    EXPECT_EQ(second.Refs(), 1u);
    source->Release();
}

}  // namespace
}  // namespace launchertest
