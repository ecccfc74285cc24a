#pragma once
// A fusion tile's world, for either tile by name: the tile's object with a bounding box of its
// own, eight effects in its object pile (written from outside), and the local user.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "basic_log_DalleFusion_81surf.h"
#include "element_test.h"
#include "qel/aids.h"
#include "qel/values.h"

namespace tile_test {

using namespace qel;
using engine::Element;
using engine::Object;
using test::Host;
using test::Obj;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = Cbasic_log_DalleFusion_81surf;

// What sets the two tiles apart where they hold the same routines.
struct Tile {
    const char* module;
    int32_t kidIndex;
    int32_t tableSize;
    int32_t motorSound;
};
inline constexpr Tile k81surf{"basic_log_DalleFusion_81surf", 18, 23, 20};
inline constexpr Tile k416bc{"basic_log_DalleFusion_416bc", 17, 22, 19};

class TileWorld : public test::ElementTest<C> {
protected:
    std::vector<Object*> effects;  // effects[n]: pile entry n, 1 to 8

    TileWorld() {
        effects.push_back(nullptr);
        for (int n = 1; n <= 8; ++n) effects.push_back(&host.CreateObject("fx" + std::to_string(n)));
    }
    // The tile with the box (1, 2, 3, 4, 5, 6), initialised; activated (OnLoad run) unless `load`
    // is false.
    void Make(const Tile& tile, bool load = true) {
        e = &host.Create(tile.module, Host::GeneratedTable(tile.tableSize), Host::id(tile.kidIndex), "tile");
        for (int k = 1; k <= 6; ++k) e->object().kept["box" + std::to_string(k)] = QelData(static_cast<double>(k));
        ASSERT_TRUE(host.Init(*e));
        host.EnableNotify(*e);
        std::vector<QelData> pile;
        for (int n = 1; n <= 8; ++n) pile.push_back(Obj(*effects[static_cast<size_t>(n)]));
        Write(aid::AID_OBJECT_PILE, Pile(pile));
        if (load) host.Activate(*e, 7);
        Clear();
    }
    std::string Fx(int n) const { return "@fx" + std::to_string(n); }
    // Group-0 rates of pile entries, as the drive state sets them.
    std::vector<std::string> Rates(std::initializer_list<int> entries, const char* rate) const {
        std::vector<std::string> out;
        for (int n : entries) out.push_back("FXSETPARAM(" + Fx(n) + ", 0, " + rate + ", -9999, -9999, -9999)");
        return out;
    }
};

}  // namespace tile_test
