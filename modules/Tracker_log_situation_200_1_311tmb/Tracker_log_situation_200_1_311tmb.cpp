// The sound-only scene: its frame and tables, the set-up and the eleven-row sound cycle on the
// shared ambient-sound and scene-start routines.
#include "Tracker_log_situation_200_1_311tmb.h"

#include "exit_scene.h"
#include "room_ambient_sound.h"
#include "scene_start.h"

using C = QEL_MODULE_CLASS;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { SOUND_SCENE_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 5 && C::kOnEvent == 3 && C::kGestionBruit == 4 && C::kOnSave + 1 == C::kLogicActivate);

constexpr int32_t S = C::kSound1;
// {sound, volume, slot 6, slot 1, slot 4, slot 2}
constexpr qs::RoomSound kSounds[] = {
    {S, 80, 1000, 50, 0, 55},     {S + 1, 90, 1000, 40, 0, 45}, {S + 2, 100, 0, 8, 0, 50},
    {S, 80, 1000, 40, 0, 45},     {S + 3, 100, 0, 5, 0, 50},    {S + 4, 85, 1500, 50, 0, 45},
    {S + 5, 80, 1000, 50, 0, 45}, {S + 3, 100, 0, 10, 0, 50},   {S + 4, 85, 1500, 40, 0, 55},
    {S + 2, 100, 0, 15, 0, 50},   {S + 5, 80, 1000, 40, 0, 55}};
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::soundStep,
                                        .delay = &C::rearmDelay,
                                        .sounds = kSounds,
                                        .next = {.perDraw = 10, .base = 4000}};
constexpr qs::RoomSound kLoadSoundRow{C::kLoadSound, 80, 0, 25, 1, 50};
constexpr double kFirstCycleMs = 5047;
}  // namespace

const qel::Entry C::kEntries[] = {SOUND_SCENE_SCRIPTS(QEL_SCRIPT_ENTRY) QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out. None of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::value185},
    {AID_4_745, &C::pile745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::ranking},
    {AID_4_193, &C::pile193},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_1_723, &C::loaded},
    {AID_SAVE_PILE, &C::savePile},
    {AID_CLICK, &C::click},
    {AID_CLICK_2, &C::click2},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, STOPLOGIC, SOUNDSTART2, STARTLOGIC, GETUSERSID, ISPLAYER, SHOW3DLABELS,
           SETSHADOWLIGHTS, SETSHADOWCASTER, GETPILESIZE, SOUNDSETATTENUATION, SOUNDSTART)

// The loaded flag (AID_1_723) is left to the world data: a never-written one reads as 0.
void C::InitialValues() {
    spare10 = soundStep = pileSize = pileSizeAux = spare15 = spare16 = rearmDelay = QelData(0.0);
    spare18 = spare19 = spare20 = spare21 = spare22 = QelData(0.0);
    spare25 = spare26 = spare27 = loopSound = QelData(0.0);
}

bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }
bool C::OnEvent(_UNIPARAM*) { return surface != nullptr; }
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }
bool C::OnSave(_UNIPARAM*) { return surface != nullptr; }
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }

// Once per element (while AID_1_723 reads 0): the load sound, the user's labels (a player only),
// shadows and controller, the ambient loop, and the first cycle run 5047 ms later.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    if (!(loaded == QelData(0.0))) return true;
    qs::PlaySound(*this, kLoadSoundRow);
    if (qs::TakeLocalUser(*this, localUser, rearmDelay)) {
        lpi(SHOW3DLABELS, 1, 1);
        lpi(SHOW3DLABELS, 0, 1);
    }
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(SETSHADOWCASTER, localUser, 4);
    lpi(GETPILESIZE, objectPile, qel::InOut(pileSize), qel::InOut(pileSizeAux));
    qs::HandController(*this, localUser, controller);
    qs::StartLoopingSound(*this, kLoopSound, loopSound);
    lpi(STARTLOGIC, key(kGestionBruit), kFirstCycleMs, -1, QelData());
    loaded = QelData(1.0);
    return true;
}
