#pragma once
// The Piki villager on the room base: it shows itself at one of its places with a chance that
// goes by the local hour (and tells its controller which), idles, blinks and makes faces, talks
// of its own accord near the player and answers clicks more and more irritated (for good from the
// eighth click on), turning to the player once it has answered one. Other elements order it
// through AID_3_703: 0 attaches it to its controller and rests it later, 2 rescues it (a line,
// its effects switched, a walk to its safe zone, then rest).
#include "Tracker_log.h"
#include "creature_scripts.h"

// The script methods in slot order after the base's LogicActivate; their keys stand at
// identifier indexes 2 on.
#define QEL_PIKI_SCRIPTS(X)                                                                                      \
    X(ZedaActivate) X(OnLoadPerso) X(Gestion) X(Clic) X(Parle) X(Bouge) X(BougeFin) QEL_CREATURE_FACE_SCRIPTS(X) \
    X(FinMarche) X(SeTourner) X(OnEvent) X(OnValueChanged) X(MiseAuRepos) X(PikiSauve) X(OnLoad)

class QEL_EXPORT Ctracker_log_piki501 : public CTracker_log {
    QEL_COPYABLE_LEVEL(Ctracker_log_piki501, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's 0 and 1, the keys of the 20 entries, the kind, the
    // Zeda's body block and the key an answer to a click cancels.
    enum Index : int32_t {
        kBaseIndexes = CTracker_log::kKind,
        QEL_PIKI_SCRIPTS(QEL_CREATURE_SCRIPT_INDEX)
        kKind,                          // 22
        kZedaBlock,                     // 23 to 54
        kCancelledKey = kZedaBlock + 32,  // 55
        kTableShare,                    // 56 records
    };

    QEL_PIKI_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // Attribute members 1 to 40 (41, AID_1_623, is the base's seventh value).
    QelData chatTextFirst, chatTextLast;        // AID_1_192, AID_1_185: talk kind 1
    QelData clickTextFirst, clickTextLast;      // AID_1_184, AID_1_188: kind 2, the mild click's
    QelData excitedTextFirst, excitedTextLast;  // AID_1_189, AID_1_190: kind 3, the irritated click's
    QelData needTextFirst, needTextLast;        // AID_1_193, AID_1_191: kinds 1 and 2 while calm is above 90
    QelData servedValue392;
    QelData species;  // AID_2_306: 93 puts on the Zeda body
    QelData servedValue305;
    QelData safeZone;    // AID_1_520: watched; the rescue walk's destination
    QelData effect1, effect2;  // AID_1_720, AID_1_721
    QelData restParent;  // AID_1_728
    QelData controller;  // AID_1_494: order 0 attaches to it; it learns the place drawn
    QelData places;      // AID_OBJECT_PILE
    QelData servedValue393, servedValue398;
    QelData speechOptionA, speechOptionB;  // AID_1_449, AID_1_450: STARTDIRE [3] and [4]
    QelData servedValue448, servedValue302;
    QelData blinkStrength;  // AID_1_302
    QelData servedValue628;
    QelData defaultFollowDistance;  // AID_2_111
    QelData followDistance;         // AID_1_111: 10 from the rescue walk on, read by nothing
    QelData servedValue619;
    QelData walkAnimSlot;  // AID_1_542
    QelData walkParam;     // AID_1_705: 0.5 from the rescue walk on, read by nothing
    QelData appearChance;  // AID_1_236: percent per run, by the hour
    QelData order;         // AID_3_703: its write posts the change message; -1 once handled
    QelData state;         // AID_1_703: 0 resting or hidden, 1 shown at a place, 2 rescued
    QelData calm;          // AID_1_286
    QelData bodyAnims, faceExpressions, auxAnimIds;  // AID_4_542, AID_4_343, AID_4_578
    QelData talkMode, talkPartner, talkFlag;         // AID_1_437, AID_1_439, AID_1_52

    // Script variables.
    QelData animIndex, animSpeed, animCount;
    QelData blinkEndKey;
    QelData userId;
    QelData exprWeight, exprIndex, lastExprIndex, exprHoldDelay;
    QelData userDistance;
    QelData irritation;
    QelData speechField3, speechText;
    QelData exprHandle;
    QelData dexTarget;
    QelData idleTicks;
    QelData animHandle;
    QelData placeCount, placeNumber;
    QelData talkKind, talkStep, talkUrge;
    QelData draw, draw2;
    QelData speechField4;
    QelData exprDuration;  // also the hour read in Gestion
    QelData work;
    QelData speechHandle;
    QelData placeObject;
    QelData floorValue;
    QelData textEntry;
    QelData blinkDraw;
    QelData placePileInfo;
    QelData walkAnim, dexHandle, dexEndKey, walking;
    QelData talkMark;  // set to 0 by an answer, read by nothing
    QelData holdSlot;  // by-reference slot of the hold timer

    QelData clickEvent, clickEvent2;  // AID_CLICK, AID_CLICK_2
};
