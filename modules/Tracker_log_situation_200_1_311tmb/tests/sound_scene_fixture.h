#pragma once
// Drives a sound-only scene (either build) through the headless engine: two shadow-light piles,
// an object pile and a controller object; the loaded flag left unwritten unless a test writes it.
#include <cstdio>
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_311tmb.h"
#include "qel/build.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace sound_scene_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using C = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;

inline std::string Shown(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

class SoundScene : public qel::test::RoomFixtureBase<C> {
protected:
    SoundScene() : RoomFixtureBase(2) {}
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "sounds", 0);
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_OBJECT_PILE, ObjectPile());
        Write(aid::AID_CONTROLLER, Obj(host.CreateObject("controller")));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
};

}  // namespace sound_scene_test
