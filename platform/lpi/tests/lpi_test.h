#pragma once
// Entry points called directly as the modules call them, with an engine alive.
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QelData.h"
#include "qel/binding.h"
#include "qel/engine/engine.h"
#include "qel/lpi_names.h"
#include "qelwin32/win32.h"

#define QEL_LPI_ENTRY(NAME, ARGC) extern "C" int32_t NAME(int32_t, QelData*, int32_t, CElementLogique*, int32_t);
#include "lpi_entries.inc"
#undef QEL_LPI_ENTRY
extern "C" bool QellogLPIDLLInit();
extern "C" bool QellogLPIDLLFree();

namespace lpitest {
using namespace qel;

// A pile whose entries read in the order given (entry 1 first).
inline QelData Pile(std::initializer_list<QelData> entries) {
    QelData p;
    p.PileClear();
    for (const QelData& e : entries) p.PileAppend(e);
    return p;
}

inline std::vector<double> Numbers(const QelData& pile) {
    std::vector<double> out;
    for (int32_t i = 1; i <= pile.PileSize(); ++i) out.push_back(pile.PileAt(i)->GetDoubleValue());
    return out;
}

inline QelData Text(const char* s) { return QelData(s, static_cast<int32_t>(std::string(s).size())); }
inline QelData Kid(int32_t id) { return QelData(id, IDT_KID); }
inline QelData Aid(int32_t id) { return QelData(id, IDT_AID); }

class LpiTest : public ::testing::Test {
protected:
    engine::Engine engine;

    // Calls an entry point with these slots; gives the slots back as the entry point left them.
    std::vector<QelData> call(T_LPIPROC fn, std::vector<QelData> slots, CElementLogique* caller = nullptr) {
        fn(static_cast<int32_t>(slots.size()), slots.empty() ? nullptr : slots.data(), 0, caller, -1);
        return slots;
    }
    // Every name, called with its count of empty slots, records exactly one line of its own.
    void callEveryName(CElementLogique* caller) {
        HMODULE lib = LoadLibraryA(kLpiLibraryName);
        ASSERT_NE(lib, nullptr);
        for (int i = 0; i < lpi::kCount; ++i) {
            if (lpi::kArgc[i] < 0) continue;
            auto fn = reinterpret_cast<T_LPIPROC>(GetProcAddress(lib, lpi::kNames[i]));
            ASSERT_NE(fn, nullptr) << lpi::kNames[i];
            std::vector<QelData> slots(static_cast<size_t>(lpi::kArgc[i]));
            const size_t before = engine.TraceLines().size();
            fn(lpi::kArgc[i], slots.empty() ? nullptr : slots.data(), 0, caller, -1);
            ASSERT_EQ(engine.TraceLines().size(), before + 1) << lpi::kNames[i];
            EXPECT_EQ(lastLine().rfind(std::string(lpi::kNames[i]) + "(", 0), 0u) << lastLine();
        }
        FreeLibrary(lib);
    }
    std::string lastLine() const { return engine.TraceLines().empty() ? std::string() : engine.TraceLines().back().what; }
    std::vector<std::string> linesWith(const std::string& part) const {
        std::vector<std::string> out;
        for (const engine::TraceLine& l : engine.TraceLines())
            if (l.what.find(part) != std::string::npos) out.push_back(l.what);
        return out;
    }
};

}  // namespace lpitest
