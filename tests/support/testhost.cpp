/*
 * Runs modules in the engine and turns its trace into lists a test can compare. The trace is the
 * shared state: the call readers keep the lines shaped like entry-point calls, and the narrower
 * ones filter or trim what calls() or callArgs() returns. Like() matches such a line against a
 * pattern. Apart from the trace, the code finds a library's binding by its symbol name, unpacks
 * piles, checks start values and works out generator seeds by running one step backwards.
 */
#include "testhost.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "qelwin32/win32.h"

namespace qel::test {

namespace {
// A test program run by hand, without the QEL_LIBRARY_PATH that ctest sets, loads this build's own
// modules: set before main, so that every reader of the variable (the host, the frame checks, the
// tests' own variant folders) finds the same folder.
[[maybe_unused]] const bool kLibraryPathKnown = ::setenv("QEL_LIBRARY_PATH", QEL_BUILD_LIBRARY_DIR, 0) == 0;
}  // namespace

Host::Host() {
    // Read anew for each Host, so a changed variable takes effect at the next construction; the
    // current directory serves only when it is unset.
    const char* dir = std::getenv("QEL_LIBRARY_PATH");
    SetModuleDirectory(dir ? dir : ".");
}

engine::Element& Host::create(const std::string& module, int32_t kidIndex, int32_t tableSize, int32_t flags,
                              const std::string& label) {
    // Spawn takes the label before the flags, the reverse of this method's own order.
    return Spawn(module, GeneratedTable(tableSize), kidIndex, label, flags);
}

namespace {
bool IsCall(const std::string& what) {
    // Entry-point lines begin with an upper-case name and its argument list.
    if (what.empty() || what[0] < 'A' || what[0] > 'Z') return false;
    // Lower case before the bracket rules a line out: "SHOW3DLABELS(1, 1)" is a call,
    // "ExecuteMethode(id#41)" fails at its second letter. Text without a bracket is no call
    // either.
    for (char c : what) {
        if (c == '(') return true;
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return false;
}
}  // namespace

std::vector<std::string> Host::calls(const engine::Element* who) const {
    std::vector<std::string> out;
    for (const engine::TraceLine& l : TraceLines())
        if (IsCall(l.what) && (!who || l.who == who->label())) out.push_back(l.what);
    return out;
}

std::vector<std::string> Host::callNames(const engine::Element* who) const {
    std::vector<std::string> out;
    for (const std::string& c : calls(who)) out.push_back(c.substr(0, c.find('(')));
    return out;
}

std::vector<std::string> Host::callArgs(const engine::Element* who) const {
    std::vector<std::string> out;
    // Cuts at whichever comes first, the arrow before the results or the two spaces and bracket
    // before a note. With neither, both finds give npos and the whole line stays.
    for (const std::string& c : calls(who)) out.push_back(c.substr(0, std::min(c.find(" \u2192"), c.find("  ("))));
    return out;
}

std::vector<int64_t> Host::runTimes(const engine::Element& e, int32_t index) const {
    std::vector<int64_t> out;
    const std::string run = "ExecuteMethode(" + Describe(QelData(e.Id(index), IDT_KID), &e);
    for (const engine::TraceLine& l : TraceLines())
        if (l.who == e.label() && (l.what.rfind(run + ")", 0) == 0 || l.what.rfind(run + ",", 0) == 0))
            out.push_back(l.t);
    return out;
}

int32_t Host::endingIn(const engine::Element& e, int32_t index) const {
    int32_t found = 0;
    for (const auto& [handle, a] : activities)
        if (a.element == &e && a.endKey && *a.endKey == static_cast<uint32_t>(e.Id(index))) found = handle;
    return found;
}

namespace {
// One argument of a call as the trace writes it: the text up to the next ", " or the closing bracket.
bool IsArgumentEnd(char c) { return c == ',' || c == ')'; }

// Matches the whole text, not a part of it: a pattern ending in ")" fails on a line that still
// carries results, unless a * follows.
bool Glob(std::string_view pattern, std::string_view text) {
    if (pattern.empty()) return text.empty();
    const char p = pattern.front();
    if (p == '*') {
        for (size_t n = 0; n <= text.size(); ++n)
            if (Glob(pattern.substr(1), text.substr(n))) return true;
        return false;
    }
    if (p == '%' || p == '?') {
        // Leaves only by a return. Each length is tried before the stop test, so the full argument
        // up to its comma or bracket gets its chance. For "STARTSOUND(@o2, ?)" on "STARTSOUND(@o2,
        // empty)", length 5 is refused as "empty" and the next character ends the search.
        for (size_t n = 0;; ++n) {
            const std::string_view arg = text.substr(0, n);
            if ((p == '%' || (!arg.empty() && arg != "empty")) && Glob(pattern.substr(1), text.substr(n))) return true;
            if (n == text.size() || IsArgumentEnd(text[n])) return false;
        }
    }
    return !text.empty() && text.front() == p && Glob(pattern.substr(1), text.substr(1));
}

class LikeMatcher : public ::testing::MatcherInterface<const std::string&> {
public:
    explicit LikeMatcher(std::string pattern) : pattern_(std::move(pattern)) {}
    bool MatchAndExplain(const std::string& text, ::testing::MatchResultListener*) const override {
        return Glob(pattern_, text);
    }
    void DescribeTo(std::ostream* os) const override { *os << "is like \"" << pattern_ << "\""; }
    void DescribeNegationTo(std::ostream* os) const override { *os << "is not like \"" << pattern_ << "\""; }

private:
    std::string pattern_;
};
}  // namespace

::testing::Matcher<const std::string&> Like(const std::string& pattern) {
    return ::testing::MakeMatcher(new LikeMatcher(pattern));
}

std::vector<std::string> Host::lines(const std::string& part) const {
    std::vector<std::string> out;
    for (const engine::TraceLine& l : TraceLines())
        if (l.what.find(part) != std::string::npos) out.push_back(l.what);
    return out;
}

std::vector<std::string> Host::callsOf(const engine::Element& who, const std::string& name) const {
    std::vector<std::string> out;
    for (const std::string& c : calls(&who))
        if (c.compare(0, name.size() + 1, name + "(") == 0) out.push_back(c);
    return out;
}

std::vector<std::string> Host::callArgsOf(const engine::Element& who, const std::string& name) const {
    std::vector<std::string> out;
    for (const std::string& c : callArgs(&who))
        if (c.compare(0, name.size() + 1, name + "(") == 0) out.push_back(c);
    return out;
}

std::vector<std::string> Host::returnedOf(const engine::Element& who, const std::string& name) const {
    std::vector<std::string> out;
    for (const std::string& c : callsOf(who, name)) {
        const size_t at = c.rfind("]=");
        // A call without a handle still adds an entry, which keeps the result in step with
        // callsOf(), index for index.
        out.push_back(at == std::string::npos ? "" : c.substr(at + 2));
    }
    return out;
}

bool Host::called(const engine::Element& who, const std::string& text) const {
    for (const std::string& c : calls(&who))
        if (c.find(text) != std::string::npos) return true;
    return false;
}

QelData Host::read(engine::Element& e, int32_t aid) {
    QelData v;
    if (!Read(e, aid, v)) throw std::runtime_error("no level serves attribute " + std::to_string(aid));
    return v;
}

LpiBinding& Host::bindingOf(const std::string& module) {
    LoadModule(module);
    // The static member function of the class the build names C<module>, as the compiler names it.
    const std::string className = "C" + module;
    // Itanium C++ mangling: each name is preceded by its length, and "v" means no parameters.
    // Module mine_room gives _ZN10Cmine_room13QelLpiBindingEv. The return type is not encoded, so
    // the cast below must be kept equal to the real signature by hand.
    const std::string symbol = "_ZN" + std::to_string(className.size()) + className + "13QelLpiBindingEv";
    HMODULE lib = LoadLibraryA((ModuleDirectory() + "/" + module + ".dll").c_str());
    auto accessor = lib ? reinterpret_cast<LpiBinding& (*)()>(GetProcAddress(lib, symbol.c_str())) : nullptr;
    if (lib) FreeLibrary(lib);  // the engine keeps its own reference
    // Reached both when the library did not load and when it lacks the symbol.
    if (!accessor) throw std::runtime_error("module '" + module + "' exports no class " + className);
    return accessor();
}

QelData Pile(std::initializer_list<QelData> entries) {
    QelData p;
    p.PileClear();
    for (const QelData& v : entries) p.PileAppend(v);
    return p;
}

std::vector<std::string> PileTexts(const QelData& pile) {
    std::vector<std::string> out;
    // Pile positions count from 1, so the size itself is the last valid one.
    for (int32_t i = 1; i <= pile.PileSize(); ++i) out.push_back(pile.PileAt(i)->GetText());
    return out;
}

std::vector<double> PileNumbers(const QelData& pile) {
    std::vector<double> out;
    for (int32_t i = 1; i <= pile.PileSize(); ++i) out.push_back(pile.PileAt(i)->GetDoubleValue());
    return out;
}

namespace {
// The generator's rule: state := state × A + B, the draw is bits 16 to 30 of the new state.
constexpr uint32_t kRandomA = 1103515245u, kRandomB = 12345u;
// An odd number is its own inverse modulo 8, so the start is right in 3 bits. Each step doubles
// that: 6, 12, 24, 48, which covers 32 bits by the fourth.
constexpr uint32_t Inverse(uint32_t a) {  // of an odd number modulo 2^32, by Newton's steps
    uint32_t x = a;
    for (int i = 0; i < 5; ++i) x *= 2u - a * x;
    return x;
}
static_assert(Inverse(kRandomA) * kRandomA == 1u);
}  // namespace

uint32_t SeedForDraws(std::initializer_list<int32_t> values) {
    if (values.size() == 0) return 1;
    const int32_t first = *values.begin();
    // Only the first value is range-checked, as it is shifted into the state. A later one out of
    // range matches no state and ends in the throw at the bottom.
    if (first < 0 || first > 32767) throw std::invalid_argument("a draw is 0 to 32767");
    // Every state after the first step that gives the first draw: bit 31 and bits 0 to 15 are free.
    for (uint32_t free = 0; free < (1u << 17); ++free) {
        // Bit 16 of the counter becomes bit 31, its low half bits 0 to 15. With first 16384 and
        // free 0x10003 the state is 0xC0000003.
        const uint32_t after = ((free >> 16) << 31) | (static_cast<uint32_t>(first) << 16) | (free & 0xFFFFu);
        uint32_t state = after;
        bool gives = true;
        // With a single value this loop does not run, and the first candidate is taken.
        for (auto it = values.begin() + 1; it != values.end() && gives; ++it) {
            state = state * kRandomA + kRandomB;
            gives = static_cast<int32_t>((state >> 16) & 0x7FFFu) == *it;
        }
        // Undoes one step, after = seed × A + B, so that the generator's first step lands on this
        // state. Unsigned wrap-around makes the subtraction valid even when after is below B.
        if (gives) return (after - kRandomB) * Inverse(kRandomA);
    }
    throw std::invalid_argument("no state of the generator gives these draws");
}

void ExpectStartNumbers(const QelData& first, std::initializer_list<StartNumber> rows) {
    for (const StartNumber& row : rows) {
        EXPECT_EQ(row.member.GetType(), QelData::TYPE_NUMBER) << "member at place " << Place(first, row.member);
        EXPECT_EQ(row.member.GetDoubleValue(), row.value) << "member at place " << Place(first, row.member);
    }
}

void ExpectStartNumbers(const QelData& first, std::initializer_list<const QelData*> members, double value) {
    // One row per call, with first passed on so that a failure still names the member's place in
    // the whole level.
    for (const QelData* m : members) ExpectStartNumbers(first, {{*m, value}});
}

}  // namespace qel::test
