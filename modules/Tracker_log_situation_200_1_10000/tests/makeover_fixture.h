#pragma once
// Drives a build of the makeover room through the headless engine in a room of its own: dolls
// o1 ... o8, preview models o9 and o10, particle effects o11 and o12, the exit object o13, the
// camera object o14, the controller o15 and the shadow lamps o16 and o17. Look k's skin is
// (k / 10, k / 10 + 0.01, k / 10 + 0.02); its group g texture number is 4(k - 1) + g, which
// names texture variant 1000 + 4(k - 1) + g.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation_200_1_10000.h"
#include "qel/build.h"
#include "qel/values.h"
#include "room_fixture_base.h"

namespace makeover_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline const std::string kModule = QEL_MODULE_TEXT;
inline constexpr int32_t kPreview1 = 9, kPreview2 = 10, kFx1 = 11, kFx2 = 12, kExit = 13, kCamera = 14,
                         kController = 15, kLamp1 = 16, kLamp2 = 17;

class Makeover : public qel::test::RoomFixtureBase<C> {
protected:
    Makeover() : RoomFixtureBase(17) {}

    // Factory, Init, the world's attributes, then Activate(flags) as the engine starts the room.
    Element& Make(int32_t flags = 7, int32_t dolls = 8) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "room", 0);
        std::vector<QelData> d;
        for (int32_t k = 1; k <= dolls; ++k) d.push_back(Obj(*objects[k]));
        Write(aid::AID_4_189, Pile(d));
        Write(aid::AID_OBJECT_PILE,
              Pile({Obj(*objects[kPreview1]), Obj(*objects[kPreview2]), Obj(*objects[kFx1]), Obj(*objects[kFx2])}));
        std::vector<QelData> skin, materials, textures;
        for (int32_t k = 1; k <= 8; ++k)
            for (double c : {0.0, 0.01, 0.02}) skin.push_back(QelData(k / 10.0 + c));
        for (int32_t n = 1; n <= 32; ++n) materials.push_back(QelData(static_cast<double>(n)));
        for (int32_t n = 1; n <= 40; ++n) textures.push_back(QelData(1000.0 + n));
        Write(aid::AID_4_763, Pile(skin));
        Write(aid::AID_4_703, Pile(materials));
        Write(aid::AID_4_645, Pile(textures));
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*objects[kExit])}));
        Write(aid::AID_1_185, Obj(*objects[kCamera]));
        Write(aid::AID_CONTROLLER, Obj(*objects[kController]));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(*objects[kLamp1])}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(*objects[kLamp2])}));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // A look delivered: the data first, then the signal.
    void Deliver(double doll, double headwear) {
        Write(aid::AID_4_30, Pile({QelData(doll), QelData(headwear)}));
        Write(aid::AID_3_30, QelData(1.0));
    }
    static std::string User() { return "@user"; }
    // The part numbers a pass coloured or textured on one model, in call order.
    std::vector<int32_t> PartsOn(const std::string& model, const std::string& name) const {
        std::vector<int32_t> out;
        for (const std::string& c : CallsOf(name)) {
            const std::string head = name + "(" + model + ", 0, ";
            if (c.rfind(head, 0) == 0) out.push_back(std::stoi(c.substr(head.size())));
        }
        return out;
    }
    size_t CallsOn(const std::string& model, const std::string& name) const {
        size_t n = 0;
        for (const std::string& c : CallsOf(name)) n += c.rfind(name + "(" + model + ",", 0) == 0;
        return n;
    }
    // STARTANIMCOLOR of one part on channel 1 (2 for the headwear's second call) in a colour.
    static std::string Colour(const std::string& model, int32_t part, const std::string& rgb, int32_t channel = 1) {
        return "STARTANIMCOLOR(" + model + ", 0, " + std::to_string(part) + ", 0, " + std::to_string(channel) +
               ", empty, empty, empty, empty, empty, " + rgb + ", empty, empty, 0, 1, 1, empty, empty)";
    }
};

// A room loaded, its timers stopped and its trace cleared.
class LoadedMakeover : public Makeover {
protected:
    void SetUp() override {
        Make();
        for (int32_t k : {int32_t{C::kTestCamera}, int32_t{C::kGestionMusic}, int32_t{C::kEveryThreeSeconds}})
            StopTimer(k);
        Clear();
    }
};

}  // namespace makeover_test
