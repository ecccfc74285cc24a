// Gangways 1 and 11 through their cycles, their sounds before and after the preparation, the
// ends of the movements, the camera shots' counter and the camera's returns.
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "room_fixture.h"

using namespace room_test;

namespace {

// Runs the gangway and camera scripts and reads what they ask of the engine. A gangway script
// starts animations, one of which may name the key to run at its end; End delivers that end, and
// so the tests walk from one stage to the next. The scripts share the last sound and animation
// handles, a flag for each lever that is busy, and the count and hold of the camera shots. Motions
// adds up the movements over many calls, to show that a cycle leaves nothing behind. Clear before
// a run decides which calls are counted.
class Gangways : public LoadedRoom {
protected:
    // The angles and the offsets given to each object by the calls since the last Clear.
    struct Motion {
        double angle = 0;
        double x = 0, y = 0, z = 0;
    };
    // Reads the calls as text and adds up the angles and offsets under the name of the object. The
    // axis of a turn is not kept, so the sum means something only for an object that turns about
    // one axis, as those here do: @o20 turns by -180 and later by 180, which gives 0.
    std::map<std::string, Motion> Motions() const {
        std::map<std::string, Motion> out;
        // The object is the first argument and the angle the fifth; the three skipped between them
        // are the axis.
        const std::regex rotate(R"(^STARTANIMROTATE\((@\w+), [^,]+, [^,]+, [^,]+, ([^,]+),)");
        const std::regex translate(R"(^STARTANIMTRANSLATE2\((@\w+), ([^,]+), ([^,]+), ([^,]+),)");
        std::smatch m;
        for (const std::string& c : Calls()) {
            if (std::regex_search(c, m, rotate)) out[m[1]].angle += std::stod(m[2]);
            if (std::regex_search(c, m, translate)) {
                Motion& o = out[m[1]];
                o.x += std::stod(m[2]);
                o.y += std::stod(m[3]);
                o.z += std::stod(m[4]);
            }
        }
        return out;
    }
    // Takes the calls whose names begin with SOUND, so a SOUNDSTOP on the looping channel counts
    // like a start.
    std::vector<std::string> SoundsAndChannel() const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind("SOUND", 0) == 0) out.push_back(c);
        return out;
    }
};

TEST_F(Gangways, Gangway1ComesOutOpensClosesAndGoesInWithEachMovementNamingTheNext) {
    // Each sound and each animation passes the handle that the one before it left.
    r().refSon = QelData(7575.0);
    r().refAnim = QelData(5555.0);
    Clear();
    Run(C::ksortiePasserelle_1);
    const std::vector<std::string> anim = Returned("STARTANIMTRANSLATE2");
    ASSERT_THAT(anim, SizeIs(2));
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#11)", "SOUNDSTART2(id#59, 4, 50, 100, 0, 0, 0, 7575)",
                                     "STARTANIMTRANSLATE2(@o63, 0, -200, 0, 5, 2, 1, 5555, empty)",
                                     "STARTANIMTRANSLATE2(@o17, 0, 1500, 0, 10, 2, 1, " + anim[0] + ", id#12)"));
    EXPECT_EQ(host.Describe(r().refAnim, e), anim[1]);
    EXPECT_THAT(Returned("SOUNDSTART2"), ElementsAre(host.Describe(r().refSon, e)));
    Clear();
    // The key came with the last animation as id#12. End finds it there, so this also checks that
    // the gangway coming out leads to its opening.
    ASSERT_TRUE(End(C::kouvrePasserelle_1));
    // The gangway's loop goes on the looping channel, which keeps it.
    EXPECT_EQ(host.Describe(r().refSonBoucle, e), Returned("SOUNDSTART2").at(0));
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STOPLOGIC(id#12)", "SOUNDSTOP(%)",
                                                   "SOUNDSTART2(id#60, 40, 50, 90, 0, 0, 0, %)",
                                                   "SOUNDSTART2(id#62, 12, 50, 100, 0, 0, 0, %)",
                                                   "STARTANIMROTATE(@o20, 1, 0, 0, -180, 1, 10, 1, 1, %, empty)",
                                                   "STARTANIMROTATE(@o19, 1, 0, 0, 180, 1, 10, 1, 1, %, empty)",
                                                   "STARTANIMROTATE(@o18, 1, 0, 0, -180, 1, 10, 1, 1, %, empty)",
                                                   "STARTANIMROTATE(@o17, 1, 0, 0, 80, 1, 10, 1, 1, %, id#17)"})));
    // Set by hand, as the lever would have done, to see the end of the movement clear it.
    r().mouvementPasserelle1 = QelData(1.0);
    Clear();
    ASSERT_TRUE(End(C::kfinMouvementPasserelle_1));
    EXPECT_THAT(Calls(), ElementsAre(Like("STARTANIMTRANSLATE2(@o17, 10, 0, 0, 10, 9, 1, %, empty)")));
    EXPECT_EQ(Num(r().mouvementPasserelle1), 0);
    Clear();
    // Closing is not chained to the opening: it is run on its own, and its last turn names id#14,
    // going in, which in turn names id#17, the end that freed the lever before.
    Run(C::kfermePasserelle_1);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STOPLOGIC(id#13)", "SOUNDSTOP(%)",
                                                   "SOUNDSTART2(id#60, 40, 50, 90, 0, 0, 0, %)",
                                                   "SOUNDSTART2(id#62, 12, 50, 100, 0, 0, 0, %)",
                                                   "STARTANIMTRANSLATE2(@o63, 0, 200, 0, 5, 2, 1, %, empty)",
                                                   "STARTANIMROTATE(@o20, 1, 0, 0, 180, 1, 10, 1, 1, %, empty)",
                                                   "STARTANIMROTATE(@o19, 1, 0, 0, -180, 1, 10, 1, 1, %, empty)",
                                                   "STARTANIMROTATE(@o18, 1, 0, 0, 180, 1, 10, 1, 1, %, empty)",
                                                   "STARTANIMROTATE(@o17, 1, 0, 0, -80, 1, 10, 1, 1, %, id#14)"})));
    Clear();
    ASSERT_TRUE(End(C::krentrePasserelle_1));
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STOPLOGIC(id#14)", "SOUNDSTART2(id#59, 4, 50, 100, 0, 0, 0, %)",
                                                   "STARTANIMTRANSLATE2(@o17, 0, -1500, 0, 10, 2, 1, %, id#17)"})));
}

TEST_F(Gangways, OverAWholeCycleTheAnglesAndOffsetsOfEveryObjectAddUpToZero) {
    // Gangway 1: out, open, closed and in, leaving the end's two side moves of section 17.
    Clear();
    // EndAll carries the chain through to its end, so that the opening after the coming out and
    // the going in after the closing are counted too.
    Run(C::ksortiePasserelle_1);
    EndAll();
    Run(C::kfermePasserelle_1);
    EndAll();
    std::map<std::string, Motion> m = Motions();
    for (const char* o : {"@o17", "@o18", "@o19", "@o20", "@o63"}) {
        SCOPED_TRACE(o);
        EXPECT_EQ(m[o].angle, 0);
        EXPECT_EQ(m[o].y, 0);
        EXPECT_EQ(m[o].z, 0);
    }
    // The x of @o17 is the one offset that does not cancel: the end script runs once after opening
    // and once after going in, each time with a move of 10.
    EXPECT_EQ(m["@o17"].x, 20);  // the two moves of finMouvementPasserelle_1
    // Gangway 11: opened then closed.
    Clear();
    // The two scripts can follow each other directly, since the sums need only the calls and not
    // the ends of the movements. For @o25 they are -13 and 13.
    Run(C::kouvrePasserelle_11);
    Run(C::kfermePasserelle_11);
    m = Motions();
    for (const char* o : {"@o25", "@o26", "@o27", "@o28", "@o29", "@o78"}) {
        SCOPED_TRACE(o);
        EXPECT_EQ(m[o].angle, 0);
        EXPECT_EQ(m[o].y, 0);
    }
    EXPECT_EQ(m["@o29"].angle, 0);
}

TEST_F(Gangways, Gangway11GivesItsEndToATurnOfTenWhenOpeningTheFirstAndWhenClosingTheLast) {
    Clear();
    Run(C::kouvrePasserelle_11);
    // Only @o29 names id#26, the end script, so the lever is freed once and not five times. Its
    // seventh argument is 10, where three of the other turns have 7.
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"STOPLOGIC(id#23)", "SOUNDSTOP(%)",
                                                   "SOUNDSTART2(id#60, 40, 50, 100, 0, 0, 0, %)",
                                                   "SOUNDSTART2(id#59, 7, 50, 100, 0, 0, 0, %)",
                                                   "STARTANIMROTATE(@o29, 0, 1, 0, -175, 1, 10, 2, 1, %, id#26)",
                                                   "STARTANIMROTATE(@o27, 0, 1, 0, 175, 1, 10, 2, 1, %, empty)",
                                                   "STARTANIMROTATE(@o28, 0, 1, 0, -175, 1, 7, 2, 1, %, empty)",
                                                   "STARTANIMROTATE(@o26, 0, 1, 0, 175, 1, 7, 2, 1, %, empty)",
                                                   "STARTANIMROTATE(@o25, 0, 1, 0, -13, 1, 7, 2, 1, %, empty)",
                                                   "STARTANIMTRANSLATE2(@o78, 0, -2000, 0, 1, 9, 1, %, empty)"})));
    r().mouvementPasserelle11 = QelData(1.0);
    ASSERT_TRUE(End(C::kfinMouvementPasserelle_11));
    EXPECT_EQ(Num(r().mouvementPasserelle11), 0);
    Clear();
    Run(C::kfermePasserelle_11);
    const std::vector<std::string> rotations = CallsOf("STARTANIMROTATE");
    ASSERT_THAT(rotations, SizeIs(5));
    // On closing the roles change: @o25 now has the 10 and names the end, while @o29 has 7 and
    // names nothing.
    EXPECT_THAT(rotations.back(), Like("STARTANIMROTATE(@o25, 0, 1, 0, 13, 1, 10, 2, 1, %, id#26)"));
    EXPECT_THAT(rotations.front(), Like("STARTANIMROTATE(@o29, 0, 1, 0, 175, 1, 7, 2, 1, %, empty)"));
}

TEST_F(Gangways, BeforeThePreparationEndsTheClosingsAreSilentAndTheOpeningsAlwaysSound) {
    for (double prepared : {0.0, 1.0}) {
        SCOPED_TRACE(prepared);
        r().preparationFinie = QelData(prepared);
        Clear();
        Run(C::kfermePasserelle_1);
        Run(C::krentrePasserelle_1);
        Run(C::kfermePasserelle_11);
        // Closing either gangway makes three sound calls, a stop and two starts, and going in
        // makes one: 7 in all once the preparation is over, none before.
        EXPECT_EQ(SoundsAndChannel().size(), prepared ? 3u + 1u + 3u : 0u);
        Clear();
        Run(C::ksortiePasserelle_1);
        Run(C::kouvrePasserelle_1);
        Run(C::kouvrePasserelle_11);
        // Coming out makes one sound call and each opening three, the same 7 whatever
        // preparationFinie holds.
        EXPECT_EQ(SoundsAndChannel().size(), 1u + 3u + 3u);
    }
}

TEST_F(Gangways, TheEndsOfTheMovementsOnlyFreeTheirLeversAndCancelNoPendingRun) {
    // Each key is paired with the flag that its script must bring back to 0.
    const std::pair<int32_t, QelData C::*> ends[] = {
        {C::kfinMouvementPasserelle_11, &C::mouvementPasserelle11},
        {C::kfinMouvementGrilleDavudevo, &C::mouvementGrilleDavudevo},
        {C::kfinMouvementPass_21_22_23, &C::mouvementPass21},
        {C::kfinMouvementPass_24_25_26, &C::mouvementPass24},
        {C::kfinMouvementPass_27_28, &C::mouvementPass27},
    };
    for (const auto& [key, busy] : ends) {
        r().*busy = QelData(1.0);
        // A timer on the same key is left waiting to show that the script does not stop it, unlike
        // the shots, whose first call is a STOPLOGIC on their own key.
        host.StartTimer(*e, static_cast<uint32_t>(Host::id(key)), 1000, -1, true);
        Clear();
        Run(key);
        EXPECT_THAT(Calls(), IsEmpty()) << key;
        EXPECT_EQ(Num(r().*busy), 0) << key;
        EXPECT_TRUE(Pending(key)) << key;
        StopTimer(key);
    }
}

// ---------------------------------------------------------------- shots and returns

TEST_F(Gangways, EveryShotCountsAndTheReturnUndoesEachCountedShotOnce) {
    // The number of returns must equal the number of shots: three shots run in a row need three
    // SETCAMERA calls to undo them, and with no shot the camera is left alone.
    const struct {
        std::vector<int32_t> shots;
        size_t returns;
    } cases[] = {{{}, 0}, {{C::kfilmePasserelle_11}, 1}, {{C::ktravellingPasserelle_1, C::kfilmePasserelle_1}, 2},
                 {{C::kfilmeRadeau, C::kfilmeDouche, C::ktravellingPass_24_25_26}, 3}};
    for (const auto& k : cases) {
        for (int32_t shot : k.shots) Run(shot);
        EXPECT_EQ(Num(r().compteurPlans), static_cast<double>(k.shots.size()));
        Clear();
        Run(C::kretourCameraJoueur);
        const std::vector<std::string> returns = CallsOf("SETCAMERA");
        EXPECT_EQ(returns.size(), k.returns);
        for (const std::string& c : returns) EXPECT_EQ(c, "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 1e-05, 0, 2, 3, 0)");
        EXPECT_EQ(Num(r().compteurPlans), 0);
        EXPECT_FALSE(Pending(C::kretourCameraJoueur));
        Quiet();
        // The travelling shots leave a timer for the film that follows them. If it ran in a later
        // case it would count one shot too many.
        for (int32_t key : {C::kfilmePasserelle_1, C::kfilmePass_24_25_26}) StopTimer(key);
    }
}

TEST_F(Gangways, FilmShotsWithAHoldOfTheirOwnKeepItWhateverTheCallerSetAndTheOthersTakeTheCallers) {
    // The second column is the key started after the shot: id#41 for the camera's return, or the
    // next film after a travelling. A hold of 777 shows that the shot took the caller's dureePlan;
    // 23000 and 11000 are the shots' own.
    const struct {
        int32_t shot;
        const char* next;
        const char* hold;  // with the caller's 777
    } cases[] = {
        {C::kfilmePasserelle_1, "id#41", "23000"}, {C::kfilmeGrilleDavudevo, "id#41", "11000"},
        {C::kfilmePass_21_22_23, "id#41", "11000"}, {C::kfilmePass_27_28, "id#41", "11000"},
        {C::kfilmePasserelle_11, "id#41", "777"},  {C::kfilmeRadeau, "id#41", "777"},
        {C::kfilmeDouche, "id#41", "777"},         {C::ktravellingPasserelle_1, "id#16", "777"},
        {C::ktravellingGrilleDavudevo, "id#21", "777"}, {C::ktravellingPass_24_25_26, "id#33", "777"},
    };
    for (const auto& k : cases) {
        // Set again for each shot, so that no case depends on what the one before left in
        // dureePlan.
        r().dureePlan = QelData(777.0);
        // Gives the shot a waiting run of itself to cancel; without it, finding nothing pending
        // afterwards would prove nothing.
        host.StartTimer(*e, static_cast<uint32_t>(Host::id(k.shot)), 1000, -1, true);
        Clear();
        Run(k.shot);
        EXPECT_THAT(Calls().front(), "STOPLOGIC(" + Key(k.shot) + ")") << k.shot;
        EXPECT_FALSE(Pending(k.shot)) << k.shot;  // a run pending is cancelled: the shot is made once
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre(std::string("STARTLOGIC(") + k.next + ", " + k.hold + ", -1, empty)"))
            << k.shot;
    }
}

}  // namespace
