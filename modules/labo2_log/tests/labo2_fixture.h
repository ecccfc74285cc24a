/*
 * Sets up a laboratory with its tracker, particle systems, container and two-row recipe table, and
 * gives the tests short ways to fill it, run it and read what it did. Make writes the attributes
 * before it activates the element, because the scripts read them then, and clears the trace so
 * that a test sees only its own calls. Put and Fill add contents to the shared container, Run
 * writes a request as a player would, and Rates, Named and Alive turn the trace and the objects
 * into lists that can be compared.
 */
#pragma once
// A second laboratory on the headless engine: its tracker and particle systems under its
// object, a container holding a formula object and ingredients, and a recipe table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "labo2_log.h"
#include "testhost.h"

namespace labo2_test {

using C = Clabo2_log;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
using namespace qel::aid;

// The cast is unchecked, so the element must be one that Make created.
inline C& As(Element& e) { return *static_cast<C*>(e.logic()); }
constexpr int32_t kFormula = 1000 + C::kFormulaKind;  // the generated table's id at index 28

class Lab2 : public ::testing::Test {
protected:
    Host host;
    Object& player = host.User();
    Object& box = host.CreateObject("container");
    Object* tracker = nullptr;
    Element* lab = nullptr;

    // The container starts open, so that the first request of a run has something to close.
    Lab2() { box.attributes[AID_1_433] = QelData(1.0); }

    // Particle systems of the given orders under the laboratory's object, after its tracker.
    Element& Make(std::initializer_list<double> particleOrders = {1, 2, 3, 4, 5, 6, 7}, const std::string& label = "lab2") {
        Element& e = host.create("labo2_log", C::kKind, C::kTableSize, 0, label);
        tracker = &host.CreateObject(label + " tracker");
        host.SetParent(*tracker, &e.object());
        int i = 0;
        for (double order : particleOrders) {
            Object& p = host.CreateObject(label + " particles " + std::to_string(++i), qel::KID_SYS_PARTICLES);
            // SortParticles files each system by this number, not by its place under the object,
            // so a test can give any order, gaps and duplicates included.
            p.attributes[AID_1_293] = QelData(order);
            host.SetParent(p, &e.object());
        }
        host.Write(e, AID_2_451, Obj(box));
        host.Write(e, AID_2_301, QelData(5.0));
        host.Write(e, AID_1_433, QelData(0.0));
        host.Write(e, AID_1_557, QelData(0.0));
        // A chance of 100 lets every draw succeed, which makes the jolts certain in the tests.
        host.Write(e, AID_1_340, QelData(100.0));
        host.Write(e, AID_1_240, QelData(1.0));
        // Recipe 1: formula 10 with 21, 22, 23; recipe 2: formula 11 with 21, 21, 24.
        host.Write(e, AID_4_129, qel::test::Pile({QelData(10.0), QelData(11.0)}));
        // Each pile is one column of the table and position k belongs to recipe k: the second
        // entries 21, 21 and 24 make up recipe 2.
        host.Write(e, AID_4_418, qel::test::Pile({QelData(21.0), QelData(21.0)}));
        host.Write(e, AID_4_419, qel::test::Pile({QelData(22.0), QelData(21.0)}));
        host.Write(e, AID_4_420, qel::test::Pile({QelData(23.0), QelData(24.0)}));
        host.Write(e, AID_4_455, qel::test::Pile({QelData(30.0), QelData(80.0)}));
        host.Write(e, AID_4_95, qel::test::Pile({QelData(901, IDT_KID), QelData(902, IDT_KID)}));
        host.Write(e, AID_4_352, qel::test::Pile({QelData(61.0), QelData(62.0)}));
        host.Activate(e, 7);
        // Lets the openInside timer run out, so that it cannot fire in the middle of a test and
        // set running to 0.
        host.Advance(1000);  // the container opens one second after loading
        host.ClearTrace();
        return e;
    }
    void SetUp() override { lab = &Make(); }

    Object& Put(const std::string& name, int32_t kind, int32_t code) {
        Object& o = host.CreateObject(name, kind);
        // This is the code that TYPEOBJET gives farfouille, and that the recipe columns are
        // compared with.
        o.kind2 = code;
        host.SetParent(o, &box);
        return o;
    }
    // The formula object and three ingredients.
    void Fill(int32_t formula, std::initializer_list<int32_t> codes) {
        Put("formula", kFormula, formula).attributes[AID_1_431] = QelData(5.0);
        int i = 0;
        for (int32_t c : codes) Put("ingredient " + std::to_string(++i), 7, c);
    }
    void Run(double level = 100) {
        player.attributes[AID_1_384] = QelData(level);
        // The requester has to be in place first, because writing the action runs Marche at once.
        host.Write(*lab, AID_ACTION_ARG2, Obj(player));
        host.Write(*lab, AID_ACTION, QelData(3.0));
    }
    double Num(int32_t aid) { return host.read(*lab, aid).GetDoubleValue(); }
    double Test() {
        As(*lab).TestIngredient(nullptr);
        return As(*lab).ingredientTest.GetDoubleValue();
    }
    std::vector<std::string> Named(const std::string& name) { return host.callsOf(*lab, name); }
    // Rates given to FXSETPARAM, as "particle:rate", in call order.
    std::vector<std::string> Rates() {
        std::vector<std::string> out;
        for (const std::string& c : Named("FXSETPARAM")) {
            // From "FXSETPARAM(@lab2 particles 7, 0, 40000, -200, -1, -1)" this takes the digit
            // after "particles " and the number between ", 0, " and ", -200", which gives
            // "7:40000". Only one digit is read, so the systems must be numbered below 10.
            const size_t at = c.find("particles ") + 10;
            out.push_back(c.substr(at, 1) + ":" + c.substr(c.find(", 0, ") + 5, c.find(", -200") - c.find(", 0, ") - 5));
        }
        return out;
    }
    std::vector<std::string> Alive() {
        std::vector<std::string> out;
        for (int32_t i : box.children)
            if (host.ObjectAt(i)->alive) out.push_back(host.ObjectAt(i)->name);
        return out;
    }
};

}  // namespace labo2_test
