/*
 * Builds the scene the explosion tests run in. SetUp creates the four spots, the fallback and the
 * two effect objects, and leaves the element itself to Make, so that a test can first prepare the
 * user or go through several elements in one body. Make wires those objects into the element's
 * attributes and activates it; tests then drive it with Command and UserAt and read the calls
 * recorded by the host.
 */
#pragma once
// One explosion object standing at (10, 20, 30) with four spots and a fallback object at
// distinct places; the local user stands at the origin.
#include <array>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_anno1.h"
#include "creature_test.h"
#include "element_test.h"
#include "qel/values.h"

namespace anno_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CTracker_log_anno1;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_anno1";

class Anno : public qel::test::ElementTest<C> {
protected:
    std::array<Object*, 4> spots{};
    Object* fallback = nullptr;
    Object* burst = nullptr;
    Object* near = nullptr;

    void SetUp() override {
        for (int32_t k = 0; k < 4; ++k) {
            spots[k] = &host.CreateObject("s" + std::to_string(k + 1));
            // Spots stand at x 100, 200, 300 and 400, so the x offset of a glide names its spot:
            // from the element's x 10, spot 2 is 190 away.
            spots[k]->position[0] = 100.0 * (k + 1);
            spots[k]->position[2] = 7;
        }
        fallback = &host.CreateObject("fallback");
        fallback->position[0] = -50;
        fallback->position[1] = 5;
        burst = &host.CreateObject("burst");
        near = &host.CreateObject("near");
    }

    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "anno", 0);
        // No command pending, as the world's data gives them: written while no message is posted.
        r().notifyEnabled = false;
        // -1 is the idle value. 0 would count as a command, since an explosion written as 0 is
        // carried out.
        for (int32_t command : {aid::AID_3_507, aid::AID_TRACKER_SIGNAL, aid::AID_3_185}) Write(command, QelData(-1.0));
        r().notifyEnabled = true;
        e->object().position[0] = 10;
        e->object().position[1] = 20;
        e->object().position[2] = 30;
        QelData pile;
        pile.PileClear();
        for (Object* s : spots) pile.PileAppend(Obj(*s));
        Write(aid::AID_OBJECT_PILE, pile);
        Write(aid::AID_1_507, Obj(*fallback));
        Write(aid::AID_1_301, QelData(3.0));
        Write(aid::AID_1_192, Obj(*burst));
        Write(aid::AID_1_185, Obj(*near));
        // With flags 0 the element stays unactivated, so a test can look at its members before the
        // load.
        if (flags) host.Activate(*e, flags);
        Clear();
        return *e;
    }
    void Command(int32_t aid, double v) { Write(aid, QelData(v)); }
    void UserAt(double x) { host.User().position[0] = x; }
};

}  // namespace anno_test
