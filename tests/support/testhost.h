#pragma once
// Drives modules through the headless engine exactly as the engine would, for tests.
#include <initializer_list>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "qel/binding.h"
#include "qel/engine/engine.h"

namespace qel::test {

class Host : public engine::Engine {
public:
    // Modules come from QEL_LIBRARY_PATH (set by ctest), else from the test program's own build.
    Host();

    // Factory, Init with a generated table of `tableSize` records, EnableNotify, Activate(flags).
    engine::Element& create(const std::string& module, int32_t kidIndex, int32_t tableSize, int32_t flags = 7,
                            const std::string& label = {});
    // The identifier the generated table holds at an index.
    static int32_t id(int32_t index) { return kGeneratedBase + index; }

    // The entry-point calls of the trace, as "NAME(args) → results", optionally of one element only.
    std::vector<std::string> calls(const engine::Element* who = nullptr) const;
    // The names of those calls alone, and the calls with their arguments only (what came back and the
    // engine's notes cut off).
    std::vector<std::string> callNames(const engine::Element* who = nullptr) const;
    std::vector<std::string> callArgs(const engine::Element* who = nullptr) const;
    // Trace lines whose text contains `part`.
    std::vector<std::string> lines(const std::string& part) const;
    // The element's calls of one entry point, and whether any call of the element contains `text`.
    std::vector<std::string> callsOf(const engine::Element& who, const std::string& name) const;
    // The same calls with their arguments only, as callArgs gives them.
    std::vector<std::string> callArgsOf(const engine::Element& who, const std::string& name) const;
    // The handles the engine gave back in those calls ("" where a call gave none), as the trace shows them.
    std::vector<std::string> returnedOf(const engine::Element& who, const std::string& name) const;
    bool called(const engine::Element& who, const std::string& text) const;
    // When the engine ran the method whose key is at that index of the element's table.
    std::vector<int64_t> runTimes(const engine::Element& e, int32_t index) const;
    // The handle of the element's last running activity that runs that method at its end; 0: none.
    int32_t endingIn(const engine::Element& e, int32_t index) const;
    // Whether a timed run of the method whose key is at that index of a generated table is pending.
    bool pending(engine::Element& e, int32_t index) const { return TimerPending(e, static_cast<uint32_t>(id(index))); }

    // An attribute as the engine reads it (GetValue).
    QelData read(engine::Element& e, int32_t aid);

    // The entry-point binding of a module library the test program does not link (a build of a
    // shared source that it drives by name), found through the class the library exports:
    // C<module>::QelLpiBinding(). Loads the module; throws when the library has no such class.
    LpiBinding& bindingOf(const std::string& module);
};

// A pile whose entries read in the order given (entry 1 first).
QelData Pile(std::initializer_list<QelData> entries);
// An object of the world as a value, and the method key at an index of a generated table.
inline QelData Obj(const engine::Object& o) { return QelData(o.sit); }
inline QelData Kid(int32_t index) { return QelData(Host::id(index), IDT_KID); }

// The place of a member among the QelData members of a class level that begins with `first`.
inline long Place(const QelData& first, const QelData& member) {
    return (reinterpret_cast<const char*>(&member) - reinterpret_cast<const char*>(&first)) /
           static_cast<long>(sizeof(QelData));
}

// Start values that must be numbers, not left empty (which reads 0 as well); a failure names the
// member by its place from `first`.
struct StartNumber {
    const QelData& member;
    double value;
};
void ExpectStartNumbers(const QelData& first, std::initializer_list<StartNumber> rows);
// Members that all start at one number.
void ExpectStartNumbers(const QelData& first, std::initializer_list<const QelData*> members, double value);

// A call as the trace shows it, each % standing for one argument whatever it holds, each ? for one
// argument that holds something (not empty) and each * for any text:
// Like("STARTANIMROTATE(@o1, 0, 1, 0, 90, %, empty)"), Like("STARTSOUND(@o2, ?)"), Like("CHECKPILE(*)").
::testing::Matcher<const std::string&> Like(const std::string& pattern);

// A pile's entries in reading order (entry 1 first) as texts or numbers.
std::vector<std::string> PileTexts(const QelData& pile);
std::vector<double> PileNumbers(const QelData& pile);

// A seed of a module library's generator (qel::Random15) whose next draws are these numbers (0
// to 32767) in this order, found by running the generator's rule backwards: seeding a module's
// generator with it (Cmine::QelRandom().Seed(...)) pins the draws its scripts make. Any two
// draws can be pinned, a third seldom: throws when no state gives them.
uint32_t SeedForDraws(std::initializer_list<int32_t> values);

}  // namespace qel::test
