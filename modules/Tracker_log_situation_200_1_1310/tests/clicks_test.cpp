// The click dispatcher: the lock it shares with the events, the exits, and the eight targets
// with their busy flags, sounds, movements and first shots.
#include <string>
#include <vector>

#include "room_fixture.h"

using namespace room_test;

namespace {

// Builds the expected engine calls as text, so that each test can compare a click's whole sequence
// in order. LoadedRoom supplies the loaded room, the clicks and the clock.
class Clicks : public LoadedRoom {
protected:
    // The calls of an accepted click after the two lookups and before the lock's timer.
    std::vector<std::string> Steps() const {
        std::vector<std::string> c = Calls();
        EXPECT_GE(c.size(), 3u);
        EXPECT_EQ(c.back(), "STARTLOGIC(id#9, 500, -1, empty)");
        // Three calls give an empty list, which means the click did nothing but hold the lock.
        // With fewer, begin + 2 would pass end - 1, and EXPECT_GE reports the failure without
        // leaving the function.
        if (c.size() < 3) return {};
        return std::vector<std::string>(c.begin() + 2, c.end() - 1);
    }
    // 500 is the delay of the lock's timer, so anything else due within that time runs here too.
    void Next() { Advance(500); }  // the lock free again
    static std::string Lever() { return "SOUNDSTART2(id#58, 50, 50, 100, 0, 0, 0, %)"; }
    static std::string Dip(int32_t n) { return "STARTANIMTRANSLATE2(" + O(n) + ", 0, -20, 0, 0.1, 9, 1, %, empty)"; }
    static std::string StopLoop() { return "SOUNDSTOP(%)"; }
    // The three calls of a shot in their fixed order: its own timer stopped, the camera set, the
    // next step started after the hold. A bar separates them, as no call text contains one.
    static std::string Shot(int32_t own, int32_t eye, const std::string& target, const std::string& offset,
                            int32_t next, const std::string& hold, const std::string& settings = "1, 0, 2, 3, 0") {
        return "STOPLOGIC(id#" + std::to_string(own) + ")|SETCAMERA(" + O(eye) + ", 0, 0, 0, " + target + ", " +
               offset + ", " + settings + ")|STARTLOGIC(id#" + std::to_string(next) + ", " + hold + ", -1, empty)";
    }
    // A shot's three calls, from the string above.
    static std::vector<std::string> Split(const std::string& shot) {
        std::vector<std::string> out;
        size_t from = 0;
        // Two bars give two pieces in the loop; the third has no bar after it and is added below.
        for (size_t at; (at = shot.find('|', from)) != std::string::npos; from = at + 1) out.push_back(shot.substr(from, at - from));
        out.push_back(shot.substr(from));
        return out;
    }
    static std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
};

// ---------------------------------------------------------------- the lock and the exits

TEST_F(Clicks, AClick200msAfterAnotherIsIgnoredAnd600msAfterItIsHandled) {
    // The lock is taken at 0 and lasts 500, so the click at 200 falls inside it and the one at 600
    // outside.
    Click(1);
    EXPECT_EQ(Num(r().verrouClic), 1);
    Advance(200);
    Clear();
    Click(2);
    Meet(93);  // the events share the lock
    // A refused click does not even look the object up, and the event in zone 93 makes no call
    // either.
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().mouvementGrilleDavudevo), 0);
    // 200 and 400 make 600, past the lock's 500.
    Advance(400);
    Clear();
    Click(2);
    EXPECT_EQ(Num(r().mouvementGrilleDavudevo), 1);
    // A click 300 ms after an accepted event is ignored too.
    Advance(500);
    // The second click's lock has just run out, so this event is accepted and takes the lock
    // itself; the click 300 later finds it held.
    Meet(93);
    Advance(300);
    Clear();
    Click(4);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Clicks, TheFirstExitAsksTheSecondOnlyHoldsTheLockAndAnObjectInBothPilesIsAnExit) {
    // One lookup comes before the question, where a click on a target makes two: the exits are
    // searched first, and a hit there ends the search.
    host.Click(*exits[0]);
    EXPECT_THAT(Calls(), ElementsAre(::testing::_, "ASKQUESTION(37100, id#5)", "STARTLOGIC(id#9, 500, -1, empty)"));
    Next();
    Clear();
    host.Click(*exits[1]);
    EXPECT_THAT(Calls(), ElementsAre(::testing::_, "STARTLOGIC(id#9, 500, -1, empty)"));
    Next();
    // Object 1 is now second among the exits and still first among the targets. Being found as the
    // second exit, it only holds the lock, and lever 1 does not move.
    Write(aid::AID_CLICKABLE_PILE, Pile({Obj(*exits[0]), Obj(*objects[1])}));
    Clear();
    Click(1);
    EXPECT_THAT(Calls(), ElementsAre(::testing::_, "STARTLOGIC(id#9, 500, -1, empty)"));
    EXPECT_EQ(Num(r().mouvementPasserelle1), 0);
}

TEST_F(Clicks, APlacePastEightOrABusyTargetOnlyHoldsTheLock) {
    // 9 is the first place past the last target; 80 and 102 are the first and last trigger zones.
    for (int32_t place : {9, 80, 102}) {
        Write(aid::AID_CLICK, Obj(*objects[place]));
        Clear();
        Run(C::kClicObjet);
        EXPECT_THAT(Steps(), IsEmpty()) << place;
        Next();
    }
    // Seven flags for targets 1 to 7. The trap, target 8, has none in this list and is left out of
    // the loop below.
    for (QelData C::*busy : {&C::mouvementPasserelle1, &C::mouvementGrilleDavudevo, &C::mouvementPasserelle11,
                             &C::mouvementDouche, &C::mouvementPass21, &C::mouvementPass24, &C::mouvementPass27})
        r().*busy = QelData(1.0);
    for (int32_t target = 1; target <= 7; ++target) {
        Clear();
        Click(target);
        EXPECT_THAT(Steps(), IsEmpty()) << target;
        Next();
    }
}

// ---------------------------------------------------------------- the levers

TEST_F(Clicks, Lever1BringsGangway1OutAfterItsFirstShotAndClosesItAfterItsFilmShot) {
    Clear();
    Click(1);
    // The gangway starts 2000 after the click and the first shot is held as long, so the film shot
    // takes over as the gangway comes out.
    EXPECT_THAT(Steps(), ElementsAreArray(AllLike(Join({{Lever(), Dip(44), "STARTLOGIC(id#11, 2000, -1, empty)"},
                                                         Split(Shot(15, 47, "@o13", "0, 200, 0", 16, "2000"))}))));
    // The state changes with the click, not at the end of the movement; the busy flag is what
    // stops a second click from reversing it midway.
    EXPECT_EQ(Num(r().etatPasserelle1), 1);
    EXPECT_EQ(Num(r().mouvementPasserelle1), 1);
    Next();
    Clear();
    Click(1);  // the movement runs
    EXPECT_THAT(Steps(), IsEmpty());
    // Stands in for finMouvementPasserelle_1, so the test need not run the slide and the turns.
    r().mouvementPasserelle1 = QelData(0.0);
    Next();
    Clear();
    Click(1);
    // Closing skips the first shot and goes straight to the film shot, which returns the camera
    // after its own 23000.
    EXPECT_THAT(Steps(), ElementsAreArray(AllLike(Join({{Lever(), Dip(44), "STARTLOGIC(id#13, 1000, -1, empty)"},
                                                         Split(Shot(16, 47, "@o20", "0, 200, 0", 41, "23000"))}))));
    EXPECT_EQ(Num(r().etatPasserelle1), 0);
    EXPECT_EQ(Num(r().dureePlan), 23000);
}

TEST_F(Clicks, TheGridGoesDownWithTwoShotsAndUpWithOne) {
    Clear();
    Click(2);
    // The state was 0, so the grid goes down 350 over 13; the next accepted click takes it up 350
    // over 10.
    EXPECT_THAT(Steps(), ElementsAreArray(AllLike(
                             Join({{StopLoop(), "SOUNDSTART2(id#57, 50, 50, 90, 0, 0, 0, %)", Lever(), Dip(45),
                                    "STARTANIMTRANSLATE2(@o67, 0, -350, 0, 13, 2, 1, %, id#22)"},
                                   Split(Shot(20, 68, "@o12", "0, 200, 0", 21, "2000"))}))));
    EXPECT_EQ(Num(r().etatGrilleDavudevo), 1);
    Next();
    Clear();
    // With the 500 of Next this makes 2000, the hold of the first shot. The lock's timer ran out
    // in Next, so the film shot's three calls are alone in the list.
    Advance(1500);  // the film shot 2 s after the first, held 11 s whatever the caller set
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(Split(Shot(21, 68, "@o68", "0, 0, 2000", 41, "11000")))));
    // Runs the end method of the movement; without it the flag would stay set and the next click
    // would be refused.
    ASSERT_TRUE(End(C::kfinMouvementGrilleDavudevo));
    EXPECT_EQ(Num(r().mouvementGrilleDavudevo), 0);
    Clear();
    Advance(11000);
    EXPECT_THAT(CallsOf("SETCAMERA"), SizeIs(2));  // two shots counted, two returns
    Clear();
    Click(2);
    EXPECT_THAT(Steps(), ElementsAreArray(AllLike(
                             Join({{StopLoop(), "SOUNDSTART2(id#57, 50, 50, 90, 0, 0, 0, %)", Lever(), Dip(45),
                                    "STARTANIMTRANSLATE2(@o67, 0, 350, 0, 10, 2, 1, %, id#22)"},
                                   Split(Shot(21, 68, "@o68", "0, 0, 2000", 41, "11000"))}))));
    EXPECT_EQ(Num(r().etatGrilleDavudevo), 0);
    Clear();
    Advance(11000);
    // One shot was counted this time, so there is one return. A count left over from the way down
    // would give more.
    EXPECT_THAT(CallsOf("SETCAMERA"), SizeIs(1));
}

TEST_F(Clicks, Lever11TurnsMovesANearPlayerAwayAndWorksGangway11UnderOneShot) {
    host.MoveObject(*objects[26], 0, 0, 0);
    // The reach is 1800 and the test is strict: 1799 moves the player, 1800 does not. The first
    // pass also works the gangway one way and the second the other, as each click flips the state.
    for (const auto& [distance, moved] : {std::pair{1799.0, true}, std::pair{1800.0, false}}) {
        SCOPED_TRACE(distance);
        PlayerAt(26, distance);
        // Read before the click, which flips it.
        const bool opens = Num(r().etatPasserelle11) == 0;
        Clear();
        Click(3);
        const std::vector<std::string> s = Steps();
        // An assertion that stops the test, because the indexes 0 to 2 and the last five calls
        // below need at least five entries.
        ASSERT_THAT(s, SizeIs(::testing::Gt(4u)));
        EXPECT_THAT(s[0], Like("SOUNDSTART2(id#59, 7, 50, 100, 0, 0, 0, %)"));
        EXPECT_THAT(s[1], Like("STARTANIMROTATE(@o30, 1, 0, 0, " + std::string(opens ? "90" : "-90") +
                               ", 1, 0.5, 2, 1, %, empty)"));
        EXPECT_THAT(s[2], Like("GETDISTANCE2D(@o26, @user, %)"));
        // SETPARENT is expected only from moving the player, so counting it is enough to tell the
        // two cases apart.
        EXPECT_EQ(CallsOf("SETPARENT").size(), moved ? 1u : 0u);
        if (moved) {
            EXPECT_THAT(CallsOf("SETPARENT"), ElementsAre("SETPARENT(@user, @o74)"));
        }
        // The gangway method stops its own timer first, so its key shows which of the two ran, and
        // that it ran within the click. Contains is used because the shot adds a STOPLOGIC of its
        // own.
        EXPECT_THAT(CallsOf("STOPLOGIC"), Contains(opens ? "STOPLOGIC(id#23)" : "STOPLOGIC(id#24)"));
        // Five calls: the loop stopped and started again, then the three of the shot. The turns of
        // the sections before them are not compared here.
        const std::vector<std::string> tail(s.end() - 5, s.end());
        EXPECT_THAT(tail, ElementsAreArray(AllLike(Join({{StopLoop(), "SOUNDSTART2(id#60, 40, 50, 90, 0, 0, 0, %)"},
                                                          Split(Shot(25, 49, "@o27", "0, 0, 0", 41, "15000"))}))));
        EXPECT_EQ(Num(r().etatLevier11), opens ? 1 : 0);
        EXPECT_EQ(Num(r().etatPasserelle11), opens ? 1 : 0);
        // Clears the busy flag, without which the second pass would be refused.
        ASSERT_TRUE(End(C::kfinMouvementPasserelle_11));
        Next();
    }
}

TEST_F(Clicks, TheGroupLeversMoveTheirGroupWithTwoShotsOneWayAndOneTheOther) {
    const struct {
        int32_t target, dip, group;
        std::string first, second;
        int32_t endKey, firstShot, filmShot;
    } levers[] = {
        {5, 39, 64, "0, 500, 0", "0, -500, 0", 31, 29, 30},
        {6, 40, 65, "0, -500, 0", "0, 500, 0", 34, 32, 33},
        {7, 41, 66, "0, -500, 0", "0, 500, 0", 37, 35, 36},
    };
    for (const auto& l : levers) {
        SCOPED_TRACE(l.target);
        const std::vector<std::string> start = {StopLoop(), "SOUNDSTART2(id#60, 40, 50, 90, 0, 0, 0, %)", Lever(),
                                                Dip(l.dip)};
        const std::string group = O(l.group);
        Clear();
        Click(l.target);
        // On the way out the first shot is held 2000 and hands over to the film shot; on the way
        // back the film shot comes at once.
        EXPECT_THAT(Steps(), ElementsAreArray(AllLike(Join(
                                 {start,
                                  {"STARTANIMTRANSLATE2(" + group + ", " + l.first + ", 10, 2, 1, %, id#" +
                                   std::to_string(l.endKey) + ")"},
                                  Split(Shot(l.firstShot, 21, group, "0, 200, 0", l.filmShot, "2000"))}))));
        Next();
        Clear();
        Advance(1500);
        // The group film shots differ from the other shots in their fourth setting, 5 instead of
        // 3.
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike(
                                 Split(Shot(l.filmShot, 21, group, "0, 400, 0", 41, "11000", "1, 0, 2, 5, 0")))));
        Clear();
        Click(l.target);  // still moving
        EXPECT_THAT(Steps(), IsEmpty());
        ASSERT_TRUE(End(l.endKey));
        Next();
        Clear();
        Click(l.target);
        EXPECT_THAT(Steps(), ElementsAreArray(AllLike(Join(
                                 {start,
                                  {"STARTANIMTRANSLATE2(" + group + ", " + l.second + ", 10, 2, 1, %, id#" +
                                   std::to_string(l.endKey) + ")"},
                                  Split(Shot(l.filmShot, 21, group, "0, 400, 0", 41, "11000", "1, 0, 2, 5, 0"))}))));
        // Two shots on the way out and one on the way back. The film shot's 11000 has not passed,
        // so no return has lowered the count yet.
        EXPECT_EQ(Num(r().compteurPlans), 3);
        // Brings the camera back by hand and stops the return still waiting, so that the next row
        // starts from no counted shot and gets no late camera calls.
        Run(C::kretourCameraJoueur);
        End(l.endKey);
        StopTimer(C::kretourCameraJoueur);
        Next();
    }
}

// ---------------------------------------------------------------- the shower and the trap

TEST_F(Clicks, TheShowerRunsTenSecondsUnderItsShotAndSendsTheFliesAwayOnlyFromBelow300) {
    host.MoveObject(*objects[42], 0, 0, 0);
    const struct {
        double davudevo, inTrap;
        double fliesAfter;
    } cases[] = {{300, 5000, 1}, {299.9, 5000, 0}, {5000, 299.9, 0}, {5000, 300, 1}};
    // The limit of 300 is strict and either object is enough: 299.9 for one sends the flies away
    // even with the other at 5000, while exactly 300 leaves them.
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.davudevo) + " / " + std::to_string(k.inTrap));
        r().mouchesActives = QelData(1.0);
        host.MoveObject(*objects[54], k.davudevo, 0, 0);
        host.MoveObject(*objects[56], 0, 0, k.inTrap);
        Clear();
        Click(4);
        // Both distances are asked for in all four cases, even when the first is already below
        // 300, so one list of calls serves them all.
        EXPECT_THAT(Steps(), ElementsAreArray(AllLike(Join({
                                 {"SOUNDSTART2(id#59, 7, 50, 100, 0, 0, 0, %)",
                                  "STARTANIMROTATE(@o50, 0, 1, 0, 60, 1, 2, 9, 1, %, empty)",
                                  "STARTANIMROTATE(@o51, 0, 1, 0, -60, 1, 2, 9, 1, %, empty)",
                                  "STARTANIMROTATE(@o60, 0, 0, 1, -20, 1, 3, 2, 1, %, empty)",
                                  "FXSETPARAM(@o59, 0, 10000, -9999, -9999, -9999)", StopLoop(),
                                  "SOUNDSTART2(id#57, 50, 50, 90, 0, 0, 0, %)",
                                  "SOUNDSTART2(id#61, 50, 50, 90, 0, 0, 1000, %)"},
                                 Split(Shot(27, 62, "@o50", "0, 0, 0", 41, "13000")),
                                 {"GETDISTANCE2D(@o54, @o42, %)", "GETDISTANCE2D(@o56, @o42, %)",
                                  "STARTLOGIC(id#28, 10000, -1, empty)"},
                             }))));
        EXPECT_EQ(Num(r().mouchesActives), k.fliesAfter);
        EXPECT_EQ(Num(r().mouvementDouche), 1);  // busy until the water stops
        // Kept now to compare with the SOUNDSTOP 10 seconds later. The water is the last sound the
        // click starts, so its handle must be the last one returned, not that of the loop before
        // it.
        const QelData water = r().refSonDouche;
        EXPECT_EQ(host.Describe(water, e), Returned("SOUNDSTART2").back());  // the water's own handle
        Next();
        Clear();
        // 500 from Next and 9500 make the 10000 after which finDouche runs.
        Advance(9500);
        std::vector<std::string> end = {"STOPLOGIC(id#28)", "STARTANIMROTATE(@o60, 0, 0, 1, 20, 1, 4, 2, 1, %, empty)",
                                        "FXSETPARAM(@o59, 0, 0, -9999, -9999, -9999)",
                                        "SOUNDSTOP(" + host.Describe(water, e) + ")"};
        // The flies' effects are stopped only in the cases that sent them away, entry 79 before
        // entry 61, as in finDouche.
        if (k.fliesAfter == 0) {
            end.push_back("FXSETPARAM(@o79, 0, 0, -9999, -9999, -9999)");
            end.push_back("FXSETPARAM(@o61, 0, 0, -9999, -9999, -9999)");
        }
        EXPECT_THAT(CallsOf("STOPLOGIC").front(), "STOPLOGIC(id#28)");
        std::vector<std::string> ends;
        // Leaves out the camera's calls, so that the list holds the shower's alone.
        for (const std::string& c : Calls())
            if (c.find("id#41") == std::string::npos && c.find("SETCAMERA") == std::string::npos) ends.push_back(c);
        EXPECT_THAT(ends, ElementsAreArray(AllLike(end)));
        EXPECT_EQ(Num(r().mouvementDouche), 0);
        // 10000 and 3000 make the 13000 of the shower's shot, so the camera is back before the
        // next case clicks.
        Advance(3000);  // the camera back
    }
}

TEST_F(Clicks, TheTrapClosesOnTheDavudevoNearerThan200AndRefusesFromFarther) {
    host.MoveObject(*objects[57], 0, 0, 0);
    // Exactly 200 is already too far: the click gives the refusal sound and nothing else moves.
    host.MoveObject(*objects[54], 200, 0, 0);
    Clear();
    Click(8);
    EXPECT_THAT(Steps(), ElementsAreArray(AllLike({"GETDISTANCE2D(@o54, @o57, %)", "SOUNDSTART2(id#56, 50, 50, 90, 0, 0, 0, %)"})));
    Next();
    host.MoveObject(*objects[54], 199.9, 0, 0);
    Clear();
    Click(8);
    // Object 56 is made a child of the Davudevo and set to 0, 0, 0 in its frame, which puts it at
    // the same place, then handed to the room before it is shown. The order matters, as the
    // position is relative to the parent of the moment.
    EXPECT_THAT(Steps(), ElementsAreArray(AllLike({
                             "GETDISTANCE2D(@o54, @o57, %)",
                             Lever(),
                             "FXSHOWHIDE(@o54, 0, 100, 50, 100, 1000, empty, empty)",
                             "CHANGEMOVINGANIMATIONSPEEDS(@o54, 0)",
                             "FXSHOWHIDE(@o58, 0, 100, 50, 100, 1000, empty, empty)",
                             "SETPARENT(@o56, @o54)",
                             "SETPOSITION(@o56, 5, 0, 0, 0)",
                             "SETPARENT(@o56, @room)",
                             "FXSHOWHIDE(@o56, 1, 100, 50, 100, 1000, empty, empty)",
                             "STARTANIMTRANSLATE2(@o56, 0, 0, 10, 1, 9, 1, %, empty)",
                             "STARTLOGIC(id#38, 100, -1, empty)",
                             "STARTLOGIC(id#39, 10000, -1, empty)",
                         })));
    // Object 56 must belong to the room by now, since its former parent is removed 100 later.
    EXPECT_EQ(objects[56]->parent, e->object().index);
    Advance(100);
    EXPECT_FALSE(objects[54]->alive);
    Clear();
    // 100 and 9900 make the 10000 of the flies' timer, and its method leaves kOnRote waiting.
    Advance(9900);  // the flies, then their first turn
    EXPECT_TRUE(Pending(C::kOnRote));
}

}  // namespace
