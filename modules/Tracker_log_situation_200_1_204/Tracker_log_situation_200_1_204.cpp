// The room's frame: its tables, its initial values, the small call shapes its scripts share,
// and its life: activation, saving, set-up on load, the engine's events and the board's clicks.
#include "Tracker_log_situation_200_1_204.h"

#include <initializer_list>

#include "board_values.h"
#include "room_exit.h"

using C = CTracker_log_situation_200_1_204;
using namespace qel::aid;
using namespace qel::lpi;
using namespace room204;

namespace {
enum : int32_t { TRACKER_LOG_SITUATION_200_1_204_SCRIPTS(QEL_SCRIPT_PLACE) kScriptCount };
static_assert(kScriptCount == 39, "39 script methods besides LogicActivate");
static_assert(QEL_SCRIPT_KEY(OnEvent) == 3 && QEL_SCRIPT_KEY(OnSave) == 41 && C::kOnSave == 41);
static_assert(C::kSortir == 5 && C::kGestionBruit == 17 && C::kTestSequence == 25 && C::kretourCameraJoueur == 38);

template <int32_t K>
QelData& Column(C& c) {
    return qel::At<&C::phraseColumns, K>(c);
}

// The exits are the watched objects; the event's object is kept in currentObject.
constexpr qel::shared::ExitClick<C> kExits{.exits = &C::clickablePile,
                                           .clickedHolder = &C::currentObject,
                                           .exitIndex = &C::clickableIndex,
                                           .answerKey = C::kSortir};
constexpr double kEventLockMs = 500, kClickLockMs = 100;
constexpr double kPreparationMs = 501;
constexpr double kFirstNoiseMs = 5000, kFirstMusicMs = 50000;
}  // namespace

const qel::Entry C::kEntries[] = {TRACKER_LOG_SITUATION_200_1_204_SCRIPTS(QEL_SCRIPT_ENTRY)
                                      QEL_ENTRY(C, LogicActivate, C::kLogicActivate)};
// In the order GetVariable hands them out: two of kind 3 (AID_3_30, AID_3_743), the phrase
// table's ten columns (position 1 to 10) and its effect codes among them.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_30, &C::dataSignal},
    {AID_4_30, &C::dataPile},
    {AID_4_192, &C::keyPile},
    {AID_OBJECT_PILE, &C::objectPile},
    {AID_1_392, &C::servedValue392},
    {AID_1_393, &C::servedValue393},
    {AID_1_398, &C::servedValue398},
    {AID_1_449, &C::servedValue449},
    {AID_1_450, &C::servedValue450},
    {AID_1_448, &C::servedValue448},
    {AID_1_731, &C::servedValue731},
    {AID_CONTROLLER, &C::controller},
    {AID_1_185, &C::presetCamera},
    {AID_1_184, &C::servedValue184},
    {AID_4_745, &C::servedPile745},
    {AID_CLICKABLE_PILE, &C::clickablePile},
    {AID_RANKING, &C::exitValuePile},
    {AID_4_193, &C::arrivalPointPile},
    {AID_SHADOW_LIGHTS_1, &C::shadowLights1},
    {AID_SHADOW_LIGHTS_2, &C::shadowLights2},
    {AID_3_743, &C::servedSignal},
    {AID_CLICK, &C::clickedObject},
    {AID_CLICK_2, &C::clickedObject2},
    {AID_1_439, &C::servedValue439},
    {AID_1_52, &C::servedValue52},
    {AID_1_437, &C::servedValue437},
    {AID_4_494, &C::servedPile494},
    {AID_4_728, &Column<0>},
    {AID_4_727, &Column<1>},
    {AID_4_726, &Column<2>},
    {AID_4_725, &Column<3>},
    {AID_4_724, &Column<4>},
    {AID_4_723, &Column<5>},
    {AID_4_722, &Column<6>},
    {AID_4_721, &Column<7>},
    {AID_4_720, &Column<8>},
    {AID_4_729, &Column<9>},
    {AID_4_793, &C::phraseEffectPile},
    {AID_SAVE_PILE, &C::savePile},
};

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_situation_200_1_204)
QEL_DEFINE_COPY(CTracker_log_situation_200_1_204)
QEL_MODULE(Tracker_log_situation_200_1_204, CTracker_log_situation_200_1_204, CHECKPILE, ASKQUESTION, STARTLOGIC,
           SOUNDSTART2, PILEENTRY, LIGHTON, LIGHTOFF, QELLOGTOASP, STOPLOGIC, HIDE, CHANGEMOVINGANIMATIONSPEEDS,
           SETPARENT, SETPOSITION, FXSHOWHIDE, SETCAMERA, SETCAMERAPOS, SOUNDSTOP, FLOOR, STARTANIMTRANSLATE2,
           FXSETPARAM, DISPLAYLABEL, GETUSERSID, ISPLAYER, SETFRICTION, SETSHADOWLIGHTS, GETPILESIZE, WATCH,
           CALLBACKONEVENT, SETPILEINDEX, CLEANPILE, ADDPILE)

// Members 20, 29-58, 70, 72, 73, 77, 81-95, 100-103 and 106-113; the others stay empty.
void C::InitialValues() {
    reservedMarker = QelData(-1.0);
    syllableKeyCount = QelData(26.0);
    for (QelData* m : {&preparationDone, &clickableIndex, &spareValueH, &clickLock, &clickedKey, &keyMoving,
                       &buttonMoving, &lightOn, &foundPhrase})
        *m = QelData(0.0);
    for (QelData& s : enteredSyllables) s = QelData(0.0);
    for (QelData& s : phraseSyllables) s = QelData(0.0);
    effectCode = shotDuration = shotCount = noiseStep = QelData(0.0);
    spareValueA = QelData(3.0);
    spareValueB = QelData(97.0);
    spareValueC = QelData(50.0);
    for (QelData* m : {&animHandle, &currentSyllable, &spareValueD, &musicDraw, &labelText4, &scratchValue,
                       &workNumber, &labelText2, &labelText3, &spareValueE, &spareValueF, &spareValueG, &loopIndex,
                       &pileSize, &spareValueI, &effectSound})
        *m = QelData(0.0);
    qel::shared::InitialCameraSettings(*this, kCameraPresets.settings);
    reportCode = QelData(6.0);
    reportValue = QelData(1000.0);
}

// ---------------------------------------------------------------- call shapes

void C::Take(QelData& into, int32_t n) const { objectPile.PileEntry(n, into); }

void C::StartAfter(int32_t keyIndex, const QelData& ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }

void C::StopOwn(int32_t keyIndex) { lpi(STOPLOGIC, key(keyIndex)); }

void C::Translate(QelData& object, double dx, double dy, double dz, double duration, double mode,
                  const QelData& end) {
    lpi(STARTANIMTRANSLATE2, object, dx, dy, dz, duration, mode, 1, qel::InOut(animHandle), end);
}

// ---------------------------------------------------------------- activation, saving, load

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::RebuildCameraSavePile(*this, kCameraPresets.settings); }

bool C::OnSave(_UNIPARAM*) { return qel::shared::SaveCameraSettings(*this, kCameraPresets.settings); }

// The effect's two objects hidden and the screen lowered out of sight; the exit and keys 47 to
// 50 watched, keys 1 to 46 clickable; the preparation, noise and music armed.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETUSERSID, qel::InOut(userAvatar));
    lpi(SETCAMERAPOS, cameraPosition);
    lpi(SETFRICTION, userAvatar, -3, 0, 0, 0);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    Take(currentObject, kShownObject1);
    lpi(HIDE, qel::InOut(currentObject));
    Take(currentObject, kScreen);
    Translate(currentObject, 0, -kScreenDrop, 0, 0.1, kMove, QelData());
    Take(currentObject, kShownObject2);
    lpi(HIDE, qel::InOut(currentObject));
    StartAfter(kfinPreparation, kPreparationMs);

    lpi(GETPILESIZE, clickablePile, qel::InOut(pileSize), QelData());
    for (loopIndex = QelData(1.0); loopIndex < pileSize + QelData(1.0); loopIndex = loopIndex + QelData(1.0)) {
        clickablePile.PileEntry(qel::Floor(loopIndex), currentObject);
        lpi(WATCH, userAvatar, currentObject, 0, -1, 1);
    }
    for (loopIndex = QelData(1.0); loopIndex < QelData(kLastClickableKey + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        keyPile.PileEntry(qel::Floor(loopIndex), currentObject);
        lpi(CALLBACKONEVENT, currentObject, 0, 1, key(kClicObjet), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    }
    for (loopIndex = QelData(kLastClickableKey + 1.0); loopIndex < QelData(kLastWatchedKey + 1.0);
         loopIndex = loopIndex + QelData(1.0)) {
        keyPile.PileEntry(qel::Floor(loopIndex), currentObject);
        lpi(WATCH, userAvatar, currentObject, 0, -1, 1);
    }
    StartAfter(kGestionBruit, kFirstNoiseMs);
    StartAfter(kGestionMusiqueAmbiance, kFirstMusicMs);
    return true;
}

// ---------------------------------------------------------------- events and clicks

// A meeting under the click lock: every accepted one takes the lock for half a second; at the
// exit the leave question is asked. A record of fewer than three values is no event.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 3 || !(qel::Arg(p, 2) == QelData(0.0)) || !Is(clickLock, 0)) return true;
    clickLock = QelData(1.0);
    currentObject = qel::Arg(p, 1);
    qel::shared::AskAtFirstExit(*this, kExits);
    StartAfter(kfinCollision, kEventLockMs);
    return true;
}

// A syllable key is pressed and recorded, the light button pressed and the light switched; a
// click holds the lock for 100 ms. An object outside the key pile (position 0) is no syllable
// key: it only takes the lock.
bool C::ClicObjet(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(clickLock, 0)) return true;
    clickLock = QelData(1.0);
    currentObject = qel::ByValue(clickedObject);
    clickableIndex = QelData(-1.0);
    clickedKey = QelData(-1.0);
    lpi(CHECKPILE, keyPile, kLookupLength, currentObject, qel::InOut(clickedKey));
    if (clickedKey > QelData(0.0) && clickedKey <= syllableKeyCount) {
        qel::shared::PlaySound(*this, kSyllableKeySound, &effectSound);
        SonSyllabe(nullptr);
        MouvementTouche(nullptr);
        UpdateSequence(nullptr);
    } else if (qel::Case(clickedKey) == kLightButton) {
        qel::shared::PlaySound(*this, kLightButtonSound, &effectSound);
        MouvementBouton1(nullptr);
        Take(currentObject, kRoomLight);
        if (Is(lightOn, 0)) {
            lightOn = QelData(1.0);
            lpi(LIGHTON, currentObject);
        } else {
            lightOn = QelData(0.0);
            lpi(LIGHTOFF, currentObject);
        }
    }
    StartAfter(kfinCollision, kClickLockMs);
    return true;
}

// Nothing is handed to this room.
bool C::OnValueChanged(_UNIPARAM*) { return surface != nullptr; }
