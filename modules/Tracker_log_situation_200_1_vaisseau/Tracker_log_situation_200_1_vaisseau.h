#pragma once
// The spaceship assembly scene, on the room base: asked for its team with page code 150, it
// decodes the team data written into it, puts the ship on the team base with the pieces mounted
// so far, the player at an arrival point and the team's name labels on their seats; the mount
// button mounts the team's next piece, films it and reports it with code 151; the ship-film
// button films the ship; the team base and the player are published to the network every five
// seconds. Leaving by the exits asks first. Ambient noise and a seven-pick music.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order (slots 32 to 55); entry k is keyed at index 3 + k. LogicActivate
// (slot 31) is entry 24, keyed at index 27; ReadyToGo (slot 56) entry 25, keyed at index 28.
#define TRACKER_LOG_SITUATION_200_1_VAISSEAU_SCRIPTS(X)                                                  \
    X(Messages) X(PlaceVaisseau) X(Arrive) X(CachePieces) X(AfficheNom) X(Detect) X(MontePiece)           \
    X(ActuBaseTeams) X(OnEvent) X(ClicJeu) X(ClicObjet) X(Sortir) X(OnValueChanged) X(Reposition)         \
    X(filmeVaisseauPhase1) X(filmeVaisseauPhase2) X(filmePiecePhase1) X(filmePiecePhase2)                 \
    X(retourCameraJoueur) X(cacheParticules) X(GestionBruit) X(GestionMusiqueAmbiance) X(OnLoad) X(OnSave)

// The identifier index of a script's key, named k + the script's name.
#define TRACKER_LOG_SITUATION_200_1_VAISSEAU_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_vaisseau : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_vaisseau, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 and 1 are the base's, 2 is read by nobody).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 27,
        kReadyToGo = 28,
        kKind = 29,
        kArrivalSound = 30,
        kAcceptSound = 31,
        kMessageSound = 32,
        kFilmSound2 = 33,  // the second phase of either film
        kFilmSound1 = 34,  // the first phase of the piece film
        kNoise1 = 35,      // to kNoise1 + 3: the four ambient noises
        kMusic1 = 39,      // to kMusic1 + 3: the four music pieces
        kTableShare = 43,
    };
    // The key index of every script: kMessages = 3, ..., kOnSave = 26.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_VAISSEAU_SCRIPTS(TRACKER_LOG_SITUATION_200_1_VAISSEAU_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_VAISSEAU_SCRIPTS(QEL_SCRIPT_DECLARE)
    QEL_SCRIPT_DECLARE(ReadyToGo)

    void InitialValues();

    // The 75 script variables, in their numbered order; attribute members name their attribute.
    QelData rosters;             // 0, AID_4_188: entry 4 (t - 1) + k, the k-th player of team t
    QelData spare1;              // 1
    QelData teamSignal;          // 2, AID_3_30: 1 once the team data are in
    QelData teamPile;            // 3, AID_4_30: 1-26 the pieces mounted, 27 their count, 28-30 the team code
    QelData teamNumber;          // 4: 0 while no team is known
    QelData pieceNumber;         // 5: the piece the player mounts, 0 once reported
    QelData objectPile;          // 6, AID_OBJECT_PILE: 1-3 watched, 4 the ship-film button, 5 the mount button
    QelData anchorPile;          // 7, AID_4_185: 1 the team bases' holder, 2 the labels' holder, 3 the ship
    QelData attr1_507;           // 8, AID_1_507
    QelData controller;          // 9, AID_CONTROLLER
    QelData mountCount;          // 10, AID_1_192: a mounting needs at least 3
    QelData attr1_185;           // 11, AID_1_185
    QelData mountedSignal;       // 12, AID_3_184: -1 after each mounting
    QelData lastMounted;         // 13, AID_1_184: the piece mounted last
    QelData attr4_745;           // 14, AID_4_745
    QelData clickablePile;       // 15, AID_CLICKABLE_PILE: the exits
    QelData exitCodePile;        // 16, AID_RANKING: reported for exit k
    QelData attr4_193;           // 17, AID_4_193
    QelData shadowLights1;       // 18, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;       // 19, AID_SHADOW_LIGHTS_2
    QelData spare20;             // 20
    QelData attr3_743;           // 21, AID_3_743
    QelData clickedObject;       // 22, AID_CLICK
    QelData clickSecond;         // 23, AID_CLICK_2
    QelData userId;              // 24: the local avatar
    QelData attr4_494;           // 25, AID_4_494
    QelData clickableIndex;      // 26: the exit looked up last
    QelData noiseStep;           // 27: the ambient noise's next step, 0 to 10
    QelData spare28;             // 28
    QelData spare29;             // 29
    QelData filmTarget;          // 30
    QelData filmEye;             // 31
    QelData filmLength;          // 32
    QelData mountedCopy;         // 33
    QelData shipComplete;        // 34: 1 when pieces 1 to 21 are all mounted
    QelData pressHandle;         // 35
    QelData scratchIndex;        // 36: a loop counter, a piece, a tracker, an index found
    QelData scratchState;        // 37: a piece's state, a tracker; the music's draw
    QelData labelTracker;        // 38
    QelData spare39;             // 39
    QelData scratchEntry;        // 40: a roster entry; the music's pick
    QelData scratchFlag;         // 41: the player test, a draw; the music's pause
    QelData detectDelay;         // 42: the next Detect's delay
    QelData spare43;             // 43
    QelData spare44;             // 44
    QelData spare45;             // 45
    QelData spare46;             // 46
    QelData soundHandle;         // 47
    QelData rosterPosition;      // 48
    QelData labelPlayer;         // 49
    QelData labelSeat;           // 50
    QelData label;               // 51
    QelData labelHolder;         // 52
    QelData labelPlaced;         // 53
    QelData teamBase;            // 54: the local team's base
    QelData messageNumber;       // 55
    QelData handledObject;       // 56
    QelData shipObject;          // 57: the ship, a piece, the particle marker
    QelData spare58;             // 58
    QelData mountedPiece;        // 59
    QelData arrivalPoint;        // 60
    QelData loopIndex;           // 61
    QelData pileCount;           // 62: the exits counted
    QelData pileCount2;          // 63
    QelData musicHandle;         // 64
    QelData filmCount;           // 65: cameras set by films and not yet given back
    QelData spare66;             // 66
    QelData pieceMountedByClick; // 67: 1 once this visit mounted a piece
    QelData savePile;            // 68, AID_SAVE_PILE
    QelData savedValue1;         // 69
    QelData savedValue2;         // 70: the camera position OnLoad applies
    QelData savedValue3;         // 71
    QelData savedValue4;         // 72
    QelData savedValue5;         // 73
    QelData savedValue6;         // 74

private:
    void Tracker(const QelData& of, const QelData& number, QelData& into);
    void Press(int32_t tracker);
    void DrawArrivalPoint();
    void Refuse(double message);
    template <class Aim>
    bool FilmPhase(int32_t ownKey, int32_t nextKey, double holdMs, Aim aim);
};
