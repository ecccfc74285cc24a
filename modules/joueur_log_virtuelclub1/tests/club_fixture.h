#pragma once
// A club player under the names of the build these tests are compiled for, in its club (a plain
// object holding the players' pile, at the origin), with four spots, an animation pile of 50
// entries (entry k is 100 + k), in identity block 3 with a chance factor of 100, at noon. It is
// loaded; its loop has not run yet.
#include "joueur_log_virtuelclub1.h"
#include "tests/virtual_player_fixture.h"

namespace club_test {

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
#ifdef VIRTUAL_PLAYER_FEMALE
inline constexpr bool kFemale = true;
#else
inline constexpr bool kFemale = false;
#endif

class ClubTest : public qel::test::VirtualPlayerTest<P> {
protected:
    Object& asker = host.CreateObject("asker");
    std::vector<Object*> destinations;

    void SetUp() override { Make(); }

    void Make() {
        if (e) host.Destroy(*e);
        destinations.clear();
        e = &host.Spawn(kModule, Host::GeneratedTable(P::kTableShare), P::kKind, "player", 0);
        std::vector<QelData> places;
        for (int k = 1; k <= 4; ++k) {
            destinations.push_back(&host.CreateObject("dest" + std::to_string(k)));
            places.push_back(Obj(*destinations.back()));
        }
        Players(0);
        Write(aid::AID_4_193, Pile(places));
        Write(aid::AID_1_507, Obj(room));
        Write(aid::AID_1_192, N(3));
        Write(aid::AID_1_185, N(100));
        std::vector<QelData> animations;
        for (int k = 1; k <= 50; ++k) animations.push_back(N(100 + k));
        Write(aid::AID_4_542, Pile(animations));
        host.SetLocalTime(AtHour(12));
        host.Activate(*e, 7);
        Clear();
    }
    // Brought into the club with a given slot drawn (entering at its first chance, at noon).
    void Enter(double slotDraw = 50) {
        Draws({{0, 49}, At(slotDraw), kAny});
        RunLoop();
        Clear();
    }
    // Moved away from the club's origin, so that it dances unless a draw sends it walking.
    void AwayFromTheOrigin() { host.MoveObject(e->object(), 400, 0, 300); }
};

}  // namespace club_test
