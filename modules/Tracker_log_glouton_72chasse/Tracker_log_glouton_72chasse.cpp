// The glutton's frame, under the names its build gives it, the shared glutton routines with its
// members and keys, and its start-up, meal and note.
#include "Tracker_log_glouton_72chasse.h"

#include "effect_routines.h"
#include "glutton_routines.h"
#include "room_timed_ends.h"
#include "zeda_fall.h"

using C = QEL_MODULE_CLASS;
namespace qs = qel::shared;
using namespace qel::lpi;
using qel::InOut;

// The note sound takes index 2, so the seventeen keys run from 3 to 19 and the kind, eating sound
// and walk's end follow. Changing the script list moves them, and this assert then fails.
static_assert(C::kOnLoad == 3 && C::kSonneNote == 19 && C::kKind == 20 && C::kEatingSound == 21 &&
                  C::kWalkEnd == 22 && C::kTableShare == 23,
              "the glutton's part of the identifier table");

const qel::Entry C::kEntries[] = {QEL_GLOUTON_SCRIPTS(QEL_CREATURE_SCRIPT_ENTRY)};

using namespace qel::aid;
const qel::Attribute<C> C::kAttributes[] = {
    {AID_OBJECT_PILE, &C::objectPile},  {AID_1_507, &C::particles},       {AID_1_111, &C::spareAttribute1},
    {AID_1_336, &C::spareAttribute2},   {AID_1_628, &C::spareAttribute3}, {AID_1_705, &C::spareAttribute4},
    {AID_1_619, &C::spareAttribute5},   {AID_1_188, &C::fruitSignal4},    {AID_1_184, &C::fruitSignal3},
    {AID_1_185, &C::fruitSignal2},      {AID_1_192, &C::fruitSignal1},    {AID_1_723, &C::counterObject},
    {AID_1_724, &C::fallParent},
};
static_assert(std::size(C::kEntries) == 17 && std::size(C::kAttributes) == 13);

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind, .entries = kEntries, .attributes = kAttributes, .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, GETUSERSID, STARTLOGIC, PILEENTRY, WATCH, STOPLOGIC, CHECKPILE,
           SOUNDSTART2, FXSETPARAM, STARTANIMTRANSLATE2, STOPDEX, GETDISTANCE, STARTDEX, STARTANIMROTATE,
           GETPOSITION, SETPARENT, SETPOSITION, GETDISTANCE2D, GETROTATIONANGLE, ABS)

namespace {
// Base for both tones: 25 × 0.66742 gives about 16.685 and 25 × 0.62996 about 15.749, computed
// once in OnLoad.
constexpr double kNoteBase = 25;
constexpr double kNoteLow1 = 0.667419927085017, kNoteLow2 = 0.629960524947437;  // 7 and 8 semitones down
// Both delays count from the first touch, so the note comes 500 ms after FinCollision has already
// cleared eating.
constexpr double kMealLength = 500, kNoteDelay = 1000;  // ms
constexpr double kEatingRate = 50000;

using Roles = qs::GluttonRoles<C>;
}  // namespace

// dexHandle starts at -1, meaning no walk held; the other working members start as the number 0.
// noteBase must be set here because OnLoad multiplies it.
void C::InitialValues() {
    dexHandle = QelData(-1.0);
    for (QelData* m : {&walking, &nearestDistance, &previousNearestDistance, &lookHorizontalAngle, &lookVerticalAngle,
                       &recaleCount, &jawBusy, &eating, &noteHandle, &spare1, &spare2, &spare3, &tempA, &tempB,
                       &tempC, &spare4, &spare5, &fruitDistance, &turnAngle, &turnAngleAbs, &userDistance,
                       &currentObject, &eyeObject1, &eyeObject2, &animHandle, &loopIndex, &nearestIndex})
        *m = QelData(0.0);
    noteSound = key(kNoteSound);
    noteBase = QelData(kNoteBase);
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    noteValue1 = noteBase * QelData(kNoteLow1);
    noteValue2 = noteBase * QelData(kNoteLow2);
    userId = qs::LocalUser(*this);
    qs::StartGluttonLoops(*this, Roles::loops);
    return true;
}

// A touch of fruit k tells its element every time; the first touch of a meal also counts it
// down, sounds, bursts, moves the jaw and ends the meal 500 ms later; any touch stops the walk.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    // Leaving here, before currentObject is assigned, keeps an event with another code from
    // replacing the last touched object.
    if (!(qel::Arg(p, 2) == QelData(0.0))) return true;
    currentObject = qel::Arg(p, 1);
    const int32_t fruit = qs::TouchedFruit(*this, objectPile, currentObject, foundIndex);
    // An object outside the pile or one of the glutton's own parts (entries 5 to 8) ends the event
    // here.
    if (fruit < 1 || fruit > qs::kFruitEntries) return true;
    qs::SignalFruit(*this, fruit, Roles::signals);
    // The flag limits counting, sound and particles to one per meal. The signal above and StopWalk
    // below stay outside it, so a second fruit touched within 500 ms is still told and still halts
    // the walk.
    if (eating == QelData(0.0)) {
        eating = QelData(1.0);
        qs::CountFruitDown(*this, counterObject);
        lpi(SOUNDSTART2, key(kEatingSound), 50, 50, 100, 0, 0, 0, QelData());
        // tempA goes to both timers of the meal, so it cannot tell them apart; each script stops
        // itself by its key instead.
        lpi(STARTLOGIC, key(kSonneNote), kNoteDelay, -1, InOut(tempA));
        lpi(FXSETPARAM, particles, 0, kEatingRate, -9999, -9999, -9999);
        // jawBusy is separate from eating: a jaw still moving from an earlier meal is left alone
        // while the new meal goes on.
        qs::MoveJaw(*this, objectPile, jawBusy, currentObject, animHandle, kfinMouvementMachoire);
        lpi(STARTLOGIC, key(kFinCollision), kMealLength, -1, InOut(tempA));
    }
    qs::StopWalk(*this, dexHandle, walking);
    return true;
}

bool C::FinCollision(_UNIPARAM*) {
    if (!surface) return false;
    // The timer would fire again every 500 ms if its key were not stopped.
    lpi(STOPLOGIC, key(kFinCollision));
    lpi(FXSETPARAM, particles, 0, 0, -9999, -9999, -9999);
    // From here the next touch starts a new meal.
    eating = QelData(0.0);
    return true;
}

// Runs once per start by stopping its own key, then plays both tones at once. They share
// noteHandle, so the first tone's handle is passed on to the second call.
bool C::SonneNote(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kSonneNote));
    for (const QelData& note : {noteValue1, noteValue2})
        lpi(SOUNDSTART2, noteSound, note, 50, 100, 0, 0, 0, InOut(noteHandle));
    return true;
}

// OnLoad, OnEvent, FinCollision and SonneNote are written out above; the walk, eye, turn and fall
// scripts get their shared bodies here.
QEL_GLUTTON_SHARED_SCRIPTS(C)
