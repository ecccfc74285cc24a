/*
 * Turns a JSON scenario into calls on the engine. The file is read whole, parsed, and walked by
 * one Reader, which first applies the clocks and settings, then loads modules, creates objects,
 * sets answers and spawns elements, and last plays the timeline step by step. That order matters,
 * because values and parents are looked up by name in the engine and must already exist there.
 * Nothing is checked ahead of time: the engine changes while the document is being read, so a
 * failure halfway leaves the earlier sections and steps in effect. Failures carry the origin and
 * the place in the document.
 */
#include "scenario.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "qelwin32/win32.h"

namespace qel::engine {

namespace {
using json = nlohmann::json;

// Walks one parsed document. It keeps no state but the engine reference and the origin used in
// messages, so the engine must outlive it. The "where" text handed down through the methods grows
// into a path such as timeline[3].run.args[0], which tells the reader of an error which entry is
// meant.
class Reader {
public:
    Reader(Engine& engine, std::string origin) : engine_(engine), origin_(std::move(origin)) {}

    // Every refusal by the Reader itself goes through here. Since it never returns, Int and Value
    // can end with a call to it and need no return value after it.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw ScenarioError(origin_ + ": " + where + ": " + what);
    }

    // The result refers into the document and is valid only as long as the document is. A j that
    // is no object is reported as a missing key as well.
    const json& Need(const json& j, const char* key, const std::string& where) const {
        if (!j.is_object() || !j.contains(key)) Fail(where, std::string("missing \"") + key + "\"");
        return j.at(key);
    }

    // Accepts three spellings: an integer, a floating number without a fraction (3.0 gives 3), and
    // a text holding a number. The text form is needed because JSON object keys are always texts,
    // so attribute numbers, table indexes and slots used as keys arrive here wrapped by
    // json(it.key()).
    int64_t Int(const json& j, const std::string& where) const {
        if (j.is_number_integer()) return j.get<int64_t>();
        if (j.is_number()) {
            // A fraction or a number beyond the whole-number range is refused, not truncated.
            const double d = j.get<double>();
            // The bounds lie just inside the range of int64_t, because converting a double outside
            // that range is undefined.
            if (d == std::trunc(d) && d >= -9.2e18 && d <= 9.2e18) return static_cast<int64_t>(d);
        }
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            try {
                size_t used = 0;
                // Base 0 lets the prefix choose the base: "0x10" reads as 16, "16" as 16 and "010"
                // as 8.
                const long long v = std::stoll(s, &used, 0);
                // Text left over after the number, as in "12abc", refuses the whole. An empty or
                // overlong number makes stoll throw; the empty handler then lets control reach the
                // Fail below, so the message has the same form.
                if (used == s.size()) return v;
            } catch (const std::exception&) {
            }
        }
        Fail(where, "expected a whole number, got " + j.dump());
    }

    // A 32-bit quantity (identifier, key, AID, count), spelled signed or unsigned.
    int32_t Word(const json& j, const std::string& where) const {
        // The signed and the unsigned spelling of one bit pattern give the same result: 4294967295
        // and -1 both return -1. The range test must come first, since the narrowing cast would
        // silently drop the upper bits.
        const int64_t v = Int(j, where);
        if (v < INT32_MIN || v > static_cast<int64_t>(UINT32_MAX)) Fail(where, "does not fit in 32 bits: " + j.dump());
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    }

    double Num(const json& j, const std::string& where) const {
        if (!j.is_number()) Fail(where, "expected a number, got " + j.dump());
        return j.get<double>();
    }

    bool Bool(const json& j, const std::string& where) const {
        if (!j.is_boolean()) Fail(where, "expected true or false, got " + j.dump());
        return j.get<bool>();
    }

    std::string Str(const json& j, const std::string& where) const {
        if (!j.is_string()) Fail(where, "expected a text, got " + j.dump());
        return j.get<std::string>();
    }

    // A destroyed element can still be found by its name, so being found is not enough; the alive
    // test keeps later steps from acting on it.
    Element& ElementNamed(const json& j, const std::string& where) const {
        const std::string name = Str(j, where);
        Element* e = engine_.FindElement(name);
        if (!e) Fail(where, "no element \"" + name + "\"");
        if (!e->alive()) Fail(where, "element \"" + name + "\" is already destroyed");
        return *e;
    }

    Object& ObjectNamed(const json& j, const std::string& where) const {
        const std::string name = Str(j, where);
        Object* o = engine_.FindObject(name);
        if (!o) Fail(where, "no object \"" + name + "\"");
        return *o;
    }

    // Values: numbers, null (empty), "@object", {"id": index} (an identifier of the element's
    // table), {"kid": n}, {"aid": n}, {"text": "..."}, {"pile": [...]} in reading order (with
    // "size": n, a declared size).
    QelData Value(const json& j, const Element* e, const std::string& where) const {
        if (j.is_null()) return QelData();
        if (j.is_number()) return QelData(j.get<double>());
        if (j.is_boolean()) return QelData(j.get<bool>() ? 1.0 : 0.0);
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            if (!s.empty() && s[0] == '@') {
                // "@none" stands for a default-made SITID and is tested before the lookup, so an
                // object called "none" cannot be reached through this form.
                if (s == "@none") return QelData(SITID());
                Object* o = engine_.FindObject(s.substr(1));
                if (!o) Fail(where, "no object \"" + s.substr(1) + "\"");
                return QelData(o->sit);
            }
            return QelData(s.data(), static_cast<int32_t>(s.size()));
        }
        if (j.is_object()) {
            // The keys are tried in this order and the first one present decides; others beside it
            // are ignored, except "size" next to "pile".
            if (j.contains("id")) {
                if (!e) Fail(where, "an identifier index needs an element");
                const int64_t i = Int(j["id"], where + ".id");
                if (i < 0 || i >= static_cast<int64_t>(e->table().size()))
                    Fail(where, "identifier index " + std::to_string(i) + " is outside the table of " +
                                    std::to_string(e->table().size()));
                // The scenario gives a position in the table, and the value becomes the identifier
                // stored there. A scenario thus need not know the identifiers of a generated
                // table.
                return QelData(e->Id(static_cast<int32_t>(i)), IDT_KID);
            }
            if (j.contains("kid")) return QelData(Word(j["kid"], where + ".kid"), IDT_KID);
            if (j.contains("aid")) return QelData(Word(j["aid"], where + ".aid"), IDT_AID);
            if (j.contains("text")) {
                const std::string s = Str(j["text"], where + ".text");
                return QelData(s.data(), static_cast<int32_t>(s.size()));
            }
            if (j.contains("pile")) {
                const json& items = j["pile"];
                if (!items.is_array()) Fail(where + ".pile", "expected a list");
                QelData pile;
                pile.PileClear();
                // Entries are read by the same method with the same element, so piles may nest and
                // an {"id": index} inside one refers to the same table.
                for (size_t i = 0; i < items.size(); ++i)
                    pile.PileAppend(Value(items[i], e, where + ".pile[" + std::to_string(i) + "]"));
                // A declared size: what GETPILESIZE hands back first while the pile holds fewer.
                if (j.contains("size")) {
                    const int64_t n = Int(j["size"], where + ".size");
                    if (n < 0 || n > INT32_MAX) Fail(where + ".size", "expected a count of entries");
                    pile.SetDoubleMaxValue(static_cast<double>(n));
                }
                return pile;
            }
        }
        Fail(where, "cannot read a value from " + j.dump());
    }

    // A local clock setting: "YYYY-MM-DD HH:MM[:SS]", or "HH:MM[:SS]" on the day the clock shows.
    int64_t LocalTime(const json& j, const std::string& where) const {
        const std::string s = Str(j, where);
        // Whether the form reads the whole text.
        auto read = [&s](const char* form, auto&... fields) {
            // %n stores the count of characters read only if everything before it matched;
            // otherwise used stays -1 and the form is refused. For "12:30:15x" the count is 8
            // against a size of 9, so trailing text is refused too.
            int used = -1;
            std::sscanf(s.c_str(), form, &fields..., &used);
            return used == static_cast<int>(s.size());
        };
        // The engine's present local time supplies the date for the short form. Month and day
        // start from it and are replaced only when a dated form matches.
        std::tm day = qelwin32::localtime(static_cast<std::time_t>(engine_.LocalTime()));
        int year = 0, month = day.tm_mon + 1, mday = day.tm_mday, hour = 0, minute = 0, second = 0;
        // The longer form is tried first. Second is set back to 0 before the shorter one, because
        // a failed attempt may already have stored fields.
        const bool dated = read("%4d-%2d-%2d %2d:%2d:%2d%n", year, month, mday, hour, minute, second) ||
                           (second = 0, read("%4d-%2d-%2d %2d:%2d%n", year, month, mday, hour, minute));
        // The year is taken over only here. When the text is "12:30", the dated forms have already
        // put 12 into year before stopping at the colon, so using it without this test would move
        // the clock to the year 12.
        if (dated)
            day.tm_year = year - 1900;
        else if (!read("%2d:%2d:%2d%n", hour, minute, second) && !(second = 0, read("%2d:%2d%n", hour, minute)))
            Fail(where, "expected \"YYYY-MM-DD HH:MM[:SS]\" or \"HH:MM[:SS]\", got " + j.dump());
        const bool valid = hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59 &&
                           month >= 1 && month <= 12 && mday >= 1 && mday <= 31;
        if (!valid) Fail(where, "no such date or time of day: " + j.dump());
        day.tm_mon = month - 1;
        day.tm_mday = mday;
        day.tm_hour = hour;
        day.tm_min = minute;
        day.tm_sec = second;
        // timegm takes the fields as UTC, so the time zone of the host does not shift the result:
        // "1970-01-02 00:00" gives 86400 on any machine.
        return static_cast<int64_t>(::timegm(&day));
    }

    // Builds a table either from a generated one with single identifiers replaced, or from an
    // explicit list. An empty list passes here and gives an empty table, which Elements then
    // refuses, as no kidIndex can lie inside it.
    std::vector<T_IDINFO> Table(const json& j, const std::string& where) const {
        if (j.is_object() && j.contains("generate")) {
            const int64_t n = Int(j["generate"], where + ".generate");
            if (n < 1 || n > 100000) Fail(where, "a generated table needs 1 to 100000 records");
            std::vector<T_IDINFO> t = Engine::GeneratedTable(static_cast<int32_t>(n));
            // {"generate": n, "set": {"index": id, ...}}: records that hold another element's identifier.
            if (j.contains("set")) {
                const json& set = j["set"];
                if (!set.is_object()) Fail(where + ".set", "expected {\"index\": id, ...}");
                for (auto it = set.begin(); it != set.end(); ++it) {
                    const std::string at = where + ".set." + it.key();
                    const int64_t i = Int(json(it.key()), at);
                    if (i < 0 || i >= n) Fail(at, "index outside the table of " + std::to_string(n) + " records");
                    // Only the identifier is replaced; the rest of the generated record stays.
                    // With {"generate": 10, "set": {"3": 500}}, record 3 gets the identifier 500
                    // and the other nine are left as generated.
                    t[static_cast<size_t>(i)].id = Word(it.value(), at);
                }
            }
            return t;
        }
        if (!j.is_array()) Fail(where, "expected {\"generate\": n} or a list of identifiers");
        std::vector<T_IDINFO> t;
        for (size_t i = 0; i < j.size(); ++i) {
            const std::string at = where + "[" + std::to_string(i) + "]";
            if (j[i].is_array()) {
                if (j[i].size() != 2) Fail(at, "a record is [id, extra]");
                t.push_back({Word(j[i][0], at), Word(j[i][1], at)});
            } else {
                // A bare identifier is short for [id, 0].
                t.push_back({Word(j[i], at), 0});
            }
        }
        return t;
    }

    void Objects(const json& list) {
        if (!list.is_array()) Fail("objects", "expected a list");
        for (size_t i = 0; i < list.size(); ++i) ObjectDef(list[i], nullptr, "objects[" + std::to_string(i) + "]");
    }

    // Creates one object and then, by calling itself, its children. The object exists before its
    // attributes and children are read, so an "@name" in them may refer to the object itself or to
    // one defined earlier in the document, but not to a later one. Names must be unique across the
    // whole engine, not just among siblings.
    void ObjectDef(const json& j, Object* parent, const std::string& where) {
        const std::string name = Str(Need(j, "name", where), where + ".name");
        if (engine_.FindObject(name)) Fail(where, "object \"" + name + "\" is defined twice");
        const int32_t kind = j.contains("kind") ? Word(j["kind"], where + ".kind") : 0;
        Object& o = engine_.CreateObject(name, kind);
        if (j.contains("kind2")) o.kind2 = Word(j["kind2"], where + ".kind2");
        if (j.contains("player")) o.player = Bool(j["player"], where + ".player");
        if (j.contains("tracker")) o.tracker = Word(j["tracker"], where + ".tracker");
        if (j.contains("shown")) o.shown = Bool(j["shown"], where + ".shown");
        if (j.contains("template")) o.isTemplate = Bool(j["template"], where + ".template");
        if (j.contains("position")) Position(o, j["position"], where + ".position");
        if (parent) engine_.SetParent(o, parent);
        Attributes(o, j, where);
        if (j.contains("children")) {
            const json& c = j["children"];
            if (!c.is_array()) Fail(where + ".children", "expected a list");
            for (size_t k = 0; k < c.size(); ++k) ObjectDef(c[k], &o, where + ".children[" + std::to_string(k) + "]");
        }
    }

    void Attributes(Object& o, const json& j, const std::string& where) {
        if (!j.contains("attributes")) return;
        const json& a = j["attributes"];
        if (!a.is_object()) Fail(where + ".attributes", "expected {\"aid\": value, ...}");
        for (auto it = a.begin(); it != a.end(); ++it) {
            const std::string at = where + ".attributes." + it.key();
            const int32_t aid = Word(json(it.key()), at);
            // Stored straight into the object's map, without going through the engine's Write or
            // SetAttribute. An {"id": index} value works here only if the object belongs to an
            // element, since the index needs that element's table.
            o.attributes[aid] = Value(it.value(), o.element, at);
        }
    }

    void Position(Object& o, const json& p, const std::string& where) {
        if (!p.is_array() || p.size() != 3) Fail(where, "expected [x, y, z]");
        engine_.MoveObject(o, Num(p[0], where + "[0]"), Num(p[1], where + "[1]"), Num(p[2], where + "[2]"));
    }

    // Each element is taken through all its stages, from spawning to activation, before the next
    // one is read. An element activated early therefore runs while the later ones do not exist
    // yet, which makes the order of the list part of the scenario.
    void Elements(const json& list) {
        if (!list.is_array()) Fail("elements", "expected a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string where = "elements[" + std::to_string(i) + "]";
            const json& j = list[i];
            const std::string module = Str(Need(j, "module", where), where + ".module");
            const std::string label = j.contains("label") ? Str(j["label"], where + ".label") : std::string();
            if (!label.empty() && engine_.FindElement(label)) Fail(where, "element \"" + label + "\" is defined twice");
            std::vector<T_IDINFO> table = Table(Need(j, "table", where), where + ".table");
            const int64_t kidIndex = Int(Need(j, "kidIndex", where), where + ".kidIndex");
            // Tested before Spawn, which is handed the table by move; afterwards the local table
            // can no longer be relied on for its size.
            if (kidIndex < 0 || kidIndex >= static_cast<int64_t>(table.size()))
                Fail(where + ".kidIndex", "the table of " + std::to_string(table.size()) +
                                              " records is shorter than the class reads (kind at index " +
                                              std::to_string(kidIndex) + ")");
            // Without "activate" the flags are 7. An explicit 0 leaves the element spawned and
            // filled but skips the Activate call at the end.
            const int32_t flags = j.contains("activate") ? Word(j["activate"], where) : 7;
            Element* e = nullptr;
            try {
                e = &engine_.Spawn(module, std::move(table), static_cast<int32_t>(kidIndex), label, 0);
            } catch (const std::runtime_error& err) {
                // Failures of spawning are raised again as scenario errors, so that the message
                // names the list entry as well as the cause.
                Fail(where, err.what());
            }
            if (j.contains("eventIndex")) e->eventKeyIndex = Word(j["eventIndex"], where);
            if (j.contains("position")) Position(e->object(), j["position"], where + ".position");
            if (j.contains("parent") && !engine_.SetParent(e->object(), &ObjectNamed(j["parent"], where + ".parent")))
                Fail(where + ".parent", "an element cannot stand inside itself");
            // An element's object may bear a tracker number, by which GETTRACKER finds it under its parent.
            if (j.contains("tracker")) e->object().tracker = Word(j["tracker"], where + ".tracker");
            // Children come before the attributes, so that an attribute value can name one of them
            // with "@name".
            if (j.contains("children")) {
                const json& c = j["children"];
                if (!c.is_array()) Fail(where + ".children", "expected a list");
                for (size_t k = 0; k < c.size(); ++k)
                    ObjectDef(c[k], &e->object(), where + ".children[" + std::to_string(k) + "]");
            }
            // "stored": values the world's data holds from before, written without change messages;
            // "attributes": written as another element would, each kind-3 write posting its message.
            for (const char* key : {"stored", "attributes"}) {
                if (!j.contains(key)) continue;
                const json& a = j[key];
                const std::string name = key;
                if (!a.is_object()) Fail(where + "." + name, "expected {\"aid\": value, ...}");
                const bool quiet = name == "stored";
                // The setting found is kept and put back, instead of switching it on afterwards,
                // so an element that had notification off keeps it off for the "attributes" pass.
                const bool notify = e->logic()->notifyEnabled;
                if (quiet) e->logic()->notifyEnabled = false;
                for (auto it = a.begin(); it != a.end(); ++it) {
                    const std::string at = where + "." + name + "." + it.key();
                    const int32_t aid = Word(json(it.key()), at);
                    if (!engine_.Write(*e, aid, Value(it.value(), e, at))) Fail(at, "no level serves this attribute");
                }
                if (quiet) e->logic()->notifyEnabled = notify;
            }
            // Activation comes last, so the element starts with its position, parent, children and
            // attributes already in place.
            if (flags) engine_.Activate(*e, flags);
        }
    }

    void Timeline(const json& list) {
        if (!list.is_array()) Fail("timeline", "expected a list");
        for (size_t i = 0; i < list.size(); ++i) Step(list[i], "timeline[" + std::to_string(i) + "]");
    }

    // Runs one event of the timeline. A new event needs both an entry in kEvents and a branch in
    // the chain below: without the entry the step is refused as unknown, and without the branch it
    // ends in the last Fail.
    void Step(const json& j, const std::string& where) {
        if (!j.is_object() || j.empty()) Fail(where, "expected one event");
        // One event a step: the chain below runs the first it finds, and a second would be lost.
        static constexpr const char* kEvents[] = {"advance", "run",    "write",   "click",  "answer",
                                                  "key",     "finish", "watch",   "move",   "quit",
                                                  "destroy", "expect", "answers", "localTime"};
        std::vector<std::string> events;
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* name : kEvents) known = known || it.key() == name;
            if (known)
                events.push_back(it.key());
            else if (it.key() != "event" || !j.contains("click"))
                Fail(where, "unknown event \"" + it.key() + "\" in " + j.dump());
        }
        if (events.size() != 1)
            Fail(where, "a step holds one event, not " + std::to_string(events.size()) + ": " + j.dump());
        if (j.contains("advance")) {
            const int64_t ms = Int(j["advance"], where + ".advance");
            if (ms < 0) Fail(where + ".advance", "time only moves forward");
            // Written as a subtraction because the sum of the present time and a huge ms could
            // overflow before being compared. With 100 ms left on the clock, 100 passes and 101 is
            // refused.
            if (ms > Engine::kMaxClock - engine_.Now()) Fail(where + ".advance", "beyond the end of the clock");
            engine_.Advance(ms);
        } else if (j.contains("run")) {
            const json& r = j["run"];
            Element& e = ElementNamed(Need(r, "element", where + ".run"), where + ".run.element");
            uint32_t key;
            // The method is named either by its index in the element's table or by the key itself;
            // if both are given, the index is used.
            if (r.contains("index")) {
                const int64_t idx = Int(r["index"], where + ".run.index");
                if (idx < 0 || idx >= static_cast<int64_t>(e.table().size()))
                    Fail(where + ".run.index", "identifier index outside the element's table");
                key = static_cast<uint32_t>(e.Id(static_cast<int32_t>(idx)));
            } else {
                key = static_cast<uint32_t>(Word(Need(r, "key", where + ".run"), where + ".run.key"));
            }
            std::vector<QelData> args;
            if (r.contains("args")) {
                if (!r["args"].is_array()) Fail(where + ".run.args", "expected a list");
                for (size_t k = 0; k < r["args"].size(); ++k)
                    args.push_back(Value(r["args"][k], &e, where + ".run.args[" + std::to_string(k) + "]"));
            }
            if (!engine_.Run(e, key, args)) Fail(where + ".run", "no level of the element serves that key");
        } else if (j.contains("write")) {
            const json& w = j["write"];
            // Stays null when the target is a plain object, so an {"id": index} value is refused
            // there: it has no table to refer to.
            Element* e = nullptr;
            SITID target;
            if (w.contains("element")) {
                e = &ElementNamed(w["element"], where + ".write.element");
                target = e->object().sit;
            } else {
                target = ObjectNamed(Need(w, "object", where + ".write"), where + ".write.object").sit;
            }
            const int32_t aid = Word(Need(w, "aid", where + ".write"), where + ".write.aid");
            const QelData v = Value(Need(w, "value", where + ".write"), e, where + ".write.value");
            if (!engine_.SetAttribute(target, QelData(aid, IDT_AID), v))
                Fail(where + ".write", "no level serves this attribute");
        } else if (j.contains("click")) {
            Object& o = ObjectNamed(j["click"], where + ".click");
            const int32_t event = j.contains("event") ? Word(j["event"], where + ".event") : 0;
            engine_.Click(o, event);
        } else if (j.contains("answer")) {
            if (!engine_.AnswerQuestion(Word(j["answer"], where + ".answer")))
                Fail(where, "no question is pending");
        } else if (j.contains("key")) {
            engine_.PressKey(Word(j["key"], where + ".key"));
        } else if (j.contains("finish")) {
            const json& f = j["finish"];
            // Three forms are accepted: the text "all", an object naming an element and a method,
            // or else a bare handle. Any other text goes on to Word, which takes it only if it
            // spells a number.
            if (f.is_string() && f == "all") {
                engine_.FinishAll();
            } else if (f.is_object()) {
                // {"element": e, "index": i}: the element's latest activity that ends in that method.
                Element& e = ElementNamed(Need(f, "element", where + ".finish"), where + ".finish.element");
                const int64_t index = Int(Need(f, "index", where + ".finish"), where + ".finish.index");
                if (index < 0 || index >= static_cast<int64_t>(e.table().size()))
                    Fail(where + ".finish.index", "identifier index outside the element's table");
                const uint32_t key = static_cast<uint32_t>(e.Id(static_cast<int32_t>(index)));
                int32_t handle = 0;
                // There is no early exit, so the last match in the order of the container is kept.
                // Handle 0 means that none was found, and the test below then fails without
                // calling Finish.
                for (const auto& [h, a] : engine_.activities)
                    if (a.element == &e && a.endKey && *a.endKey == key) handle = h;
                if (!handle || !engine_.Finish(handle))
                    Fail(where + ".finish", "no activity of the element ends in that method");
            } else if (!engine_.Finish(Word(f, where + ".finish"))) {
                Fail(where + ".finish", "no activity has that handle");
            }
        } else if (j.contains("watch")) {
            const json& w = j["watch"];
            // Each part of a watch may be left out: the element and target are then null, and the
            // code and measure are 0.
            Element* e = w.contains("element") ? &ElementNamed(w["element"], where + ".watch.element") : nullptr;
            const Object* target = w.contains("target") ? &ObjectNamed(w["target"], where + ".watch.target") : nullptr;
            engine_.RaiseWatch(e, w.contains("code") ? Word(w["code"], where) : 0,
                               w.contains("measure") ? Num(w["measure"], where + ".watch.measure") : 0.0, target);
        } else if (j.contains("move")) {
            const json& m = j["move"];
            Object& o = ObjectNamed(Need(m, "object", where + ".move"), where + ".move.object");
            Position(o, Need(m, "to", where + ".move"), where + ".move.to");
        } else if (j.contains("quit")) {
            engine_.Quit(ElementNamed(j["quit"], where + ".quit"));
        } else if (j.contains("destroy")) {
            engine_.Destroy(ElementNamed(j["destroy"], where + ".destroy"));
        } else if (j.contains("expect")) {
            Expect(j["expect"], where + ".expect");
        } else if (j.contains("answers")) {
            Answers(j["answers"], where + ".answers");
        } else if (j.contains("localTime")) {
            engine_.SetLocalTime(LocalTime(j["localTime"], where + ".localTime"));
        } else {
            Fail(where, "unknown event " + j.dump());
        }
    }

    // {"element": e, "aid": n, "value": v}: the attribute must read as v, or the scenario fails.
    // {"object": o, ...} reads a plain object's attribute (what elements wrote into it).
    void Expect(const json& x, const std::string& where) {
        // With both keys present, the element form below is used. The two forms differ in their
        // source: this one asks the engine by the object's SITID, the other reads through the
        // element.
        if (x.is_object() && x.contains("object") && !x.contains("element")) {
            Object& o = ObjectNamed(x["object"], where + ".object");
            const int32_t aid = Word(Need(x, "aid", where), where + ".aid");
            QelData got;
            if (!engine_.GetAttribute(o.sit, aid, got)) Fail(where, "the object holds no such attribute");
            // No element is passed, so the expected value cannot be an {"id": index} in this form.
            const QelData want = Value(Need(x, "value", where), nullptr, where + ".value");
            if (!(got == want)) Fail(where, "expected " + engine_.Describe(want) + ", read " + engine_.Describe(got));
            return;
        }
        Element& e = ElementNamed(Need(x, "element", where), where + ".element");
        const int32_t aid = Word(Need(x, "aid", where), where + ".aid");
        QelData got;
        if (!engine_.Read(e, aid, got)) Fail(where, "no level serves this attribute");
        const QelData want = Value(Need(x, "value", where), &e, where + ".value");
        // The element is passed to Value and to Describe alike, so the wanted value may use its
        // table and both sides of the message are described with the same element.
        if (!(got == want)) Fail(where, "expected " + engine_.Describe(want, &e) + ", read " + engine_.Describe(got, &e));
    }

    // {"NAME": {"slot": value, ...}, ...}: the entry point answers with these values from now
    // on; {"NAME": null} gives it back its own behaviour.
    void Answers(const json& a, const std::string& where) {
        if (!a.is_object()) Fail(where, "expected {\"ENTRYPOINT\": {\"slot\": value}}");
        for (auto it = a.begin(); it != a.end(); ++it) {
            const std::string name = it.key();
            const std::string at = where + "." + name;
            // Only null clears an answer. An empty object still installs one, which changes no
            // argument.
            if (it.value().is_null()) {
                engine_.ClearAnswer(name);
                continue;
            }
            if (!it.value().is_object()) Fail(at, "expected {\"slot\": value}");
            std::vector<std::pair<int32_t, QelData>> slots;
            for (auto s = it.value().begin(); s != it.value().end(); ++s) {
                const int64_t slot = Int(json(s.key()), at + "." + s.key());
                if (slot < 0 || slot > 64) Fail(at + "." + s.key(), "no such argument slot");
                // Values are read once, now, so an "@name" must already exist when the answer is
                // set, not just when the entry point is called.
                slots.emplace_back(static_cast<int32_t>(slot), Value(s.value(), nullptr, at + "." + s.key()));
            }
            // The slots are captured by copy, because the function is called long after this
            // loop's list is gone.
            engine_.SetAnswer(name, [slots](LpiCall& call) {
                for (const auto& [slot, value] : slots)
                    if (slot < call.argc) call.argv[slot] = value;
            });
        }
    }

    // Applies the sections in a fixed order, whatever their order in the document. The clocks come
    // first because activation in Elements may already depend on them, and the objects precede the
    // elements, which may name them as parents or in values.
    void Run(const json& doc) {
        if (!doc.is_object()) Fail("top", "a scenario is a JSON object");
        // The tick count at virtual time 0 (the modules' draws are seeded from it).
        if (doc.contains("tickStart")) engine_.SetTickStart(static_cast<uint32_t>(Word(doc["tickStart"], "tickStart")));
        // The local clock at virtual time 0 (the hour some modules follow).
        if (doc.contains("localTime")) engine_.SetLocalTime(LocalTime(doc["localTime"], "localTime"));
        if (doc.contains("tracePileEntries")) {
            const int64_t n = Int(doc["tracePileEntries"], "tracePileEntries");
            if (n < 0 || n > INT32_MAX) Fail("tracePileEntries", "expected 0 (every entry) or a count of entries");
            engine_.tracePileEntries = static_cast<int32_t>(n);
        }
        if (doc.contains("modules")) {
            const json& m = doc["modules"];
            if (!m.is_array()) Fail("modules", "expected a list");
            for (size_t i = 0; i < m.size(); ++i) {
                const std::string where = "modules[" + std::to_string(i) + "]";
                try {
                    engine_.LoadModule(Str(m[i], where));
                } catch (const std::runtime_error& e) {
                    Fail(where, e.what());
                }
            }
        }
        if (doc.contains("objects")) Objects(doc["objects"]);
        // After the objects, so that an answer can name one; before the elements, whose
        // activation may already ask.
        if (doc.contains("answers")) Answers(doc["answers"], "answers");
        if (doc.contains("elements")) Elements(doc["elements"]);
        if (doc.contains("timeline")) Timeline(doc["timeline"]);
    }

private:
    Engine& engine_;
    std::string origin_;
};

std::string Place(const std::string& text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}
}  // namespace

void RunScenarioText(Engine& engine, const std::string& text, const std::string& origin) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        // The parser counts bytes from 1 while Place counts from 0, hence the subtraction; 0 is
        // kept as it is to avoid wrapping round. This handler must stand before the general one,
        // since parse_error derives from json::exception.
        throw ScenarioError(origin + ": " + Place(text, e.byte > 0 ? e.byte - 1 : 0) + ": malformed JSON");
    } catch (const json::exception& e) {
        // A well-formed file the reader cannot hold, such as a number beyond any double.
        throw ScenarioError(origin + ": unreadable JSON: " + e.what());
    }
    Reader reader(engine, origin);
    try {
        reader.Run(doc);
    } catch (const json::exception& e) {
        // Library errors raised while walking the document have no path like those from Fail, so
        // only the origin is put before them.
        throw ScenarioError(origin + ": " + e.what());
    }
}

void RunScenarioFile(Engine& engine, const std::string& path) {
    // Binary mode keeps the bytes as they are in the file, so the offsets behind a reported line
    // and column match it.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScenarioError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    RunScenarioText(engine, text.str(), path);
}

}  // namespace qel::engine
