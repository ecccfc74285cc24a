// The bells: the tower's tune, the strokes of each bell, the end of a swing, and the test of the
// player's last sixteen strokes against the tune.
#include "Tracker_log_situation_200_1_1208.h"
#include "room_timed_ends.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1208;
using namespace qel::lpi;
using namespace room1208;

// All sixteen strokes are armed at once, each delay counted from now. A logic entry holds one
// pending run, so each stroke has an entry of its own.
bool C::MelodieCloche(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kMelodieCloche);
    for (const TuneStroke& s : kTune) StartAfter(s.key, s.delayMs);
    return true;
}

void C::Ring(const Bell& bell) {
    lpi(SOUNDSTART2, bellSound, this->*bell.pitch, bell.slot2, 90, 0, 0, 0, qel::InOut(soundHandle));
}

// A full stroke sounds the bell and, unless a swing runs, tilts and slides its pieces. The
// bell struck is what TestSequence records, swing or not.
bool C::FullStroke(const Bell& bell) {
    if (!surface) return false;
    StopOwn(bell.fullStroke);
    Ring(bell);
    workIndex = QelData(static_cast<double>(bell.number));
    if (!(bellSwinging == QelData(0.0))) return true;
    bellSwinging = QelData(1.0);
    workIndex2 = workIndex + QelData(static_cast<double>(kTiltingPieceBefore));
    workIndex3 = workIndex + QelData(static_cast<double>(kSlidingPieceBefore));
    Take(workObject, workIndex2);
    Take(workObject2, workIndex3);
    lpi(STARTANIMROTATE, workObject, 1, 0, 0, -7, 1, 0.1, 9, 1, qel::InOut(animHandle), key(kfinSonneCloche));
    lpi(STARTANIMTRANSLATE2, workObject2, 0, 0, 1.5, bell.slideSeconds, 10, 10, qel::InOut(animHandle), QelData());
    return true;
}

bool C::SoundOnlyStroke(const Bell& bell, int32_t ownKey) {
    if (!surface) return false;
    StopOwn(ownKey);
    Ring(bell);
    return true;
}

bool C::SonneCloche1(_UNIPARAM*) { return FullStroke(BellOf(1)); }
bool C::SonneCloche2(_UNIPARAM*) { return FullStroke(BellOf(2)); }
bool C::SonneCloche3(_UNIPARAM*) { return FullStroke(BellOf(3)); }
bool C::SonneCloche4(_UNIPARAM*) { return FullStroke(BellOf(4)); }
bool C::SonneCloche1bis(_UNIPARAM*) { return SoundOnlyStroke(BellOf(1), kSonneCloche1bis); }
bool C::SonneCloche2bis(_UNIPARAM*) { return SoundOnlyStroke(BellOf(2), kSonneCloche2bis); }
bool C::SonneCloche3bis(_UNIPARAM*) { return SoundOnlyStroke(BellOf(3), kSonneCloche3bis); }
bool C::SonneCloche4bis(_UNIPARAM*) { return SoundOnlyStroke(BellOf(4), kSonneCloche4bis); }
bool C::SonneCloche1ter(_UNIPARAM*) { return SoundOnlyStroke(BellOf(1), kSonneCloche1ter); }
bool C::SonneCloche2ter(_UNIPARAM*) { return SoundOnlyStroke(BellOf(2), kSonneCloche2ter); }
bool C::SonneCloche3ter(_UNIPARAM*) { return SoundOnlyStroke(BellOf(3), kSonneCloche3ter); }
bool C::SonneCloche4ter(_UNIPARAM*) { return SoundOnlyStroke(BellOf(4), kSonneCloche4ter); }
bool C::SonneCloche1quater(_UNIPARAM*) { return SoundOnlyStroke(BellOf(1), kSonneCloche1quater); }
bool C::SonneCloche2quater(_UNIPARAM*) { return SoundOnlyStroke(BellOf(2), kSonneCloche2quater); }
bool C::SonneCloche3quater(_UNIPARAM*) { return SoundOnlyStroke(BellOf(3), kSonneCloche3quater); }
bool C::SonneCloche4quater(_UNIPARAM*) { return SoundOnlyStroke(BellOf(4), kSonneCloche4quater); }

bool C::finSonneCloche(_UNIPARAM*) { return qel::shared::EndFlag(*this, bellSwinging); }

// The window slides by one (oldest first) and takes the bell just struck; the tune is solved
// once all sixteen strokes equal the tune's bells. Nothing else answers a match or a miss.
bool C::TestSequence(_UNIPARAM*) {
    if (!surface) return false;
    for (size_t k = 0; k + 1 < kStrokes.size(); ++k) this->*kStrokes[k] = this->*kStrokes[k + 1];
    this->*kStrokes.back() = workIndex;
    for (size_t k = 0; k < kStrokes.size(); ++k)
        if (!(this->*kStrokes[k] == QelData(static_cast<double>(kTune[k].bell)))) return true;
    tuneSolved = QelData(1.0);
    return true;
}
