// The tour machine's frame: its tables, its binding and its copies.
#include "frame_checks.h"
#include "tour_fixture.h"

namespace tour_test {
namespace {

using Id = qel::lpi::Id;

TEST(TourFrame, TablesBindingAndCopies) {
    Host host;
    qel::test::ExpectFrame<C>(
        host,
        {.module = "tour_log",
         .kidIndex = 27,
         .tableSize = 42,
         .entryKeys = qel::test::KeysFromIndexZero(27),
         .attributes = {AID_ACTION, AID_ACTION_ARG2, AID_ACTION_ARG1, AID_3_467, AID_3_431, AID_3_454, AID_2_293,
                        AID_2_412, AID_2_411, AID_2_240, AID_2_465, AID_2_301, AID_2_479, AID_2_451, AID_2_159,
                        AID_2_323, AID_4_484, AID_4_485, AID_4_486, AID_4_487, AID_4_493, AID_PILE_ACTION_KID,
                        AID_PILE_ACTION_VALUE, AID_4_418, AID_4_95, AID_4_454, AID_4_455, AID_4_431, AID_POS_X,
                        AID_POS_Y, AID_POS_Z, AID_1_412, AID_1_358, AID_1_240, AID_1_426, AID_1_492, AID_1_696,
                        AID_1_507, AID_1_501, AID_1_433, AID_1_475, AID_1_476, AID_1_467, AID_1_454, AID_1_468,
                        AID_1_162, AID_CHRONO, AID_1_301, AID_1_547, AID_1_559, AID_1_560, AID_1_561, AID_1_562,
                        AID_1_479, AID_1_455, AID_OBJECT_PILE},
         .binding = {Id::ADDPILE, Id::STARTANIM, Id::SHOWOUTPUTENCENTRY, Id::UPDATEPOSITION, Id::GETDISTANCE2D,
                     Id::STOPANIM, Id::STOPLOGIC, Id::SOUNDSTART, Id::TIME, Id::DTEMPS, Id::PILEENTRY, Id::GETTRACKER,
                     Id::CREATE, Id::SETPARENT, Id::SHOW, Id::ITER, Id::TYPEOBJET, Id::KILL, Id::COUNT, Id::GETPILESIZE,
                     Id::CHECKPILE, Id::STARTLOGIC, Id::FLOOR, Id::ITERSOMME, Id::STARTANIMCOLOR, Id::STOPANIMPROC,
                     Id::MODIF, Id::CLEANPILE, Id::GETUSERSID, Id::UPDATEPARENT},
         .startIdle = true});
}

}  // namespace
}  // namespace tour_test
