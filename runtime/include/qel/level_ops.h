#pragma once
// The framework operations of a level, written once. Included by level.h; instantiated
// only in each module's own source file through QEL_DEFINE_LEVEL.
#include <algorithm>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace qel::detail {

template <class C>
concept OwnLogicActivate = requires { &C::LogicActivate; } &&
                           std::is_same_v<decltype(&C::LogicActivate), bool (C::*)(_UNIPARAM*)>;
template <class C>
concept OwnOnLoad = requires { &C::OnLoad; } && std::is_same_v<decltype(&C::OnLoad), bool (C::*)(_UNIPARAM*)>;
template <class C>
concept OwnLogicQuit = requires { &C::LogicQuit; } &&
                       std::is_same_v<decltype(&C::LogicQuit), bool (C::*)(_UNIPARAM*)>;
template <class C>
concept OwnOnValueChanged = requires { &C::OnValueChanged; } &&
                            std::is_same_v<decltype(&C::OnValueChanged), bool (C::*)(_UNIPARAM*)>;
template <class C>
concept OwnInitialValues = requires { &C::InitialValues; } &&
                           std::is_same_v<decltype(&C::InitialValues), void (C::*)()>;

QEL_EXPORT void EnterLevel(CElementLogique* e, LevelBlock& lb, int32_t entryCount, int32_t attributeCount);
QEL_EXPORT void LeaveLevel(CElementLogique* e, LevelBlock& lb, int32_t entryCount);
// Posts the change message; the payload takes both values over.
QEL_EXPORT void PostValueChanged(CElementLogique* e, QelData&& attribute, QelData&& value);

// The by-value read of an attribute: a number is handed out fresh, anything else whole.
inline QelData ReadByValue(const QelData& member) {
    if (member.GetType() == QelData::TYPE_NUMBER) return QelData(member.GetDoubleValue());
    return member;
}

template <class C>
struct Ops {
    using B = typename C::QelBase;
    static constexpr bool kRoot = std::is_same_v<B, CElementLogique>;

    static const LevelInfo<C>& Info() { return C::kLevel; }
    static int32_t EntryCount() { return static_cast<int32_t>(Info().entries.size()); }

    static T_LOGICENTRY* Begin(C* c) { return c->logicEntries + c->qelLevel_.firstLogic; }
    static T_LOGICENTRY* End(C* c) { return Begin(c) + EntryCount(); }

    // The first attribute of the level's table with that identifier. A long table is looked
    // up through an order by identifier made once per class (the table is class data).
    static const Attribute<C>* FindAttribute(int32_t aid) {
        const auto& attrs = Info().attributes;
        if (attrs.size() < kIndexedAttributes) {
            for (const Attribute<C>& a : attrs)
                if (a.aid == aid) return &a;
            return nullptr;
        }
        static const std::vector<std::pair<int32_t, uint32_t>> order = [&attrs] {
            std::vector<std::pair<int32_t, uint32_t>> o;
            o.reserve(attrs.size());
            for (size_t i = 0; i < attrs.size(); ++i) o.emplace_back(attrs[i].aid, static_cast<uint32_t>(i));
            std::stable_sort(o.begin(), o.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            return o;
        }();
        auto it = std::lower_bound(order.begin(), order.end(), aid,
                                   [](const std::pair<int32_t, uint32_t>& e, int32_t v) { return e.first < v; });
        return it != order.end() && it->first == aid ? &attrs[it->second] : nullptr;
    }
    static constexpr size_t kIndexedAttributes = 16;

    // The level being constructed is, for now, the most derived one: the key index is its own
    // until a derived level's constructor takes it over; destruction drops it again.
    static void Enter(C* c) {
        EnterLevel(c, c->qelLevel_, EntryCount(), static_cast<int32_t>(Info().attributes.size()));
        c->qelKeys_.Adopt(&C::kLevel, &IndexElement);
    }
    static void Leave(C* c) {
        c->qelKeys_.Adopt(nullptr, nullptr);
        LeaveLevel(c, c->qelLevel_, EntryCount());
    }

    static bool Init(C* c, int32_t count, T_IDINFO* table) {
        LevelBlock& lb = c->qelLevel_;
        c->qelKeys_.Invalidate();  // again once this level's entries are bound
        lb.CopyTable(count, table);
        if constexpr (!kRoot)
            if (!c->B::Init(count, table)) return false;
        // A table too short for this level's indexes is refused rather than read past.
        int32_t highest = Info().options.tableShare - 1;
        highest = Info().kidIndex > highest ? Info().kidIndex : highest;
        for (const Entry& e : Info().entries) highest = e.keyIndex > highest ? e.keyIndex : highest;
        if (!table || highest >= count) return false;
        if constexpr (OwnInitialValues<C>) c->C::InitialValues();
        T_LOGICENTRY* entry = Begin(c);
        for (const Entry& e : Info().entries) {
            entry->key = static_cast<uint32_t>(lb.idInfo[e.keyIndex].id);
            entry->period = 0;
            entry->ref = tRef();
            entry->trampoline = e.trampoline;
            entry->spare = 0;
            entry->timerArg = 0;
            ++entry;
        }
        c->qelKeys_.Invalidate();
        return true;
    }

    // The value-changed key, at a level that maps it to its own OnValueChanged.
    static bool RunOwnOnValueChanged(CElementLogique* e, _UNIPARAM* p) {
        static_cast<C*>(e)->C::OnValueChanged(p);
        return true;
    }

    // What this level and its bases hold, in the order their searches take.
    static void IndexLevels(C* c, KeyIndex& keys) {
        const int32_t first = c->qelLevel_.firstLogic;
        for (int32_t j = first; j < first + EntryCount(); ++j)
            keys.Add(c->logicEntries[j].key, c->logicEntries[j].trampoline);
        if constexpr (OwnOnValueChanged<C>) keys.AddChangeHandler(&RunOwnOnValueChanged);
        if constexpr (!kRoot) c->B::QelIndexLevels(keys);
    }
    static void IndexElement(CElementLogique* e, KeyIndex& keys) { IndexLevels(static_cast<C*>(e), keys); }

    static bool ExecuteMethode(C* c, uint32_t key, _UNIPARAM* p) {
        // A key of -1 is "no method" (an empty action slot) and matches no entry, whatever the table holds.
        if (key == 0xFFFFFFFFu) return false;
        const KeyIndex& keys = c->qelKeys_;
        if (!keys.ReadyFor(&C::kLevel)) [[unlikely]]
            return ExecuteAside(c, key, p);
        const KeyIndex::Handler run = keys.Lookup(key);
        if (!run) return false;
        run(c, p);  // an entry's method: served, whatever it answers
        return true;
    }
    // The index is out of date, or this level is not the element's most derived one.
    [[gnu::noinline]] static bool ExecuteAside(C* c, uint32_t key, _UNIPARAM* p) {
        if (!c->qelKeys_.OwnedBy(&C::kLevel)) return SearchFromHere(c, key, p);
        c->qelKeys_.Rebuild(c);
        return ExecuteMethode(c, key, p);
    }

    // The level's own search, then its base's: for a level called by name (C::B::ExecuteMethode)
    // and for calls made while the element is being built or destroyed.
    static bool SearchFromHere(C* c, uint32_t key, _UNIPARAM* p) {
        for (T_LOGICENTRY* e = Begin(c), *end = End(c); e != end; ++e) {
            if (e->key != key) continue;
            e->trampoline(c, p);
            return true;
        }
        if constexpr (OwnOnValueChanged<C>) {
            if (key == KEY_VALUE_CHANGED) return RunOwnOnValueChanged(c, p);
        }
        if constexpr (kRoot)
            return false;
        else
            return c->B::ExecuteMethode(key, p);
    }

    static tRef StartLogic(C* c, int32_t key, uint32_t period, uint32_t count) {
        for (T_LOGICENTRY* e = Begin(c), *end = End(c); e != end; ++e) {
            if (e->key != static_cast<uint32_t>(key)) continue;
            const bool running = !e->ref.IsEmpty();
            if (running != (Info().options.startLogic == StartLogicRule::RearmRunning)) return tRef();
            T_LOGICMSG msg;
            msg.target = msg.sender = c;
            msg.key = static_cast<uint32_t>(key);
            e->ref = c->GetSurface()->StartLogicTimer(&msg, period, 0, count);
            e->period = static_cast<int32_t>(period);
            e->timerArg = 0;
            return e->ref;
        }
        if constexpr (kRoot)
            return tRef();
        else
            return c->B::StartLogic(key, period, count);
    }

    template <class Match>
    static bool StopWhere(C* c, Match match) {
        for (T_LOGICENTRY* e = Begin(c), *end = End(c); e != end; ++e) {
            if (!match(*e) || e->ref.IsEmpty()) continue;
            c->GetSurface()->StopLogicTimer(e);
            e->ref = tRef();
            return true;
        }
        return false;
    }

    static bool StopLogic(C* c, int32_t key) {
        if (StopWhere(c, [key](const T_LOGICENTRY& e) { return e.key == static_cast<uint32_t>(key); })) return true;
        if constexpr (kRoot)
            return false;
        else
            return c->B::StopLogic(key);
    }

    static bool StopLogic(C* c, tRef ref) {
        if (StopWhere(c, [ref](const T_LOGICENTRY& e) { return e.ref == ref; })) return true;
        if constexpr (kRoot)
            return false;
        else
            return c->B::StopLogic(ref);
    }

    static bool Activate(C* c, int32_t flags) {
        const int32_t kept = c->activationMask;
        if constexpr (!kRoot) {
            if (!c->B::Activate(flags)) return false;
            c->activationMask = kept;
        }
        auto fresh = [&](int32_t bit) { return (flags & bit) && !(kept & bit); };
        if constexpr (OwnLogicActivate<C>)
            if (fresh(ACTIVATE_LOGIC)) c->C::LogicActivate(nullptr);
        if constexpr (OwnOnLoad<C>)
            if (fresh(ACTIVATE_LOAD)) c->C::OnLoad(nullptr);
        if (fresh(ACTIVATE_TIMERS)) {
            T_LOGICMSG msg;
            msg.target = msg.sender = c;
            for (T_LOGICENTRY* e = Begin(c), *end = End(c); e != end; ++e) {
                if (e->period <= 0 || !e->ref.IsEmpty()) continue;
                msg.key = e->key;
                e->ref = c->GetSurface()->StartLogicTimer(&msg, static_cast<uint32_t>(e->period), e->timerArg,
                                                          0xFFFFFFFFu);
            }
        }
        c->activationMask = kept | flags;
        return true;
    }

    static bool Quit(C* c) {
        for (T_LOGICENTRY* e = Begin(c), *end = End(c); e != end; ++e)
            if (!e->ref.IsEmpty()) c->GetSurface()->StopLogicTimer(e);
        if constexpr (OwnLogicQuit<C>) c->C::LogicQuit(nullptr);
        if constexpr (kRoot)
            return true;
        else
            return c->B::Quit();
    }

    // Whether this level is the element's most derived one: then one index serves every level.
    static bool MostDerived(C* c) { return c->qelKeys_.OwnedBy(&C::kLevel); }

    // A write of the attribute at this level posts the change message (while notification is on).
    static bool PostsChange(int32_t aid) {
        if (AidKind(aid) != 3) return false;
        const ChangeMessage policy = Info().options.changeMessage;
        return policy == ChangeMessage::FromStoringLevel ||
               (policy == ChangeMessage::OnlyWithOnValueChanged && OwnOnValueChanged<C>);
    }

    // The members this level and its bases serve, as places in an element of the most derived class.
    static void IndexAttributes(CElementLogique* e, AttributeIndex& index) {
        C* c = static_cast<C*>(e);
        const char* base = reinterpret_cast<const char*>(e);
        for (const Attribute<C>& a : Info().attributes) {
            const char* member = reinterpret_cast<const char*>(&a.Of(*c));
            index.Add(a.aid, static_cast<uint32_t>(member - base), PostsChange(a.aid));
        }
        if constexpr (!kRoot) B::QelIndexAttributes(e, index);
    }

    // The member that serves the identifier on an element of this, its most derived, class, with
    // its change-message rule; null when no level serves it.
    static QelData* IndexedMember(C* c, int32_t aid, bool* postsChange = nullptr) {
        struct ClassIndex {
            AttributeIndex index;
            explicit ClassIndex(C* first) { IndexAttributes(first, index); }
        };
        static const ClassIndex attributes(c);  // the layout is the class's: any element gives it
        const AttributeIndex::Target* t = attributes.index.Find(aid);
        if (!t) return nullptr;
        if (postsChange) *postsChange = t->postsChange;
        return std::launder(reinterpret_cast<QelData*>(reinterpret_cast<char*>(static_cast<CElementLogique*>(c)) +
                                                       t->offset));
    }

    // The attribute operations take the level's own by-value arguments and move them on: to the
    // base's operation, into the storing member, into the change message. On the most derived
    // level they reach the storing member at once through the class's index; called at a base
    // level by name, each level searches its own table and hands the rest to its base.
    static void Store(C* c, QelData& member, bool postsChange, QelData& attribute, QelData& value) {
        if (postsChange && c->IsNotifyEnabled()) {
            member = value;  // the message carries the value too
            PostValueChanged(c, std::move(attribute), std::move(value));
        } else {
            member = std::move(value);
        }
    }

    static bool SetValue(C* c, QelData& attribute, QelData& value) {
        if (!MostDerived(c)) [[unlikely]]
            return SetValueHere(c, attribute, value);
        bool posts = false;
        QelData* member = IndexedMember(c, attribute.GetAID(), &posts);
        if (!member) return false;
        Store(c, *member, posts, attribute, value);
        return true;
    }
    [[gnu::noinline]] static bool SetValueHere(C* c, QelData& attribute, QelData& value) {
        if (const Attribute<C>* a = FindAttribute(attribute.GetAID())) {
            Store(c, a->Of(*c), PostsChange(a->aid), attribute, value);
            return true;
        }
        if constexpr (kRoot)
            return false;
        else
            return c->B::SetValue(std::move(attribute), std::move(value));
    }

    static bool GetValue(C* c, QelData& attribute, QelData& result) {
        if (!MostDerived(c)) [[unlikely]]
            return GetValueHere(c, attribute, result);
        const QelData* member = IndexedMember(c, attribute.GetAID());
        if (!member) return false;
        result = ReadByValue(*member);
        return true;
    }
    [[gnu::noinline]] static bool GetValueHere(C* c, QelData& attribute, QelData& result) {
        if (const Attribute<C>* a = FindAttribute(attribute.GetAID())) {
            result = ReadByValue(a->Of(*c));
            return true;
        }
        if constexpr (kRoot)
            return false;
        else
            return c->B::GetValue(std::move(attribute), result);
    }

    // The member serving the identifier: through the class's index on the most derived level,
    // else in this level's own table; null hands the identifier to the base, or to nobody.
    static QelData* MemberHere(C* c, int32_t aid) {
        if (MostDerived(c)) return IndexedMember(c, aid);
        const Attribute<C>* a = FindAttribute(aid);
        return a ? &a->Of(*c) : nullptr;
    }

    template <bool Min>
    static bool GetBound(C* c, QelData& attribute, QelData& result) {
        if (const QelData* m = MemberHere(c, attribute.GetAID())) {
            result = QelData(Min ? m->GetDoubleMinValue() : m->GetDoubleMaxValue());
            return true;
        }
        if constexpr (!kRoot)
            if (!MostDerived(c))
                return Min ? c->B::GetMinValue(std::move(attribute), result)
                           : c->B::GetMaxValue(std::move(attribute), result);
        return false;
    }

    template <bool Min>
    static bool SetBound(C* c, QelData& attribute, double bound) {
        if (QelData* m = MemberHere(c, attribute.GetAID())) {
            if (Min)
                m->SetDoubleMinValue(bound);
            else
                m->SetDoubleMaxValue(bound);
            return true;
        }
        if constexpr (!kRoot)
            if (!MostDerived(c))
                return Min ? c->B::SetMinValue(std::move(attribute), bound) : c->B::SetMaxValue(std::move(attribute), bound);
        return false;
    }

    static bool GetVariable(C* c, int32_t index, int32_t& attribute, QelData& value) {
        if (index < 1 || index > c->variableCount) return false;
        const int32_t k = index - c->qelLevel_.firstVariable;
        const auto& attrs = Info().attributes;
        if (k >= 1 && k <= static_cast<int32_t>(attrs.size())) {
            attribute = attrs[static_cast<size_t>(k - 1)].aid;
            value = attrs[static_cast<size_t>(k - 1)].Of(*c);
            return true;
        }
        if constexpr (kRoot)
            return false;
        else
            return c->B::GetVariable(index, attribute, value);
    }

    static int32_t GetKid(C* c) { return c->qelLevel_.Id(Info().kidIndex); }
};

}  // namespace qel::detail

// Defines the frame of class level C: constructor, destructor and every framework operation.
#define QEL_DEFINE_LEVEL(C)                                                                                  \
    C::C(CSurface* surface) : QelBase(surface) { qel::detail::Ops<C>::Enter(this); }                         \
    C::~C() { qel::detail::Ops<C>::Leave(this); }                                                            \
    bool C::Init(int32_t count, T_IDINFO* table) { return qel::detail::Ops<C>::Init(this, count, table); }   \
    bool C::Quit() { return qel::detail::Ops<C>::Quit(this); }                                               \
    bool C::Activate(int32_t flags) { return qel::detail::Ops<C>::Activate(this, flags); }                   \
    bool C::SetValue(QelData attribute, QelData value) {                                                     \
        return qel::detail::Ops<C>::SetValue(this, attribute, value);                                        \
    }                                                                                                        \
    bool C::GetValue(QelData attribute, QelData& result) {                                                   \
        return qel::detail::Ops<C>::GetValue(this, attribute, result);                                       \
    }                                                                                                        \
    bool C::SetMinValue(QelData attribute, double bound) {                                                   \
        return qel::detail::Ops<C>::SetBound<true>(this, attribute, bound);                                  \
    }                                                                                                        \
    bool C::GetMinValue(QelData attribute, QelData& result) {                                                \
        return qel::detail::Ops<C>::GetBound<true>(this, attribute, result);                                 \
    }                                                                                                        \
    bool C::SetMaxValue(QelData attribute, double bound) {                                                   \
        return qel::detail::Ops<C>::SetBound<false>(this, attribute, bound);                                 \
    }                                                                                                        \
    bool C::GetMaxValue(QelData attribute, QelData& result) {                                                \
        return qel::detail::Ops<C>::GetBound<false>(this, attribute, result);                                \
    }                                                                                                        \
    bool C::ExecuteMethode(uint32_t key, _UNIPARAM* p) { return qel::detail::Ops<C>::ExecuteMethode(this, key, p); } \
    bool C::GetVariable(int32_t index, int32_t& attribute, QelData& value) {                                 \
        return qel::detail::Ops<C>::GetVariable(this, index, attribute, value);                              \
    }                                                                                                        \
    bool C::GetExperienceAID(int32_t, int32_t&) { return false; }                                            \
    int32_t C::GetKid() { return qel::detail::Ops<C>::GetKid(this); }                                        \
    uint8_t C::GetType() {                                                                                   \
        return qel::detail::Ops<C>::kRoot ? qel::LOGICTYPE_ROOT : qel::LOGICTYPE_DERIVED;                    \
    }                                                                                                        \
    tRef C::StartLogic(int32_t key, uint32_t period, uint32_t count) {                                       \
        return qel::detail::Ops<C>::StartLogic(this, key, period, count);                                    \
    }                                                                                                        \
    bool C::StopLogic(int32_t key) { return qel::detail::Ops<C>::StopLogic(this, key); }                     \
    bool C::StopLogic(tRef ref) { return qel::detail::Ops<C>::StopLogic(this, ref); }                      \
    void C::QelIndexLevels(qel::KeyIndex& keys) { qel::detail::Ops<C>::IndexLevels(this, keys); }          \
    void C::QelIndexAttributes(CElementLogique* element, qel::AttributeIndex& index) {                   \
        qel::detail::Ops<C>::IndexAttributes(element, index);                                            \
    }

// The deep copy of a copyable level: every level and member copies itself.
#define QEL_DEFINE_COPY(C)      \
    C::C(const C&) = default;   \
    C& C::operator=(const C&) = default;

// The module library frame: its own binding state and generator, its process hook, its
// load and unload functions, the factory and the version.
#define QEL_MODULE(module, C, ...) QEL_MODULE_WITH(module, C, qel::BindingPolicy::KeepResult, __VA_ARGS__)

#define QEL_MODULE_WITH(module, C, policy, ...)                                                         \
    namespace {                                                                                         \
    using namespace qel::lpi;                                                                           \
    /* the closing Count only keeps the array non-empty for a module that binds nothing */            \
    constexpr qel::lpi::Id kQelEntryPoints_[] = {QEL_LPI_IDS_(__VA_ARGS__) qel::lpi::Id::Count};        \
    qel::LpiBinding g_qelBinding_{std::span(kQelEntryPoints_).first(std::size(kQelEntryPoints_) - 1), policy}; \
    qel::Random15 g_qelRandom_;                                                                         \
    }                                                                                                   \
    qel::LpiBinding& C::QelLpiBinding() { return g_qelBinding_; }                                       \
    qel::Random15& C::QelRandom() { return g_qelRandom_; }                                              \
    double C::Random100() { return g_qelRandom_.Draw100(); }                                            \
    extern "C" QEL_HIDDEN int32_t DllMain(void*, uint32_t reason, void*) {                              \
        if (reason == 1) g_qelBinding_.Reset();                                                         \
        return 1;                                                                                       \
    }                                                                                                   \
    __attribute__((constructor)) static void QelProcessAttach_() { DllMain(nullptr, 1, nullptr); }      \
    extern "C" QEL_EXPORT bool module##DLLInit() { return g_qelBinding_.Load(); }                       \
    extern "C" QEL_EXPORT bool module##DLLFree() { return g_qelBinding_.Unload(); }                     \
    extern "C" QEL_EXPORT CElementLogique* GetElementLogique(int32_t kid, CSurface* surface, T_IDINFO* table) { \
        if (!table || kid != table[C::kLevel.kidIndex].id) return nullptr;                              \
        return new (std::nothrow) C(surface);                                                           \
    }                                                                                                   \
    extern "C" QEL_EXPORT int32_t GetQelVersion() { return 1; }

#define QEL_LPI_ID_(name) name.id,
#define QEL_LPI_IDS_(...) QEL_FOR_EACH_(QEL_LPI_ID_, __VA_ARGS__)

// A plain preprocessor for-each (C++20 __VA_OPT__).
#define QEL_PARENS_ ()
#define QEL_EXPAND_(...) QEL_EXPAND4_(QEL_EXPAND4_(QEL_EXPAND4_(QEL_EXPAND4_(__VA_ARGS__))))
#define QEL_EXPAND4_(...) QEL_EXPAND3_(QEL_EXPAND3_(QEL_EXPAND3_(QEL_EXPAND3_(__VA_ARGS__))))
#define QEL_EXPAND3_(...) QEL_EXPAND2_(QEL_EXPAND2_(QEL_EXPAND2_(QEL_EXPAND2_(__VA_ARGS__))))
#define QEL_EXPAND2_(...) QEL_EXPAND1_(QEL_EXPAND1_(QEL_EXPAND1_(QEL_EXPAND1_(__VA_ARGS__))))
#define QEL_EXPAND1_(...) __VA_ARGS__
#define QEL_FOR_EACH_(macro, ...) __VA_OPT__(QEL_EXPAND_(QEL_FOR_EACH_HELPER_(macro, __VA_ARGS__)))
#define QEL_FOR_EACH_HELPER_(macro, a1, ...) macro(a1) __VA_OPT__(QEL_FOR_EACH_AGAIN_ QEL_PARENS_(macro, __VA_ARGS__))
#define QEL_FOR_EACH_AGAIN_() QEL_FOR_EACH_HELPER_
