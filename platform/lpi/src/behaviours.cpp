// The built-in behaviour of each entry point against the headless engine's world. Entry
// points missing from the table below only record their call.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <vector>

#include "lpi.h"
#include "qel/dex.h"
#include "qel/aids.h"

namespace qel::lpi {

namespace {

using engine::Activity;
using engine::Element;
using engine::Engine;
using engine::Object;

using aid::AID_1_358;  // the parent
constexpr std::array<int32_t, 3> kPosAids = {aid::AID_POS_X, aid::AID_POS_Y, aid::AID_POS_Z};

// ---------------------------------------------------------------- reading slots

// Whole numbers as scripts mean them: floored, and kept inside 32 bits.
int32_t Int(const QelData& v) {
    const double d = std::floor(v.GetDoubleValue());
    if (!(d == d)) return 0;
    return static_cast<int32_t>(std::clamp(d, -2147483648.0, 2147483647.0));
}

double Num(const QelData& v) { return v.GetDoubleValue(); }

// A method key of the caller's table; the empty value, -1 and QelData(-1, IDT_KID) are none.
std::optional<uint32_t> KeyOf(const QelData& v) {
    if (v.GetType() != QelData::TYPE_KID || v.GetKID() == -1) return std::nullopt;
    return static_cast<uint32_t>(v.GetKID());
}

int32_t AidOf(const QelData& v) {
    if (v.GetType() == QelData::TYPE_AID) return v.GetAID();
    if (v.GetType() == QelData::TYPE_NUMBER) return Int(v);
    return -1;
}

// A kind filter: an identifier or a number; -1 or the empty value match every kind.
std::optional<int32_t> KindFilter(const QelData& v) {
    if (v.IsEmpty()) return std::nullopt;
    const int32_t k = v.GetType() == QelData::TYPE_NUMBER ? Int(v) : v.GetID();
    if (k == -1) return std::nullopt;
    return k;
}

Object* ObjectOf(Call& c, const QelData& v) { return v.IsObject() ? c.engine.FindObject(v.GetSITID()) : nullptr; }

Object* CallerObject(Call& c) { return c.element() ? &c.element()->object() : nullptr; }

// What a value holds: the entries of a pile, or the living child objects of an object.
std::vector<QelData> Contents(Call& c, const QelData& v) {
    std::vector<QelData> out;
    if (v.GetType() == QelData::TYPE_PILE) {
        for (int32_t i = 1; i <= v.PileSize(); ++i) out.push_back(*v.PileAt(i));
    } else if (Object* o = ObjectOf(c, v)) {
        for (int32_t child : o->children)
            if (Object* ch = c.engine.ObjectAt(child); ch && ch->alive) out.emplace_back(ch->sit);
    }
    return out;
}

QelData ObjectValue(const Object* o) { return o ? QelData(o->sit) : QelData(SITID()); }

double Distance(const Object& a, const Object& b, bool horizontal) {
    const double dx = a.position[0] - b.position[0];
    const double dy = horizontal ? 0.0 : a.position[1] - b.position[1];
    const double dz = a.position[2] - b.position[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

QelData Kept(const Object& o, const std::string& key, const QelData& fallback = QelData()) {
    auto it = o.kept.find(key);
    return it == o.kept.end() ? fallback : it->second;
}

// ---------------------------------------------------------------- arithmetic and matrices

void Abs(Call& c) { c[1] = QelData(std::fabs(Num(c[0]))); }
void Floor(Call& c) { c[1] = QelData(std::floor(Num(c[0]))); }
void Arrondi(Call& c) { c[1] = QelData(std::round(Num(c[0]))); }

// Moves [0] toward [4] by |rate| per unit of elapsed time, landing exactly on the target.
void Evolution(Call& c) {
    const double value = Num(c[0]);
    const double target = Num(c[4]);
    const double step = std::fabs(Num(c[3])) * std::max(0.0, Num(c[1]));
    const double gap = target - value;
    c[0] = QelData(std::fabs(gap) <= step ? target : value + (gap > 0 ? step : -step));
}

// A modifier applied to a value: with [2] 0 a non-zero [0] replaces [1] (a requested
// activity is taken up), with [2] 1 it is added to [1] (a level moved by its modifier).
void Modif(Call& c) {
    const double modifier = Num(c[0]);
    if (Num(c[2]) == 0) {
        if (modifier != 0) c[1] = QelData(modifier);
    } else {
        c[1] = QelData(Num(c[1]) + modifier);
    }
}

void AddRow(Call& c) { c[0].MatrixAddRow(Num(c[2]), Num(c[3])); }

// The heaviest row wins, ties to the first row added; with no row [2] stays as it is.
void EvalMatrix(Call& c) {
    double choice = 0, weight = 0, bestChoice = 0, bestWeight = 0;
    bool any = false;
    for (int32_t i = 1; c[0].MatrixRow(i, choice, weight); ++i) {
        if (!any || weight > bestWeight) {
            bestChoice = choice;
            bestWeight = weight;
            any = true;
        }
    }
    if (any) c[2] = QelData(bestChoice + 1);
}

// ---------------------------------------------------------------- piles

// Slot 1: the size a scene declares for a pile attribute (the pile's maximum bound), or its
// entry count when that is larger; slot 2: its entry count.
void GetPileSize(Call& c) {
    const double n = c[0].PileSize();
    const double declared = c[0].GetType() == QelData::TYPE_PILE ? std::floor(c[0].GetDoubleMaxValue()) : 0.0;
    c[1] = QelData(std::max(n, declared));
    c[2] = QelData(n);
}

void CheckPile(Call& c) {
    const int32_t limit = std::min(Int(c[1]), c[0].PileSize());
    int32_t found = 0;
    for (int32_t i = 1; i <= limit && !found; ++i)
        if (*c[0].PileAt(i) == c[2]) found = i;
    c[3] = QelData(static_cast<double>(found));
}

// Entry i of a pile := v; one past the end appends, further out pads with empty values. An
// index past kMaxPadded is refused: a wild index must not fill the memory.
constexpr int32_t kMaxPadded = 1 << 16;
bool SetEntry(QelData& pile, int32_t i, const QelData& v) {
    if (i < 1 || i > kMaxPadded) return false;
    if (pile.GetType() != QelData::TYPE_PILE) pile.PileClear();
    const int32_t n = pile.PileSize();
    if (i <= n) return pile.PileSet(i, v);
    // Built from the last entry down, each added in front: linear in the new size.
    QelData grown;
    grown.PileClear();
    for (int32_t k = i; k >= 1; --k) grown.AddPile(k == i ? v : k <= n ? *pile.PileAt(k) : QelData());
    // The pile keeps its bounds: the size a scene declared is still what GETPILESIZE gives first.
    grown.SetDoubleMinValue(pile.GetDoubleMinValue());
    grown.SetDoubleMaxValue(pile.GetDoubleMaxValue());
    pile = std::move(grown);
    return true;
}

// Index 0 or below changes nothing; one past the end appends; further out pads with empty values.
void SetPileIndex(Call& c) {
    const int32_t i = Int(c[1]);
    if (i < 1) {
        c.note = "index below 1 ignored";
        return;
    }
    if (!SetEntry(c[0], i, c[2])) c.note = "index too large";
}

void RemovePileIndex(Call& c) {
    if (!c[0].PileRemove(Int(c[1]))) c.note = "no such entry";
}

void CleanPile(Call& c) { c[0].PileClear(); }

void MaxPile(Call& c) {
    int32_t best = 0;
    for (int32_t i = 1; i <= c[0].PileSize(); ++i)
        if (!best || *c[0].PileAt(i) > *c[0].PileAt(best)) best = i;
    c[1] = QelData(static_cast<double>(best));
    if (best) c[2] = *c[0].PileAt(best);
}

void Descendants(Call& c, const Object& o, const std::optional<int32_t>& kind, QelData& out) {
    for (int32_t index : o.children) {
        Object* child = c.engine.ObjectAt(index);
        if (!child) continue;
        if (child->alive && (!kind || child->kind == *kind)) out.PileAppend(QelData(child->sit));
        Descendants(c, *child, kind, out);
    }
}

void Enumerate(Call& c) {
    QelData found;
    found.PileClear();
    if (Object* o = ObjectOf(c, c[0])) Descendants(c, *o, KindFilter(c[1]), found);
    c[2] = found;
}

void LoadExperience(Call& c) {
    if (!c.engine.storedExperience.IsEmpty()) c[0] = c.engine.storedExperience;
}

void SaveExperience(Call& c) {
    c.engine.storedExperience = c[0];
    c.engine.experience[c.engine.User().index] = c[0];
}

// ---------------------------------------------------------------- other elements' attributes

std::optional<QelData> ReadAttribute(Call& c, const QelData& object, const QelData& aid) {
    QelData out;
    if (!object.IsObject() || !c.engine.GetAttribute(object.GetSITID(), AidOf(aid), out)) return std::nullopt;
    return out;
}

void RPileEntry(Call& c) {
    if (auto pile = ReadAttribute(c, c[0], c[1])) pile->PileEntry(Int(c[2]), c[3]);
}

void RGetPileSize(Call& c) {
    const auto pile = ReadAttribute(c, c[0], c[1]);
    c[3] = QelData(static_cast<double>(pile ? pile->PileSize() : 0));
}

void RCheckPile(Call& c) {
    const auto pile = ReadAttribute(c, c[0], c[1]);
    const int32_t limit = pile ? std::min(Int(c[2]), pile->PileSize()) : 0;
    int32_t found = 0;
    for (int32_t i = 1; i <= limit && !found; ++i)
        if (*pile->PileAt(i) == c[3]) found = i;
    c[4] = QelData(static_cast<double>(found));
}

bool Write(Call& c, const QelData& object, const QelData& aid, const QelData& value) {
    if (!object.IsObject()) return false;
    return c.engine.SetAttribute(object.GetSITID(), QelData(AidOf(aid), IDT_AID), value);
}

void SetValue(Call& c) {
    if (!Write(c, c[0], c[1], c[2])) c.note = "no such object";
}

// [3], when a number, is the entry of a pile attribute (kind 4) to write; an attribute of any
// other kind is written whole, whatever [3] holds.
void NetSetValue(Call& c) {
    if (c[3].GetType() != QelData::TYPE_NUMBER || qel::AidKind(AidOf(c[1])) != 4) {
        if (!Write(c, c[0], c[1], c[2])) c.note = "no such object";
        return;
    }
    auto pile = ReadAttribute(c, c[0], c[1]);
    if (!pile || !SetEntry(*pile, Int(c[3]), c[2])) {
        c.note = "no pile entry to write";
        return;
    }
    Write(c, c[0], c[1], *pile);
}

// Elements of a kind within a range of the caller's object (every one of them without a caller).
std::vector<Element*> Near(Call& c, const std::optional<int32_t>& kind, double range) {
    std::vector<Element*> out;
    const Object* from = CallerObject(c);
    for (const auto& e : c.engine.Elements()) {
        if (!e->alive() || e.get() == c.element()) continue;
        if (kind && e->object().kind != *kind) continue;
        if (from && range > 0 && Distance(*from, e->object(), false) > range) continue;
        out.push_back(e.get());
    }
    return out;
}

void ProxiPut(Call& c) {
    const auto targets = Near(c, KindFilter(c[0]), Num(c[2]));
    for (Element* e : targets) Write(c, QelData(e->object().sit), c[3], c[4]);
    c[6] = QelData(static_cast<double>(targets.size()));
}

void ProxiTake(Call& c) { c[6] = QelData(static_cast<double>(Near(c, KindFilter(c[0]), Num(c[2])).size())); }

void IterMin(Call& c) {
    std::optional<QelData> best;
    double bestValue = 0;
    for (const QelData& v : Contents(c, c[0])) {
        if (!v.IsObject() || v.GetSITID().IsNone()) continue;  // blanked entries
        auto value = ReadAttribute(c, v, c[1]);
        if (!value) continue;
        if (!best || Num(*value) < bestValue) {
            best = v;
            bestValue = Num(*value);
        }
    }
    c[2] = best ? *best : QelData(SITID());
}

void IterSomme(Call& c) {
    double sum = 0;
    for (const QelData& v : Contents(c, c[0]))
        if (auto value = ReadAttribute(c, v, c[1])) sum += Num(*value);
    c[2] = QelData(sum);
}

// The first element, other than the caller, of kind [0] within range [1] whose attribute [2]
// (when one is given) equals [4]. The comparison codes are not interpreted.
void Requet2(Call& c) {
    const bool test = c[2].GetType() == QelData::TYPE_AID;
    for (Element* e : Near(c, KindFilter(c[0]), Num(c[1]))) {
        const QelData object(e->object().sit);
        if (test) {
            auto value = ReadAttribute(c, object, c[2]);
            if (!value || !(*value == c[4])) continue;
        }
        c[11] = object;
        return;
    }
    c[11] = QelData(SITID());
}

void UpdatePosition(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    if (!o) {
        c.note = "no such object";
        return;
    }
    const int32_t mode = Int(c[1]);
    if (mode == 1 || mode == 3) {
        for (size_t k = 0; k < 3; ++k) c.engine.SetAttribute(o->sit, QelData(kPosAids[k], IDT_AID), QelData(o->position[k]));
    } else if (mode == 2 || mode == 4) {
        for (size_t k = 0; k < 3; ++k) {
            QelData v;
            if (c.engine.GetAttribute(o->sit, kPosAids[k], v)) o->position[k] = Num(v);
        }
    } else {
        c.note = "unknown mode";
    }
}

void UpdateParent(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    if (!o) {
        c.note = "no such object";
        return;
    }
    c.engine.SetAttribute(o->sit, QelData(AID_1_358, IDT_AID), ObjectValue(c.engine.ObjectAt(o->parent)));
}

// ---------------------------------------------------------------- world objects

template <void (*Apply)(Object&)>
void OnObject(Call& c) {
    if (Object* o = ObjectOf(c, c[0]))
        Apply(*o);
    else
        c.note = "no such object";
}
void MarkShown(Object& o) { o.shown = true; }
void MarkHidden(Object& o) { o.shown = false; }
void MarkDead(Object& o) { o.alive = false; }

void FxShowHide(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    if (!o) return;
    const int32_t mode = Int(c[1]);
    if (mode == 1 || mode == 3) o->shown = true;
    if (mode == 0 || mode == 2) o->shown = false;
}

void SetParent(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    if (!o) {
        c.note = "no such object";
        return;
    }
    if (!c.engine.SetParent(*o, ObjectOf(c, c[1]))) c.note = "the parent is the object or inside it";
}

// Modes 3 and 5 place in the parent's frame; positions are kept in the world's.
bool ParentFrame(int32_t mode) { return mode == 3 || mode == 5; }

const double* Origin(Call& c, const Object& o, int32_t mode) {
    static constexpr double kZero[3] = {0, 0, 0};
    const Object* parent = ParentFrame(mode) ? c.engine.ObjectAt(o.parent) : nullptr;
    return parent ? parent->position : kZero;
}

void SetPosition(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    if (!o) {
        c.note = "no such object";
        return;
    }
    const double* origin = Origin(c, *o, Int(c[1]));
    double p[3];
    for (int k = 0; k < 3; ++k) p[k] = origin[k] + Num(c[2 + k]);
    for (int k = 0; k < 3; ++k) o->position[k] = p[k];
}

void GetPosition(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    if (!o) return;
    const double* origin = Origin(c, *o, Int(c[1]));
    for (int k = 0; k < 3; ++k) c[2 + k] = QelData(o->position[k] - origin[k]);
}

// The scale of an object (the caller's own for an empty value).
void GetScale(Call& c) {
    if (Object* o = c[0].IsEmpty() ? CallerObject(c) : ObjectOf(c, c[0]))
        for (int k = 0; k < 3; ++k) c[1 + k] = QelData(o->scale[k]);
}

void GetParent(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    c[1] = ObjectValue(o ? c.engine.ObjectAt(o->parent) : nullptr);
}

// Tracker n of an object (the caller's own for an empty value): the nearest object of its model
// (children first, then their children, in child order) that bears the number n, since trackers
// hang on a model's parts as well as on the model itself; else, in a model where none bears a
// number, its n-th child.
void GetTracker(Call& c) {
    Object* o = c[0].IsEmpty() ? CallerObject(c) : ObjectOf(c, c[0]);
    const int32_t n = Int(c[1]);
    Object* tracker = nullptr;
    bool numbered = false;
    if (o) {
        std::vector<int32_t> level = o->children;
        std::set<int32_t> seen;
        while (!level.empty() && !tracker) {
            std::vector<int32_t> next;
            for (int32_t index : level) {
                Object* part = c.engine.ObjectAt(index);
                if (!part || !seen.insert(index).second) continue;
                if (part->tracker != 0) {
                    numbered = true;
                    if (part->tracker == n) {
                        tracker = part;
                        break;
                    }
                }
                next.insert(next.end(), part->children.begin(), part->children.end());
            }
            level = std::move(next);
        }
        if (!numbered && n >= 1 && n <= static_cast<int32_t>(o->children.size()))
            tracker = c.engine.ObjectAt(o->children[static_cast<size_t>(n - 1)]);
    }
    c[2] = ObjectValue(tracker);
}

void GetDistance(Call& c) {
    Object* a = ObjectOf(c, c[0]);
    Object* b = ObjectOf(c, c[1]);
    if (a && b) c[2] = QelData(Distance(*a, *b, c.id == Id::GETDISTANCE2D));
}

// Points of a pile of objects, in entry order.
std::vector<std::array<double, 3>> Points(Call& c, const QelData& pile) {
    std::vector<std::array<double, 3>> out;
    for (const QelData& v : Contents(c, pile))
        if (Object* o = ObjectOf(c, v)) out.push_back({o->position[0], o->position[1], o->position[2]});
    return out;
}

// The way left along the curve from the racer's nearest point on it to the curve's end.
void CurveDistance(Call& c) {
    Object* racer = ObjectOf(c, c[0]);
    const auto pts = Points(c, c[1]);
    if (!racer || pts.size() < 2) return;  // cannot place the racer: [2] stays as passed
    auto length = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
        return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
    };
    const std::array<double, 3> r = {racer->position[0], racer->position[1], racer->position[2]};
    double best = std::numeric_limits<double>::infinity(), left = 0;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const auto& a = pts[i];
        const auto& b = pts[i + 1];
        double ab2 = 0, dot = 0;
        for (int k = 0; k < 3; ++k) {
            ab2 += (b[k] - a[k]) * (b[k] - a[k]);
            dot += (r[k] - a[k]) * (b[k] - a[k]);
        }
        const double t = ab2 > 0 ? std::clamp(dot / ab2, 0.0, 1.0) : 0.0;
        std::array<double, 3> p;
        for (int k = 0; k < 3; ++k) p[k] = a[k] + t * (b[k] - a[k]);
        const double d = length(r, p);
        if (d < best) {
            best = d;
            left = length(p, b);
            for (size_t j = i + 1; j + 1 < pts.size(); ++j) left += length(pts[j], pts[j + 1]);
        }
    }
    c[2] = QelData(left);
}

// Inside the polygon of a pile of objects, on the ground plane (x, z).
void TestPolygon(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    const auto pts = Points(c, c[1]);
    bool inside = false;
    if (o && pts.size() >= 3) {
        const double x = o->position[0], z = o->position[2];
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const double xi = pts[i][0], zi = pts[i][2], xj = pts[j][0], zj = pts[j][2];
            if ((zi > z) != (zj > z) && x < (xj - xi) * (z - zi) / (zj - zi) + xi) inside = !inside;
        }
    }
    c[2] = QelData(inside ? 1.0 : 0.0);
}

// Bounding boxes are kept relative to the object's position; without one an object is a point.
std::array<double, 6> Box(const Object& o) {
    std::array<double, 6> b{};
    for (int k = 0; k < 6; ++k) b[static_cast<size_t>(k)] = Num(Kept(o, "box" + std::to_string(k + 1)));
    for (int k = 0; k < 3; ++k) {
        b[static_cast<size_t>(k)] += o.position[k];
        b[static_cast<size_t>(k + 3)] += o.position[k];
    }
    return b;
}

void TestCollide(Call& c) {
    Object* a = ObjectOf(c, c[0]);
    Object* b = ObjectOf(c, c[1]);
    bool touch = false;
    if (a && b) {
        const auto ba = Box(*a), bb = Box(*b);
        touch = true;
        for (size_t k = 0; k < 3; ++k) touch = touch && ba[k] <= bb[k + 3] && bb[k] <= ba[k + 3];
    }
    c[2] = QelData(touch ? 1.0 : 0.0);
}

void SetBoundingBox(Call& c) {
    if (Object* o = ObjectOf(c, c[0]))
        for (int k = 1; k <= 6; ++k) o->kept["box" + std::to_string(k)] = QelData(Num(c[k]));
}

void GetBoundingBox(Call& c) {
    if (Object* o = ObjectOf(c, c[0]))
        for (int k = 1; k <= 6; ++k) c[k] = QelData(Num(Kept(*o, "box" + std::to_string(k))));
}

// The angle the caller would turn about the vertical to face [0], the caller facing +z.
void GetRotationAngle(Call& c) {
    Object* target = ObjectOf(c, c[0]);
    Object* self = CallerObject(c);
    double angle = 0;
    if (target && self) {
        const double dx = target->position[0] - self->position[0];
        const double dz = target->position[2] - self->position[2];
        if (dx != 0 || dz != 0) angle = std::atan2(dx, dz) * 180.0 / std::numbers::pi;
    }
    c[5] = QelData(angle);
}

// The world keeps no orientations: objects stand as placed.
void GetRotationAngle2(Call& c) { c[6] = QelData(0.0); }

void TypeObjet(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    c[1] = QelData(static_cast<double>(o ? o->kind : 0));
    c[2] = QelData(static_cast<double>(o ? o->kind2 : 0));
}

void GetUsersId(Call& c) { c[0] = QelData(c.engine.User().sit); }

void IsPlayer(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    c[1] = QelData(o && o->player ? 1.0 : 0.0);
}

void IsShown(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    c[1] = QelData(o && o->alive && o->shown ? 1.0 : 0.0);
}

void SetFantome(Call& c) {
    if (Object* o = ObjectOf(c, c[0])) o->kept["ghost"] = QelData(Int(c[4]) ? 1.0 : 0.0);
}

void IsFantome(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    c[4] = QelData(o ? Num(Kept(*o, "ghost", QelData(0.0))) : 0.0);
}

// Given an empty value, the object's gravity comes back; given a value, it is set.
void SetGravity(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    if (!o) return;
    if (c[1].IsEmpty())
        c[1] = Kept(*o, "gravity", QelData(1.0));
    else
        o->kept["gravity"] = QelData(Num(c[1]));
}

// Effect values per group; -9999 leaves a value as it is.
void FxSetParam(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    if (!o) return;
    const std::string group = "fx" + std::to_string(Int(c[1])) + ".";
    for (int k = 2; k <= 5; ++k)
        if (Num(c[k]) != -9999) o->kept[group + std::to_string(k - 1)] = QelData(Num(c[k]));
}

void FxGetParam(Call& c) {
    Object* o = ObjectOf(c, c[0]);
    if (!o) return;
    const std::string group = "fx" + std::to_string(Int(c[1])) + ".";
    for (int k = 2; k <= 5; ++k) c[k] = QelData(Num(Kept(*o, group + std::to_string(k - 1))));
}

void Count(Call& c) {
    int32_t n = 0;
    for (const QelData& v : Contents(c, c[0]))
        if (v == c[1]) ++n;
    c[2] = QelData(static_cast<double>(n));
}

// The world's template of a kind, when it holds one.
Object* TemplateOf(Call& c, int32_t kind) {
    for (int32_t i = 1; Object* o = c.engine.ObjectAt(i); ++i)
        if (o->isTemplate && o->alive && o->kind == kind) return o;
    return nullptr;
}

// Copies of a template's living parts under a new object: names, kinds, scale, visibility and
// their offsets from the template, part after part in the template's order.
void CopyParts(Call& c, const Object& model, Object& made) {
    const std::vector<int32_t> parts = model.children;
    for (int32_t index : parts) {
        const Object* part = c.engine.ObjectAt(index);
        if (!part || !part->alive) continue;
        Object& copy = c.engine.CreateObject(made.name + "." + part->name, part->kind);
        copy.kind2 = part->kind2;
        copy.tracker = part->tracker;
        copy.shown = part->shown;
        for (int k = 0; k < 3; ++k) {
            copy.position[k] = made.position[k] + part->position[k] - model.position[k];
            copy.scale[k] = part->scale[k];
        }
        c.engine.SetParent(copy, &made);
        CopyParts(c, *part, copy);
    }
}

// A new object of a kind, under its parent at the parent's place. Made from a template, it is
// named after it ("square#3": its third copy) and gets copies of its parts.
void Create(Call& c, const QelData& kind, const QelData& parent, int32_t outSlot) {
    const int32_t k = kind.GetType() == QelData::TYPE_KID ? kind.GetKID() : 0;
    Object* model = TemplateOf(c, k);
    const std::string name = model ? model->name + "#" + std::to_string(++model->copies)
                                   : "created:" + c.engine.Describe(kind, c.element());
    Object& o = c.engine.CreateObject(name, k);
    if (Object* p = ObjectOf(c, parent)) {
        c.engine.SetParent(o, p);
        for (int i = 0; i < 3; ++i) o.position[i] = p->position[i];
    }
    if (model) {
        o.kind2 = model->kind2;
        for (int i = 0; i < 3; ++i) o.scale[i] = model->scale[i];
        CopyParts(c, *model, o);
    }
    c[outSlot] = QelData(o.sit);
}
void Create1(Call& c) { Create(c, c[1].GetType() == QelData::TYPE_KID ? c[1] : c[0], c[2], 7); }
void Create2(Call& c) { Create(c, c[0], c[1], 4); }

// Answers of a single-player, text-less, silent world.
void GhostCollideCheck(Call& c) { c[0] = QelData(0.0); }
void Info(Call& c) { c[1] = QelData(0.0); }
void TestRoute(Call& c) {
    c[3] = QelData(SITID());
    c[4] = QelData(0.0);
}
void GetNetInfo(Call& c) {
    c[0] = QelData(0.0);
    c[1] = QelData(0.0);
}
void GetNetInfo2(Call& c) {
    QelData info;
    info.PileAppend(QelData(0.0));
    c[1] = info;
}
void GetEncEntry(Call& c) {
    for (int k = 2; k <= 5; ++k) c[k] = QelData();
}
void SoundGetLength(Call& c) { c[1] = QelData(0.0); }

// ---------------------------------------------------------------- clock and timers

void Time(Call& c) { c[0] = QelData(static_cast<double>(c.engine.Now()) / 1000.0); }
void DTemps(Call& c) { c[2] = QelData(static_cast<double>(c.engine.Now()) / 1000.0 - Num(c[1])); }

void SetVirtualClock(Call& c) {
    c.engine.virtualClockSetting = Int(c[0]);
    c.engine.SetTimeOfDay(Num(c[0]));
}

void StartLogic(Call& c) {
    const auto key = KeyOf(c[0]);
    if (!c.element() || !key) {
        c.note = c.element() ? "no method key" : "no calling element";
        return;
    }
    const double period = std::max(0.0, std::floor(Num(c[1])));
    const tRef ref = c.engine.StartTimer(*c.element(), *key, static_cast<uint32_t>(std::min(period, 4294967295.0)),
                                         Int(c[2]), true);
    c[3] = QelData(ref);
}

void StopLogic(Call& c) {
    if (c[0].GetType() == QelData::TYPE_TIMER) {
        // Only the caller's own timer: a timer value that travelled from another element stops nothing.
        if (!c.element() || !c.engine.StopTimer(c[0].GetTimer(), true, c.element())) c.note = "no timer of the caller";
        return;
    }
    const auto key = KeyOf(c[0]);
    if (c.element() && key) c.engine.StopTimers(*c.element(), *key);
}

// ---------------------------------------------------------------- activities

struct Starter {
    Id id;
    int8_t handle;   // slot that receives the handle, -1 for none
    int8_t endKey;   // slot of the end method key, -1 for none
    int8_t subject;  // slot of what it plays or acts on, -1 for none
};

constexpr Starter kStarters[] = {
    {Id::STARTANIM, 6, 7, 0},
    {Id::STARTANIMAMBIENTLIGHT, 9, -1, -1},
    {Id::STARTANIMBACKGROUNDCOLOR, 9, 10, -1},
    {Id::STARTANIMCOLOR, 18, 19, 0},
    {Id::STARTANIMFOG, 16, -1, -1},
    {Id::STARTANIMLIGHT, 19, 20, 0},
    {Id::STARTANIMROTATE, 9, 10, 0},
    {Id::STARTANIMSCALE, 7, 8, 0},
    {Id::STARTANIMTEXTUREMOVE, 12, 13, 0},
    {Id::STARTANIMTRANSLATE, 7, 8, 0},
    {Id::STARTANIMTRANSLATE2, 7, 8, 0},
    {Id::STARTEXPR, 4, 5, 0},
    {Id::STARTDIRE, 5, 6, 0},
    {Id::STARTDEX, 1, 2, 0},
    {Id::HUNT, -1, 5, 0},
    {Id::SCRIPT, 1, 0, -1},
    {Id::SOUNDSTART, 5, -1, 0},
    {Id::SOUNDSTART2, 7, -1, 0},
    {Id::MUSICSCRIPTSTART, -1, -1, 0},
    {Id::MUSICPATTERNSTART, -1, -1, 0},
};

const Starter* StarterOf(Id id) {
    for (const Starter& s : kStarters)
        if (s.id == id) return &s;
    return nullptr;
}

std::vector<int32_t> ActivitiesOf(Call& c, Id kind, const QelData& subject) {
    std::vector<int32_t> out;
    for (const auto& [handle, a] : c.engine.activities)
        if (a.kind == kNames[static_cast<int>(kind)] && a.subject == subject &&
            a.subject.GetType() == subject.GetType())
            out.push_back(handle);
    return out;
}

void EndAll(Call& c, Id kind, const QelData& subject) {
    for (int32_t h : ActivitiesOf(c, kind, subject)) c.engine.EndActivity(h);
}

// What a displacement does when it arrives, read from its description: the destination,
// the object to take and the object to put down.
Activity::Arrival ArrivalOf(Call& c, const QelData& description) {
    Activity::Arrival a;
    if (const Object* mover = CallerObject(c)) a.mover = mover->index;
    for (int32_t i = 1; i < description.ChainSize(); ++i) {
        const QelData& code = *description.ChainAt(i);
        if (code.GetType() != QelData::TYPE_DEX) continue;
        const Object* operand = ObjectOf(c, *description.ChainAt(i + 1));
        if (!operand) continue;
        if (code.GetID() == dex::DEX_TARGET) a.destination = operand->index;
        if (code.GetID() == dex::DEX_TAKE) a.taken = operand->index;
        if (code.GetID() == dex::DEX_PUT) a.put = operand->index;
    }
    return a;
}

void Start(Call& c) {
    const Starter& s = *StarterOf(c.id);
    if (c.id == Id::HUNT && ObjectOf(c, c[1]) == nullptr) {
        EndAll(c, Id::HUNT, c[0]);  // no target: the pursuit stops
        return;
    }
    if (c.id == Id::MUSICPATTERNSTART) EndAll(c, Id::MUSICPATTERNSTART, c[0]);  // one pattern a channel
    Activity a;
    a.handle = c.engine.NewHandle();
    a.kind = c.name();
    a.element = c.element();
    if (s.endKey >= 0) a.endKey = KeyOf(c[s.endKey]);
    if (s.subject >= 0) a.subject = c[s.subject];
    if (c.id == Id::STARTDEX) a.arrival = ArrivalOf(c, c[0]);
    const int32_t handle = a.handle;
    c.engine.AddActivity(std::move(a));
    if (s.handle >= 0) c[s.handle] = QelData(static_cast<double>(handle));
    // An animation of no identifier has nothing to play: it ends once the script's call is
    // over, and scripts that wait for its end method get it then.
    if (c.id == Id::STARTANIM && c[0].GetType() == QelData::TYPE_KID && c[0].GetKID() == kNoId)
        c.engine.EndAfterCall(handle);
}

// Stops by handle: the activity ends and its end method runs.
void StopHandle(Call& c, const QelData& handle) {
    if (handle.GetType() != QelData::TYPE_NUMBER || !c.engine.activities.count(Int(handle))) {
        c.note = "no such activity";
        return;
    }
    c.engine.EndActivity(Int(handle));
}
void StopFirst(Call& c) { StopHandle(c, c[0]); }

// STOPANIMPROC kinds: 1 rotate, 2 scale, 3 light, 4 ambient light, 5 fog, 6 background colour,
// 7 colour, 8 texture move, 9 translate.
constexpr Id kAnimKinds[][2] = {
    {Id::STARTANIMROTATE, Id::STARTANIMROTATE},
    {Id::STARTANIMSCALE, Id::STARTANIMSCALE},
    {Id::STARTANIMLIGHT, Id::STARTANIMLIGHT},
    {Id::STARTANIMAMBIENTLIGHT, Id::STARTANIMAMBIENTLIGHT},
    {Id::STARTANIMFOG, Id::STARTANIMFOG},
    {Id::STARTANIMBACKGROUNDCOLOR, Id::STARTANIMBACKGROUNDCOLOR},
    {Id::STARTANIMCOLOR, Id::STARTANIMCOLOR},
    {Id::STARTANIMTEXTUREMOVE, Id::STARTANIMTEXTUREMOVE},
    {Id::STARTANIMTRANSLATE, Id::STARTANIMTRANSLATE2},
};

// By its handle; without a running one, every animation of that kind on the object [0].
void StopAnimProc(Call& c) {
    if (c[2].GetType() == QelData::TYPE_NUMBER && c.engine.activities.count(Int(c[2]))) {
        c.engine.EndActivity(Int(c[2]));
        return;
    }
    const int32_t kind = Int(c[1]);
    if (kind < 1 || kind > static_cast<int32_t>(std::size(kAnimKinds))) {
        c.note = "no such activity";
        return;
    }
    const auto& starters = kAnimKinds[kind - 1];
    EndAll(c, starters[0], c[0]);
    if (starters[1] != starters[0]) EndAll(c, starters[1], c[0]);
}
void MusicScriptStop(Call& c) { EndAll(c, Id::MUSICSCRIPTSTART, c[0]); }
void MusicPatternStop(Call& c) { EndAll(c, Id::MUSICPATTERNSTART, c[0]); }

void MusicScriptCheckRunning(Call& c) {
    bool running = false;
    for (const auto& [h, a] : c.engine.activities) running = running || a.kind == "MUSICSCRIPTSTART";
    c[0] = QelData(running ? 1.0 : 0.0);
}

void MusicPatternCheckRunning(Call& c) {
    c[1] = QelData(ActivitiesOf(c, Id::MUSICPATTERNSTART, c[0]).empty() ? 0.0 : 1.0);
}

Activity* Sequence(Call& c) {
    auto it = c.engine.activities.find(Int(c[0]));
    if (c[0].GetType() != QelData::TYPE_NUMBER || it == c.engine.activities.end() || it->second.kind != "SCRIPT") {
        c.note = "no such sequence";
        return nullptr;
    }
    if (it->second.closed) {
        c.note = "sequence already closed";
        return nullptr;
    }
    return &it->second;
}

// A sequence item: the entry point's name, then its slots after the handle, in reading order.
void AddToSequence(Call& c) {
    Activity* seq = Sequence(c);
    if (!seq) return;
    QelData item;
    item.PileAppend(QelData(c.name(), static_cast<int32_t>(std::string(c.name()).size())));
    for (int32_t i = 1; i < c.argc(); ++i) item.PileAppend(c[i]);
    seq->items.push_back(item);
}

void EndScript(Call& c) {
    if (Activity* seq = Sequence(c)) seq->closed = true;
}

// ---------------------------------------------------------------- call-backs

void Iter(Call& c) {
    const auto key = KeyOf(c[1]);
    if (!c.element() || !key) {
        c.note = c.element() ? "no method key" : "no calling element";
        return;
    }
    const std::vector<QelData> items = Contents(c, c[0]);
    for (const QelData& item : items) c.engine.Run(*c.element(), *key, {item}, "ITER");
}

void AskQuestion(Call& c) {
    if (!c.element()) {
        c.note = "no calling element";
        return;
    }
    c.engine.questions.push_back({c.element(), Int(c[0]), KeyOf(c[1])});
}

void CallbackOnEvent(Call& c) {
    Element* e = c.element();
    if (!e) {
        c.note = "no calling element";
        return;
    }
    const int32_t event = Int(c[1]);
    const bool arm = Int(c[2]) != 0;
    const auto key = KeyOf(c[3]);
    std::vector<Object*> objects;
    if (c[0].GetType() == QelData::TYPE_PILE) {
        for (const QelData& v : Contents(c, c[0]))
            if (Object* o = ObjectOf(c, v)) objects.push_back(o);
    } else if (Object* o = ObjectOf(c, c[0])) {
        objects.push_back(o);
    }
    for (Object* o : objects) {
        // Arming again replaces the registration, so one click runs the method once.
        c.engine.clicks.EraseIf([&](const Engine::ClickRegistration& r) {
            return !r.mouse && r.element == e && r.object == o->index && r.event == event;
        });
        if (arm && key) c.engine.clicks.push_back({e, o->index, event, *key, AidOf(c[4]), AidOf(c[5]), false});
    }
    if (arm && !key) c.note = "no method key";
}

void CallbackOnEvent2(Call& c) {
    Element* e = c.element();
    if (!e) {
        c.note = "no calling element";
        return;
    }
    c.engine.clicks.EraseIf([&](const Engine::ClickRegistration& r) { return r.mouse && r.element == e; });
    if (const auto key = KeyOf(c[1])) c.engine.clicks.push_back({e, 0, -1, *key, AidOf(c[2]), AidOf(c[3]), true});
}

void ChangeKeyBinding(Call& c) {
    const int32_t vk = Int(c[0]);
    const auto key = KeyOf(c[1]);
    if (key && c.element())
        c.engine.BindKey(vk, engine::Callback{c.element(), *key});
    else
        c.engine.UnbindKey(vk);
}

void Watch(Call& c) {
    Element* e = c.element();
    if (!e) {
        c.note = "no calling element";
        return;
    }
    // A stop given no object in place of the target ends the element's watches of that object.
    const bool everyTarget = Int(c[4]) == 0 && c[1].IsObject() && c[1].GetSITID().IsNone();
    c.engine.watches.EraseIf([&](const Engine::Watch& w) {
        return w.element == e && w.watched == c[0] && (everyTarget || w.target == c[1]);
    });
    if (Int(c[4]) == 0) return;
    // Watches report to the element's event method, which its table names.
    if (e->eventKeyIndex < 0) c.note = "the element has no event method";
    c.engine.watches.push_back({e, static_cast<uint32_t>(e->Id(e->eventKeyIndex)), c[0], c[1], Int(c[2]), Int(c[3])});
}

void CloseQel(Call& c) { c.engine.closed = true; }

// ---------------------------------------------------------------- the table

struct Row {
    Id id;
    Behaviour behaviour;
};

constexpr Row kRows[] = {
    {Id::ABS, Abs},
    {Id::ADDANIM, AddToSequence},
    {Id::ADDEXPR, AddToSequence},
    {Id::ADDPAUSE, AddToSequence},
    {Id::ADDROW, AddRow},
    {Id::ARRONDI, Arrondi},
    {Id::ASKQUESTION, AskQuestion},
    {Id::CALLBACKONEVENT, CallbackOnEvent},
    {Id::CALLBACKONEVENT2, CallbackOnEvent2},
    {Id::CHANGEKEYBINDING, ChangeKeyBinding},
    {Id::CHECKPILE, CheckPile},
    {Id::CLEANPILE, CleanPile},
    {Id::CLOSEQEL, CloseQel},
    {Id::COUNT, Count},
    {Id::CREATE, Create1},
    {Id::CREATE2, Create2},
    {Id::CURVEDISTANCE, CurveDistance},
    {Id::DTEMPS, DTemps},
    {Id::ENDSCRIPT, EndScript},
    {Id::ENUMERATE, Enumerate},
    {Id::EVALMATRIX, EvalMatrix},
    {Id::EVOLUTION, Evolution},
    {Id::FLOOR, Floor},
    {Id::MODIF, Modif},
    {Id::FXGETPARAM, FxGetParam},
    {Id::FXSETPARAM, FxSetParam},
    {Id::FXSHOWHIDE, FxShowHide},
    {Id::GETBOUNDINGBOX, GetBoundingBox},
    {Id::GETDISTANCE, GetDistance},
    {Id::GETDISTANCE2D, GetDistance},
    {Id::GETENCENTRY, GetEncEntry},
    {Id::GETNETINFO, GetNetInfo},
    {Id::GETNETINFO2, GetNetInfo2},
    {Id::GETPARENT, GetParent},
    {Id::GETPILESIZE, GetPileSize},
    {Id::GETPOSITION, GetPosition},
    {Id::GETROTATIONANGLE, GetRotationAngle},
    {Id::GETROTATIONANGLE2, GetRotationAngle2},
    {Id::GETSCALE, GetScale},
    {Id::GETTRACKER, GetTracker},
    {Id::GETUSERSID, GetUsersId},
    {Id::GHOSTCOLLIDECHECK, GhostCollideCheck},
    {Id::HIDE, OnObject<MarkHidden>},
    {Id::HUNT, Start},
    {Id::INFO, Info},
    {Id::ISFANTOME, IsFantome},
    {Id::ISPLAYER, IsPlayer},
    {Id::ISSHOWN, IsShown},
    {Id::ITER, Iter},
    {Id::ITERMIN, IterMin},
    {Id::ITERSOMME, IterSomme},
    {Id::KILL, OnObject<MarkDead>},
    {Id::LOADEXPERIENCE, LoadExperience},
    {Id::MAXPILE, MaxPile},
    {Id::MUSICPATTERNCHECKRUNNING, MusicPatternCheckRunning},
    {Id::MUSICPATTERNSTART, Start},
    {Id::MUSICPATTERNSTOP, MusicPatternStop},
    {Id::MUSICSCRIPTCHECKRUNNING, MusicScriptCheckRunning},
    {Id::MUSICSCRIPTSTART, Start},
    {Id::MUSICSCRIPTSTOP, MusicScriptStop},
    {Id::NETSETVALUE, NetSetValue},
    {Id::NETSETVALUE2, NetSetValue},
    {Id::PROXIPUT, ProxiPut},
    {Id::PROXITAKE, ProxiTake},
    {Id::RCHECKPILE, RCheckPile},
    {Id::REMOVEPILEINDEX, RemovePileIndex},
    {Id::REQUET2, Requet2},
    {Id::RGETPILESIZE, RGetPileSize},
    {Id::RPILEENTRY, RPileEntry},
    {Id::SAVEEXPERIENCE, SaveExperience},
    {Id::SCRIPT, Start},
    {Id::SETBOUNDINGBOX, SetBoundingBox},
    {Id::SETFANTOME, SetFantome},
    {Id::SETGRAVITY, SetGravity},
    {Id::SETPARENT, SetParent},
    {Id::SETPILEINDEX, SetPileIndex},
    {Id::SETPOSITION, SetPosition},
    {Id::SETVALUE, SetValue},
    {Id::SETVIRTUALCLOCK, SetVirtualClock},
    {Id::SHOW, OnObject<MarkShown>},
    {Id::SOUNDGETLENGTH, SoundGetLength},
    {Id::SOUNDSTART, Start},
    {Id::SOUNDSTART2, Start},
    {Id::SOUNDSTOP, StopFirst},
    {Id::STARTANIM, Start},
    {Id::STARTANIMAMBIENTLIGHT, Start},
    {Id::STARTANIMBACKGROUNDCOLOR, Start},
    {Id::STARTANIMCOLOR, Start},
    {Id::STARTANIMFOG, Start},
    {Id::STARTANIMLIGHT, Start},
    {Id::STARTANIMROTATE, Start},
    {Id::STARTANIMSCALE, Start},
    {Id::STARTANIMTEXTUREMOVE, Start},
    {Id::STARTANIMTRANSLATE, Start},
    {Id::STARTANIMTRANSLATE2, Start},
    {Id::STARTDEX, Start},
    {Id::STARTDIRE, Start},
    {Id::STARTEXPR, Start},
    {Id::STARTLOGIC, StartLogic},
    {Id::STOPANIM, StopFirst},
    {Id::STOPANIMPROC, StopAnimProc},
    {Id::STOPDEX, StopFirst},
    {Id::STOPLOGIC, StopLogic},
    {Id::STOPSCRIPT, StopFirst},
    {Id::TESTCOLLIDE, TestCollide},
    {Id::TESTPOLYGON, TestPolygon},
    {Id::TESTROUTE, TestRoute},
    {Id::TIME, Time},
    {Id::TYPEOBJET, TypeObjet},
    {Id::UPDATEPARENT, UpdateParent},
    {Id::UPDATEPOSITION, UpdatePosition},
    {Id::WATCH, Watch},
};

constexpr std::array<Behaviour, kCount> MakeTable() {
    std::array<Behaviour, kCount> t{};
    for (const Row& r : kRows) t[static_cast<size_t>(r.id)] = r.behaviour;
    return t;
}

constexpr std::array<Behaviour, kCount> kTable = MakeTable();

// Every starter in the activity table is served by Start, and Start only serves those.
constexpr bool StartersConsistent() {
    for (const Starter& s : kStarters)
        if (kTable[static_cast<size_t>(s.id)] != Start) return false;
    return true;
}
static_assert(StartersConsistent(), "a starter lacks its row in the behaviour table");

}  // namespace

Behaviour BuiltIn(Id id) { return kTable[static_cast<size_t>(id)]; }

}  // namespace qel::lpi
