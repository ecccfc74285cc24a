// The club's frame, its proximity count and particles, its ambient sound and speech, and its
// playlist.
#include "Tracker_log_club1.h"

#include <algorithm>

#include "effect_routines.h"
#include "effect_values.h"

using C = CTracker_log_club1;
using namespace qel::aid;
using namespace qel::lpi;
using qel::InOut;
using qel::shared::Is;

const qel::Entry C::kEntries[] = {
    QEL_ENTRY(C, OnLoad, C::kOnLoad),         QEL_ENTRY(C, Gestion, C::kGestion),
    QEL_ENTRY(C, ActuParticle, C::kActuParticle), QEL_ENTRY(C, Bruit, C::kBruit),
    QEL_ENTRY(C, GestionMusic, C::kGestionMusic), QEL_ENTRY(C, LoopMusic, C::kLoopMusic),
    QEL_ENTRY(C, Parle, C::kParle),
};
// In the order GetVariable hands them out. AID_3_184 is of kind 3, but the class has no
// OnValueChanged, so its writes post nothing.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_OBJECT_PILE, &C::particlePile},
    {AID_4_192, &C::ratePile},
    {AID_1_392, &C::extraValue1},
    {AID_1_393, &C::extraValue2},
    {AID_1_398, &C::extraValue3},
    {AID_1_449, &C::speechArg1},
    {AID_1_450, &C::speechArg2},
    {AID_1_448, &C::extraValue4},
    {AID_1_731, &C::extraValue5},
    {AID_1_52, &C::speechShown},
    {AID_1_309, &C::ambientSound},
    {AID_1_608, &C::track},
    {AID_PLAYER, &C::nearCount},
    {AID_3_184, &C::proximityArg},
    {AID_1_439, &C::speechUser},
    {AID_1_437, &C::speechState},
    {AID_1_623, &qel::At<&C::baseValue, C::BASE_ATTR_623>},
};

const qel::LevelInfo<C> C::kLevel{
    .kidIndex = C::kKind,
    .entries = kEntries,
    .attributes = kAttributes,
    .options = {.changeMessage = qel::ChangeMessage::OnlyWithOnValueChanged, .tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(CTracker_log_club1)
QEL_DEFINE_COPY(CTracker_log_club1)
QEL_MODULE(Tracker_log_club1, CTracker_log_club1, GETUSERSID, ISPLAYER, SOUNDGETATTENUATION, STARTLOGIC, PROXITAKE,
           PILEENTRY, FXSETPARAM, SOUNDSTART2, STOPLOGIC, FLOOR, SOUNDGETLENGTH, GETENCENTRY, STARTDIRE,
           SHOWOUTPUTENCENTRY)

namespace {
// The proximity queries: objects 10 and 11 with 1 in slot 1, 12 and 13 with -1.
constexpr double kProximityRange = 300;
constexpr double kCountThatMatters = 3;  // a change is acted on while either side is below it
constexpr double kFxUnchanged = -1000;   // FXSETPARAM: the club's value for the rate group's others

// The share of the full rate by the count (truncated): 1, 2 and 3; anything else none.
double ShareOf(int32_t count) {
    switch (count) {
        case 1: return 0.5;
        case 2: return 0.8;
        case 3: return 1;
        default: return 0;
    }
}

constexpr int32_t kAmbientSounds = 9;
constexpr double kAttenuation = 10000;

// The playlist: the sound's identifier index, its plays, volume and SOUNDSTART2 slot 5.
struct Row {
    int32_t sound;
    double plays, volume, slot5;
};
constexpr Row kPlaylist[11] = {
    {23, 2, 100, 0}, {24, 4, 100, 0}, {25, 4, 100, 0}, {26, 1, 100, 0}, {27, 2, 100, 0}, {28, 4, 100, 0},
    {24, 2, 100, 0}, {25, 2, 100, 0}, {27, 1, 100, 0}, {28, 2, 100, 0}, {24, 2, 100, 0},
};
constexpr Row kFallback = {25, 2, 100, 1};
constexpr int32_t kFirstTrack = 10, kSpecialTrack = 21, kAfterSpecial = 10;
constexpr double kSpecialVolume = 90;
constexpr double kSpecialEarlySeconds = 0.5;  // the next play begins this long before track 21 ends
constexpr double kTrackSpan = 12;
constexpr double kSpanTrim = 0.7;  // a draw of 100 × 11 / 11.3 or more gives the last step
constexpr double kSpecialAnnouncement = 16, kAfterSpecialAnnouncement = 17;
}  // namespace

void C::InitialValues() {
    musicPeriod = QelData(10.0);
    trackPlays = playsLeft = QelData(4.0);
    for (QelData C::*m : {&C::spare1, &C::lastNearCount, &C::particleCount, &C::speechEntry, &C::speechText,
                          &C::speechHandle, &C::entryExtra1, &C::trackStep, &C::spare2, &C::spare3, &C::trackSpan,
                          &C::work, &C::spare4, &C::entryExtra2, &C::entryExtra3, &C::currentParticle, &C::spare5,
                          &C::particleIndex, &C::spare6, &C::rateFactor, &C::musicStarted})
        this->*m = QelData(0.0);
}

// ---------------------------------------------------------------- proximity and particles

bool C::Gestion(_UNIPARAM*) {
    if (!surface) return false;
    nearCount = QelData(0.0);
    for (int32_t k = 0; k < 4; ++k) {
        lpi(PROXITAKE, key(kFirstProximityObject + k), k < 2 ? 1 : -1, kProximityRange, proximityArg, 1, 1,
            InOut(work));
        nearCount = nearCount + work;
    }
    if (!(lastNearCount == nearCount)) {
        const QelData matters(kCountThatMatters);
        if (lastNearCount < matters || nearCount < matters) ActuParticle(nullptr);
        lastNearCount = qel::ByValue(nearCount);
    }
    return true;
}

// Each particle system at the share of its full rate; the ambient sound once for each that emits.
// The count of systems visited is the shorter pile's: nothing else gives particleCount a value.
bool C::ActuParticle(_UNIPARAM*) {
    if (!surface) return false;
    particleIndex = QelData(0.0);
    particleIndex = QelData(1.0);
    particleCount = QelData(static_cast<double>(std::min(particlePile.PileSize(), ratePile.PileSize())));
    const QelData one(1.0);
    for (; particleIndex < particleCount + one; particleIndex = particleIndex + one) {
        particlePile.PileEntry(qel::Floor(particleIndex), currentParticle);
        ratePile.PileEntry(qel::Floor(particleIndex), work);
        rateFactor = QelData(0.0);
        rateFactor = QelData(ShareOf(qel::Case(nearCount)));
        lpi(FXSETPARAM, currentParticle, 0, rateFactor * work, kFxUnchanged, kFxUnchanged, kFxUnchanged);
        if (rateFactor > QelData(0.0)) Bruit(nullptr);
    }
    return true;
}

// ---------------------------------------------------------------- ambient sound and speech

bool C::Bruit(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t n = qel::Case(ambientSound);
    if (n >= 0 && n < kAmbientSounds) lpi(SOUNDSTART2, key(kFirstAmbientSound + n), 50, 50, 90, 0, 0, 0, QelData());
    return true;
}

// Says and shows an entry of the text table; the speech stands for the local user while it is
// started, then the speaker attribute takes back what it held.
bool C::Parle(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETENCENTRY, qel::NoId(), speechEntry, InOut(speechText), InOut(entryExtra1), InOut(entryExtra2),
        InOut(entryExtra3));
    if (speechText == QelData()) return true;
    work = qel::ByValue(speechUser);
    speechUser = localUser;
    lpi(STARTDIRE, speechText, 0, 1, speechArg1, speechArg2, InOut(speechHandle), QelData(), QelData());
    speechShown = QelData(1.0);
    speechState = QelData(3.0);
    lpi(SHOWOUTPUTENCENTRY, qel::NoId(), speechEntry);
    speechUser = work;
    return true;
}

// ---------------------------------------------------------------- playlist

void C::StartMusicTimer() {
    lpi(STARTLOGIC, key(kGestionMusic), musicPeriod * QelData(1000.0), -1, InOut(work));
}

void C::Play(int32_t sound, double volume, double slot5) {
    lpi(SOUNDSTART2, key(sound), 50, 50, volume, 0, slot5, 0, QelData());
    QelData length;
    lpi(SOUNDGETLENGTH, key(sound), InOut(length));
    musicPeriod = length;
}

// Music for a player's client only, started once.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    localUser = qel::shared::LocalUser(*this);
    QelData player;
    lpi(ISPLAYER, localUser, InOut(player));
    work = player;
    lpi(SOUNDGETATTENUATION, kAttenuation);
    if (Is(work, 1) && Is(musicStarted, 0)) {
        musicStarted = QelData(1.0);
        playsLeft = qel::ByValue(trackPlays);  // the first track is played four times, whatever its own plays
        LoopMusic(nullptr);
        StartMusicTimer();
    }
    return true;
}

// One play: the same track again, or, once it has had its plays, the next one (10 after 21, else
// a draw of 10 to 21).
bool C::GestionMusic(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kGestionMusic));
    playsLeft = playsLeft - QelData(1.0);
    if (playsLeft < QelData(1.0)) {
        trackSpan = QelData(kTrackSpan);
        if (Is(track, kSpecialTrack)) {
            speechEntry = QelData(kAfterSpecialAnnouncement);
            Parle(nullptr);
            track = QelData(static_cast<double>(kAfterSpecial));
        } else {
            work = QelData(Random100());
            QelData step;
            lpi(FLOOR, work * (trackSpan - QelData(kSpanTrim)) / QelData(100.0), InOut(step));
            trackStep = step;
            track = QelData(static_cast<double>(kFirstTrack)) + trackStep;
        }
        LoopMusic(nullptr);
        playsLeft = qel::ByValue(trackPlays);
    } else {
        LoopMusic(nullptr);
    }
    StartMusicTimer();
    return true;
}

bool C::LoopMusic(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t t = qel::Case(track);
    if (t == kSpecialTrack) {
        speechEntry = QelData(kSpecialAnnouncement);
        Parle(nullptr);
        trackPlays = QelData(1.0);
        work = QelData(Random100());
        const int32_t sound = work < QelData(33.0)   ? kFirstTrack21Sound
                              : work < QelData(66.0) ? kFirstTrack21Sound + 1
                                                     : kFirstTrack21Sound + 2;
        Play(sound, kSpecialVolume, 0);
        musicPeriod = musicPeriod - QelData(kSpecialEarlySeconds);
        return true;
    }
    const Row& row = t >= kFirstTrack && t < kSpecialTrack ? kPlaylist[t - kFirstTrack] : kFallback;
    trackPlays = QelData(row.plays);
    Play(row.sound, row.volume, row.slot5);
    return true;
}
