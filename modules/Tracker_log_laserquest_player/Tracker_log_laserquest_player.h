#pragma once
// A laser-quest player element, on the room base. Every player's engine holds one for each
// player; only the local user's own acts, the others mark themselves passive. It follows the
// master's alerts (the seconds left and the players), counts down, fires at the other players'
// elements with its projectile, keeps its score, reports it to the master at the end, waits for
// every player's score, ranks them and shows the results list.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// The script methods in slot order (slots 32 to 47; LogicActivate is the base's slot 31).
#define TRACKER_LOG_LASERQUEST_PLAYER_SCRIPTS(X)                                                                   \
    X(OnLoad)                                                                                                      \
    X(ClicCible) X(ToucheCible) X(Explosion) X(FinExplosion) X(RepProjectile) X(EteintProjectile) X(gestionChrono) \
        X(OnValueChanged) X(ActuJoueurs) X(Messages) X(FinPartie) X(CheckScores) X(GereScores) X(AffichResult)     \
            X(EffaceResult)

class QEL_EXPORT CTracker_log_laserquest_player : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_laserquest_player, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: entry k is keyed at record 2 + k; record 10, OnValueChanged's,
    // holds the change message's key.
    enum Index : int32_t {
        kFirstScript = 2,
        kOnLoad = 2,
        kClicCible,
        kToucheCible,
        kExplosion,
        kFinExplosion,
        kRepProjectile,
        kEteintProjectile,
        kgestionChrono,
        kOnValueChanged,  // 10
        kActuJoueurs,
        kMessages,
        kFinPartie,
        kCheckScores,
        kGereScores,
        kAffichResult,
        kEffaceResult,
        kKind,          // 18
        kShotSound,     // 19
        kHitStopKey,    // 20: a key the hit's end stops
        kBlastStopKey,  // 21: a key the explosion stops
        kBlastSound,    // 22
        kShotOffSound,  // 23
        kTableShare,    // 24
    };

    TRACKER_LOG_LASERQUEST_PLAYER_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The members in their order; attribute members name their attribute.
    QelData value1_507;        // AID_1_507, served only
    QelData value1_547;        // AID_1_547, served only
    QelData masterObject;      // AID_1_720: the master element, where the score goes
    QelData passive;           // AID_1_721: 1 on another player's element
    QelData huntSetting1;      // AID_1_192
    QelData pointsPerHit;      // AID_1_185
    QelData pointsLostPerHit;  // AID_1_184
    QelData shotSeconds;       // AID_1_188: a shot that hits nothing is switched off after them
    QelData playerLimit;       // AID_1_189
    QelData huntSetting2;      // AID_1_190
    QelData huntSetting3;      // AID_1_193
    QelData netEvent;          // AID_NET_EVENT: 100 x seconds left + players
    QelData endSignal;         // AID_3_721
    QelData hitSignal;         // AID_3_722
    QelData slot1, slot2, slot3, slot4, slot5, slot6, slot7, slot8, slot9, slot10;  // the relay slots
    QelData score;
    QelData inGame;
    QelData secondsLeft;
    QelData messageNumber;
    QelData players;  // AID_OBJECT_PILE: the roster
    QelData scores;   // AID_4_557: by roster index, 10000 until received
    QelData ranks;    // AID_4_185: by roster index
    QelData order;    // AID_RANKING: roster index by list position
    QelData playerCount;
    QelData localUser;
    QelData projectile;
    QelData projectileHome;
    QelData target;
    QelData shotActive;
    QelData workRank;
    QelData workPosition;
    QelData scoresReceived;
    QelData shotEffect;
    QelData blastEffect1;
    QelData blastEffect2;
    QelData chronoSize;
    QelData numberSize;
    QelData resultsMillis;
    QelData rowPlayer;
    QelData workNumber;
    QelData workA, workB;
    QelData rowRank;
    QelData scanIndex;
    QelData compareIndex;
    QelData entryObject;
    QelData userElement;
    QelData lastClicked;   // AID_CLICK
    QelData lastClicked2;  // AID_CLICK_2, served only
    QelData ownIndex;

private:
    QelData& EffectsLock() { return baseValue[BASE_ATTR_623]; }
    void StopOwn(int32_t keyIndex);
    void StartOwn(int32_t keyIndex, const QelData& delay);
    void Play(int32_t soundIndex, double volume);
    void SetEffect(const QelData& effect, double first, double second);
    void HomeProjectile();
    void Find(const QelData& object, int32_t tracker, QelData& parent);
};
