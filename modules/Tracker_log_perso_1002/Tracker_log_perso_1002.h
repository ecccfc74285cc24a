#pragma once
// The Manikai character on the room base: it gives the player a small quest. Clicks on its three
// objects (entries 1 to 3 of its object pile) are found one by one, and move it from stage 1 to 2
// (one found) and 3 (all found), when it walks to its destination with its particle effect on;
// arrived, stage 4, it lowers the player's gravity to a fifth and from then on follows the player.
// Clicks on itself irritate it, time calms it down; the irritation chooses its faces, gestures
// and lines. It blinks, idles, talks from three ranges the stage changes, and turns to the player.
#include "Tracker_log.h"
#include "creature_scripts.h"
#include "qel/build.h"

#define QEL_MANIKAI_SCRIPTS(X)                                                                          \
    X(ManikaiActivate) X(OnLoadPerso) X(Gestion) X(Clic) X(Parle) X(Bouge) X(BougeFin)                  \
    QEL_CREATURE_FACE_SCRIPTS(X) X(HumeurReduc) X(Marche) X(FinMarche) X(SeTourner) X(OnEvent) X(OnLoad)

class QEL_EXPORT CTracker_log_perso_1002 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_perso_1002, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's 0 and 1, the keys of the 19 entries, the kind, the two
    // identifier sets and the objects' click sound.
    enum Index : int32_t {
        kBaseIndexes = CTracker_log::kKind,
        QEL_MANIKAI_SCRIPTS(QEL_CREATURE_SCRIPT_INDEX)
        kKind,                       // 21
        kSetA,                       // 22 to 86
        kSetB = kSetA + 65,          // 87 to 151
        kObjectSound = kSetB + 65,   // 152
        kTableShare,                 // 153 records
    };

    QEL_MANIKAI_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // Attribute members.
    QelData objectPile;             // AID_OBJECT_PILE: 1 to 3 the objects to find, 10 the walk's effect
    QelData talkFirst1, talkLast1;  // AID_1_192, AID_1_185: spontaneous lines; the stage changes them
    QelData talkFirst2, talkLast2;  // AID_1_184, AID_1_188: answers to clicks; the stage changes them
    QelData talkFirst3, talkLast3;  // AID_1_189, AID_1_190: irritated answers
    QelData servedValue392;
    QelData speciesCode;     // AID_2_306: 6 puts on the Manikai body
    QelData variantCode;     // AID_2_305: below 10 identifier set A, else B
    QelData walkTarget;      // AID_1_728: the stage-3 destination
    QelData roamTarget;      // AID_1_727: where most following walks go
    QelData movingObject;    // AID_1_726: moved and turned when the watched zone reports
    QelData watchZone;       // AID_1_187: watched during the stage-3 walk
    QelData servedValue393, servedValue398;
    QelData speechArg1, speechArg2;  // AID_1_449, AID_1_450: STARTDIRE [3] and [4]
    QelData servedValue448, servedValue302;
    QelData eyeWeight;       // AID_1_302: the blink's resting weight, in hundredths
    QelData servedValue628;
    QelData followDistance;  // AID_1_111: the player is followed beyond 1.5 times it
    QelData servedValue619;
    QelData walkAnimIndex;   // AID_1_542: the entry of animPile every walk carries
    QelData stage;           // 1 to 4
    QelData gravity;         // SETGRAVITY's value, in and out
    QelData clicked1, clicked2, clicked3;  // the three objects found
    QelData animPile, exprPile, auxPile;   // AID_4_542, AID_4_343, AID_4_578
    QelData talkState;    // AID_1_437: 3 when a line is said
    QelData talkPartner;  // AID_1_439: the player, when a line is said
    QelData talkedFlag;   // AID_1_52: 1 when a line is said

    // Script variables, in the class's order.
    QelData animIndex, animSpeed, animCount;
    QelData blinkEndKey;
    QelData userId;
    QelData watchedZone;
    QelData exprWeight, exprIndex, lastExprIndex, exprHoldDelay;
    QelData userDistance;
    QelData irritation;  // 0 to 8: a click raises it by 1, HumeurReduc lowers it by 1
    QelData speechField3, speechText;
    QelData exprHandle;
    QelData talkKind, talkStep, talkUrge;
    QelData draw, draw2, speechField4;
    QelData clickIndex;
    QelData exprDuration;
    QelData work;
    QelData speechHandle, soundHandle;
    QelData target;
    QelData effectObject;
    QelData loopIndex;
    QelData textEntry;
    QelData blinkDraw;
    QelData walkAnim, dexHandle, dexEndKey, walking;

    QelData clickedObject, click2;  // AID_CLICK, AID_CLICK_2
};
