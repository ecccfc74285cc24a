// The tour machine's frame: its tables, its binding and its copies.
#include "frame_checks.h"
#include "tour_fixture.h"

namespace tour_test {
namespace {

using Id = qel::lpi::Id;

// Pins the layout that the tour machine presents to the engine: which table entry holds its kind,
// how long its table is, which attributes it serves and which engine functions it binds. A change
// to any of these in the class has to be matched here.
TEST(TourFrame, TablesBindingAndCopies) {
    Host host;
    // Entries 0 to 26 are the keys of the 27 methods, so the kind follows at index 27, and the
    // table runs on to index 41. The attribute list is in position order, which is not numeric:
    // AID_ACTION_ARG2 comes before AID_ACTION_ARG1, and AID_2_412 before AID_2_411. Sorting it
    // would break the match with the positions used in the next test.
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

// Each attribute is served by its own member: a value written through one reaches that member alone.
TEST(TourFrame, EachAttributeIsItsOwnMember) {
    // Each row gives the position counted from 1, the attribute and the member expected to hold
    // it. The 56 rows follow the attribute list of the test above, so an attribute added or moved
    // there needs the same change here. For example, position 2 is AID_ACTION_ARG2 and must reach
    // actionArg2, although actionArg1 would look natural beside it.
    static const qel::test::AttributeRow<C> rows[] = {
        {1, AID_ACTION, &C::action}, {2, AID_ACTION_ARG2, &C::actionArg2},
        {3, AID_ACTION_ARG1, &C::actionArg1}, {4, AID_3_467, &C::ingredientAsked},
        {5, AID_3_431, &C::attr3_431}, {6, AID_3_454, &C::enteredCode},
        {7, AID_2_293, &C::attr2_293}, {8, AID_2_412, &C::attr2_412},
        {9, AID_2_411, &C::attr2_411}, {10, AID_2_240, &C::restingTakeFlag},
        {11, AID_2_465, &C::consumptionRate}, {12, AID_2_301, &C::baseDuration},
        {13, AID_2_479, &C::level}, {14, AID_2_451, &C::container},
        {15, AID_2_159, &C::attr2_159}, {16, AID_2_323, &C::attr2_323},
        {17, AID_4_484, &C::rowPart1}, {18, AID_4_485, &C::rowPart2},
        {19, AID_4_486, &C::rowPart3}, {20, AID_4_487, &C::rowAction},
        {21, AID_4_493, &C::rowObjectKind}, {22, AID_PILE_ACTION_KID, &C::pileActionKid},
        {23, AID_PILE_ACTION_VALUE, &C::pileActionValue}, {24, AID_4_418, &C::recipeProductIds},
        {25, AID_4_95, &C::recipeProductModels}, {26, AID_4_454, &C::recipeCodes},
        {27, AID_4_455, &C::recipeThresholds}, {28, AID_4_431, &C::quantities},
        {29, AID_POS_X, &C::posX}, {30, AID_POS_Y, &C::posY},
        {31, AID_POS_Z, &C::posZ}, {32, AID_1_412, &C::attr1_412},
        {33, AID_1_358, &C::parentObject}, {34, AID_1_240, &C::takeFlag},
        {35, AID_1_426, &C::ownerMark1}, {36, AID_1_492, &C::ownerMark2},
        {37, AID_1_696, &C::attr1_696}, {38, AID_1_507, &C::lastProduct},
        {39, AID_1_501, &C::productDone}, {40, AID_1_433, &C::powered},
        {41, AID_1_475, &C::switchedOn}, {42, AID_1_476, &C::lever},
        {43, AID_1_467, &C::ingredientQuantity}, {44, AID_1_454, &C::currentCode},
        {45, AID_1_468, &C::handledKind}, {46, AID_1_162, &C::energiser},
        {47, AID_CHRONO, &C::chrono}, {48, AID_1_301, &C::fabricationTime},
        {49, AID_1_547, &C::savedRecipe}, {50, AID_1_559, &C::savedDigit1},
        {51, AID_1_560, &C::savedDigit2}, {52, AID_1_561, &C::savedDigit3},
        {53, AID_1_562, &C::savedDigit4}, {54, AID_1_479, &C::savedLevel},
        {55, AID_1_455, &C::attr1_455}, {56, AID_OBJECT_PILE, &C::ingredientIds},
    };
    Host host;
    Element& e = host.create("tour_log", C::kKind, C::kTableSize, 0);
    // This has to come before the check, because its rows include AID_ACTION and the value written
    // there is only meant to be stored. A request started by it could change other members and
    // blur which attribute reached which member.
    As(e).notifyEnabled = false;  // an action number would run its request
    // The template argument names the class whose member pointers the rows hold, so rows built for
    // another element class would not compile here.
    qel::test::ExpectAttributeMembers<C>(host, e, rows);
}

}  // namespace
}  // namespace tour_test
