/*
 * Builds a centre from a World of starting values, then lets a test write codes and read back the
 * running flag and what the target was sent. SetUp creates the target and both parents first,
 * because Make writes them into the centre's attributes. A test calls Make, usually Clear to drop
 * the calls made so far, then Code and Advance to move through the event.
 */
#pragma once
// Drives the code centre through the headless engine: codes arrive in its AID_NET_EVENT as a
// panel's NETSETVALUE writes them; the event target and the two parents are plain objects.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tracker_log_codesecret_central.h"

#include "element_test.h"
#include "qel/values.h"

namespace centre_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = Ctracker_log_codesecret_central;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "tracker_log_codesecret_central";

struct World {
    double expected = 427;
    double seconds = 12;
    double visible = 0;
    bool attaches = false;
};

class Centre : public qel::test::ElementTest<C> {
protected:
    Object* target = nullptr;
    Object* eventParent = nullptr;
    Object* restParent = nullptr;

    void SetUp() override {
        target = &host.CreateObject("target");
        eventParent = &host.CreateObject("stage");
        restParent = &host.CreateObject("rest");
    }

    // Without attaches AID_1_722 holds no object, which is what Attaches tests, while the rest
    // parent is set either way. With flags 0 the centre is spawned and filled but not activated.
    Element& Make(const World& w = {}, int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "centre", 0);
        Write(aid::AID_1_454, QelData(w.expected));
        Write(aid::AID_CHRONO, QelData(w.seconds));
        Write(aid::AID_1_40, QelData(w.visible));
        Write(aid::AID_1_720, Obj(*target));
        Write(aid::AID_1_721, QelData(0.0));
        Write(aid::AID_1_722, w.attaches ? Obj(*eventParent) : qel::NoObject());
        Write(aid::AID_1_723, Obj(*restParent));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void Code(double code) { Write(aid::AID_NET_EVENT, QelData(code)); }
    double Running() { return Num(host.read(*e, aid::AID_1_721)); }
    // -1 means nothing was sent, which keeps it apart from a sent length of 0.
    double TargetEvent() const {
        auto it = target->attributes.find(aid::AID_NET_EVENT);
        return it == target->attributes.end() ? -1 : it->second.GetDoubleValue();
    }
};

}  // namespace centre_test
