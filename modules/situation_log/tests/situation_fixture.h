#pragma once
// Drives a situation element through the headless engine, as the engine does.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "situation_log.h"
#include "testhost.h"

namespace situation_test {

using C = Csituation_log;
using qel::test::Host;

inline QelData Aid(int32_t aid) { return QelData(aid, IDT_AID); }
inline QelData Kid(int32_t index) { return QelData(Host::id(index), IDT_KID); }
inline QelData NoObject() { return QelData(SITID()); }
inline QelData NoId() { return QelData(-1, IDT_KID); }

// A pile in reading order, built with AddPile as the world would fill it.
inline QelData Pile(const std::vector<QelData>& entries) {
    QelData p;
    p.PileClear();
    for (const QelData& v : entries) p.PileAppend(v);
    return p;
}
inline QelData Numbers(const std::vector<double>& entries) {
    std::vector<QelData> v(entries.begin(), entries.end());
    return Pile(v);
}

class Situation : public ::testing::Test {
protected:
    // Flags 0: built and initialised only; 6: activated as the engine starts a situation.
    qel::engine::Element& Make(int32_t flags = 6, int32_t tableSize = C::kTableSize) {
        e_ = &host.create("situation_log", C::kKind, tableSize, flags, "situation");
        return *e_;
    }
    C& s() { return *static_cast<C*>(e_->logic()); }
    qel::engine::Element& e() { return *e_; }
    // Runs a script method by its identifier index, as the engine does.
    bool Run(int32_t index, const std::vector<QelData>& args = {}) { return host.RunIndex(*e_, index, args); }
    std::vector<std::string> Calls() { return host.calls(e_); }
    std::vector<std::string> Names() { return host.callNames(e_); }
    // Calls whose text starts with a name.
    std::vector<std::string> CallsOf(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    void Clear() { host.ClearTrace(); }

    Host host;
    qel::engine::Element* e_ = nullptr;
};

}  // namespace situation_test
