// The syllable keys and the phrase lookup: a clicked key is pressed and recorded in the window
// of the last ten syllables, which is matched against the fifty stored phrases; the matched
// phrase's code picks its effect. Also the phrase's playback schedule and the page report.
#include "Tracker_log_situation_200_1_204.h"
#include "board_values.h"

using C = CTracker_log_situation_200_1_204;
using namespace qel::lpi;
using namespace room204;

namespace {
constexpr double kKeyPress = 50;
constexpr double kSyllableStepMs = 2000;
}  // namespace

bool C::MouvementTouche(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kMouvementTouche);
    if (!Is(keyMoving, 0)) return true;  // the body moves still; the syllable counts all the same
    keyMoving = QelData(1.0);
    currentSyllable = clickedKey;
    Take(currentObject, qel::Floor(currentSyllable));
    Translate(currentObject, 0, 0, kKeyPress, 0.1, kPressing, key(kfinMouvementTouche));
    return true;
}

bool C::MouvementBouton1(_UNIPARAM*) {
    if (!surface) return false;
    if (!Is(buttonMoving, 0)) return true;
    buttonMoving = QelData(1.0);
    Take(currentObject, kLightButtonBody);
    Translate(currentObject, 0, -kKeyPress, 0, 0.1, kPressing, key(kfinMouvementBouton));
    return true;
}

// The syllable step plays nothing in this room: it only cancels its own pending run.
bool C::SonSyllabe(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kSonSyllabe);
    return true;
}

bool C::UpdateSequence(_UNIPARAM*) {
    if (!surface) return false;
    for (int32_t i = 0; i + 1 < kPositions; ++i) enteredSyllables[i] = enteredSyllables[i + 1];
    enteredSyllables[kPositions - 1] = clickedKey;
    TestSequence(nullptr);
    return true;
}

// The phrase under test ends with the newest syllable, and each of its other positions is empty
// or holds the syllable entered there.
bool C::Matches() const {
    if (!(enteredSyllables[kPositions - 1] == phraseSyllables[kPositions - 1])) return false;
    for (int32_t i = kPositions - 2; i >= 0; --i)
        if (!Is(phraseSyllables[i], 0) && !(enteredSyllables[i] == phraseSyllables[i])) return false;
    return true;
}

// Every phrase is tested, so the highest-numbered match wins.
bool C::TestSequence(_UNIPARAM*) {
    if (!surface) return false;
    foundPhrase = QelData(0.0);
    for (loopIndex = QelData(1.0); loopIndex < QelData(kStoredPhrases + 1); loopIndex = loopIndex + QelData(1.0)) {
        const int32_t n = qel::Floor(loopIndex);
        for (int32_t i = kPositions - 1; i >= 0; --i) phraseColumns[i].PileEntry(n, phraseSyllables[i]);
        if (Matches()) foundPhrase = qel::ByValue(loopIndex);
    }
    if (!(foundPhrase > QelData(0.0))) return true;
    phraseEffectPile.PileEntry(qel::Floor(foundPhrase), effectCode);
    if (effectCode <= QelData(kBoardEffectLimit))
        EffetAffichage(nullptr);
    else
        EffetAutre(nullptr);
    return true;
}

// The matched phrase's syllable steps, 2000 ms apart from its first position, and the empty
// position just before a short phrase at once. Without a matched phrase there is nothing to play.
bool C::SonPhrase(_UNIPARAM*) {
    if (!surface) return false;
    if (!(foundPhrase > QelData(0.0))) return true;
    StopOwn(kSonPhrase);
    const int32_t n = qel::Floor(foundPhrase);
    scratchValue = QelData(kSyllableStepMs);
    currentSyllable = QelData(0.0);
    for (const QelData& column : phraseColumns) {
        column.PileEntry(n, currentSyllable);
        if (Is(currentSyllable, 0)) scratchValue = scratchValue - QelData(kSyllableStepMs);
    }
    for (int32_t p = 1; p <= kPositions; ++p) {
        const QelData sinceFirst(kSyllableStepMs * (p - 1));
        if (scratchValue >= -sinceFirst) {
            phraseColumns[p - 1].PileEntry(n, currentSyllable);
            StartAfter(kSonSyllabe, scratchValue + sinceFirst);
        }
    }
    return true;
}

bool C::lanceQellogToAsp(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(klanceQellogToAsp);
    lpi(QELLOGTOASP, qel::NoId(), reportCode, reportValue);
    return true;
}
