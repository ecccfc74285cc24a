// The click dispatch, the wall buttons and the shutters of the five stations, the plank of
// station 75, and the ends of their movements.
#include <string>
#include <vector>

#include "room_fixture.h"

using namespace room_test;

namespace {

// A diamond station as its control, objects, members and keys name it.
struct StationCase {
    const char* name;
    // Places in the room's object pile. A click on control moves button, shutter is what turns,
    // spot is where a player too close is put, and diamond hangs on holder, which closing puts
    // back on anchor. For station 1 a click on o1 moves o29 and turns o15.
    int32_t control, button, shutter, spot, holder, anchor, diamond, beam;
    QelData C::*open;
    QelData C::*busy;
    QelData C::*out;
    QelData C::*angle;
    QelData C::*beamOn;
    // Script keys given to the animations as their ends. shutterEnd serves both the opening and
    // the closing turn, so the routine behind it has to tell the two apart from the room's
    // members. secondPhase ends the holder's first movement and resetEnd the diamond's turn back.
    int32_t shutterEnd, resetEnd, secondPhase;
    // At station 105 the click sound comes before the button's movement instead of after it, and
    // is made only when the button moves; a refusal there has no sound of its own.
    bool quiet;  // station 105
};
const StationCase kStations[] = {
    {"station 1", 1, 29, 15, 24, 34, 54, 39, 45, &C::etatVolet1, &C::animVolet1, &C::diamantSorti1, &C::angleDiamant1,
     &C::laserAllume1, 14, 40, 20, false},
    {"station 89", 3, 31, 17, 26, 35, 55, 40, 46, &C::etatVolet89, &C::animVolet89, &C::diamantSorti89,
     &C::angleDiamant89, &C::laserAllume89, 15, 41, 21, false},
    {"station 97", 4, 32, 18, 25, 36, 56, 41, 47, &C::etatVolet97, &C::animVolet97, &C::diamantSorti97,
     &C::angleDiamant97, &C::laserAllume97, 16, 42, 22, false},
    {"station 105", 5, 33, 19, 25, 37, 57, 42, 48, &C::etatVolet105, &C::animVolet105, &C::diamantSorti105,
     &C::angleDiamant105, &C::laserAllume105, 17, 43, 23, true},
};

class Stations : public LoadedRoom {
protected:
    std::string Press(int32_t button) const {
        return "STARTANIMTRANSLATE2(" + O(button) + ", 0, 0, 7, 0.1, 9, 1, %, id#11)";
    }
    static std::string Sound(int32_t id, const std::string& slots) {
        return "SOUNDSTART2(id#" + std::to_string(id) + ", " + slots + ", %)";
    }
    static std::string ClickSound() { return Sound(48, "50, 50, 100, 0, 0, 0"); }
    static std::string Refusal() { return Sound(50, "50, 50, 90, 0, 0, 0"); }
    static std::string Motor() { return Sound(49, "18, 50, 100, 0, 0, 0"); }
    // The calls of a click without what came back of CHECKPILE, which every click makes first.
    std::vector<std::string> AfterLookup() const {
        std::vector<std::string> c = Calls();
        EXPECT_THAT(c, Not(IsEmpty()));
        if (!c.empty()) c.erase(c.begin());
        return c;
    }
};

// ---------------------------------------------------------------- dispatch

TEST_F(Stations, TheClickedObjectsPlaceSelectsTheBranchAndPlacesOutsideOneToTwelveTakeNone) {
    const struct {
        int32_t place;
        // Only the first call is compared because what follows depends on the rows before: row 1
        // leaves shutter 1 open, so place 2 goes on to refuse, yet its button is pressed first in
        // either case.
        std::string first;  // the first call after the lookup, or none
    } cases[] = {
        {1, Press(29)},  {2, Press(30)},  {3, Press(31)},  {4, Press(32)},
        {5, ClickSound()},  // station 105 sounds the click inside its press
        {6, Sound(53, "50, 50, 100, 0, 0, 0")},
        {7, Sound(53, "50, 50, 100, 0, 0, 0")},  {11, Sound(53, "50, 50, 100, 0, 0, 0")},
        {12, "STARTLOGIC(id#33, 500, -1, empty)"},
        {13, ""}, {57, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.place);
        // A press, a turning wheel or a moving diamond left by the row before would change what
        // this click does; with boutonEnfonce at 1, for instance, no button would move and Press
        // would be missing.
        r().boutonEnfonce = r().moulinEnRotation = r().diamantEnMouvement = QelData(0.0);
        Write(aid::AID_CLICK, Obj(*objects[k.place]));
        Clear();
        Run(C::kClicObjet);
        EXPECT_EQ(Num(r().indexClic), k.place);
        const std::vector<std::string> c = AfterLookup();
        if (k.first.empty()) {
            EXPECT_THAT(c, IsEmpty());
        } else if (!c.empty()) {
            EXPECT_THAT(c.front(), Like(k.first));
        }
        EndAll();
        StopTimer(C::kallumeLaserGriffon);
    }
    Write(aid::AID_CLICK, Obj(*exits[0]));  // an object outside the pile
    Clear();
    Run(C::kClicObjet);
    EXPECT_EQ(Num(r().indexClic), 0);
    EXPECT_THAT(AfterLookup(), IsEmpty());
}

// ---------------------------------------------------------------- diamond stations

TEST_F(Stations, AClosedIdleStationOpensItsShutterAndTheEndBringsItsHolderOut) {
    for (const StationCase& s : kStations) {
        SCOPED_TRACE(s.name);
        Clear();
        Click(s.control);
        std::vector<std::string> expected;
        if (s.quiet) expected.push_back(ClickSound());
        expected.push_back(Press(s.button));
        if (!s.quiet) expected.push_back(ClickSound());
        expected.push_back(Motor());
        expected.push_back("GETDISTANCE2D(@user, " + O(s.shutter) + ", %)");
        expected.push_back("STARTANIMROTATE(" + O(s.shutter) + ", 0, 10, 0, -180, 1, 3, 2, 1, %, " + Key(s.shutterEnd) + ")");
        EXPECT_THAT(AfterLookup(), ElementsAreArray(AllLike(expected)));
        EXPECT_EQ(Num(r().*s.open), 1);
        EXPECT_EQ(Num(r().*s.busy), 1);
        // The turn's end: the holder's first phase, the diamonds busy, the diamond out, the beam hidden.
        End(C::kfinAnimBouton);
        Clear();
        ASSERT_TRUE(End(s.shutterEnd));
        EXPECT_EQ(Num(r().*s.busy), 0);
        EXPECT_EQ(Num(r().*s.out), 1);
        // diamantEnMouvement is one flag shared by the stations. It goes up when the shutter has
        // turned and comes down at kfinSortieDiamant, after both phases of the holder, so no other
        // diamond station can act in between.
        EXPECT_EQ(Num(r().diamantEnMouvement), 1);
        const std::vector<std::string> end = Calls();
        EXPECT_THAT(end, Contains(Like("STARTANIMTRANSLATE2(" + O(s.holder) + ", 0, 80, -130, 3, 2, 1, %, " +
                                       Key(s.secondPhase) + ")")));
        EXPECT_THAT(end, Contains(Rate(s.beam, 0)));
        EXPECT_EQ(Num(r().*s.beamOn), 0);
        // The second phase and the diamonds free again.
        Clear();
        ASSERT_TRUE(End(s.secondPhase));
        EXPECT_THAT(Calls(), ElementsAre(Like("STARTANIMTRANSLATE2(" + O(s.holder) + ", 0, 80, -20, 3, 2, 1, %, id#24)")));
        ASSERT_TRUE(End(C::kfinSortieDiamant));
        EXPECT_EQ(Num(r().diamantEnMouvement), 0);
        // Closed again for the next station: shutter 75 must stay closed for the others.
        Click(s.control);
        EndAll();
        EXPECT_EQ(Num(r().*s.open), 0);
        EXPECT_EQ(Num(r().*s.out), 0);
    }
}

// Closing does its putting back at the click, not at the shutter's end: holder and diamond are
// hung on their parents again and the diamond starts its turn while the shutter still moves. The
// shutter's end then has only the busy and out members left to clear.
TEST_F(Stations, AnOpenStationClosesWithItsHolderAndDiamondPutBackAndTheDiamondReset) {
    for (const StationCase& s : kStations) {
        SCOPED_TRACE(s.name);
        Click(s.control);
        EndAll();
        // An angle other than the starting one shows that closing sets the member instead of
        // adding to it: from 45 a sum with the turn of -180 would give -135, while -180 is
        // expected below.
        r().*s.angle = QelData(45.0);
        Clear();
        Click(s.control);
        std::vector<std::string> expected;
        if (s.quiet) expected.push_back(ClickSound());
        expected.push_back(Press(s.button));
        if (!s.quiet) expected.push_back(ClickSound());
        const std::vector<std::string> rest = {
            Motor(),
            "GETDISTANCE2D(@user, " + O(s.shutter) + ", %)",
            "STARTANIMROTATE(" + O(s.shutter) + ", 0, 10, 0, 180, 1, 3, 2, 1, %, " + Key(s.shutterEnd) + ")",
            "SETPARENT(" + O(s.holder) + ", " + O(s.anchor) + ")",
            "SETPOSITION(" + O(s.holder) + ", 5, 0, 0, 0)",
            "SETPARENT(" + O(s.diamond) + ", " + O(s.holder) + ")",
            "SETPOSITION(" + O(s.diamond) + ", 5, 0, 0, 0)",
            "STARTANIMROTATE(" + O(s.diamond) + ", 0, 10, 0, -180, 1, 0.1, 2, 1, %, " + Key(s.resetEnd) + ")"};
        expected.insert(expected.end(), rest.begin(), rest.end());
        EXPECT_THAT(AfterLookup(), ElementsAreArray(AllLike(expected)));
        EXPECT_EQ(Num(r().*s.open), 0);
        EXPECT_EQ(Num(r().*s.angle), -180);
        EXPECT_EQ(objects[s.holder]->parent, objects[s.anchor]->index);
        EXPECT_EQ(objects[s.diamond]->parent, objects[s.holder]->index);
        // The shutter's end now only marks the diamond in: the beam keeps its state.
        End(C::kfinAnimBouton);
        r().*s.beamOn = QelData(1.0);
        Clear();
        ASSERT_TRUE(End(s.shutterEnd));
        EXPECT_THAT(Calls(), IsEmpty());
        EXPECT_EQ(Num(r().*s.busy), 0);
        EXPECT_EQ(Num(r().*s.out), 0);
        EXPECT_EQ(Num(r().*s.beamOn), 1);
        EndAll();
        Advance(2000);  // the reset's end switched the chain off from this station
        // One station's beam is the feed of another, laserAllume1 that of station 89, so a beam
        // left lit by hand would reach the rows that follow.
        r().*s.beamOn = QelData(0.0);
    }
}

// The refusal plays sound 50 in place of the click sound and leaves the open, busy and angle
// members as they were. etatVolet75 is written directly, so no calls or ends of the plank mix with
// those of the station under test.
TEST_F(Stations, WhileShutter75IsOpenTheOtherControlsRefuseOrStaySilentAndChangeNothing) {
    r().etatVolet75 = QelData(1.0);
    for (const StationCase& s : kStations) {
        SCOPED_TRACE(s.name);
        Clear();
        Click(s.control);
        if (s.quiet)
            EXPECT_THAT(AfterLookup(), ElementsAreArray(AllLike({ClickSound(), Press(s.button)})));
        else
            EXPECT_THAT(AfterLookup(), ElementsAreArray(AllLike({Press(s.button), Refusal()})));
        EXPECT_EQ(Num(r().*s.open), 0);
        EXPECT_EQ(Num(r().*s.busy), 0);
        EXPECT_EQ(Num(r().*s.angle), -180);
        // With a press running no button moves: station 105 then makes no sound at all.
        Clear();
        Click(s.control);
        if (s.quiet)
            EXPECT_THAT(AfterLookup(), IsEmpty());
        else
            EXPECT_THAT(AfterLookup(), ElementsAreArray(AllLike({Refusal()})));
        ASSERT_TRUE(End(C::kfinAnimBouton));
        EXPECT_EQ(Num(r().boutonEnfonce), 0);
    }
}

// Unlike an open shutter 75, these two states are not answered with the refusal sound: the click
// sound alone is heard, or nothing at station 105. boutonEnfonce is set by hand to take the
// button's movement out of the trace.
TEST_F(Stations, ABusyStationOrAMovingDiamondGivesTheButtonClickOnly) {
    for (const StationCase& s : kStations) {
        for (bool diamondMoving : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (diamondMoving ? ", a diamond moving" : ", the station busy"));
            r().boutonEnfonce = QelData(1.0);  // a press of another button runs
            if (diamondMoving)
                r().diamantEnMouvement = QelData(1.0);
            else
                r().*s.busy = QelData(1.0);
            Clear();
            Click(s.control);
            if (s.quiet)
                EXPECT_THAT(AfterLookup(), IsEmpty());
            else
                EXPECT_THAT(AfterLookup(), ElementsAreArray(AllLike({ClickSound()})));
            EXPECT_EQ(Num(r().*s.open), 0);
            EXPECT_EQ(Num(r().*s.busy), diamondMoving ? 0 : 1);
            r().*s.busy = r().diamantEnMouvement = r().boutonEnfonce = QelData(0.0);
        }
    }
}

// The limit is strict: at 99.9 the player is moved, at 100.0 it stays. Being moved means becoming
// a child of the spot, at 0, 0, 0 from it.
TEST_F(Stations, APlayerCloserThan100ToAMovingShutterIsPutOnTheStationsSpot) {
    for (const StationCase& s : kStations) {
        for (double distance : {99.9, 100.0}) {
            SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(distance));
            // The shutters go to 1000, 3000, 4000 and 5000 along the first axis, so a player
            // within 100 of one is at least 900 from the others placed so far.
            host.MoveObject(*objects[s.shutter], 1000.0 * s.control, 0, 0);
            PlayerAt(s.shutter, distance);
            host.SetParent(host.User(), nullptr);
            Clear();
            Click(s.control);
            const std::vector<std::string> c = AfterLookup();
            if (distance < 100) {
                EXPECT_THAT(c, Contains("SETPARENT(@user, " + O(s.spot) + ")"));
                EXPECT_THAT(c, Contains("SETPOSITION(@user, 5, 0, 0, 0)"));
                EXPECT_EQ(host.User().parent, objects[s.spot]->index);
            } else {
                EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
                EXPECT_EQ(host.User().parent, 0);
            }
            EndAll();
            Click(s.control);  // closed again
            EndAll();
            Advance(2000);
        }
    }
}

// The beams form a chain: the griffon feeds 97, 97 feeds 105, 105 feeds 1 and 1 feeds 89. Each
// link but the first also needs the feeding diamond at its angle: 67.5 for the diamond of 97, 45
// for that of 105 and 0 for that of 1.
TEST_F(Stations, TheBeamOfAnOpeningStationShowsOnlyWhenItsFeedIsOnAndPassesThroughTheFeedingDiamond) {
    const struct {
        const char* name;
        int32_t station;  // index in kStations
        QelData C::*feedOn;
        QelData C::*feedAngle;  // null: the griffon, no angle
        // The difference has to be below 0.01: 45.0099 is 0.0099 off and passes, 45.0101 is 0.0101
        // off and does not. The limit itself is tried only around 0, where the difference is
        // exactly 0.01; 45.01 less 45 would be rounded in a double.
        double at, off;         // an angle within the tolerance, and one outside (at 0: exactly 0.01)
    } cases[] = {
        {"1 fed by 105", 0, &C::laserAllume105, &C::angleDiamant105, 45.0099, 45.0101},
        {"89 fed by 1", 1, &C::laserAllume1, &C::angleDiamant1, -0.0099, 0.01},
        {"97 fed by the griffon", 2, &C::laserAllumeGriffon, nullptr, 0, 0},
        {"105 fed by 97", 3, &C::laserAllume97, &C::angleDiamant97, 67.5099, 67.4899},
    };
    for (const auto& k : cases) {
        const StationCase& s = kStations[k.station];
        const struct {
            const char* what;
            double feedOn, angle;
            bool lit;
        } rows[] = {{"on and through", 1, k.at, true}, {"on, off the angle", 1, k.off, k.feedAngle == nullptr},
                    {"off", 0, k.at, false}, {"at 2", 2, k.at, false}};
        // The row at 2 shows that a feed counts as on only when it equals 1. The griffon's row off
        // the angle is still lit, since no angle is asked of it.
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(k.name) + ", feed " + row.what);
            r().*k.feedOn = QelData(row.feedOn);
            if (k.feedAngle) r().*k.feedAngle = QelData(row.angle);
            r().*s.beamOn = QelData(row.lit ? 0.0 : 1.0);  // the end sets it whatever it was
            Click(s.control);
            End(C::kfinAnimBouton);
            Clear();
            ASSERT_TRUE(End(s.shutterEnd));
            // The angle is worked out with one ABS in every row, even with the feed off; the
            // griffon, which has no angle, makes none.
            EXPECT_EQ(CallsOf("ABS").size(), k.feedAngle ? 1u : 0u);
            EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre(Rate(s.beam, row.lit ? 10000 : 0)));
            EXPECT_EQ(Num(r().*s.beamOn), row.lit ? 1 : 0);
            r().*k.feedOn = QelData(0.0);
            EndAll();
            Click(s.control);
            EndAll();
            Advance(2000);
        }
    }
}

// ---------------------------------------------------------------- station 75

TEST_F(Stations, Station75OpensThenItsPlankSlidesOutAndTurnsTheWheelNinetyDegrees) {
    // Each animation and each sound passes the handle that the one before it left.
    r().refAnim = QelData(5555.0);
    r().refSon = QelData(7575.0);
    Clear();
    Click(2);
    const std::vector<std::string> anim = Returned("STARTANIMTRANSLATE2"), sound = Returned("SOUNDSTART2");
    ASSERT_THAT(anim, SizeIs(1));
    ASSERT_THAT(sound, SizeIs(2));
    EXPECT_THAT(AfterLookup(),
                ElementsAre("STARTANIMTRANSLATE2(@o30, 0, 0, 7, 0.1, 9, 1, 5555, id#11)",
                            "SOUNDSTART2(id#48, 50, 50, 100, 0, 0, 0, 7575)", Like("GETDISTANCE2D(@user, @o30, %)"),
                            "SOUNDSTART2(id#49, 18, 50, 100, 0, 0, 0, " + sound[0] + ")",
                            "STARTANIMROTATE(@o16, 0, 10, 0, -180, 1, 3, 2, 1, " + anim[0] + ", id#12)"));
    // After the click refAnim is the shutter's turn and refSon the motor's sound, the last of each
    // kind started. The chain runs from 5555 to the press, whose handle the turn takes, and from
    // 7575 to the click sound, whose handle the motor takes.
    EXPECT_THAT(Returned("STARTANIMROTATE"), ElementsAre(host.Describe(r().refAnim, e)));
    EXPECT_EQ(host.Describe(r().refSon, e), sound[1]);
    EXPECT_EQ(Num(r().etatVolet75), 1);
    EXPECT_EQ(Num(r().animVolet75), 1);
    Clear();
    ASSERT_TRUE(End(C::kfinOuvertureVolet75));
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({Sound(52, "50, 50, 95, 0, 0, 0"),
                                                "STARTANIMTRANSLATE2(@o20, 220, 0, -80, 3, 2, 1, %, id#19)",
                                                "STARTANIMROTATE(@o20, 0, 10, 0, -45, 1, 3, 2, 1, %, empty)",
                                                "STARTANIMROTATE(@o21, 0, 10, 0, 90, 1, 3, 2, 1, %, id#26)"})));
    // The new angle, 0 + 90, is stored when the wheel starts to turn, not when it arrives;
    // moulinEnRotation tells that it is still on its way. animVolet75 stays 1 until the plank is
    // out.
    EXPECT_EQ(Num(r().angleMoulin), 90);
    EXPECT_EQ(Num(r().moulinEnRotation), 1);
    Clear();
    ASSERT_TRUE(End(C::kfinSortiePlanche));
    EXPECT_THAT(Calls(), ElementsAre(Rate(53, 10000)));
    EXPECT_EQ(Num(r().animVolet75), 0);
}

// 300 + 90 is kept as 390, not brought down to 30, so that a later closing turns the wheel back by
// the full amount.
TEST_F(Stations, AnOpeningOfShutter75LeavesAWheelThatTurnsAloneAndDoesNotWrapItsAngle) {
    r().angleMoulin = QelData(300.0);
    Click(2);
    Clear();
    ASSERT_TRUE(End(C::kfinOuvertureVolet75));
    EXPECT_EQ(Num(r().angleMoulin), 390);
    // A wheel already turning is left alone.
    r().moulinEnRotation = QelData(1.0);
    Clear();
    // The routine is run directly because its pending end has been used up. With the wheel
    // turning, the plank's own turn is the one rotation left and the angle stays 390 instead of
    // becoming 480.
    Run(C::kfinOuvertureVolet75);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(Like("STARTANIMROTATE(@o20, 0, 10, 0, -45, 1, 3, 2, 1, %, empty)")));
    EXPECT_EQ(Num(r().angleMoulin), 390);
}

// Closing runs in the reverse order: plank and wheel move at the click, the shutter only at the
// plank's end. The wheel turns by minus its stored angle, so 270 gives a turn of -270; at 0 the
// turn is started all the same, with its end and its flag.
TEST_F(Stations, ClosingStation75BringsThePlankBackTurnsTheWheelToZeroAndThenTheShutter) {
    for (double angle : {270.0, 0.0}) {
        SCOPED_TRACE(angle);
        Click(2);
        EndAll();
        r().angleMoulin = QelData(angle);
        Clear();
        Click(2);
        EXPECT_THAT(AfterLookup(),
                    ElementsAreArray(AllLike({Press(30), ClickSound(), "GETDISTANCE2D(@user, @o30, %)",
                                           Sound(51, "50, 50, 100, 0, 0, 1000"), Sound(52, "50, 50, 95, 0, 0, 0"),
                                           "STARTANIMTRANSLATE2(@o20, -220, 0, 83, 3, 2, 1, %, id#18)",
                                           "STARTANIMROTATE(@o20, 0, 10, 0, 45, 1, 3, 2, 1, %, empty)", Rate(53, 10000),
                                           "STARTANIMROTATE(@o21, 0, 10, 0, " + Fmt(-angle) + ", 1, 3, 2, 1, %, id#26)"})));
        EXPECT_EQ(Num(r().etatVolet75), 0);  // at once: the other stations may act again
        EXPECT_EQ(Num(r().angleMoulin), 0);
        EXPECT_EQ(Num(r().moulinEnRotation), 1);
        Clear();
        ASSERT_TRUE(End(C::kfinRentrePlanche));
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike({Motor(), "STARTANIMROTATE(@o16, 0, 10, 0, 180, 1, 3, 2, 1, %, id#13)"})));
        // The click has already cleared etatVolet75; raising it again shows that the shutter's end
        // writes the 0 itself.
        r().etatVolet75 = QelData(1.0);
        Clear();
        ASSERT_TRUE(End(C::kfinFermetureVolet75));
        EXPECT_THAT(Calls(), ElementsAre(Rate(53, 0)));
        EXPECT_EQ(Num(r().animVolet75), 0);
        EXPECT_EQ(Num(r().etatVolet75), 0);
        EndAll();
    }
}

TEST_F(Stations, Station75RefusesWhileAnotherShutterIsOpenOrItsSequenceRuns) {
    for (QelData C::*open : {&C::etatVolet1, &C::etatVolet89, &C::etatVolet97, &C::etatVolet105}) {
        r().*open = QelData(1.0);
        Clear();
        Click(2);
        EXPECT_THAT(AfterLookup(), ElementsAreArray(AllLike({Press(30), Refusal()})));
        EXPECT_EQ(Num(r().animVolet75), 0);
        EXPECT_EQ(Num(r().etatVolet75), 0);
        r().*open = QelData(0.0);
        // Without the press ended here the next row's click would move no button.
        EndAll();
    }
    Click(2);  // the sequence starts; a second click within it only presses and refuses
    // The press is over but animVolet75 is still 1, so the button moves and the refusal follows;
    // etatVolet75 keeps its 1, so the click does not close the station either.
    End(C::kfinAnimBouton);
    Clear();
    Click(2);
    EXPECT_THAT(AfterLookup(), ElementsAreArray(AllLike({Press(30), Refusal()})));
    EXPECT_EQ(Num(r().etatVolet75), 1);
    EXPECT_EQ(Num(r().animVolet75), 1);
}

// Station 75 has a wider limit than the other stations, 400 instead of 100, again strict, and
// measures to its button, or to its control, instead of to the shutter.
TEST_F(Stations, Station75MovesAPlayerCloserThan400ToTheButtonPressedOrToTheControlDuringAPress) {
    host.MoveObject(*objects[30], 0, 0, 0);
    // Button and control are 5000 apart, so being within 400 of one puts the player more than 4600
    // from the other, and only the object really measured can move it.
    host.MoveObject(*objects[2], 5000, 0, 0);
    for (double distance : {399.9, 400.0}) {
        SCOPED_TRACE(distance);
        PlayerAt(30, distance);
        host.SetParent(host.User(), nullptr);
        Clear();
        Click(2);
        if (distance < 400) {
            EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @o27)"));
            EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@user, 5, 0, 0, 0)"));
        } else {
            EXPECT_THAT(CallsOf("SETPARENT"), IsEmpty());
            EXPECT_THAT(CallsOf("SETPOSITION"), IsEmpty());
        }
        EndAll();
        Click(2);  // closed again
        EndAll();
    }
    // A press already running: the distance is the control's.
    PlayerAt(2, 399.9);
    r().boutonEnfonce = QelData(1.0);
    Clear();
    Click(2);
    EXPECT_THAT(CallsOf("GETDISTANCE2D"), ElementsAre(Like("GETDISTANCE2D(@user, @o2, %)")));
    EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @o27)"));
}

}  // namespace
