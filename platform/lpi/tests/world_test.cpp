// Entry points that act on the world or answer from it, and the activities they start.
#include <algorithm>
#include <array>
#include <optional>

#include <set>

#include "lpi_test.h"
#include "qel/aids.h"

namespace lpitest {
using namespace qel;
namespace {

using engine::Object;

class World : public LpiTest {
protected:
    Object& box = engine.CreateObject("box", 77);
    Object& shelf = engine.CreateObject("shelf", 88);
    QelData of(const Object& o) const { return QelData(o.sit); }
    void place(Object& o, double x, double y, double z) { engine.MoveObject(o, x, y, z); }
};

TEST_F(World, ShowHideAndKillChangeTheObjectAndLeaveTheSlotAsPassed) {
    auto out = call(HIDE, {of(box)});
    EXPECT_FALSE(box.shown);
    EXPECT_TRUE(out[0] == of(box));
    EXPECT_EQ(call(ISSHOWN, {of(box), QelData()})[1].GetDoubleValue(), 0);
    call(SHOW, {of(box)});
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(call(ISSHOWN, {of(box), QelData()})[1].GetDoubleValue(), 1);
    call(FXSHOWHIDE, {of(box), QelData(2.0), QelData(), QelData(), QelData(), QelData(500.0), QelData(), QelData()});
    EXPECT_FALSE(box.shown);
    call(FXSHOWHIDE, {of(box), QelData(3.0), QelData(), QelData(), QelData(), QelData(500.0), QelData(), QelData()});
    EXPECT_TRUE(box.shown);
    call(KILL, {of(box)});
    EXPECT_FALSE(box.alive);
    call(SHOW, {QelData(SITID())});
    EXPECT_NE(lastLine().find("no such object"), std::string::npos);
}

TEST_F(World, ParentIsSetReadAndWrittenIntoTheParentAttribute) {
    call(SETPARENT, {of(box), of(shelf)});
    EXPECT_EQ(box.parent, shelf.index);
    EXPECT_EQ(shelf.children, std::vector<int32_t>{box.index});
    EXPECT_TRUE(call(GETPARENT, {of(box), QelData()})[1] == of(shelf));
    call(UPDATEPARENT, {of(box)});
    EXPECT_TRUE(box.attributes[aid::AID_1_358] == of(shelf));

    call(SETPARENT, {of(box), QelData(SITID())});  // an empty object detaches
    EXPECT_EQ(box.parent, 0);
    EXPECT_TRUE(shelf.children.empty());
    const QelData parent = call(GETPARENT, {of(box), QelData()})[1];
    EXPECT_TRUE(parent.IsObject() && parent.GetSITID().IsNone());
}

TEST_F(World, AParentThatWouldMakeACycleIsRefused) {
    Object& lid = engine.CreateObject("lid");
    call(SETPARENT, {of(box), of(shelf)});
    call(SETPARENT, {of(lid), of(box)});
    for (const Object* parent : {&box, &lid, &shelf}) {  // itself, its child, its grandchild
        call(SETPARENT, {of(shelf), of(*parent)});
        EXPECT_NE(lastLine().find("the parent is the object or inside it"), std::string::npos) << parent->name;
        EXPECT_EQ(shelf.parent, 0) << parent->name;
    }
    // Walks down the tree still end.
    EXPECT_EQ(call(ENUMERATE, {of(shelf), QelData(-1.0), QelData()})[2].PileSize(), 2);
}

TEST_F(World, PositionsAreSetAndReadInTheWorldOrTheParentsFrame) {
    place(shelf, 100, -7, 50);  // the parent's origin off every axis
    engine.SetParent(box, &shelf);
    call(SETPOSITION, {of(box), QelData(1.0), QelData(1.0), QelData(2.0), QelData(3.0)});
    EXPECT_EQ(std::vector<double>(box.position, box.position + 3), (std::vector<double>{1, 2, 3}));
    call(SETPOSITION, {of(box), QelData(5.0), QelData(0.0), QelData(0.0), QelData(0.0)});  // the parent's origin
    EXPECT_EQ(std::vector<double>(box.position, box.position + 3), (std::vector<double>{100, -7, 50}));
    call(SETPOSITION, {of(box), QelData(3.0), QelData(0.0), QelData(25.0), QelData(-40.0)});
    EXPECT_EQ(std::vector<double>(box.position, box.position + 3), (std::vector<double>{100, 18, 10}));

    auto world = call(GETPOSITION, {of(box), QelData(1.0), QelData(), QelData(), QelData()});
    EXPECT_EQ(world[2].GetDoubleValue(), 100);
    EXPECT_EQ(world[3].GetDoubleValue(), 18);
    EXPECT_EQ(world[4].GetDoubleValue(), 10);
    auto local = call(GETPOSITION, {of(box), QelData(3.0), QelData(), QelData(), QelData()});
    EXPECT_EQ(local[2].GetDoubleValue(), 0);
    EXPECT_EQ(local[3].GetDoubleValue(), 25);
    EXPECT_EQ(local[4].GetDoubleValue(), -40);
}

TEST_F(World, UpdatePositionReadsIntoThePositionAttributesOrPlacesFromThem) {
    for (double mode : {1.0, 3.0}) {
        place(box, 4, 5, 6 + mode);
        call(UPDATEPOSITION, {of(box), QelData(mode)});
        EXPECT_EQ(box.attributes[aid::AID_POS_X].GetDoubleValue(), 4);
        EXPECT_EQ(box.attributes[aid::AID_POS_Y].GetDoubleValue(), 5);
        EXPECT_EQ(box.attributes[aid::AID_POS_Z].GetDoubleValue(), 6 + mode);
    }
    for (double mode : {2.0, 4.0}) {  // each axis read anew
        box.attributes[aid::AID_POS_X] = QelData(30.0 + mode);
        box.attributes[aid::AID_POS_Y] = QelData(-12000.0 - mode);
        box.attributes[aid::AID_POS_Z] = QelData(70.0 + mode);
        call(UPDATEPOSITION, {of(box), QelData(mode)});
        EXPECT_EQ(std::vector<double>(box.position, box.position + 3),
                  (std::vector<double>{30 + mode, -12000 - mode, 70 + mode}));
    }
    // A mode on either side of the known ones moves nothing either way and says so.
    box.attributes[aid::AID_POS_X] = QelData(-50.0);
    for (int mode : {0, 5}) {
        call(UPDATEPOSITION, {of(box), QelData(static_cast<double>(mode))});
        EXPECT_EQ(lastLine(), "UPDATEPOSITION(@box, " + std::to_string(mode) + ")  (unknown mode)");
        EXPECT_EQ(box.attributes[aid::AID_POS_X].GetDoubleValue(), -50);
        EXPECT_EQ(std::vector<double>(box.position, box.position + 3), (std::vector<double>{34, -12004, 74}));
    }
}

// A call-back asked with no element calling has nobody to call back: each says so and arms
// nothing.
TEST_F(World, CallBacksAskedWithoutACallingElementSaySoAndArmNothing) {
    const QelData n;
    // Each asks for what a calling element would get: a key, an armed call-back.
    const std::pair<T_LPIPROC, std::vector<QelData>> asks[] = {
        {STARTLOGIC, {n, QelData(100.0), QelData(1.0), n}},
        {ITER, {n, n}},
        {ASKQUESTION, {QelData(3.0), n}},
        {CALLBACKONEVENT, {of(box), QelData(0.0), QelData(1.0), Kid(7), n, n}},
        {CALLBACKONEVENT2, {of(box), Kid(7), n, n}},
        {WATCH, {of(box), of(shelf), QelData(100.0), QelData(-1.0), QelData(1.0)}},
    };
    for (const auto& [fn, slots] : asks) {
        call(fn, slots);
        EXPECT_TRUE(lastLine().ends_with("  (no calling element)")) << lastLine();
    }
    EXPECT_EQ(engine.PendingTimerCount(), 0u);
    EXPECT_EQ(engine.questions.size(), 0u);
    EXPECT_EQ(engine.clicks.size(), 0u);
    EXPECT_EQ(engine.watches.size(), 0u);
}

TEST_F(World, DistancesScaleAndKindsComeFromTheWorld) {
    place(box, 1, -2, 3);
    place(shelf, 4, 10, 7);  // 3, 12 and 4 apart
    EXPECT_EQ(call(GETDISTANCE, {of(box), of(shelf), QelData()})[2].GetDoubleValue(), 13);
    EXPECT_EQ(call(GETDISTANCE2D, {of(box), of(shelf), QelData()})[2].GetDoubleValue(), 5);
    EXPECT_TRUE(call(GETDISTANCE, {of(box), QelData(SITID()), QelData(9.0)})[2] == QelData(9.0));

    box.scale[0] = 0.75;
    box.scale[1] = 2.5;
    box.scale[2] = 4;
    const auto scale = call(GETSCALE, {of(box), QelData(), QelData(), QelData()});
    EXPECT_EQ((std::vector<double>{scale[1].GetDoubleValue(), scale[2].GetDoubleValue(), scale[3].GetDoubleValue()}),
              (std::vector<double>{0.75, 2.5, 4}));

    box.kind2 = 3;
    auto type = call(TYPEOBJET, {of(box), QelData(), QelData()});
    EXPECT_EQ(type[1].GetDoubleValue(), 77);
    EXPECT_EQ(type[2].GetDoubleValue(), 3);
    EXPECT_EQ(call(TYPEOBJET, {of(engine.User()), QelData(), QelData()})[1].GetDoubleValue(), KID_SYS_AVATAR);

    EXPECT_TRUE(call(GETUSERSID, {QelData()})[0] == of(engine.User()));
    EXPECT_EQ(call(ISPLAYER, {of(engine.User()), QelData()})[1].GetDoubleValue(), 1);
    EXPECT_EQ(call(ISPLAYER, {of(box), QelData()})[1].GetDoubleValue(), 0);
}

TEST_F(World, EnumerateListsTheObjectsUnderAnObjectOfAKind) {
    Object& spark1 = engine.CreateObject("spark1", KID_SYS_PARTICLES);
    Object& lamp = engine.CreateObject("lamp", KID_SYS_LIGHT);
    Object& spark2 = engine.CreateObject("spark2", KID_SYS_PARTICLES);
    engine.SetParent(spark1, &shelf);
    engine.SetParent(lamp, &shelf);
    engine.SetParent(spark2, &lamp);  // under a child: still under the shelf
    auto out = call(ENUMERATE, {of(shelf), Kid(KID_SYS_PARTICLES), QelData()});
    ASSERT_EQ(out[2].PileSize(), 2);
    EXPECT_TRUE(*out[2].PileAt(1) == of(spark1));
    EXPECT_TRUE(*out[2].PileAt(2) == of(spark2));
    EXPECT_EQ(call(ENUMERATE, {of(shelf), QelData(-1.0), QelData()})[2].PileSize(), 3);
    EXPECT_EQ(call(ENUMERATE, {of(box), Kid(KID_SYS_PARTICLES), Pile({QelData(1.0)})})[2].PileSize(), 0);
}

TEST_F(World, OtherObjectsPileAttributesAreReadByEntry) {
    shelf.attributes[aid::Make(4, 9)] = Pile({QelData(10.0), QelData(20.0), QelData(30.0), QelData(30.0)});
    const QelData pileAid = Aid(aid::Make(4, 9));
    EXPECT_EQ(call(RGETPILESIZE, {of(shelf), pileAid, QelData(50.0), QelData()})[3].GetDoubleValue(), 4);
    EXPECT_EQ(call(RPILEENTRY, {of(shelf), pileAid, QelData(2.0), QelData()})[3].GetDoubleValue(), 20);
    EXPECT_EQ(call(RPILEENTRY, {of(shelf), pileAid, QelData(5.0), QelData(-7.0)})[3].GetDoubleValue(), -7);
    // The first of two equal entries.
    EXPECT_EQ(call(RCHECKPILE, {of(shelf), pileAid, QelData(100.0), QelData(30.0), QelData(-1.0)})[4].GetDoubleValue(),
              3);
    EXPECT_EQ(call(RCHECKPILE, {of(shelf), pileAid, QelData(2.0), QelData(30.0), QelData(-1.0)})[4].GetDoubleValue(),
              0);
    EXPECT_EQ(call(RGETPILESIZE, {of(box), pileAid, QelData(), QelData(-1.0)})[3].GetDoubleValue(), 0);
}

TEST_F(World, AttributesOfOtherObjectsAreWrittenWholeOrByPileEntry) {
    call(SETVALUE, {of(box), Aid(aid::Make(1, 5)), QelData(8.0)});
    EXPECT_EQ(box.attributes[aid::Make(1, 5)].GetDoubleValue(), 8);
    call(NETSETVALUE, {of(box), Aid(aid::Make(1, 6)), QelData(9.0), QelData()});
    EXPECT_EQ(box.attributes[aid::Make(1, 6)].GetDoubleValue(), 9);
    box.attributes[aid::Make(4, 7)] = Pile({QelData(1.0), QelData(2.0)});
    call(NETSETVALUE2, {of(box), Aid(aid::Make(4, 7)), QelData(5.0), QelData(2.0), of(engine.User())});
    EXPECT_EQ(Numbers(box.attributes[aid::Make(4, 7)]), (std::vector<double>{1, 5}));
    call(NETSETVALUE, {of(box), Aid(aid::Make(4, 7)), QelData(6.0), QelData(4.0)});
    EXPECT_EQ(Numbers(box.attributes[aid::Make(4, 7)]), (std::vector<double>{1, 5, 0, 6}));
    call(NETSETVALUE, {of(box), Aid(aid::Make(4, 7)), QelData(7.0), QelData(2e9)});  // a wild entry
    EXPECT_EQ(Numbers(box.attributes[aid::Make(4, 7)]), (std::vector<double>{1, 5, 0, 6}));
    EXPECT_NE(lastLine().find("no pile entry to write"), std::string::npos);
    // Scripts also name an attribute by its number: the same attribute, read and written by entry.
    call(NETSETVALUE, {of(box), QelData(static_cast<double>(aid::Make(4, 7))), QelData(3.0), QelData(3.0)});
    EXPECT_EQ(Numbers(box.attributes[aid::Make(4, 7)]), (std::vector<double>{1, 5, 3, 6}));
    // An index given with an attribute that holds no pile does not turn it into one.
    call(NETSETVALUE, {of(box), Aid(aid::Make(3, 8)), QelData(4.0), QelData(-1.0)});
    call(NETSETVALUE, {of(box), Aid(aid::Make(1, 9)), of(shelf), QelData(1.0)});
    EXPECT_EQ(box.attributes[aid::Make(3, 8)].GetDoubleValue(), 4);
    EXPECT_EQ(box.attributes[aid::Make(1, 9)].GetSITID(), shelf.sit);
    // A value made a kind is no longer an object, whatever words it kept of one: nothing is written.
    QelData retyped = of(box);
    retyped.SetType(QelData::TYPE_KID, 0);
    const size_t held = box.attributes.size();
    call(SETVALUE, {retyped, Aid(aid::Make(1, 4)), QelData(3.0)});
    EXPECT_NE(lastLine().find("  (no such object)"), std::string::npos) << lastLine();
    call(NETSETVALUE, {retyped, Aid(aid::Make(1, 4)), QelData(3.0), QelData()});
    EXPECT_NE(lastLine().find("  (no such object)"), std::string::npos) << lastLine();
    EXPECT_EQ(box.attributes.count(aid::Make(1, 4)), 0u);
    EXPECT_EQ(box.attributes.size(), held);
}

TEST_F(World, KeptStateAnswersLaterQueries) {
    EXPECT_EQ(call(ISFANTOME, {of(box), QelData(-1.0), QelData(-1.0), QelData(-1.0), QelData()})[4].GetDoubleValue(), 0);
    call(SETFANTOME, {of(box), QelData(-1.0), QelData(-1.0), QelData(-1.0), QelData(1.0)});
    EXPECT_EQ(call(ISFANTOME, {of(box), QelData(-1.0), QelData(-1.0), QelData(-1.0), QelData()})[4].GetDoubleValue(), 1);

    EXPECT_EQ(call(SETGRAVITY, {of(box), QelData()})[1].GetDoubleValue(), 1);
    call(SETGRAVITY, {of(box), QelData(0.25)});  // not 0, which the object itself reads as
    const QelData g = call(SETGRAVITY, {of(box), QelData()})[1];
    EXPECT_EQ(g.GetType(), QelData::TYPE_NUMBER);
    EXPECT_EQ(g.GetDoubleValue(), 0.25);

    call(FXSETPARAM, {of(box), QelData(0.0), QelData(4000.0), QelData(1.0), QelData(2.0), QelData(3.0)});
    call(FXSETPARAM, {of(box), QelData(0.0), QelData(0.0), QelData(-9999.0), QelData(-9999.0), QelData(7.0)});
    call(FXSETPARAM, {of(box), QelData(1.0), QelData(11.0), QelData(12.0), QelData(13.0), QelData(14.0)});  // a group of its own
    auto fxOf = [&](double group) {
        auto fx = call(FXGETPARAM, {of(box), QelData(group), QelData(), QelData(), QelData(), QelData()});
        return std::vector<double>(
            {fx[2].GetDoubleValue(), fx[3].GetDoubleValue(), fx[4].GetDoubleValue(), fx[5].GetDoubleValue()});
    };
    EXPECT_EQ(fxOf(0), (std::vector<double>{0, 1, 2, 7}));
    EXPECT_EQ(fxOf(1), (std::vector<double>{11, 12, 13, 14}));

    call(SETBOUNDINGBOX, {of(box), QelData(-1.0), QelData(-2.0), QelData(-3.0), QelData(4.0), QelData(5.0), QelData(6.0)});
    auto bounds = call(GETBOUNDINGBOX, {of(box), QelData(), QelData(), QelData(), QelData(), QelData(), QelData()});
    std::vector<double> read;
    for (int k = 1; k <= 6; ++k) read.push_back(bounds[static_cast<size_t>(k)].GetDoubleValue());
    EXPECT_EQ(read, (std::vector<double>{-1, -2, -3, 4, 5, 6}));
}

// A single-player, text-less, silent world answers alike whatever the slots held before: each
// slot starts with a value of its own, so an answer left out or put in another slot shows.
TEST_F(World, TheLonelyWorldsAnswersOverwriteTheirSlots) {
    const QelData none;
    const struct {
        const char* name;
        T_LPIPROC fn;
        int count;
        std::vector<std::pair<int, QelData>> answers;  // slot, answer; the other slots keep theirs
    } cases[] = {
        {"GHOSTCOLLIDECHECK", GHOSTCOLLIDECHECK, 1, {{0, QelData(0.0)}}},
        {"INFO", INFO, 2, {{1, QelData(0.0)}}},
        {"TESTROUTE", TESTROUTE, 5, {{3, QelData(SITID())}, {4, QelData(0.0)}}},
        {"GETNETINFO", GETNETINFO, 2, {{0, QelData(0.0)}, {1, QelData(0.0)}}},
        {"GETENCENTRY", GETENCENTRY, 6, {{2, none}, {3, none}, {4, none}, {5, none}}},
        {"SOUNDGETLENGTH", SOUNDGETLENGTH, 2, {{1, QelData(0.0)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QelData> slots;
        for (int k = 0; k < c.count; ++k) slots.push_back(QelData(11.0 + k));
        std::vector<QelData> expected = slots;
        for (const auto& [slot, answer] : c.answers) expected[static_cast<size_t>(slot)] = answer;
        const std::vector<QelData> got = call(c.fn, slots);
        ASSERT_EQ(got.size(), expected.size());
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].GetType(), expected[k].GetType()) << "slot " << k;
            EXPECT_TRUE(got[k] == expected[k]) << "slot " << k;
        }
    }
    const QelData info = call(GETNETINFO2, {QelData(11.0), QelData(12.0)})[1];
    EXPECT_EQ(Numbers(info), (std::vector<double>{0}));
}

TEST_F(World, CollisionsFollowTheBoundingBoxes) {
    place(box, 10, 20, 30);
    place(shelf, 11.5, 23, 35);
    auto collide = [&](const QelData& a, const QelData& b) {
        std::vector<QelData> slots(9);
        slots[0] = a;
        slots[1] = b;
        return call(TESTCOLLIDE, slots)[2].GetDoubleValue();
    };
    EXPECT_EQ(collide(of(box), of(shelf)), 0);  // two points apart
    // Boxes of half sizes 1, 2 and 3: they touch while their centres are at most 2, 4 and 6 apart
    // on every axis, so that each case apart on one axis alone shows an axis left out.
    for (const Object* o : {&box, &shelf})
        call(SETBOUNDINGBOX, {of(*o), QelData(-1.0), QelData(-2.0), QelData(-3.0), QelData(1.0), QelData(2.0), QelData(3.0)});
    const struct {
        double dx, dy, dz, touch;
    } cases[] = {
        {1.5, 3, 5, 1},  {2, 4, 6, 1},    {-2, -4, -6, 1}, {2.5, 0, 0, 0}, {0, 4.5, 0, 0},
        {0, 0, 6.5, 0},  {-2.5, 0, 0, 0}, {0, -4.5, 0, 0}, {0, 0, -6.5, 0},
    };
    for (const auto& c : cases) {
        place(shelf, 10 + c.dx, 20 + c.dy, 30 + c.dz);
        EXPECT_EQ(collide(of(box), of(shelf)), c.touch) << c.dx << "," << c.dy << "," << c.dz;
        EXPECT_EQ(collide(of(shelf), of(box)), c.touch) << c.dx << "," << c.dy << "," << c.dz;
    }
    // Either object missing: nothing touches.
    place(shelf, 10, 20, 30);
    EXPECT_EQ(collide(of(box), QelData(SITID())), 0);
    EXPECT_EQ(collide(QelData(SITID()), of(shelf)), 0);
}

TEST_F(World, PolygonTestOnTheGroundPlane) {
    const double xz[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    QelData polygon = Pile({});
    for (const auto& p : xz) {
        Object& c = engine.CreateObject("corner");
        place(c, p[0], 99, p[1]);
        polygon.PileAppend(of(c));
    }
    struct {
        double x, z, inside;
    } cases[] = {{5, 5, 1}, {11, 5, 0}, {5, -1, 0}, {9.9, 0.1, 1},
                 // on an edge: the south and west edges hold the point, the north and east ones do not,
                 // so that two polygons sharing an edge never both hold it
                 {5, 0, 1}, {0, 5, 1}, {5, 10, 0}, {10, 5, 0}};
    for (const auto& c : cases) {
        place(box, c.x, 0, c.z);
        EXPECT_EQ(call(TESTPOLYGON, {of(box), polygon, QelData()})[2].GetDoubleValue(), c.inside) << c.x << "," << c.z;
    }
    // An odd number of sides: the triangle of the first three corners holds the points under its
    // diagonal (x > z) only.
    QelData triangle = Pile({});
    for (int k = 0; k < 3; ++k) triangle.PileAppend(*polygon.PileAt(k + 1));
    for (const auto& c : {std::array<double, 3>{8, 2, 1}, {2, 8, 0}, {11, 2, 0}}) {
        place(box, c[0], 0, c[1]);
        EXPECT_EQ(call(TESTPOLYGON, {of(box), triangle, QelData()})[2].GetDoubleValue(), c[2]) << c[0] << "," << c[1];
    }
    EXPECT_EQ(call(TESTPOLYGON, {of(box), Pile({}), QelData(1.0)})[2].GetDoubleValue(), 0);
    EXPECT_EQ(call(TESTPOLYGON, {QelData(SITID()), polygon, QelData(1.0)})[2].GetDoubleValue(), 0);  // no object
}

TEST_F(World, CurveDistanceFallsAsTheRacerAdvances) {
    // Two legs that climb and turn, 60 and 70 long, so that every axis counts in each length.
    QelData curve = Pile({});
    for (const auto& w : {std::array<double, 3>{0, 0, 0}, {20, 40, 40}, {80, 70, 20}}) {
        Object& p = engine.CreateObject("waypoint");
        place(p, w[0], w[1], w[2]);
        curve.PileAppend(of(p));
    }
    // The racer beside the curve, off it across the leg it is on.
    const std::array<double, 3> at[] = {{4, -2, 0}, {14, 18, 20}, {52, 51, 30}, {82, 66, 20}};
    std::vector<double> left;
    for (const auto& r : at) {
        place(box, r[0], r[1], r[2]);
        left.push_back(call(CURVEDISTANCE, {of(box), curve, QelData()})[2].GetDoubleValue());
    }
    EXPECT_EQ(left, (std::vector<double>{130, 100, 35, 0}));
    // Equally near two legs of a curve that turns back, the racer is on the earlier one.
    QelData back = Pile({});
    for (const auto& w : {std::array<double, 3>{0, 0, 0}, {100, 0, 0}, {100, 0, 20}, {0, 0, 20}}) {
        Object& p = engine.CreateObject("turn");
        place(p, w[0], w[1], w[2]);
        back.PileAppend(of(p));
    }
    place(box, 50, 0, 10);
    EXPECT_EQ(call(CURVEDISTANCE, {of(box), back, QelData()})[2].GetDoubleValue(), 50 + 20 + 100);
    // A racer that cannot be placed leaves the slot as passed.
    EXPECT_EQ(call(CURVEDISTANCE, {QelData(SITID()), curve, QelData(123.0)})[2].GetDoubleValue(), 123);
}

TEST_F(World, CountAndTrackersLookAtChildren) {
    Object& hand = engine.CreateObject("hand");
    Object& glove = engine.CreateObject("glove");
    engine.SetParent(hand, &box);
    engine.SetParent(glove, &box);
    engine.SetParent(shelf, &hand);
    // No part bears a number: tracker n is the n-th child, and there is none before the first
    // or past the last.
    EXPECT_TRUE(call(GETTRACKER, {of(box), QelData(1.0), QelData()})[2] == of(hand));
    EXPECT_TRUE(call(GETTRACKER, {of(box), QelData(2.0), QelData()})[2] == of(glove));
    for (double n : {0.0, 3.0}) {
        const QelData none = call(GETTRACKER, {of(box), QelData(n), QelData()})[2];
        EXPECT_TRUE(none.IsObject() && none.GetSITID().IsNone()) << n;
    }
    EXPECT_EQ(call(COUNT, {of(hand), of(shelf), QelData()})[2].GetDoubleValue(), 1);
    EXPECT_EQ(call(COUNT, {of(hand), of(box), QelData()})[2].GetDoubleValue(), 0);
    call(KILL, {of(shelf)});
    EXPECT_EQ(call(COUNT, {of(hand), of(shelf), QelData()})[2].GetDoubleValue(), 0);
    EXPECT_EQ(call(COUNT, {Pile({QelData(2.0), QelData(3.0), QelData(2.0)}), QelData(2.0), QelData()})[2].GetDoubleValue(),
              2);
}

// A model whose children bear tracker numbers is searched by number, not by place.
TEST_F(World, NumberedTrackersAreFoundByTheirNumber) {
    Object& first = engine.CreateObject("first");
    Object& beacon = engine.CreateObject("beacon");
    Object& shield = engine.CreateObject("shield");
    Object& spare = engine.CreateObject("spare");
    for (Object* o : {&first, &beacon, &shield, &spare}) engine.SetParent(*o, &box);
    beacon.tracker = 121;
    shield.tracker = 120;
    spare.tracker = 121;  // a second part of that number: the first is taken
    EXPECT_TRUE(call(GETTRACKER, {of(box), QelData(121.0), QelData()})[2] == of(beacon));
    EXPECT_TRUE(call(GETTRACKER, {of(box), QelData(120.0), QelData()})[2] == of(shield));
    // No child bears the number: no tracker, not the child at that place.
    for (double n : {1.0, 2.0, 42.0}) {
        const QelData none = call(GETTRACKER, {of(box), QelData(n), QelData()})[2];
        EXPECT_TRUE(none.IsObject() && none.GetSITID().IsNone()) << n;
    }
}

// Trackers hang on a model's parts too: the nearest one that bears the number is found (level
// by level, each level in child order), and a model with numbered parts has no tracker by place,
// though only its parts' parts bear numbers.
TEST_F(World, NumberedTrackersOnTheModelsPartsAreFoundNearestFirst) {
    Object& part1 = engine.CreateObject("part1");
    Object& part2 = engine.CreateObject("part2");
    Object& near = engine.CreateObject("near");
    Object& deep = engine.CreateObject("deep");
    Object& twin = engine.CreateObject("twin");
    Object& far = engine.CreateObject("far");
    for (Object* o : {&part1, &part2}) engine.SetParent(*o, &box);
    engine.SetParent(deep, &part1);
    engine.SetParent(near, &part2);
    engine.SetParent(twin, &part2);
    engine.SetParent(far, &deep);
    deep.tracker = 12;
    twin.tracker = 12;  // on deep's level, after it
    near.tracker = 11;
    far.tracker = 11;  // a level further down, though reached first going down part1
    EXPECT_TRUE(call(GETTRACKER, {of(box), QelData(11.0), QelData()})[2] == of(near));
    EXPECT_TRUE(call(GETTRACKER, {of(box), QelData(12.0), QelData()})[2] == of(deep));
    for (double n : {1.0, 2.0, 13.0}) {
        const QelData none = call(GETTRACKER, {of(box), QelData(n), QelData()})[2];
        EXPECT_TRUE(none.IsObject() && none.GetSITID().IsNone()) << n;
    }
}

TEST_F(World, CreateMakesANewObjectUnderItsParent) {
    engine.MoveObject(shelf, 3, 4, 5);
    for (double& axis : shelf.scale) axis = 2;
    auto out = call(CREATE2, {Kid(4242), of(shelf), QelData(1.0), QelData(1.0), QelData()});
    Object* made = engine.FindObject(out[4].GetSITID());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->kind, 4242);
    EXPECT_EQ(made->parent, shelf.index);
    // At its parent's place, at its own scale: no template gives it another.
    EXPECT_EQ(std::vector<double>(made->position, made->position + 3), (std::vector<double>{3, 4, 5}));
    EXPECT_EQ(std::vector<double>(made->scale, made->scale + 3), (std::vector<double>{1, 1, 1}));
    std::vector<QelData> slots(8);
    slots[1] = Kid(55);
    const QelData other = call(CREATE, slots)[7];
    ASSERT_NE(engine.FindObject(other.GetSITID()), nullptr);
    EXPECT_FALSE(other == out[4]);
}

TEST_F(World, AnObjectMadeFromATemplateIsNamedAfterItAndGetsCopiesOfItsParts) {
    Object& gone = engine.CreateObject("gone", 4147);  // a template of the kind, no longer in the world
    gone.isTemplate = true;
    gone.alive = false;
    Object& square = engine.CreateObject("square", 4147);
    square.isTemplate = true;
    square.kind2 = 4146;
    square.scale[0] = 1.5;  // the copy's own scale, each axis its own
    square.scale[1] = 2.5;
    square.scale[2] = 4;
    place(square, 10, 20, 30);
    Object& later = engine.CreateObject("later", 4147);  // a second template of the kind: the first is used
    later.isTemplate = true;
    Object& tile = engine.CreateObject("tile", 5);
    tile.kind2 = 4145;
    tile.tracker = 31;
    tile.shown = false;
    tile.scale[0] = 2;  // each axis its own, away from the default
    tile.scale[1] = 3;
    tile.scale[2] = 0.5;
    place(tile, 13, 25, 37);  // 3, 5 and 7 off the template
    engine.SetParent(tile, &square);
    Object& dent = engine.CreateObject("dent", 6);
    engine.SetParent(dent, &tile);
    Object& lost = engine.CreateObject("lost", 7);
    lost.alive = false;
    engine.SetParent(lost, &square);
    place(shelf, 100, -40, 60);
    for (int32_t copy = 1; copy <= 2; ++copy) {
        SCOPED_TRACE(copy);
        const QelData made = call(CREATE2, {Kid(4147), of(shelf), QelData(1.0), QelData(1.0), QelData()})[4];
        Object* o = engine.FindObject(made.GetSITID());
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name, "square#" + std::to_string(copy));
        EXPECT_EQ(o->kind, 4147);
        EXPECT_EQ(o->kind2, 4146);
        EXPECT_FALSE(o->isTemplate);
        EXPECT_EQ(o->parent, shelf.index);
        EXPECT_EQ(std::vector<double>(o->scale, o->scale + 3), (std::vector<double>{1.5, 2.5, 4}));
        ASSERT_EQ(o->children.size(), 1u);  // the dead part is not copied
        Object* part = engine.ObjectAt(o->children[0]);
        EXPECT_EQ(part->name, o->name + ".tile");
        EXPECT_EQ(part->kind, 5);
        EXPECT_EQ(part->kind2, 4145);
        EXPECT_FALSE(part->shown);
        EXPECT_EQ(std::vector<double>(o->position, o->position + 3), (std::vector<double>{100, -40, 60}));
        EXPECT_EQ(std::vector<double>(part->position, part->position + 3),  // at its offset from the new object
                  (std::vector<double>{103, -35, 67}));
        EXPECT_EQ(std::vector<double>(part->scale, part->scale + 3), (std::vector<double>{2, 3, 0.5}));
        EXPECT_TRUE(call(GETTRACKER, {made, QelData(31.0), QelData()})[2] == of(*part));  // numbered as its model
        ASSERT_EQ(part->children.size(), 1u);
        EXPECT_EQ(engine.ObjectAt(part->children[0])->name, o->name + ".tile.dent");
    }
    EXPECT_EQ(square.children.size(), 2u);  // the template keeps its own parts
    EXPECT_EQ(later.copies, 0);
    // A kind without a template makes a bare object.
    const QelData bare = call(CREATE2, {Kid(4148), of(shelf), QelData(1.0), QelData(1.0), QelData()})[4];
    EXPECT_TRUE(engine.FindObject(bare.GetSITID())->children.empty());
}

TEST_F(World, TimeIsTheVirtualClockInSeconds) {
    engine.Advance(2500);
    EXPECT_EQ(call(TIME, {QelData()})[0].GetDoubleValue(), 2.5);
    EXPECT_EQ(call(DTEMPS, {QelData(1.0), QelData(1.0), QelData()})[2].GetDoubleValue(), 1.5);
    call(SETVIRTUALCLOCK, {QelData(3600.0)});
    EXPECT_EQ(engine.TimeOfDay(), 3600);
    EXPECT_EQ(engine.virtualClockSetting, 3600);
    call(CLOSEQEL, {Kid(84)});
    EXPECT_TRUE(engine.closed);
}

// Starters: slot of the handle, slot of the end key (-1: none), slot of what it acts on (-1:
// none), argc.
struct StarterCase {
    T_LPIPROC fn;
    const char* name;
    int handle;
    int endKey;
    int subject;
    int argc;
};

const StarterCase kStarterCases[] = {
    {STARTANIM, "STARTANIM", 6, 7, 0, 8},
    {STARTANIMAMBIENTLIGHT, "STARTANIMAMBIENTLIGHT", 9, -1, -1, 11},
    {STARTANIMBACKGROUNDCOLOR, "STARTANIMBACKGROUNDCOLOR", 9, 10, -1, 11},
    {STARTANIMCOLOR, "STARTANIMCOLOR", 18, 19, 0, 20},
    {STARTANIMFOG, "STARTANIMFOG", 16, -1, -1, 18},
    {STARTANIMLIGHT, "STARTANIMLIGHT", 19, 20, 0, 21},
    {STARTANIMROTATE, "STARTANIMROTATE", 9, 10, 0, 11},
    {STARTANIMSCALE, "STARTANIMSCALE", 7, 8, 0, 9},
    {STARTANIMTEXTUREMOVE, "STARTANIMTEXTUREMOVE", 12, 13, 0, 14},
    {STARTANIMTRANSLATE, "STARTANIMTRANSLATE", 7, 8, 0, 9},
    {STARTANIMTRANSLATE2, "STARTANIMTRANSLATE2", 7, 8, 0, 9},
    {STARTEXPR, "STARTEXPR", 4, 5, 0, 6},
    {STARTDIRE, "STARTDIRE", 5, 6, 0, 8},
    {STARTDEX, "STARTDEX", 1, 2, 0, 3},
    {SCRIPT, "SCRIPT", 1, 0, -1, 2},
    {SOUNDSTART, "SOUNDSTART", 5, -1, 0, 6},
    {SOUNDSTART2, "SOUNDSTART2", 7, -1, 0, 8},
};

TEST_F(World, StartersHandBackDistinctHandlesAndKeepTheirEndKeyAndSubject) {
    std::vector<int32_t> handles;
    for (const StarterCase& s : kStarterCases) {
        // Every other slot a distinct method key, so that a subject or an end key taken from
        // the wrong slot shows.
        std::vector<QelData> slots;
        for (int k = 0; k < s.argc; ++k) slots.push_back(Kid(100 + k));
        if (s.endKey >= 0) slots[static_cast<size_t>(s.endKey)] = Kid(1005);
        const auto out = call(s.fn, slots);
        ASSERT_EQ(out[static_cast<size_t>(s.handle)].GetType(), QelData::TYPE_NUMBER) << s.name;
        const int32_t h = static_cast<int32_t>(out[static_cast<size_t>(s.handle)].GetDoubleValue());
        EXPECT_EQ(std::count(handles.begin(), handles.end(), h), 0) << s.name;
        handles.push_back(h);
        ASSERT_EQ(engine.activities.count(h), 1u) << s.name;
        const engine::Activity& a = engine.activities.at(h);
        EXPECT_EQ(a.kind, s.name);
        if (s.endKey >= 0)
            EXPECT_EQ(a.endKey, std::optional<uint32_t>(1005)) << s.name;
        else
            EXPECT_FALSE(a.endKey) << s.name;
        if (s.subject >= 0) {
            EXPECT_EQ(a.subject.GetType(), QelData::TYPE_KID) << s.name;
            EXPECT_EQ(a.subject.GetKID(), 100 + s.subject) << s.name;
        } else {
            EXPECT_EQ(a.subject.GetType(), QelData::TYPE_EMPTY) << s.name;
        }
    }
}

TEST_F(World, EmptyMinusOneAndNoIdMeanNoEndKey) {
    for (const QelData& none : {QelData(), QelData(-1.0), Kid(-1)}) {
        const auto out = call(STARTEXPR, {QelData(), QelData(), QelData(), QelData(), QelData(), none});
        EXPECT_FALSE(engine.activities.at(static_cast<int32_t>(out[4].GetDoubleValue())).endKey);
    }
}

TEST_F(World, StopsEndTheActivityOfTheirHandle) {
    struct {
        T_LPIPROC stop;
        int argc;
        int slot;
    } stops[] = {{STOPANIM, 1, 0}, {STOPDEX, 1, 0}, {SOUNDSTOP, 1, 0}, {STOPSCRIPT, 1, 0}, {STOPANIMPROC, 3, 2}};
    for (const auto& s : stops) {
        const auto started = call(STARTDEX, {QelData(), QelData(), QelData()});
        std::vector<QelData> slots(static_cast<size_t>(s.argc));
        slots[static_cast<size_t>(s.slot)] = started[1];
        const size_t before = engine.activities.size();
        call(s.stop, slots);
        EXPECT_EQ(engine.activities.size(), before - 1);
        EXPECT_EQ(engine.activities.count(static_cast<int32_t>(started[1].GetDoubleValue())), 0u);
    }
    // A handle that is no number stops nothing, even where its identifier is a live handle.
    const QelData live = call(STARTDEX, {QelData(), QelData(), QelData()})[1];
    for (const QelData& none : {QelData(999.0), Kid(static_cast<int32_t>(live.GetDoubleValue()))}) {
        call(STOPANIM, {none});
        EXPECT_NE(lastLine().find("no such activity"), std::string::npos);
        EXPECT_EQ(engine.activities.count(static_cast<int32_t>(live.GetDoubleValue())), 1u);
    }
}

TEST_F(World, StopAnimProcWithoutAHandleStopsThatKindOnTheObject) {
    std::vector<QelData> rotate(11), scale(9), translate(9);
    rotate[0] = scale[0] = translate[0] = of(box);
    call(STARTANIMROTATE, rotate);
    call(STARTANIMSCALE, scale);
    call(STARTANIMTRANSLATE2, translate);
    translate[0] = of(shelf);
    call(STARTANIMTRANSLATE, translate);
    ASSERT_EQ(engine.activities.size(), 4u);
    call(STOPANIMPROC, {Kid(box.kind), QelData(1.0), QelData()});  // the box's kind is not the box
    ASSERT_EQ(engine.activities.size(), 4u);
    call(STOPANIMPROC, {of(box), QelData(9.0), QelData()});  // translate: on the box only
    ASSERT_EQ(engine.activities.size(), 3u);
    call(STOPANIMPROC, {of(box), QelData(1.0), QelData()});
    ASSERT_EQ(engine.activities.size(), 2u);
    for (const auto& [h, a] : engine.activities) EXPECT_NE(a.kind, "STARTANIMROTATE");
    call(STOPANIMPROC, {of(box), QelData(12.0), QelData()});
    EXPECT_NE(lastLine().find("no such activity"), std::string::npos);
}

// Each kind number stops its own animations on the object and no other's.
TEST_F(World, StopAnimProcKindsNameTheirAnimations) {
    const struct {
        T_LPIPROC start;
        int argc;
        int kind;
        std::string name;
    } kinds[] = {{STARTANIMROTATE, 11, 1, "STARTANIMROTATE"},         {STARTANIMSCALE, 9, 2, "STARTANIMSCALE"},
                 {STARTANIMLIGHT, 21, 3, "STARTANIMLIGHT"},           {STARTANIMCOLOR, 20, 7, "STARTANIMCOLOR"},
                 {STARTANIMTEXTUREMOVE, 14, 8, "STARTANIMTEXTUREMOVE"}, {STARTANIMTRANSLATE, 9, 9, "STARTANIMTRANSLATE"}};
    std::set<std::string> running;
    for (const auto& k : kinds) {
        std::vector<QelData> slots(static_cast<size_t>(k.argc));
        slots[0] = of(box);
        call(k.start, slots);
        running.insert(k.name);
    }
    for (const auto& k : kinds) {
        call(STOPANIMPROC, {of(box), QelData(static_cast<double>(k.kind)), QelData()});
        running.erase(k.name);
        std::set<std::string> left;
        for (const auto& [h, a] : engine.activities) left.insert(a.kind);
        EXPECT_EQ(left, running) << k.kind;
    }
}

TEST_F(World, ASequenceKeepsItsItemsUntilItIsClosed) {
    const QelData h = call(SCRIPT, {Kid(1007), QelData()})[1];
    call(ADDANIM, {h, Kid(3), QelData(1.5), QelData(0.0), QelData(2.5), Text("wave"), QelData(-1.0)});
    call(ADDPAUSE, {h, QelData(2.0)});
    call(ADDEXPR, {h, Kid(4), QelData(0.25), QelData(3.0), QelData(4.0)});
    // Only a number names a sequence: an identifier of the same value does not.
    call(ADDPAUSE, {Kid(static_cast<int32_t>(h.GetDoubleValue())), QelData(5.0)});
    EXPECT_NE(lastLine().find("no such sequence"), std::string::npos);
    call(ENDSCRIPT, {h});
    call(ADDPAUSE, {h, QelData(2.0)});
    EXPECT_NE(lastLine().find("sequence already closed"), std::string::npos);
    const engine::Activity& seq = engine.activities.at(static_cast<int32_t>(h.GetDoubleValue()));
    EXPECT_TRUE(seq.closed);
    // Each item: the entry point's name, then every slot after the handle, in order.
    std::vector<std::string> items;
    for (const QelData& item : seq.items) items.push_back(engine.Describe(item));
    EXPECT_EQ(items, (std::vector<std::string>{"[\"ADDANIM\", kid:0x3, 1.5, 0, 2.5, \"wave\", -1]", "[\"ADDPAUSE\", 2]",
                                               "[\"ADDEXPR\", kid:0x4, 0.25, 3, 4]"}));
    call(ADDPAUSE, {QelData(999.0), QelData(2.0)});
    EXPECT_NE(lastLine().find("no such sequence"), std::string::npos);
    // Nor does the handle of an activity that is no sequence, and it takes no item.
    std::vector<QelData> spin(11);
    spin[0] = of(box);
    const QelData animation = call(STARTANIMROTATE, spin)[9];
    ASSERT_TRUE(engine.activities.count(static_cast<int32_t>(animation.GetDoubleValue())));
    call(ADDPAUSE, {animation, QelData(2.0)});
    EXPECT_NE(lastLine().find("no such sequence"), std::string::npos);
    EXPECT_TRUE(engine.activities.at(static_cast<int32_t>(animation.GetDoubleValue())).items.empty());
}

TEST_F(World, HuntWithoutATargetEndsThePursuitsOfItsHunter) {
    call(HUNT, {of(box), of(shelf), QelData(), QelData(), QelData(), QelData()});
    call(HUNT, {of(shelf), of(box), QelData(), QelData(), QelData(), QelData()});
    ASSERT_EQ(engine.activities.size(), 2u);
    call(HUNT, {of(box), QelData(SITID()), QelData(), QelData(), QelData(), QelData()});
    ASSERT_EQ(engine.activities.size(), 1u);
    EXPECT_TRUE(engine.activities.begin()->second.subject == of(shelf));
}

TEST_F(World, MusicPlaysUntilItIsStopped) {
    auto scriptRunning = [&] { return call(MUSICSCRIPTCHECKRUNNING, {QelData(-1.0)})[0].GetDoubleValue(); };
    auto patternRunning = [&](double channel) {
        return call(MUSICPATTERNCHECKRUNNING, {QelData(channel), QelData(-1.0)})[1].GetDoubleValue();
    };
    EXPECT_EQ(scriptRunning(), 0);
    call(MUSICSCRIPTSTART, {Kid(12), QelData(1.0)});
    EXPECT_EQ(scriptRunning(), 1);
    call(MUSICSCRIPTSTOP, {Kid(12)});
    EXPECT_EQ(scriptRunning(), 0);

    call(MUSICPATTERNSTART, {QelData(2.0), Kid(30), QelData(1.0)});
    call(MUSICPATTERNSTART, {QelData(2.0), Kid(31), QelData(1.0)});  // one pattern a channel
    EXPECT_EQ(engine.activities.size(), 1u);
    EXPECT_EQ(patternRunning(2), 1);
    EXPECT_EQ(patternRunning(3), 0);
    // A channel is a number: an identifier of the same value names none.
    EXPECT_EQ(call(MUSICPATTERNCHECKRUNNING, {Kid(2), QelData(-1.0)})[1].GetDoubleValue(), 0);
    call(MUSICPATTERNSTOP, {Kid(2), QelData(0.0)});
    EXPECT_EQ(patternRunning(2), 1);
    call(MUSICPATTERNSTOP, {QelData(2.0), QelData(0.0)});
    EXPECT_EQ(patternRunning(2), 0);
}

}  // namespace
}  // namespace lpitest
