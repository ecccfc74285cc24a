// The Davudevo show: the film and the camera's return, the troupe's loop, the eight figures and
// the Rot and Pet window.
#include "room_fixture.h"

using namespace room_test;

namespace {

// Builds on LoadedRoom, where the poller and the ambient noise are stopped, so neither adds runs
// to the time line checked below.
class Show : public LoadedRoom {
protected:
    // The figure number last written into each dancer's AID_3_703.
    std::vector<double> Figures() const {
        std::vector<double> out;
        for (int32_t n = 31; n <= 36; ++n) {
            const auto it = objects[n]->attributes.find(aid::AID_3_703);
            // -1 stands for a dancer that was never given a figure, a value apart from the figures
            // 1 to 8.
            out.push_back(it == objects[n]->attributes.end() ? -1 : it->second.GetDoubleValue());
        }
        return out;
    }
    // The six fade calls expected for the whole troupe, in dancer order: 1 brings the dancers out,
    // 0 takes them away.
    std::vector<std::string> Troupe(int shown) const {
        std::vector<std::string> out;
        for (int32_t n = 31; n <= 36; ++n)
            out.push_back("FXSHOWHIDE(" + O(n) + ", " + std::to_string(shown) + ", 100, 200, 200, 1000, empty, empty)");
        return out;
    }
};

TEST_F(Show, TheFilmCountsItsShotsAndTheReturnGivesTheCameraBackOncePerShot) {
    // Two shots in a row, with no time passing between them, leave a single return pending that
    // has to undo both.
    Run(C::kfilmeDavudevo);
    Run(C::kfilmeDavudevo);
    EXPECT_THAT(CallsOf("SETCAMERA"), ElementsAre("SETCAMERA(@o23, 0, 0, 0, @o23, 0, 150, 600, 1, 0, 2, 3, 0)",
                                                  "SETCAMERA(@o23, 0, 0, 0, @o23, 0, 150, 600, 1, 0, 2, 3, 0)"));
    EXPECT_EQ(Num(r().filmShotCount), 2);
    EXPECT_TRUE(r().filmAnchor == Obj(*objects[23]));
    Clear();
    // Stopping one millisecond short of 22000 pins the delay exactly: nothing may happen before
    // the last step.
    Advance(21999);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#30)", "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 3, 0)",
                                     "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 3, 0)"));
    // The return gives the camera back as many times as the count says, then sets it to zero. The
    // second run below therefore cancels its own timer and calls nothing else.
    EXPECT_EQ(Num(r().filmShotCount), 0);
    Clear();
    Run(C::kretourCameraJoueur);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#30)"));
}

TEST_F(Show, TheTroupeComesOutDancesEightFiguresFadesAndComesBackForEver) {
    host.traceTimers = true;
    Run(C::kApparitionDavudevo);
    EXPECT_EQ(Calls(), [&] {
        std::vector<std::string> v = {"STOPLOGIC(id#28)"};
        for (const std::string& s : Troupe(1)) v.push_back(s);
        v.push_back("SOUNDSTART2(id#62, 40, 50, 100, 0, 0, 0, 0)");
        v.push_back("STARTLOGIC(id#31, 1500, -1, empty)");
        return v;
    }());
    // The time line of one cycle, from the troupe coming out.
    const std::pair<int64_t, int32_t> runs[] = {
        {1500, C::kdanseDavudevoSequ_1},  {6500, C::kdanseDavudevoSequ_2},  {9500, C::kdanseDavudevoSequ_3},
        {14500, C::kdanseDavudevoSequ_4}, {19500, C::kdanseDavudevoSequ_5}, {19600, C::kApparitionEtoile},
        {24500, C::kdanseDavudevoSequ_6}, {27500, C::kdanseDavudevoSequ_7}, {28500, C::kDisparitionEtoile},
        {32500, C::kdanseDavudevoSequ_8}, {35000, C::kDisparitionDavudevo}, {37500, C::kApparitionDavudevo},
        {39000, C::kdanseDavudevoSequ_1}};
    int64_t now = 0;
    // The times are absolute, counted from the troupe coming out. Each turn advances to one
    // millisecond before the next run, expects silence, then takes the last step: from 1500 to
    // 6500 that is 4999 and 1. The star comes 100 ms after figure 5 and goes 9000 ms after it, at
    // 28500, between figures 7 and 8. A full cycle takes 37500 ms, so figure 1 returns at 39000.
    for (const auto& [at, key] : runs) {
        Clear();
        Advance(at - now - 1);
        EXPECT_THAT(Runs(), IsEmpty()) << at;
        Advance(1);
        EXPECT_THAT(Runs(), ElementsAre(Key(key))) << at;
        now = at;
        // The fade-out's calls are compared inside the loop, because the next turn clears the
        // trace.
        if (key == C::kDisparitionDavudevo) {
            std::vector<std::string> v = {"STOPLOGIC(id#39)"};
            for (const std::string& s : Troupe(0)) v.push_back(s);
            v.push_back("STARTLOGIC(id#28, 2500, -1, empty)");
            EXPECT_EQ(Calls(), v);
        }
    }
    EXPECT_THAT(Figures(), ElementsAre(1, 1, 1, 1, 1, 1));  // figure 1 writes over the last 8
}

TEST_F(Show, EveryFigureTellsAllSixDancersItsNumberBeforeItsTurnsAndTheFifthBringsTheStar) {
    for (int32_t figure = 1; figure <= 8; ++figure) {
        // The highest turn handle so far separates the turns this figure starts from those of
        // earlier figures that are still running.
        const int32_t before = Latest("STARTANIMROTATE");
        // Made-up handles, 90 and 91, make it visible that the first turn and the sound receive
        // what the members held.
        r().animHandle = QelData(90.0);
        r().soundHandle = QelData(91.0);
        Clear();
        // The eight figures have consecutive keys, so figure n is the first key plus n - 1.
        Run(C::kdanseDavudevoSequ_1 + figure - 1);
        const std::vector<std::string> calls = Calls();
        const std::vector<std::string> writes = host.lines("SetValue(@o");
        ASSERT_EQ(writes.size(), 6u) << figure;
        // aid:0x302BF is AID_3_703 in one number: 3 in the upper sixteen bits and 703, which is
        // 0x2BF, in the lower ones.
        for (int32_t k = 0; k < 6; ++k)
            EXPECT_EQ(writes[k], "SetValue(" + O(31 + k) + ", aid:0x302BF, " + std::to_string(figure) + ")");
        std::vector<std::string> expected = {"STOPLOGIC(" + Key(C::kdanseDavudevoSequ_1 + figure - 1) + ")"};
        const std::vector<std::string> turns = CallsOf("STARTANIMROTATE");
        // Only the even figures turn the dancers themselves; the odd ones just write their number
        // and hand over.
        if (figure % 2 == 0) {
            ASSERT_EQ(turns.size(), 6u) << figure;
            // Each turn is given the handle the one before kept.
            std::vector<int32_t> started;
            // Handles are collected in the order activities lists them. The comparison below needs
            // that to be the order of starting, since turn k is matched with the handle of turn k
            // - 1.
            for (const auto& [h, a] : host.activities)
                if (a.kind == "STARTANIMROTATE" && h > before) started.push_back(h);
            ASSERT_EQ(started.size(), 6u) << figure;
            for (int32_t k = 0; k < 6; ++k)
                EXPECT_EQ(turns[k], "STARTANIMROTATE(" + O(31 + k) + ", 0, 1, 0, 180, 1, 2, 2, 1, " +
                                        (k == 0 ? std::string("90") : std::to_string(started[k - 1])) + ", empty)");
            EXPECT_EQ(Num(r().animHandle), started.back()) << figure;
        } else {
            EXPECT_THAT(turns, IsEmpty()) << figure;
        }
        // The fifth figure has three timers instead of one: the star's appearance, its
        // disappearance and the next figure. It also restarts the sound with the handle kept from
        // before.
        if (figure == 5) {
            EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#62, 40, 50, 100, 0, 0, 0, 91)"));
            EXPECT_EQ(Num(r().soundHandle), Latest("SOUNDSTART2"));
            EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#44, 100, -1, empty)",
                                                           "STARTLOGIC(id#45, 9000, -1, empty)",
                                                           "STARTLOGIC(id#36, 5000, -1, empty)"));
        } else {
            EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty()) << figure;
            EXPECT_THAT(CallsOf("STARTLOGIC"), SizeIs(1)) << figure;
        }
        EXPECT_THAT(Figures(), Contains(figure).Times(6));
        // The writes come before the turns: the trace has them first.
        const std::vector<std::string> all = host.lines("(");
        // firstTurn begins past the end of the trace, so an odd figure, which has no turns, still
        // passes the order check.
        size_t lastWrite = 0, firstTurn = all.size();
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].rfind("SetValue(@o", 0) == 0) lastWrite = i;
            if (all[i].rfind("STARTANIMROTATE", 0) == 0 && firstTurn == all.size()) firstTurn = i;
        }
        EXPECT_LT(lastWrite, firstTurn) << figure;
        EXPECT_EQ(calls.front(), expected.front());
    }
    // The figures hand over with their own delays; the eighth to the fade-out after 2.5 s.
    EXPECT_THAT(Calls(), Contains("STARTLOGIC(id#39, 2500, -1, empty)"));
}

TEST_F(Show, TheFirstFigureFetchesTheDancersAfreshTheOthersUseThemAsTheyAre) {
    // Entry 32 of a copy is swapped for object 7 and written back, so a method that reads the pile
    // again shows o7 and one that relies on its kept dancer shows o32.
    QelData pile = r().objectPile;
    pile.PileSet(32, Obj(*objects[7]));
    Write(aid::AID_OBJECT_PILE, pile);
    Clear();
    Run(C::kdanseDavudevoSequ_2);
    EXPECT_THAT(host.lines("SetValue(@o"), Contains("SetValue(@o32, aid:0x302BF, 2)"));
    Clear();
    Run(C::kdanseDavudevoSequ_1);
    EXPECT_THAT(host.lines("SetValue(@o"), Contains("SetValue(@o7, aid:0x302BF, 1)"));
    Clear();
    Run(C::kApparitionDavudevo);
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), Contains("FXSHOWHIDE(@o7, 1, 100, 200, 200, 1000, empty, empty)"));
}

TEST_F(Show, TheDanceEndChangesNothingAnyMethodReads) {
    r().danceFlag = QelData(1.0);
    Run(C::kfinDanseDavudevo);
    EXPECT_EQ(Num(r().danceFlag), 0);
    EXPECT_THAT(Calls(), IsEmpty());
}

// One series of clicks with the result expected of it; what names the case when a check fails.
struct ClicksCase {
    const char* what;
    std::vector<int32_t> targets;  // objectPile entries clicked
    bool solved;
};

TEST_F(Show, NineRotAndPetClicksInTheRightOrderSolveTheWindow) {
    // The odd targets 43, 45 and 47 are of one kind (Rot) and the even ones of the other (Pet).
    // The pattern is three Rot, three Pet, three Rot, judged on the latest nine clicks. In the
    // third case the first three of twelve clicks have moved out by the end, and the remaining
    // nine fit.
    const ClicksCase cases[] = {
        {"the pattern on odd and even targets", {43, 45, 47, 44, 46, 48, 43, 45, 47}, true},
        {"the pattern on one target of each kind", {47, 47, 47, 48, 48, 48, 43, 43, 43}, true},
        {"the pattern after other clicks", {44, 44, 43, 43, 45, 47, 44, 46, 48, 43, 45, 47}, true},
        {"a Pet in place of the last Rot", {43, 45, 47, 44, 46, 48, 43, 45, 44}, false},
        {"eight clicks", {45, 47, 44, 46, 48, 43, 45, 47}, false},
        {"two Pet only in the middle", {43, 43, 43, 44, 44, 43, 43, 43, 43}, false},
    };
    QelData C::*const window[] = {&C::davudevoClick1, &C::davudevoClick2, &C::davudevoClick3,
                                  &C::davudevoClick4, &C::davudevoClick5, &C::davudevoClick6,
                                  &C::davudevoClick7, &C::davudevoClick8, &C::davudevoClick9};
    for (const ClicksCase& k : cases) {
        // The window and the flag outlive a case, so both are reset. Otherwise the case of eight
        // clicks could find its missing ninth in the clicks of the case before.
        for (QelData C::*click : window) r().*click = QelData(0.0);
        r().davudevoSolved = QelData(0.0);
        Clear();
        for (int32_t n : k.targets) Click(n);
        EXPECT_EQ(Num(r().davudevoSolved), k.solved ? 1 : 0) << k.what;
        EXPECT_THAT(CallsOf("STOPLOGIC"), IsEmpty()) << k.what;  // the clicks cancel nothing
    }
    // A bell struck amid the clicks (which cancels that bell's stroke of the tune) takes no
    // place in their window, nor they in the bells'.
    for (QelData C::*click : window) r().*click = QelData(0.0);
    r().davudevoSolved = QelData(0.0);
    for (int32_t n : {43, 45, 47, 44, 46}) Click(n);
    Click(3);
    for (int32_t n : {48, 43, 45, 47}) Click(n);
    EXPECT_EQ(Num(r().davudevoSolved), 1);
    // The bells keep a window of their own: the one stroke stands in its last place and the place
    // before is still empty, so none of the nine clicks went there.
    EXPECT_EQ(Num(r().stroke16), 1);
    EXPECT_EQ(Num(r().stroke15), 0);
    // Solved stays solved whatever follows.
    for (int32_t n : cases[0].targets) Click(n);
    // One more Pet breaks the pattern in the window, yet the flag stays set: a failed test doesn't
    // take it back.
    Click(44);
    EXPECT_EQ(Num(r().davudevoSolved), 1);
}

TEST_F(Show, TheWindowTestRunByItsKeyAloneAppendsTheLastKindAgain) {
    // The test method itself moves the window along and appends the kind last clicked. Each run
    // therefore counts as a click, even when there was none.
    Run(C::kTestSequenceDavudevo);
    EXPECT_TRUE(r().davudevoClick9.IsEmpty());  // no click yet: the empty kind
    Click(43);
    Run(C::kTestSequenceDavudevo);
    // A single click followed by one extra run fills the last two places with the same kind, 2,
    // the value for a Rot.
    EXPECT_EQ(Num(r().davudevoClick8), 2);
    EXPECT_EQ(Num(r().davudevoClick9), 2);
}

}  // namespace
