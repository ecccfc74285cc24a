// The fusion tile 81surf: frame, loading and mounting, the jolt; and the drive state that both
// tiles hold in one form, each tile driven by name.
#include <cstring>

#include "base_checks.h"
#include "frame_checks.h"
#include "tile_fixture.h"

namespace tile_test {
namespace {

using qel::lpi::Id;

// Drives the fusion tiles with attribute writes, script runs and clock steps, and compares the
// calls the host records with fixed lists. Make gives the tile a small box and a pile of eight
// effects, then clears the record, so a test starts from an empty list. The Tile81 tests also read
// members through r(), which is typed for the 81surf class. Drives runs once for each of the two
// tiles and therefore judges them by their calls alone.
class Tile81 : public TileWorld {};

TEST_F(Tile81, FrameSlotsAndAllOrNothingBinding) {
    std::vector<int32_t> keys = test::kBasicLogEntryKeys;
    // The keys follow the enum from 10 to 17, with 4, the base's key for OnValueChanged, between
    // PostLoad's 14 and Boost's 15.
    for (int32_t k : {10, 11, 12, 13, 14, 4, 15, 16, 17}) keys.push_back(k);
    std::vector<int32_t> attributes = test::kBasicLogAttributes;
    for (int32_t a : {0x30228, 0x102B5, 0x4021E, 0x102BA, 0x102BB, 0x102C0, 0x10079, 0x10077, 0x101EE, 0x401FB})
        attributes.push_back(a);
    for (int32_t a = 0x102DD; a <= 0x102E6; ++a) attributes.push_back(a);
    // The last id, 0x300C0, is the strength's; it closes the attribute table and is the one the
    // 416bc tile does not have.
    for (int32_t a : {0x102CF, 0x102CE, 0x102CD, 0x102CB, 0x102CC, 0x300C0}) attributes.push_back(a);
    test::ExpectFrame<C>(host, {.module = "basic_log_DalleFusion_81surf",
                                .kidIndex = 18,
                                .tableSize = 23,
                                .entryKeys = keys,
                                .attributes = attributes,
                                .binding = {Id::GETUSERSID, Id::GETBOUNDINGBOX, Id::SETBOUNDINGBOX, Id::SETFRICTION,
                                            Id::SETGRAVITY, Id::CHANGEKEYBINDING, Id::STARTLOGIC, Id::STOPLOGIC,
                                            Id::BLOCKUSER, Id::SOUNDSTART, Id::STARTANIMTRANSLATE2, Id::STARTANIMROTATE,
                                            Id::SOUNDSTOP, Id::PILEENTRY, Id::FXSETPARAM, Id::GETROTATIONANGLE2,
                                            Id::DTEMPS, Id::CHANGEMOVINGANIMATIONSPEEDS, Id::SOUNDSTART2, Id::TIME},
                                .type = LOGICTYPE_DERIVED,
                                .baseAttributes = 7});
    test::ExpectAllOrNothing<C>(host, "basic_log_DalleFusion_81surf", C::kKind, C::kTableShare, {"PILEENTRY"});
    // An override keeps the base's slot, here 35. The eight new virtuals run from 37 to 44 in the
    // header's order; the 416bc tile ends at 43, as it has no MonteSurf.
    EXPECT_EQ(test::SlotOf(&C::OnValueChanged), 35);
    EXPECT_EQ(test::SlotOf(&C::OnLoad), 37);
    EXPECT_EQ(test::SlotOf(&C::BoostInv), 44);
}

TEST_F(Tile81, InitSetsTheScriptVariablesOnly) {
    Make(k81surf, false);
    EXPECT_EQ(Num(r().turnAngle), 100);
    EXPECT_TRUE(r().effectObject == qel::NoObject() && r().effectObject.GetType() == qel::NoObject().GetType());
    EXPECT_TRUE(r().stateEffect == qel::NoObject() && r().stateEffect.GetType() == qel::NoObject().GetType());
    for (const QelData* m : {&r().motorSound, &r().lastBoostTime, &r().sinceLastBoost, &r().savedBox[0]})
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
    // InitialValues does not touch these four, so they are empty and not zero.
    for (const QelData* m : {&r().driveState, &r().strength, &r().player, &r().value716}) EXPECT_TRUE(m->IsEmpty());
    // The ten attributes from AID_1_733 on have a member each: written together, each keeps its own.
    for (int32_t k = 0; k < 10; ++k) Write(aid::AID_1_733 + k, QelData(733.0 + k));
    for (int32_t k = 0; k < 10; ++k) EXPECT_EQ(Num(r().served733[k]), 733 + k) << k;
}

TEST_F(Tile81, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(k81surf);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

// Each run of OnLoad reads the box as it stands and stretches it; OnSave gives back what it read.
TEST_F(Tile81, LoadingStretchesTheBoxEachTimeAndASecondLaterAsksForTheMount) {
    Make(k81surf, false);
    // Saving before any load writes the zeros savedBox got at initialisation.
    ASSERT_TRUE(Run(C::kOnSave));
    EXPECT_THAT(Calls(), ElementsAre("SETBOUNDINGBOX(@tile, 0, 0, 0, 0, 0, 0)"));
    // The save has just written zeros over the object's box, so the sides 1 to 6 are set again
    // before the load reads them.
    for (int k = 1; k <= 6; ++k) e->object().kept["box" + std::to_string(k)] = QelData(static_cast<double>(k));
    Clear();
    host.Activate(*e, 2);
    // The third and sixth sides grow by 1.3, 3 to 3.9 and 6 to 7.8, the fifth becomes 150 and the
    // second is passed empty. Ids 15 and 17 are kBoost and kBoostInv; 14 and 12 are kPostLoad and
    // kMonteSurf, started in that order.
    EXPECT_THAT(Calls(), ElementsAre("GETUSERSID(empty)", "GETBOUNDINGBOX(@tile, empty, empty, empty, empty, empty, empty)",
                                     "SETBOUNDINGBOX(@tile, 1, empty, 3.9, 4, 150, 7.8)",
                                     "SETFRICTION(@tile, -3, 0, 0, 0)", "SETGRAVITY(@tile, 2000)",
                                     "CHANGEKEYBINDING(97, id#15)", "CHANGEKEYBINDING(96, id#17)",
                                     "CHANGEKEYBINDING(49, id#15)", "CHANGEKEYBINDING(48, id#17)",
                                     "STARTLOGIC(id#14, 1000, -1, empty)", "STARTLOGIC(id#12, 1000, -1, empty)"));
    EXPECT_EQ(Num(r().lastBoostTime), -10000);
    Clear();
    ASSERT_TRUE(Run(C::kOnLoad));
    // The second load starts from the stretched sides: 3.9 * 1.3 = 5.07 and 7.8 * 1.3 = 10.14,
    // while the fifth is set to 150 again and does not grow.
    EXPECT_THAT(CallsOf("SETBOUNDINGBOX"), ElementsAre("SETBOUNDINGBOX(@tile, 1, empty, 5.07, 4, 150, 10.14)"));
    Clear();
    ASSERT_TRUE(Run(C::kOnSave));
    EXPECT_THAT(Calls(), ElementsAre("SETBOUNDINGBOX(@tile, 1, 0, 3.9, 4, 150, 7.8)")) << "the once-stretched box";
    // The user is asked whatever it rides, once, with the tile as the argument.
    host.SetAttribute(host.User().sit, qel::Aid(aid::AID_PLAYER_MOUNT), Obj(e->object()));
    Clear();
    // One step short of the delay of 1000 nothing may run; the single step after it sets off both
    // scripts.
    Advance(999);
    EXPECT_THAT(Calls(), IsEmpty());
    Advance(1);
    // The two loads above have started each script twice, yet each runs once and then stops its
    // own timer, id 14 for PostLoad and id 12 for MonteSurf.
    EXPECT_THAT(Calls(), ElementsAre("BLOCKUSER(4)", "BLOCKUSER(2)", "STOPLOGIC(id#14)", "STOPLOGIC(id#12)"));
    // The argument, the tile, is written before the action number 23.
    EXPECT_THAT(host.lines("SetValue(@user"),
                ElementsAre("SetValue(@user, aid:0x301E3, @tile)", "SetValue(@user, aid:0x301E2, 23)"));
    Clear();
    // With both timers stopped, more time brings no second release and no second request.
    Advance(3000);
    EXPECT_THAT(Calls(), IsEmpty());
    ASSERT_TRUE(Run(C::kOnCollidingWith));
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(Tile81, AStrengthAbove300JoltsUncappedAndItsSoundHoldsTheMotorBack) {
    Make(k81surf);
    struct Case {
        double strength;
        const char* offsets;  // empty: no jolt
    };
    // 300 is the threshold itself and does not jolt. 301 gives 301 / 35 = 8.6 and -301 / 10 =
    // -30.1; 3000 gives -300, which shows that no cap applies.
    const Case cases[] = {{300, nullptr}, {301, "0, 8.6, -30.1"}, {3000, "0, 85.71428571, -300"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strength);
        Clear();
        Write(aid::AID_TRACKER_SIGNAL, QelData(c.strength));
        EXPECT_EQ(Num(r().strength), c.strength);
        if (!c.offsets) {
            EXPECT_THAT(Calls(), IsEmpty());
            continue;
        }
        EXPECT_EQ(Num(r().turnAngle), Num(r().randomDraw) * 1.8 - 90);
        // The handle is left open because the call shows the value motorSound had going in: 0 at
        // the first jolt, the first jolt's handle at the second.
        EXPECT_THAT(Calls(), ElementsAre(test::Like("SOUNDSTART(id#19, 10, 50, 100, 1, %)"),
                                         "STARTANIMTRANSLATE2(@tile, " + std::string(c.offsets) +
                                             ", 0.1, 64, 1, empty, empty)",
                                         test::Like("STARTANIMROTATE(@tile, 0, 1, 0, %, 0.2, 1, 1, 1, empty, empty)")));
        EXPECT_NE(Num(r().motorSound), 0);
    }
    // The ends of the turn: -90 degrees at a draw of 0, 90 at 100.
    for (const auto& [number, turn] : {std::pair{0, "-90"}, std::pair{32767, "90"}}) {
        // Sets the generator so that its next raw number is the given one, 0 or 32767, the two
        // ends of its range. The write below must follow at once, as any draw in between would use
        // that number up.
        Cbasic_log_DalleFusion_81surf::QelRandom().Seed(qel::test::SeedForDraws({number}));
        Clear();
        Write(aid::AID_TRACKER_SIGNAL, QelData(400.0));
        EXPECT_THAT(CallsOf("STARTANIMROTATE"),
                    ElementsAre(std::string("STARTANIMROTATE(@tile, 0, 1, 0, ") + turn + ", 0.2, 1, 1, 1, empty, empty)"));
    }
    Clear();
    Write(aid::AID_3_552, QelData(1.0));
    EXPECT_THAT(Calls(), IsEmpty()) << "the jolt's handle stands for a running motor";
    // Drive state 0 clears the handle even though a jolt left it there, so the next state 1 finds
    // no motor running and starts both sounds.
    Write(aid::AID_3_552, QelData(0.0));
    Clear();
    Write(aid::AID_3_552, QelData(1.0));
    EXPECT_THAT(CallsOf("SOUNDSTART"), ::testing::SizeIs(2));
}

class Drives : public TileWorld, public ::testing::WithParamInterface<Tile> {
protected:
    // The sound's id is the one part that differs between the tiles, 20 for 81surf and 19 for
    // 416bc: the record of MonteSurf moves the later ids up by one.
    std::string Motor(const char* slots, const char* handle) const {
        return "SOUNDSTART(id#" + std::to_string(GetParam().motorSound) + ", " + slots + ", " + handle + ")";
    }
};

TEST_P(Drives, TheDriveStateStartsBothMotorSoundsInItsModeAndStopsThem) {
    Make(GetParam());
    // A stop from rest: both handles stopped as they are, every drive effect off; 5 and 8 untouched.
    Write(aid::AID_3_552, QelData(0.0));
    std::vector<std::string> expected = {"SOUNDSTOP(0)", "SOUNDSTOP(0)"};
    for (const std::string& s : Rates({1, 2, 3, 4, 6, 7}, "0")) expected.push_back(s);
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    Clear();
    Write(aid::AID_3_552, QelData(1.0));
    // Both sounds use the same id and differ in their first number, 10 and 85. Each goes in with a
    // handle of 0, since the stop before has left none.
    expected = {Motor("10, 50, 95, 1", "0"), Motor("85, 50, 95, 1", "0")};
    for (const std::string& s : Rates({3, 4, 1, 2}, "100000")) expected.push_back(s);
    EXPECT_THAT(Calls(), ElementsAreArray(expected));
    Clear();
    Write(aid::AID_3_552, QelData(2.0));
    EXPECT_THAT(Calls(), IsEmpty()) << "the mode chosen at the start stays";
    Clear();
    Write(aid::AID_3_552, QelData(0.0));
    // Both running handles are stopped and cleared.
    const std::vector<std::string> stops = CallsOf("SOUNDSTOP");
    // An ASSERT and not an EXPECT, because stops[0] and stops[1] are read below and must exist.
    ASSERT_EQ(stops.size(), 2u);
    for (const std::string& stop : stops) EXPECT_NE(stop, "SOUNDSTOP(0)");
    EXPECT_NE(stops[0], stops[1]);
    Clear();
    Write(aid::AID_3_552, QelData(0.0));
    // A second stop shows 0 for both handles, which proves that the first one cleared them and did
    // not merely stop the sounds.
    EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(0)", "SOUNDSTOP(0)"));
    Clear();
    Write(aid::AID_3_552, QelData(2.0));
    // Started from rest in state 2, the tile raises effects 6 and 7 in place of the 3, 4, 1 and 2
    // of state 1.
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAreArray(Rates({6, 7}, "100000")));
    Clear();
    ASSERT_TRUE(Run(Cbasic_log::kOnValueChanged, {qel::Aid(aid::AID_ACTION), QelData(3.0)}));
    EXPECT_THAT(Calls(), IsEmpty()) << "another attribute's change";
}

// Moves the pointer past the prefix, so a test is named DalleFusion_81surf, for example. A module
// without that prefix would lose its first ten characters, and GoogleTest needs the names to
// differ.
std::string TileName(const ::testing::TestParamInfo<Tile>& info) { return info.param.module + std::strlen("basic_log_"); }
INSTANTIATE_TEST_SUITE_P(BothTiles, Drives, ::testing::Values(k81surf, k416bc), TileName);

}  // namespace
}  // namespace tile_test
