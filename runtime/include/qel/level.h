#pragma once
// A class level: the frame every module class gets from its tables.
//
//   class QEL_EXPORT Cmine : public CElementLogique {
//       QEL_LEVEL(Cmine, CElementLogique)
//   public:
//       virtual bool Go(_UNIPARAM* p);
//       QelData action;
//   };
//
// and in the module's one source file its tables, QEL_DEFINE_LEVEL and QEL_MODULE.
#include <concepts>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "QelData.h"
#include "qel/attribute_index.h"
#include "qel/binding.h"
#include "qel/element.h"
#include "qel/export.h"
#include "qel/random.h"

namespace qel {

// One logic entry of a level: the trampoline of its script method and the identifier
// index of its method key.
struct Entry {
    T_TRAMPOLINE trampoline;
    int32_t keyIndex;
};

// One attribute of a level: its identifier and the member (own or a base level's) that stores
// it, or an element of a member array: {AID, &qel::At<&Cbase::values, Cbase::POSITION>}.
template <class C>
struct Attribute {
    int32_t aid;
    QelData C::*member = nullptr;
    QelData& (*element)(C&) = nullptr;

    constexpr Attribute(int32_t a, QelData C::*m) : aid(a), member(m) {}
    constexpr Attribute(int32_t a, QelData& (*e)(C&)) : aid(a), element(e) {}
    QelData& Of(C& c) const { return element ? element(c) : c.*member; }
};

namespace detail {
template <class P>
struct MemberArray;
template <class B, size_t N>
struct MemberArray<QelData (B::*)[N]> {
    using Owner = B;
    static constexpr size_t size = N;
};
}  // namespace detail

// Element I of the member array A of class C or of one of its bases.
template <auto A, int32_t I, class C>
    requires std::is_base_of_v<typename detail::MemberArray<decltype(A)>::Owner, C>
QelData& At(C& c) {
    static_assert(I >= 0 && static_cast<size_t>(I) < detail::MemberArray<decltype(A)>::size, "position outside the array");
    return (c.*A)[I];
}

enum class ChangeMessage : uint8_t {
    FromStoringLevel,        // the level that stores a kind-3 attribute posts the message
    OnlyWithOnValueChanged,  // ... but only a level with an OnValueChanged of its own
    Never,
};

enum class StartLogicRule : uint8_t {
    RearmRunning,  // StartLogic re-arms an entry whose timer runs; an idle one is left alone
    StartIdle,     // StartLogic starts an idle entry; a running one is left alone
};

struct Options {
    ChangeMessage changeMessage = ChangeMessage::FromStoringLevel;
    StartLogicRule startLogic = StartLogicRule::RearmRunning;
    // Identifier records the level owns from index 0, read or not: Init fails on a shorter table.
    int32_t tableShare = 0;
};

template <class C>
struct LevelInfo {
    int32_t kidIndex;
    std::span<const Entry> entries;
    std::span<const Attribute<C>> attributes;
    Options options{};
};

// The level block that follows the base part of every level.
struct QEL_EXPORT LevelBlock {
    int32_t firstLogic = 0;
    int32_t firstVariable = 0;
    int32_t firstExperience = 0;
    T_IDINFO* idInfo = nullptr;
    int32_t idInfoCount = 0;
    LpiBinding* binding;
    bool bound = false;  // result of this level's load function

    explicit LevelBlock(LpiBinding& b) : binding(&b) {}
    LevelBlock(const LevelBlock& o);             // own identifier-table copy, own binding use
    LevelBlock& operator=(const LevelBlock& o);  // own copy; keeps this level's binding use
    ~LevelBlock();

    void CopyTable(int32_t count, const T_IDINFO* table);
    // The identifier at a table index; indexes outside the table read as the no-id value.
    int32_t Id(int32_t index) const {
        return (idInfo && index >= 0 && index < idInfoCount) ? idInfo[index].id : kNoId;
    }
};

// Marks an argument slot whose value is copied back into the variable after the call.
struct InOut {
    QelData& ref;
    explicit InOut(QelData& r) : ref(r) {}
};

// Trampoline of a script method: calls it through the virtual table.
template <class C, bool (C::*M)(_UNIPARAM*)>
bool Trampoline(CElementLogique* element, _UNIPARAM* p) {
    return (static_cast<C*>(element)->*M)(p);
}

namespace detail {

template <class T>
QelData ToArg(T&& v) {
    if constexpr (std::is_same_v<std::remove_cvref_t<T>, InOut>)
        return v.ref;
    else if constexpr (std::is_arithmetic_v<std::remove_cvref_t<T>>)
        return QelData(static_cast<double>(v));
    else
        return QelData(std::forward<T>(v));
}

template <class T>
void CopyBack(QelData& slot, T&& v) {
    if constexpr (std::is_same_v<std::remove_cvref_t<T>, InOut>) v.ref = std::move(slot);
}

template <class... A, size_t... I>
void CopyBackAll(QelData* argv, std::index_sequence<I...>, A&&... args) {
    (CopyBack(argv[I], std::forward<A>(args)), ...);
}

}  // namespace detail

// One call of an entry point in the uniform form. An entry point that did not bind is skipped.
template <class N, class... A>
void CallLpi(const LpiBinding& binding, CElementLogique* self, N, A&&... args) {
    static_assert(N::argc >= 0, "this entry point is bound but never called");
    static_assert(sizeof...(A) == static_cast<size_t>(N::argc), "wrong argument count for this entry point");
    T_LPIPROC proc = binding.Proc(N::id);
    if (!proc) return;
    if constexpr (sizeof...(A) == 0) {
        proc(0, nullptr, 0, self, -1);
    } else {
        QelData argv[sizeof...(A)] = {detail::ToArg(args)...};
        proc(N::argc, argv, 0, self, -1);
        detail::CopyBackAll(argv, std::index_sequence_for<A...>{}, std::forward<A>(args)...);
    }
}

}  // namespace qel

#define QEL_ENTRY(C, Method, keyIndex) \
    qel::Entry { &qel::Trampoline<C, &C::Method>, keyIndex }

#define QEL_LEVEL_COMMON_(C, B)                                                                 \
public:                                                                                         \
    using QelSelf = C;                                                                          \
    using QelBase = B;                                                                          \
    qel::LevelBlock qelLevel_{QelLpiBinding()};                                                 \
    static const qel::LevelInfo<C> kLevel;                                                      \
    static qel::LpiBinding& QelLpiBinding();                                                    \
    explicit C(CSurface* surface);                                                              \
    ~C() override;                                                                              \
    bool Init(int32_t count, T_IDINFO* table) override;                                         \
    bool Quit() override;                                                                       \
    bool Activate(int32_t flags) override;                                                      \
    bool SetValue(QelData attribute, QelData value) override;                                   \
    bool GetValue(QelData attribute, QelData& result) override;                                 \
    bool SetMinValue(QelData attribute, double bound) override;                                 \
    bool GetMinValue(QelData attribute, QelData& result) override;                              \
    bool SetMaxValue(QelData attribute, double bound) override;                                 \
    bool GetMaxValue(QelData attribute, QelData& result) override;                              \
    bool ExecuteMethode(uint32_t key, _UNIPARAM* p) override;                                   \
    bool GetVariable(int32_t index, int32_t& attribute, QelData& value) override;               \
    bool GetExperienceAID(int32_t index, int32_t& attribute) override;                          \
    int32_t GetKid() override;                                                                  \
    uint8_t GetType() override;                                                                 \
    tRef StartLogic(int32_t key, uint32_t period, uint32_t count);                              \
    /* add this level's entries and change handler, or its attributes, then its base's */    \
    void QelIndexLevels(qel::KeyIndex& keys);                                                   \
    static void QelIndexAttributes(CElementLogique* element, qel::AttributeIndex& index);       \
    bool StopLogic(int32_t key);                                                                \
    bool StopLogic(tRef ref);                                                                   \
    /* script helpers */                                                                        \
    template <class N, class... A>                                                              \
    void lpi(N name, A&&... args) {                                                             \
        qel::CallLpi(QelLpiBinding(), this, name, std::forward<A>(args)...);                    \
    }                                                                                           \
    int32_t id(int32_t index) const { return qelLevel_.Id(index); }                             \
    QelData key(int32_t index) const { return QelData(qelLevel_.Id(index), IDT_KID); }          \
    /* the module library's own generator (tests may seed it) and one draw from it */          \
    static qel::Random15& QelRandom();                                                          \
    static double Random100();

// A class level whose elements are never copied.
#define QEL_LEVEL(C, B)        \
    QEL_LEVEL_COMMON_(C, B)    \
    C(const C&) = delete;      \
    C& operator=(const C&) = delete;

// A class level with a deep copy: own entry table, own identifier-table copies, own binding use.
#define QEL_COPYABLE_LEVEL(C, B) \
    QEL_LEVEL_COMMON_(C, B)      \
    C(const C& other);           \
    C& operator=(const C& other);

// The level's entry and attribute tables as static members of its class, declared after
// QEL_LEVEL and defined in the level's source file. Names in those definitions are looked up and
// access-checked in the class's scope, so the tables can name protected members: the level's
// own, and a base level's through this class (&C::member, &qel::At<&C::values, C::POSITION>).
//   const qel::Entry C::kEntries[] = {QEL_ENTRY(C, Go, 3)};
//   const qel::Attribute<C> C::kAttributes[] = {{qel::aid::AID_ACTION, &C::action}};
//   const qel::LevelInfo<C> C::kLevel{.kidIndex = 4, .entries = kEntries, .attributes = kAttributes};
#define QEL_LEVEL_TABLES()              \
    static const qel::Entry kEntries[]; \
    static const qel::Attribute<QelSelf> kAttributes[];

#include "qel/level_ops.h"
