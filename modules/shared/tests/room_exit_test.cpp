// The room form of leaving as a room holds it: the answer with and without a stay step, and
// the stay that puts the player back at the exit's return point.
#include "room_exit.h"

#include "scene_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace scene_test;
using qel::test::Obj;
using qel::test::Pile;

namespace {

class RoomExit : public Scene {
protected:
    qel::engine::Object* back1 = nullptr;
    qel::engine::Object* back2 = nullptr;

    void SetUp() override {
        Scene::SetUp();
        back1 = &host.CreateObject("back1");
        back2 = &host.CreateObject("back2");
        host.Write(*e, qel::aid::AID_RANKING, Pile({QelData(31.0), QelData(32.0)}));
        host.Write(*e, qel::aid::AID_4_193, Pile({Obj(*back1), Obj(*back2)}));
        s().exitIndex = QelData(2.0);
        host.ClearTrace();
    }
    static std::vector<std::string> StayCalls(const std::string& point) {
        return {"HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @" + point + ")",
                "SETPOSITION(@user, 5, 0, 0, 0)", "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"};
    }
};

enum class Outcome { Leave, Stay, Nothing };
struct Answer {
    const char* name;
    std::vector<QelData> block;
    Outcome withStay;  // the room form without a stay step does nothing where this stays
};
// By the answer's whole part; a block without a value is no answer at all.
const Answer kAnswers[] = {
    {"1", {QelData(1.0)}, Outcome::Leave},       {"1.7", {QelData(1.7)}, Outcome::Leave},
    {"0", {QelData(0.0)}, Outcome::Stay},        {"0.9", {QelData(0.9)}, Outcome::Stay},
    {"-0.5", {QelData(-0.5)}, Outcome::Stay},    {"an empty value", {QelData()}, Outcome::Stay},
    {"2", {QelData(2.0)}, Outcome::Nothing},     {"-1", {QelData(-1.0)}, Outcome::Nothing},
    {"no value", {}, Outcome::Nothing},
};

TEST_F(RoomExit, TheAnswerLeavesOnOneStaysOnZeroAndOtherwiseDoesNothing) {
    for (const Answer& a : kAnswers) {
        SCOPED_TRACE(a.name);
        for (bool withStay : {true, false}) {
            SCOPED_TRACE(withStay ? "with a stay step" : "without a stay step");
            host.ClearTrace();
            s().destination = QelData(5.0);
            Run(withStay ? C::kSortirSalle : C::kSortirSalleSansRetour, a.block);
            const Outcome outcome = !withStay && a.withStay == Outcome::Stay ? Outcome::Nothing : a.withStay;
            switch (outcome) {
                case Outcome::Leave:
                    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 32)"));
                    EXPECT_EQ(s().destination.GetDoubleValue(), 32.0);
                    break;
                case Outcome::Stay:
                    EXPECT_EQ(Calls(), StayCalls("back2"));
                    EXPECT_EQ(s().destination.GetDoubleValue(), 5.0);
                    break;
                case Outcome::Nothing:
                    EXPECT_THAT(Calls(), IsEmpty());
                    EXPECT_EQ(s().destination.GetDoubleValue(), 5.0);
                    break;
            }
        }
    }
}

// A block without the answer: no answer by default, a no where the room reads it empty; with a
// value both forms answer alike.
TEST_F(RoomExit, AnAnswerWithoutItsValueDoesNothingOrReadsAsANo) {
    for (const bool readsEmpty : {false, true}) {
        SCOPED_TRACE(readsEmpty ? "read empty" : "no answer");
        for (const bool withBlock : {true, false}) {
            SCOPED_TRACE(withBlock ? "an empty block" : "no block");
            host.ClearTrace();
            s().destination = QelData(5.0);
            if (withBlock)
                Run(readsEmpty ? C::kSortirSalleVide : C::kSortirSalle, {});
            else if (readsEmpty)
                EXPECT_TRUE(s().SortirSalleVide(nullptr));
            else
                EXPECT_TRUE(s().SortirSalle(nullptr));
            EXPECT_EQ(Calls(), readsEmpty ? StayCalls("back2") : std::vector<std::string>{});
            EXPECT_EQ(s().destination.GetDoubleValue(), 5.0);
        }
    }
    for (const Answer& a : kAnswers) {
        if (a.block.empty()) continue;
        SCOPED_TRACE(a.name);
        host.ClearTrace();
        Run(C::kSortirSalle, a.block);
        const std::vector<std::string> byDefault = Calls();
        host.ClearTrace();
        Run(C::kSortirSalleVide, a.block);
        EXPECT_EQ(Calls(), byDefault);
    }
    EXPECT_FALSE(WithoutSurface(&C::SortirSalleVide));
}

TEST_F(RoomExit, TheStayRunsThroughTheVirtualTableAsTheRoomsOwnMethod) {
    // The answer runs the stay at the key's own slot: a run by key does the same.
    Run(C::kSortirSalle, {QelData(0.0)});
    const std::vector<std::string> byAnswer = Calls();
    host.ClearTrace();
    Run(C::kPasSortir);
    EXPECT_EQ(Calls(), byAnswer);
    EXPECT_EQ(host.User().parent, back2->index);
    EXPECT_EQ(s().returnPoint, Obj(*back2));
    EXPECT_TRUE(host.User().shown);
}

struct StayCase {
    double exitIndex;
    const char* point;  // null: no return point, nothing moves
};

TEST_F(RoomExit, TheStayUsesTheWholePartOfTheExitAndMovesNothingForAnExitWithoutReturnPoint) {
    const StayCase cases[] = {{1, "back1"}, {2, "back2"}, {2.9, "back2"}, {0, nullptr},
                              {-1, nullptr}, {0.5, nullptr}, {3, nullptr}};
    for (const StayCase& k : cases) {
        SCOPED_TRACE(k.exitIndex);
        host.SetParent(host.User(), nullptr);
        s().exitIndex = QelData(k.exitIndex);
        s().returnPoint = QelData(77.0);
        host.ClearTrace();
        Run(C::kPasSortir);
        if (k.point) {
            EXPECT_EQ(Calls(), StayCalls(k.point));
            EXPECT_EQ(host.ObjectAt(host.User().parent)->name, k.point);
        } else {
            EXPECT_THAT(Calls(), IsEmpty());
            EXPECT_EQ(host.User().parent, 0);
            EXPECT_EQ(s().returnPoint.GetDoubleValue(), 77.0);
        }
    }
}

TEST_F(RoomExit, AYesWhoseExitNamesNoDestinationReportsNothing) {
    s().exitIndex = QelData(3.0);
    s().destination = QelData(5.0);
    Run(C::kSortirSalle, {QelData(1.0)});
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(s().destination.GetDoubleValue(), 5.0);
}

TEST_F(RoomExit, WithoutASurfaceNeitherRoutineRuns) {
    EXPECT_FALSE(WithoutSurface(&C::SortirSalle));
    EXPECT_FALSE(WithoutSurface(&C::PasSortir));
    EXPECT_THAT(Calls(), IsEmpty());
}

// Meeting the exits with the scene's own question: only a meeting (code 0) with exit 1 asks,
// every one again; an event of fewer than three values changes nothing.
TEST_F(RoomExit, MeetingTheFirstExitAsksTheScenesOwnQuestionEveryTime) {
    qel::engine::Object* way = &host.CreateObject("way");
    qel::engine::Object* door = &host.CreateObject("door");
    host.Write(*e, qel::aid::AID_CLICKABLE_PILE, Pile({Obj(*way), Obj(*door)}));
    const QelData user = Obj(host.User());
    const struct {
        const char* name;
        std::vector<QelData> block;
        double exitIndex;
        bool asks;
    } cases[] = {
        {"exit 1", {user, Obj(*way), QelData(0.0), QelData(0.0)}, 1, true},
        {"exit 1 again", {user, Obj(*way), QelData(0.0)}, 1, true},
        {"exit 2", {user, Obj(*door), QelData(0.0)}, 2, false},
        {"no exit", {user, user, QelData(0.0)}, 0, false},
        {"exit 1, code 1", {user, Obj(*way), QelData(1.0)}, 9, false},
        {"two values", {user, Obj(*way)}, 9, false},
        {"none", {}, 9, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        s().exitIndex = QelData(9.0);
        host.ClearTrace();
        Run(C::kRencontre, k.block);
        EXPECT_EQ(s().exitIndex.GetDoubleValue(), k.exitIndex);
        if (k.asks)
            EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@way, @door], 1000, @way, -1) \u2192 [3]=1", "ASKQUESTION(2707, " +
                                                                                            Key(C::kSortirSalle) + ")"));
        else if (k.exitIndex == 9)
            EXPECT_THAT(Calls(), IsEmpty());
        else
            EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE(")));
    }
    EXPECT_FALSE(WithoutSurface(&C::Rencontre));
}

// A room reading a short event's missing values empty: no object is the empty object, looked up
// like any other and found nowhere; no code is code 0, a meeting. A full event is met alike in
// both forms.
class ShortMeeting : public RoomExit {
protected:
    qel::engine::Object* way = nullptr;
    qel::engine::Object* door = nullptr;
    QelData user;

    void SetUp() override {
        RoomExit::SetUp();
        way = &host.CreateObject("way");
        door = &host.CreateObject("door");
        host.Write(*e, qel::aid::AID_CLICKABLE_PILE, Pile({Obj(*way), Obj(*door)}));
        user = Obj(host.User());
        host.ClearTrace();
    }
    std::string Ask() const { return "ASKQUESTION(2707, " + Key(C::kSortirSalle) + ")"; }
    static std::string LookUp(const std::string& object, int found) {
        return "CHECKPILE([@way, @door], 1000, " + object + ", -1) \u2192 [3]=" + std::to_string(found);
    }
};

TEST_F(ShortMeeting, AShortEventIsNoEventOrAMeetingWithWhatItHolds) {
    const struct {
        const char* name;
        std::vector<QelData> block;
        bool full;            // three values: both forms meet it
        QelData met;          // the object held for the lookup
        const char* object;   // and as the trace shows it
        int found;
    } cases[] = {
        {"exit 1, code 0", {user, Obj(*way), QelData(0.0)}, true, Obj(*way), "@way", 1},
        {"exit 2, code 0", {user, Obj(*door), QelData(0.0)}, true, Obj(*door), "@door", 2},
        {"exit 1, no code", {user, Obj(*way)}, false, Obj(*way), "@way", 1},
        {"exit 2, no code", {user, Obj(*door)}, false, Obj(*door), "@door", 2},
        {"no object", {user}, false, QelData(), "empty", 0},
        {"no value", {}, false, QelData(), "empty", 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        for (const bool readsEmpty : {false, true}) {
            SCOPED_TRACE(readsEmpty ? "read empty" : "no event");
            s().exitIndex = QelData(9.0);
            s().metObject = QelData(77.0);
            host.ClearTrace();
            Run(readsEmpty ? C::kRencontreVide : C::kRencontre, k.block);
            if (!readsEmpty && !k.full) {
                EXPECT_THAT(Calls(), IsEmpty());
                EXPECT_EQ(s().exitIndex.GetDoubleValue(), 9.0);
                EXPECT_EQ(s().metObject.GetDoubleValue(), 77.0);
                continue;
            }
            std::vector<std::string> calls{LookUp(k.object, k.found)};
            if (k.found == 1) calls.push_back(Ask());
            EXPECT_EQ(Calls(), calls);
            EXPECT_EQ(s().exitIndex.GetDoubleValue(), k.found);
            EXPECT_EQ(s().metObject, k.met);
        }
    }
    host.ClearTrace();
    s().exitIndex = QelData(9.0);
    EXPECT_TRUE(s().RencontreVide(nullptr));
    EXPECT_EQ(s().exitIndex.GetDoubleValue(), 0.0);
    EXPECT_THAT(Calls(), ElementsAre(LookUp("empty", 0)));
    EXPECT_FALSE(WithoutSurface(&C::RencontreVide));
}

// Asking once: a short event reads empty too, and only a meeting at the asking exit marks the
// question pending; while it is pending nothing is looked up.
TEST_F(ShortMeeting, AskingOnceAShortEventWithNoObjectMarksNothingPending) {
    Run(C::kRencontreUneFoisVide, {user});
    EXPECT_THAT(Calls(), ElementsAre(LookUp("empty", 0)));
    EXPECT_EQ(s().meetingPending.GetDoubleValue(), 0.0);
    EXPECT_EQ(s().exitIndex.GetDoubleValue(), 0.0);

    host.ClearTrace();
    Run(C::kRencontreUneFoisVide, {});
    EXPECT_THAT(Calls(), ElementsAre(LookUp("empty", 0)));
    EXPECT_EQ(s().meetingPending.GetDoubleValue(), 0.0);

    host.ClearTrace();
    Run(C::kRencontreUneFoisVide, {user, Obj(*way)});
    EXPECT_EQ(Calls(), (std::vector<std::string>{LookUp("@way", 1), Ask()}));
    EXPECT_EQ(s().meetingPending.GetDoubleValue(), 1.0);

    host.ClearTrace();
    Run(C::kRencontreUneFoisVide, {user, Obj(*way)});
    Run(C::kRencontreUneFoisVide, {user});
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(s().meetingPending.GetDoubleValue(), 1.0);
    EXPECT_FALSE(WithoutSurface(&C::RencontreUneFoisVide));
}

}  // namespace
