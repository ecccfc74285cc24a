/*
 * Binds the shared hunt fixtures to one module. Place supplies the module name and the two
 * destination numbers, and the Hunt and LoadedHunt aliases instantiate the fixture templates with
 * it and the class under test. The constants in the namespace repeat Place's values, so tests can
 * use them unqualified.
 */
#pragma once
// The hunt of place 72 on the hunts' test fixture (hunt_fixture_base.h).
#include "Tracker_log_situation_200_1_72chasse.h"
#include "hunt_fixture_base.h"

namespace hunt_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_72chasse;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

struct Place {
    static constexpr const char* kModule = "Tracker_log_situation_200_1_72chasse";
    // A yes to the leave question and a no to the replay question both report the first of these,
    // 7201.
    static constexpr double kDestination1 = 7201, kDestination2 = 7202;
};
inline constexpr int32_t kObjects = qel::test::kHuntObjects;
inline constexpr const char* kModule = Place::kModule;
inline constexpr double kDestination1 = Place::kDestination1, kDestination2 = Place::kDestination2;
using Hunt = qel::test::HuntFixture<C, Place>;
using LoadedHunt = qel::test::LoadedHuntFixture<C, Place>;

}  // namespace hunt_test
