// The controller's frame: tables, binding, slots and its start values.
#include "base_checks.h"
#include "course_fixture.h"
#include "frame_checks.h"

namespace course_test {
namespace {

using qel::lpi::Id;

TEST_F(Course, FrameSlotsAndAllOrNothingBinding) {
    std::vector<int32_t> keys = test::kBasicLogEntryKeys;
    // The keys are not in numeric order: LogicActivate's 8 comes first, then the base's key 4 that
    // OnValueChanged keeps, then 9 to 19. Keys 20 to 23 are the kind and the three sounds, which
    // have no method.
    for (int32_t k : {8, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) keys.push_back(k);
    std::vector<int32_t> attributes = test::kBasicLogAttributes;
    // Fourteen attributes in the order of the members from signal to clicked2. The two click
    // attributes at the end are the ones handed to CALLBACKONEVENT.
    for (int32_t a : {0x3024D, 0x3002B, 0x401FB, 0x400CF, 0x101FB, 0x102FD, 0x102FC, 0x10207, 0x101EE, 0x10108, 0x10079,
                      0x102B2, 0x100B5, 0x100B7})
        attributes.push_back(a);
    // The sizes follow the Index enum: kKind is 20 and kTableShare is 24, so a new record before
    // either of them changes these numbers.
    test::ExpectFrame<C>(
        host, {.module = "basic_log_parcours_1",
               .kidIndex = 20,
               .tableSize = 24,
               .entryKeys = keys,
               .attributes = attributes,
               .binding = {Id::GETUSERSID, Id::CALLBACKONEVENT, Id::CHECKPILE, Id::SETPILEINDEX, Id::DISPLAYLABEL,
                           Id::CHANGEMOVINGANIMATIONSPEEDS, Id::GETTRACKER, Id::SETCAMERA, Id::STARTLOGIC, Id::STOPLOGIC,
                           Id::WATCH, Id::GETPILESIZE, Id::PILEENTRY, Id::SOUNDSTART2, Id::DISPLAYNUMBER,
                           Id::QELLOGTOASP, Id::FXSHOWHIDE, Id::SOUNDSTOP, Id::LISTINIT, Id::SETPARENT, Id::SETPOSITION,
                           Id::ASKQUESTION},
               .type = LOGICTYPE_DERIVED,
               .baseAttributes = 7});
    test::ExpectAllOrNothing<C>(host, "basic_log_parcours_1", C::kKind, C::kTableShare, {"PILEENTRY"});
    // The thirteen methods fill slots 35 to 47 in the order of their declaration. A virtual method
    // added or removed between OnEvent and Sortir moves the last number; two of the inner ones
    // swapped would not show here.
    EXPECT_EQ(test::SlotOf(&C::OnValueChanged), 35);
    EXPECT_EQ(test::SlotOf(&C::LogicActivate), 36);
    EXPECT_EQ(test::SlotOf(&C::OnEvent), 37);
    EXPECT_EQ(test::SlotOf(&C::Sortir), 47);
}

// Only Init has run, without activation or attributes, so these are the bare start values.
// endReason at 0 equals kRunning, which also stands for no run yet.
TEST_F(Course, InitSetsTheScriptVariablesAndLeavesTheOthersUnset) {
    e = &host.Create("basic_log_parcours_1", Host::GeneratedTable(24), Host::id(C::kKind));
    ASSERT_TRUE(host.Init(*e));
    const C& c = r();
    for (const QelData* m : {&c.spare14, &c.spare17, &c.elapsedSeconds, &c.labelDuration, &c.labelEntry, &c.labelX,
                             &c.obstacleCount, &c.pileSizeExtra, &c.penaltySum, &c.endReason, &c.instructionIndex}) {
        EXPECT_EQ(m->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(Num(*m), 0);
    }
    // The members that will hold objects start as the free object, not as an empty value.
    for (const QelData* m : {&c.currentMount, &c.currentObstacle, &c.camEye, &c.camTarget}) EXPECT_TRUE(qel::IsFree(*m));
    // Empty is not the number 0: pileIndex and runSound hold numbers later but get no start value,
    // and the attributes wait for their first write.
    for (const QelData* m : {&c.pileIndex, &c.runSound, &c.signal, &c.obstacles, &c.remaining}) EXPECT_TRUE(m->IsEmpty());
}

TEST_F(Course, OwnScriptsNeedASurface) {
    Make();
    test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
}  // namespace course_test
