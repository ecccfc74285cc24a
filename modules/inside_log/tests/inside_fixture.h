#pragma once
// A container interior on the headless engine, with its owner, the local player and his take
// effects, and things to put in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "inside_log.h"
#include "testhost.h"

namespace inside_test {

using C = Cinside_log;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using namespace qel::aid;

inline C& As(Element& e) { return *static_cast<C*>(e.logic()); }

constexpr int32_t kChest = 77;
constexpr int32_t kSaleOwner = 1000 + C::kSaleClass;  // the generated table's id at index 27

class Interior : public ::testing::Test {
protected:
    Host host;
    Object& player = host.User();  // the local user
    Object& other = host.CreateObject("other player");
    Object& chest = host.CreateObject("chest", kChest);
    Object& thing = host.CreateObject("thing");
    Object& firstEffect = host.CreateObject("take effect");
    Object& secondEffect = host.CreateObject("put effect");
    Element* inside = nullptr;

    Interior() {
        player.attributes[AID_1_185] = Obj(firstEffect);
        player.attributes[AID_1_192] = Obj(secondEffect);
        player.attributes[AID_1_293] = QelData(5.0);
    }

    // An interior of `owner`, open or closed as the world hands it over, with room for three.
    Element& Make(double open = 0, Object* owner = nullptr, const std::string& label = "inside", double y = 0) {
        Element& e = host.create("inside_log", C::kKind, C::kTableSize, 0, label);
        e.object().scale[0] = 2;
        e.object().scale[1] = 3;
        e.object().scale[2] = 4;
        host.MoveObject(e.object(), 0, y, 0);
        host.SetParent(e.object(), owner ? owner : &chest);  // UPDATEPARENT gives it as AID_1_358
        host.Write(e, AID_1_433, QelData(open));
        host.Write(e, AID_2_471, QelData(3.0));
        host.Write(e, AID_1_240, QelData(1.0));
        host.Activate(e, 7);
        host.ClearTrace();
        return e;
    }
    void SetUp() override { inside = &Make(); }

    void Request(double number, const QelData& element = QelData(SITID()), const Object* acting = nullptr) {
        host.Write(*inside, AID_ACTION_ARG1, element);
        host.Write(*inside, AID_ACTION_ARG2, Obj(acting ? *acting : player));
        host.Write(*inside, AID_ACTION, QelData(number));
    }
    // Opens the interior to the end of its animation.
    void OpenFully() {
        Request(10);
        host.FinishAll();
        host.ClearTrace();
    }
    Object& Content(const std::string& name, int32_t kind = 0) {
        Object& o = host.CreateObject(name, kind);
        host.SetParent(o, &inside->object());
        return o;
    }

    double Num(int32_t aid) { return host.read(*inside, aid).GetDoubleValue(); }
    double State() { return As(*inside).openingState.GetDoubleValue(); }
    std::vector<std::string> Calls() { return host.calls(inside); }
    std::vector<std::string> Named(const std::string& name) { return host.callsOf(*inside, name); }
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const std::string& c : Named("SHOWOUTPUTENCENTRY"))
            out.push_back(c.substr(c.find(", ") + 2, c.find(')') - c.find(", ") - 2));
        return out;
    }
    long ErrorSounds() {
        long n = 0;
        for (const std::string& c : Named("SOUNDSTART")) n += c.rfind("SOUNDSTART(id#31,", 0) == 0;
        return n;
    }
};

}  // namespace inside_test
