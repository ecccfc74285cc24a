// The exit zones and their answers, and the room's noises, music, light and click sounds.
#include "editor_fixture.h"

using namespace editor_test;

namespace {

// Two ways in are used here: Event goes through the host's watch as the engine would, while Run
// hands the script a block directly, which is how the tests reach malformed or missing values.
class Exits : public Editing {
protected:
    // A zone event as the engine raises it: the avatar, the zone, code 0.
    void Event(const Object& zone, double code = 0) { host.RaiseWatch(e, static_cast<int32_t>(code), 0, &zone); }
    // The whole sequence that puts the avatar back, in order: hidden, animation stopped, attached
    // to the zone's return object, moved onto it, then faded in. Only the parent depends on the
    // zone, so StayCalls(3) differs from StayCalls(5) in @back3 against @back5.
    static std::vector<std::string> StayCalls(int32_t zone) {
        return {"HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @back" + std::to_string(zone) + ")",
                "SETPOSITION(@user, 5, 0, 0, 0)", "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"};
    }
};

struct ZoneCase {
    int32_t zone;
    double settingsFirst;
    int32_t question;  // 0: none
};

TEST_F(Exits, EachZoneAsksItsQuestionAndZoneSixOnlyAboveNine) {
    // Zone 6 appears only with values above 9, because at 9 or below it takes the label path of
    // the next test. Zones 9 and 1 are recognised but have no question.
    const ZoneCase cases[] = {{2, 8, 37112},  {3, 8, 37112},  {4, 8, 37112},  {5, 8, 37113}, {6, 9.5, 37116},
                              {6, 10, 37116}, {7, 8, 37118},  {8, 8, 37117},  {9, 8, 0},     {1, 8, 0}};
    for (const ZoneCase& k : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << k.zone << " at " << k.settingsFirst);
        r().settingsFirst = QelData(k.settingsFirst);
        Clear();
        Run(C::kOnEvent, {Obj(host.User()), Obj(*zones[k.zone]), QelData(0.0)});
        // The index is stored for zones without a question too, so it cannot be read as a sign
        // that a question is open.
        EXPECT_EQ(Num(r().exitIndex), k.zone);
        if (k.question)
            EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(" + std::to_string(k.question) + ", id#4)"));
        else
            EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
        // Asking must not move the avatar; that waits for the answer.
        EXPECT_THAT(CallsOf("HIDE"), IsEmpty());
    }
}

TEST_F(Exits, AtZoneSixUpToNineTheLabelShowsAndTheAvatarIsPutBack) {
    // Exactly 9 is the bound and belongs to the label side; 9.5 in the test above already asks.
    r().settingsFirst = QelData(9.0);
    Clear();
    Event(*zones[6]);
    std::vector<std::string> expected = {"DISPLAYLABEL(8, no-id, 18, no-id, -100, 40, 255, 0.05, 0.8, 0, 6000)"};
    for (const std::string& c : StayCalls(6)) expected.push_back(c);
    const std::vector<std::string> calls = Calls();
    ASSERT_FALSE(calls.empty());
    // The first call is the lookup of the zone in the pile of zones, checked by its beginning
    // only. The remaining calls are compared exactly, from the second on.
    EXPECT_THAT(calls.front(), ::testing::StartsWith("CHECKPILE([@save, @zone2, @zone3, "));
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.end()), expected);
    EXPECT_EQ(host.ObjectAt(host.User().parent)->name, "back6");
}

TEST_F(Exits, AnEventThatIsNotZeroOrHasFewerThanThreeValuesDoesNothing) {
    // 4 is neither the index of zone 3 nor the 0 of a failed lookup, so a wrong write of either
    // kind would show.
    r().exitIndex = QelData(4.0);
    Clear();
    Run(C::kOnEvent, {Obj(host.User()), Obj(*zones[3]), QelData(1.0)});
    Run(C::kOnEvent, {Obj(host.User()), Obj(*zones[3])});
    Run(C::kOnEvent);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().exitIndex), 4);
    // An object that is no zone: nothing asked.
    Run(C::kOnEvent, {Obj(host.User()), Obj(*marker), QelData(0.0)});
    // With a well-formed event the lookup does run, and finding nothing overwrites the earlier 4
    // with 0.
    EXPECT_EQ(Num(r().exitIndex), 0);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
}

TEST_F(Exits, YesReportsTheZonesValueNoPutsTheAvatarBackAndTwoEventsAnswerTheSecond) {
    Event(*zones[3]);
    ASSERT_EQ(host.questions.size(), 1u);
    Clear();
    // Answer 0 is no and 1 is yes. No replays the return sequence, yes reports the value of the
    // zone.
    host.AnswerQuestion(0);
    EXPECT_EQ(Calls(), StayCalls(3));
    EXPECT_EQ(r().currentObject, Obj(*backs[3]));
    Event(*zones[3]);
    Clear();
    host.AnswerQuestion(1);
    EXPECT_THAT(PageItems(), ElementsAre("5, 2003"));
    EXPECT_EQ(Num(r().pickedValue), ExitValue(3));
    // Two events, then one answer: for the zone of the second.
    Event(*zones[8]);
    // The answer carries no zone, only 0 or 1, so the script relies on exitIndex. The second event
    // has replaced 8 by 5 there, and the avatar goes to back5.
    Event(*zones[5]);
    host.questions.clear();
    Clear();
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_EQ(Calls(), StayCalls(5));
}

TEST_F(Exits, AnswersOtherThanZeroAndOneAndAnAnswerWithoutValueDoNothing) {
    Event(*zones[8]);
    // The last block is empty, the case of an answer that brings no value at all.
    for (const std::vector<QelData>& block : std::vector<std::vector<QelData>>{{QelData(2.0)}, {QelData(-1.0)}, {}}) {
        Clear();
        Run(C::kSortir, block);
        EXPECT_THAT(Calls(), IsEmpty());
    }
    Clear();
    // The ignored answers must leave exitIndex at 8, so a proper no afterwards still finds the
    // return point of zone 8.
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_EQ(Calls(), StayCalls(8));
}

TEST_F(Exits, AnExitThatNamesNoEntryReportsNothingAndMovesNothing) {
    // 0 is what a failed lookup leaves behind and 12 lies past the last zone. Yes, no and the
    // direct call of kPasSortir must all stay silent, without reading outside the piles.
    r().exitIndex = QelData(0.0);
    Clear();
    Run(C::kSortir, {QelData(1.0)});
    Run(C::kSortir, {QelData(0.0)});
    Run(C::kPasSortir);
    r().exitIndex = QelData(12.0);
    Run(C::kSortir, {QelData(1.0)});
    Run(C::kPasSortir);
    EXPECT_THAT(Calls(), IsEmpty());
}

// ---------------------------------------------------------------- ambience

class Ambience : public Editing {
protected:
    // Seeds the library's generator so that draw number `draw` (from 1) yields `value`.
    static void SeedForDraw(int32_t draw, int32_t value) {
        // The generator steps forward as state * a + c modulo 2^32, and a draw is read from the
        // bits above the lower 16. Seeding for a chosen draw therefore means running those steps
        // backwards; the unsigned arithmetic supplies the modulo.
        constexpr uint32_t a = 1103515245u, c = 12345u;
        uint32_t inverse = 1;  // of a, modulo 2^32
        // Newton's iteration doubles the number of correct low bits on each pass. An odd a has at
        // least one correct bit at the start, so five passes reach 32.
        for (int i = 0; i < 5; ++i) inverse *= 2 - a * inverse;
        uint32_t state = static_cast<uint32_t>(value) << 16;
        // One step is undone per draw. With draw 2, the first draw lands one step short and the
        // second yields the value.
        for (int32_t k = 0; k < draw; ++k) state = (state - c) * inverse;
        C::QelRandom().Seed(state);
    }
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const std::string& s : CallsOf("SOUNDSTART2")) out.push_back(s.substr(12, s.find(',') - 12));
        return out;
    }
};

TEST_F(Ambience, TheNoisesComeInTheirOrderAtTheirVolumes) {
    // Index 3 plays record 42, index 4 plays 43 and wraps to 0, and 0 plays 39 and leaves 1.
    r().noiseIndex = QelData(3.0);
    for (int32_t n = 0; n < 3; ++n) Run(C::kGestionBruit);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#42, 50, 50, 70, 0, 0, 0, empty)",
                                                    "SOUNDSTART2(id#43, 50, 50, 90, 0, 0, 0, empty)",
                                                    "SOUNDSTART2(id#39, 50, 50, 70, 0, 0, 0, empty)"));
    EXPECT_EQ(Num(r().noiseIndex), 1);
    r().noiseIndex = QelData(7.0);  // outside the table: silent, stepped to 0, re-armed
    Clear();
    Run(C::kGestionBruit);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), IsEmpty());
    EXPECT_EQ(Num(r().noiseIndex), 0);
    EXPECT_TRUE(Pending(C::kGestionBruit));
}

// One end of the draw's range, 0 or 32767, with the delays and the track it must give.
struct DrawCase {
    int32_t value;
    double noiseDelay, musicDelay;
    const char* track;
};

TEST_F(Ambience, TheDrawsEndsGiveTheDelaysAndPicksAtTheirBounds) {
    for (const DrawCase& k : {DrawCase{0, 4000, 25000, "id#44, 50, 50, 90"}, DrawCase{32767, 14000, 35000, "id#45, 50, 50, 85"}}) {
        SCOPED_TRACE(k.value);
        // The noise script's first draw sets its delay: 0 gives 4000 and 32767 gives 14000.
        SeedForDraw(1, k.value);
        Clear();
        Run(C::kGestionBruit);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#7, " + host.Describe(QelData(k.noiseDelay)) + ", -1, empty)"));
        SeedForDraw(1, k.value);
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(::testing::StartsWith("SOUNDSTART2(" + std::string(k.track))));
        // The music script draws twice, first for the track and then for the delay, so its delay
        // is steered through draw 2. Each run uses up draws, hence the new seed before every one.
        SeedForDraw(2, k.value);
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#8, " + host.Describe(QelData(k.musicDelay)) + ", -1, empty)"));
        EXPECT_EQ(Calls().front(), "STOPLOGIC(id#8)");
        EXPECT_THAT(Calls()[1], ::testing::StartsWith("SOUNDSTOP("));
    }
}

// Both sides of every pick's threshold: picks 1, 2, 3, 5 and 6 take 4688 draws each, pick 4 takes
// 4687 and pick 7 the last 4641.
TEST_F(Ambience, EachMusicPickTakesItsShareOfTheDraws) {
    // The edges fit multiples of about 4687.7. Three times that is 14063.1 and four times is
    // 18750.8, so the fourth pick runs from 14064 to 18750 and is one draw shorter.
    const std::pair<int32_t, int32_t> edges[] = {{0, 1},     {4687, 1},  {4688, 2},  {9375, 2},  {9376, 3},
                                                 {14063, 3}, {14064, 4}, {18750, 4}, {18751, 5}, {23438, 5},
                                                 {23439, 6}, {28126, 6}, {28127, 7}, {32767, 7}};
    for (const auto& [draw, pick] : edges) {
        SeedForDraw(1, draw);
        // Read before the run, since the script overwrites musicHandle with the handle of the new
        // track.
        const QelData before = r().musicHandle;
        Clear();
        Run(C::kGestionMusiqueAmbiance);
        EXPECT_EQ(Num(r().pickedValue), pick) << draw;
        // The running track is stopped by its handle and the new one's handle is kept.
        EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(" + host.Describe(before) + ")")) << draw;
        // This form of the log also holds the call's result after the last "]=", which is where
        // the new handle is read from.
        const std::vector<std::string> started = host.callsOf(*e, "SOUNDSTART2");
        ASSERT_THAT(started, SizeIs(1)) << draw;
        EXPECT_EQ(started[0].substr(started[0].rfind("]=") + 2), host.Describe(r().musicHandle)) << draw;
    }
}

struct LightCase {
    double before, after, delay;
    double block;
    bool sent;
};

TEST_F(Ambience, TheLightStepsItsPhaseSendsItUnlessBlockedAndReArms) {
    // The phases form two pairs, 1 with 3 and 2 with 4. Going up to 3 or 4 re-arms with 20934,
    // going back to 1 or 2 with 50934. Any nonzero block, negative too, holds back the signal but
    // neither the step nor the timer.
    const LightCase cases[] = {{1, 3, 20934, 0, true}, {2, 4, 20934, 0, true}, {3, 1, 50934, 0, true},
                               {4, 2, 50934, 0, true}, {1, 3, 20934, 1, false}, {4, 2, 50934, -2, false}};
    for (const LightCase& k : cases) {
        SCOPED_TRACE(testing::Message() << k.before << " block " << k.block);
        r().lightState = QelData(k.before);
        r().lightSignalBlock = QelData(k.block);
        // Emptied for each case, so that a count of 1 can only come from this run.
        controller->attributes.clear();
        Clear();
        Run(C::kGestionLight);
        EXPECT_EQ(Num(r().lightState), k.after);
        EXPECT_EQ(controller->attributes.count(aid::AID_TRACKER_SIGNAL), k.sent ? 1u : 0u);
        if (k.sent) {
            EXPECT_EQ(Num(controller->attributes[aid::AID_TRACKER_SIGNAL]), k.after);
        }
        EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#9, " + host.Describe(QelData(k.delay)) + ", -1, empty)"));
    }
}

TEST_F(Ambience, OutsideThePhasesTheLightSendsNothingAndDoesNotReArm) {
    for (double phase : {-1.0, 0.0, 5.0}) {
        r().lightState = QelData(phase);
        r().workX = QelData(0.0);  // the delay the unchecked form would re-arm with
        controller->attributes.clear();
        Clear();
        Run(C::kGestionLight);
        // The script stops its own timer before it looks at the phase. Without a re-arm the light
        // then stays still until something else starts it.
        EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#9)")) << phase;
        EXPECT_TRUE(controller->attributes.empty());
        EXPECT_EQ(Num(r().lightState), phase);
        EXPECT_FALSE(Pending(C::kGestionLight));
    }
}

TEST_F(Ambience, TheClickSoundPlaysItsNumberAndNothingOutsideZeroToFive) {
    // The number is cut to a whole one and added to record 49: 5.9 becomes 5 and plays 54.
    for (const auto& [sound, record] : {std::pair{0.0, 49}, std::pair{2.0, 51}, std::pair{5.9, 54}}) {
        r().clickSound = QelData(sound);
        Clear();
        Run(C::kSonClic);
        EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#" + std::to_string(record) + ", 50, 50, 90, 0, 0, 0, empty)"));
    }
    for (double sound : {6.0, -1.0}) {
        r().clickSound = QelData(sound);
        Clear();
        Run(C::kSonClic);
        EXPECT_THAT(Calls(), IsEmpty());
    }
}

TEST_F(Ambience, TheCheckNumberIsShownTwice) {
    // 3 and 42 differ so that label and number swapped in the call would show. The two calls
    // differ only in their last argument, 1 and then 3000.
    r().checkLabel = QelData(3.0);
    r().checkNumber = QelData(42.0);
    Clear();
    Run(C::kBug);
    EXPECT_THAT(Calls(), ElementsAre("DISPLAYNUMBER(3, 42, 30, 255, 0.5, 0.5, 8, 1)",
                                     "DISPLAYNUMBER(3, 42, 30, 255, 0.5, 0.5, 8, 3000)"));
}

}  // namespace
