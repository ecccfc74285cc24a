// The seven salvos: three emitters of the object pile each, lit at an intensity that grows with
// each firing up to a cap. Salvos 1, 2 and 4 flash a light for 500 ms and go out 6 s after their
// last firing; salvos 3, 5, 6 and 7 go out when their own delayed run finds them lit.
#include "script_preamble.h"
#include "situation_log_30011artifice.h"

using C = Csituation_log_30011artifice;

namespace {
constexpr double kUnchanged = -9999;
constexpr double kFlashMs = 500, kLitMs = 6000, kSalvo7LitMs = 400, kSecondBangMs = 1500;
}  // namespace

struct C::Salvo {
    QelData C::*flag;
    QelData C::*top;
    QelData C::*intensity;
    int32_t firstEmitter;  // entries firstEmitter to firstEmitter + 2 of the object pile
    int32_t light;         // the flash's light entry, 0 for a toggled salvo
    bool square;           // 1 + i x i, else 1 + i x i / 2
    bool (C::*bang)(_UNIPARAM*);
    bool bangFirst;  // the bang before the intensity's update
    int32_t ownKey, stopKey, lightStopKey;
    double litMs;
};

const C::Salvo C::kSalvos[7] = {
    {&C::salvo1Flag, &C::salvo1Max, &C::salvo1Intensity, 2, 36, true, &C::Son3, false, kFeu1, kFeu1Stop, kLight1Stop,
     kLitMs},
    {&C::salvo2Flag, &C::salvo2Max, &C::salvo2Intensity, 5, 37, true, &C::Son5, false, kFeu2, kFeu2Stop, kLight2Stop,
     kLitMs},
    {&C::salvo3Flag, &C::salvo3Max, &C::salvo3Intensity, 8, 0, false, &C::Son1, false, kFeu3, 0, 0, kLitMs},
    {&C::salvo4Flag, &C::salvo4Max, &C::salvo4Intensity, 11, 38, true, &C::Son1, false, kFeu4, kFeu4Stop, kLight4Stop,
     kLitMs},
    {&C::salvo5Flag, &C::salvo5Max, &C::salvo5Intensity, 14, 0, false, &C::Son2, true, kFeu5, 0, 0, kLitMs},
    {&C::salvo6Flag, &C::salvo6Max, &C::salvo6Intensity, 17, 0, false, &C::Son1, false, kFeu6, 0, 0, kLitMs},
    {&C::salvo7Flag, &C::salvo7Max, &C::salvo7Intensity, 20, 0, false, &C::Son4, false, kFeu7, 0, 0, kSalvo7LitMs},
};

void C::Start(int32_t keyIndex, double ms) { lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData()); }

void C::SetRate(int32_t entry, const QelData& rate) {
    AID_OBJECT_PILE.PileEntry(entry, workObject);
    lpi(FXSETPARAM, workObject, 0, rate, kUnchanged, kUnchanged, kUnchanged);
}

// Emitter A at the intensity, B at half of it, C at a fifth of B.
void C::LightGroup(const Salvo& s) {
    const QelData thousand(1000.0);
    SetRate(s.firstEmitter, this->*s.intensity * thousand);
    scratchValue1 = this->*s.intensity / QelData(2.0);
    SetRate(s.firstEmitter + 1, scratchValue1 * thousand);
    SetRate(s.firstEmitter + 2, scratchValue1 * thousand * QelData(0.2));
}

void C::GroupOut(const Salvo& s) {
    for (int32_t entry = s.firstEmitter; entry <= s.firstEmitter + 2; ++entry) SetRate(entry, kZero);
}

bool C::Fire(const Salvo& s) {
    if (!surface) return false;
    QelData& intensity = this->*s.intensity;
    auto update = [&] { intensity = kOne + (s.square ? intensity * intensity : intensity * intensity / QelData(2.0)); };
    auto cap = [&] {
        if (intensity > this->*s.top) intensity = ByValue(this->*s.top);
    };
    if (s.light) {  // a flash
        if (s.ownKey != kFeu1) lpi(STOPLOGIC, key(s.ownKey));
        update();
        (this->*s.bang)(nullptr);
        cap();
        LightGroup(s);
        AID_OBJECT_PILE.PileEntry(s.light, workObject);
        lpi(SHOW, InOut(workObject));
        Start(s.lightStopKey, kFlashMs);
        Start(s.stopKey, kLitMs);
        return true;
    }
    QelData& flag = this->*s.flag;
    if (!(flag == kZero)) {  // lit: its own delayed run puts it out
        GroupOut(s);
        flag = kZero;
        intensity = kZero;
        lpi(STOPLOGIC, key(s.ownKey));
        return true;
    }
    if (s.bangFirst) (this->*s.bang)(nullptr);
    update();
    if (!s.bangFirst) (this->*s.bang)(nullptr);
    if (s.ownKey == kFeu7) Start(kSoundFeu7, kSecondBangMs);
    cap();
    LightGroup(s);
    flag = kOne;
    // The timers keep a run already pending for a key: the cascade's start of this salvo, which
    // repeats, would otherwise put it out on its next period instead of after it has burnt.
    lpi(STOPLOGIC, key(s.ownKey));
    Start(s.ownKey, s.litMs);
    return true;
}

bool C::PutOut(const Salvo& s) {
    if (!surface) return false;
    GroupOut(s);
    this->*s.intensity = kZero;
    AID_OBJECT_PILE.PileEntry(s.light, workObject);
    lpi(HIDE, InOut(workObject));
    lpi(STOPLOGIC, key(s.stopKey));
    return true;
}

bool C::LightOff(const Salvo& s) {
    if (!surface) return false;
    AID_OBJECT_PILE.PileEntry(s.light, workObject);
    lpi(HIDE, InOut(workObject));
    lpi(STOPLOGIC, key(s.lightStopKey));
    return true;
}

bool C::Feu1(_UNIPARAM*) { return Fire(kSalvos[0]); }
bool C::Feu2(_UNIPARAM*) { return Fire(kSalvos[1]); }
bool C::Feu3(_UNIPARAM*) { return Fire(kSalvos[2]); }
bool C::Feu4(_UNIPARAM*) { return Fire(kSalvos[3]); }
bool C::Feu5(_UNIPARAM*) { return Fire(kSalvos[4]); }
bool C::Feu6(_UNIPARAM*) { return Fire(kSalvos[5]); }
bool C::Feu7(_UNIPARAM*) { return Fire(kSalvos[6]); }
bool C::Feu1Stop(_UNIPARAM*) { return PutOut(kSalvos[0]); }
bool C::Feu2Stop(_UNIPARAM*) { return PutOut(kSalvos[1]); }
bool C::Feu4Stop(_UNIPARAM*) { return PutOut(kSalvos[3]); }
bool C::Light1Stop(_UNIPARAM*) { return LightOff(kSalvos[0]); }
bool C::Light2Stop(_UNIPARAM*) { return LightOff(kSalvos[1]); }
bool C::Light4Stop(_UNIPARAM*) { return LightOff(kSalvos[3]); }
