// The syllable window and the phrase lookup, and the matched phrase's playback schedule.
#include "board_fixture.h"

using namespace board_test;

namespace {

using Positions = std::array<int32_t, 10>;
// A phrase of the given last syllables, right-aligned.
Positions Ending(std::initializer_list<int32_t> last) {
    Positions p{};
    // Three syllables start at 10 - 3 = 7 and fill places 7 to 9, with 0 before them. The list may
    // hold ten at most, or the start would fall below 0.
    int32_t i = 10 - static_cast<int32_t>(last.size());
    for (int32_t s : last) p[static_cast<size_t>(i++)] = s;
    return p;
}

class Sequence : public LoadedBoard {
protected:
    // Counts the requests for one script. The comma after the key ends the number, so that id#3
    // does not also count id#37, and rfind from position 0 accepts a match only at the start.
    size_t Starts(int32_t keyIndex) const {
        size_t n = 0;
        for (const std::string& c : CallsOf("STARTLOGIC"))
            if (c.rfind("STARTLOGIC(" + Key(keyIndex) + ",", 0) == 0) ++n;
        return n;
    }
};

struct LookupCase {
    const char* what;
    std::map<int32_t, Phrase> phrases;
    std::vector<int32_t> clicks;
    double found;  // the phrase matched after the last click, 0 for none
    int32_t stored = 50;  // the phrases the world's columns hold
};

TEST_F(Sequence, TheNewestSyllablesAreMatchedAgainstEveryPhraseAndTheHighestMatchWins) {
    // In a phrase a 0 matches anything, so five ignores the seven older clicks and nine the six
    // older ones. After 1, 3, 7, 12 both fit and 9 wins over 5.
    const Phrase five{Ending({3, 7, 12}), 2};
    const Phrase nine{Ending({1, 3, 7, 12}), 3};
    const LookupCase cases[] = {
        {"three syllables", {{5, five}}, {3, 7, 12}, 5},
        {"an older syllable meets an empty place", {{5, five}}, {9, 3, 7, 12}, 5},
        {"both match: the higher number wins", {{5, five}, {9, nine}}, {1, 3, 7, 12}, 9},
        {"only the shorter matches", {{5, five}, {9, nine}}, {2, 3, 7, 12}, 5},
        {"the order counts", {{5, five}}, {7, 3, 12}, 0},
        {"an empty place inside matches any syllable", {{20, {Ending({4, 0, 8}), 1}}}, {4, 25, 8}, 20},
        {"but the places around it must match", {{20, {Ending({4, 0, 8}), 1}}}, {5, 25, 8}, 0},
        {"a phrase without a last syllable never matches", {{30, {Ending({1, 2, 0}), 1}}}, {1, 2, 26}, 0},
        {"too few clicks: the older places still hold 0", {{40, {Ending({1, 2, 3, 4}), 1}}}, {2, 3, 4}, 0},
        {"phrase 50 is looked up", {{50, {Ending({6}), 1}}}, {6}, 50},
        {"but a 51st the world stores is not", {{51, {Ending({6}), 1}}}, {6}, 0, 51},
        {"ten syllables", {{1, {Positions{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1}}}, {26, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1},
        {"ten syllables, the first differs", {{1, {Positions{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1}}}, {1, 11, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0},
    };
    for (const LookupCase& k : cases) {
        // A new board for each case starts with a window of zeros. The case with too few clicks
        // needs that: its place 6 must still hold 0 where the phrase wants 1.
        host.Destroy(*e);
        Make();
        Quiet();
        SetPhrases(k.phrases, k.stored);
        Type(k.clicks);
        EXPECT_EQ(Num(r().foundPhrase), k.found) << k.what;
        // The code is compared only after a match, because a lookup that finds nothing leaves the
        // former code standing.
        if (k.found > 0) {
            EXPECT_EQ(Num(r().effectCode), k.phrases.at(static_cast<int32_t>(k.found)).code) << k.what;
        }
    }
}

TEST_F(Sequence, AMatchStartsItsEffectOnceAndTheWindowKeepsTheLastTenClicks) {
    SetPhrases({{5, {Ending({3, 7, 12}), 2}}});
    Type({3, 7});
    EXPECT_EQ(Starts(C::kfilmeTableau), 0u);
    Clear();
    Type({12});
    EXPECT_EQ(Starts(C::kfilmeTableau), 1u);  // EffetAffichage once
    EXPECT_EQ(Num(r().foundPhrase), 5);
    Clear();
    // The window now ends in 7, 12, 13. The phrase needs 12 in the last place, so the match is
    // lost although its syllables are still there, one place too early.
    Type({13});
    EXPECT_EQ(Num(r().foundPhrase), 0);
    EXPECT_EQ(Num(r().effectCode), 2);  // kept from the last match
    EXPECT_EQ(Starts(C::kfilmeTableau), 0u);
    Type({1, 2, 3, 4, 5, 6, 7});
    std::vector<double> window;
    for (const QelData& s : r().enteredSyllables) window.push_back(Num(s));
    EXPECT_THAT(window, ElementsAre(7, 12, 13, 1, 2, 3, 4, 5, 6, 7));  // the eleventh click pushed the first out
}

TEST_F(Sequence, ACodeAbove1000StartsTheObjectEffect) {
    // The limit is strict and the code is not cut to a whole number: 1000 starts nothing, while
    // 1000.5 already starts the object effect.
    for (double code : {1000.0, 1000.5, 1001.0}) {
        SetPhrases({{8, {Ending({2}), code}}});
        Clear();
        Type({2});
        EXPECT_EQ(Starts(C::kfilmeObjet), code > 1000 ? 1u : 0u) << code;
        EXPECT_EQ(Starts(C::kfilmeTableau), 0u) << code;  // 1000 is a board code that names no effect
        // Lets the timers begun by this code run out before the next one is tried.
        Advance(70000);
    }
}

// ---------------------------------------------------------------- playback

struct PlaybackCase {
    Positions phrase;
    std::vector<std::string> steps;  // the SonSyllabe requests, in order
    double running;                   // the running delay after counting
};

TEST_F(Sequence, ThePlaybackArmsThePhrasesPositionsEveryTwoSecondsFromTheFirst) {
    // Builds the expected requests for id#23, the syllable script, one per delay in milliseconds.
    auto steps = [](std::initializer_list<int> delays) {
        std::vector<std::string> out;
        for (int d : delays) out.push_back("STARTLOGIC(id#23, " + std::to_string(d) + ", -1, empty)");
        return out;
    };
    // The running delay is 2000 less 2000 for each empty place, and place p asks for that plus
    // 2000 * (p - 1), with negative times left out. For 3, 7, 12 it is 2000 - 14000 = -12000:
    // places 1 to 6 fall below 0, place 7 gives 0 and places 8 to 10 give 2000, 4000 and 6000. An
    // inner 0 counts as empty too, as in 4, 0, 8.
    const PlaybackCase cases[] = {
        {Positions{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         steps({2000, 4000, 6000, 8000, 10000, 12000, 14000, 16000, 18000, 20000}), 2000},
        {Ending({2, 3, 4, 5, 6, 7, 8, 9, 10}), steps({0, 2000, 4000, 6000, 8000, 10000, 12000, 14000, 16000, 18000}), 0},
        {Ending({3, 7, 12}), steps({0, 2000, 4000, 6000}), -12000},
        {Ending({4, 0, 8}), steps({0, 2000, 4000}), -14000},
        {Ending({9}), steps({0, 2000}), -16000},
        {Positions{}, steps({0}), -18000},
    };
    for (const PlaybackCase& k : cases) {
        SetPhrases({{3, {k.phrase, 0}}});
        // The phrase number is set by hand, so the playback is tested without clicks or a lookup.
        r().foundPhrase = QelData(3.0);
        Clear();
        Run(C::kSonPhrase);
        std::vector<std::string> expected = {"STOPLOGIC(id#32)"};
        expected.insert(expected.end(), k.steps.begin(), k.steps.end());
        EXPECT_THAT(Calls(), ElementsAreArray(expected)) << k.running;
        EXPECT_EQ(Num(r().scratchValue), k.running);
        // One pending run per key: the syllable step runs once, at the first request's time.
        Advance(30000);
    }
}

TEST_F(Sequence, WithoutAMatchedPhraseThePlaybackDoesNothing) {
    // Not even the cancelling of id#32 is logged, so the phrase number is checked before anything
    // else.
    r().foundPhrase = QelData(0.0);
    Run(C::kSonPhrase);
    EXPECT_THAT(Calls(), IsEmpty());
    // The syllable step itself plays nothing: it only cancels its own pending run.
    Run(C::kSonSyllabe);
    EXPECT_THAT(Calls(), ElementsAre("STOPLOGIC(id#23)"));
}

}  // namespace
