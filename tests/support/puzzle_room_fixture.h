#pragma once
// The fixture of the click-puzzle rooms' tests: the room's objects "o1" ... "o<n>", three exits
// of which the first two report a value, a return point, the room's camera, a controller and a
// mount; the calls of the rooms' shared set-up; and the check of their eleven-step noise.
#include <cstdio>
#include <string>
#include <vector>

#include "qel/random.h"
#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace qel::test {

inline constexpr double kPuzzleExitValue1 = 100901, kPuzzleExitValue2 = 100902;

template <class C>
class PuzzleRoomFixture : public RoomFixtureBase<C> {
protected:
    using RoomFixtureBase<C>::host;
    using RoomFixtureBase<C>::e;
    using RoomFixtureBase<C>::Write;
    using RoomFixtureBase<C>::Pile;
    using RoomFixtureBase<C>::Run;
    using RoomFixtureBase<C>::Calls;
    using RoomFixtureBase<C>::Clear;
    using RoomFixtureBase<C>::StopTimer;
    std::string module;
    std::vector<engine::Object*> exits;  // exits[k - 1]: exit k
    engine::Object* returnPoint = nullptr;
    engine::Object* camera = nullptr;
    engine::Object* controller = nullptr;
    engine::Object* mount = nullptr;

    PuzzleRoomFixture(std::string moduleName, int32_t objectCount)
        : RoomFixtureBase<C>(objectCount), module(std::move(moduleName)) {
        for (int32_t k = 1; k <= 3; ++k) exits.push_back(&host.CreateObject("exit" + std::to_string(k)));
        returnPoint = &host.CreateObject("returnPoint");
        camera = &host.CreateObject("camera");
        controller = &host.CreateObject("controller");
        mount = &host.CreateObject("mount");
    }

    // Factory, Init, the world's attributes written, then Activate(flags) as the engine starts a
    // room; `world` writes what a room adds.
    template <class World>
    engine::Element& MakeWith(int32_t flags, World world) {
        e = &host.Spawn(module, Host::GeneratedTable(C::kTableShare), C::kKind, "room", 0);
        e->eventKeyIndex = C::kOnEvent;  // the room's watches report to OnEvent
        Write(aid::AID_OBJECT_PILE, this->ObjectPile());
        Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exits[0]), Obj(*exits[1]), Obj(*exits[2])}));
        Write(aid::AID_RANKING, Pile({QelData(kPuzzleExitValue1), QelData(kPuzzleExitValue2)}));
        Write(aid::AID_4_193, Pile({Obj(*returnPoint)}));
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("shadow1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("shadow2"))}));
        Write(aid::AID_1_185, Obj(*camera));
        Write(aid::AID_CONTROLLER, Obj(*controller));
        world();
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    engine::Element& Make(int32_t flags = 7) {
        return MakeWith(flags, [] {});
    }

    void ClickExit(int32_t k) { host.Click(*exits[k - 1]); }
    bool Meet(const engine::Object& o, double code = 0) {
        return Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code)});
    }
    void Ride() { host.User().attributes[aid::AID_PLAYER_MOUNT] = Obj(*mount); }
    void NotAPlayer() {
        host.SetAnswer("ISPLAYER", [](engine::LpiCall& c) { c[1] = QelData(0.0); });
    }
    void Quiet() {
        StopTimer(C::kGestionBruit);
        StopTimer(C::kTestCamera);
    }

    // The shared opening of OnLoad for a player on foot: the camera at 0.4, then 0.8 by the
    // first preset, and the five preset keys.
    static std::vector<std::string> Opening() {
        std::vector<std::string> out = {"GETUSERSID(empty)",   "ISPLAYER(@user, empty)", "SETCAMERAPOS(0.4)",
                                        "STARTLOGIC(id#15, 2100, -1, empty)", "SHOW3DLABELS(1, 1)",
                                        "SHOW3DLABELS(0, 1)", "SETCAMERAPOS(0.8)"};
        for (int32_t k = 0; k < 5; ++k)
            out.push_back("CHANGEKEYBINDING(" + std::to_string(113 + k) + ", id#" + std::to_string(9 + k) + ")");
        return out;
    }
    // The three exits watched and registered on ClicJeu.
    static std::vector<std::string> ExitWatches() {
        std::vector<std::string> out = {"GETPILESIZE(*, 0, 0)"};
        for (int32_t k = 1; k <= 3; ++k) {
            out.push_back("WATCH(@user, @exit" + std::to_string(k) + ", 0, -1, 1)");
            out.push_back("CALLBACKONEVENT(@exit" + std::to_string(k) + ", 0, 1, id#5, aid:0x100B5, aid:0x100B7)");
        }
        return out;
    }
    // Objects 1 to n registered on ClicObjet, the noise armed.
    static std::vector<std::string> Closing(int32_t controls) {
        std::vector<std::string> out;
        for (int32_t n = 1; n <= controls; ++n)
            out.push_back("CALLBACKONEVENT(@o" + std::to_string(n) + ", 0, 1, id#3, aid:0x100B5, aid:0x100B7)");
        out.push_back("STARTLOGIC(id#16, 5000, -1, empty)");
        return out;
    }

    // Twelve runs of the noise: step k plays sounds[k] at volumes[k] (arguments 1 and 2 at 50,
    // 6 at 1000), the twelfth step 0 again; each re-arms after 6000 + 10 × r ms, unrounded, with
    // draws 0, 32767 and 16384 first.
    void ExpectNoiseCycle(const int32_t (&sounds)[11], const double (&volumes)[11]) {
        const auto fmt = [](double v) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.10g", v);
            return std::string(buf);
        };
        for (int32_t run = 0; run < 12; ++run) {
            SCOPED_TRACE(run);
            const int32_t draw = run == 0 ? 0 : run == 1 ? 32767 : run == 2 ? 16384 : 1000 + run;
            C::QelRandom().Seed(SeedForDraws({draw}));
            Clear();
            Run(C::kGestionBruit);
            const int32_t step = run % 11;
            const double delay = draw * 100.0 / 32767.0 * 10 + 6000;
            EXPECT_THAT(Calls(), ::testing::ElementsAre(
                                     "STOPLOGIC(id#16)",
                                     "SOUNDSTART2(id#" + std::to_string(sounds[step]) + ", 50, 50, " +
                                         fmt(volumes[step]) + ", 0, 0, 1000, empty)",
                                     "STARTLOGIC(id#16, " + fmt(delay) + ", -1, empty)"));
            const double scratch = static_cast<C*>(e->logic())->scratchValue.GetDoubleValue();
            const double expected[] = {6000, 7000, 6500.0152592};
            if (run < 3) {
                EXPECT_NEAR(scratch, expected[run], 1e-6) << "run " << run;
            }
        }
        EXPECT_EQ(static_cast<C*>(e->logic())->noiseIndex.GetDoubleValue(), 1);
    }
};

}  // namespace qel::test
