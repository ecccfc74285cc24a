#pragma once
// A small scene built only for the tests of the shared scene routines: it holds the exit and
// replay questions with constants of its own, as a scene module does.
#include "qel/aids.h"
#include "qel/level.h"

class QEL_EXPORT Cqeltest_scene : public CElementLogique {
    QEL_LEVEL(Cqeltest_scene, CElementLogique)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kQuestionSortir = 1,
        kSortir,
        kSortirFixe,
        kLanceRejouer,
        kRejouer,
        kKind,
        kTable,
    };
    // This scene's own constants, distinct from every scene that holds the routines.
    static constexpr int32_t kExitQuestion = 2707;
    static constexpr double kFixedExitValue = 22, kReplayNo = 7, kReplayYes = 74;

    // Exit and replay questions.
    virtual bool QuestionSortir(_UNIPARAM* p);
    virtual bool Sortir(_UNIPARAM* p);      // reports entry 1 of exitCodes, kept in exitValue
    virtual bool SortirFixe(_UNIPARAM* p);  // reports kFixedExitValue
    virtual bool LanceRejouer(_UNIPARAM* p);
    virtual bool Rejouer(_UNIPARAM* p);

    void InitialValues();

    QelData exitCodes;  // AID_RANKING
    QelData exitValue;
};
