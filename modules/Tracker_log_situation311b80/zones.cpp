// The six zones of the course: the room follows the local user from zone to zone and keeps
// shown only the decor the zone the user is in lists. An object that the entered zone does not
// list is hidden and sunk 50000 below its place; one that it lists and that was not shown is
// shown and raised back; one that both zones list is left alone.
#include "Tracker_log_situation311b80.h"
#include "qel/values.h"

using C = CTracker_log_situation311b80;
using namespace qel::lpi;
using qel::aid::AID_POS_Y;

namespace {
constexpr double kSunk = 50000;         // how far a hidden decor object is moved down
constexpr double kRestingHeight = 99;   // a shown object rests within this of height 0
constexpr int32_t kSearchedEntries = 100;
constexpr double kZoneCheckMs = 3000;
const QelData kOne(1.0);

// A pile walk of the room: the member index from 1 while below the count + 1.
template <class Step>
void Walk(QelData& index, const QelData& count, Step step) {
    for (index = kOne; index < count + kOne; index = index + kOne) step(qel::Floor(index));
}
}  // namespace

QelData* C::ZonePolygon(const QelData& zone) {
    QelData* polygons[kZoneCount] = {&zonePolygon1, &zonePolygon2, &zonePolygon3,
                                     &zonePolygon4, &zonePolygon5, &zonePolygon6};
    const int32_t k = qel::Case(zone);
    return k >= 1 && k <= kZoneCount ? polygons[k - 1] : nullptr;
}

QelData* C::ZoneObjects(const QelData& zone) {
    QelData* objects[kZoneCount] = {&zoneObjects1, &zoneObjects2, &zoneObjects3,
                                    &zoneObjects4, &zoneObjects5, &zoneObjects6};
    const int32_t k = qel::Case(zone);
    return k >= 1 && k <= kZoneCount ? objects[k - 1] : nullptr;
}

void C::ReadUserPosition() { lpi(GETPOSITION, localUser, 1, qel::InOut(work2), qel::InOut(work3), qel::InOut(work4)); }

void C::Raise(const QelData& object, double by) {
    qel::SetAttributeOf(surface, object, AID_POS_Y, qel::AttributeOf(surface, object, AID_POS_Y) + QelData(by));
}

// Every 3 s: still in the current zone, nothing; in the next zone of the course, entered at
// once; anywhere else, the full search.
bool C::CheckZone(_UNIPARAM*) {
    if (!surface) return false;
    ReadUserPosition();
    lpi(STOPLOGIC, key(kCheckZone));
    lpi(STARTLOGIC, key(kCheckZone), kZoneCheckMs, -1, QelData());
    polygonHit = QelData(0.0);
    if (QelData* polygon = ZonePolygon(currentZone)) lpi(TESTPOLYGON, localUser, *polygon, qel::InOut(polygonHit));
    if (!(polygonHit == QelData(0.0))) return true;
    nextZone = currentZone >= zoneCount ? kOne : currentZone + kOne;
    if (QelData* polygon = ZonePolygon(nextZone)) lpi(TESTPOLYGON, localUser, *polygon, qel::InOut(polygonHit));
    if (polygonHit == QelData(0.0))
        CheckAllZone(nullptr);
    else
        ActuZone(nullptr);
    return true;
}

// The lowest zone that holds the user is entered; outside every zone, everything shows.
bool C::CheckAllZone(_UNIPARAM*) {
    if (!surface) return false;
    ReadUserPosition();
    for (int32_t k = 1; k <= kZoneCount; ++k) {
        lpi(TESTPOLYGON, localUser, *ZonePolygon(QelData(k)), qel::InOut(polygonHit));
        if (!(polygonHit == QelData(0.0))) {
            nextZone = QelData(k);
            ActuZone(nullptr);
            return true;
        }
    }
    if (!(currentZone == QelData(0.0))) ActuAllZone(nullptr);
    return true;
}

// Enters zone nextZone: what is shown and not listed goes down and out of sight, what is listed
// and was not shown comes up and into sight.
bool C::ActuZone(_UNIPARAM*) {
    if (!surface) return false;
    ReadUserPosition();
    if (QelData* listed = ZoneObjects(nextZone)) zoneObjectsWork = *listed;
    zoneObjectsNext = zoneObjectsWork;
    lpi(GETPILESIZE, shownZoneObjects, qel::InOut(pileSizeAux), qel::InOut(pileSize));
    pileIndex = QelData(0.0);
    Walk(loopIndex, pileSize, [&](int32_t entry) {
        shownZoneObjects.PileEntry(entry, zoneObject);
        lpi(CHECKPILE, zoneObjectsWork, kSearchedEntries, zoneObject, qel::InOut(pileIndex));
        if (pileIndex == QelData(0.0)) {
            lpi(UPDATEPOSITION, zoneObject, 1);
            Raise(zoneObject, -kSunk);
            lpi(UPDATEPOSITION, zoneObject, 2);
            lpi(HIDE, qel::InOut(zoneObject));
        } else {
            lpi(REMOVEPILEINDEX, qel::InOut(zoneObjectsWork), pileIndex);
        }
    });
    lpi(GETPILESIZE, zoneObjectsWork, qel::InOut(pileSizeAux), qel::InOut(pileSize));
    Walk(loopIndex, pileSize, [&](int32_t entry) {
        zoneObject = QelData();
        zoneObjectsWork.PileEntry(entry, zoneObject);
        if (zoneObject.IsEmpty()) return;
        lpi(SHOW, qel::InOut(zoneObject));
        lpi(UPDATEPOSITION, zoneObject, 1);
        Raise(zoneObject, kSunk);
        lpi(UPDATEPOSITION, zoneObject, 2);
    });
    shownZoneObjects = zoneObjectsNext;
    currentZone = qel::ByValue(nextZone);
    return true;
}

// Every object of every zone shown; the sunk ones raised back.
bool C::ActuAllZone(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETPILESIZE, allZoneObjects, qel::InOut(pileSizeAux), qel::InOut(pileSize));
    Walk(loopIndex, pileSize, [&](int32_t entry) {
        allZoneObjects.PileEntry(entry, zoneObject);
        lpi(UPDATEPOSITION, zoneObject, 3);
        lpi(ABS, qel::AttributeOf(surface, zoneObject, AID_POS_Y), qel::InOut(work2));
        lpi(SHOW, qel::InOut(zoneObject));
        if (work2 > QelData(kRestingHeight)) {
            Raise(zoneObject, kSunk);
            lpi(UPDATEPOSITION, zoneObject, 4);
        }
    });
    currentZone = QelData(0.0);
    shownZoneObjects = allZoneObjects;
    return true;
}
