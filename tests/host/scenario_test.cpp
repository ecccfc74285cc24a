// Scenario files: what they build and run, and the clear errors bad input gets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "qeltest_root.h"
#include "qelwin32/win32.h"
#include "scenario.h"
#include "testhost.h"

using ::testing::HasSubstr;
using qel::engine::RunScenarioText;
using qel::engine::ScenarioError;
using qel::test::Host;

namespace {

// The stock element: a generated table of 14 records, indices 0 to 13, whose identifiers run from
// 1000, so kidIndex 13 gives it the kind 1013. The table cannot be made shorter: the bad-input
// cases show 13 records failing with kidIndex 13 and with kidIndex 12. Tests that use 14 as the
// first index past the end also depend on this length.
const char* kProbe = R"({"label": "probe", "module": "qeltest_root", "table": {"generate": 14}, "kidIndex": 13})";

// Splices both arguments into the text unparsed, so each has to be the JSON of a whole list.
// Broken steps such as "[{}]" pass through as they are, which is how the bad-input cases get them
// to the reader. The probe is the one element, so error paths for it start with elements[0].
std::string World(const std::string& timeline, const std::string& objects = "[]") {
    return std::string(R"({"objects": )") + objects + R"(, "elements": [)" + kProbe + R"(], "timeline": )" + timeline +
           "}";
}

// Runs the text on a Host of its own, so one case cannot leave objects or elements behind for the
// next. An empty result means the scenario was accepted, and the bounds test relies on that. An
// exception other than ScenarioError is not caught here and fails the calling test.
std::string ErrorOf(const std::string& text) {
    Host host;
    try {
        RunScenarioText(host, text, "s.json");
    } catch (const ScenarioError& e) {
        return e.what();
    }
    return "";
}

// At creation the probe's attribute 0x10001 reads 5. Running index 8 arms a 1000 ms timer through
// STARTLOGIC, and advancing 3500 ms fires it at 1000, 2000 and 3000, so the expect step wants 5 +
// 3 = 8. A mismatch would throw out of RunScenarioText and fail the test before the checks below
// it.
TEST(Scenario, RunsTimelineAgainstTheElement) {
    Host host;
    RunScenarioText(host,
                    World(R"([{"run": {"element": "probe", "index": 8}}, {"advance": 3500},
                              {"write": {"element": "probe", "aid": "0x30001", "value": 2}},
                              {"expect": {"element": "probe", "aid": "0x10001", "value": 8}},
                              {"destroy": "probe"}])"),
                    "s.json");
    // Three whole periods fit in 3500 ms; a fourth firing would be due at 4000 and must not show.
    EXPECT_EQ(host.lines("(timer)").size(), 3u);
    EXPECT_THAT(host.TraceText(), HasSubstr("t=1000ms  probe  ExecuteMethode(id#5)  (timer)"));
    // Slots count from 0, so [3] is the fourth argument: it goes in as timer:none and comes back
    // holding the new timer. The text stops at "timer#" so that the check does not depend on the
    // handle's number.
    EXPECT_THAT(host.TraceText(), HasSubstr("STARTLOGIC(id#5, 1000, -1, timer:none) → [3]=timer#"));
    // FindElement still returns the element after its destroy step, so callers have to ask alive()
    // and cannot take a found pointer to mean a living element.
    EXPECT_FALSE(host.FindElement("probe")->alive());
    // A destroyed element is run, written and read no more: nothing is called and nothing traced.
    host.ClearTrace();
    auto* gone = host.FindElement("probe");
    // Index 8 ran and armed the timer earlier in this test, so a false here comes from the
    // element's being destroyed and not from an index it does not know.
    EXPECT_FALSE(host.RunIndex(*gone, 8));
    EXPECT_FALSE(host.Write(*gone, Cqeltest_root::AID_SIGNAL, QelData(4.0)));
    // Starts at 7 so that a refused Read that still stored something, an empty value say, would
    // show. The output has to be left as the caller passed it.
    QelData read(7.0);
    EXPECT_FALSE(host.Read(*gone, Cqeltest_root::AID_COUNTER, read));
    EXPECT_TRUE(read == QelData(7.0));
    EXPECT_TRUE(host.TraceLines().empty());
}

// Stored attributes are the world's data from before: they post no change message, and the
// element's notification is on again for the writes after them.
TEST(Scenario, StoredAttributesPostNoChangeMessage) {
    // The stored value is 2 and the later write of true stores 1. The two differ so that the trace
    // can tell a message posted by loading, which would end in 2, from the one the write has to
    // post, which ends in 1.
    Host host;
    RunScenarioText(host, R"({"objects": [], "elements": [{"label": "probe", "module": "qeltest_root",
                              "table": {"generate": 14}, "kidIndex": 13, "stored": {"0x30001": 2},
                              "attributes": {"0x10001": 8}}],
                              "timeline": [{"expect": {"element": "probe", "aid": "0x30001", "value": 2}},
                                           {"expect": {"element": "probe", "aid": "0x10001", "value": 8}},
                                           {"write": {"element": "probe", "aid": "0x30001", "value": true}}]})",
                    "s.json");
    EXPECT_EQ(host.lines("PostLogicMessage(key:changed, aid:0x30001, 2)").size(), 0u);
    EXPECT_EQ(host.lines("PostLogicMessage(key:changed, aid:0x30001, 1)").size(), 1u);  // true is 1
    // The message for 1 shows notification at work during the timeline; this checks the flag
    // itself once the timeline has ended.
    EXPECT_TRUE(host.FindElement("probe")->logic()->IsNotifyEnabled());
}

// The children are named in the order a, b, and the order is checked twice: in the calls the
// iterating method makes, and in the box's own list of child indices.
TEST(Scenario, ChildrenAreHandedOverInOrder) {
    Host host;
    RunScenarioText(host, World(R"([{"run": {"element": "probe", "index": 11}}])",
                                R"([{"name": "box", "children": [{"name": "a"}, {"name": "b", "kind": 7}]}])"),
                    "s.json");
    auto* e = host.FindElement("probe");
    // The items attribute has to hold the box's object value before the iterating method runs,
    // since that value decides whose children are handed over.
    host.Write(*e, Cqeltest_root::AID_ITEMS, QelData(host.FindObject("box")->sit));
    // Drops what the timeline and the write traced, so that the list compared below holds the
    // calls of this one run.
    host.ClearTrace();
    host.RunIndex(*e, Cqeltest_root::kIterate);
    EXPECT_THAT(host.lines("ExecuteMethode(id#12"),
                ::testing::ElementsAre("ExecuteMethode(id#12, @a)  (ITER)", "ExecuteMethode(id#12, @b)  (ITER)"));
    // An object keeps its children as object indices, not names or pointers, in the order its
    // definition lists them.
    EXPECT_EQ(host.FindObject("box")->children,
              (std::vector<int32_t>{host.FindObject("a")->index, host.FindObject("b")->index}));
    // An object value whose other words are not 0 is no object of this world, whatever its first.
    const int32_t box = host.FindObject("box")->index;
    // The first word is the box's real index in both values. (box, 1, 0) and (box, 0, 1) each
    // spoil one of the other two words, so a lookup that skipped either word would find the box
    // and hand over its children.
    for (const SITID& elsewhere : {SITID(box, 1, 0), SITID(box, 0, 1)}) {
        host.Write(*e, Cqeltest_root::AID_ITEMS, QelData(elsewhere));
        host.ClearTrace();
        host.RunIndex(*e, Cqeltest_root::kIterate);
        // One ITER call shows that the method ran and asked for the children. Without this check,
        // the zero below would also pass if the method had done nothing at all.
        EXPECT_EQ(host.lines("ITER(").size(), 1u);
        EXPECT_EQ(host.lines("ExecuteMethode(id#12").size(), 0u) << elsewhere.w1 << "," << elsewhere.w2;
    }
}

// An object's members as one line, so that a member read into another's place shows.
std::string Members(const Host& host, const qel::engine::Object& o) {
    // ObjectAt may give null, which is printed as "-" below, so this works for an object that
    // stands in no other.
    const qel::engine::Object* parent = host.ObjectAt(o.parent);
    std::ostringstream out;
    // The expected texts rest on the stream's default formats: a bool prints as 1 or 0, and a
    // double without trailing zeros, as in 1.5,-2,3.25. Setting boolalpha or a fixed precision
    // here would break each comparison with this line.
    out << "kind=" << o.kind << " kind2=" << o.kind2 << " tracker=" << o.tracker << " player=" << o.player
        << " shown=" << o.shown << " at=" << o.position[0] << "," << o.position[1] << "," << o.position[2]
        << " in=" << (parent ? parent->name : "-");
    return out.str();
}

// A generated table may hold another element's identifiers; an object definition sets each of its
// members, an element's object its own.
TEST(Scenario, TablesSetRecordsAndDefinitionsSetEachMember) {
    // Three hosts share this test: one for replaced records and plain objects, one for an element
    // placed in a parent, and one for a table listed record by record.
    Host host;
    // Generated identifiers are 1000 plus the index, and "set" replaces some of them afterwards: a
    // decimal, a hexadecimal text, both 32-bit extremes, and in record 9 the 1004 that record 4
    // already holds. Object b gives each of its members a value that is not the default, while a
    // gives none and so shows the defaults.
    RunScenarioText(host, R"({"objects": [{"name": "box", "children": [{"name": "a"},
                                 {"name": "b", "tracker": 42, "kind": 7, "kind2": 9, "player": true, "shown": false,
                                  "position": [1.5, -2, 3.25], "attributes": {"0x40001": 4, "0x40002": "@a"}}]}],
                             "elements": [{"label": "probe", "module": "qeltest_root",
                                           "table": {"generate": 14, "set": {"3": 777, "5": "0x10", "6": 4294967295,
                                                                                "7": -2147483648, "9": 1004}},
                                           "kidIndex": 13}]})",
                    "s.json");
    const auto& table = host.FindElement("probe")->table();
    EXPECT_EQ(table[3].id, 777);
    // The text "0x10" is read as hexadecimal, hence 16 and not 10.
    EXPECT_EQ(table[5].id, 16);
    // Record 4 stands between two replaced ones and keeps its generated 1004, so a "set" that hit
    // a neighbouring index would show.
    EXPECT_EQ(table[4].id, Host::id(4));
    // An identifier may be written signed or unsigned: 4294967295 has all 32 bits set and is kept
    // as -1. One more, 4294967296, is refused in the bad-input cases.
    EXPECT_EQ(table[6].id, -1);  // the 32-bit bounds, on the side they are read
    EXPECT_EQ(table[7].id, INT32_MIN);
    // An identifier two records hold shows by the first; with no element, by its number.
    EXPECT_EQ(table[9].id, Host::id(4));
    // Records 4 and 9 both hold 1004, so this could have read id#9. Given no element, Describe has
    // no table to search and prints the number in hexadecimal: 1004 is 0x3EC.
    EXPECT_EQ(host.Describe(QelData(Host::id(4), IDT_KID), host.FindElement("probe")), "id#4");
    EXPECT_EQ(host.Describe(QelData(Host::id(4), IDT_KID)), "kid:0x3EC");
    const qel::engine::Object& b = *host.FindObject("b");
    // No two of b's numbers are alike and its two flags differ from each other and from the
    // defaults, so members read into each other's places cannot cancel out.
    EXPECT_EQ(Members(host, b), "kind=7 kind2=9 tracker=42 player=1 shown=0 at=1.5,-2,3.25 in=box");
    EXPECT_EQ(Members(host, *host.FindObject("a")), "kind=0 kind2=0 tracker=0 player=0 shown=1 at=0,0,0 in=box");
    EXPECT_EQ(b.attributes.size(), 2u);
    EXPECT_TRUE(b.attributes.at(0x40001) == QelData(4.0));
    // "@a" is stored as the object's value and not as text; it equals the sit of the object that
    // was made under that name.
    EXPECT_TRUE(b.attributes.at(0x40002) == QelData(host.FindObject("a")->sit));
    // An element's object too, under the parent it stands in, with its event method, its children
    // and its activation flags.
    Host placed;
    // The element's label also names its object, which is why the inner child reports "in=probe".
    // No "kind" is given for that object: it takes the identifier at kidIndex, 1000 + 13 = 1013,
    // as the expected line shows.
    RunScenarioText(placed, R"({"objects": [{"name": "room"}],
                               "elements": [{"label": "probe", "module": "qeltest_root", "table": {"generate": 14},
                                             "kidIndex": 13, "parent": "room", "tracker": 51, "eventIndex": 10,
                                             "position": [4, -6, 2.5], "activate": 3,
                                             "children": [{"name": "inner", "kind": 5}]}]})",
                    "s.json");
    const qel::engine::Element& probe = *placed.FindElement("probe");
    EXPECT_EQ(Members(placed, probe.object()), "kind=1013 kind2=0 tracker=51 player=0 shown=1 at=4,-6,2.5 in=room");
    EXPECT_EQ(Members(placed, *placed.FindObject("inner")), "kind=5 kind2=0 tracker=0 player=0 shown=1 at=0,0,0 in=probe");
    EXPECT_EQ(probe.eventKeyIndex, 10);
    // ElementsAre also requires that there was no second activation, with the default flags for
    // instance.
    EXPECT_THAT(placed.lines("Activate("), ::testing::ElementsAre("Activate(3)"));
    // Left out, they take the engine's own: no event method, every activation flag.
    EXPECT_EQ(host.FindElement("probe")->eventKeyIndex, -1);
    EXPECT_THAT(host.lines("Activate("), ::testing::ElementsAre("Activate(7)"));
    // A listed table: plain identifiers, or [id, extra] records.
    std::string records;
    // Builds 14 records with the same identifiers a generated table would have, so that the class
    // accepts them. Record 4 becomes [1004, 61] and record 9 [1009, -8]; the others stay plain
    // numbers, which mixes both forms in one list.
    for (int32_t i = 0; i < 14; ++i) {
        const std::string id = std::to_string(Host::id(i));
        records += (i ? ", " : "") + (i == 4 ? "[" + id + ", 61]" : i == 9 ? "[" + id + ", -8]" : id);
    }
    Host listed;
    // The text has neither "objects" nor "timeline"; a scenario may leave both out.
    RunScenarioText(listed, R"({"elements": [{"label": "probe", "module": "qeltest_root", "table": [)" + records +
                                R"(], "kidIndex": 13}]})",
                    "s.json");
    std::vector<std::pair<int32_t, int32_t>> read;
    for (const T_IDINFO& r : listed.FindElement("probe")->table()) read.emplace_back(r.id, r.extra);
    std::vector<std::pair<int32_t, int32_t>> expected;
    // A plain identifier gets an extra of 0. Identifier and extra are compared as a pair, so
    // swapping them would fail on each record.
    for (int32_t i = 0; i < 14; ++i) expected.emplace_back(Host::id(i), i == 4 ? 61 : i == 9 ? -8 : 0);
    EXPECT_EQ(read, expected);
    // The table's indices end at 13, so 14 is the first one outside. The path in the message ends
    // in the offending key of "set".
    EXPECT_THAT(ErrorOf(R"({"elements": [{"module": "qeltest_root", "table": {"generate": 14, "set": {"14": 1}},
                                          "kidIndex": 13}]})"),
                HasSubstr("s.json: elements[0].table.set.14: index outside the table of 14 records"));
}

// The first "answers" step scripts STARTLOGIC and the later null takes the script away again, so
// the same method runs once against each behaviour within one timeline.
TEST(Scenario, ScriptedAnswersReplaceAnEntryPointsBehaviour) {
    Host host;
    // The slots are given as 3 and then 1 but traced as [1] and then [3], so the trace does not
    // follow the text's order. It also shows the argument 1000 as passed, with the 250 written
    // over it reported after the arrow.
    RunScenarioText(host, World(R"([{"answers": {"STARTLOGIC": {"3": 42, "1": 250}}}, {"run": {"element": "probe", "index": 8}},
                                   {"answers": {"STARTLOGIC": null}}, {"run": {"element": "probe", "index": 8}}])"),
                    "s.json");
    auto* e = host.FindElement("probe");
    // The scripted answer wrote each of its slots and armed nothing; the built-in one then armed the timer.
    EXPECT_EQ(host.lines("STARTLOGIC(id#5, 1000, -1, timer:none) \u2192 [1]=250 \u2192 [3]=42").size(), 1u);
    // id(5) is the method key handed to STARTLOGIC. The clock has not moved, so a timer armed by
    // the second run is still waiting here.
    EXPECT_TRUE(host.TimerPending(*e, static_cast<uint32_t>(Host::id(5))));
}

// Several short scenarios run on the same Host. What an earlier one made stays, so the object
// "plain" from the first text can be written by a later one.
TEST(Scenario, TemplatesAreMarkedAndLongPilesAreCutInTheTrace) {
    Host host;
    // With a limit of 2, a pile of three shows its first two entries and then its full count, "3
    // entries", not the number left out. A pile of exactly two is printed whole.
    RunScenarioText(host, R"({"tracePileEntries": 2, "objects": [{"name": "square", "kind": 7, "template": true},
                                                                  {"name": "plain"}]})",
                    "s.json");
    EXPECT_TRUE(host.FindObject("square")->isTemplate);
    EXPECT_FALSE(host.FindObject("plain")->isTemplate);
    EXPECT_EQ(host.Describe(qel::test::Pile({QelData(1.0), QelData(2.0), QelData(3.0)})), "[1, 2, \u2026 3 entries]");
    EXPECT_EQ(host.Describe(qel::test::Pile({QelData(1.0), QelData(2.0)})), "[1, 2]");
    // A scenario that holds nothing but this setting changes it for the host that is already
    // running. 0 lifts the limit, so the same three entries print in full.
    RunScenarioText(host, R"({"tracePileEntries": 0})", "s.json");
    EXPECT_EQ(host.Describe(qel::test::Pile({QelData(1.0), QelData(2.0), QelData(3.0)})), "[1, 2, 3]");
    // 0 is the lowest value accepted; -1 is refused and not taken as another way to say "no
    // limit".
    EXPECT_THAT(ErrorOf(R"({"tracePileEntries": -1})"), HasSubstr("s.json: tracePileEntries: expected 0"));
    // A pile may declare a size larger than the entries it lists: one entry is given here and 625
    // declared.
    RunScenarioText(host, World(R"([{"write": {"object": "plain", "aid": "0x40001", "value": {"pile": [1], "size": 625}}}])"),
                    "s.json");
    QelData declared;
    ASSERT_TRUE(host.GetAttribute(host.FindObject("plain")->sit, 0x40001, declared));
    // The two counts are kept apart: PileSize gives the entries really held, 1, and the declared
    // 625 is read through GetDoubleMaxValue.
    EXPECT_EQ(declared.PileSize(), 1);
    EXPECT_EQ(declared.GetDoubleMaxValue(), 625);
    EXPECT_THAT(ErrorOf(World(R"([{"write": {"object": "box", "aid": "0x40001", "value": {"pile": [], "size": -2}}}])",
                              R"([{"name": "box"}])")),
                HasSubstr("s.json: timeline[0].write.value.size: expected a count of entries"));
    // A number does not stand in for a flag: 1 is refused where true is meant.
    EXPECT_THAT(ErrorOf(World("[]", R"([{"name": "box", "template": 1}])")),
                HasSubstr("s.json: objects[0].template: expected true or false"));
}

// A watch event goes to the watches of the element named, of the target named, with the code and
// the measure given.
TEST(Scenario, AWatchEventCanBeRaisedForOneWatchedTarget) {
    // Three watches are registered by hand: the probe on zone1, the probe on zone2, and a second
    // element on zone2. Each filter of the watch step can then be seen to keep some and leave out
    // others.
    Host host;
    RunScenarioText(host, World("[]", R"([{"name": "zone1"}, {"name": "zone2"}])"), "s.json");
    auto* e = host.FindElement("probe");
    // Its table is generated to the same length and so holds the same identifiers, which is why
    // one echo key serves for both elements.
    qel::engine::Element& other = host.create("qeltest_root", Cqeltest_root::kKind, 14, 7, "other");
    // The registration takes a method key, the identifier out of the table, and not the method's
    // index.
    const uint32_t echo = static_cast<uint32_t>(Host::id(Cqeltest_root::kEcho));
    for (const char* zone : {"zone1", "zone2"})
        host.watches.push_back({e, echo, QelData(host.User().sit), QelData(host.FindObject(zone)->sit), 0, -1});
    host.watches.push_back({&other, echo, QelData(host.User().sit), QelData(host.FindObject("zone2")->sit), 0, -1});
    // Raises one watch step on the host as it stands and returns "caller call" for the methods it
    // ran, in trace order. The text has a timeline and nothing else, so the zones, the elements
    // and the watches registered above stay in place between calls.
    auto raised = [&](const std::string& step) {
        host.ClearTrace();
        RunScenarioText(host, R"({"timeline": [{"watch": )" + step + "}]}", "s.json");
        std::vector<std::string> runs;
        for (const auto& l : host.TraceLines())
            if (l.what.rfind("ExecuteMethode(", 0) == 0) runs.push_back(l.who + " " + l.what);
        return runs;
    };
    // Element and target together leave one of the three watches. The method receives the user,
    // the target, the code and the measure, in that order.
    EXPECT_THAT(raised(R"({"element": "probe", "target": "zone2", "code": 3, "measure": 2.5})"),
                ::testing::ElementsAre("probe ExecuteMethode(id#10, @user, @zone2, 3, 2.5)  (watch)"));
    // With no element named, the watches of both elements on zone2 fire, in the order they were
    // registered. The measure was left out and arrives as 0.
    EXPECT_THAT(raised(R"({"target": "zone2", "code": 4})"),
                ::testing::ElementsAre("probe ExecuteMethode(id#10, @user, @zone2, 4, 0)  (watch)",
                                       "other ExecuteMethode(id#10, @user, @zone2, 4, 0)  (watch)"));
    // With no target named, both of the probe's watches fire and the other element's does not.
    // Code and measure both default to 0.
    EXPECT_THAT(raised(R"({"element": "probe"})"),
                ::testing::ElementsAre("probe ExecuteMethode(id#10, @user, @zone1, 0, 0)  (watch)",
                                       "probe ExecuteMethode(id#10, @user, @zone2, 0, 0)  (watch)"));
    // A target that names no object is an error, even though the timeline could have gone on with
    // no watch to fire.
    EXPECT_THAT(ErrorOf(World(R"([{"watch": {"target": "nowhere"}}])")),
                HasSubstr("s.json: timeline[0].watch.target: no object \"nowhere\""));
}

// Each outside event reaches what was registered for it, with what the step gives: the click's
// object and event, the key's code, the answer to the oldest question, the run's key and arguments.
TEST(Scenario, OutsideEventsReachTheirRegistrationsWithTheStepsArguments) {
    // Registrations are put into the host's lists directly, and one timeline then raises the
    // events. Each kind of event has at least one registration that must stay silent or wait its
    // turn, so an event delivered by kind alone would show up in the trace.
    Host host;
    RunScenarioText(host, World("[]", R"([{"name": "box"}, {"name": "lamp"}])"), "s.json");
    qel::engine::Element& probe = *host.FindElement("probe");
    const uint32_t echo = static_cast<uint32_t>(Host::id(Cqeltest_root::kEcho));
    const uint32_t count = static_cast<uint32_t>(Host::id(Cqeltest_root::kCount));
    const uint32_t tick = static_cast<uint32_t>(Host::id(Cqeltest_root::kTick));
    const int32_t box = host.FindObject("box")->index, lamp = host.FindObject("lamp")->index;
    // The third field is the event, the fourth the method key. Clicking the box with event 2 has
    // to reach echo, and clicking it with none given counts as event 0 and reaches count. The
    // lamp's registration shares event 2, so a click matched by event alone would run tick as
    // well.
    host.clicks.push_back({&probe, box, 0, count, 0, 0, false});
    host.clicks.push_back({&probe, box, 2, echo, 0, 0, false});
    host.clicks.push_back({&probe, lamp, 2, tick, 0, 0, false});
    // Keys 65 and 66 lead to different methods, so the step for 66 has to run count, id#6, and
    // must not run echo, id#10.
    host.BindKey(65, {&probe, echo});
    host.BindKey(66, {&probe, count});
    // Answers carry no question number. They are matched by age, so the first answer goes to
    // question 12 and the second to 13, each value being passed on to its own question's method.
    host.questions.push_back({&probe, 12, echo});
    host.questions.push_back({&probe, 13, count});
    // Creating the probe left trace lines of its own, which would upset the exact comparison
    // below.
    host.ClearTrace();
    // The run step names its method by key, not by index: 1010 is the identifier of record 10, so
    // it is echo that runs. Its last argument, kid 3, is no identifier of the table and is
    // therefore traced by number.
    RunScenarioText(host, R"({"timeline": [{"click": "box", "event": 2}, {"click": "box"}, {"key": 66},
                                           {"answer": 0}, {"answer": 1},
                                           {"run": {"element": "probe", "key": 1010, "args": [2.5, "@lamp", {"kid": 3}]}},
                                           {"move": {"object": "lamp", "to": [1.5, -4, 6]}}]})",
                    "s.json");
    // The whole trace is compared, not picked lines. That also shows that the move step at the end
    // adds no line of its own.
    std::vector<std::string> trace;
    for (const auto& l : host.TraceLines()) trace.push_back(l.who + " " + l.what);
    EXPECT_THAT(trace, ::testing::ElementsAre("probe ExecuteMethode(id#10)  (click box)",
                                              "probe ExecuteMethode(id#6)  (click box)",
                                              "probe ExecuteMethode(id#6)  (key 66)",
                                              "probe answer 0 to question 12", "probe ExecuteMethode(id#10, 0)  (answer)",
                                              "probe answer 1 to question 13", "probe ExecuteMethode(id#6, 1)  (answer)",
                                              "probe ExecuteMethode(id#10, 2.5, @lamp, kid:0x3)"));
    // Each answer takes its question off the list; one left behind would receive the next answer.
    EXPECT_TRUE(host.questions.empty());
    // A move step sets the position directly, so lamp stands there as soon as the step is done,
    // with no time advanced.
    const qel::engine::Object& moved = *host.FindObject("lamp");
    EXPECT_EQ(std::vector<double>(moved.position, moved.position + 3), (std::vector<double>{1.5, -4, 6}));
}

// The scenario's own answers can name its objects, and hold from the elements' creation on.
TEST(Scenario, TopLevelAnswersNameObjectsAndHoldWhileTheElementsAreMade) {
    // "answers" comes before "objects" in this text and still resolves "@token", so the reader has
    // to make the objects before it reads the answers, whatever the order in the file. Slot 3 then
    // holds the token where the built-in behaviour would have put a timer.
    Host host;
    RunScenarioText(host, R"({"answers": {"STARTLOGIC": {"3": "@token"}}, "objects": [{"name": "token"}],
                             "elements": [)" + std::string(kProbe) + R"(],
                             "timeline": [{"run": {"element": "probe", "index": 8}}]})",
                    "s.json");
    EXPECT_EQ(host.lines("STARTLOGIC(id#5, 1000, -1, timer:none) \u2192 [3]=@token").size(), 1u);
}

// Each trace line keeps its time, its caller and its call, in the text and in the JSON lines alike.
TEST(Scenario, TheTraceGivesEachLinesTimeCallerAndCall) {
    // The clock moves 250 ms and then 40 ms between the two lines, so they are stamped 250 and
    // 290: time since the start, not since the previous line.
    Host host;
    qel::engine::Element& probe = host.create("qeltest_root", Cqeltest_root::kKind, 14, 0, "probe");
    // Making the element traces lines at time 0, which would otherwise stand in front of the two
    // written here.
    host.ClearTrace();
    host.Advance(250);
    host.Trace(&probe, "CALL(\"a\", 1)");
    host.Advance(40);
    // A line traced with no element is attributed to "engine".
    host.Trace(nullptr, "note");
    EXPECT_EQ(host.TraceText(), "t=250ms  probe  CALL(\"a\", 1)\nt=290ms  engine  note\n");
    // One JSON object per line, each ended by a newline, with its members in alphabetical order
    // and the quotes inside the call escaped. The raw string needs its own delimiter because the
    // text itself contains a closing parenthesis followed by a quote.
    EXPECT_EQ(host.TraceJson(), R"json({"t":250,"what":"CALL(\"a\", 1)","who":"probe"})json"
                                "\n"
                                R"json({"t":290,"what":"note","who":"engine"})json"
                                "\n");
}

// GetTickCount reads whichever Host is driving it at the moment. The scopes below matter: the
// inner Host takes over while it lives, the outer one resumes when it goes, and the layer's own
// override is tested after both are gone.
TEST(Scenario, TheTickCountFollowsTheVirtualClockFromTheScenariosStart) {
    {
        Host host;
        EXPECT_EQ(GetTickCount(), Host::kDefaultTickStart);
        host.Advance(1500);
        EXPECT_EQ(GetTickCount(), Host::kDefaultTickStart + 1500);
        {
            Host inner;
            RunScenarioText(inner, R"({"tickStart": 77, "timeline": [{"advance": 5}]})", "s.json");
            // The scenario's start of 77 plus the 5 ms of its advance step.
            EXPECT_EQ(GetTickCount(), 82u);
            // The count stands at 82, and this adds 4294967216 to it. The sum is 4294967298, which
            // is 2 more than 32 bits can count, so the tick count reads 2.
            inner.Advance(4294967295 - 82 + 3);  // the count wraps as a 32-bit one does
            EXPECT_EQ(GetTickCount(), 2u);
        }
        // The outer clock did not move while the inner Host was advanced.
        EXPECT_EQ(GetTickCount(), Host::kDefaultTickStart + 1500);  // the outer engine's clock again
    }
    // No engine drives the count any more: the layer's own answer is given again.
    qelwin32::SetTickCountOverride(4321);
    EXPECT_EQ(GetTickCount(), 4321u);
    // The override outlives this test, so it is put back to 0; a later test in the same process
    // would otherwise start with 4321 in place.
    qelwin32::SetTickCountOverride(0);
}

// The modules' local clock runs with the virtual clock from a settable start, read as a calendar
// of no zone, and is the machine's own again once no engine drives it.
TEST(Scenario, TheLocalClockFollowsTheVirtualClockFromTheScenariosSetting) {
    // Reads the time the way a module does, through the layer's own time and localtime. The fields
    // are not padded, so one second past 7:16 is "7:16:1".
    auto hourMinute = [] {
        const std::tm t = qelwin32::localtime(qelwin32::time(nullptr));
        return std::to_string(t.tm_hour) + ":" + std::to_string(t.tm_min) + ":" + std::to_string(t.tm_sec);
    };
    {
        Host host;
        // Like the C function, time both returns the value and stores it through its argument when
        // that is not null; both ways are checked.
        std::time_t out = 0;
        EXPECT_EQ(qelwin32::time(&out), Host::kDefaultLocalStart);
        EXPECT_EQ(out, Host::kDefaultLocalStart);
        // The default start is a midnight, which the 13 hours added further down rely on.
        EXPECT_EQ(hourMinute(), "0:0:0");
        // From 23:59:58 on the 5th, 2 s lead to midnight on the 6th. The step then sets 07:15:00
        // on that day, and 61 s more make it 07:16:01. A time of day applied to the starting date
        // would have gone back to the 5th.
        RunScenarioText(host, R"({"localTime": "2024-03-05 23:59:58",
                                 "timeline": [{"advance": 2000}, {"localTime": "07:15"}, {"advance": 61000}]})",
                        "s.json");
        EXPECT_EQ(hourMinute(), "7:16:1");
        const std::tm day = qelwin32::localtime(qelwin32::time(nullptr));
        // tm_year counts from 1900, so 2024 is 124; tm_mon counts from 0, so March is 2.
        EXPECT_EQ(day.tm_year, 124);  // "HH:MM" keeps the day the clock showed
        EXPECT_EQ(day.tm_mon, 2);
        EXPECT_EQ(day.tm_mday, 6);  // 23:59:58 + 2 s is past midnight
        // A time of day with its seconds, on that day still.
        RunScenarioText(host, R"({"timeline": [{"localTime": "05:06:07"}]})", "s.json");
        EXPECT_EQ(hourMinute(), "5:6:7");
        EXPECT_EQ(qelwin32::localtime(qelwin32::time(nullptr)).tm_mday, 6);
        // Set from code, the local time is a count of seconds with no zone applied: 13 hours after
        // a midnight start reads as 13:0:0.
        host.SetLocalTime(Host::kDefaultLocalStart + 3600 * 13);
        EXPECT_EQ(hourMinute(), "13:0:0");
    }
    {
        // A date with a time of no seconds: each field read into its own place.
        Host host;
        // Year, month, day, hour and minute are five different numbers, so two fields read in each
        // other's place would show. The seconds are left out and become 0.
        RunScenarioText(host, R"({"localTime": "2025-11-20 08:40"})", "s.json");
        const std::tm t = qelwin32::localtime(qelwin32::time(nullptr));
        EXPECT_EQ(std::vector<int>({t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec}),
                  std::vector<int>({125, 10, 20, 8, 40, 0}));
    }
    // Both hosts are out of scope by now, so the layer has to answer with the machine's time. Two
    // seconds of difference are allowed because the two clocks are read one after the other.
    const std::time_t real = std::time(nullptr);
    EXPECT_LE(std::abs(qelwin32::time(nullptr) - real), 2);
}

// Each value form reads as a value of its own kind: a number, a kind, an attribute, an object and
// a text that spell alike stay apart.
TEST(Scenario, EachValueFormReadsAsItsOwnKind) {
    // "shown" is the text Describe gives for the value. The type is checked as well, so that a
    // form which merely prints alike does not pass.
    struct Form {
        const char* json;
        int32_t type;
        const char* shown;
    };
    // Four of these spell "box" and must stay apart: "@box" is the object, "box" plain text, the
    // text form keeps "@box" as text, and inside a pile "@box" is the object again. true and false
    // become the numbers 1 and 0, and "@none" is still an object value, though of no object.
    const Form forms[] = {
        {"5", QelData::TYPE_NUMBER, "5"},
        {"-0.25", QelData::TYPE_NUMBER, "-0.25"},
        {"true", QelData::TYPE_NUMBER, "1"},
        {"false", QelData::TYPE_NUMBER, "0"},
        {"null", QelData::TYPE_EMPTY, "empty"},
        {R"("@box")", QelData::TYPE_OBJECT, "@box"},
        {R"("@none")", QelData::TYPE_OBJECT, "no-object"},
        {R"("box")", QelData::TYPE_TEXT, "\"box\""},
        {R"({"text": "@box"})", QelData::TYPE_TEXT, "\"@box\""},
        {R"({"kid": 5})", QelData::TYPE_KID, "kid:0x5"},
        {R"({"aid": "0x5"})", QelData::TYPE_AID, "aid:0x5"},
        {R"({"pile": [5, {"kid": 6}, "@box", {"text": "t"}]})", QelData::TYPE_PILE, "[5, kid:0x6, @box, \"t\"]"},
    };
    Host host;
    RunScenarioText(host, World("[]", R"([{"name": "box"}])"), "s.json");
    // Each form overwrites the same attribute of the same box, so every pass reads back what its
    // own write has just stored.
    for (const Form& f : forms) {
        RunScenarioText(host, std::string(R"({"timeline": [{"write": {"object": "box", "aid": "0x40001", "value": )") +
                                  f.json + "}}]}",
                        "s.json");
        QelData got;
        // Stops the test if the attribute is not there, since the checks after it would only
        // describe an untouched value. The JSON form is printed to tell which pass it was.
        ASSERT_TRUE(host.GetAttribute(host.FindObject("box")->sit, 0x40001, got)) << f.json;
        EXPECT_EQ(got.GetType(), f.type) << f.json;
        EXPECT_EQ(host.Describe(got), f.shown) << f.json;
    }
    // An index names the element's own identifier.
    RunScenarioText(host, R"({"timeline": [{"write": {"element": "probe", "aid": "0x30001", "value": {"id": 3}}}]})",
                    "s.json");
    // {"id": 3} is resolved against the table of the element being written, so what is stored is
    // the identifier in record 3, as a kid value, and not the number 3.
    EXPECT_TRUE(host.read(*host.FindElement("probe"), Cqeltest_root::AID_SIGNAL) == QelData(Host::id(3), IDT_KID));
    // And so it does in an expectation, which names it by its index.
    RunScenarioText(host, R"({"timeline": [{"expect": {"element": "probe", "aid": "0x30001", "value": {"id": 3}}}]})",
                    "s.json");
    // The message uses the element's table too: both values are shown as id#n and not as bare
    // identifiers. The write in step 0 is accepted, so the path names timeline[1].
    EXPECT_THAT(ErrorOf(World(R"([{"write": {"element": "probe", "aid": "0x30001", "value": {"id": 3}}},
                                  {"expect": {"element": "probe", "aid": "0x30001", "value": {"id": 4}}}])")),
                HasSubstr("s.json: timeline[1].expect: expected id#4, read id#3"));
}

// An index names the table's identifier at it; one before the first or past the last names none.
TEST(Scenario, AnIndexNamesItsTablesIdentifierOrNone) {
    // The table has 14 records, so 0 and 13 are its ends and 14 and -1 the nearest indices outside
    // them. Callers get -1 for those and no exception.
    Host host;
    RunScenarioText(host, World("[]"), "s.json");
    const qel::engine::Element& probe = *host.FindElement("probe");
    EXPECT_EQ(probe.Id(0), Host::id(0));
    EXPECT_EQ(probe.Id(13), Host::id(13));
    EXPECT_EQ(probe.Id(14), -1);
    EXPECT_EQ(probe.Id(-1), -1);
}

// A move ended by the method it ends in: the element's latest one, with its arrival. Later
// activities of another element, or of another end method, are not it.
TEST(Scenario, FinishNamesTheActivityByItsEndMethod) {
    // The two destinations differ in every coordinate, so the probe's final position tells which
    // activity was ended.
    Host host;
    RunScenarioText(host, World("[]", R"([{"name": "elsewhere", "position": [-7, 2, 1]},
                                         {"name": "spot", "position": [5, -3, 8]}])"),
                    "s.json");
    qel::engine::Element& probe = *host.FindElement("probe");
    qel::engine::Element& other = host.create("qeltest_root", Cqeltest_root::kKind, 14, 7, "other");
    // Registers a move by hand, as if an entry point had started it, and returns its handle. The
    // end method is kept as an identifier from the element's own table, and the arrival pairs the
    // moved object with its destination, both by index.
    auto add = [&](qel::engine::Element& e, int32_t endIndex, const char* destination) {
        qel::engine::Activity move;
        move.handle = host.NewHandle();
        move.kind = "STARTDEX";
        move.element = &e;
        move.endKey = static_cast<uint32_t>(e.Id(endIndex));
        move.arrival = qel::engine::Activity::Arrival{e.object().index, host.FindObject(destination)->index, 0, 0};
        host.activities[move.handle] = move;
        return move.handle;
    };
    // Order matters in these four. The second is the one to end; the first matches it in element
    // and method but is older. The third and fourth are newer, and each differs from it in one
    // thing: the element or the end method.
    const int32_t first = add(probe, Cqeltest_root::kCount, "elsewhere");
    const int32_t latest = add(probe, Cqeltest_root::kCount, "spot");
    const int32_t others = add(other, Cqeltest_root::kCount, "elsewhere");
    const int32_t anotherMethod = add(probe, Cqeltest_root::kTick, "elsewhere");
    // Index 6 is the count method, the end method given to three of the four activities above.
    RunScenarioText(host, R"({"timeline": [{"finish": {"element": "probe", "index": 6}}]})", "s.json");
    std::vector<int32_t> left;
    for (const auto& [handle, a] : host.activities) left.push_back(handle);
    // The other three are still registered, so finishing removes one activity and does not sweep
    // up the older one that matched as well.
    EXPECT_EQ(left, (std::vector<int32_t>{first, others, anotherMethod})) << "ended: not " << latest;
    // The arrival was carried out: the probe stands where "spot" is, not at the (-7, 2, 1) that
    // each other activity leads to.
    EXPECT_EQ(std::vector<double>(probe.object().position, probe.object().position + 3), (std::vector<double>{5, -3, 8}));
    // The end method ran once, taking the count from its initial 5 to 6. The other element's count
    // stays at 5.
    EXPECT_EQ(host.read(probe, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 6);
    EXPECT_EQ(host.read(other, Cqeltest_root::AID_COUNTER).GetDoubleValue(), 5);
    // The probe in this fresh world has started nothing, so there is no activity to end and the
    // step is refused, not skipped.
    EXPECT_THAT(ErrorOf(World(R"([{"finish": {"element": "probe", "index": 6}}])")),
                HasSubstr("s.json: timeline[0].finish: no activity of the element ends in that method"));
}

// "what" is printed when the case fails. "message" only has to occur in the error, so a case can
// leave out a tail that it does not want to fix, such as the JSON reader's own words.
struct BadInput {
    const char* what;
    std::string text;
    const char* message;
};

// An input that is wrongly accepted fails as well, since ErrorOf then returns an empty text in
// which no message is found. Messages lead with the file name and the path to the fault, list
// positions counted from 0, or with line and column where the text is not JSON at all.
TEST(Scenario, BadInputGetsAClearError) {
    const BadInput cases[] = {
        {"malformed", "{\n  \"elements\": [\n    {,]\n}", "s.json: line 3, column 6: malformed JSON"},
        {"cut short on its only line", "{\"timeline\": [", "s.json: line 1, column 15: malformed JSON"},
        {"unknown module", R"({"elements": [{"module": "nosuch", "table": {"generate": 3}, "kidIndex": 1}]})",
         "s.json: elements[0]: unknown module 'nosuch'"},
        {"table neither a count nor a list", R"({"elements": [{"module": "qeltest_root", "table": {"set": {"1": 2}}, "kidIndex": 1}]})",
         "s.json: elements[0].table: expected {\"generate\": n} or a list of identifiers"},
        {"table a number", R"({"elements": [{"module": "qeltest_root", "table": 14, "kidIndex": 1}]})",
         "s.json: elements[0].table: expected {\"generate\": n} or a list of identifiers"},
        {"short table", R"({"elements": [{"module": "qeltest_root", "table": {"generate": 13}, "kidIndex": 13}]})",
         "s.json: elements[0].kidIndex: the table of 13 records is shorter than the class reads"},
        {"kind index before the table", R"({"elements": [{"module": "qeltest_root", "table": {"generate": 14}, "kidIndex": -1}]})",
         "s.json: elements[0].kidIndex: the table of 14 records is shorter than the class reads"},
        {"table the class refuses",
         R"({"elements": [{"module": "qeltest_root", "table": {"generate": 13}, "kidIndex": 12}]})",
         "s.json: elements[0]: module 'qeltest_root' refused kind 1012"},
        {"unknown attribute", World(R"([{"write": {"element": "probe", "aid": "0x30999", "value": 1}}])"),
         "s.json: timeline[0].write: no level serves this attribute"},
        {"unknown key", World(R"([{"run": {"element": "probe", "key": 5}}])"),
         "s.json: timeline[0].run: no level of the element serves that key"},
        {"index outside table", World(R"([{"run": {"element": "probe", "index": 14}}])"),
         "s.json: timeline[0].run.index: identifier index outside the element's table"},
        {"index before table", World(R"([{"run": {"element": "probe", "index": -1}}])"),
         "s.json: timeline[0].run.index: identifier index outside the element's table"},
        {"run without a key", World(R"([{"run": {"element": "probe"}}])"), "s.json: timeline[0].run: missing \"key\""},
        {"run arguments not a list", World(R"([{"run": {"element": "probe", "index": 8, "args": 1}}])"),
         "s.json: timeline[0].run.args: expected a list"},
        {"write without a target", World(R"([{"write": {"aid": "0x30001", "value": 1}}])"),
         "s.json: timeline[0].write: missing \"object\""},
        {"finish of no handle", World(R"([{"finish": 99}])"), "s.json: timeline[0].finish: no activity has that handle"},
        {"finish index outside table", World(R"([{"finish": {"element": "probe", "index": 14}}])"),
         "s.json: timeline[0].finish.index: identifier index outside the element's table"},
        {"finish index before table", World(R"([{"finish": {"element": "probe", "index": -1}}])"),
         "s.json: timeline[0].finish.index: identifier index outside the element's table"},
        {"element name not a text", World(R"([{"quit": 5}])"), "s.json: timeline[0].quit: expected a text"},
        {"destroyed element", World(R"([{"destroy": "probe"}, {"quit": "probe"}])"),
         "s.json: timeline[1].quit: element \"probe\" is already destroyed"},
        {"unknown element", World(R"([{"quit": "nobody"}])"), "s.json: timeline[0].quit: no element \"nobody\""},
        {"no question", World(R"([{"answer": 1}])"), "s.json: timeline[0]: no question is pending"},
        {"unknown event", World(R"([{"dance": 1}])"), "s.json: timeline[0]: unknown event \"dance\""},
        {"unknown key beside an event", World(R"([{"advance": 5, "note": "x"}])"),
         "s.json: timeline[0]: unknown event \"note\""},
        {"click's event without a click", World(R"([{"event": 3}])"), "s.json: timeline[0]: unknown event \"event\""},
        {"two events in a step", World(R"([{"advance": 5, "run": {"element": "probe", "index": 8}}])"),
         "s.json: timeline[0]: a step holds one event, not 2"},
        {"step not an object", World("[5]"), "s.json: timeline[0]: expected one event"},
        {"empty step", World("[{}]"), "s.json: timeline[0]: expected one event"},
        {"timeline not a list", R"({"timeline": {"advance": 5}})", "s.json: timeline: expected a list"},
        {"scenario not an object", "[]", "s.json: top: a scenario is a JSON object"},
        {"modules not a list", R"({"modules": "qeltest_root"})", "s.json: modules: expected a list"},
        {"module not found", R"({"modules": ["nosuch"]})", "s.json: modules[0]: unknown module 'nosuch'"},
        {"objects not a list", R"({"objects": {}})", "s.json: objects: expected a list"},
        {"object defined twice", World("[]", R"([{"name": "box"}, {"name": "box"}])"),
         "s.json: objects[1]: object \"box\" is defined twice"},
        {"object without a name", World("[]", R"([{"kind": 3}])"), "s.json: objects[0]: missing \"name\""},
        {"children not a list", World("[]", R"([{"name": "box", "children": {}}])"),
         "s.json: objects[0].children: expected a list"},
        {"object attributes not an object", World("[]", R"([{"name": "box", "attributes": [1]}])"),
         "s.json: objects[0].attributes: expected {\"aid\": value, ...}"},
        {"position not three numbers", World("[]", R"([{"name": "box", "position": [1, 2]}])"),
         "s.json: objects[0].position: expected [x, y, z]"},
        {"elements not a list", R"({"elements": {}})", "s.json: elements: expected a list"},
        {"element without a module", R"({"elements": [{"table": {"generate": 14}, "kidIndex": 13}]})",
         "s.json: elements[0]: missing \"module\""},
        {"element without a kind index", R"({"elements": [{"module": "qeltest_root", "table": {"generate": 14}}]})",
         "s.json: elements[0]: missing \"kidIndex\""},
        {"element defined twice", std::string(R"({"elements": [)") + kProbe + ", " + kProbe + "]}",
         "s.json: elements[1]: element \"probe\" is defined twice"},
        {"element children not a list",
         R"({"elements": [{"module": "qeltest_root", "table": {"generate": 14}, "kidIndex": 13, "children": 1}]})",
         "s.json: elements[0].children: expected a list"},
        {"stored not an object",
         R"({"elements": [{"module": "qeltest_root", "table": {"generate": 14}, "kidIndex": 13, "stored": [1]}]})",
         "s.json: elements[0].stored: expected {\"aid\": value, ...}"},
        {"stored attribute nobody serves",
         R"({"elements": [{"module": "qeltest_root", "table": {"generate": 14}, "kidIndex": 13, "stored": {"0x30999": 0}}]})",
         "s.json: elements[0].stored.0x30999: no level serves this attribute"},
        {"element attribute nobody serves",
         R"({"elements": [{"module": "qeltest_root", "table": {"generate": 14}, "kidIndex": 13, "attributes": {"0x30999": 1}}]})",
         "s.json: elements[0].attributes.0x30999: no level serves this attribute"},
        {"element attribute not a number",
         R"({"elements": [{"module": "qeltest_root", "label": "probe", "table": {"generate": 14}, "kidIndex": 13, "attributes": {"speed": 1}}]})",
         "s.json: elements[0].attributes.speed: expected a whole number, got \"speed\""},
        {"no generated records", R"({"elements": [{"module": "qeltest_root", "table": {"generate": 0}, "kidIndex": 0}]})",
         "s.json: elements[0].table: a generated table needs 1 to 100000 records"},
        {"too many generated records",
         R"({"elements": [{"module": "qeltest_root", "table": {"generate": 100001}, "kidIndex": 0}]})",
         "s.json: elements[0].table: a generated table needs 1 to 100000 records"},
        {"records set not an object",
         R"({"elements": [{"module": "qeltest_root", "table": {"generate": 14, "set": [1]}, "kidIndex": 13}]})",
         "s.json: elements[0].table.set: expected {\"index\": id, ...}"},
        {"record set before the table",
         R"({"elements": [{"module": "qeltest_root", "table": {"generate": 14, "set": {"-1": 1}}, "kidIndex": 13}]})",
         "s.json: elements[0].table.set.-1: index outside the table of 14 records"},
        {"record not a pair", R"({"elements": [{"module": "qeltest_root", "table": [[1, 2, 3]], "kidIndex": 0}]})",
         "s.json: elements[0].table[0]: a record is [id, extra]"},
        {"table neither list nor generated", R"({"elements": [{"module": "qeltest_root", "table": 14, "kidIndex": 0}]})",
         "s.json: elements[0].table: expected {\"generate\": n} or a list of identifiers"},
        {"value of no object", World(R"([{"write": {"element": "probe", "aid": "0x30001", "value": "@ghost"}}])"),
         "s.json: timeline[0].write.value: no object \"ghost\""},
        {"identifier index without an element", World(R"([{"answers": {"TIME": {"1": {"id": 2}}}}])"),
         "s.json: timeline[0].answers.TIME.1: an identifier index needs an element"},
        {"identifier index past the table",
         World(R"([{"write": {"element": "probe", "aid": "0x30001", "value": {"id": 14}}}])"),
         "s.json: timeline[0].write.value: identifier index 14 is outside the table of 14"},
        {"identifier index before the table",
         World(R"([{"write": {"element": "probe", "aid": "0x30001", "value": {"id": -1}}}])"),
         "s.json: timeline[0].write.value: identifier index -1 is outside the table of 14"},
        {"pile not a list", World(R"([{"write": {"element": "probe", "aid": "0x30001", "value": {"pile": 3}}}])"),
         "s.json: timeline[0].write.value.pile: expected a list"},
        {"pile size beyond 32 bits",
         World(R"([{"write": {"element": "probe", "aid": "0x30001", "value": {"pile": [], "size": 2147483648}}}])"),
         "s.json: timeline[0].write.value.size: expected a count of entries"},
        {"text value not a text",
         World(R"([{"write": {"element": "probe", "aid": "0x30001", "value": {"text": 5}}}])"),
         "s.json: timeline[0].write.value.text: expected a text"},
        {"trace pile entries beyond 32 bits", R"({"tracePileEntries": 2147483648})",
         "s.json: tracePileEntries: expected 0 (every entry) or a count of entries"},
        {"element attributes not an object",
         R"({"elements": [{"module": "qeltest_root", "table": {"generate": 14}, "kidIndex": 13, "attributes": 1}]})",
         "s.json: elements[0].attributes: expected {\"aid\": value, ...}"},
        {"no value form", World(R"([{"write": {"element": "probe", "aid": "0x30001", "value": [1, 2]}}])"),
         "s.json: timeline[0].write.value: cannot read a value from [1,2]"},
        {"answers not an object", World(R"([{"answers": 1}])"),
         "s.json: timeline[0].answers: expected {\"ENTRYPOINT\": {\"slot\": value}}"},
        {"answer slots not an object", World(R"([{"answers": {"TIME": 1}}])"),
         "s.json: timeline[0].answers.TIME: expected {\"slot\": value}"},
        {"answer slot past the last", World(R"([{"answers": {"TIME": {"65": 1}}}])"),
         "s.json: timeline[0].answers.TIME.65: no such argument slot"},
        {"answer slot before the first", World(R"([{"answers": {"TIME": {"-1": 1}}}])"),
         "s.json: timeline[0].answers.TIME.-1: no such argument slot"},
        {"time backwards", World(R"([{"advance": -5}])"), "s.json: timeline[0].advance: time only moves forward"},
        {"bad number", World(R"([{"advance": "soon"}])"), "s.json: timeline[0].advance: expected a whole number"},
        {"fraction for a whole number", World(R"([{"advance": 2.5}])"),
         "s.json: timeline[0].advance: expected a whole number"},
        {"huge number", World(R"([{"advance": 1e300}])"), "s.json: timeline[0].advance: expected a whole number"},
        // The whole-number range's own ends still read as whole numbers; the step then refuses them.
        {"lowest whole number", World(R"([{"advance": -9.2e18}])"),
         "s.json: timeline[0].advance: time only moves forward"},
        {"highest whole number", World(R"([{"advance": 9.2e18}])"),
         "s.json: timeline[0].advance: beyond the end of the clock"},
        {"advance past the clock's end", World(R"([{"advance": 1000}, {"advance": 4503599627370000}])"),
         "s.json: timeline[1].advance: beyond the end of the clock"},
        {"flag not a boolean", World("[]", R"([{"name": "box", "shown": "yes"}])"),
         "s.json: objects[0].shown: expected true or false"},
        {"player not a boolean", World("[]", R"([{"name": "box", "player": 1}])"),
         "s.json: objects[0].player: expected true or false"},
        {"position not numbers", World("[]", R"([{"name": "box", "position": [0, "up", 0]}])"),
         "s.json: objects[0].position[1]: expected a number"},
        {"moved to a text", World(R"([{"move": {"object": "box", "to": ["a", 0, 0]}}])", R"([{"name": "box"}])"),
         "s.json: timeline[0].move.to[0]: expected a number"},
        {"watch measure not a number", World(R"([{"watch": {"measure": "far"}}])"),
         "s.json: timeline[0].watch.measure: expected a number"},
        {"element inside itself",
         R"({"elements": [{"label": "p", "module": "qeltest_root", "table": {"generate": 14}, "kidIndex": 13,
                           "parent": "p"}]})",
         "s.json: elements[0].parent: an element cannot stand inside itself"},
        {"identifier beyond 32 bits",
         R"({"elements": [{"module": "qeltest_root", "table": [1, 2, 4294967296], "kidIndex": 2}]})",
         "s.json: elements[0].table[2]: does not fit in 32 bits"},
        {"identifier below 32 bits",
         R"({"elements": [{"module": "qeltest_root", "table": [1, -2147483649, 4], "kidIndex": 2}]})",
         "s.json: elements[0].table[1]: does not fit in 32 bits"},
        {"number with a tail", World(R"([{"advance": "12x"}])"), "s.json: timeline[0].advance: expected a whole number"},
        {"attribute beyond 32 bits", World(R"([{"write": {"element": "probe", "aid": "0x1000030001", "value": 1}}])"),
         "s.json: timeline[0].write.aid: does not fit in 32 bits"},
        {"tick start not a number", R"({"tickStart": "early"})", "s.json: tickStart: expected a whole number"},
        {"number beyond any double", R"({"tickStart": 1e2345})", "s.json: unreadable JSON: "},
        {"local time not a time", R"({"localTime": "noon"})", "s.json: localTime: expected \"YYYY-MM-DD HH:MM[:SS]\""},
        {"local time with a tail", World(R"([{"localTime": "12:00 pm"}])"),
         "s.json: timeline[0].localTime: expected \"YYYY-MM-DD HH:MM[:SS]\""},
        {"local time out of the day", R"({"localTime": "24:00"})", "s.json: localTime: no such date or time of day"},
        {"local minute out of the hour", R"({"localTime": "23:60"})", "s.json: localTime: no such date or time of day"},
        {"local second out of the minute", R"({"localTime": "23:59:60"})",
         "s.json: localTime: no such date or time of day"},
        {"local hour before the day", R"({"localTime": "-1:30"})", "s.json: localTime: no such date or time of day"},
        {"local minute before the hour", R"({"localTime": "10:-1"})", "s.json: localTime: no such date or time of day"},
        {"local second before the minute", R"({"localTime": "10:30:-1"})",
         "s.json: localTime: no such date or time of day"},
        {"local day out of the month", R"({"localTime": "2024-01-32 10:00"})",
         "s.json: localTime: no such date or time of day"},
        {"local day before the month", R"({"localTime": "2024-01-00 10:00"})",
         "s.json: localTime: no such date or time of day"},
        {"local month before the year", R"({"localTime": "2024-00-10 10:00"})",
         "s.json: localTime: no such date or time of day"},
        {"local date out of the year", R"({"localTime": "2024-13-01 10:00"})",
         "s.json: localTime: no such date or time of day"},
        {"bad answer slot", World(R"([{"answers": {"TIME": {"x": 1}}}])"),
         "s.json: timeline[0].answers.TIME.x: expected a whole number"},
        {"expectation", World(R"([{"expect": {"element": "probe", "aid": "0x10001", "value": 1}}])"),
         "s.json: timeline[0].expect: expected 1, read 5"},
        // What an unserved attribute would read is empty, which 0 and empty match: the check must fail first.
        {"expect of an attribute nobody serves, expected 0",
         World(R"([{"expect": {"element": "probe", "aid": "0x30999", "value": 0}}])"),
         "s.json: timeline[0].expect: no level serves this attribute"},
        {"expect of an attribute nobody serves, expected empty",
         World(R"([{"expect": {"element": "probe", "aid": "0x30999", "value": null}}])"),
         "s.json: timeline[0].expect: no level serves this attribute"},
        {"expect of an object's attribute it does not hold, expected 0",
         World(R"([{"expect": {"object": "box", "aid": "0x40001", "value": 0}}])", R"([{"name": "box"}])"),
         "s.json: timeline[0].expect: the object holds no such attribute"},
        {"expect of an object's attribute it does not hold, expected empty",
         World(R"([{"expect": {"object": "box", "aid": "0x40001", "value": ""}}])", R"([{"name": "box"}])"),
         "s.json: timeline[0].expect: the object holds no such attribute"},
        {"object expectation",
         World(R"([{"write": {"object": "box", "aid": "0x40001", "value": 3}},
                   {"expect": {"object": "box", "aid": "0x40001", "value": 4}}])",
               R"([{"name": "box"}])"),
         "s.json: timeline[1].expect: expected 4, read 3"},
        {"expect without a value", World(R"([{"expect": {"element": "probe", "aid": "0x10001"}}])"),
         "s.json: timeline[0].expect: missing \"value\""},
    };
    // Uses EXPECT and not ASSERT, so one changed message does not hide the cases after it.
    for (const BadInput& c : cases) EXPECT_THAT(ErrorOf(c.text), HasSubstr(c.message)) << c.what;
}

// A refused step runs nothing of itself and ends the timeline: the steps after it do not run.
TEST(Scenario, ARefusedStepRunsNothingAndEndsTheTimeline) {
    // The pair of two-event steps is written in both orders, so that neither event can slip
    // through by coming first. The two expect steps fail for different reasons: an attribute no
    // level serves, and a value of 5 where 6 is wanted.
    const std::string refused[] = {
        R"({"advance": 700, "run": {"element": "probe", "index": 8}})",
        R"({"run": {"element": "probe", "index": 8}, "advance": 700})",
        R"({"expect": {"element": "probe", "aid": "0x30999", "value": 0}})",
        R"({"expect": {"element": "probe", "aid": "0x10001", "value": 6}})",
    };
    for (const std::string& step : refused) {
        // A fresh host for each step, so that time, trace and attributes all start from nothing.
        Host host;
        // The refused step is followed by a write and an advance that are both valid by
        // themselves. If the timeline went on after the error, they would leave the marks looked
        // for below.
        EXPECT_THROW(RunScenarioText(host, World("[" + step + R"(, {"write": {"element": "probe", "aid": "0x30001", "value": 2}},
                                                               {"advance": 900}])"),
                                     "s.json"),
                     ScenarioError)
            << step;
        // Neither the 700 ms inside a refused step nor the 900 ms after it may have moved the
        // clock.
        EXPECT_EQ(host.Now(), 0) << step;
        EXPECT_THAT(host.lines("ExecuteMethode("), ::testing::IsEmpty()) << step;
        EXPECT_THAT(host.lines("SetValue("), ::testing::IsEmpty()) << step;
        // The write that follows would have stored 2 here; 0 is what the attribute holds when
        // nothing was written.
        EXPECT_EQ(host.read(*host.FindElement("probe"), 0x30001).GetDoubleValue(), 0) << step;
    }
    // The same steps, one event each, run.
    Host host;
    // The counterpart that proves the steps are good when given singly. The timer that index 8
    // arms is due at 1000 ms, so at 700 it has not fired: the value is still 5 and one method call
    // is traced, the run itself.
    RunScenarioText(host, World(R"([{"run": {"element": "probe", "index": 8}}, {"advance": 700},
                                   {"expect": {"element": "probe", "aid": "0x10001", "value": 5}}])"),
                    "s.json");
    EXPECT_EQ(host.Now(), 700);
    EXPECT_EQ(host.lines("ExecuteMethode(").size(), 1u);
}

// qelhost reports a failed scenario by its exit code and the reader's message; a scenario
// whose checks hold exits 0 and says nothing.
TEST(Scenario, QelhostExitsOneWithTheMessageOfAFailedExpectation) {
    char self[4096] = {};
    // readlink does not end its result with a null. One byte of the zeroed buffer is kept back for
    // it, because the path is also read as a C string below.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    // readlink gives -1 on failure, and the path built from its length would then make no sense,
    // so the test stops here.
    ASSERT_GT(n, 0);
    // Cuts the path at its last slash, which leaves the directory of this test program; qelhost is
    // expected to stand beside it.
    const std::string bin = std::string(self, static_cast<size_t>(n)).substr(0, std::string(self).rfind('/'));
    // May be null. The command is then built without the --modules option.
    const char* modules = std::getenv("QEL_LIBRARY_PATH");
    const std::string file = ::testing::TempDir() + "qelhost_expect.json";
    // Runs qelhost on a world with this timeline and returns all it printed plus a last line with
    // its exit code.
    auto run = [&](const std::string& timeline) {
        // The stream is a temporary, destroyed at the end of this statement. That flushes and
        // closes the file before qelhost is started to read it; a named stream would still be
        // holding the text back.
        std::ofstream(file) << World(timeline);
        // Error output is joined to standard output so that one pipe catches both. The echo
        // afterwards prints qelhost's exit code as text, since the status of the whole command
        // line is that of echo.
        const std::string command = "\"" + bin + "/qelhost\" --quiet " +
                                    (modules ? "--modules \"" + std::string(modules) + "\" " : "") + "\"" + file +
                                    "\" 2>&1; echo exit-$?";
        std::string out;
        // If the command cannot be started, the result stays empty and matches none of the
        // expected outputs.
        if (FILE* p = popen(command.c_str(), "r")) {
            char buf[512];
            while (size_t got = fread(buf, 1, sizeof buf, p)) out.append(buf, got);
            pclose(p);
        }
        return out;
    };
    // "output" is compared whole, so an additional line from qelhost fails the case, and "exit-0"
    // by itself means that it printed nothing.
    struct Case {
        const char* timeline;
        std::string output;
    };
    // The two-event case also fixes how the step is quoted back: compact JSON with its members in
    // alphabetical order, "aid" before "element", although the input has them the other way round.
    const Case cases[] = {
        {R"([{"expect": {"element": "probe", "aid": "0x30999", "value": 0}}])",
         "qelhost: " + file + ": timeline[0].expect: no level serves this attribute\nexit-1\n"},
        {R"([{"expect": {"element": "probe", "aid": "0x30999", "value": null}}])",
         "qelhost: " + file + ": timeline[0].expect: no level serves this attribute\nexit-1\n"},
        {R"([{"expect": {"element": "probe", "aid": "0x10001", "value": 6}}])",
         "qelhost: " + file + ": timeline[0].expect: expected 6, read 5\nexit-1\n"},
        {R"([{"advance": 5, "expect": {"element": "probe", "aid": "0x10001", "value": 5}}])",
         "qelhost: " + file + ": timeline[0]: a step holds one event, not 2: " +
             R"({"advance":5,"expect":{"aid":"0x10001","element":"probe","value":5}})" + "\nexit-1\n"},
        {R"([{"expect": {"element": "probe", "aid": "0x10001", "value": 5}}])", "exit-0\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.timeline), c.output) << c.timeline;
    std::remove(file.c_str());
}

// Each bound the reader refuses past holds its last value: those read without an error.
TEST(Scenario, TheLastValueInsideEachBoundIsRead) {
    // These mirror refused values in the bad-input cases: slot 64 against 65, identifier index 13
    // against 14 and 0 against -1, a size of 2147483647 against one more, 23:59:59 against 24:00.
    // Moving a bound means changing both tests.
    const std::string accepted[] = {
        World(R"([{"answers": {"TIME": {"0": 1, "64": 2}}}])"),
        World(R"([{"run": {"element": "probe", "index": 1}}])"),
        World(R"([{"write": {"element": "probe", "aid": "0x30001", "value": {"id": 13}}}])"),
        World(R"([{"write": {"element": "probe", "aid": "0x30001", "value": {"id": 0}}}])"),
        World(R"([{"write": {"element": "probe", "aid": "0x30001", "value": {"pile": [], "size": 2147483647}}}])"),
        World(R"([{"advance": 0}, {"localTime": "23:59:59"}, {"localTime": "2024-12-31 00:00"}])"),
        R"({"tracePileEntries": 2147483647, "localTime": "2024-01-01 00:00:00"})",
        R"({"elements": [{"module": "qeltest_root", "table": {"generate": 14, "set": {"0": 5}}, "kidIndex": 13}]})",
    };
    // An empty text from ErrorOf means that no ScenarioError was thrown.
    for (const std::string& text : accepted) EXPECT_EQ(ErrorOf(text), "") << text;
    // The first and last records are inside the table; neither holds a method key of the probe.
    for (int index : {0, 13})
        EXPECT_THAT(ErrorOf(World(R"([{"run": {"element": "probe", "index": )" + std::to_string(index) + "}}]")),
                    HasSubstr("s.json: timeline[0].run: no level of the element serves that key"))
            << index;
    // A generated table of 1 or of 100000 records is made; the class then judges its kind.
    EXPECT_THAT(ErrorOf(R"({"elements": [{"module": "qeltest_root", "table": {"generate": 1}, "kidIndex": 0}]})"),
                HasSubstr("s.json: elements[0]: module 'qeltest_root' refused kind"));
    // One record more, 100001, is refused in the bad-input cases. kidIndex 13 gives the kind the
    // class accepts, so the long table gets all the way to a created element.
    EXPECT_EQ(ErrorOf(R"({"elements": [{"module": "qeltest_root", "table": {"generate": 100000}, "kidIndex": 13}]})"), "");
}

// Modules come from the engine's module directory, not from wherever the DLL directory was
// pointed since (a variant entry-point library's folder, say).
TEST(Scenario, ModulesComeFromTheModuleDirectoryWhereverTheDllDirectoryPoints) {
    // The folder that holds the real qeltest_root.so. The DLL directory is pointed here later,
    // while the module directory is a different one.
    const std::string library = std::getenv("QEL_LIBRARY_PATH");
    // The process id keeps two runs of this test at the same time from removing each other's
    // directory.
    const std::filesystem::path dir = ::testing::TempDir() + "qel_module_dir." + std::to_string(getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The link's name, qeltest_aside, is what tells the directories apart: this test creates it in
    // the module directory alone. The target is made absolute because a relative one would be
    // resolved from the link's own folder, not from the working directory.
    std::filesystem::create_symlink(std::filesystem::absolute(library + "/qeltest_root.so"), dir / "qeltest_aside.so");
    Host host;
    host.SetModuleDirectory(dir.string());
    // Called after SetModuleDirectory, so a lookup that followed the most recent setting would
    // search the library folder for qeltest_aside.
    SetDllDirectoryA(library.c_str());
    // The error is turned into a recorded failure with its message, and the test goes on to remove
    // its directory.
    try {
        RunScenarioText(host, R"({"elements": [{"label": "aside", "module": "qeltest_aside", "table": {"generate": 14},
                                  "kidIndex": 13}]})",
                        "s.json");
    } catch (const ScenarioError& e) {
        ADD_FAILURE() << e.what();
    }
    EXPECT_NE(host.FindElement("aside"), nullptr);
    // A module is loaded once: another element of it is made though its file is gone since.
    std::filesystem::remove_all(dir);
    // The file has been removed, so this Spawn can succeed only with the module already loaded. It
    // goes past the scenario reader and straight to the engine, so the wider std::runtime_error is
    // caught here.
    try {
        host.Spawn("qeltest_aside", qel::engine::Engine::GeneratedTable(14), 13, "again", 0);
    } catch (const std::runtime_error& e) {
        ADD_FAILURE() << e.what();
    }
    EXPECT_NE(host.FindElement("again"), nullptr);
}

TEST(Scenario, MissingFileIsNamed) {
    Host host;
    try {
        // The line after this call is reached only if nothing was thrown, which is itself the
        // failure.
        qel::engine::RunScenarioFile(host, "/nonexistent/x.json");
        ADD_FAILURE() << "a missing file was read";
    } catch (const ScenarioError& e) {
        // Compared whole: the message starts with the path as it was passed in, in the place where
        // a scenario given as text has its name.
        EXPECT_STREQ(e.what(), "/nonexistent/x.json: cannot be read");
    }
}

}  // namespace
