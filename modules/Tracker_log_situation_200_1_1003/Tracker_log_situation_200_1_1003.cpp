// Room 1003's frame: its tables and initial values, the click-puzzle rooms' scripts it holds
// (saving, the camera presets and test, placing the player, the exit click), its leave answer
// and its ambient noise.
#include "Tracker_log_situation_200_1_1003.h"

#include "puzzle_room.h"

using C = CTracker_log_situation_200_1_1003;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1003_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 22, "22 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(ClicObjet) == 3 && QEL_SCRIPT_KEY(OnSave) == 24 && C::kOnSave + 1 == C::kLogicActivate);
static_assert(C::kSortir == 6 && C::kApparition == 8 && C::kCameraF2 == 9 && C::kTestCamera == 15 &&
              C::kGestionBruit == 16 && C::kfinAnimCloche == 17 && C::kRecupCamera == 20 &&
              C::kfinDescenteLiquide == 22);

// Seven noises in a cycle of eleven steps.
constexpr int32_t N = C::kNoise1;
constexpr qs::RoomSound kNoises[11] = {
    {N, 80, 1000},     {N + 1, 80, 1000}, {N + 2, 90, 1000}, {N + 3, 90, 1000},
    {N + 4, 90, 1000}, {N + 5, 90, 1000}, {N + 6, 90, 1000}, {N, 80, 1000},
    {N + 3, 90, 1000}, {N + 2, 90, 1000}, {N + 1, 80, 1000},
};
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1003_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out. Three of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::attribute3_30},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::roomCamera},
    {AID_1_184, &C::bellCamera},
    {AID_1_188, &C::rideCamera},
    {AID_4_745, &C::attribute4_745},
    {AID_CLICKABLE_PILE, &C::exitPile},
    {AID_RANKING, &C::exitValuePile},
    {AID_4_193, &C::returnPointPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::attribute3_743},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickValue2},
    {AID_1_703, &C::stageValue},
    {AID_3_703, &C::signalValue},
    {AID_1_726, &C::rangeAnchor},
    {AID_1_727, &C::attribute1_727},
    {AID_1_728, &C::linkedElement},
    {AID_1_725, &C::plinthZone},
    {AID_4_494, &C::attribute4_494},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1003)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1003)
QEL_MODULE(Tracker_log_situation_200_1_1003, CTracker_log_situation_200_1_1003, CHECKPILE, PILEENTRY, SOUNDSTART2,
           STARTANIMTRANSLATE2, GETDISTANCE2D, SETCAMERA, STARTLOGIC, SETPARENT, SETPOSITION, ASKQUESTION,
           QELLOGTOASP, STOPLOGIC, HIDE, CHANGEMOVINGANIMATIONSPEEDS, FXSHOWHIDE, SETCAMERAPOS, GETPOSITION,
           FXSETPARAM, GETUSERSID, ISPLAYER, SHOW3DLABELS, CHANGEKEYBINDING, SETSHADOWLIGHTS, GETPILESIZE, WATCH,
           CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)

// Member 16 and members 28-48 and 51-61 take numbers; the others stay as constructed.
void C::InitialValues() {
    spare4 = QelData(-1.0);
    exitIndex = bellShifted = spare5 = plinthAway = bellBusy = spare6 = plinthBusy = liquidCycle = QelData(0.0);
    noiseIndex = cameraView = moveHandle = clickedIndex = spare7 = spare8 = exitValue = scratchValue = QelData(0.0);
    plinthY = plinthZ = playerX = playerY = playerZ = QelData(0.0);
    loopIndex = pileSize1 = pileSize2 = soundHandle = QelData(0.0);
    qs::InitialPuzzleCamera(*this);
}

QEL_PUZZLE_ROOM_SCRIPTS()

// A no puts the player back on the return point at the second exit only; a yes reports the
// value of the exit asked about.
bool C::StayAtSecondExit(_UNIPARAM*) {
    if (qel::Case(exitIndex) == 2) Apparition(nullptr);
    return true;
}
bool C::Sortir(_UNIPARAM* p) {
    static constexpr qs::LeaveAnswer<C> kLeave{.exitIndex = &C::exitIndex,
                                               .destinations = &C::exitValuePile,
                                               .destination = &C::exitValue,
                                               .stay = &C::StayAtSecondExit};
    return qs::Sortir(*this, p, kLeave);
}

bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, qs::PuzzleNoiseCycle<C>(kNoises)); }
