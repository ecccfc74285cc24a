// The crypt scene: its frame, the start for a player and a non-player, the stone clicks, the
// exit spot's question and its answers, and the ambient cycle.
#include "base_checks.h"
#include "crypt_fixture.h"
#include "frame_checks.h"

using namespace crypt_test;

namespace {

// Each row pairs a place in the attribute order and an attribute identifier with the member bound
// to it. The identifier holds the kind in its top digit and the number below it: 0x3001E is kind
// 3, number 0x1E = 30, hence value3_30. Both the frame check and the member check read this table,
// so a moved row or a renamed member shows up in two tests.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, 0x3001E, &C::value3_30},      {2, 0x4001E, &C::pile4_30},        {3, 0x302BD, &C::value3_701},
    {4, 0x402BD, &C::pile4_701},      {5, 0x101EF, &C::controller},      {6, 0x101EE, &C::value1_494},
    {7, 0x100B9, &C::cameraObject},   {8, 0x402E9, &C::pile4_745},       {9, 0x400BF, &C::clickablePile},
    {10, 0x400B8, &C::destinationPile}, {11, 0x400C1, &C::returnPile},   {12, 0x400BA, &C::shadowLights1},
    {13, 0x400BB, &C::shadowLights2}, {14, 0x401FB, &C::stonePile},      {15, 0x302E7, &C::value3_743},
    {16, 0x401EE, &C::pile4_494},     {17, 0x4020A, &C::savePile},       {18, 0x100B5, &C::click},
    {19, 0x100B7, &C::click2},
};

class Frame : public Crypt {};

TEST_F(Frame, IsTheRuntimesFrameWithTheCryptsTablesAndBindsAllOrNothing) {
    using Id = qel::lpi::Id;
    // The function names the module has to list. Their count is asserted to be 28 and 28 is also
    // passed to SceneFrame, so a change to this list means changing both numbers.
    const std::vector<Id> names = {
        Id::CHECKPILE, Id::ASKQUESTION, Id::PILEENTRY, Id::QELLOGTOASP, Id::HIDE, Id::CHANGEMOVINGANIMATIONSPEEDS,
        Id::SETPARENT, Id::SETPOSITION, Id::FXSHOWHIDE, Id::STOPLOGIC, Id::SOUNDSTART2, Id::STARTLOGIC, Id::SETCAMERA,
        Id::SETCAMERAPOS, Id::GETUSERSID, Id::ISPLAYER, Id::SHOW3DLABELS, Id::CHANGEKEYBINDING, Id::SETSHADOWLIGHTS,
        Id::SETSHADOWCASTER, Id::GETPILESIZE, Id::WATCH, Id::CALLBACKONEVENT, Id::SOUNDSETATTENUATION, Id::SOUNDSTART,
        Id::SETPILEINDEX, Id::CLEANPILE, Id::ADDPILE};
    ASSERT_EQ(names.size(), 28u);
    qel::test::ExpectFrame<C>(host, SceneFrame(kModule, 19, 28, 3, 16, kAttributes, names));
    // Binding is tried against two of the names above, the third and the last, so that a loop that
    // stops early or checks just the front of the list is noticed.
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"PILEENTRY", "ADDPILE"});
    EXPECT_EQ(qel::test::SlotOf(&C::OnEvent), 32);
    EXPECT_EQ(qel::test::SlotOf(&C::OnSave), 46);
}

TEST_F(Frame, AttributesInitialValuesAndCopies) {
    Make(0);
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
    // The three attributes of kind 3. Each write has to post exactly one logic message and call no
    // library function itself; the Clear before it keeps the count to that one write.
    for (int32_t a : {aid::AID_3_30, aid::AID_3_701, aid::AID_3_743}) {
        Clear();
        Write(a, QelData(1.0));
        EXPECT_THAT(host.lines("PostLogicMessage"), SizeIs(1)) << a;
        EXPECT_THAT(Calls(), IsEmpty());
    }
    // Made afresh because the writes above have changed attribute members, and the values below
    // are those that stand before any script has run.
    Make(0);
    const C& c = r();
    // The rows hold references into the live instance, not copies, so nothing may remake the scene
    // before the loop has read them.
    const struct {
        const QelData& member;
        double value;
    } initial[] = {{c.soundCounter, 0},   {c.spare15, -1},       {c.exitIndex, 0},       {c.destination, 0},
                   {c.loopingSound, 0},   {c.cameraPreset, 2},   {c.cameraPos, 0.4},     {c.cameraPosApplied, 0.4},
                   {c.cameraPosOnFoot, 0.4}, {c.cameraPosMounted, 0.8}, {c.presetCameraOn, 0}};
    for (const auto& i : initial) EXPECT_EQ(Num(i.member), i.value);
    EXPECT_TRUE(c.localUser.IsEmpty() && c.currentObject.IsEmpty() && c.spare33.IsEmpty());
    qel::test::ExpectDeepCopy<CTracker_log, C>(r(), [](C& x) -> QelData& { return x.soundCounter; });
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndWritesNothing) {
    host.User().player = true;
    Make();
    // A stone clicked while the work object holds another one: a refused click must not take it.
    r().click = Obj(*objects[1]);
    r().currentObject = Obj(*altar);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_TRUE(r().currentObject == Obj(*altar));
}

class Load : public Crypt {};

TEST_F(Load, TheStartForAPlayerAndANonPlayerEndsWithTheProgressReport) {
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player);
        host.User().player = player;
        Make();
        // The expected calls are built in the order the start makes them, since the comparison at
        // the end is on the whole ordered list. These three come first for both kinds of user; the
        // four that follow are for a player.
        std::vector<std::string> expected = {"CLEANPILE(empty)", "GETUSERSID(empty)", "ISPLAYER(@user, empty)"};
        if (player)
            for (const char* c : {"SETCAMERAPOS(0.4)", "STARTLOGIC(id#15, 2100, -1, empty)", "SHOW3DLABELS(1, 1)",
                                  "SHOW3DLABELS(0, 1)"})
                expected.push_back(c);
        // Expected for both kinds of user. For a player it comes after the 0.4 set above, so the
        // camera position left standing is 0.8 either way.
        expected.push_back("SETCAMERAPOS(0.8)");
        // Five bindings with both numbers rising together: code 113 goes with key 9, and code 117
        // with key 13.
        for (int32_t k = 0; k < 5; ++k)
            expected.push_back("CHANGEKEYBINDING(" + std::to_string(113 + k) + ", id#" + std::to_string(9 + k) + ")");
        for (const char* c : {"SETSHADOWLIGHTS([@light1], [@light2])", "SETSHADOWCASTER(@user, 4)",
                              "GETPILESIZE([@spot, @altar], empty, empty)", "WATCH(@user, @spot, 0, -1, 1)",
                              "WATCH(@user, @altar, 0, -1, 1)", "GETPILESIZE(*, empty, empty)"})
            expected.push_back(c);
        // All nine stones share one click script and the same two attributes, the last two rows of
        // kAttributes, so the script learns which stone was clicked from the attribute and not
        // from its key.
        for (int32_t n = 1; n <= 9; ++n)
            expected.push_back("CALLBACKONEVENT(" + O(n) + ", 0, 1, id#7, aid:0x100B5, aid:0x100B7)");
        // The start runs the first ambient step itself: sound 20 is played and the cycle under key
        // 6 armed again. The delay is left open as % because it is drawn at random; the cycle test
        // below checks its two ends.
        for (const char* c : {"SOUNDSETATTENUATION(150)",
                              "SOUNDSTART(id#27, 50, 50, 90, 1, 0)", "STOPLOGIC(id#6)",
                              "SOUNDSTART2(id#20, 50, 50, 90, 0, 0, 0, empty)", "STARTLOGIC(id#6, %, -1, empty)",
                              "QELLOGTOASP(no-id, 10, 1)"})
            expected.push_back(c);
        EXPECT_THAT(Calls(), ElementsAreArray(AllLike(expected)));
        EXPECT_TRUE(host.User().attributes[aid::AID_CONTROLLER] == Obj(*controller));
        // The stone loop counts in a script variable, which rests one past the ninth stone.
        EXPECT_EQ(Num(r().loopIndex), 10);
        // The looping sound's handle is kept and handed to the next load's start.
        const std::string looping = Fmt(Num(r().loopingSound));
        // The first load passes 0 as the sixth argument and the call writes the handle back into
        // it; the record shows that value after [5]=.
        EXPECT_THAT(host.callsOf(*e, "SOUNDSTART").at(0), ::testing::EndsWith("[5]=" + looping));
        Clear();
        // Loaded again without a new Make, so the members keep their values and the handle from
        // the first load is what the second start must pass.
        Run(C::kOnLoad);
        EXPECT_THAT(CallsOf("SOUNDSTART"), ElementsAre("SOUNDSTART(id#27, 50, 50, 90, 1, " + looping + ")"));
        Clear();
    }
}

class Stones : public LoadedCrypt {};

TEST_F(Stones, TheFirstSevenStonesReportTheirNumber) {
    for (int32_t n = 1; n <= 9; ++n) {
        Clear();
        Click(n);
        if (n <= 7) {
            // The report is 7600 plus the stone's place, so stone 3 gives 7603. Stones 8 and 9 are
            // clickable but report nothing.
            EXPECT_THAT(CallsOf("QELLOGTOASP"), ElementsAre("QELLOGTOASP(no-id, 6, " + std::to_string(7600 + n) + ")"));
        } else {
            EXPECT_THAT(CallsOf("QELLOGTOASP"), IsEmpty()) << n;
        }
    }
    Clear();
    // The altar is no stone: the lookup leaves its index at -1, the script still answers true, and
    // no call follows the lookup.
    r().click = Obj(*altar);
    EXPECT_TRUE(Run(C::kClicPierre));
    EXPECT_THAT(Calls(), ElementsAre(Like("CHECKPILE(*, 1000, @altar, -1)")));
}

TEST_F(Stones, TheExitSpotAsksAndTheAnswersLeaveOrPutThePlayerBack) {
    // A meeting with 1 as its second argument is ignored even at the exit spot, and the altar asks
    // nothing, so the one question expected later comes from the last meeting.
    Meet(*spot, 1);
    Meet(*altar);
    EXPECT_THAT(CallsOf("ASKQUESTION"), IsEmpty());
    Meet(*spot);
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre("ASKQUESTION(37111, id#4)"));
    Clear();
    // Answer 0 puts the player on the return spot, hidden before being moved and faded in last.
    // Answer 2 does nothing, and answer 1 reports the exit's value.
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_THAT(Calls(), ElementsAre("HIDE(@user)", "CHANGEMOVINGANIMATIONSPEEDS(@user, 0)", "SETPARENT(@user, @back)",
                                     "SETPOSITION(@user, 5, 0, 0, 0)",
                                     "FXSHOWHIDE(@user, 1, 100, 50, 100, 1000, empty, empty)"));
    Clear();
    Run(C::kSortir, {QelData(2.0)});
    EXPECT_THAT(Calls(), IsEmpty());
    Run(C::kSortir, {QelData(1.0)});
    EXPECT_THAT(Calls(), ElementsAre("QELLOGTOASP(no-id, 5, 30001)"));
    // After the altar was met the position names no return spot: the player is not hidden and
    // hung on whatever the scene's work object last held (the altar).
    Meet(*altar);
    Clear();
    Run(C::kSortir, {QelData(0.0)});
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Stones, TheAmbientCycleTakesTheDelayFromFourToFiveSeconds) {
    // Seeds the generator so that the next two draws are the lowest and the highest 15-bit values,
    // which give the two ends of the delay, 4000 and 5000 ms.
    C::QelRandom().Seed(qel::test::SeedForDraws({0, 32767}));
    // The delay is worked out in a member of the scene's own, not in an attribute of the world.
    Write(aid::AID_4_30, Pile({Obj(*altar)}));
    // The load has already played sound 20, so these two runs play 21 and 22.
    Run(C::kGestionBruit);
    Run(C::kGestionBruit);
    EXPECT_TRUE(Read(aid::AID_4_30) == Pile({Obj(*altar)}));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#21, 50, 50, 90, 0, 0, 0, empty)",
                                                    "SOUNDSTART2(id#22, 50, 50, 90, 0, 0, 0, empty)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#6, 4000, -1, empty)", "STARTLOGIC(id#6, 5000, -1, empty)"));
    // The rest of the cycle: the fourth sound again last, softer both times, then the first.
    for (int32_t k = 0; k < 6; ++k) Run(C::kGestionBruit);
    const auto sounds = CallsOf("SOUNDSTART2");
    ASSERT_THAT(sounds, SizeIs(8));
    const auto sound = [](int32_t index, int32_t volume) {
        return "SOUNDSTART2(id#" + std::to_string(index) + ", 50, 50, " + std::to_string(volume) + ", 0, 0, 0, empty)";
    };
    // Skips the two sounds checked above. With sound 20 from the load a full round has eight
    // steps, 20 to 26 and then 23 again, and the eighth run here is back at 20.
    EXPECT_THAT(std::vector<std::string>(sounds.begin() + 2, sounds.end()),
                ElementsAre(sound(23, 85), sound(24, 90), sound(25, 90), sound(26, 90), sound(23, 85), sound(20, 90)));
}

}  // namespace
