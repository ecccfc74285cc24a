#pragma once
// Drives the fireworks show through the headless engine: its object pile of 38 objects (p1 the
// camera's object, p2 to p22 the salvos' emitters, p36 to p38 their lights) and its outside events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qel/level.h"  // ahead of element_test.h, which uses the binding it declares
#include "qel/values.h"
#include "situation_log_30011artifice.h"

#include "element_test.h"

namespace show_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = Csituation_log_30011artifice;
using qel::engine::Element;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "situation_log_30011artifice";

class Show : public qel::test::ElementTest<C> {
protected:
    void SetUp() override {
        std::vector<QelData> objects;
        for (int n = 1; n <= 38; ++n) objects.push_back(Obj(host.CreateObject("p" + std::to_string(n))));
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kShowTable), C::kShowKind, "show", 0);
        Write(aid::AID_OBJECT_PILE, Pile(objects));
    }
    void Loaded() {
        host.Activate(*e, 7);
        Clear();
    }
    void Event(double n) { Write(aid::AID_BASIC_SIGNAL, QelData(n)); }
    // The rates given to one emitter, in order.
    std::vector<std::string> Rates(int32_t entry) const {
        const std::string head = "FXSETPARAM(@p" + std::to_string(entry) + ", 0, ";
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind(head, 0) == 0) out.push_back(c.substr(head.size(), c.find(',', head.size()) - head.size()));
        return out;
    }
};

}  // namespace show_test
