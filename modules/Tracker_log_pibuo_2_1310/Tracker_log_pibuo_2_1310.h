#pragma once
// The roaming Pibuo on the room base: it guards zones around its home element, walks up to the
// local player who enters them, slaps a player who comes nearer than 400 and puts the player (or
// the mount it rides) back on a fixed element, walks home when the player leaves the zones, plays
// idle animations by the player's distance, talks, makes faces and answers clicks.
//
// One source, two builds: Tracker_log_pibuo_2_1310 guards five zones; Tracker_log_pibuo1310
// (QEL_PIBUO_TWO_ZONES) guards two, serves three zone attributes fewer and starts its timers with
// other periods. The build names the class (QEL_MODULE_CLASS) and its load functions.
#include "Tracker_log.h"
#include "creature_scripts.h"
#include "pibuo_behaviour.h"
#include "qel/build.h"

#ifdef QEL_PIBUO_TWO_ZONES
#define QEL_PIBUO_FIVE_ZONES(...)
#else
#define QEL_PIBUO_FIVE_ZONES(...) __VA_ARGS__
#endif

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's 0 and 1, the keys of the 26 entries, the kind, the
    // Duraravaru body block and the slap sound.
    enum Index : int32_t {
        kBaseIndexes = CTracker_log::kKind,
        QEL_PIBUO_SCRIPTS(QEL_CREATURE_SCRIPT_INDEX)
        kKind,  // 28
        kDuraravaruBlock,  // 29 to 60
        kSlapSound = kDuraravaruBlock + 32,  // 61
        kTableShare,                         // 62 records
    };

    QEL_PIBUO_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // Attribute members (the base's seventh value serves AID_1_623 after AID_1_52).
    QelData chatTextFirst, chatTextLast;        // AID_1_192, AID_1_185: the chatter's cycle
    QelData clickTextFirst, clickTextLast;      // AID_1_184, AID_1_188: the calm click's
    QelData excitedTextFirst, excitedTextLast;  // AID_1_189, AID_1_190: the excited click's
    QelData needTextFirst, needTextLast;        // AID_1_193, AID_1_191: the needy chatter's
    QelData servedValue392;
    QelData species;  // AID_2_306: 96 puts on the Duraravaru body
    QelData servedValue305;
    QelData servedValue720;
    QelData slapDestination;  // AID_1_721: where the slapped player is put back
    QelData targetObject;     // AID_1_722: the home the Pibuo walks back to
    QelData zoneCentreSmall;  // AID_1_724: the centre of zone 2
    QelData zoneCentreLarge;  // AID_1_725: the centre of zone 1
    QelData servedValue726;
    QEL_PIBUO_FIVE_ZONES(QelData zoneCentre3, zoneCentre4, zoneCentre5;)  // AID_1_727, AID_1_728, AID_1_723
    QelData eventSignal;  // AID_3_703: its write posts the change message, which changes nothing
    QelData servedValue393, servedValue398;
    QelData speechOptionA, speechOptionB;  // AID_1_449, AID_1_450: STARTDIRE [3] and [4]
    QelData servedValue448;
    QelData servedValue302;
    QelData blinkStrength;  // AID_1_302: the blink's resting weight, in hundredths
    QelData servedValue628;
    QelData defaultFollowDistance;  // AID_2_111
    QelData followDistance;         // AID_1_111: the Pibuo goes for the player beyond 1.5 times it
    QelData servedValue619;
    QelData walkAnimSlot;  // AID_1_542: the entry of bodyAnims start-up walks with
    QelData walkSpeed;     // AID_1_705
    QelData attentionNeed, hunger;  // AID_1_286, AID_1_345
    QelData bodyAnims, faceExpressions, auxAnimIds;  // AID_4_542, AID_4_343, AID_4_578
    QelData talkMode;     // AID_1_437: 3 when a line is said
    QelData talkPartner;  // AID_1_439: the one spoken to
    QelData talkFlag;     // AID_1_52: 1 when a line is said

    // Script variables, in the class's order.
    QelData animNumber, animSpeed, animRepeat;
    QelData blinkEndKey;
    QelData userAvatar;
    QelData exprWeight, exprIndex, shownExprIndex, exprHold;
    QelData playerDistance;
    QelData excitement;
    QelData entryInfo, speechText;
    QelData exprHandle;
    QelData walkTarget;
    QelData idleTime;
    QelData animHandle;
    QelData lastPosX, lastPosZ;
    QelData speechMode, speechIndex, silence;
    QEL_PIBUO_FIVE_ZONES(QelData scratch6;)
    QelData scratch1, scratch2, scratch3;
    QelData walkAnimNumber;
    QelData exprTime, exprId;
    QelData speechHandle;
    QelData effectObject;
    QelData slapVictim;
    QelData floorResult;
    QelData entryNumber;
    QelData blinkDraw;
    QelData walkAnim, dexHandle, dexEndKey, walking;
    QelData restlessness;
    QelData marcheCount, returnTarget;
    QelData zoneRadius1, zoneRadius2;
    QEL_PIBUO_FIVE_ZONES(QelData zoneRadius3, zoneRadius4, zoneRadius5;)
    QelData walkMode;  // 0 idle, 1 going to the player, 2 going home

    QelData clickEvent, clickEvent2;  // AID_CLICK, AID_CLICK_2
};
