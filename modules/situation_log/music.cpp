// The music script and the pattern channels with their five slots.
#include "situation_log.h"
#include "situation_values.h"

using C = Csituation_log;
using namespace qel::lpi;
using namespace situation;

namespace {
// The number of channels of the group that a first channel opens; 0: no group.
int32_t GroupSize(int32_t firstChannel) {
    // Channel 3 opens 3 to 5, 6 opens 6 and 7, 8 opens 8 and 9, and 11 opens 11 to 14. A channel
    // inside a group, such as 4, opens none and gives 0.
    switch (firstChannel) {
        case 1: case 2: case 10: return 1;
        case 3: return 3;
        case 6: case 8: return 2;
        case 11: return 4;
        default: return 0;
    }
}
constexpr double kPatternLifetime = 20;
}  // namespace

// State 0 is silence, and 1 or 2 is the request that started the script. State 1 accepts just a
// stop (4); state 2 also accepts a pattern (3) or a restart as plain music (1). Other pairs change
// nothing.
bool C::changeMusic(_UNIPARAM*) {
    if (!surface) return false;
    const int32_t state = Case(musicState);
    const int32_t request = Case(musicRequest);
    if (state == 0 && (Is(musicRequest, 1) || Is(musicRequest, 2))) {
        startMusic(nullptr);
    } else if (state == 1 && Is(musicRequest, 4)) {
        stopMusic(nullptr);
    } else if (state == 2) {
        if (request == 1) {
            stopMusic(nullptr);
            startMusic(nullptr);
        } else if (request == 3) {
            testCanaux(nullptr);
        } else if (request == 4) {
            stopMusic(nullptr);
        }
    }
    return true;
}

bool C::startMusic(_UNIPARAM*) {
    if (!surface) return false;
    musicScript = actionArgument;
    lpi(MUSICSCRIPTSTART, musicScript, 1);
    // Storing the request as the state is what later allows patterns for music started with 2.
    musicState = musicRequest;
    return true;
}

bool C::stopMusic(_UNIPARAM*) {
    if (!surface) return false;
    lpi(MUSICSCRIPTSTOP, musicScript);
    musicState = QelData(0.0);
    musicScript = NoId();
    return true;
}

// Looks for the first idle channel of the group named by the requester and starts the pattern
// there. From channel 11, with 11 and 12 busy, the count falls from 4 to 2 and channel 13 is used.
bool C::testCanaux(_UNIPARAM*) {
    if (!surface) return false;
    channelGroupKnown = QelData(1.0);
    patternChannel = actionRequester.GetValue(surface, Aid(qel::aid::AID_2_534));
    const int32_t size = GroupSize(Case(patternChannel));
    if (size == 0) {
        channelGroupKnown = QelData(0.0);
        return true;
    }
    channelCount = QelData(static_cast<double>(size));
    for (;;) {
        lpi(MUSICPATTERNCHECKRUNNING, patternChannel, qel::InOut(runningFlag));
        if (!Is(runningFlag, 1)) {
            addPattern(nullptr);
            break;
        }
        channelCount = channelCount - QelData(1.0);
        if (Is(channelCount, 0)) break;  // every channel of the group is busy
        patternChannel = patternChannel + QelData(1.0);
    }
    return true;
}

// A pattern holds at most one slot. If it is already there, it is marked for renewal instead of
// being started again.
bool C::addPattern(_UNIPARAM*) {
    if (!surface) return false;
    lpi(CHECKPILE, patternPile, 5, actionArgument, qel::InOut(patternSlot));
    if (Is(patternSlot, 0)) {
        // NoId marks a free slot. If there is none, the result is 0 and the request is dropped.
        lpi(CHECKPILE, patternPile, 5, NoId(), qel::InOut(patternSlot));
        if (patternSlot > QelData(0.0)) {
            lpi(SETPILEINDEX, qel::InOut(patternPile), patternSlot, actionArgument);
            lpi(SETPILEINDEX, qel::InOut(patternRenewPile), patternSlot, 0);
            lpi(MUSICPATTERNSTART, patternChannel, actionArgument, patternValue);
            lpi(TIME, qel::InOut(patternStartTime));
            // Start time, channel, renewal mark and pattern share one slot number across the four
            // piles.
            lpi(SETPILEINDEX, qel::InOut(patternStartPile), patternSlot, patternStartTime);
            lpi(SETPILEINDEX, qel::InOut(patternChannelPile), patternSlot, patternChannel);
        }
    } else {
        lpi(SETPILEINDEX, qel::InOut(patternRenewPile), patternSlot, 1);
    }
    return true;
}

// Treats no more than one pattern per call, the oldest, and first notices a script that has ended
// by itself.
bool C::checkPattern(_UNIPARAM*) {
    if (!surface) return false;
    lpi(MUSICSCRIPTCHECKRUNNING, qel::InOut(runningFlag));
    if (Is(runningFlag, 0)) {
        // Back to silence, so that changeMusic accepts a new start.
        musicState = QelData(0.0);
        musicScript = NoId();
    }
    const QelData free(-1.0);
    patternStartPile.PileEntry(1, oldestStart);
    oldestSlot = QelData(1.0);
    for (int32_t i = 2; i <= kPatternSlots; ++i) {
        patternStartPile.PileEntry(i, pileProbe);
        // Free slots are skipped, and the first used one replaces a free starting value. Starts of
        // -1, 50, 30, -1 and 40 give slot 3 with start 30.
        if (!(pileProbe == free) && (oldestStart == free || pileProbe < oldestStart)) {
            oldestStart = pileProbe;
            oldestSlot = QelData(static_cast<double>(i));
        }
    }
    // Still -1 when the slots are all free, so there is nothing to age.
    if (!(oldestStart > QelData(0.0))) return true;
    lpi(DTEMPS, 1, oldestStart, qel::InOut(patternAge));
    if (!(patternAge >= QelData(kPatternLifetime))) return true;
    patternRenewPile.PileEntry(Floor(oldestSlot), pileProbe);
    if (Is(pileProbe, 0)) {
        // pileProbe held the renewal mark and is reused here for the channel to stop.
        patternChannelPile.PileEntry(Floor(oldestSlot), pileProbe);
        lpi(MUSICPATTERNSTOP, pileProbe, 0);
        // Freed in all four piles so that they keep five aligned entries.
        struct Slot {
            QelData* pile;
            QelData freeValue;
        };
        for (const Slot& s : {Slot{&patternStartPile, free}, Slot{&patternPile, NoId()},
                              Slot{&patternRenewPile, QelData(0.0)}, Slot{&patternChannelPile, QelData(0.0)}}) {
            // The free entry goes in at the front, so the slots before the removed one move up by
            // one: after slot 3 is freed, the old slots 1 and 2 are 2 and 3. Slot numbers must not
            // be kept between calls.
            lpi(REMOVEPILEINDEX, qel::InOut(*s.pile), oldestSlot);
            s.pile->AddPile(s.freeValue);
        }
    } else {
        // Uses up the renewal but keeps the start time, so the next call finds the pattern over
        // age again and stops it unless it was requested once more.
        lpi(SETPILEINDEX, qel::InOut(patternRenewPile), oldestSlot, 0);
    }
    return true;
}

// The starting values are the same free marks that checkPattern writes when it releases a slot.
bool C::InitAmbSon(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t i = 0; i < kPatternSlots; ++i) patternPile.AddPile(NoId());
    for (int32_t i = 0; i < kPatternSlots; ++i) patternRenewPile.AddPile(QelData(0.0));
    for (int32_t i = 0; i < kPatternSlots; ++i) patternStartPile.AddPile(QelData(-1.0));
    for (int32_t i = 0; i < kPatternSlots; ++i) patternChannelPile.AddPile(QelData(0.0));
    return true;
}
