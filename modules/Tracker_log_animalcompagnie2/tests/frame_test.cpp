// The Zeda companion's frame, start-up and requests.
#include "frame_checks.h"
#include "zeda_companion_fixture.h"

namespace zeda_companion_test {
namespace {

using namespace qel::lpi;

// Checks the class's tables against lists written out by hand, so a reordered or dropped row in
// the module shows up here even when the counts still match.
TEST_F(ZedaCompanion, FrameServesFortyEightAttributesAndPostsForTheRequestChannelAlone) {
    qel::test::FrameFacts f;
    f.module = kModule;
    f.kidIndex = C::kKind;
    f.tableSize = C::kTableShare;
    f.type = qel::LOGICTYPE_DERIVED;
    f.entryKeys.push_back(CTracker_log::kLogicActivate);
    // The base's LogicActivate comes first, then the own keys from 2 to 28. The loop relies on the
    // enum having no gaps.
    for (int32_t k = C::kZedaActivate; k <= C::kInitPikiland; ++k) f.entryKeys.push_back(k);
    // The base's four attributes lead, followed by the 48 of this class. AID_1_623 therefore
    // appears twice, once as the base's own and once at place 46 of this level.
    f.attributes = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z, aid::AID_1_623,
                    aid::AID_1_192, aid::AID_1_185, aid::AID_1_184, aid::AID_1_188, aid::AID_1_189, aid::AID_1_190,
                    aid::AID_1_193, aid::AID_1_191, aid::AID_1_392, aid::AID_2_306, aid::AID_2_305, aid::AID_1_520,
                    aid::AID_1_494, aid::AID_1_720, aid::AID_1_721, aid::AID_1_722, aid::AID_1_727, aid::AID_1_728,
                    aid::AID_1_507, aid::AID_2_507, aid::AID_4_722, aid::AID_4_721, aid::AID_1_393, aid::AID_1_398,
                    aid::AID_1_449, aid::AID_1_450, aid::AID_1_448, aid::AID_2_302, aid::AID_1_302, aid::AID_1_628,
                    aid::AID_2_111, aid::AID_1_111, aid::AID_1_619, aid::AID_1_542, aid::AID_1_705, aid::AID_3_595,
                    aid::AID_2_595, aid::AID_1_286, aid::AID_1_345, aid::AID_4_542, aid::AID_4_343, aid::AID_4_578,
                    aid::AID_1_437, aid::AID_1_439, aid::AID_1_52,  aid::AID_1_623, aid::AID_CLICK, aid::AID_CLICK_2};
    // The names stand in the same order as in the module's QEL_MODULE line; a function added there
    // must be added here at the same position.
    f.binding = {ADDPILE.id,       GETUSERSID.id,  STARTLOGIC.id,  WATCH.id,     UPDATEPOSITION.id,
                 PILEENTRY.id,     GETDISTANCE2D.id, FLOOR.id,     FXSHOWHIDE.id, FXSETPARAM.id,
                 ABS.id,           STOPLOGIC.id,   QELLOGTOASP.id, DISPLAYLABEL.id, DISPLAYNUMBER.id,
                 GETENCENTRY.id,   STOPDEX.id,     STARTDIRE.id,   STOPANIM.id,  STARTANIM.id,
                 CHANGEMOVINGANIMATIONSPEEDS.id, SETPARENT.id, SETPOSITION.id, GETPOSITION.id, STARTEXPR.id,
                 STARTDEX.id,      GETROTATIONANGLE.id, STARTANIMROTATE.id, ISSHOWN.id, HIDE.id,
                 CALLBACKONEVENT.id, SETPILEINDEX.id, RPILEENTRY.id, GETTRACKER.id};
    qel::test::ExpectFrame<C>(host, f);

    Make(93, 0);
    // Variables are numbered across the base and this class together, so place n of this class is
    // asked for as firstVariable + n.
    const int32_t first = r().C::qelLevel_.firstVariable;
    int32_t a = 0;
    QelData v;
    // Place 36 is the request channel, 46 the row that leads to the base's value, and 47 and 48
    // the click pair at the very end. A shift anywhere in the table would move at least one of
    // them.
    for (const auto& [place, want] : {std::pair{36, aid::AID_3_595}, std::pair{46, aid::AID_1_623},
                                      std::pair{47, aid::AID_CLICK}, std::pair{48, aid::AID_CLICK_2}}) {
        ASSERT_TRUE(r().GetVariable(first + place, a, v)) << place;
        EXPECT_EQ(a, want) << place;
    }
    EXPECT_EQ(r().moodCheckDelay.GetDoubleValue(), 5094);
    EXPECT_EQ(r().spotCount9.GetDoubleValue(), 0);
    // Init's zeroed script members hold the number 0, not an empty value.
    qel::test::ExpectStartNumbers(r().animNumber, {&r().animNumber, &r().blinkEndKey, &r().exprWeight, &r().exprIndex,
                                  &r().shownExprIndex, &r().exprHold, &r().avatarDistance, &r().excitement,
                                  &r().walkTarget, &r().idleTime, &r().animHandle, &r().playSpot, &r().speechIndex,
                                  &r().silence, &r().scratch1, &r().scratch2, &r().scratch3, &r().scratch4,
                                  &r().scratch5, &r().scratch6, &r().exprTime, &r().exprId, &r().floorResult,
                                  &r().walking, &r().playState, &r().restlessness, &r().spotCount8,
                                  &r().spotCount9}, 0);
    qel::test::ExpectStartNumbers(r().animNumber, {&r().animSpeed, &r().animRepeat, &r().speechMode}, 1);
    // The last look starts far off, so a walk's first look does not take it for stuck.
    qel::test::ExpectStartNumbers(r().animNumber, {&r().lastPosX, &r().lastPosZ}, 10000);
}

// Without a surface no script answers, calls or writes.
TEST_F(ZedaCompanion, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make();
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

TEST_F(ZedaCompanion, StartUpPutsOnTheZedaBodyStartsSevenTimersAndTheWalkChoice) {
    // The fraction shows that the species code is compared without its decimals.
    Make(93.8, 0);
    Clear();
    host.Activate(*e, 7);
    const auto calls = Calls();
    // One user query, six timers, the walk choice and three closing calls; the indexes below
    // depend on this count.
    ASSERT_EQ(calls.size(), 11u);
    EXPECT_EQ(calls[0], "GETUSERSID(empty)");
    // The id numbers are identifier indexes from the script list: 4 is Gestion, 5 CheckHumeur, 19
    // HumeurReduc and 25 CheckShow, while 13 and 15 belong to the face scripts. Only the beginning
    // of each call is compared, so the last argument is left open.
    const char* timers[] = {"STARTLOGIC(id#13, 2033, -1, ", "STARTLOGIC(id#4, 2050, -1, ", "STARTLOGIC(id#19, 1450, -1, ",
                            "STARTLOGIC(id#25, 6450, -1, ", "STARTLOGIC(id#5, 5094, -1, ", "STARTLOGIC(id#15, 5050, -1, "};
    for (size_t i = 0; i < 6; ++i) EXPECT_THAT(calls[1 + i], StartsWith(timers[i])) << i;
    EXPECT_EQ(calls[7], "STARTLOGIC(id#20, 3990, -1, empty)");
    EXPECT_EQ(calls[8], "WATCH(@zeda, @fruit, 0, -1, 1)");
    EXPECT_EQ(calls[9], "UPDATEPOSITION(@zeda, 1)");
    EXPECT_EQ(calls[10], "CALLBACKONEVENT(@zeda, 0, 1, id#6, aid:0x100B5, aid:0x100B7)");
    const QelData anims = Read(aid::AID_4_542);
    ASSERT_EQ(anims.PileSize(), 52);
    // Body entries are offsets into the Zeda's block: this animation is identifier 30, the
    // expression below it 59 and the walk 39.
    EXPECT_EQ(*anims.PileAt(2), Id(C::kZedaBlock));
    EXPECT_EQ(*Read(aid::AID_4_343).PileAt(9), Id(C::kZedaBlock + 29));
    EXPECT_EQ(r().walkAnim, Id(C::kZedaBlock + 9));
    // The codes on either side of 93 leave the animation pile empty, yet the click callback is
    // still registered once, so start-up goes on without a body.
    for (double other : {92.0, 94.0}) {
        Clear();
        Make(other);
        EXPECT_EQ(Read(aid::AID_4_542).PileSize(), 0) << other;
        EXPECT_EQ(host.callsOf(*e, "CALLBACKONEVENT").size(), 1u) << other;
    }
}

TEST_F(ZedaCompanion, ARequestAboveMinusOneIsTakenAndOneOtherThanZeroSurveysThePlace) {
    Make();
    struct {
        // One companion runs through the cases in order. A taken request sets the channel back to
        // -1, which is why a second 7 is taken again. A 0 is taken without a survey. A -2 is not
        // above -1, so it stays in the channel and the last request taken remains 0.
        double request, taken, channel;
        bool survey;
    } cases[] = {{7, 7, -1, true}, {7, 7, -1, true}, {0, 0, -1, false}, {-2, 0, -2, false}};
    for (const auto& k : cases) {
        Clear();
        Write(aid::AID_3_595, N(k.request));
        // One post for each write, even when the request is taken: setting the channel back to -1
        // does not post a second message. The low part of the identifier, 0x253, is 595.
        EXPECT_EQ(host.lines("PostLogicMessage(key:changed, aid:0x30253").size(), 1u);
        EXPECT_EQ(Number(aid::AID_2_595), k.taken) << k.request;
        EXPECT_EQ(Number(aid::AID_3_595), k.channel) << k.request;
        // A survey reads sixteen entries of the place, one call for each.
        EXPECT_EQ(CallsOf("RPILEENTRY").size(), k.survey ? 16u : 0u) << k.request;
    }
    // Taking it back posts nothing more; a write of another attribute posts nothing.
    Clear();
    Write(aid::AID_2_595, N(3));
    EXPECT_TRUE(host.lines("PostLogicMessage").empty());
}

}  // namespace
}  // namespace zeda_companion_test
