#pragma once
// Drives the naval-battle match of the build these tests are compiled for: its object pile of
// ten (7 and 8 the players' holders, 9 side A, 10 the first player), the seven hideable objects
// of place 1, and the local user as side B. The sides are plain objects here: the match's writes
// into them are read back from their attributes and from the trace.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "qel/level.h"  // ahead of element_test.h, which uses the binding it declares
#include "qel/values.h"
#include "situation_log_2001203.h"

#include "element_test.h"

namespace match_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = QEL_MODULE_CLASS;
namespace engine = qel::engine;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline int32_t Below(double percent) { return static_cast<int32_t>(percent * 32767 / 100); }
inline int32_t Above(double percent) { return Below(percent) + 1; }

class Match : public qel::test::ElementTest<C> {
protected:
    std::vector<Object*> o{nullptr};      // o[n] is entry n of the object pile
    std::vector<Object*> shown{nullptr};  // shown[n] is entry n of the hideable pile
    Object* sideA = nullptr;
    Object* first = nullptr;

    void SetUp() override {
        std::vector<QelData> objects, hideable;
        for (int n = 1; n <= 10; ++n) {
            o.push_back(&host.CreateObject(n == 9 ? "sideA" : n == 10 ? "first" : "o" + std::to_string(n)));
            objects.push_back(Obj(*o.back()));
        }
        sideA = o[9];
        first = o[10];
        for (int n = 1; n <= 7; ++n) {
            shown.push_back(&host.CreateObject("h" + std::to_string(n)));
            hideable.push_back(Obj(*shown.back()));
        }
        e = &host.Spawn(QEL_MODULE_TEXT, Table(), C::kMatchKind, "match", 0);
        Write(aid::AID_OBJECT_PILE, Pile(objects));
        Write(aid::AID_4_496, Pile(hideable));
    }
    // The world's table: the first build's schedule records hold the keys of the steps they run.
    static std::vector<T_IDINFO> Table() {
        std::vector<T_IDINFO> t = Host::GeneratedTable(C::kMatchTable);
        const std::pair<int32_t, int32_t> same[] = {{C::kScheduleChopeJoueur, C::kChopeJoueur},
                                                    {C::kScheduleLanceChronoPlace, C::kLanceChronoPlace},
                                                    {C::kScheduleDemarreChronoPlace, C::kDemarreChronoPlace},
                                                    {C::kScheduleOnVaStartTir2, C::kOnVaStartTir2},
                                                    {C::kScheduleOnVaStartTir, C::kOnVaStartTir},
                                                    {C::kScheduleFinDePartie2, C::kFinDePartie2}};
        for (const auto& [schedule, step] : same) t[static_cast<size_t>(schedule)].id = t[static_cast<size_t>(step)].id;
        return t;
    }
    void Activate() { host.Activate(*e, 7); }
    // Activated, the players taken 100 ms later; the trace cleared.
    void Taken() {
        Activate();
        Advance(100);
        Clear();
    }
    void Event(double n) { Write(aid::AID_BASIC_SIGNAL, QelData(n)); }
    static double Read(Object& o, int32_t a) { return o.attributes[a].GetDoubleValue(); }
    // The match's writes into plain objects, in order.
    std::vector<std::string> Writes() const {
        std::vector<std::string> out;
        for (const engine::TraceLine& l : host.TraceLines())
            if (l.who == e->label() && l.what.rfind("SetValue(@", 0) == 0) out.push_back(l.what);
        return out;
    }
    // A step scheduled under its key, with the match's timer variable.
    static std::string Step(int32_t stepIndex, double ms) {
        char line[64];
        std::snprintf(line, sizeof line, "STARTLOGIC(id#%d, %.15g, -1, ", stepIndex, ms);
        return line;
    }
};

}  // namespace match_test
