// The room's feedback to its rider: tips and their pauses, the exclamations after a hit speech,
// the gain window, the trap messages, the energy check and its rain, and the level of detail.
#include "room_fixture.h"

using namespace race_room_test;

namespace {

// Runs the feedback handlers one at a time by key and compares the calls and members they leave.
// The room is made as a spectator's, so a rider's periodic checks do not add calls of their own
// when a test advances the clock.
class Rider : public Room {
protected:
    Object* trap = nullptr;
    void SetUp() override {
        Room::SetUp();
        // Only created here; a test that needs it carried puts it in the user's attribute itself.
        trap = &host.CreateObject("trap");
        Make(false);
        // Drops the calls made while the room was set up, so that a test sees just those of its
        // own handler.
        Clear();
    }
    // A seed for the room's generator whose first draw lies in [low, high).
    static uint32_t SeedDrawing(double low, double high) {
        // Tries seeds in turn on a separate generator of the same kind. The same seed gives the
        // same first draw, so the one found can be handed to the room's generator to force a
        // chosen tip.
        for (uint32_t seed = 1; seed < 100000; ++seed) {
            qel::Random15 preview;
            preview.Seed(seed);
            const double d = preview.Draw100();
            if (d >= low && d < high) return seed;
        }
        // ADD_FAILURE marks the test failed but does not stop it, so a seed still has to be
        // returned.
        ADD_FAILURE() << "no seed draws in [" << low << ", " << high << ")";
        return 1;
    }
};

// ---------------------------------------------------------------- tips

TEST_F(Rider, ACarriedTrapOfType1Or2ShowsItsTipAndPausesTheTips) {
    struct Case {
        double type;
        const char* tip;
    } cases[] = {{1, "SHOWOUTPUTENCENTRY(no-id, 9)"}, {2, "SHOWOUTPUTENCENTRY(no-id, 10)"}, {3, nullptr}};
    // Type 3 has no tip, and then nothing at all is called: the polling timer is neither stopped
    // nor exchanged for the pause.
    for (const Case& c : cases) {
        trap->attributes[aid::AID_1_431] = QelData(c.type);
        host.User().attributes[aid::AID_1_101] = Obj(*trap);
        Clear();
        Run(C::kConseil);
        if (c.tip)
            EXPECT_THAT(Calls(), ElementsAre(c.tip, "STOPLOGIC(id#6)", "STARTLOGIC(id#7, 5333, -1, empty)"));
        else
            EXPECT_THAT(Calls(), IsEmpty());
    }
    // Nothing carried, outside the countdown: no tip.
    host.User().attributes[aid::AID_1_101] = qel::NoObject();
    Clear();
    Run(C::kConseil);
    EXPECT_THAT(Calls(), IsEmpty());
    // The pause ends: polling again every 1085 ms.
    Run(C::kActiveConseil);
    // The two timers hand over to each other. A tip stops the polling (6) and starts the pause
    // (7); the end of the pause starts the polling again and stops itself.
    EXPECT_THAT(Calls(), ElementsAre("STARTLOGIC(id#6, 1085, -1, empty)", "STOPLOGIC(id#7)"));
}

TEST_F(Rider, InsideTheLastElevenSecondsOfTheCountdownOneOfTipsElevenToFourteenIsDrawn) {
    // Both ends of the range are excluded: at exactly -11 and at exactly 0 no tip is drawn.
    for (double clock : {-11.0, 0.0}) {
        r().chronoSeconds = QelData(clock);
        Clear();
        Run(C::kConseil);
        EXPECT_THAT(Calls(), IsEmpty()) << clock;
    }
    // The bands are 25.5 wide, so the tip is 11 plus the draw divided by 25.5 and rounded down: a
    // draw of 60 gives 2.35, then 2, then tip 13. The last band ends at 100.1 so that a draw of
    // 100 still falls in it and gives 14.
    const struct {
        double low, high;
        int tip;
    } draws[] = {{0, 25.5, 11}, {25.5, 51, 12}, {51, 76.5, 13}, {76.5, 100.1, 14}};
    for (const auto& d : draws) {
        // Seeded right before the run, because the seed is chosen for its first draw only.
        C::QelRandom().Seed(SeedDrawing(d.low, d.high));
        r().chronoSeconds = QelData(-10.5);
        Clear();
        Run(C::kConseil);
        EXPECT_THAT(Calls(), ElementsAre(Like("FLOOR(%, %)"), "SHOWOUTPUTENCENTRY(no-id, " + std::to_string(d.tip) + ")",
                                         "STOPLOGIC(id#6)", "STARTLOGIC(id#7, 11333, -1, empty)"));
        EXPECT_EQ(Num(r().work1), d.tip);
    }
    // Both at once: the trap tip, then the countdown tip replaces it in the same run.
    trap->attributes[aid::AID_1_431] = QelData(2.0);
    // The clock is still at -10.5 from the loop above, so the carried trap and the countdown both
    // apply.
    host.User().attributes[aid::AID_1_101] = Obj(*trap);
    Clear();
    Run(C::kConseil);
    // The pause timer is started twice, first for 5333 ms and then for 11333 ms, so the longer
    // pause of the countdown tip is the one that counts.
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#7, 5333, -1, empty)",
                                                   "STARTLOGIC(id#7, 11333, -1, empty)"));
}

TEST_F(Rider, EachHitSpeechEndsWithTheNextExclamationAndTheSeventhIsSilent) {
    std::vector<std::string> said;
    // Eight runs cover a full cycle of seven, six exclamations and one silence, and show that the
    // next run begins again with the first.
    for (int run = 1; run <= 8; ++run) {
        Clear();
        Run(C::kFinDire);
        const auto speech = CallsOf("STARTDIRE");
        // The text begins at index 11, after the name, the bracket and the opening quote. A dash
        // stands for a run that spoke nothing.
        said.push_back(speech.empty() ? "-" : speech[0].substr(11, 1));
        if (!speech.empty()) { EXPECT_THAT(speech[0], Like("STARTDIRE(%, 0, 2, 11, 12, empty, empty, empty)")); }
    }
    EXPECT_THAT(said, ElementsAre(";", ":", ";", "?", ";", "!", "-", ";"));
    EXPECT_EQ(Num(r().speechBusy), 0);
}

// ---------------------------------------------------------------- gain and traps

TEST_F(Rider, TheGainShowsOnlyBelowItsLimitAndItsTimerStopsEitherWay) {
    // The limit is strict: 34.9 shows the window and 35 does not. The timer that led here (15) is
    // stopped in both cases, so it does not fire again.
    for (double gained : {34.9, 35.0}) {
        host.User().attributes[aid::AID_1_359] = QelData(gained);
        Clear();
        Run(C::kAffichGain);
        if (gained < 35)
            EXPECT_THAT(Calls(), ElementsAre("DISPLAYLABEL(13, no-id, 25, empty, empty, 40, 255, 0.2, 0.5, 0, 5000)",
                                             "SOUNDSTART2(id#38, 40, 50, 100, 0, 0, 0, empty)",
                                             "STARTLOGIC(id#16, 7000, -1, empty)", "STOPLOGIC(id#15)"));
        else
            EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#15)"));
    }
    Clear();
    // Closing clears the list and stops the 7000 ms timer that the display started.
    Run(C::kFermeFenetreGain);
    EXPECT_THAT(Calls(), ElementsAre("LISTINIT(-1, empty)", "STOPLOGIC(id#16)"));
}

TEST_F(Rider, EachTrapKindShowsItsMessageAndNoneOtherShowsAnything) {
    // Kinds 1 to 4 use the even entries, 24 plus twice the kind, and 101 to 104 the odd entry
    // after each: kind 3 gives 30 and 103 gives 31. A fraction is cut off, so 2.7 counts as 2 and
    // shows 28, not the 30 of kind 3.
    const std::pair<double, double> kinds[] = {{1, 26}, {2, 28}, {3, 30}, {4, 32}, {101, 27},
                                               {102, 29}, {103, 31}, {104, 33}, {2.7, 28}};
    for (const auto& [kind, entry] : kinds) {
        r().trapKind = QelData(kind);
        Clear();
        Run(C::kAffichPiege);
        char line[96];
        // The format prints a whole number without a decimal point, as the traced call does.
        std::snprintf(line, sizeof line, "DISPLAYLABEL(13, no-id, %.15g, empty, empty, 40, 255, 0.95, 0.2, 3, 4000)", entry);
        EXPECT_THAT(Calls(), ElementsAre(line)) << kind;
        EXPECT_EQ(Num(r().work2), entry) << kind;
    }
    // An unlisted kind would show whatever number the work member last held: it shows nothing.
    for (double kind : {0.0, -3.0, 5.0, 50.0, 105.0}) {
        r().trapKind = QelData(kind);
        // 7 is no trap entry, so finding it afterwards shows that the handler did not write the
        // member.
        r().work2 = QelData(7.0);
        Clear();
        Run(C::kAffichPiege);
        EXPECT_THAT(Calls(), IsEmpty()) << kind;
        EXPECT_EQ(Num(r().work2), 7) << kind;
        // The handler does not clear the kind either, so emptying it is left to its caller.
        EXPECT_EQ(Num(r().trapKind), kind) << kind;
    }
}

// ---------------------------------------------------------------- energy and rain

TEST_F(Rider, TheFirstLowEnergyInTheCheckOrderRainsInItsColoursAndIsToppedUp) {
    const int32_t energies[] = {aid::AID_1_383, aid::AID_1_345, aid::AID_1_330, aid::AID_1_375, aid::AID_1_381};
    // All five start above the limit of 50, so each case below has a single low energy to find.
    for (int32_t a : energies) host.User().attributes[a] = QelData(60.0);
    Run(C::kCheckEnergie);
    EXPECT_THAT(Calls(), IsEmpty());
    // The second colour is the first at four fifths, with the fraction cut off: 255 gives 204, and
    // 192 gives 153.6, so 153. Kind 1 is absent because its energy is a mean and is restored
    // differently, as the next test shows.
    struct Case {
        int32_t energy;
        double kind;
        const char* first;
        const char* second;
    } cases[] = {
        {aid::AID_1_381, 5, "128, 0, 255", "102, 0, 204"},
        {aid::AID_1_375, 4, "255, 128, 192", "204, 102, 153"},
        {aid::AID_1_330, 3, "255, 0, 0", "204, 0, 0"},
        {aid::AID_1_383, 2, "0, 0, 255", "0, 0, 204"},
    };
    for (const Case& c : cases) {
        host.User().attributes[c.energy] = QelData(49.5);
        // Emptied so that the 27 checked below must come from this run and not from the case
        // before.
        host.User().attributes[aid::AID_ACTION] = QelData();
        Clear();
        Run(C::kCheckEnergie);
        EXPECT_THAT(Calls(), ElementsAre(std::string("FXSETPARAM(@rain, 1, ") + c.first + ", 9999)",
                                         std::string("FXSETPARAM(@rain, 2, ") + c.second + ", 9999)",
                                         "FXSETPARAM(@rain, 0, 50000, -9999, -9999, -9999)",
                                         "STARTLOGIC(id#21, 5000, -1, empty)"));
        // The top-up is 30: 49.5 becomes 79.5. That is above 50, so this energy is not picked
        // again in the next case.
        EXPECT_EQ(Num(host.User().attributes[c.energy]), 79.5);
        EXPECT_EQ(Num(host.User().attributes[aid::AID_ACTION_ARG1]), c.kind);
        EXPECT_EQ(Num(host.User().attributes[aid::AID_ACTION]), 27);
    }
    // Exactly 50 is not low; two low at once: only the first in the order acts this time.
    host.User().attributes[aid::AID_1_383] = QelData(50.0);
    // 330 comes before 381 in the order, so 330 goes from 10 to 40 while 381 stays at 10 until a
    // later check.
    host.User().attributes[aid::AID_1_330] = QelData(10.0);
    host.User().attributes[aid::AID_1_381] = QelData(10.0);
    Run(C::kCheckEnergie);
    EXPECT_EQ(Num(host.User().attributes[aid::AID_1_330]), 40);
    EXPECT_EQ(Num(host.User().attributes[aid::AID_1_381]), 10);
}

TEST_F(Rider, TheMeanEnergyRestoresItsThreePartsAndIsWrittenAgainAsTheirMean) {
    for (int32_t a : {aid::AID_1_383, aid::AID_1_330, aid::AID_1_375, aid::AID_1_381}) host.User().attributes[a] = QelData(90.0);
    // The stored 20 deliberately differs from the parts' real mean of 30. Each part gains 30,
    // giving 40, 50 and 90 with a mean of 60, whereas adding 30 to the stored value would give 50.
    host.User().attributes[aid::AID_1_345] = QelData(20.0);
    host.User().attributes[aid::AID_1_418] = QelData(10.0);
    host.User().attributes[aid::AID_1_419] = QelData(20.0);
    host.User().attributes[aid::AID_1_420] = QelData(60.0);
    Run(C::kCheckEnergie);
    EXPECT_EQ(Num(host.User().attributes[aid::AID_1_418]), 40);
    EXPECT_EQ(Num(host.User().attributes[aid::AID_1_419]), 50);
    EXPECT_EQ(Num(host.User().attributes[aid::AID_1_420]), 90);
    EXPECT_EQ(Num(host.User().attributes[aid::AID_1_345]), 60);  // the parts' mean, not 20 + 30
    EXPECT_EQ(Num(host.User().attributes[aid::AID_ACTION_ARG1]), 1);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@rain, 1, 0, 255, 0, 9999)",
                                                   "FXSETPARAM(@rain, 2, 0, 204, 0, 9999)",
                                                   "FXSETPARAM(@rain, 0, 50000, -9999, -9999, -9999)"));
    // The rain stops by itself 5 s later, once.
    Clear();
    Advance(5000);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@rain, 0, 0, -9999, -9999, -9999)"));
    // The rain's stop handler also ends its own timer, so nothing is left pending.
    EXPECT_FALSE(Pending(C::kStopPluie));
}

// Run by key with a kind outside 1 to 5 (the loop member holds whatever a walk left there), the
// rain falls in the colours its members hold.
TEST_F(Rider, ARainOfAnotherKindKeepsTheColoursItsMembersHold) {
    for (double kind : {0.0, 6.0}) {
        // The loop member is the kind that the rain handler works from, and it is passed on to the
        // action argument even outside 1 to 5.
        r().loopIndex = QelData(kind);
        // Six different values, so the expected calls also show which member feeds which part of
        // which colour.
        r().work2 = QelData(11.0);
        r().work3 = QelData(12.0);
        r().work4 = QelData(13.0);
        r().rainColourB1 = QelData(14.0);
        r().rainColourB2 = QelData(15.0);
        r().rainColourB3 = QelData(16.0);
        Clear();
        Run(C::kPluie);
        EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@rain, 1, 11, 12, 13, 9999)",
                                                       "FXSETPARAM(@rain, 2, 14, 15, 16, 9999)",
                                                       "FXSETPARAM(@rain, 0, 50000, -9999, -9999, -9999)"))
            << kind;
        EXPECT_EQ(Num(host.User().attributes[aid::AID_ACTION_ARG1]), kind);
    }
}

// ---------------------------------------------------------------- level of detail

TEST_F(Rider, NearDetailFadesInAndOutAtItsDistanceAndIsDroppedBeyondFourTimesIt) {
    // States are 0 for faded out, 1 for shown and 2 for dropped. With a distance of 100, 99 fades
    // in but 100 fades out, and 400 is still state 0 while 401 drops the detail. A fade is called
    // only when a shown detail goes or a hidden one comes, and the near pass ignores a dropped one
    // even at 10.
    const struct {
        double distance;
        double stateBefore, stateAfter;
        const char* fade;
    } cases[] = {
        {99, 0, 1, "FXSHOWHIDE(@detail, 3, 80, 50, 120, 2000, empty, empty)"},
        {100, 1, 0, "FXSHOWHIDE(@detail, 2, 80, 50, 120, 2000, empty, empty)"},
        {100, 0, 0, nullptr},
        {400, 1, 0, "FXSHOWHIDE(@detail, 2, 80, 50, 120, 2000, empty, empty)"},
        {401, 1, 2, "FXSHOWHIDE(@detail, 2, 80, 50, 120, 2000, empty, empty)"},
        {10, 2, 2, nullptr},
    };
    Object& detail = host.CreateObject("detail");
    r().lodObjects = Pile({Obj(detail)});
    r().lodDistance = QelData(100.0);
    for (const auto& c : cases) {
        host.MoveObject(detail, c.distance, 0, 0);
        // The state is set afresh, so no case depends on the result of the one before.
        r().lodStates = NumberPile({c.stateBefore});
        Clear();
        Run(C::kGestionLODDetailProche);
        EXPECT_EQ(CallsOf("FXSHOWHIDE").size(), c.fade ? 1u : 0u) << c.distance << " from " << c.stateBefore;
        if (c.fade) { EXPECT_EQ(CallsOf("FXSHOWHIDE")[0], c.fade); }
        EXPECT_THAT(qel::test::PileNumbers(r().lodStates), ElementsAre(c.stateAfter)) << c.distance;
    }
    // The far pass brings a dropped detail back within four times the distance, not at it.
    for (const auto& [distance, after] : {std::pair{400.0, 2.0}, std::pair{399.0, 0.0}}) {
        host.MoveObject(detail, distance, 0, 0);
        // The detail comes back as 0, not 1: the far pass only returns it to the near pass, which
        // fades it in once it is within 100.
        r().lodStates = NumberPile({2});
        Run(C::kGestionLODDetailLoin);
        EXPECT_THAT(qel::test::PileNumbers(r().lodStates), ElementsAre(after)) << distance;
    }
    // A state missing from a short pile reads as the entry before it: two near details, the
    // second with no state of its own, fade in together or not at all.
    Object& second = host.CreateObject("second");
    host.MoveObject(detail, 10, 0, 0);
    host.MoveObject(second, 20, 0, 0);
    r().lodObjects = Pile({Obj(detail), Obj(second)});
    for (double first : {0.0, 1.0}) {
        r().lodStates = NumberPile({first});
        Clear();
        Run(C::kGestionLODDetailProche);
        if (first == 0)
            EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@detail, 3, 80, 50, 120, 2000, empty, empty)",
                                                           "FXSHOWHIDE(@second, 3, 80, 50, 120, 2000, empty, empty)"));
        else
            EXPECT_THAT(CallsOf("FXSHOWHIDE"), IsEmpty());
        // The member keeps the last state read. With nothing to read for the second detail it
        // still holds the first one's, even after the first detail's own entry has been updated.
        EXPECT_EQ(Num(r().work2), first);
    }
    // A pile declaring room for more objects than it holds: only the objects held are looked at.
    QelData declared = Pile({Obj(detail)});
    // The pile now declares five entries but holds one, so a loop that trusted the declared size
    // would make four more distance calls.
    declared.SetDoubleMaxValue(5);
    r().lodObjects = declared;
    r().lodStates = NumberPile({0});
    Clear();
    Run(C::kGestionLODDetailProche);
    EXPECT_THAT(CallsOf("GETDISTANCE"), ElementsAre(Like("GETDISTANCE(@user, @detail, %)")));
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@detail, 3, 80, 50, 120, 2000, empty, empty)"));
}

}  // namespace
