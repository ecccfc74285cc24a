#pragma once
// Drives the shuttle scene through the headless engine: exits "exit1" ... "exit4" (three with a
// case, one past them) with destination 800 + k and return point "back<k>"; a transfer pile of
// "stop1" (no transfer point), "transfer2" ... "transfer5" and destinations "dest6" ... "dest11";
// four shuttles "shuttle1" ... "shuttle4".
#include <string>
#include <vector>

#include "Tracker_log_situation_200_1_8.h"
#include "exit_scene_fixture.h"
#include "qel/values.h"
#include "testhost.h"

namespace shuttle_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using C = CTracker_log_situation_200_1_8;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_8";
inline constexpr int32_t kExits = 4;  // three cases and one watched object past them

inline std::string Name(const char* prefix, int32_t k) { return prefix + std::to_string(k); }

class Shuttle : public qel::test::ExitSceneFixture<C> {
protected:
    std::vector<Object*> transfer;  // transfer[k - 1]: entry k of the transfer pile
    std::vector<Object*> shuttles;

    Shuttle() : ExitSceneFixture("exit", kExits) {
        transfer.push_back(&host.CreateObject("stop1"));
        for (int32_t k = 2; k <= 5; ++k) transfer.push_back(&host.CreateObject(Name("transfer", k)));
        for (int32_t k = 6; k <= 11; ++k) transfer.push_back(&host.CreateObject(Name("dest", k)));
        for (int32_t k = 1; k <= 4; ++k) shuttles.push_back(&host.CreateObject(Name("shuttle", k)));
    }
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "shuttle", 0);
        e->eventKeyIndex = C::kOnEvent;
        WriteExitWorld(800);
        std::vector<QelData> t, s;
        for (Object* o : transfer) t.push_back(Obj(*o));
        for (Object* o : shuttles) s.push_back(Obj(*o));
        Write(aid::AID_4_192, Pile(t));
        Write(aid::AID_OBJECT_PILE, Pile(s));
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    bool MeetObject(const Object& o, double code = 0) {
        return Run(C::kOnEvent, {Obj(host.User()), Obj(o), QelData(code)});
    }
    bool MeetTransfer(int32_t k) { return MeetObject(*transfer[static_cast<size_t>(k - 1)]); }
    // The progress answer as the page writes it: the pile first, then its signal.
    void Progress(double value) {
        Write(aid::AID_4_30, Pile({QelData(0.0), QelData(value)}));
        Write(aid::AID_3_30, QelData(1.0));
    }
};

// Loaded for a player, the sound cycle and the music unarmed, the trace cleared.
class LoadedShuttle : public Shuttle {
protected:
    void SetUp() override {
        Make();
        StopTimer(C::kGestionBruit);
        StopTimer(C::kGestionMusiqueAmbiance);
        Clear();
    }
};

inline std::string Ask(int32_t question) { return "ASKQUESTION(" + std::to_string(question) + ", id#4)"; }
inline const std::string kProgressReport = "QELLOGTOASP(no-id, 10, 1)";
inline std::vector<std::string> PutOn(const std::string& parent) {
    return {"HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @" + parent + ")",
            "SETPOSITION(@user, 5, 0, 0, 0)", "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"};
}
// One run of the shuttle cycle: each shuttle put back and sent on, the fourth's end running it again.
inline std::vector<std::string> ShuttleCycle() {
    std::vector<std::string> out = {"STOPLOGIC(id#13)"};
    for (int32_t k = 1; k <= 4; ++k) {
        out.push_back(Name("SETPOSITION(@shuttle", k) + ", 5, 0, 0, 0)");
        out.push_back(Name("STARTANIMTRANSLATE2(@shuttle", k) + ", 1, 0, 0, 36, 9, 1, %, " +
                      (k == 4 ? "id#13" : "empty") + ")");
    }
    return out;
}

}  // namespace shuttle_test
