#pragma once
// The headless engine: a world of objects and logic elements, a virtual clock, the timer
// and message service, module loading, and a trace of every call that crosses the element
// boundary. The host program, the tests and the entry-point library all drive this one engine.
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

#include "QelData.h"
#include "qel/element.h"
#include "qel/engine/timer_queue.h"
#include "qel/export.h"
#include "qel/surface.h"
#include "qel/types.h"

namespace qel::engine {

class Engine;
class Element;

// A thing in the world. Elements stand on objects; plain objects carry attributes of their own.
struct QEL_EXPORT Object {
    int32_t index = 0;  // 1, 2, ... in creation order
    SITID sit;
    std::string name;
    int32_t kind = 0;   // what TYPEOBJET reports first
    int32_t kind2 = 0;  // and second
    std::map<int32_t, QelData> attributes;  // of plain objects (an element serves its own)
    int32_t parent = 0;                     // object index, 0 for none
    std::vector<int32_t> children;          // object indexes, in the order ITER hands them over
    int32_t tracker = 0;                    // the number GETTRACKER finds it by under its parent; 0: none
    double position[3] = {0, 0, 0};
    double scale[3] = {1, 1, 1};
    bool shown = true;
    bool alive = true;
    bool player = false;
    // A template: CREATE and CREATE2 of its kind give the new object copies of its parts.
    bool isTemplate = false;
    int32_t copies = 0;  // objects made from the template so far
    Element* element = nullptr;
    // What entry points keep about the object for later queries (ghost flag, gravity, bounds, effect values).
    std::map<std::string, QelData> kept;
};

// The engine's side of one element: its surface, its handle, its table and the library it came from.
class QEL_EXPORT Element final : public CSurface, public CObjectHandle {
public:
    Element(Engine& engine, int32_t number, std::string module, std::string label, Object& object);
    ~Element() override;

    int32_t number() const { return number_; }
    const std::string& module() const { return module_; }
    const std::string& label() const { return label_; }
    Object& object() const { return *object_; }
    CElementLogique* logic() const { return logic_; }
    const std::vector<T_IDINFO>& table() const { return table_; }
    // Table index of the method that watches report to (WATCH); -1: none.
    int32_t eventKeyIndex = -1;
    bool alive() const { return logic_ != nullptr; }
    // The identifier at table index i (-1 outside the table), and the index of an identifier.
    int32_t Id(int32_t index) const;
    std::optional<int32_t> IndexOf(int32_t id) const;

    // CSurface
    CObjectHandle* GetObjectHandle(int32_t* area, CElementLogique* caller) override;
    tRef StartLogicTimer(T_LOGICMSG* msg, uint32_t period, int32_t timerArg, uint32_t count) override;
    int32_t StopLogicTimer(T_LOGICENTRY* entry) override;
    tRef PostLogicMessage(T_LOGICMSG* msg) override;
    bool GetObjectAttribute(const SITID& target, const QelData& aid, QelData& out) override;
    bool SetObjectAttribute(const SITID& target, const QelData& aid, const QelData& value) override;
    // CObjectHandle
    const SITID* GetSITID() override;

private:
    friend class Engine;
    Engine& engine_;
    int32_t number_;
    std::string module_;
    std::string label_;
    Object* object_;
    CElementLogique* logic_ = nullptr;
    std::vector<T_IDINFO> table_;
    // What the module is handed: the table followed by no-id records, so that a class that
    // reads a fixed position past a short table reads "no id" instead of foreign memory.
    std::vector<T_IDINFO> handed_;
    T_IDINFO* Handed();
    // The factory and Init read the handed table during the call only (Init keeps copies).
    void DropHanded() { std::vector<T_IDINFO>().swap(handed_); }
    void* library_ = nullptr;
    bool quit_ = false;  // the engine quits an element once, before destroying it
};

struct TraceLine {
    int64_t t = 0;      // virtual ms
    std::string who;    // "module#n" or "engine"
    std::string what;   // the call, its arguments and what came back
};

// One call of an entry point, as the entry-point library hands it to the engine.
struct LpiCall {
    std::string name;
    int32_t argc = 0;
    QelData* argv = nullptr;
    Element* caller = nullptr;  // null when the caller is not an element of this engine
    QelData& operator[](int32_t i) const { return argv[i]; }
};

// A registered call-back into an element: a method key to run on an event.
struct Callback {
    Element* element = nullptr;
    uint32_t key = 0;
};

// A running animation, sound, speech, displacement or sequence with its end method.
struct Activity {
    int32_t handle = 0;
    std::string kind;  // the entry point that started it
    Element* element = nullptr;
    std::optional<uint32_t> endKey;
    QelData subject;   // the object it acts on, when there is one
    std::vector<QelData> items;  // sequence items (SCRIPT)
    bool closed = false;         // SCRIPT: ENDSCRIPT seen
    // A displacement (object indexes, 0 for none): on arrival the mover stands at the
    // destination, `taken` goes into the mover's first tracker, `put` is left at the
    // destination. A stop does not arrive.
    struct Arrival {
        int32_t mover = 0;
        int32_t destination = 0;
        int32_t taken = 0;
        int32_t put = 0;
    };
    std::optional<Arrival> arrival;
};

// Registrations of elements with the engine (questions, clicks, watches), in the order they were
// made, each knowing its element (`T::element`). Every element's own are indexed as well, so that
// its quit takes them out without a walk of the world's.
template <class T>
class Registrations {
public:
    using List = std::list<T>;
    using iterator = typename List::iterator;
    using const_iterator = typename List::const_iterator;

    void push_back(T value) {
        const Element* owner = value.element;
        items_.push_back(std::move(value));
        byOwner_[owner].push_back(std::prev(items_.end()));
    }
    void pop_front() {
        Forget(items_.begin());
        items_.pop_front();
    }
    void clear() {
        items_.clear();
        byOwner_.clear();
    }
    template <class Pred>
    std::size_t EraseIf(Pred pred) {
        std::size_t n = 0;
        for (auto it = items_.begin(); it != items_.end();) {
            if (!pred(std::as_const(*it))) {
                ++it;
                continue;
            }
            Forget(it);
            it = items_.erase(it);
            ++n;
        }
        return n;
    }
    // An element's registrations leave: as many steps as it has, whatever the world holds.
    std::size_t DropOwner(const Element* owner) {
        auto mine = byOwner_.find(owner);
        if (mine == byOwner_.end()) return 0;
        const std::size_t n = mine->second.size();
        for (iterator it : mine->second) items_.erase(it);
        byOwner_.erase(mine);
        return n;
    }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T& front() { return items_.front(); }
    const T& front() const { return items_.front(); }
    T& back() { return items_.back(); }
    const T& back() const { return items_.back(); }
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

private:
    void Forget(iterator it) {
        auto mine = byOwner_.find(it->element);
        if (mine == byOwner_.end()) return;
        std::erase(mine->second, it);
        if (mine->second.empty()) byOwner_.erase(mine);
    }
    List items_;
    std::unordered_map<const Element*, std::vector<iterator>> byOwner_;
};

class QEL_EXPORT Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that the entry-point library serves (the one constructed last and alive).
    static Engine* Current();

    // ---- modules and elements
    void SetModuleDirectory(std::string dir);
    const std::string& ModuleDirectory() const { return moduleDir_; }
    // Loads a module library (and, through the loader, its base modules). Throws on failure.
    void LoadModule(const std::string& module);
    // An identifier table of n records, record i holding a distinct readable identifier.
    static std::vector<T_IDINFO> GeneratedTable(int32_t n);
    static constexpr int32_t kGeneratedBase = 1000;
    // Creates the element as the engine does: factory, Init, EnableNotify, Activate(flags).
    // Throws std::runtime_error with a clear message when a step fails.
    Element& Spawn(const std::string& module, std::vector<T_IDINFO> table, int32_t kidIndex,
                   const std::string& label = {}, int32_t activateFlags = 7);
    // The steps one by one, for tests that look between them.
    Element& Create(const std::string& module, std::vector<T_IDINFO> table, int32_t kid, const std::string& label = {});
    bool Init(Element& e);
    void EnableNotify(Element& e);
    bool Activate(Element& e, int32_t flags);
    bool Quit(Element& e);
    void Destroy(Element& e);
    Element* ElementOf(const CElementLogique* logic) const;
    Element* FindElement(const std::string& label) const;
    const std::vector<std::unique_ptr<Element>>& Elements() const { return elements_; }

    // ---- calls into elements (each traced; messages posted meanwhile are delivered after)
    bool Run(Element& e, uint32_t key, const std::vector<QelData>& args = {}, const std::string& why = {});
    bool RunIndex(Element& e, int32_t idIndex, const std::vector<QelData>& args = {}, const std::string& why = {});
    bool Write(Element& e, int32_t aid, const QelData& value);
    bool Read(Element& e, int32_t aid, QelData& out);

    // ---- world
    Object& CreateObject(const std::string& name, int32_t kind = 0);
    Object* FindObject(const SITID& sit) const;
    Object* FindObject(const std::string& name) const;
    Object* ObjectAt(int32_t index) const;
    Object& User() const { return *objects_[0]; }
    // False, and nothing changes, when the parent is the child itself or one of its descendants.
    bool SetParent(Object& child, Object* parent);
    // Attribute of any object: its element's own operations, or the plain object's map.
    bool GetAttribute(const SITID& target, int32_t aid, QelData& out);
    bool SetAttribute(const SITID& target, const QelData& aid, const QelData& value);
    int32_t KindOf(const SITID& sit) const;

    // ---- virtual time
    int64_t Now() const { return now_; }
    // Runs every timer due up to now + ms, in order of time then arming, then moves the clock.
    // The clock stops at kMaxClock, so that no sum of times overflows.
    void Advance(int64_t ms);
    static constexpr int64_t kMaxClock = int64_t{1} << 52;  // ms, some 140,000 years
    double TimeOfDay() const { return timeOfDay_; }
    // The tick count the modules read (GetTickCount, which seeds their draws) follows the
    // virtual clock from a start, so that a run is reproduced call for call.
    static constexpr uint32_t kDefaultTickStart = 1000000;
    void SetTickStart(uint32_t start) { tickStart_ = start; }
    uint32_t TickCount() const { return tickStart_ + static_cast<uint32_t>(now_); }
    void SetTimeOfDay(double t) { timeOfDay_ = t; }
    // The local clock the modules read (time and localtime): local seconds that run with the
    // virtual clock, from kDefaultLocalStart at time 0 until a scenario or a test sets them.
    static constexpr int64_t kDefaultLocalStart = 978307200;  // 2001-01-01 00:00:00
    void SetLocalTime(int64_t localSeconds) {
        localStart_ = localSeconds;
        localSetAt_ = now_;
    }
    int64_t LocalTime() const { return localStart_ + (now_ - localSetAt_) / 1000; }

    // ---- timer service
    // Arms a run of key on e after period ms, repeating count times (0 or -1: until stopped).
    // With keepPending, a run already pending for (e, key) is kept and its reference returned.
    // The timer argument is kept with the timer; the engine's runs of it do not use it.
    tRef StartTimer(Element& e, uint32_t key, uint32_t period, int32_t count, bool keepPending, int32_t timerArg = 0);
    // With an owner, only a timer of that element is stopped.
    bool StopTimer(const tRef& ref, bool clearEntry = false, const Element* owner = nullptr);
    int StopTimers(Element& e, uint32_t key);  // every pending run of the key
    bool TimerPending(Element& e, uint32_t key) const;
    size_t PendingTimerCount() const { return timers_.size(); }
    // The timer argument a pending timer was started with; none once it no longer runs.
    std::optional<int32_t> TimerArgument(const tRef& ref) const;

    // ---- message service
    void Post(Element& target, uint32_t key, const _UNIPARAM* payload);

    // ---- trace
    void Trace(const Element* who, const std::string& what);
    const std::vector<TraceLine>& TraceLines() const { return trace_; }
    void ClearTrace() { trace_.clear(); }
    std::string TraceText() const;
    std::string TraceJson() const;  // one JSON object per line
    void SetTraceEcho(std::function<void(const TraceLine&)> echo) { echo_ = std::move(echo); }
    // A value as a trace shows it; identifiers of e's table appear by their index.
    std::string Describe(const QelData& v, const Element* e = nullptr) const;
    // Trace lines keep the world's time stamps; tests may silence the timer lines.
    bool traceTimers = true;
    // Entries of a pile a trace line shows before it gives only the pile's size; 0: all.
    int32_t tracePileEntries = 0;

    // ---- entry-point answers scripted by tests and scenarios
    // An answer runs instead of the built-in behaviour of that entry point.
    using Answer = std::function<void(LpiCall&)>;
    void SetAnswer(const std::string& name, Answer answer);
    void ClearAnswer(const std::string& name);
    const Answer* FindAnswer(const std::string& name) const;
    bool lpiInitResult = true;  // what QellogLPIDLLInit answers
    int lpiInitCalls = 0;
    int lpiFreeCalls = 0;

    // ---- what the entry points keep for later
    // Activities and key bindings by handle and by key code. What the entry points register goes
    // through AddActivity and BindKey, which also note it under its element for the element's quit.
    std::map<int32_t, Activity> activities;  // by handle
    int32_t NewHandle() { return nextHandle_++; }
    void AddActivity(Activity a);
    void BindKey(int32_t virtualKey, const Callback& callback);
    void UnbindKey(int32_t virtualKey);
    struct Question {
        Element* element;
        int32_t text;
        std::optional<uint32_t> key;
    };
    Registrations<Question> questions;
    struct ClickRegistration {
        Element* element;
        int32_t object;  // object index, 0 for every object (mouse call-back)
        int32_t event;   // 0 click, 1 enter, 2 leave; -1 any (mouse)
        uint32_t key;
        int32_t clickAid;
        int32_t click2Aid;
        bool mouse;  // CALLBACKONEVENT2: the event kind goes into the second attribute
    };
    Registrations<ClickRegistration> clicks;
    std::map<int32_t, Callback> keyBindings;  // virtual-key code → method
    struct Watch {
        Element* element;
        uint32_t key;  // the element's event method
        QelData watched;
        QelData target;
        int32_t mode;
        int32_t threshold;
    };
    Registrations<Watch> watches;
    std::map<int32_t, QelData> experience;  // stored experience per user object
    QelData storedExperience;
    int32_t virtualClockSetting = -1;
    bool closed = false;  // CLOSEQEL seen

    // ---- events from the outside world (scenarios and tests)
    // Answers the oldest pending question (1 yes, 0 no); false when none is pending.
    bool AnswerQuestion(int32_t yes);
    // Fires the click call-backs registered for that object (event 0 click, 1 enter, 2 leave).
    int Click(Object& object, int32_t event = 0);
    bool PressKey(int32_t virtualKey);
    // Ends an activity: its end method runs. Returns false for an unknown handle.
    bool Finish(int32_t handle);
    // Ends every activity and those their ends start, for at most kFinishRounds rounds (an
    // activity restarted by its own end is left running then); returns how many ended.
    static constexpr int kFinishRounds = 100;
    int FinishAll();
    // Raises a watch event on every watch of that element (or all when null), or only on the
    // watches of one watched target.
    int RaiseWatch(Element* element, int32_t code, double measure, const Object* target = nullptr);
    // Moves an object (the local user walking, for instance).
    void MoveObject(Object& o, double x, double y, double z);
    // Runs an end method of an activity: shared by Finish and the stop entry points.
    void EndActivity(int32_t handle);
    // Ends an activity once the outermost call under way is over (at once outside any call),
    // in turn with the messages posted meanwhile; its end method runs then.
    void EndAfterCall(int32_t handle);
    // What a displacement's arrival does to the world.
    void Arrive(const Activity::Arrival& a);

    // Delivers posted messages until none is left (called after each outermost call).
    void DeliverMessages();

private:
    friend class Element;
    struct Message {
        Element* target = nullptr;
        uint32_t key = 0;
        std::unique_ptr<_UNIPARAM> payload;
        int32_t endHandle = 0;  // not a message: the activity of that handle ends
    };
    struct CallScope {
        Engine& engine;
        explicit CallScope(Engine& e) : engine(e) { ++engine.depth_; }
        ~CallScope();
    };
    void MarkEntry(Element& e, uint32_t key, const tRef& ref, uint32_t period);
    void ClearEntry(Element& e, const tRef& ref);
    void DropElementCallbacks(Element& e);
    // Timers, questions, clicks, key bindings, watches and activities of the element.
    void DropRegistrations(Element& e);

    std::string moduleDir_;
    std::map<std::string, void*> libraries_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<std::unique_ptr<Element>> elements_;
    TimerQueue timers_;  // one pending run per element and key, earliest first
    std::unordered_map<const CElementLogique*, Element*> byLogic_;
    // The handles and key codes each element registered (some may have ended since: a quit checks).
    std::unordered_map<const Element*, std::vector<int32_t>> activitiesOf_, keysOf_;
    std::deque<Message> messages_;
    std::vector<TraceLine> trace_;
    std::function<void(const TraceLine&)> echo_;
    std::map<std::string, Engine::Answer> answers_;
    int64_t now_ = 0;
    uint32_t tickStart_ = kDefaultTickStart;
    int64_t localStart_ = kDefaultLocalStart;
    int64_t localSetAt_ = 0;
    double timeOfDay_ = 0;
    uint64_t timerSeq_ = 0;
    int32_t nextTimer_ = 1;
    int32_t nextHandle_ = 1;
    int depth_ = 0;
    bool delivering_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace qel::engine
