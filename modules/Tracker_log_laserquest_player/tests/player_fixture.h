#pragma once
// Drives a laser-quest player element through the headless engine. The local user's avatar has
// its tracker 54 carrying the element, whose tracker 99 hangs below it; the element carries its
// projectile with the shot effect (tracker 12) and the two blast effects (trackers 11 and 10).
// Two other players and the master are plain objects here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tracker_log_laserquest_player.h"
#include "element_test.h"
#include "qel/values.h"
#include "testhost.h"

namespace player_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CTracker_log_laserquest_player;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_laserquest_player";
inline constexpr int32_t kRelay[] = {aid::AID_TRACKER_SIGNAL, aid::AID_3_185, aid::AID_3_184, aid::AID_3_188,
                                     aid::AID_3_189,          aid::AID_3_190, aid::AID_3_193, aid::AID_REPLAY,
                                     aid::AID_3_186,          aid::AID_3_187};

class Player : public qel::test::ElementTest<C> {
protected:
    Object *tracker54 = nullptr, *projectile = nullptr, *shot = nullptr, *blast1 = nullptr, *blast2 = nullptr;
    Object *master = nullptr, *other1 = nullptr, *other2 = nullptr;

    Object& Child(const std::string& name, Object& parent, int32_t tracker = 0) {
        Object& o = host.CreateObject(name);
        host.SetParent(o, &parent);
        o.tracker = tracker;
        return o;
    }
    Element& Make(bool local = true, int32_t flags = 7) {
        master = &host.CreateObject("master");
        other1 = &host.CreateObject("other1");
        other2 = &host.CreateObject("other2");
        tracker54 = &Child("tracker54", host.User(), 54);
        std::vector<T_IDINFO> table = Host::GeneratedTable(C::kTableShare);
        table[C::kOnValueChanged].id = static_cast<int32_t>(qel::KEY_VALUE_CHANGED);
        e = &host.Spawn(kModule, table, C::kKind, "player", 0);
        Object& self = e->object();
        if (local) {
            host.SetParent(self, tracker54);
            Child("tracker99", self, 99);
        } else {
            Child("tracker99", Child("elsewhere", *tracker54), 99);
        }
        projectile = &Child("projectile", self);
        projectile->shown = false;
        shot = &Child("shot", *projectile);
        Child("tracker12", *shot, 12);
        blast1 = &Child("blast1", *projectile);
        Child("tracker11", *blast1, 11);
        blast2 = &Child("blast2", *projectile);
        Child("tracker10", *blast2, 10);
        Write(aid::AID_1_185, QelData(10));  // points per hit
        Write(aid::AID_1_184, QelData(5));   // points lost
        Write(aid::AID_1_188, QelData(4));   // shot seconds
        Write(aid::AID_1_189, QelData(8));   // player limit
        Write(aid::AID_1_192, QelData(300));
        Write(aid::AID_1_190, QelData(2));
        Write(aid::AID_1_193, QelData(3));
        // Empty slots as the world data gives them (written one by one, each write's change
        // message would take the slots not yet written for scores).
        for (QelData C::*slot : {&C::slot1, &C::slot2, &C::slot3, &C::slot4, &C::slot5, &C::slot6, &C::slot7, &C::slot8,
                                 &C::slot9, &C::slot10})
            r().*slot = QelData(100);
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    // The master's roster and identity, as its publication writes them: the others, then this one.
    void Roster() {
        Write(aid::AID_1_720, Obj(*master));
        Write(aid::AID_OBJECT_PILE, Pile({Obj(*other1), Obj(*other2), Obj(e->object())}));
    }
    // A game under way: the roster, then the master's alert of `seconds` and three players.
    void Playing(double seconds = 30) {
        Roster();
        Write(aid::AID_NET_EVENT, QelData(100 * seconds + 3));
    }

    QelData Lock() {
        QelData v;
        r().CTracker_log::GetValue(QelData(aid::AID_1_623, IDT_AID), v);
        return v;
    }
    // The hunt under way (its handle), to end it as the engine does when it reaches the target.
    int32_t Hunt() const {
        for (const auto& [handle, a] : host.activities)
            if (a.kind == "HUNT") return handle;
        return -1;
    }
};

}  // namespace player_test
