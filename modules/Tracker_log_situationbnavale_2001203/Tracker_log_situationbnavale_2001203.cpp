// The room's frame: its logic entries, attribute table, starting values, entry points, and the
// small shapes of engine calls that its scripts share.
#include <iterator>

#include "room_values.h"

using namespace bnavale;

// The script list in the header also declares the methods and the k<Method> indexes, so a script
// added there gets its method, key and table entry together, in the same order.
#define CTRACKER_LOG_SITUATIONBNAVALE_2001203_ENTRY(name) QEL_ENTRY(C, name, C::k##name),
const qel::Entry C::kEntries[] = {
    CTRACKER_LOG_SITUATIONBNAVALE_2001203_SCRIPTS(CTRACKER_LOG_SITUATIONBNAVALE_2001203_ENTRY)};
// kKind follows the last script in the enum, while the sounds from 99 on have fixed numbers. A
// 96th script would move kKind from 98 to 99, onto kSoundDefeat; these checks stop the build
// first.
static_assert(std::size(C::kEntries) == 95);
// A script's index is 2 plus its place in the list: QuestionSortir is thirteenth, hence 15.
// Samples spread over the list catch a swap or insertion that leaves the count at 95.
static_assert(C::kCameraF2 == 3 && C::kQuestionSortir == 15 && C::kOnValueChanged == 19 && C::kKelleCase == 49 &&
              C::kStopVibrCam == 65 && C::kShowaitFire == 87 && C::kMusicFond == 97 && C::kKind == 98);

// GetVariable hands them out in this order.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_TRACKER_SIGNAL, &C::trackerSignal},
    {AID_CONTROLLER, &C::controller},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_4_30, &C::extraPile},
    {AID_4_720, &C::shipClickPile1},
    {AID_4_721, &C::shipClickPile2},
    {AID_4_722, &C::shipClickPile3},
    {AID_4_723, &C::shipClickPile4},
    {AID_4_724, &C::shipClickPile5},
    {AID_4_257, &C::shipPile},
    {AID_4_245, &C::fleetSinkEffectPile},
    {AID_4_424, &C::shootSinkEffectPile},
    {AID_4_251, &C::firePool},
    {AID_4_263, &C::smokePool},
    {AID_4_252, &C::firePoolInUse},
    {AID_4_258, &C::smokePoolInUse},
    {AID_4_150, &C::sunkSquares},
    {AID_4_305, &C::fleetSquarePile},
    {AID_4_503, &C::fleetCellPile},
    {AID_4_502, &C::shootCellPile},
    {AID_4_339, &C::shootSquarePile},
    {AID_1_178, &C::clickedSquare2},
    {AID_1_182, &C::clickedSquare},
    {AID_1_180, &C::clickedShip},
    {AID_1_179, &C::clickedShip2},
    {AID_CLICK, &C::clickedButton},
    {AID_CLICK_2, &C::clickedButton2},
    {AID_1_40, &C::hoverSquare},
    {AID_1_195, &C::hoverSquare2},
    {AID_1_282, &C::opponentRoom},
    {AID_1_426, &C::matchSituation},
    {AID_1_192, &C::shotCell},
    {AID_1_185, &C::shotResult},
    {AID_1_184, &C::hitShipNumber},
    {AID_1_72, &C::shooterSide},
    {AID_1_201, &C::attr1_201},
    {AID_4_192, &C::showHidePile1},
    {AID_4_185, &C::showHidePile2},
    {AID_1_494, &C::cameraObject},
    {AID_1_449, &C::attr1_449},
    {AID_1_450, &C::attr1_450},
    {AID_2_306, &C::attr2_306},
    {AID_1_398, &C::attr1_398},
    {AID_1_393, &C::attr1_393},
    {AID_1_351, &C::attr1_351},
    {AID_1_392, &C::attr1_392},
    {AID_1_448, &C::attr1_448},
    {AID_1_52, &C::attr1_52},
    {AID_1_731, &C::attr1_731},
    {AID_SAVE_PILE, &C::savePile},
};
static_assert(std::size(C::kAttributes) == 50);

// kidIndex and tableShare are given as positions in the identifier table, not as the identifiers
// themselves.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situationbnavale_2001203)
QEL_DEFINE_COPY(CTracker_log_situationbnavale_2001203)
QEL_MODULE(Tracker_log_situationbnavale_2001203, CTracker_log_situationbnavale_2001203, SETCAMERA, SETPARENT,
           SETPOSITION, SETCAMERAOFFSETS, SETCAMERAPOS, GETUSERSID, ISPLAYER, CHANGEKEYBINDING, PILEENTRY,
           CALLBACKONEVENT, QELLOGTOASP, STARTLOGIC, SOUNDSTOP, SOUNDSTART2, DISPLAYLABEL, ASKQUESTION, STOPLOGIC,
           SHOW, BLOCKUSER, FXSHOWHIDE, HIDE, STARTANIMCOLOR, DISPLAYNUMBER, CHECKPILE, STARTANIMROTATE, FXSETPARAM,
           ITER, ADDPILE, SETPILEINDEX, FLOOR, GETPOSITION, STARTANIMTRANSLATE, STARTANIMTRANSLATE2, STOPANIMPROC,
           SETCAMVIBRPARAMS, GETTRACKER, MAXPILE, TYPEOBJET)

void C::InitialValues() {
    const QelData zero(0.0);
    // The assignments follow the member order of the class. Members not named here keep what they
    // had, such as shipInHand, which RefreshQqun sets anew at each click on the board or a ship.
    for (QelData* m : {&endSoundHandle, &cellIndex, &squareCounter, &workValue, &workEntry, &colourSquare,
                       &loopCounter, &neighbourTaken})
        *m = zero;
    // An empty slot holds no object, not 0: KelleCase tests the head of the list with IsFree and,
    // finding it free, only plays a sound instead of laying a ship.
    for (int32_t slot = 1; slot <= kShips; ++slot) LaidShip(slot) = qel::NoObject();
    // 0 lays a ship along its row, the orientation ShipCells assumes until a turn makes it 1.
    for (int32_t ship = 1; ship <= kShips; ++ship) ShipTurn(ship) = zero;
    for (QelData* m : {&sunkSquareLast, &sunkSquareFirst, &scratchValue, &catapultSwing})
        *m = zero;
    for (QelData* m : {&playerLeaving, &matchResult, &cellCounter, &smokeEntryInUse, &smokeGroup, &soundHandle,
                       &musicHandle, &fireIndex, &colourRunFirst, &colourRunLast, &colourRunStride, &shipIndex,
                       &sunkSquareMiddle, &randomDraw, &layRefused})
        *m = zero;
    layHeight = zero;
    for (QelData* m : {&savedCameraMode, &cameraPreset, &savedCameraPreset})
        *m = zero;
    // rotationLock has to start at 0, because RotBato does nothing under any other value and the
    // lock is otherwise released by SecurRot, which runs as the callback of a rotation.
    for (QelData* m : {&carrierOffsetX, &carrierOffsetY, &carrierOffsetZ, &cameraOffsetX, &cameraOffsetY,
                       &cameraOffsetZ, &squareRed, &squareGreen, &squareBlue, &pickedRow, &pickedColumn, &testRow,
                       &testColumn, &hoverRow, &hoverColumn, &hoverTestRow, &hoverTestColumn, &rowStep, &columnStep,
                       &rowStepFirst, &columnStepFirst, &rowStepLast, &columnStepLast, &hoverNeighbourTaken,
                       &hoverCellContent, &hoverRowStep, &hoverColumnStep, &hoverRowStepFirst,
                       &hoverColumnStepFirst, &hoverRowStepLast, &hoverColumnStepLast, &rotationLock,
                       &placementChrono, &shotChrono})
        *m = zero;
    // The current and the applied position start equal, both at the on-foot value.
    cameraPosition = QelData(0.4);
    appliedCameraPosition = QelData(0.4);
    cameraPositionOnFoot = QelData(0.4);
    cameraPositionMounted = QelData(0.8);
    cameraMode = zero;
    cameraSpeed = zero;
}

// Each square takes a stretch of 1.25 in the draw: 0 gives 1, 50 gives 41 and 100 gives 81. A draw
// below 100 reaches 80 at most, and one above 100 would leave the board.
int32_t C::SquareOfDraw(const QelData& draw) { return qel::Floor(draw * QelData(0.8) + QelData(1.0)); }

// ---------------------------------------------------------------- members by number

QelData C::Entry(const QelData& pile, const QelData& n) {
    QelData v;
    // Callers count cells in QelData numbers, so the index is brought down to a whole entry here;
    // 40.9 reads entry 40.
    pile.PileEntry(qel::Floor(n), v);
    return v;
}

QelData C::SceneObject(int32_t n) const { return Entry(objectPile, QelData(static_cast<double>(n))); }

QelData& C::ShipTurn(int32_t ship) {
    // The array is local but points at members, so the returned reference stays valid and callers
    // assign through it, as ClickShip does. ship must be 1 to 5; it is not checked.
    QelData* turns[] = {&shipTurn1, &shipTurn2, &shipTurn3, &shipTurn4, &shipTurn5};
    return *turns[ship - 1];
}

QelData& C::LaidShip(int32_t slot) {
    // Numbered access lets AddBato and RemoveBato shift the list in a loop. Slot 1 is the head,
    // and slot must be 1 to 5.
    QelData* slots[] = {&laidShip1, &laidShip2, &laidShip3, &laidShip4, &laidShip5};
    return *slots[slot - 1];
}

// The own board's square for the opponent's shot, the target board's for the own one.
const QelData& C::ShotSquare() const { return shooterSide == QelData(0.0) ? incomingSquare : clickedSquare; }

// ---------------------------------------------------------------- engine calls in one shape

void C::Sound(int32_t entry, double first, double second, double volume) {
    // entry is a kSound index that key() turns into the identifier. All sounds started here share
    // soundHandle, so it cannot stand for several of them at once.
    lpi(SOUNDSTART2, key(entry), first, second, volume, 0, 0, 0, qel::InOut(soundHandle));
}

void C::Attach(const QelData& object, const QelData& parent) {
    lpi(SETPARENT, object, parent);
    // The position comes after the new parent, and its zeros replace the old offset. A ship picked
    // up from the board would otherwise keep the height KelleCase gave it.
    lpi(SETPOSITION, object, 5, 0, 0, 0);
}

void C::PlaceAt(const QelData& effect, const QelData& anchor, double x, double y, double z) {
    lpi(SETPARENT, effect, anchor);
    lpi(SETPOSITION, effect, 5, x, y, z);
}

// Only the parent link is cut; no position is set.
void C::Detach(const QelData& object) { lpi(SETPARENT, object, qel::NoObject()); }

void C::Light(const QelData& effect, double rate) { lpi(FXSETPARAM, effect, 0, rate, 360, -1, -1); }

void C::ShowHide(const QelData& object, int32_t mode, double ms) {
    lpi(FXSHOWHIDE, object, mode, 0, 0, 0, ms, showHidePile1, showHidePile2);
}

void C::Listen(const QelData& objects, int32_t event, bool on, int32_t method, int32_t reportAid, int32_t reportAid2) {
    // method is a k<Method> index and the report arguments are plain attribute numbers; both are
    // converted here. Switching off passes the same arguments with 0 as the flag.
    lpi(CALLBACKONEVENT, objects, event, on ? 1 : 0, key(method), qel::Aid(reportAid), qel::Aid(reportAid2));
}

void C::Label(int32_t slot, int32_t text, double size, const QelData& colour, double x, double y, double ms) {
    lpi(DISPLAYLABEL, slot, qel::NoId(), text, QelData(), QelData(), size, colour, x, y, 6, ms);
}

void C::TurnLabel() { Label(9, 26, 40, QelData(), 0.5, 0.9, 1000); }

void C::Camera(const QelData& eye, const QelData& target) {
    // Speed and style are read from the members at the moment of the call, so a script must set
    // them before it asks for a shot.
    lpi(SETCAMERA, eye, 0, 0, 0, target, 0, 0, 0, cameraSpeed, 0, cameraStyle, 0, 0);
}

// ---------------------------------------------------------------- colouring

void C::ColourChannel(int32_t channel, const QelData& red, const QelData& green, const QelData& blue) {
    // The square is not a parameter: colourSquare must be set before the call. Arguments left open
    // are passed as empty values, not as 0.
    const QelData none;
    lpi(STARTANIMCOLOR, colourSquare, 21, 0, 0, channel, none, none, none, none, 1, red, green, blue, none, 1, 0.1, 1,
        1, qel::InOut(scratchValue), none);
}

// One square, colourSquare, in three calls; the sea-colouring of a whole board at the battle
// start and the firing phase leaves out the black one.
void C::Colour(const QelData& red, const QelData& green, const QelData& blue, bool black) {
    ColourChannel(1, red, green, blue);
    ColourChannel(2, red, green, blue);
    // Without this call channel 4 keeps whatever colour it had.
    if (black) ColourChannel(4, QelData(0.0), QelData(0.0), QelData(0.0));
}

// A run: steps k from colourRunFirst to colourRunLast, each the cell floor(k x stride + fireIndex).
void C::ColourRun(const QelData& squares, const QelData& red, const QelData& green, const QelData& blue) {
    // The last step is included, hence the + 1. With fireIndex 41, steps -1 to 1 and stride 9, the
    // run colours cells 32, 41 and 50; with stride 1, cells 40, 41 and 42. Nothing clips the run
    // at the board's edge, so its bounds must be chosen to fit. loopCounter is a shared member, so
    // a caller must not be looping on it.
    for (loopCounter = colourRunFirst; loopCounter < colourRunLast + QelData(1.0);
         loopCounter = loopCounter + QelData(1.0)) {
        colourSquare = Entry(squares, loopCounter * colourRunStride + fireIndex);
        Colour(red, green, blue);
    }
}

void C::SeaOverBoard(const QelData& squares, bool black) {
    // The loop uses fireIndex itself and leaves it at 82, so it must be set again before a
    // ColourRun. A board takes 162 colour calls, or 243 with black.
    for (fireIndex = QelData(1.0); fireIndex < QelData(82.0); fireIndex = fireIndex + QelData(1.0)) {
        colourSquare = Entry(squares, fireIndex);
        Colour(QelData(0.0), QelData(0.0), QelData(0.5), black);
    }
}
