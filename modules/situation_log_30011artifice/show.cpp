// The show's arrival and place change, its sound cues, the outside events that fire the salvos,
// the music and the noise.
#include "camera_shake.h"
#include "place_return.h"
#include "scene_arrival.h"
#include "script_preamble.h"
#include "situation_log_30011artifice.h"
#include "sound_cues.h"

using C = Csituation_log_30011artifice;

// ---------------------------------------------------------------- arrival, place, return

bool C::LogicActivate(_UNIPARAM*) { return qel::shared::ActivateScene(*this); }
bool C::LogicActivatePerso(_UNIPARAM*) { return surface != nullptr; }
bool C::OnLoad(_UNIPARAM*) { return qel::shared::LoadScene(*this); }
bool C::NewLieuMAJ(_UNIPARAM*) { return qel::shared::NoPlaceUpdate(*this); }
bool C::nouveauLieu(_UNIPARAM*) { return qel::shared::EnterPlace(*this, {&C::AID_4_577, &C::AID_4_557, 2, 2}); }
bool C::Retour(_UNIPARAM*) { return qel::shared::Retour(*this); }

// The camera fixed on the pile's first object; salvos 1, 2 and 4 out.
bool C::OnLoadPerso(_UNIPARAM*) {
    if (!surface) return false;
    lpi(TIME, InOut(loadTime));
    AID_OBJECT_PILE.PileEntry(1, scratchValue1);
    lpi(SETCAMERA, scratchValue1, 0, 0, 0, scratchValue1, 0, 0, 100, 100, 0, 1, 0, 0);
    Feu1Stop(nullptr);
    Feu2Stop(nullptr);
    Feu4Stop(nullptr);
    return true;
}

// ---------------------------------------------------------------- cues

bool C::Son1(_UNIPARAM*) { return qel::shared::SoundCue(*this, son1Lock, soundHandle, kFirstBang, kSon1Stop); }
bool C::Son2(_UNIPARAM*) { return qel::shared::SoundCue(*this, son2Lock, soundHandle, kFirstBang + 1, kSon2Stop); }
bool C::Son3(_UNIPARAM*) { return qel::shared::SoundCue(*this, son3Lock, soundHandle, kFirstBang + 2, kSon3Stop); }
bool C::Son4(_UNIPARAM*) { return qel::shared::SoundCue(*this, son4Lock, soundHandle, kFirstBang + 3, kSon4Stop); }
bool C::Son5(_UNIPARAM*) { return qel::shared::SoundCue(*this, son5Lock, soundHandle, kFirstBang + 4, kSon5Stop); }
bool C::Son1Stop(_UNIPARAM*) { return qel::shared::SoundCueStop(*this, son1Lock, kSon1Stop); }
bool C::Son2Stop(_UNIPARAM*) { return qel::shared::SoundCueStop(*this, son2Lock, kSon2Stop); }
bool C::Son3Stop(_UNIPARAM*) { return qel::shared::SoundCueStop(*this, son3Lock, kSon3Stop); }
bool C::Son4Stop(_UNIPARAM*) { return qel::shared::SoundCueStop(*this, son4Lock, kSon4Stop); }
bool C::Son5Stop(_UNIPARAM*) { return qel::shared::SoundCueStop(*this, son5Lock, kSon5Stop); }
bool C::SoundFeu7(_UNIPARAM*) { return qel::shared::DelayedCue(*this, &C::Son2, kSoundFeu7); }
bool C::StopCamVibr(_UNIPARAM*) {
    return qel::shared::StopCameraShake(*this, kStopCamVibr, qel::shared::kCourseShakeEnd);
}

// ---------------------------------------------------------------- outside events

// 1 to 7 fire that salvo at once; 10 fires salvos 1 to 6, 100 ms apart. A salvo's flag is set to
// 0 first, so that the run lights it whether it is lit or out.
bool C::ActuEvFromExt(_UNIPARAM*) {
    if (!surface) return false;
    QelData* const flags[] = {&salvo1Flag, &salvo2Flag, &salvo3Flag, &salvo4Flag,
                              &salvo5Flag, &salvo6Flag, &salvo7Flag};
    bool (C::*const fire[])(_UNIPARAM*) = {&C::Feu1, &C::Feu2, &C::Feu3, &C::Feu4, &C::Feu5, &C::Feu6, &C::Feu7};
    const int32_t event = Case(externalEvent);
    if (event >= 1 && event <= 7) {
        *flags[event - 1] = kZero;
        (this->*fire[event - 1])(nullptr);
    } else if (event == 10) {
        salvo1Flag = kZero;
        Feu1(nullptr);
        const int32_t later[] = {kFeu2, kFeu3, kFeu4, kFeu5, kFeu6};
        for (int32_t k = 0; k < 5; ++k) {
            *flags[k + 1] = kZero;
            Start(later[k], 100.0 * (k + 1));
        }
    }
    return true;
}

// ---------------------------------------------------------------- music and noise

void C::Sound(int32_t soundIndex, double volume, double argument6, QelData& handle) {
    lpi(SOUNDSTART2, key(soundIndex), 50, 50, volume, 0, 0, argument6, InOut(handle));
}

// Six pieces in turn, one every 47 s; a run by its key cancels the one pending.
bool C::GestionMusic(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t step = Case(musicStep);
    if (step >= 0 && step <= 5) {
        Sound(kFirstMusic + step, 100, 0, musicHandle);
        musicStep = QelData(step == 5 ? 0.0 : step + 1.0);
    } else {
        musicStep = kZero;
    }
    lpi(STOPLOGIC, key(kGestionMusic));
    lpi(STARTLOGIC, key(kGestionMusic), kMusicMs, -1, InOut(musicTimer));
    return true;
}

// One step a run: six noises, a silent step, three softer noises, then again.
bool C::GestionBruit(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t step = Case(noiseStep);
    if (step >= 0 && step <= 5) Sound(kFirstNoise + step, 90, 0, soundHandle);
    if (step >= 7 && step <= 9) Sound(kFirstNoise + step - 1, 75, 1500, soundHandle);
    noiseStep = QelData(step >= 0 && step < 9 ? step + 1.0 : 0.0);
    return true;
}
