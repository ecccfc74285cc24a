// The storm: its long-running sounds and its chance sounds (rock falls, birds, the graveyard,
// the Pibuo's cry), its lightning; the ghost passages, their watches and their bursts.
#include "hunt_script.h"

// ---------------------------------------------------------------- sound ambience

bool C::GererAmbianceSonore(_UNIPARAM*) {
    if (!surface) return false;
    // The scene's only sounds started with slot 4 at 1.
    lpi(SOUNDSTART2, key(kAmbienceSound1), 25, 50, 85, 1, 0, 0, QelData());
    lpi(SOUNDSTART2, key(kAmbienceSound2), 25, 50, 80, 1, 0, 0, QelData());
    lpi(SOUNDSTART2, key(kAmbienceSound3), 50, 50, 75, 1, 0, 0, QelData());
    Start(kAmbianceCimetiere, 15000);
    Start(kDeclencherFoudre2, 23000);
    Start(kDeclencherEboulement, 13000);
    Start(kDeclencherOiseau, 17000);
    Start(kCriResonnePibuo, 60000);
    return true;
}

void C::ChanceSound(QelData& draw, QelData& volume, double threshold, int32_t soundIndex) {
    draw = QelData(Random100());
    volume = QelData(85.0) + draw / QelData(10.0);
    if (draw < QelData(threshold)) Sound(soundIndex, volume, 300);
}

bool C::DeclencherEboulement(_UNIPARAM*) {
    if (!surface) return false;
    ChanceSound(tirageEboulement, volumeEboulement, 20, kRockFallSound);
    return true;
}

bool C::DeclencherOiseau(_UNIPARAM*) {
    if (!surface) return false;
    ChanceSound(tirageOiseau, volumeOiseau, 25, kBirdSound);
    return true;
}

// The graveyard sound may play only while a player is inside the graveyard zone.
bool C::AmbianceCimetiere(_UNIPARAM*) {
    if (!surface) return false;
    Count(AID_PLAYER_SLOTS, resultatPileJoueurs, nbJoueurs);
    resultatTest = kZero;  // nobody inside until a test finds one
    Walk(AID_PLAYER_SLOTS, indexJoueur, nbJoueurs, joueurCimetiere, [this] {
        lpi(TESTPOLYGON, joueurCimetiere, AID_4_36, InOut(resultatTest));
        return !Is(resultatTest, 1);
    });
    if (!Is(resultatTest, 1)) return true;
    tirageCimetiere = QelData(Random100());
    if (tirageCimetiere < QelData(33.0)) Sound(kGraveyardSound, QelData(90.0));
    return true;
}

bool C::CriResonnePibuo(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kCriResonnePibuo);
    tirageCri = QelData(Random100());
    volumeCri = QelData(90.0) - tirageCri / QelData(5.0);
    Sound(kPibuoCrySound, volumeCri);
    tirageCri = QelData(Random100());
    delaiCri = QelData(75000.0) + QelData(1000.0) * tirageCri;
    Start(kCriResonnePibuo, delaiCri);
    return true;
}

// ---------------------------------------------------------------- lightning

// Light, ambient light, fog, thunder, in that order; the light's handle goes on into the fog's.
void C::Strike(double red, double green, double blue, double ambientSeconds, int32_t thunderIndex) {
    const QelData e;
    const QelData full(255.0);
    lpi(STARTANIMLIGHT, AID_1_36, e, e, e, 0, e, e, e, 2, e, e, e, e, e, e, e, 0.1, 10, 1, InOut(scratchValue1), e);
    lpi(STARTANIMAMBIENTLIGHT, e, e, e, QelData(red) / full, QelData(green) / full, QelData(blue) / full,
        ambientSeconds, 10, 1, e, e);
    lpi(STARTANIMFOG, e, e, 0, 0, e, e, e, full / full, full / full, full / full, e, e, e, 0.2, 9, 1,
        InOut(scratchValue1), e);
    Sound(thunderIndex, volumeTonnerre);
}

bool C::DeclencherFoudre(_UNIPARAM*) {
    if (!surface) return false;
    tirageFoudre = QelData(Random100());
    volumeTonnerre = QelData(85.0) + tirageFoudre / QelData(10.0);  // kept for a later Pibuo strike
    if (tirageFoudre < QelData(33.0)) Strike(255, 255, 255, 0.2, kThunderSound);
    return true;
}

bool C::DeclencherFoudre2(_UNIPARAM*) {
    if (!surface) return false;
    tirageFoudre = QelData(Random100());
    volumeTonnerre = QelData(85.0) + tirageFoudre / QelData(10.0);
    if (tirageFoudre < QelData(20.0)) Strike(255, 255, 255, 0.4, kStormThunderSound);
    return true;
}

// Always strikes, greenish, at the thunder volume the last draw left; the regular rhythm then
// starts again from here.
bool C::DeclencherFoudrePibuo(_UNIPARAM*) {
    if (!surface) return false;
    Stop(kDeclencherFoudrePibuo);
    Strike(225, 255, 225, 0.4, kThunderSound);
    Start(kDeclencherFoudre2, 23000);
    return true;
}

// ---------------------------------------------------------------- ghost passages

bool C::InitPassageKitoi(_UNIPARAM*) {
    if (!surface) return false;
    Count(AID_4_477, pileSizeResult1, workValue1);
    Walk(AID_4_477, indicePile, workValue1, zonePassage, [this] {
        lpi(WATCH, joueurLocal, zonePassage, 0, -1, 1);
        return true;
    });
    RendrePassageFantome(nullptr);
    return true;
}

bool C::RendrePassageFantome(_UNIPARAM*) {
    if (!surface) return false;
    Count(AID_4_477, pileSizeResult1, workValue1);
    Walk(AID_4_477, indicePile, workValue1, scratchValue1, [this] {
        lpi(SETFANTOME, scratchValue1, -1, -1, -1, 1);
        return true;
    });
    return true;
}

// The crossed passage's own effect, at its index in AID_4_536, bursts for 823 ms.
bool C::DeclencherParticulePassage(_UNIPARAM*) {
    if (!surface) return false;
    Sound(kPassageSound, QelData(90.0));
    AID_4_536.PileEntry(Floor(resultatTest), particulePassage);
    Emit(particulePassage, QelData(40000.0));
    Start(kEteindreParticulePassage, 823);
    return true;
}

bool C::EteindreParticulePassage(_UNIPARAM*) {
    if (!surface) return false;
    Emit(particulePassage, kZero);
    Stop(kEteindreParticulePassage);
    return true;
}
