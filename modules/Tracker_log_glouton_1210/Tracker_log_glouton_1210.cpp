// The glutton's frame, the shared glutton routines with its members and keys, its start-up and
// its meal.
#include "Tracker_log_glouton_1210.h"

#include "effect_routines.h"
#include "glutton_routines.h"
#include "room_timed_ends.h"
#include "zeda_fall.h"

using C = CTracker_log_glouton_1210;
namespace qs = qel::shared;
using namespace qel::lpi;
using qel::InOut;

// Fifteen scripts starting at index 2 end at 16, so adding or dropping one in the script list
// moves the kind, the sound, the walk's end and the table size behind it. The assert turns such a
// shift into a compile error.
static_assert(C::kOnLoad == 2 && C::kfinMouvementMachoire == 16 && C::kKind == 17 && C::kEatingSound == 18 &&
                  C::kWalkEnd == 19 && C::kTableShare == 20,
              "the glutton's part of the identifier table");

const qel::Entry C::kEntries[] = {QEL_GLOUTON_1210_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};

using namespace qel::aid;
const qel::Attribute<C> C::kAttributes[] = {
    {AID_OBJECT_PILE, &C::objectPile}, {AID_1_111, &C::value111},     {AID_1_336, &C::value336},
    {AID_1_628, &C::value628},         {AID_1_705, &C::value705},     {AID_1_619, &C::value619},
    {AID_1_188, &C::fruitSignal4},     {AID_1_184, &C::fruitSignal3}, {AID_1_185, &C::fruitSignal2},
    {AID_1_192, &C::fruitSignal1},     {AID_1_723, &C::counterObject}, {AID_1_724, &C::fallParent},
};
static_assert(std::size(C::kEntries) == 15 && std::size(C::kAttributes) == 12);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_glouton_1210)
QEL_DEFINE_COPY(CTracker_log_glouton_1210)
QEL_MODULE(Tracker_log_glouton_1210, CTracker_log_glouton_1210, GETUSERSID, STARTLOGIC, PILEENTRY, WATCH, STOPLOGIC,
           CHECKPILE, SOUNDSTART2, STARTANIMTRANSLATE2, STOPDEX, GETDISTANCE, STARTDEX, STARTANIMROTATE, GETPOSITION,
           SETPARENT, SETPOSITION, GETDISTANCE2D, GETROTATIONANGLE, ABS)

namespace {
using Roles = qs::GluttonRoles<C>;
}  // namespace

// -1 in dexHandle stands for no walk held, which is why it is set apart from the zeros. userId,
// targetFruit and foundIndex get no value here.
void C::InitialValues() {
    dexHandle = QelData(-1.0);
    for (QelData* m : {&walking, &nearestDistance, &previousNearestDistance, &lookHorizontalAngle, &lookVerticalAngle,
                       &recaleCount, &jawBusy, &spare22, &spare23, &spare24, &tempA, &tempB, &tempC, &spare28,
                       &spare29, &fruitDistance, &turnAngle, &turnAngleAbs, &userDistance, &currentObject,
                       &eyeObject1, &eyeObject2, &animHandle, &loopIndex, &nearestIndex})
        *m = QelData(0.0);
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    userId = qs::LocalUser(*this);
    // These five are written at each load, so a value set from outside before it is replaced.
    value111 = QelData(100.0);
    value336 = QelData(1.0);
    value628 = QelData(0.75);
    value705 = QelData(0.07);
    value619 = QelData(150.0);
    qs::StartGluttonLoops(*this, Roles::loops);
    return true;
}

// Every touch of fruit k counts: told, counted down, sounded; the jaw once at a time; the walk stopped.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    // Other event codes leave before currentObject is assigned, so the last touched object stays
    // as it was.
    if (!(qel::Arg(p, 2) == QelData(0.0))) return true;
    currentObject = qel::Arg(p, 1);
    const int32_t fruit = qs::TouchedFruit(*this, objectPile, currentObject, foundIndex);
    // Entries 5 to 8 are the glutton's own eyelid, eyes and jaw; touching them must not count as a
    // meal.
    if (fruit < 1 || fruit > qs::kFruitEntries) return true;
    qs::SignalFruit(*this, fruit, Roles::signals);
    qs::CountFruitDown(*this, counterObject);
    lpi(SOUNDSTART2, key(kEatingSound), 50, 50, 100, 0, 0, 0, QelData());
    // jawBusy keeps a second movement from starting until finMouvementMachoire, the key passed
    // here, has run; the steps above have no such gate.
    qs::MoveJaw(*this, objectPile, jawBusy, currentObject, animHandle, kfinMouvementMachoire);
    qs::StopWalk(*this, dexHandle, walking);
    return true;
}

// OnLoad and OnEvent have their bodies above; the shared scripts get theirs here, working on this
// class's members and keys.
QEL_GLUTTON_SHARED_SCRIPTS(C)
