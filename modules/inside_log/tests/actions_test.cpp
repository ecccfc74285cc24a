// The container interior's activation, loading and saving, its action table, and opening,
// closing and locking.
#include <iterator>

#include "element_test.h"
#include "inside_fixture.h"

namespace inside_test {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Handed over open, the interior is shut within its activation, with no animation to wait for: y
// goes from 20 to 20 - 10000 = -9980 in both the attribute and the object. closedOnStart then
// reads 1, and a later loading leaves an open interior open.
TEST_F(Interior, HandedOverOpenItIsClosedAtOnceAndOnlyOnce) {
    Element& e = Make(1, nullptr, "opened", 20);
    EXPECT_EQ(host.read(e, AID_1_433).GetDoubleValue(), 0);
    EXPECT_EQ(host.read(e, AID_POS_Y).GetDoubleValue(), 20 - 10000);
    EXPECT_EQ(e.object().position[1], 20 - 10000);
    EXPECT_FALSE(e.object().shown);
    EXPECT_EQ(As(e).closedOnStart.GetDoubleValue(), 1);
    EXPECT_EQ(As(e).openingState.GetDoubleValue(), 0);
    // The first scale animation shrinks it to a thousandth of what the world gave.
    EXPECT_EQ(host.read(e, AID_2_508).GetDoubleValue(), 2) << "the full scale is read afterwards";
    // Handed over closed: settled idle by loading, with the fresh saved values.
    EXPECT_EQ(State(), 0);
    EXPECT_EQ(As(*inside).userInterior.GetDoubleValue(), 1);
    EXPECT_EQ(As(*inside).addInProgress.GetDoubleValue(), 0);
    EXPECT_EQ(Num(AID_POS_Y), 0);
}

// Activation takes 10000 off y whatever it was, so -6000 becomes -16000. Loading does so only
// above -5000, because a saved interior may already be lowered: -4999 becomes -14999, while -5000
// and -6000 stay.
TEST_F(Interior, ClosedAtOnceOnActivationItIsLoweredFromAnyHeightOnLoadingOnlyFromAbove) {
    const struct {
        double y;
        bool loading;
        double after;
    } cases[] = {{-6000, false, -16000}, {20, true, -9980}, {-4999, true, -14999}, {-5000, true, -5000},
                 {-6000, true, -6000}};
    for (const auto& k : cases) {
        const std::string what = (k.loading ? "loaded at " : "activated at ") + std::to_string(k.y);
        // Loaded open while it never closed since its activation.
        Element& e = Make(k.loading ? 0 : 1, nullptr, what, k.y);
        // For these rows Make activates the interior closed, so its first closing is still ahead.
        // It is then written open and activated again with 2, which runs the loading. Opened
        // through Make, it would have been closed before the loading began.
        if (k.loading) {
            host.Write(e, AID_1_433, QelData(1.0));
            e.logic()->ResetActivation();
            host.Activate(e, 2);
        }
        EXPECT_EQ(host.read(e, AID_POS_Y).GetDoubleValue(), k.after) << what;
        EXPECT_EQ(e.object().position[1], k.after) << what;
        EXPECT_EQ(host.read(e, AID_1_433).GetDoubleValue(), 0) << what;
        EXPECT_EQ(As(e).closedOnStart.GetDoubleValue(), 1) << what;
    }
}

TEST_F(Interior, ActivatedAloneItIsBusyUntilLoadedAndAnOpenOneClosesAtOnce) {
    for (const double open : {0.0, 1.0}) {
        // Built without Make, which activates with 7 and so loads as well; 4 activates without
        // loading.
        Element& e = host.create("inside_log", C::kKind, C::kTableSize, 0, "alone " + std::to_string(open));
        e.object().scale[0] = 2;
        e.object().scale[1] = 3;
        e.object().scale[2] = 4;
        host.Write(e, AID_1_433, QelData(open));
        // These differ from the object's own scale to show which one the shrinking uses: 2000 /
        // 1000 = 2, then 3 and 4, where the object's scale would give 0.002, 0.003 and 0.004.
        host.Write(e, AID_2_508, QelData(2000.0));  // the full scale the world saved
        host.Write(e, AID_2_509, QelData(3000.0));
        host.Write(e, AID_2_510, QelData(4000.0));
        host.ClearTrace();
        host.Activate(e, 4);
        // Closing at once settles it; otherwise it waits, busy, for its load.
        EXPECT_EQ(As(e).openingState.GetDoubleValue(), open == 1 ? 0.0 : -1.0) << open;
        const auto scales = host.callsOf(e, "STARTANIMSCALE");
        if (open == 1) {
            ASSERT_EQ(scales.size(), 1u);
            // A thousandth of the scale the world gave, with no duration and no end key.
            EXPECT_THAT(scales[0], ::testing::StartsWith("STARTANIMSCALE(empty, 2, 3, 4, 0, 1, 1, empty, empty)"));
        } else {
            EXPECT_TRUE(scales.empty());
        }
    }
}

// The owner is the parent set before activation. The chest gets the interior in its own AID_2_451
// and AID_1_431 stays 0. For a KID_SYS_AVATAR parent the link goes to the local player instead,
// and AID_1_431 becomes 1.
TEST_F(Interior, TheOwnerLearnsItsInterior) {
    EXPECT_TRUE(chest.attributes[AID_2_451] == Obj(inside->object()));
    EXPECT_EQ(Num(AID_1_431), 0);
    EXPECT_EQ(player.attributes.count(AID_2_451), 0u);
    // A system object's interior is the local user's.
    Object& avatar = host.CreateObject("avatar", qel::KID_SYS_AVATAR);
    Element& carried = Make(0, &avatar, "carried");
    EXPECT_TRUE(player.attributes[AID_2_451] == Obj(carried.object()));
    EXPECT_EQ(avatar.attributes.count(AID_2_451), 0u);
    EXPECT_EQ(host.read(carried, AID_1_431).GetDoubleValue(), 1);
    // An owner with a value in AID_2_306 marks it too.
    Object& stall = host.CreateObject("stall", kChest);
    // This must be in place before Make, which activates the interior and settles the mark.
    stall.attributes[AID_2_306] = QelData(3.0);
    EXPECT_EQ(host.read(Make(0, &stall, "stall's"), AID_1_431).GetDoubleValue(), 1);
}

TEST_F(Interior, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    // A count the scripts could clear: it stays as it is.
    As(*inside).contents = QelData(2.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, As(*inside));
    EXPECT_EQ(Num(AID_1_467), 2);
}

TEST_F(Interior, ActionNumbersRunTheirMethods) {
    // The fraction is cut off, not rounded: 2.7 runs action 2. The numbers 3 and 5 have an entry,
    // kInvalidAction, and so set actionKey, unlike 11 below, which leaves it empty.
    const struct {
        double number;
        int32_t method;
    } cases[] = {{1, C::kPrendre},   {2.7, C::kAnalyser},          {3, C::kInvalidAction}, {5, C::kInvalidAction},
                 {6, C::kAjouteEltDsInside}, {7, C::kCounta},      {8, C::kOCInside},      {9, C::kFermeInside},
                 {10, C::kOuvreInside}};
    for (const auto& k : cases) {
        // Emptied for each row, so that a key left by the previous number cannot pass for this
        // one's.
        As(*inside).actionKey = QelData();
        // Request writes AID_ACTION last, since writing the number starts the action and the
        // arguments must be there by then. They are kept in requestArg1 and requestArg2, while
        // AID_ACTION returns to 0 and AID_ACTION_ARG1 is emptied.
        Request(k.number, Obj(thing), &other);
        EXPECT_EQ(As(*inside).actionKey.GetKID(), Host::id(k.method)) << k.number;
        EXPECT_TRUE(As(*inside).requestArg1 == Obj(thing));
        EXPECT_TRUE(As(*inside).requestArg2 == Obj(other));
        EXPECT_EQ(Num(AID_ACTION), 0);
        EXPECT_TRUE(host.read(*inside, AID_ACTION_ARG1) == QelData(SITID()));
    }
    // The value pile as the engine reads it.
    const QelData served = host.read(*inside, AID_PILE_ACTION_VALUE);
    std::vector<std::string> values;
    for (int32_t i = 1; i <= served.PileSize(); ++i) values.push_back(host.Describe(*served.PileAt(i)));
    EXPECT_THAT(values, ElementsAre("empty", "empty", "0", "0", "0", "empty", "empty", "empty"));
    EXPECT_THAT(qel::test::PileNumbers(As(*inside).rowAction), ElementsAre(6));
    As(*inside).actionKey = QelData();
    Request(11, Obj(thing));
    EXPECT_TRUE(As(*inside).actionKey.IsEmpty()) << "no entry: nothing runs";
}

TEST_F(Interior, LoadingSettlesWhatWasSaved) {
    // Found open at its first loading, it is closed at once, whatever was saved; then a closing
    // under way is finished, an interior found open and unsettled closes with its animation, and
    // an opening saved while the interior still read closed is settled idle.
    const struct {
        double saved, open, openAfter, stateAfter;
    } cases[] = {{0, 1, 0, 0}, {2, 1, 0, 0}, {-1, 1, 1, 2}, {0, 1, 1, 0}, {1, 0, 0, 0},
                 // Once the first closing is behind it: an opening under way ends open, a closing closed.
                 {1, 1, 1, 0}, {2, 1, 0, 0}};
    // The rows share one interior and their order matters. The first uses up the closing at start,
    // so the same input, saved 0 and open 1, ends closed in row one but stays open in row four. In
    // row three the saved -1 means unsettled: the interior still reads open, with state 2 for the
    // closing animation.
    for (const auto& k : cases) {
        As(*inside).openingState = QelData(k.saved);
        As(*inside).addInProgress = QelData(1.0);
        As(*inside).userInterior = QelData(0.0);
        As(*inside).OnSave(nullptr);
        // Changed after the save: loading gives back what was saved.
        As(*inside).addInProgress = QelData(0.0);
        As(*inside).userInterior = QelData(1.0);
        host.Write(*inside, AID_1_433, QelData(k.open));
        inside->logic()->ResetActivation();
        host.Activate(*inside, 2);
        EXPECT_EQ(Num(AID_1_433), k.openAfter) << k.saved;
        EXPECT_EQ(State(), k.stateAfter) << k.saved;
        EXPECT_EQ(As(*inside).userInterior.GetDoubleValue(), 0);
        EXPECT_EQ(As(*inside).addInProgress.GetDoubleValue(), 1);
        // Ends the animation that row three starts; the flag and the state then go back to closed
        // and idle for the next row.
        host.FinishAll();
        host.Write(*inside, AID_1_433, QelData(0.0));
        As(*inside).openingState = QelData(0.0);
    }
    // Seven saves add 7 * 3 = 21 values to three from outside the loop, 24 in all, so loading
    // takes none away.
    EXPECT_EQ(As(*inside).savePile.PileSize(), 3 + 3 * static_cast<int32_t>(std::size(cases)))
        << "every save pushes three values";
}

TEST_F(Interior, TheToggleOpensAClosedAndClosesAnOpenIdleInterior) {
    Content("apple").attributes[AID_1_240] = QelData(0.0);
    // Starts from the lowered height, so that opening has to raise it: -10000 + 10000 = 0, reached
    // at the request and not at the animation's end.
    host.MoveObject(inside->object(), 0, -10000, 0);
    Request(8);
    EXPECT_EQ(State(), 1);
    EXPECT_EQ(Num(AID_1_433), 0) << "open only once the animation ends";
    EXPECT_EQ(inside->object().position[1], 0);
    EXPECT_TRUE(inside->object().shown);
    EXPECT_THAT(Named("STARTANIMSCALE"),
                ElementsAre(HasSubstr("STARTANIMSCALE(empty, 2, 3, 4, 0.2, 1, 1, empty, id#12)")));
    host.ClearTrace();
    Request(8);
    EXPECT_THAT(Calls(), IsEmpty()) << "during the opening the toggle does nothing";
    host.FinishAll();
    EXPECT_EQ(Num(AID_1_433), 1);
    EXPECT_EQ(State(), 0);
    host.ClearTrace();
    // Closing shrinks to a thousandth of the full scale, 2 / 1000 = 0.002, over the same 0.2 as
    // the opening. The acting object differs from the local player and the toggle works all the
    // same.
    Request(8, QelData(SITID()), &other);
    EXPECT_EQ(State(), 2);
    EXPECT_THAT(Named("STARTANIMSCALE"), ElementsAre(HasSubstr("STARTANIMSCALE(empty, 0.002, 0.003, 0.004, 0.2, 1, 1")));
    host.ClearTrace();
    Request(8);
    EXPECT_THAT(Calls(), IsEmpty()) << "nor during the closing";
    EXPECT_EQ(State(), 2);
    host.FinishAll();
    EXPECT_EQ(Num(AID_1_433), 0);
    EXPECT_FALSE(inside->object().shown);
    EXPECT_EQ(inside->object().position[1], -10000);
    EXPECT_EQ(chest.attributes.count(AID_1_91), 0u) << "the chest is no dispenser";
}

TEST_F(Interior, ContentsAreUnlockedOnceOpenAndLockedAsSoonAsItCloses) {
    Object& apple = Content("apple");
    apple.attributes[AID_1_240] = QelData(0.0);
    Request(10);
    // Advancing the clock runs timers but does not end the animation; FinishAll does. The run at
    // 1000 ms therefore still finds the interior opening, the one at 2000 unlocks the apple, and
    // the one at 3000 stops the timer.
    host.Advance(1000);
    EXPECT_EQ(apple.attributes[AID_1_240].GetDoubleValue(), 0) << "still opening: a later run tries again";
    host.FinishAll();
    host.Advance(999);
    EXPECT_EQ(apple.attributes[AID_1_240].GetDoubleValue(), 0) << "the next run is a second after the last";
    host.Advance(1);
    EXPECT_EQ(apple.attributes[AID_1_240].GetDoubleValue(), 1);
    EXPECT_EQ(Num(AID_1_574), 1);
    EXPECT_TRUE(host.pending(*inside, C::kLock));
    host.Advance(1000);
    EXPECT_FALSE(host.pending(*inside, C::kLock)) << "the run after stops the timer";
    Request(9);
    EXPECT_EQ(apple.attributes[AID_1_240].GetDoubleValue(), 0) << "locked before the animation ends";
    EXPECT_EQ(Num(AID_1_433), 1);
}

TEST_F(Interior, ClosingAtTheLocalUsersRequestMarksADispenserOwnerClosed) {
    Object& dispenser = host.CreateObject("dispenser", kSaleOwner);
    for (const Object* acting : {&other, &player}) {
        inside = &Make(0, &dispenser, acting == &player ? "sold by me" : "sold by another");
        OpenFully();
        // OpenFully makes its request as the local player, so any mark it left is erased: what is
        // read afterwards comes from the closing. The -1 below stands for an absent attribute.
        dispenser.attributes.erase(AID_1_91);
        Request(9, QelData(SITID()), acting);
        EXPECT_EQ(dispenser.attributes.count(AID_1_91) ? dispenser.attributes[AID_1_91].GetDoubleValue() : -1,
                  acting == &player ? 1 : -1);
    }
}

// The limit is -5000 and counts for neither side. Opening adds 10000 only below it, so -5001 gives
// 4999; closing takes 10000 off only above it, so -4999 gives -14999. An interior already lowered
// is thus not lowered twice.
TEST_F(Interior, MovesAroundTheHeightThatTellsLoweredFromRaised) {
    for (const auto& [y, afterOpening] : {std::pair{-5000.0, -5000.0}, {-5001.0, 4999.0}, {-12000.0, -2000.0}}) {
        inside = &Make(0, nullptr, "at " + std::to_string(y), y);
        Request(10);
        EXPECT_EQ(inside->object().position[1], afterOpening) << y;
    }
    for (const auto& [y, afterClosing] : {std::pair{-5000.0, -5000.0}, {-4999.0, -14999.0}}) {
        inside = &Make(0, nullptr, "closing at " + std::to_string(y), -20000);
        OpenFully();
        // Placed after the opening, because opening moves the interior too: -20000 becomes -10000.
        host.MoveObject(inside->object(), 0, y, 0);
        Request(9);
        host.FinishAll();
        EXPECT_EQ(inside->object().position[1], afterClosing) << y;
    }
}

// Taking hands the work to the acting object, which receives the interior as argument and action
// 1, or nothing while AID_1_240 is 0. Analysing writes action 6 to the element itself, with the
// interior and the acting object as arguments.
TEST_F(Interior, TakingAndAnalysing) {
    Request(1, QelData(SITID()), &other);
    EXPECT_TRUE(other.attributes[AID_ACTION_ARG1] == Obj(inside->object()));
    EXPECT_EQ(other.attributes[AID_ACTION].GetDoubleValue(), 1);
    host.Write(*inside, AID_1_240, QelData(0.0));
    other.attributes.clear();
    Request(1, QelData(SITID()), &other);
    EXPECT_TRUE(other.attributes.empty());
    Request(2, Obj(thing), &other);
    EXPECT_TRUE(thing.attributes[AID_ACTION_ARG2] == Obj(other));
    EXPECT_TRUE(thing.attributes[AID_ACTION_ARG1] == Obj(inside->object()));
    EXPECT_EQ(thing.attributes[AID_ACTION].GetDoubleValue(), 6);
}

TEST_F(Interior, CountingLeavesParticleSystemsOutAndLoadingMakesEveryContentAGhost) {
    Content("apple");
    Content("pear");
    Object& sparks = Content("sparks", qel::KID_SYS_PARTICLES);
    // A wrong count on purpose: the script must replace the 9 with the two contents that count,
    // not add to it.
    host.Write(*inside, AID_1_467, QelData(9.0));
    host.Run(*inside, static_cast<uint32_t>(Host::id(C::kOnClick)));
    EXPECT_EQ(Num(AID_1_467), 2);
    inside->logic()->ResetActivation();
    host.ClearTrace();
    host.Activate(*inside, 2);
    EXPECT_THAT(Named("SETFANTOME"), ElementsAre("SETFANTOME(@apple, -1, -1, -1, 1)", "SETFANTOME(@pear, -1, -1, -1, 1)"));
    EXPECT_EQ(sparks.kept.count("ghost"), 0u);
}

// The sparks match by kind2 but are particles, the apple has another type, the pear matches by its
// kind2 and not its kind 3, and the plum matches too late.
TEST_F(Interior, FindingKeepsTheFirstContentOfTheSoughtType) {
    Content("sparks", qel::KID_SYS_PARTICLES).kind2 = 9;
    Content("apple", 8);
    Object& pear = Content("pear", 3);
    pear.kind2 = 9;
    Content("plum", 9);
    C& c = As(*inside);
    // Must start empty, since a foundElement already set makes the script pass over the contents
    // that follow.
    c.foundElement = QelData(SITID());
    c.soughtType = QelData(9.0);
    host.ClearTrace();
    for (int32_t child : inside->object().children)
        host.Run(*inside, static_cast<uint32_t>(Host::id(C::kIterFind)), {QelData(host.ObjectAt(child)->sit)});
    EXPECT_TRUE(c.foundElement == Obj(pear));
    EXPECT_EQ(Named("TYPEOBJET").size(), 2u) << "particles are passed over, and nothing after the find";
}

}  // namespace
}  // namespace inside_test
