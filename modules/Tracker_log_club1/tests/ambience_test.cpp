// The club's proximity count and particles, its ambient sounds and its speech.
#include "club_fixture.h"

using namespace club_test;

namespace {

using Proximity = Club;

// Three particle systems with distinct full rates.
class Particles : public Club {
protected:
    std::array<Object*, 3> systems{};
    void SetUp() override {
        Club::SetUp();
        Make(10);
        for (int32_t k = 0; k < 3; ++k) systems[k] = &host.CreateObject("fx" + std::to_string(k + 1));
        // The piles are matched by position: fx1 has full rate 100, fx2 200 and fx3 300. They are
        // written after Make, which spawns the element they belong to.
        Write(aid::AID_OBJECT_PILE, Pile({Obj(*systems[0]), Obj(*systems[1]), Obj(*systems[2])}));
        Write(aid::AID_4_192, Pile({QelData(100.0), QelData(200.0), QelData(300.0)}));
        // Ambient sound 2 sits at identifier index 14 + 2, hence the id#16 expected below.
        Write(aid::AID_1_309, QelData(2.0));
        StopTimer(C::kGestionMusic);
        Clear();
    }
    // The FXSETPARAM rates of the last ActuParticle run and the ambient sounds it started.
    std::vector<std::string> Rates() const {
        std::vector<std::string> out;
        // "FXSETPARAM(" is 11 characters long, and the cut ends before the first -1000, which
        // leaves "@fx1, 0, 50" for example.
        for (const std::string& c : CallsOf("FXSETPARAM")) out.push_back(c.substr(11, c.find(", -1000") - 11));
        return out;
    }
};

TEST_F(Proximity, GestionSumsTheFourQueriesEachWithItsObjectAndSide) {
    Make(10);
    StopTimer(C::kGestionMusic);
    Write(aid::AID_3_184, QelData(7.0));
    Clear();
    // The answers add up to 3.75, exact in binary, so the sum can be compared for equality. The
    // last one, 0.25, appears in no call and shows only in the sum.
    Sum(1, 0.5, 2, 0.25);
    // Slot 6 goes in as work holds it: first what STARTLOGIC left there, then each result.
    EXPECT_THAT(Calls(), ElementsAre("PROXITAKE(id#10, 1, 300, 7, 1, 1, timer#1)", "PROXITAKE(id#11, 1, 300, 7, 1, 1, 1)",
                                     "PROXITAKE(id#12, -1, 300, 7, 1, 1, 0.5)", "PROXITAKE(id#13, -1, 300, 7, 1, 1, 2)"));
    EXPECT_EQ(Num(host.read(*e, aid::AID_PLAYER)), 3.75);
    EXPECT_EQ(Num(r().lastNearCount), 3.75);
}

// Gestion runs ActuParticle when the count differs from the last one and at least one of the two
// is below 3. The share is 0.5 at 1, 0.8 at 2 and 1 at 3, so a count of 2 turns the rates 100, 200
// and 300 into 80, 160 and 240. At 5, 0 and -1 the share is 0, and a system with rate 0 starts no
// sound.
TEST_F(Particles, AChangeOfTheCountBelowThreeSetsTheRatesAtItsShareAndSoundsPerEmittingSystem) {
    const struct {
        double count;
        std::vector<std::string> rates;  // empty: ActuParticle does not run
        size_t sounds;
    } steps[] = {
        {0, {}, 0},                                          // no change from 0
        {1, {"@fx1, 0, 50", "@fx2, 0, 100", "@fx3, 0, 150"}, 3},
        {2, {"@fx1, 0, 80", "@fx2, 0, 160", "@fx3, 0, 240"}, 3},
        {3, {"@fx1, 0, 100", "@fx2, 0, 200", "@fx3, 0, 300"}, 3},
        {3, {}, 0},                                          // unchanged
        {4, {}, 0},                                          // neither side below 3
        {5, {}, 0},
        {3, {}, 0},
        {2, {"@fx1, 0, 80", "@fx2, 0, 160", "@fx3, 0, 240"}, 3},
        {5, {"@fx1, 0, 0", "@fx2, 0, 0", "@fx3, 0, 0"}, 0},   // the share of 5 is none
        {1, {"@fx1, 0, 50", "@fx2, 0, 100", "@fx3, 0, 150"}, 3},
        {1.5, {"@fx1, 0, 50", "@fx2, 0, 100", "@fx3, 0, 150"}, 3},  // the share of 1
        {0, {"@fx1, 0, 0", "@fx2, 0, 0", "@fx3, 0, 0"}, 0},
        {-1, {"@fx1, 0, 0", "@fx2, 0, 0", "@fx3, 0, 0"}, 0},
    };
    // The steps share one element and depend on their order: each count is compared with the one
    // the step before left in lastNearCount.
    for (const auto& s : steps) {
        Clear();
        Sum(s.count, 0, 0, 0);
        EXPECT_THAT(Rates(), ElementsAreArray(s.rates)) << s.count;
        EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(s.sounds)) << s.count;
        if (s.sounds) {
            EXPECT_EQ(CallsOf("SOUNDSTART2").front(), "SOUNDSTART2(id#16, 50, 50, 90, 0, 0, 0, empty)");
        }
        EXPECT_EQ(Num(r().lastNearCount), s.count);
    }
    // The calls left here are those of the last step, count -1. Rates() cuts these trailing
    // arguments off, so they are checked separately.
    EXPECT_THAT(CallsOf("FXSETPARAM").front(), testing::EndsWith(", -1000, -1000, -1000)"));
}

TEST_F(Particles, TheSystemsVisitedAreThoseOfTheShorterPile) {
    const struct {
        std::vector<double> rates;
        size_t systems;
    } cases[] = {{{100, 200}, 2}, {{100, 200, 300, 400}, 3}, {{}, 0}};
    // The pile holds three systems throughout: two rates leave fx3 untouched, a fourth rate has no
    // system to go to, and an empty rate pile means no call.
    for (const auto& k : cases) {
        std::vector<QelData> rates;
        for (double r : k.rates) rates.emplace_back(r);
        r().ratePile = Pile(rates);
        // Running ActuParticle directly bypasses Gestion's test for a change, so the count is set
        // by hand. Its share of 0.8 makes each visited system emit and sound.
        r().nearCount = QelData(2.0);
        Clear();
        Run(C::kActuParticle);
        EXPECT_THAT(CallsOf("FXSETPARAM"), SizeIs(k.systems)) << k.rates.size();
        EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(k.systems));
        EXPECT_EQ(Num(r().particleCount), k.systems);
    }
}

TEST_F(Proximity, BruitPlaysTheAmbientSoundOfItsNumberAndNothingOutsideZeroToEight) {
    Make(10);
    StopTimer(C::kGestionMusic);
    // The number loses its fraction toward zero before the range check: 8.9 becomes 8 and plays
    // id#22 (14 + 8), -0.5 becomes 0 and plays id#14.
    const struct {
        double number;
        const char* sound;  // null: nothing
    } cases[] = {{0, "id#14"}, {4, "id#18"}, {8, "id#22"}, {8.9, "id#22"}, {-0.5, "id#14"}, {9, nullptr}, {-1, nullptr}};
    for (const auto& k : cases) {
        Write(aid::AID_1_309, QelData(k.number));
        Clear();
        EXPECT_TRUE(Run(C::kBruit));
        if (k.sound)
            EXPECT_THAT(Calls(), ElementsAre(std::string("SOUNDSTART2(") + k.sound + ", 50, 50, 90, 0, 0, 0, empty)"))
                << k.number;
        else
            EXPECT_THAT(Calls(), IsEmpty()) << k.number;
    }
}

TEST_F(Proximity, ParleSaysAndShowsAnEntryForTheLocalUserAndGivesTheSpeakerBack) {
    Make(10);
    StopTimer(C::kGestionMusic);
    Object& before = host.CreateObject("speaker");
    Write(aid::AID_1_439, Obj(before));
    Write(aid::AID_1_449, QelData(4.0));
    Write(aid::AID_1_450, QelData(5.0));
    std::string speakerDuringSpeech;
    // Parle changes the speaker only while it speaks, so the attribute has to be read from inside
    // STARTDIRE; afterwards it holds the earlier speaker again. Slot 5 hands back the speech
    // handle.
    host.SetAnswer("STARTDIRE", [&](LpiCall& c) {
        speakerDuringSpeech = host.Describe(host.read(*e, aid::AID_1_439));
        c[5] = QelData(42.0);
    });
    r().speechEntry = QelData(16.0);
    Clear();
    Run(C::kParle);
    EXPECT_THAT(Calls(), ElementsAre("GETENCENTRY(no-id, 16, 0, 0, 0, 0)",
                                     "STARTDIRE(\"now the special track\", 0, 1, 4, 5, 0, empty, empty)",
                                     "SHOWOUTPUTENCENTRY(no-id, 16)"));
    EXPECT_EQ(speakerDuringSpeech, "@user");
    EXPECT_TRUE(host.read(*e, aid::AID_1_439) == Obj(before));
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_52)), 1);
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_437)), 3);
    EXPECT_EQ(Num(r().speechHandle), 42);
    EXPECT_EQ(Num(r().entryExtra3), 16.3);
    // An entry with nothing to say: its fields are kept, nothing is said, shown or changed.
    Write(aid::AID_1_52, QelData(0.0));
    r().speechEntry = QelData(3.0);
    r().work = QelData(7.5);  // unlike the speaker, so a copy of it would show
    Clear();
    Run(C::kParle);
    // The fields go in still holding entry 16's values and come out with those of entry 3; the
    // empty text then ends the work.
    EXPECT_THAT(Calls(), ElementsAre("GETENCENTRY(no-id, 3, \"now the special track\", 16.1, 16.2, 16.3)"));
    EXPECT_EQ(Num(r().entryExtra1), 3.1);
    EXPECT_EQ(Num(host.read(*e, aid::AID_1_52)), 0);
    EXPECT_EQ(Num(r().work), 7.5);
    EXPECT_TRUE(host.read(*e, aid::AID_1_439) == Obj(before));
}

TEST_F(Proximity, ParleByKeyRightAfterInitAsksForEntryZero) {
    // Flags 0 skip the activation, so OnLoad has not run and speechEntry still holds its initial
    // 0.
    Make(10, 0);
    Run(C::kParle);
    EXPECT_THAT(Calls(), testing::Contains("GETENCENTRY(no-id, 0, 0, 0, 0, 0)"));
}

}  // namespace
