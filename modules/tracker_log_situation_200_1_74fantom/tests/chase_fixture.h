#pragma once
// Drives the ghost-chase room through the headless engine: the local player of the kind the
// room acts for, the hunt situation as a plain controller object holding the stars, star places
// and passages, two ghosts, the player's Pibuo mount, the start marker, the fall reference, the
// three camera objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qel/build.h"
#include "qel/level.h"  // ahead of element_test.h, which uses the binding it declares
#include "qel/values.h"

#include "element_test.h"
#include "tracker_log_situation_200_1_74fantom.h"

namespace chase_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using C = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

class Chase : public qel::test::ElementTest<C> {
protected:
    Object* controller = nullptr;
    Object* ghostA = nullptr;
    Object* ghostB = nullptr;
    Object* pibuo = nullptr;
    Object* marker = nullptr;
    Object* fallReference = nullptr;
    Object* camera = nullptr;
    Object* pivot = nullptr;
    Object* cutCamera = nullptr;
    std::vector<Object*> stars, places, passages;

    void SetUp() override {
        host.User().kind = Host::id(C::kPlayerKind1);
        controller = &host.CreateObject("controller");
        ghostA = &host.CreateObject("ghostA");
        ghostB = &host.CreateObject("ghostB");
        pibuo = &host.CreateObject("pibuo");
        marker = &host.CreateObject("marker");
        fallReference = &host.CreateObject("fallReference");
        camera = &host.CreateObject("camera");
        pivot = &host.CreateObject("pivot");
        cutCamera = &host.CreateObject("cutCamera");
        host.MoveObject(*fallReference, 0, 1000, 0);
        host.MoveObject(*marker, 0, 1200, 0);
        for (int32_t k = 1; k <= 2; ++k) stars.push_back(&host.CreateObject("star" + std::to_string(k)));
        places.push_back(&host.CreateObject("place1"));
        for (int32_t k = 1; k <= 2; ++k) passages.push_back(&host.CreateObject("passage" + std::to_string(k)));
        controller->attributes[aid::AID_4_146] = Pile({Obj(*stars[0]), Obj(*stars[1])});
        controller->attributes[aid::AID_4_123] = Pile({Obj(*places[0])});
        controller->attributes[aid::AID_4_477] = Pile({Obj(*passages[0]), Obj(*passages[1])});
    }

    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(QEL_MODULE_TEXT, Host::GeneratedTable(C::kTableShare), C::kKind, "chase", 0);
        Write(aid::AID_CONTROLLER, Obj(*controller));
        Write(aid::AID_1_496, Obj(*marker));
        Write(aid::AID_1_556, Obj(*fallReference));
        Write(aid::AID_1_494, Obj(*camera));
        Write(aid::AID_1_192, Obj(*pivot));
        Write(aid::AID_1_185, Obj(*cutCamera));
        Write(aid::AID_1_51, QelData(100.0));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // A chase whose timers, started at its load, stand still.
    void MakeQuiet() {
        Make();
        for (int32_t k :
             {C::kVerifierJoueurDepart, C::kAffichChrono, C::kAffichScore, C::kChuteJoueur, C::kAmbianceVillage})
            StopTimer(k);
        Clear();
    }
    void Event(double n) { Write(aid::AID_GAME_EVENT, QelData(n)); }
    void Ride() { host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*pibuo); }
    std::vector<std::string> Names() const { return host.callNames(e); }
    // Whether a pile holds exactly these values, entry 1 first.
    static bool PileHolds(const QelData& pile, std::initializer_list<QelData> values) {
        if (pile.PileSize() != static_cast<int32_t>(values.size())) return false;
        int32_t k = 1;
        for (const QelData& v : values)
            if (!(*pile.PileAt(k++) == v)) return false;
        return true;
    }
};

}  // namespace chase_test
