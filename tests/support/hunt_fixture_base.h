#pragma once
// Drives a hunt scene through the headless engine with a small world of its own: object n of
// the room is "o<n>" (3 to 5 the celebration effects, 6 the gauge's frame, 7 to 16 its pips, 17
// the film camera, 18 its support, 21 the time-out effect), six hunt objects "h1" ... "h6", three
// exits of which two report a destination, a controller, the room's camera, an arrival point and
// two shadow-light piles.
#include <string>
#include <vector>

#include "qel/values.h"
#include "room_fixture_base.h"
#include "testhost.h"

namespace qel::test {


inline constexpr int32_t kHuntObjects = 21;

// C is the hunt's class; Place gives its module (kModule) and its two exits' destinations
// (kDestination1, kDestination2).

template <class C, class Place>
class HuntFixture : public RoomFixtureBase<C> {
protected:
    using Element = qel::engine::Element;
    using Object = qel::engine::Object;
    std::vector<Object*> huntObjects;  // huntObjects[k - 1]: hunt object k
    std::vector<Object*> exits;        // exits[k - 1]: exit k
    Object* controller = nullptr;
    Object* camera = nullptr;
    Object* arrival = nullptr;

    using Base = RoomFixtureBase<C>;
    using Base::host;
    using Base::e;
    using Base::Write;
    using Base::Pile;
    using Base::StopTimer;
    using Base::CallsOf;
    using Base::Fmt;
    using Base::r;
    HuntFixture() : Base(kHuntObjects) {}

    void SetUp() override {
        for (int32_t k = 1; k <= 6; ++k) huntObjects.push_back(&host.CreateObject("h" + std::to_string(k)));
        for (int32_t k = 1; k <= 3; ++k) exits.push_back(&host.CreateObject("exit" + std::to_string(k)));
        controller = &host.CreateObject("controller");
        camera = &host.CreateObject("camera");
        arrival = &host.CreateObject("arrival");
    }

    // Factory, Init, the world's attributes written, then Activate(flags) as the engine starts a room.
    Element& Make(int32_t flags = 7, int32_t tableSize = C::kTableShare) {
        e = &host.Spawn(Place::kModule, Host::GeneratedTable(tableSize), C::kKind, "hunt", 0);
        e->eventKeyIndex = C::kOnEvent;  // the room's watches report to OnEvent
        Write(qel::aid::AID_OBJECT_PILE, this->ObjectPile());
        std::vector<QelData> hunt;
        for (Object* o : huntObjects) hunt.push_back(Obj(*o));
        Write(qel::aid::AID_4_192, Pile(hunt));
        Write(qel::aid::AID_CLICKABLE_PILE, Pile({Obj(*exits[0]), Obj(*exits[1]), Obj(*exits[2])}));
        Write(qel::aid::AID_RANKING, Pile({QelData(Place::kDestination1), QelData(Place::kDestination2)}));
        Write(qel::aid::AID_4_193, Pile({Obj(*arrival)}));
        Write(qel::aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("light1"))}));
        Write(qel::aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("light2"))}));
        Write(qel::aid::AID_CONTROLLER, Obj(*controller));
        Write(qel::aid::AID_1_494, Obj(*camera));
        if (flags) host.Activate(*e, flags);
        return *e;
    }

    // The hunt count as the room's elements write it.
    void Count(double n) { Write(qel::aid::AID_1_184, QelData(n)); }
    double Member(const QelData& m) const { return m.GetDoubleValue(); }
    // The ambient sound stopped, for tests of the game alone.
    void Quiet() {
        StopTimer(C::kGestionBruit);
        StopTimer(C::kGestionMusiqueAmbiance);
    }
    // The gauge and the win poll stopped, for tests of one sequence at a time.
    void StopPollers() {
        StopTimer(C::kGestionEvenementMidFreq);
        StopTimer(C::kGestionEvenementLoFreq);
    }
    // The labels shown, and the numbers, as their calls.
    std::vector<std::string> Labels() const { return CallsOf("DISPLAYLABEL"); }
    static std::string Label(double slot, double label, double size, double x, double y, double ms) {
        return "DISPLAYLABEL(" + Fmt(slot) + ", no-id, " + Fmt(label) + ", no-id, -100, " + Fmt(size) + ", 16777215, " +
               Fmt(x) + ", " + Fmt(y) + ", 8, " + Fmt(ms) + ")";
    }
    // The page reports.
    std::vector<std::string> Reports() const { return CallsOf("QELLOGTOASP"); }
};

// A room loaded, its ambient sound stopped, its first instruction shown, its trace cleared.
template <class C, class Place>
class LoadedHuntFixture : public HuntFixture<C, Place> {
protected:
    void SetUp() override {
        HuntFixture<C, Place>::SetUp();
        this->Make();
        this->Quiet();
        this->Advance(501);
        this->Clear();
    }
};

}  // namespace qel::test
