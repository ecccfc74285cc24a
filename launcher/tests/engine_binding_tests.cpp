// The engine binding's records of the engine's events: each taken once, none left once the
// engine is unloaded.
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
    // The messages of the other two are still on their way when the engine goes.
    e.Unload();
    EXPECT_FALSE(e.TakeRecord(ids[1]).has_value());
    EXPECT_FALSE(e.TakeRecord(ids[2]).has_value());
    DestroyWindow(g_target);
}

}  // namespace
}  // namespace launchertest
