// The local rotating platform driven through the engine: its level over the base, and the base
// level's activation and loading run for every user, its own again for a player.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "element_test.h"
#include "frame_checks.h"
#include "rotate_log_local.h"
#include "testhost.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using C = Crotate_log_local;
using Id = qel::lpi::Id;
using qel::engine::Element;
using qel::test::Host;
using namespace qel::aid;

// The cast is unchecked, so the element must have been created from the rotate_log_local module.
C& As(Element& e) { return *static_cast<C*>(e.logic()); }

// Both tables hold the base's records first and this level's after them. The last six entry keys,
// 0, 7, 8, 3, 4, 9, show that this level reuses the base's keys 0, 3 and 4 and brings its own for
// the other three scripts.
TEST(LocalPlatformFrame, TablesBindingAndCopies) {
    Host host;
    qel::test::ExpectFrame<C>(
        host, {.module = "rotate_log_local",
               .kidIndex = 10,
               .tableSize = 11,
               .entryKeys = {0, 1, 2, 3, 4, 5, 0, 7, 8, 3, 4, 9},
               .attributes = {AID_ACTION, AID_PILE_ACTION_KID, AID_1_301, AID_1_433, AID_1_571, AID_1_625, AID_1_431,
                              AID_1_192, AID_1_185, AID_1_184, AID_1_358, AID_TRACKER_SIGNAL, AID_1_192, AID_1_623},
               .binding = {Id::GETUSERSID, Id::ISPLAYER, Id::PILEENTRY, Id::STARTANIMROTATE, Id::STOPANIMPROC,
                           Id::UPDATEPARENT, Id::ADDPILE, Id::GETPOSITION, Id::SETPOSITION, Id::STARTANIMTRANSLATE2},
               .type = qel::LOGICTYPE_DERIVED});
}

class LocalPlatform : public ::testing::Test {
protected:
    Host host;

    // The player flag is set before activation because the scripts ask for it while they run.
    // Clearing the trace just before Activate leaves the set-up writes out of the counts the tests
    // make.
    Element& Make(bool player, double state = 0, const std::string& label = "local") {
        host.User().player = player;
        Element& p = host.create("rotate_log_local", C::kKind, C::kTableSize, 0, label);
        host.MoveObject(p.object(), 1, 2, 3);
        host.Write(p, AID_1_433, QelData(state));
        host.Write(p, AID_1_301, QelData(12.0));
        host.Write(p, AID_1_571, QelData(0.0));
        host.ClearTrace();
        host.Activate(p, 7);
        return p;
    }
    long Count(Element& e, const std::string& name) {
        const auto names = host.callNames(&e);
        return std::count(names.begin(), names.end(), name);
    }
};

TEST_F(LocalPlatform, BaseStepsForEveryUserAndOwnStepsAgainForAPlayer) {
    for (bool player : {true, false}) {
        // Both platforms live in the same host, hence a label for each.
        Element& p = Make(player, 1, player ? "player's" : "visitor's");
        EXPECT_EQ(As(p).pileActionKid.PileSize(), player ? 2 : 1);
        // Pile entries count from 1. A player's pile holds the same action twice, once from each
        // level, and the duplicate is kept.
        for (int32_t i = 1; i <= As(p).pileActionKid.PileSize(); ++i)
            EXPECT_EQ(As(p).pileActionKid.PileAt(i)->GetKID(), Host::id(1));
        EXPECT_EQ(Count(p, "STARTANIMROTATE"), player ? 2 : 1);
        // OnLoad asks before it looks at the turning state, and LogicActivate asks too, so a
        // visitor's platform makes as many queries as a player's.
        EXPECT_EQ(Count(p, "GETUSERSID"), 2) << "the test of both own methods";
        EXPECT_EQ(host.read(p, AID_1_192).GetDoubleValue(), 1);
        // The base level first, then this level, for a player.
        const auto names = host.callNames(&p);
        // This level's activation and loading both begin with GETUSERSID, so UPDATEPARENT in front
        // shows that the base ran earlier.
        EXPECT_EQ(names.front(), "UPDATEPARENT");
    }
}

TEST_F(LocalPlatform, RequestsAreAnsweredOnlyWhereTheLocalUserIsAPlayer) {
    Element& p = Make(false);
    host.ClearTrace();
    host.Write(p, AID_ACTION, QelData(1.0));
    EXPECT_EQ(host.read(p, AID_ACTION).GetDoubleValue(), 1) << "left unanswered";
    EXPECT_EQ(host.read(p, AID_1_433).GetDoubleValue(), 0);
    EXPECT_TRUE(As(p).localUserId == QelData(host.User().sit));
    EXPECT_EQ(As(p).userIsPlayer.GetDoubleValue(), 0);
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u) << "the base level posts it";
    // The same element serves for both cases, since the answer is asked again at each request and
    // not kept from loading.
    host.User().player = true;
    // The attribute already holds 1 here; writing the same value again still counts as a request.
    host.Write(p, AID_ACTION, QelData(1.0));
    EXPECT_EQ(host.read(p, AID_1_433).GetDoubleValue(), 1);
    EXPECT_EQ(host.read(p, AID_ACTION).GetDoubleValue(), 0);
    // An answer of 2 is no player.
    host.SetAnswer("ISPLAYER", [](qel::engine::LpiCall& c) { c[1] = QelData(2.0); });
    // The answer is compared with exactly 1, not with zero, so the state stays at 1.
    host.Write(p, AID_ACTION, QelData(1.0));
    EXPECT_EQ(host.read(p, AID_1_433).GetDoubleValue(), 1);
}

TEST_F(LocalPlatform, ItsOwnAttributesAndTheStartPositionListedTwice) {
    Element& p = Make(true);
    host.ClearTrace();
    host.Write(p, AID_TRACKER_SIGNAL, QelData(5.0));
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u);
    // The user test comes before any look at which attribute changed, so even a signal that
    // requests nothing costs these two calls.
    EXPECT_THAT(host.callNames(&p), ElementsAre("GETUSERSID", "ISPLAYER"));
    int32_t aid8 = 0, aid13 = 0;
    QelData v8, v13;
    // Variables count from 1: the base fills 1 to 11 and this level 12 to 14, which puts the two
    // listings of AID_1_192 at 8 and 13.
    ASSERT_TRUE(p.logic()->GetVariable(8, aid8, v8));
    ASSERT_TRUE(p.logic()->GetVariable(13, aid13, v13));
    EXPECT_EQ(aid8, AID_1_192);
    EXPECT_EQ(aid13, AID_1_192);
    // This is the x of the position (1, 2, 3) that Make gave the object, read through the second
    // listing.
    EXPECT_EQ(v13.GetDoubleValue(), 1);
    host.Write(p, AID_1_192, QelData(9.0));
    EXPECT_EQ(As(p).startX.GetDoubleValue(), 9);
    // The signal and AID_1_623 each in a member of its own.
    host.Write(p, AID_1_623, QelData(6.0));
    EXPECT_EQ(As(p).trackerSignal.GetDoubleValue(), 5);
    EXPECT_EQ(As(p).attr1_623.GetDoubleValue(), 6);
    EXPECT_EQ(host.read(p, AID_TRACKER_SIGNAL).GetDoubleValue(), 5);
}

TEST_F(LocalPlatform, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    // With a player and state 1, OnLoad would go on to its resume steps, so only the surface test
    // can hold it back.
    Element& p = Make(true, 1);
    qel::test::ExpectOwnScriptsNeedASurface(host, As(p));
}

TEST_F(LocalPlatform, TheBaseEntryOfKey1RunsThisLevelsTurnWithoutTheTest) {
    Element& p = Make(false);
    host.ClearTrace();
    // Key 1 belongs to the base's entry, but the virtual call lands in this level's ActiveRotate,
    // which forwards to the base without asking who the user is. A visitor's platform therefore
    // turns, and no GETUSERSID appears.
    host.RunIndex(p, 1);
    EXPECT_THAT(host.callNames(&p), ElementsAre("STARTANIMROTATE"));
    EXPECT_EQ(host.read(p, AID_1_433).GetDoubleValue(), 1);
    // Quitting stops the turn and the translation at both levels, each by its handle.
    const std::string turn = "STOPANIMPROC(@local, 1, " + host.Describe(As(p).rotationHandle) + ")";
    const std::string translation = "STOPANIMPROC(@local, 9, " + host.Describe(As(p).translationHandle) + ")";
    host.ClearTrace();
    host.Quit(p);
    // Each level has an entry for LogicQuit and the override only forwards to the base, so the
    // same two stops run twice, for a visitor as well.
    EXPECT_THAT(host.callArgs(&p), ElementsAre(turn, translation, turn, translation));
    EXPECT_EQ(host.read(p, AID_1_433).GetDoubleValue(), 1);
}

TEST_F(LocalPlatform, TranslationsStartedByThisLevelEndInItsFinTranslation) {
    host.User().player = true;
    Element& p = host.create("rotate_log_local", C::kKind, C::kTableSize, 0, "cycling");
    host.Write(p, AID_1_433, QelData(1.0));
    host.Write(p, AID_1_571, QelData(2.0));
    host.Activate(p, 7);
    // One translation comes from each level, as the user is a player.
    EXPECT_EQ(Count(p, "STARTANIMTRANSLATE2"), 2);
    host.ClearTrace();
    // Both levels share the inherited handle member, so after two starts it names a single
    // animation, and only that one is finished here.
    ASSERT_TRUE(host.Finish(static_cast<int32_t>(As(p).translationHandle.GetDoubleValue())));
    // One finish gives one new position and one new translation. The 100 is what this level's
    // FinTranslation passes on, and id#5 is the base's key, not this level's own 9.
    EXPECT_THAT(host.calls(&p), ElementsAre(HasSubstr("SETPOSITION(@cycling, 3,"),
                                            ::testing::AllOf(HasSubstr("STARTANIMTRANSLATE2(@cycling, 0, empty, 0, 2, empty, 100,"),
                                                             HasSubstr(", id#5)"))));
}

}  // namespace
