#pragma once
// A ghost of the hunt under the names of the build these tests are compiled for, hanging on its
// fold, with its model (the skull, the vision tracker 41 with three zones and a post, the
// particle trackers 43 and 44), five targets along x, its controller (a plain object holding the
// hunt's piles), the ghost game's tracker with three places, the Pibuo and the point it carries.
// The local user rides nothing. The ghost is loaded (activated), not yet in play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "basic_log_fantomepibuo_200_1_21.h"
#include "draws.h"
#include "element_test.h"
#include "qel/values.h"
#include "testhost.h"

namespace ghost_test {

using G = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;
inline QelData N(double v) { return QelData(v); }
inline QelData None() { return qel::NoObject(); }
inline std::string Key(int32_t index) { return "id#" + std::to_string(index); }

class GhostTest : public qel::test::ElementTest<G> {
protected:
    Object& user = host.User();
    Object& fold = host.CreateObject("fold");
    Object& hunt = host.CreateObject("hunt");
    Object& tracker = host.CreateObject("tracker");
    Object& pibuo = host.CreateObject("pibuo");
    Object& pibuoPoint = host.CreateObject("pibuoPoint");
    Object& otherGhost = host.CreateObject("otherGhost");
    std::vector<Object*> targets, zones;
    Object* skull = nullptr;
    Object* vision = nullptr;
    Object* modeSystem = nullptr;
    Object* hitSystem = nullptr;

    void SetUp() override { Make(); }

    // The ghost, its world and its targets (at x = 100, 200, ... from the ghost at the origin);
    // made again, it replaces the one before.
    void Make(int32_t targetCount = 5) {
        if (e) host.Destroy(*e);
        targets.clear();
        zones.clear();
        e = &host.Spawn(kModule, Host::GeneratedTable(G::kTableShare), G::kKind, "ghost", 0);
        e->eventKeyIndex = G::kOnEvent;
        host.SetParent(e->object(), &fold);
        skull = &Under(e->object(), "skull", Host::id(G::kSkullKind));
        host.MoveObject(*skull, 3, 40, 7);
        vision = &Under(e->object(), "vision");
        vision->tracker = 41;
        for (int k = 1; k <= 3; ++k) zones.push_back(&Under(*vision, "zone" + std::to_string(k), qel::KID_SYS_ZONE));
        Under(*vision, "post", 7);
        Object& modeFx = Under(e->object(), "modeFx");
        modeFx.tracker = 43;
        modeSystem = &Under(modeFx, "modeSystem", qel::KID_SYS_PARTICLES);
        Object& hitFx = Under(e->object(), "hitFx");
        hitFx.tracker = 44;
        hitSystem = &Under(hitFx, "hitSystem", qel::KID_SYS_PARTICLES);
        hitSystem->kept["fx0.1"] = N(60);
        QelData pile;
        pile.PileClear();
        for (int k = 1; k <= targetCount; ++k) {
            targets.push_back(&host.CreateObject("target" + std::to_string(k)));
            host.MoveObject(*targets.back(), 100.0 * k, 0, 0);
            pile.PileAppend(Obj(*targets.back()));
        }
        hunt.attributes[aid::AID_1_511] = N(1);
        hunt.attributes[aid::AID_1_362] = N(0);
        hunt.attributes[aid::AID_4_540] = Pile({Obj(otherGhost), Obj(e->object())});
        hunt.attributes[aid::AID_4_474] = Pile({});
        hunt.attributes[aid::AID_4_436] = Pile({});
        tracker.attributes[aid::AID_4_203] = Pile({Obj(otherGhost), N(0), N(0)});
        user.attributes[aid::AID_PLAYER_MOUNT] = None();
        pibuo.attributes[aid::AID_1_177] = Obj(pibuoPoint);
        Write(aid::AID_CONTROLLER, Obj(hunt));
        Write(aid::AID_1_455, Obj(tracker));
        Write(aid::AID_4_362, pile);
        Write(aid::AID_PLAYER_MOUNT, Obj(pibuo));
        host.Activate(*e, 7);
        Clear();
    }
    Object& Under(Object& parent, const std::string& name, int32_t kind = 0) {
        Object& o = host.CreateObject(name, kind);
        host.SetParent(o, &parent);
        return o;
    }

    void Signal(double n) { Write(aid::AID_BASIC_SIGNAL, N(n)); }
    // Brought into play with the first draw given: the ghost wanders toward that target.
    void Start(double draw = 50) {
        qel::test::SeedDraws(G::QelRandom(), {{draw, draw + 0.01}});
        Signal(G::kStart);
        Clear();
    }
    // A watch event of mode 1 (the player came into a zone) or 2 (went out).
    void WatchEvent(int32_t mode) { host.RaiseWatch(e, mode, 0); }
    // The player seen while the ghost wanders: the pursuit starts.
    void Pursue() {
        Start();
        WatchEvent(1);
        Clear();
    }
    // The running displacement that ends in the method at that index, ended as the engine does
    // when the ghost arrives.
    void Arrive(int32_t endIndex) { Finish(endIndex); }
    void Ride(Object& mount) { user.attributes[aid::AID_PLAYER_MOUNT] = Obj(mount); }

    // The element's calls and its writes into plain objects, in trace order, without results.
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        for (const auto& l : host.TraceLines()) {
            const std::string& w = l.what;
            const std::string name = w.substr(0, w.find('('));
            const bool write = w.rfind("SetValue(@", 0) == 0;
            const bool call = name.size() < w.size() && !name.empty() &&
                              name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == std::string::npos;
            if (l.who == e->label() && (write || call))
                out.push_back(w.substr(0, std::min(w.find(" \u2192"), w.find("  ("))));
        }
        return out;
    }
    // The object a value names, by its name ("-" for none).
    std::string Name(const QelData& v) const {
        const Object* o = v.IsObject() ? host.FindObject(v.GetSITID()) : nullptr;
        return o ? o->name : "-";
    }
    double Mode() { return Num(r().ghostMode); }
    static QelData Pile(std::initializer_list<QelData> entries) { return qel::test::Pile(entries); }
};

}  // namespace ghost_test
