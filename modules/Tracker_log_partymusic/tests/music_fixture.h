#pragma once
// Drives the party music through the headless engine: the seven selectors and the ball are parts
// of the element's object that carry the trackers it looks for (10 to 16 and 30), the ball's
// tracker holds two effects, and the signal target and the controller are plain objects.
#include <array>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_partymusic.h"
#include "element_test.h"
#include "qel/values.h"

namespace music_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = CTracker_log_partymusic;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_partymusic";

class Music : public qel::test::ElementTest<C> {
protected:
    std::array<Object*, C::kSelectors> selectors{};
    Object* ballBody = nullptr;
    Object* ballTracker = nullptr;
    std::array<Object*, 2> ballFx{};
    Object* signalTarget = nullptr;
    Object* controller = nullptr;

    void SetUp() override {
        signalTarget = &host.CreateObject("signalTarget");
        controller = &host.CreateObject("controller");
    }

    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "music", 0);
        for (int32_t i = 0; i < C::kSelectors; ++i) {
            selectors[i] = &Part("selector" + std::to_string(i), &e->object());
            Part("selector" + std::to_string(i) + ".t", selectors[i]).tracker = 10 + i;
        }
        ballBody = &Part("ball", &e->object());
        ballTracker = &Part("ball.t30", ballBody);
        ballTracker->tracker = 30;
        ballFx = {&Part("ballFx1", ballTracker), &Part("ballFx2", ballTracker)};
        Write(aid::AID_1_507, Obj(*signalTarget));
        Write(aid::AID_CONTROLLER, Obj(*controller));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void ClickSelector(int32_t i) { host.Click(*selectors[i]); }
    double Signal(const Object& o) {
        auto it = o.attributes.find(aid::AID_TRACKER_SIGNAL);
        return it == o.attributes.end() ? -1 : it->second.GetDoubleValue();
    }
    double Busy() { return Num(host.read(*e, aid::AID_1_623)); }
    static std::string Selector(int32_t i) { return "@selector" + std::to_string(i); }
};

// Loaded on a player's client: selectors and ball clickable, trace cleared.
class LoadedMusic : public Music {
protected:
    void SetUp() override {
        Music::SetUp();
        Make();
        Clear();
    }
};

}  // namespace music_test
