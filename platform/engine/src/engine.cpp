/*
 * Hosts elements whose logic comes from loaded libraries, and drives them on a virtual clock that
 * moves only when Advance is called. Create obtains the logic from the library's factory, Init,
 * EnableNotify and Activate bring it up, and Quit and Destroy take it down along with its timers,
 * call-backs, keys and activities. Calls into a logic are bracketed by CallScope, and posted
 * messages wait in one queue until the outermost scope closes. Timers, clicks, keys, answers,
 * watches and ended activities all end in ExecuteMethode on the registered element. What happens
 * is recorded as trace lines stamped with the virtual time.
 */
#include "qel/engine/engine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "qelwin32/win32.h"

namespace qel::engine {

namespace {
// The engine that the process-wide hooks below answer for. Engines nest: the constructor saves the
// previous one and the destructor puts it back, so they must be destroyed in the reverse order of
// their creation.
Engine* g_current = nullptr;

// The hooks are plain functions without a context argument, so they reach the engine through
// g_current and need an answer of their own when there is none.
int32_t ResolveKind(const SITID& sit) { return g_current ? g_current->KindOf(sit) : 0; }
DWORD CurrentTicks() { return g_current ? g_current->TickCount() : 0; }
std::time_t CurrentLocalTime() {
    return g_current ? static_cast<std::time_t>(g_current->LocalTime()) : Engine::kDefaultLocalStart;
}

// Goes through unsigned, so a negative identifier prints as its bit pattern: -1 gives 0xFFFFFFFF.
std::string Hex(int32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", static_cast<uint32_t>(v));
    return buf;
}

// Ten significant digits without trailing zeros: 5.0 prints as 5 and 0.1 as 0.1, which keeps trace
// lines short and stable.
std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

using FactoryFn = CElementLogique* (*)(int32_t, CSurface*, T_IDINFO*);
}  // namespace

// ---------------------------------------------------------------- Element

Element::Element(Engine& engine, int32_t number, std::string module, std::string label, Object& object)
    : engine_(engine), number_(number), module_(std::move(module)), label_(std::move(label)), object_(&object) {}

Element::~Element() = default;

// An index outside the table gives -1, the value that Describe prints as "no-id".
int32_t Element::Id(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(table_.size()) ? table_[static_cast<size_t>(index)].id : -1;
}

// A linear search in which the lowest index wins if an identifier occurs twice.
std::optional<int32_t> Element::IndexOf(int32_t id) const {
    for (size_t i = 0; i < table_.size(); ++i)
        if (table_[i].id == id) return static_cast<int32_t>(i);
    return std::nullopt;
}

// Hands out a padded copy of the table, so that a library that writes into it does not change
// table_, and one that reads up to 1024 records past its end finds -1 records. There is one buffer
// per element, and the next call refills it, so the pointer holds only for the call it was made
// for; Create and Init drop the buffer afterwards.
T_IDINFO* Element::Handed() {
    constexpr size_t kGuard = 1024;
    handed_ = table_;
    handed_.resize(table_.size() + kGuard, T_IDINFO{-1, -1});
    // Taken after the resize, which may have moved the buffer.
    return handed_.data();
}

CObjectHandle* Element::GetObjectHandle(int32_t*, CElementLogique*) { return this; }

const SITID* Element::GetSITID() { return &object_->sit; }

// A target that is not a known logic falls back to this element, unlike in PostLogicMessage. A
// timer already pending for the same key is replaced, since keepPending is false.
tRef Element::StartLogicTimer(T_LOGICMSG* msg, uint32_t period, int32_t timerArg, uint32_t count) {
    if (!msg) return tRef();
    Element* target = msg->target ? engine_.ElementOf(msg->target) : this;
    if (!target) target = this;
    // All bits set means "until stopped" and becomes -1. A count of 0 passes through as 0, which
    // StartTimer also treats as "until stopped".
    const int32_t n = count == 0xFFFFFFFFu ? -1 : static_cast<int32_t>(count);
    return engine_.StartTimer(*target, msg->key, period, n, false, timerArg);
}

// Answers 1 only if the entry's reference still named a queued timer; a null entry or a finished
// run gives 0.
int32_t Element::StopLogicTimer(T_LOGICENTRY* entry) {
    if (!entry) return 0;
    return engine_.StopTimer(entry->ref) ? 1 : 0;
}

// The message is dropped if its target names a logic the engine does not know. The reference
// returned is empty in every case, as a message cannot be stopped like a timer.
tRef Element::PostLogicMessage(T_LOGICMSG* msg) {
    if (!msg) return tRef();
    Element* target = msg->target ? engine_.ElementOf(msg->target) : this;
    if (target) engine_.Post(*target, msg->key, msg->payload);
    return tRef();
}

bool Element::GetObjectAttribute(const SITID& target, const QelData& aid, QelData& out) {
    return engine_.GetAttribute(target, aid.GetAID(), out);
}

bool Element::SetObjectAttribute(const SITID& target, const QelData& aid, const QelData& value) {
    // An element's write shows as its SetValue; a plain object has none, so the writer's line
    // records the write, in the order the script made it.
    if (const Object* o = engine_.FindObject(target); o && !o->element)
        engine_.Trace(this, "SetValue(" + engine_.Describe(QelData(target), this) + ", " +
                                engine_.Describe(aid, this) + ", " + engine_.Describe(value, this) + ")");
    return engine_.SetAttribute(target, aid, value);
}

// ---------------------------------------------------------------- Engine

Engine::Engine() : previous_(g_current) {
    // Set first, because the hooks installed next find their engine through it.
    g_current = this;
    QelData::SetKindResolver(&ResolveKind);
    qelwin32::SetTickSource(&CurrentTicks);
    qelwin32::SetLocalTimeSource(&CurrentLocalTime);
    // Created before anything else, so the user is object 1, with the reference (1, 0, 0).
    Object& user = CreateObject("user", KID_SYS_AVATAR);
    user.player = true;
}

// The order matters: the logics' code lives in the libraries, so the elements must be quit and
// deleted before FreeLibrary. g_current is put back last, so the hooks still answer for this
// engine while the elements shut down.
Engine::~Engine() {
    // Elements still alive are quit and destroyed as the engine would on shutdown.
    for (auto& e : elements_)
        if (e->alive()) Destroy(*e);
    messages_.clear();
    for (auto& [name, lib] : libraries_) FreeLibrary(lib);
    g_current = previous_;
    if (!g_current) {
        // Only the outermost engine removes the time sources; an inner one leaves them in place
        // for the engine it returns to. The kind resolver stays installed and answers 0 without an
        // engine.
        qelwin32::SetTickSource(nullptr);
        qelwin32::SetLocalTimeSource(nullptr);
    }
}

Engine* Engine::Current() { return g_current; }

// Only the outermost scope delivers. If a method at depth 1 writes to another element, the depth
// goes to 2 and back to 1 and nothing is delivered; messages posted meanwhile run once the first
// method has returned, so they never interrupt it.
Engine::CallScope::~CallScope() {
    if (--engine.depth_ == 0) engine.DeliverMessages();
}

void Engine::SetModuleDirectory(std::string dir) {
    moduleDir_ = std::move(dir);
    SetDllDirectoryA(moduleDir_.c_str());
}

// Does nothing for a module already loaded, so there is one handle per module, which the
// destructor frees. The module directory is tried first, then the bare name by the platform's own
// search.
void Engine::LoadModule(const std::string& module) {
    if (libraries_.count(module)) return;
    std::string path = moduleDir_.empty() ? module : moduleDir_ + "/" + module;
    HMODULE lib = LoadLibraryA((path + ".dll").c_str());
    if (!lib) lib = LoadLibraryA((module + ".dll").c_str());
    if (!lib) throw std::runtime_error("unknown module '" + module + "': no library found");
    // Checked before the handle is recorded, so that Create can rely on a recorded library having
    // a factory.
    if (!GetProcAddress(lib, "GetElementLogique")) {
        FreeLibrary(lib);
        throw std::runtime_error("module '" + module + "' has no element factory");
    }
    libraries_[module] = lib;
}

// Consecutive identifiers from kGeneratedBase: n = 3 gives base, base + 1 and base + 2, each with
// 0 as its second field. Zero or a negative n gives an empty table.
std::vector<T_IDINFO> Engine::GeneratedTable(int32_t n) {
    std::vector<T_IDINFO> t(static_cast<size_t>(n > 0 ? n : 0));
    for (int32_t i = 0; i < n; ++i) t[static_cast<size_t>(i)] = T_IDINFO{kGeneratedBase + i, 0};
    return t;
}

// Makes the object first, then the element, then the logic, because the factory receives the
// element and may already ask it for its object's reference. The element enters elements_ and
// byLogic_ only once the factory has succeeded, so ElementOf does not find the new logic while the
// factory runs.
Element& Engine::Create(const std::string& module, std::vector<T_IDINFO> table, int32_t kid, const std::string& label) {
    LoadModule(module);
    auto factory = reinterpret_cast<FactoryFn>(GetProcAddress(libraries_[module], "GetElementLogique"));
    // Numbers start at 1 and follow the list, from which elements are not removed when destroyed.
    // A refused element is not appended, so the next one gets its number.
    const int32_t number = static_cast<int32_t>(elements_.size()) + 1;
    const std::string name = label.empty() ? module + "#" + std::to_string(number) : label;
    Object& obj = CreateObject(name, kid);
    auto element = std::make_unique<Element>(*this, number, module, name, obj);
    element->table_ = std::move(table);
    element->library_ = libraries_[module];
    obj.element = element.get();
    Trace(element.get(), "GetElementLogique(" + std::to_string(kid) + ")");
    CElementLogique* logic;
    {
        CallScope scope(*this);
        logic = factory(kid, element.get(), element->Handed());
    }
    element->DropHanded();
    // The object stays in the list, since an object's index is its position there. It is marked
    // dead and unlinked before the throw destroys the element it points to.
    if (!logic) {
        obj.alive = false;
        obj.element = nullptr;
        throw std::runtime_error("module '" + module + "' refused kind " + std::to_string(kid));
    }
    element->logic_ = logic;
    byLogic_[logic] = element.get();
    elements_.push_back(std::move(element));
    // The list holds pointers, so this reference stays valid as more elements are added.
    return *elements_.back();
}

bool Engine::Init(Element& e) {
    Trace(&e, "Init(" + std::to_string(e.table_.size()) + ")");
    CallScope scope(*this);
    const bool r = e.logic_->Init(static_cast<int32_t>(e.table_.size()), e.Handed());
    e.DropHanded();
    return r;
}

void Engine::EnableNotify(Element& e) {
    CallScope scope(*this);
    e.logic_->EnableNotify();
}

bool Engine::Activate(Element& e, int32_t flags) {
    Trace(&e, "Activate(" + std::to_string(flags) + ")");
    CallScope scope(*this);
    return e.logic_->Activate(flags);
}

// The whole start of an element in its required order: Create, Init, EnableNotify, then Activate
// if there are flags. The kind is the identifier found at kidIndex in the element's own table.
Element& Engine::Spawn(const std::string& module, std::vector<T_IDINFO> table, int32_t kidIndex,
                       const std::string& label, int32_t activateFlags) {
    if (kidIndex < 0 || kidIndex >= static_cast<int32_t>(table.size()))
        throw std::runtime_error("identifier table of " + std::to_string(table.size()) +
                                 " records is too short for the kind at index " + std::to_string(kidIndex));
    // Read before the table is moved into Create.
    const int32_t kid = table[static_cast<size_t>(kidIndex)].id;
    Element& e = Create(module, std::move(table), kid, label);
    if (!Init(e)) {
        e.quit_ = true;  // never initialised, so never quit: it is only deleted
        Destroy(e);
        throw std::runtime_error("module '" + module + "' refused its identifier table (too short for the class?)");
    }
    EnableNotify(e);
    if (activateFlags) Activate(e, activateFlags);
    return e;
}

// Returns false for an element that is dead or has quit already, otherwise what its logic answers.
bool Engine::Quit(Element& e) {
    if (!e.alive() || e.quit_) return false;
    // Set before the logic is called: a nested Quit then returns at once, StartTimer refuses new
    // timers, and queued messages for this element are skipped.
    e.quit_ = true;
    Trace(&e, "Quit");
    bool r;
    {
        CallScope scope(*this);
        r = e.logic_->Quit();
    }
    // The element's timed runs and call-backs end with it.
    DropRegistrations(e);
    return r;
}

// Must run while e.logic_ still holds the old pointer, which is the key into byLogic_. The pointer
// is only compared, so the logic may already be deleted.
void Engine::DropElementCallbacks(Element& e) {
    DropRegistrations(e);
    byLogic_.erase(e.logic_);
    // Messages are disarmed in place rather than erased; DeliverMessages skips those without a
    // target.
    for (auto& m : messages_)
        if (m.target == &e) m.target = nullptr;
}

// Runs twice for a destroyed element, after its Quit and again after its logic is deleted, so that
// whatever the logic registers in its destructor goes too. A second pass over nothing is harmless.
void Engine::DropRegistrations(Element& e) {
    timers_.RemoveAllOf(e.number());
    questions.DropOwner(&e);
    clicks.DropOwner(&e);
    watches.DropOwner(&e);
    // A handle or a key code noted under the element may have ended, or gone to another element.
    if (auto mine = keysOf_.find(&e); mine != keysOf_.end()) {
        for (int32_t vk : mine->second)
            if (auto it = keyBindings.find(vk); it != keyBindings.end() && it->second.element == &e) keyBindings.erase(it);
        keysOf_.erase(mine);
    }
    if (auto mine = activitiesOf_.find(&e); mine != activitiesOf_.end()) {
        for (int32_t handle : mine->second)
            if (auto it = activities.find(handle); it != activities.end() && it->second.element == &e) activities.erase(it);
        activitiesOf_.erase(mine);
    }
}

void Engine::AddActivity(Activity a) {
    const int32_t handle = a.handle;
    // If a handle is added again for another element, the first owner's list keeps its note. That
    // is why DropRegistrations compares the owner before it erases.
    if (a.element) activitiesOf_[a.element].push_back(handle);
    activities[handle] = std::move(a);
}

// A key has one binding and the latest wins. The old one is taken out through UnbindKey, so that
// the key also leaves the previous owner's list.
void Engine::BindKey(int32_t virtualKey, const Callback& callback) {
    UnbindKey(virtualKey);
    keyBindings[virtualKey] = callback;
    if (callback.element) keysOf_[callback.element].push_back(virtualKey);
}

void Engine::UnbindKey(int32_t virtualKey) {
    auto it = keyBindings.find(virtualKey);
    if (it == keyBindings.end()) return;
    if (auto mine = keysOf_.find(it->second.element); mine != keysOf_.end()) std::erase(mine->second, virtualKey);
    keyBindings.erase(it);
}

// Quits the element if needed, deletes its logic, then drops what is registered. The Element
// itself stays in elements_ without a logic, so pointers to it in copied registrations can still
// be asked alive(). A second call returns at once.
void Engine::Destroy(Element& e) {
    if (!e.alive()) return;
    if (!e.quit_) Quit(e);
    Trace(&e, "delete");
    {
        // Closing this scope may deliver messages while logic_ still points to the deleted logic.
        // Those for this element are skipped because quit_ is set by now.
        CallScope scope(*this);
        delete e.logic_;
    }
    DropElementCallbacks(e);
    e.logic_ = nullptr;
    e.object_->alive = false;
}

// Null for a null pointer, and for a logic that is destroyed or still being made by its factory.
Element* Engine::ElementOf(const CElementLogique* logic) const {
    auto it = logic ? byLogic_.find(logic) : byLogic_.end();
    return it == byLogic_.end() ? nullptr : it->second;
}

// Labels need not be unique: the earliest element wins, even if it has been destroyed.
Element* Engine::FindElement(const std::string& label) const {
    for (auto& e : elements_)
        if (e->label_ == label) return e.get();
    return nullptr;
}

// The traced way into a method. The line is written before the call, so the lines of whatever the
// method does follow it. It refuses a dead element but not one that has quit. Returns whether the
// logic served the key.
bool Engine::Run(Element& e, uint32_t key, const std::vector<QelData>& args, const std::string& why) {
    if (!e.alive()) return false;
    std::string what = "ExecuteMethode(" + Describe(QelData(static_cast<int32_t>(key), IDT_KID), &e);
    for (const QelData& a : args) what += ", " + Describe(a, &e);
    what += ")";
    if (!why.empty()) what += "  (" + why + ")";
    Trace(&e, what);
    CallScope scope(*this);
    // Without arguments the method receives a null pointer, not an empty parameter block. With
    // arguments the block belongs to this call and is gone when it returns.
    std::unique_ptr<_UNIPARAM> p;
    if (!args.empty()) {
        p = std::make_unique<_UNIPARAM>(static_cast<int32_t>(args.size()));
        for (size_t i = 0; i < args.size(); ++i) p->values[i] = args[i];
    }
    const bool served = e.logic_->ExecuteMethode(key, p.get());
    if (!served) Trace(&e, "  no level serves key " + Describe(QelData(static_cast<int32_t>(key), IDT_KID), &e));
    return served;
}

// An index outside the table becomes identifier -1, so the logic is asked for key 0xFFFFFFFF.
bool Engine::RunIndex(Element& e, int32_t idIndex, const std::vector<QelData>& args, const std::string& why) {
    return Run(e, static_cast<uint32_t>(e.Id(idIndex)), args, why);
}

bool Engine::Write(Element& e, int32_t aid, const QelData& value) {
    if (!e.alive()) return false;
    Trace(&e, "SetValue(" + Describe(QelData(aid, IDT_AID), &e) + ", " + Describe(value, &e) + ")");
    CallScope scope(*this);
    return e.logic_->SetValue(QelData(aid, IDT_AID), value);
}

// Unlike Write, a read leaves no trace line.
bool Engine::Read(Element& e, int32_t aid, QelData& out) {
    if (!e.alive()) return false;
    CallScope scope(*this);
    return e.logic_->GetValue(QelData(aid, IDT_AID), out);
}

// ---------------------------------------------------------------- world

Object& Engine::CreateObject(const std::string& name, int32_t kind) {
    auto o = std::make_unique<Object>();
    // Indices start at 1, so that 0 can mean "none", as in Object::parent. Objects are not
    // removed, so an index keeps naming the same one.
    o->index = static_cast<int32_t>(objects_.size()) + 1;
    o->sit = SITID(o->index, 0, 0);
    o->name = name;
    o->kind = kind;
    objects_.push_back(std::move(o));
    return *objects_.back();
}

// The engine hands out references whose second and third words are 0; one with anything else there
// names no object here.
Object* Engine::FindObject(const SITID& sit) const {
    if (sit.w1 != 0 || sit.w2 != 0) return nullptr;
    return ObjectAt(sit.w0);
}

Object* Engine::FindObject(const std::string& name) const {
    for (auto& o : objects_)
        if (o->name == name) return o.get();
    return nullptr;
}

Object* Engine::ObjectAt(int32_t index) const {
    if (index < 1 || index > static_cast<int32_t>(objects_.size())) return nullptr;
    return objects_[static_cast<size_t>(index - 1)].get();
}

// A null parent detaches the child. The check comes before any change, so a refused call leaves
// the tree as it was. With A above B and B above C, putting A under C walks C, B, A and is
// refused, as is an object under itself.
bool Engine::SetParent(Object& child, Object* parent) {
    // A cycle would make every walk down the tree endless.
    for (Object* up = parent; up; up = ObjectAt(up->parent))
        if (up == &child) return false;
    // Setting the same parent again moves the child to the end of the list, which matters to
    // Arrive, as it looks at the first child.
    if (Object* old = ObjectAt(child.parent)) std::erase(old->children, child.index);
    child.parent = parent ? parent->index : 0;
    if (parent) parent->children.push_back(child.index);
    return true;
}

// An element's attributes are read through its logic, and a dead element has none. A plain object
// keeps them in its own map, and out is left untouched if the attribute is not there.
bool Engine::GetAttribute(const SITID& target, int32_t aid, QelData& out) {
    Object* o = FindObject(target);
    if (!o) return false;
    if (o->element) return o->element->alive() && Read(*o->element, aid, out);
    auto it = o->attributes.find(aid);
    if (it == o->attributes.end()) return false;
    out = it->second;
    return true;
}

bool Engine::SetAttribute(const SITID& target, const QelData& aid, const QelData& value) {
    Object* o = FindObject(target);
    if (!o) return false;
    if (o->element) return o->element->alive() && Write(*o->element, aid.GetAID(), value);
    // A plain object accepts any attribute, creating it on the first write.
    o->attributes[aid.GetAID()] = value;
    return true;
}

int32_t Engine::KindOf(const SITID& sit) const {
    const Object* o = FindObject(sit);
    return o ? o->kind : 0;
}

// Moves this object alone; the positions of its children are not changed.
void Engine::MoveObject(Object& o, double x, double y, double z) {
    o.position[0] = x;
    o.position[1] = y;
    o.position[2] = z;
}

// ---------------------------------------------------------------- time and timers

tRef Engine::StartTimer(Element& e, uint32_t key, uint32_t period, int32_t count, bool keepPending, int32_t timerArg) {
    if (e.quit_ || !e.alive()) return tRef();  // timed runs end with the element's Quit
    const TimerQueue::Slot pending = timers_.ByOwner(e.number(), key);
    if (pending != TimerQueue::kNoSlot) {
        // The pending timer keeps its due time and its count; the new period, count and argument
        // are ignored.
        if (keepPending) return timers_[pending].ref;
        timers_.Remove(pending);
    }
    TimerQueue::Timer t;
    // With the clock at 1000, a period of 250 is due at 1250. A period of 0 is due at once, but
    // runs only in the next Advance, for which 0 ms is enough.
    t.due = now_ + period;
    t.seq = timerSeq_++;
    t.element = &e;
    t.logic = e.logic_;
    t.owner = e.number();
    t.key = key;
    t.period = period;
    t.remaining = count > 0 ? count : -1;
    t.ref = tRef(nextTimer_++, 0);
    t.argument = timerArg;
    // Read back from the queue, because Insert fills in the slot word that was left 0 above.
    const tRef ref = timers_[timers_.Insert(t)].ref;
    MarkEntry(e, key, ref, period);
    return ref;
}

std::optional<int32_t> Engine::TimerArgument(const tRef& ref) const {
    const TimerQueue::Slot s = timers_.Find(ref);
    if (s == TimerQueue::kNoSlot) return std::nullopt;
    return timers_[s].argument;
}

// The engine records a timed run in the element's entry for that key, so that the
// runtime's StopLogic and Quit see the entry running.
void Engine::MarkEntry(Element& e, uint32_t key, const tRef& ref, uint32_t) {
    if (!e.alive()) return;
    CElementLogique* l = e.logic_;
    // Searches from the end, so the last entry with the key is marked: with keys 5, 7, 5, a timer
    // for 5 goes into entry 2.
    for (int32_t i = l->logicCount - 1; i >= 0; --i) {
        if (l->logicEntries[i].key == key) {
            l->logicEntries[i].ref = ref;
            return;
        }
    }
}

void Engine::ClearEntry(Element& e, const tRef& ref) {
    if (!e.alive()) return;
    CElementLogique* l = e.logic_;
    for (int32_t i = 0; i < l->logicCount; ++i)
        if (l->logicEntries[i].ref == ref) l->logicEntries[i].ref = tRef();
}

// Returns false, changing nothing, if the reference names no queued timer or if an owner is given
// and the timer belongs to another element.
bool Engine::StopTimer(const tRef& ref, bool clearEntry, const Element* owner) {
    const TimerQueue::Slot s = timers_.Find(ref);
    if (s == TimerQueue::kNoSlot) return false;
    Element& e = *timers_[s].element;
    if (owner && &e != owner) return false;
    timers_.Remove(s);
    // The runtime keeps its entries itself; a script's stop by timer value leaves the entry idle.
    if (clearEntry) ClearEntry(e, ref);
    return true;
}

// Returns 0 or 1, since an element has at most one timer per key. The reference is copied before
// Remove frees its slot.
int Engine::StopTimers(Element& e, uint32_t key) {
    const TimerQueue::Slot s = timers_.ByOwner(e.number(), key);
    if (s == TimerQueue::kNoSlot) return 0;
    const tRef ref = timers_[s].ref;
    timers_.Remove(s);
    ClearEntry(e, ref);
    return 1;
}

bool Engine::TimerPending(Element& e, uint32_t key) const {
    return timers_.ByOwner(e.number(), key) != TimerQueue::kNoSlot;
}


// Runs what falls due within the next ms milliseconds, with the clock set to each timer's own due
// time. From 0, Advance(1000) runs a 300 ms timer at 300, 600 and 900, leaves it due at 1200 and
// ends at 1000. A negative ms counts as 0, and the clock stops at kMaxClock.
void Engine::Advance(int64_t ms) {
    const int64_t until = now_ + std::clamp<int64_t>(ms, 0, kMaxClock - now_);
    while (!timers_.empty() && timers_.TopDue() <= until) {
        const TimerQueue::Slot s = timers_.Top();
        TimerQueue::Timer& t = timers_[s];
        now_ = t.due;
        // Queued timers belong to living elements that have not quit: both take their timers along.
        Element& e = *t.element;
        // Copied out of the queue, because the method may stop its own timer or arm others, after
        // which t must not be used.
        CElementLogique* logic = t.logic;
        const uint32_t key = t.key;
        // A count of 3 goes 2, 1, 0 and the third run is the last. -1 is left alone and never
        // reaches 0.
        if (t.remaining > 0) --t.remaining;
        if (t.remaining != 0) {
            // A repeating run stays queued, under its reference, while its method runs.
            timers_.RescheduleTop(now_ + (t.period > 0 ? t.period : 1), timerSeq_++);
        } else {
            // The last run frees the timer and its entry before the method is called, so the
            // method sees itself idle and can arm the same key again.
            const tRef ref = t.ref;
            timers_.Remove(s);
            ClearEntry(e, ref);
        }
        timers_.PrefetchTop();
        // Both ways run the method inside a CallScope, so its messages are delivered before the
        // next timer. The direct call skips building the trace text, and so an unserved key is not
        // reported either.
        if (traceTimers) {
            Run(e, key, {}, "timer");
        } else {
            CallScope scope(*this);
            logic->ExecuteMethode(key, nullptr);
        }
    }
    // The clock reaches the end of the span even if the last timer was earlier or there was none.
    now_ = until;
}

// ---------------------------------------------------------------- messages

void Engine::Post(Element& target, uint32_t key, const _UNIPARAM* payload) {
    Message m;
    m.target = &target;
    m.key = key;
    if (payload) {
        // The values are copied, so the sender may release its block as soon as Post returns.
        m.payload = std::make_unique<_UNIPARAM>(payload->count);
        for (int32_t i = 0; i < payload->count && payload->values; ++i) m.payload->values[i] = payload->values[i];
    }
    std::string what = "PostLogicMessage(" + Describe(QelData(static_cast<int32_t>(key), IDT_KID), &target);
    if (payload)
        for (int32_t i = 0; i < payload->count && payload->values; ++i) what += ", " + Describe(payload->values[i], &target);
    Trace(&target, what + ")");
    messages_.push_back(std::move(m));
    // Outside a call no scope will close later, so the queue must be emptied here.
    if (depth_ == 0) DeliverMessages();
}

// Delivers in posting order, including what is posted meanwhile: with A and B queued and A posting
// C, the order is A, B, C. Methods that keep posting to each other keep the loop from ending.
void Engine::DeliverMessages() {
    // Run closes a scope of its own, which calls back here. Without this guard a new message would
    // run nested, ahead of the rest of the loop.
    if (delivering_) return;
    delivering_ = true;
    while (!messages_.empty()) {
        // Taken off the queue before it runs, since the method may add to the queue.
        Message m = std::move(messages_.front());
        messages_.pop_front();
        if (m.endHandle) {
            EndActivity(m.endHandle);  // a stop that came first has ended it already
            continue;
        }
        if (!m.target || !m.target->alive() || m.target->quit_) continue;  // the element is gone or quit
        std::vector<QelData> args;
        if (m.payload)
            for (int32_t i = 0; i < m.payload->count; ++i) args.push_back(m.payload->values[i]);
        Run(*m.target, m.key, args, "message");
    }
    delivering_ = false;
}

// ---------------------------------------------------------------- events from outside

bool Engine::AnswerQuestion(int32_t yes) {
    if (questions.empty()) return false;
    Question q = questions.front();
    // Removed before the method runs, so a question it asks joins the queue behind those waiting.
    // The result is true even if the question had no key to run.
    questions.pop_front();
    Trace(q.element, "answer " + std::to_string(yes) + " to question " + std::to_string(q.text));
    if (q.key && q.element->alive()) Run(*q.element, *q.key, {QelData(static_cast<double>(yes))}, "answer");
    return true;
}

// A mouse registration takes clicks on any object and gets the event number in its second
// attribute. An object registration needs both its object and its event to match, and gets the
// object in both. Attributes are written before the method runs so that it can read them; an
// attribute of 0 is not written. Returns the number of registrations that matched.
int Engine::Click(Object& object, int32_t event) {
    int n = 0;
    const std::vector<ClickRegistration> regs(clicks.begin(), clicks.end());  // call-backs may change the list
    for (const ClickRegistration& r : regs) {
        // An earlier call-back in this loop may have destroyed the element, while its registration
        // is still in the copy.
        if (!r.element->alive()) continue;
        if (r.mouse) {
            if (r.clickAid) Write(*r.element, r.clickAid, QelData(object.sit));
            if (r.click2Aid) Write(*r.element, r.click2Aid, QelData(static_cast<double>(event)));
        } else {
            if (r.object != object.index || r.event != event) continue;
            if (r.clickAid) Write(*r.element, r.clickAid, QelData(object.sit));
            if (r.click2Aid) Write(*r.element, r.click2Aid, QelData(object.sit));
        }
        Run(*r.element, r.key, {}, "click " + object.name);
        ++n;
    }
    return n;
}

bool Engine::PressKey(int32_t virtualKey) {
    auto it = keyBindings.find(virtualKey);
    if (it == keyBindings.end() || !it->second.element->alive()) return false;
    // Copied, because the method may bind or unbind this very key.
    Callback cb = it->second;
    return Run(*cb.element, cb.key, {}, "key " + std::to_string(virtualKey));
}

// The activity leaves the map and its owner's list before its end method runs. The method may then
// start a new activity under the same handle, and a second end of the old one finds nothing.
void Engine::EndActivity(int32_t handle) {
    auto it = activities.find(handle);
    if (it == activities.end()) return;
    Activity a = std::move(it->second);
    activities.erase(it);
    if (auto mine = activitiesOf_.find(a.element); mine != activitiesOf_.end()) std::erase(mine->second, handle);
    if (a.endKey && a.element && a.element->alive())
        Run(*a.element, *a.endKey, {}, "end of " + a.kind + " #" + std::to_string(handle));
}

// Queues the end among the messages, so that it comes after the current outermost call and in
// order with what was posted. The handle must not be 0, which marks an ordinary message.
void Engine::EndAfterCall(int32_t handle) {
    Message m;
    m.endHandle = handle;
    messages_.push_back(std::move(m));
    if (depth_ == 0) DeliverMessages();
}

bool Engine::Finish(int32_t handle) {
    auto it = activities.find(handle);
    if (it == activities.end()) return false;
    // Positions and parents are settled before the end method runs, so that it sees the objects
    // where they arrived.
    if (it->second.arrival) Arrive(*it->second.arrival);
    EndActivity(handle);
    return true;
}

void Engine::Arrive(const Activity::Arrival& a) {
    Object* m = ObjectAt(a.mover);
    if (!m) return;
    const Object* destination = ObjectAt(a.destination);
    if (destination) MoveObject(*m, destination->position[0], destination->position[1], destination->position[2]);
    // The taken object goes under the mover's first child, or under the mover itself if it has
    // none. If it already is that first child, SetParent refuses to put it under itself and it
    // stays where it is.
    if (Object* t = ObjectAt(a.taken)) SetParent(*t, m->children.empty() ? m : ObjectAt(m->children.front()));
    if (Object* p = ObjectAt(a.put)) {
        // Put down means detached from any carrier, at the destination or, without one, where the
        // mover stands.
        SetParent(*p, nullptr);
        const Object* at = destination ? destination : m;
        MoveObject(*p, at->position[0], at->position[1], at->position[2]);
    }
}

// Ends every activity, and those their end methods start, round by round. An element that
// starts its activity again on every end would keep this from returning: after kFinishRounds
// rounds what is still running is left running.
int Engine::FinishAll() {
    int n = 0;
    std::vector<int32_t> running;
    for (int round = 0; round < kFinishRounds && !activities.empty(); ++round) {
        // The handles are copied first, because ending an activity changes the map. If ending A
        // starts B under a new handle, round one ends A, round two ends B, and the result is 2.
        // Handles already gone by their turn are not counted.
        running.clear();
        for (const auto& [handle, activity] : activities) running.push_back(handle);
        for (int32_t handle : running) n += Finish(handle) ? 1 : 0;
    }
    return n;
}

namespace {
// A watch of one zone, or of a pile of zones that holds it.
bool WatchesZone(const QelData& watchedZones, const SITID& zone) {
    if (watchedZones.IsObject()) return watchedZones.GetSITID() == zone;
    for (int32_t i = 1; i <= watchedZones.PileSize(); ++i)
        if (const QelData* z = watchedZones.PileAt(i); z->IsObject() && z->GetSITID() == zone) return true;
    return false;
}
}  // namespace

// A null element raises the watches of all elements, and a null target skips the zone test.
// Returns the number of watches run.
int Engine::RaiseWatch(Element* element, int32_t code, double measure, const Object* target) {
    int n = 0;
    // A copy, because an event method may add or drop watches.
    const std::vector<Watch> ws(watches.begin(), watches.end());
    for (const Watch& w : ws) {
        if (element && w.element != element) continue;
        if (target && !WatchesZone(w.target, target->sit)) continue;
        if (!w.element->alive()) continue;
        // The watch reports to the element's event method, the key registered with it; a watch of
        // a pile of zones reports the zone entered.
        const QelData zone = target ? QelData(target->sit) : w.target;
        Run(*w.element, w.key, {w.watched, zone, QelData(static_cast<double>(code)), QelData(measure)}, "watch");
        ++n;
    }
    return n;
}

// ---------------------------------------------------------------- answers

void Engine::SetAnswer(const std::string& name, Engine::Answer answer) { answers_[name] = std::move(answer); }
void Engine::ClearAnswer(const std::string& name) { answers_.erase(name); }
// The pointer leads into the stored answers, so it must not be kept past a ClearAnswer of that
// name.
const Engine::Answer* Engine::FindAnswer(const std::string& name) const {
    auto it = answers_.find(name);
    return it == answers_.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------- trace

void Engine::Trace(const Element* who, const std::string& what) {
    trace_.push_back(TraceLine{now_, who ? who->label() : "engine", what});
    if (echo_) echo_(trace_.back());
}

std::string Engine::TraceText() const {
    std::ostringstream out;
    for (const TraceLine& l : trace_) out << "t=" << l.t << "ms  " << l.who << "  " << l.what << "\n";
    return out.str();
}

// One JSON object per line, with its keys in alphabetical order: t, what, who. Quotes and line
// breaks in the text are escaped; text that is not valid UTF-8 makes dump throw.
std::string Engine::TraceJson() const {
    std::ostringstream out;
    for (const TraceLine& l : trace_) out << nlohmann::json{{"t", l.t}, {"who", l.who}, {"what", l.what}}.dump() << "\n";
    return out.str();
}

// Turns a value into trace text, calling itself for the members of chains and piles. With an
// element given, an identifier from its table is shown by its index, such as id#3, which reads the
// same whatever identifiers the table holds.
std::string Engine::Describe(const QelData& v, const Element* e) const {
    switch (v.GetType()) {
        case QelData::TYPE_EMPTY: return "empty";
        case QelData::TYPE_NUMBER: return Number(v.GetDoubleValue());
        case QelData::TYPE_OBJECT: {
            // "no-object" is the empty reference, while "@?" is a reference that names no object
            // of this engine.
            if (v.GetSITID().IsNone()) return "no-object";
            const Object* o = FindObject(v.GetSITID());
            return o ? "@" + o->name : "@?";
        }
        case QelData::TYPE_KID: {
            const int32_t id = v.GetKID();
            if (id == -1) return "no-id";
            // Tested before the table, so this key reads the same for every element.
            if (static_cast<uint32_t>(id) == KEY_VALUE_CHANGED) return "key:changed";
            if (e)
                if (auto i = e->IndexOf(id)) return "id#" + std::to_string(*i);
            return "kid:" + Hex(id);
        }
        case QelData::TYPE_AID: return "aid:" + Hex(v.GetAID());
        case QelData::TYPE_DEX: return "dex:" + Hex(v.GetID());
        case QelData::TYPE_CHAIN: {
            std::string s = "chain(";
            for (int32_t i = 1; i <= v.ChainSize(); ++i) s += (i > 1 ? " + " : "") + Describe(*v.ChainAt(i), e);
            return s + ")";
        }
        case QelData::TYPE_TIMER:
            return v.GetTimer().IsEmpty() ? "timer:none" : "timer#" + std::to_string(v.GetTimer().w0);
        case QelData::TYPE_TEXT: return "\"" + v.GetText() + "\"";
        case QelData::TYPE_PILE: {
            const int32_t n = v.PileSize();
            // A limit of 0 or less shows the whole pile. With 10 entries and a limit of 3, three
            // are written, followed by the total of 10.
            const int32_t shown = tracePileEntries > 0 && tracePileEntries < n ? tracePileEntries : n;
            std::string s = "[";
            for (int32_t i = 1; i <= shown; ++i) s += (i > 1 ? ", " : "") + Describe(*v.PileAt(i), e);
            if (shown < n) s += ", … " + std::to_string(n) + " entries";
            return s + "]";
        }
        case QelData::TYPE_MATRIX: {
            std::string s = "matrix" + std::to_string(v.MatrixColumns()) + "{";
            double c, w;
            // Rows count from 1, and MatrixRow ends the loop by returning false past the last one.
            for (int32_t i = 1; v.MatrixRow(i, c, w); ++i) s += (i > 1 ? ", " : "") + Number(c) + ":" + Number(w);
            return s + "}";
        }
        default: return "type" + std::to_string(v.GetType());
    }
}

}  // namespace qel::engine
