#include "qeltest_scene.h"

#include "exit_questions.h"

using namespace qel::lpi;
using C = Cqeltest_scene;
namespace shared = qel::shared;

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, QuestionSortir, C::kQuestionSortir),
    QEL_ENTRY(C, Sortir, C::kSortir),
    QEL_ENTRY(C, SortirFixe, C::kSortirFixe),
    QEL_ENTRY(C, LanceRejouer, C::kLanceRejouer),
    QEL_ENTRY(C, Rejouer, C::kRejouer),
};
const qel::Attribute<C> C::kAttributes[] = {
    {qel::aid::AID_RANKING, &C::exitCodes},
};
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes};
QEL_DEFINE_LEVEL(Cqeltest_scene)
QEL_MODULE(qeltest_scene, Cqeltest_scene, ASKQUESTION, QELLOGTOASP, STOPLOGIC)

void C::InitialValues() {
    exitValue = QelData(0.0);
}

bool C::QuestionSortir(_UNIPARAM*) { return shared::QuestionSortir(*this, kExitQuestion, kSortir); }
bool C::Sortir(_UNIPARAM* p) {
    return shared::Sortir(*this, p, [this] {
        exitCodes.PileEntry(1, exitValue);
        return exitValue;
    });
}
bool C::SortirFixe(_UNIPARAM* p) { return shared::Sortir(*this, p, kFixedExitValue); }
bool C::LanceRejouer(_UNIPARAM*) { return shared::LanceRejouer(*this, kLanceRejouer, kRejouer); }
bool C::Rejouer(_UNIPARAM* p) { return shared::Rejouer(*this, p, kReplayNo, kReplayYes); }
