// Room 1002's controls, the ends of its mechanisms' movements and its set-up.
#include "Tracker_log_situation_200_1_1002.h"

#include "puzzle_room.h"
#include "room_timed_ends.h"

using C = CTracker_log_situation_200_1_1002;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {

// Five controls drive two grilles, a plinth and a lift. ClicObjet looks the clicked object up in
// objectPile and branches on its entry number. A mechanism that is free sets its busy flag, starts
// its movement with a script key and flips its position flag at once; the script under that key
// clears the busy flag when the movement ends. All calls share workObject and moveHandle, so the
// right object has to be taken just before each movement. OnLoad prepares the room before any of
// this.
inline constexpr double kLookupLength = 1000;

// Objects (entries of objectPile): controls 1 to 5 are entries 1 to 5.
inline constexpr int32_t kControls = 5;
inline constexpr int32_t kPlinth = 10, kLever5 = 11, kLift = 12, kLever4 = 13, kFrictionObject = 14;
inline constexpr int32_t kPlinthPress = 15, kLight = 18;

// A grille and its control: the control's moving part is pressed on every movement.
struct Grille {
    int32_t grille;
    int32_t pressedPart;
    double rise;
    double duration;
    // Member pointers, so that one branch of ClicObjet serves both grilles while the flags
    // themselves stay in the room.
    QelData C::*open;
    QelData C::*busy;
    int32_t endKey;
};
// Indexed by control number less one: control 2 reads kGrilles[1] and moves entry 19 by 500 in 5.
// Both grilles cover 100 per unit of duration (300 in 3, 500 in 5), so a changed rise needs its
// duration changed too if they are to keep pace.
constexpr Grille kGrilles[2] = {
    {20, 17, 300, 3, &C::grille1Open, &C::grille1Busy, C::kfinAnimGrille1},
    {19, 16, 500, 5, &C::grille2Open, &C::grille2Busy, C::kfinAnimGrille2},
};
inline constexpr double kMechanismMode = 2, kPressMode = 9;
inline constexpr double kPressDepth = 10, kPressDuration = 0.1;
inline constexpr double kPlinthRise = 209, kPlinthDuration = 10;
inline constexpr double kLiftRise = 860, kLiftDuration = 15;
inline constexpr double kLeverTurn = 90, kLeverDuration = 0.5;
inline constexpr double kClickSlot6 = 1000, kLiftSlot6 = 500;
inline constexpr double kPlinthShotSpeed = 0.00001, kPlinthShotTargetZ = 100;
inline constexpr double kGravityFactor = 5;

}  // namespace

// A control's moving part pressed, with no end method.
void C::Press(int32_t part) {
    // This replaces workObject, so a caller must have started its own movement before it calls
    // Press.
    Take(workObject, part);
    lpi(STARTANIMTRANSLATE2, workObject, 0, 0, kPressDepth, kPressDuration, kPressMode, 1, qel::InOut(moveHandle),
        QelData());
}

void C::LiftSounds() {
    lpi(SOUNDSTART2, key(kLiftSound1), 50, 50, 100, 0, 0, kLiftSlot6, qel::InOut(soundHandle));
    lpi(SOUNDSTART2, key(kLiftSound2), 50, 50, 100, 0, 0, kLiftSlot6, qel::InOut(soundHandle));
}

// Either lift control sends the lift to its other end and turns its own lever; a click while
// the lift moves does nothing at all.
void C::Lift(int32_t caller, int32_t lever, QelData& leverTurned) {
    // One flag guards both controls and both directions. The test comes before the sounds and the
    // lever, otherwise a refused click would still be heard or would turn a lever.
    if (!(liftBusy == QelData(0.0))) return;
    liftBusy = QelData(1.0);
    LiftSounds();
    liftCaller = QelData(static_cast<double>(caller));
    Take(workObject, kLift);
    // From liftUp 0 the lift goes +860 with the ascent's end key and liftUp becomes 1; the next
    // accepted click gives -860 and the descent's key. The flag therefore names the end the lift
    // is heading for, even while it moves.
    const bool up = liftUp == QelData(0.0);
    lpi(STARTANIMTRANSLATE2, workObject, 0, 0, up ? kLiftRise : -kLiftRise, kLiftDuration, kMechanismMode, 1,
        qel::InOut(moveHandle), key(up ? kfinMonteeAscenseur : kfinDescenteAscenseur));
    liftUp = QelData(up ? 1.0 : 0.0);
    Take(workObject, lever);
    // Each lever follows its own flag and not the lift's: control 4 then control 5 sends the lift
    // up then down, yet both levers turn by -90, since each was at 0.
    const bool turn = leverTurned == QelData(0.0);
    lpi(STARTANIMROTATE, workObject, 1, 0, 0, turn ? -kLeverTurn : kLeverTurn, 1, kLeverDuration, 2, 1,
        qel::InOut(moveHandle), QelData());
    leverTurned = QelData(turn ? 1.0 : 0.0);
}

bool C::ClicObjet(_UNIPARAM*) {
    if (!surface) return false;
    workObject = qel::ByValue(clickedObject);
    // -1 matches no case below, so an index left by an earlier click cannot pick a mechanism.
    clickedIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, kLookupLength, workObject, qel::InOut(clickedIndex));
    switch (qel::Case(clickedIndex)) {
        case 1:
        case 2: {
            const Grille& g = kGrilles[qel::Case(clickedIndex) - 1];
            lpi(SOUNDSTART2, key(kClickSound), 50, 50, 100, 0, 0, kClickSlot6, qel::InOut(soundHandle));
            Take(workObject, g.grille);
            // Leaves the switch before Press, so a moving grille answers with the click sound
            // alone. The plinth differs: its press stands outside the busy test.
            if (!(this->*g.busy == QelData(0.0))) break;
            this->*g.busy = QelData(1.0);
            lpi(SOUNDSTART2, key(kGrilleSound), 50, 50, 100, 0, 0, kClickSlot6, qel::InOut(soundHandle));
            const bool up = this->*g.open == QelData(0.0);
            lpi(STARTANIMTRANSLATE2, workObject, 0, 0, up ? g.rise : -g.rise, g.duration, kMechanismMode, 1,
                qel::InOut(moveHandle), key(g.endKey));
            this->*g.open = QelData(up ? 1.0 : 0.0);
            Press(g.pressedPart);
            break;
        }
        case 3:
            lpi(SOUNDSTART2, key(kClickSound), 50, 50, 100, 0, 0, kClickSlot6, qel::InOut(soundHandle));
            if (plinthBusy == QelData(0.0)) {
                plinthBusy = QelData(1.0);
                Take(workObject, kPlinth);
                const bool up = plinthUp == QelData(0.0);
                lpi(STARTANIMTRANSLATE2, workObject, 0, 0, up ? kPlinthRise : -kPlinthRise, kPlinthDuration,
                    kMechanismMode, 1, qel::InOut(moveHandle), key(kfinAnimSocle));
                plinthUp = QelData(up ? 1.0 : 0.0);
                // The shot is set for the descent as well as the rise; finAnimSocle undoes it in
                // both cases by passing empty objects.
                lpi(SETCAMERA, roomCamera, 0, 0, 0, roomCamera, 0, 0, kPlinthShotTargetZ, kPlinthShotSpeed, 0, 2, 0, 0);
            }
            Press(kPlinthPress);
            break;
        case 4: Lift(1, kLever4, lever4Turned); break;
        case 5: Lift(2, kLever5, lever5Turned); break;
        default: break;
    }
    return true;
}

// The click has already flipped the open flag, so the busy flag is all that is left to handle at
// the end of a movement, whichever way the grille went.
bool C::finAnimGrille1(_UNIPARAM*) { return qs::EndFlag(*this, grille1Busy); }
bool C::finAnimGrille2(_UNIPARAM*) { return qs::EndFlag(*this, grille2Busy); }

// The lift's two sounds at either end, as at its start.
bool C::finMonteeAscenseur(_UNIPARAM*) {
    if (!surface) return false;
    liftBusy = QelData(0.0);
    LiftSounds();
    return true;
}
// Both ends need the same work because Lift has already recorded the direction in liftUp.
bool C::finDescenteAscenseur(_UNIPARAM* p) { return finMonteeAscenseur(p); }

bool C::finAnimSocle(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SETCAMERA, QelData(), 0, 0, 0, QelData(), 0, 0, 0, kPlinthShotSpeed, 0, 2, 0, 0);
    plinthBusy = QelData(0.0);
    return true;
}

// The shared opening, then the light, the shadows, five times the player's gravity and the
// friction object, the exits and the shared close.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    qs::OpenPuzzleRoom(*this);
    Take(workObject, kLight);
    lpi(LIGHTON, workObject);
    lightOn = QelData(1.0);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    // In a fresh room gravity is still empty here, so this call serves to read the player's value
    // into it. The product is then written by the second call: a value of 1 becomes 5.
    lpi(SETGRAVITY, player, qel::InOut(gravity));
    gravity = QelData(kGravityFactor) * gravity;
    lpi(SETGRAVITY, player, qel::InOut(gravity));
    Take(workObject, kFrictionObject);
    lpi(SETFRICTION, workObject, -1, 0, 0, 1);
    frictionSet = QelData(1.0);
    qs::WatchExits(*this, qs::PuzzleRoomRoles<C>::exitWatch);
    qs::ClosePuzzleRoom(*this, kControls);
    return true;
}
