// Whole-body, head and face animations on the creature's four channels.
#include "animal_log.h"

using namespace qel::lpi;
using C = Canimal_log;

namespace {
enum Step : char { kBody = 'b', kHead = 'h', kFace = 'f' };

struct Scenario {
    // The letters are played in order by AnimGlobales, so "fb" sets the face going before the body
    // and "f" plays no head or body movement. A row without a 'b' keeps body at 0, which is then
    // never looked up.
    const char* steps;
    int32_t body;  // animation pile entry; 0: none
    double speed, arg4, arg5;
    bool standingOnly;
    // A row may fill all six places, as the second does. It then has no closing 0, and the reading
    // loop ends at the array's bound instead.
    int32_t faces[6];  // expression pile entries, 0 ends the list
};

// globalAnimNumber selects a row counting from 1. Repeating an expression raises its chance of
// being drawn: {3, 3, 3, 3, 5} offers entry 3 four times in five.
constexpr Scenario kScenarios[15] = {
    {"bhf", 26, 1, 1, 2, false, {4}},
    {"hf", 0, 0, 0, 0, false, {4, 4, 4, 3, 5, 6}},
    {"bhf", 19, 0.5, 10, 2, true, {2, 2, 2, 2, 6}},
    {"hf", 0, 0, 0, 0, false, {3, 3, 3, 3, 5}},
    {"hf", 0, 0, 0, 0, false, {4, 4, 4, 4, 5}},
    {"fb", 20, 1, 1, 0, true, {3}},
    {"fb", 23, 1, 1, 0, true, {4}},
    {"fb", 17, 1, 1, 0, true, {2}},
    {"fb", 31, 1, 1, 0, true, {3}},
    {"fb", 32, 1, 1, 0, true, {8}},
    {"fb", 18, 0.5, 1, 0, true, {7}},
    {"hf", 0, 0, 0, 0, false, {4}},
    {"f", 0, 0, 0, 0, false, {4}},
    {"fb", 21, 1, 1, 0, false, {2}},
    {"fb", 37, 0.8, 1, 0, true, {3, 3, 3, 2}},
};

// The head-movement sequence: which of the six movements, and its [2] value.
constexpr struct {
    // Counts from 1, so BougeTete subtracts 1 before indexing its array: 6 picks headAnim6, which
    // holds pile entry 46.
    int32_t movement;
    double value;
} kHeadSequence[15] = {{6, 4}, {4, 3}, {1, 5.3}, {6, 4.3}, {5, 4},   {6, 3}, {4, 4.2}, {1, 5.3},
                       {6, 5}, {2, 4}, {3, 6.6}, {5, 4.3}, {4, 4},   {6, 5.4}, {1, 5}};
}  // namespace

QelData C::Floor(const QelData& v) {
    QelData r;
    lpi(FLOOR, v, qel::InOut(r));
    return r;
}

// Needs pileSize to hold the share left by PickPileShares, not a count. With five entries the
// share is 20, so a randomValue of 45 gives 44 / 20 + 1 = 3.2, hence position 3.
QelData C::DrawPick() {
    randomize(nullptr);
    return Floor((randomValue - QelData(1.0)) / pileSize + QelData(1.0));
}

void C::PileSizeOf(const QelData& pile) {
    QelData second, third;
    lpi(GETPILESIZE, pile, qel::InOut(second), qel::InOut(third));
    pileSizeAux = second;
    pileSize = third;
}

// Turns the count in pileSize into the width of each entry's share of 100, so four entries give
// 25. An empty pile keeps 0, and DrawPick must not be called then because it divides by this
// value.
void C::PickPileShares() {
    PileSizeOf(AID_4_448);
    if (!(pileSize == QelData(0.0))) pileSize = QelData(100.0) / pileSize;
}

bool C::AnimGlobales(_UNIPARAM*) {
    if (!surface) return false;
    // -1 asks for a random scenario: a randomValue of 50 gives 49 * 15 / 100 + 1 = 8.35, so 8. The
    // number is stored back, so a later call repeats that scenario unless the field is set again.
    if (globalAnimNumber == QelData(-1.0)) {
        randomize(nullptr);
        globalAnimNumber = Floor((randomValue - QelData(1.0)) * QelData(15.0) / QelData(100.0) + QelData(1.0));
    }
    const int32_t n = Whole(globalAnimNumber);
    // Numbers outside the table, 0 included, play nothing yet still report success.
    if (n < 1 || n > 15) return true;
    const Scenario& s = kScenarios[n - 1];
    const bool standing = AID_1_56 == QelData(0.0);
    for (const char* step = s.steps; *step; ++step) {
        switch (*step) {
            case kHead: BougeTete(nullptr); break;
            case kFace:
                // AID_4_448 is shared with HocheTete, so it is emptied first; otherwise earlier
                // entries would join the draw in VisageExpr.
                lpi(CLEANPILE, qel::InOut(AID_4_448));
                for (int32_t e : s.faces) {
                    if (!e) break;
                    tempValue = Entry(AID_4_343, e);
                    AID_4_448.PileAppend(tempValue);
                }
                VisageExpr(nullptr);
                break;
            case kBody: {
                // This leaves only the switch. In an "fb" row the face has already been started
                // and goes on without the body.
                if (s.standingOnly && !standing) break;
                globalAnimEndKey = key(kSortieAnimGlobale);
                int32_t entry = s.body;
                // Scenario 3 may swap its body animation for entry 29, while speed and the other
                // arguments still come from the table row.
                if (n == 3) {
                    randomize(nullptr);
                    if (AID_1_327 >= QelData(70.0) && randomValue > QelData(50.0)) entry = 29;
                }
                tempValue = Entry(AID_4_542, entry);
                lpi(STARTANIM, tempValue, s.speed, 0, 1, s.arg4, s.arg5, qel::InOut(globalAnimHandle),
                    globalAnimEndKey);
                break;
            }
            default: break;
        }
    }
    return true;
}

bool C::BougeTete(_UNIPARAM*) {
    if (!surface) return false;
    QelData* heads[6] = {&headAnim1, &headAnim2, &headAnim3, &headAnim4, &headAnim5, &headAnim6};
    for (int32_t i = 0; i < 6; ++i) *heads[i] = Entry(AID_4_542, 41 + i);
    callbackKey = key(kSortieAnimTete);
    lpi(SCRIPT, callbackKey, qel::InOut(headAnimHandle));
    for (const auto& m : kHeadSequence) lpi(ADDANIM, headAnimHandle, *heads[m.movement - 1], m.value, 0, 0.05, 1, 2);
    lpi(ENDSCRIPT, headAnimHandle);
    return true;
}

// Builds a script of six drawn expressions, each raised from 0 to AID_1_344 and later lowered back
// to 0. AID_4_448 must be filled beforehand, as AnimGlobales does.
bool C::VisageExpr(_UNIPARAM*) {
    if (!surface) return false;
    PickPileShares();
    // With nothing to draw from there is no sequence to build.
    if (AID_4_448.PileSize() == 0) return true;
    callbackKey = key(kSortieExprVisage);
    lpi(SCRIPT, callbackKey, qel::InOut(faceAnimHandle));
    auto pick = [&](QelData& into) {
        tempValue5 = DrawPick();
        // A randomValue of 0 would give position 0, for example -1 / 20 + 1 = 0.95 with five
        // entries. Positions count from 1, so it is moved to the first.
        if (tempValue5 == QelData(0.0)) tempValue5 = QelData(1.0);
        AID_4_448.PileEntry(Whole(tempValue5), into);
    };
    auto raise = [&](const QelData& x) { lpi(ADDEXPR, faceAnimHandle, x, 0, AID_1_344, 3); };
    auto lower = [&](const QelData& x) { lpi(ADDEXPR, faceAnimHandle, x, AID_1_344, 0, 3); };
    pick(tempValue4);
    raise(tempValue4);
    for (int32_t i = 2; i <= 6; ++i) {
        // tempValue4 and tempValue6 take turns holding the current expression, so the previous one
        // is still available to be lowered after the next is raised.
        const bool intoB = i % 2 == 0;
        QelData& next = intoB ? tempValue6 : tempValue4;
        QelData& previous = intoB ? tempValue4 : tempValue6;
        pick(next);
        raise(next);
        lower(previous);
    }
    // The last round, i = 6, is even and leaves its pick in tempValue6. Changing the loop to end
    // on an odd number means lowering tempValue4 here.
    lower(tempValue6);
    lpi(ENDSCRIPT, faceAnimHandle);
    return true;
}

bool C::HocheTete(_UNIPARAM*) {
    if (!surface) return false;
    lpi(CLEANPILE, qel::InOut(AID_4_448));
    for (int32_t e = 41; e <= 46; ++e) {
        tempValue = Entry(AID_4_542, e);
        AID_4_448.PileAppend(tempValue);
    }
    PickPileShares();
    if (!(nodScriptHandle == QelData(0.0))) return true;
    lpi(SCRIPT, QelData(), qel::InOut(nodScriptHandle));
    // An attitudeIntensity of 1 gives 4, and the 2.5 that attitudeanim computes for AID_1_346 =
    // 100 gives 7.
    const QelData speed = QelData(2.0) + QelData(2.0) * attitudeIntensity;
    const QelData part = AID_1_382 / QelData(300.0);
    for (int i = 0; i < 3; ++i) {
        tempValue = DrawPick();
        AID_4_448.PileEntry(Whole(tempValue), tempValue2);
        lpi(ADDANIM, nodScriptHandle, tempValue2, speed, 0, part, 1, 2);
    }
    // tempValue2 still holds the third movement drawn. With AID_1_382 at 90, part is 0.3: the loop
    // passes 0 and 0.3, this closing step 0.7 and 1.
    lpi(ADDANIM, nodScriptHandle, tempValue2, speed, QelData(1.0) - part, 1, 1, 2);
    lpi(ENDSCRIPT, nodScriptHandle);
    nodScriptHandle = QelData(0.0);
    return true;
}

bool C::StopAnimGlobales(_UNIPARAM*) {
    if (!surface) return false;
    const QelData none(0.0);
    if (!(headAnimHandle == none)) headAnimHandle = none;
    // Zero means there is nothing to stop. The handle is cleared after the stop call, so a
    // repeated call sends no second stop.
    if (!(handsAnimHandle == none)) {
        lpi(STOPANIM, qel::InOut(handsAnimHandle));
        handsAnimHandle = none;
    }
    if (!(globalAnimHandle == none)) {
        lpi(STOPANIM, qel::InOut(globalAnimHandle));
        globalAnimHandle = none;
    }
    if (!(faceAnimHandle == none)) {
        lpi(STOPSCRIPT, faceAnimHandle);
        faceAnimHandle = none;
    }
    return true;
}

bool C::SortieAnim(_UNIPARAM*) {
    if (!surface) return false;
    if (AID_1_56 == QelData(0.0)) RestPose();
    return true;
}

// Passes an empty QelData where Gesture passes the SortieAnim key, and overwrites the shared
// tempValue2 and animHandle.
void C::RestPose() {
    tempValue2 = Entry(AID_4_542, 1);
    lpi(STARTANIM, tempValue2, 0.4, 0, 1, 1, 3, qel::InOut(animHandle), QelData());
}

bool C::SortieScript(_UNIPARAM* p) { return C::SortieAnim(p); }

// Clears the handle together with the copy SpeakWithGesture took of it, so neither keeps naming an
// animation that is over. The three handlers below do the same for their channels.
bool C::SortieAnimMains(_UNIPARAM*) {
    if (!surface) return false;
    handsAnimHandle = handsAnimMark = QelData(0.0);
    return true;
}

bool C::SortieAnimTete(_UNIPARAM*) {
    if (!surface) return false;
    headAnimHandle = headAnimMark = QelData(0.0);
    return true;
}

bool C::SortieExprVisage(_UNIPARAM*) {
    if (!surface) return false;
    faceAnimHandle = faceAnimMark = QelData(0.0);
    return true;
}

bool C::SortieAnimGlobale(_UNIPARAM*) {
    if (!surface) return false;
    globalAnimHandle = globalAnimMark = QelData(0.0);
    return true;
}
