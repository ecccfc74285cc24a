// Species activation, the random draw and the pile iterators.
#include <cstdlib>

#include "animal_log.h"
#include "content_search.h"
#include "creature_body.h"

using namespace qel::lpi;
using C = Canimal_log;

namespace {
namespace qs = qel::shared;

struct Species {
    int32_t block;
    qs::BodyBlock layout;  // the Zidada's block is one identifier short
    double parts[3];
};
// The position in this table is the index the Activate methods pass, so the rows must keep their
// order. Code 92 in RunSpecies leads to row 0 and 99 to row 7.
constexpr Species kSpecies[8] = {
    {C::kGromBlock, qs::BodyBlock::Full, {28, 27, 24}},       {C::kZedaBlock, qs::BodyBlock::Full, {19, 18, 17}},
    {C::kRurudizeBlock, qs::BodyBlock::Full, {22, 21, 19}},   {C::kDavudevoBlock, qs::BodyBlock::Full, {31, 30, 25}},
    {C::kDuraravaruBlock, qs::BodyBlock::Full, {22, 21, 18}}, {C::kDudivoziBlock, qs::BodyBlock::Full, {27, 26, 19}},
    {C::kVarurovBlock, qs::BodyBlock::Full, {8, 7, 5}},       {C::kZidadaBlock, qs::BodyBlock::Short, {32, 31, 28}},
};

// Adds the species' entries to the end of four piles without clearing them, so a second activation
// adds its part numbers again. The index is used unchecked and must be 0 to 7.
bool ActivateSpecies(C& c, int species) {
    if (!c.surface) return false;
    const Species& s = kSpecies[species];
    qs::AppendBody(c, c.AID_4_542, qs::kBodyAnimations, s.block, s.layout);
    qs::AppendBody(c, c.AID_4_343, qs::kBodyExpressions, s.block, s.layout);
    qs::AppendBody(c, c.AID_4_578, qs::kBodyParts, s.block, s.layout);
    for (double part : s.parts) c.AID_4_353.PileAppend(QelData(part));
    return true;
}
}  // namespace

bool C::GromActivate(_UNIPARAM*) { return ActivateSpecies(*this, 0); }
bool C::ZedaActivate(_UNIPARAM*) { return ActivateSpecies(*this, 1); }
bool C::RurudizeActivate(_UNIPARAM*) { return ActivateSpecies(*this, 2); }
bool C::DavudevoActivate(_UNIPARAM*) { return ActivateSpecies(*this, 3); }
bool C::DuraravaruActivate(_UNIPARAM*) { return ActivateSpecies(*this, 4); }
bool C::DudivoziActivate(_UNIPARAM*) { return ActivateSpecies(*this, 5); }
bool C::GriffonActivate(_UNIPARAM*) { return ActivateSpecies(*this, 6); }
bool C::ZidadaActivate(_UNIPARAM*) { return ActivateSpecies(*this, 7); }

// False can mean either an unknown code or a missing surface, since the activation returns false
// for the latter.
bool C::RunSpecies(int32_t code) {
    switch (code) {
        case 92: return GromActivate(nullptr);
        case 93: return ZedaActivate(nullptr);
        case 94: return RurudizeActivate(nullptr);
        case 95: return DavudevoActivate(nullptr);
        case 96: return DuraravaruActivate(nullptr);
        case 97: return DudivoziActivate(nullptr);
        case 98: return GriffonActivate(nullptr);
        case 99: return ZidadaActivate(nullptr);
        default: return false;
    }
}

// The draw stays in randomValue until the next call, which lets a matrix compare several rows with
// the same number.
bool C::randomize(_UNIPARAM*) {
    if (!surface) return false;
    randomValue.SetDoubleValue(Random100());
    return true;
}

// ---- iterators: the element arrives as value [0]

void C::KindsOf(const QelData& element) { lpi(TYPEOBJET, element, qel::InOut(tempValue), qel::InOut(tempValue2)); }

// An element matches through either of its two kinds. The test overwrites tempValue and
// tempValue2, so callers must not keep anything there across it.
bool C::IsKind(const QelData& element) {
    KindsOf(element);
    return tempValue == findKind || tempValue2 == findKind;
}

// The caller sets bestValue and foundObject before the walk. Only a strictly greater value
// replaces the best, so with 3, 7, 7 and a start of 0 the first 7 is kept. Empty values are
// skipped.
bool C::IterMaxAID(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& e = qel::Arg(p, 0);
    tempValue = Get(e, findAttribute.GetAID());
    if (!tempValue.IsEmpty() && tempValue > bestValue) {
        foundObject = e;
        bestValue = tempValue;
    }
    return true;
}

// The sum builds up in tempValue, which the caller must set to its starting value; each element's
// value goes through tempValue2 to keep the sum intact.
bool C::IterSommeAID(_UNIPARAM* p) {
    if (!surface) return false;
    tempValue2 = Get(qel::Arg(p, 0), findAttribute.GetAID());
    if (!tempValue2.IsEmpty()) tempValue = tempValue + tempValue2;
    return true;
}

bool C::IterFind(_UNIPARAM* p) {
    return qel::shared::IterFind(*this, p, foundObject, findKind, tempValue, tempValue2);
}

bool C::IterFindBetween(_UNIPARAM* p) {
    if (!surface) return false;
    // Once something is found the remaining elements are passed over, so the first match wins.
    if (!IsNone(foundObject)) return true;
    const QelData& e = qel::Arg(p, 0);
    if (!IsKind(e)) return true;
    tempValue = Get(e, findAttribute.GetAID());
    // The lower bound is excluded and the upper one included: between 10 and 20, a value of 10
    // fails and 20 passes.
    if (!tempValue.IsEmpty() && tempValue > tempValue4 && tempValue <= tempValue5) foundObject = e;
    return true;
}

// Writes this creature's mark into both attributes, the same pair CherchePrend fills when it
// claims an object.
bool C::IterOwn(_UNIPARAM* p) {
    if (!surface) return false;
    const QelData& e = qel::Arg(p, 0);
    const QelData mark = qel::detail::ReadByValue(AID_1_293);
    Put(e, qel::aid::AID_1_426, mark);
    Put(e, qel::aid::AID_1_492, mark);
    return true;
}

bool C::IterAidEqualsValue(_UNIPARAM* p) {
    if (!surface) return false;
    if (!IsNone(foundObject)) return true;
    const QelData& e = qel::Arg(p, 0);
    if (Get(e, findAttribute.GetAID()) == compareValue) foundObject = e;
    return true;
}

bool C::IterKidAidEqualsValue(_UNIPARAM* p) {
    if (!surface) return false;
    if (!IsNone(foundObject)) return true;
    const QelData& e = qel::Arg(p, 0);
    // The kind is tested first, so the attribute is read only from elements of findKind.
    if (IsKind(e) && Get(e, findAttribute.GetAID()) == compareValue) foundObject = e;
    return true;
}

bool C::IterMedik(_UNIPARAM* p) {
    if (!surface) return false;
    if (!IsNone(foundObject)) return true;
    const QelData& e = qel::Arg(p, 0);
    if (!(Get(e, qel::aid::AID_1_431) == QelData(3.0))) return true;
    // With compareValue at 20, an element at 20 fits, one at 30 fits only if its AID_1_540 is one,
    // and one at 10 does not fit. The first to fit is kept, even if a closer value follows.
    if (Get(e, qel::aid::AID_1_353) == compareValue ||
        (Get(e, qel::aid::AID_1_353) > compareValue && Get(e, qel::aid::AID_1_540) == QelData(1.0)))
        foundObject = e;
    return true;
}

bool C::IterSidEqualsValue(_UNIPARAM* p) {
    if (!surface) return false;
    if (!IsNone(foundObject)) return true;
    const QelData& e = qel::Arg(p, 0);
    // Looks for the very object in targetObject and not for one of its kind, so foundObject shows
    // whether that object is in the container walked.
    if (targetObject == e) foundObject = e;
    return true;
}
