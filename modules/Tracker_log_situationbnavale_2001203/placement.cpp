// The battle start and the placement phase: callbacks and buttons, the first scene steps, the
// random fleet, the placement chrono and the ready button.
#include "room_values.h"
#include "naval_battle_signals.h"

using namespace bnavale;

bool C::StartBattle(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kStartBattle));
    Attach(SceneObject(1), SceneObject(19));
    Listen(fleetSquarePile, 0, true, kOnClicMap, AID_1_182, AID_1_178);
    Listen(fleetSquarePile, 1, true, kOnPassMap, AID_1_40, AID_1_195);
    Listen(fleetSquarePile, 2, true, kOnQuitMap, AID_1_40, AID_1_195);
    // The room only ever withdraws the ship clicks; placing by hand needs them on.
    const QelData* clickPiles[] = {&shipClickPile1, &shipClickPile2, &shipClickPile3, &shipClickPile4,
                                   &shipClickPile5};
    for (int32_t ship = 1; ship <= kShips; ++ship)
        Listen(*clickPiles[ship - 1], 0, true, kOnClicBato1 + ship - 1, AID_1_180, AID_1_179);
    for (auto [entry, method] : {std::pair{32, kAskKoi}, {31, kRandomBato}, {48, kOkTir}, {54, kQuestionSortir}}) {
        currentObject = SceneObject(entry);
        Listen(currentObject, 0, true, method, AID_CLICK, AID_CLICK_2);
    }
    lpi(STARTLOGIC, key(kVaCamMapJ1), 100, -1, qel::InOut(scratchValue));
    PlanIntro(nullptr);
    workObject = SceneObject(3);
    lpi(SHOW, qel::InOut(workObject));
    workObject = SceneObject(9);
    Attach(workObject, SceneObject(8));
    ShowHide(workObject, 3, 3000);
    Attach(SceneObject(41), SceneObject(39));  // nobody's turn yet
    workObject = SceneObject(4);
    lpi(HIDE, qel::InOut(workObject));
    for (shipIndex = Number(1); shipIndex < Number(6); shipIndex = shipIndex + Number(1)) {
        workObject = Entry(shipPile, shipIndex);
        lpi(SHOW, qel::InOut(workObject));
    }
    SeaOverBoard(shootSquarePile, false);
    SeaOverBoard(fleetSquarePile, false);
    RandomBato(nullptr);  // every ship has a place before the player touches anything
    lpi(STARTLOGIC, key(kStartChronoPlace), 10000, -1, qel::InOut(scratchValue));
    return true;
}

bool C::StartChronoPlace(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kStartChronoPlace));
    placementChrono = Number(30);
    lpi(STARTLOGIC, key(kLanceChronoPlaceBato), 1000, -1, qel::InOut(scratchValue));
    lpi(DISPLAYLABEL, 9, qel::NoId(), 25, qel::NoId(), -100, 35, 255, 0.5, 0.8, 6, 15000);
    return true;
}

// One tick a second: 29 down to 0 are shown; the tick after 0 ends the placement time and
// lays a ship still in hand at random.
bool C::LanceChronoPlaceBato(_UNIPARAM*) {
    if (!surface) return false;
    if (ChronoTick(placementChrono, 60, 0.9, 6)) return true;
    if (!Is(shipInHand, 0)) {
        RefreshQqun(nullptr);
        lpi(CHECKPILE, shipPile, kShips, heldShip, qel::InOut(loopCounter));
        randomFirstShip = loopCounter;
        randomLastShip = loopCounter;
        // An object on the holder that is no ship gives number 0: nothing to lay.
        if (!Is(loopCounter, 0)) RandomBato1(nullptr);
    }
    lpi(STOPLOGIC, key(kLanceChronoPlaceBato));
    return true;
}

// A countdown's tick: one second less; while it stays within 0 to `last` the number is shown
// and the tick sounds, and true tells that the countdown goes on.
bool C::ChronoTick(QelData& seconds, double last, double y, int32_t layer) {
    seconds = seconds - Number(1);
    if (!(seconds >= Number(0) && seconds <= Number(last))) return false;
    lpi(DISPLAYNUMBER, 6, seconds, 90, 16777215, 0.5, y, layer, 4000);
    Sound(kSoundTick, 60, 50, 90);
    return true;
}

bool C::OkTir(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kLanceChronoPlaceBato));
    lpi(STOPLOGIC, key(kStartChronoPlace));
    currentObject = SceneObject(48);
    Listen(currentObject, 0, false, kOkTir, AID_CLICK, AID_CLICK_2);
    qel::shared::naval_battle::SendReady(surface, matchSituation);
    return true;
}

bool C::VaCamMapJ1(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kVaCamMapJ1));
    lpi(STARTLOGIC, key(kMontreMap), 1000, -1, qel::InOut(scratchValue));
    return true;
}

bool C::MontreMap(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kMontreMap));
    ShowHide(SceneObject(49), 2, 1500);
    return true;
}

// ---------------------------------------------------------------- the random fleet

bool C::RandomBato(_UNIPARAM*) {
    if (!surface) return false;
    CleanPileMetal(nullptr);
    randomFirstShip = Number(1);
    randomLastShip = Number(kShips);
    RandomBato1(nullptr);
    return true;
}

// Ships 1 to 3 go to their other orientation, set at once.
void C::TurnForRandomLay(int32_t ship) {
    QelData& turn = ShipTurn(ship);
    turn = turn + Number(1);
    ChekPosRotBato(nullptr);
    lpi(STARTANIMROTATE, heldShip, 0, 1, 0, Is(turn, 0) ? 0 : 90, 1, 0, 999, 1, QelData(), QelData());
}

// Lays ships randomFirstShip to randomLastShip in turn, each on random squares until a lay
// succeeds. Other ships can leave no room for a ship at all; a ship refused kRandomAttempts
// times is turned, and refused as often again the board is cleared and the whole fleet laid
// anew: on an empty board every ship has places. Only a board whose square pile is broken
// refuses a fresh fleet as well; after kRandomFleetStarts of them the lay is given up.
bool C::RandomBato1(_UNIPARAM*) {
    if (!surface) return false;
    layRefused = Number(0);
    int32_t refusals = 0, freshStarts = 0;
    for (loopCounter = randomFirstShip; loopCounter < randomLastShip + Number(1);
         loopCounter = loopCounter + Number(1)) {
        randomDraw = Number(Random100());
        heldShip = Entry(shipPile, loopCounter);
        clickedSquare = Entry(fleetSquarePile, Number(SquareOfDraw(randomDraw)));
        shipInHand = Number(1);
        randomDraw = Number(Random100());
        const int32_t ship = qel::Floor(loopCounter);
        const bool turnable = ship >= 1 && ship <= 3;
        if (randomDraw < Number(50) && Is(layRefused, 0) && turnable) TurnForRandomLay(ship);
        KelleCase(nullptr);
        if (!Is(layRefused, 1)) {
            refusals = 0;
            continue;
        }
        loopCounter = loopCounter - Number(1);  // the same ship again
        ++refusals;
        if (refusals == kRandomAttempts && turnable) TurnForRandomLay(ship);
        if (refusals == 2 * kRandomAttempts) {
            if (++freshStarts > kRandomFleetStarts) break;
            refusals = 0;
            CleanPileMetal(nullptr);
            randomFirstShip = Number(1);
            randomLastShip = Number(kShips);
            loopCounter = Number(0);
            layRefused = Number(0);
        }
    }
    return true;
}
