// The click dispatcher under its lock, and the branches of the start button, the model, the
// glutton, the dismantle button, the wagon buttons and the instrument keys.
#include "room_fixture.h"

using namespace room_test;

namespace {

class Clicks : public LoadedRoom {
protected:
    // Ends the room's running activities, as the engine does when their motions end.
    void EndMotions() { host.FinishAll(); }
    std::string Lookup(int32_t position) const {
        return "CHECKPILE(" + std::string("[") + PileText() + "], 1000, @" + clicks[position]->name + ", -1)";
    }
    std::string PileText() const {
        std::string s;
        for (int32_t k = 1; k <= 45; ++k) s += (k > 1 ? ", @" : "@") + clicks[k]->name;
        return s;
    }
};

TEST_F(Clicks, ASecondClickWithinHalfASecondIsDroppedAndOneAfterItIsHandled) {
    Click(13);
    EXPECT_THAT(Calls(), ElementsAre(Lookup(13), "STARTLOGIC(id#41, 500, -1, empty)"));
    Advance(300);
    Clear();
    Click(14);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(199);
    Click(14);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);  // 500 ms after the first click
    Clear();
    Click(14);
    EXPECT_THAT(Calls(), ElementsAre(Lookup(14), "STARTLOGIC(id#41, 500, -1, empty)"));
}

TEST_F(Clicks, PositionsWithoutABranchAndObjectsOutsideThePileOnlyHoldTheLock) {
    for (int32_t position : {13, 14, 15, 37, 40, 45}) {
        Clear();
        Write(aid::AID_CLICK, Obj(*clicks[position]));  // 37 and above get no callback: run it by key
        Run(C::kClicObjet);
        EXPECT_THAT(Calls(), SizeIs(2)) << position;  // the lookup and the lock's release
        EXPECT_EQ(Num(r().clickIndex), position);
        Advance(500);
    }
    // Not in the click pile at all (position 0): no piece branch, the lock only.
    Write(aid::AID_CLICK, Obj(*objects[137]));
    Clear();
    Run(C::kClicObjet);
    EXPECT_EQ(Num(r().clickIndex), 0);
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("CHECKPILE("), "STARTLOGIC(id#41, 500, -1, empty)"));
    EXPECT_THAT(host.lines("SETPILEINDEX"), IsEmpty());
}

TEST_F(Clicks, TheStartButtonStartsTheFirstPhrasesThenTheBridgeAndRefusesWhileATunePlays) {
    Click(11);
    EXPECT_THAT(Calls(), ElementsAre(Lookup(11), Like("STARTANIMTRANSLATE2(@o49, 0, -10, 0, 0.1, 9, 1, %, empty)"),
                                     "STOPLOGIC(id#64)", "SETCAMERA(@o75, 0, 0, 0, @o36, 0, 1000, 0, 1, 0, 2, 3, 0)",
                                     "STARTLOGIC(id#46, 20000, -1, empty)", Like(ClickCall()),
                                     "STARTLOGIC(id#60, 200, -1, empty)", "STARTLOGIC(id#41, 500, -1, empty)"));
    EXPECT_EQ(Num(r().tunePlaying), 1);
    Advance(500);
    Clear();
    Click(11);  // pressed again, refused
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), SizeIs(1));
    EXPECT_THAT(Sounds(), ElementsAre("id#108"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#41, 500, -1, empty)"));
    // Once stages 1 and 2 are passed the button plays the bridge.
    r().tunePlaying = QelData(0.0);
    r().melodyStage1 = r().melodyStage2 = QelData(1.0);
    Advance(500);
    Clear();
    Click(11);
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#62, 200, -1, empty)"));
    r().melodyStage1 = QelData(0.0);
    r().tunePlaying = QelData(0.0);
    Advance(500);
    Clear();
    Click(11);
    EXPECT_THAT(CallsOf("STARTLOGIC"), Contains("STARTLOGIC(id#60, 200, -1, empty)"));
}

// The hops move the room's model and glutton, whatever object stands at their click position.
TEST_F(Clicks, TheHopsMoveTheModelAndTheGluttonNotTheClickedObject) {
    clicks[12] = &host.CreateObject("modelButton");
    clicks[30] = &host.CreateObject("gluttonButton");
    std::vector<QelData> pile;
    for (int32_t k = 1; k <= 45; ++k) pile.push_back(Obj(*clicks[k]));
    Write(aid::AID_4_192, Pile(pile));
    for (int32_t position : {12, 30}) {  // each clicked as the engine reports a click
        Write(aid::AID_CLICK, Obj(*clicks[position]));
        Run(C::kClicObjet);
        Advance(500);
    }
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre(Like("STARTANIMTRANSLATE2(@o130, 0, 50, 0, 0.1, 9, 1, %, id#14)"),
                                                            Like("STARTANIMTRANSLATE2(@o131, 0, 20, 0, 0.1, 9, 1, %, id#15)")));
}

TEST_F(Clicks, TheModelAndTheGluttonHopOnceUntilTheirHopEnds) {
    Click(12);
    EXPECT_THAT(Calls(), ElementsAre(Lookup(12), Like("STARTANIMTRANSLATE2(@o130, 0, 50, 0, 0.1, 9, 1, %, id#14)"),
                                     Like(ClickCall()), "STARTLOGIC(id#41, 500, -1, empty)"));
    const QelData handle = r().soundHandle;
    Advance(500);
    Clear();
    Click(12);
    Click(30);  // the lock holds after the first of the two
    Advance(500);
    Click(30);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), ElementsAre(Like("STARTANIMTRANSLATE2(@o131, 0, 20, 0, 0.1, 9, 1, %, id#15)")));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#112, 25, 50, 100, 0, 0, 0, empty)"));
    EXPECT_EQ(r().soundHandle, handle);  // the glutton's sound keeps no handle
    Advance(500);
    Clear();
    Click(30);
    EXPECT_THAT(Calls(), SizeIs(2));  // still hopping: nothing, not even a sound
    EndMotions();
    EXPECT_EQ(Num(r().gluttonHopBusy), 0);
    EXPECT_EQ(Num(r().modelHopBusy), 0);
    Advance(500);
    Clear();
    Click(12);
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), SizeIs(1));
}

TEST_F(Clicks, TheDismantleButtonWorksUntilCatapultOneIsComplete) {
    Click(20);
    EXPECT_THAT(Calls(), ElementsAre(Lookup(20), Like(ClickCall()),
                                     Like("STARTANIMTRANSLATE2(@o73, 0, -10, 0, 0.1, 9, 1, %, empty)"), "STOPLOGIC(id#24)",
                                     "STARTLOGIC(id#25, 1, -1, empty)", "STARTLOGIC(id#41, 500, -1, empty)"));
    r().catapult1Complete = QelData(1.0);
    Advance(500);
    Clear();
    Click(20);
    EXPECT_THAT(Calls(), ElementsAre(Lookup(20), Like(RefusalCall()), "STARTLOGIC(id#41, 500, -1, empty)"));
}

TEST_F(Clicks, TheWagonShuttlesBetweenStockAndCatapultWithItsShotAndItsTripEnd) {
    Click(21);  // at the stock already: refused
    EXPECT_THAT(Sounds(), ElementsAre("id#108"));
    Advance(500);
    Clear();
    Click(22);
    EXPECT_THAT(Calls(), ElementsAre(Lookup(22), Like("STARTANIMTRANSLATE2(@o65, 0, 710, 6900, 3, 2, 1, %, empty)"),
                                     Like("STARTANIMTRANSLATE2(@o67, 0, -10, 0, 0.1, 9, 1, %, empty)"),
                                     Like(ClickCall()), Like("SOUNDSTART2(id#111, 25, 50, 100, 0, 0, 0, %)"),
                                     "STOPLOGIC(id#37)", "SETCAMERA(@o71, 0, 0, 0, @o65, 0, 0, 0, 1, 0, 2, 3, 0)",
                                     "STARTLOGIC(id#46, 5000, -1, empty)", "STARTLOGIC(id#40, 1000, -1, empty)",
                                     "STARTLOGIC(id#41, 500, -1, empty)"));
    EXPECT_EQ(Num(r().wagonBusy), 1);
    EXPECT_EQ(Num(r().shotHoldTime), 5000);
    Advance(400);
    Clear();
    Click(21);  // within the lock: dropped
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(100);
    Click(21);  // the wagon still moves: refused
    EXPECT_THAT(Sounds(), ElementsAre("id#108"));
    Advance(500);  // 1000 ms after the click: at the catapult
    EXPECT_EQ(Num(r().wagonPosition), 6);
    EXPECT_EQ(Num(r().wagonBusy), 0);
    Clear();
    Click(22);
    EXPECT_THAT(Sounds(), ElementsAre("id#108"));
    Advance(500);
    Clear();
    Click(21);  // accepted while the first move still runs
    EXPECT_THAT(CallsOf("STARTANIMTRANSLATE2"), Contains(Like("STARTANIMTRANSLATE2(@o65, 0, -710, -6900, 3, 2, 1, %, empty)")));
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@o70, 0, 0, 0, @o65, 0, 0, 0, 1, 0, 2, 3, 0)"));
    Advance(1000);
    EXPECT_EQ(Num(r().wagonPosition), 1);
    // Each shot counted: the return at 5000 ms undoes both.
    Clear();
    Advance(4000);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)",
                                                  "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1, 0, 2, 3, 0)"));
    EXPECT_EQ(Num(r().shotCount), 0);
}

TEST_F(Clicks, EveryKeyRunsItsNoteAndTheMelodyCheck) {
    const int32_t notes[] = {C::kSonneNote1, C::kSonneNote2, C::kSonneNote3, C::kSonneNote4,
                             C::kSonneNote5, C::kSonneNote6, C::kSonneNote7, C::kSonneNote8};
    for (int32_t key = 1; key <= 8; ++key) {
        Clear();
        Click(key == 8 ? 16 : 22 + key);
        EXPECT_THAT(CallsOf("STOPLOGIC"), Contains("STOPLOGIC(" + Key(notes[key - 1]) + ")"));
        EXPECT_EQ(Num(r().lastNote), key);
        EXPECT_EQ(Num(r().playedNote15), key);  // the check took the note into its window
        EXPECT_EQ(Num(r().playedNote14), key == 1 ? 0 : key - 1);
        Advance(500);
        EndMotions();
    }
}

}  // namespace
