// Room 1002's frame: its tables and initial values, the click-puzzle rooms' scripts it holds
// (saving, the camera presets and test, placing the player, leaving) and its ambient noise.
#include "Tracker_log_situation_200_1_1002.h"

#include "puzzle_room.h"

using C = CTracker_log_situation_200_1_1002;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
// Numbers the scripts from the same macro list that declares them, so kScriptCount follows any
// addition or removal.
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1002_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 21, "21 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(ClicObjet) == 3 && QEL_SCRIPT_KEY(OnSave) == 23 && C::kOnSave + 1 == C::kLogicActivate);
// Pins keys inside the list as well as at its ends: entry k has key 3 + k, so Sortir, entry 3, is
// 6. Swapping two scripts could keep the count right and still bind keys to the wrong methods.
static_assert(C::kSortir == 6 && C::kApparition == 8 && C::kCameraF2 == 9 && C::kTestCamera == 15 &&
              C::kGestionBruit == 16 && C::kfinAnimGrille1 == 17 && C::kfinAnimSocle == 21);

// Eleven noises in table order.
constexpr auto kNoises = qs::NoisesInOrder(C::kNoise1);
}  // namespace

// Built from the same list, so the order matches the keys. LogicActivate is added last, as entry
// 21 with key 24.
const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1002_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
const qel::Attribute<C> C::kAttributes[] = {QEL_PUZZLE_ROOM_ATTRIBUTES};

// kidIndex and tableShare are given positions in the identifier table, 25 and 41, not the values
// held there.
const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1002)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1002)
QEL_MODULE(Tracker_log_situation_200_1_1002, CTracker_log_situation_200_1_1002, CHECKPILE, SOUNDSTART2, PILEENTRY,
           STARTANIMTRANSLATE2, SETCAMERA, STARTANIMROTATE, ASKQUESTION, QELLOGTOASP, STOPLOGIC, HIDE,
           CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, FXSHOWHIDE, SETCAMERAPOS, STARTLOGIC, GETUSERSID,
           ISPLAYER, SHOW3DLABELS, CHANGEKEYBINDING, LIGHTON, SETSHADOWLIGHTS, SETGRAVITY, SETFRICTION, GETPILESIZE,
           WATCH, CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)

// Members 12, 18-23, 25-27, 29-44, 47-50 and 52-57 take numbers; gravity is emptied; the others
// stay as constructed.
void C::InitialValues() {
    spare12 = QelData(-1.0);
    // The starting state: both grilles closed and idle. The busy flags must begin at 0, since a
    // click on a busy mechanism does not reverse it.
    exitIndex = grille1Open = grille2Open = grille1Busy = grille2Busy = lightOn = QelData(0.0);
    gravity = QelData();
    frictionSet = lever4Turned = lever5Turned = QelData(0.0);
    liftUp = liftBusy = plinthUp = plinthBusy = noiseIndex = moveHandle = clickedIndex = QelData(0.0);
    spare36 = spare37 = exitValue = scratchValue = QelData(0.0);
    spare40 = spare41 = spare42 = spare43 = spare44 = QelData(0.0);
    loopIndex = pileSize1 = pileSize2 = soundHandle = QelData(0.0);
    qs::InitialPuzzleCamera(*this);
}

QEL_PUZZLE_ROOM_SCRIPTS()
QEL_PUZZLE_ROOM_LEAVING()

bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }  // nothing to do here

// The noises take the eleven records 30 to 40, directly before kTableShare at 41, so adding one
// means moving that index too.
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, qs::PuzzleNoiseCycle<C>(kNoises)); }
