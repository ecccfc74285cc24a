// The fish's frame (its tables and initial values) and its start-up and move cycle: the load, the
// grid's origin and the fish's parts, its cell, and each cycle's target point brought back into
// the cell.
#include "Tracker_log_poisson.h"

#include "qel/values.h"

using C = CTracker_log_poisson;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::OwnObject;

namespace {
constexpr double kInitDelay = 1007, kEyesDelay = 2000;  // ms after load
constexpr double kCycleDelay = 1003, kWatchdogDelay = 3007;  // ms after the cell is found
constexpr double kPositionMode = 1;  // the fish's positions are read and set in mode 1
constexpr int32_t kTargetTracker = 10;
constexpr int32_t kEyeTrackers[] = {11, 12, 13, 14};
}  // namespace

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, Init, C::kInit),
    QEL_ENTRY(C, InitPosition, C::kInitPosition),
    QEL_ENTRY(C, RepositCible, C::kRepositCible),
    QEL_ENTRY(C, DetectPoisson, C::kDetectPoisson),
    QEL_ENTRY(C, LocaliseCopain, C::kLocaliseCopain),
    QEL_ENTRY(C, CheckNextCells, C::kCheckNextCells),
    QEL_ENTRY(C, NextCell, C::kNextCell),
    QEL_ENTRY(C, ChoixCell, C::kChoixCell),
    QEL_ENTRY(C, Chasse, C::kChasse),
    QEL_ENTRY(C, Verifie, C::kVerifie),
    QEL_ENTRY(C, Recale, C::kRecale),
    QEL_ENTRY(C, GestionYeux, C::kGestionYeux),
    QEL_ENTRY(C, Cligne, C::kCligne),
    QEL_ENTRY(C, RegardeGaucheDroite, C::kRegardeGaucheDroite),
    QEL_ENTRY(C, RegardeEnFace, C::kRegardeEnFace),
    QEL_ENTRY(C, RecaleYeux, C::kRecaleYeux),
};
// In the order GetVariable hands them out; none of kind 3, and the fish posts no change message.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_1_507, &C::gridObject},
    {AID_1_116, &C::groupId},
    {AID_1_192, &C::minSpeed},
    {AID_1_185, &C::maxSpeed},
    {AID_1_184, &C::acceleration},
    {AID_1_188, &C::detectRange},
    {AID_1_189, &C::cellMargin},
    {AID_1_190, &C::companionRadius},
    {AID_4_185, &C::allowedCellTypes},
    {AID_4_192, &C::candidateCells},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
};

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind,
    .entries = kEntries,
    .attributes = kAttributes,
    .options = {.changeMessage = qel::ChangeMessage::Never, .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_poisson)
QEL_DEFINE_COPY(CTracker_log_poisson)
QEL_MODULE(Tracker_log_poisson, CTracker_log_poisson, GETPILESIZE, STARTLOGIC, STOPLOGIC, PILEENTRY, GETPOSITION,
           GETTRACKER, GETPARENT, SETPARENT, FLOOR, SETPOSITION, REQUET2, CLEANPILE, RPILEENTRY, ADDPILE,
           GETROTATIONANGLE2, STARTANIMROTATE, HUNT, INFO, KILL)

// The members with a value of their own; the others stay empty.
void C::InitialValues() {
    rowCount = columnCount = QelData(25.0);
    huntOption = QelData(1.0);
    moveScale = QelData(84.0);
    cellSize = QelData(200.0);
    minHeight = QelData(25.0);
    maxHeight = QelData(125.0);
    companion = qel::NoObject();
    cellCentreX = heightOffset = cellCentreZ = QelData(0.0);
    candidateCount = QelData(0.0);
    detectPeriod = QelData(10.0);
    loaded = lookAngle = lookState = eyeResetCount = QelData(0.0);
    drawX = drawY = drawZ = targetX = targetY = targetZ = QelData(0.0);
    work = typeEntry = typeAllowed = targetAngle = gridReference = QelData(0.0);
}

// Once: the first cycle will look for a companion; the acceleration raised to the one that stops
// the fish from its top speed within the margin; the cell's bounds; the types counted; the
// start-up and the eyes timed.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    if (!(loaded == QelData(0.0))) return true;
    loaded = QelData(1.0);
    repositionCount = detectPeriod;
    brakingAcceleration = maxSpeed * maxSpeed / cellMargin / QelData(2.0);
    if (acceleration < brakingAcceleration) acceleration = brakingAcceleration;
    cellMinX = -cellSize / QelData(2.0) + cellMargin;
    cellMaxX = cellSize / QelData(2.0) - cellMargin;
    cellMinZ = cellMinX;
    cellMaxZ = cellMaxX;
    turnDuration = maxSpeed / acceleration;
    QelData count;
    lpi(GETPILESIZE, allowedCellTypes, QelData(), InOut(count));
    allowedTypeCount = count;
    lpi(STARTLOGIC, key(kInit), kInitDelay, -1, QelData());
    lpi(STARTLOGIC, key(kGestionYeux), kEyesDelay, -1, InOut(targetX));
    return true;
}

// The grid's origin, a cell's half-side off the reference object (which marks cell 1's centre),
// the fish's marker, parent and eye parts; then the fish finds its cell.
bool C::Init(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kInit));
    objectPile.PileEntry(1, gridReference);
    lpi(GETPOSITION, gridReference, kPositionMode, InOut(originX), InOut(originY), InOut(originZ));
    originX = originX - cellSize / QelData(2.0);
    originZ = originZ + cellSize / QelData(2.0);
    lpi(GETTRACKER, QelData(), kTargetTracker, InOut(target));
    lpi(GETPARENT, OwnObject(*this), InOut(homeParent));
    QelData* const parts[] = {&eye1, &eyelid1, &eye2, &eyelid2};
    for (size_t k = 0; k < std::size(parts); ++k) lpi(GETTRACKER, QelData(), kEyeTrackers[k], InOut(*parts[k]));
    InitPosition(nullptr);
    return true;
}

bool C::InitPosition(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kInitPosition));
    const QelData own = OwnObject(*this);
    lpi(SETPARENT, target, gridObject);
    lpi(SETPARENT, own, gridObject);
    lpi(GETPOSITION, own, kPositionMode, InOut(targetX), InOut(targetY), InOut(targetZ));
    Locate(targetX, targetZ, cellColumn, cellRow);
    currentCell = (cellRow - QelData(1.0)) * columnCount + cellColumn;
    Centre();
    lpi(STARTLOGIC, key(kRepositCible), kCycleDelay, -1, QelData());
    lpi(STARTLOGIC, key(kVerifie), kWatchdogDelay, -1, QelData());
    return true;
}

// One move cycle: the companion, the candidates and the cell; a target point in the cell, or
// near the companion on the diagonal through it; the marker put there; the chase.
bool C::RepositCible(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kRepositCible));
    roaming = QelData(1.0);
    previousCell = currentCell;
    DetectPoisson(nullptr);
    LocaliseCopain(nullptr);
    CheckNextCells(nullptr);
    if (roaming == QelData(1.0)) ChoixCell(nullptr);
    const QelData hundred(100.0);
    if (qel::Case(roaming) == 1) {
        drawX = QelData(Random100());
        drawY = QelData(Random100());
        drawZ = QelData(Random100());
        targetX = originX + cellCentreX + cellMinX + drawX / hundred * (cellMaxX - cellMinX);
        targetY = originY + heightOffset + minHeight + drawY / hundred * (maxHeight - minHeight);
        targetZ = originZ - (cellCentreZ + cellMinZ + drawZ / hundred * (cellMaxZ - cellMinZ));
    } else {
        drawX = QelData(Random100());
        const QelData d = companionRadius * (drawX - QelData(50.0)) / QelData(50.0);
        targetX = companionX + d;
        targetY = companionY + d;
        targetZ = companionZ + d;
    }
    Recale(nullptr);
    lpi(SETPOSITION, target, kPositionMode, targetX, targetY, targetZ);
    repositionCount = repositionCount + QelData(1.0);
    Chasse(nullptr);
    return true;
}

// A point beyond a bound of the cell is moved onto it: across, in height, in depth.
bool C::Recale(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kRecale));
    work = targetX - originX - cellCentreX;
    if (work < cellMinX) targetX = targetX + cellMinX - work;
    if (work > cellMaxX) targetX = targetX + cellMaxX - work;
    work = targetY - originY - heightOffset;
    if (work < minHeight) targetY = targetY + minHeight - work;
    if (work > maxHeight) targetY = targetY + maxHeight - work;
    work = targetZ - originZ + cellCentreZ;
    if (work > -cellMinZ) targetZ = targetZ - (work + cellMinZ);
    if (work < -cellMaxZ) targetZ = targetZ - (work + cellMaxZ);
    return true;
}
