// The storm's sounds and their chances, the lightning and the ghost passages, for the build these
// tests are compiled for.
#include "hunt_fixture.h"

namespace hunt_test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Raw draws on either side of the chance thresholds (no draw equals 20, 25 or 33 exactly).
constexpr int32_t kBelow20 = 6553, kAbove20 = 6554;  // 19.9988, 20.0018
// On the same scale as the pair above, raw times 100 / 32767, these give 24.9977 and 25.0008.
constexpr int32_t kBelow25 = 8191, kAbove25 = 8192;
// These give 32.9997 and 33.0027. One raw step moves a draw by about 0.003, so the threshold lies
// between two neighbouring raw values.
constexpr int32_t kBelow33 = 10813, kAbove33 = 10814;

class Storm : public Hunt {};

// ElementsAre compares the whole list in order, so a missing, extra or reordered sound fails. The
// fifth argument is 1 here, where the sounds in the other tests pass 0.
TEST_F(Storm, TheAmbienceStartsItsThreeLongSounds) {
    Run(H::kGererAmbianceSonore);
    EXPECT_THAT(Bare("SOUNDSTART2"), ElementsAre("SOUNDSTART2(" + Id(168) + ", 25, 50, 85, 1, 0, 0, empty)",
                                                 "SOUNDSTART2(" + Id(169) + ", 25, 50, 80, 1, 0, 0, empty)",
                                                 "SOUNDSTART2(" + Id(170) + ", 50, 50, 75, 1, 0, 0, empty)"));
}

// Each row seeds one raw draw, runs one method and checks the stored draw, the stored volume and
// the calls made. The volume is 85 plus a tenth of the draw: raw 6553 gives 85 + 1.99988 =
// 86.99988.
TEST_F(Storm, RockFallsAndBirdsPlayBelowTheirThresholdsAtTheirVolumes) {
    const struct {
        int32_t method;
        int32_t raw;
        int32_t sound;  // 0: none
        QelData H::*draw;
        QelData H::*volume;
    } cases[] = {
        {H::kDeclencherEboulement, 0, 173, &H::tirageEboulement, &H::volumeEboulement},
        {H::kDeclencherEboulement, kBelow20, 173, &H::tirageEboulement, &H::volumeEboulement},
        {H::kDeclencherEboulement, kAbove20, 0, &H::tirageEboulement, &H::volumeEboulement},
        {H::kDeclencherEboulement, kRawTop, 0, &H::tirageEboulement, &H::volumeEboulement},
        {H::kDeclencherOiseau, kBelow25, 174, &H::tirageOiseau, &H::volumeOiseau},
        {H::kDeclencherOiseau, kAbove25, 0, &H::tirageOiseau, &H::volumeOiseau},
        {H::kDeclencherOiseau, kRawTop, 0, &H::tirageOiseau, &H::volumeOiseau},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " draw " << c.raw);
        SeedDraw(c.raw);
        // Calls left from the row before would otherwise spoil the check that a silent row makes
        // no call at all.
        host.ClearTrace();
        Run(c.method);
        EXPECT_DOUBLE_EQ((h().*c.draw).GetDoubleValue(), Percent(c.raw));
        EXPECT_DOUBLE_EQ((h().*c.volume).GetDoubleValue(), 85 + Percent(c.raw) / 10);  // set whether it plays or not
        if (c.sound)
            EXPECT_EQ(Bare("SOUNDSTART2"), std::vector<std::string>{"SOUNDSTART2(" + Id(c.sound) + ", 50, 50, " +
                                                                      Text(85 + Percent(c.raw) / 10) + ", 0, 0, 300, empty)"});
        else
            EXPECT_THAT(Calls(), IsEmpty());
    }
    // The last rock row drew the top value, 85 + 100 / 10 = 95. The bird rows after it write
    // volumeOiseau, so this still holds after the loop.
    EXPECT_EQ(h().volumeEboulement.GetDoubleValue(), 95);
}

// Lays out a square zone from (0, 0) to (100, 100) in x and z, with one object at its centre and
// one 50 units beyond its x = 100 side. Member initializers make both objects, so they exist
// before SetUp runs.
class Graveyard : public Storm {
public:
    Object& inside = Make("inside");
    Object& outside = Make("outside");
    void SetUp() override {
        Storm::SetUp();
        std::vector<Object*> corners;
        // The corners follow the perimeter. With the last two swapped, two sides would cross at
        // (50, 50), just where the inside object stands.
        for (const auto& [x, z] : {std::pair{0, 0}, {100, 0}, {100, 100}, {0, 100}}) {
            corners.push_back(&Make("corner" + std::to_string(x) + "_" + std::to_string(z)));
            host.MoveObject(*corners.back(), x, 0, z);
        }
        Write(aid::AID_4_36, PileOf(corners));
        host.MoveObject(inside, 50, 0, 50);
        host.MoveObject(outside, 150, 0, 50);
        host.ClearTrace();
    }
};

// The scan stops at the first player found inside: outside before inside takes two polygon tests,
// the reverse order one. The draw comes only after a hit, so the fourth row stays silent although
// raw 0 would pass the threshold.
TEST_F(Graveyard, ThePlayersAreTestedUpToTheFirstInsideTheZone) {
    const struct {
        std::vector<Object*> players;
        size_t tests;
        int32_t raw;
        bool plays;
    } cases[] = {
        {{&outside, &inside}, 2, kBelow33, true},
        {{&inside, &outside}, 1, kBelow33, true},
        {{&inside}, 1, kAbove33, false},
        {{&outside}, 1, 0, false},
        {{}, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players.size());
        Write(aid::AID_PLAYER_SLOTS, PileOf(c.players));
        // A draw lies between 0 and 100, so a remaining -1 shows that none was stored. Starting
        // from 0 would look the same as a raw draw of 0.
        h().tirageCimetiere = N(-1);
        SeedDraw(c.raw);
        host.ClearTrace();
        Run(H::kAmbianceCimetiere);
        EXPECT_EQ(CallsOf("TESTPOLYGON").size(), c.tests);
        EXPECT_EQ(Bare("SOUNDSTART2"), c.plays ? std::vector<std::string>{"SOUNDSTART2(" + Id(175) +
                                                                           ", 50, 50, 90, 0, 0, 0, empty)"}
                                               : std::vector<std::string>{});
        // Worked out from the player list and not from plays, because the third row has someone
        // inside and yet no sound: its draw, 33.0027, is stored but too high.
        const bool someoneInside = std::find(c.players.begin(), c.players.end(), &inside) != c.players.end();
        EXPECT_EQ(h().tirageCimetiere.GetDoubleValue(), someoneInside ? Percent(c.raw) : -1);  // no draw for nobody
    }
}

TEST_F(Storm, TheCryComesAfterAMinuteThenAtDrawnDelays) {
    // One millisecond short of the minute, the timed cry must not have run. The loop below runs
    // the method directly instead of waiting for its timer.
    host.Advance(59999);
    EXPECT_THAT(host.lines("ExecuteMethode(" + Id(142)), IsEmpty());
    for (const auto& [first, second, volume, delay] :
         {std::tuple{0, kRawTop, 90.0, 175000.0}, {kRawTop, 0, 70.0, 75000.0}}) {
        SeedDraws({{first, first}, {second, second}});
        host.ClearTrace();
        Run(H::kCriResonnePibuo);
        EXPECT_THAT(Bare("SOUNDSTART2"), ElementsAre("SOUNDSTART2(" + Id(176) + ", 50, 50, " + Text(volume) + ", 0, 0, 0, empty)"));
        EXPECT_THAT(Bare("STARTLOGIC"), ElementsAre("STARTLOGIC(" + Id(142) + ", " + Text(delay) + ", -1, empty)"));
        EXPECT_EQ(Bare("STOPLOGIC"), std::vector<std::string>{"STOPLOGIC(" + Id(142) + ")"});
        EXPECT_DOUBLE_EQ(h().delaiCri.GetDoubleValue(), delay);
    }
}

// ---------------------------------------------------------------- lightning

class Lightning : public Storm {
public:
    // Builds the four calls of a strike in their order: light, ambient light, fog, thunder.
    // handleIn is what scratchValue1 held before the run and goes into the light call; lightHandle
    // is what that call gave back and goes into the fog call.
    std::vector<std::string> Strike(const std::string& ambient, const std::string& thunder, const std::string& volume,
                                    const std::string& handleIn, const std::string& lightHandle) {
        return {"STARTANIMLIGHT(@light, empty, empty, empty, 0, empty, empty, empty, 2, empty, empty, empty, empty, "
                "empty, empty, empty, 0.1, 10, 1, " + handleIn + ", empty)",
                "STARTANIMAMBIENTLIGHT(empty, empty, empty, " + ambient + ", 10, 1, empty, empty)",
                "STARTANIMFOG(empty, empty, 0, 0, empty, empty, empty, 1, 1, 1, empty, empty, empty, 0.2, 9, 1, " +
                    lightHandle + ", empty)",
                "SOUNDSTART2(" + thunder + ", 50, 50, " + volume + ", 0, 0, 0, empty)"};
    }
    // The handle the light flash gave back, as the trace writes it.
    std::string LightHandle() {
        // front() needs a light call in the trace, so use this after a strike and before
        // ClearTrace.
        const std::string call = CallsOf("STARTANIMLIGHT").front();
        // Slot 19, counted from zero with @light as 0, is where Strike puts handleIn. Adding 5
        // skips the characters of "[19]=".
        return call.substr(call.find("[19]=") + 5);
    }
};

TEST_F(Lightning, TheRegularLightningStrikesBelow20) {
    // Read before the run, because the strike overwrites scratchValue1.
    const std::string handle = host.Describe(h().scratchValue1);
    SeedDraw(kBelow20);
    Run(H::kDeclencherFoudre2);
    EXPECT_THAT(Steps(), testing::ElementsAreArray(Strike("1, 1, 1, 0.4", Id(172), Text(85 + Percent(kBelow20) / 10), handle,
                                                          LightHandle())));
    const std::string fog = CallsOf("STARTANIMFOG").front();
    EXPECT_EQ(fog.substr(fog.find("[16]=") + 5), host.Describe(h().scratchValue1));  // the fog's handle, kept
    host.ClearTrace();
    SeedDraw(kAbove20);
    Run(H::kDeclencherFoudre2);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_DOUBLE_EQ(h().volumeTonnerre.GetDoubleValue(), 85 + Percent(kAbove20) / 10);  // for a later Pibuo strike
}

TEST_F(Lightning, TheOtherLightningStrikesBelow33) {
    for (const auto& [raw, strikes] : {std::pair{kBelow33, true}, {kAbove33, false}}) {
        const std::string handle = host.Describe(h().scratchValue1);
        SeedDraw(raw);
        host.ClearTrace();
        Run(H::kDeclencherFoudre);
        if (strikes)
            EXPECT_THAT(Steps(), testing::ElementsAreArray(Strike("1, 1, 1, 0.2", Id(171), Text(85 + Percent(raw) / 10),
                                                                  handle, LightHandle())));
        else
            EXPECT_THAT(Calls(), IsEmpty());
    }
}

TEST_F(Lightning, ThePibuoStrikeAlwaysStrikesThenTheRegularRhythmRestarts) {
    const std::string handle = host.Describe(h().scratchValue1);
    Run(H::kDeclencherFoudrePibuo);  // before any draw: the volume as constructed
    std::vector<std::string> steps = Steps();
    // Stops the test on a wrong count, since the checks below take the front, the back and the
    // middle of the list. Six is one stop, the four calls of Strike and one start.
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps.front(), "STOPLOGIC(" + Id(138) + ")");
    EXPECT_EQ(steps.back(), "STARTLOGIC(" + Id(137) + ", 23000, -1, empty)");
    EXPECT_THAT(std::vector<std::string>(steps.begin() + 1, steps.end() - 1),
                testing::ElementsAreArray(Strike(Text(225.0 / 255) + ", 1, " + Text(225.0 / 255) + ", 0.4", Id(171), "empty",
                                                 handle, LightHandle())));
}

// A change into a Pibuo within 23 s of the load delays the first regular lightning: it comes
// 23 s after the Pibuo strike.
TEST_F(Lightning, APibuoChangeDelaysTheRegularLightning) {
    host.Advance(10000);
    Report(16);
    host.Advance(2300);  // the change at 11.3 s, its strike at 12.3 s
    EXPECT_EQ(host.lines("ExecuteMethode(" + Id(138)).size(), 1u);
    // Brings the clock to 35299, one millisecond before 12300 + 23000. The empty list also shows
    // that the regular lightning did not come at 23000, before the restarted delay had passed.
    host.Advance(35299 - 12300);
    EXPECT_THAT(host.lines("ExecuteMethode(" + Id(137)), IsEmpty());
    host.Advance(1);
    EXPECT_EQ(host.lines("ExecuteMethode(" + Id(137)).size(), 1u);
    EXPECT_FALSE(Pending(H::kDeclencherFoudrePibuo));
}

// ---------------------------------------------------------------- ghost passages

TEST_F(Storm, PassagesAreWatchedAndMadeGhostsAtLoad) {
    Run(H::kInitPassageKitoi);
    EXPECT_THAT(Calls(), ElementsAre(testing::StartsWith("GETPILESIZE"), "WATCH(@user, @passage1, 0, -1, 1)",
                                     "WATCH(@user, @passage2, 0, -1, 1)", testing::StartsWith("GETPILESIZE"),
                                     "SETFANTOME(@passage1, -1, -1, -1, 1)", "SETFANTOME(@passage2, -1, -1, -1, 1)"));
    // With an empty pile both size reads remain, one for each pass over the passages, and nothing
    // is watched or made a ghost.
    Write(aid::AID_4_477, Pile({}));
    host.ClearTrace();
    Run(H::kInitPassageKitoi);
    EXPECT_THAT(Names(), ElementsAre("GETPILESIZE", "GETPILESIZE"));
}

TEST_F(Storm, ACrossedPassagesEffectBurstsFor823Ms) {
    // The second passage must light the second burst, named burst2 but held at index 1, and leave
    // the first untouched.
    Run(H::kOnEvent, {Obj(user), Obj(*passages[1]), N(0)});
    EXPECT_THAT(Bare("SOUNDSTART2"), ElementsAre("SOUNDSTART2(" + Id(167) + ", 50, 50, 90, 0, 0, 0, empty)"));
    EXPECT_THAT(Bare("FXSETPARAM"), ElementsAre("FXSETPARAM(@burst2, 0, 40000, 200, -1, -1)"));
    EXPECT_TRUE(bursts[0]->kept.empty());
    host.Advance(822);
    EXPECT_EQ(bursts[1]->kept["fx0.1"].GetDoubleValue(), 40000);
    host.ClearTrace();
    host.Advance(1);
    EXPECT_THAT(Bare("FXSETPARAM"), ElementsAre("FXSETPARAM(@burst2, 0, 0, 200, -1, -1)"));
    EXPECT_FALSE(Pending(H::kEteindreParticulePassage));
}

}  // namespace
}  // namespace hunt_test
