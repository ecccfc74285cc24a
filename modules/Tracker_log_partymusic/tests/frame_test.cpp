// The party music's frame: what every module owes, its five attributes and its initial values.
#include "frame_checks.h"
#include "music_fixture.h"

using namespace music_test;

namespace {

using Frame = Music;

TEST_F(Frame, TheFrameHoldsWhatEveryModuleOwes) {
    using Id = qel::lpi::Id;
    // The table holds the base level's activation key first, then 2 to 11, the ten keys from
    // kOnLoad to kAmbiance, in the order of the class's own entries.
    std::vector<int32_t> keys = {CTracker_log::kLogicActivate};
    for (int32_t index = 2; index <= 11; ++index) keys.push_back(index);
    const qel::test::FrameFacts f{
        .module = kModule,
        .kidIndex = C::kKind,
        .tableSize = C::kTableShare,
        .entryKeys = keys,
        .attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623, 0x101FB, 0x101EF, 0x1026F,
                       0x100B5, 0x100B7},
        .binding = {Id::GETUSERSID, Id::SOUNDGETATTENUATION, Id::GETNETINFO, Id::ISPLAYER, Id::GETTRACKER,
                    Id::GETPARENT, Id::CALLBACKONEVENT, Id::ITER, Id::STOPLOGIC, Id::SOUNDSTART2, Id::FXSETPARAM,
                    Id::STARTLOGIC, Id::SOUNDSTOP, Id::STARTANIMCOLOR},
        .type = qel::LOGICTYPE_DERIVED};
    qel::test::ExpectFrame<C>(host, f);
}

TEST_F(Frame, TheAttributesServeTheirMembersAndTheBusyMarkerIsTheBasesOwn) {
    // Flags of 0 make the fixture skip the activation, so no load has run and the members hold
    // only what the fixture wrote.
    Make(0);
    // The rows follow kAttributes from 1 to 5. AID_1_623 has no member to name, because its value
    // lies in the base's baseValue.
    const qel::test::AttributeRow<C> rows[] = {{1, aid::AID_1_507, &C::signalTarget},
                                               {2, aid::AID_CONTROLLER, &C::controller},
                                               {3, aid::AID_1_623, nullptr},
                                               {4, aid::AID_CLICK, &C::clickedObject},
                                               {5, aid::AID_CLICK_2, &C::clickExtra}};
    qel::test::ExpectAttributeMembers<C>(host, *e, rows);
    qel::test::ExpectServedAgain<C>(host, *e, aid::AID_1_623, 4, 4 + 3);
    EXPECT_FALSE(host.Write(*e, aid::AID_TRACKER_SIGNAL, QelData(1.0)));  // neither level serves it
}

TEST_F(Frame, InitGivesZeroesAndLeavesTheObjectsEmpty) {
    Make(0);
    const C& c = r();
    // These thirteen are the members InitialValues sets to the number 0; the ones it leaves out
    // must still be empty in the loop that follows.
    qel::test::ExpectStartNumbers(c.signalTarget, {&c.loadedOnce, &c.playingMusic, &c.chosenMusic, &c.musicSound,
                                  &c.spare15, &c.spare16, &c.spare17, &c.work1, &c.work2, &c.work3, &c.spare21,
                                  &c.spare22, &c.trackerFound}, 0);
    for (const QelData* m : {&c.musicSelector0, &c.musicSelector6, &c.ball, &c.ballParticles, &c.spare23,
                             &c.spare24, &c.spare26, &c.localUser})
        EXPECT_TRUE(m->IsEmpty()) << qel::test::Place(c.signalTarget, *m);
    // Places count from signalTarget as 0, so a variable added or dropped before localUser changes
    // this number.
    EXPECT_EQ(qel::test::Place(c.signalTarget, c.localUser), 29);
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    // The 5 is a marker: initBoule hands ballParticles to a shared routine that would replace it
    // if the script ran on.
    r().ballParticles = QelData(5.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    EXPECT_EQ(Num(r().ballParticles), 5);  // nor is the block's element taken
}

}  // namespace
