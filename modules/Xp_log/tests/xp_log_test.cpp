// The experience star: activation and colours, appearing on request, the take-off on a touch,
// the credit by kind, the report to its controller, and a star already taken.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Xp_log.h"
#include "element_test.h"
#include "frame_checks.h"
#include "qel/values.h"
#include "testhost.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using C = CXp_log;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
using qel::test::Pile;
namespace aid = qel::aid;

namespace {

// Fixture for one star in a simulated world. Make builds the star, its controller, its return
// parent and its particle systems, writes the attributes and then activates, because activation
// reads them. A test next raises a touch or writes an action, lets host time or an activity end
// drive the script, and reads the recorded calls. Tests that loop over several stars call Retire
// between two Make calls, since objects are looked up by name.
class Star : public ::testing::Test {
protected:
    Host host;
    Element* e = nullptr;
    Object* controller = nullptr;
    Object* back = nullptr;
    void SetUp() override {}
    // A star of a kind, its particle systems numbered as given, activated (4 and 2).
    void Make(double kind, double appeared = 1, std::vector<double> numbers = {1, 2, 3, 4, 5}) {
        e = &host.create("Xp_log", C::kKind, C::kTableShare, 0, "star");
        // The event key is the table index of OnEvent, 3, so that a raised watch has a script to
        // run.
        e->eventKeyIndex = C::kOnEvent;
        controller = &host.CreateObject("controller");
        // An empty pile of taken stars lets the star load as one still to be taken.
        controller->attributes[aid::AID_4_479] = Pile({});
        back = &host.CreateObject("back");
        for (double n : numbers) {
            // The name carries ten times the number, which keeps fractions apart: 5 gives fx50 and
            // 2.9 gives fx29. The number itself goes into AID_1_293, from which the star picks the
            // slot.
            Object& s = host.CreateObject("fx" + std::to_string(static_cast<int>(n * 10)), qel::KID_SYS_PARTICLES);
            s.attributes[aid::AID_1_293] = QelData(n);
            host.SetParent(s, &e->object());
        }
        host.Write(*e, aid::AID_CONTROLLER, Obj(*controller));
        host.Write(*e, aid::AID_1_433, QelData(1.0));
        host.Write(*e, aid::AID_1_511, QelData(appeared));
        host.Write(*e, aid::AID_1_479, QelData(kind));
        // An amount of 20, so an attribute starting at 100 must read 120 after the credit.
        host.Write(*e, aid::AID_1_516, QelData(20.0));
        host.Write(*e, aid::AID_1_494, Obj(*back));
        host.Activate(*e, 6);
    }
    C& x() { return *static_cast<C*>(e->logic()); }
    std::vector<std::string> CallsOf(const std::string& name) const {
        // The opening parenthesis is part of the prefix, so a call whose name merely begins with
        // the wanted one is left out. These lines also show values written back, such as "[9]="
        // and a handle, which ArgsOf leaves out.
        std::vector<std::string> out;
        for (const std::string& c : host.calls(e))
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    std::vector<std::string> ArgsOf(const std::string& name) const { return host.callArgsOf(*e, name); }
    // Handles are numbers in a QelData; the trace prints them as integers, so the fraction is
    // dropped before comparing.
    static std::string H(const QelData& handle) { return std::to_string(static_cast<long>(handle.GetDoubleValue())); }
    void Touch() { host.RaiseWatch(e, 0, 0); }
    // Destroys the star and renames its world, so that the next Make names its own objects.
    void Retire() {
        // The star is destroyed first and the trace cleared after, so calls made while it goes do
        // not leak into the next case. The renaming covers the default systems 1 to 5; a test
        // using other numbers, such as 2.9, would leave its object under the old name.
        host.Destroy(*e);
        host.ClearTrace();
        for (const auto& name : {"fx10", "fx20", "fx30", "fx40", "fx50", "controller", "back"})
            if (Object* o = host.FindObject(name)) o->name += "-old";
    }
    // Gives the handle of the first running activity of this kind that belongs to the star, or 0
    // when there is none. Finish takes that handle to end the activity at once.
    int32_t Activity(const std::string& kind) const {
        for (const auto& [h, a] : host.activities)
            if (a.kind == kind && a.element == e) return h;
        return 0;
    }
};

// Each row ties a GetVariable index to its attribute and to the member that holds it. Indices run
// from 1 to 28 in declaration order, so inserting an attribute in the class shifts the rows after
// it.
const qel::test::AttributeRow<C> kAttributes[] = {
    {1, aid::AID_ACTION, &C::action},          {2, aid::AID_ACTION_ARG2, &C::actionArg2},
    {3, aid::AID_ACTION_ARG1, &C::actionArg1}, {4, aid::AID_4_484, &C::actionPile484},
    {5, aid::AID_4_485, &C::actionPile485},    {6, aid::AID_4_486, &C::actionPile486},
    {7, aid::AID_4_487, &C::actionPile487},    {8, aid::AID_4_493, &C::actionPile493},
    {9, aid::AID_PILE_ACTION_KID, &C::actionKeys}, {10, aid::AID_PILE_ACTION_VALUE, &C::actionValues},
    {11, aid::AID_4_557, &C::particlePile},    {12, aid::AID_POS_X, &C::posX},
    {13, aid::AID_POS_Y, &C::posY},            {14, aid::AID_POS_Z, &C::posZ},
    {15, aid::AID_1_358, &C::parentObject},    {16, aid::AID_CONTROLLER, &C::controller},
    {17, aid::AID_1_433, &C::enabled},         {18, aid::AID_1_511, &C::appeared},
    {19, aid::AID_1_479, &C::rewardKind},      {20, aid::AID_PLAYER, &C::localUser},
    {21, aid::AID_1_516, &C::rewardAmount},    {22, aid::AID_1_475, &C::particle1},
    {23, aid::AID_1_476, &C::particle2},       {24, aid::AID_1_466, &C::particle3},
    {25, aid::AID_1_478, &C::particle4},       {26, aid::AID_1_106, &C::particle5},
    {27, aid::AID_1_494, &C::returnParent},    {28, aid::AID_1_623, &C::auxValue},
};

TEST_F(Star, ServesItsTwentyEightAttributesAndPostsForTheActionOnly) {
    Make(1);
    int32_t a = 0;
    QelData v;
    // Valid indices start at 1, so 0 and 29 are the nearest ones outside.
    EXPECT_FALSE(x().GetVariable(0, a, v));
    EXPECT_FALSE(x().GetVariable(29, a, v));
    ASSERT_TRUE(x().GetVariable(1, a, v));
    EXPECT_EQ(a, aid::AID_ACTION);
    ASSERT_TRUE(x().GetVariable(28, a, v));
    EXPECT_EQ(a, aid::AID_1_623);
    host.ClearTrace();
    // Writing the kind must change the stored value without posting a message.
    host.Write(*e, aid::AID_1_479, QelData(3.0));
    EXPECT_TRUE(host.lines("PostLogicMessage").empty());
    EXPECT_EQ(host.read(*e, aid::AID_1_479).GetDoubleValue(), 3);
    // A table of 11 entries is one short of kTableShare and must be refused at creation.
    EXPECT_THROW(host.create("Xp_log", C::kKind, C::kTableShare - 1), std::runtime_error);
    host.Write(*e, aid::AID_1_433, QelData(0.0));  // disabled: the action written stays as written
    qel::test::ExpectAttributeMembers<C>(host, *e, kAttributes);
}

TEST_F(Star, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(1);
    qel::test::ExpectOwnScriptsNeedASurface(host, x());
}

TEST_F(Star, ActivationBuildsActionOneAndSortsTheSystemsIntoTheirSlots) {
    // The numbers are out of order on purpose: 5 and 1 go to their own slots, 2.9 goes to slot 2
    // by its whole part, and 9 has no slot.
    Make(1, 1, {5, 1, 9, 2.9});
    EXPECT_EQ(x().actionKey.GetKID(), -1);  // no key picked yet: an unknown action runs nothing
    for (const QelData* arg : {&x().lastActionArg1, &x().lastActionArg2}) EXPECT_TRUE(arg->IsObject() && qel::IsFree(*arg));
    ASSERT_EQ(x().actionKeys.PileSize(), 1);
    // The action piles are parallel: position 1 holds the number 1 in actionPile487 and the key of
    // Apparition in actionKeys, and the rest of the entry is empty.
    EXPECT_EQ(x().actionKeys.PileAt(1)->GetKID(), Host::id(C::kApparition));
    EXPECT_EQ(x().actionPile487.PileAt(1)->GetDoubleValue(), 1);
    EXPECT_TRUE(x().actionValues.PileAt(1)->IsEmpty());
    for (const QelData* pile : {&x().actionPile493, &x().actionPile484, &x().actionPile485, &x().actionPile486}) {
        ASSERT_EQ(pile->PileSize(), 1);
        EXPECT_TRUE(pile->PileAt(1)->IsEmpty());
    }
    ASSERT_EQ(x().actionPile487.PileSize(), 1);
    EXPECT_EQ(x().particle1.GetSITID(), host.FindObject("fx10")->sit);
    EXPECT_EQ(x().particle2.GetSITID(), host.FindObject("fx29")->sit);
    EXPECT_TRUE(x().particle3.IsEmpty());
    EXPECT_EQ(x().particle5.GetSITID(), host.FindObject("fx50")->sit);
    // The index starts at 1 and is raised after each system, so four systems leave it at 5.
    EXPECT_EQ(x().particleIndex.GetDoubleValue(), 5);  // four passes
    // Entries are released even for the system numbered 9, which found no slot.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(qel::IsFree(*x().particlePile.PileAt(i)));
}

TEST_F(Star, EachKindHasItsColours) {
    // The element colour uses parts from 0 to 1 and the particle colours parts from 0 to 255. Kind
    // 5.5 checks that a fraction is dropped, as it must be coloured like kind 5.
    const struct {
        double kind;
        const char* element;
        const char* particle;
        const char* contrast;
    } kinds[] = {
        {1, "0, 1, 0", "0, 255, 0", "255, 0, 0"},         {2, "0, 0, 1", "0, 0, 255", "255, 128, 0"},
        {3, "1, 0, 0", "255, 0, 0", "0, 255, 0"},         {4, "0.66, 0, 0.58", "168, 0, 150", "255, 128, 0"},
        {5.5, "1, 0.51, 0.63", "255, 130, 160", "0, 255, 0"},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        Make(k.kind);
        EXPECT_THAT(ArgsOf("STARTANIMCOLOR"), ElementsAre("STARTANIMCOLOR(@star, 4, 0, 0, 1, empty, empty, empty, empty, empty, " +
                                                          std::string(k.element) + ", empty, empty, 0.2, 2, 1, 0, empty)"));
        // Seven settings in their order: the contrast colour only on system 3's first group.
        const std::string particle(k.particle), contrast(k.contrast);
        EXPECT_THAT(CallsOf("FXSETPARAM"),
                    ElementsAre("FXSETPARAM(@fx10, 2, " + particle + ", -1000)", "FXSETPARAM(@fx20, 1, " + particle + ", -1000)",
                                "FXSETPARAM(@fx20, 2, " + particle + ", -1000)", "FXSETPARAM(@fx30, 1, " + contrast + ", -1000)",
                                "FXSETPARAM(@fx30, 2, " + particle + ", -1000)", "FXSETPARAM(@fx40, 2, " + particle + ", -1000)",
                                "FXSETPARAM(@fx50, 2, " + particle + ", -1000)"));
        // Without this the next kind would find its names already taken by the previous star's
        // objects.
        Retire();
    }
}

TEST_F(Star, AnotherKindHasNoColourButLoadsAsUsual) {
    // Kind 6 is the first whole number past the coloured ones. The watch must still be set, so a
    // missing colour does not stop the load.
    Make(6, 1);
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), IsEmpty());
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    EXPECT_EQ(CallsOf("WATCH").size(), 1u);
}

TEST_F(Star, AStarToAppearWaitsHiddenAndAppearsOnActionOne) {
    Make(1, 0);
    EXPECT_FALSE(e->object().shown);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), IsEmpty());
    // The watch is set at load even for a hidden star; the touch is turned down later, when the
    // event is handled.
    EXPECT_THAT(CallsOf("WATCH"), ElementsAre("WATCH(@user, @star, 0, -1, 1)"));
    Touch();  // not yet shown: no take-off
    EXPECT_THAT(CallsOf("STARTANIMSCALE"), IsEmpty());
    // The action number counts by its whole part, so 1.7 runs action 1.
    host.Write(*e, aid::AID_ACTION, QelData(1.7));
    EXPECT_EQ(x().appeared.GetDoubleValue(), 1);
    EXPECT_TRUE(e->object().shown);
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), ElementsAre("FXSHOWHIDE(@star, 1, 50, 10, 110, 1000, empty, empty)"));
    // A handled action is set back to 0 and its argument released, which leaves the attribute
    // ready for the next request.
    EXPECT_EQ(x().action.GetDoubleValue(), 0);
    EXPECT_TRUE(qel::IsFree(x().actionArg1));
    host.ClearTrace();
    host.Write(*e, aid::AID_ACTION, QelData(1.0));  // appearing again changes nothing
    EXPECT_THAT(CallsOf("FXSHOWHIDE"), IsEmpty());
}

TEST_F(Star, ADisabledStarIgnoresActions) {
    Make(1, 0);
    host.Write(*e, aid::AID_1_433, QelData(0.0));
    host.Write(*e, aid::AID_ACTION, QelData(1.0));
    EXPECT_EQ(x().appeared.GetDoubleValue(), 0);
    // The 1 stays in place, whereas an enabled star would have set it back to 0 after handling it.
    EXPECT_EQ(x().action.GetDoubleValue(), 1);
}

TEST_F(Star, ATouchOfTheLocalAvatarTakesTheStarUpAndCreditsItsKind) {
    const struct {
        double kind;
        int32_t credited;
    } kinds[] = {{1, aid::AID_1_359}, {2.9, aid::AID_1_399}, {3, aid::AID_1_318}, {4, aid::AID_1_384}, {5, aid::AID_1_319}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        Make(k.kind);
        // All five attributes start at 100, so a credit landing on the wrong one shows as well as
        // a missing credit.
        for (int32_t a : {aid::AID_1_359, aid::AID_1_399, aid::AID_1_318, aid::AID_1_384, aid::AID_1_319})
            host.User().attributes[a] = QelData(100.0);
        host.ClearTrace();
        Touch();
        // The last argument is 0 here and 1 at load: the take-off switches the watch off, so a
        // second touch cannot credit again.
        EXPECT_THAT(CallsOf("WATCH"), ElementsAre("WATCH(@user, @star, 0, -1, 0)"));
        EXPECT_THAT(CallsOf("SETPOSITION"), ElementsAre("SETPOSITION(@star, 3, 0, 25, -40)"));
        EXPECT_EQ(e->object().parent, host.User().index);  // no tracker 101: on the avatar itself
        ASSERT_NE(Activity("STARTANIMTRANSLATE"), 0);
        // The credit hangs on the end of the rise, so nothing is added until this activity
        // finishes.
        host.Finish(Activity("STARTANIMTRANSLATE"));  // the rise ends: the credit
        for (int32_t a : {aid::AID_1_359, aid::AID_1_399, aid::AID_1_318, aid::AID_1_384, aid::AID_1_319})
            EXPECT_EQ(host.User().attributes[a].GetDoubleValue(), a == k.credited ? 120 : 100);
        EXPECT_EQ(controller->attributes[aid::AID_3_479].GetSITID(), e->object().sit);
        Retire();
    }
}

TEST_F(Star, AKindOutsideOneToFiveCreditsNothingButStillReports) {
    // 0 and 6 are the whole numbers on either side of the range 1 to 5.
    for (double kind : {0.0, 6.0}) {
        SCOPED_TRACE(kind);
        Make(kind);
        host.User().attributes[aid::AID_1_359] = QelData(100.0);
        // The whole attribute map is copied, and its size compared later, so an attribute newly
        // created by mistake is caught too.
        const auto before = host.User().attributes;
        Touch();
        host.Finish(Activity("STARTANIMTRANSLATE"));
        // No attribute of the user written, the kinds' own or any other.
        ASSERT_EQ(host.User().attributes.size(), before.size());
        for (const auto& [a, v] : before) EXPECT_TRUE(host.User().attributes[a] == v) << a;
        EXPECT_EQ(controller->attributes[aid::AID_3_479].GetSITID(), e->object().sit);
        Retire();
    }
}

// Each condition of the take-off failing alone, the others holding, and all of them holding.
TEST_F(Star, ATouchTakesOffOnlyByTheLocalAvatarOfAnEnabledAppearedShownStar) {
    const struct {
        const char* name;
        bool byUser;
        double enabled, appeared;
        bool shown, takesOff;
    } cases[] = {
        {"all hold", true, 1, 1, true, true},      {"another object", false, 1, 1, true, false},
        {"disabled", true, 0, 1, true, false},     {"not appeared", true, 1, 0, true, false},
        {"hidden", true, 1, 1, false, false},
    };
    // Created once outside the loop, as Retire does not rename it and the cases can share it.
    Object& other = host.CreateObject("other");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Make(1);
        // The states are changed after a normal activation, so a case differs from the good one at
        // the moment of the touch and not in how the star loaded.
        host.Write(*e, aid::AID_1_433, QelData(c.enabled));
        host.Write(*e, aid::AID_1_511, QelData(c.appeared));
        e->object().shown = c.shown;
        host.ClearTrace();
        const Object& toucher = c.byUser ? host.User() : other;
        // OnEvent is run directly because the test must choose who touches, which Touch does not
        // allow.
        host.Run(*e, static_cast<uint32_t>(Host::id(C::kOnEvent)), {Obj(toucher), Obj(e->object())});
        if (c.takesOff)
            EXPECT_EQ(CallsOf("STARTANIMSCALE").size(), 1u);
        else  // only the look at whether it is shown
            EXPECT_THAT(host.callArgs(e), ElementsAre(Like("ISSHOWN(@star, %)")));
        Retire();
    }
}

TEST_F(Star, TheCreditPutsTheParticlesOutThenHidesTheStarOnItsReturnParent) {
    Make(1);
    Object& tracker101 = host.CreateObject("hat");
    // The user gets 101 children with "hat" as the last, so that tracker 101 exists and the star
    // must attach to it instead of to the avatar.
    for (int i = 1; i <= 101; ++i) host.SetParent(i == 101 ? tracker101 : host.CreateObject("t" + std::to_string(i)), &host.User());
    // Copied before the touch, since the take-off replaces rotateHandle with the handle of the
    // faster spin.
    const QelData spin = x().rotateHandle;
    ASSERT_EQ(spin.GetType(), QelData::TYPE_NUMBER);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(::testing::EndsWith("[9]=" + H(spin))));
    // A star shown from its load spins a turn every 2, without end.
    EXPECT_THAT(ArgsOf("STARTANIMROTATE"), ElementsAre("STARTANIMROTATE(@star, 0, 1, 0, 360, 1, 2, 1, -1, 0, empty)"));
    host.ClearTrace();
    Touch();
    EXPECT_EQ(e->object().parent, tracker101.index);
    // The take-off stops the spin it was given, then turns faster.
    EXPECT_THAT(ArgsOf("STOPANIMPROC"), ElementsAre("STOPANIMPROC(@star, 1, " + H(spin) + ")"));
    // Same turn of 360, but in 0.5 instead of 2, so four times as fast. The old handle goes in and
    // a new one comes back.
    EXPECT_THAT(ArgsOf("STARTANIMROTATE"), ElementsAre("STARTANIMROTATE(@star, 0, 1, 0, 360, 1, 0.5, 2, -1, " + H(spin) + ", empty)"));
    const QelData takeOff = x().soundHandle;
    ASSERT_EQ(takeOff.GetType(), QelData::TYPE_NUMBER);
    EXPECT_THAT(CallsOf("STARTANIMROTATE"), ElementsAre(::testing::EndsWith("[9]=" + H(x().rotateHandle))));
    EXPECT_NE(x().rotateHandle.GetDoubleValue(), spin.GetDoubleValue());
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(::testing::EndsWith("[7]=" + H(takeOff))));
    host.ClearTrace();
    host.Finish(Activity("STARTANIMTRANSLATE"));
    // The credit sound is started with the handle of the take-off sound, so both go through one
    // handle.
    EXPECT_THAT(ArgsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#11, 50, 50, 100, 0, 0, 0, " + H(takeOff) + ")"));
    // CoupeSys (7) is due after 1000 and HideEtoile (8) after 2000, both counted from the credit.
    EXPECT_THAT(ArgsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#7, 1000, -1, 0)", Like("STARTLOGIC(id#8, 2000, -1, ?)")));
    host.ClearTrace();
    // Stopping one unit short and then adding 1 pins the delay exactly: nothing at 999, the
    // particles out at 1000.
    host.Advance(999);
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@fx50, 0, 0, -1000, -1000, -1000)"));
    // 1000 have passed already, so this reaches 1999 and the next step 2000.
    host.Advance(999);
    EXPECT_TRUE(e->object().shown);
    host.Advance(1);
    EXPECT_FALSE(e->object().shown);
    EXPECT_EQ(e->object().parent, back->index);
    host.ClearTrace();
    host.Advance(10000);
    EXPECT_TRUE(host.calls(e).empty());  // each ran once
}

// With a situation as controller: the star is listed as taken and stays hidden on reload.
TEST(StarUnderSituation, ATakenStarIsListedAndStaysHiddenOnReload) {
    Host host;
    // A real situation element is the controller here, so the test covers both sides of the
    // report, not just the attribute the star writes.
    Element& scene = host.create("situation_log", 78, 84, 4, "scene");
    Element& star = host.create("Xp_log", C::kKind, C::kTableShare, 0, "star");
    star.eventKeyIndex = C::kOnEvent;
    host.Write(star, aid::AID_CONTROLLER, Obj(scene.object()));
    // Written before activation for the same reason as in the fixture: the load reads them.
    host.Write(star, aid::AID_1_433, QelData(1.0));
    host.Write(star, aid::AID_1_511, QelData(1.0));
    host.Write(star, aid::AID_1_479, QelData(2.0));
    host.Write(star, aid::AID_1_516, QelData(15.0));
    host.Activate(star, 6);
    host.RaiseWatch(&star, 0, 0);
    // The loop runs over a copy, because finishing the rise starts and ends activities in the
    // host's own map.
    for (const auto& [h, a] : std::map<int32_t, qel::engine::Activity>(host.activities))
        if (a.kind == "STARTANIMTRANSLATE") host.Finish(h);
    // The star writes to AID_3_479 while the list lies in AID_4_479, so an entry here shows that
    // the situation has filed the report.
    const QelData taken = host.read(scene, aid::AID_4_479);
    ASSERT_EQ(taken.PileSize(), 1);
    EXPECT_EQ(taken.PileAt(1)->GetSITID(), star.object().sit);
    // The star is shown again by hand and its activation undone, so if it is hidden afterwards,
    // the second activation did it.
    star.object().shown = true;
    star.logic()->ResetActivation();
    host.ClearTrace();
    host.Activate(star, 6);
    EXPECT_FALSE(star.object().shown);
    EXPECT_EQ(host.read(star, aid::AID_1_433).GetDoubleValue(), 0);
    // Coloured all the same, but it neither spins nor watches.
    EXPECT_EQ(host.callsOf(star, "STARTANIMCOLOR").size(), 1u);
    EXPECT_THAT(host.callsOf(star, "STARTANIMROTATE"), IsEmpty());
    EXPECT_THAT(host.callsOf(star, "WATCH"), IsEmpty());
}

}  // namespace
