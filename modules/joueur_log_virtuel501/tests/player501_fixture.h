#pragma once
// The place-501 player, in its place (a plain object holding the players' pile), with twenty
// destinations, three attracting objects whose spots lie 300, 100 and 200 away from the
// avatar, an animation pile of 50 entries (entry k is 100 + k), in identity block 2 with a
// chance factor of 100, at 17:00. It is loaded; its loop has not run yet.
#include "joueur_log_virtuel501.h"
#include "tests/virtual_player_fixture.h"

namespace player501_test {

using P = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::AtHour;
using qel::test::Host;
using qel::test::Kid;
using qel::test::Like;
using qel::test::Member;
using qel::test::Obj;
namespace aid = qel::aid;
namespace vp = qel::shared::virtual_player;

inline constexpr const char* kModule = QEL_MODULE_TEXT;
inline QelData N(double v) { return QelData(v); }

class Player501Test : public qel::test::VirtualPlayerTest<P> {
protected:
    std::vector<Object*> destinations, attractors, spots;

    void SetUp() override { Make(); }

    void Make(int attractorCount = 3) {
        if (e) host.Destroy(*e);
        destinations.clear();
        attractors.clear();
        spots.clear();
        e = &host.Spawn(kModule, Host::GeneratedTable(P::kTableShare), P::kKind, "player", 0);
        std::vector<QelData> places, clickable;
        for (int k = 1; k <= 20; ++k) {
            destinations.push_back(&host.CreateObject("dest" + std::to_string(k)));
            places.push_back(Obj(*destinations.back()));
        }
        const double distances[] = {300, 100, 200};
        for (int k = 0; k < attractorCount; ++k) {
            attractors.push_back(&host.CreateObject("attractor" + std::to_string(k + 1)));
            spots.push_back(&host.CreateObject("spot" + std::to_string(k + 1)));
            host.MoveObject(*spots.back(), distances[k % 3], 0, 0);
            attractors.back()->attributes[aid::AID_1_748] = Obj(*spots.back());
            clickable.push_back(Obj(*attractors.back()));
        }
        Players(0);
        Write(aid::AID_4_193, Pile(places));
        Write(aid::AID_1_507, Obj(room));
        Write(aid::AID_1_192, N(2));
        Write(aid::AID_1_185, N(100));
        Write(aid::AID_CLICKABLE_PILE, Pile(clickable));
        Write(aid::AID_2_111, N(77));
        std::vector<QelData> animations;
        for (int k = 1; k <= 50; ++k) animations.push_back(N(100 + k));
        Write(aid::AID_4_542, Pile(animations));
        host.SetLocalTime(AtHour(17));
        host.Activate(*e, 7);
        Clear();
    }
};

}  // namespace player501_test
