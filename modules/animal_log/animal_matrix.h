#pragma once
// One decision of a creature script: a fresh matrix in the script's own member, rows added
// while their condition holds, one evaluation into the shared result, the matrix cleared
// again whichever branch runs.
#include "animal_log.h"

class AnimalDecision {
public:
    AnimalDecision(Canimal_log& c, QelData& matrix, int32_t choices) : c_(c), matrix_(matrix) {
        matrix_.SetType(QelData::TYPE_MATRIX, choices);
    }
    AnimalDecision(const AnimalDecision&) = delete;
    AnimalDecision& operator=(const AnimalDecision&) = delete;
    ~AnimalDecision() { matrix_.SetType(0, -1); }

    void Row(double choice, const QelData& weight, bool when = true) {
        if (when) c_.lpi(qel::lpi::ADDROW, qel::InOut(matrix_), 2, choice, weight);
    }
    // The chosen choice plus one, truncated; what the branches switch on.
    int32_t Evaluate() {
        c_.lpi(qel::lpi::EVALMATRIX, matrix_, 2, qel::InOut(c_.matrixChoice));
        return Canimal_log::Whole(c_.matrixChoice);
    }

private:
    Canimal_log& c_;
    QelData& matrix_;
};
