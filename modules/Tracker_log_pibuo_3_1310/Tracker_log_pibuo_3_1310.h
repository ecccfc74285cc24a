#pragma once
// The Pibuo villager on the room base: it stays near its home element (sent back when farther
// than 400, otherwise standing and turning to the player), idles and talks by the player's
// distance, blinks and makes faces, answers clicks more and more irritated (from the eighth click
// on for good) and slaps a player who comes nearer than 200, putting the player (or the mount it
// rides) back on a fixed element. Its routines are the Pibuos' shared ones (pibuo_behaviour.h)
// with its own periods, slap reach and walk decision.
#include "Tracker_log.h"
#include "creature_scripts.h"
#include "pibuo_behaviour.h"
#include "qel/build.h"

class QEL_EXPORT CTracker_log_pibuo_3_1310 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_pibuo_3_1310, CTracker_log)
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
    QelData chatTextFirst, chatTextLast;        // AID_1_192, AID_1_185: talk kind 1
    QelData clickTextFirst, clickTextLast;      // AID_1_184, AID_1_188: kind 2, the mild click's
    QelData excitedTextFirst, excitedTextLast;  // AID_1_189, AID_1_190: kind 3, the irritated
    QelData needTextFirst, needTextLast;        // AID_1_193, AID_1_191: kind 1 while a calm gauge is above 90
    QelData servedValue392;
    QelData species;  // AID_2_306: 96 puts on the Duraravaru body
    QelData servedValue305;
    QelData servedValue720;
    QelData slapDestination;  // AID_1_721: where the slapped player is put back
    QelData targetObject;     // AID_1_722: home
    QelData servedValue726, servedValue727;
    QelData eventSignal;  // AID_3_703: its write posts the change message, which changes nothing
    QelData servedValue393, servedValue398;
    QelData speechOptionA, speechOptionB;  // AID_1_449, AID_1_450: STARTDIRE [3] and [4]
    QelData servedValue448;
    QelData servedValue302;
    QelData blinkStrength;  // AID_1_302: the blink's resting weight, in hundredths
    QelData servedValue628;
    QelData defaultFollowDistance;  // AID_2_111
    QelData followDistance;         // AID_1_111: reset by every walk start and stop, read by nothing
    QelData servedValue619;
    QelData walkAnimSlot;  // AID_1_542: the entry of bodyAnims start-up walks with
    QelData walkSpeed;     // AID_1_705
    QelData attentionNeed, hunger;  // AID_1_286, AID_1_345: the calm gauges; a mild click takes 10 off the first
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
    QelData excitement;  // the irritation: 0.5 more per click, up to 8, never less
    QelData entryInfo, speechText;
    QelData exprHandle;
    QelData walkTarget;
    QelData idleTime;  // set to 0 by a click; nothing raises it, so Marche's long-idle return never runs
    QelData animHandle;
    QelData lastPosX, lastPosZ;
    QelData speechMode, speechIndex, silence;
    QelData scratch1, scratch2, scratch3;
    QelData walkAnimNumber;
    QelData exprTime;
    QelData exprId;
    QelData speechHandle;
    QelData effectObject;
    QelData slapVictim;
    QelData floorResult;
    QelData entryNumber;
    QelData blinkDraw;
    QelData walkAnim, dexHandle, dexEndKey, walking;
    QelData restlessness;
    QelData marcheCount, returnTarget;
    QelData walkMode;  // 0 home, 2 sent home

    QelData clickEvent, clickEvent2;  // AID_CLICK, AID_CLICK_2
};
