// The pogo scene: its frame, its set-up once per element, the ambient cycle and the exit.
#include <string>

#include "frame_checks.h"
#include "pogo_fixture.h"
#include "qel/random.h"

using namespace pogo_test;

namespace {

// Each row is the position, the attribute id and the member, in the order of the scene's own
// table. The id carries the kind above its low sixteen bits: 0x402E9 is AID_4_745, kind 4 and
// 0x2E9 = 745.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x101EF, &C::controller},    {2, 0x100B9, &C::value185},      {3, 0x402E9, &C::pile745},
    {4, 0x400BF, &C::triggerPile},   {5, 0x400B8, &C::exitValues},    {6, 0x400C1, &C::returnPlaces},
    {7, 0x400BA, &C::shadowLights1}, {8, 0x400BB, &C::shadowLights2}, {9, 0x401FB, &C::objectPile},
    {10, 0x102D3, &C::loaded},       {11, 0x4020A, &C::savePile},     {12, 0x100B5, &C::click},
    {13, 0x100B7, &C::click2},
};
using Id = qel::lpi::Id;
// Same names in the same order as the scene's QEL_MODULE list; a call added there has to be added
// here at the same place.
const std::vector<Id> kBinding = {
    Id::CHECKPILE,   Id::ASKQUESTION,  Id::PILEENTRY,  Id::QELLOGTOASP,  Id::HIDE,         Id::CHANGEMOVINGANIMATIONSPEEDS,
    Id::SETPARENT,   Id::SETPOSITION,  Id::FXSHOWHIDE, Id::STOPLOGIC,    Id::SOUNDSTART2,  Id::STARTLOGIC,
    Id::GETUSERSID,  Id::ISPLAYER,     Id::SHOW3DLABELS, Id::SETSHADOWLIGHTS, Id::SETSHADOWCASTER, Id::GETPILESIZE,
    Id::WATCH,       Id::SOUNDSETATTENUATION, Id::SOUNDSTART};

class Frame : public Pogo {};

TEST_F(Frame, IsTheRuntimesFrameWithTheScenesTablesAndBindsAllOrNothing) {
    // The numbers are written out instead of taken from the header's constants, so that a changed
    // index there fails here.
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 11, 21, 3, 8, kAttributes, kBinding));
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "STARTLOGIC"});
}

// The calls a full set-up makes, in order. The first trigger count comes before the watches that
// use it, and the ambient step comes last. The * stands for its random delay.
std::vector<std::string> PlayerLoad(bool player) {
    // The row {19, 80, 0, 25, 1, 50} lands by slot: 25 in slot 1, 50 in slot 2, the volume 80 in
    // slot 3, 1 in slot 4 and 0 in slot 6.
    std::vector<std::string> v = {"SOUNDSTART2(id#19, 25, 50, 80, 1, 0, 0, empty)", "GETUSERSID(empty)",
                                  "ISPLAYER(@user, empty)"};
    if (player) v.insert(v.end(), {"SHOW3DLABELS(1, 1)", "SHOW3DLABELS(0, 1)"});
    v.insert(v.end(), {"SETSHADOWLIGHTS([@shadow1], [@shadow2])", "SETSHADOWCASTER(@user, 4)",
                       "GETPILESIZE([@exit1, @exit2, @exit3], empty, empty)", "WATCH(@user, @exit1, 0, -1, 1)",
                       "WATCH(@user, @exit2, 0, -1, 1)", "WATCH(@user, @exit3, 0, -1, 1)", "SOUNDSETATTENUATION(150)",
                       "SOUNDSTART(id#20, 50, 50, 90, 1, 0)", "STOPLOGIC(id#6)",
                       "SOUNDSTART2(id#12, 50, 50, 90, 0, 0, 0, empty)", "STARTLOGIC(id#6, *, -1, empty)"});
    return v;
}

class Load : public Pogo {};

// The loaded flag is never written by Init: a fresh element reads it as 0 and sets up.
TEST_F(Load, ANeverWrittenFlagSetsUpOnceWatchingEveryTriggerAndPlayingTheFirstStepAtOnce) {
    // Flags 0 skip the activation, so the members still hold what InitialValues gave them.
    Make(0);
    // Init's zeros, those of the variables no method reads included.
    for (const QelData* m : {&r().triggerIndex, &r().soundStep, &r().spare13, &r().spare14, &r().spare15, &r().exitValue,
                             &r().rearmDelay, &r().spare18, &r().spare19, &r().spare20, &r().spare21, &r().spare22,
                             &r().loopIndex, &r().pileCount, &r().pileCount2, &r().loopSound}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);  // a number, not an empty value that reads as 0
        EXPECT_TRUE(*m == QelData(0.0));
    }
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(PlayerLoad(true))));
    EXPECT_TRUE(host.User().attributes[aid::AID_CONTROLLER] == Obj(*host.FindObject("controller")));
    EXPECT_EQ(Num(r().loaded), 1);
    // The set-up has already played row 0, so the timer's first run will play row 1.
    EXPECT_EQ(Num(r().soundStep), 1);
    EXPECT_EQ(Num(r().pileCount), 3);
    EXPECT_EQ(Num(r().pileCount2), 3);
    EXPECT_EQ(Num(r().loopIndex), 4);
    Clear();
    EXPECT_TRUE(Run(C::kOnLoad));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Load, ANonPlayerGetsEverythingButTheLabels) {
    // Slot 1 is where ISPLAYER puts its answer; the user itself is still found, so the later calls
    // keep @user.
    host.SetAnswer("ISPLAYER", [](qel::engine::LpiCall& c) { c[1] = QelData(0.0); });
    Make(0);
    Clear();
    host.Activate(*e, 2);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike(PlayerLoad(false))));
}

TEST_F(Load, AnEmptyTriggerPileIsWatchedNowhereAndAFlagWrittenBackToZeroSetsUpAgain) {
    Make(0);
    Write(aid::AID_CLICKABLE_PILE, Pile({}));
    host.Activate(*e, 2);
    EXPECT_TRUE(CallsOf("WATCH").empty());
    Clear();
    Run(C::kOnLoad);
    EXPECT_THAT(Calls(), IsEmpty());
    Write(aid::AID_1_723, QelData(0.0));
    Run(C::kOnLoad);
    // The looping sound is the set-up's one SOUNDSTART call, the others being SOUNDSTART2, so a
    // single one shows that the set-up ran again exactly once.
    EXPECT_EQ(CallsOf("SOUNDSTART").size(), 1u);
    EXPECT_EQ(Num(r().loaded), 1);
}

class Sound : public Pogo {};

TEST_F(Sound, EightStepsPlayTheirSoundsThenTheCycleStartsAgain) {
    Make();
    // The ninth entry repeats the first to show the wrap from step 7 back to 0.
    const int32_t sounds[] = {12, 13, 14, 15, 16, 17, 18, 15, 12};
    const double volumes[] = {90, 90, 90, 85, 90, 90, 90, 85, 90};
    // Make has already run the first step through OnLoad and left 1 here; going back to 0 lines n
    // up with the rows.
    r().soundStep = QelData(0.0);
    for (int32_t n = 0; n < 9; ++n) {
        Clear();
        Run(C::kGestionBruit);
        EXPECT_EQ(CallsOf("SOUNDSTART2"), std::vector<std::string>{"SOUNDSTART2(id#" + std::to_string(sounds[n]) +
                                                                   ", 50, 50, " + Shown(volumes[n]) +
                                                                   ", 0, 0, 0, empty)"})
            << n;
    }
    // A step past the last row, 7, plays nothing and only brings the cycle back to 0.
    r().soundStep = QelData(8.0);
    Clear();
    Run(C::kGestionBruit);
    EXPECT_TRUE(CallsOf("SOUNDSTART2").empty());
    EXPECT_EQ(Num(r().soundStep), 0);
}

TEST_F(Sound, TheNextRunComes4000To5000MsLaterAndOneRunStaysPending) {
    Make();
    // The two ends of the random draw, each forced by a matching seed, give the two ends of the
    // delay.
    for (const auto& [draw, delay] : {std::pair{0, 4000.0}, std::pair{32767, 5000.0}}) {
        C::QelRandom().Seed(qel::test::SeedForDraws({draw}));
        Clear();
        Run(C::kGestionBruit);
        EXPECT_EQ(CallsOf("STARTLOGIC"), std::vector<std::string>{"STARTLOGIC(id#6, " + Shown(delay) + ", -1, empty)"});
    }
    // The load and both runs above each started the timer, yet one is pending, because every run
    // stops the old one first.
    EXPECT_EQ(host.PendingTimerCount(), 1u);
}

class Exit : public Pogo {
protected:
    // Drops the set-up's calls so that each test sees only what its own meetings and answers
    // cause.
    void SetUp() override {
        Make();
        Clear();
    }
};

TEST_F(Exit, OnlyAMeetingWithTheFirstTriggerAsksTheLeavePlaceQuestion) {
    Meet(2);
    EXPECT_EQ(Num(r().triggerIndex), 2);
    EXPECT_TRUE(CallsOf("ASKQUESTION").empty());
    // The second argument is the event's code: with anything but 0, even the exit trigger asks
    // nothing.
    Meet(1, 1);
    EXPECT_TRUE(CallsOf("ASKQUESTION").empty());
    Meet(1);
    // id#4 is Sortir's key, the script that will receive the answer.
    EXPECT_EQ(CallsOf("ASKQUESTION"), std::vector<std::string>{"ASKQUESTION(37111, id#4)"});
    EXPECT_EQ(Num(r().triggerIndex), 1);
}

TEST_F(Exit, AMeetingLooksTheObjectUpAmongTheTriggersAndAnythingElseAsksNothing) {
    Meet(3);
    EXPECT_EQ(CallsOf("CHECKPILE"), std::vector<std::string>{"CHECKPILE([@exit1, @exit2, @exit3], 1000, @exit3, -1)"});
    EXPECT_TRUE(r().currentObject == Obj(*exits[2]));
    Clear();
    // The code is 0, so the lookup alone decides: a return place is not in the trigger pile, which
    // turns the starting -1 into 0, and 0 is not the exit.
    Run(C::kOnEvent, {Obj(host.User()), Obj(*backs[0]), QelData(0.0)});
    EXPECT_EQ(Num(r().triggerIndex), 0);
    EXPECT_TRUE(CallsOf("ASKQUESTION").empty());
}

// The answer is for the trigger of the last meeting, whichever asked.
TEST_F(Exit, TheAnswerGoesToTheLastTriggerMet) {
    Meet(1);
    // Asks nothing itself but moves triggerIndex to 2, so the answer to trigger 1's question
    // reports 902, not 901.
    Meet(2);
    Clear();
    Answer(1);
    EXPECT_EQ(CallsOf("QELLOGTOASP"), std::vector<std::string>{"QELLOGTOASP(no-id, 5, 902)"});
    EXPECT_EQ(Num(r().exitValue), 902);
    Clear();
    // The answer is cut to a whole number, so 0.9 counts as 0, a no, and isn't rounded up to a
    // yes.
    Answer(0.9);
    EXPECT_EQ(CallsOf("SETPARENT"), std::vector<std::string>{"SETPARENT(@user, @back2)"});
    EXPECT_TRUE(r().currentObject == Obj(*backs[1]));
}

TEST_F(Exit, AYesReportsTheTriggersValueANoPutsThePlayerBackAndTwoDoesNothing) {
    Meet(1);
    Clear();
    // 2 is neither yes nor no. Answers leave triggerIndex alone, so the one meeting above serves
    // all three.
    Answer(2);
    EXPECT_THAT(Calls(), IsEmpty());
    Answer(1);
    EXPECT_EQ(CallsOf("QELLOGTOASP"), std::vector<std::string>{"QELLOGTOASP(no-id, 5, 901)"});
    Clear();
    Answer(0);
    EXPECT_THAT(Calls(), ElementsAreArray(AllLike({"HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)",
                                                   "SETPARENT(@user, @back1)", "SETPOSITION(@user, 5, 0, 0, 0)",
                                                   "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"})));
}

// Short blocks read their missing values empty: no object is the empty object, no code is 0
// and no answer is a no.
TEST_F(Exit, ShortBlocksReadTheirMissingValuesEmpty) {
    // The asking trigger is the first one, so the missing answer, read as a no, must put the
    // player back at back1.
    ExpectShortBlocksReadEmpty({.exits = ExitPile(),
                                .asking = exits[0],
                                .ask = "ASKQUESTION(37111, id#4)",
                                .index = &C::triggerIndex,
                                .stay = StayCalls("@user", "@back1")});
}

}  // namespace
