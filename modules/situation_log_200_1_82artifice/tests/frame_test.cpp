// The course's frame, for the build these tests are compiled for: its factory and table, its
// start values, its entries, attributes and binding, and its set-up on loading.
#include <algorithm>
#include <iterator>

#include "course_fixture.h"
#include "element_test.h"

using namespace course_test;
using qel::lpi::Id;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

TEST_F(Course, TheKindIsReadAtTheBuildsOwnIndexAndAShortTableIsRefused) {
    const int32_t kind = k401 ? 139 : 142;
    const int32_t records = k401 ? 149 : 153;
    EXPECT_EQ(K::kCourseKind, kind);
    EXPECT_EQ(K::kCourseTable, records);
    EXPECT_EQ(e->logic()->GetKid(), Host::id(kind));
    // The other layout's kind index names no element of this build.
    EXPECT_THROW(host.create(kModule, k401 ? 142 : 139, 153, 0, "other"), std::runtime_error);
    EXPECT_THROW(host.Spawn(kModule, Host::GeneratedTable(records - 1), kind, "short", 0), std::runtime_error);
    EXPECT_NO_THROW(host.Spawn(kModule, Host::GeneratedTable(records), kind, "long enough", 0));
}

TEST_F(Course, InitGivesTheBuildsStartValues) {
    const Expected x = Expect();
    EXPECT_EQ(k().rewardPoints.GetDoubleValue(), x.reward);
    EXPECT_EQ(k().timeLimit.GetDoubleValue(), x.timeLimit);
    EXPECT_EQ(k().chronoStart.GetDoubleValue(), -10);
    EXPECT_EQ(k().labelSize.GetDoubleValue(), 40);
    EXPECT_EQ(k().numberSize.GetDoubleValue(), 50);
    EXPECT_EQ(k().fireworkRate7.GetDoubleValue(), k401 ? 2 : 60);
    EXPECT_EQ(k().fireworkRateNow7.GetDoubleValue(), k401 ? 1 : 3);
    EXPECT_EQ(k().closeTarget, QelData(Host::id(84), IDT_KID));
    EXPECT_EQ(k().currentPlace.GetDoubleValue(), 1);
    // The cues start free: a number 0, which SoundCue requires before it plays.
    for (const QelData* cue : {&k().cue1Busy, &k().cue2Busy, &k().cue3Busy, &k().cue4Busy, &k().cue5Busy}) {
        EXPECT_EQ(cue->GetType(), QelData::TYPE_NUMBER);
        EXPECT_EQ(cue->GetDoubleValue(), 0);
    }
#if !COURSE_IS_401
    EXPECT_EQ(k().pointsGoal.GetDoubleValue(), x.goal);
    EXPECT_EQ(k().surpriseKind.GetDoubleValue(), -1);
    EXPECT_EQ(k().basePointsPerEvent.GetDoubleValue(), 1);
#endif
#if COURSE_IS_62_FAMILY
    EXPECT_EQ(k().surpriseDelay.GetDoubleValue(), 0);
#elif !COURSE_IS_401
    EXPECT_EQ(k().surpriseDuration.GetDoubleValue(), 7000);
#endif
}

TEST_F(Course, EveryScriptNeedsASurface) {
    // An outside event without a surface leaves the points of the last one standing; the way
    // back asks for no place.
    k().pointsPerEvent = QelData(-5.0);
    k().targetPlace = QelData(4.0);
    qel::test::ExpectOwnScriptsNeedASurface(host, k());
    EXPECT_EQ(k().pointsPerEvent.GetDoubleValue(), -5);
    EXPECT_EQ(k().targetPlace.GetDoubleValue(), 4);
}

TEST_F(Course, EachEntryAnswersItsKeyAndOnLoadTakesTheBasesKey) {
    const int32_t last = k401 ? 138 : 141;
    EXPECT_EQ(K::kOnLoadPerso, 85);
    EXPECT_EQ(K::kOwnNouveauLieu, last);
    // Go10 and Feu7 of 401 sit where QuestionNext and Feu7 sit in the other builds' order.
#if COURSE_IS_401
    EXPECT_EQ(K::kGo10, 92);
    EXPECT_EQ(K::kFeu7, 133);
#else
    EXPECT_EQ(K::kQuestionNext, 92);
    EXPECT_EQ(K::kFeu7, 122);
    EXPECT_EQ(K::kSurprise, 137);
#endif
    // The key of OnLoad (60) runs this level's OnLoad: the set-up runs again.
    Run(60);
    EXPECT_THAT(Calls(), Contains(::testing::StartsWith("SETCAMERA(")));
}

TEST_F(Course, TheLevelServesItsThirtyNineAttributesTheBasesAmongThem) {
    int32_t count = 0;
    for (int32_t i = 1; i <= e->logic()->GetVariableCount(); ++i) {
        int32_t a = 0;
        QelData v;
        if (e->logic()->GetVariable(i, a, v)) ++count;
    }
    EXPECT_EQ(count, 88 + 39);
    host.Write(*e, aid::AID_4_566, Pile({QelData(5.0)}));
    EXPECT_EQ(k().extraPile8.PileSize(), 1);  // the base's member
    host.Write(*e, aid::AID_CLICK, QelData(3.0));
    EXPECT_EQ(k().AID_CLICK.GetDoubleValue(), 3);
    // The rows after the situations' common ones: each attribute in its own member.
    const std::pair<int32_t, QelData K::*> rows[] = {{aid::AID_1_623, &K::extraValue2},
                                                     {aid::AID_4_559, &K::extraPile1},
                                                     {aid::AID_4_560, &K::extraPile2},
                                                     {aid::AID_4_561, &K::extraPile3},
                                                     {aid::AID_4_567, &K::extraPile9}};
    for (size_t n = 0; n < std::size(rows); ++n) host.Write(*e, rows[n].first, QelData(600.0 + n));
    for (size_t n = 0; n < std::size(rows); ++n) EXPECT_EQ((k().*rows[n].second).GetDoubleValue(), 600.0 + n) << n;
}

TEST_F(Course, TheModuleBindsItsBuildsList) {
    using enum Id;
    std::vector<Id> names;
    switch (kBuild) {
        case COURSE_82ARTIFICE:
            names = {FOGOFF, HIDE, TIME, PILEENTRY, SETCAMERA, STARTANIMTRANSLATE, CALLBACKONEVENT, SETFANTOME,
                     STARTLOGIC, STOPLOGIC, SOUNDSTOP, SOUNDSTART2, DISPLAYLABEL, QELLOGTOASP, DISPLAYNUMBER,
                     ASKQUESTION, FXSETPARAM, SHOW, SETPARENT, STOPANIMPROC, SETPOSITION, STARTANIMSCALE, SETPILEINDEX};
            break;
        case COURSE_X30203FIREWORKS:
            names = {TIME,       PILEENTRY,   SETCAMERA,  STARTANIMTRANSLATE, CALLBACKONEVENT, STARTLOGIC, STOPLOGIC,
                     SOUNDSTOP,  SOUNDSTART2, DISPLAYLABEL, QELLOGTOASP,      DISPLAYNUMBER,   ASKQUESTION, FXSETPARAM,
                     SHOW,       SETPARENT,   STOPANIMPROC, SETPOSITION,      STARTANIMSCALE,  HIDE,       SETPILEINDEX};
            break;
        case COURSE_401:
            names = {TIME,         PILEENTRY,   SETCAMERA,   CALLBACKONEVENT,   SETFANTOME,       STARTLOGIC,
                     STOPLOGIC,    SOUNDSTOP,   SOUNDSTART2, DISPLAYLABEL,      QELLOGTOASP,      DISPLAYNUMBER,
                     ASKQUESTION,  FXSETPARAM,  SHOW,        SETPARENT,         STOPANIMPROC,     SETPOSITION,
                     STARTANIMTRANSLATE, SETCAMVIBRPARAMS, SETPILEINDEX, HIDE};
            break;
        case COURSE_62B:
            names = {FOGOFF,      TIME,        PILEENTRY,    SETCAMERA,    STARTANIMTRANSLATE, CALLBACKONEVENT,
                     SETFANTOME,  STARTLOGIC,  STOPLOGIC,    SOUNDSTOP,    SOUNDSTART2,        DISPLAYLABEL,
                     QELLOGTOASP, DISPLAYNUMBER, ASKQUESTION, FXSETPARAM,  SETPARENT,          STOPANIMPROC,
                     SETPOSITION, FLOOR,       SHOW,         STARTANIMSCALE, HIDE,             SETPILEINDEX};
            break;
        case COURSE_102:
            names = {TIME,        PILEENTRY,   SETCAMERA,    STARTANIMTRANSLATE, CALLBACKONEVENT, SETFANTOME,
                     STARTLOGIC,  STOPLOGIC,   SOUNDSTOP,    SOUNDSTART2,        DISPLAYLABEL,    QELLOGTOASP,
                     DISPLAYNUMBER, ASKQUESTION, FXSETPARAM, STOPANIMPROC,       SETPOSITION,     SETPARENT,
                     FLOOR,       SHOW,        STARTANIMSCALE, HIDE,             SETPILEINDEX};
            break;
        default:
            names = {FOGOFF,      TIME,        PILEENTRY,    SETCAMERA,    STARTANIMTRANSLATE, CALLBACKONEVENT,
                     SETFANTOME,  STARTLOGIC,  STOPLOGIC,    SOUNDSTOP,    SOUNDSTART2,        DISPLAYLABEL,
                     DISPLAYNUMBER, ASKQUESTION, QELLOGTOASP, FXSETPARAM,  SETPARENT,          STOPANIMPROC,
                     SETPOSITION, FLOOR,       SHOW,         STARTANIMSCALE, HIDE,             SETPILEINDEX};
            break;
    }
    const qel::LpiBinding& binding = K::QelLpiBinding();
    EXPECT_EQ(static_cast<int>(names.size()), Expect().bindings);
    EXPECT_THAT(std::vector<Id>(binding.names.begin(), binding.names.end()), ElementsAreArray(names));
    for (Id id : binding.names) EXPECT_NE(binding.Proc(id), nullptr);
}

TEST_F(Course, ACopyAndItsSourceEachFreeWhatTheyOwn) {
    auto* copy = new K(k());
    EXPECT_EQ(copy->GetKid(), k().GetKid());
    EXPECT_EQ(copy->rewardPoints, k().rewardPoints);
    delete copy;
    EXPECT_EQ(k().GetKid(), Host::id(K::kCourseKind));
}

// The set-up on loading, with the activation's calls kept.
class SetUpCourse : public Course {
protected:
    void SetUp() override { Build(true); }
};

TEST_F(SetUpCourse, TheSceneIsSetUpAsTheBuildSays) {
    const std::vector<std::string> calls = Calls();
    auto has = [&](const std::string& c) { return std::find(calls.begin(), calls.end(), c) != calls.end(); };
    auto count = [&](const std::string& name) {
        return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(name + "(", 0) == 0; });
    };
    const bool fog = kBuild == COURSE_82ARTIFICE || kBuild == COURSE_62B || kBuild == COURSE_62 || kBuild == COURSE_62A;
    EXPECT_EQ(has("FOGOFF()"), fog);
    // The ambience hides each light once; the reference set-up hides the third and fourth again,
    // and so do the resets of fireworks 2 and 4 that arm the course.
    const long hides = kBuild == COURSE_82ARTIFICE ? 3 : 1;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "HIDE(@l3)"), hides);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "HIDE(@l4)"), hides);
    const char* camera = k401 ? "SETCAMERA(@o1, 0, 0, 0, @o1, 0, 0, 100, 100, 0, 1, 0, 0)"
                              : "SETCAMERA(@o1, 0, 0, 0, @o1, 0, 0, 100, 0, 0, 2, 0, 0)";
    EXPECT_TRUE(has(camera));
    const int rise = kBuild == COURSE_X30203FIREWORKS ? 1000 : kBuild == COURSE_102 ? 1400 : k401 ? 0 : 3000;
    const std::string move = "STARTANIMTRANSLATE(@o1, 0, " + std::to_string(rise) + ", 0, 15, 10, -1, empty, empty)";
    EXPECT_EQ(std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(move, 0) == 0; }),
              rise != 0);
    EXPECT_EQ(count("CALLBACKONEVENT"), k401 ? 6 : 7);
    EXPECT_TRUE(has("CALLBACKONEVENT(@o34, 0, 1, " + Key(K::kGo1) + ", aid:0x100B5, aid:0x100B7)"));
    EXPECT_TRUE(has("CALLBACKONEVENT(@o30, 0, 1, " + Key(K::kGo2) + ", aid:0x100B5, aid:0x100B7)"));
    EXPECT_EQ(count("SETFANTOME"), kBuild == COURSE_X30203FIREWORKS ? 0 : 34);
    EXPECT_EQ(count("TIME"), kBuild == COURSE_102 ? 3 : 2);  // OnLoad's, the day clock's, and 102's own set-up
    // The course is armed: the chronometer ticks every second from a count of -10.
    EXPECT_TRUE(Pending(K::kChronoAffich));
    EXPECT_EQ(Count(), -10);
    // Place 1 of a fresh element: its objects shown, the transit object hidden, no action sent.
    EXPECT_TRUE(has("SHOW(@s1)"));
    EXPECT_TRUE(has("SHOW(@s2)"));
    EXPECT_FALSE(has("SHOW(@s3)"));
    EXPECT_TRUE(has("HIDE(@transit)"));
    EXPECT_THAT(host.lines("aid:0x301E2"), IsEmpty());  // no AID_ACTION to a place object
}

}  // namespace

namespace {

// The change of place: leaving place 1 for 1000 keeps the place's object and tells it 5; coming
// back keeps nothing of 1000 and tells the object 4.
TEST_F(Course, LeavingAndReenteringPlaceOneTellsItsObject) {
    Object& thing = host.CreateObject("place thing");
    k().ambienceRequester = Obj(thing);
    k().actionRequester = k().localUser;
    k().targetPlace = QelData(1000.0);
    Run(K::kOwnNouveauLieu);
    EXPECT_EQ(thing.attributes[aid::AID_ACTION].GetDoubleValue(), 5);
    EXPECT_EQ(k().currentPlace.GetDoubleValue(), 1000);
    EXPECT_TRUE(qel::IsFree(k().ambienceRequester));
    EXPECT_THAT(CallsOf("ASKQUESTION"), ElementsAre(::testing::StartsWith("ASKQUESTION(30093, ")));  // the way out
    host.ClearTrace();
    k().targetPlace = QelData(1.0);
    Run(K::kRetour);  // the return: place 1 again
    EXPECT_THAT(CallsOf("SETPILEINDEX"), IsEmpty());  // place 1000 keeps nothing
    EXPECT_EQ(thing.attributes[aid::AID_ACTION].GetDoubleValue(), 4);
    EXPECT_EQ(k().ambienceMode.GetDoubleValue(), 3);  // the ambience kept when place 1 was left
    EXPECT_EQ(qel::test::PileNumbers(k().AID_4_557), std::vector<double>{3});
    EXPECT_THAT(Calls(), Contains("SHOW(@transit)"));
    EXPECT_THAT(Calls(), Contains("SETPARENT(@user, @s2)"));
    EXPECT_THAT(Calls(), Contains("HIDE(@transit)"));
    // Another user only changes place for itself: attached at place 1, nothing shown.
    host.ClearTrace();
    k().actionRequester = Obj(thing);
    Run(K::kOwnNouveauLieu);
    EXPECT_THAT(Calls(), ElementsAre("SETPARENT(@place thing, @s2)"));
}

}  // namespace
