// A race's end: the live ranking and the riderless mounts during the race and between races,
// the return to the start, the final ranking with its tie-break, the winner's record saved to
// the server, the losers sent away and the newcomers let in again.
#include "race_script.h"

// These five only pass kRace on: it tells the shared routines which members of this class hold the
// racers, the times and the mounts.
bool C::ClassementEnCourse(_UNIPARAM*) { return qel::shared::LiveRanking(*this, kRace); }
bool C::CheckPitukai(_UNIPARAM*) { return qel::shared::CheckMounts(*this, kRace); }
bool C::AffichCheckPitukai(_UNIPARAM*) { return qel::shared::PutMountsBack(*this, kRace); }
bool C::ToulMondeAuBercail(_UNIPARAM*) { return qel::shared::BringRacersBack(*this, kRace); }
bool C::AffichRetourBercail(_UNIPARAM*) { return qel::shared::ShowRacersBack(*this, kRace); }

namespace {
// The finish time that stands for no finish; any greater result counts as finished.
constexpr double kNotFinished = -1;
}  // namespace

bool C::ResultatCourse(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::RankResults(*this, kRace);
    // Gestion picks the next race's time limit only after this call, so the limit set here is
    // published for the race that has just ended.
    Publish(aid::AID_CHRONO, lapTimeLimit, pileIndex);
    Publish(aid::AID_1_567, AID_1_567, pileIndex);
    Publish(aid::AID_3_184, racerCount, pileIndex);
    currentSlot = kZero;
    AID_4_702.PileEntry(1, currentSlot);
    // Only the engine whose local player is not the first racer saves and sends away.
    if (!(currentSlot == localUser)) {
        lpi(GETNETINFO, InOut(scratchValue1), InOut(scratchValue2));
        // The record is saved only in a network race whose second GETNETINFO value is not 3, the
        // value that makes InitCourse choose the long race.
        if (!Is(scratchValue1, 0) && !Is(scratchValue2, 3)) ActuBDD(nullptr);
    }
    if (!(currentSlot == localUser)) Start(kAurevoirLooser, 8000);
    return true;
}

// Raises the winner's AID_1_359 by skillStep and saves it with the result. A winner without a
// finish time, or one already at skillCap, ends the routine early, so nothing is sent: 5.9 becomes
// 6.0 and is saved, 6.0 is not.
bool C::ActuBDD(_UNIPARAM*) {
    if (!surface) return false;
    AID_RANKING.PileEntry(1, pileIndex);  // the winner's slot
    const int32_t winner = Floor(pileIndex);
    AID_4_702.PileEntry(winner, currentObject);
    AID_4_264.PileEntry(winner, playerResult);
    if (!(playerResult > QelData(kNotFinished))) return true;
    auto read = [&](int32_t attribute) { return qel::AttributeOf(surface, currentObject, attribute); };
    playerInfo1 = read(aid::AID_1_359);
    if (!(playerInfo1 < skillCap)) return true;
    playerInfo1 = playerInfo1 + skillStep;
    qel::SetAttributeOf(surface, currentObject, aid::AID_1_359, playerInfo1);
    // These four are not changed; they are read because the save call takes all five values
    // together.
    playerInfo2 = read(aid::AID_1_399);
    playerInfo3 = read(aid::AID_1_318);
    playerInfo4 = read(aid::AID_1_384);
    playerInfo5 = read(aid::AID_1_319);
    lpi(NETSETVALUE, currentObject, qel::Aid(aid::AID_1_359), playerInfo1, QelData());
    lpi(NETSAVEPLAYERINFO, currentObject, playerInfo1, playerInfo2, playerInfo3, playerInfo4, playerInfo5);
    lpi(NETSAVEPLAYERRESULTS, currentObject, key(kResultsId), playerResult, 0, 0);
    return true;
}

bool C::AurevoirLooser(_UNIPARAM*) {
    if (!surface) return false;
    AID_RANKING.PileEntry(1, scratchValue1);
    AID_4_264.PileEntry(Floor(scratchValue1), playerResult);
    // Place 1 is spared only if its racer finished. With four racers and a finished winner, places
    // 2, 3 and 4 are sent away; without one, the loop starts at place 1.
    firstLoserPlace = QelData(Is(playerResult, kNotFinished) ? 1.0 : 2.0);
    lpi(GETNETINFO, InOut(scratchValue1), InOut(scratchValue2));
    // With this network value the winner leaves too.
    if (!Is(scratchValue1, 0) && Is(scratchValue2, 3)) firstLoserPlace = kOne;
    for (racerIndex = firstLoserPlace; racerIndex < racerCount + kOne; racerIndex = racerIndex + kOne) {
        AID_RANKING.PileEntry(Floor(racerIndex), scratchValue1);
        AID_4_702.PileEntry(Floor(scratchValue1), currentObject);
        lpi(NETKICK, currentObject);
    }
    Stop(kAurevoirLooser);
    Start(kAccueilOK, 2000);
    return true;
}

bool C::AccueilOK(_UNIPARAM*) {
    if (!surface) return false;
    qel::shared::CountPile(*this, AID_PLAYER_SLOTS, scratchValue1, racerIndex);
    // A pile with one empty entry also counts as 1, so the entry itself decides whether anybody is
    // left.
    if (Is(racerIndex, 1)) {
        AID_PLAYER_SLOTS.PileEntry(1, auxValue);
        if (auxValue == NoObject()) racerIndex = kZero;
    }
    // firstLoserPlace - 1 is the number of racers allowed to stay: 1 with a spared winner, 0
    // otherwise. Until the count has dropped to that, or to 0, the timer is left running and
    // newcomers stay shut out.
    if (racerIndex == firstLoserPlace - kOne || Is(racerIndex, 0)) {
        lpi(NETSETDND, 0);
        Stop(kAccueilOK);
    }
    return true;
}
