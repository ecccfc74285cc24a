#pragma once
// Drives the object-placement editor through the headless engine with a small world of its
// own: ten tool buttons, two walk buttons, the save button and exit zones 2 to 9, nine category
// buttons and ninety type buttons, and the square template whose copies carry a tile. The
// catalogue offers one-square items, 3 x 3 items in category 3 and a few odd descriptions.
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Tracker_log_situation_200_1_10011monile.h"
#include "qel/values.h"
#include "testhost.h"

namespace editor_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using C = CTracker_log_situation_200_1_10011monile;
using qel::engine::Element;
using qel::engine::Object;
using qel::test::Host;
using qel::test::Like;
using qel::test::Obj;
namespace aid = qel::aid;

inline constexpr const char* kModule = "Tracker_log_situation_200_1_10011monile";
inline constexpr int32_t kSquares = 625;
inline constexpr int32_t kItems = 90;
inline constexpr int32_t kLastZone = 9;  // zones 2 to 9 stand in the clickable pile
// Catalogue descriptions: 1000 (one square) but for these items.
inline constexpr int32_t kFirstLarge = 21, kLastLarge = 28;  // 3000, and 3500 for item 28
inline constexpr int32_t kSideZeroItem = 29;                  // 500: a side of 0
inline constexpr int32_t kNotOffered = 30;                    // 0
inline constexpr double kStock = 5;                            // every item's stock but these
inline constexpr int32_t kLastUnitItem = 22, kEmptyItem = 23;  // stocks 1 and 0
// Exit value of clickable entry n.
inline double ExitValue(int32_t n) { return 2000.0 + n; }

inline double Description(int32_t item) {
    if (item == kSideZeroItem) return 500;
    if (item == kNotOffered) return 0;
    if (item == kLastLarge) return 3500;
    if (item >= kFirstLarge && item < kLastLarge) return 3000;
    return 1000;
}
inline double StockOf(int32_t item) {
    if (item == kLastUnitItem) return 1;
    if (item == kEmptyItem) return 0;
    return kStock;
}
// The number label position of type i.
inline double LabelX(int32_t i) { return 0.05 + 0.09 * (i - 1); }

inline QelData Pile(const std::vector<QelData>& entries) {
    QelData p;
    p.PileClear();
    for (const QelData& v : entries) p.PileAppend(v);
    return p;
}
inline QelData Numbers(const std::vector<double>& entries) {
    QelData p;
    p.PileClear();
    for (double v : entries) p.PileAppend(QelData(v));
    return p;
}
// A layout of 625 squares, free but for the entries given.
inline QelData Layout(const std::map<int32_t, double>& entries) {
    std::vector<double> all(kSquares, 0.0);
    for (const auto& [square, entry] : entries) all[static_cast<size_t>(square - 1)] = entry;
    return Numbers(all);
}

class Editor : public ::testing::Test {
protected:
    Host host;
    Element* e = nullptr;
    std::vector<Object*> tools, walkButtons, zones, backs, categories, types;  // [n]: entry n
    Object *controller = nullptr, *relay = nullptr, *partner = nullptr, *walkTarget = nullptr,
           *indicator = nullptr, *backdrop = nullptr, *marker = nullptr, *root = nullptr, *squares = nullptr,
           *editItem1 = nullptr, *editItem2 = nullptr, *walkItem1 = nullptr, *walkItem2 = nullptr,
           *pivot = nullptr, *probe = nullptr, *save = nullptr;

    void SetUp() override {
        host.tracePileEntries = 3;
        host.User().player = true;
        auto make = [this](std::vector<Object*>& into, const std::string& stem, int32_t n) {
            into.assign(1, nullptr);
            for (int32_t k = 1; k <= n; ++k) into.push_back(&host.CreateObject(stem + std::to_string(k)));
        };
        make(tools, "tool", 10);
        make(walkButtons, "walk", 2);
        make(categories, "cat", 9);
        make(types, "type", kItems);
        make(backs, "back", kLastZone);
        save = &host.CreateObject("save");
        zones.assign(2, nullptr);
        zones[1] = save;
        for (int32_t n = 2; n <= kLastZone; ++n) zones.push_back(&host.CreateObject("zone" + std::to_string(n)));
        controller = &host.CreateObject("controller");
        relay = &host.CreateObject("relay");
        partner = &host.CreateObject("partner");
        walkTarget = &host.CreateObject("walkTarget");
        indicator = &host.CreateObject("indicator");
        backdrop = &host.CreateObject("backdrop");
        marker = &host.CreateObject("marker");
        root = &host.CreateObject("root");
        squares = &host.CreateObject("squares");
        editItem1 = &host.CreateObject("editItem1");
        editItem2 = &host.CreateObject("editItem2");
        walkItem1 = &host.CreateObject("walkItem1");
        walkItem2 = &host.CreateObject("walkItem2");
        pivot = &host.CreateObject("pivot");
        probe = &host.CreateObject("probe");
        // The square template: each copy carries one tile part.
        Object& square = host.CreateObject("square", Host::id(C::kSquareTemplate));
        square.isTemplate = true;
        Object& tile = host.CreateObject("tile");
        tile.kind2 = Host::id(C::kTileType);
        host.SetParent(tile, &square);
    }

    // Factory, Init, the world written, then Activate(flags) as the engine starts a scene.
    Element& Make(int32_t flags = 7) {
        std::vector<T_IDINFO> table = Host::GeneratedTable(C::kTableShare);
        table[C::kOnValueChanged].id = static_cast<int32_t>(qel::KEY_VALUE_CHANGED);
        e = &host.Spawn(kModule, table, C::kKind, "editor", 0);
        e->eventKeyIndex = C::kOnEvent;  // the zone watches report to OnEvent
        WriteWorld();
        if (flags) host.Activate(*e, flags);
        return *e;
    }
    void WriteWorld() {
        auto objects = [](const std::vector<Object*>& list) {
            std::vector<QelData> out;
            for (size_t k = 1; k < list.size(); ++k) out.push_back(Obj(*list[k]));
            return Pile(out);
        };
        Write(aid::AID_4_38, objects(tools));
        Write(aid::AID_4_112, objects(walkButtons));
        Write(aid::AID_4_762, objects(categories));
        Write(aid::AID_4_760, objects(types));
        Write(aid::AID_CLICKABLE_PILE, objects(zones));
        Write(aid::AID_4_193, objects(backs));
        std::vector<double> values, specs, stock, xs;
        for (int32_t n = 1; n <= kLastZone; ++n) values.push_back(ExitValue(n));
        for (int32_t k = 1; k <= kItems; ++k) specs.push_back(Description(k));
        for (int32_t k = 1; k <= kItems; ++k) stock.push_back(StockOf(k));
        for (int32_t i = 1; i <= 10; ++i) xs.push_back(LabelX(i));
        Write(aid::AID_RANKING, Numbers(values));
        Write(aid::AID_4_721, Numbers(specs));
        Write(aid::AID_4_720, Numbers(stock));
        Write(aid::AID_4_190, Numbers(xs));
        // The layout as the scene declares it: 625 entries, none filled before the scene starts.
        QelData layout = Numbers({});
        layout.SetDoubleMaxValue(kSquares);
        Write(aid::AID_4_92, layout);
        Write(aid::AID_SHADOW_LIGHTS_1, Pile({Obj(host.CreateObject("light1"))}));
        Write(aid::AID_SHADOW_LIGHTS_2, Pile({Obj(host.CreateObject("light2"))}));
        const std::pair<int32_t, Object*> single[] = {
            {aid::AID_CONTROLLER, controller}, {aid::AID_1_175, relay},      {aid::AID_2_94, partner},
            {aid::AID_2_595, walkTarget},      {aid::AID_2_501, indicator},  {aid::AID_1_762, backdrop},
            {aid::AID_2_95, marker},           {aid::AID_2_507, root},       {aid::AID_2_481, squares},
            {aid::AID_2_38, editItem1},        {aid::AID_2_788, editItem2},  {aid::AID_2_112, walkItem1},
            {aid::AID_2_789, walkItem2},       {aid::AID_2_51, pivot},       {aid::AID_2_40, probe},
        };
        for (const auto& [attribute, object] : single) Write(attribute, Obj(*object));
    }

    C& r() { return *static_cast<C*>(e->logic()); }
    void Write(int32_t attribute, const QelData& v) { ASSERT_TRUE(host.Write(*e, attribute, v)) << attribute; }
    // Runs a method by its key, as the engine does, with the values given as its block.
    bool Run(int32_t index, const std::vector<QelData>& args = {}) { return host.RunIndex(*e, index, args); }
    // One click callback as the engine fires it: the clicked object into AID_CLICK, then the method.
    void Press(const Object& o, int32_t index) {
        Write(aid::AID_CLICK, Obj(o));
        Run(index);
    }
    void Clear() { host.ClearTrace(); }
    void Advance(int64_t ms) { host.Advance(ms); }

    // The page's side: a pile, then 1 into its trigger.
    void Settings(double first, double scoring, double mode) {
        Write(aid::AID_4_501, Numbers({first, scoring, mode}));
        Write(aid::AID_3_501, QelData(1.0));
    }
    void SendLayout(const QelData& layout) {
        Write(aid::AID_4_155, layout);
        Write(aid::AID_3_155, QelData(1.0));
    }
    void DefaultLayout() { SendLayout(Numbers({-17627})); }
    void SendStock(const QelData& stock) {
        Write(aid::AID_4_195, stock);
        Write(aid::AID_3_195, QelData(1.0));
    }

    // The grid as the engine shows it: square p's object and its tile.
    Object& Square(int32_t p) const { return *host.FindObject("square#" + std::to_string(p)); }
    Object& Tile(int32_t p) const { return *host.FindObject("square#" + std::to_string(p) + ".tile"); }
    static std::string SquareName(int32_t p) { return "@square#" + std::to_string(p); }
    static std::string TileName(int32_t p) { return "@square#" + std::to_string(p) + ".tile"; }
    // The pointer clicking square p (the engine reports the square object) or moving over it.
    void ClickSquare(int32_t p) { host.Click(Square(p), 0); }
    void HoverSquare(int32_t p) { host.Click(Square(p), 1); }
    void ClickTool(int32_t n) { host.Click(*tools[n]); }

    double Code(int32_t p) { return Entry(r().squareCodes, p); }
    double StockNow(int32_t k) { return Entry(r().catalogueStock, k); }
    static double Entry(const QelData& pile, int32_t i) {
        const QelData* v = pile.PileAt(i);
        return v ? v->GetDoubleValue() : -1e9;
    }
    static double Num(const QelData& v) { return v.GetDoubleValue(); }

    // The editor's entry-point calls with their arguments only (what came back cut off).
    std::vector<std::string> Calls() const { return host.callArgs(e); }
    std::vector<std::string> CallsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const std::string& c : Calls())
            if (c.rfind(name + "(", 0) == 0) out.push_back(c);
        return out;
    }
    // The page items sent, as "code value".
    std::vector<std::string> PageItems() const {
        std::vector<std::string> out;
        for (const std::string& c : CallsOf("QELLOGTOASP")) out.push_back(c.substr(19, c.size() - 20));
        return out;
    }
    // The methods the engine ran on the editor, by identifier index ("ExecuteMethode(id#41)").
    std::vector<std::string> Runs() const {
        std::vector<std::string> out;
        for (const std::string& l : host.lines("ExecuteMethode(")) out.push_back(l.substr(0, l.find(')') + 1));
        return out;
    }
    bool Pending(int32_t index) const { return host.TimerPending(*e, static_cast<uint32_t>(Host::id(index))); }
    static std::string Key(int32_t index) { return "id#" + std::to_string(index); }
    static std::string O(const Object& o) { return "@" + o.name; }
};

// A scene in edit mode: loaded (which starts it in walk mode), the settings in (mode 0), walk
// button 1 clicked, the ambience timers stopped and the trace cleared.
class Editing : public Editor {
protected:
    void SetUp() override {
        Editor::SetUp();
        Make();
        Settings(8, 1, 0);
        Press(*walkButtons[1], C::kClicDeplacer);
        Quiet();
        Clear();
    }
    void Quiet() {
        for (int32_t k : {C::kGestionBruit, C::kGestionMusiqueAmbiance, C::kGestionLight, C::kFinScaleTypeObj})
            host.StopTimers(*e, static_cast<uint32_t>(Host::id(k)));
        r().pulseRunning = QelData(0.0);
    }
    // Opens the item's category and clicks its type button, as the player does.
    void Carry(int32_t item) {
        const int32_t category = (item - 1) / 10 + 1;
        if (!(r().selectedCategory == QelData(static_cast<double>(category)))) Press(*categories[category], C::kClicCategorie);
        Press(*types[item], C::kClicTypeObjet);
        r().pulseRunning = QelData(0.0);
    }
    // A click on square p through the mouse callback; the pulse lock released.
    void Place(int32_t p) {
        ClickSquare(p);
        r().pulseRunning = QelData(0.0);
    }
};

}  // namespace editor_test
