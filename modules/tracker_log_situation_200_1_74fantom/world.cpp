// The world around the chase: the controller's stars, star places and passages made ghostly or
// solid, the near decoration's level of detail, the chase's keys and the village ambience.
#include "chase_script.h"

namespace {
constexpr double kGhost = 1, kSolid = 0;
}  // namespace

// A walk of one of the controller's piles, read again before each entry.
void C::SetGhost(int32_t pileAid, QelData& index, QelData& count, QelData& countAux, QelData& entry, double ghost) {
    lpi(GETPILESIZE, qel::AttributeOf(surface, AID_CONTROLLER, pileAid), InOut(countAux), InOut(count));
    for (index = kOne; index < count + kOne; index = index + kOne) {
        qel::AttributeOf(surface, AID_CONTROLLER, pileAid).PileEntry(Floor(index), entry);
        lpi(SETFANTOME, entry, -1, -1, -1, ghost);
    }
}

bool C::RendreEtoileFantome(_UNIPARAM*) {
    if (!surface) return false;
    SetGhost(aid::AID_4_146, starIndex, starCount, starCountAux, starObject, kGhost);
    SetGhost(aid::AID_4_123, starIndex, starCount, starCountAux, starObject, kGhost);
    return true;
}

bool C::RendreEtoilePlaceFantome(_UNIPARAM*) {
    if (!surface) return false;
    SetGhost(aid::AID_4_123, starIndex, starCount, starCountAux, starObject, kGhost);
    return true;
}

bool C::RendreEtoileSolide(_UNIPARAM*) {
    if (!surface) return false;
    SetGhost(aid::AID_4_146, starIndex, starCount, starCountAux, starObject, kSolid);
    SetGhost(aid::AID_4_123, starIndex, starCount, starCountAux, starObject, kSolid);
    return true;
}

bool C::RendrePassageFantome(_UNIPARAM*) {
    if (!surface) return false;
    SetGhost(aid::AID_4_477, loopIndex, passageCount, passageCountAux, passageObject, kGhost);
    return true;
}

bool C::RendrePassageSolide(_UNIPARAM*) {
    if (!surface) return false;
    SetGhost(aid::AID_4_477, loopIndex, passageCount, passageCountAux, passageObject, kSolid);
    return true;
}

// The near decoration follows the player of the chase only.
bool C::GestionLODDetailProche(_UNIPARAM*) {
    if (!surface) return false;
    if (!PlayerOfTheChase()) return true;
    return qel::shared::GestionLODDetailProche(*this, kDetail);
}

bool C::ReinitLOD(_UNIPARAM*) { return surface != nullptr; }

bool C::InitTouche(_UNIPARAM*) {
    if (!surface) return false;
    const std::pair<int32_t, int32_t> keys[] = {{113, kCameraF2},           {114, kCameraF3},   {117, kCameraF6},
                                                {115, kCameraIndisponible}, {116, kCameraF5},   {96, kAttaquePibuo},
                                                {79, kAttaquePibuo},        {48, kAttaquePibuo}};
    for (const auto& [virtualKey, method] : keys) lpi(CHANGEKEYBINDING, virtualKey, key(method));
    return true;
}

// Every 1452 ms: the village sound starts once per entry into the village zone and is stopped on
// every run outside it.
bool C::AmbianceVillage(_UNIPARAM*) {
    if (!surface) return false;
    QelData inside;  // the test is handed an empty value
    lpi(TESTPOLYGON, playerId, AID_4_76, InOut(inside));
    villageZoneResult = inside;
    if (villageZoneResult == kOne) {
        if (villageSoundOn == kZero) {
            lpi(SOUNDSTART2, key(kVillageSound), 40, 50, 87, 1, 0, 100, InOut(villageSound));
            villageSoundOn = kOne;
        }
        return true;
    }
    lpi(SOUNDSTOP, InOut(villageSound));
    villageSoundOn = kZero;
    return true;
}
