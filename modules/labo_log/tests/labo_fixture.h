#pragma once
// A laboratory on the headless engine, with the local player and another player, an energiser,
// a container holding ingredients and a tracker for the product.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "labo_log.h"
#include "testhost.h"

namespace labo_test {

using C = Clabo_log;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using namespace qel::aid;

inline C& As(Element& e) { return *static_cast<C*>(e.logic()); }
inline QelData Kid(int32_t id) { return QelData(id, IDT_KID); }
// What a trace shows for a key of the laboratory's table.
inline std::string Key(int32_t index) { return "id#" + std::to_string(index); }

// Ingredient kinds of the recipe table.
constexpr int32_t kStone = 501, kHerb = 502, kSalt = 503, kWater = 504, kMedicine = 601;

class Lab : public ::testing::Test {
protected:
    Host host;
    Object& player = host.User();  // the local user
    Object& other = host.CreateObject("other player");
    Object& energiser = host.CreateObject("energiser");
    Object& box = host.CreateObject("container");
    Element* lab = nullptr;

    Lab() {
        energiser.attributes[AID_1_467] = QelData(50.0);
        energiser.attributes[AID_1_433] = QelData(1.0);
        energiser.attributes[AID_1_432] = QelData(300.0);
        host.MoveObject(energiser, 300, 40, 0);
        box.attributes[AID_1_433] = QelData(0.0);
        host.Advance(1000);  // the world's clock reads more than the 0 that means "not started"
    }

    // A laboratory as the world hands it over, activated with 7.
    Element& Make(double rate = 2, const std::string& label = "lab") {
        Element& e = host.create("labo_log", C::kKind, C::kTableSize, 0, label);
        host.Write(e, AID_2_465, QelData(rate));
        host.Write(e, AID_2_240, QelData(1.0));
        host.Write(e, AID_2_451, Obj(box));
        host.Write(e, AID_2_479, QelData(60.0));
        host.Write(e, AID_2_301, QelData(10.0));
        host.Write(e, AID_1_433, QelData(0.0));
        host.Write(e, AID_1_475, QelData(0.0));
        host.Write(e, AID_1_478, QelData(0.0));
        host.Write(e, AID_1_436, QelData(0.0));
        host.Activate(e, 7);
        host.ClearTrace();
        return e;
    }
    void SetUp() override { lab = &Make(); }

    // An action request: object and requester first, the number last.
    void Request(Element& e, double number, const QelData& object = QelData(SITID()), const Object* requester = nullptr) {
        host.Write(e, AID_ACTION_ARG1, object);
        host.Write(e, AID_ACTION_ARG2, Obj(requester ? *requester : player));
        host.Write(e, AID_ACTION, QelData(number));
    }
    void Request(double number, const QelData& object = QelData(SITID()), const Object* requester = nullptr) {
        Request(*lab, number, object, requester);
    }

    // A STARTANIM call in whole: the animation at that index, speed, start, end and arguments 4 and 5,
    // the handle it was handed and its end key.
    std::string Anim(int32_t index, const std::string& moves, const QelData& handle, const std::string& endKey = "empty") {
        return "STARTANIM(" + Key(index) + ", " + moves + ", " + host.Describe(handle) + ", " + endKey + ")";
    }
    double Num(int32_t aid) { return host.read(*lab, aid).GetDoubleValue(); }
    std::vector<std::string> Calls() { return host.calls(lab); }
    std::vector<std::string> Named(const std::string& name) { return host.callsOf(*lab, name); }
    long Count(const std::string& name) { return static_cast<long>(Named(name).size()); }
    // The entries the output window showed.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const std::string& c : Named("SHOWOUTPUTENCENTRY")) out.push_back(c.substr(c.find(", ") + 2, c.find(')') - c.find(", ") - 2));
        return out;
    }
    bool ErrorSoundPlayed() {
        for (const std::string& c : Named("SOUNDSTART"))
            if (c.find(Key(C::kErrorSound) + ",") != std::string::npos) return true;
        return false;
    }

    // Switches the laboratory on, through its energiser when it needs one.
    void SwitchOn() {
        if (!(host.read(*lab, AID_2_465) == QelData(0.0)) && host.read(*lab, AID_1_162) == QelData(SITID()))
            Request(4, Obj(energiser));
        Request(3);
        host.FinishAll();
        host.ClearTrace();
    }

    // A container content of a kind, as TYPEOBJET and COUNT see it.
    Object& Content(const std::string& name, int32_t kind) {
        Object& o = host.CreateObject(name, kind);
        o.kind2 = kind;
        host.SetParent(o, &box);
        return o;
    }

    // Recipe 1: code 2013, threshold 50, stone, herb, herb, salt, making a medicine; recipe 2: code 7,
    // threshold 90, stone, salt, water, water: its pair comes after a single.
    void Recipes() {
        host.Write(*lab, AID_4_454, qel::test::Pile({QelData(2013.0), QelData(7.0)}));
        host.Write(*lab, AID_4_455, qel::test::Pile({QelData(50.0), QelData(90.0)}));
        host.Write(*lab, AID_4_129, qel::test::Pile({Kid(kStone), Kid(kStone)}));
        host.Write(*lab, AID_4_418, qel::test::Pile({Kid(kHerb), Kid(kSalt)}));
        host.Write(*lab, AID_4_419, qel::test::Pile({Kid(kHerb), Kid(kWater)}));
        host.Write(*lab, AID_4_420, qel::test::Pile({Kid(kSalt), Kid(kWater)}));
        host.Write(*lab, AID_4_95, qel::test::Pile({Kid(kMedicine), Kid(kMedicine + 1)}));
        host.Write(*lab, AID_4_352, qel::test::Pile({QelData(71.0), QelData(72.0)}));
    }
};

}  // namespace labo_test
