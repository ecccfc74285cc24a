#pragma once
// The script lists of the creature modules on the room base. A creature names its script methods
// once, in slot order, as an X-macro list; the list gives the class its declarations, the named
// identifier indexes of their keys (from index 2, after the room base's two) and its entry table:
//
//   #define CMINE_SCRIPTS(X) X(ZedaActivate) X(OnLoadPerso) QEL_CREATURE_FACE_SCRIPTS(X) X(OnLoad)
//   enum Index : int32_t { kBaseIndexes = CTracker_log::kKind, CMINE_SCRIPTS(QEL_CREATURE_SCRIPT_INDEX) kKind };
//   CMINE_SCRIPTS(QEL_SCRIPT_DECLARE)
//   const qel::Entry C::kEntries[] = {CMINE_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};  // with C the class
#include "qel/script_list.h"

// The face's six routines, in the order every creature holds them (creature_face.h).
#define QEL_CREATURE_FACE_SCRIPTS(X) \
    X(CligneOeil) X(SortieCligneOeil) X(Expression) X(FinExpression) X(RetourExpression) X(FinRetourExpression)

#define QEL_CREATURE_SCRIPT_INDEX(name) k##name,
#define QEL_CREATURE_SCRIPT_ENTRY(name) QEL_ENTRY(C, name, C::k##name),
