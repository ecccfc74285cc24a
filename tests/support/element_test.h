#pragma once
// The frame of a module's test fixture: the host, the element under test and the calls a test
// makes on it, and the checks of a derived level's frame that every module owes in the same
// form. A module's fixture derives from ElementTest with its class and builds its own world:
//
//   class Room : public qel::test::ElementTest<Cmine_room> {
//       void Make() { e = &host.Spawn("mine_room", Host::GeneratedTable(C::kTableShare), C::kKind, "room", 0); ... }
//   };
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "qel/level.h"
#include "qel/lpi_names.h"
#include "qelwin32/win32.h"
#include "testhost.h"

namespace qel::test {

template <class C>
class ElementTest : public ::testing::Test {
protected:
    Host host;
    engine::Element* e = nullptr;

    C& r() { return *static_cast<C*>(e->logic()); }
    // SetValue as the engine makes it; the messages it posts are delivered after.
    void Write(int32_t attribute, const QelData& v) { ASSERT_TRUE(host.Write(*e, attribute, v)) << attribute; }
    // Runs a method by its key, as the engine does, with the values given as its block.
    bool Run(int32_t index, const std::vector<QelData>& args = {}) { return host.RunIndex(*e, index, args); }
    void Advance(int64_t ms) { host.Advance(ms); }
    void Clear() { host.ClearTrace(); }
    // An attribute as the engine reads it (GetValue), whole or as a number.
    QelData Read(int32_t attribute) { return host.read(*e, attribute); }
    double Number(int32_t attribute) { return Read(attribute).GetDoubleValue(); }
    // The element's entry-point calls with their arguments only, their names alone, or those of one name.
    std::vector<std::string> Calls() const { return host.callArgs(e); }
    std::vector<std::string> Names() const { return host.callNames(e); }
    std::vector<std::string> CallsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    // Ends the element's running move or turn that runs `keyIndex` at its end, as the engine does.
    void Finish(int32_t keyIndex) {
        const int32_t handle = host.endingIn(*e, keyIndex);
        ASSERT_NE(handle, 0) << "no move ends in id#" << keyIndex;
        host.Finish(handle);
    }
    bool Pending(int32_t index) const { return host.TimerPending(*e, static_cast<uint32_t>(e->Id(index))); }
    // A new object of the world standing in `parent`: a part of a model, such as one that bears a tracker.
    engine::Object& Part(const std::string& name, engine::Object* parent) {
        engine::Object& o = host.CreateObject(name);
        host.SetParent(o, parent);
        return o;
    }
    void StopTimer(int32_t index) { host.StopTimers(*e, static_cast<uint32_t>(e->Id(index))); }
    // The uses of the module's binding, and the change messages posted since the trace was cleared.
    static int32_t BindingUses() { return C::QelLpiBinding().lpiUseCount; }
    size_t Posts() const { return host.lines("PostLogicMessage").size(); }
    static std::string Key(int32_t index) { return "id#" + std::to_string(index); }
    static double Num(const QelData& v) { return v.GetDoubleValue(); }
    static QelData Pile(const std::vector<QelData>& entries) {
        QelData p;
        p.PileClear();
        for (const QelData& v : entries) p.PileAppend(v);
        return p;
    }
    // A pile of numbers in reading order (named apart from the modules' own Numbers readers).
    static QelData NumberPile(const std::vector<double>& entries) {
        QelData p;
        p.PileClear();
        for (double v : entries) p.PileAppend(QelData(v));
        return p;
    }
    // From now on, each of the element's entry-point calls as "NAME:v", v being what `probe`
    // reads the moment the call returns: the state a script holds around its calls. The probe
    // must not call the engine.
    const std::vector<std::string>& ProbeCalls(std::function<double()> probe) {
        probed_.clear();
        host.SetTraceEcho([this, probe = std::move(probe)](const engine::TraceLine& line) {
            if (line.who != e->label()) return;
            const std::string name = line.what.substr(0, line.what.find('('));
            if (name.empty() || name == line.what ||
                name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") != std::string::npos)
                return;
            std::ostringstream out;
            out << name << ':' << probe();
            probed_.push_back(out.str());
        });
        return probed_;
    }
    // The same with an attribute as the element's own GetValue reads it.
    const std::vector<std::string>& ProbeCalls(int32_t attribute) {
        return ProbeCalls([this, attribute] {
            QelData v;
            r().GetValue(QelData(attribute, IDT_AID), v);
            return v.GetDoubleValue();
        });
    }

private:
    std::vector<std::string> probed_;
};

// The level of class C binds `names` in that order once per library: two elements of the module
// share one binding, the last one destroyed frees it; with one of its names (`missing`, which
// has a variant library without it) missing from the library nothing stays bound and the
// element holds no use to release.
template <class C>
void ExpectBindingOncePerLibrary(Host& host, const std::string& module, int32_t kindIndex, int32_t tableSize,
                                 std::span<const lpi::Id> names, lpi::Id missing = lpi::Id::SETFRICTION) {
    const auto make = [&](const std::string& label) -> engine::Element& {
        return host.Create(module, Host::GeneratedTable(tableSize), Host::id(kindIndex), label);
    };
    LpiBinding& binding = C::QelLpiBinding();
    engine::Element& a = make("a");
    engine::Element& b = make("b");
    EXPECT_THAT(std::vector<lpi::Id>(binding.names.begin(), binding.names.end()), ::testing::ElementsAreArray(names));
    for (lpi::Id id : binding.names) EXPECT_NE(binding.Proc(id), nullptr);
    EXPECT_EQ(binding.lpiUseCount, 2);
    host.Destroy(a);
    EXPECT_EQ(binding.lpiUseCount, 1);
    EXPECT_NE(binding.Proc(names.back()), nullptr);
    host.Destroy(b);
    EXPECT_EQ(binding.lpiUseCount, 0);
    for (lpi::Id id : binding.names) EXPECT_EQ(binding.Proc(id), nullptr);

    const std::string whole = std::getenv("QEL_LIBRARY_PATH");
    SetDllDirectoryA((whole + "/variant-missing-" + lpi::kNames[static_cast<size_t>(missing)]).c_str());
    engine::Element& failed = make("failed");
    SetDllDirectoryA(whole.c_str());
    EXPECT_FALSE(static_cast<C*>(failed.logic())->C::qelLevel_.bound);
    EXPECT_EQ(binding.lpiUseCount, 0);
    engine::Element& good = make("good");
    EXPECT_EQ(binding.lpiUseCount, 1);
    host.Destroy(failed);  // holds no use: the good element's binding stays
    EXPECT_EQ(binding.lpiUseCount, 1);
    EXPECT_NE(binding.Proc(missing), nullptr);
    host.Destroy(good);
}

// Every entry of C's own level answers false, calls nothing and writes none of the level's
// attributes without a surface; nor any other member: the element comes out byte for byte as it
// went in.
template <class C>
void ExpectOwnScriptsNeedASurface(Host& host, C& element) {
    std::vector<QelData> before;
    for (const Attribute<C>& a : C::kLevel.attributes) before.push_back(a.Of(element));
    CSurface* kept = element.surface;
    element.surface = nullptr;
    std::vector<unsigned char> bytes(sizeof(C));
    std::memcpy(bytes.data(), static_cast<const void*>(&element), sizeof(C));
    host.ClearTrace();
    const int32_t first = element.C::qelLevel_.firstLogic;
    const int32_t count = static_cast<int32_t>(C::kLevel.entries.size());
    for (int32_t k = 0; k < count; ++k) {
        EXPECT_FALSE(element.logicEntries[first + k].trampoline(&element, nullptr)) << k;
        EXPECT_EQ(std::memcmp(bytes.data(), static_cast<const void*>(&element), sizeof(C)), 0)
            << "entry " << k << " wrote a member";
        std::memcpy(bytes.data(), static_cast<const void*>(&element), sizeof(C));  // one report per entry
    }
    element.surface = kept;
    EXPECT_THAT(host.calls(), ::testing::IsEmpty());
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_TRUE(C::kLevel.attributes[k].Of(element) == before[k]) << "aid " << C::kLevel.attributes[k].aid;
}

// An attribute change delivered while the element has no surface: what OnValueChanged answers.
template <class C>
bool ChangeWithoutASurface(Host& host, C& element, int32_t aid) {
    _UNIPARAM changed(1);
    changed.values[0] = QelData(aid, IDT_AID);
    CSurface* kept = element.surface;
    element.surface = nullptr;
    host.ClearTrace();
    const bool handled = element.OnValueChanged(&changed);
    element.surface = kept;
    return handled;
}

}  // namespace qel::test
