#pragma once
// A long list of script methods written once, as an X-macro list in slot order:
//
//   #define CMINE_SCRIPTS(X) X(Prendre) X(Analyser) X(OnLoad)
//   class QEL_EXPORT Cmine : public CElementLogique {
//       QEL_LEVEL(Cmine, CElementLogique)
//       QEL_LEVEL_TABLES()
//   public:
//       enum Index : int32_t { kFirstScript = 3, ... };  // the first script's key index
//       CMINE_SCRIPTS(QEL_SCRIPT_DECLARE)
//   };
//
// and in the source file, with `using C = Cmine;` in scope, the entries keyed at consecutive
// identifier indexes from C::kFirstScript (here 3, 4, 5):
//
//   enum : int32_t { CMINE_SCRIPTS(QEL_SCRIPT_PLACE) };
//   static_assert(QEL_SCRIPT_KEY(OnLoad) == C::kOnLoad);  // a named key checked against the list
//   const qel::Entry C::kEntries[] = {CMINE_SCRIPTS(QEL_SCRIPT_ENTRY)};
//   CMINE_SCRIPTS(QEL_SCRIPT_EMPTY)
#include "qel/level.h"

#define QEL_SCRIPT_DECLARE(name) virtual bool name(_UNIPARAM* p);
// The place of a script in the list, from 0, and the index of its key.
#define QEL_SCRIPT_PLACE(name) kScriptPlace_##name,
#define QEL_SCRIPT_KEY(name) (int32_t{C::kFirstScript} + kScriptPlace_##name)
#define QEL_SCRIPT_ENTRY(name) QEL_ENTRY(C, name, QEL_SCRIPT_KEY(name)),
// A script method that only tells whether the element stands on a surface.
#define QEL_SCRIPT_EMPTY(name) \
    bool C::name(_UNIPARAM*) { return surface != nullptr; }
// A base's script method that a derived level gives a body of its own.
#define QEL_SCRIPT_OVERRIDE(name) bool name(_UNIPARAM* p) override;
