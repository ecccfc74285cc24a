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

// A value a routine works on: a member of the creature's class, or one its accessor reaches, for
// a character whose values live in an array of its base (&qel::At<&C::etreMember, C::draw>).
template <class C>
class Slot {
public:
    constexpr Slot() = default;
    constexpr Slot(QelData C::*m) : member_(m) {}
    constexpr Slot(QelData& (*element)(C&)) : element_(element) {}
    QelData& operator()(C& c) const { return element_ ? element_(c) : c.*member_; }
    QelData* In(C& c) const { return element_ || member_ ? &(*this)(c) : nullptr; }

private:
    QelData C::*member_ = nullptr;
    QelData& (*element_)(C&) = nullptr;
};

template <class C>
struct Face {
    int32_t firstKey;          // identifier index of CligneOeil; the other five follow it
    Slot<C> expressions;   // the expression pile: entry 9 is the blink
    Slot<C> blinkRest;     // the eyes' resting weight in hundredths (AID_1_302)
    Slot<C> blinkDraw;     // the draw of the last blink
    Slot<C> blinkEndKey;   // the closing blink's end method
    Slot<C> exprId;        // the expression handed to STARTEXPR
    Slot<C> exprHandle;    // STARTEXPR's handle, shared by blinks and expressions
    Slot<C> weight;        // the expression's weight; 0: none shown or under way
    Slot<C> index;         // the entry chosen
    Slot<C> shownIndex;    // the entry shown, for its return
    Slot<C> hold;          // ms the expression is held
    Slot<C> blendTime;     // duration of the blend under way
    Slot<C> excitement;    // read only
    Slot<C> floorResult;   // FLOOR's result slot
    Slot<C> draw;          // a scratch value for the choice's draw
    Slot<C> holdSlot;      // by-reference slot of the hold timer
    Slot<C> entryFloor{};  // where FLOOR rounds the chosen entry down, for the Zeda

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
    f.blinkDraw(self) = QelData(C::Random100());
    if (!(f.blinkDraw(self) < QelData(kBlinkChance))) return true;
    f.blinkEndKey(self) = self.key(f.SortieKey());
    f.expressions(self).PileEntry(kBlinkExpression, f.exprId(self));
    self.lpi(qel::lpi::STARTEXPR, f.exprId(self), f.blinkRest(self) / QelData(100.0), 1, kBlinkTime,
             qel::InOut(f.exprHandle(self)), f.blinkEndKey(self));
    return true;
}

template <class C>
bool SortieCligneOeil(C& self, const Face<C>& f) {
    if (!self.surface) return false;
    f.expressions(self).PileEntry(kBlinkExpression, f.exprId(self));
    self.lpi(qel::lpi::STARTEXPR, f.exprId(self), 1, f.blinkRest(self) / QelData(100.0), kBlinkTime,
             qel::InOut(f.exprHandle(self)), QelData());
    return true;
}

// Raises the chosen expression from 0 to its weight; its end holds it.
template <class C>
void RaiseExpression(C& self, const Face<C>& f) {
    TakeEntry(self, f.expressions(self), f.index(self), f.exprId(self), f.entryFloor.In(self));
    DrawBlendTime<C>(f.blendTime(self));
    self.lpi(qel::lpi::STARTEXPR, f.exprId(self), 0, f.weight(self), f.blendTime(self), qel::InOut(f.exprHandle(self)),
             self.key(f.FinExpressionKey()));
    f.shownIndex(self) = f.index(self);
}

// An expression chosen by the whole excitement: a row for each of 4 to 7, then one for any other.
struct ExpressionRow {
    double index, weight;
};
inline constexpr ExpressionRow kCompanionExpressions[5] = {{6, 0.5}, {3, 1}, {3, 1}, {7, 0.5}, {2, 0.5}};
inline constexpr ExpressionRow kPibuoExpressions[5] = {{8, 0.5}, {2, 1}, {3, 1}, {7, 0.5}, {2, 0.5}};

template <class C>
void ChooseByExcitement(C& self, const Face<C>& f, const ExpressionRow (&rows)[5]) {
    self.lpi(qel::lpi::FLOOR, f.excitement(self), qel::InOut(f.floorResult(self)));
    const int32_t k = qel::Case(f.floorResult(self));
    const ExpressionRow& row = (k >= 4 && k <= 7) ? rows[k - 4] : rows[4];
    f.index(self) = QelData(row.index);
    f.weight(self) = QelData(row.weight);
}

// The expression of a companion or a Zeda: below an excitement of 4 entry 4 at a drawn weight of
// 0.3 to 0.8 held 500 ms, else by the whole excitement (4: entry 6 at 0.5, 5 and 6: entry 3 at 1,
// 7: entry 7 at 0.5, 8: entry 2 at 0.5) held 3333 ms. A companion's own run first leaves a face
// that is not neutral alone (checkWeight); the Zeda's tick makes that test itself.
template <class C>
bool Expression(C& self, const Face<C>& f, bool checkWeight) {
    if (!self.surface) return false;
    if (checkWeight && !(f.weight(self) == QelData(0.0))) return true;
    f.draw(self) = QelData(C::Random100());
    f.weight(self) = QelData(0.3) + f.draw(self) / QelData(200.0);
    f.hold(self) = QelData(kExcitedHold);
    if (f.excitement(self) < QelData(4.0)) {
        f.hold(self) = QelData(kCalmHold);
        f.index(self) = QelData(4.0);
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
    f.draw(self) = QelData(C::Random100());
    f.hold(self) = QelData(kCalmHold);
    ChooseByExcitement(self, f, kPibuoExpressions);
    RaiseExpression(self, f);
    return true;
}

// The end of the rise: the return runs after the hold.
template <class C>
bool FinExpression(C& self, const Face<C>& f) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STARTLOGIC, self.key(f.RetourKey()), f.hold(self), -1, qel::InOut(f.holdSlot(self)));
    return true;
}

// Blends the shown expression back to 0, once per hold (it stops its own timer); the end of the
// blend marks the face neutral (FinRetourExpression: EndFlag on the weight).
template <class C>
bool RetourExpression(C& self, const Face<C>& f) {
    if (!self.surface) return false;
    self.lpi(qel::lpi::STOPLOGIC, self.key(f.RetourKey()));
    f.expressions(self).PileEntry(qel::Floor(f.shownIndex(self)), f.exprId(self));
    DrawBlendTime<C>(f.blendTime(self));
    self.lpi(qel::lpi::STARTEXPR, f.exprId(self), f.weight(self), 0, f.blendTime(self), qel::InOut(f.exprHandle(self)),
             self.key(f.FinRetourKey()));
    return true;
}

}  // namespace qel::shared
