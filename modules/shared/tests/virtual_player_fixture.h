#pragma once
// The frame of a virtual player's test fixture: the element of class P, its base's members by
// position, the room's players, the loop's states and the draws its scripts make. A module's
// fixture derives from it and builds its own world.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "draws.h"
#include "element_test.h"
#include "joueur_log.h"
#include "qel/values.h"
#include "testhost.h"
#include "virtual_player_moves.h"
#include "virtual_player_names.h"

namespace qel::test {

// Local seconds at an hour of the first day.
inline int64_t AtHour(int hour) { return Host::kDefaultLocalStart + hour * 3600; }

// The avatar base's members of a player, read as a derived level does (a member pointer named
// through a class that may name it).
template <class P>
struct JoueurMembers : P {
    static QelData (Cjoueur_log::*Members())[Cjoueur_log::kMemberCount] { return &JoueurMembers::joueurMember; }
};
template <class P>
QelData& Member(P& p, int32_t position) {
    return (p.*JoueurMembers<P>::Members())[position];
}

template <class P>
class VirtualPlayerTest : public ElementTest<P> {
protected:
    using Range = std::pair<double, double>;
    using PlayerState = qel::shared::virtual_player::State;
    engine::Object& room = this->host.CreateObject("room");

    QelData& Base(int32_t position) { return Member(this->r(), position); }

    // The room's players' pile with n entries.
    void Players(int n) {
        std::vector<QelData> slots;
        for (int k = 0; k < n; ++k) slots.push_back(QelData(static_cast<double>(k)));
        room.attributes[qel::aid::AID_PLAYER_SLOTS] = this->Pile(slots);
    }
    // The next draws of the module's scripts, each within a range of 0 to 100: one or two may
    // be pinned (At, or {d, d} for 0 and 100 exactly), the others narrowed only as far as a
    // case needs.
    static Range At(double d) { return {d, d + 0.004}; }
    static constexpr Range kAny = {0, 100};
    static void Draws(std::vector<Range> ranges) { ASSERT_TRUE(SeedDraws(P::QelRandom(), ranges)); }

    void RunLoop() { this->Run(P::kGestion); }
    void SetState(PlayerState s, PlayerState next) {
        this->r().state = QelData(static_cast<double>(s));
        this->r().nextState = QelData(static_cast<double>(next));
    }
    double State() { return this->Num(this->r().state); }
    double NextState() { return this->Num(this->r().nextState); }
};

// The frame every virtual player holds over the avatar base, given its facts: the factory's
// kind, the short table refused, the counts over the base's, the entries' keys (no period, and
// none armed before activation), the attributes in GetVariable's order, empty at first, and
// the change message posted by a write of AID_BASIC_SIGNAL alone.
struct PlayerFrame {
    int32_t kidIndex, tableShare;
    std::vector<int32_t> entryKeys;   // the table index of each of the level's entries' keys
    std::vector<int32_t> attributes;  // the level's attributes, in GetVariable's order
};

template <class P>
void ExpectPlayerFrame(Host& host, const std::string& module, const PlayerFrame& f) {
    constexpr int32_t kBaseEntries = 98, kBaseAttributes = 4;
    EXPECT_THROW(host.Create(module, Host::GeneratedTable(f.tableShare), Host::id(f.kidIndex - 1)), std::runtime_error);
    EXPECT_THROW(host.Spawn(module, Host::GeneratedTable(f.tableShare - 1), f.kidIndex, "short", 0), std::runtime_error);
    engine::Element& e = host.Spawn(module, Host::GeneratedTable(f.tableShare), f.kidIndex, "fresh", 0);
    P& p = *static_cast<P*>(e.logic());
    EXPECT_EQ(p.GetKid(), Host::id(f.kidIndex));
    EXPECT_EQ(p.GetType(), LOGICTYPE_DERIVED);
    EXPECT_EQ(p.qelLevel_.firstLogic, kBaseEntries);
    EXPECT_EQ(p.logicCount, kBaseEntries + static_cast<int32_t>(f.entryKeys.size()));
    EXPECT_EQ(p.qelLevel_.firstVariable, kBaseAttributes);
    EXPECT_EQ(p.variableCount, kBaseAttributes + static_cast<int32_t>(f.attributes.size()));

    std::vector<int32_t> keys;
    for (size_t k = 0; k < f.entryKeys.size(); ++k) {
        const T_LOGICENTRY& entry = p.logicEntries[kBaseEntries + static_cast<int32_t>(k)];
        keys.push_back(static_cast<int32_t>(entry.key) - Host::kGeneratedBase);
        EXPECT_TRUE(entry.period == 0 && entry.timerArg == 0 && entry.ref.IsEmpty()) << "entry " << k;
    }
    EXPECT_EQ(keys, f.entryKeys);

    int32_t aid = 0;
    QelData value;
    for (size_t i = 0; i < f.attributes.size(); ++i) {
        ASSERT_TRUE(p.GetVariable(kBaseAttributes + 1 + static_cast<int32_t>(i), aid, value)) << i;
        EXPECT_EQ(aid, f.attributes[i]) << i;
        EXPECT_TRUE(value.IsEmpty()) << std::hex << aid;
    }
    ASSERT_TRUE(p.GetVariable(1, aid, value));  // the base's own list comes first
    EXPECT_EQ(aid, qel::aid::AID_ACTION);
    EXPECT_FALSE(p.GetVariable(kBaseAttributes + static_cast<int32_t>(f.attributes.size()) + 1, aid, value));
    for (int32_t attribute : f.attributes) {
        host.ClearTrace();
        ASSERT_TRUE(host.Write(e, attribute, QelData(7.0)));
        EXPECT_EQ(host.lines("PostLogicMessage(key:changed").size(), attribute == qel::aid::AID_BASIC_SIGNAL ? 1u : 0u)
            << std::hex << attribute;
        EXPECT_EQ(host.read(e, attribute), QelData(7.0)) << std::hex << attribute;
    }
    // The base members four of them keep.
    for (int32_t position : {19, int32_t{Cjoueur_log::animationPile}, int32_t{Cjoueur_log::expressionPile}, 28, 37})
        EXPECT_EQ(Member(p, position), QelData(7.0)) << position;
    // Each in a place of its own: a value apiece, every one read back once all are written (the
    // change message's handler fills the name pile, so AID_BASIC_SIGNAL is written first).
    std::vector<int32_t> order = f.attributes;
    std::stable_partition(order.begin(), order.end(), [](int32_t a) { return a == qel::aid::AID_BASIC_SIGNAL; });
    for (size_t i = 0; i < order.size(); ++i) ASSERT_TRUE(host.Write(e, order[i], QelData(100.0 + static_cast<double>(i))));
    for (size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(host.read(e, order[i]), QelData(100.0 + static_cast<double>(i))) << std::hex << order[i];
}

}  // namespace qel::test
