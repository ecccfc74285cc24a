#pragma once
// What the tests of a creature add to the element fixture: its next draws pinned, every line it
// says answering with its entry's number, an entry of its animation pile as the trace names it,
// and the handles it passes on and keeps (also for any element, as free functions). A creature's
// fixture derives from it with its class and builds its own world.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "element_test.h"
#include "qel/aids.h"
#include "random_draws.h"

namespace qel::test {

// A companion's chatter on its tick: within a thousand of the avatar, with a chance of a third of
// its silence (3 more after the tick, capped at 100), and not below a silence of 4. The draws
// (rand) fall either side of the chance: 3276 is 9.998, 3277 is 10.001, 10922 is 33.332, 10923 is 33.335.
struct ChatterCase {
    double silence, avatar;
    int32_t draw;
    bool chatters;
};
inline constexpr ChatterCase kChatterCases[] = {{27, 999, 3276, true}, {27, 999, 3277, false}, {27, 1000, 0, false},
                                                {3, 999, 0, false},    {4, 999, 0, true},      {99, 999, 10922, true},
                                                {99, 999, 10923, false}};

// Argument `slot` of a call as the trace shows it.
inline std::string SlotOf(const std::string& call, int slot) {
    int depth = 0, at = 0;
    bool quoted = false;
    std::string arg;
    for (size_t i = call.find('(') + 1; i < call.size(); ++i) {
        const char c = call[i];
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '(' || c == '[')) ++depth;
        if (!quoted && (c == ')' || c == ']') && depth-- == 0) break;
        if (!quoted && depth == 0 && c == ',') {
            if (at++ == slot) return arg;
            arg.clear();
            if (i + 1 < call.size() && call[i + 1] == ' ') ++i;
            continue;
        }
        arg += c;
    }
    return at == slot ? arg : std::string();
}

// What each of an element's calls of one entry point gave back in a slot, as the trace names it
// ("" where the slot came back unchanged).
inline std::vector<std::string> ReturnedIn(const Host& host, const engine::Element& e, const std::string& name, int slot) {
    std::vector<std::string> out;
    const std::string mark = " \u2192 [" + std::to_string(slot) + "]=";
    for (const std::string& call : host.calls(&e)) {
        if (call.rfind(name + "(", 0) != 0) continue;
        const size_t at = call.find(mark);
        if (at == std::string::npos) {
            out.emplace_back();
            continue;
        }
        const size_t from = at + mark.size();
        out.push_back(call.substr(from, std::min(call.find(" \u2192", from), call.find("  (", from)) - from));
    }
    return out;
}

// An element's calls of one entry point passed a handle on in `slot`: the first the value given,
// each later one what the call before gave back; the member keeps what the last one gave back.
inline void ExpectHandlePassedOn(const Host& host, const engine::Element& e, const std::string& name, int slot,
                                 const QelData& first, const QelData& member) {
    const std::vector<std::string> back = ReturnedIn(host, e, name, slot);
    std::vector<std::string> calls;
    for (const std::string& c : host.callArgs(&e))
        if (c.rfind(name + "(", 0) == 0) calls.push_back(c);
    ASSERT_FALSE(calls.empty()) << name;
    std::string expected = host.Describe(first, &e);
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(SlotOf(calls[i], slot), expected) << calls[i];
        EXPECT_FALSE(back[i].empty()) << calls[i] << ": no handle given back";
        expected = back[i];
    }
    EXPECT_EQ(host.Describe(member, &e), expected) << name;
}

template <class C>
class CreatureTest : public ElementTest<C> {
protected:
    using ElementTest<C>::host;
    using ElementTest<C>::e;

    // The next draws (0 to 100) of the creature library's own generator, each in its range.
    void Draws(std::initializer_list<std::pair<double, double>> ranges) { SeedDraws(C::QelRandom(), ranges); }
    // Its next number exactly (0 to 32767).
    void NextRand(int32_t value) { C::QelRandom().Seed(SeedForDraws({value})); }
    // Every line says its text: GETENCENTRY answers "line <entry>".
    void Texts() {
        host.SetAnswer("GETENCENTRY", [](engine::LpiCall& call) {
            const std::string text = "line " + std::to_string(static_cast<int>(call[1].GetDoubleValue()));
            call[2] = QelData(text.data(), static_cast<int32_t>(text.size()));
        });
    }
    // The handles it keeps (see below).
    std::vector<std::string> Returned(const std::string& name, int slot) const { return ReturnedIn(host, *e, name, slot); }
    void ExpectHandleKept(const std::string& name, int slot, const QelData& first, const QelData& member) const {
        ExpectHandlePassedOn(host, *e, name, slot, first, member);
    }
    // Entry n of the creature's animation pile (AID_4_542), as the trace names it.
    std::string Anim(int32_t entry) { return host.Describe(*this->Read(aid::AID_4_542).PileAt(entry), e); }
};

}  // namespace qel::test
