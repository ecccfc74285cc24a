// The editor's frame: its tables, its initial values and the small call shapes its scripts
// share.
#include "Tracker_log_situation_200_1_10011monile.h"

#include "editor_values.h"

using C = CTracker_log_situation_200_1_10011monile;
using namespace qel::aid;
using namespace qel::lpi;
using namespace editor10011;

static_assert(C::kOnSave == 34 && C::kLogicActivate == 35 && C::kOnLoadSuite == 37 && C::kKind == 38);

// In position order: entry p is keyed at record 3 + p, LogicActivate (slot 31) is entry 32.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnEvent, C::kOnEvent),
    QEL_ENTRY(C, Sortir, C::kSortir),
    QEL_ENTRY(C, PasSortir, C::kPasSortir),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, GestionBruit, C::kGestionBruit),
    QEL_ENTRY(C, GestionMusiqueAmbiance, C::kGestionMusiqueAmbiance),
    QEL_ENTRY(C, GestionLight, C::kGestionLight),
    QEL_ENTRY(C, SonClic, C::kSonClic),
    QEL_ENTRY(C, Bug, C::kBug),
    QEL_ENTRY(C, AffichObjet, C::kAffichObjet),
    QEL_ENTRY(C, ClicCreer, C::kClicCreer),
    QEL_ENTRY(C, ClicDeplacer, C::kClicDeplacer),
    QEL_ENTRY(C, CallBackSouris, C::kCallBackSouris),
    QEL_ENTRY(C, LookForCarre, C::kLookForCarre),
    QEL_ENTRY(C, CarreClic, C::kCarreClic),
    QEL_ENTRY(C, CarreShow, C::kCarreShow),
    QEL_ENTRY(C, CarreHide, C::kCarreHide),
    QEL_ENTRY(C, ClicCategorie, C::kClicCategorie),
    QEL_ENTRY(C, ClicTypeObjet, C::kClicTypeObjet),
    QEL_ENTRY(C, AffichNbObj, C::kAffichNbObj),
    QEL_ENTRY(C, EteintNbObj, C::kEteintNbObj),
    QEL_ENTRY(C, EffaceObjet, C::kEffaceObjet),
    QEL_ENTRY(C, KillSid, C::kKillSid),
    QEL_ENTRY(C, TourneObjet, C::kTourneObjet),
    QEL_ENTRY(C, FinRotate, C::kFinRotate),
    QEL_ENTRY(C, ScaleObject, C::kScaleObject),
    QEL_ENTRY(C, FinScaleTypeObj, C::kFinScaleTypeObj),
    QEL_ENTRY(C, CheckPiki, C::kCheckPiki),
    QEL_ENTRY(C, QuestionEnregistrer, C::kQuestionEnregistrer),
    QEL_ENTRY(C, Enregistrer, C::kEnregistrer),
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, OnSave, C::kOnSave),
    QEL_ENTRY(C, LogicActivate, C::kLogicActivate),
    QEL_ENTRY(C, AffichObjetsPoses, C::kAffichObjetsPoses),
    QEL_ENTRY(C, OnLoadSuite, C::kOnLoadSuite),
};
static_assert(std::size(C::kEntries) == 35);

// In the order GetVariable hands them out. Six of kind 3: the four page triggers, AID_3_743
// and AID_TRACKER_SIGNAL.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_CONTROLLER, &C::controller},
    {AID_1_175, &C::relayTarget},
    {AID_2_94, &C::modePartner},
    {AID_4_745, &C::sparePile},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitDestinations},
    {AID_4_193, &C::exitReturnPoints},
    {AID_4_190, &C::numberPositions},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::spareSignal},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickEvent},
    {AID_2_305, &C::spareValue1},
    {AID_4_604, &C::digitTally},
    {AID_3_30, &C::relaySignal},
    {AID_4_30, &C::relayPile},
    {AID_3_155, &C::layoutSignal},
    {AID_4_155, &C::layoutIn},
    {AID_3_195, &C::stockSignal},
    {AID_4_195, &C::stockIn},
    {AID_3_501, &C::settingsSignal},
    {AID_4_501, &C::settingsIn},
    {AID_1_501, &C::settingsFirst},
    {AID_2_501, &C::relayIndicator},
    {AID_1_312, &C::sceneMode},
    {AID_1_433, &C::walkMode},
    {AID_1_762, &C::catalogueBackdrop},
    {AID_2_507, &C::placementRoot},
    {AID_2_481, &C::squareParent},
    {AID_2_624, &C::spareValue2},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_4_720, &C::catalogueStock},
    {AID_4_721, &C::catalogueSpecs},
    {AID_4_92, &C::squareCodes},
    {AID_4_762, &C::categoryButtons},
    {AID_4_760, &C::typeButtons},
    {AID_2_788, &C::editModeItem2},
    {AID_2_789, &C::walkModeItem2},
    {AID_2_38, &C::editModeItem1},
    {AID_2_112, &C::walkModeItem1},
    {AID_2_95, &C::selectionMarker},
    {AID_4_112, &C::walkButtons},
    {AID_4_38, &C::editButtons},
    {AID_4_714, &C::squareObjects},
    {AID_4_481, &C::squareTiles},
    {AID_2_51, &C::cameraPivot},
    {AID_2_40, &C::pivotProbe},
    {AID_2_595, &C::walkModeTarget},
    {AID_1_118, &C::firstLoadDone},
    {AID_TRACKER_SIGNAL, &C::trackerSignal},
    {AID_1_635, &C::lightSignalBlock},
};
static_assert(std::size(C::kAttributes) == 52);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_10011monile)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_10011monile)
QEL_MODULE(Tracker_log_situation_200_1_10011monile, CTracker_log_situation_200_1_10011monile, CHECKPILE, ASKQUESTION,
           DISPLAYLABEL, PILEENTRY, QELLOGTOASP, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE,
           SHOW, GETPOSITION, SETPILEINDEX, GETPILESIZE, STARTLOGIC, STOPLOGIC, SOUNDSTOP, SOUNDSTART2, FLOOR,
           DISPLAYNUMBER, CREATE2, SETPESANT, STARTANIMROTATE, STARTANIMTRANSLATE2, STOPANIMPROC, SETCAMERA, ITER,
           TYPEOBJET, STARTANIMCOLOR, KILL, GETSCALE, STARTANIMSCALE, GETUSERSID, SETFRICTION, CALLBACKONEVENT,
           SHOW3DLABELS, SETSHADOWLIGHTS, SETSHADOWCASTER, ISPLAYER, WATCH, ADDPILE, CALLBACKONEVENT2)

// Members 17, 18, 20 to 45, 47 to 50, 52, 53, 65 to 78, 80 to 87, 109, 110 and 115 in member
// order; the others stay empty.
void C::InitialValues() {
    const QelData zero(0.0);
    exitIndex = noiseIndex = zero;
    objectCategory = objectType = objectQuarterTurns = objectColumn = objectLevel = objectRow = zero;
    loopIndex = scratchPosition = scratchCount = scratchValue = scratchSize = pickedValue = zero;
    shadeRed = shadeGreen = shadeBlue = workX = workY = workZ = zero;
    categoryClosing = zoneScore = itemScore = numberColour = footprintSize = placementVerdict = zero;
    checkLabel = checkNumber = zero;
    pileIndex = innerIndex = pileCount = pileCountAlt = zero;
    clickSound = pulseObject = zero;
    gridSize = QelData(25.0);
    typesPerCategory = QelData(10.0);
    itemStock = selectedCategory = selectedType = selectedQuarterTurns = zero;
    squareColumn = squareRow = squareIndex = squareCode = gridPart = turning = hoveredTile = foundTile = zero;
    lightState = QelData(-1.0);
    partToKill = QelData(kNoPart);
    layoutChanged = numbersShown = zero;
    turningHandle = QelData(1.0);
    turningButton = pulseRunning = zero;
    backdropState = QelData(1.0);
    panHandle = cameraSet = zero;
    markerAllowed = zero;
}

bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }
bool C::OnSave(_UNIPARAM*) { return surface != nullptr; }

// ---------------------------------------------------------------- call shapes

// GETPILESIZE with two empty slots, taken back into pileCount and pileCountAlt.
void C::PileSize(const QelData& pile) {
    QelData size, sizeAlt;
    lpi(GETPILESIZE, pile, qel::InOut(size), qel::InOut(sizeAlt));
    pileCount = size;
    pileCountAlt = sizeAlt;
}

// A button's click callback: its weight off, then the method registered with the click pair.
void C::RegisterClick(const QelData& object, int32_t keyIndex) {
    lpi(SETPESANT, object, 0);
    lpi(CALLBACKONEVENT, object, 0, 1, key(keyIndex), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
}

void C::Page(double code, const QelData& value) { lpi(QELLOGTOASP, qel::NoId(), code, value); }

void C::StartOwn(int32_t keyIndex, const QelData& delay) { lpi(STARTLOGIC, key(keyIndex), delay, -1, QelData()); }

void C::StopOwn(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

void C::FloorInto(QelData& into, const QelData& value) { lpi(FLOOR, value, qel::InOut(into)); }

// The grid position of a square index: row FLOOR((p - 0.01) / 25 + 1), then the column.
void C::RowAndColumn(const QelData& index, QelData& row, QelData& column) {
    FloorInto(row, (index - QelData(0.01)) / gridSize + QelData(1.0));
    column = index - (row - QelData(1.0)) * gridSize;
}

// A placement code into objectCategory, objectType and, with the turns, objectQuarterTurns.
void C::Decode(const QelData& code, bool withTurns) {
    FloorInto(objectCategory, code / QelData(1000.0));
    FloorInto(objectType, (code - QelData(1000.0) * objectCategory) / QelData(10.0));
    if (withTurns) objectQuarterTurns = code - QelData(1000.0) * objectCategory - QelData(10.0) * objectType;
}

// The footprint side of an item description, the thousands. A side below 1 counts as 1: a
// side of 0 would place an object that the layout never records, saves or frees.
void C::FootprintOf(const QelData& description) {
    FloorInto(footprintSize, description / QelData(1000.0));
    if (footprintSize < QelData(1.0)) footprintSize = QelData(1.0);
}

QelData C::ItemNumber(const QelData& category, const QelData& type) const {
    return (category - QelData(1.0)) * typesPerCategory + type;
}

// The colour call of the square methods, highlight form; the shade members carry the colour.
void C::Tint(const QelData& tile, const Shade& shade) {
    shadeRed = QelData(shade.red);
    shadeGreen = QelData(shade.green);
    shadeBlue = QelData(shade.blue);
    const QelData e;
    lpi(STARTANIMCOLOR, tile, 48, 0, 0, 1, e, e, e, e, 1, shadeRed, shadeGreen, shadeBlue, 1, 1, 0, 1, 1, e, e);
}

// ... and its resting form.
void C::Rest(const QelData& tile) {
    shadeRed = QelData(kResting.red);
    shadeGreen = QelData(kResting.green);
    shadeBlue = QelData(kResting.blue);
    const QelData e;
    lpi(STARTANIMCOLOR, tile, 48, 0, 0, 1, e, e, e, e, e, shadeRed, shadeGreen, shadeBlue, 0, e, 0, 1, 1, e, e);
}

// The selected type button stops turning (once a turning was ever started).
void C::StopTurning() {
    if (!(turningHandle == QelData(1.0))) lpi(STOPANIMPROC, turningButton, ANIMPROC_ROTATE, qel::InOut(turningHandle));
}

void C::OutOfStockLabel() {
    lpi(DISPLAYLABEL, 28, qel::NoId(), 19, qel::NoId(), -100, 40, kPlainNumberColour, 0.5, 0.25, 8, 6000);
}

// A sound whose handle is dropped.
void C::Play(int32_t soundIndex, double volume) {
    lpi(SOUNDSTART2, key(soundIndex), 50, 50, volume, 0, 0, 0, QelData());
}

// The selection names a placed object: its anchor holds a placement code.
bool C::PlacedObjectSelected() const {
    const QelData* code = squareCodes.PileAt(qel::Floor(squareIndex));
    return code && *code > QelData(0.0) && !(*code == QelData(SQUARE_RESERVED));
}
