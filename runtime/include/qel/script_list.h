#pragma once
// A long list of script methods written once, as an X-macro list in slot order:
//
//   #define CMINE_SCRIPTS(X) X(Prendre) X(Analyser) X(OnLoad)
//   class QEL_EXPORT Cmine : public CElementLogique {
//       QEL_LEVEL(Cmine, CElementLogique)
//   public:
//       CMINE_SCRIPTS(QEL_SCRIPT_DECLARE)
//   };
//
// and in the source file, with `using C = Cmine;` in scope:
//
//   constexpr T_TRAMPOLINE kScripts[] = {CMINE_SCRIPTS(QEL_SCRIPT_TRAMPOLINE)};
//   constexpr auto kEntries = qel::SequentialEntries(kScripts, 3);  // keys at indexes 3, 4, 5
//   CMINE_SCRIPTS(QEL_SCRIPT_EMPTY)
#include <array>
#include <cstddef>

#include "qel/level.h"

#define QEL_SCRIPT_DECLARE(name) virtual bool name(_UNIPARAM* p);
#define QEL_SCRIPT_TRAMPOLINE(name) &qel::Trampoline<C, &C::name>,
// A script method that only tells whether the element stands on a surface.
#define QEL_SCRIPT_EMPTY(name) \
    bool C::name(_UNIPARAM*) { return surface != nullptr; }

namespace qel {

// The entries of scripts in list order, keyed at consecutive identifier indexes from `first`.
template <size_t N>
constexpr std::array<Entry, N> SequentialEntries(const T_TRAMPOLINE (&scripts)[N], int32_t first) {
    std::array<Entry, N> entries{};
    for (size_t i = 0; i < N; ++i) entries[i] = Entry{scripts[i], first + static_cast<int32_t>(i)};
    return entries;
}

}  // namespace qel
