#pragma once
// The test scene that holds the shared scene routines, driven through the headless engine.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qeltest_scene.h"
#include "testhost.h"

namespace scene_test {

using C = Cqeltest_scene;
using qel::test::Host;

class Scene : public ::testing::Test {
protected:
    Host host;
    qel::engine::Element* e = nullptr;

    void SetUp() override {
        e = &host.create("qeltest_scene", C::kKind, C::kTable);
        host.ClearTrace();
    }
    C& s() { return *static_cast<C*>(e->logic()); }
    // Runs a method by its key, with the values given as its parameter block.
    void Run(int32_t index, const std::vector<QelData>& args = {}) { host.RunIndex(*e, index, args); }
    std::vector<std::string> Calls() const { return host.calls(e); }
    // What a key of this scene's table reads as in the trace.
    static std::string Key(int32_t index) { return "id#" + std::to_string(index); }
    // Runs a method with no surface: it answers false and does nothing.
    bool WithoutSurface(bool (C::*method)(_UNIPARAM*)) {
        CSurface* kept = s().surface;
        s().surface = nullptr;
        const bool result = (s().*method)(nullptr);
        s().surface = kept;
        return result;
    }
};

}  // namespace scene_test
