// The spaceship scene's set-up, its team data and the team block, the ship, pieces and labels,
// the network publication, the mounting and its report, the clicks and watched objects.
#include "Tracker_log_situation_200_1_vaisseau.h"

#include "effect_routines.h"
#include "exit_questions.h"
#include "room_ambient_sound.h"
#include "room_exit.h"

using C = CTracker_log_situation_200_1_vaisseau;
using namespace qel::aid;
using namespace qel::lpi;
namespace qs = qel::shared;

namespace {

inline constexpr double kLookupLength = 1000;
inline constexpr int32_t kPieces = 21, kFlags = 26;
inline constexpr int32_t kCountEntry = 27, kCodeEntry = 28;  // the code's three letters at 28 to 30
inline constexpr double kLetters = 26;
inline constexpr double kMarker = 30, kCompleteShip = 45, kFilmButton = 60, kMountButton = 59;
inline constexpr double kFirstArrival = 50, kArrivals = 6;
inline constexpr double kTeamBases = 100, kLabels = 60, kSeats = 90;
inline constexpr int32_t kPlayers = 24, kTeamSize = 4;
inline constexpr double kAskTeam = 150, kMounted = 151;
inline constexpr double kNeededCount = 3;
inline constexpr double kMessageAfterMountMs = 6000, kParticlesMs = 45000, kDetectMs = 4000, kMessageMs = 15000;
inline constexpr double kFirstNoiseMs = 5047, kFirstMusicMs = 20009;
inline constexpr double kDetectBase = 5003;
// Message numbers.
inline constexpr double kNoTeam = 22, kNoPiece = 23, kTooFew = 19, kAlreadyMounted = 24, kTeamKnown = 18,
                        kMounting = 21;

}  // namespace

void C::Tracker(const QelData& of, const QelData& number, QelData& into) {
    lpi(GETTRACKER, of, number, qel::InOut(into));
}

void C::Press(int32_t tracker) {
    Tracker(teamBase, QelData(static_cast<double>(tracker)), handledObject);
    lpi(STARTANIMTRANSLATE2, handledObject, 0, -20, 0, 0.1, 9, 1, qel::InOut(pressHandle), QelData());
}

// One of the six arrival points of the team base, drawn at random.
void C::DrawArrivalPoint() {
    scratchFlag = QelData(Random100());
    lpi(FLOOR, scratchFlag * QelData(kArrivals) / QelData(101.0) + QelData(kFirstArrival), qel::InOut(scratchIndex));
    Tracker(teamBase, scratchIndex, arrivalPoint);
}

void C::Refuse(double message) {
    lpi(SOUNDSTART2, key(kMessageSound), 50, 50, 90, 0, 0, 0, qel::InOut(soundHandle));
    messageNumber = QelData(message);
    Messages(nullptr);
}

// The player taken and the camera set; a player gets the labels, the friction and shadows, and
// the page is asked for the team while none is known.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    userId = qs::LocalUser(*this);
    lpi(SETCAMERAPOS, savedValue2);
    QelData flag;
    lpi(ISPLAYER, userId, qel::InOut(flag));
    scratchFlag = flag;
    if (!(scratchFlag == QelData(1.0))) return true;
    lpi(SHOW3DLABELS, 1, 1);
    lpi(SHOW3DLABELS, 0, 1);
    lpi(SETFRICTION, userId, -3, 0, 0, 0);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    if (teamNumber == QelData(0.0)) lpi(QELLOGTOASP, qel::NoId(), kAskTeam, 1);
    return true;
}

// Presents nothing for any message number; only its pending run is cancelled.
bool C::Messages(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kMessages));
    return true;
}

bool C::PlaceVaisseau(_UNIPARAM*) {
    if (!surface) return false;
    anchorPile.PileEntry(3, shipObject);
    lpi(SETPARENT, shipObject, teamBase);
    lpi(SETPOSITION, shipObject, 5, 0, 0, 0);
    return true;
}

// The avatar onto its arrival point, shown at once.
bool C::Arrive(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kArrive));
    lpi(HIDE, qel::InOut(userId));
    lpi(CHANGEMOVINGANIMATIONSPEEDS, userId, 0);
    lpi(SETPARENT, userId, arrivalPoint);
    lpi(SETPOSITION, userId, 5, 0, 0, 0);
    lpi(SHOW, qel::InOut(userId));
    return true;
}

// The pieces not mounted hidden, the marker hidden, and the complete ship's object when one is
// missing.
bool C::CachePieces(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kCachePieces));
    for (scratchIndex = QelData(1.0); scratchIndex < QelData(kPieces + 1.0); scratchIndex = scratchIndex + QelData(1.0)) {
        Tracker(teamBase, scratchIndex, shipObject);
        teamPile.PileEntry(qel::Floor(scratchIndex), scratchState);
        if (scratchState == QelData(0.0)) {
            lpi(HIDE, qel::InOut(shipObject));
            shipComplete = QelData(0.0);
        }
    }
    Tracker(teamBase, QelData(kMarker), shipObject);
    lpi(HIDE, qel::InOut(shipObject));
    if (shipComplete == QelData(0.0)) {
        Tracker(teamBase, QelData(kCompleteShip), shipObject);
        lpi(HIDE, qel::InOut(shipObject));
    }
    return true;
}

// Each player's label hung on the seat of its place in the team, or hidden when it is not in
// the team (a player at two places ends on the later one).
bool C::AfficheNom(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kAfficheNom));
    anchorPile.PileEntry(2, labelHolder);
    for (labelPlayer = QelData(1.0); labelPlayer < QelData(kPlayers + 1.0); labelPlayer = labelPlayer + QelData(1.0)) {
        labelPlaced = QelData(0.0);
        labelTracker = QelData(kLabels) + labelPlayer;
        Tracker(labelHolder, labelTracker, label);
        for (rosterPosition = QelData(1.0); rosterPosition < QelData(kTeamSize + 1.0);
             rosterPosition = rosterPosition + QelData(1.0)) {
            scratchEntry = QelData(kTeamSize) * (teamNumber - QelData(1.0)) + rosterPosition;
            rosters.PileEntry(qel::Floor(scratchEntry), scratchIndex);
            if (!(scratchIndex == labelPlayer)) continue;
            scratchState = QelData(kSeats) + rosterPosition;
            Tracker(teamBase, scratchState, labelSeat);
            lpi(SETPARENT, label, labelSeat);
            lpi(SETPOSITION, label, 5, 0, 0, 0);
            labelPlaced = QelData(1.0);
        }
        if (labelPlaced == QelData(0.0)) lpi(HIDE, qel::InOut(label));
    }
    return true;
}

// The team base told the current piece and the player over the network, every 5003 to 5103 ms.
bool C::Detect(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kDetect));
    lpi(NETSETVALUE, teamBase, qel::Aid(AID_1_185), pieceNumber, QelData());
    lpi(NETSETVALUE, teamBase, qel::Aid(0x300B9), userId, QelData());
    qs::ArmAfterRandomDelay(*this, kDetect, detectDelay, qs::RandomDelay{.perDraw = 1, .base = kDetectBase});
    return true;
}

// The current piece shown with its marker and filmed; the ship's completeness checked again.
bool C::MontePiece(_UNIPARAM*) {
    if (!surface) return false;
    lpi(STOPLOGIC, key(kMontePiece));
    if (pieceNumber == QelData(0.0)) return true;
    lastMounted = pieceNumber;
    messageNumber = QelData(kMounting);
    lpi(STARTLOGIC, key(kMessages), kMessageAfterMountMs, -1, QelData());
    mountedPiece = QelData(0.0);
    Tracker(teamBase, pieceNumber, mountedPiece);
    lpi(SHOW, qel::InOut(mountedPiece));
    shipObject = QelData(0.0);
    Tracker(teamBase, QelData(kMarker), shipObject);
    lpi(SETPARENT, shipObject, mountedPiece);
    lpi(SETPOSITION, shipObject, 5, 0, 0, 0);
    lpi(SHOW, qel::InOut(shipObject));
    filmePiecePhase1(nullptr);
    lpi(STARTLOGIC, key(kcacheParticules), kParticlesMs, -1, QelData());
    shipComplete = QelData(1.0);
    for (scratchIndex = QelData(1.0); scratchIndex < QelData(kPieces + 1.0); scratchIndex = scratchIndex + QelData(1.0)) {
        teamPile.PileEntry(qel::Floor(scratchIndex), scratchState);
        if (scratchState == QelData(0.0)) shipComplete = QelData(0.0);
    }
    if (shipComplete == QelData(1.0)) {
        Tracker(teamBase, QelData(kCompleteShip), shipObject);
        lpi(SHOW, qel::InOut(shipObject));
    }
    return true;
}

// The mounting reported: +(100 team + piece) when the piece was the current one (then none is
// pending), the negative otherwise.
bool C::ActuBaseTeams(_UNIPARAM*) {
    if (!surface) return false;
    QelData sign(-1.0);
    if (lastMounted == pieceNumber) {
        pieceNumber = QelData(0.0);
        sign = QelData(1.0);
    }
    lpi(QELLOGTOASP, qel::NoId(), kMounted, sign * (QelData(100.0) * teamNumber + lastMounted));
    return true;
}

// An exit met: the second asks 37111. Any other watched object puts the player on a random
// arrival point of the team base, with a sound.
bool C::OnEvent(_UNIPARAM* p) {
    if (!surface) return false;
    if (!p || p->count < 3 || !(qel::Arg(p, 2) == QelData(0.0))) return true;
    handledObject = qel::Arg(p, 1);
    clickableIndex = QelData(-1.0);
    lpi(CHECKPILE, clickablePile, kLookupLength, handledObject, qel::InOut(clickableIndex));
    if (clickableIndex > QelData(0.0)) {
        if (qel::Case(clickableIndex) == 2) lpi(ASKQUESTION, qs::kSceneLeaveQuestion, key(kSortir));
        return true;
    }
    clickableIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, kLookupLength, handledObject, qel::InOut(clickableIndex));
    DrawArrivalPoint();
    Reposition(nullptr);
    lpi(SOUNDSTART2, key(kArrivalSound), 50, 50, 100, 0, 0, 1000, qel::InOut(soundHandle));
    return true;
}

bool C::ClicJeu(_UNIPARAM*) { return surface != nullptr; }  // nothing registers it

// The first exit clicked asks 37100; the ship-film button films the ship when no film runs; the
// mount button mounts the team's piece unless a refusal holds.
bool C::ClicObjet(_UNIPARAM*) {
    if (!surface) return false;
    handledObject = qel::ByValue(clickedObject);
    clickableIndex = QelData(-1.0);
    lpi(CHECKPILE, clickablePile, kLookupLength, handledObject, qel::InOut(clickableIndex));
    if (clickableIndex > QelData(0.0)) {
        if (qel::Case(clickableIndex) == 1) lpi(ASKQUESTION, qs::QUESTION_LEAVE, key(kSortir));
        return true;
    }
    scratchIndex = QelData(-1.0);
    lpi(CHECKPILE, objectPile, kLookupLength, handledObject, qel::InOut(scratchIndex));
    const auto accept = [this](int32_t button) {
        lpi(SOUNDSTART2, key(kAcceptSound), 50, 50, 100, 0, 0, 0, qel::InOut(soundHandle));
        Press(button);
    };
    switch (qel::Case(scratchIndex)) {
        case 4:
            accept(static_cast<int32_t>(kFilmButton));
            if (filmCount == QelData(0.0)) filmeVaisseauPhase1(nullptr);
            break;
        case 5:
            if (!(teamNumber > QelData(0.0))) {
                Refuse(kNoTeam);
            } else if (pieceNumber < QelData(0.0)) {
                Refuse(kNoPiece);
            } else if (qel::ByValue(mountCount) < QelData(kNeededCount)) {
                Refuse(kTooFew);
            } else if (!(pieceMountedByClick == QelData(0.0))) {
                Refuse(kAlreadyMounted);
            } else {
                accept(static_cast<int32_t>(kMountButton));
                MontePiece(nullptr);
                ActuBaseTeams(nullptr);
                pieceMountedByClick = QelData(1.0);
                mountedSignal = QelData(-1.0);
                lastMounted = QelData(0.0);
                if (filmCount == QelData(0.0)) filmeVaisseauPhase1(nullptr);
            }
            break;
        default: break;
    }
    return true;
}

// The team data, once signalled to a player: the current piece and the team decoded from its
// three letters, then the scene made ready.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    QelData flag;
    lpi(ISPLAYER, userId, qel::InOut(flag));
    scratchFlag = flag;
    if (!(scratchFlag == QelData(1.0)) || !(qel::ByValue(teamSignal) == QelData(1.0))) return true;
    teamSignal = QelData(-1.0);
    QelData letters[3];
    teamPile.PileEntry(kCountEntry, pieceNumber);
    for (int32_t k = 0; k < 3; ++k) teamPile.PileEntry(kCodeEntry + k, letters[k]);
    teamNumber = letters[0] * QelData(kLetters) * QelData(kLetters) + letters[1] * QelData(kLetters) + letters[2];
    ReadyToGo(nullptr);
    return true;
}

// The piece flags from the count; with a team, its base found, the ship and the player placed,
// the pieces and labels shown as they stand, the publication started; the exits, buttons and
// watched objects registered; the ambient sound started.
bool C::ReadyToGo(_UNIPARAM*) {
    if (!surface) return false;
    messageNumber = QelData(kNoTeam);
    for (int32_t n = 1; n <= kFlags; ++n)
        lpi(SETPILEINDEX, qel::InOut(teamPile), n, QelData(n) <= pieceNumber ? 1 : 0);
    if (teamNumber > QelData(0.0)) {
        messageNumber = QelData(kTeamKnown);
        anchorPile.PileEntry(1, handledObject);
        Tracker(handledObject, QelData(kTeamBases) + teamNumber, teamBase);
        PlaceVaisseau(nullptr);
        DrawArrivalPoint();
        Arrive(nullptr);
        CachePieces(nullptr);
        AfficheNom(nullptr);
        lpi(STARTLOGIC, key(kDetect), kDetectMs, -1, QelData());
    }
    lpi(STARTLOGIC, key(kMessages), kMessageMs, -1, QelData());
    lpi(GETPILESIZE, clickablePile, qel::InOut(pileCount), qel::InOut(pileCount2));
    const auto click = [this] {
        lpi(CALLBACKONEVENT, handledObject, 0, 1, key(kClicObjet), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    };
    for (loopIndex = QelData(1.0); loopIndex <= pileCount; loopIndex = loopIndex + QelData(1.0)) {
        clickablePile.PileEntry(qel::Floor(loopIndex), handledObject);
        lpi(WATCH, userId, handledObject, 0, -1, 1);
        click();
    }
    for (int32_t k : {4, 5}) {
        objectPile.PileEntry(k, handledObject);
        click();
    }
    for (int32_t k = 1; k <= 3; ++k) {
        objectPile.PileEntry(k, handledObject);
        lpi(WATCH, userId, handledObject, 0, -1, 1);
    }
    lpi(STARTLOGIC, key(kGestionBruit), kFirstNoiseMs, -1, QelData());
    lpi(STARTLOGIC, key(kGestionMusiqueAmbiance), kFirstMusicMs, -1, QelData());
    return true;
}
