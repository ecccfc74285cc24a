// The trigger handler as a scene holds it with its own exits, question, answer and seat sound.
#include "room_trigger.h"

#include "scene_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace scene_test;
using qel::test::Obj;
using qel::test::Pile;

namespace {

// Drives one handler with meeting events and checks which way it goes: a question at the first
// exit, a lookup alone at the second, a seat on an object that is no exit. Meet builds the
// three-value event of user, object and code, and the handler looks the object up in the pile of
// exits. The position found decides the rest, so the order in which SetUp fills that pile matters.
class Trigger : public Scene {
protected:
    qel::engine::Object* exit1 = nullptr;
    qel::engine::Object* exit2 = nullptr;
    qel::engine::Object* chair = nullptr;

    void SetUp() override {
        Scene::SetUp();
        exit1 = &host.CreateObject("exit1");
        exit2 = &host.CreateObject("exit2");
        chair = &host.CreateObject("chair");
        host.Write(*e, qel::aid::AID_CLICKABLE_PILE, Pile({Obj(*exit1), Obj(*exit2)}));
        // A known handle, so that the seat test can see it passed as the sound call's last
        // argument and then replaced.
        s().soundHandle = QelData(4.0);
        host.ClearTrace();
    }
    void Meet(const qel::engine::Object& o, double code = 0) {
        Run(C::kDeclenche, {Obj(host.User()), Obj(o), QelData(code)});
    }
};

TEST_F(Trigger, TheFirstExitAsksTheScenesQuestionEveryTimeAndAnotherExitNothing) {
    Meet(*exit1);
    Meet(*exit1);
    Meet(*exit2);
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit1, @exit2], 1000, @exit1, -1) \u2192 [3]=1",
                                     "ASKQUESTION(2707, " + Key(C::kSortirSalle) + ")",
                                     "CHECKPILE([@exit1, @exit2], 1000, @exit1, -1) \u2192 [3]=1",
                                     "ASKQUESTION(2707, " + Key(C::kSortirSalle) + ")",
                                     "CHECKPILE([@exit1, @exit2], 1000, @exit2, -1) \u2192 [3]=2"));
    // The last lookup stays in exitIndex, here 2 for exit2, and the user's parent is still 0:
    // meeting an exit seats nobody.
    EXPECT_EQ(s().exitIndex.GetDoubleValue(), 2);
    EXPECT_EQ(host.User().parent, 0);
}

TEST_F(Trigger, AnyOtherObjectSeatsThePlayerOnItWithTheScenesSoundAndKeepsTheHandle) {
    Meet(*chair);
    // The chair is not in the pile, so the lookup gives 0 and seating follows. The sound is
    // matched by its start only, as the handle it returns is not fixed here.
    EXPECT_THAT(Calls(), ElementsAre("CHECKPILE([@exit1, @exit2], 1000, @chair, -1) \u2192 [3]=0", "HIDE(@user)",
                                     "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @chair)",
                                     "SETPOSITION(@user, 5, 0, -35, 0)",
                                     ::testing::StartsWith("SOUNDSTART2(" + Key(C::kSeatSound) +
                                                           ", 50, 50, 100, 0, 0, 1000, 4) \u2192 [7]="),
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    EXPECT_EQ(host.User().parent, chair->index);
    EXPECT_FALSE(s().soundHandle == QelData(4.0));
    EXPECT_TRUE(s().metObject == Obj(*chair));
}

TEST_F(Trigger, AnEventOfAnotherCodeOrOfFewerThanThreeValuesChangesNothing) {
    Meet(*chair, 1);
    Meet(*exit1, -1);
    // Two values, then none: without a code the event is dropped before the lookup, so even the
    // met object stays empty.
    Run(C::kDeclenche, {Obj(host.User()), Obj(*chair)});
    Run(C::kDeclenche);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_TRUE(s().metObject.IsEmpty());
    EXPECT_FALSE(WithoutSurface(&C::Declenche));
}

}  // namespace
