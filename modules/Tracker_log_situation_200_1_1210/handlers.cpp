// The three periodic handlers and the tests they run: the gondola test, the landing rule and the
// landings, the fall test, the gauge and countdown of platform 3, the unlocks and the final.
#include "Tracker_log_situation_200_1_1210.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1210;
using namespace qel::lpi;
using namespace room1210;

namespace {
constexpr double kRewardShotMs = 45000;
constexpr double kPlatformActivationMs = 10000;
constexpr double kLightingBackMs = 50000;
constexpr double kFinalDelayMs = 20000;
constexpr int32_t kGaugeSegments = 10;

// Where a thrown player comes down: headings strictly inside the window land on `to`, any other
// back on the throwing catapult's platform, with the refusal sound.
struct LandingWindow {
    double above, below;
    int32_t to;
};
struct LandingRule {
    double stage;
    QelData C::*heading;
    LandingWindow windows[2];
    int32_t windowCount;
    int32_t back;
};
constexpr LandingRule kLandingRules[] = {
    {10, &C::catapult1Heading, {{80, 115, 3}, {290, 310, 2}}, 2, 1},
    {20, &C::catapult2Heading, {{65, 145, 1}, {}}, 1, 2},
    {30, &C::catapult3Heading, {{275, 355, 1}, {}}, 1, 3},
};
}  // namespace

// Each handler cancels its own pending run, works only while the final has not begun, and
// starts itself again after its period whatever its body did.
bool C::PeriodicFrame(int32_t ownKey, double periodMs, void (C::*body)()) {
    if (!surface) return false;
    StopOwn(ownKey);
    if (!Is(finalBegun, 1)) (this->*body)();
    StartAfter(ownKey, periodMs);
    return true;
}

bool C::GestionEvenementHiFreq(_UNIPARAM*) { return PeriodicFrame(kGestionEvenementHiFreq, kHiFreqMs, &C::HiFreqBody); }
bool C::GestionEvenementMidFreq(_UNIPARAM*) {
    return PeriodicFrame(kGestionEvenementMidFreq, kMidFreqMs, &C::MidFreqBody);
}
bool C::GestionEvenementLoFreq(_UNIPARAM*) { return PeriodicFrame(kGestionEvenementLoFreq, kLoFreqMs, &C::LoFreqBody); }

void C::HiFreqBody() {
    TestJoueurSurNacelle(nullptr);
    ApplyLandingRule();
}

// Once per run, for stage 10, then 20, then 30: a landing sets the stage to a platform, so the
// later rules of the same run do not fire.
void C::ApplyLandingRule() {
    for (const LandingRule& rule : kLandingRules) {
        if (!Is(playerStage, rule.stage)) continue;
        lpi(GETPOSITION, player, 1, qel::InOut(playerX), qel::InOut(playerY), qel::InOut(playerZ));
        if (!(playerY < QelData(kFlightHeight))) continue;
        const QelData& heading = this->*rule.heading;
        int32_t platform = 0;
        for (int32_t w = 0; w < rule.windowCount && !platform; ++w)
            if (heading > QelData(rule.windows[w].above) && heading < QelData(rule.windows[w].below))
                platform = rule.windows[w].to;
        if (platform) {
            Land(platform);
        } else {
            Land(rule.back);
            Refusal();
        }
    }
}

void C::MidFreqBody() {
    if (!Is(catapult1Complete, 1)) TestCatapulteFinie(nullptr);
    if (!Is(platform3Unlocked, 0)) return;
    if (!Is(playerStage, 3)) {
        Take(scratchObject1, kGaugePanel);
        lpi(HIDE, qel::InOut(scratchObject1));  // the segments keep their last state
        return;
    }
    ShowGauge();
    const QelData level = qel::ByValue(gaugeLevel);
    if (Is(level, 0) && !Is(countdownRunning, 0)) {
        ParticleBurst();
        countdownRunning = QelData(0.0);
    }
    if (level > QelData(0.0) && Is(countdownRunning, 0)) {
        countdownLeft = countdownStart;
        StartAfter(kgestionChrono, kTickMs);
        countdownRunning = QelData(1.0);
    }
}

void C::ShowGauge() {
    Take(scratchObject1, kGaugePanel);
    lpi(SHOW, qel::InOut(scratchObject1));
    const QelData level = qel::ByValue(gaugeLevel);
    for (loopIndex = QelData(1.0); loopIndex < QelData(kGaugeSegments + 1.0); loopIndex = loopIndex + QelData(1.0)) {
        Take(scratchObject1, QelData(static_cast<double>(kGaugePanel)) + loopIndex);
        if (level >= loopIndex)
            lpi(SHOW, qel::InOut(scratchObject1));
        else
            lpi(HIDE, qel::InOut(scratchObject1));
    }
}

// The countdown's failure: its particles burst for five seconds with the refusal sound.
void C::ParticleBurst() {
    SetEmission(kCountdownEffect, kBurstRate);
    Refusal();
    StartAfter(kEteintParticulesCompteur, kBurstMs);
}

void C::LoFreqBody() {
    lpi(GETPOSITION, player, 1, qel::InOut(playerX), qel::InOut(playerY), qel::InOut(playerZ));
    TestChuteVide(nullptr);
    bool allStages = true;
    for (QelData C::*stage : kMelodyStages) allStages = allStages && Is(this->*stage, 1);
    if (allStages && Is(platform2Unlocked, 0)) {
        platform2Unlocked = QelData(1.0);
        UnlockReward(kPlatform2Effect1);
        StartAfter(kActivePlateforme2, kPlatformActivationMs);
        if (Is(platform3Unlocked, 0)) StartAfter(kRetourLumiere, kLightingBackMs);
    }
    if (qel::ByValue(gaugeLevel) >= gaugeTarget && Is(platform3Unlocked, 0)) {
        Take(scratchObject1, kGaugePanel);
        lpi(FXSHOWHIDE, scratchObject1, 0, 100, 50, 100, 1000, QelData(), QelData());
        platform3Unlocked = QelData(1.0);
        UnlockReward(kPlatform3Effect1);
        StartAfter(kActivePlateforme3, kPlatformActivationMs);
        if (Is(platform2Unlocked, 0)) StartAfter(kRetourLumiere, kLightingBackMs);
    }
    if (Is(platform2Unlocked, 1) && Is(platform3Unlocked, 1)) {
        finalBegun = QelData(1.0);
        StartAfter(kFinal, kFinalDelayMs);
    }
}

// The reward of an unlock: the reward tune, a 45-second panoramic shot of the platform's
// effect, and the lighting change at once.
void C::UnlockReward(int32_t panoramaTarget) {
    PlaySound(kRewardTune, 40, 100, &musicHandle);
    Take(shotTarget, panoramaTarget);
    shotHoldTime = QelData(kRewardShotMs);
    filmePanoramique(nullptr);
    ChangeLumiere(nullptr);
}

// ---------------------------------------------------------------- gondola, landing, fall

// At most one flag is set: the first gondola closer than 90 wins.
bool C::TestJoueurSurNacelle(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kTestJoueurSurNacelle);
    onGondola1 = onGondola2 = onGondola3 = QelData(0.0);
    QelData C::*const distances[] = {&C::scratchValue1, &C::scratchValue2, &C::scratchValue3};
    for (size_t n = 0; n < 3; ++n) {
        const Catapult& c = kCatapults[n];
        QelData& gondola = this->*c.gondola;
        QelData& distance = this->*distances[n];
        Take(gondola, c.gondolaObject);
        lpi(GETDISTANCE, gondola, player, qel::InOut(distance));
        if (distance < QelData(kGondolaReach)) {
            this->*c.onGondola = QelData(1.0);
            break;
        }
        this->*c.onGondola = QelData(0.0);
    }
    return true;
}

// Platform n receives the player; the gondolas go back now and again 1.5 s later. Landing on
// platform 2 empties the gauge and its countdown, on platform 3 the melody puzzle starts over.
bool C::Land(int32_t platform) {
    if (!surface) return false;
    StopOwn(kAtterrissagePlateforme1 + platform - 1);
    Take(destinationParent, kPlatformObject[platform - 1]);
    Reposition(nullptr);
    RecaleNacelles(nullptr);
    StartAfter(kRecaleNacelles, kRecaleAgainMs);
    playerStage = QelData(static_cast<double>(platform));
    if (platform == 2) {
        countdownLeft = QelData(0.0);
        gaugeLevel = QelData(0.0);
    }
    if (platform == 3)
        for (QelData C::*stage : kMelodyStages) this->*stage = QelData(0.0);
    return true;
}

bool C::AtterrissagePlateforme1(_UNIPARAM*) { return Land(1); }
bool C::AtterrissagePlateforme2(_UNIPARAM*) { return Land(2); }
bool C::AtterrissagePlateforme3(_UNIPARAM*) { return Land(3); }

// A player below -4000 goes back to the platform of the stage (a thrown player to the
// throwing catapult's), with the camera given back and the refusal sound.
bool C::TestChuteVide(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kTestChuteVide);
    if (!(playerY < QelData(kFallHeight))) return true;
    switch (qel::Case(playerStage)) {
        case 1: case 10: Take(destinationParent, kPlatformObject[0]); playerStage = QelData(1.0); break;
        case 2: case 20: Take(destinationParent, kPlatformObject[1]); playerStage = QelData(2.0); break;
        case 3: case 30: Take(destinationParent, kPlatformObject[2]); playerStage = QelData(3.0); break;
        default: break;  // the last destination stays
    }
    Reposition(nullptr);
    retourCameraJoueur(nullptr);
    RecaleNacelles(nullptr);
    StartAfter(kRecaleNacelles, kRecaleAgainMs);
    Refusal();
    return true;
}
