#pragma once
// Drives the home island through the headless engine with an island of 15 blocks of 3 variants
// each: block b's anchor "anchor<b>" holds variant v's node "node<b>.<v>", which holds its
// clickable object "click<b>.<v>", which holds tracker v ("t<b>.<v>") and, for block 6, the
// stack tracker 100 ("click6.<v>@100"). Block 3 is the music block, 4 the light block, 5 clicks
// on one substitute object; block 7 stands on block 6 (links +6 and -7). Block 1's variants are
// all free, block 2 and 15 have one free variant, the others two.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_home1.h"
#include "element_test.h"
#include "qel/aids.h"
#include "qel/build.h"
#include "qel/values.h"

namespace island_test {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using C = QEL_MODULE_CLASS;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = QEL_MODULE_TEXT;
#ifdef QEL_HOME_NO_LOCAL_USER
inline constexpr bool kLocalUser = false;
#else
inline constexpr bool kLocalUser = true;
#endif
inline constexpr int32_t kBlocks = 15, kVariants = 3;
inline constexpr int32_t kMusicBlock = 3, kLightBlock = 4, kSubstituteBlock = 5, kBase = 6, kStacked = 7;

inline QelData N(double v) { return QelData(v); }
inline QelData Numbers(const std::vector<double>& entries) {
    QelData p;
    p.PileClear();
    for (double d : entries) p.PileAppend(QelData(d));
    return p;
}
inline std::string V(int32_t b, int32_t v) { return std::to_string(b) + "." + std::to_string(v); }

class Island : public qel::test::ElementTest<C> {
protected:
    std::vector<Object*> anchors, particles;  // [b - 1]
    Object& parking = host.CreateObject("parking");
    Object& substitute = host.CreateObject("sub");
    Object& target = host.CreateObject("target");
    Object* lights[4] = {};
    std::vector<double> counts = std::vector<double>(kBlocks, kVariants);
    std::vector<double> free = std::vector<double>(kBlocks, 2);
    std::vector<double> links = std::vector<double>(kBlocks, 0);

    void SetUp() override {
        for (int32_t b = 1; b <= kBlocks; ++b) {
            anchors.push_back(&host.CreateObject("anchor" + std::to_string(b)));
            particles.push_back(&host.CreateObject("fx" + std::to_string(b)));
            for (int32_t v = 1; v <= kVariants; ++v) {
                Object& node = host.CreateObject("node" + V(b, v));
                host.SetParent(node, anchors.back());
                Object& click = host.CreateObject("click" + V(b, v));
                host.SetParent(click, &node);
                Tracker(click, "t" + V(b, v), v);
                if (b == kBase) Tracker(click, click.name + "@100", 100);
            }
        }
        for (int i = 0; i < 4; ++i) lights[i] = &host.CreateObject("light" + std::to_string(i + 1));
        free[0] = 3;
        free[1] = free[14] = 1;
        links[kBase - 1] = -kStacked;
        links[kStacked - 1] = kBase;
        target.position[0] = 1000;
    }
    Object& Tracker(Object& holder, const std::string& name, int32_t n) {
        Object& t = host.CreateObject(name);
        t.tracker = n;
        host.SetParent(t, &holder);
        return t;
    }
    Object& Find(const std::string& name) const { return *host.FindObject(name); }
    Object& NodeOf(int32_t b, int32_t v) const { return Find("node" + V(b, v)); }
    Object& ClickOf(int32_t b, int32_t v) const { return Find("click" + V(b, v)); }

    // Factory, Init, the island's configuration written, then Activate(flags).
    Element& Make(int32_t flags = 7) {
        e = &host.Spawn(kModule, Host::GeneratedTable(C::kTableShare), C::kKind, "island", 0);
        WriteWorld();
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void WriteWorld() {
        QelData a = Pile({}), f = Pile({});
        for (int32_t k = 0; k < kBlocks; ++k) {
            a.PileAppend(Obj(*anchors[k]));
            f.PileAppend(Obj(*particles[k]));
        }
        a.SetDoubleMaxValue(25);  // room for 25 blocks: GETPILESIZE hands that back before the count
        Write(aid::AID_4_771, a);
        Write(aid::AID_4_793, f);
        Write(aid::AID_4_773, Numbers(counts));
        Write(aid::AID_4_425, Numbers(free));
        Write(aid::AID_4_748, Numbers(links));
        Write(aid::AID_4_772, Numbers(std::vector<double>(kBlocks, 1)));
        Write(aid::AID_1_494, Obj(parking));
        Write(aid::AID_1_608, N(kMusicBlock));
        Write(aid::AID_1_635, N(kLightBlock));
        Write(aid::AID_1_721, N(kSubstituteBlock));
        Write(aid::AID_1_720, Obj(substitute));
        // Light 2 and 3 compare equal to 0: 2 stays dark, 3 is lit by every preset.
        Write(aid::AID_1_475, Obj(*lights[0]));
        Write(aid::AID_1_476, N(0));
        Write(aid::AID_1_466, N(0));
        Write(aid::AID_1_478, Obj(*lights[3]));
#ifndef QEL_HOME_NO_LOCAL_USER
        Write(aid::AID_2_494, Obj(target));
#endif
    }
    // The player's data as the page sends it: each pile, then its signal.
    void Deliver(const std::vector<double>& saved, const std::vector<double>& owned) {
        Write(aid::AID_4_155, Numbers(saved));
        Write(aid::AID_3_155, N(1));
        Write(aid::AID_4_195, Numbers(owned));
        Write(aid::AID_3_195, N(1));
    }
    // The next numbers (0 to 32767) of the island library's generator.
    static void NextRand(std::initializer_list<int32_t> values) { C::QelRandom().Seed(qel::test::SeedForDraws(values)); }
    std::vector<double> Choices() { return qel::test::PileNumbers(r().blockChoices); }
    // Block b's shown variant clicked, as the engine delivers a click.
    void Click(const Object& clicked) {
        Write(aid::AID_CLICK, Obj(clicked));
        Clear();
        Run(C::kAugmenteChoix);
    }
    // A pile's entries as the trace names them.
    std::vector<std::string> Texts(const QelData& pile) const {
        std::vector<std::string> out;
        for (int32_t i = 1; i <= pile.PileSize(); ++i) out.push_back(host.Describe(*pile.PileAt(i), e));
        return out;
    }
    // The clickable object recorded for block b's shown variant.
    Object& ShownClick(int32_t b) { return Find(Texts(r().blockClickTargets)[b - 1].substr(1)); }
};

// The island built: loaded, every block's saved choice 1 and items 803 and 902 owned, built at
// the first 500 ms poll; the trace cleared.
class BuiltIsland : public Island {
protected:
    void SetUp() override {
        Island::SetUp();
        Make();
        Deliver(std::vector<double>(kBlocks, 1), {803, 902});
        Advance(500);
        Clear();
    }
};

}  // namespace island_test
