// The creature frame: object layout, binding use, copies, Init, attributes and their limits.
#include <cstddef>
#include <initializer_list>
#include <map>
#include <set>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animal_log.h"
#include "testhost.h"

using qel::test::Host;
using C = Canimal_log;
namespace aid = qel::aid;

namespace {

// The cast is unchecked, so it holds only for elements created as "animal_log".
C& As(qel::engine::Element& e) { return *static_cast<C*>(e.logic()); }
// The identifier that stands for none, as the engine receives it.
const QelData kNoId(-1, IDT_KID);

// Place of a member among the class's QelData members, counted from the first.
std::ptrdiff_t Place(const C& c, const QelData& m) {
    // The distance in bytes from the first QelData member, divided by the size of one. It gives a
    // meaningful place only as long as these members stand next to each other with nothing of
    // another type between them.
    return (reinterpret_cast<const char*>(&m) - reinterpret_cast<const char*>(&c.AID_2_305)) /
           static_cast<std::ptrdiff_t>(sizeof(QelData));
}

// The fixture builds elements without activating them, so a test sees what the constructor and
// Init leave behind. Passing false for init stops before Init, for tests that call it themselves
// or look at the state before it. The binding use counter belongs to the class and not to an
// element, so most tests compare it with a count taken beforehand.
class animal_log_Frame : public ::testing::Test {
protected:
    Host host;
    // Factory and Init only: the frame is looked at before activation.
    qel::engine::Element& Fresh(bool init = true, int32_t size = C::kTableSize) {
        auto& e = host.Create("animal_log", Host::GeneratedTable(size), Host::id(C::kKind));
        if (init) {
            // A non-fatal check, because the fatal kind returns without a value and cannot stand
            // in a function that returns a reference.
            EXPECT_TRUE(host.Init(e));
        }
        return e;
    }
    int32_t Uses() { return C::QelLpiBinding().lpiUseCount; }
};

// The counts are known from construction on, but the identifier table arrives only with Init,
// hence the null pointer and the count of 0. Script variables are still empty at this point as
// well.
TEST_F(animal_log_Frame, FreshElementCountsItsLevelAndHoldsNothingYet) {
    auto& e = Fresh(false);
    C& c = As(e);
    EXPECT_EQ(c.logicCount, 151);
    EXPECT_EQ(c.variableCount, 187);
    EXPECT_EQ(c.experienceCount, 0);
    EXPECT_EQ(c.qelLevel_.firstLogic, 0);
    EXPECT_EQ(c.qelLevel_.firstVariable, 0);
    EXPECT_EQ(c.qelLevel_.firstExperience, 0);
    EXPECT_EQ(c.qelLevel_.idInfo, nullptr);
    EXPECT_EQ(c.qelLevel_.idInfoCount, 0);
    EXPECT_TRUE(c.searchRange.IsEmpty());
    EXPECT_TRUE(c.matrixChoice.IsEmpty());
    EXPECT_EQ(c.GetType(), qel::LOGICTYPE_ROOT);
}

// Derived creatures reach these members by place, so inserting, removing or reordering one shifts
// all those after it. The samples are spread from the first place to 465 to make such a shift show
// wherever it happens.
TEST_F(animal_log_Frame, MembersStandInTheirFixedPlaces) {
    auto& e = Fresh(false);
    const C& c = As(e);
    const struct {
        const QelData& member;
        std::ptrdiff_t place;
    } cases[] = {
        {c.AID_2_305, 0},       {c.AID_1_312, 135},     {c.turnAngle, 136},          {c.AID_4_448, 160},
        {c.AID_4_344, 161},     {c.goResult, 158},      {c.targetObject, 176},       {c.AID_4_542, 241},
        {c.AID_3_434, 258},     {c.AID_1_494, 280},     {c.AID_1_481, 332},          {c.AID_3_526, 355},
        {c.randomValue, 374},   {c.AID_4_370, 375},     {c.AID_PILE_ACTION_KID, 403}, {c.postureHandle, 410},
        {c.AID_1_153, 432},     {c.newTerrainKind, 438}, {c.changeInitiativeMatrix, 439}, {c.matrixChoice, 465},
        // The scripts' scratch values 0 to 12 are the members at 136 to 148, whatever their names.
        {c.tempValue, 137},     {c.tempValue2, 138},    {c.tempValue3, 139},         {c.tempValue7, 140},
        {c.medicAmount, 141},   {c.medicMode, 142},     {c.tempValue9, 143},         {c.compareValue, 144},
        {c.tempValue4, 145},    {c.tempValue5, 146},    {c.tempValue6, 147},         {c.pileIndex, 148},
        {c.animHandle, 154},
    };
    for (const auto& k : cases) EXPECT_EQ(Place(c, k.member), k.place);
}

// Construction takes one use and destruction gives one back, in whatever order the elements go:
// here the older one is destroyed first.
TEST_F(animal_log_Frame, EveryElementHoldsOneBindingUseWhileItLives) {
    const int32_t before = Uses();
    auto& a = Fresh(false);
    EXPECT_EQ(Uses(), before + 1);
    auto& b = Fresh(false);
    EXPECT_EQ(Uses(), before + 2);
    host.Destroy(a);
    EXPECT_EQ(Uses(), before + 1);
    host.Destroy(b);
    EXPECT_EQ(Uses(), before);
}

TEST_F(animal_log_Frame, AnElementWhoseBindingFailedGivesNoUseBack) {
    // Makes the binding fail for the next element that is created. The element still comes into
    // being, but with bound false and without having taken a use.
    host.lpiInitResult = false;
    auto& failed = Fresh(false);
    EXPECT_FALSE(As(failed).qelLevel_.bound);
    EXPECT_EQ(Uses(), 0);
    // Destruction has to consult bound; giving back a use that was never taken would bring the
    // counter to -1 and release the binding too early for later elements.
    host.Destroy(failed);
    EXPECT_EQ(Uses(), 0);
    // Once binding works again, a new element must succeed and count from 0, so the earlier
    // failure leaves nothing behind.
    host.lpiInitResult = true;
    auto& ok = Fresh(false);
    EXPECT_TRUE(As(ok).qelLevel_.bound);
    EXPECT_EQ(Uses(), 1);
    host.Destroy(ok);
    EXPECT_EQ(Uses(), 0);
}

TEST_F(animal_log_Frame, CopyTakesItsOwnTablesAndBindingUse) {
    auto& e = Fresh();
    C& source = As(e);
    source.searchRange = QelData(1234.0);
    const int32_t before = Uses();
    {
        // The inner block ends the copy's life before the source is looked at again, so the checks
        // after it also cover what the copy's destruction does.
        C copy(source);
        EXPECT_EQ(Uses(), before + 1);
        // Both tables must be separate allocations: with shared ones, destroying the copy would
        // take them away from the source.
        EXPECT_NE(copy.logicEntries, source.logicEntries);
        EXPECT_NE(copy.qelLevel_.idInfo, source.qelLevel_.idInfo);
        EXPECT_EQ(copy.qelLevel_.idInfoCount, C::kTableSize);
        EXPECT_EQ(copy.GetKid(), source.GetKid());
        EXPECT_EQ(copy.logicEntries[17].key, source.logicEntries[17].key);
        EXPECT_EQ(copy.searchRange.GetDoubleValue(), 1234.0);
        // Changes one script variable and one table entry in the copy; the source must keep 1234
        // and its own first identifier.
        copy.searchRange = QelData(5.0);
        copy.qelLevel_.idInfo[0].id = -7;
        EXPECT_EQ(source.searchRange.GetDoubleValue(), 1234.0);
        EXPECT_EQ(source.qelLevel_.idInfo[0].id, Host::id(0));
    }
    EXPECT_EQ(Uses(), before);
    // The source outlives its copy untouched.
    EXPECT_EQ(source.qelLevel_.idInfo[C::kKind].id, Host::id(C::kKind));
}

TEST_F(animal_log_Frame, AssignmentCopiesEverythingButTheBindingUse) {
    auto& a = Fresh();
    // The target has no identifier table yet, so the assignment has to allocate one as well as
    // copy the values.
    auto& b = Fresh(false);
    As(a).goResult = QelData(3.0);
    const int32_t before = Uses();
    As(b) = As(a);
    // Both elements already hold a use from their construction. Counting another for the
    // assignment would leave one that no destructor gives back.
    EXPECT_EQ(Uses(), before);
    EXPECT_EQ(As(b).goResult.GetDoubleValue(), 3.0);
    EXPECT_NE(As(b).qelLevel_.idInfo, As(a).qelLevel_.idInfo);
    EXPECT_NE(As(b).logicEntries, As(a).logicEntries);
    // The pointers are noted before the self-assignment. If it released its tables before copying,
    // it would read from what it had just freed; unchanged pointers show that it leaves them
    // alone.
    T_LOGICENTRY* entries = As(a).logicEntries;
    T_IDINFO* ids = As(a).qelLevel_.idInfo;
    C& self = As(a);
    self = As(a);
    EXPECT_EQ(As(a).logicEntries, entries);
    EXPECT_EQ(As(a).qelLevel_.idInfo, ids);
    EXPECT_EQ(As(a).goResult.GetDoubleValue(), 3.0);
}

TEST_F(animal_log_Frame, InitKeepsACopyOfTheTableAndBindsEveryEntry) {
    // Four entries more than this class needs. Init must keep the whole table, extra entries
    // included, because a level above this one looks up its own identifiers there.
    auto table = Host::GeneratedTable(C::kTableSize + 4);  // a derived level's longer table
    // Marks a field other than the identifier, to show that entries are copied whole.
    table[7].extra = 77;
    auto& e = host.Create("animal_log", table, Host::id(C::kKind));
    C& c = As(e);
    ASSERT_TRUE(c.Init(static_cast<int32_t>(table.size()), table.data()));
    table[2].id = -5;  // the engine's table changing afterwards changes nothing
    ASSERT_EQ(c.qelLevel_.idInfoCount, C::kTableSize + 4);
    EXPECT_EQ(c.qelLevel_.idInfo[7].extra, 77);
    EXPECT_EQ(c.qelLevel_.idInfo[C::kTableSize + 3].id, Host::id(C::kTableSize + 3));
    // The entries begin at table place 2, since places 0 and 1 hold the identifiers of the two
    // base sounds. Entry 0 has the key id(2) and entry 150 the key id(152), just before the kind
    // at 153.
    for (int32_t i = 0; i < 151; ++i) {
        const T_LOGICENTRY entry = c.GetLogicEntry(i);
        EXPECT_EQ(entry.key, static_cast<uint32_t>(Host::id(i + 2))) << i;
        EXPECT_TRUE(entry.ref.IsEmpty()) << i;
        EXPECT_EQ(entry.period, 0) << i;
        EXPECT_EQ(entry.timerArg, 0) << i;
        EXPECT_EQ(entry.spare, 0) << i;
        // Each entry needs a function to call; a null one would only be noticed when that script
        // is first run.
        EXPECT_NE(entry.trampoline, nullptr) << i;
    }
    EXPECT_EQ(c.GetKid(), Host::id(C::kKind));
}

// Init has to refuse a short table, because the scripts index it later without another chance to
// report the error. The sizes tried end just before the kind, just after it, and one entry short
// of the full table.
TEST_F(animal_log_Frame, TableShorterThanTheScriptsReadIsRefused) {
    // The scripts read up to the shock sound at 432, far past the kind at 153.
    for (int32_t size : {int32_t{C::kKind}, C::kKind + 1, C::kTableSize - 1}) {
        auto& e = Fresh(false);
        // The temporary table lives until the end of this statement, which is long enough because
        // Init works on its own copy afterwards.
        EXPECT_FALSE(As(e).Init(size, Host::GeneratedTable(size).data())) << size;
    }
    // The helper that goes all the way to a ready element turns the refusal into an exception.
    EXPECT_THROW(host.create("animal_log", C::kKind, C::kTableSize - 1), std::runtime_error);
    auto& e = Fresh(false);
    EXPECT_TRUE(As(e).Init(C::kTableSize, Host::GeneratedTable(C::kTableSize).data()));
    // Reads the entry at 432, the furthest place the scripts use.
    EXPECT_EQ(As(e).qelLevel_.Id(C::kShockSound), Host::id(C::kShockSound));
}

TEST_F(animal_log_Frame, EntryRunsItsOwnMethod) {
    auto& e = Fresh();
    // A wrong value is put in first, so the 2000 below proves that the entry really ran
    // Initialisation and not just that Init had set it before.
    As(e).searchRange = QelData(1.0);
    EXPECT_TRUE(host.RunIndex(e, C::kInitialisation));
    EXPECT_EQ(As(e).searchRange.GetDoubleValue(), 2000.0);
    // A key that belongs to no entry is answered with false.
    EXPECT_FALSE(host.Run(e, 0xDEADu));
}

TEST_F(animal_log_Frame, InitGivesScriptVariablesTheirStartingValues) {
    auto& e = Fresh();
    C& c = As(e);
    // The type is listed beside the value because "nothing" has several forms here: the number 0,
    // no object, the identifier -1 and an empty value. Scripts compare with a particular one, so a
    // change from one form to another is a change of behaviour.
    const struct {
        const QelData& member;
        QelData expected;
        int type;
    } cases[] = {
        {c.turnAngle, QelData(0.0), QelData::TYPE_NUMBER},
        {c.verbStep, QelData(1.0), QelData::TYPE_NUMBER},
        {c.searchRange, QelData(2000.0), QelData::TYPE_NUMBER},
        {c.walkAnimationIndex, QelData(6.0), QelData::TYPE_NUMBER},
        {c.activityPeriod, QelData(1000.0), QelData::TYPE_NUMBER},
        {c.spareNumber14, QelData(30.0), QelData::TYPE_NUMBER},
        {c.activitySearchRange, QelData(3000.0), QelData::TYPE_NUMBER},
        {c.activityMinInterval, QelData(2.0), QelData::TYPE_NUMBER},
        {c.initiativePeriod, QelData(1100.0), QelData::TYPE_NUMBER},
        {c.iniSearchRange, QelData(3000.0), QelData::TYPE_NUMBER},
        {c.attackSearchRange, QelData(500.0), QelData::TYPE_NUMBER},
        {c.attackDistance, QelData(300.0), QelData::TYPE_NUMBER},
        {c.initiativeMinInterval, QelData(0.5), QelData::TYPE_NUMBER},
        {c.spareNumber26, QelData(5.0), QelData::TYPE_NUMBER},
        {c.dialogueDelay, QelData(5000.0), QelData::TYPE_NUMBER},
        {c.watchParameter, QelData(120.0), QelData::TYPE_NUMBER},
        {c.randomValue, QelData(1.0), QelData::TYPE_NUMBER},
        {c.iniTargetObject, QelData(0.0), QelData::TYPE_NUMBER},
        {c.targetObject, C::NoObject(), QelData::TYPE_OBJECT},
        {c.spareObject7, C::NoObject(), QelData::TYPE_OBJECT},
        {c.activationObject, C::NoObject(), QelData::TYPE_OBJECT},
        {c.goAnimation, kNoId, QelData::TYPE_KID},
        {c.terrainSound1, kNoId, QelData::TYPE_KID},
        {c.terrainSound2, kNoId, QelData::TYPE_KID},
        {c.baseSound1, QelData(Host::id(0), IDT_KID), QelData::TYPE_KID},
        {c.baseSound2, QelData(Host::id(1), IDT_KID), QelData::TYPE_KID},
        {c.speechText, QelData(), QelData::TYPE_EMPTY},
        {c.pilotHeading, QelData(), QelData::TYPE_EMPTY},
        {c.receivedActionArg1, QelData(), QelData::TYPE_EMPTY},
        {c.activationPileIndex, QelData(), QelData::TYPE_EMPTY},
        {c.hungerMatrix, QelData(), QelData::TYPE_EMPTY},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(k.member.GetType(), k.type) << Place(c, k.member);
        EXPECT_TRUE(k.member == k.expected) << Place(c, k.member);
    }
    // No attribute gets a value from Init.
    for (int32_t i = 1; i <= 187; ++i) {
        int32_t a = 0;
        QelData v;
        // Positions count from 1 to 187; the call fills in the identifier and the value.
        ASSERT_TRUE(c.GetVariable(i, a, v));
        EXPECT_TRUE(v.IsEmpty()) << i;
    }
}

// Initialisation runs on every load, so it may reset only the passing state of the scripts.
// Attributes and the settings that Init alone gives must survive it, which is why each group gets
// a changed value first.
TEST_F(animal_log_Frame, InitialisationResetsOnlyItsShareOfTheState) {
    auto& e = Fresh();
    C& c = As(e);
    c.iniSearchRange = QelData(1.0);  // reset again
    // A real object reference, so that the check for none below shows it was cleared.
    c.needObject6 = QelData(SITID(1, 2, 3));
    c.dialogueDelay = QelData(9.0);   // set by Init alone
    c.spareNumber14 = QelData(9.0);
    c.AID_1_436 = QelData(4.0);       // an attribute
    c.activityActionNumber = QelData(9.0);
    c.pilotMoveHandle = QelData(9.0);
    ASSERT_TRUE(c.Initialisation(nullptr));
    EXPECT_EQ(c.iniSearchRange.GetDoubleValue(), 3000.0);
    EXPECT_EQ(c.activityActionNumber.GetDoubleValue(), 0.0);
    EXPECT_EQ(c.pilotMoveHandle.GetDoubleValue(), 0.0);
    EXPECT_TRUE(C::IsNone(c.needObject6));
    EXPECT_EQ(c.dialogueDelay.GetDoubleValue(), 9.0);
    EXPECT_EQ(c.spareNumber14.GetDoubleValue(), 9.0);
    EXPECT_EQ(c.AID_1_436.GetDoubleValue(), 4.0);
}

// Every script variable by its place, as a derived creature reaches it: the value Init gives it,
// and whether Initialisation gives it again on every load.
TEST_F(animal_log_Frame, EveryScriptVariableStartsByItsPlace) {
    auto& e = Fresh();
    C& c = As(e);
    // Indexes from the first member as if all of them formed one array, the way a derived creature
    // addresses them.
    auto at = [&c](int place) -> QelData& { return (&c.AID_2_305)[place]; };
    // Maps each place to the value Init gives it. A new script variable needs an entry here or in
    // the unset list, and in the list of those set again if Initialisation writes it.
    std::map<int, QelData> start;
    for (int place : {
        136, 137, 138, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155,
        157, 158, 159, 162, 163, 164, 165, 166, 167, 168, 169, 171, 172, 173, 174, 183, 184, 185, 186, 187,
        188, 189, 190, 191, 192, 193, 196, 198, 200, 201, 206, 208, 209, 210, 211, 222, 225, 226, 227, 228,
        229, 230, 231, 232, 233, 234, 235, 236, 237, 238, 239, 245, 246, 247, 248, 250, 251, 254, 257, 268,
        269, 271, 272, 273, 274, 275, 276, 279, 281, 283, 284, 286, 287, 288, 295, 296, 299, 300, 301, 303,
        304, 305, 306, 308, 309, 311, 312, 313, 315, 316, 320, 321, 322, 324, 325, 326, 327, 328, 329, 330,
        331, 333, 336, 337, 356, 357, 358, 359, 361, 362, 363, 364, 365, 366, 368, 369, 370, 371, 372, 378,
        379, 380, 381, 382, 383, 384, 385, 386, 387, 389, 390, 391, 392, 393, 394, 395, 396, 407, 408, 410,
        418, 419, 420, 425, 426, 427, 428, 429, 430, 431, 435, 436, 437, 438})
        start[place] = QelData(0.0);
    for (int place : {156, 170, 207, 249, 285, 289, 298, 310, 317, 374, 376, 377}) start[place] = QelData(1.0);
    for (auto [place, value] : std::initializer_list<std::pair<int, double>>{
             {182, 2000}, {202, 6}, {270, 1000}, {282, 30}, {297, 3000}, {307, 30}, {314, 2}, {318, 1100},
             {319, 3000}, {334, 500}, {335, 300}, {338, 0.5}, {360, 5}, {373, 5000}, {434, 120}})
        start[place] = QelData(value);
    for (int place : {
        176, 180, 194, 197, 199, 203, 205, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 223, 224, 255,
        256, 277, 278, 291, 293, 302, 323, 409, 416})
        start[place] = C::NoObject();
    for (int place : {175, 177, 178, 179, 181, 195, 204, 252, 253, 290, 292, 294, 422, 424})
        start[place] = kNoId;
    start[421] = QelData(Host::id(0), IDT_KID);
    start[423] = QelData(Host::id(1), IDT_KID);
    // The map would silently merge a place listed twice, and the count would then fall short. The
    // 246 places here and the 33 unset ones make 279, which with the 187 attributes gives 466, the
    // places 0 to 465.
    ASSERT_EQ(start.size(), 246u);  // no place listed twice
    // Places that Init leaves empty: these six and all 27 from 439 to 465.
    std::set<int> unset = {367, 388, 404, 405, 406, 433};
    for (int place = 439; place <= 465; ++place) unset.insert(place);
    for (const auto& [place, value] : start) {
        EXPECT_EQ(at(place).GetType(), value.GetType()) << place;
        EXPECT_TRUE(at(place) == value) << place;
    }
    for (int place : unset) EXPECT_TRUE(at(place).IsEmpty()) << place;

    // The part of the list above that Initialisation writes again. Each of these gets the same
    // value as from Init, so no second set of values is needed.
    const std::set<int> again = {
        156, 162, 163, 164, 165, 166, 167, 168, 170, 172, 175, 176, 177, 178, 179, 180, 181, 182, 184, 185,
        187, 193, 194, 195, 196, 197, 198, 200, 203, 204, 205, 206, 207, 208, 209, 210, 211, 216, 217, 218,
        219, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 232, 236, 237, 238, 245, 246, 247,
        249, 250, 251, 253, 254, 255, 256, 257, 268, 271, 275, 276, 277, 279, 281, 283, 285, 286, 290, 291,
        292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 302, 308, 309, 310, 311, 312, 313, 315, 316, 317,
        319, 320, 321, 322, 323, 324, 325, 326, 328, 329, 331, 333, 334, 335, 337, 356, 359, 361, 362, 363,
        364, 365, 366, 368, 374, 379, 380, 381, 382, 383, 384, 385, 386, 387, 389, 390, 391, 395, 396, 407,
        408, 410};
    // A value that appears nowhere among the starting values, so a place that was written can be
    // told from one that was left alone.
    const QelData dirty(-77.0);
    for (const auto& [place, value] : start) at(place) = dirty;
    for (int place : unset) at(place) = dirty;
    // Every script variable is dirty by now, so the loop can ask for the starting value where
    // Initialisation writes and for -77 everywhere else.
    ASSERT_TRUE(c.Initialisation(nullptr));
    for (const auto& [place, value] : start) {
        const QelData& want = again.count(place) ? value : dirty;
        EXPECT_EQ(at(place).GetType(), want.GetType()) << place;
        EXPECT_TRUE(at(place) == want) << place;
    }
    // The variables without a starting value must not be touched either; Initialisation does not
    // empty them.
    for (int place : unset) EXPECT_TRUE(at(place) == dirty) << place;
}

// Works in two passes: the first writes a different value, minimum and maximum to every attribute,
// the second reads them all back. Were two identifiers to share a member, the later write would
// have replaced the earlier one. Attribute 5, for example, must give back 5, -5 and 1005.
TEST_F(animal_log_Frame, EveryAttributeHasItsOwnMemberAndLimits) {
    auto& e = Fresh();
    C& c = As(e);
    std::set<int32_t> seen;
    // Indexed by attribute kind; slot 0 collects any kind above 4. The four counts below add up to
    // 187, so nothing can have landed there.
    int kinds[5] = {};
    for (int32_t i = 1; i <= 187; ++i) {
        int32_t a = 0;
        QelData v;
        ASSERT_TRUE(c.GetVariable(i, a, v));
        EXPECT_TRUE(seen.insert(a).second) << "twice: " << a;
        ++kinds[qel::AidKind(a) <= 4 ? qel::AidKind(a) : 0];
        ASSERT_TRUE(c.SetValue(QelData(a, IDT_AID), QelData(static_cast<double>(i))));
        ASSERT_TRUE(c.SetMinValue(QelData(a, IDT_AID), -i));
        ASSERT_TRUE(c.SetMaxValue(QelData(a, IDT_AID), 1000.0 + i));
    }
    EXPECT_EQ(kinds[1], 92);
    EXPECT_EQ(kinds[2], 54);
    EXPECT_EQ(kinds[3], 10);
    EXPECT_EQ(kinds[4], 31);
    for (int32_t i = 1; i <= 187; ++i) {
        int32_t a = 0;
        QelData whole;
        ASSERT_TRUE(c.GetVariable(i, a, whole));
        QelData v, lo, hi;
        ASSERT_TRUE(c.GetValue(QelData(a, IDT_AID), v));
        ASSERT_TRUE(c.GetMinValue(QelData(a, IDT_AID), lo));
        ASSERT_TRUE(c.GetMaxValue(QelData(a, IDT_AID), hi));
        EXPECT_EQ(v.GetDoubleValue(), i) << i;
        EXPECT_EQ(lo.GetDoubleValue(), -i) << i;
        EXPECT_EQ(hi.GetDoubleValue(), 1000.0 + i) << i;
        // A read hands out the number alone; the enumeration hands out the member whole.
        EXPECT_EQ(v.GetDoubleMinValue(), QelData(1.0).GetDoubleMinValue()) << i;
        EXPECT_EQ(whole.GetDoubleMinValue(), -i) << i;
    }
    // First and last place, and the attributes past the first 136 members.
    int32_t a = 0;
    QelData v;
    ASSERT_TRUE(c.GetVariable(1, a, v));
    // The identifier holds the kind above the low 16 bits and the number in them: 0x20131 is kind
    // 2, number 0x131 = 305, the first member.
    EXPECT_EQ(a, 0x20131);
    ASSERT_TRUE(c.GetVariable(137, a, v));
    // The enumeration passes over the script variables: position 136 is the member at place 135,
    // and position 137 is already the one at place 160.
    EXPECT_EQ(a, aid::AID_4_448);
    EXPECT_EQ(c.AID_4_448.GetDoubleValue(), 137.0);
    ASSERT_TRUE(c.GetVariable(187, a, v));
    // Kind 1, number 0x99 = 153. The last attribute still holds the 187 that was written through
    // its position.
    EXPECT_EQ(a, 0x10099);
    EXPECT_EQ(c.AID_1_153.GetDoubleValue(), 187.0);
}

// A refused call must leave its output arguments as they were, so they are filled with 42 and 7
// beforehand and checked afterwards.
TEST_F(animal_log_Frame, IdentifiersOutsideTheTableAreRefusedUntouched) {
    auto& e = Fresh();
    C& c = As(e);
    // Both ends just outside 1 to 187, and a negative position.
    for (int32_t position : {0, 188, -1}) {
        int32_t a = 42;
        QelData v(7.0);
        EXPECT_FALSE(c.GetVariable(position, a, v));
        EXPECT_EQ(a, 42);
        EXPECT_EQ(v.GetDoubleValue(), 7.0);
    }
    // Identifiers of known kinds whose number this creature lacks, such as kind 3 with 0x1E4 =
    // 484, along with 0, -1 and a kind of 5.
    for (int32_t id : {0x301E4, 0x10126, 0, -1, 0x50001}) {
        QelData out(7.0);
        EXPECT_FALSE(c.SetValue(QelData(id, IDT_AID), QelData(1.0)));
        EXPECT_FALSE(c.GetValue(QelData(id, IDT_AID), out));
        EXPECT_FALSE(c.GetMinValue(QelData(id, IDT_AID), out));
        EXPECT_FALSE(c.GetMaxValue(QelData(id, IDT_AID), out));
        EXPECT_FALSE(c.SetMinValue(QelData(id, IDT_AID), 1.0));
        EXPECT_FALSE(c.SetMaxValue(QelData(id, IDT_AID), 1.0));
        EXPECT_EQ(out.GetDoubleValue(), 7.0);
    }
    EXPECT_TRUE(host.lines("PostLogicMessage").empty());
}

TEST_F(animal_log_Frame, OnlyKindThreeWritesPostTheChangeMessage) {
    auto& e = Fresh();
    C& c = As(e);
    // The write itself succeeds before notification is enabled; only the message is held back.
    EXPECT_TRUE(c.SetValue(QelData(aid::AID_ACTION, IDT_AID), QelData(0.0)));  // notification still off
    EXPECT_TRUE(host.lines("PostLogicMessage").empty());
    host.EnableNotify(e);
    // With notification on, neither a value of kind 1 nor a change of a limit posts anything.
    EXPECT_TRUE(c.SetValue(QelData(aid::AID_1_293, IDT_AID), QelData(3.0)));
    EXPECT_TRUE(c.SetMaxValue(QelData(aid::AID_ACTION, IDT_AID), 9.0));
    EXPECT_TRUE(host.lines("PostLogicMessage").empty());
    EXPECT_TRUE(c.SetValue(QelData(aid::AID_3_437, IDT_AID), QelData(0.0)));
    // Exactly one message for one write, even though the value written is just 0.
    EXPECT_EQ(host.lines("PostLogicMessage").size(), 1u);
    // A pile is written and read through the same calls as a number and must come back with its
    // one element.
    QelData pile;
    pile.AddPile(QelData(Host::id(C::kBonjour), IDT_KID));
    ASSERT_TRUE(c.SetValue(QelData(aid::AID_PILE_ACTION_KID, IDT_AID), pile));
    QelData out;
    ASSERT_TRUE(c.GetValue(QelData(aid::AID_PILE_ACTION_KID, IDT_AID), out));
    EXPECT_EQ(out.PileSize(), 1);
}

}  // namespace
