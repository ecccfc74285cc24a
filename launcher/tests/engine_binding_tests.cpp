// The engine binding: loaded once, and its records of the engine's events, each taken once,
// none kept for a message not posted, none left once the engine is unloaded.
#include <dlfcn.h>

#include "engine.h"
#include "fixture.h"

namespace launchertest {
namespace {

using EngineBindingTest = LauncherTest;

HWND g_target = nullptr;

TEST_F(EngineBindingTest, RecordsAreTakenOnceAndNoneOutliveTheEngine) {
    qellaunch::EngineBinding e;
    ASSERT_TRUE(e.Load(StandInFolder("full"), {}));
    g_target = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(g_target, nullptr);
    e.SetTarget(&g_target, [](const void* owner) { return *static_cast<const HWND*>(owner); });
    e.PostQellogToAsp(1, 2, 3);
    e.PostQellogToAsp(4, 5, 6);
    e.PostQellogToAsp(7, 8, 9);
    std::vector<LPARAM> ids;
    MSG msg;
    // Bounded: the window's paint request is there as long as it is not painted.
    for (int i = 0; i < 100 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i)
        if (msg.message == qellaunch::kMsgQellogToAsp && msg.hwnd == g_target) ids.push_back(msg.lParam);
    ASSERT_EQ(ids.size(), 3u);
    const auto first = e.TakeRecord(ids[0]);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->situ, 1);
    EXPECT_EQ(first->type, 2);
    EXPECT_EQ(first->value, 3);
    EXPECT_FALSE(e.TakeRecord(ids[0]).has_value());  // taken once
    // Taking one leaves the others: the second still holds its own.
    const auto second = e.TakeRecord(ids[1]);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->situ, 4);
    EXPECT_EQ(second->type, 5);
    EXPECT_EQ(second->value, 6);
    // The message of the third is still on its way when the engine goes.
    e.Unload();
    EXPECT_FALSE(e.TakeRecord(ids[2]).has_value());
    DestroyWindow(g_target);
}

// A record whose message cannot be posted (its window is gone) is not kept for the engine's life.
TEST_F(EngineBindingTest, RecordOfAMessageNotPostedIsDropped) {
    qellaunch::EngineBinding e;
    ASSERT_TRUE(e.Load(StandInFolder("full"), {}));
    g_target = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
    ASSERT_NE(g_target, nullptr);
    e.SetTarget(&g_target, [](const void* owner) { return *static_cast<const HWND*>(owner); });
    const auto posted = [&] {
        std::vector<LPARAM> ids;
        MSG msg;
        for (int i = 0; i < 100 && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE); ++i)
            if (msg.message == qellaunch::kMsgQellogToAsp) ids.push_back(msg.lParam);
        return ids;
    };
    e.PostQellogToAsp(1, 2, 3);
    const std::vector<LPARAM> before = posted();
    ASSERT_EQ(before.size(), 1u);
    const HWND live = g_target;
    g_target = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
    const HWND gone = g_target;
    DestroyWindow(gone);
    e.PostQellogToAsp(4, 5, 6);  // to the window destroyed
    g_target = live;
    e.PostQellogToAsp(7, 8, 9);
    const std::vector<LPARAM> after = posted();
    ASSERT_EQ(after.size(), 1u);
    for (LPARAM id = before[0] + 1; id < after[0]; ++id) EXPECT_FALSE(e.TakeRecord(id).has_value()) << id;
    const auto last = e.TakeRecord(after[0]);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->situ, 7);
    EXPECT_EQ(last->type, 8);
    EXPECT_EQ(last->value, 9);
    e.Unload();
    DestroyWindow(live);
}

// A bound binding stays as it is: a second load neither loads again nor calls the engine.
TEST_F(EngineBindingTest, SecondLoadOfABoundBindingDoesNothing) {
    qellaunch::EngineBinding e;
    EXPECT_FALSE(e.Load("", {}));  // no folder: nothing to load
    EXPECT_TRUE(qelwin32::Recorded("tirnel").empty());
    ASSERT_TRUE(e.Load(StandInFolder("full"), {}));
    ASSERT_EQ(Lines("tirnel", "TirnelDLLInit").size(), 1u);
    qelwin32::ClearRecorded("tirnel");
    EXPECT_TRUE(e.Load(StandInFolder("full"), {}));
    EXPECT_TRUE(e.Load("", {}));
    EXPECT_TRUE(qelwin32::Recorded("tirnel").empty());
    e.Unload();
    EXPECT_FALSE(e.Bound());
    void* h = ::dlopen((StandInFolder("full") + "/tirnel.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(h, nullptr);  // loaded once, so freed by the one unload
    if (h) ::dlclose(h);
}

}  // namespace
}  // namespace launchertest
