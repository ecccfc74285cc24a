#pragma once
// The laser-quest master, on the room base: a visitor chooses the length of a game with one of
// six coloured balls, the master gathers the players' elements into a roster from the start
// slots, publishes it and alerts every player with the seconds left, counts the game down, ends
// it, and forwards each player's final score to all of them. A level marker rises by the ball's
// height and sinks back over the game's time.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// The script methods in slot order (slots 32 to 42; LogicActivate is the base's slot 31).
#define TRACKER_LOG_LASERQUEST_SCRIPTS(X)                                                                   \
    X(OnLoad)                                                                                               \
    X(InitBoules) X(ChangeColor) X(ClicBoule) X(MonteNiveau) X(BaisseNiveau) X(ActuJoueurs) X(AlertJoueurs) \
        X(DebutPartie) X(gestionChrono) X(OnValueChanged)

class QEL_EXPORT CTracker_log_laserquest : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_laserquest, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: entry k is keyed at record 2 + k; record 12, OnValueChanged's,
    // holds the change message's key.
    enum Index : int32_t {
        kFirstScript = 2,
        kOnLoad = 2,
        kInitBoules,
        kChangeColor,
        kClicBoule,
        kMonteNiveau,
        kBaisseNiveau,
        kActuJoueurs,
        kAlertJoueurs,
        kDebutPartie,
        kgestionChrono,
        kOnValueChanged,  // 12
        kKind,            // 13
        kRefusedSound,    // 14
        kGameSound,       // 15: a game's start and end
        kTableShare,      // 16
    };

    TRACKER_LOG_LASERQUEST_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The members in their order; attribute members name their attribute.
    QelData value1_507;  // AID_1_507, served only
    QelData slotsOwner;  // AID_1_547: its AID_PLAYER_SLOTS pile lists the players by start slot
    QelData timeStep;    // AID_1_192: seconds of game per ball rank
    QelData maxPlayers;  // AID_1_185: the most roster entries in use
    QelData relay1, relay2, relay3, relay4, relay5, relay6, relay7, relay8, relay9, relay10;  // the relay slots
    QelData gameRunning;
    QelData loadedOnce;
    QelData ball1, ball2, ball3, ball4, ball5, ball6;
    QelData levelMarker;  // tracker 20
    QelData levelBase;    // the marker's parent: the gauge's zero
    QelData levelHeight;
    QelData gameTime;    // seconds of game left
    QelData roster;      // AID_OBJECT_PILE
    QelData resultPile;  // AID_4_557
    QelData slotCount;
    QelData rosterCount;
    QelData rosterEntry;
    QelData netInfo;   // a ball click is refused while it is 1
    QelData netInfo2;  // 1 at the first load shows the parent of tracker 21
    QelData workX, workY, workZ;
    QelData levelBaseX, levelBaseY, levelBaseZ;
    QelData loopIndex;
    QelData innerIndex;
    QelData levelMoveHandle;
    QelData workObject;
    QelData workTracker;
    QelData innerTracker;
    QelData clickedObject;   // AID_CLICK
    QelData clickedObject2;  // AID_CLICK_2, served only

private:
    void StartOwn(int32_t keyIndex, double delay);
    void CountRoster();
    void PlayGameSound();
    // Writes the attribute on every roster element in use (each read into `holder`), slot 3 empty.
    void ToEveryPlayer(int32_t aid, const QelData& value, QelData& holder);
};
