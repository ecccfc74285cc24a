// Room 1001's levers, the ends of their mechanisms' movements and its set-up.
#include "Tracker_log_situation_200_1_1001.h"

#include "puzzle_room.h"
#include "room_timed_ends.h"

using C = CTracker_log_situation_200_1_1001;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {

// Turns a click on one of four levers into two sounds and two movements, with a table row naming
// the mechanism, the handle, the state flags and the end method. The click raises the row's busy
// flag and the movement's end method lowers it again, which is what lets the lever work a second
// time. The set-up at the end registers the objects whose clicks arrive here.
inline constexpr double kLookupLength = 1000;
inline constexpr int32_t kClickable = 20;  // objects 1 to 20 report clicks; 1 to 4 are the levers

// A lever moves its mechanism out or back and pulls its handle; it does nothing while the
// mechanism moves.
struct Lever {
    int32_t mechanism;
    double offset;
    double duration;
    int32_t firstSound;
    QelData C::*open;
    QelData C::*busy;
    int32_t endKey;
    int32_t handle;
    double pull;
};
constexpr Lever kLevers[4] = {
    {20, 300, 3, C::kLeverSound, &C::grille1Open, &C::grille1Busy, C::kfinAnimGrille1, 16, 7},
    {19, 500, 5, C::kWallSound, &C::wallOpen, &C::wallBusy, C::kfinAnimMur, 15, 8},
    {18, 300, 3, C::kLeverSound, &C::grille2Open, &C::grille2Busy, C::kfinAnimGrille2, 14, 7},
    {17, 180, 5, C::kLeverSound, &C::stairsOpen, &C::stairsBusy, C::kfinAnimEscalier, 13, 8},
};
inline constexpr double kMechanismMode = 2, kPullMode = 9, kPullDuration = 0.1, kSoundSlot6 = 1000;

}  // namespace

bool C::ClicObjet(_UNIPARAM*) {
    if (!surface) return false;
    workObject = qel::ByValue(clickedObject);
    // A lookup that finds nothing leaves -1 here, and the range check below then ends the click.
    clickedIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, kLookupLength, workObject, qel::InOut(clickedIndex));
    const int32_t n = qel::Case(clickedIndex);
    if (n < 1 || n > 4) return true;
    const Lever& l = kLevers[n - 1];
    objectPile.PileEntry(l.mechanism, workObject);
    if (!(this->*l.busy == QelData(0.0))) return true;
    this->*l.busy = QelData(1.0);
    lpi(SOUNDSTART2, key(l.firstSound), 50, 50, 100, 0, 0, kSoundSlot6, qel::InOut(soundHandle));
    // An open flag of 0 sends the mechanism out: lever 2 first shifts object 19 by 500, and the
    // next time by -500.
    const bool out = this->*l.open == QelData(0.0);
    lpi(STARTANIMTRANSLATE2, workObject, 0, 0, out ? l.offset : -l.offset, l.duration, kMechanismMode, 1,
        qel::InOut(moveHandle), key(l.endKey));
    // The flag flips as the movement starts, not when it ends, so the busy flag alone keeps a
    // second click from reversing it midway.
    this->*l.open = QelData(out ? 1.0 : 0.0);
    lpi(SOUNDSTART2, key(kLeverSecondSound), 50, 50, 100, 0, 0, kSoundSlot6, qel::InOut(soundHandle));
    objectPile.PileEntry(l.handle, workObject);
    // The pull names no end method, so the busy flag waits for the mechanism's end only.
    lpi(STARTANIMTRANSLATE2, workObject, 0, 0, l.pull, kPullDuration, kPullMode, 1, qel::InOut(moveHandle), QelData());
    return true;
}

// Each end must clear the flag of the table row that names it; with a mismatched pair the lever
// would stay blocked after one use.
bool C::finAnimGrille1(_UNIPARAM*) { return qs::EndFlag(*this, grille1Busy); }
bool C::finAnimMur(_UNIPARAM*) { return qs::EndFlag(*this, wallBusy); }
bool C::finAnimGrille2(_UNIPARAM*) { return qs::EndFlag(*this, grille2Busy); }
bool C::finAnimEscalier(_UNIPARAM*) { return qs::EndFlag(*this, stairsBusy); }

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    qs::OpenPuzzleRoom(*this);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    qs::WatchExits(*this, qs::PuzzleRoomRoles<C>::exitWatch);
    qs::ClosePuzzleRoom(*this, kClickable);
    return true;
}
