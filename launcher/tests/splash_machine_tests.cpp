// The splash image painted by the control and the plug-in, and the control's machine report.
#include <dlfcn.h>
#include <sys/sysinfo.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "fixture.h"
#include "layer_watch.h"
#include "page.h"
#include "plugin_host.h"

namespace launchertest {
namespace {

constexpr const char* kKey = "software\\hestrand\\tirnel";

struct Tga {
    int width = 640, height = 480, depth = 24, idLength = 0, mapType = 0, imageType = 2;
    // The colour map's entries and bits per entry; its bytes are written only with a map type.
    int mapEntries = 0, mapBits = 0;
    // Colour of the pixel at (x, y) counted from the top of the image, as 0x00RRGGBB.
    static uint32_t Colour(int x, int y) { return static_cast<uint32_t>(((x & 0xFF) << 16) | ((y & 0xFF) << 8) | 0x40); }
    std::string Bytes(size_t cutTo = std::string::npos) const {
        std::string h(18, '\0');
        h[0] = static_cast<char>(idLength);
        h[1] = static_cast<char>(mapType);
        h[2] = static_cast<char>(imageType);
        h[5] = static_cast<char>(mapEntries & 0xFF);
        h[6] = static_cast<char>(mapEntries >> 8);
        h[7] = static_cast<char>(mapBits);
        h[12] = static_cast<char>(width & 0xFF);
        h[13] = static_cast<char>(width >> 8);
        h[14] = static_cast<char>(height & 0xFF);
        h[15] = static_cast<char>(height >> 8);
        h[16] = static_cast<char>(depth);
        std::string out = h + std::string(static_cast<size_t>(idLength), 'I');
        if (mapType != 0) out += std::string(static_cast<size_t>(mapEntries * ((mapBits + 7) / 8)), 'M');
        for (int row = height - 1; row >= 0 && out.size() < cutTo; --row)  // bottom row first
            for (int x = 0; x < width; ++x) {
                const uint32_t c = Colour(x, row);
                out += static_cast<char>(c & 0xFF);
                out += static_cast<char>((c >> 8) & 0xFF);
                out += static_cast<char>((c >> 16) & 0xFF);
                if (depth == 32) out += '\xFF';
            }
        return out.substr(0, cutTo);
    }
};

class SplashTest : public LauncherTest {
protected:
    std::string Installed(const std::string& tga) {
        const std::string folder = root_ + "/inst";
        WriteFile(folder + "/System/configuration.ini", "[dir]\r\n");
        if (!tga.empty()) WriteFile(folder + "/GUI/textures/splash2.tga", tga);
        SetString(kKey, "configfile", folder + "/System/configuration.ini");
        return folder;
    }
    // Paints the control in a window of the given size and returns what it shows.
    qelwin32::FrameSnapshot PaintControl(int width, int height, const std::string& png = {}) {
        Page page;
        EXPECT_TRUE(page.Create());
        page.Activate(0, 0, width, height);
        // What stood there before (an engine's last frame) is painted over.
        RECT all{0, 0, width, height};
        FillRectColor(GetDC(page.ControlWindow()), &all, RGB(255, 255, 255));
        page.Pump();
        qelwin32::FrameSnapshot snap;
        EXPECT_TRUE(qelwin32::Snapshot(page.ControlWindow(), &snap));
        if (!png.empty()) {
            EXPECT_TRUE(qelwin32::SavePng(page.ControlWindow(), png));
            EXPECT_EQ(ReadFile(png).substr(1, 3), "PNG");
        }
        return snap;
    }
    static bool SaysNoImage(const qelwin32::FrameSnapshot& s) {
        return s.texts.size() == 1 && s.texts[0].text == "No image available" && s.texts[0].color == 0xFFFFFF &&
               s.texts[0].x == 0 && s.texts[0].y == 0;
    }
};

TEST_F(SplashTest, ImageIsUprightCentredAndRaised) {
    Installed(Tga{}.Bytes());
    const long bitmaps = LiveBitmaps();
    const auto s = PaintControl(800, 600, root_ + "/splash.png");
    EXPECT_EQ(LiveBitmaps(), bitmaps);  // the image goes with its control
    ASSERT_TRUE(s.texts.empty());
    // A 24-bit file has no fourth byte: the bitmap gets 1 in each pixel's.
    const std::string bitmap = LastBitmapBytes();
    ASSERT_EQ(bitmap.size(), 640u * 480 * 4);
    size_t others = 0;
    for (size_t i = 3; i < bitmap.size(); i += 4) others += bitmap[i] != 1;
    EXPECT_EQ(others, 0u);
    // x = (800 - 640) / 2; y = -50 + (600 - 480 + 50) / 2: 25 pixels above the true centre.
    EXPECT_EQ(s.At(80, 35), Tga::Colour(0, 0));
    EXPECT_EQ(s.At(80 + 639, 35 + 479), Tga::Colour(639, 479));
    EXPECT_EQ(s.At(80 + 10, 35 + 200), Tga::Colour(10, 200));
    EXPECT_EQ(s.At(80, 35 + 200), Tga::Colour(0, 200));  // each row's first pixel its own
    EXPECT_EQ(s.At(80, 35 + 479), Tga::Colour(0, 479));
    EXPECT_EQ(s.At(79, 35), 0u);
    EXPECT_EQ(s.At(80, 34), 0u);
    EXPECT_EQ(s.At(80, 35 + 480), 0u);
}

// A control reads its image once: placed again, it paints the one it read, though the file has
// changed since, and holds one bitmap.
TEST_F(SplashTest, ControlReadsItsImageOnce) {
    Installed(Tga{}.Bytes());
    const long bitmaps = LiveBitmaps();
    {
        Page page;
        ASSERT_TRUE(page.Create());
        page.Activate(0, 0, 800, 600);
        page.Pump();
        page.Deactivate();
        Tga smaller;
        smaller.width = 320;
        smaller.height = 240;
        Installed(smaller.Bytes());
        page.Activate(0, 0, 800, 600);
        page.Pump();
        qelwin32::FrameSnapshot s;
        ASSERT_TRUE(qelwin32::Snapshot(page.ControlWindow(), &s));
        EXPECT_EQ(s.At(80, 35), Tga::Colour(0, 0));  // the first image's place, as above
        EXPECT_EQ(s.At(80 + 639, 35 + 479), Tga::Colour(639, 479));
        EXPECT_EQ(LiveBitmaps(), bitmaps + 1);
    }
    EXPECT_EQ(LiveBitmaps(), bitmaps);
}

// A configuration named without a folder above its own has no image beside it: the text shows,
// though the folder it names holds one below it.
TEST_F(SplashTest, AConfigurationWithoutAFolderAboveItsOwnShowsTheText) {
    const std::string folder = root_ + "/inst";
    WriteFile(folder + "/System/GUI/textures/splash2.tga", Tga{}.Bytes());
    SetString(kKey, "configfile", "System/configuration.ini");
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const auto s = PaintControl(800, 600);
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(SaysNoImage(s));
}

// A bitmap the system cannot make shows the text; the next activation reads the image again.
TEST_F(SplashTest, BitmapTheSystemCannotMakeShowsTheTextUntilTheNextActivation) {
    Installed(Tga{}.Bytes());
    Page page;
    ASSERT_TRUE(page.Create());
    const auto show = [&] {
        page.Activate(0, 0, 800, 600);
        page.Pump();
        qelwin32::FrameSnapshot snap;
        EXPECT_TRUE(qelwin32::Snapshot(page.ControlWindow(), &snap));
        page.Deactivate();
        return snap;
    };
    FailBitmaps(1);
    const auto failed = show();
    FailBitmaps(0);
    EXPECT_TRUE(SaysNoImage(failed));
    const auto shown = show();
    EXPECT_TRUE(shown.texts.empty());
    EXPECT_EQ(shown.At(80, 35), Tga::Colour(0, 0));
}

TEST_F(SplashTest, NarrowWindowShowsTheMiddleOfTheImage) {
    Installed(Tga{}.Bytes());
    const auto s = PaintControl(400, 300);
    // x = (400 - 640) / 2 = -120 and y = -50 + (300 - 480 + 50) / 2 = -115: cut on both sides alike.
    EXPECT_EQ(s.At(0, 0), Tga::Colour(120, 115));
    EXPECT_EQ(s.At(399, 0), Tga::Colour(519, 115));
}

TEST_F(SplashTest, ImagesThatAreNotPlainTrueColourShowTheText) {
    Tga eightBit;
    eightBit.depth = 8;
    Tga compressed;
    compressed.imageType = 10;
    Tga mapped;
    mapped.mapType = 1;
    Tga huge;
    huge.width = huge.height = 65535;
    Tga noColumns, noRows;  // one side empty, the other not
    noColumns.width = 0;
    noRows.height = 0;
    const std::string cases[] = {eightBit.Bytes(), compressed.Bytes(), mapped.Bytes(), Tga{}.Bytes(5000),
                                 huge.Bytes(100),  noColumns.Bytes(),  noRows.Bytes(), std::string("short"),
                                 std::string()};
    for (const std::string& bytes : cases) {
        Installed(bytes);
        EXPECT_TRUE(SaysNoImage(PaintControl(320, 200))) << bytes.size();
    }
}

TEST_F(SplashTest, IdentificationFieldAndColourMapAreSkippedAndThirtyTwoBitsRead) {
    Tga t;
    t.idLength = 7;
    t.depth = 32;
    t.width = 64;
    t.height = 32;
    // A map the true-colour image does not use (15-bit entries: two bytes each), and the map
    // fields filled in without a map, which then holds no bytes.
    Tga unused = t, absent = t, rounded = t;
    unused.mapType = 2;
    unused.mapEntries = 300;
    unused.mapBits = 15;
    absent.mapEntries = 300;
    absent.mapBits = 24;
    // An entry's bits are rounded up to whole bytes: 17 take three, as 24 do.
    rounded.mapType = 2;
    rounded.mapEntries = 300;
    rounded.mapBits = 17;
    Tga whole = rounded;
    whole.mapBits = 24;
    const std::pair<const char*, Tga> rows[] = {{"identification", t},
                                                {"unused map", unused},
                                                {"no map", absent},
                                                {"entries of 17 bits", rounded},
                                                {"entries of 24 bits", whole}};
    for (const auto& [name, tga] : rows) {
        Installed(tga.Bytes());
        const auto s = PaintControl(64, 132);  // y = -50 + (132 - 32 + 50) / 2 = 25
        EXPECT_TRUE(s.texts.empty()) << name;
        EXPECT_EQ(s.At(0, 25), Tga::Colour(0, 0)) << name;
        EXPECT_EQ(s.At(63, 56), Tga::Colour(63, 31)) << name;
        // Each pixel's fourth byte is the file's own.
        const std::string bitmap = LastBitmapBytes();
        ASSERT_EQ(bitmap.size(), 64u * 32 * 4) << name;
        size_t others = 0;
        for (size_t i = 3; i < bitmap.size(); i += 4) others += bitmap[i] != '\xFF';
        EXPECT_EQ(others, 0u) << name;
    }
}

// The largest image and the longest path are taken; one pixel or one character more is not.
TEST_F(SplashTest, ImageAndPathAtTheirLimits) {
    Tga square, overOne, small;
    square.width = square.height = 4096;  // 2^24 pixels, the limit exactly
    overOne.width = 673;                  // 673 * 24929 = 2^24 + 1
    overOne.height = 24929;
    small.width = 64;
    small.height = 32;
    struct Row {
        const char* name;
        const Tga& tga;
        size_t pathLength;  // of the image's path; 0 for the usual folder
        bool shown;
    };
    const Row rows[] = {{"limit of pixels", square, 0, true},
                        {"one pixel over", overOne, 0, false},
                        {"longest path", small, MAX_PATH - 1, true},
                        {"path one over", small, MAX_PATH, false}};
    const std::string image = "/GUI/textures/splash2.tga";
    for (const Row& row : rows) {
        std::string folder = root_ + "/inst";
        if (row.pathLength) folder = root_ + "/" + std::string(row.pathLength - image.size() - root_.size() - 1, 'p');
        if (row.pathLength) {
            ASSERT_EQ((folder + image).size(), row.pathLength) << row.name;
        }
        WriteFile(folder + image, row.tga.Bytes());
        SetString(kKey, "configfile", folder + "/S/c.ini");
        const auto s = PaintControl(64, 132);
        std::filesystem::remove_all(folder);
        EXPECT_EQ(SaysNoImage(s), !row.shown) << row.name;
        if (!row.shown) continue;
        // x = (64 - w) / 2, y = -50 + (132 - h + 50) / 2: (0, 25) for 64 x 32, (-2016, -2007) for 4096.
        const bool big = row.tga.width == 4096;
        EXPECT_EQ(s.At(0, 25), big ? Tga::Colour(2016, 2032) : Tga::Colour(0, 0)) << row.name;
        EXPECT_EQ(s.At(63, 0), big ? Tga::Colour(2079, 2007) : 0u) << row.name;
    }
}

TEST_F(SplashTest, ScreenOfSixteenBitsShowsTheText) {
    Installed(Tga{}.Bytes());
    qelwin32::SetScreenDepth(16);
    EXPECT_TRUE(SaysNoImage(PaintControl(800, 600)));
}

TEST_F(SplashTest, NothingIsPaintedWhileTheEngineRuns) {
    SetString(kKey, "configfile", StandInFolder("full") + "/configuration.ini");
    Page page;
    ASSERT_TRUE(page.Create());
    page.Activate(0, 0, 320, 200);
    page.Pump();
    qelwin32::FrameSnapshot before, during;
    ASSERT_TRUE(qelwin32::Snapshot(page.ControlWindow(), &before));
    EXPECT_TRUE(SaysNoImage(before));
    ASSERT_EQ(page.CallLong(11), 1);
    page.Call(5, {Page::Str("-world 1")});
    InvalidateRect(page.ControlWindow(), nullptr, TRUE);
    page.Pump();
    ASSERT_TRUE(qelwin32::Snapshot(page.ControlWindow(), &during));
    EXPECT_GT(during.paints, before.paints);
    EXPECT_TRUE(during.texts.empty());
    page.Call(10, {});  // stop: the splash returns
    page.Pump();
    ASSERT_TRUE(qelwin32::Snapshot(page.ControlWindow(), &during));
    EXPECT_TRUE(SaysNoImage(during));
}

TEST_F(SplashTest, PluginCentresInItsWholeWindowAndRepaintsEverySecond) {
    Tga t;
    t.width = 320;
    t.height = 240;
    Installed(t.Bytes());
    qelhost::PluginHost host;
    ASSERT_TRUE(host.Load(QEL_PLUGIN_PATH));
    host.New();
    HWND hwnd = nullptr;
    qelwin32::FrameSnapshot s;
    // The window thread starts the timer before the window's first paint.
    const auto timers = launchertest::TimersSet([&] {
        host.SetWindow(640, 480);
        NPVariant r{};
        host.Invoke("LoadFramework", {}, &r);  // waits for the window thread (no engine there)
        hwnd = FindWindowA("Tirnel_pluginWnd", nullptr);
        host.Pump(5000, [&] { return qelwin32::Snapshot(hwnd, &s) && s.paints > 0; });
    });
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(timers, (std::vector<std::string>{launchertest::HandleText(hwnd) + " id 1000 every 1000 to the queue"}));
    // x = (640 - 320) / 2, y = (480 - 240) / 2: the true centre, not raised as the control's.
    EXPECT_EQ(s.At(160, 120), Tga::Colour(0, 0));
    EXPECT_EQ(s.At(159, 120), 0u);
    EXPECT_EQ(s.At(160, 119), 0u);
    EXPECT_EQ(s.At(160 + 319, 120 + 239), Tga::Colour(319, 239));
    const int first = s.paints;
    // Each tick asks for the whole window again, over what is painted: the splash is not erased.
    const auto asked = launchertest::InvalidationsAsked(
        [&] { host.Pump(10000, [&] { return qelwin32::Snapshot(hwnd, &s) && s.paints > first; }); });
    EXPECT_GT(s.paints, first);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked, std::vector<std::string>(asked.size(), launchertest::HandleText(hwnd) + " whole keep"));
    host.Shutdown();
}

std::atomic<DWORD> g_clock{0};

class MachineTest : public LauncherTest {
protected:
    void SetUp() override {
        LauncherTest::SetUp();
        // A clock that moves 1 ms per reading and a 6 GHz processor that counts by that clock:
        // the measure shows how long its wait was.
        qelwin32::SetTimeSource([]() -> DWORD { return ++g_clock; });
        qelwin32::SetCycleCounter([]() -> uint64_t { return g_clock * 6000000ull; });
        ASSERT_TRUE(page_.Create());
    }
    void TearDown() override {
        qelwin32::SetTimeSource(nullptr);
        qelwin32::SetCycleCounter(nullptr);
        page_.Release();
        LauncherTest::TearDown();
    }
    struct Caps {
        int32_t ram = -1, cpu = -1, dx = -1, ie = -1;
        std::string card;
    };
    // GetMachineCaps' references as a page passes them, last first: four longs, then the
    // adapter's text. `byValue` gives one by value, its pointer still in place.
    struct CapsArguments {
        int32_t longs[4] = {-1, -1, -1, -1};
        BSTR card = nullptr;
        VARIANT reversed[5];
        DISPPARAMS params{reversed, 5};
        explicit CapsArguments(BSTR held = nullptr, int byValue = -1) : card(held) {
            for (int i = 0; i < 4; ++i) {
                reversed[4 - i].vt = VT_I4 | VT_BYREF;
                reversed[4 - i].plVal = &longs[i];
            }
            reversed[0].vt = VT_BSTR | VT_BYREF;
            reversed[0].pbstrVal = &card;
            if (byValue >= 0) reversed[4 - byValue].vt &= ~VT_BYREF;
        }
        CapsArguments(const CapsArguments&) = delete;
    };
    // GetMachineInfo's five variants by reference, last first, the same way.
    struct InfoArguments {
        VARIANT out[5];
        VARIANT reversed[5];
        DISPPARAMS params{reversed, 5};
        explicit InfoArguments(int byValue = -1) {
            for (int i = 0; i < 5; ++i) {
                VariantInit(&out[i]);
                reversed[4 - i].vt = VT_VARIANT | VT_BYREF;
                reversed[4 - i].pvarVal = &out[i];
            }
            if (byValue >= 0) reversed[4 - byValue].vt &= ~VT_BYREF;
        }
        InfoArguments(const InfoArguments&) = delete;
    };
    Caps Measure() {
        CapsArguments a;
        EXPECT_EQ(page_.Control()->Invoke(15, DISPATCH_METHOD, &a.params, nullptr), S_OK);
        Caps c{a.longs[0], a.longs[1], a.longs[2], a.longs[3], std::string(a.card ? a.card : "", SysStringLen(a.card))};
        SysFreeString(a.card);
        return c;
    }
    Page page_;
};

TEST_F(MachineTest, ReportWithoutTheOptionalLibraries) {
    const Caps c = Measure();
    struct sysinfo info {};
    ::sysinfo(&info);
    EXPECT_EQ(c.ram, static_cast<int32_t>((static_cast<uint64_t>(info.totalram) * info.mem_unit) >> 10));
    EXPECT_EQ(c.cpu, 6006);  // 1001 ms: the whole difference, not its low 32 bits
    EXPECT_EQ(c.dx, 0);
    EXPECT_EQ(c.ie, 0);
    EXPECT_EQ(c.card, "");
}

TEST_F(MachineTest, ReportWithTheSystemLibrariesAndTheDirectXKey) {
    qelwin32::SetSystemFolder(SystemStandInFolder());
    ::setenv("QEL_STANDIN_BROWSER_VERSION", "8.1", 1);
    const std::pair<const char*, int32_t> versions[] = {{"4.09.00.0904", 0x0900}, {"4.08.01.0810", 0x0801}, {"junk", 0}};
    for (const auto& [text, number] : versions) {
        SetString("SOFTWARE\\Microsoft\\DirectX", "Version", text);
        EXPECT_EQ(Measure().dx, number) << text;
    }
    qelwin32::ClearRecorded("d3d8");
    Caps c = Measure();
    EXPECT_EQ(c.ie, 0x0801);
    EXPECT_EQ(c.card, "Stand-in display adapter");
    // The adapter object is let go once it has answered.
    EXPECT_EQ(Lines("d3d8"), (std::vector<std::string>{"Direct3DCreate8 220", "GetAdapterIdentifier 0,0", "Release"}));
    // A version call that fails reports no browser, whatever its record says; any success reads it.
    for (const auto& [answer, version] : {std::pair{"-2147467259", 0}, std::pair{"-1", 0}, std::pair{"1", 0x0801}}) {
        ::setenv("QEL_STANDIN_BROWSER_RESULT", answer, 1);
        EXPECT_EQ(Measure().ie, version) << answer;
    }
    ::unsetenv("QEL_STANDIN_BROWSER_RESULT");
    // A page that hands one number's variable for another number's as well finds in it
    // whichever of the two is written last; the first number's own slot is left as it was.
    const auto shared = [&](int handed, int other) {
        CapsArguments a;
        a.reversed[4 - handed].plVal = &a.longs[other];
        EXPECT_EQ(page_.Control()->Invoke(15, DISPATCH_METHOD, &a.params, nullptr), S_OK);
        SysFreeString(a.card);
        return std::pair{a.longs[other], a.longs[handed]};
    };
    EXPECT_EQ(shared(2, 3), std::pair(0x0801, -1));  // the browser's, written after (DirectX 0 here)
    SetString("SOFTWARE\\Microsoft\\DirectX", "Version", "4.09.00.0904");
    EXPECT_EQ(shared(2, 1), std::pair(0x0900, -1));  // the processor's, written before
    ASSERT_NE(c.cpu, c.ram);
    EXPECT_EQ(shared(1, 0), std::pair(c.cpu, -1));  // the memory's, written before
    // At most 99 characters: one of 100 is cut as one of 150 is.
    for (const size_t length : {size_t{99}, size_t{100}, size_t{150}}) {
        ::setenv("QEL_STANDIN_ADAPTER", std::string(length, 'g').c_str(), 1);
        EXPECT_EQ(Measure().card, std::string(99, 'g')) << length;
    }
    ::unsetenv("QEL_STANDIN_ADAPTER");
    ::unsetenv("QEL_STANDIN_BROWSER_VERSION");
    // Each library is let go once it has answered.
    for (const char* lib : {"Shdocvw.so", "d3d8.so"}) {
        void* h = ::dlopen((SystemStandInFolder() + "/" + lib).c_str(), RTLD_NOW | RTLD_NOLOAD);
        EXPECT_EQ(h, nullptr) << lib;
        if (h) ::dlclose(h);
    }
}

// The engine's folder becomes the current one when it loads: look-alikes of the system
// libraries placed there answer nothing.
TEST_F(MachineTest, SystemLibrariesComeFromTheSystemFolderOnly) {
    const std::string engine = root_ + "/engine";
    CopyFile(StandInFolder("full") + "/tirnel.so", engine + "/tirnel.so");
    for (const char* lib : {"ieframe.so", "Shdocvw.so", "d3d8.so"})
        CopyFile(SystemStandInFolder() + "/" + lib, engine + "/" + lib);
    SetString(kKey, "configfile", engine + "/configuration.ini");
    page_.Activate();
    ASSERT_EQ(page_.CallLong(11), 1);  // LoadFramework
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(std::string(cwd), engine);
    ::setenv("QEL_STANDIN_PROTECTED", "1", 1);
    ::setenv("QEL_STANDIN_BROWSER_VERSION", "8.1", 1);
    EXPECT_EQ(page_.CallLong(13), 1);  // GetWindowsVersion: no frame library
    Caps c = Measure();
    EXPECT_EQ(c.ie, 0);
    EXPECT_EQ(c.card, "");
    qelwin32::SetSystemFolder(SystemStandInFolder());
    EXPECT_EQ(page_.CallLong(13), 2);
    // A test that fails (-1 as much as E_FAIL) finds no protected mode, whatever it says of it.
    for (const char* failed : {"-1", "-2147467259"}) {
        ::setenv("QEL_STANDIN_PROTECTED_RESULT", failed, 1);
        EXPECT_EQ(page_.CallLong(13), 1) << failed;
    }
    ::unsetenv("QEL_STANDIN_PROTECTED_RESULT");
    const std::string frame = SystemStandInFolder() + "/ieframe.so";
    void* h = ::dlopen(frame.c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(h, nullptr);  // let go once it has answered
    if (h) ::dlclose(h);
    c = Measure();
    EXPECT_EQ(c.ie, 0x0801);
    EXPECT_EQ(c.card, "Stand-in display adapter");
    ::unsetenv("QEL_STANDIN_PROTECTED");
    ::unsetenv("QEL_STANDIN_BROWSER_VERSION");
}

// An argument of another type than the page's references: refused before anything is written.
TEST_F(MachineTest, CapsRefuseAnArgumentOfAnotherTypeAndWriteNothing) {
    for (int wrong = 0; wrong < 5; ++wrong) {
        CapsArguments a(nullptr, wrong);
        EXPECT_EQ(page_.Control()->Invoke(15, DISPATCH_METHOD, &a.params, nullptr), DISP_E_TYPEMISMATCH) << wrong;
        EXPECT_EQ(std::vector<int32_t>(a.longs, a.longs + 4), std::vector<int32_t>(4, -1)) << wrong;
        EXPECT_EQ(a.card, nullptr) << wrong;
    }
}

// No memory for the adapter's text: the call fails and the page's string keeps what it held.
TEST_F(MachineTest, CapsAndInfoWithoutMemoryForTheTextLeaveThePagesStringAlone) {
    BSTR held = SysAllocString("held");
    CapsArguments a(held);
    FailStringAllocations(1);
    EXPECT_EQ(page_.Control()->Invoke(15, DISPATCH_METHOD, &a.params, nullptr), E_OUTOFMEMORY);
    FailStringAllocations(0);
    EXPECT_EQ(a.card, held);
    SysFreeString(held);
    InfoArguments info;
    FailStringAllocations(1);
    EXPECT_EQ(page_.Control()->Invoke(16, DISPATCH_METHOD, &info.params, nullptr), E_OUTOFMEMORY);
    FailStringAllocations(0);
    EXPECT_EQ(info.out[4].vt, VT_EMPTY);
}

TEST_F(MachineTest, InfoFillsVariants) {
    // Every number of its own, so that two written to each other's place show.
    qelwin32::SetSystemFolder(SystemStandInFolder());
    ::setenv("QEL_STANDIN_BROWSER_VERSION", "8.1", 1);
    SetString("SOFTWARE\\Microsoft\\DirectX", "Version", "4.09.00.0904");
    InfoArguments info;
    ASSERT_EQ(page_.Control()->Invoke(16, DISPATCH_METHOD, &info.params, nullptr), S_OK);
    ::unsetenv("QEL_STANDIN_BROWSER_VERSION");
    struct sysinfo memory {};
    ::sysinfo(&memory);
    const int32_t numbers[4] = {static_cast<int32_t>((static_cast<uint64_t>(memory.totalram) * memory.mem_unit) >> 10),
                                6006, 0x0900, 0x0801};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(info.out[i].vt, VT_I4) << i;
        EXPECT_EQ(info.out[i].lVal, numbers[i]) << i;
    }
    ASSERT_EQ(info.out[4].vt, VT_BSTR);
    EXPECT_EQ(std::string(info.out[4].bstrVal, SysStringLen(info.out[4].bstrVal)), "Stand-in display adapter");
    VariantClear(&info.out[4]);
    VARIANT wrong = Page::Long(1);
    DISPPARAMS bad{&wrong, 1};
    EXPECT_EQ(page_.Control()->Invoke(16, DISPATCH_METHOD, &bad, nullptr), DISP_E_BADPARAMCOUNT);
    // An argument by value, its pointer still in place: refused before anything is written.
    for (int by = 0; by < 5; ++by) {
        InfoArguments refused(by);
        EXPECT_EQ(page_.Control()->Invoke(16, DISPATCH_METHOD, &refused.params, nullptr), DISP_E_TYPEMISMATCH) << by;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(refused.out[i].vt, VT_EMPTY) << by << "/" << i;
    }
}

}  // namespace
}  // namespace launchertest
