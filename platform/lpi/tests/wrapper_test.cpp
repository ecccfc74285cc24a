// What every entry point does alike: the trace line, scripted answers, bad calls, the hooks
// and the exported names.
#include <cmath>
#include <utility>

#include "lpi_test.h"
#include "qel/lpi_names.h"
#include "qelwin32/win32.h"

namespace lpitest {
using namespace qel;
namespace {

TEST_F(LpiTest, TraceLineShowsArgumentsAndOnlyTheSlotsThatChanged) {
    call(FLOOR, {QelData(2.7), QelData()});
    EXPECT_EQ(lastLine(), "FLOOR(2.7, empty) \u2192 [1]=2");
    call(ABS, {QelData(-3.0), QelData(3.0)});  // [1] already holds the result
    EXPECT_EQ(lastLine(), "ABS(-3, 3)");
    const QelData user(engine.User().sit);
    call(GETUSERSID, {QelData()});
    EXPECT_EQ(lastLine(), "GETUSERSID(empty) \u2192 [0]=@user");
    call(GETPILESIZE, {Pile({QelData(1.0), Text("a")}), QelData(), QelData(-1.0)});
    EXPECT_EQ(lastLine(), "GETPILESIZE([1, \"a\"], empty, -1) \u2192 [1]=2 \u2192 [2]=2");
    EXPECT_EQ(engine.TraceLines().back().who, "engine");  // no calling element
}

TEST_F(LpiTest, AChangeOfTypeCountsAsAWriteEvenWhenTheValuesCompareEqual) {
    // The empty value equals 0, yet writing 0 over it is a result the caller reads back.
    call(ABS, {QelData(0.0), QelData()});
    EXPECT_EQ(lastLine(), "ABS(0, empty) \u2192 [1]=0");
    // Inside a pile too: the entry that turned from empty to 0 leaves the piles equal, not alike.
    call(SETPILEINDEX, {Pile({QelData(), Text("b")}), QelData(1.0), QelData(0.0)});
    EXPECT_EQ(lastLine(), "SETPILEINDEX([empty, \"b\"], 1, 0) \u2192 [0]=[0, \"b\"]");
}

TEST_F(LpiTest, ScriptedAnswerRunsInsteadOfTheBuiltInBehaviour) {
    engine.Advance(5000);
    std::string seenName;
    int32_t seenArgc = -1;
    QelData seenSlot(-1.0);
    engine.SetAnswer("TIME", [&](engine::LpiCall& c) {
        seenName = c.name;
        seenArgc = c.argc;
        seenSlot = c[0];
        c[0] = QelData(42.0);
    });
    auto out = call(TIME, {QelData()});
    EXPECT_EQ(out[0].GetDoubleValue(), 42.0);
    EXPECT_EQ(seenName, "TIME");
    EXPECT_EQ(seenArgc, 1);
    EXPECT_EQ(seenSlot.GetType(), QelData::TYPE_EMPTY);  // the built-in behaviour did not run first
    EXPECT_EQ(lastLine(), "TIME(empty) \u2192 [0]=42");

    engine.ClearAnswer("TIME");
    out = call(TIME, {QelData()});
    EXPECT_EQ(out[0].GetDoubleValue(), 5.0);
}

TEST_F(LpiTest, ScriptedAnswerThatThrowsIsReportedOnTheCallsLine) {
    engine.SetAnswer("FLOOR", [](engine::LpiCall&) { throw std::runtime_error("scripted failure"); });
    call(FLOOR, {QelData(1.5), QelData()});
    EXPECT_EQ(lastLine(), "FLOOR(1.5, empty)  (ERROR: scripted failure)");
    // Whatever is thrown, not only a standard exception.
    engine.SetAnswer("FLOOR", [](engine::LpiCall&) { throw 7; });
    call(FLOOR, {QelData(2.5), QelData()});
    EXPECT_EQ(lastLine(), "FLOOR(2.5, empty)  (ERROR: unknown exception)");
}

TEST_F(LpiTest, BoundOnlyNamesReportACallAsAnErrorAndTouchNothing) {
    for (T_LPIPROC fn : {&ADDPILE, &PILEENTRY}) {
        QelData slots[2] = {Pile({QelData(1.0)}), QelData(7.0)};
        fn(2, slots, 0, nullptr, -1);
        EXPECT_EQ(slots[0].PileSize(), 1);
        EXPECT_EQ(slots[1].GetDoubleValue(), 7.0);
        fn(3, nullptr, 0, nullptr, -1);  // whatever it is given, it reads nothing
    }
    EXPECT_EQ(linesWith("ERROR: ADDPILE called").size(), 2u);
    EXPECT_EQ(linesWith("ERROR: PILEENTRY called").size(), 2u);
    EXPECT_NE(lastLine().find("must never be called"), std::string::npos);
}

TEST_F(LpiTest, NamesWithoutArgumentsAcceptANullArray) {
    for (T_LPIPROC fn : {&FOGOFF, &KNOWLEDGEINITDIALOG, &KNOWLEDGESHOWDIALOG, &LISTSHOW, &SENDMOVEMENT})
        fn(0, nullptr, 0, nullptr, -1);
    const std::vector<std::string> expected = {"FOGOFF()", "KNOWLEDGEINITDIALOG()", "KNOWLEDGESHOWDIALOG()",
                                               "LISTSHOW()", "SENDMOVEMENT()"};
    ASSERT_EQ(engine.TraceLines().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(engine.TraceLines()[i].what, expected[i]);
}

TEST_F(LpiTest, WrongArgumentCountIsAnErrorAndNoSlotIsRead) {
    QelData one[1] = {QelData(2.5)};
    FLOOR(1, one, 0, nullptr, -1);  // FLOOR takes 2: slot [1] does not exist here
    EXPECT_EQ(lastLine(), "ERROR: FLOOR called with argc 1, expects 2");
    EXPECT_EQ(one[0].GetDoubleValue(), 2.5);
    QelData three[3] = {QelData(2.5), QelData(), QelData()};
    FLOOR(3, three, 0, nullptr, -1);  // one too many is as wrong as one too few
    EXPECT_EQ(lastLine(), "ERROR: FLOOR called with argc 3, expects 2");
    EXPECT_TRUE(three[1].IsEmpty());
    TIME(1, nullptr, 0, nullptr, -1);
    EXPECT_EQ(lastLine(), "ERROR: TIME called with argc 1 and no argument array, expects 1");
}

TEST_F(LpiTest, ACallOutsideTheCallingFormIsAnErrorAndNoSlotIsWritten) {
    for (const auto& [zero, minusOne] : {std::pair{1, -1}, {0, 1}, {-1, 0}}) {
        QelData slots[2] = {QelData(2.5), QelData()};
        FLOOR(2, slots, zero, nullptr, minusOne);
        EXPECT_EQ(lastLine(), "ERROR: FLOOR called with " + std::to_string(zero) + " and " + std::to_string(minusOne) +
                                  " where the calling form passes 0 and -1");
        EXPECT_TRUE(slots[1].IsEmpty());
    }
    QelData slots[2] = {QelData(2.5), QelData()};
    FLOOR(2, slots, 0, nullptr, -1);
    EXPECT_EQ(slots[1].GetDoubleValue(), 2.0);
}

TEST_F(LpiTest, EveryEntryPointRecordsOneLineForEmptySlots) {
    callEveryName(nullptr);
    // Called by no element, nothing was registered to call one back.
    EXPECT_TRUE(engine.questions.empty());
    EXPECT_TRUE(engine.clicks.empty());
    EXPECT_TRUE(engine.watches.empty());
    EXPECT_TRUE(engine.keyBindings.empty());
    EXPECT_EQ(engine.PendingTimerCount(), 0u);
}

TEST(LpiWithoutEngine, EntryPointsDoNothingAndTheInitHookAgrees) {
    ASSERT_EQ(engine::Engine::Current(), nullptr);
    QelData slots[2] = {QelData(-2.0), QelData()};
    ABS(2, slots, 0, nullptr, -1);
    EXPECT_TRUE(slots[1].IsEmpty());
    EXPECT_TRUE(QellogLPIDLLInit());
    EXPECT_TRUE(QellogLPIDLLFree());
}

TEST_F(LpiTest, HooksCountTheirCallsAndInitAnswersWhatTheEngineSays) {
    EXPECT_TRUE(QellogLPIDLLInit());
    engine.lpiInitResult = false;
    EXPECT_FALSE(QellogLPIDLLInit());
    QellogLPIDLLFree();
    EXPECT_EQ(engine.lpiInitCalls, 2);
    EXPECT_EQ(engine.lpiFreeCalls, 1);
}

TEST(LpiExports, TheLibraryExportsEveryNameAndBothHooks) {
    HMODULE lib = LoadLibraryA(kLpiLibraryName);
    ASSERT_NE(lib, nullptr);
    for (int i = 0; i < lpi::kCount; ++i) EXPECT_NE(GetProcAddress(lib, lpi::kNames[i]), nullptr) << lpi::kNames[i];
    EXPECT_NE(GetProcAddress(lib, "QellogLPIDLLInit"), nullptr);
    EXPECT_NE(GetProcAddress(lib, "QellogLPIDLLFree"), nullptr);
    FreeLibrary(lib);
}

TEST(LpiExports, TheMissingNameVariantLacksTimeAlone) {
    HMODULE lib = LoadLibraryA(QEL_LPI_MISSING_DIR "/QellogLPI.dll");
    ASSERT_NE(lib, nullptr);
    for (int i = 0; i < lpi::kCount; ++i) {
        if (std::string(lpi::kNames[i]) == "TIME")
            EXPECT_EQ(GetProcAddress(lib, lpi::kNames[i]), nullptr);
        else
            EXPECT_NE(GetProcAddress(lib, lpi::kNames[i]), nullptr) << lpi::kNames[i];
    }
    EXPECT_NE(GetProcAddress(lib, "QellogLPIDLLInit"), nullptr);
    FreeLibrary(lib);
}

TEST(LpiExports, TheNoHooksVariantLacksBothHooksAlone) {
    HMODULE lib = LoadLibraryA(QEL_LPI_NO_HOOKS_DIR "/QellogLPI.dll");
    ASSERT_NE(lib, nullptr);
    for (int i = 0; i < lpi::kCount; ++i) EXPECT_NE(GetProcAddress(lib, lpi::kNames[i]), nullptr) << lpi::kNames[i];
    EXPECT_EQ(GetProcAddress(lib, "QellogLPIDLLInit"), nullptr);
    EXPECT_EQ(GetProcAddress(lib, "QellogLPIDLLFree"), nullptr);
    FreeLibrary(lib);
}

}  // namespace
}  // namespace lpitest
