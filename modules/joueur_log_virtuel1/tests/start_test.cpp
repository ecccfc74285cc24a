// The virtual player's start-up, action requests, name pile and profile answer, for the build
// these tests are compiled for.
#include <cctype>
#include <set>

#include "player_fixture.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Start : public PlayerTest {};

// The loop starts 3 to 23 s after the load; the base's piles get their values behind what they hold.
TEST_F(Start, OnLoadStartsTheLoopAndPreparesTheBasesPiles) {
    for (const double draw : {0.0, 100.0}) {
        Element& p = host.Spawn(kModule, Host::GeneratedTable(597), P::kKind, "p" + std::to_string(int(draw)), 0);
        P& player = *static_cast<P*>(p.logic());
        Member(player, Cjoueur_log::loadAnimHandle) = N(77);
        Member(player, Cjoueur_log::actionKeyPile) = qel::test::Pile({N(9)});  // an action offered before
        host.ClearTrace();
        qel::test::SeedDraws(P::QelRandom(), {{draw, draw}});
        host.Activate(p, 7);
        const std::string delay = draw == 0 ? "3000" : "23000";
        EXPECT_THAT(host.callArgs(&p), ElementsAre("STARTLOGIC(id#585, " + delay + ", -1, empty)", "STOPANIM(77)"));
        const QelData& keys = Member(player, Cjoueur_log::actionKeyPile);
        ASSERT_EQ(keys.PileSize(), 3);
        EXPECT_EQ(*keys.PileAt(1), N(9));
        EXPECT_EQ(*keys.PileAt(2), Kid(Cjoueur_log::kAnalyser));  // ahead of Prendre's
        EXPECT_EQ(*keys.PileAt(3), Kid(Cjoueur_log::kPrendre));
        EXPECT_EQ(Member(player, Cjoueur_log::actionValuePile).PileSize(), 2);
        for (int32_t m : {12, 13, 14}) {
            ASSERT_EQ(Member(player, m).PileSize(), 1) << m;
            EXPECT_TRUE(Member(player, m).PileAt(1)->IsEmpty()) << m;
        }
        EXPECT_EQ(*Member(player, 15).PileAt(1), qel::NoObject());
        EXPECT_EQ(*Member(player, 16).PileAt(1), N(2));
        host.Advance(draw == 0 ? 2999 : 22999);
        EXPECT_TRUE(host.runTimes(p, P::kGestion).empty());
        host.Advance(1);
        EXPECT_EQ(host.runTimes(p, P::kGestion).size(), 1u);
    }
}

// With OnLoad's keys, action 1 is Analyser (which answers the requester), 2 Prendre, 1.7 the
// first again; 0 runs nothing and clears nothing; 3 names no entry and runs nothing (not the
// key left by the request before), the request cleared all the same.
TEST_F(Start, AnActionNumberRunsTheMethodOfItsEntry) {
    struct Case {
        double number;
        int32_t keyIndex;  // the key the request leaves, -1: none taken
        bool answers;
        bool cleared;
    };
    const Case cases[] = {{1, Cjoueur_log::kAnalyser, true, true},
                          {2, Cjoueur_log::kPrendre, false, true},
                          {1.7, Cjoueur_log::kAnalyser, true, true},
                          {0, -1, false, false},
                          {-2, -1, false, false},
                          {3, Cjoueur_log::kAnalyser, false, true}};
    for (const Case& c : cases) {
        Make();
        Write(aid::AID_PLAYER, N(5));
        Base(Cjoueur_log::actionNumber) = N(1);  // an earlier request: Analyser
        Write(aid::AID_BASIC_SIGNAL, N(1));
        Base(139) = N(0);
        Base(Cjoueur_log::actionNumber) = N(c.number);
        Base(Cjoueur_log::actionObjectA) = Obj(room);
        Base(Cjoueur_log::actionObjectB) = Obj(asker);
        Base(Cjoueur_log::actionValue) = N(9);
        Clear();
        Write(aid::AID_BASIC_SIGNAL, N(1));
        const std::string answer =
            "NETSETVALUE2(@asker, aid:0x30071, " + std::to_string(int(P::ProfileBase()) - 5) + ", empty, @asker)";
        EXPECT_EQ(Calls(), c.answers ? std::vector<std::string>{answer} : std::vector<std::string>{}) << c.number;
        if (c.keyIndex >= 0) {
            EXPECT_EQ(Base(Cjoueur_log::lastActionKey), Kid(c.keyIndex)) << c.number;
        }
        EXPECT_EQ(Num(Base(Cjoueur_log::actionNumber)), c.cleared ? 0 : c.number) << c.number;
        EXPECT_EQ(Base(Cjoueur_log::actionObjectA), c.cleared ? qel::NoObject() : Obj(room)) << c.number;
        EXPECT_EQ(Base(Cjoueur_log::actionObjectB), c.cleared ? qel::NoObject() : Obj(asker)) << c.number;
        EXPECT_EQ(Num(Base(Cjoueur_log::actionValue)), c.cleared ? 0 : 9) << c.number;
        EXPECT_EQ(Num(Base(139)), c.cleared ? 56 : 0) << c.number;
        if (c.cleared) {
            EXPECT_EQ(Base(Cjoueur_log::lastActionObjectA), Obj(room)) << c.number;
            EXPECT_EQ(Base(Cjoueur_log::lastActionObjectB), Obj(asker)) << c.number;
            EXPECT_EQ(Num(Base(Cjoueur_log::lastActionValue)), 9) << c.number;
        }
        EXPECT_EQ(r().namePile.PileSize(), 200) << c.number;
    }
}

// A request written through the base's AID_ACTION runs the same way.
TEST_F(Start, TheBasesActionAttributeCarriesARequest) {
    Write(aid::AID_ACTION_ARG2, Obj(asker));
    Write(aid::AID_ACTION, N(1));
    EXPECT_THAT(Calls(), ElementsAre(Like("NETSETVALUE2(@asker, aid:0x30071, *)")));
}

TEST_F(Start, AnalyserSendsTheProfileOfTheIdentity) {
    const double base = kFemale ? 2401 : 2201;
    EXPECT_EQ(P::ProfileBase(), base);
    struct Case {
        QelData identity;
        double sent;
    };
    const Case cases[] = {{QelData(), base}, {N(1), base - 1}, {N(200), base - 200}};
    for (const Case& c : cases) {
        r().identity = c.identity;
        Base(Cjoueur_log::lastActionObjectB) = Obj(asker);
        Clear();
        Run(P::kAnalyserKey);
        EXPECT_THAT(Calls(), ElementsAre("NETSETVALUE2(@asker, aid:0x30071, " + std::to_string(int(c.sent)) +
                                         ", empty, @asker)"));
        EXPECT_EQ(Num(Base(Cjoueur_log::pickValue)), c.sent);
    }
    EXPECT_EQ(aid::AID_3_113, 0x30071);
}

// Filled at the first change message, in list order; any later one leaves it as it is, and a
// pile written from outside is made the list again.
TEST_F(Start, TheNamePileIsFilledOnceWithTheBuildsList) {
    EXPECT_EQ(r().namePile.PileSize(), 0);
    Write(aid::AID_BASIC_SIGNAL, N(1));
    const std::vector<std::string> names = qel::test::PileTexts(r().namePile);
    ASSERT_EQ(names.size(), 200u);
    for (int n = 0; n < 200; ++n) EXPECT_EQ(names[static_cast<size_t>(n)], std::string(P::Names()[n])) << n;
    // Each name is built as a text of kind 15 in the scratch member, which keeps the last.
    for (int n = 1; n <= 200; ++n) EXPECT_EQ(r().namePile.PileAt(n)->GetTextKind(), 15) << n;
    EXPECT_EQ(Base(Cjoueur_log::scratch).GetText(), std::string(P::Names()[199]));
    EXPECT_EQ(Base(Cjoueur_log::scratch).GetTextKind(), 15);
    for (int k = 0; k < 3; ++k) Write(aid::AID_BASIC_SIGNAL, N(k));
    EXPECT_EQ(qel::test::PileTexts(r().namePile), names);
    Write(aid::AID_4_293, qel::test::Pile({N(1)}));
    Write(aid::AID_BASIC_SIGNAL, N(1));
    EXPECT_EQ(qel::test::PileTexts(r().namePile), names);
    // The list with its first or its last name changed is not the list: every name is checked.
    for (const int changed : {0, 199}) {
        std::vector<QelData> almost;
        for (int n = 0; n < 200; ++n) {
            const std::string name = n == changed ? std::string(" other ") : names[static_cast<size_t>(n)];
            almost.emplace_back(name.c_str(), static_cast<int32_t>(name.size()));
        }
        Write(aid::AID_4_293, Pile(almost));
        ASSERT_EQ(qel::test::PileTexts(r().namePile)[static_cast<size_t>(changed)], " other ");
        Write(aid::AID_BASIC_SIGNAL, N(1));
        EXPECT_EQ(qel::test::PileTexts(r().namePile), names) << changed;
    }
    // The list behind other entries is not the list either: the pile becomes the list alone.
    std::vector<QelData> longer = {N(1), N(2)};
    for (const std::string& name : names) longer.emplace_back(name.c_str(), static_cast<int32_t>(name.size()));
    Write(aid::AID_4_293, Pile(longer));
    ASSERT_EQ(r().namePile.PileSize(), 202);
    Write(aid::AID_BASIC_SIGNAL, N(1));
    EXPECT_EQ(qel::test::PileTexts(r().namePile), names);
}

// 200 names of 4 to 8 letters or digits between two blanks, all distinct; the build holds its
// own list, and the two lists share no name.
TEST_F(Start, EachListHoldsTwoHundredDistinctNicknames) {
    for (int n = 0; n < 200; ++n) EXPECT_STREQ(P::Names()[n], (kFemale ? vp::kFemale : vp::kMale)[n]) << n;
    std::set<std::string> both;
    for (const char* const* list : {vp::kMale, vp::kFemale}) {
        std::set<std::string> seen;
        for (int n = 0; n < 200; ++n) {
            const std::string s = list[n];
            ASSERT_GE(s.size(), 6u) << n;
            EXPECT_EQ(s.front(), ' ');
            EXPECT_EQ(s.back(), ' ');
            const std::string name = s.substr(1, s.size() - 2);
            EXPECT_TRUE(name.size() >= 4 && name.size() <= 8) << name;
            for (char ch : name) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch))) << name;
            EXPECT_TRUE(seen.insert(name).second) << name;
            EXPECT_TRUE(both.insert(name).second) << name;
        }
    }
}

}  // namespace
}  // namespace player_test
