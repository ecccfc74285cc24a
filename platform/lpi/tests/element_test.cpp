// Entry points called by a real element: timers, call-backs and attribute writes that run
// the element's own methods.
#include <cstdlib>
#include <limits>

#include "lpi_test.h"
#include "qel/dex.h"
#include "qeltest_root.h"

namespace lpitest {
using namespace qel;
namespace {

using engine::Element;
using R = Cqeltest_root;

// Makes calls on behalf of a spawned element called `root` and watches what its own methods do.
// Most tests pass the key of kCount, which adds one to a counter that starts at 5, or of kVisit,
// which puts the value it receives at the front of a pile. A counter of 6 therefore means one run
// since the spawn. Helpers that take `who` fall back to `root` when it is null.
class ElementTest : public LpiTest {
protected:
    // Set from the reference that Spawn returns; the fixture never deletes it.
    Element* e = nullptr;

    // The module directory has to be known before the first spawn, which names its module. The
    // trace is cleared last, so that tests count only lines written after `root` came up.
    void SetUp() override {
        const char* dir = std::getenv("QEL_LIBRARY_PATH");
        engine.SetModuleDirectory(dir ? dir : ".");
        e = &spawn("root");
        engine.ClearTrace();
    }
    Element& spawn(const std::string& label) {
        return engine.Spawn("qeltest_root", engine::Engine::GeneratedTable(R::kKind + 1), R::kKind, label);
    }
    // The id comes from the given element, so a key meant for another element must be made with
    // that element as `who`. The trace shows the table index again: kCount appears as id#6.
    QelData key(int32_t index, const Element* who = nullptr) const { return Kid((who ? who : e)->Id(index)); }
    // Hands back the slots as the call left them, which is how the tests read results: the timer
    // of STARTLOGIC, for example, is slot 3 of the returned vector. The vector passed in is a copy
    // and does not change.
    std::vector<QelData> run(T_LPIPROC fn, std::vector<QelData> slots, Element* who = nullptr) {
        return call(fn, std::move(slots), (who ? who : e)->logic());
    }
    // A failed read marks the test as failed but does not stop it; the caller then goes on with an
    // empty value.
    QelData attribute(int32_t aid, Element* who = nullptr) {
        QelData v;
        EXPECT_TRUE(engine.Read(who ? *who : *e, aid, v));
        return v;
    }
    double counter(Element* who = nullptr) { return attribute(R::AID_COUNTER, who).GetDoubleValue(); }
    std::vector<double> items() { return Numbers(attribute(R::AID_ITEMS)); }
};

TEST_F(ElementTest, TraceShowsKeysByTableIndexUnderTheCallersName) {
    run(STARTLOGIC, {key(R::kCount), QelData(1000.0), QelData(-1.0), QelData()});
    EXPECT_EQ(engine.TraceLines().back().who, "root");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It leaves out the number after "timer#", which the test does not fix.
    EXPECT_EQ(lastLine().rfind("STARTLOGIC(id#6, 1000, -1, empty) \u2192 [3]=timer#", 0), 0u) << lastLine();
}

TEST_F(ElementTest, EveryEntryPointRecordsOneLineForEmptySlots) { callEveryName(e->logic()); }

// An empty value in slot 0 stands for the calling element's own object, both when its scale is
// read and when a tracker is looked up below it.
TEST_F(ElementTest, AnEmptyObjectIsTheCallersOwnForItsScaleAndTrackers) {
    e->object().scale[0] = 2;
    e->object().scale[1] = 3;
    e->object().scale[2] = 0.5;
    const auto out = run(GETSCALE, {QelData(), QelData(), QelData(), QelData()});
    EXPECT_EQ(out[1].GetDoubleValue(), 2);
    EXPECT_EQ(out[2].GetDoubleValue(), 3);
    EXPECT_EQ(out[3].GetDoubleValue(), 0.5);
    // The caller's hand, not a tracker of the same number on another object.
    engine::Object& hand = engine.CreateObject("hand");
    engine::Object& elsewhere = engine.CreateObject("elsewhere");
    engine::Object& other = engine.CreateObject("other");
    // Both objects carry tracker number 1, so only the parent can tell them apart: `hand` hangs on
    // the caller, `other` on an unrelated object.
    hand.tracker = other.tracker = 1;
    engine.SetParent(hand, &e->object());
    engine.SetParent(other, &elsewhere);
    EXPECT_TRUE(run(GETTRACKER, {QelData(), QelData(1.0), QelData()})[2] == QelData(hand.sit)) << lastLine();
}

// A negative advance leaves the clock alone, and a huge one ends at kMaxClock. The second huge
// advance starts from that end, where simply adding the largest int64_t would overflow.
TEST_F(ElementTest, TheClockStopsAtItsEndWhateverTheAdvance) {
    const int64_t start = engine.Now();
    engine.Advance(-50);
    EXPECT_EQ(engine.Now(), start);
    engine.Advance(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(engine.Now(), qel::engine::Engine::kMaxClock);
    engine.Advance(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(engine.Now(), qel::engine::Engine::kMaxClock);
}

// Nothing is due at 999. The next 2501 bring the total to 3500, which passes 1000, 2000 and 3000,
// so the counter goes from 5 to 8. After the stop, another 5000 add nothing.
TEST_F(ElementTest, StartLogicRunsTheKeyEveryPeriodUntilStopped) {
    const auto out = run(STARTLOGIC, {key(R::kCount), QelData(1000.0), QelData(-1.0), QelData()});
    ASSERT_EQ(out[3].GetType(), QelData::TYPE_TIMER);
    engine.Advance(999);
    EXPECT_EQ(counter(), 5);
    engine.Advance(2501);
    EXPECT_EQ(counter(), 8);
    run(STOPLOGIC, {key(R::kCount)});
    engine.Advance(5000);
    EXPECT_EQ(counter(), 8);
    EXPECT_FALSE(engine.TimerPending(*e, static_cast<uint32_t>(e->Id(R::kCount))));
}

// With a period of 100 and an advance of 500 there are five due times, the one at exactly 500
// included. A count of 1 or 2 ends the series early, while 0 and -1 set no limit and give all
// five.
TEST_F(ElementTest, StartLogicCountLimitsTheRuns) {
    struct {
        double count;
        double runs;
    } cases[] = {{1, 1}, {2, 2}, {0, 5}, {-1, 5}};
    for (const auto& c : cases) {
        const double start = counter();
        run(STARTLOGIC, {key(R::kCount), QelData(100.0), QelData(c.count), QelData()});
        engine.Advance(500);
        EXPECT_EQ(counter() - start, c.runs) << "count " << c.count;
        // The unlimited cases would otherwise keep running and add to the next case's count.
        run(STOPLOGIC, {key(R::kCount)});
    }
}

// A period is kept whole up to the largest of 32 bits; a longer one runs at that largest.
TEST_F(ElementTest, StartLogicKeepsPeriodsUpToThirtyTwoBits) {
    struct {
        double period;
        int64_t due;
    } cases[] = {{5e8, 500000000}, {4294967295.0, 4294967295}, {1e10, 4294967295}};
    for (const auto& c : cases) {
        const double start = counter();
        run(STARTLOGIC, {key(R::kCount), QelData(c.period), QelData(1.0), QelData()});
        // The two advances pin the due time to one step of the clock. For a period of 1e10 nothing
        // has run at 4294967294, and the one run comes at 4294967295.
        engine.Advance(c.due - 1);
        EXPECT_EQ(counter(), start) << "period " << c.period;
        engine.Advance(1);
        EXPECT_EQ(counter(), start + 1) << "period " << c.period;
        run(STOPLOGIC, {key(R::kCount)});
    }
}

// The second start comes at 600 and the check at 1000. One run by then shows that the first due
// time was kept; counting anew from 600 would put it at 1600. The second call returns the same
// timer value, and only one timer is pending.
TEST_F(ElementTest, StartingAPendingKeyAgainDoesNotPostponeIt) {
    const auto first = run(STARTLOGIC, {key(R::kCount), QelData(1000.0), QelData(-1.0), QelData()});
    engine.Advance(600);
    const auto again = run(STARTLOGIC, {key(R::kCount), QelData(1000.0), QelData(-1.0), QelData()});
    EXPECT_TRUE(again[3] == first[3]);
    engine.Advance(400);
    EXPECT_EQ(counter(), 6);
    EXPECT_EQ(engine.PendingTimerCount(), 1u);
}

TEST_F(ElementTest, StopLogicAlsoTakesTheTimerValue) {
    const auto out = run(STARTLOGIC, {key(R::kCount), QelData(1000.0), QelData(-1.0), QelData()});
    engine.Advance(1000);
    // Here the stop is given the timer value that STARTLOGIC wrote to slot 3, in place of the
    // method's key. The one run before it explains the counter of 6.
    run(STOPLOGIC, {out[3]});
    engine.Advance(5000);
    EXPECT_EQ(counter(), 6);
    run(STOPLOGIC, {key(R::kTick)});  // a key with nothing pending is left alone
    EXPECT_EQ(engine.PendingTimerCount(), 0u);

    // Another element's timer value stops nothing.
    Element& other = spawn("other");
    // The key and the caller are both `other`, so the timer belongs to that element. `root` then
    // tries to stop it, which must leave it pending and say so on the trace line.
    const auto theirs = run(STARTLOGIC, {key(R::kCount, &other), QelData(1000.0), QelData(-1.0), QelData()}, &other);
    run(STOPLOGIC, {theirs[3]});
    EXPECT_NE(lastLine().find("no timer of the caller"), std::string::npos);
    EXPECT_TRUE(engine.TimerPending(other, static_cast<uint32_t>(other.Id(R::kCount))));
}

// The arming method still runs and its STARTLOGIC is still traced, but the timer slot reads
// timer:none. No timer is pending, and an advance over five periods produces no timer line.
TEST_F(ElementTest, AQuitElementArmsNoTimer) {
    engine.Quit(*e);
    engine.RunIndex(*e, R::kArm);  // a call that reaches it between its Quit and its deletion
    EXPECT_EQ(linesWith("STARTLOGIC(id#5, 1000, -1, timer:none)").size(), 1u);
    EXPECT_EQ(engine.PendingTimerCount(), 0u);
    engine.Advance(5000);
    EXPECT_TRUE(linesWith("(timer)").empty());
}

// ITER's answer is replaced by a function that writes attributes, so the writes happen while a
// method of `root` is still running. Each write posts a change message that has to wait for that
// method to end.
TEST_F(ElementTest, MessagesArriveAfterTheCallThatPostedThemInOrderAndNotForTheDestroyed) {
    Element& other = spawn("other");
    Element& gone = spawn("gone");
    // A start value the answer would not produce, so the check for 0 fails if the answer never
    // ran.
    size_t deliveredInside = 99;
    engine.SetAnswer("ITER", [&](engine::LpiCall&) {
        engine.Write(other, R::AID_SIGNAL, QelData(1.0));
        engine.Write(gone, R::AID_SIGNAL, QelData(7.0));
        engine.Write(other, R::AID_SIGNAL, QelData(2.0));
        deliveredInside = linesWith("(message)").size();
        // Destroyed while its message with the value 7 is still waiting. Three messages are posted
        // but only two arrive, 1 before 2.
        engine.Destroy(gone);
    });
    engine.RunIndex(*e, R::kIterate);
    EXPECT_EQ(deliveredInside, 0u);  // nothing is delivered inside the call
    EXPECT_EQ(linesWith("PostLogicMessage(key:changed").size(), 3u);
    const auto delivered = linesWith("(message)");
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_NE(delivered[0].find("aid:0x30001, 1)"), std::string::npos) << delivered[0];
    EXPECT_NE(delivered[1].find("aid:0x30001, 2)"), std::string::npos) << delivered[1];
}

TEST_F(ElementTest, ADestroyedElementsObjectIsShownNoMore) {
    Element& gone = spawn("gone");
    // The identifier is taken while the element still exists, because `gone` must not be used
    // after Destroy. The value itself can still be passed to ISSHOWN, which then answers 0.
    const QelData object(gone.object().sit);
    run(SHOW, {object});
    EXPECT_EQ(run(ISSHOWN, {object, QelData()})[1].GetDoubleValue(), 1);
    engine.Destroy(gone);
    EXPECT_EQ(run(ISSHOWN, {object, QelData()})[1].GetDoubleValue(), 0);
}

// Starts two animations from inside a running method, one without an identifier and one with 2001.
// The first ends by itself once the outer call is over and runs its end method; the second stays
// active, because nothing finishes it.
TEST_F(ElementTest, AnAnimationOfNoIdentifierEndsOnceTheCallIsOverAndRunsItsEnd) {
    const QelData none = QelData(kNoId, IDT_KID);
    const double before = counter();
    double insideCall = -1;
    // Declared outside the answer so that both handles can be checked after the outer call has
    // returned.
    QelData handle, played;
    engine.SetAnswer("ITER", [&](engine::LpiCall&) {
        const auto out = run(STARTANIM, {none, QelData(1.0), QelData(0.0), QelData(1.0), QelData(1.0), QelData(2.0),
                                         QelData(), key(R::kCount)});
        handle = out[6];
        played = run(STARTANIM, {Kid(2001), QelData(1.0), QelData(0.0), QelData(1.0), QelData(1.0), QelData(2.0),
                                 QelData(), key(R::kCount)})[6];
        // Read before the answer returns, so it records whether the end method ran too early.
        insideCall = counter();
    });
    engine.RunIndex(*e, R::kIterate);
    EXPECT_EQ(insideCall, before);   // not inside the script's call
    EXPECT_EQ(counter(), before + 1);  // once it is over: the end method of the empty animation alone
    EXPECT_EQ(engine.activities.count(static_cast<int32_t>(handle.GetDoubleValue())), 0u);
    EXPECT_EQ(engine.activities.count(static_cast<int32_t>(played.GetDoubleValue())), 1u);
    EXPECT_EQ(linesWith("(end of STARTANIM #" + std::to_string(static_cast<int>(handle.GetDoubleValue())) + ")").size(),
              1u);
    // A stop of its handle before the end came runs the end method once, not twice.
    engine.SetAnswer("ITER", [&](engine::LpiCall&) {
        const auto out = run(STARTANIM, {none, QelData(1.0), QelData(0.0), QelData(1.0), QelData(1.0), QelData(2.0),
                                         QelData(), key(R::kCount)});
        run(STOPANIM, {out[6]});
    });
    engine.RunIndex(*e, R::kIterate);
    // The first part added one and this one adds one more. If both the stop and the end still
    // waiting ran the method, the counter would be at before + 3.
    EXPECT_EQ(counter(), before + 2);
}

// Registers one call-back of each of four kinds (click, question, key, end of animation), then
// quits the element. Each trigger must then report that it reached nobody, and the counter must
// still be 5.
TEST_F(ElementTest, AQuitElementIsCalledBackNoMore) {
    engine::Object& box = engine.CreateObject("box");
    run(CALLBACKONEVENT, {QelData(box.sit), QelData(0.0), QelData(1.0), key(R::kCount), Aid(aid::AID_CLICK),
                          Aid(aid::AID_CLICK_2)});
    run(ASKQUESTION, {QelData(37100.0), key(R::kCount)});
    run(CHANGEKEYBINDING, {QelData(113.0), key(R::kCount)});
    run(STARTANIM, {QelData(1.0), QelData(), QelData(), QelData(), QelData(), QelData(), QelData(), key(R::kCount)});
    engine.Quit(*e);
    engine.ClearTrace();
    EXPECT_EQ(engine.Click(box, 0), 0);
    EXPECT_FALSE(engine.AnswerQuestion(1));
    EXPECT_FALSE(engine.PressKey(113));
    EXPECT_EQ(engine.FinishAll(), 0);
    EXPECT_TRUE(linesWith("ExecuteMethode").empty());
    EXPECT_EQ(counter(), 5);
}

// Two elements hold the same kinds of registrations on shared objects. When `root` quits, its own
// entries must go from each list while those of `other` stay and still work.
TEST_F(ElementTest, AQuitTakesOutTheElementsOwnRegistrationsOnly) {
    Element& other = spawn("other");
    // WATCH takes no method key; a watch reports to the method at this index.
    e->eventKeyIndex = other.eventKeyIndex = R::kVisit;
    engine::Object& box = engine.CreateObject("box", KID_SYS_ZONE);
    const QelData user(engine.User().sit);
    // Each kind twice, the two elements' registrations interleaved.
    for (Element* who : {e, &other, e, &other}) {
        // This number marks the owner in the checks below. It serves as the event of the click
        // call-back, the text of the question and the mode of the watch, so what carries a 2
        // belongs to `other`.
        const double text = who == e ? 1.0 : 2.0;
        run(CALLBACKONEVENT, {QelData(box.sit), QelData(text), QelData(1.0), key(R::kCount, who), QelData(), QelData()},
            who);
        run(ASKQUESTION, {QelData(text), key(R::kCount, who)}, who);
        run(WATCH, {user, QelData(box.sit), QelData(text), QelData(-1.0), QelData(1.0)}, who);
        run(STARTANIM, {QelData(1.0), QelData(), QelData(), QelData(), QelData(), QelData(), QelData(), key(R::kCount, who)},
            who);
    }
    // Key 113 belongs to `root` alone and 115 to `other` alone, while 114 is bound by `root` and
    // then taken over. After the quit 114 must survive, since its present owner is `other`.
    run(CHANGEKEYBINDING, {QelData(113.0), key(R::kCount)});
    run(CHANGEKEYBINDING, {QelData(114.0), key(R::kCount)});
    run(CHANGEKEYBINDING, {QelData(114.0), key(R::kCount, &other)}, &other);  // taken over by the other
    run(CHANGEKEYBINDING, {QelData(115.0), key(R::kCount, &other)}, &other);
    // Activities are not replaced by a second start, so each element has two. The quit below
    // brings the four down to two.
    ASSERT_EQ(engine.activities.size(), 4u);

    engine.Quit(*e);
    std::vector<int32_t> questions;
    // An entry of any other owner would show up as -1 and spoil the comparison, so one vector
    // checks the owner, the text and the number of questions.
    for (const auto& q : engine.questions) questions.push_back(q.element == &other ? q.text : -1);
    EXPECT_EQ(questions, (std::vector<int32_t>{2, 2}));
    ASSERT_EQ(engine.clicks.size(), 1u);  // the other's second arming replaced its first
    EXPECT_EQ(engine.clicks.front().element, &other);
    ASSERT_EQ(engine.watches.size(), 1u);
    EXPECT_EQ(engine.watches.front().element, &other);
    for (const auto& [handle, a] : engine.activities) EXPECT_EQ(a.element, &other);
    EXPECT_EQ(engine.activities.size(), 2u);
    std::vector<int32_t> keys;
    // A binding held by anyone but `other` would appear as a negative number.
    for (const auto& [vk, cb] : engine.keyBindings) keys.push_back(cb.element == &other ? vk : -vk);
    EXPECT_EQ(keys, (std::vector<int32_t>{114, 115}));

    // What is left still calls the other back.
    engine.ClearTrace();
    // Event 2, because that is the event `other` was armed with in the loop above.
    EXPECT_EQ(engine.Click(box, 2), 1);
    EXPECT_TRUE(engine.PressKey(114));
    EXPECT_TRUE(engine.AnswerQuestion(1));
    EXPECT_EQ(engine.FinishAll(), 2);
    // One click, one key, one answered question and two finished animations make five runs.
    EXPECT_EQ(linesWith("ExecuteMethode(id#").size(), 5u);
}

// The same wait as for a destroyed element, but here the target quits and still exists. The
// message is traced as posted and never as delivered.
TEST_F(ElementTest, AMessageForAnElementThatQuitBeforeItsDeliveryIsDropped) {
    Element& other = spawn("other");
    // Inside one call of `root`: `other` is written (its message waits) and then quits.
    engine.SetAnswer("ITER", [&](engine::LpiCall&) {
        engine.Write(other, R::AID_SIGNAL, QelData(1.0));
        engine.Quit(other);
    });
    engine.RunIndex(*e, R::kIterate);
    EXPECT_EQ(linesWith("PostLogicMessage(key:changed").size(), 1u);
    EXPECT_TRUE(linesWith("(message)").empty());
}

// ITER takes either a pile or an object with children and runs the key once for each entry,
// handing it over as the value. All of this is finished before ITER returns, as its own trace line
// coming last shows.
TEST_F(ElementTest, IterRunsTheKeyOncePerEntryOrChildBeforeItReturns) {
    run(ITER, {Pile({QelData(1.0), QelData(2.0), QelData(3.0)}), key(R::kVisit)});
    EXPECT_EQ(items(), (std::vector<double>{3, 2, 1}));  // Visit adds each in front
    EXPECT_EQ(linesWith("ExecuteMethode(id#12").size(), 3u);
    EXPECT_EQ(lastLine(), "ITER([1, 2, 3], id#12)");

    engine::Object& box = engine.CreateObject("box");
    engine::Object& a = engine.CreateObject("a");
    engine::Object& b = engine.CreateObject("b");
    engine.SetParent(a, &box);
    engine.SetParent(b, &box);
    // Empties the pile so that the next check sees only the children.
    engine.Write(*e, R::AID_ITEMS, Pile({}));
    run(ITER, {QelData(box.sit), key(R::kVisit)});
    const QelData seen = attribute(R::AID_ITEMS);
    // Piles count from 1. Child `a` is visited first and `b` is then put in front of it, so `b`
    // stands at 1 and `a` at 2.
    ASSERT_EQ(seen.PileSize(), 2);
    EXPECT_TRUE(*seen.PileAt(1) == QelData(b.sit));
    EXPECT_TRUE(*seen.PileAt(2) == QelData(a.sit));

    run(KILL, {QelData(a.sit)});  // a killed child is no longer handed over
    engine.Write(*e, R::AID_ITEMS, Pile({}));
    run(ITER, {QelData(box.sit), key(R::kVisit)});
    const QelData left = attribute(R::AID_ITEMS);
    ASSERT_EQ(left.PileSize(), 1);
    EXPECT_TRUE(*left.PileAt(1) == QelData(b.sit));

    // Without a key nothing runs, whatever the entries.
    const size_t runs = linesWith("ExecuteMethode(").size();
    engine.Write(*e, R::AID_ITEMS, Pile({}));
    // The -1 in the key slot stands for no method. The count of earlier runs was saved above and
    // must not have grown.
    run(ITER, {Pile({QelData(4.0), QelData(5.0)}), QelData(-1.0)});
    EXPECT_EQ(linesWith("ExecuteMethode(").size(), runs);
    EXPECT_TRUE(items().empty());
}

// Questions wait in a queue and are answered from the front. The answer is handed to the method as
// its value, which is why 1 lands in the pile. Answering returns true as long as a question was
// waiting, with or without a key.
TEST_F(ElementTest, QuestionsAreAnsweredThroughTheirKey) {
    run(ASKQUESTION, {QelData(37100.0), key(R::kVisit)});
    run(ASKQUESTION, {QelData(30095.0), QelData(-1.0)});
    ASSERT_EQ(engine.questions.size(), 2u);
    EXPECT_EQ(engine.questions.front().text, 37100);
    EXPECT_TRUE(engine.AnswerQuestion(1));
    EXPECT_EQ(items(), (std::vector<double>{1}));
    EXPECT_TRUE(engine.AnswerQuestion(0));  // no key: nothing runs
    EXPECT_EQ(items(), (std::vector<double>{1}));
}

// Follows the click registrations of two objects through arming, arming again, withdrawing and
// arming without a key. Click returns how many call-backs it reached, and the counter confirms
// that their methods ran.
TEST_F(ElementTest, ClickCallbacksAreArmedReplacedAndWithdrawn) {
    engine::Object& box = engine.CreateObject("box");
    engine::Object& can = engine.CreateObject("can");
    // `on` is 1 to arm and 0 to withdraw; `event` selects what the object listens for.
    auto arm = [&](const QelData& what, double event, double on) {
        run(CALLBACKONEVENT, {what, QelData(event), QelData(on), key(R::kCount), Aid(aid::AID_CLICK),
                              Aid(aid::AID_CLICK_2)});
    };
    // A pile in the first slot arms each of its objects separately, giving two registrations here.
    arm(Pile({QelData(box.sit), QelData(can.sit)}), 0, 1);
    arm(QelData(box.sit), 0, 1);  // again: still one registration for the box
    EXPECT_EQ(engine.clicks.size(), 2u);
    EXPECT_EQ(engine.clicks.front().clickAid, aid::AID_CLICK);
    EXPECT_EQ(engine.Click(box), 1);
    EXPECT_EQ(engine.Click(box, 1), 0);  // armed for clicks, not for the pointer entering
    EXPECT_EQ(counter(), 6);
    // Withdrawing the box must leave the can armed, although both were registered by the same
    // call.
    arm(QelData(box.sit), 0, 0);
    EXPECT_EQ(engine.Click(box), 0);
    EXPECT_EQ(engine.Click(can), 1);
    EXPECT_EQ(counter(), 7);
    // Armed without a key: the old registration goes, none takes its place, and the call says so.
    run(CALLBACKONEVENT, {QelData(can.sit), QelData(0.0), QelData(1.0), QelData(-1.0), QelData(), QelData()});
    EXPECT_NE(lastLine().find("(no method key)"), std::string::npos);
    EXPECT_EQ(engine.Click(can), 0);
    arm(QelData(can.sit), 0, 1);
    EXPECT_EQ(lastLine().find("(no method key)"), std::string::npos);

    run(CALLBACKONEVENT2, {QelData(50.0), key(R::kCount), Aid(aid::AID_CLICK), Aid(aid::AID_CLICK_2)});
    EXPECT_EQ(engine.Click(box), 1);  // the mouse call-back hears every object
    // Read after the first click so that the next one can be measured alone: a second registration
    // would add 2 instead of 1.
    const double heard = counter();
    run(CALLBACKONEVENT2, {QelData(50.0), key(R::kCount), Aid(aid::AID_CLICK), Aid(aid::AID_CLICK_2)});
    EXPECT_EQ(engine.Click(box), 1);  // asked again: still one mouse call-back for the element
    EXPECT_EQ(counter(), heard + 1);
}

// A click hands over what was clicked through the attributes named when it was armed, before
// its method runs: the object into both for an object's call-back, the object and the event for
// the mouse's.
TEST_F(ElementTest, AClickWritesTheAttributesNamedAtTheArmingBeforeItsMethodRuns) {
    engine::Object& box = engine.CreateObject("box");
    // The attribute texts come from Describe, so the expected lines match however the engine
    // prints an attribute.
    const std::string first = engine.Describe(Aid(R::AID_LOG)), second = engine.Describe(Aid(R::AID_ITEMS));
    // Clears the trace, clicks once with event 2 and returns all lines of that click, so the
    // comparisons check the order of the steps as well as their content.
    auto clickLines = [&] {
        engine.ClearTrace();
        EXPECT_EQ(engine.Click(box, 2), 1);
        std::vector<std::string> out;
        for (const engine::TraceLine& l : engine.TraceLines()) out.push_back(l.what);
        return out;
    };
    run(CALLBACKONEVENT, {QelData(box.sit), QelData(2.0), QelData(1.0), key(R::kCount), Aid(R::AID_LOG), Aid(R::AID_ITEMS)});
    EXPECT_EQ(clickLines(), (std::vector<std::string>{"SetValue(" + first + ", @box)", "SetValue(" + second + ", @box)",
                                                      "ExecuteMethode(id#" + std::to_string(R::kCount) + ")  (click box)"}));
    EXPECT_TRUE(attribute(R::AID_LOG) == QelData(box.sit));
    EXPECT_TRUE(attribute(R::AID_ITEMS) == QelData(box.sit));
    // The object's own call-back is withdrawn first; otherwise the click would reach both and
    // return 2, where the helper expects 1.
    run(CALLBACKONEVENT, {QelData(box.sit), QelData(2.0), QelData(0.0), key(R::kCount), QelData(), QelData()});
    run(CALLBACKONEVENT2, {QelData(50.0), key(R::kCount), Aid(R::AID_LOG), Aid(R::AID_ITEMS)});
    // The first attribute again receives the object, but the second now receives the event number,
    // 2.
    EXPECT_EQ(clickLines(), (std::vector<std::string>{"SetValue(" + first + ", @box)", "SetValue(" + second + ", 2)",
                                                      "ExecuteMethode(id#" + std::to_string(R::kCount) + ")  (click box)"}));
    EXPECT_TRUE(attribute(R::AID_ITEMS) == QelData(2.0));
}

// An answer put in an entry point's place is handed the call as made: its name, its count, the
// calling element and each slot.
TEST_F(ElementTest, AScriptedAnswerIsHandedTheCallerAndTheSlotsAsPassed) {
    std::string name;
    // No real call has a count of -1, so an answer that never ran cannot pass unnoticed.
    int32_t argc = -1;
    const Element* caller = nullptr;
    std::vector<std::string> slots;
    engine.SetAnswer("GETDISTANCE", [&](engine::LpiCall& c) {
        name = c.name;
        argc = c.argc;
        caller = c.caller;
        // The slots are turned into text during the call, while `c` can still be read, and
        // compared after it.
        for (int32_t i = 0; i < c.argc; ++i) slots.push_back(engine.Describe(c[i], c.caller));
    });
    run(GETDISTANCE, {QelData(e->object().sit), QelData(engine.User().sit), key(R::kVisit)});
    EXPECT_EQ(name, "GETDISTANCE");
    EXPECT_EQ(argc, 3);
    EXPECT_EQ(caller, e);
    EXPECT_EQ(slots, (std::vector<std::string>{"@root", "@user", "id#" + std::to_string(R::kVisit)}));
}

// An empty value in the key slot releases the binding. The second press then finds nothing, and
// the counter stays at 6.
TEST_F(ElementTest, KeyBindingsAreBoundAndReleased) {
    run(CHANGEKEYBINDING, {QelData(113.0), key(R::kCount)});
    EXPECT_TRUE(engine.PressKey(113));
    EXPECT_EQ(counter(), 6);
    run(CHANGEKEYBINDING, {QelData(113.0), QelData()});
    EXPECT_FALSE(engine.PressKey(113));
    EXPECT_EQ(counter(), 6);
}

// The last slot of WATCH is 1 to start and 0 to stop. The stop with the same object, target and
// mode removes the single watch set at the beginning.
TEST_F(ElementTest, WatchesReportToTheElementsEventMethodUntilStopped) {
    e->eventKeyIndex = R::kVisit;
    const QelData user(engine.User().sit);
    engine::Object& zone = engine.CreateObject("zone", KID_SYS_ZONE);
    run(WATCH, {user, QelData(zone.sit), QelData(0.0), QelData(-1.0), QelData(1.0)});
    ASSERT_EQ(engine.watches.size(), 1u);
    // One watch is reached, and its method puts the watched object, here the user, into the pile.
    EXPECT_EQ(engine.RaiseWatch(e, 0, 0), 1);
    const QelData seen = attribute(R::AID_ITEMS);
    ASSERT_EQ(seen.PileSize(), 1);
    EXPECT_TRUE(*seen.PileAt(1) == user);
    run(WATCH, {user, QelData(zone.sit), QelData(0.0), QelData(-1.0), QelData(0.0)});
    EXPECT_TRUE(engine.watches.empty());

    // A stop with no object for the target ends every watch of that object, and only of it.
    QelData zones;
    zones.PileClear();
    zones.PileAppend(QelData(zone.sit));
    const QelData other(engine.CreateObject("other").sit);
    run(WATCH, {user, zones, QelData(1.0), QelData(-1.0), QelData(1.0)});
    run(WATCH, {user, QelData(zone.sit), QelData(2.0), QelData(-1.0), QelData(1.0)});
    run(WATCH, {other, zones, QelData(2.0), QelData(40.0), QelData(1.0)});
    // The target is an identifier of no object and the mode is 1. Both watches of the user go, the
    // one of mode 2 included, and the watch of `other` keeps its target, mode 2 and threshold 40.
    run(WATCH, {user, QelData(SITID()), QelData(1.0), QelData(-1.0), QelData(0.0)});
    ASSERT_EQ(engine.watches.size(), 1u);
    EXPECT_TRUE(engine.watches.front().watched == other);
    EXPECT_TRUE(engine.watches.front().target == zones);
    EXPECT_EQ(engine.watches.front().mode, 2);
    EXPECT_EQ(engine.watches.front().threshold, 40);
}

// A watch on several zones has to say which one was meant. The traced call shows the watched
// object first, then the zone, then the two numbers given to RaiseWatch.
TEST_F(ElementTest, AWatchOfAPileOfZonesReportsTheZoneEnteredAsValueOne) {
    e->eventKeyIndex = R::kVisit;
    const QelData user(engine.User().sit);
    engine::Object& gate1 = engine.CreateObject("gate1", KID_SYS_ZONE);
    engine::Object& gate2 = engine.CreateObject("gate2", KID_SYS_ZONE);
    engine::Object& elsewhere = engine.CreateObject("elsewhere", KID_SYS_ZONE);
    run(WATCH, {user, Pile({QelData(gate1.sit), QelData(gate2.sit)}), QelData(0.0), QelData(-1.0), QelData(1.0)});
    engine.ClearTrace();
    EXPECT_EQ(engine.RaiseWatch(e, 3, 2.5, &gate2), 1);
    // This zone is not in the watched pile, so nothing is called and the trace keeps its single
    // line.
    EXPECT_EQ(engine.RaiseWatch(e, 3, 2.5, &elsewhere), 0);
    ASSERT_EQ(engine.TraceLines().size(), 1u);
    EXPECT_EQ(engine.TraceLines()[0].what, "ExecuteMethode(id#" + std::to_string(R::kVisit) + ", @user, @gate2, 3, 2.5)  (watch)");
}

// An end method runs whether its activity is finished or stopped: the scaling brings the counter
// to 6, the stopped displacement to 7. The handle sits in slot 7 for STARTANIMSCALE and in slot 1
// for STARTDEX.
TEST_F(ElementTest, EndMethodsRunWhenTheActivityEndsOrIsStopped) {
    const auto scale = run(STARTANIMSCALE, {QelData(e->object().sit), QelData(2.0), QelData(2.0), QelData(2.0),
                                            QelData(1.0), QelData(), QelData(), QelData(), key(R::kCount)});
    EXPECT_TRUE(engine.Finish(static_cast<int32_t>(scale[7].GetDoubleValue())));
    EXPECT_EQ(counter(), 6);
    const auto dex = run(STARTDEX, {QelData(0x10, IDT_DEX), QelData(), key(R::kCount)});
    run(STOPDEX, {dex[1]});
    EXPECT_EQ(counter(), 7);
    EXPECT_TRUE(engine.activities.empty());
}

TEST_F(ElementTest, FinishingAllEndsChainsButReturnsFromAnActivityItsEndRestarts) {
    // The end method starts the next scaling while it is told to, as an element that chains
    // or cycles an animation does.
    const auto scale = [&] {
        // The end key is kIterate, whose method calls ITER, and ITER's answer below calls this
        // function again. That closes the loop from one end to the next start.
        return run(STARTANIMSCALE, {QelData(e->object().sit), QelData(2.0), QelData(2.0), QelData(2.0),
                                    QelData(1.0), QelData(), QelData(), QelData(), key(R::kIterate)});
    };
    int restarts = 0, chain = 0;
    engine.SetAnswer("ITER", [&](engine::LpiCall&) {
        ++restarts;
        // A negative `chain` restarts without limit. With 3, the first and second end each start
        // another scaling and the third starts none, so FinishAll counts three.
        if (chain < 0 || restarts < chain) scale();
    });
    chain = 3;  // three ends, the last one starting nothing
    scale();
    EXPECT_EQ(engine.FinishAll(), 3);
    EXPECT_TRUE(engine.activities.empty());

    restarts = 0;
    chain = -1;  // restarted on every end
    scale();
    // An activity restarted on each end would keep FinishAll busy forever, so it gives up after
    // kFinishRounds. The scaling started by the last end is still active, which leaves one.
    EXPECT_EQ(engine.FinishAll(), engine::Engine::kFinishRounds);
    EXPECT_EQ(restarts, engine::Engine::kFinishRounds);
    EXPECT_EQ(engine.activities.size(), 1u);
}

// A displacement is a row of codes, each followed by the object it concerns. Its effects come only
// when it arrives: the element stands at the target, and objects are taken or put down.
TEST_F(ElementTest, ADisplacementThatArrivesTakesAndPutsItsObjects) {
    using namespace qel::dex;
    using engine::Object;
    Object& hand = engine.CreateObject("hand");
    engine.SetParent(hand, &e->object());
    Object& back = engine.CreateObject("back");  // a second part: what is taken goes into the first
    engine.SetParent(back, &e->object());
    Object& apple = engine.CreateObject("apple");
    Object& table = engine.CreateObject("table");
    engine.MoveObject(table, 4, 6, 3);
    const QelData walkAndTake = Dex(DEX_LEAD) + Dex(DEX_GOTO) + Dex(DEX_TARGET) + QelData(table.sit) +
                                Dex(DEX_TAKE) + QelData(apple.sit);
    const auto take = run(STARTDEX, {walkAndTake, QelData(), key(R::kCount)});
    EXPECT_EQ(apple.parent, 0);  // nothing happens before the arrival
    ASSERT_TRUE(engine.Finish(static_cast<int32_t>(take[1].GetDoubleValue())));
    // The apple now hangs on `hand`, the first part, and the element stands at the table's
    // position of 4, 6, 3.
    EXPECT_EQ(apple.parent, hand.index);
    EXPECT_EQ((std::vector<double>{e->object().position[0], e->object().position[1], e->object().position[2]}),
              (std::vector<double>{4, 6, 3}));
    EXPECT_EQ(call(COUNT, {QelData(hand.sit), QelData(apple.sit), QelData()})[2].GetDoubleValue(), 1);

    Object& shelf = engine.CreateObject("shelf");
    engine.MoveObject(shelf, -2, 1, 5);
    const auto put = run(STARTDEX, {Dex(DEX_LEAD) + Dex(DEX_TARGET) + QelData(shelf.sit) + Dex(DEX_PUT) +
                                        QelData(apple.sit),
                                    QelData(), key(R::kCount)});
    engine.Finish(static_cast<int32_t>(put[1].GetDoubleValue()));
    // A parent of 0 means the apple hangs on nothing. It has been left at the shelf's position
    // instead.
    EXPECT_EQ(apple.parent, 0);
    EXPECT_EQ((std::vector<double>{apple.position[0], apple.position[1], apple.position[2]}),
              (std::vector<double>{-2, 1, 5}));

    // Only a displacement code names a destination: a kind of the same number followed by an
    // object is passed over.
    Object& decoy = engine.CreateObject("decoy");
    engine.MoveObject(decoy, 9, 9, 9);
    // The second target has the number of DEX_TARGET but the type of a kind. Were it read as a
    // displacement code, the element would end up at 9, 9, 9 instead of at the table.
    const auto passedOver = run(STARTDEX, {Dex(DEX_LEAD) + Dex(DEX_TARGET) + QelData(table.sit) +
                                               QelData(DEX_TARGET, IDT_KID) + QelData(decoy.sit),
                                           QelData(), key(R::kCount)});
    engine.Finish(static_cast<int32_t>(passedOver[1].GetDoubleValue()));
    EXPECT_EQ((std::vector<double>{e->object().position[0], e->object().position[1], e->object().position[2]}),
              (std::vector<double>{4, 6, 3}));

    // A stopped displacement does not arrive.
    const auto stopped = run(STARTDEX, {walkAndTake, QelData(), key(R::kCount)});
    // The same displacement took the apple earlier, when it was finished; after a stop the apple
    // must still hang on nothing.
    run(STOPDEX, {stopped[1]});
    EXPECT_EQ(apple.parent, 0);
}

TEST_F(ElementTest, AttributeWritesGoThroughTheTargetAndRaiseItsChangeMessage) {
    Element& other = spawn("other");
    run(SETVALUE, {QelData(other.object().sit), Aid(R::AID_SIGNAL), QelData(3.0)});
    EXPECT_EQ(attribute(R::AID_SIGNAL, &other).GetDoubleValue(), 3);
    const QelData log = attribute(R::AID_LOG, &other);
    // Asserted before the first entry is read, because PileAt would have no entry to point to in
    // an empty pile.
    ASSERT_GE(log.PileSize(), 1);
    EXPECT_EQ(log.PileAt(1)->GetText(), "root.OnValueChanged");

    run(NETSETVALUE, {QelData(other.object().sit), Aid(R::AID_COUNTER), QelData(1.0), QelData()});
    EXPECT_EQ(counter(&other), 1);
}

// Covers queries that read or write an attribute across several objects: the least value, the sum,
// a search by value, and writing or counting within a range. The caller's own counter stays at 5
// throughout.
TEST_F(ElementTest, QueriesAcrossElementsReadTheirAttributes) {
    Element& low = spawn("low");
    Element& high = spawn("high");
    engine.Write(low, R::AID_COUNTER, QelData(2.0));
    engine.Write(high, R::AID_COUNTER, QelData(9.0));
    const QelData lowId(low.object().sit), highId(high.object().sit);

    // Of two equal least values the first is taken.
    engine::Object& tie = engine.CreateObject("tie");
    // A plain object without an element, given its value directly. It ties with `low` at 2.
    tie.attributes[R::AID_COUNTER] = QelData(2.0);
    // The entry of no object between the two is passed over. `low` and `tie` both hold 2, and
    // `low` comes first in the pile.
    auto min = run(ITERMIN, {Pile({highId, QelData(SITID()), lowId, QelData(tie.sit)}), Aid(R::AID_COUNTER), QelData()});
    EXPECT_TRUE(min[2] == lowId) << lastLine();

    engine::Object& crate = engine.CreateObject("crate");
    engine.SetParent(low.object(), &crate);
    engine.SetParent(high.object(), &crate);
    EXPECT_EQ(run(ITERSOMME, {QelData(crate.sit), Aid(R::AID_COUNTER), QelData()})[2].GetDoubleValue(), 11);

    // The caller is never among the elements found or written.
    std::vector<QelData> query(12);
    query[0] = Kid(e->object().kind);
    query[1] = QelData(0.0);
    query[2] = Aid(R::AID_COUNTER);
    query[4] = QelData(9.0);
    EXPECT_TRUE(run(REQUET2, query)[11] == highId);
    query[4] = QelData(5.0);  // the caller's own value
    const QelData none = run(REQUET2, query)[11];
    // Finding nothing gives an object value that names no object, not an empty value.
    EXPECT_TRUE(none.IsObject() && none.GetSITID().IsNone());

    // Within range but of another kind: neither written nor counted.
    Element& stranger = spawn("stranger");
    stranger.object().kind = e->object().kind + 1;
    // At 1000 from the caller this one lies outside the range of 500, so PROXIPUT reaches `low`
    // alone. PROXITAKE with a range of 2000 counts both.
    engine.MoveObject(high.object(), 1000, 0, 0);
    auto put = run(PROXIPUT, {Kid(e->object().kind), QelData(-1.0), QelData(500.0), Aid(R::AID_COUNTER),
                              QelData(4.0), QelData(0.0), QelData()});
    EXPECT_EQ(put[6].GetDoubleValue(), 1);
    EXPECT_EQ(counter(&low), 4);
    EXPECT_EQ(counter(&high), 9);
    EXPECT_EQ(counter(&stranger), 5);
    EXPECT_EQ(counter(), 5);
    const auto take = run(PROXITAKE, {Kid(e->object().kind), QelData(-1.0), QelData(500.0), QelData(), QelData(),
                                      QelData(0.0), QelData()});
    EXPECT_EQ(take[6].GetDoubleValue(), 1);
    EXPECT_EQ(run(PROXITAKE, {Kid(e->object().kind), QelData(-1.0), QelData(2000.0), QelData(), QelData(),
                              QelData(0.0), QelData()})[6]
                  .GetDoubleValue(),
              2);
}

// Ranges are measured in space, as GETDISTANCE measures: an element straight above the caller is
// as far as its height, and every axis of a diagonal counts. In element order: one out of range
// above (on the ground it stands on the caller), one just out of range on a diagonal (in range
// without any one of its axes), one exactly at the range and one well inside.
TEST_F(ElementTest, RangeQueriesMeasureInThreeDimensions) {
    // The caller stands away from the origin, so a distance measured from the origin would give
    // other results.
    engine.MoveObject(e->object(), 40, -25, 70);
    auto at = [&](const char* label, double dx, double dy, double dz) -> Element& {
        Element& n = spawn(label);
        engine.MoveObject(n.object(), 40 + dx, -25 + dy, 70 + dz);
        return n;
    };
    // Elements of a braced list are evaluated from left to right, which fixes the spawn order.
    // With a range of 700, `above` is at 701 and `beyond` at about 702.9. `edge` is at exactly
    // 700, since 40000 + 90000 + 360000 = 490000, and `inside` is at about 291.5.
    Element* found[] = {&at("above", 0, 701, 0), &at("beyond", -300, 600, -210), &at("edge", 200, -300, 600),
                        &at("inside", -120, 250, -90)};
    const QelData kind = Kid(e->object().kind);
    const QelData range(700.0);

    std::vector<QelData> query(12);
    query[0] = kind;
    query[1] = range;
    // The answer is `edge`, which was spawned before `inside`, although `inside` is nearer. It
    // also shows that the limit itself counts as in range.
    EXPECT_TRUE(run(REQUET2, query)[11] == QelData(found[2]->object().sit)) << lastLine();

    EXPECT_EQ(run(PROXITAKE, {kind, QelData(-1.0), range, QelData(), QelData(), QelData(0.0), QelData()})[6]
                  .GetDoubleValue(),
              2);

    const auto put = run(PROXIPUT, {kind, QelData(-1.0), range, Aid(R::AID_COUNTER), QelData(8.0), QelData(0.0), QelData()});
    EXPECT_EQ(put[6].GetDoubleValue(), 2);
    std::vector<double> counters;
    for (Element* n : found) counters.push_back(counter(n));
    // Both elements out of range keep their starting 5, and the two in range hold the written 8.
    EXPECT_EQ(counters, (std::vector<double>{5, 5, 8, 8}));
    EXPECT_EQ(counter(), 5);
}

// The turn to face an object is about the vertical: heights do not count, and each of the
// ground's axes has its own part.
TEST_F(ElementTest, TheTurnToFaceAnObjectIsMeasuredOnTheGround) {
    engine.MoveObject(e->object(), 10, 5, -20);
    engine::Object& target = engine.CreateObject("target");
    // The expected angle is atan2(dx, dz) in degrees, whatever dy is: 3 and 3 give 45, -2 and 2
    // give -45, and a target straight behind at dz -5 gives 180.
    const struct {
        double dx, dy, dz, degrees;
    } cases[] = {
        {0, 40, 5, 0},  {5, -30, 0, 90}, {-5, 8, 0, -90}, {0, 3, -5, 180},
        {3, 11, 3, 45}, {-2, -6, 2, -45}, {0, 50, 0, 0},  // straight above: no turn
    };
    for (const auto& c : cases) {
        engine.MoveObject(target, 10 + c.dx, 5 + c.dy, -20 + c.dz);
        std::vector<QelData> slots(6);
        slots[0] = QelData(target.sit);
        // None of the expected angles is -1, so a result slot left unwritten is noticed.
        slots[5] = QelData(-1.0);
        EXPECT_NEAR(run(GETROTATIONANGLE, slots)[5].GetDoubleValue(), c.degrees, 1e-9) << c.dx << "," << c.dy << "," << c.dz;
    }
    // Nothing to face, or nobody facing: no turn.
    std::vector<QelData> slots(6);
    slots[5] = QelData(-1.0);
    EXPECT_EQ(run(GETROTATIONANGLE, slots)[5].GetDoubleValue(), 0);
    slots[0] = QelData(target.sit);
    // Called without an element, so nobody is facing the target. `slots` still holds -1 in its
    // last place, since run worked on a copy.
    EXPECT_EQ(call(GETROTATIONANGLE, slots)[5].GetDoubleValue(), 0);
}

}  // namespace
}  // namespace lpitest
