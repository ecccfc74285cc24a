#pragma once
// One collision recall; the local user rides a mount whose animation pile holds 40 entries
// (entry k is the number 100 + k, so the entry played shows).
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_recalPitoo.h"
#include "element_test.h"
#include "qel/values.h"

namespace recall_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CTracker_log_recalPitoo;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_recalPitoo";

class Recall : public qel::test::ElementTest<C> {
protected:
    Object* mount = nullptr;

    void SetUp() override {
        mount = &host.CreateObject("mount");
        QelData animations;
        animations.PileClear();
        for (int32_t k = 1; k <= 40; ++k) animations.PileAppend(QelData(100.0 + k));
        mount->attributes[aid::AID_4_542] = animations;
        host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount);
    }

    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "recall", flags);
        Clear();
        return *e;
    }
};

}  // namespace recall_test
