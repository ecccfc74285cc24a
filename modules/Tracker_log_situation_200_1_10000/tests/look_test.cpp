// The changes that dress a model: the part lists, their targets and the headwear colours.
#include "makeover_fixture.h"

using namespace makeover_test;

namespace {

// Runs the skin, hair, material and headwear changes one at a time by setting the room's members
// and calling the entry, with no click or delivery in between. cibleJoueur and numeroPoupee select
// who is dressed, the colour and material members say with what, and the three part piles hold the
// list being walked. Those piles are shared by the passes and outlive them, so several tests run
// one pass after another to catch leftovers.
class Changes : public LoadedMakeover {
protected:
    void ToPlayer() { r().cibleJoueur = QelData(1.0); }
    void ToDoll(double doll) {
        r().cibleJoueur = QelData(0.0);
        r().numeroPoupee = QelData(doll);
    }
    void Material(double group, double texture = 1) {
        r().numeroMatiere = QelData(group);
        r().matiere = QelData(texture);
        Run(C::kChangeMatiere);
    }
    // Reads positions first to last, counted from 1, from each pile in turn, so positions 1 to 2
    // give six numbers: two firsts, two seconds, two thirds. A pile that is too short makes at()
    // throw.
    std::vector<double> Piles(int32_t first, int32_t last) {
        std::vector<double> out;
        for (const QelData* pile : {&r().partFirsts, &r().partSeconds, &r().partThirds}) {
            const std::vector<double> all = qel::test::PileNumbers(*pile);
            for (int32_t i = first; i <= last; ++i) out.push_back(all.at(static_cast<size_t>(i - 1)));
        }
        return out;
    }
};

TEST_F(Changes, SkinGoesToThePlayerAndBothPreviewsPartByPartOrToOneDoll) {
    ToPlayer();
    r().rouge = QelData(0.1);
    r().vert = QelData(0.2);
    r().bleu = QelData(0.3);
    Run(C::kChangePeau);
    std::vector<std::string> expected;
    for (int32_t part : {5, 18, 19, 24, 23})
        for (const std::string& model : {User(), O(kPreview1), O(kPreview2)})
            expected.push_back(Colour(model, part, "0.1, 0.2, 0.3"));
    EXPECT_THAT(CallsOf("STARTANIMCOLOR"), ElementsAreArray(expected));
    Clear();
    ToDoll(3);
    Run(C::kChangePeau);
    EXPECT_EQ(CallsOf("STARTANIMCOLOR").size(), 5u);
    // Five calls in all and five on doll 3 leave none for any other model.
    EXPECT_EQ(CallsOn(O(3), "STARTANIMCOLOR"), 5u);
}

TEST_F(Changes, EachPassWalksOnlyItsOwnListWhateverCameBefore) {
    struct Case {
        const char* name;
        std::vector<double> groupsBefore;  // 0: a skin pass, -1: a hair pass
        double group;
        std::vector<int32_t> parts;
    };
    // Group 3 has five parts and group 4 has four, so a fifth entry left behind would show up as
    // an extra texture call.
    const Case cases[] = {
        {"group 4 after group 3", {3}, 4, {36, 34, 29, 31}},
        {"group 1 after skin and hair", {0, -1}, 1, {2, 3, 1}},
        {"group 2 after hair", {-1}, 2, {27, 28, 32, 33}},
        {"no group after group 3", {3}, 5, {}},
    };
    ToPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (double g : c.groupsBefore) {
            if (g == 0)
                Run(C::kChangePeau);
            else if (g < 0)
                Run(C::kChangeCheveu);
            else
                Material(g);
        }
        Clear();
        Material(c.group, 7);
        EXPECT_THAT(PartsOn(User(), "CHANGETEXTURE"), ElementsAreArray(c.parts));
        EXPECT_EQ(CallsOf("CHANGETEXTURE").size(), 3 * c.parts.size());
        // Group 5 matches no list and makes no call, and front() on an empty vector is undefined.
        if (!c.parts.empty()) {
            EXPECT_EQ(CallsOf("CHANGETEXTURE").front(),
                      "CHANGETEXTURE(@user, 0, " + std::to_string(c.parts.front()) + ", 0, 0, 1007)");
        }
    }
}

TEST_F(Changes, HairChangesPartEightOnlyAndLeavesOneEndOfListMore) {
    ToPlayer();
    Run(C::kChangePeau);
    const size_t before = qel::test::PileNumbers(r().partFirsts).size();
    EXPECT_EQ(Piles(1, 10), std::vector<double>(30, -1));
    Clear();
    Run(C::kChangeCheveu);
    EXPECT_THAT(PartsOn(User(), "STARTANIMCOLOR"), ElementsAre(8));
    EXPECT_EQ(CallsOf("STARTANIMCOLOR").size(), 3u);
    EXPECT_EQ(qel::test::PileNumbers(r().partFirsts).size(), before + 1);
    // Position 2 reads 0, 8, 0 across the piles: part 8 lies in the second one, between end marks
    // of -1 and the entry the pass added.
    EXPECT_EQ(Piles(1, 2), (std::vector<double>{-1, 0, -1, 8, -1, 0}));
    Material(2);
    EXPECT_EQ(Piles(1, 10), std::vector<double>(30, -1));
}

TEST_F(Changes, HeadwearTakesTheDeliveredColourOnBothChannelsOrKeepsTheLastOne) {
    struct Case {
        double number;
        const char* rgb;
    };
    // 2.7 is cut down to colour 2, and -1 and 7 lie just outside 0 to 6, so they keep the colour
    // set beforehand.
    const Case cases[] = {{2.7, "0, 1, 0"}, {-1, "0.1, 0.2, 0.3"}, {7, "0.1, 0.2, 0.3"},
                          {0, "1, 1, 0.1"}, {1, "1, 0.3, 0"},      {3, "0, 0, 1"},
                          {4, "1, 0, 0"},   {5, "0.4, 0, 1"},      {6, "0, 0, 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Set again in every round, because a valid number in the round before has replaced the
        // colour.
        r().rouge = QelData(0.1);
        r().vert = QelData(0.2);
        r().bleu = QelData(0.3);
        r().lookRequest = Pile({QelData(-1.0), QelData(c.number)});
        Clear();
        Run(C::kModifTurban);
        std::vector<std::string> expected;
        for (const std::string& model : {User(), O(kPreview1), O(kPreview2)})
            for (int32_t channel : {1, 2}) expected.push_back(Colour(model, 9, c.rgb, channel));
        EXPECT_THAT(CallsOf("STARTANIMCOLOR"), ElementsAreArray(expected));
        EXPECT_THAT(CallsOf("SETPILEINDEX"), IsEmpty());
    }
}

}  // namespace
