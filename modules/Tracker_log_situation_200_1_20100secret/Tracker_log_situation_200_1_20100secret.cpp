// The secret-room scene: its frame and tables, the set-up for a player, the zones' effects, the
// leave question and the ambient cycle on the shared scene routines with its own members.
#include "Tracker_log_situation_200_1_20100secret.h"

#include "exit_questions.h"
#include "exit_scene.h"
#include "room_ambient_sound.h"
#include "room_exit.h"
#include "room_placement.h"
#include "scene_start.h"

using C = CTracker_log_situation_200_1_20100secret;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {
enum : int32_t { SECRET_ROOM_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 7 && C::kAskSortir == 4 && C::kSortir == 5 && C::kGestionBruit == 6 &&
              C::kOnSave + 1 == C::kLogicActivate);

inline constexpr int32_t QUESTION_LEAVE_ROOM = 37001;

// What zones 1 to 3 leave shown; zone 4 carries the player onto the controller.
struct ZoneEffects {
    bool first, second;
};
constexpr ZoneEffects kZoneEffects[] = {{true, false}, {true, true}, {false, true}};
constexpr int32_t kCarryZone = 4;

// {sound, volume, slot 6, slot 1}
constexpr int32_t S = C::kSound;
constexpr qs::RoomSound kSounds[] = {{S, 85, 500, 50}, {S, 85, 500, 45}, {S, 85, 500, 47}, {S, 85, 500, 49},
                                     {S, 85, 500, 46}, {S, 85, 500, 48}, {S, 85, 500, 44}, {C::kLastSound, 85, 0, 47}};
constexpr qs::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                        .step = &C::soundStep,
                                        .delay = &C::rearmDelay,
                                        .sounds = kSounds,
                                        .next = qs::FixedDelay(18000)};
constexpr qs::LeaveAnswer<C> kLeave{
    .exitIndex = &C::triggerIndex, .destinations = &C::exitValues, .destination = &C::exitValue};
constexpr qs::SceneStart<C> kStart{.player = &C::localUser,
                                   .isPlayer = &C::rearmDelay,
                                   .lights1 = &C::shadowLights1,
                                   .lights2 = &C::shadowLights2,
                                   .exits = &C::zones,
                                   .count = &C::pileCount,
                                   .loopIndex = &C::loopIndex,
                                   .holder = &C::currentObject};
constexpr int32_t kExitObject = 2;  // in AID_OBJECT_PILE
}  // namespace

const qel::Entry C::kEntries[] = {SECRET_ROOM_SCRIPTS(QEL_SCRIPT_ENTRY) QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::signal30},
    {AID_4_30, &C::pile30},
    {AID_3_701, &C::signal701},
    {AID_4_701, &C::pile701},
    {AID_CONTROLLER, &C::controller},
    {AID_1_494, &C::value494},
    {AID_1_185, &C::value185},
    {AID_4_745, &C::pile745},
    {AID_CLICKABLE_PILE, &C::zones},
    {AID_RANKING, &C::exitValues},
    {AID_4_193, &C::effects},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_3_743, &C::signal743},
    {AID_4_494, &C::pile494},
    {AID_CLICK, &C::click},
    {AID_CLICK_2, &C::click2},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_20100secret)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_20100secret)
QEL_MODULE(Tracker_log_situation_200_1_20100secret, CTracker_log_situation_200_1_20100secret, CHECKPILE, PILEENTRY,
           FXSHOWHIDE, HIDE, CHANGEMOVINGANIMATIONSPEEDS, SETPARENT, SETPOSITION, ASKQUESTION, QELLOGTOASP, STOPLOGIC,
           SOUNDSTART2, STARTLOGIC, GETUSERSID, ISPLAYER, SETFRICTION, SHOW3DLABELS, SETSHADOWLIGHTS, SETSHADOWCASTER,
           GETPILESIZE, WATCH, CALLBACKONEVENT)

// The user and the working objects start empty, the attributes as the world writes them.
void C::InitialValues() {
    soundStep = busy = triggerIndex = firstEffectShown = secondEffectShown = QelData(0.0);
    loaded = exitValue = rearmDelay = loopIndex = pileCount = QelData(0.0);
}

bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }
bool C::OnSave(_UNIPARAM*) { return surface != nullptr; }
bool C::AskSortir(_UNIPARAM*) { return qs::QuestionSortir(*this, QUESTION_LEAVE_ROOM, kSortir); }
bool C::Sortir(_UNIPARAM* p) { return qs::Sortir(*this, p, kLeave); }
bool C::GestionBruit(_UNIPARAM*) { return qs::PlayNoiseCycle(*this, kNoiseCycle); }

// Once, for a player: its friction, labels and shadows, every zone watched, the exit object made
// clickable, the controller handed over and the first ambient sound at once. A later run only
// asks again who the user is.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    if (!qs::TakeSceneUser(*this, kStart) || !(loaded == QelData(0.0))) return true;
    loaded = QelData(1.0);
    lpi(SETFRICTION, localUser, -3, 0, 0, 0);
    qs::StartScenePlayer(*this, kStart);
    objectPile.PileEntry(kExitObject, currentObject);
    lpi(CALLBACKONEVENT, currentObject, 0, 1, key(kAskSortir), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    qs::HandController(*this, localUser, controller);
    GestionBruit(nullptr);
    return true;
}

// A meeting (code 0) with a zone while no other is being handled: zones 1 to 3 show the effects
// they leave shown that are hidden and hide the others that are shown, zone 4 carries the player
// onto the controller. Any other object only moves the zone index.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!(qel::Arg(p, 2) == QelData(0.0)) || !(busy == QelData(0.0))) return true;
    busy = QelData(1.0);
    currentObject = qel::Arg(p, 1);
    triggerIndex = QelData(-1.0);
    lpi(CHECKPILE, zones, qs::kExitLookupLength, currentObject, qel::InOut(triggerIndex));
    effects.PileEntry(1, currentObject);
    effects.PileEntry(3, secondEffect);
    const int32_t zone = qel::Case(triggerIndex);
    auto follow = [this](const QelData& effect, QelData& shown, bool wanted) {
        if (!(shown == QelData(wanted ? 0.0 : 1.0))) return;
        qs::FadeShowHide(*this, effect, wanted);
        shown = QelData(wanted ? 1.0 : 0.0);
    };
    if (zone >= 1 && zone < kCarryZone) {
        const ZoneEffects& z = kZoneEffects[zone - 1];
        follow(currentObject, firstEffectShown, z.first);
        follow(secondEffect, secondEffectShown, z.second);
    } else if (zone == kCarryZone) {
        qs::PlacePlayer(*this, localUser, [this]() -> const QelData& { return controller; });
    }
    busy = QelData(0.0);
    return true;
}
