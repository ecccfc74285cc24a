#pragma once
// The world of an exit-question scene as its tests give it: watched exits "<prefix>1" ... with
// destination base + k and return point "back<k>" for exit k, two shadow-light piles and a
// controller; the player meeting an exit and answering the scene's question.
//
//   class Scene : public qel::test::ExitSceneFixture<C> {
//       Scene() : ExitSceneFixture("exit", 9) {}
//       void Make() { e = &host.Spawn(...); WriteExitWorld(900); host.Activate(*e, 7); }
//   };
#include <string>
#include <vector>

#include "room_fixture_base.h"

namespace qel::test {

template <class C>
class ExitSceneFixture : public RoomFixtureBase<C> {
protected:
    using RoomFixtureBase<C>::host;
    using RoomFixtureBase<C>::e;
    std::vector<engine::Object*> exits;
    std::vector<engine::Object*> backs;

    ExitSceneFixture(const std::string& prefix, int32_t count) : RoomFixtureBase<C>(0) {
        for (int32_t k = 1; k <= count; ++k) {
            exits.push_back(&host.CreateObject(prefix + std::to_string(k)));
            backs.push_back(&host.CreateObject("back" + std::to_string(k)));
        }
    }
    void WriteExitWorld(double destinationBase) {
        std::vector<QelData> x, d, b;
        for (size_t k = 0; k < exits.size(); ++k) {
            x.push_back(Obj(*exits[k]));
            d.push_back(QelData(destinationBase + static_cast<double>(k + 1)));
            b.push_back(Obj(*backs[k]));
        }
        this->Write(aid::AID_CLICKABLE_PILE, this->Pile(x));
        this->Write(aid::AID_RANKING, this->Pile(d));
        this->Write(aid::AID_4_193, this->Pile(b));
        this->Write(aid::AID_SHADOW_LIGHTS_1, this->Pile({Obj(host.CreateObject("shadow1"))}));
        this->Write(aid::AID_SHADOW_LIGHTS_2, this->Pile({Obj(host.CreateObject("shadow2"))}));
        this->Write(aid::AID_CONTROLLER, Obj(host.CreateObject("controller")));
    }
    bool Meet(int32_t exit, double code = 0) {
        return this->Run(C::kOnEvent,
                         {Obj(host.User()), Obj(*exits[static_cast<size_t>(exit - 1)]), QelData(code)});
    }
    bool Answer(double a) { return this->Run(C::kSortir, {QelData(a)}); }
    // The exit pile as the trace shows it.
    std::string ExitPile() const {
        std::string out = "[";
        for (size_t k = 0; k < exits.size(); ++k) out += (k ? ", @" : "@") + exits[k]->name;
        return out + "]";
    }
};

}  // namespace qel::test
