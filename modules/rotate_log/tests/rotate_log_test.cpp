// The rotating platform driven through the engine: its frame, the turn on request, and the turn
// and translation cycle resumed when it is loaded turning.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "element_test.h"
#include "frame_checks.h"
#include "rotate_log.h"
#include "testhost.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using C = Crotate_log;
using Id = qel::lpi::Id;
using qel::engine::Element;
using qel::test::Host;
using namespace qel::aid;

// The cast is unchecked, so it holds only for elements created from the rotate_log module, as
// those in these tests are.
C& As(Element& e) { return *static_cast<C*>(e.logic()); }

// The expected attributes and bound calls follow the order of kAttributes and of the QEL_MODULE
// list. The six entries take the keys at indexes 0 to 5, and index 6 holds the module's own key,
// hence a table of 7.
TEST(PlatformFrame, TablesBindingAndCopies) {
    Host host;
    qel::test::ExpectFrame<C>(host, {.module = "rotate_log",
                                     .kidIndex = 6,
                                     .tableSize = 7,
                                     .entryKeys = qel::test::KeysFromIndexZero(6),
                                     .attributes = {AID_ACTION, AID_PILE_ACTION_KID, AID_1_301, AID_1_433, AID_1_571,
                                                    AID_1_625, AID_1_431, AID_1_192, AID_1_185, AID_1_184, AID_1_358},
                                     .binding = {Id::PILEENTRY, Id::STARTANIMROTATE, Id::STOPANIMPROC, Id::UPDATEPARENT,
                                                 Id::ADDPILE, Id::GETPOSITION, Id::SETPOSITION,
                                                 Id::STARTANIMTRANSLATE2}});
}

class Platform : public ::testing::Test {
protected:
    Host host;
    Element* e = nullptr;

    // Builds an activated platform with its object at 10, 20, 30. Offset 4 and translation
    // argument 7 are the same for every platform, so the traces below can spell out whole calls.
    Element& Make(double state, double turn, double translation, const std::string& label = "platform") {
        Element& p = host.create("rotate_log", C::kKind, C::kTableSize, 0, label);
        host.MoveObject(p.object(), 10, 20, 30);
        host.Write(p, AID_1_433, QelData(state));
        host.Write(p, AID_1_301, QelData(turn));
        host.Write(p, AID_1_571, QelData(translation));
        host.Write(p, AID_1_625, QelData(4.0));
        host.Write(p, AID_1_431, QelData(7.0));
        // Activation comes last because it reads what was set above: the position goes into
        // startX, startY and startZ, and the load step looks at the turning state and both
        // durations. Values written later would not change what was resumed.
        host.Activate(p, 7);
        return p;
    }
    // State 0 means that loading resumes nothing, so each test starts with the platform at rest
    // although both durations are above 0.
    void SetUp() override { e = &Make(0, 12, 3); }
    double State() { return host.read(*e, AID_1_433).GetDoubleValue(); }
    std::vector<std::string> Calls() { return host.calls(e); }
};

TEST_F(Platform, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    qel::test::ExpectOwnScriptsNeedASurface(host, As(*e));
    // Nor is a pending action request taken: the request stays as it was written.
    C& c = As(*e);
    // Set on the member rather than through host.Write, so that the request is still pending when
    // the change is reported without a surface.
    c.action = QelData(1.0);
    EXPECT_FALSE(qel::test::ChangeWithoutASurface(host, c, AID_ACTION));
    EXPECT_EQ(c.action.GetDoubleValue(), 1);
    EXPECT_EQ(State(), 0);
    EXPECT_THAT(host.calls(), IsEmpty());
}

TEST_F(Platform, ActivationRecordsTheStartPositionAndTheTurnAsAction1) {
    EXPECT_EQ(host.read(*e, AID_1_192).GetDoubleValue(), 10);
    EXPECT_EQ(host.read(*e, AID_1_185).GetDoubleValue(), 20);
    EXPECT_EQ(host.read(*e, AID_1_184).GetDoubleValue(), 30);
    ASSERT_EQ(As(*e).pileActionKid.PileSize(), 1);
    // The pile counts from 1: a request of 1 runs this first entry, the key of ActiveRotate.
    EXPECT_EQ(As(*e).pileActionKid.PileAt(1)->GetKID(), Host::id(C::kActiveRotate));
    // The platform's attribute table has no entry for either action argument, so both writes are
    // refused.
    EXPECT_FALSE(host.Write(*e, AID_ACTION_ARG1, QelData(1.0)));
    EXPECT_FALSE(host.Write(*e, AID_ACTION_ARG2, QelData(1.0)));
    host.Activate(*e, 4);
    EXPECT_EQ(As(*e).pileActionKid.PileSize(), 1) << "once per activation mask";
}

TEST_F(Platform, Action1TurnsAndStopsTheTurn) {
    host.ClearTrace();
    // The fraction is dropped: 1.7 runs action 1. Rounded to 2 it would find no action, as the
    // pile holds one entry.
    host.Write(*e, AID_ACTION, QelData(1.7));
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(host.read(*e, AID_ACTION).GetDoubleValue(), 0);
    // Positions count the object as [0], so 12, the turn duration, is [6] and the handle is [9]:
    // empty on the way in, filled by the call.
    EXPECT_THAT(Calls(), ElementsAre("STARTANIMROTATE(@platform, 0, 1, 0, 360, 1, 12, 1, -1, empty, empty) \u2192 [9]=" +
                                     host.Describe(As(*e).rotationHandle)));
    const std::string turn = host.Describe(As(*e).rotationHandle);
    // The stop runs the end methods of the rotations it ends, another element's among them:
    // those still read the platform as turning.
    std::vector<double> stateDuringStop;
    // The answer captures a local vector by reference, while the host outlives the test body; it
    // is cleared right after the one write that needs it.
    host.SetAnswer("STOPANIMPROC", [&](qel::engine::LpiCall& c) {
        // ActiveRotate sets the state to 0 only after the stop call returns, so a read made during
        // the call gives 1.
        stateDuringStop.push_back(State());
        host.EndActivity(static_cast<int32_t>(c[2].GetDoubleValue()));
    });
    host.ClearTrace();
    host.Write(*e, AID_ACTION, QelData(1.0));
    host.ClearAnswer("STOPANIMPROC");
    EXPECT_EQ(State(), 0);
    EXPECT_THAT(stateDuringStop, ElementsAre(1));
    EXPECT_TRUE(host.activities.empty());
    EXPECT_THAT(Calls(), ElementsAre(HasSubstr("STOPANIMPROC(@platform, 1, " + turn + ")")));
    // 0 runs nothing; a state other than 0 or 1 does nothing either.
    host.ClearTrace();
    host.Write(*e, AID_ACTION, QelData(0.0));
    // ActiveRotate compares with 0 and with 1 and has no other branch, so the request below finds
    // state 2, makes no call and leaves it at 2.
    host.Write(*e, AID_1_433, QelData(2.0));
    host.Write(*e, AID_ACTION, QelData(1.0));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(State(), 2);
}

TEST_F(Platform, AWriteWithNotificationOffRunsNothing) {
    Element& quiet = host.Create("rotate_log", Host::GeneratedTable(C::kTableSize), Host::id(C::kKind), "quiet");
    ASSERT_TRUE(host.Init(quiet));
    host.Write(quiet, AID_1_433, QelData(0.0));
    host.ClearTrace();
    host.Write(quiet, AID_ACTION, QelData(1.0));
    // This element is never activated here, so no action was piled and a lack of turn calls alone
    // would prove little. That no message is posted and the request stays at 1 shows that the
    // write went unnoticed.
    EXPECT_TRUE(host.lines("PostLogicMessage").empty());
    EXPECT_EQ(host.read(quiet, AID_ACTION).GetDoubleValue(), 1);
}

TEST_F(Platform, LoadedTurningItResumesWhatItsDurationsAllow) {
    const struct {
        double state, turn, translation;
        std::vector<std::string> calls;
    } cases[] = {
        {1, 12, 3, {"STARTANIMROTATE", "SETPOSITION", "STARTANIMTRANSLATE2"}},
        {1, 0, 3, {"SETPOSITION", "STARTANIMTRANSLATE2"}},
        {1, 12, 0, {"STARTANIMROTATE"}},
        {0, 12, 3, {}},
        // Any duration above 0 counts, however short; one below does not.
        {1, 0.5, 0.5, {"STARTANIMROTATE", "SETPOSITION", "STARTANIMTRANSLATE2"}},
        {1, -1, -1, {}},
    };
    int n = 0;
    for (const auto& k : cases) {
        Element& p = Make(k.state, k.turn, k.translation, "loaded " + std::to_string(++n));
        // UPDATEPARENT and GETPOSITION belong to activation and occur in every case. Without them
        // the list holds what loading did, in order: the turn before the translation.
        std::vector<std::string> names;
        for (const std::string& c : host.callNames(&p))
            if (c != "UPDATEPARENT" && c != "GETPOSITION") names.push_back(c);
        EXPECT_EQ(names, k.calls) << n;
    }
    // Case 2 has no turn, only a translation of duration 3. Its start position is 10, 20, 30
    // because activation recorded it before the load used it; the repeat is -1, and id#5 is the
    // key of FinTranslation, run when the translation ends.
    Element& p = *host.FindElement("loaded 2");
    EXPECT_THAT(host.calls(&p), ::testing::Contains("SETPOSITION(@loaded 2, 3, 10, 20, 30)"));
    EXPECT_THAT(host.calls(&p), ::testing::Contains(AllOf(HasSubstr("STARTANIMTRANSLATE2(@loaded 2, 0, 4, 0, 3, 7, -1,"),
                                                           HasSubstr(", id#5)"))));
}

TEST_F(Platform, EachTranslationThatEndsStartsTheNextFromTheStart) {
    Element& p = Make(1, 0, 3, "cycling");
    // Moved off the start on two axes, so that the return to 10, 20, 30 can be seen.
    host.MoveObject(p.object(), 11, 25, 30);
    host.ClearTrace();
    ASSERT_TRUE(host.Finish(static_cast<int32_t>(As(p).translationHandle.GetDoubleValue())));
    EXPECT_EQ(p.object().position[1], 20) << "back at the start";
    // FinTranslation passes a repeat of 100 where the load passed -1, and hands over its own key
    // again, which keeps the cycle going.
    EXPECT_THAT(host.calls(&p), ElementsAre("SETPOSITION(@cycling, 3, 10, 20, 30)",
                                            AllOf(HasSubstr("STARTANIMTRANSLATE2(@cycling, 0, 4, 0, 3, 7, 100,"),
                                                  HasSubstr(", id#5)"))));
    // Quitting stops both, each by its own handle, and keeps the turning state.
    const std::string translation = host.Describe(As(p).translationHandle);
    // The turn duration is 0, so no turn was started here; the quit step still issues the stop
    // with whatever the rotation handle holds.
    const std::string turn = host.Describe(As(p).rotationHandle);
    host.ClearTrace();
    host.Quit(p);
    EXPECT_THAT(host.callArgs(&p), ElementsAre("STOPANIMPROC(@cycling, 1, " + turn + ")",
                                               "STOPANIMPROC(@cycling, 9, " + translation + ")"));
    EXPECT_EQ(host.read(p, AID_1_433).GetDoubleValue(), 1);
}

// The stop guards only its own run: the quit script run by key leaves a load free to resume.
TEST_F(Platform, AfterTheQuitScriptALoadResumesTheTranslation) {
    Element& p = Make(1, 0, 3, "again");
    // Quitting raises stoppingCycle_ only around the translation's stop. Were it left set,
    // NextTranslation would return at once and the load below would make no call.
    host.Run(p, static_cast<uint32_t>(Host::id(C::kLogicQuit)));
    host.ClearTrace();
    host.Run(p, static_cast<uint32_t>(Host::id(C::kOnLoad)));
    EXPECT_THAT(host.callNames(&p), ElementsAre("SETPOSITION", "STARTANIMTRANSLATE2"));
}

// Running the activation script by key adds the same key a second time, as piling does not drop
// duplicates. Request 2 then starts the turn through the second entry and request 1 stops it
// through the first, both acting on one state.
TEST_F(Platform, ActivatedTwiceByKeyTheTurnIsTwoActions) {
    host.Run(*e, static_cast<uint32_t>(Host::id(C::kLogicActivate)));
    ASSERT_EQ(As(*e).pileActionKid.PileSize(), 2);
    host.Write(*e, AID_ACTION, QelData(2.0));
    EXPECT_EQ(State(), 1);
    host.Write(*e, AID_ACTION, QelData(1.0));
    EXPECT_EQ(State(), 0);
}

}  // namespace
