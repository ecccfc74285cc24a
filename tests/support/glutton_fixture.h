#pragma once
// A glutton of any build at the origin: four fruits far off (moved in by each test), its eyelid,
// two eyes and jaw, the four elements its fruits tell, the counter at 3, its fallback object,
// particles for a glutton that has them, and the local user 20000 away. C names its kind, table
// share and OnEvent key.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "creature_test.h"
#include "qel/aids.h"
#include "qel/values.h"

namespace qel::test {

template <class C>
class GluttonTest : public CreatureTest<C> {
protected:
    using CreatureTest<C>::host;
    using CreatureTest<C>::e;
    using CreatureTest<C>::Write;
    using CreatureTest<C>::Run;
    using Element = engine::Element;
    using Object = engine::Object;
    static QelData N(double v) { return QelData(v); }

    Object* fruits[4] = {};
    Object* told[4] = {};
    Object& eyelid = host.CreateObject("eyelid");
    Object& eye1 = host.CreateObject("eye1");
    Object& eye2 = host.CreateObject("eye2");
    Object& jaw = host.CreateObject("jaw");
    Object& counter = host.CreateObject("counter");
    Object& ledge = host.CreateObject("ledge");
    Object& sparks = host.CreateObject("sparks");

    Element& Make(const std::string& module, bool particles, int32_t flags = 7) {
        QelData pile;
        pile.PileClear();
        for (int i = 0; i < 4; ++i) {
            fruits[i] = &host.CreateObject("fruit" + std::to_string(i + 1));
            told[i] = &host.CreateObject("told" + std::to_string(i + 1));
            host.MoveObject(*fruits[i], 90000, 0, 0);
            pile.PileAppend(Obj(*fruits[i]));
        }
        for (Object* o : {&eyelid, &eye1, &eye2, &jaw}) pile.PileAppend(Obj(*o));
        e = &host.Spawn(module, Host::GeneratedTable(C::kTableShare), C::kKind, "glutton", 0);
        e->eventKeyIndex = C::kOnEvent;
        host.MoveObject(host.User(), 20000, 0, 0);
        counter.attributes[aid::AID_1_184] = N(3);
        const std::pair<int32_t, QelData> world[] = {
            {aid::AID_OBJECT_PILE, pile},       {aid::AID_1_192, Obj(*told[0])},
            {aid::AID_1_185, Obj(*told[1])},    {aid::AID_1_184, Obj(*told[2])},   {aid::AID_1_188, Obj(*told[3])},
            {aid::AID_1_723, Obj(counter)},     {aid::AID_1_724, Obj(ledge)},
        };
        for (const auto& [a, v] : world) Write(a, v);
        if (particles) Write(aid::AID_1_507, Obj(sparks));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // Fruit k (1 to 4) at a distance along x.
    void Place(int k, double distance) { host.MoveObject(*fruits[k - 1], distance, 0, 0); }
    bool Touch(const Object& o, double code = 0) { return Run(C::kOnEvent, {Obj(host.User()), Obj(o), N(code)}); }
    double Told(int k) { return told[k - 1]->attributes[aid::AID_TRACKER_SIGNAL].GetDoubleValue(); }
    double Count() { return counter.attributes[aid::AID_1_184].GetDoubleValue(); }
};

}  // namespace qel::test
