// The room's loading and its shared scene routines: the save pile, the camera presets and test,
// the view's return, the leave answer, the player's placement and the hand-over signal.
#include "chain_fixture.h"

using namespace chain_test;

namespace {

std::vector<double> Numbers(const QelData& pile) { return qel::test::PileNumbers(pile); }

// The tests call Make themselves, because several must write piles or members before the room is
// activated.
class Load : public Chain {};

TEST_F(Load, OnLoadPreparesTheMachineInItsOrder) {
    // The room is made without running its loading, so the pile below is in place when OnLoad
    // reads its size.
    Make(0);
    // A third entry beside the two exits shows that the registration follows the pile's real size
    // and not a fixed number.
    Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exits[0]), Obj(*exits[1]), Obj(host.CreateObject("lookout"))}));
    Clear();
    host.Activate(*e, 2);  // OnLoad only
    std::vector<std::string> expected = {
        "GETUSERSID(empty)",
        "SETCAMERAPOS(0.8)",
        "ISPLAYER(@user, 99)",
        "SETFRICTION(@user, -3, 0, 0, 0)",
        "SETSHADOWLIGHTS([@shadow1], [@shadow2])",
    };
    // These effects all start at 0. @o35 is the one the fuse raises to 10000 when lit and sets
    // back to 0 on its reset.
    for (int32_t n : {22, 23, 26, 34, 35}) expected.push_back("FXSETPARAM(" + O(n) + ", 0, 0, -9999, -9999, -9999)");
    expected.push_back("STARTANIMROTATE(@o16, 1, 0, 0, -35, 1, 0.1, 1, 1, %, empty)");
    expected.push_back("STARTANIMROTATE(@o29, 0, 0, 1, -90, 1, 0.1, 2, 1, %, empty)");
    expected.push_back("STARTANIMROTATE(@o40, 0, 1, 0, -20, 1, 0.1, 2, 1, %, empty)");
    expected.push_back("GETPILESIZE([@exit1, @exit2, @lookout], 0, 0)");
    // Three clickable objects, then objects 1 to 6: nine pairs, each watch before its callback.
    for (const std::string o : {"@exit1", "@exit2", "@lookout", "@o1", "@o2", "@o3", "@o4", "@o5", "@o6"}) {
        // The watch and the callback are made in pairs, object by object, and not as one run of
        // watches followed by one of callbacks.
        expected.push_back("WATCH(@user, " + o + ", 0, -1, 1)");
        expected.push_back("CALLBACKONEVENT(" + o + ", 0, 1, id#4, aid:0x100B5, aid:0x100B7)");
    }
    expected.push_back("QELLOGTOASP(no-id, 10, 1)");
    for (const std::string t : {"id#61, 5000", "id#5, 103", "id#6, 993", "id#7, 1987"})
        expected.push_back("STARTLOGIC(" + t + ", -1, empty)");
    // The expected texts hold % where a value may vary, so they are turned into Like patterns
    // instead of being compared literally.
    std::vector<::testing::Matcher<const std::string&>> like;
    for (const std::string& x : expected) like.push_back(Like(x));
    EXPECT_THAT(Calls(), ElementsAreArray(like));
    // The turn of -90 leads to -135, so the member began at -45, the right position. The wheel
    // likewise goes from 0, where it is aimed, to -20: loading turns both away from their
    // solution.
    EXPECT_EQ(Num(r().balanceAngle), -135);
    EXPECT_EQ(Num(r().fuseWheelAngle), -20);
    // The loop over objects 1 to 6 leaves its counter one past the last.
    EXPECT_EQ(Num(r().loopIndex), 7);
    EXPECT_EQ(Num(r().pileSize), 3);
    EXPECT_EQ(r().userAvatar, Obj(host.User()));
    // Three pile entries and six machine objects give nine; the two exits alone would give eight.
    EXPECT_EQ(host.clicks.size(), 9u);
    EXPECT_EQ(host.watches.size(), 9u);
}

TEST_F(Load, WithoutClickableObjectsOnlyObjectsOneToSixAreRegistered) {
    Make(0);
    Write(aid::AID_CLICKABLE_PILE, Pile({}));
    host.Activate(*e, 7);
    // An empty pile adds no pair, and the six machine objects are registered regardless of it.
    EXPECT_THAT(CallsOf("WATCH"), SizeIs(6));
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(6));
}

TEST_F(Load, ASecondLoadingTurnsTheBalanceAndTheWheelAgainAndRegistersAgain) {
    Make();
    r().ResetActivation();
    Clear();
    host.Activate(*e, 2);
    // Loading adds its turns to the stored angles and does not set them: -135 - 90 = -225 and -20
    // - 20 = -40.
    EXPECT_EQ(Num(r().balanceAngle), -225);
    EXPECT_EQ(Num(r().fuseWheelAngle), -40);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), SizeIs(3));
    // Eight are the two exits and the six machine objects, registered once more in full.
    EXPECT_THAT(CallsOf("CALLBACKONEVENT"), SizeIs(8));
    EXPECT_THAT(CallsOf("QELLOGTOASP"), SizeIs(1));
}

// ---------------------------------------------------------------- the save pile

TEST_F(Load, ActivationRebuildsTheSavePileAndOnSaveWritesTheSixValues) {
    Make(0);
    // Seven entries, one more than the room saves: an activation that only overwrote the first six
    // would leave a 9 behind.
    r().savePile = Pile({QelData(9.0), QelData(9.0), QelData(9.0), QelData(9.0), QelData(9.0), QelData(9.0),
                         QelData(9.0)});
    // A value other than 0 makes the last entry recognisable in the rebuilt pile.
    r().cameraAttached = QelData(1.0);
    Clear();
    host.Activate(*e, 4);  // LogicActivate only
    EXPECT_THAT(Calls(), ElementsAre("CLEANPILE([9, 9, 9, 9, 9, 9, 9])"));
    // Added in front, the last value first: the pile reads in OnSave's order.
    EXPECT_THAT(Numbers(r().savePile), ElementsAre(2, 0.8, 0.4, 0.4, 0.8, 1));
    // Changed from 1, so the final 0 can only come from OnSave reading the member again.
    r().cameraAttached = QelData(0.0);
    r().savePile = Pile({});
    Clear();
    Run(C::kOnSave);
    // The pile starts empty and each index is one past its current size, so every call appends.
    // Another order would write beyond the end.
    EXPECT_THAT(CallsOf("SETPILEINDEX"),
                ElementsAre("SETPILEINDEX([], 1, 2)", "SETPILEINDEX([2], 2, 0.8)", "SETPILEINDEX([2, 0.8], 3, 0.4)",
                            "SETPILEINDEX([2, 0.8, 0.4], 4, 0.4)", "SETPILEINDEX([2, 0.8, 0.4, 0.4], 5, 0.8)",
                            "SETPILEINDEX([2, 0.8, 0.4, 0.4, 0.8], 6, 0)"));
    EXPECT_THAT(Numbers(r().savePile), ElementsAre(2, 0.8, 0.4, 0.4, 0.8, 0));
}

// ---------------------------------------------------------------- camera presets and test

TEST_F(Load, CameraF2AppliesTheNewOnFootValueOnceAndF5ItsOwn) {
    Make();
    Walk();
    Clear();
    Run(C::kCameraF2);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(0.8)"));  // 0.8 differs from the 0.4 applied
    EXPECT_EQ(Num(r().cameraPositionOnFoot), 0.8);
    EXPECT_EQ(Num(r().cameraPositionMounted), 0.4);
    EXPECT_EQ(Num(r().appliedCameraPosition), 0.8);
    Clear();
    // The applied value is already 0.8, so a second press has nothing to change and makes no call.
    Run(C::kCameraF2);
    EXPECT_THAT(Calls(), IsEmpty());
    Ride();
    Run(C::kCameraF5);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(1)"));
    // F5 puts its value in cameraPosition, a member apart from the on-foot and mounted ones
    // checked above.
    EXPECT_EQ(Num(r().cameraPosition), 1);
}

TEST_F(Load, AFixedPresetAfterAnotherResetsFirstAndCameraF2EndsIt) {
    Make();
    Ride();
    Clear();
    Run(C::kCameraF3);
    // While riding the camera is attached to the mount. No reset with empty comes first, because
    // no fixed preset was active before.
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @mount)", "SETPOSITION(@camera, 5, 0, 140, 25)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)"));
    Walk();
    Clear();
    Run(C::kCameraF6);
    // On foot the parent is the player. The SETCAMERA with empty objects now comes before the new
    // view, since the view of F3 is still in force.
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@camera, @user)", "SETPOSITION(@camera, 5, 50, 100, 150)",
                                     "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)",
                                     "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, -100, 0, 0, 2, 0, 0)"));
    EXPECT_EQ(Num(r().cameraAttached), 1);
    Clear();
    Run(C::kCameraF4);
    EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@camera, 5, 50, 80, -200)"));
    Clear();
    Run(C::kCameraF2);
    // F2 only releases the fixed view; cameraAttached falls to 0 and no new view is set.
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)"));
    EXPECT_EQ(Num(r().cameraAttached), 0);
}

// ---------------------------------------------------------------- the view's return

TEST_F(Load, TheViewComesBackOncePerCountedShotAtTheRoomsSpeed) {
    Make();
    // With 0 shots only the timer is stopped; with 3 the same SETCAMERA is made three times. The
    // count ends at 0 in both cases, so a later return does not repeat them.
    for (const int32_t shots : {0, 3}) {
        r().shotCount = QelData(static_cast<double>(shots));
        Clear();
        Run(C::kretourCameraJoueur);
        std::vector<std::string> expected = {"STOPLOGIC(id#50)"};
        for (int32_t i = 0; i < shots; ++i)
            expected.push_back("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 3, 0)");
        EXPECT_THAT(Calls(), ElementsAreArray(expected)) << shots;
        EXPECT_EQ(Num(r().shotCount), 0);
    }
}

// ---------------------------------------------------------------- leaving and placement

struct AnswerCase {
    // The values handed to kSortir; an empty block stands for a message without an answer.
    std::vector<QelData> block;
    std::vector<std::string> calls;
};

TEST_F(Load, AYesReportsTheExitsValueANoPutsThePlayerBackAndOtherAnswersDoNothing) {
    Make();
    Quiet();
    Click(*exits[0]);
    // A yes reports only if an exit was found last, so the cases below mean nothing unless this
    // holds.
    ASSERT_EQ(Num(r().clickableIndex), 1);
    const std::vector<std::string> stay = {"STOPLOGIC(id#53)", "HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                           "SETPARENT(@user, @arrival)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                           "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"};
    // The answer is cut to a whole number and not rounded: 1.9 still counts as 1 (yes) and 0.7 as
    // 0 (no). 2, -1 and an empty block lead to no call.
    const AnswerCase cases[] = {
        {{QelData(1.0)}, {"QELLOGTOASP(no-id, 5, 130801)"}},
        {{QelData(1.9)}, {"QELLOGTOASP(no-id, 5, 130801)"}},
        {{QelData(0.0)}, stay},
        {{QelData(0.7)}, stay},
        {{QelData(2.0)}, {}},
        {{QelData(-1.0)}, {}},
        {{}, {}},
    };
    // One click serves all cases, as no answer clears the exit's position; otherwise the second
    // yes would report nothing.
    for (const AnswerCase& k : cases) {
        Clear();
        EXPECT_TRUE(Run(C::kSortir, k.block));
        EXPECT_THAT(Calls(), ElementsAreArray(k.calls)) << k.block.size();
    }
    // The value set by the yes is still there after the later cases: neither a no nor an unknown
    // answer clears it.
    EXPECT_EQ(Num(r().exitCode), kExitValue1);
}

TEST_F(Load, AClickOnAMachineObjectBeforeTheAnswerLeavesNoExitToReport) {
    Make();
    Quiet();
    Click(*exits[0]);
    // Every input repeats the exit lookup, even one the object does not answer, and so replaces
    // the position found before.
    ClickObject(3);  // no exit: the position is 0 now
    EXPECT_EQ(Num(r().clickableIndex), 0);
    Clear();
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty());
    EXPECT_EQ(Num(r().exitCode), 0);
}

TEST_F(Load, TheHandOverTakesEntryTwelveWhenTheSignalIsOne) {
    Make();
    // Twelve is the smallest size that holds the entry read here; index 11 in the vector is entry
    // 12 of the pile.
    std::vector<QelData> pile(12, QelData(0.0));
    pile[8] = QelData(9.0);  // entry 9 is other rooms' entry, not this one's
    pile[11] = QelData(16.0);
    Write(aid::AID_4_30, Pile(pile));
    // A signal other than 1 is ignored although the pile is already filled, so the code keeps its
    // starting value of -99.
    Write(aid::AID_3_30, QelData(2.0));
    EXPECT_EQ(Num(r().receivedCode), -99);
    Write(aid::AID_3_30, QelData(1.0));  // the change message arrives after the write
    EXPECT_EQ(Num(r().receivedCode), 16);
    // The signal is set to -1 once the entry has been taken, which keeps one hand-over from being
    // read twice.
    EXPECT_EQ(Num(r().dataSignal), -1);
    pile[11] = QelData(4.0);
    Write(aid::AID_4_30, Pile(pile));
    // The pile now holds 4 in entry 12, but the message carries -1 and not 1, so the 16 must stay.
    Run(C::kOnValueChanged, {qel::Aid(aid::AID_3_30), QelData(-1.0)});
    EXPECT_EQ(Num(r().receivedCode), 16);  // the signal is consumed
}

}  // namespace
