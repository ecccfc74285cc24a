// The chase's flow: the set-up at load, and the event numbers the hunt's elements write into
// AID_GAME_EVENT, each turned into the room's reactions; the list of ghosts pursuing the player.
#include <algorithm>
#include <iterator>

#include "chase_script.h"

namespace {
constexpr double kStartCheckMs = 1002, kChronoMs = 500, kScoreMs = 505, kFallCheckMs = 1303, kVillageMs = 1452;
constexpr double kUnblockMs = 1011, kPursuitEndMs = 2015, kInvisibilityMs = 500;
constexpr double kWarningMs = 1024, kPursuitChronoMs = 1036, kPursuitMessageMs = 1244;
constexpr int32_t kShownTwice = 3;  // a first-occurrence message shows while its count is below this
}  // namespace

bool C::LogicActivate(_UNIPARAM*) { return surface != nullptr; }
bool C::OnSave(_UNIPARAM*) { return surface != nullptr; }

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    lpi(GETUSERSID, InOut(playerId));
    lpi(GETPOSITION, AID_1_556, 1, InOut(posX), InOut(fallReferenceHeight), InOut(posZ));
    InitTouche(nullptr);
    loadedFlag = kOne;
    AffichInfo(nullptr);
    GestionLODDetailProche(nullptr);
    RendrePassageFantome(nullptr);
    lpi(GETPOSITION, AID_1_496, 1, InOut(posX2), InOut(startReferenceHeight), InOut(posZ2));
    Start(kVerifierJoueurDepart, kStartCheckMs);
    lpi(SHOW, InOut(AID_1_496));
    Start(kAffichChrono, kChronoMs);
    Start(kAffichScore, kScoreMs);
    Start(kChuteJoueur, kFallCheckMs);
    hitCount = fallCount = pibuoFallCount = kZero;  // transformCount is kept
    Start(kAmbianceVillage, kVillageMs);
    lpi(SETLANDSCAPEDUMMIES, AID_4_138, 0.00012, 500, 1000, 0.5, 1, 0.5, 150);
    return true;
}

// A change message: for the player of the chase only. The event is the number the message
// carries (values[1]): a later write of AID_GAME_EVENT before this message arrived does not
// take its place, so no event is lost and none is handled twice.
bool C::OnValueChanged(_UNIPARAM* p) {
    if (!surface) return false;
    if (!PlayerOfTheChase()) return true;
    const QelData& changed = qel::Arg(p, 0);
    if (changed == qel::Aid(aid::AID_3_749)) ReinitLOD(nullptr);
    if (!(changed == qel::Aid(aid::AID_GAME_EVENT))) return true;
    const int32_t event = Case(qel::Arg(p, 1));
    static constexpr int32_t kEvents[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    if (std::find(std::begin(kEvents), std::end(kEvents), event) == std::end(kEvents)) return true;
    AID_GAME_EVENT = kZero;  // a plain assignment: no second message
    auto counted = [this](QelData& count, bool (C::*message)(_UNIPARAM*)) {
        count = count + kOne;
        if (count < QelData(kShownTwice)) (this->*message)(nullptr);
    };
    switch (event) {
        case 2:
            RelanceChrono(nullptr);
            counted(transformCount, &C::AffichInfoTransfo);
            RendreEtoileFantome(nullptr);
            RendrePassageSolide(nullptr);
            break;
        case 3:
        case 8:
            RendreEtoileSolide(nullptr);
            RendrePassageFantome(nullptr);
            break;
        case 4: BloquerJoueurAttaque(nullptr); break;
        case 5: RendreEtoilePlaceFantome(nullptr); break;
        case 6: DebloquerJoueurAttaque(nullptr); break;
        case 7:
            lpi(SHOW, InOut(AID_1_496));
            counted(hitCount, &C::AffichInfoCoup);
            Start(kVerifierJoueurDepart, kStartCheckMs);
            Stop(kAffichAttention);
            Stop(kAffichChronoPoursuite);
            EffaceAttention(nullptr);
            EffaceChronoPoursuite(nullptr);
            Start(kFinIndicationPoursuite, kPursuitEndMs);
            break;
        case 9: CameraF2(nullptr); break;
        case 10:
            ReinitLOD(nullptr);
            counted(pibuoFallCount, &C::AffichInfoChutePibuo);
            break;
        case 12: VibrationCamera(nullptr); break;
        case 15: VibrationCameraCoup(nullptr); break;
        case 16:
            pibuoCameraOn = kZero;
            cameraSmoothing = QelData(2.2);
            qel::SetAttributeOf(surface, playerId, aid::AID_1_70, kOne);
            lpi(BLOCKUSER, 1);
            forcedCamera = kOne;
            CameraF2(nullptr);
            forcedCamera = kZero;
            StopAffichInv(nullptr);
            break;
        case 17:
            pibuoCameraOn = kZero;
            Start(kDebloquerJoueurAttaque, kUnblockMs);
            CameraPibuo(nullptr);
            break;
        case 18: AffichInfoVictoire(nullptr); break;
        case 19: Pursuit(); break;
        case 20: PursuitEnd(); break;
        case 21:
            pibuoCameraOn = kZero;
            CameraF6(nullptr);
            break;
        case 22: StopAffichInv(nullptr); break;
        case 23:
            cutSceneState = kZero;
            CinematiqueTransformation(nullptr);
            Start(kAffichChronoInvisibilite, kInvisibilityMs);
            break;
        case 24: Start(kAffichChronoInvisibilite, kInvisibilityMs); break;
        default: break;
    }
    return true;
}

// Event 19: the ghost in AID_1_198 joins the pursuers once; the first pursuer sounds the warning.
// The three pursuit displays run at once and on their timers.
void C::Pursuit() {
    lpi(GETPILESIZE, AID_4_198, InOut(pursuerPileAux), InOut(pursuerCount));
    lpi(CHECKPILE, AID_4_198, pursuerCount, AID_1_198, InOut(pileIndex));
    if (pileIndex == kZero) {
        AID_4_198.AddPile(AID_1_198);
        pursuerTotal = pursuerTotal + kOne;
        if (pursuerCount == kZero) lpi(SOUNDSTART2, key(kWarningSound), 50, 50, 85, 0, 0, 0, QelData());
    }
    AffichAttention(nullptr);
    AffichChronoPoursuite(nullptr);
    AffichMsgPoursuite(nullptr);
    Start(kAffichAttention, kWarningMs);
    Start(kAffichChronoPoursuite, kPursuitChronoMs);
    Start(kAffichMsgPoursuite, kPursuitMessageMs);
}

// Event 20: every ghost that ended its pursuit and is still listed leaves the pursuers (its
// entry then reads 0); once nobody pursues the player the displays stop and are cleared.
void C::PursuitEnd() {
    endedPursuitSeen = kZero;
    lpi(GETPILESIZE, AID_4_198, InOut(pursuerPileAux), InOut(pursuerCount));
    lpi(GETPILESIZE, AID_4_203, InOut(pileAux), InOut(endedPursuitCount));
    for (loopIndex = kOne; loopIndex < endedPursuitCount + kOne; loopIndex = loopIndex + kOne) {
        AID_4_203.PileEntry(Floor(loopIndex), AID_1_203);
        if (AID_1_203 == kZero) continue;
        endedPursuitSeen = endedPursuitSeen + kOne;
        lpi(CHECKPILE, AID_4_198, pursuerCount, AID_1_203, InOut(pileIndex));
        if (pileIndex == kZero) continue;
        lpi(REMOVEPILEINDEX, InOut(AID_4_198), pileIndex);
        lpi(SETPILEINDEX, InOut(AID_4_203), loopIndex, 0);
        pursuerTotal = pursuerTotal - kOne;
    }
    lpi(GETPILESIZE, AID_4_198, InOut(pursuerPileAux), InOut(pursuerCount));
    if (!(pursuerCount == kZero)) return;
    Stop(kAffichAttention);
    Stop(kAffichChronoPoursuite);
    Stop(kAffichMsgPoursuite);
    EffaceAttention(nullptr);
    EffaceChronoPoursuite(nullptr);
    EffaceMsgPoursuite(nullptr);
}
