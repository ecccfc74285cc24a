// The board reset, run by the engine by key: the interaction switched off, then the scene put
// back as it is before a battle.
#include "room_values.h"

using namespace bnavale;

// Timers, music and every placement and shooting callback off; the exit button stays.
bool C::NettoiTou1(_UNIPARAM*) {
    if (!surface) return false;
    // Left running, the shot chrono would still send a kTurn to the opponent at its end, and the
    // placement chrono would lay a ship still in hand on the board.
    for (int32_t pending : {kShowaitFire, kLanceChronoTir, kLanceChronoPlaceBato, kStartChronoPlace})
        lpi(STOPLOGIC, key(pending));
    // 0 stands for no music playing; clearing the handle keeps a second reset from stopping the
    // same sound again.
    if (!(musicHandle == Number(0))) {
        lpi(SOUNDSTOP, qel::InOut(musicHandle));
        musicHandle = Number(0);
    }
    const QelData* clickPiles[] = {&shipClickPile1, &shipClickPile2, &shipClickPile3, &shipClickPile4,
                                   &shipClickPile5};
    // The five click keys must be consecutive: ship 3 uses clickPiles[2] and kOnClicBato1 + 2.
    for (int32_t ship = 1; ship <= kShips; ++ship)
        Listen(*clickPiles[ship - 1], 0, false, kOnClicBato1 + ship - 1, AID_1_180, AID_1_179);
    for (auto [entry, method] : {std::pair{31, kRandomBato}, {32, kAskKoi}, {48, kOkTir}}) {
        currentObject = SceneObject(entry);
        Listen(currentObject, 0, false, method, AID_CLICK, AID_CLICK_2);
    }
    Listen(fleetSquarePile, 0, false, kOnClicMap, AID_1_182, AID_1_178);
    Listen(fleetSquarePile, 1, false, kOnPassMap, AID_1_40, AID_1_195);
    Listen(fleetSquarePile, 2, false, kOnQuitMap, AID_1_40, AID_1_195);
    // Needed when the reset comes during the own turn, while Phase2Suite has the target board
    // open.
    ListenToTargetBoard(false);
    return true;
}

bool C::NettoiTou(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kNettoiTou));
    // A reset between Phase2 and the first kTurn would otherwise leave the user blocked.
    lpi(BLOCKUSER, 0);
    FinPlanFixeMap(nullptr);
    // With this still at 1 the next match would stall, since both AToiDeJouer and the kTurn case
    // pass the turn only at 0.
    playerLeaving = Number(0);
    currentObject = SceneObject(1);
    workObject2 = SceneObject(19);
    Attach(currentObject, workObject2);
    SeaOverBoard(shootSquarePile, true);
    SeaOverBoard(fleetSquarePile, true);
    for (int32_t entry : {9, 33}) {  // put away under the store and hidden
        currentObject = SceneObject(entry);
        workObject2 = SceneObject(30);
        Attach(currentObject, workObject2);
        lpi(HIDE, qel::InOut(currentObject));
    }
    for (shipIndex = Number(1); shipIndex < Number(6); shipIndex = shipIndex + Number(1)) {
        workEntry = Entry(shipPile, shipIndex);
        workObject2 = SceneObject(10);
        Attach(workEntry, workObject2);
        currentObject = SceneObject(30);
        // The ship must not stay on entry 10: RefreshQqun takes the first object there for the
        // ship in hand.
        lpi(SETPARENT, workEntry, currentObject);
        lpi(SETPOSITION, workEntry, 3, 0, 0, 0);
        lpi(HIDE, qel::InOut(workEntry));
    }
    currentObject = SceneObject(3);
    lpi(HIDE, qel::InOut(currentObject));
    for (shipIndex = Number(1); shipIndex < Number(21); shipIndex = shipIndex + Number(1)) {
        workEntry = Entry(firePool, shipIndex);
        Light(workEntry, 0);
        workObject = SceneObject(14);
        lpi(SETPARENT, workEntry, workObject);
    }
    for (shipIndex = Number(1); shipIndex < Number(21); shipIndex = shipIndex + Number(1)) {
        workEntry = Entry(smokePool, shipIndex);
        workObject = SceneObject(47);
        lpi(SETPARENT, workEntry, workObject);
        lpi(ITER, workEntry, key(kStopParticle));  // with the group in workEntry
    }
    for (const QelData* effects : {&fleetSinkEffectPile, &shootSinkEffectPile}) {
        for (shipIndex = Number(1); shipIndex < Number(6); shipIndex = shipIndex + Number(1)) {
            workEntry = Entry(*effects, shipIndex);
            Light(workEntry, 0);
            workObject = SceneObject(22);
            lpi(SETPARENT, workEntry, workObject);
        }
    }
    // Nothing is removed from the piles below. Each reset puts another 81 zeros before the old
    // entries of shootCellPile, so a search has to be limited to the first 81. A 0 there is what
    // OnShootMap reads as not yet fired at.
    CleanPileMetal(nullptr);
    // Each value goes in front, so the entries the room reads are the fresh ones.
    for (auto [pile, count] : {std::pair{&firePoolInUse, kPoolSize}, {&smokePoolInUse, kPoolSize}, {&sunkSquares, 5},
                               {&shootCellPile, kCells}})
        for (loopCounter = Number(1); loopCounter < Number(count + 1); loopCounter = loopCounter + Number(1))
            pile->AddPile(Number(0));
    // Turn 0 lies along the row, 1 along the column.
    for (int32_t ship = 1; ship <= kShips; ++ship) ShipTurn(ship) = Number(0);
    // With the list empty, a click on the board with nothing in hand finds no ship to move.
    for (int32_t slot = 1; slot <= kShips; ++slot) LaidShip(slot) = qel::NoObject();
    // The kPlacementOver case shows this object when firing begins, so it is hidden again for the
    // next placement.
    workObject = SceneObject(11);
    lpi(HIDE, qel::InOut(workObject));
    return true;
}
