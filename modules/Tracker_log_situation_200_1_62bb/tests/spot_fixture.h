#pragma once
// Drives a viewing-spot scene (any of its builds) through the headless engine: an exit object
// and a second clickable object with their destinations, the preset camera, a controller and a
// mount.
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_62bb.h"
#include "qel/build.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace spot_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;
inline constexpr int32_t kStart = SPOT_START;
inline constexpr bool kLayoutA = SPOT_LAYOUT_A;
inline constexpr double kExitDestination = 6201;

class Spot : public qel::test::RoomFixtureBase<C> {
protected:
    Object* exit = nullptr;
    Object* camera = nullptr;
    Object* controller = nullptr;
    Object* mount = nullptr;

    Spot() : RoomFixtureBase(0) {
        exit = &host.CreateObject("exit");
        camera = &host.CreateObject("camera");
        controller = &host.CreateObject("controller");
        mount = &host.CreateObject("mount");
    }

    // The table as generated (its records at 18 and 19 keys of nothing) or, with worldKeys, as the
    // world fills it in layout A: Sortir's and GestionBruit's keys at 18 and 19.
    static std::vector<T_IDINFO> Table(bool worldKeys) {
        std::vector<T_IDINFO> t = Host::GeneratedTable(C::kTableShare);
        if (kLayoutA && worldKeys) {
            t[18].id = Host::id(C::kSortir);
            t[19].id = Host::id(C::kGestionBruit);
        }
        return t;
    }
    Element& Make(int32_t flags = 7, bool worldKeys = false) {
        worldKeys_ = worldKeys;
        e = &host.Spawn(kModule, Table(worldKeys), C::kKind, "spot", 0);
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exit), Obj(host.CreateObject("lookout"))}));
        Write(aid::AID_RANKING, Pile({QelData(kExitDestination), QelData(6202.0)}));
        Write(aid::AID_1_185, Obj(*camera));
        Write(aid::AID_CONTROLLER, Obj(*controller));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // The index whose generated key the ambient schedule arms.
    int32_t AmbientIndex() const { return kLayoutA && worldKeys_ ? C::kGestionBruit : C::kAmbientKey; }
    bool worldKeys_ = false;
    void Ride() { host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount); }
    // The sound a run of the ambient schedule played: its identifier index, or -1.
    std::vector<std::string> Sounds() const { return CallsOf("SOUNDSTART2"); }
    static std::string Sound(int32_t index, double volume) {
        return "SOUNDSTART2(id#" + std::to_string(index) + ", 50, 50, " + Fmt(volume) + ", 0, 0, 0, empty)";
    }
};

}  // namespace spot_test
