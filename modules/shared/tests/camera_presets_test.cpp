// The camera test and the presets of keys F2 to F6 as a scene holds them with its own members.
#include "camera_presets.h"

#include "scene_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace scene_test;
namespace aid = qel::aid;

namespace {

// Fixture with two engine objects beside the scene: the camera object, which the scene reads as
// cameraObject through AID_1_494, and a mount that carries the player only after Ride(). The
// string helpers below give the calls each step is expected to leave in the trace, so a test
// compares whole sequences, order included.
class Camera : public Scene {
protected:
    qel::engine::Object* camera = nullptr;
    qel::engine::Object* mount = nullptr;

    void SetUp() override {
        Scene::SetUp();
        camera = &host.CreateObject("camera");
        mount = &host.CreateObject("mount");
        host.Write(*e, aid::AID_1_494, qel::test::Obj(*camera));
        // Cleared last, so that Calls() holds nothing from the set-up when a test begins.
        host.ClearTrace();
    }
    // Ride and Walk change only the user's attribute. The routines look at it when they next run,
    // so the change shows no effect until then.
    void Ride() { host.User().attributes[aid::AID_PLAYER_MOUNT] = qel::test::Obj(*mount); }
    void Walk() { host.User().attributes[aid::AID_PLAYER_MOUNT] = qel::NoObject(); }
    // Writes the two state members directly, without running a preset, which also reaches pairs
    // such as (2, 0) and (0, 2) for the table below.
    void State(double preset, double mode) {
        s().preset = QelData(preset);
        s().mode = QelData(mode);
    }
    double Preset() { return s().preset.GetDoubleValue(); }
    double Mode() { return s().mode.GetDoubleValue(); }
    const std::string& User() { return host.User().name; }

    // The calls of each step, as the trace shows them.
    std::string DefaultView() const { return "SETCAMERA(empty, 0, 0, 0, empty, 0, 0, 0, 0.1, 0, 2, 0, 0)"; }
    // `on` is the name of the object that carries the camera: the user on foot, the mount when
    // riding. F4 and F6 send a fourth call for the offsets, F3 does not.
    std::vector<std::string> HungF3(const std::string& on) const {
        return {"SETPARENT(@camera, @" + on + ")", "SETPOSITION(@camera, 5, 0, 140, 25)",
                "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 100, 0, 0, 2, 0.5, 0)"};
    }
    std::vector<std::string> HungF4(const std::string& on) const {
        return {"SETPARENT(@camera, @" + on + ")", "SETPOSITION(@camera, 5, 30, 80, -200)",
                "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, 200, 0.3, 1, 1, 0.5, 0)",
                "SETCAMERAOFFSETS(@camera, 0, 0, 0, empty, 0, 0, 190)"};
    }
    std::vector<std::string> HungF6(const std::string& on) const {
        return {"SETPARENT(@camera, @" + on + ")", "SETPOSITION(@camera, 5, 25, 100, 150)",
                "SETCAMERA(@camera, 0, 0, 0, @camera, 0, 0, -150, 0.1, 1, 1, 0, 0)",
                "SETCAMERAOFFSETS(@camera, 0, 0, 0, empty, 0, 0, -145)"};
    }
};

// ---------------------------------------------------------------- camera test

TEST_F(Camera, TheFirstTestOnFootSendsNothingMountedSendsTheMountedValueOnce) {
    Run(C::kTestCamera);
    EXPECT_THAT(Calls(), IsEmpty());  // 0.4 wanted, 0.4 applied
    EXPECT_EQ(s().wanted.GetDoubleValue(), 0.4);

    // The mounted value 0.8 differs from the applied 0.4, so the first run sends it and records it
    // as applied. The second run finds 0.8 against 0.8 and stays silent.
    Ride();
    Run(C::kTestCamera);
    Run(C::kTestCamera);  // nothing changed: nothing sent
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(0.8)"));
    EXPECT_EQ(s().wanted.GetDoubleValue(), 0.8);
    EXPECT_EQ(s().applied.GetDoubleValue(), 0.8);

    // Back on foot the wanted value is 0.4 again, while 0.8 is applied, so the change is sent in
    // this direction too.
    Walk();
    host.ClearTrace();
    Run(C::kTestCamera);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(0.4)"));
    EXPECT_EQ(s().applied.GetDoubleValue(), 0.4);
}

TEST_F(Camera, AMountThatWasNeverWrittenCountsAsOnFoot) {
    host.User().attributes.erase(aid::AID_PLAYER_MOUNT);
    // With the initial 0.4 the on-foot value would equal the applied one and nothing would be
    // sent. 3 makes the choice visible: a mounted reading would send 0.8 instead.
    s().onFoot = QelData(3.0);
    Run(C::kTestCamera);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(3)"));
}

TEST_F(Camera, RecalCameraAppliesTheWantedValueWhateverWasApplied) {
    s().wanted = QelData(1.25);
    Run(C::kRecalCamera);
    EXPECT_THAT(Calls(), ElementsAre("SETCAMERAPOS(1.25)"));
    // RecalCamera sends without recording: applied stays at 0.4 although 1.25 went out, so a later
    // TestCamera still compares with 0.4.
    EXPECT_EQ(s().applied.GetDoubleValue(), 0.4);
}

// ---------------------------------------------------------------- presets against the state

// Each key from each state (preset, mode): the end state and whether it acted.
struct Press {
    int32_t key;
    double preset, mode;        // before
    double endPreset, endMode;  // after
    std::vector<std::string> calls;
};

// Mode 0 is the default camera, 1 the scene's own hold, 2 a preset in force. The preset codes do
// not follow the key order at the end: F3 is 1, F4 is 2, F5 is 3 and F6 is 4.
TEST_F(Camera, EachKeyFromEachStateMovesAsTheStateTableSays) {
    const std::string u = host.User().name;
    // Takes `a` by value and appends to that copy; it builds the rows where leaving the old preset
    // comes before the new one's calls.
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Changing preset goes through the default first. F5 from (4, 2) sends the default view, then
    // 0.8 because F2 sets that on foot and 0.4 was applied, then F5's own 2. A key whose preset is
    // already in force sends nothing.
    const std::vector<Press> presses = {
        // default (0, 0)
        {C::kCameraF2, 0, 0, 0, 0, {}},
        {C::kCameraF3, 0, 0, 1, 2, HungF3(u)},
        {C::kCameraF4, 0, 0, 2, 2, HungF4(u)},
        {C::kCameraF6, 0, 0, 4, 2, HungF6(u)},
        {C::kCameraF5, 0, 0, 3, 2, {"SETCAMERAPOS(2)"}},
        // a set-up in force
        {C::kCameraF2, 1, 2, 0, 0, {DefaultView(), "SETCAMERAPOS(0.8)"}},
        {C::kCameraF3, 1, 2, 1, 2, {}},
        {C::kCameraF4, 1, 2, 2, 2, join({DefaultView(), "SETCAMERAPOS(0.8)"}, HungF4(u))},
        {C::kCameraF6, 2, 2, 4, 2, join({DefaultView(), "SETCAMERAPOS(0.8)"}, HungF6(u))},
        {C::kCameraF5, 4, 2, 3, 2, {DefaultView(), "SETCAMERAPOS(0.8)", "SETCAMERAPOS(2)"}},
        // F5 in force: leaving it sends no SETCAMERA
        {C::kCameraF2, 3, 2, 0, 0, {"SETCAMERAPOS(0.8)"}},
        {C::kCameraF3, 3, 2, 1, 2, join({"SETCAMERAPOS(0.8)"}, HungF3(u))},
        {C::kCameraF5, 3, 2, 3, 2, {}},
        // the scene holds the camera: nothing
        {C::kCameraF2, 2, 1, 2, 1, {}},
        {C::kCameraF3, 0, 1, 0, 1, {}},
        {C::kCameraF4, 4, 1, 4, 1, {}},
        {C::kCameraF5, 0, 1, 0, 1, {}},
        {C::kCameraF6, 0, 1, 0, 1, {}},
        // F2 needs both the preset mode and a preset
        {C::kCameraF2, 2, 0, 2, 0, {}},
        {C::kCameraF2, 0, 2, 0, 2, {}},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE("key " + std::to_string(p.key) + " from (" + std::to_string(p.preset) + ", " +
                     std::to_string(p.mode) + ")");
        State(p.preset, p.mode);
        // Presets overwrite these distances, so each row must start from the same ones. If a row
        // left 0.8 applied, the next F2 would find nothing to send and its expected
        // SETCAMERAPOS(0.8) would be missing.
        s().applied = QelData(0.4);
        s().onFoot = QelData(0.4);
        s().mounted = QelData(0.8);
        host.ClearTrace();
        Run(p.key);
        EXPECT_EQ(Preset(), p.endPreset);
        EXPECT_EQ(Mode(), p.endMode);
        EXPECT_EQ(Calls(), p.calls);
    }
}

// F2 does not bring back the scene's initial distances (0.4 on foot, 0.8 mounted); it sets its own
// pair, 0.8 on foot and 0.4 mounted.
TEST_F(Camera, TheDistancePresetsSetTheirValuesMountedThenOnFoot) {
    Run(C::kCameraF5);
    EXPECT_EQ(s().mounted.GetDoubleValue(), 1.0);
    EXPECT_EQ(s().onFoot.GetDoubleValue(), 2.0);
    Run(C::kCameraF2);
    EXPECT_EQ(s().mounted.GetDoubleValue(), 0.4);
    EXPECT_EQ(s().onFoot.GetDoubleValue(), 0.8);
}

TEST_F(Camera, AMountedPlayerGetsTheCameraOnTheMountAndTheMountedValues) {
    Ride();
    Run(C::kCameraF6);
    // The holder is the object the camera was hung on, compared by its SITID: the mount here, and
    // the user once F3 has run on foot.
    EXPECT_EQ(s().holder.GetSITID(), mount->sit);
    Run(C::kCameraF5);  // through F2: mounted 0.4 (applied 0.4), then mounted 1
    EXPECT_EQ(Calls(), (std::vector<std::string>{HungF6("mount")[0], HungF6("mount")[1], HungF6("mount")[2],
                                                 HungF6("mount")[3], DefaultView(), "SETCAMERAPOS(1)"}));
    // F5 left 1 applied, so the on-foot 0.8 that F2 sets is a change and goes out before F3 hangs
    // the camera on the user.
    Walk();
    host.ClearTrace();
    Run(C::kCameraF3);  // through F2 (no SETCAMERA after F5), on foot 0.8
    EXPECT_EQ(s().holder.GetSITID(), host.User().sit);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"SETCAMERAPOS(0.8)", HungF3(User())[0], HungF3(User())[1], HungF3(User())[2]}));
}

TEST_F(Camera, KeysRunTheirPresetsOnceBound) {
    // The engine runs a preset by its key, as a bound function key does.
    host.keyBindings[114] = {e, static_cast<uint32_t>(Host::id(C::kCameraF3))};
    // The binding names the scene element and the index of CameraF3, so this also covers the way
    // from a key press through the scene's entry table.
    ASSERT_TRUE(host.PressKey(114));
    EXPECT_EQ(Preset(), 1.0);
    EXPECT_EQ(Mode(), 2.0);
}

// ---------------------------------------------------------------- reset after the scene's camera work

TEST_F(Camera, RepositionneCamRunsTheKeptPresetStraightAway) {
    // A preset already in force is run again: (1, 2) sends F3's calls, where CameraF3 alone would
    // send none, so the preset code has to be cleared before the run. The code chooses by its
    // whole part, 2.9 giving F4, and 5 matches no preset and ends at 0.
    const struct {
        double preset, mode;
        double endPreset, endMode;
        std::vector<std::string> calls;
    } cases[] = {
        {0, 0, 0, 0, {}},
        {2, 0, 2, 2, HungF4(host.User().name)},  // no pass through CameraF2
        {1, 2, 1, 2, HungF3(host.User().name)},
        {3, 0, 3, 2, {"SETCAMERAPOS(2)"}},
        {4, 1, 0, 1, {}},  // the scene still holds the camera: the preset refuses, the code is gone
        {5, 0, 0, 0, {}},
        {2.9, 0, 2, 2, HungF4(host.User().name)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        State(c.preset, c.mode);
        // The row with preset 3 leaves 2 as both the on-foot and the applied distance. The mounted
        // value needs no reset, since the player walks throughout.
        s().applied = QelData(0.4);
        s().onFoot = QelData(0.4);
        host.ClearTrace();
        Run(C::kRepositionneCam);
        // The kept value is the code as it stood before the run, fraction included: 2.9 stays 2.9
        // although preset 2 ran.
        EXPECT_EQ(s().kept.GetDoubleValue(), c.preset);
        EXPECT_EQ(Preset(), c.endPreset);
        EXPECT_EQ(Mode(), c.endMode);
        EXPECT_EQ(Calls(), c.calls);
    }
}

TEST_F(Camera, TheScenesCameraWorkEndsThePresetAndGivesItBackAfterwards) {
    Run(C::kCameraF4);
    host.ClearTrace();
    // Taking the camera undoes F4 just as CameraF2 does, but the code 2 must still be in `preset`
    // afterwards: the give-back is handed savedMode and no savedPreset.
    Run(C::kPrendCamera);
    EXPECT_EQ(Calls(), (std::vector<std::string>{DefaultView(), "SETCAMERAPOS(0.8)"}));
    EXPECT_EQ(Mode(), 1.0);
    EXPECT_EQ(Preset(), 2.0);  // kept for the give-back
    EXPECT_EQ(s().savedMode.GetDoubleValue(), 2.0);
    EXPECT_EQ(s().savedPreset.GetDoubleValue(), 2.0);

    Run(C::kCameraF3);  // presets refuse while the scene holds the camera
    EXPECT_EQ(Preset(), 2.0);

    host.ClearTrace();
    // F4 is hung again without a default view before it, because that was already sent when the
    // scene took the camera.
    Run(C::kRendCamera);
    EXPECT_EQ(Calls(), HungF4(host.User().name));
    EXPECT_EQ(Mode(), 2.0);
    EXPECT_EQ(Preset(), 2.0);
}

TEST_F(Camera, CameraWorkFromTheDefaultCameraGivesTheDefaultBack) {
    // With no preset in force there is nothing to undo, so only the mode moves, from 0 to 1 and
    // back to the saved 0.
    Run(C::kPrendCamera);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Mode(), 1.0);
    Run(C::kRendCamera);
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Mode(), 0.0);
    EXPECT_EQ(Preset(), 0.0);
}

TEST_F(Camera, WithoutASurfaceEachAnswersFalseAndChangesNothing) {
    // From (2, 2) a CameraF2 with a surface would change both members and send calls, so unchanged
    // values show that the surface check stops it first.
    State(2, 2);
    for (auto m : {&C::CameraF2, &C::CameraF3, &C::CameraF4, &C::CameraF5, &C::CameraF6, &C::TestCamera,
                   &C::RecalCamera, &C::RepositionneCam})
        EXPECT_FALSE(WithoutSurface(m));
    EXPECT_EQ(Preset(), 2.0);
    EXPECT_EQ(Mode(), 2.0);
    EXPECT_THAT(Calls(), IsEmpty());
}

}  // namespace
