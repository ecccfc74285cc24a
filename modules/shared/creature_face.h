#pragma once
// The face of the creatures: a blink now and then, and one facial expression at a time chosen by
// the creature's excitement, raised, held, blended out and marked done. Every module with such a
// face holds the six routines with its own members; their keys stand at six consecutive
// identifier indexes (CligneOeil, SortieCligneOeil, Expression, FinExpression, RetourExpression,
// FinRetourExpression) and the expressions are entries of the pile its species activation filled.
// The companions and the Zeda choose with Expression, the Pibuos with PibuoExpression; every
// number is the same in every module that holds a routine.
//
//   constexpr qel::shared::Face<C> kFace{.firstKey = C::kCligneOeil, .expressions = &C::AID_4_343, ...};
//   bool C::CligneOeil(_UNIPARAM*) { return qel::shared::CligneOeil(*this, kFace); }
//   bool C::FinRetourExpression(_UNIPARAM*) { return qel::shared::EndFlag(*this, exprWeight); }
#include <cstdint>

#include "QelData.h"
#include "creature_walk.h"
#include "qel/level.h"
#include "qel/values.h"

namespace qel::shared {

template <class C>
struct Face {
    int32_t firstKey;          // identifier index of CligneOeil; the other five follow it
    QelData C::*expressions;   // the expression pile: entry 9 is the blink
    QelData C::*blinkRest;     // the eyes' resting weight in hundredths (AID_1_302)
    QelData C::*blinkDraw;     // the draw of the last blink
    QelData C::*blinkEndKey;   // the closing blink's end method
    QelData C::*exprId;        // the expression handed to STARTEXPR
    QelData C::*exprHandle;    // STARTEXPR's handle, shared by blinks and expressions
    QelData C::*weight;        // the expression's weight; 0: none shown or under way
    QelData C::*index;         // the entry chosen
    QelData C::*shownIndex;    // the entry shown, for its return
    QelData C::*hold;          // ms the expression is held
    QelData C::*blendTime;     // duration of the blend under way
    QelData C::*excitement;    // read only
    QelData C::*floorResult;   // FLOOR's result slot
    QelData C::*draw;          // a scratch value for the choice's draw
    QelData C::*holdSlot;      // by-reference slot of the hold timer
    QelData C::*entryFloor = nullptr;  // where FLOOR rounds the chosen entry down, for the Zeda

    int32_t Key(int32_t k) const { return firstKey + k; }
    int32_t SortieKey() const { return Key(1); }
    int32_t FinExpressionKey() const { return Key(3); }
    int32_t RetourKey() const { return Key(4); }
    int32_t FinRetourKey() const { return Key(5); }
};

inline constexpr int32_t kBlinkExpression = 9;
inline constexpr double kBlinkChance = 50;   // a draw below it blinks
inline constexpr double kBlinkTime = 0.4;    // each way
inline constexpr double kCalmHold = 500;     // ms an expression of a calm creature, or of a Pibuo, is held
inline constexpr double kExcitedHold = 3333;

// A blend time of 0.2 to about 0.867, drawn.
template <class C>
void DrawBlendTime(QelData& blend) {
    blend = QelData(C::Random100());
    blend = QelData(0.2) + blend / QelData(150.0);
}

// Closes the eyes half of the time; the closing blend's end opens them again.
template <class C>
bool CligneOeil(C& self, const Face<C>& f) {
    if (!self.surface) return false;
    self.*f.blinkDraw = QelData(C::Random100());
    if (!(self.*f.blinkDraw < QelData(kBlinkChance))) return true;
    self.*f.blinkEndKey = self.key(f.SortieKey());
    (self.*f.expressions).PileEntry(kBlinkExpression, self.*f.exprId);
    self.lpi(qel::lpi::STARTEXPR, self.*f.exprId, self.*f.blinkRest / QelData(100.0), 1, kBlinkTime,
             qel::InOut(self.*f.exprHandle), self.*f.blinkEndKey);
    return true;
}

template <class C>
bool SortieCligneOeil(C& self, const Face<C>& f) {
    if (!self.surface) return false;
    (self.*f.expressions).PileEntry(kBlinkExpression, self.*f.exprId);
    self.lpi(qel::lpi::STARTEXPR, self.*f.exprId, 1, self.*f.blinkRest / QelData(100.0), kBlinkTime,
             qel::InOut(self.*f.exprHandle), QelData());
    return true;
}

// Raises the chosen expression from 0 to its weight; its end holds it.
template <class C>
void RaiseExpression(C& self, const Face<C>& f) {
    TakeEntry(self, self.*f.expressions, self.*f.index, self.*f.exprId, f.entryFloor);
    DrawBlendTime<C>(self.*f.blendTime);
    self.lpi(qel::lpi::STARTEXPR, self.*f.exprId, 0, self.*f.weight, self.*f.blendTime, qel::InOut(self.*f.exprHandle),
             self.key(f.FinExpressionKey()));
    self.*f.shownIndex = self.*f.index;
}

// An expression chosen by the whole excitement: a row for each of 4 to 7, then one for any other.
struct ExpressionRow {
    double index, weight;
};
inline constexpr ExpressionRow kCompanionExpressions[5] = {{6, 0.5}, {3, 1}, {3, 1}, {7, 0.5}, {2, 0.5}};
inline constexpr ExpressionRow kPibuoExpressions[5] = {{8, 0.5}, {2, 1}, {3, 1}, {7, 0.5}, {2, 0.5}};

template <class C>
void ChooseByExcitement(C& self, const Face<C>& f, const ExpressionRow (&rows)[5]) {
    self.lpi(qel::lpi::FLOOR, self.*f.excitement, qel::InOut(self.*f.floorResult));
    const int32_t k = qel::Case(self.*f.floorResult);
    const ExpressionRow& row = (k >= 4 && k <= 7) ? rows[k - 4] : rows[4];
    self.*f.index = QelData(row.index);
    self.*f.weight = QelData(row.weight);
}

// The expression of a companion or a Zeda: below an excitement of 4 entry 4 at a drawn weight of
// 0.3 to 0.8 held 500 ms, else by the whole excitement (4: entry 6 at 0.5, 5 and 6: entry 3 at 1,
// 7: entry 7 at 0.5, 8: entry 2 at 0.5) held 3333 ms. A companion's own run first leaves a face
// that is not neutral alone (checkWeight); the Zeda's tick makes that test itself.
template <class C>
bool Expression(C& self, const Face<C>& f, bool checkWeight) {
    if (!self.surface) return false;
    if (checkWeight && !(self.*f.weight == QelData(0.0))) return true;
    self.*f.draw = QelData(C::Random100());
    self.*f.weight = QelData(0.3) + self.*f.draw / QelData(200.0);
    self.*f.hold = QelData(kExcitedHold);
    if (self.*f.excitement < QelData(4.0)) {
        self.*f.hold = QelData(kCalmHold);
        self.*f.index = QelData(4.0);
    } else {
        ChooseByExcitement(self, f, kCompanionExpressions);
    }
    RaiseExpression(self, f);
    return true;
}

// The Pibuo's expression, which its tick runs whenever the face is neutral: by the whole
// excitement (4: entry 8 at 0.5, 5: entry 2 at 1, 6: entry 3 at 1, 7: entry 7 at 0.5, any other:
// entry 2 at 0.5), always held 500 ms. Its first draw is made and not used.
template <class C>
bool PibuoExpression(C& self, const Face<C>& f) {
    if (!self.surface) return false;
    self.*f.draw = QelData(C::Random100());
    self.*f.hold = QelData(kCalmHold);
    ChooseByExcitement(self, f, kPibuoExpressions);
    RaiseExpression(self, f);
    return true;
}

// The end of the rise: the return runs after the hold.
template <class C>
bool FinExpression(C& self, const Face<C>& f) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STARTLOGIC, self.key(f.RetourKey()), self.*f.hold, -1, qel::InOut(self.*f.holdSlot));
    return true;
}

// Blends the shown expression back to 0, once per hold (it stops its own timer); the end of the
// blend marks the face neutral (FinRetourExpression: EndFlag on the weight).
template <class C>
bool RetourExpression(C& self, const Face<C>& f) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(f.RetourKey()));
    (self.*f.expressions).PileEntry(qel::Floor(self.*f.shownIndex), self.*f.exprId);
    DrawBlendTime<C>(self.*f.blendTime);
    self.lpi(qel::lpi::STARTEXPR, self.*f.exprId, self.*f.weight, 0, self.*f.blendTime, qel::InOut(self.*f.exprHandle),
             self.key(f.FinRetourKey()));
    return true;
}

}  // namespace qel::shared
