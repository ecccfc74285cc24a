// The help of place 10011's yes and no: the guard, the blink, the avatar's move, the raised
// objects raised once and shown, and the re-admission across panels 1 and 3 after 5200 ms.
#include "help10011_fixture.h"

using namespace help10011_test;

namespace {

class Guidance : public Help {
protected:
    void SetUp() override {
        Help::SetUp();
        Make();
        Progress(0, 0);
        Run(C::kInitParam);  // both raised objects hidden 10000 down
        for (int32_t n = 1; n <= 4; ++n) State(n) = QelData(20);
        Clear();
    }
    static std::string Avatar() { return "SETPARENT(@user, @editor)|SETPOSITION(@user, 5, 0, 0, 0)"; }
    bool AvatarMoved() const { return !CallsOf("SETPARENT").empty(); }
};

TEST_F(Guidance, ANoOnlyTakesThePanelBackForItsFixedReadmission) {
    Out(2);
    Press(*noButtons[2]);
    EXPECT_EQ(Num(State(2)), 10);
    EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
    EXPECT_FALSE(AvatarMoved());
    host.FinishAll();
    host.Advance(60199);
    EXPECT_EQ(Num(State(2)), 99);
    host.Advance(1);
    EXPECT_EQ(Num(State(2)), 20);
    // A no on a panel coming out is ignored.
    State(4) = QelData(1);
    Request(4) = QelData(2);
    Press(*noButtons[4]);
    EXPECT_EQ(Num(State(4)), 1);
}

TEST_F(Guidance, AYesOnPanelOneBlinksMovesTheAvatarAndReadmitsPanelThreeAfter5200Ms) {
    State(3) = QelData(999);
    Out(1);
    Press(*yesButtons[1]);
    EXPECT_THAT(CallsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#5, 300, -1, empty)", "STARTLOGIC(id#12, 5200, -1, empty)"));
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @editor)"));
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@user, 5, 0, 0, 0)"));
    EXPECT_EQ(Num(Count(1)), 1);
    EXPECT_EQ(Num(State(3)), 99);
    host.FinishAll();
    host.Advance(5199);
    EXPECT_EQ(Num(State(3)), 99);
    host.Advance(1);
    EXPECT_EQ(Num(State(3)), 20);
    EXPECT_EQ(Num(State(1)), 99);  // its own path: 60200 ms after its slide
}

TEST_F(Guidance, AYesOnPanelThreeOnlyBlinksAndReadmitsPanelOne) {
    Out(3);
    Out(1);  // out and idle: HidePanels takes it back, its end then finds 99
    Press(*yesButtons[3]);
    EXPECT_FALSE(AvatarMoved());
    EXPECT_THAT(CallsOf("SHOW"), IsEmpty());
    EXPECT_EQ(Num(State(1)), 99);
    host.FinishAll();
    EXPECT_FALSE(host.lines("STARTLOGIC(id#4, 60200").size());
    host.Advance(5200);
    EXPECT_EQ(Num(State(1)), 20);
}

TEST_F(Guidance, AYesOnPanelTwoOrFourRaisesItsObjectOnceAndShowsItEachTime) {
    for (int32_t n : {2, 4}) {
        SCOPED_TRACE(n);
        Object& raised = n == 2 ? *raised1 : *raised2;
        const double top = n == 2 ? 100 : 200;
        Out(n);
        Clear();
        Press(*yesButtons[n]);
        EXPECT_EQ(raised.position[1], top);
        EXPECT_TRUE(raised.shown);
        EXPECT_EQ(Num(n == 2 ? r().raisedFlag1 : r().raisedFlag2), 1);
        EXPECT_TRUE(AvatarMoved());
        EXPECT_EQ(Num(Count(n)), 1);
        raised.shown = false;
        Out(n);
        Press(*yesButtons[n]);
        EXPECT_EQ(raised.position[1], top);  // not raised twice
        EXPECT_TRUE(raised.shown);
    }
}

TEST_F(Guidance, WithProgressAYesOnPanelTwoShowsItsObjectWithoutRaisingIt) {
    r().progressEntry2 = QelData(1);
    Out(2);
    Press(*yesButtons[2]);
    EXPECT_EQ(raised1->position[1], 100 - 10000);
    EXPECT_EQ(Num(r().raisedFlag1), 0);
    EXPECT_TRUE(raised1->shown);
    EXPECT_TRUE(AvatarMoved());
    EXPECT_TRUE(Pending(BlinkKey(2)));
}

}  // namespace
