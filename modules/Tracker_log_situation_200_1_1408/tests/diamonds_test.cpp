// The diamonds' turns and what a set diamond passes on, diamond 5 and the room's solving, the
// mill wheel and the ice block.
#include <string>
#include <vector>

#include "room_fixture.h"

using namespace room_test;
using ::testing::_;

namespace {

// Ties together what one turn touches: the control clicked, the object rotated, the key run when
// the rotation ends and the member that holds the angle.
struct DiamondCase {
    const char* name;
    int32_t control, object, endKey;
    QelData C::*angle;
    int32_t setAt;  // the click from -180 that sets it
};
// The targets follow from setAt as -180 + 22.5 * setAt: 0 for diamond 1, 22.5 for 89, 67.5 for 97,
// 45 for 105 and 0 for diamond 5. Tests pick rows by position, so a new or moved row changes which
// diamond they turn.
const DiamondCase kDiamonds[] = {
    {"diamond 1", 7, 39, 27, &C::angleDiamant1, 8},     {"diamond 89", 8, 40, 28, &C::angleDiamant89, 9},
    {"diamond 97", 9, 41, 29, &C::angleDiamant97, 11},  {"diamond 105", 10, 42, 30, &C::angleDiamant105, 10},
    {"diamond 5", 11, 43, 31, &C::angleDiamant5, 8},
};

class Diamonds : public LoadedRoom {
protected:
    // One click on a diamond and the end of its turn.
    void Turn(const DiamondCase& d) {
        Click(d.control);
        // The end has to run before the next click, since a diamond still marked as moving refuses
        // it.
        End(d.endKey);
    }
    // Whether the last turn left the diamond at its target.
    bool Set() { return Num(r().ecartAngle) < 0.01; }
};

// Diamond 5 is turned only to its setting, which solves the room and ends its turns.
TEST_F(Diamonds, FromMinus180EachDiamondIsSetAtItsClickAndAFullTurnTakesSixteen) {
    for (const DiamondCase& d : kDiamonds) {
        SCOPED_TRACE(d.name);
        const bool solves = d.control == 11;
        std::vector<int32_t> setAt;
        // Sixteen clicks of 22.5 make 360 degrees, a full turn. Diamond 5 stops at click 8,
        // because a ninth would be refused.
        for (int32_t click = 1; click <= (solves ? d.setAt : 16); ++click) {
            Clear();
            Turn(d);
            EXPECT_THAT(CallsOf("STARTANIMROTATE"),
                        ElementsAre(Like("STARTANIMROTATE(" + O(d.object) + ", 0, 10, 0, 22.5, 1, 0.1, 2, 1, %, " +
                                         Key(d.endKey) + ")")));
            // Exact equality is fine here: multiples of 22.5 have an exact binary form, so the sum
            // gathers no rounding error.
            EXPECT_EQ(Num(r().*d.angle), -180 + 22.5 * click);
            if (Set()) setAt.push_back(click);
        }
        // One entry in the list means that no other click of the turn came within the tolerance.
        EXPECT_THAT(setAt, ElementsAre(d.setAt));
        // The full turn ends at 180, not back at -180: the angle just grows, and the wrap comes at
        // 360.
        EXPECT_EQ(Num(r().*d.angle), solves ? 0 : 180);
        EXPECT_EQ(Num(r().diamantEnMouvement), 0);
    }
}

TEST_F(Diamonds, TheAngleStaysBelow360AndADifferenceOf001OrMoreNeverCounts) {
    // Two clicks below the wrap: 315 goes to 337.5, then to 360, which is stored as 0 and so meets
    // diamond 1's target.
    r().angleDiamant1 = QelData(315.0);
    Turn(kDiamonds[0]);
    EXPECT_EQ(Num(r().angleDiamant1), 337.5);
    Turn(kDiamonds[0]);
    EXPECT_EQ(Num(r().angleDiamant1), 0);  // 360 wraps
    EXPECT_TRUE(Set());
    // Each start lies one click before the target 0, give or take a little: -22.5 + 0.0099 lands
    // on 0.0099 and is set, -22.5 - 0.0101 lands on -0.0101 and is not. Both signs are tried
    // because the difference is taken as an absolute value.
    for (const auto& [before, set] : {std::pair{-22.5 + 0.0099, true}, std::pair{-22.5 + 0.0101, false},
                                      std::pair{-22.5 - 0.0099, true}, std::pair{-22.5 - 0.0101, false}}) {
        r().angleDiamant1 = QelData(before);
        Clear();
        Turn(kDiamonds[0]);
        EXPECT_THAT(CallsOf("ABS"), SizeIs(1));
        EXPECT_EQ(Set(), set) << before;
    }
}

TEST_F(Diamonds, AMovingDiamondRefusesEveryDiamondClickSilently) {
    for (const DiamondCase& d : kDiamonds) {
        // The flag is shared by the diamonds. Raised by hand, with no turn behind it, it must
        // block every row of the table.
        r().diamantEnMouvement = QelData(1.0);
        // The click and its lookup are taken in; nothing else is written.
        const auto click = {&C::objetClique, &C::objetClique2, &C::objet, &C::indexClic};
        const std::vector<std::string> before = Members(click);
        Clear();
        Click(d.control);
        EXPECT_THAT(Calls(), SizeIs(1)) << d.name;  // the lookup only
        EXPECT_EQ(Num(r().*d.angle), -180) << d.name;
        EXPECT_EQ(Members(click), before) << d.name;
    }
}

// What a click that leaves a diamond on or off its target starts, by the beams and diamonds out.
TEST_F(Diamonds, ASetDiamondPassesItsBeamOnAndADiamondTurnedOffItSwitchesTheNextBeamOff) {
    // Three links of the chain 97, 105, 1, 89. Diamond 89 has its own test, since it passes its
    // beam to no further station but shows diamond 5.
    const struct {
        const char* name;
        int32_t diamond;  // index in kDiamonds
        double target;
        QelData C::*on;       // the beam the diamond passes on
        QelData C::*nextOut;  // the next station's diamond
        QelData C::*nextOn;   // the next beam
        // Keys that light the next beam and switch it off; in these rows they lie 6 apart, as 35
        // and 41.
        int32_t onKey, offKey;
    } links[] = {
        {"1 to 89", 0, 0, &C::laserAllume1, &C::diamantSorti89, &C::laserAllume89, 35, 41},
        {"97 to 105", 2, 67.5, &C::laserAllume97, &C::diamantSorti105, &C::laserAllume105, 37, 43},
        {"105 to 1", 3, 45, &C::laserAllume105, &C::diamantSorti1, &C::laserAllume1, 34, 40},
    };
    for (const auto& l : links) {
        const DiamondCase& d = kDiamonds[l.diamond];
        // A start needs the diamond's own beam on, the next diamond out and the next beam still
        // dark. Off target, the next beam's state alone decides between these two rows: lit starts
        // the off key, dark starts nothing.
        const struct {
            const char* what;
            bool set;
            double on, nextOut, nextOn;
            int32_t starts;  // key started, 0 for none
        } rows[] = {
            {"set, beam on, next out", true, 1, 1, 0, l.onKey},
            {"set, beam off", true, 0, 1, 1, 0},
            {"set, next not out", true, 1, 0, 1, 0},
            {"off target, next beam on", false, 1, 1, 1, l.offKey},
            {"off target, next beam off", false, 1, 1, 0, 0},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(l.name) + ": " + row.what);
            // Starts one click before the wanted landing. For diamond 97 a set row goes from 45 to
            // 67.5, and an off row from 56.25 to 78.75, which is 11.25 past the target.
            r().*d.angle = QelData(l.target - 22.5 + (row.set ? 0 : 11.25));
            r().*l.on = QelData(row.on);
            r().*l.nextOut = QelData(row.nextOut);
            r().*l.nextOn = QelData(row.nextOn);
            Clear();
            Turn(d);
            if (row.starts)
                EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(" + Key(row.starts) + ", 500, -1, empty)"));
            else
                EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
            // A link armed by this row would otherwise still be pending in the next one. Both keys
            // are stopped so that the cleanup need not know which row ran.
            StopTimer(l.onKey);
            StopTimer(l.offKey);
        }
    }
}

TEST_F(Diamonds, Diamond89SetWhileItsBeamIsOnShowsDiamond5WhetherOrNotItIsOut) {
    // Here the state of diamond 5 makes no difference, unlike in the beam's own link (key 35),
    // which shows nothing once diamond 5 is out.
    for (double out : {0.0, 1.0}) {
        SCOPED_TRACE(out);
        r().diamantSorti5 = QelData(out);
        r().laserAllume89 = QelData(1.0);
        r().angleDiamant89 = QelData(0.0);
        Clear();
        Turn(kDiamonds[1]);
        // The click goes from 0 to 22.5, the target, hence ABS(0, 0) after the lookup, the sound
        // and the rotation. Then the camera turns to the holder, which comes out after 4 s, and
        // the view returns after 9 s.
        EXPECT_THAT(Calls(), ElementsAre(_, _, _, "ABS(0, 0)",
                                         "SETCAMERA(@diamondCamera, 0, 0, 0, @o38, 0, 0, 0, 1, 0, 2, 3, 0)",
                                         "STARTLOGIC(id#38, 4000, -1, empty)", "STARTLOGIC(id#32, 9000, -1, empty)"));
        StopTimer(C::ksortieDiamant5);
        StopTimer(C::kretourCameraJoueur);
    }
    // Off its angle, or with its beam off, it shows nothing; it never switches anything off.
    for (const auto& [angle, beam] : {std::pair{0.0, 0.0}, std::pair{11.25, 1.0}}) {
        // The first pair lands on 22.5 with the beam off, the second on 33.75 with the beam on, so
        // each lacks just one of the two conditions.
        r().angleDiamant89 = QelData(angle);
        r().laserAllume89 = QelData(beam);
        Clear();
        Turn(kDiamonds[1]);
        EXPECT_THAT(CallsOf("SETCAMERA"), IsEmpty());
        EXPECT_THAT(CallsOf("STARTLOGIC"), IsEmpty());
    }
}

TEST_F(Diamonds, SettingDiamond5SolvesTheRoomOnceAndAfterThatItNoLongerTurns) {
    // One click short of the target 0.
    r().angleDiamant5 = QelData(-22.5);
    Clear();
    Turn(kDiamonds[4]);
    std::vector<std::string> c = Calls();
    // Four calls belong to any diamond's turn, the other five to the solving. The size is asserted
    // first because the erase below needs at least four entries.
    ASSERT_THAT(c, SizeIs(9));
    c.erase(c.begin(), c.begin() + 4);  // lookup, sound, rotation and ABS
    EXPECT_THAT(c, ElementsAre("SETCAMERA(@finalCamera, 0, 200, 0, @finalObject, 0, 150, 0, 1, 0, 2, 3, 0)",
                               "STARTLOGIC(id#32, 10000, -1, empty)", "SETPARENT(@user, @finalCamera)",
                               "SETPOSITION(@user, 5, 0, 0, 0)", Rate(50, 10000)));
    EXPECT_THAT(host.lines("SetValue(@finalObject"), ElementsAre("SetValue(@finalObject, aid:0x302BF, 1)"));
    EXPECT_EQ(Num(finalObject->attributes[aid::AID_3_703]), 1);
    EXPECT_EQ(Num(r().enigmeResolue), 1);
    EXPECT_EQ(host.User().parent, finalCamera->index);
    Clear();
    // Turn has already ended the rotation, so it is not the moving flag that refuses this click.
    Click(11);
    EXPECT_THAT(Calls(), SizeIs(1));
    EXPECT_EQ(Num(r().angleDiamant5), 0);
    Turn(kDiamonds[0]);  // the other diamonds still turn
    EXPECT_EQ(Num(r().angleDiamant1), -157.5);
}

TEST_F(Diamonds, TheHolderOfDiamond5ComesOutOnEachRunAndShowsItsGlow) {
    // The second run starts with diamantSorti5 already 1 and must still make the same calls.
    for (int run = 0; run < 2; ++run) {
        // The timer is armed by hand so that the run has something to stop; left alone, it would
        // repeat.
        host.StartTimer(*e, static_cast<uint32_t>(Host::id(C::ksortieDiamant5)), 4000, -1, true);
        Clear();
        Run(C::ksortieDiamant5);
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#38)", Like("SOUNDSTART2(id#52, 50, 50, 95, 0, 0, 0, %)"),
                                         Like("STARTANIMTRANSLATE2(@o38, 0, -320, -200, 3, 2, 1, %, empty)"),
                                         Rate(49, 10000)));
        EXPECT_FALSE(Pending(C::ksortieDiamant5));
        EXPECT_EQ(Num(r().diamantSorti5), 1);
        EXPECT_EQ(Num(r().effetDiamant5), 1);
    }
}

TEST_F(Diamonds, TheEndsOfTurnsAndOfAHoldersWayOutOnlyFreeTheDiamonds) {
    for (int32_t key : {24, 27, 28, 29, 30, 31}) {
        r().diamantEnMouvement = QelData(1.0);
        // 45 is off diamond 97's target of 67.5 while its beam is on, a state in which a click
        // could switch the next beam off. The end of a turn must not judge it: the comparison and
        // the starts belong to the click.
        r().angleDiamant97 = QelData(45.0);
        r().laserAllume97 = QelData(1.0);
        Clear();
        Run(key);
        EXPECT_THAT(Calls(), IsEmpty()) << key;
        EXPECT_EQ(Num(r().diamantEnMouvement), 0) << key;
        EXPECT_EQ(Num(r().angleDiamant97), 45) << key;
        EXPECT_EQ(Num(r().laserAllume97), 1) << key;
    }
    r().boutonEnfonce = QelData(1.0);
    Run(C::kfinAnimBouton);
    EXPECT_EQ(Num(r().boutonEnfonce), 0);
}

// ---------------------------------------------------------------- mill and ice

TEST_F(Diamonds, TheWheelTurnsSixtyAClickKeptFrom0To360AndABusyWheelIgnoresClicks) {
    // The steps give 300, then 360, which is kept, then 420, which becomes 60. The wheel wraps
    // only above 360, whereas a diamond at 360 goes to 0.
    r().angleMoulin = QelData(240.0);
    std::vector<double> angles;
    for (int click = 0; click < 3; ++click) {
        Clear();
        Click(6);
        EXPECT_THAT(Calls(), ElementsAre(_, Like("SOUNDSTART2(id#53, 50, 50, 100, 0, 0, 0, %)"),
                                         Like("STARTANIMROTATE(@o21, 0, 10, 0, 60, 1, 0.5, 2, 1, %, id#26)")));
        angles.push_back(Num(r().angleMoulin));
        Clear();
        Click(6);  // still turning
        EXPECT_THAT(Calls(), SizeIs(1));
        ASSERT_TRUE(End(C::kfinAnimMoulin));
    }
    EXPECT_THAT(angles, ElementsAre(300, 360, 60));
}

TEST_F(Diamonds, OnlyAStopAtExactly330MeltsTheIceAndOnlyTheFirstStartsIt) {
    // Besides the near misses 329 and 331, 690 is 330 plus a full turn: the stop compares the
    // stored number itself, not its remainder by 360.
    for (double angle : {329.0, 331.0, 450.0, 690.0}) {
        r().angleMoulin = QelData(angle);
        // The wheel must be freed at any angle, whether or not the ice melts, or it would refuse
        // further clicks.
        r().moulinEnRotation = QelData(1.0);
        Clear();
        Run(C::kfinAnimMoulin);
        EXPECT_THAT(Calls(), IsEmpty()) << angle;
        EXPECT_EQ(Num(r().moulinEnRotation), 0) << angle;
    }
    r().angleMoulin = QelData(330.0);
    Clear();
    Run(C::kfinAnimMoulin);
    // The order is pinned: the plank's glow first, then the two sounds, the sinking and shrinking
    // of the ice, and the two remaining glows. The scaling carries id#25, the key that ends the
    // melting.
    EXPECT_THAT(Calls(), ElementsAre(Rate(53, 100000), Like("SOUNDSTART2(id#67, 50, 50, 100, 1, 0, 0, 0)"),
                                     Like("SOUNDSTART2(id#68, 50, 50, 80, 1, 0, 500, 0)"),
                                     Like("STARTANIMTRANSLATE2(@o28, 0, 25, 0, 30, 2, 1, %, empty)"),
                                     Like("STARTANIMSCALE(@o28, 0.1, 0.1, 0.1, 30, 2, 1, %, id#25)"), Rate(52, 80000),
                                     Rate(51, 50000)));
    EXPECT_EQ(Num(r().fusionGlacon), 1);
    EXPECT_EQ(Num(r().animGlacon), 1);
    EXPECT_EQ(r().objet2, Obj(*objects[28]));
    // Copied now, so that the sounds stopped at the end can be compared with the handles taken at
    // the start. They must differ, or the check could not tell one sound from the other.
    const QelData melting1 = r().refSonFusion1, melting2 = r().refSonFusion2;
    EXPECT_NE(melting1, melting2);
    // Each melting sound keeps its own handle, which the end of the melting stops.
    EXPECT_THAT(Returned("SOUNDSTART2"), ElementsAre(host.Describe(melting1, e), host.Describe(melting2, e)));
    // A second stop at 330, during the melting and after it, only raises the plank's glow.
    for (int stop = 0; stop < 2; ++stop) {
        Clear();
        Run(C::kfinAnimMoulin);
        EXPECT_THAT(Calls(), ElementsAre(Rate(53, 100000)));
        // The melting is ended between the two passes, so the first stop falls during it and the
        // second after it.
        if (stop == 0) {
            Clear();
            ASSERT_TRUE(End(C::kfinFusionGlacon));
            EXPECT_THAT(Calls(), ElementsAre(Rate(53, 10000), Rate(52, 0), Rate(51, 0),
                                             "SOUNDSTOP(" + host.Describe(melting1, e) + ")",
                                             "SOUNDSTOP(" + host.Describe(melting2, e) + ")"));
            // The flag stays at 1 after the melting, which is why the second stop still starts
            // nothing.
            EXPECT_EQ(Num(r().fusionGlacon), 1);
        }
    }
}

// The melting's end counts the ice as melted even when it comes first: no stop melts it then.
TEST_F(Diamonds, TheMeltingsEndBeforeAnyMeltingLeavesTheIceMelted) {
    // States the starting point: no melting has begun, so the 1 found below can come only from the
    // end handler.
    ASSERT_EQ(Num(r().fusionGlacon), 0);
    Run(C::kfinFusionGlacon);
    EXPECT_EQ(Num(r().fusionGlacon), 1);
    r().angleMoulin = QelData(330.0);
    Clear();
    Run(C::kfinAnimMoulin);
    EXPECT_THAT(Calls(), ElementsAre(Rate(53, 100000)));
    // Still 0, because the branch that starts the ice's animation was not entered.
    EXPECT_EQ(Num(r().animGlacon), 0);
}

}  // namespace
