// The room's frame: its 39 attributes with the phrase table and which writes post, Init's table
// and key mapping, the initial values, copies and the binding of its entry points.
#include <string>

#include "board_fixture.h"
#include "qelwin32/win32.h"

using namespace board_test;

namespace {

constexpr int32_t kBaseAttributes = 4;  // served by the room base

// A place counts members from dataSignal, which is 0. The numbers have gaps, such as 20 and 27,
// because not every member is served as an attribute.
struct AttributeCase {
    int32_t aid;
    int32_t place;  // the member's number
};
// In GetVariable's order: row k is index firstVariable + k.
const AttributeCase kAttributes[] = {
    {0x3001E, 0},  {0x4001E, 1},  {0x400C0, 2},  {0x401FB, 3},  {0x10188, 4},  {0x10189, 5},  {0x1018E, 6},
    {0x101C1, 7},  {0x101C2, 8},  {0x101C0, 9},  {0x102DB, 10}, {0x101EF, 11}, {0x100B9, 12}, {0x100B8, 13},
    {0x402E9, 14}, {0x400BF, 15}, {0x400B8, 16}, {0x400C1, 17}, {0x400BA, 18}, {0x400BB, 19}, {0x302E7, 21},
    {0x100B5, 22}, {0x100B7, 23}, {0x101B7, 24}, {0x10034, 25}, {0x101B5, 26}, {0x401EE, 28}, {0x402D8, 59},
    {0x402D7, 60}, {0x402D6, 61}, {0x402D5, 62}, {0x402D4, 63}, {0x402D3, 64}, {0x402D2, 65}, {0x402D1, 66},
    {0x402D0, 67}, {0x402D9, 68}, {0x40319, 69}, {0x4020A, 105},
};

class Frame : public Board {
protected:
    // Creates the element without running Init, so a test can watch Init fail or succeed. It also
    // becomes the current element, which r() reads.
    Element& Fresh(int32_t size = C::kTableShare) {
        e = &host.Create(kModule, Host::GeneratedTable(size), Host::id(C::kKind), "room");
        return *e;
    }
    // Steps from dataSignal as if the members were one array, so it relies on their being of one
    // type and declared in sequence. Adding or moving a member shifts every later place number in
    // this file's tables.
    QelData& Member(int32_t place) { return (&r().dataSignal)[place]; }
};

TEST_F(Frame, TheThirtyNineAttributesComeAfterTheBasesInTheirOrderWithTheirMembers) {
    Make(0);
    C& c = r();
    EXPECT_EQ(c.variableCount, kBaseAttributes + 39);
    // These three distances anchor the numbering: the last member is at 113, the entered syllables
    // start at 39, and the tenth phrase syllable is at 58. If one fails, correct the place tables
    // before looking at the other failures.
    EXPECT_EQ(qel::test::Place(c.dataSignal, c.reportValue), 113);
    EXPECT_EQ(qel::test::Place(c.dataSignal, c.enteredSyllables[0]), 39);
    EXPECT_EQ(qel::test::Place(c.dataSignal, c.phraseSyllables[9]), 58);
    for (size_t k = 0; k < std::size(kAttributes); ++k) {
        const AttributeCase& a = kAttributes[k];
        // Each row gets its own number, 2000 for the first and 2038 for the last, so two
        // identifiers served from the same or from swapped members show up.
        Member(a.place) = QelData(2000.0 + static_cast<double>(k));
        int32_t got = 0;
        QelData value;
        // Indices start at 1 and the base takes 1 to 4, so row 0 is read at 5 and row 38 at 43.
        // Index 44 and index 0 must both be refused, as checked after the loop.
        ASSERT_TRUE(c.GetVariable(kBaseAttributes + static_cast<int32_t>(k) + 1, got, value)) << k;
        EXPECT_EQ(got, a.aid) << k;
        EXPECT_EQ(Num(value), 2000.0 + static_cast<double>(k)) << k;
        // Every operation works on the same member.
        QelData read;
        ASSERT_TRUE(c.GetValue(qel::Aid(a.aid), read)) << k;
        EXPECT_EQ(Num(read), 2000.0 + static_cast<double>(k)) << k;
    }
    int32_t got = 0;
    QelData value;
    ASSERT_TRUE(c.GetVariable(kBaseAttributes, got, value));  // the base's last
    EXPECT_EQ(got, aid::AID_1_623);
    EXPECT_FALSE(c.GetVariable(kBaseAttributes + 40, got, value));
    EXPECT_FALSE(c.GetVariable(0, got, value));
}

TEST_F(Frame, OnlyTheTwoKindThreeAttributesPostAndOnlyWithNotification) {
    Make(0);
    for (const AttributeCase& a : kAttributes) {
        Clear();
        ASSERT_TRUE(host.Write(*e, a.aid, QelData(7.0)));
        // The kind is the upper half of the identifier: 0x3001E and 0x302E7 both have 3 there,
        // while the other rows have 1 or 4. All rows store the value; only these two also post.
        const bool kind3 = a.aid == 0x3001E || a.aid == 0x302E7;
        EXPECT_EQ(Posts(), kind3 ? 1u : 0u) << a.place;
        EXPECT_EQ(Num(Member(a.place)), 7.0) << a.place;
    }
    Clear();
    // The post carries the identifier and the new value, and a single write gives a single
    // message.
    host.Write(*e, aid::AID_3_743, QelData(5.0));
    EXPECT_THAT(host.lines("PostLogicMessage"), ElementsAre("PostLogicMessage(key:changed, aid:0x302E7, 5)"));
    EXPECT_EQ(Num(r().servedSignal), 5);  // the room's change handler does nothing with it
    r().notifyEnabled = false;
    Clear();
    host.Write(*e, aid::AID_3_743, QelData(6.0));
    EXPECT_EQ(Posts(), 0u);
}

TEST_F(Frame, ValuesBoundsAndPilesAreServedWholeAndUnservedIdentifiersGoToTheBase) {
    Make(0);
    C& c = r();
    QelData v;
    ASSERT_TRUE(c.GetValue(qel::Aid(kEffectCodes), v));
    EXPECT_EQ(v.PileSize(), 50);
    // The member is changed directly and then read by identifier, which shows that the attribute
    // has no copy of its own.
    c.servedValue392 = QelData(7.0);
    ASSERT_TRUE(c.GetValue(qel::Aid(aid::AID_1_392), v));
    EXPECT_EQ(Num(v), 7);
    EXPECT_TRUE(c.SetMinValue(qel::Aid(aid::AID_CLICK), 2));
    ASSERT_TRUE(c.GetMinValue(qel::Aid(aid::AID_CLICK), v));
    EXPECT_EQ(Num(v), 2);
    // Setting a bound must not touch the value: the column still has its 50 entries afterwards.
    EXPECT_TRUE(c.SetMaxValue(qel::Aid(aid::AID_4_729), 9));
    ASSERT_TRUE(c.GetMaxValue(qel::Aid(aid::AID_4_729), v));
    EXPECT_EQ(Num(v), 9);
    EXPECT_EQ(c.phraseColumns[9].PileSize(), 50);
    // Each identifier lies one beside a served one: 0x402DA after 0x402D9, 0x402CF before 0x402D0,
    // 0x40318 before 0x40319 and 0x10187 before 0x10188. A range test too wide by one would
    // wrongly accept them.
    for (int32_t unserved : {0x402DA, 0x402CF, 0x40318, 0x10187}) {
        EXPECT_FALSE(c.GetValue(qel::Aid(unserved), v)) << unserved;
        EXPECT_FALSE(c.SetValue(qel::Aid(unserved), QelData(1.0))) << unserved;
    }
    // A refusal by the room is not the end of the lookup; this identifier is not in the room's
    // table and the base still answers it.
    EXPECT_TRUE(c.GetValue(qel::Aid(aid::AID_POS_Z), v));
}

TEST_F(Frame, InitKeysEntryKAtIdentifierKPlusThreeAndTheKindIsAt43) {
    Make(0);
    C& c = r();
    EXPECT_EQ(c.GetKid(), Host::id(43));
    EXPECT_EQ(c.GetType(), qel::LOGICTYPE_DERIVED);
    // The base's own entries come first, so the room's forty are counted from here and not from 0.
    const int32_t first = c.qelLevel_.firstLogic;
    EXPECT_EQ(c.logicCount, first + 40);
    for (int32_t k = 0; k <= 39; ++k) {
        const T_LOGICENTRY& entry = c.logicEntries[first + k];
        // Entry 0 has identifier 3, the event script, and entry 39 has 42, the activation. With
        // period 0 and an empty reference, no script is scheduled by Init itself.
        EXPECT_EQ(entry.key, static_cast<uint32_t>(Host::id(k + 3))) << k;
        EXPECT_EQ(entry.period, 0) << k;
        EXPECT_TRUE(entry.ref.IsEmpty()) << k;
    }
    // The constants are the identifier numbers themselves and appear as id#n in the call logs, as
    // with id#8 for the lock. Renumbering one without moving its table entry would start another
    // script.
    const std::pair<int32_t, int32_t> keys[] = {
        {C::kOnEvent, 3},         {C::kClicObjet, 4},        {C::kSortir, 5},         {C::kApparition, 7},
        {C::kfinCollision, 8},    {C::kfinPreparation, 9},   {C::kCameraF2, 10},      {C::kTestCamera, 16},
        {C::kGestionBruit, 17},   {C::kGestionMusiqueAmbiance, 18}, {C::kfinMouvementBouton, 20},
        {C::kMouvementTouche, 21}, {C::kSonSyllabe, 23},     {C::kTestSequence, 25},  {C::kEffetAutre, 27},
        {C::kfilmeTableau, 31},   {C::kSonPhrase, 32},       {C::kfilmeObjet, 37},    {C::kretourCameraJoueur, 38},
        {C::klanceQellogToAsp, 39}, {C::kOnLoad, 40},        {C::kOnSave, 41},        {C::kLogicActivate, 42},
    };
    for (const auto& [name, index] : keys) EXPECT_EQ(name, index);
    // Keys run their methods; one of no level goes to the base and ends as false.
    Clear();
    EXPECT_TRUE(Run(C::kTestSequence));
    EXPECT_TRUE(Run(C::kLogicActivate));
    EXPECT_THAT(CallsOf("CLEANPILE"), SizeIs(1));
    EXPECT_FALSE(Run(C::kKind));
    EXPECT_FALSE(Run(C::kKeySound));
}

TEST_F(Frame, InitGivesTheInitialValuesAndLeavesTheOthersEmpty) {
    Make(0);
    const C& c = r();
    const struct {
        int32_t place;
        double value;
    } initial[] = {{20, -1}, {29, 26}, {30, 0}, {38, 0}, {39, 0}, {48, 0}, {58, 0}, {70, 0}, {72, 0}, {73, 0},
                   {77, 0},  {81, 3},  {82, 97}, {83, 50}, {84, 0}, {95, 0}, {100, 0}, {103, 0}, {106, 2},
                   {107, 0.8}, {108, 0.4}, {109, 0.4}, {110, 0.8}, {111, 0}, {112, 6}, {113, 1000}};
    for (const auto& i : initial) {
        // The type is checked apart from the number, so that a member left empty cannot pass for
        // one set to 0.
        EXPECT_EQ(Member(i.place).GetType(), QelData::TYPE_NUMBER) << i.place;
        EXPECT_EQ(Num(Member(i.place)), i.value) << i.place;
    }
    int32_t set = 0;
    // Counts every filled member among the 114: 62 + 8 + 11 = 81, which leaves 33 empty. An
    // initial value added or lost at a place not listed here still changes the sum.
    for (int32_t m = 0; m < 114; ++m) set += (&c.dataSignal)[m].IsEmpty() ? 0 : 1;
    EXPECT_EQ(set, 62 + 8 + 11);  // and the world's seven piles and camera, and the phrase table
    for (int32_t place : {0, 1, 21, 27, 71, 74, 75, 76, 78, 79, 80, 96, 97, 99, 104, 105})
        EXPECT_TRUE(Member(place).IsEmpty()) << place;
}

TEST_F(Frame, ATableTheBaseRefusesOrOneTooShortFailsInitAndSetsNothing) {
    e = &host.Create(kModule, Host::GeneratedTable(1), -1, "room");
    EXPECT_FALSE(host.Init(*e));
    // The two members checked are the syllable count and the last member of all, so a refused
    // table must stop Init before it sets values rather than halfway.
    EXPECT_TRUE(r().syllableKeyCount.IsEmpty());
    EXPECT_TRUE(r().reportValue.IsEmpty());
    // One entry short fails and the exact share, just below, succeeds; this pins the size limit
    // from both sides.
    Fresh(C::kTableShare - 1);
    EXPECT_FALSE(host.Init(*e));
    EXPECT_TRUE(r().syllableKeyCount.IsEmpty());
    Fresh();
    EXPECT_TRUE(host.Init(*e));
    EXPECT_EQ(Num(r().syllableKeyCount), 26);
    // A wrong kind is refused earlier, when the element is created: identifier 42 belongs to the
    // activation script, the kind is 43.
    EXPECT_THROW(host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(42), "wrong"), std::runtime_error);
}

TEST_F(Frame, ACopyHasItsOwnTableAndOutlivesItsSource) {
    Element& a = Fresh();
    ASSERT_TRUE(host.Init(a));
    C& ca = r();
    const int32_t before = BindingUses();
    // The copy counts as a further user of the bound entry points: before + 1 now, before once the
    // source is destroyed, before - 1 once the copy goes.
    C* copy = new C(ca);
    EXPECT_EQ(BindingUses(), before + 1);
    EXPECT_NE(copy->qelLevel_.idInfo, ca.qelLevel_.idInfo);
    // Written after the copy was made, so the copy still has to show the 0 it took over.
    ca.enteredSyllables[9] = QelData(12.0);
    EXPECT_EQ(Num(copy->enteredSyllables[9]), 0);
    host.Destroy(a);
    // Read after the source is gone: with a shared table this would touch freed memory, and
    // deleting the copy would free it twice.
    EXPECT_EQ(copy->GetKid(), Host::id(C::kKind));
    delete copy;
    EXPECT_EQ(BindingUses(), before - 1);
    // Assignment keeps the target's use and copies the table.
    Element& x = host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(C::kKind), "x");
    Element& y = host.Create(kModule, Host::GeneratedTable(C::kTableShare), Host::id(C::kKind), "y");
    ASSERT_TRUE(host.Init(x) && host.Init(y));
    C& cx = *static_cast<C*>(x.logic());
    C& cy = *static_cast<C*>(y.logic());
    cy.lightOn = QelData(1.0);
    const int32_t uses = BindingUses();
    // Both sides already hold a use, so the count must not move. A change here would release the
    // entry points too early or keep them for good.
    cx = cy;
    EXPECT_EQ(BindingUses(), uses);
    EXPECT_EQ(Num(cx.lightOn), 1);
    EXPECT_NE(cx.qelLevel_.idInfo, cy.qelLevel_.idInfo);
}

TEST_F(Frame, BindsItsThirtyOneEntryPointsOncePerLibraryAllOrNothing) {
    using Id = qel::lpi::Id;
    // Thirty-one different identifiers. A script that begins to call another entry point needs it
    // added here as well as in the binding.
    const Id names[] = {
        Id::CHECKPILE,    Id::ASKQUESTION,   Id::STARTLOGIC,   Id::SOUNDSTART2,     Id::PILEENTRY,
        Id::LIGHTON,      Id::LIGHTOFF,      Id::QELLOGTOASP,  Id::STOPLOGIC,       Id::HIDE,
        Id::CHANGEMOVINGANIMATIONSPEEDS,     Id::SETPARENT,    Id::SETPOSITION,     Id::FXSHOWHIDE,
        Id::SETCAMERA,    Id::SETCAMERAPOS,  Id::SOUNDSTOP,    Id::FLOOR,           Id::STARTANIMTRANSLATE2,
        Id::FXSETPARAM,   Id::DISPLAYLABEL,  Id::GETUSERSID,   Id::ISPLAYER,        Id::SETFRICTION,
        Id::SETSHADOWLIGHTS, Id::GETPILESIZE, Id::WATCH,       Id::CALLBACKONEVENT, Id::SETPILEINDEX,
        Id::CLEANPILE,    Id::ADDPILE};
    qel::test::ExpectBindingOncePerLibrary<C>(host, kModule, C::kKind, C::kTableShare, names);
}

TEST_F(Frame, WithoutASurfaceEveryScriptAnswersFalseAndCallsNothing) {
    Make(0);
    qel::test::ExpectOwnScriptsNeedASurface(host, r());
}

}  // namespace
