// The party floor's frame (its tables and initial values), its set-up on a player's client, the
// localisation of its cell and the colour cycle of colour mode.
#include "Tracker_log_party.h"

#include "colour_fade.h"
#include "effect_routines.h"
#include "effect_values.h"

using C = CTracker_log_party;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::shared::Is;

// In entry order: OnLoad comes before the script Init, though Init has the lower slot.
const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),
    QEL_ENTRY(C, Init, C::kInit),
    QEL_ENTRY(C, Localise, C::kLocalise),
    QEL_ENTRY(C, initBoule, C::kinitBoule),
    QEL_ENTRY(C, clicBoule, C::kclicBoule),
    QEL_ENTRY(C, EteintPartic10, C::kEteintPartic10),
    QEL_ENTRY(C, OnChildChanged, C::kOnChildChanged),
    QEL_ENTRY(C, OnValueChanged, C::kOnValueChanged),
    QEL_ENTRY(C, CheckNextCells, C::kCheckNextCells),
    QEL_ENTRY(C, NextCell, C::kNextCell),
    QEL_ENTRY(C, TurnOnNextCells, C::kTurnOnNextCells),
    QEL_ENTRY(C, AllumePartic1, 21),
    QEL_ENTRY(C, EteintPartic1, 22),
    QEL_ENTRY(C, AllumePartic2, 23),
    QEL_ENTRY(C, EteintPartic2, 24),
    QEL_ENTRY(C, AllumePartic3, 25),
    QEL_ENTRY(C, EteintPartic3, 26),
    QEL_ENTRY(C, AllumePartic4, 27),
    QEL_ENTRY(C, EteintPartic4, 28),
    QEL_ENTRY(C, AllumePartic5, 29),
    QEL_ENTRY(C, EteintPartic5, 30),
    QEL_ENTRY(C, AllumePartic6, 31),
    QEL_ENTRY(C, EteintPartic6, 32),
    QEL_ENTRY(C, ChangeColor, C::kChangeColor),
    QEL_ENTRY(C, PauseColor, C::kPauseColor),
};
// In the order GetVariable hands them out; AID_NET_EVENT is the one of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_OBJECT_PILE, &C::floorObjects},
    {AID_1_507, &C::floorElement},
    {AID_1_116, &C::floorMode},
    {AID_1_192, &C::particleRate1},
    {AID_1_185, &C::particleRate2},
    {AID_1_184, &C::particleRate3},
    {AID_1_188, &C::particleRate4},
    {AID_1_189, &C::particleRate5},
    {AID_1_190, &C::particleRate6},
    {AID_4_185, &C::chainKinds},
    {AID_NET_EVENT, &C::netEvent},
    {AID_4_192, &C::nextCells},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
    {AID_4_645, &C::texturePile},
};

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind,
    .entries = kEntries,
    .attributes = kAttributes,
    .options = {.changeMessage = qel::ChangeMessage::OnlyWithOnValueChanged, .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_party)
QEL_DEFINE_COPY(CTracker_log_party)
QEL_MODULE(Tracker_log_party, CTracker_log_party, GETUSERSID, ISPLAYER, GETPILESIZE, STOPLOGIC, PILEENTRY,
           GETPOSITION, GETTRACKER, GETPARENT, STARTLOGIC, FLOOR, CHANGETEXTURE, CALLBACKONEVENT, ITER, SOUNDSTART2,
           FXSETPARAM, CLEANPILE, RPILEENTRY, ADDPILE, NETSETVALUE, STARTANIMCOLOR)

namespace {
constexpr double kLocaliseMs = 4007;
constexpr double kTextureSpan = 12.6;  // each of textures 1 to 7 covers this much of a draw; 8 the rest
constexpr double kFloorPart = 21;      // the part CHANGETEXTURE and the colour fade act on
constexpr double kColourPauseMs = 1000;
constexpr int32_t kBallTracker = 30;
constexpr int32_t kFirstParticleTracker = 11;  // sets 1 to 6: trackers 11 to 16
}  // namespace

void C::InitialValues() {
    rowCount = columnCount = QelData(25.0);
    cellSize = QelData(200.0);
    nextCellCount = setUpDone = QelData(0.0);
    localDelayMin = localDelayMax = netDelayMin = netDelayMax = QelData(500.0);
    occupantCount = textureChoice = spare40 = chainCell = QelData(0.0);
    work1 = work2 = work3 = work4 = work5 = workObject = QelData(0.0);
}

QelData C::RoundDown(const QelData& value) {
    QelData down;
    lpi(FLOOR, value, InOut(down));
    return down;
}

// ---------------------------------------------------------------- set-up

// Sets the element up once, and only on a client whose local user is a player.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    localUser = qel::shared::LocalUser(*this);
    QelData player;
    lpi(ISPLAYER, localUser, InOut(player));
    work3 = player;
    if (!(Is(setUpDone, 0) && Is(work3, 1))) return true;
    setUpDone = QelData(1.0);
    cellCount = rowCount * columnCount;
    QelData dropped;
    qel::shared::CountPile(*this, chainKinds, dropped, chainKindCount);
    Init(nullptr);
    return true;
}

bool C::Init(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kInit));
    floorObjects.PileEntry(1, workObject);
    lpi(GETPOSITION, workObject, 1, InOut(originX), InOut(originY), InOut(originZ));
    // From the centre of cell 1 to the grid's corner: half a cell back in x, half a cell on in z.
    originX = originX - cellSize / QelData(2.0);
    originZ = originZ + cellSize / QelData(2.0);
    QelData C::* const sets[] = {&C::particleSet1, &C::particleSet2, &C::particleSet3,
                                 &C::particleSet4, &C::particleSet5, &C::particleSet6};
    for (int32_t k = 0; k < 6; ++k) {
        lpi(GETTRACKER, QelData(), kFirstParticleTracker + k, InOut(workObject));
        lpi(GETPARENT, workObject, InOut(this->*sets[k]));
    }
    lpi(STARTLOGIC, key(kLocalise), kLocaliseMs, -1, QelData());
    if (Is(floorMode, 0)) {
        textureChoice = QelData(Random100());
        textureChoice = RoundDown(textureChoice / QelData(kTextureSpan) + QelData(1.0));
        texturePile.PileEntry(qel::Floor(textureChoice), workObject);
        lpi(CHANGETEXTURE, qel::OwnObject(*this), kFloorPart, 0, 0, 0, workObject);
        ChangeColor(nullptr);
    }
    lpi(GETTRACKER, QelData(), kBallTracker, InOut(workObject));
    lpi(GETPARENT, workObject, InOut(ball));
    lpi(CALLBACKONEVENT, ball, 0, 1, key(kclicBoule), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    lpi(ITER, workObject, key(kinitBoule));
    occupantCount = QelData(0.0);
    return true;
}

// The cell under the element's own object, rows counted as z falls; a place off the grid takes
// the nearest edge row and column.
bool C::Localise(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETPOSITION, qel::OwnObject(*this), 1, InOut(work1), InOut(work2), InOut(work3));
    cellColumn = (work1 - originX) / cellSize;
    cellColumn = RoundDown(cellColumn + QelData(1.0));
    cellRow = -(work3 - originZ) / cellSize;
    cellRow = RoundDown(cellRow + QelData(1.0));
    const QelData one(1.0);
    if (cellRow < one) cellRow = one;
    if (cellRow > rowCount) cellRow = qel::ByValue(rowCount);
    if (cellColumn < one) cellColumn = one;
    if (cellColumn > columnCount) cellColumn = qel::ByValue(columnCount);
    ownCell = (cellRow - one) * columnCount + cellColumn;
    return true;
}

// ---------------------------------------------------------------- colour cycle

// A fade of one to two seconds to a random colour; PauseColor runs at its end.
bool C::ChangeColor(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kChangeColor));
    work1 = QelData(Random100());
    work2 = QelData(Random100());
    work3 = QelData(Random100());
    const QelData hundred(100.0);
    work1 = work1 / hundred;
    work2 = work2 / hundred;
    work3 = work3 / hundred;
    work4 = QelData(Random100());
    work4 = QelData(1.0) + work4 / hundred;
    qel::shared::FadeColour(*this, qel::OwnObject(*this), {.part = kFloorPart, .call = 2}, work1, work2, work3,
                            work4, key(kPauseColor));
    return true;
}

bool C::PauseColor(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STARTLOGIC, key(kChangeColor), kColourPauseMs, -1, QelData());
    return true;
}
