// The tile course: its frame, tables and initial values, the set-up for a player, the click and
// its particle burst, the lift that follows the avatar on the final tile, the noise cycle and
// the save pile.
#include "Tracker_log_situation_200_1_9loubhar.h"

#include "room_ambient_sound.h"
#include "room_camera_settings.h"
#include "scene_start.h"

using C = CTracker_log_situation_200_1_9loubhar;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_9LOUBHAR_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 7, "seven script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(GestionBruit) == 3 && C::kTestDalleFinale == 7 && C::kOnSave + 1 == C::kLogicActivate);

inline constexpr double kTestPeriodMs = 2017;
inline constexpr double kBurstMs = 3100;
inline constexpr double kBurstRate = 10000;
inline constexpr double kUnchanged = -9999;  // an FXSETPARAM parameter left as it is
inline constexpr double kRiseUpTo = 1257;    // the lift rises while at most this high
inline constexpr double kSinkDownTo = 1080;  // and sinks while at least this high
inline constexpr double kRiseStep = 2, kSinkStep = -6, kTranslateTime = 2;

constexpr qs::RoomCameraSettings<C> kSaved = qs::SavedValues<C>();

constexpr qs::RoomSound kClick{.sound = C::kClickSound, .volume = 90, .slot6 = 100};
constexpr qs::RoomSound kBurstEnd{.sound = C::kBurstEndSound, .volume = 90, .slot6 = 1000, .slot1 = 25};
constexpr qs::RoomSound kLiftMoves{.sound = C::kLiftSound, .volume = 90};

// Eleven rows over the six noises, the next 4 to 5 s later.
constexpr qs::RoomSound Noise(int32_t k, double slot1, double slot2, double volume, double slot6) {
    return {.sound = C::kNoise1 + k, .volume = volume, .slot6 = slot6, .slot1 = slot1, .slot2 = slot2};
}
constexpr qs::RoomSound kNoises[] = {
    Noise(0, 50, 55, 80, 1000), Noise(1, 40, 45, 90, 1000), Noise(2, 8, 50, 100, 0),   Noise(0, 40, 45, 80, 1000),
    Noise(3, 50, 50, 80, 1000), Noise(4, 50, 45, 85, 1500), Noise(5, 50, 45, 80, 1000), Noise(1, 50, 55, 90, 1000),
    Noise(4, 40, 55, 85, 1500), Noise(3, 40, 50, 80, 1000), Noise(5, 40, 55, 80, 1000),
};
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::noiseStep,
                                        .delay = &C::scratchValue,
                                        .sounds = kNoises,
                                        .next = {.perDraw = 10, .base = 4000}};
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_9LOUBHAR_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In member order. Three of kind 3.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_1_35, &C::clickable},
    {AID_3_30, &C::attr3_30},
    {AID_4_30, &C::attr4_30},
    {AID_3_701, &C::attr3_701},
    {AID_4_701, &C::attr4_701},
    {AID_CONTROLLER, &C::controller},
    {AID_1_494, &C::attr1_494},
    {AID_1_185, &C::attr1_185},
    {AID_1_184, &C::particles},
    {AID_1_188, &C::finalTile},
    {AID_2_189, &C::liftHome},
    {AID_1_189, &C::lift},
    {AID_4_745, &C::attr4_745},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_4_99, &C::signalPile},
    {AID_1_99, &C::signalCount},
    {AID_3_743, &C::attr3_743},
    {AID_4_494, &C::attr4_494},
    {AID_SAVE_PILE, &C::savePile},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickSecond},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_9loubhar)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_9loubhar)
QEL_MODULE(Tracker_log_situation_200_1_9loubhar, CTracker_log_situation_200_1_9loubhar, STOPLOGIC, SOUNDSTART2,
           STARTLOGIC, FXSETPARAM, PILEENTRY, TESTCOLLIDE, GETPOSITION, STARTANIMTRANSLATE2, SETPARENT, SETPOSITION,
           GETUSERSID, ISPLAYER, SHOW3DLABELS, CALLBACKONEVENT, SETSHADOWLIGHTS, SETSHADOWCASTER, GETPARENT,
           SETGRAVITY, SETPILEINDEX, CLEANPILE, ADDPILE)

// The script numbers start at 0 (member 18 at -1), the saved values as the kiosk scenes'; the
// attributes, the avatar, the signalled element and the lift's handle stay empty.
void C::InitialValues() {
    noiseStep = spare21 = spare23 = spare24 = spare25 = touching = spare27 = spare28 = spare29 = QelData(0.0);
    scratchValue = liftHeight = liftZ = spare33 = spare34 = spare35 = loopIndex = spare39 = spare40 = spare42 =
        QelData(0.0);
    spare18 = QelData(-1.0);
    qs::InitialCameraSettings(*this, kSaved, qs::kSceneCameraSettings);
}

bool C::LogicActivate(_UNIPARAM*) { return qs::RebuildCameraSavePile(*this, kSaved); }
bool C::OnSave(_UNIPARAM*) { return qs::SaveCameraSettings(*this, kSaved); }
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }

// For a player only: the labels, the click, the shadows, the controller, the noise, the lift's
// home taken from where it stands, and the final-tile test every 2017 ms.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    if (!qs::TakeLocalUser(*this, avatar, scratchValue)) return true;
    lpi(SHOW3DLABELS, 1, 1);
    lpi(SHOW3DLABELS, 0, 1);
    lpi(CALLBACKONEVENT, clickable, 0, 1, key(kClicObjet), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(SETSHADOWCASTER, avatar, 4);
    qs::HandController(*this, avatar, controller);
    GestionBruit(nullptr);
    lpi(GETPARENT, lift, qel::InOut(liftHome));
    lpi(SETGRAVITY, lift, 0);
    lpi(STARTLOGIC, key(kTestDalleFinale), kTestPeriodMs, -1, QelData());
    return true;
}

// The lift rises while the avatar touches the final tile and sinks when it has left, down to its
// rest under its home parent. Only a collision flag of 1 is a touch.
bool C::TestDalleFinale(_UNIPARAM*) {
    if (!surface) return false;
    lpi(TESTCOLLIDE, avatar, finalTile, qel::InOut(touching), QelData(), QelData(), QelData(), QelData(), QelData(),
        QelData());
    lpi(GETPOSITION, lift, 3, qel::InOut(scratchValue), qel::InOut(liftHeight), qel::InOut(liftZ));
    if (touching == QelData(1.0)) {
        if (liftHeight > QelData(kRiseUpTo)) return true;
        lpi(STARTANIMTRANSLATE2, lift, 0, kRiseStep, 0, kTranslateTime, 1, 1, qel::InOut(liftHandle), QelData());
        qs::PlaySound(*this, kLiftMoves);
    } else if (liftHeight < QelData(kSinkDownTo)) {
        lpi(SETPARENT, lift, liftHome);
        lpi(SETPOSITION, lift, 5, 0, 0, 0);
    } else {
        lpi(STARTANIMTRANSLATE2, lift, 0, kSinkStep, 0, kTranslateTime, 1, 1, qel::InOut(liftHandle), QelData());
        qs::PlaySound(*this, kLiftMoves);
    }
    return true;
}

// A click on the clickable object: its sound, the burst for 3100 ms, and entries 1 to the
// signal count of the pile signalled in order.
bool C::ClicObjet(_UNIPARAM*) {
    if (!surface) return false;
    if (!(qel::ByValue(clickedObject) == qel::ByValue(clickable))) return true;
    qs::PlaySound(*this, kClick);
    lpi(FXSETPARAM, particles, 0, kBurstRate, kUnchanged, kUnchanged, kUnchanged);
    lpi(STARTLOGIC, key(kParticleEnd), kBurstMs, -1, QelData());
    loopIndex = QelData(0.0);
    for (loopIndex = QelData(1.0); loopIndex < signalCount + QelData(1.0); loopIndex = loopIndex + QelData(1.0)) {
        signalPile.PileEntry(qel::Floor(loopIndex), signalled);
        qel::SetAttributeOf(surface, signalled, AID_TRACKER_SIGNAL, QelData(1.0));
    }
    return true;
}

// The burst ends once per start.
bool C::ParticleEnd(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kParticleEnd));
    qs::PlaySound(*this, kBurstEnd);
    lpi(FXSETPARAM, particles, 0, 0, kUnchanged, kUnchanged, kUnchanged);
    return true;
}
