// The container interior's frame: its tables, its binding, its copies and Init's first values.
#include "frame_checks.h"
#include "inside_fixture.h"

namespace inside_test {
namespace {

using Id = qel::lpi::Id;

TEST(InteriorFrame, TablesBindingAndCopies) {
    Host host;
    qel::test::ExpectFrame<C>(
        host, {.module = "inside_log",
               .kidIndex = 26,
               .tableSize = 32,
               .entryKeys = qel::test::KeysFromIndexZero(26),
               .attributes = {AID_ACTION, AID_ACTION_ARG2, AID_ACTION_ARG1, AID_2_508, AID_2_509, AID_2_510,
                              AID_2_378,  AID_2_293,       AID_2_471,       AID_2_159, AID_2_323, AID_4_493,
                              AID_4_484,  AID_4_485,       AID_4_486,       AID_4_487, AID_PILE_ACTION_KID,
                              AID_PILE_ACTION_VALUE, AID_SAVE_PILE, AID_POS_X, AID_POS_Y, AID_POS_Z, AID_1_358,
                              AID_1_426,  AID_1_492,       AID_1_240,       AID_1_467, AID_1_433, AID_PLAYER,
                              AID_1_574,  AID_1_696,       AID_1_431},
               .binding = {Id::ADDPILE, Id::STARTANIMSCALE, Id::HIDE, Id::UPDATEPOSITION, Id::GETSCALE,
                           Id::GETUSERSID, Id::UPDATEPARENT, Id::TYPEOBJET, Id::PILEENTRY, Id::ITER, Id::STOPLOGIC,
                           Id::SHOW, Id::STARTLOGIC, Id::ASKQUESTION, Id::FXSETPARAM, Id::SHOWOUTPUTENCENTRY,
                           Id::SETPARENT, Id::SETFANTOME, Id::SOUNDSTART}});
}

TEST(InteriorFrame, InitGivesThreeVariablesTheirFirstValues) {
    Host host;
    const auto table = Host::GeneratedTable(C::kTableSize);
    Element& e = host.Create("inside_log", table, Host::id(C::kKind));
    ASSERT_TRUE(host.Init(e));
    EXPECT_EQ(As(e).userInterior.GetDoubleValue(), 1);
    EXPECT_EQ(As(e).addInProgress.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(As(e).addInProgress.GetDoubleValue(), 0);
    EXPECT_EQ(As(e).closedOnStart.GetType(), QelData::TYPE_NUMBER);
    EXPECT_TRUE(As(e).openingState.IsEmpty());
}

}  // namespace
}  // namespace inside_test
