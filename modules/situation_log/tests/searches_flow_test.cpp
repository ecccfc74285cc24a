// The pocket search, the thief check, leaving through the question of the next level, the
// small services and cut-scenes.
#include <algorithm>

#include "situation_fixture.h"

using namespace situation_test;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Runs the situation's search, leaving, hiding and cut-scene methods against objects placed in the
// host, then checks the recorded calls, the attributes and the situation's members. World puts
// objects in the user's hand, in the pocket pile or among the user's children, and these are
// separate places that the code reaches by different ways. Cinema builds on it with a camera
// object that carries a cut-scene's length, target and end event. Timers fire when a test advances
// the host's clock, and a question's answer arrives through AnswerQuestion, so both must follow
// the run that set them up.
class World : public Situation {
protected:
    void SetUp() override {
        Make(6);
        Clear();
    }
    qel::engine::Object& Thing(const std::string& name, int32_t kind, int32_t kind2 = 0) {
        auto& o = host.CreateObject(name, kind);
        o.kind2 = kind2;
        return o;
    }
    QelData V(const qel::engine::Object& o) { return QelData(o.sit); }
    // Null empties the hand by storing NoObject, so the attribute is there in either case.
    void InHand(const qel::engine::Object* o) {
        host.User().attributes[qel::aid::AID_1_101] = o ? QelData(o->sit) : NoObject();
    }
    // The pocket: a pile that ITER walks.
    void InPocket(const std::vector<const qel::engine::Object*>& things) {
        std::vector<QelData> v;
        for (auto* t : things) v.push_back(QelData(t->sit));
        host.User().attributes[qel::aid::AID_2_451] = Pile(v);
    }
    // Mode 0 looks for one object and keeps it in targetObject; mode 1 counts matches in
    // foundCount. A failing ASSERT_TRUE leaves just this helper, and the calling test goes on.
    void Search(double mode, double type) {
        s().searchMode = QelData(mode);
        s().searchedType = QelData(type);
        ASSERT_TRUE(Run(C::kCheckPocheMain2));
    }
    // The user's own objects, which ITER hands out from the user.
    void Carries(const std::vector<const qel::engine::Object*>& things) {
        for (auto* t : things) host.User().children.push_back(t->index);
    }
};

}  // namespace

TEST_F(World, FindsAnObjectOfTheTypeInHandFirstThenInThePocket) {
    auto& key = Thing("key", 40);
    auto& lamp = Thing("lamp", 41, 40);  // its second type matches
    auto& other = Thing("other", 40);
    // typeCalls is the number of TYPEOBJET calls and shows where the search stopped: one when the
    // first object looked at matches, none when hand and pocket are both empty.
    struct Case {
        const qel::engine::Object* hand;
        std::vector<const qel::engine::Object*> pocket;
        const qel::engine::Object* found;
        size_t typeCalls;
    } cases[] = {
        {&key, {&other}, &key, 1},          // the pocket is not walked
        {nullptr, {&lamp, &other}, &lamp, 1},  // the first that ITER gives; later ones not looked at
        {nullptr, {&other, &lamp}, &other, 1},
        {&lamp, {}, &lamp, 1},
        {nullptr, {}, nullptr, 0},
    };
    for (const Case& c : cases) {
        Clear();
        // An object left from the previous row would be tracked instead of searched for anew, so
        // the target is emptied first.
        s().targetObject = NoObject();
        InHand(c.hand);
        InPocket(c.pocket);
        Search(0, 40);
        EXPECT_TRUE(s().targetObject == (c.found ? V(*c.found) : NoObject()));
        EXPECT_EQ(CallsOf("TYPEOBJET").size(), c.typeCalls);
    }
}

TEST_F(World, CountsMatchingObjectsOfHandAndPocket) {
    auto& a = Thing("a", 40);
    auto& b = Thing("b", 40);
    auto& c = Thing("c", 3, 40);
    auto& d = Thing("d", 3);
    auto& e = Thing("e", 5);  // as many that do not match as that do
    s().targetObject = NoObject();
    s().foundCount = QelData(0.0);
    InHand(&a);
    // The expected 3 is a in the hand, b by its first type and c by its second; d and e match by
    // neither.
    InPocket({&b, &c, &d, &e});
    Search(1, 40);
    EXPECT_EQ(s().foundCount.GetDoubleValue(), 3.0);
    // Counting leaves the target alone, so a caller gets the number without an object being
    // chosen.
    EXPECT_TRUE(s().targetObject == NoObject());
}

TEST_F(World, TracksAFoundObjectBetweenHandAndPocket) {
    auto& key = Thing("key", 40);
    s().targetObject = NoObject();
    InHand(&key);
    Search(0, 40);
    ASSERT_TRUE(s().targetObject == V(key));
    InHand(nullptr);
    // The key moves from hand to pocket between two searches and remains the target. Once it is in
    // neither place, the next search resets the target to NoObject.
    InPocket({&key});
    Search(0, 40);
    EXPECT_TRUE(s().targetObject == V(key));
    InPocket({});
    Search(0, 40);
    EXPECT_TRUE(s().targetObject == NoObject());
    // A tracked value that the object in hand equals (here its kind) is replaced by that object.
    InHand(&key);
    s().targetObject = QelData(40, IDT_KID);
    Search(0, 40);
    // The kind 40 itself compares equal to the key, so a plain comparison could pass without any
    // replacement. The type and the sit are checked instead.
    EXPECT_TRUE(s().targetObject.IsObject());
    EXPECT_EQ(s().targetObject.GetSITID(), key.sit);
}

TEST_F(World, RefusalPlaysTheErrorSoundThenShowsEntry52) {
    ASSERT_TRUE(Run(C::kPasPoss));
    EXPECT_THAT(Calls(), ElementsAre(::testing::StartsWith("SOUNDSTART(id#82, 50, 50, 100, 0, empty)"),
                                     "SHOWOUTPUTENCENTRY(id#79, 52)"));
}

TEST_F(World, LeavingAsksTheQuestionAndAYesCloses) {
    // This value comes back as the argument of CLOSEQEL once the question is answered with yes.
    s().closeTarget = QelData(12.0);
    ASSERT_TRUE(Run(C::kChangementSituation));
    // Two different walks over the user's objects are involved: id#55 runs before the question,
    // id#70 after a yes and before the closing.
    EXPECT_THAT(Calls(), ElementsAre("ITER(@user, id#55)", "ASKQUESTION(30093, id#72)"));
    Clear();
    // Answer 0 is the no: nothing is called and the situation stays open. The question is then
    // asked afresh for the yes.
    ASSERT_TRUE(host.AnswerQuestion(0));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_FALSE(host.closed);
    ASSERT_TRUE(Run(C::kChangementSituation));
    Clear();
    ASSERT_TRUE(host.AnswerQuestion(1));
    EXPECT_THAT(Calls(), ElementsAre("ITER(@user, id#70)", "CLOSEQEL(12)"));
    EXPECT_TRUE(host.closed);
}

TEST_F(World, TheLeaveCheckDecidesBetweenQuestionAndRefusal) {
    // A row gives leaveCheck after the walk, the calls that follow the ITER, and the entry shown,
    // if any. 0 and 2.7 ask the question, 1 refuses with entry 52 and 3 with entry 68, while 4 and
    // -1 do neither.
    struct Case {
        double check;
        std::vector<std::string> names;
        std::string entry;
    } cases[] = {
        {0, {"ASKQUESTION"}, ""},
        {2.7, {"ASKQUESTION"}, ""},
        {1, {"SHOWOUTPUTENCENTRY", "SOUNDSTART"}, "SHOWOUTPUTENCENTRY(id#79, 52)"},
        {3, {"SHOWOUTPUTENCENTRY", "SOUNDSTART"}, "SHOWOUTPUTENCENTRY(id#79, 68)"},
        {4, {}, ""},
        {-1, {}, ""},
    };
    for (const Case& c : cases) {
        Clear();
        // The value is written from inside the ITER answer, so it is in place after the walk has
        // begun and before the decision that reads it.
        host.SetAnswer("ITER", [&](qel::engine::LpiCall&) { s().leaveCheck = QelData(c.check); });
        ASSERT_TRUE(Run(C::kChangementSituation));
        auto names = Names();
        names.erase(names.begin());  // the ITER
        EXPECT_THAT(names, ::testing::ElementsAreArray(c.names)) << c.check;
        if (!c.entry.empty()) {
            EXPECT_EQ(CallsOf("SHOWOUTPUTENCENTRY").front(), c.entry);
        }
    }
}

TEST_F(World, TheThiefCheckWarnsForOwnObjectsAndRefusesOnAMount) {
    auto& own1 = Thing("own1", Host::id(C::kOwnObjectKind1));
    auto& own2 = Thing("own2", Host::id(C::kOwnObjectKind1));
    auto& system = Thing("system", C::KID_SYSTEM_CLASS);
    auto& plain = Thing("plain", 5);
    // Both carried objects are of an own kind, so each gives one sound and one entry 66. That is a
    // warning and no refusal: leaveCheck stays 0 and the question is still asked, once.
    Carries({&own1, &own2});
    ASSERT_TRUE(Run(C::kChangementSituation));
    const auto names = Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "SOUNDSTART"), 2);
    EXPECT_EQ(CallsOf("SHOWOUTPUTENCENTRY").size(), 2u);
    EXPECT_EQ(CallsOf("SHOWOUTPUTENCENTRY").front(), "SHOWOUTPUTENCENTRY(id#79, 66)");
    EXPECT_EQ(s().leaveCheck.GetDoubleValue(), 0.0);
    EXPECT_EQ(CallsOf("ASKQUESTION").size(), 1u);

    // On a mount: a system-class element changes nothing, an ordinary object refuses.
    auto& horse = Thing("horse", 9);
    host.User().attributes[qel::aid::AID_PLAYER_MOUNT] = V(horse);
    // 7 is a value the check doesn't set in these cases, so finding it again proves that the
    // system-class element left leaveCheck untouched.
    s().leaveCheck = QelData(7.0);
    ASSERT_TRUE(Run(C::kChercheVoleur, {V(system)}));
    EXPECT_EQ(s().leaveCheck.GetDoubleValue(), 7.0);
    ASSERT_TRUE(Run(C::kChercheVoleur, {V(plain)}));
    // 3 is the value that makes leaving refuse with entry 68.
    EXPECT_EQ(s().leaveCheck.GetDoubleValue(), 3.0);
}

TEST_F(World, ClosingTakesOwnObjectsBackAndResetsControlledOnes) {
    auto& own = Thing("own", Host::id(C::kOwnObjectKind2));
    auto& reset = Thing("reset", Host::id(C::kResetObjectKind));
    // The controller decides between two objects of the same kind: NoId here lets the attributes
    // be reset, while an object set as controller protects those of kept.
    reset.attributes[qel::aid::AID_CONTROLLER] = NoId();
    auto& kept = Thing("kept", Host::id(C::kResetObjectKind));
    kept.attributes[qel::aid::AID_CONTROLLER] = QelData(own.sit);
    const int32_t reset5[] = {qel::aid::AID_1_323, qel::aid::AID_1_455, qel::aid::AID_1_363, qel::aid::AID_1_431,
                              qel::aid::AID_2_516};
    // Starting all five at 9 on both objects makes a reset to 0 visible on one and its absence
    // visible on the other.
    for (int32_t aid : reset5) reset.attributes[aid] = kept.attributes[aid] = QelData(9.0);
    Carries({&own, &reset, &kept});
    ASSERT_TRUE(Run(C::kCloseSituation));
    EXPECT_FALSE(own.alive);
    EXPECT_TRUE(reset.alive);
    for (int32_t aid : reset5) {
        EXPECT_EQ(reset.attributes[aid].GetDoubleValue(), 0.0) << aid;
        EXPECT_EQ(kept.attributes[aid].GetDoubleValue(), 9.0) << aid;
    }
    // One KILL for three carried objects: own is taken back, the other two stay alive.
    EXPECT_EQ(CallsOf("KILL").size(), 1u);
    EXPECT_EQ(Names().back(), "CLOSEQEL");
    // The five writes, in this order, and none on the object whose controller is set.
    std::vector<std::string> writes;
    // Builds the expected lines from the same list that set the attributes, so the order of reset5
    // is also the required order of the writes.
    for (int32_t aid : reset5)
        writes.push_back("SetValue(@reset, " + host.Describe(Aid(aid)) + ", 0)");
    EXPECT_EQ(host.lines("SetValue(@reset, "), writes);
    EXPECT_THAT(host.lines("SetValue(@kept, "), IsEmpty());
}

TEST_F(World, HideAllHidesEveryObjectOfItsPile) {
    auto& a = Thing("a", 1);
    auto& b = Thing("b", 1);
    // A marker: still finding 5 after a run over an empty pile shows that no element was fetched.
    s().pileElement = QelData(5.0);
    ASSERT_TRUE(Run(C::kHideAll));
    EXPECT_THAT(Names(), ElementsAre("GETPILESIZE"));
    EXPECT_EQ(s().pileElement.GetDoubleValue(), 5.0);
    host.Write(e(), qel::aid::AID_4_496, Pile({V(a), V(b)}));
    ASSERT_TRUE(Run(C::kHideAll));
    EXPECT_FALSE(a.shown);
    EXPECT_FALSE(b.shown);
    EXPECT_TRUE(s().pileElement == V(b));
    // The index ends one past the last entry: two entries leave 3.
    EXPECT_EQ(s().pileIndex.GetDoubleValue(), 3.0);
    // A pile declaring room for three is walked to three: the turn past its entries finds none
    // and hides the object in hand again.
    QelData roomy = Pile({V(a), V(b)});
    roomy.SetDoubleMaxValue(3);
    host.Write(e(), qel::aid::AID_4_496, roomy);
    Clear();
    ASSERT_TRUE(Run(C::kHideAll));
    EXPECT_THAT(CallsOf("HIDE"), ElementsAre("HIDE(@a)", "HIDE(@b)", "HIDE(@b)"));
    EXPECT_EQ(s().pileIndex.GetDoubleValue(), 4.0);
}

TEST_F(World, PileTrackerGrowsThePileInFront) {
    s().placeTrackers = Numbers({1, 2, 3});
    ASSERT_TRUE(Run(C::kPileTracker));
    ASSERT_EQ(s().placeTrackers.PileSize(), 6);
    // Three entries are put in front, so an old entry k is now at k + 3: the value 1 moves from 1
    // to 4. Code that keeps an index into this pile across the call has to allow for that.
    for (int32_t i = 1; i <= 3; ++i) EXPECT_TRUE(*s().placeTrackers.PileAt(i) == NoObject()) << i;
    EXPECT_THAT(std::vector<double>({s().placeTrackers.PileAt(4)->GetDoubleValue(),
                                     s().placeTrackers.PileAt(5)->GetDoubleValue(),
                                     s().placeTrackers.PileAt(6)->GetDoubleValue()}),
                ElementsAre(1, 2, 3));
}

class Cinema : public World {
protected:
    // Makes a new camera and stores it as cinemaCamera, ready for the next kCinema run. A null
    // target is stored as NoObject, and the view then goes to the user.
    qel::engine::Object& Camera(double seconds, const qel::engine::Object* target, double event) {
        auto& cam = Thing("camera", 1);
        cam.attributes[qel::aid::AID_1_301] = QelData(seconds);
        cam.attributes[qel::aid::AID_1_523] = target ? QelData(target->sit) : NoObject();
        cam.attributes[qel::aid::AID_1_501] = QelData(event);
        s().cinemaCamera = V(cam);
        return cam;
    }
};

TEST_F(Cinema, ACutSceneOnTheUserEndsByItsTimerOnce) {
    auto& cam = Camera(4, nullptr, 0);
    // An old reference for the timer to overwrite: it is the 71 passed to STARTLOGIC, and
    // afterwards the member holds a value of type TYPE_TIMER.
    s().cinemaTimer = QelData(71.0);
    ASSERT_TRUE(Run(C::kCinema));
    EXPECT_THAT(Names(), ElementsAre("STOPLOGIC", "SETCAMERA", "STARTLOGIC", "BLOCKUSER"));
    EXPECT_EQ(CallsOf("SETCAMERA").front(), "SETCAMERA(@camera, 0, 0, 0, @user, 0, 0, 0, 0, 0, 2, 1, 0)");
    // The timer's reference comes back into its member.
    EXPECT_EQ(CallsOf("STARTLOGIC").front(), "STARTLOGIC(id#77, 4000, -1, 71) \u2192 [3]=" + host.Describe(s().cinemaTimer));
    EXPECT_EQ(s().cinemaTimer.GetType(), QelData::TYPE_TIMER);
    EXPECT_EQ(CallsOf("BLOCKUSER").front(), "BLOCKUSER(1)");
    EXPECT_EQ(s().inCinema.GetDoubleValue(), 1.0);
    // With the user as the target no action is written, unlike the case of a target object, which
    // is told 6.
    EXPECT_FALSE(host.User().attributes.count(qel::aid::AID_ACTION));

    // A second start meanwhile changes nothing.
    Clear();
    ASSERT_TRUE(Run(C::kCinema));
    EXPECT_THAT(Names(), ElementsAre("STOPLOGIC"));

    Clear();
    // The camera's 4 seconds became 4000 milliseconds, so nothing may happen at 3999; the next
    // millisecond ends the scene.
    host.Advance(3999);
    EXPECT_THAT(Names(), IsEmpty());
    host.Advance(1);
    EXPECT_THAT(Names(), ElementsAre("STOPLOGIC", "SETCAMERA", "BLOCKUSER"));
    EXPECT_EQ(CallsOf("SETCAMERA").front(), "SETCAMERA(empty, 0, 0, 0, @user, 0, 50, 0, 0, 0, 2, 1, 0)");
    EXPECT_EQ(CallsOf("BLOCKUSER").front(), "BLOCKUSER(0)");
    EXPECT_EQ(cam.attributes[qel::aid::AID_ACTION].GetDoubleValue(), 8.0);
    EXPECT_TRUE(s().cinemaCamera == NoObject());
    EXPECT_EQ(s().inCinema.GetDoubleValue(), 0.0);
    // It ran once: its own timer is stopped.
    Clear();
    // Time enough for five more rounds of 4000, so a timer left running would show up in the
    // calls.
    host.Advance(20000);
    EXPECT_THAT(Names(), IsEmpty());
    EXPECT_FALSE(host.TimerPending(e(), static_cast<uint32_t>(Host::id(C::kQuitCinema))));
}

TEST_F(Cinema, TheTargetIsToldAndTheEndEventGoesToTheSituation) {
    auto& target = Thing("target", 1);
    struct Case {
        double event;
        bool handed;
    } cases[] = {{3, true}, {0, false}};
    for (const Case& c : cases) {
        // A marker from outside the table: an end event of 0 must leave it in place, while 3
        // replaces it.
        s().externalEvent = QelData(-5.0);
        Camera(2, &target, c.event);
        ASSERT_TRUE(Run(C::kCinema));
        EXPECT_EQ(target.attributes[qel::aid::AID_ACTION].GetDoubleValue(), 6.0);
        Clear();
        ASSERT_TRUE(Run(C::kQuitCinema));  // ended early, by its key
        EXPECT_THAT(CallsOf("SETCAMERA").front(), HasSubstr("@target, 0, 50, 0,"));
        // The camera is told 8 before the view goes back.
        const std::vector<std::string> lines = host.lines("");
        // Gives the position of the first line containing the text, or the number of lines if
        // there is none. A missing camera write would thus come out last and fail the comparison.
        const auto at = [&](const std::string& part) {
            return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }) -
                   lines.begin();
        };
        EXPECT_LT(at("SetValue(@camera, "), at("SETCAMERA("));
        EXPECT_EQ(s().externalEvent.GetDoubleValue(), c.handed ? 3.0 : -5.0);
        // Ending early must also cancel the 2 second timer, or it would run the ending a second
        // time.
        EXPECT_FALSE(host.TimerPending(e(), static_cast<uint32_t>(Host::id(C::kQuitCinema))));
    }
}

TEST_F(Cinema, WithoutACameraOnlyThePendingRunIsCancelled) {
    s().cinemaCamera = NoObject();
    ASSERT_TRUE(Run(C::kQuitCinema));
    ASSERT_TRUE(Run(C::kCinema));
    // The first stop comes from kQuitCinema and names id#77, the logic that a cut-scene starts as
    // its timer; the second comes from kCinema. Without a camera neither goes on to change the
    // view or block the user.
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#77)", "STOPLOGIC(id#76)"));
}
