// The surf board with an owner: frame, start-up, the owner actions through the action pile,
// the maximum speed, the drive states and collisions.
#include "base_checks.h"
#include "frame_checks.h"
#include "owner_fixture.h"

namespace owner_test {
namespace {

using qel::lpi::Id;

// The base's members, read as a derived level does (a member pointer named through a class
// that may name it).
struct BaseMembers : C {
    // The array is declared in Cbasic_log, so the pointer has the base's type and applies to a
    // plain C; no BaseMembers object is ever made.
    static QelData (Cbasic_log::*Members())[Cbasic_log::kMemberCount] { return &BaseMembers::basicMember; }
};
// Takes one of the base's member positions, such as runArg1, which must stay below kMemberCount
// since nothing checks it here. The reference points into `c` and ends with it.
QelData& Member(C& c, int32_t position) { return (c.*BaseMembers::Members())[position]; }

// Pins the layout with literal numbers instead of the class's own enumerators, so that inserting
// or moving an identifier, an attribute or a virtual method shows up here.
TEST_F(Owner, FrameSlotsAndAllOrNothingBinding) {
    std::vector<int32_t> keys = test::kBasicLogEntryKeys;
    // The base's entries come first, then the level's in entry order. The 4 between kOnSave (12)
    // and kOnCollidedBy (13) is the change handler, which keeps the base's key instead of taking
    // one of its own.
    for (int32_t k : {10, 11, 12, 4, 13, 14, 15, 16}) keys.push_back(k);
    std::vector<int32_t> attributes = test::kBasicLogAttributes;
    // The same order as the rows of kOwnAttributes below. The low half of an id is the attribute's
    // number: 0x30228 is AID_3_552, as 0x228 is 552.
    for (int32_t a : {0x30228, 0x10166, 0x20166, 0x102B5, 0x102BA, 0x102BB, 0x102C0, 0x10079, 0x10077, 0x101EF, 0x10223,
                      0x101C7, 0x1006F, 0x102C1, 0x10274, 0x10150, 0x1026B, 0x1028E, 0x101DD, 0x102C3, 0x102EF})
        attributes.push_back(a);
    // AID_1_733 to AID_1_742, the ten attributes kept in served733; 0x2DD is 733 and 0x2E6 is 742.
    for (int32_t a = 0x102DD; a <= 0x102E6; ++a) attributes.push_back(a);
    for (int32_t a : {0x102CF, 0x102CE, 0x102CD, 0x102CB, 0x102CC, 0x401E8, 0x4021D, 0x4021E, 0x401FB, 0x4022D, 0x10207,
                      0x1026F})
        attributes.push_back(a);
    // The enumerators count on from kLogicActivate = 10, which puts kKind at 17 and, after the
    // four sounds at 18 to 21, kTableShare at 22. The two action piles are listed as served from
    // the base because the level has no members for them.
    test::ExpectFrame<C>(host, {.module = "basic_log_Surf_2001403",
                                .kidIndex = 17,
                                .tableSize = 22,
                                .entryKeys = keys,
                                .attributes = attributes,
                                .binding = {Id::ADDPILE, Id::ENUMERATE, Id::GETPILESIZE, Id::PILEENTRY, Id::SETPILEINDEX,
                                            Id::BLOCKUSER, Id::GETUSERSID, Id::UPDATEPARENT, Id::SETPESANT,
                                            Id::SETCAMVIBRPARAMS, Id::SOUNDSTOP, Id::FXSETPARAM, Id::SOUNDSTART,
                                            Id::STARTANIMTRANSLATE2},
                                .type = LOGICTYPE_DERIVED,
                                .baseAttributes = 7,
                                .servedFromBase = {aid::AID_PILE_ACTION_KID, aid::AID_PILE_ACTION_VALUE}});
    test::ExpectAllOrNothing<C>(host, "basic_log_Surf_2001403", C::kKind, C::kTableShare, {"ADDPILE", "PILEENTRY"});
    // The two overrides stay in the slots the base gave them. The level's new virtuals follow in
    // declaration order, from OnLoad at 37 to DetermineVmax at 42, so one inserted among them
    // moves the last number.
    EXPECT_EQ(test::SlotOf(&C::OnValueChanged), 35);
    EXPECT_EQ(test::SlotOf(&C::LogicActivate), 36);
    EXPECT_EQ(test::SlotOf(&C::OnLoad), 37);
    EXPECT_EQ(test::SlotOf(&C::DetermineVmax), 42);
}

TEST_F(Owner, InitSetsTheScriptVariablesAndTheActionPileIsTheBasesOwn) {
    Make(false);
    // These two are the speeds at ratings 10 and 0, from which DetermineVmax works; see the
    // maximum speed test.
    EXPECT_EQ(Num(r().speedHigh), 150);
    EXPECT_EQ(Num(r().speedLow), 50);
    // The type is compared besides the value, so the variable has to start as the no-object value
    // itself and not merely as something equal to it.
    EXPECT_TRUE(r().player == qel::NoObject() && r().player.GetType() == qel::NoObject().GetType());
    EXPECT_TRUE(r().effectObject == qel::NoObject() && r().effectObject.GetType() == qel::NoObject().GetType());
    for (const QelData* m : {&r().driveState, &r().rating, &r().maxSpeed, &r().effects, &r().value623})
        EXPECT_TRUE(m->IsEmpty());
    // The ten attributes from AID_1_733 on have a member each: written together, each keeps its own.
    for (int32_t k = 0; k < 10; ++k) Write(aid::AID_1_733 + k, QelData(733.0 + k));
    // A second loop, after the last write: were the ten to share one member, the first read would
    // give 742 instead of 733.
    for (int32_t k = 0; k < 10; ++k) {
        EXPECT_EQ(Number(aid::AID_1_733 + k), 733 + k) << k;
        EXPECT_EQ(Num(r().served733[k]), 733 + k) << k;
    }
    // The base and the level see one action pile.
    Write(aid::AID_PILE_ACTION_KID, Pile({QelData(7.0)}));
    QelData base;
    // The qualified call bypasses the level's override, so this reads what the base itself holds
    // after a write that went through the level.
    ASSERT_TRUE(r().Cbasic_log::GetValue(qel::Aid(aid::AID_PILE_ACTION_KID), base));
    EXPECT_TRUE(base == Pile({QelData(7.0)}));
    // With notification off a drive state is stored and runs nothing.
    r().notifyEnabled = false;
    Write(aid::AID_3_552, QelData(2.0));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(r().driveState), 2);
}

// The level's rows in GetVariable's order (null: a slot of the base's members).
const test::AttributeRow<C> kOwnAttributes[] = {
    {1, aid::AID_3_552, &C::driveState},     {2, aid::AID_1_358, nullptr},
    {3, aid::AID_2_358, &C::value2358},      {4, aid::AID_1_693, nullptr},
    {5, aid::AID_1_698, &C::value698},       {6, aid::AID_1_699, &C::value699},
    {7, aid::AID_1_704, &C::value704},       {8, aid::AID_1_121, &C::value121},
    {9, aid::AID_1_119, &C::value119},       {10, aid::AID_CONTROLLER, &C::controller},
    {11, aid::AID_1_547, &C::value547},      {12, aid::AID_1_455, &C::rating},
    {13, aid::AID_1_111, &C::value111},      {14, aid::AID_1_705, &C::value705},
    {15, aid::AID_1_628, &C::value628},      {16, aid::AID_1_336, &C::value336},
    {17, aid::AID_1_619, &C::value619},      {18, aid::AID_1_654, &C::value654},
    {19, aid::AID_1_477, &C::value477},      {20, aid::AID_1_707, &C::value707},
    {21, aid::AID_1_751, &C::value751},      {22, aid::AID_1_733, nullptr},
    {23, aid::AID_1_734, nullptr},           {24, aid::AID_1_735, nullptr},
    {25, aid::AID_1_736, nullptr},           {26, aid::AID_1_737, nullptr},
    {27, aid::AID_1_738, nullptr},           {28, aid::AID_1_739, nullptr},
    {29, aid::AID_1_740, nullptr},           {30, aid::AID_1_741, nullptr},
    {31, aid::AID_1_742, nullptr},           {32, aid::AID_1_719, &C::value719},
    {33, aid::AID_1_718, &C::value718},      {34, aid::AID_1_717, &C::value717},
    {35, aid::AID_1_715, &C::maxSpeed},      {36, aid::AID_1_716, &C::value716},
    {37, aid::AID_PILE_ACTION_KID, nullptr}, {38, aid::AID_PILE_ACTION_VALUE, nullptr},
    {39, aid::AID_4_542, &C::pile542},       {40, aid::AID_OBJECT_PILE, &C::effects},
    {41, aid::AID_4_557, &C::particles},     {42, aid::AID_PLAYER, &C::playerValue},
    {43, aid::AID_1_623, &C::value623},
};

TEST_F(Owner, EachAttributeIsStoredInItsOwnMember) {
    Make(false);
    // The rows of AID_1_733 to AID_1_742 are null too, because a pointer to member cannot name an
    // array element; the start-up test above checks those ten.
    test::ExpectAttributeMembers<C>(host, *e, kOwnAttributes);
}

// The owner actions come out numbered 1 to 4, in the order they are added.
TEST_F(Owner, ActivationOffersTheOwnerActionsFilesTheParticleSystemsAndLoads) {
    // Left inactive so that the board can be put under the dock first: activation reads the
    // parent, and the last two checks depend on it.
    Make(false);
    Object& dock = host.CreateObject("dock");
    host.SetParent(e->object(), &dock);
    host.Activate(*e, 7);
    // The calls up to the first BLOCKUSER(2) are those LogicActivate makes, as the next test shows
    // by running it alone. Pile positions count from 1, so wake goes to 1 and spray to 2; fin is
    // not a particle system and is not found.
    EXPECT_THAT(Calls(), ElementsAre("ENUMERATE(@board, kid:0x7F000007, empty)", "GETPILESIZE([@wake, @spray], empty, empty)",
                                     "SETPILEINDEX(empty, 1, @wake)", "SETPILEINDEX([@wake], 2, @spray)", "BLOCKUSER(2)",
                                     "GETUSERSID(empty)", "UPDATEPARENT(@board)", "GETUSERSID(empty)", "BLOCKUSER(4)",
                                     "BLOCKUSER(2)", "SETPESANT(@board, 0)"));
    EXPECT_TRUE(Read(aid::AID_PILE_ACTION_KID) == Pile({Kid(C::kQuitProprio), Kid(C::kChangeProprio),
                                                         Kid(Cbasic_log::kAnalyser), Kid(Cbasic_log::kPrendre)}))
        << "QuitProprio 1, ChangeProprio 2, Analyser 3, Prendre 4";
    // Runs parallel to the pile of identifiers: the value at a position belongs to the action at
    // the same position, so 2000 goes with Analyser and 400 with Prendre. An action must be added
    // to both piles or the later pairs shift.
    EXPECT_TRUE(Read(aid::AID_PILE_ACTION_VALUE) == Pile({QelData(0.0), QelData(0.0), QelData(2000.0), QelData(400.0)}));
    EXPECT_TRUE(Read(aid::AID_OBJECT_PILE) == Pile({Obj(wake), Obj(spray)}));
    EXPECT_TRUE(Read(aid::AID_PLAYER) == Obj(host.User()));
    EXPECT_TRUE(Read(aid::AID_1_358) == Obj(dock)) << "UPDATEPARENT gives the parent";
    EXPECT_TRUE(Read(aid::AID_2_358) == Obj(dock)) << "AID_1_358 as OnLoad found it";
}

TEST_F(Owner, WithoutParticleSystemsTheEffectPileStaysAsItWas) {
    Make(false, false);
    // Filled beforehand with something activation would not file, so that a pile left alone can be
    // told from one that was emptied.
    Write(aid::AID_OBJECT_PILE, Pile({Obj(fin)}));
    Clear();
    // Runs the one script and not the whole activation, which keeps the load's calls out of the
    // list below.
    ASSERT_TRUE(Run(C::kLogicActivate));
    EXPECT_THAT(Calls(), ElementsAre("ENUMERATE(@board, kid:0x7F000007, empty)", "GETPILESIZE([], empty, empty)",
                                     "BLOCKUSER(2)"));
    EXPECT_TRUE(Read(aid::AID_OBJECT_PILE) == Pile({Obj(fin)}));
    // The owner actions follow the actions the pile already offers: a second run numbers them 5 to 8.
    EXPECT_TRUE(Read(aid::AID_PILE_ACTION_KID) == Pile({Kid(C::kQuitProprio), Kid(C::kChangeProprio),
                                                         Kid(Cbasic_log::kAnalyser), Kid(Cbasic_log::kPrendre)}));
    // Adding at the end keeps numbers 1 to 4 valid for elements that already use them.
    ASSERT_TRUE(Run(C::kLogicActivate));
    EXPECT_TRUE(Read(aid::AID_PILE_ACTION_KID) ==
                Pile({Kid(C::kQuitProprio), Kid(C::kChangeProprio), Kid(Cbasic_log::kAnalyser), Kid(Cbasic_log::kPrendre),
                      Kid(C::kQuitProprio), Kid(C::kChangeProprio), Kid(Cbasic_log::kAnalyser), Kid(Cbasic_log::kPrendre)}));
    EXPECT_TRUE(Read(aid::AID_PILE_ACTION_VALUE) == Pile({QelData(0.0), QelData(0.0), QelData(2000.0), QelData(400.0),
                                                           QelData(0.0), QelData(0.0), QelData(2000.0), QelData(400.0)}));
}

// A request runs the action at the floor of its number; a number with no entry runs nothing.
TEST_F(Owner, ARequestRunsTheOwnerActionOfItsNumber) {
    struct Case {
        double number;
        std::vector<std::string> calls;
        double rating;  // NaN: untouched
    };
    // Number 1 is QuitProprio, which takes the weight off and sets the rating to -1. Number 2 is
    // ChangeProprio, which puts the weight on and leaves the rating at 7; 2.7 is floored to the
    // same entry.
    const Case cases[] = {
        {1, {"SETPESANT(@board, 0)"}, -1},
        {2.7, {"SETPESANT(@board, 1)"}, 7},
        {2, {"SETPESANT(@board, 1)"}, 7},
        {9, {}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // A new board for each case: its single activation leaves four entries in the action pile,
        // so 9 names none.
        Make();
        Write(aid::AID_1_455, QelData(7.0));
        // Both arguments have to be in place before the number, because writing the number runs
        // the request at once.
        Write(aid::AID_ACTION_ARG2, Obj(fin));
        Clear();
        Request(c.number);
        EXPECT_THAT(Calls(), ElementsAreArray(c.calls));
        EXPECT_EQ(Num(Read(aid::AID_1_455)), c.rating);
        // The request is used up even when its number names no action: for 9 too, the number
        // returns to 0 and the arguments to no object.
        EXPECT_EQ(Num(Read(aid::AID_ACTION)), 0);
        EXPECT_TRUE(Read(aid::AID_ACTION_ARG1) == qel::NoObject());
        EXPECT_TRUE(Read(aid::AID_ACTION_ARG2) == qel::NoObject());
        // The base's actions find the request's two arguments in its run members.
        EXPECT_TRUE(Member(r(), Cbasic_log::runArg1) == Obj(rider));
        // Still fin although AID_ACTION_ARG2 was reset above: the run members hold their own copy,
        // taken before the request is cleared.
        EXPECT_TRUE(Member(r(), Cbasic_log::runArg2) == Obj(fin));
        // Make() only points `e` at a new board and does not remove the old one. After this line
        // `e` must not be used until the next Make().
        host.Destroy(*e);
    }
    Make();
    Clear();
    Write(aid::AID_ACTION, QelData(0.0));
    EXPECT_THAT(Calls(), IsEmpty()) << "a request of 0 is no request";
    // An argument written alone is just stored; only the number sets a request going.
    Write(aid::AID_ACTION_ARG2, Obj(rider));
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_TRUE(Read(aid::AID_ACTION_ARG2) == Obj(rider));
}

// Without a surface every script answers false and calls nothing; a request's change message
// then leaves the request pending, its number and both arguments as they were written.
TEST_F(Owner, WithoutASurfaceEveryScriptAnswersFalseAndARequestStaysPending) {
    Make();
    test::ExpectOwnScriptsNeedASurface(host, r());
    // With notification on, writing the number would run ChangeProprio and clear the request
    // before the surface is taken away.
    r().notifyEnabled = false;
    Write(aid::AID_ACTION_ARG1, Obj(rider));
    Write(aid::AID_ACTION_ARG2, Obj(fin));
    Write(aid::AID_ACTION, QelData(2.0));
    r().notifyEnabled = true;
    CSurface* kept = r().surface;
    r().surface = nullptr;
    Clear();
    // The change message is built by hand, with the changed attribute's id as its one value, so
    // that the handler can be called directly while the surface is null.
    _UNIPARAM change(1);
    change.values[0] = qel::Aid(aid::AID_ACTION);
    EXPECT_FALSE(r().OnValueChanged(&change));
    // Put back before the reads, so that the handler is the only thing here that ran without a
    // surface.
    r().surface = kept;
    EXPECT_THAT(Calls(), IsEmpty());
    EXPECT_EQ(Num(Read(aid::AID_ACTION)), 2);
    EXPECT_TRUE(Read(aid::AID_ACTION_ARG1) == Obj(rider));
    EXPECT_TRUE(Read(aid::AID_ACTION_ARG2) == Obj(fin));
}

TEST_F(Owner, TheMaximumSpeedFollowsTheRatingUnbounded) {
    Make();
    // The speed is 50 + rating * (150 - 50) / 10, so rating 5 gives 100. Rating 20 gives 250: 150
    // is the speed at rating 10, not a ceiling.
    for (auto [rating, speed] : {std::pair{10.0, 150.0}, {5.0, 100.0}, {0.0, 50.0}, {20.0, 250.0}}) {
        Write(aid::AID_1_455, QelData(rating));
        ASSERT_TRUE(Run(C::kDetermineVmax));
        EXPECT_EQ(Num(Read(aid::AID_1_715)), speed) << rating;
    }
    // Request 1 runs QuitProprio, whose rating of -1 gives 50 - 10 = 40, below the speed at rating
    // 0: there is no floor either.
    Request(1);
    ASSERT_TRUE(Run(C::kDetermineVmax));
    EXPECT_EQ(Num(Read(aid::AID_1_715)), 40) << "the rating QuitProprio leaves";
    EXPECT_THAT(Calls(), ::testing::Not(::testing::Contains(::testing::HasSubstr("PostLogicMessage"))));
}

// Every write of the drive state stops the shake, then acts by the state's whole number.
TEST_F(Owner, EachDriveStateHasItsSoundsAndEffects) {
    // The % stands for a sound's handle, which differs from run to run; test::Like matches it.
    // Both handles are stopped, whether or not two sounds are playing.
    const std::vector<std::string> stops = {"SOUNDSTOP(%)", "SOUNDSTOP(%)"};
    // Sound 18 is kRideSound, started twice with a different second argument, 10 and 85. Then the
    // systems in the object pile are set one by one, in pile order.
    const std::vector<std::string> ride = {"SOUNDSTART(id#18, 10, 50, 95, 1, %)", "SOUNDSTART(id#18, 85, 50, 95, 1, %)",
                                           "FXSETPARAM(@wake, 0, 50000, -9999, -9999, -9999)",
                                           "FXSETPARAM(@spray, 0, 50000, -9999, -9999, -9999)"};
    // Puts the call that stops the shake in front, so join({}) describes a state that does nothing
    // else.
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> out = {"SETCAMVIBRPARAMS(0, 0, 0)"};
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    struct Case {
        double state;
        std::vector<std::string> calls;
    };
    // The state is cut toward zero, unlike a request's number, which is floored: -0.5 acts as 0,
    // while -1 matches no state. States 1, 5, 9 and -1 make no SOUNDSTOP call, so sounds already
    // playing go on.
    const Case cases[] = {
        {0, join({stops, {"FXSETPARAM(@wake, 0, 0, -9999, -9999, -9999)", "FXSETPARAM(@spray, 0, 0, -9999, -9999, -9999)"}})},
        {-0.5, join({stops, {"FXSETPARAM(@wake, 0, 0, -9999, -9999, -9999)", "FXSETPARAM(@spray, 0, 0, -9999, -9999, -9999)"}})},
        {1, join({})},
        {2, join({stops, ride})},
        {2.9, join({stops, ride})},
        {4, join({stops, ride})},
        {3, join({stops, {"SOUNDSTART(id#19, 40, 50, 95, 0, %)"}})},
        {8, join({stops, {"SOUNDSTART(id#19, 40, 50, 95, 0, %)"}})},
        {6, join({stops, {"SOUNDSTART(id#20, 50, 50, 95, 1, %)"}})},
        {7, join({stops, {"SOUNDSTART(id#20, 50, 50, 95, 1, %)"}})},
        {5, join({})},
        {9, join({})},
        {-1, join({})},
    };
    // One board goes through the cases in turn, so the handles a case stops are those an earlier
    // case left behind.
    Make();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Clear();
        Drive(c.state);
        std::vector<::testing::Matcher<const std::string&>> expected;
        for (const std::string& s : c.calls) expected.push_back(test::Like(s));
        EXPECT_THAT(Calls(), ElementsAreArray(expected));
    }
    // A stop clears both handles; the next stop hands 0 over.
    Drive(2);
    Drive(0);
    EXPECT_EQ(Num(r().motorSound), 0);
    EXPECT_EQ(Num(r().secondSound), 0);
    Clear();
    Drive(0);
    EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(0)", "SOUNDSTOP(0)"));
    // From 2 to 3 the ride's sounds stop and its effects keep running.
    Drive(2);
    const double ride1 = Num(r().motorSound), ride2 = Num(r().secondSound);
    // The host's activities are ordered by handle with the newest last, so the last one is the
    // second ride sound.
    EXPECT_EQ(ride2, host.activities.rbegin()->first) << "each sound's handle is kept";
    EXPECT_NE(ride1, 0);
    EXPECT_NE(ride1, ride2);
    Clear();
    Drive(3);
    EXPECT_THAT(CallsOf("SOUNDSTOP"), ElementsAre("SOUNDSTOP(" + std::to_string(static_cast<int>(ride1)) + ")",
                                                  "SOUNDSTOP(" + std::to_string(static_cast<int>(ride2)) + ")"));
    // Of the states tried here, only 0 sets the effects back to 0, so particles started by state 2
    // run on through a trick.
    EXPECT_THAT(CallsOf("FXSETPARAM"), IsEmpty());
    // The trick's and the glide's sounds keep their handles in the first.
    for (double state : {3.0, 6.0}) {
        Drive(state);
        EXPECT_EQ(Num(r().motorSound), host.activities.rbegin()->first) << state;
    }
}

// The side code picks the bounce; any other code repeats the last one (none at first).
TEST_F(Owner, ACollisionSoundsAndMovesTheBoardByItsSide) {
    // The side code is the fourth value of the collision message; the three before it are left
    // empty. The log is cleared first, so the result holds this collision's calls alone.
    const auto collide = [&](double code) {
        Clear();
        EXPECT_TRUE(Run(C::kOnCollidedBy, {QelData(), QelData(), QelData(), QelData(code)}));
        return Calls();
    };
    Make();
    EXPECT_THAT(collide(7), ElementsAre(test::Like("SOUNDSTART(id#21, 10, 50, 100, 1, %)"),
                                        "STARTANIMTRANSLATE2(@board, 0, 0, 0, 0.5, 64, 1, empty, empty)"));
    // The order matters: 7 comes right after 1 and has to repeat -50. The code is cut to a whole
    // number, 4.9 to 4 and -0.5 to 0, and the last case follows a different move, so its 50 cannot
    // be a repeat.
    for (auto [code, move] : {std::pair{1.0, "-50, 0, 0"}, {7.0, "-50, 0, 0"}, {0.0, "50, 0, 0"}, {4.9, "0, 0, 50"},
                              {-0.5, "50, 0, 0"}}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(collide(code).back(), "STARTANIMTRANSLATE2(@board, " + std::string(move) + ", 0.5, 64, 1, empty, empty)");
    }
    // The collision sound takes the ride's first handle; the next change stops it through it.
    Drive(2);
    collide(1);
    const double collision = Num(r().motorSound);
    EXPECT_EQ(collision, std::prev(host.activities.end(), 2)->first) << "the sound's, before the bounce's";
    Clear();
    Drive(0);
    // The first handle is stopped before the second, so the collision sound's stop is at the
    // front.
    EXPECT_EQ(CallsOf("SOUNDSTOP").front(), "SOUNDSTOP(" + std::to_string(static_cast<int>(collision)) + ")");
}

}  // namespace
}  // namespace owner_test
