// The Pibuo's frame on the animal base, for the build these tests are compiled for; the last
// case checks that the three builds behave alike.
#include <map>

#include "pibuo_fixture.h"

namespace pibuo_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Adds nothing to PibuoTest; the name groups the cases, and each makes the Pibuo it needs.
class Frame : public PibuoTest {};

TEST_F(Frame, CountsKindAndTypeStandOverTheBase) {
    P& p = As(MakePibuo());
    // The Pibuo's entries follow the base's: 186 - 151 = 35 scripts, the number the last loop here
    // goes through, and 316 - 187 = 129 variables.
    EXPECT_EQ(p.qelLevel_.firstLogic, 151);
    EXPECT_EQ(p.logicCount, 186);
    EXPECT_EQ(p.qelLevel_.firstVariable, 187);
    EXPECT_EQ(p.variableCount, 316);
    EXPECT_EQ(p.GetKid(), Host::id(470));
    EXPECT_EQ(p.GetType(), qel::LOGICTYPE_DERIVED);
    // Creation fails for an index that is not the Pibuo's kind, and for a table one entry short:
    // 478 is enough, as the last test of this file shows, 477 is not.
    EXPECT_THROW(host.Create(kModule, Host::GeneratedTable(478), Host::id(490)), std::runtime_error);
    EXPECT_THROW(host.Spawn(kModule, Host::GeneratedTable(477), P::kKind, "short", 0), std::runtime_error);
    const T_LOGICENTRY* own = p.logicEntries + p.qelLevel_.firstLogic;
    // Positions count from the Pibuo's first script. Its own keys run on in order, broken by three
    // of the base's: 138 at 15, 144 at 17 and 141 at 32. Those three put the Pibuo's handlers in
    // the base's place. So 454 stands at 18 and 467, thirteen further, at 31.
    const std::map<int, int32_t> keys = {{0, 438}, {14, 452}, {15, 138}, {16, 453}, {17, 144},
                                         {18, 454}, {31, 467}, {32, 141}, {33, 468}, {34, 469}};
    for (const auto& [entry, index] : keys) EXPECT_EQ(own[entry].key, static_cast<uint32_t>(Host::id(index))) << entry;
    // No entry carries a period, so the table starts no script by itself; the timers come from
    // calls such as those activation makes.
    for (int k = 0; k < 35; ++k) EXPECT_TRUE(own[k].period == 0 && own[k].ref.IsEmpty() && own[k].timerArg == 0) << k;
}

// The base's change, event and load keys run the Pibuo's handlers; the event handler keeps the
// base creature's reactions before its own gravity step.
TEST_F(Frame, BaseHandlerKeysReachThePibuo) {
    Element& e = MakePibuo();
    P& p = As(e);
    p.AID_1_306 = N(1);
    host.ClearTrace();
    // A change of AID_3_40 to 1 is a request for a cry, which is met only because the Pibuo was
    // marked as ridden above.
    Run(e, 138, {qel::Aid(aid::AID_3_40), N(1)});
    EXPECT_TRUE(Called(e, "STARTDIRE("));  // the cry
    p.gravityValue = N(450);
    p.AID_1_321 = N(0);
    host.ClearTrace();
    Run(e, 144, {N(0), N(0), N(1), N(0)});
    // No dust system is set and the measure is 0, so the base's rule sends rate 0 to an empty
    // target. The gravity call coming second shows that the base's part runs first.
    EXPECT_THAT(Calls(e), ElementsAre("FXSETPARAM(empty, 0, 0, -999, -999, -999)", "SETGRAVITY(@pibuo, 450)"));
    host.ClearTrace();
    Run(e, 141);
    EXPECT_THAT(host.callNames(&e), ElementsAre("GETBOUNDINGBOX", "SETBOUNDINGBOX"));
}

TEST_F(Frame, EmptiedMindMethodsRunByEitherKey) {
    Element& e = MakePibuo();
    using B = Canimal_log;
    // The first six are the base's keys and the rest the Pibuo's own. Each must be found and run,
    // yet call nothing. The casts give the list a single element type, without which the loop
    // would not compile.
    for (int32_t index : {int32_t{B::kdialoguemngr}, int32_t{B::kattitudebase}, int32_t{B::kAttitudeTourner},
                          int32_t{B::kAttitudeForte}, int32_t{B::kattitudeanim}, int32_t{B::kEvolutionInterne}, 438,
                          439, 458, 459, 460, 461, 462, 463}) {
        host.ClearTrace();
        EXPECT_TRUE(host.RunIndex(e, index)) << index;
        EXPECT_THAT(Calls(e), IsEmpty()) << index;
    }
    // Without a surface every script refuses: no call, no draw, no member written, even where the
    // members would let it go on (ridden, a face and a head animation running, a saved state).
    P& p = As(e);
    p.attackCount = N(2);
    p.targetCount = N(3);
    p.AID_1_306 = N(0);
    p.faceAnimHandle = N(33);
    p.headAnimHandle = N(34);
    p.AID_3_200 = N(1);
    p.AID_3_40 = N(1);
    p.AID_SAVE_PILE = Pile({N(71), N(72), N(73), N(74), N(75), N(76), N(77)});
    // Describes each member of both levels, from the first to the last named here, so that one
    // comparison catches any write. It walks the members as if they were an array, which holds
    // only while they lie side by side in the order MembersKeepTheirPlaces checks.
    const auto members = [&] {
        std::vector<std::string> all;
        const QelData* base = &p.AID_2_305;
        for (long k = 0; k <= qel::test::Place(p.AID_2_305, p.matrixChoice); ++k)
            all.push_back(host.Describe(base[k], &e));
        const QelData* own = &p.AID_1_474;
        for (long k = 0; k <= qel::test::Place(p.AID_1_474, p.saved110[3]); ++k)
            all.push_back(host.Describe(own[k], &e));
        return all;
    };
    const std::vector<std::string> before = members();
    // The two handlers get full parameters that ask for something, an attack and a gravity phase,
    // so that a refusal cannot be put down to missing input.
    _UNIPARAM change(2);
    change.values[0] = qel::Aid(aid::AID_3_200);
    change.values[1] = N(1);
    _UNIPARAM event(4);
    event.values[2] = N(1);
    // Static, so that the lambda given to Cry can count without capturing. A static keeps its
    // value if the test is repeated in one process, hence the reset on the next line.
    static int draws;
    draws = 0;
    host.ClearTrace();
    // Taken away only for the calls below and put back before the trace is read.
    e.logic()->surface = nullptr;
    for (auto m : {&P::dialoguemngr, &P::LogicActivatePerso, &P::OnLoadPerso, &P::LogicActivate, &P::CriPibuo,
                   &P::RAZcoup, &P::SecouerLaCamera, &P::debloqueJoueur, &P::JouerSonAttaque, &P::StopParticule,
                   &P::TesterAttaque, &P::NePasEffectuerAttaque, &P::ChutePibuo, &P::MontrePibuo,
                   &P::ControleRetourPibuo, &P::InitParticule, &P::AttaquePibuo, &P::lancerAttaque,
                   &P::DeclencherFumee, &P::StopParticuleExplosion, &P::effectuerAttaque, &P::Gerervrbl_plusieurs,
                   &P::MettrePibuoSurLeCul, &P::PasCollisionPibuo, &P::LeveTete, &P::finiExpression, &P::OnLoad,
                   &P::OnSave})
        EXPECT_FALSE((p.*m)(nullptr));
    EXPECT_FALSE(p.OnValueChanged(&change));
    EXPECT_FALSE(p.OnEvent(&event));
    EXPECT_FALSE(p.Cry([] { return ++draws, 50.0; }));
    e.logic()->surface = &e;
    EXPECT_THAT(Calls(e), IsEmpty());
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(members(), before);
    EXPECT_EQ(p.attackCount.GetDoubleValue(), 2);  // no reset without a surface
    EXPECT_EQ(p.targetCount.GetDoubleValue(), 3);
}

// Init's numbers reach the engine: two systems' saved parameters in a restore made before
// activation, the saved state in the pile an activation fills.
TEST_F(Frame, InitsNumbersShowInTheFirstRestoresAndTheSavedState) {
    Element& e = MakePibuo();
    P& p = As(e);
    Ghosts({Obj(Ghost("ghost", 100))});
    // Set by hand, since the activation has not run yet.
    p.tracker66 = Obj(*host.FindObject("pibuo.t66"));
    host.ClearTrace();
    Run(e, P::klancerAttaque);  // 66 silenced, 65 and 110 restored
    // In order: system 66 silenced, 65 restored from saved parameters that Init set to 0, and 110
    // restored from parameters that are still empty. The targets are empty because no activation
    // has looked the systems up.
    EXPECT_THAT(Calls(e, "FXSETPARAM"),
                ElementsAre("FXSETPARAM(empty, 0, 0, 0, 0, 0)", "FXSETPARAM(empty, 0, 0, 0, 0, 0)",
                            "FXSETPARAM(empty, 0, empty, empty, empty, empty)"));
    host.ClearTrace();
    Run(e, P::kAttaquePibuo);  // 66 restored
    EXPECT_EQ(Calls(e, "FXSETPARAM").back(), "FXSETPARAM(empty, 0, 0, 0, 0, 0)");
    // The activation appends the seven values as Init left them, so zeros here mean that Init gave
    // each of them a number and left none empty.
    Run(e, P::kLogicActivate);
    std::vector<std::string> saved;
    for (int32_t k = 1; k <= p.AID_SAVE_PILE.PileSize(); ++k)
        saved.push_back(host.Describe(*p.AID_SAVE_PILE.PileAt(k)));
    EXPECT_THAT(saved, ElementsAre("0", "0", "0", "0", "0", "0", "0"));
}

TEST_F(Frame, CopiesOwnTheirTableAndBindingUse) {
    P& p = As(MakePibuo());
    p.attackCount = N(2);
    // A starting count to compare with, as the Pibuo already made holds a use of the binding too.
    const int32_t uses = P::QelLpiBinding().lpiUseCount;
    {
        auto* copy = new P(p);
        EXPECT_EQ(P::QelLpiBinding().lpiUseCount, uses + 1);
        // A copy needs a table of its own with the same content. With a shared pointer, deleting
        // one object would leave the other reading freed memory.
        EXPECT_NE(copy->qelLevel_.idInfo, p.qelLevel_.idInfo);
        EXPECT_EQ(copy->qelLevel_.idInfo[470].id, Host::id(470));
        EXPECT_EQ(copy->attackCount.GetDoubleValue(), 2);
        P other(*copy);
        // Assigning over a living object must neither leak its table nor change the count. The
        // check after the block would show a use too many or too few.
        other = p;
        delete copy;  // the source outlives its copy, and the other way round below
        EXPECT_EQ(other.qelLevel_.idInfo[470].id, Host::id(470));
    }
    // Both copies are gone by now, so each use taken has been given back.
    EXPECT_EQ(P::QelLpiBinding().lpiUseCount, uses);
}

// Places are counted in members from the first one of each level, AID_1_474 for the Pibuo and
// AID_2_305 for the base. Code that walks the members by position, like the snapshot in this file,
// depends on them, so a member added in between shifts all that follow.
TEST_F(Frame, MembersKeepTheirPlaces) {
    P& p = As(MakePibuo());
    using qel::test::Place;
    // The saved parameters lie in groups of four: 117, 121, 125, 129 and then 133, which puts the
    // last one of saved110 at 133 + 3 = 136.
    const std::pair<const QelData*, long> own[] = {
        {&p.AID_SAVE_PILE, 3}, {&p.storedValue1, 18}, {&p.animHandle, 26}, {&p.AID_TRACKER_SIGNAL, 50},
        {&p.attackCount, 52}, {&p.attackBusy, 71}, {&p.AID_3_40, 79}, {&p.headRaiseBlock, 83},
        {&p.gravityValue, 96}, {&p.attackTarget, 105}, {&p.particles111, 116}, {&p.saved65[0], 117},
        {&p.saved66[0], 121}, {&p.saved112[0], 125}, {&p.saved111[0], 129}, {&p.saved110[3], 136},
    };
    for (const auto& [m, n] : own) EXPECT_EQ(Place(p.AID_1_474, *m), n);
    // animHandle is qualified because both levels have a member of that name, the Pibuo's at 26
    // and the base's at 154.
    const std::pair<const QelData*, long> base[] = {
        {&p.AID_1_345, 130}, {&p.AID_1_379, 131}, {&p.Canimal_log::animHandle, 154}, {&p.headAnim1, 162},
        {&p.callbackKey, 187}, {&p.headAnimHandle, 227}, {&p.faceAnimHandle, 228}, {&p.speechHandle, 232},
        {&p.attitudeExpression, 238}, {&p.medicCounter, 239}, {&p.AID_4_343, 242}, {&p.AID_1_499, 262},
        {&p.AID_PILE_ACTION_KID, 403},
    };
    for (const auto& [m, n] : base) EXPECT_EQ(Place(p.AID_2_305, *m), n);
}

TEST_F(Frame, VariablesListTheBaseThenThePibuo) {
    Element& e = MakePibuo();
    P& p = As(e);
    // Written straight to the member. Through SetValue the change handler would take it as a
    // request and leave 0.
    p.AID_3_40 = N(3);
    int32_t a = 0;
    QelData v;
    // Variables count from 1, so 188 is the first after the base's 187. Both ends are closed: 0
    // and 317 are refused.
    ASSERT_TRUE(p.GetVariable(188, a, v));
    EXPECT_EQ(a, aid::AID_2_305);
    ASSERT_TRUE(p.GetVariable(316, a, v));
    // The attribute number carries its group in the upper half: 3 shifted by sixteen bits plus 40,
    // which is 0x28.
    EXPECT_EQ(a, 0x30028);
    EXPECT_EQ(v.GetDoubleValue(), 3);
    EXPECT_FALSE(p.GetVariable(0, a, v));
    EXPECT_FALSE(p.GetVariable(317, a, v));
    // Gathers the positions at which each attribute is listed; one listed twice is served by both
    // levels.
    std::map<int32_t, std::vector<int32_t>> places;
    for (int32_t i = 1; i <= 316; ++i) {
        ASSERT_TRUE(p.GetVariable(i, a, v)) << i;
        places[a].push_back(i);
    }
    int twice = 0;
    for (const auto& [id, at] : places) {
        if (at.size() != 2) continue;
        ++twice;
        // Written through the Pibuo and read back through the base alone. The number must be the
        // same, otherwise the two levels would keep separate values for one attribute.
        ASSERT_TRUE(p.SetValue(qel::Aid(id), N(at[0])));
        QelData viaBase;
        ASSERT_TRUE(p.Canimal_log::GetValue(qel::Aid(id), viaBase));
        EXPECT_EQ(viaBase.GetDoubleValue(), at[0]) << std::hex << id;
    }
    EXPECT_EQ(twice, 75);
}

// Every attribute written with a number of its own reads it back (the requests as their handler
// leaves them), and those this level serves under other names land in their members.
TEST_F(Frame, EachAttributeKeepsItsOwnValue) {
    P& p = As(MakePibuo());
    std::vector<int32_t> ids;
    int32_t a = 0;
    QelData v;
    for (int32_t i = 1; i <= 316; ++i)
        if (p.GetVariable(i, a, v) && std::find(ids.begin(), ids.end(), a) == ids.end()) ids.push_back(a);
    // All the writes come before the first read. If two attributes shared a member, the later
    // write would spoil the earlier number and the reading loop would find it.
    for (size_t k = 0; k < ids.size(); ++k)
        ASSERT_TRUE(p.SetValue(qel::Aid(ids[k]), N(1000.0 + k))) << std::hex << ids[k];
    for (size_t k = 0; k < ids.size(); ++k) {
        ASSERT_TRUE(p.GetValue(qel::Aid(ids[k]), v));
        // The two requests are consumed by the change handler as they come.
        const double kept = ids[k] == aid::AID_3_200 ? -1 : ids[k] == aid::AID_3_40 ? 0 : 1000.0 + k;
        EXPECT_EQ(v.GetDoubleValue(), kept) << std::hex << ids[k];
    }
    const std::pair<int32_t, QelData P::*> named[] = {
        {aid::AID_1_62, &P::attackCount}, {aid::AID_1_455, &P::gameTracker}, {aid::AID_1_586, &P::narrowLow},
        {aid::AID_1_570, &P::narrowHigh}, {aid::AID_1_177, &P::tracker67},  {aid::AID_1_48, &P::attackBusy},
    };
    for (const auto& [id, member] : named) {
        // An attribute's position in the list gives the number written to it, 1000 plus that
        // position, so a name tied to the wrong member shows a different number.
        const auto at = std::find(ids.begin(), ids.end(), id);
        ASSERT_NE(at, ids.end()) << std::hex << id;
        EXPECT_EQ((p.*member).GetDoubleValue(), 1000 + (at - ids.begin())) << std::hex << id;
    }
}

TEST_F(Frame, AttributesTheHuntWritesAreServedAndTheSignalsAreNot) {
    Element& e = MakePibuo();
    EXPECT_FALSE(host.Write(e, aid::AID_BASIC_SIGNAL, N(3)));
    EXPECT_FALSE(host.Write(e, aid::AID_GAME_EVENT, N(3)));
    QelData v;
    EXPECT_FALSE(host.Read(e, aid::AID_BASIC_SIGNAL, v));
    ASSERT_TRUE(host.Write(e, aid::AID_1_26, N(5)));
    EXPECT_EQ(host.read(e, aid::AID_1_26).GetDoubleValue(), 5);
    EXPECT_TRUE(host.read(e, aid::AID_1_306).IsEmpty());  // no attribute starts with a value
    // Bounds are plain numbers, and setting them posts nothing and starts no attack.
    P& p = As(e);
    host.ClearTrace();
    // AID_3_200 is picked because writing its value is a request that the change handler acts on,
    // whereas its bounds must be stored and nothing more.
    ASSERT_TRUE(p.SetMinValue(qel::Aid(aid::AID_3_200), -2));
    ASSERT_TRUE(p.SetMaxValue(qel::Aid(aid::AID_3_200), 4.5));
    QelData lo, hi;
    ASSERT_TRUE(p.GetMinValue(qel::Aid(aid::AID_3_200), lo));
    ASSERT_TRUE(p.GetMaxValue(qel::Aid(aid::AID_3_200), hi));
    EXPECT_TRUE(lo.GetType() == QelData::TYPE_NUMBER && lo.GetDoubleValue() == -2);
    EXPECT_TRUE(hi.GetType() == QelData::TYPE_NUMBER && hi.GetDoubleValue() == 4.5);
    EXPECT_THAT(host.lines("PostLogicMessage("), IsEmpty());
    EXPECT_TRUE(p.attackBusy.IsEmpty());
}

// The three builds differ in their names alone: the same table and calls give the same trace.
TEST_F(Frame, TheThreeBuildsBehaveAlike) {
    std::vector<std::vector<std::string>> traces;
    for (const char* module : {"animal_log_pibuo_200_1_303fantom", "animal_log_pibuo_200_1_21",
                               "animal_log_pibuo_200_1_74fantom"}) {
        // A new host for each build, so that clock, handles and trace start from the same point.
        Host h;
        Object& ghosts = h.CreateObject("hunt");
        Object& ghost = h.CreateObject("ghost");
        h.MoveObject(ghost, 100, 0, 0);
        ghost.attributes[aid::AID_1_433] = N(1);
        ghosts.attributes[aid::AID_4_540] = Pile({Obj(ghost)});
        // The Pibuo level's activation alone: the base's mind would draw from a generator the
        // three libraries share.
        Element& e = h.Spawn(module, Host::GeneratedTable(478), P::kKind, "pibuo", 0);
        h.RunIndex(e, P::kLogicActivate);
        // The hunt with its ghosts and the ridden mark are in place before AID_3_200 is written,
        // because that write asks for the attack.
        h.Write(e, aid::AID_CONTROLLER, Obj(ghosts));
        h.Write(e, aid::AID_1_306, N(1));
        h.Write(e, aid::AID_3_200, N(1));
        // Long enough for the fall watch to come round at 1312 and 2624, but short of the first
        // cry at 5321, whose text and pause are drawn at random.
        h.Advance(3000);
        h.RunIndex(e, P::kOnSave);
        h.RunIndex(e, 144, {N(0), N(0), N(2), N(0)});
        traces.push_back(h.calls(&e));
    }
    // Three empty traces would be equal as well, so the run must first prove that it did
    // something.
    ASSERT_GT(traces[0].size(), 20u);
    EXPECT_EQ(traces[0], traces[1]);
    EXPECT_EQ(traces[0], traces[2]);
}

}  // namespace
}  // namespace pibuo_test
