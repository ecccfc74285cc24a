// Room 1001's frame: its tables and initial values, the click-puzzle rooms' scripts it holds
// (saving, the camera presets and test, placing the player, leaving) and its ambient noise.
#include "Tracker_log_situation_200_1_1001.h"

#include "puzzle_room.h"

using C = CTracker_log_situation_200_1_1001;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_1001_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 20, "20 script methods besides LogicActivate");
// Twenty scripts keyed from 3 end with OnSave at 22, and LogicActivate follows at 23. A longer
// list needs the Index numbers moved with it.
static_assert(QEL_SCRIPT_KEY(ClicObjet) == 3 && QEL_SCRIPT_KEY(OnSave) == 22 && C::kOnSave + 1 == C::kLogicActivate);
// Pins keys in the middle of the list too, where a swap of two scripts would leave the count and
// both ends unchanged.
static_assert(C::kSortir == 6 && C::kApparition == 8 && C::kCameraF2 == 9 && C::kTestCamera == 15 &&
              C::kGestionBruit == 16 && C::kfinAnimGrille1 == 17 && C::kfinAnimEscalier == 20);

// Eleven noises in table order.
constexpr auto kNoises = qs::NoisesInOrder(C::kNoise1);
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_1001_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// The macro's rows refer to members of this class, so renaming an attribute member in the header
// breaks the build here.
const qel::Attribute<C> C::kAttributes[] = {QEL_PUZZLE_ROOM_ATTRIBUTES};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_1001)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_1001)
QEL_MODULE(Tracker_log_situation_200_1_1001, CTracker_log_situation_200_1_1001, CHECKPILE, PILEENTRY, SOUNDSTART2,
           STARTANIMTRANSLATE2, ASKQUESTION, QELLOGTOASP, STOPLOGIC, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT,
           SETPOSITION, FXSHOWHIDE, SETCAMERA, SETCAMERAPOS, STARTLOGIC, GETUSERSID, ISPLAYER, SHOW3DLABELS,
           CHANGEKEYBINDING, SETSHADOWLIGHTS, GETPILESIZE, WATCH, CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)

// Members 12, 18-38 and 41-51 take numbers; the others stay as constructed.
void C::InitialValues() {
    // The one number here that starts at -1 instead of 0.
    spare12 = QelData(-1.0);
    // The mechanisms start in their first position and, with the busy flags at 0 as well, ready
    // for a lever.
    exitIndex = grille1Open = wallOpen = grille2Open = stairsOpen = QelData(0.0);
    grille1Busy = wallBusy = grille2Busy = stairsBusy = QelData(0.0);
    // noiseIndex at 0 starts the ambient noise with the first of its eleven entries.
    noiseIndex = moveHandle = clickedIndex = spare30 = spare31 = exitValue = scratchValue = QelData(0.0);
    spare34 = spare35 = spare36 = spare37 = spare38 = QelData(0.0);
    loopIndex = pileSize1 = pileSize2 = soundHandle = QelData(0.0);
    qs::InitialPuzzleCamera(*this);
}

// Together with the leaving macro this defines the declared scripts that are not written out
// below.
QEL_PUZZLE_ROOM_SCRIPTS()
QEL_PUZZLE_ROOM_LEAVING()

bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }  // nothing to do here

// The noises are table records 28 to 38, so step 10 takes record 38, the last one before
// kTableShare at 39.
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, qs::PuzzleNoiseCycle<C>(kNoises)); }
