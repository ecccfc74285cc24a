// The second room's frame and what it holds with its own constants: its table and attributes,
// its load, its sounds, its gain limit, its rain members, its mini-map walk and its speech end.
#include "base_checks.h"
#include "frame_checks.h"
#include "room_fixture.h"

using namespace second_room_test;
using qel::test::SlotOf;

namespace {

// The base's attributes take places 1 to 4, so the level's row n is found at place 4 + n, and the
// last one, 38, at 42.
constexpr int32_t kBaseAttributes = 4;


// The level's rows in GetVariable's order.
const qel::test::AttributeRow<C> kOwnAttributes[] = {
    {1, aid::AID_3_283, &C::AID_3_283}, {2, aid::AID_3_264, &C::AID_3_264}, {3, aid::AID_3_184, &C::AID_3_184},
    {4, aid::AID_3_189, &C::AID_3_189}, {5, aid::AID_3_190, &C::AID_3_190}, {6, aid::AID_3_193, &C::AID_3_193},
    {7, aid::AID_TRACKER_SIGNAL, &C::AID_TRACKER_SIGNAL}, {8, aid::AID_3_185, &C::AID_3_185}, {9, aid::AID_3_709, &C::AID_3_709},
    {10, aid::AID_1_523, &C::AID_1_523}, {11, aid::AID_1_654, &C::AID_1_654}, {12, aid::AID_PLAYER_SLOTS, &C::AID_PLAYER_SLOTS},
    {13, aid::AID_RANKING, &C::AID_RANKING}, {14, aid::AID_4_264, &C::AID_4_264}, {15, aid::AID_4_654, &C::AID_4_654},
    {16, aid::AID_1_567, &C::AID_1_567}, {17, aid::AID_CHRONO, &C::AID_CHRONO}, {18, aid::AID_4_51, &C::AID_4_51},
    {19, aid::AID_4_40, &C::AID_4_40}, {20, aid::AID_1_51, &C::AID_1_51}, {21, aid::AID_OBJECT_PILE, &C::AID_OBJECT_PILE},
    {22, aid::AID_1_507, &C::AID_1_507}, {23, aid::AID_CONTROLLER, &C::AID_CONTROLLER}, {24, aid::AID_1_494, &C::AID_1_494},
    {25, aid::AID_SAVE_PILE, &C::AID_SAVE_PILE}, {26, aid::AID_1_449, &C::AID_1_449}, {27, aid::AID_1_450, &C::AID_1_450},
    {28, aid::AID_2_305, &C::AID_2_305}, {29, aid::AID_2_306, &C::AID_2_306}, {30, aid::AID_1_398, &C::AID_1_398},
    {31, aid::AID_1_393, &C::AID_1_393}, {32, aid::AID_1_351, &C::AID_1_351}, {33, aid::AID_1_392, &C::AID_1_392},
    {34, aid::AID_1_448, &C::AID_1_448}, {35, aid::AID_1_52, &C::AID_1_52}, {36, aid::AID_1_731, &C::AID_1_731},
    {37, aid::AID_1_557, &C::AID_1_557}, {38, aid::AID_4_557, &C::AID_4_557},
};

// Written with notification off: the mailboxes would run their requests and empty themselves.
TEST_F(Room, EachAttributeIsStoredInItsOwnMember) {
    // A spectator's load starts less, which leaves fewer scripts running beside the attribute
    // writes.
    Make(false);
    r().notifyEnabled = false;
    qel::test::ExpectAttributeMembers<C>(host, *e, kOwnAttributes);
}

// Checks the element through its tables without activating it, so no load runs here. Index 33 is
// the key of the last script and cannot be created as a level, while 34 is the level's own kind.
TEST_F(Room, TheFactoryTheKeysTheAttributesAndTheSlots) {
    host.LoadModule(kModule);
    EXPECT_THROW(host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(33)), std::runtime_error);
    Element& e = host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(34));
    ASSERT_TRUE(host.Init(e));
    // Notification has to be on for the posting checks further down; without it a written mailbox
    // would post nothing.
    host.EnableNotify(e);
    C& c = *static_cast<C*>(e.logic());
    EXPECT_EQ(c.GetKid(), Host::id(34));
    // One entry comes from the base and 32 from the room. Entry 1 + i carries the key with index 2
    // + i, so the room's keys run from 2 to 33.
    ASSERT_EQ(c.GetLogicCount(), 1 + 32);
    for (int32_t i = 0; i < 32; ++i) EXPECT_EQ(c.logicEntries[1 + i].key, static_cast<uint32_t>(Host::id(2 + i))) << i;
    EXPECT_EQ(c.GetVariableCount(), kBaseAttributes + 38);
    int32_t attribute = 0;
    QelData value;
    // A sample of places from the start, middle and end of the level's rows; a row added or
    // dropped ahead of one of them shifts its place and fails the check.
    const std::pair<int32_t, int32_t> places[] = {
        {1, aid::AID_3_283}, {7, aid::AID_TRACKER_SIGNAL}, {9, aid::AID_3_709}, {18, aid::AID_4_51},
        {21, aid::AID_OBJECT_PILE}, {25, aid::AID_SAVE_PILE}, {36, aid::AID_1_731}, {37, aid::AID_1_557},
        {38, aid::AID_4_557}};
    for (const auto& [place, expected] : places) {
        ASSERT_TRUE(c.GetVariable(kBaseAttributes + place, attribute, value)) << place;
        EXPECT_EQ(attribute, expected) << place;
    }
    // Place 4 + 39 = 43 lies one past the last attribute, and GetVariable has to refuse it.
    EXPECT_FALSE(c.GetVariable(kBaseAttributes + 39, attribute, value));
    // A kind-3 request posts, the zones' pile and the controller do not.
    for (const auto& [a, posts] : {std::pair{aid::AID_TRACKER_SIGNAL, 1u}, {aid::AID_4_557, 0u}, {aid::AID_CONTROLLER, 0u}}) {
        // The trace is cleared for each attribute, so the count belongs to one write. The mailbox
        // posts even though the value written is -99.
        host.ClearTrace();
        ASSERT_TRUE(host.Write(e, a, QelData(-99.0)));
        EXPECT_EQ(host.lines("PostLogicMessage").size(), posts) << a;
    }
    // AID_BASIC_SIGNAL is an attribute the room writes on the controller and does not own itself,
    // so a write to the room is refused.
    EXPECT_FALSE(host.Write(e, aid::AID_BASIC_SIGNAL, QelData(1.0)));
    // The room's scripts fill virtual slots 31 to 62, which is 32 slots for its 32 entries. A
    // script declared in another order would move these numbers.
    EXPECT_EQ(SlotOf(&C::LogicActivate), 31);
    EXPECT_EQ(SlotOf(&C::Conseil), 32);
    EXPECT_EQ(SlotOf(&C::Remonte), 62);
    EXPECT_EQ(Num(c.gainLimit), 6);
    // The six camera settings start as the room gives them.
    const std::pair<const QelData*, double> camera[] = {{&c.cameraVar1, 2},   {&c.cameraVar2, 0.4}, {&c.cameraVar3, 0.4},
                                                        {&c.cameraVar4, 0.4}, {&c.cameraVar5, 0.8}, {&c.cameraVar6, 0}};
    // The type is checked apart from the value, so the 0 of cameraVar6 has to be a real number
    // too.
    for (const auto& [member, start] : camera) {
        EXPECT_EQ(member->GetType(), QelData::TYPE_NUMBER) << start;
        EXPECT_EQ(Num(*member), start);
    }
    // Member positions are counted from AID_3_283. A member inserted ahead of AID_1_557 or
    // bestDistance would shift these numbers.
    EXPECT_EQ(qel::test::Place(c.AID_3_283, c.bestDistance), 92);
    EXPECT_EQ(qel::test::Place(c.AID_3_283, c.AID_1_557), 83);
    // Init has to turn down a table one entry shorter than the level's share. The const_cast is
    // there because Init takes a pointer to non-const entries.
    EXPECT_FALSE(c.Init(C::kTableShare - 1, const_cast<T_IDINFO*>(e.table().data())));
}

// Covers two conditions for running at all: the scripts refuse to work without a surface, and the
// engine functions are bound as one set in a fixed order. A new function used by the room has to
// be added to this list at the place it has in the module's list.
TEST_F(Room, EveryScriptNeedsASurfaceAndTheBindingIsAllOrNothingInItsOrder) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
    using namespace qel::lpi;
    const std::vector<Id> order = {
        SHOWOUTPUTENCENTRY.id, STOPLOGIC.id,    STARTLOGIC.id,   FLOOR.id,          STARTDIRE.id,   SETCAMERA.id,
        SETPARENT.id,          SETPOSITION.id,  DISPLAYLABEL.id, SOUNDSTART2.id,    LISTINIT.id,    FXSETPARAM.id,
        GETPILESIZE.id,        PILEENTRY.id,    GETDISTANCE.id,  FXSHOWHIDE.id,     SETPILEINDEX.id, GETUSERSID.id,
        ISPLAYER.id,           SHOW3DLABELS.id, WATCH.id,        CHANGEKEYBINDING.id, CLEANPILE.id, ADDPILE.id,
        DISPLAYNUMBER.id,      CHECKPILE.id,    SOUNDSTOP.id,    LISTSETFORMAT.id,  LISTADDENTRY.id, LISTSHOW.id,
        SETCAMERAPOS.id,       GETPOSITION.id,  CHANGEMOVINGANIMATIONSPEEDS.id, SHOW.id};
    const qel::LpiBinding& binding = C::QelLpiBinding();
    EXPECT_THAT(std::vector<Id>(binding.names.begin(), binding.names.end()), testing::ElementsAreArray(order));
    // From here on e and r() must not be used. The last check works from the module name, kind and
    // table share instead, with ADDPILE as the function it singles out.
    host.Destroy(*e);
    qel::test::ExpectAllOrNothing<C>(host, kModule, C::kKind, C::kTableShare, {"ADDPILE"});
}

// Adds nothing to Room; it gives the tests below a suite name of their own while they keep the
// same SetUp and Make.
class SecondRoom : public Room {};

// Make without an argument loads as a rider, so this is the fuller of the two loads: five scripts
// are started and both zones are watched. The expected lists are exact and in order, so a script
// started in addition, or two swapped, fails the test.
TEST_F(SecondRoom, TheLoadWatchesBothZonesAndStartsNoZoneCheckAndNoBlock) {
    Make();
    EXPECT_THAT(CallsOf("WATCH"),
                ElementsAre("WATCH(@user, @firstZone, 0, -1, 1)", "WATCH(@user, @secondZone, 0, -1, 1)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"),
                ElementsAre("STARTLOGIC(id#15, 15100, -1, empty)", "STARTLOGIC(id#28, 2100, -1, empty)",
                            "STARTLOGIC(id#2, 1085, -1, empty)", "STARTLOGIC(id#30, 2278, -1, empty)",
                            "STARTLOGIC(id#13, 2109, -1, empty)"));
    // The same sound comes back in the race test below with 95 in the place of this 0, so the load
    // starts it with a different setting from the race.
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#36, 50, 50, 0, 1, 0, 1000, 0)"));
    EXPECT_EQ(CallsOf("CHANGEKEYBINDING")[0], "CHANGEKEYBINDING(113, id#6)");
    EXPECT_THAT(CallsOf("BLOCKUSER"), IsEmpty());
    // The object pile holds the rain as its one entry, and the load keeps that entry in
    // firstObject.
    EXPECT_TRUE(r().firstObject == Obj(*rain));
}

// The second zone has to be watched for a spectator as well. Of the rider's five scripts only the
// one with id 13 is started, with the same delay of 2109 ms.
TEST_F(SecondRoom, ASpectatorIsWatchedAgainstTheSecondZoneOnly) {
    Make(false);
    EXPECT_THAT(CallsOf("WATCH"), ElementsAre("WATCH(@user, @secondZone, 0, -1, 1)"));
    EXPECT_THAT(CallsOf("STARTLOGIC"), ElementsAre("STARTLOGIC(id#13, 2109, -1, empty)"));
    EXPECT_THAT(CallsOf("FXSETPARAM"), ElementsAre("FXSETPARAM(@rain, 0, 0, -9999, -9999, -9999)"));
}

TEST_F(SecondRoom, TheRaceSoundsAndTheTickAreTheRoomsOwn) {
    Make(false);
    // The piles and the number are set through the members, so that the write to
    // AID_TRACKER_SIGNAL is the one request the room answers here.
    r().AID_PLAYER_SLOTS = Pile({Obj(host.User())});
    r().AID_4_654 = Pile({QelData(0.0)});
    r().AID_1_654 = QelData(2.0);
    Clear();
    Write(aid::AID_TRACKER_SIGNAL, QelData(1.0));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre(Like("SOUNDSTART2(id#36, 50, 50, 95, 1, 0, 1000, %)"),
                                                    "SOUNDSTART2(id#38, 50, 50, 100, 0, 0, 0, empty)"));
    EXPECT_THAT(CallsOf("DISPLAYLABEL"), ElementsAre("DISPLAYLABEL(7, 3215, 1, 3213, 2, 40, 255, 0.03, 0.706, 0, -4)"));
    // The pile is replaced before AID_3_193 is written, because that write runs its request at
    // once and reads what is there.
    r().AID_4_264 = Pile({QelData(61.0)});
    Clear();
    Write(aid::AID_3_193, QelData(1.0));
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#39, 50, 50, 100, 0, 0, 0, empty)",
                                                    "SOUNDSTART2(id#40, 50, 50, 100, 0, 0, 0, empty)"));
    // The write's own calls are cleared before time moves on, so the calls counted next come from
    // the tick. One second takes the count from -3 to -2, and the number shown is the new one.
    Write(aid::AID_3_264, QelData(-3.0));
    Clear();
    host.Advance(1000);
    EXPECT_THAT(CallsOf("SOUNDSTART2"), ElementsAre("SOUNDSTART2(id#37, 25, 50, 100, 0, 0, 0, empty)"));
    EXPECT_THAT(CallsOf("DISPLAYNUMBER"), ElementsAre("DISPLAYNUMBER(6, -2, 50, 255, 0.03, 0.8, 0, 4000)"));
}

TEST_F(SecondRoom, TheGainLimitIsSixAndTheRainUsesTheRoomsWorkMembers) {
    Make(false);
    // The limit is 6 and the test is strict: 5.9 still shows the label and plays the sound, while
    // 6.0 does neither.
    for (double gained : {5.9, 6.0}) {
        host.User().attributes[aid::AID_1_359] = QelData(gained);
        Clear();
        Run(C::kAffichGain);
        EXPECT_EQ(CallsOf("DISPLAYLABEL").size(), gained < 6 ? 1u : 0u) << gained;
        EXPECT_THAT(CallsOf("SOUNDSTART2"), SizeIs(gained < 6 ? 1u : 0u));
        // The first call may be looked at only for 5.9, since the list is empty for 6.0.
        if (gained < 6) { EXPECT_EQ(CallsOf("SOUNDSTART2")[0], "SOUNDSTART2(id#35, 40, 50, 100, 0, 0, 0, empty)"); }
    }
    // Kind 4 picks the two colours sent below. The work members keep them after the run, which is
    // why workZ2 still reads 153, the last colour part of the second call.
    r().workIndex = QelData(4.0);
    Clear();
    Run(C::kPluie);
    EXPECT_THAT(Calls(), ElementsAre("FXSETPARAM(@rain, 1, 255, 128, 192, 9999)", "FXSETPARAM(@rain, 2, 204, 102, 153, 9999)",
                                     "FXSETPARAM(@rain, 0, 50000, -9999, -9999, -9999)",
                                     "STARTLOGIC(id#17, 5000, -1, empty)"));
    EXPECT_EQ(Num(r().workZ2), 153);
    // A kind outside 1 to 5 sends the last colours again and still asks for action 27.
    r().workIndex = QelData(0.0);
    // The action is emptied first, so the 27 found afterwards has to come from this run and not
    // from the one with kind 4.
    host.User().attributes[aid::AID_ACTION] = QelData();
    Clear();
    Run(C::kPluie);
    EXPECT_EQ(CallsOf("FXSETPARAM")[0], "FXSETPARAM(@rain, 1, 255, 128, 192, 9999)");
    EXPECT_EQ(Num(host.User().attributes[aid::AID_ACTION_ARG1]), 0);
    EXPECT_EQ(Num(host.User().attributes[aid::AID_ACTION]), 27);
}

// The pile mixes a rider, the number 0, the user and the empty object. The number 0 is not the
// empty object, so it still gets a label of its own.
TEST_F(SecondRoom, TheMiniMapDrawsEveryEntryButTheUserAndTheEmptyObject) {
    Make(false);
    r().AID_PLAYER_SLOTS = Pile({Obj(*playerA), QelData(0.0), Obj(host.User()), qel::NoObject()});
    // The walk goes by playerCount, so it has to match the four entries put into the pile.
    r().playerCount = QelData(4.0);
    Clear();
    Run(C::kDisplayPlayers);
    const auto labels = CallsOf("DISPLAYLABEL");
    // Stops the test if the count is wrong, because the next lines index all three labels.
    ASSERT_THAT(labels, SizeIs(3));
    EXPECT_THAT(labels[0], Like("DISPLAYLABEL(9, 3216, empty, empty, empty, 20, 16777215, %, %, 8, 2900)"));
    EXPECT_THAT(labels[1], Like("DISPLAYLABEL(10, 3216, empty, empty, empty, 20, 16777215, %, %, 8, 2900)"));
    EXPECT_THAT(labels[2], Like("DISPLAYLABEL(11, 3216, empty, empty, empty, 20, 255, %, %, 8, 2900)"));
}

// The far pass looks only at dropped details: a hidden and a shown one as near stay as they are.
TEST_F(SecondRoom, TheFarPassBringsBackOnlyADroppedDetail) {
    Make(false);
    Object& hidden = host.CreateObject("hidden");
    Object& shown = host.CreateObject("shown");
    Object& dropped = host.CreateObject("dropped");
    // All three stand at 10, well inside the limit of 100 set below, so distance cannot be the
    // reason two of them are left alone.
    for (Object* o : {&hidden, &shown, &dropped}) host.MoveObject(*o, 10, 0, 0);
    r().AID_4_51 = Pile({Obj(hidden), Obj(shown), Obj(dropped)});
    // The states match the objects by position: 0 is hidden, 1 is shown and 2 is dropped.
    r().AID_4_40 = NumberPile({0, 1, 2});
    r().AID_1_51 = QelData(100.0);
    Clear();
    Run(C::kGestionLODDetailLoin);
    // A single distance is measured, which shows that the state is tested before the distance. The
    // dropped detail goes from 2 to 0, so it comes back as hidden and not as shown.
    EXPECT_THAT(CallsOf("GETDISTANCE"), ElementsAre(Like("GETDISTANCE(@user, @dropped, %)")));
    EXPECT_THAT(qel::test::PileNumbers(r().AID_4_40), ElementsAre(0, 1, 0));
}

TEST_F(SecondRoom, TheSpeechEndLeavesTheSpeechFlag) {
    Make(false);
    // The flag is raised by hand so that a reset by FinDire would show. The 21 and 22 in the call
    // are the values Make wrote to AID_1_449 and AID_1_450.
    r().speechBusy = QelData(1.0);
    Clear();
    Run(C::kFinDire);
    EXPECT_THAT(Calls(), ElementsAre("STARTDIRE(\";\", 0, 2, 21, 22, empty, empty, empty)"));
    EXPECT_EQ(Num(r().speechBusy), 1);
}

}  // namespace
