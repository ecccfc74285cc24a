// The Pitoo panel: its frame, the set-up on load, opening and labels, the
// balancing of the points and their application to the mount.
#include "Tracker_log_pitooCustumize.h"

#include <array>

#include "qel/values.h"

using C = CTracker_log_pitooCustumize;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;

// Ties each script to the key whose enumerator is k plus the script's name, so a script and its
// index must keep matching names.
#define PITOO_ENTRY_(name) QEL_ENTRY(C, name, C::k##name),

namespace {
// Keys are looked up by their place in the identifier table. If an entry is added or moved, the
// build stops here instead of letting a timer or click handler use another script's key.
static_assert(C::kOnLoad == 2 && C::kActuParam == 7 && C::kLogicActivate == 8 && C::kOnValueChanged == 9);
static_assert(C::kKind == 10 && C::kPanelSound == 11 && C::kTableShare == 12);
}  // namespace

const qel::Entry C::kEntries[] = {PITOO_ENTRIES(PITOO_ENTRY_, PITOO_ENTRY_)};

const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_595, &C::spare1_595}, {AID_1_720, &C::spare1_720},        {AID_3_595, &C::spare3_595},
    {AID_OBJECT_PILE, &C::objectPile}, {AID_1_573, &C::first},        {AID_1_698, &C::second},
    {AID_1_340, &C::third},       {AID_1_105, &C::fourth},           {AID_PLAYER_MOUNT, &C::mount},
    {AID_CLICK, &C::clicked},     {AID_CLICK_2, &C::click2}};
static_assert(std::size(C::kAttributes) == 11);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_pitooCustumize)
QEL_DEFINE_COPY(CTracker_log_pitooCustumize)
QEL_MODULE(Tracker_log_pitooCustumize, CTracker_log_pitooCustumize, GETUSERSID, CALLBACKONEVENT, GETTRACKER,
           GETPARENT, SETPILEINDEX, SETPESANT, GETSCALE, SOUNDSTART2, FXSHOWHIDE, DISPLAYLABEL, CHECKPILE,
           PILEENTRY, STARTANIMSCALE, SETFRICTION, STARTLOGIC, STOPLOGIC)

// The attribute members, currentObject, currentParent and localPlayer stay empty.
void C::InitialValues() {
    // These must be the number 0 and not empty: panelOpen at 0 is the closed state that the first
    // click opens from, and mountLent at 0 lets the first Affich read the player's mount.
    for (QelData* m : {&panelOpen, &clickedIndex, &gaugeHeight, &panelObject, &mountLent, &spare15, &spare16,
                       &spare17, &work1, &work2, &work3, &shownValue1, &shownValue2, &shownValue3, &shownValue4,
                       &counter})
        *m = QelData(0.0);
}

namespace {

constexpr double kSearchLength = 1000;
constexpr double kRemountMs = 100;
constexpr double kLabelX = 0.77, kLabelY = 0.25, kLabelStep = 0.135;
constexpr int32_t kButtons = 8;
constexpr double kTotal = 20, kTop = 10;
constexpr double kRoundingZero = 1e-9;
const QelData kThird = QelData(1.0) / QelData(3.0);

bool Is(const QelData& v, double n) { return v == QelData(n); }

// Button k's characteristic and the three others, in the order they are
// settled in.
struct Branch {
    QelData C::*x;
    std::array<QelData C::*, 3> others;
};
// Row (button - 1) / 2 belongs to the clicked button, and the three others in a row must be
// exactly those that are not x, or a move would no longer keep the total.
constexpr Branch kBranches[4] = {{&C::first, {&C::second, &C::third, &C::fourth}},
                                 {&C::second, {&C::first, &C::third, &C::fourth}},
                                 {&C::third, {&C::second, &C::first, &C::fourth}},
                                 {&C::fourth, {&C::second, &C::third, &C::first}}};

}  // namespace

bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

// ---------------------------------------------------------------- set-up, opening and labels

void C::Gauge(int32_t tracker, int32_t entry, bool readScale) {
    counter = QelData(static_cast<double>(tracker));
    // Both are emptied first, so that an object from an earlier lookup cannot be left in them and
    // stored under this entry.
    currentObject = currentParent = QelData();
    lpi(GETTRACKER, QelData(), counter, InOut(currentObject));
    lpi(GETPARENT, currentObject, InOut(currentParent));
    lpi(SETPILEINDEX, InOut(objectPile), entry, currentParent);
    lpi(SETPESANT, currentParent, 0);
    // Only the middle of the three scale values is kept, as the gauge height. Each reading
    // replaces the one before.
    if (readScale) lpi(GETSCALE, currentParent, InOut(work1), InOut(gaugeHeight), InOut(work3));
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    localPlayer = QelData();
    lpi(GETUSERSID, InOut(localPlayer));
    lpi(CALLBACKONEVENT, qel::OwnObject(*this), 0, 1, key(kClicOpenCustom), qel::Aid(AID_CLICK),
        qel::Aid(AID_CLICK_2));
    // The button's number is used both as tracker number and as pile entry. ClicCustom depends on
    // this: it gets the number back by searching the pile for the clicked object. All eight
    // buttons share that one handler.
    for (counter = QelData(1.0); counter < QelData(kButtons + 1.0); counter = counter + QelData(1.0)) {
        currentObject = currentParent = QelData();
        lpi(GETTRACKER, QelData(), counter, InOut(currentObject));
        lpi(GETPARENT, currentObject, InOut(currentParent));
        lpi(SETPILEINDEX, InOut(objectPile), counter, currentParent);
        lpi(CALLBACKONEVENT, currentParent, 0, 1, key(kClicCustom), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    }
    // Entries 9 to 12 end up as the gauges of the first to the fourth characteristic, which is how
    // Affich finds them with 9 + k. The height read last, from tracker 12, is the one that scales
    // all four.
    for (int32_t t : {9, 10, 12}) Gauge(t, t, true);
    Gauge(21, 11, false);  // the third gauge's tracker is 21, not 11
    panelObject = QelData();
    lpi(GETTRACKER, QelData(), 33, InOut(panelObject));
    return true;
}

// The four labels, slot 23 first; cleared with no number for 1 ms.
void C::Labels(bool clear) {
    work1 = QelData(kLabelX);
    work2 = QelData(kLabelY);
    work3 = QelData(kLabelStep);
    const QelData* shown[4] = {&shownValue1, &shownValue2, &shownValue3, &shownValue4};
    // Label k uses slot 20 + k and text 31000 + k, at height 0.25 + k * 0.135: the first stands at
    // 0.25 and the fourth at 0.655.
    for (int32_t k = 3; k >= 0; --k)
        lpi(DISPLAYLABEL, 20 + k, 31000 + k, clear ? QelData() : *shown[k], qel::NoId(), -100, 30, 255, work1,
            work2 + QelData(static_cast<double>(k)) * work3, 8, clear ? 1 : -1);
}

bool C::AffichTxt(_UNIPARAM*) {
    if (!surface) return false;
    const QelData ten(10.0);
    // The characteristics run from 0 to 10 and are shown times ten, so 5 appears as 50.
    shownValue1 = ten * qel::ByValue(first);
    shownValue2 = ten * qel::ByValue(second);
    shownValue3 = ten * qel::ByValue(third);
    shownValue4 = ten * qel::ByValue(fourth);
    Labels(false);
    return true;
}

bool C::ClicOpenCustom(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SOUNDSTART2, key(kPanelSound), 50, 50, 90, 0, 0, 0, QelData());
    // The click toggles the panel, and panelOpen changes only after the labels and the panel have
    // been told to. Any value other than 0 or 1 leaves everything as it is.
    switch (qel::Case(panelOpen)) {
        case 0:
            AffichTxt(nullptr);
            lpi(FXSHOWHIDE, panelObject, 3, 100, 50, 100, 1000, QelData(), QelData());
            panelOpen = QelData(1.0);
            break;
        case 1:
            Labels(true);
            lpi(FXSHOWHIDE, panelObject, 2, 100, 50, 100, 1000, QelData(), QelData());
            panelOpen = QelData(0.0);
            break;
        default: break;
    }
    return true;
}

// ---------------------------------------------------------------- balancing

// One point moved between the clicked characteristic and the three others (a
// third to or from each), each kept within 0 and 10; then the four brought to a
// total of 20.
bool C::ClicCustom(_UNIPARAM*) {
    if (!surface) return false;
    // Turns the clicked object into its pile entry. An entry outside 1 to 8 moves no point, but
    // the total is still brought to 20 and the result still applied below.
    lpi(CHECKPILE, objectPile, kSearchLength, qel::ByValue(clicked), InOut(clickedIndex));
    const int32_t button = qel::Case(clickedIndex);
    const QelData zero(0.0), top(kTop);
    if (button >= 1 && button <= kButtons) {
        // Buttons go in pairs, the odd one for minus and the even one for plus: button 5 gives row
        // 2, the third characteristic, and takes a point off it.
        const Branch& b = kBranches[(button - 1) / 2];
        QelData& x = this->*b.x;
        if (button % 2 == 1 && x > zero) {
            x = x - QelData(1.0);
            for (QelData C::*y : b.others) this->*y = this->*y + kThird;
            // Only what was there can be given away. From 0.4, x falls to -0.6 and each other has
            // gained 1/3; a third of -0.6 then takes 0.2 back from each, leaving a gain of 0.133
            // each, 0.4 in all.
            if (x < zero) {
                for (QelData C::*y : b.others) this->*y = this->*y + x / QelData(3.0);
                x = zero;
            }
            // What an other cannot hold goes back to the clicked one: 9.8 becomes 10.133, is cut
            // to 10, and x gets the 0.133, so the total does not change.
            for (QelData C::*y : b.others)
                if (this->*y > top) {
                    work1 = this->*y - top;
                    x = x + work1;
                    this->*y = top;
                }
        } else if (button % 2 == 0 && x < top) {
            x = x + QelData(1.0);
            for (QelData C::*y : b.others) this->*y = this->*y - kThird;
            // The reverse case: from 9.5, x rises to 10.5, and the extra 0.5 is returned to the
            // others, 0.167 each, so they lose 0.5 together and not 1.
            if (x > top) {
                work1 = x - top;
                for (QelData C::*y : b.others) this->*y = this->*y + work1 / QelData(3.0);
                x = top;
            }
            // An other that had too little to give is set to 0 and x pays the difference: 0.2
            // becomes -0.133, so x loses 0.133.
            for (QelData C::*y : b.others)
                if (this->*y < zero) {
                    x = x + this->*y;
                    this->*y = zero;
                }
        }
    }
    work1 = first + second + third + fourth;
    // A total of 0 has no factor: the four stay at 0. A plus from all 0 is taken
    // back by the clamps up to rounding, so a total within rounding of 0 counts
    // as 0 (its factor would blow that residue up to 20).
    const bool none = work1 < QelData(kRoundingZero) && work1 > QelData(-kRoundingZero);
    // The moves above keep the total, so this mostly matters when the values started from another
    // one: four values of 4 add up to 16, the factor is 1.25, and each becomes 5.
    if ((work1 > QelData(kTotal) || work1 < QelData(kTotal)) && !none) {
        work2 = QelData(kTotal) / work1;
        for (QelData* c : {&first, &second, &third, &fourth}) *c = *c * work2;
    }
    Affich(nullptr);
    return true;
}

// ---------------------------------------------------------------- the mount

bool C::Affich(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SOUNDSTART2, key(kPanelSound), 80, 50, 80, 0, 0, 0, QelData());
    AffichTxt(nullptr);
    const QelData* values[4] = {&first, &second, &third, &fourth};
    for (int32_t k = 0; k < 4; ++k) {
        objectPile.PileEntry(9 + k, currentObject);
        // The gauge never shrinks to nothing: a value of 0 gives 0.1 of the height read at load, 5
        // gives 0.9 and 10 gives 1.7.
        const QelData height = (qel::ByValue(*values[k]) * QelData(0.16) + QelData(0.1)) * gaugeHeight;
        lpi(STARTANIMSCALE, currentObject, QelData(), height, QelData(), 0.5, 2, 1, QelData(), QelData());
    }
    // While the mount is lent out the player's attribute reads -1: the mount
    // held is kept, so that a second click within 100 ms gives it back.
    if (!Is(mountLent, 1)) mount = qel::AttributeOf(surface, localPlayer, AID_PLAYER_MOUNT);
    const QelData c1 = qel::ByValue(first), c2 = qel::ByValue(second), c3 = qel::ByValue(third),
                  c4 = qel::ByValue(fourth);
    // From here the four values become the mount's settings, each with its own range for 0 to 10.
    // The first gives 1 to 3, since work1 runs from 0.5 to 1.5 and is doubled.
    work1 = QelData(0.5) + QelData(0.1) * c1;
    qel::SetAttributeOf(surface, mount, AID_1_718, QelData(2.0) * work1);
    // This one rises by less and less: 0 gives 3, 5 gives 20 and 10 gives 35.
    qel::SetAttributeOf(surface, mount, AID_1_698, QelData(3.0) + c2 * (QelData(3.6) - QelData(0.04) * c2));
    // This one falls as the characteristic rises, from 1.072 at 0 to 0.102 at 10.
    work1 = QelData(1.072) - QelData(0.097) * c3;
    qel::SetAttributeOf(surface, mount, AID_1_716, work1);
    // Runs from 1.24 to 4. SETFRICTION below takes the same number, so work1 must not be reused
    // before that call.
    work1 = QelData(1.24) + c4 * QelData(0.276);
    qel::SetAttributeOf(surface, mount, AID_1_189, work1);
    lpi(SETFRICTION, mount, -2, -1, work1, 127);
    // The player is taken off the mount once all settings are written, and ActuParam puts it back
    // 100 ms later. The mount member is the only place that holds the mount in between.
    qel::SetAttributeOf(surface, localPlayer, AID_PLAYER_MOUNT, QelData(-1.0));
    mountLent = QelData(1.0);
    lpi(STARTLOGIC, key(kActuParam), kRemountMs, -1, QelData());
    return true;
}

bool C::ActuParam(_UNIPARAM*) {
    if (!surface) return false;
    // The script ends its own timer first, so that one start gives the mount back once.
    lpi(STOPLOGIC, key(kActuParam));
    qel::SetAttributeOf(surface, localPlayer, AID_PLAYER_MOUNT, mount);
    // Cleared after the mount is back on the player, so the next Affich reads the attribute again
    // and notices a change of mount.
    mountLent = QelData(0.0);
    return true;
}
