// Help requests: one decision matrix per help context, and the knowledge dialog.
#include "situation_log.h"
#include "situation_values.h"

using C = Csituation_log;
using namespace qel::lpi;
using namespace situation;

namespace {
// Answers a help request by evaluating the matrix that belongs to the current help context.
// AppelALaide clears helpEntry, runs one of six matrices through RunHelpMatrix and opens the
// knowledge dialog if an entry is left. An unknown context leaves the entry at 0, so no dialog
// appears.
constexpr int32_t kHelpTitleText = 20059;
}  // namespace

bool C::AppelALaide(_UNIPARAM*) {
    if (!surface) return false;
    helpEntry = QelData(0.0);
    switch (Case(helpContext)) {
        case 0: MatAide1(nullptr); break;
        case 1: MatAide2(nullptr); break;
        case 2: MatAide3(nullptr); break;
        case 3: MatAide4(nullptr); break;
        case 4: MatAide5(nullptr); break;
        case 5: MatAide6(nullptr); break;
        default: break;
    }
    if (!Is(helpEntry, 0)) {
        lpi(KNOWLEDGEINITDIALOG);
        lpi(KNOWLEDGESETTITLE, kHelpTitleText);
        lpi(KNOWLEDGESETDATA, NoId(), helpEntry);
        lpi(KNOWLEDGESHOWDIALOG);
    }
    return true;
}

// The member is typed as a matrix just for the evaluation and gets its neutral type back at the
// end, so the two SetType calls belong together.
void C::RunHelpMatrix(QelData& matrix) {
    matrix.SetType(QelData::TYPE_MATRIX, 1);
    lpi(ADDROW, qel::InOut(matrix), 2, 0, 1);
    lpi(EVALMATRIX, matrix, 2, qel::InOut(helpMatrixResult));
    // A result of 1 cancels the help entry, which keeps AppelALaide from opening the dialog.
    if (Case(helpMatrixResult) == 1) helpEntry = QelData(0.0);
    matrix.SetType(0, -1);
}

bool C::MatAide1(_UNIPARAM*) {
    if (!surface) return false;
    RunHelpMatrix(helpMatrix1);
    return true;
}
bool C::MatAide2(_UNIPARAM*) {
    if (!surface) return false;
    RunHelpMatrix(helpMatrix2);
    return true;
}
bool C::MatAide3(_UNIPARAM*) {
    if (!surface) return false;
    RunHelpMatrix(helpMatrix3);
    return true;
}
bool C::MatAide4(_UNIPARAM*) {
    if (!surface) return false;
    RunHelpMatrix(helpMatrix4);
    return true;
}
bool C::MatAide5(_UNIPARAM*) {
    if (!surface) return false;
    RunHelpMatrix(helpMatrix5);
    return true;
}
bool C::MatAide6(_UNIPARAM*) {
    if (!surface) return false;
    RunHelpMatrix(helpMatrix6);
    return true;
}
