// The Manimak room's set-up, its watch events, its buttons, the door with its film and the
// finale.
#include <array>

#include "Tracker_log_situation_200_1_93manimak.h"

#include "effect_routines.h"
#include "room_camera_shots.h"
#include "room_exit.h"

using C = CTracker_log_situation_200_1_93manimak;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {

inline constexpr double kLookupLength = 1000;

// Objects (entries of objectPile).
inline constexpr int32_t kClickable = 8;  // 1 to 3 effect buttons, 4 to 6 door buttons, 7 and 8
inline constexpr int32_t kStorage = 9, kLightAnchor = 30, kDoor = 32, kFilmTarget = 33, kLight = 34;
inline constexpr int32_t kFinale = 35, kFinaleAnchor = 36;
inline constexpr std::array<int32_t, 5> kParkedOnLoad = {16, 18, 20, 22, 24};
inline constexpr int32_t kFirstWatchedZone = 2, kLastWatchedZone = 5;

inline constexpr double kFinaleFirstMs = 20000, kFinalePollMs = 5000;
inline constexpr double kFirstNoiseMs = 5047, kFirstMusicMs = 20009;
inline constexpr double kFilmMs = 15000, kLightAfterFilmMs = 1000;
inline constexpr double kDoorStep = -400, kDoorDuration = 8, kDoorSteps = 3, kFinalePlaced = 4;
inline constexpr double kButtonSink = -20, kButtonDuration = 0.1;

// An effect button: its own flag, the flag of the button before it in the cycle, its moving
// part, the effects it shows (effect on anchor) and those it parks.
struct EffectButton {
    int32_t ownKey;
    QelData C::*down;
    QelData C::*before;
    int32_t movingPart;
    std::array<std::pair<int32_t, int32_t>, 3> shown;  // {effect, anchor}; 0: none
    std::array<int32_t, 3> parked;
};
constexpr EffectButton kEffectButtons[3] = {
    {C::kBouton1, &C::button1Down, &C::button3Down, 26, {{{14, 15}, {12, 13}, {0, 0}}}, {16, 24, 0}},
    {C::kBouton2, &C::button2Down, &C::button1Down, 27, {{{18, 19}, {20, 21}, {22, 23}}}, {14, 12, 0}},
    {C::kBouton3, &C::button3Down, &C::button2Down, 28, {{{16, 17}, {24, 25}, {0, 0}}}, {18, 20, 22}},
};
// The door buttons' used flags and moving parts.
constexpr std::pair<QelData C::*, int32_t> kDoorButtons[3] = {
    {&C::button4Used, 29}, {&C::button5Used, 30}, {&C::button6Used, 31}};

constexpr qs::ScriptedShots<C> kDoorFilm{.count = &C::pendingFilms,
                                         .eye = &C::roomCamera,
                                         .target = &C::cameraTarget,
                                         .holdTime = &C::filmLength,
                                         .loopIndex = &C::loopIndex,
                                         .returnKey = C::kretourCameraJoueur,
                                         .settings = {1, 0, 2, 3, 0},
                                         .returnSettings = {0.00001, 0, 2, 3, 0}};
inline constexpr qs::Offset kFilmTargetOffset{0, 200, 0};

}  // namespace

void C::Refuse() { lpi(SOUNDSTART2, key(kRefusalSound), 50, 50, 90, 0, 0, 0, qel::InOut(soundHandle)); }

// Onto the storage object, at its origin, hidden.
void C::Park(QelData& object) {
    lpi(SETPARENT, object, storageObject);
    lpi(SETPOSITION, object, 5, 0, 0, 0);
    lpi(HIDE, qel::InOut(object));
}

// The camera position and the player's friction for everyone; for a player, the light and five
// effects parked, the finale poller, the clicks, the watches and the ambient schedules.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    scratchValue = QelData(99.0);
    player = qs::LocalUser(*this);
    lpi(SETCAMERAPOS, cameraPos);
    QelData flag;
    lpi(ISPLAYER, player, qel::InOut(flag));
    scratchValue = flag;
    lpi(SETFRICTION, player, -3, 0, 0, 0);
    if (!(scratchValue == QelData(1.0))) return true;
    lpi(SHOW3DLABELS, 1, 1);
    lpi(SHOW3DLABELS, 0, 1);
    lpi(SETFRICTION, player, -3, 0, 0, 0);
    Take(storageObject, kStorage);
    Take(scratchObject1, kLight);
    Park(scratchObject1);
    QelData* parked[5] = {&scratchObject2, &scratchObject3, &scratchObject4, &scratchObject5, &scratchObject6};
    for (size_t k = 0; k < kParkedOnLoad.size(); ++k) {
        Take(*parked[k], kParkedOnLoad[k]);
        Park(*parked[k]);
    }
    lpi(STARTLOGIC, key(kfinal), kFinaleFirstMs, -1, QelData());
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(GETPILESIZE, exitPile, qel::InOut(pileSize1), qel::InOut(pileSize2));
    for (loopIndex = QelData(1.0); loopIndex < pileSize1 + QelData(1.0); loopIndex = loopIndex + QelData(1.0)) {
        exitPile.PileEntry(qel::Floor(loopIndex), workObject);
        lpi(WATCH, player, workObject, 0, -1, 1);
    }
    for (loopIndex = QelData(1.0); loopIndex <= QelData(kClickable); loopIndex = loopIndex + QelData(1.0)) {
        Take(workObject, qel::Floor(loopIndex));
        lpi(CALLBACKONEVENT, workObject, 0, 1, key(kClicObjet), qel::Aid(qel::aid::AID_CLICK),
            qel::Aid(qel::aid::AID_CLICK_2));
    }
    for (loopIndex = QelData(kFirstWatchedZone); loopIndex <= QelData(kLastWatchedZone);
         loopIndex = loopIndex + QelData(1.0)) {
        zonePile.PileEntry(qel::Floor(loopIndex), workObject);
        lpi(WATCH, player, workObject, 0, -1, 1);
    }
    lpi(STARTLOGIC, key(kGestionBruit), kFirstNoiseMs, -1, QelData());
    lpi(STARTLOGIC, key(kGestionMusiqueAmbiance), kFirstMusicMs, -1, QelData());
    return true;
}

// A meeting while no question is pending marks one pending (whatever was met), asks at the first
// exit and otherwise looks the object up among the zones.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 3 || !(qel::Arg(p, 2) == QelData(0.0)) || !(questionPending == QelData(0.0))) return true;
    questionPending = QelData(1.0);
    workObject = qel::Arg(p, 1);
    exitIndex = QelData(-1.0);
    lpi(CHECKPILE, exitPile, kLookupLength, workObject, qel::InOut(exitIndex));
    if (exitIndex > QelData(0.0)) {
        if (qel::Case(exitIndex) == 1) lpi(ASKQUESTION, qs::QUESTION_LEAVE, key(kSortir));
        return true;
    }
    exitIndex = QelData(-1.0);
    lpi(CHECKPILE, zonePile, kLookupLength, workObject, qel::InOut(exitIndex));
    return true;
}

void C::PressDoorButton(QelData& used, int32_t movingPart) {
    if (!(used == QelData(0.0))) {
        Refuse();
        return;
    }
    used = QelData(1.0);
    Take(pressedButton, movingPart);
    OuvrePorte(nullptr);
    Bouton5b_on(nullptr);
    filmePorte(nullptr);
}

// An exit clicked asks at the first; a button clicked presses it, or refuses once it is down or
// used.
bool C::ClicObjet(_UNIPARAM*) {
    if (!surface) return false;
    workObject = qel::ByValue(clickedObject);
    exitIndex = QelData(-1.0);
    lpi(CHECKPILE, exitPile, kLookupLength, workObject, qel::InOut(exitIndex));
    if (exitIndex > QelData(0.0)) {
        if (qel::Case(exitIndex) == 1) lpi(ASKQUESTION, qs::QUESTION_LEAVE, key(kSortir));
        return true;
    }
    clickedIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, kLookupLength, workObject, qel::InOut(clickedIndex));
    const int32_t n = qel::Case(clickedIndex);
    if (n >= 1 && n <= 3) {
        const EffectButton& b = kEffectButtons[n - 1];
        if (this->*b.down == QelData(0.0))
            (this->*(n == 1 ? &C::Bouton1 : n == 2 ? &C::Bouton2 : &C::Bouton3))(nullptr);
        else
            Refuse();
    } else if (n >= 4 && n <= 6) {
        PressDoorButton(this->*kDoorButtons[n - 4].first, kDoorButtons[n - 4].second);
    }
    return true;
}

// The button goes down, the one before it in the cycle comes up; its effects are shown on their
// anchors and those of the button before it parked.
bool C::PressEffectButton(int32_t button) {
    if (!surface) return false;
    const EffectButton& b = kEffectButtons[button - 1];
    lpi(STOPLOGIC, key(b.ownKey));
    this->*b.down = QelData(1.0);
    this->*b.before = QelData(0.0);
    lpi(SOUNDSTART2, key(kButtonSound), 50, 50, 100, 0, 0, 0, qel::InOut(soundHandle));
    Take(pressedButton, b.movingPart);
    lpi(STARTANIMTRANSLATE2, pressedButton, 0, kButtonSink, 0, kButtonDuration, 9, 1, qel::InOut(moveHandle), QelData());
    for (const auto& [effect, anchor] : b.shown) {
        if (effect == 0) break;
        Take(scratchObject2, anchor);
        Take(scratchObject1, effect);
        lpi(SETPARENT, scratchObject1, scratchObject2);
        lpi(SETPOSITION, scratchObject1, 5, 0, 0, 0);
        lpi(FXSHOWHIDE, scratchObject1, 1, 100, 50, 100, 1000, QelData(), QelData());
    }
    for (int32_t effect : b.parked) {
        if (effect == 0) break;
        Take(scratchObject1, effect);
        Park(scratchObject1);
    }
    return true;
}
bool C::Bouton1(_UNIPARAM*) { return PressEffectButton(1); }
bool C::Bouton2(_UNIPARAM*) { return PressEffectButton(2); }
bool C::Bouton3(_UNIPARAM*) { return PressEffectButton(3); }

bool C::Bouton5b_on(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kBouton5b_on));
    Take(scratchObject2, kLightAnchor);
    Take(scratchObject1, kLight);
    lpi(SETPARENT, scratchObject1, scratchObject2);
    lpi(SETPOSITION, scratchObject1, 5, 0, 0, 0);
    lpi(SHOW, qel::InOut(scratchObject1));
    return true;
}

bool C::Bouton5b_off(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kBouton5b_off));
    Take(storageObject, kStorage);
    Take(scratchObject1, kLight);
    Park(scratchObject1);
    return true;
}

// One step down, unless the door moves or its film runs; past the third step, a refusal.
bool C::OuvrePorte(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kOuvrePorte));
    if (!(doorBusy == QelData(0.0))) return true;
    if (!(doorSteps < QelData(kDoorSteps))) {
        Refuse();
        return true;
    }
    doorBusy = QelData(1.0);
    doorSteps = doorSteps + QelData(1.0);
    lpi(SOUNDSTART2, key(kDoorSound), 40, 50, 100, 0, 0, 0, qel::InOut(longSoundHandle));
    Take(workObject, kDoor);
    lpi(STARTANIMTRANSLATE2, workObject, 0, kDoorStep, 0, kDoorDuration, 2, 1, qel::InOut(moveHandle),
        key(kfinMouvementPorte));
    lpi(SOUNDSTART2, key(kButtonSound), 50, 50, 100, 0, 0, 0, qel::InOut(soundHandle));
    lpi(STARTANIMTRANSLATE2, pressedButton, 0, kButtonSink, 0, kButtonDuration, 9, 1, qel::InOut(moveHandle),
        QelData());
    return true;
}

bool C::finMouvementPorte(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kfinMouvementPorte));
    doorBusy = QelData(0.0);
    return true;
}

// The door filmed for 15 s, the light put out a second after the camera comes back.
bool C::filmePorte(_UNIPARAM*) {
    const bool shot = qs::TakeShot(
        *this, kDoorFilm, kfilmePorte, kretourCameraJoueur,
        [this] {
            doorBusy = QelData(1.0);
            filmLength = QelData(kFilmMs);
            Take(cameraTarget, kFilmTarget);
        },
        kFilmTargetOffset);
    if (shot) lpi(STARTLOGIC, key(kBouton5b_off), filmLength + QelData(kLightAfterFilmMs), -1, QelData());
    return shot;
}

bool C::retourCameraJoueur(_UNIPARAM*) {
    if (!surface) return false;
    doorBusy = QelData(0.0);
    return qs::ReturnCamera(*this, kDoorFilm);
}

// Polled every 5 s: once the door is down three steps the finale object is put in place.
bool C::final(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kfinal));
    if (doorSteps == QelData(kDoorSteps)) {
        doorSteps = QelData(kFinalePlaced);
        Take(scratchObject2, kFinaleAnchor);
        Take(scratchObject1, kFinale);
        lpi(SETPARENT, scratchObject1, scratchObject2);
        lpi(SETPOSITION, scratchObject1, 5, 0, 0, 0);
    }
    lpi(STARTLOGIC, key(kfinal), kFinalePollMs, -1, QelData());
    return true;
}
