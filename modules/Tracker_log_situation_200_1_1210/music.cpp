// The instrument: its eight notes and their keys, the three tunes, the melody check of the
// puzzle; and the room's ambient noises and music.
#include <array>

#include "Tracker_log_situation_200_1_1210.h"
#include "room_ambient_sound.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1210;
using namespace qel::lpi;
using namespace room1210;

namespace {
// Notes 1 to 7 sound the instrument twice, the second quieter and lower; note 8 has a sound of
// its own as the second.
struct Note {
    QelData C::*mainPitch;
    QelData C::*secondPitch;  // null for note 8
    double secondVolume;
};
constexpr Note kNotes[8] = {
    {&C::pitch0, &C::pitchDown3, 75},    {&C::pitchUp2, &C::pitchDown1, 75},  {&C::pitchUp4, &C::pitch0, 75},
    {&C::pitchUp5, &C::pitchUp2, 75},    {&C::pitchUp7, &C::pitchUp4, 75},    {&C::pitchDown1, &C::pitchDown5, 60},
    {&C::pitchDown3, &C::pitchDown7, 1}, {&C::pitchDown5, nullptr, 100},
};
constexpr double kNote8SecondPitch = 50;
// Key parts of note n: objects n + 41, n + 98 and n + 105; note 8 moves 134, 135 and 136.
constexpr double kKeyPartOffsets[3] = {41, 98, 105};
constexpr double kNote8KeyParts[3] = {134, 135, 136};

struct Row {
    double ms;
    int32_t key;
};
constexpr Row kMelodie1[] = {
    {1100, C::kSonneNote3},  {1600, C::kSonneNote3a}, {2100, C::kSonneNote4},  {2600, C::kSonneNote5},
    {3100, C::kSonneNote5a}, {3600, C::kSonneNote4a}, {4100, C::kSonneNote3b}, {4600, C::kSonneNote2},
    {5100, C::kSonneNote1},  {5600, C::kSonneNote1a}, {6100, C::kSonneNote2a}, {6600, C::kSonneNote3c},
    {7100, C::kSonneNote3d}, {7850, C::kSonneNote2b}, {8350, C::kSonneNote2c}, {8700, C::kMelodie2},
};
constexpr Row kMelodie2[] = {
    {1100, C::kSonneNote3},  {1600, C::kSonneNote3a}, {2100, C::kSonneNote4},  {2600, C::kSonneNote5},
    {3100, C::kSonneNote5a}, {3600, C::kSonneNote4a}, {4100, C::kSonneNote3b}, {4600, C::kSonneNote2},
    {5100, C::kSonneNote1},  {5600, C::kSonneNote1a}, {6100, C::kSonneNote2a}, {6600, C::kSonneNote3c},
    {7100, C::kSonneNote2b}, {7850, C::kSonneNote1b}, {8350, C::kSonneNote1c}, {8500, C::kfinMelodie},
};
constexpr Row kMelodie3[] = {
    {1100, C::kSonneNote2},  {1600, C::kSonneNote2a}, {2100, C::kSonneNote3},  {2600, C::kSonneNote1},
    {3100, C::kSonneNote2b}, {3600, C::kSonneNote3a}, {4100, C::kSonneNote4},  {4600, C::kSonneNote3b},
    {5100, C::kSonneNote1a}, {5600, C::kSonneNote2c}, {6100, C::kSonneNote3c}, {6600, C::kSonneNote4a},
    {7100, C::kSonneNote3d}, {7600, C::kSonneNote2d}, {8100, C::kSonneNote1b}, {8600, C::kSonneNote2e},
    {9100, C::kSonneNote8},  {9450, C::kMelodie2},
};
struct Tune {
    const Row* rows;
    size_t count;
};
constexpr Tune kTunes[3] = {{kMelodie1, std::size(kMelodie1)}, {kMelodie2, std::size(kMelodie2)},
                            {kMelodie3, std::size(kMelodie3)}};

// The phrases of the puzzle's stages: the notes the tunes schedule, in the same order.
constexpr int32_t kFirstPhrase[15] = {3, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 3, 2, 2};
constexpr int32_t kSecondPhrase[15] = {3, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 2, 1, 1};
constexpr int32_t kBridge[17] = {2, 2, 3, 1, 2, 3, 4, 3, 1, 2, 3, 4, 3, 2, 1, 2, 8};
constexpr int32_t kWindow = 15;
constexpr int32_t kBridgeWindow = 17;
constexpr double kBridgeShotMs = 20000;

// The ambient noise cycle and the music picks: sound index, volume, SOUNDSTART2's slot 6.
using qel::shared::RoomSound;
constexpr RoomSound kNoises[11] = {
    {C::kAmbientNoise1, 80, 1000},     {C::kAmbientNoise1 + 1, 90, 1000}, {C::kAmbientNoise1 + 2, 85, 1500},
    {C::kAmbientNoise1, 80, 1000},     {C::kAmbientNoise1 + 3, 80, 1000}, {C::kAmbientNoise1 + 2, 85, 1500},
    {C::kAmbientNoise1 + 4, 80, 1000}, {C::kAmbientNoise1 + 1, 90, 1000}, {C::kAmbientNoise1 + 2, 85, 1500},
    {C::kAmbientNoise1 + 3, 80, 1000}, {C::kAmbientNoise1 + 4, 80, 1000},
};
constexpr RoomSound kTracks[7] = {
    {C::kAmbientTrack1, 80, 1000},   {C::kAmbientTrack1 + 1, 90, 0}, {C::kAmbientTrack1 + 2, 90, 0},
    {C::kAmbientTrack1 + 3, 0, 1000}, {C::kAmbientTrack1 + 1, 90, 0}, {C::kAmbientTrack1 + 2, 90, 0},
    {C::kAmbientTrack1, 80, 1000},
};
constexpr qel::shared::NoiseCycle<C> kNoiseCycle{.ownKey = C::kGestionBruit,
                                                 .step = &C::noiseStep,
                                                 .delay = &C::scratchValue1,
                                                 .sounds = kNoises,
                                                 .next = {.perDraw = 100, .base = 4000}};
constexpr qel::shared::MusicPick<C> kMusic{.ownKey = C::kGestionMusiqueAmbiance,
                                           .channel = &C::musicHandle,
                                           .draw = &C::scratchIndex1,
                                           .pick = &C::scratchIndex3,
                                           .delay = &C::scratchValue1,
                                           .tracks = kTracks,
                                           .next = {.perDraw = 200, .base = 50000},
                                           .rounding = qel::shared::PickRounding::FloorIntoEmpty};
}  // namespace

// ---------------------------------------------------------------- notes

bool C::SoundNote(int32_t ownKey, int32_t note) {
    if (!surface) return false;
    const Note& n = kNotes[note - 1];
    StopOwn(ownKey);
    lpi(SOUNDSTART2, noteSound, this->*n.mainPitch, 50, 100, 0, 0, 0, qel::InOut(soundHandle));
    if (n.secondPitch)
        lpi(SOUNDSTART2, noteSound, this->*n.secondPitch, 50, n.secondVolume, 0, 0, 0, qel::InOut(soundHandle));
    else
        lpi(SOUNDSTART2, key(kNote8Sound), kNote8SecondPitch, 50, n.secondVolume, 0, 0, 0, QelData());
    lastNote = QelData(static_cast<double>(note));
    mouvementTouche(nullptr);
    return true;
}

bool C::SonneNote1(_UNIPARAM*) { return SoundNote(kSonneNote1, 1); }
bool C::SonneNote1a(_UNIPARAM*) { return SoundNote(kSonneNote1a, 1); }
bool C::SonneNote1b(_UNIPARAM*) { return SoundNote(kSonneNote1b, 1); }
bool C::SonneNote1c(_UNIPARAM*) { return SoundNote(kSonneNote1c, 1); }
bool C::SonneNote2(_UNIPARAM*) { return SoundNote(kSonneNote2, 2); }
bool C::SonneNote2a(_UNIPARAM*) { return SoundNote(kSonneNote2a, 2); }
bool C::SonneNote2b(_UNIPARAM*) { return SoundNote(kSonneNote2b, 2); }
bool C::SonneNote2c(_UNIPARAM*) { return SoundNote(kSonneNote2c, 2); }
bool C::SonneNote2d(_UNIPARAM*) { return SoundNote(kSonneNote2d, 2); }
bool C::SonneNote2e(_UNIPARAM*) { return SoundNote(kSonneNote2e, 2); }
bool C::SonneNote3(_UNIPARAM*) { return SoundNote(kSonneNote3, 3); }
bool C::SonneNote3a(_UNIPARAM*) { return SoundNote(kSonneNote3a, 3); }
bool C::SonneNote3b(_UNIPARAM*) { return SoundNote(kSonneNote3b, 3); }
bool C::SonneNote3c(_UNIPARAM*) { return SoundNote(kSonneNote3c, 3); }
bool C::SonneNote3d(_UNIPARAM*) { return SoundNote(kSonneNote3d, 3); }
bool C::SonneNote4(_UNIPARAM*) { return SoundNote(kSonneNote4, 4); }
bool C::SonneNote4a(_UNIPARAM*) { return SoundNote(kSonneNote4a, 4); }
bool C::SonneNote5(_UNIPARAM*) { return SoundNote(kSonneNote5, 5); }
bool C::SonneNote5a(_UNIPARAM*) { return SoundNote(kSonneNote5a, 5); }
bool C::SonneNote6(_UNIPARAM*) { return SoundNote(kSonneNote6, 6); }
bool C::SonneNote7(_UNIPARAM*) { return SoundNote(kSonneNote7, 7); }
bool C::SonneNote8(_UNIPARAM*) { return SoundNote(kSonneNote8, 8); }

// One key moves at a time: a note sounded meanwhile moves nothing and queues nothing.
bool C::mouvementTouche(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(keyAnimating, 0)) return true;
    keyAnimating = QelData(1.0);
    QelData* const indexes[3] = {&scratchIndex1, &scratchIndex2, &scratchIndex3};
    QelData* const parts[3] = {&scratchObject1, &scratchObject2, &scratchObject3};
    for (size_t i = 0; i < 3; ++i) *indexes[i] = lastNote + QelData(kKeyPartOffsets[i]);
    if (Is(lastNote, 8))
        for (size_t i = 0; i < 3; ++i) *indexes[i] = QelData(kNote8KeyParts[i]);
    for (size_t i = 0; i < 3; ++i) Take(*parts[i], *indexes[i]);
    Translate(scratchObject1, 0, 50, 0, 0.1, kShortMove, key(kfinSonneNote));
    Translate(scratchObject2, 0, 10, 0, 0.1, kShortMove, QelData());
    Translate(scratchObject3, 0, -10, 0, 0.1, kShortMove, QelData());
    return true;
}

bool C::finSonneNote(_UNIPARAM*) { return qel::shared::EndFlag(*this, keyAnimating); }

// ---------------------------------------------------------------- tunes

// Every note of a tune is a timer of its own, counted from the moment the tune routine runs.
bool C::PlayTune(int32_t ownKey, int32_t tune) {
    if (!surface) return false;
    StopOwn(ownKey);
    const Tune& t = kTunes[tune - 1];
    for (size_t i = 0; i < t.count; ++i) StartAfter(t.rows[i].key, t.rows[i].ms);
    return true;
}

bool C::Melodie1(_UNIPARAM*) { return PlayTune(kMelodie1, 1); }
bool C::Melodie2(_UNIPARAM*) { return PlayTune(kMelodie2, 2); }
bool C::Melodie3(_UNIPARAM*) { return PlayTune(kMelodie3, 3); }

bool C::finMelodie(_UNIPARAM*) { return qel::shared::TimedEndFlag(*this, kfinMelodie, tunePlaying, 0); }

// ---------------------------------------------------------------- melody check

// Positions 1 upward until the first note that differs from the phrase.
bool C::Matches(const int32_t* phrase, int32_t length) const {
    for (int32_t i = 0; i < length; ++i)
        if (!(this->*kPlayedNotes[static_cast<size_t>(i)] == QelData(static_cast<double>(phrase[i])))) return false;
    return true;
}

// The note just played enters the window (15 long, 17 during stage 3) and the window is
// compared with the current stage's phrase only; a mismatch does nothing at all.
bool C::TestSequence(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t i = 0; i < kWindow - 1; ++i) this->*kPlayedNotes[i] = this->*kPlayedNotes[i + 1];
    this->*kPlayedNotes[kWindow - 1] = lastNote;
    if (Is(melodyStage2, 1) && Is(melodyStage3, 0)) {
        for (int32_t i = kWindow - 1; i < kBridgeWindow - 1; ++i) this->*kPlayedNotes[i] = this->*kPlayedNotes[i + 1];
        this->*kPlayedNotes[kBridgeWindow - 1] = lastNote;
    }
    if (Is(melodyStage1, 0)) {
        if (Matches(kFirstPhrase, kWindow)) melodyStage1 = QelData(1.0);
    } else if (Is(melodyStage2, 0)) {
        if (Matches(kSecondPhrase, kWindow)) {
            melodyStage2 = QelData(1.0);
            if (Is(tunePlaying, 0)) {  // the room plays the bridge to the player
                tunePlaying = QelData(1.0);
                shotHoldTime = QelData(kBridgeShotMs);
                filmeInstrumentMusique(nullptr);
                StartAfter(kMelodie3, kTuneDelayMs);
            }
        }
    } else if (Is(melodyStage3, 0)) {
        if (Matches(kBridge, kBridgeWindow)) melodyStage3 = QelData(1.0);
    } else if (Matches(kSecondPhrase, kWindow)) {
        melodyStage4 = QelData(1.0);
    }
    return true;
}

// ---------------------------------------------------------------- ambient sound

// The next noise of the eleven-step cycle, then the next run in 4 to 14 s.
bool C::GestionBruit(_UNIPARAM*) { return qel::shared::PlayNoiseCycle(*this, kNoiseCycle); }

// Whatever musicHandle holds stops, one of seven picks (four tracks) starts into it, and the
// next change comes in 50 to 70 s.
bool C::GestionMusiqueAmbiance(_UNIPARAM*) { return qel::shared::PlayMusicPick(*this, kMusic); }
