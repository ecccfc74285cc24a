#pragma once
// The Zeda of room 1210 on the room base: it idles and makes faces, grows hungry and in need of
// attention, walks to a fruit within reach or up to the player, eats the fruit it touches (the
// fruit's tracker is signalled, a counter counts it, a remark), chats and answers clicks, and is
// put back on its fallback object when it falls below -2000. Its writes post no change message.
#include "Tracker_log.h"
#include "creature_scripts.h"

// The script methods in slot order after the base's LogicActivate; their keys stand at
// identifier indexes 2 on.
#define QEL_ZEDA_SCRIPTS(X) \
    X(ZedaActivate) X(OnLoadPerso) X(Gestion) X(Clic) X(Parle) X(Bouge) X(BougeFin) QEL_CREATURE_FACE_SCRIPTS(X) \
    X(HumeurReduc) X(Marche) X(TestFruit) X(FinMarche) X(SeTourner) X(OnEvent) X(TestChuteVide) X(OnLoad)

class QEL_EXPORT CTracker_log_zeda_1210 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_zeda_1210, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's 0 and 1, the keys of the 21 entries, the kind, the
    // Zeda's body block, the text table and the eating sound.
    enum Index : int32_t {
        kBaseIndexes = CTracker_log::kKind,
        QEL_ZEDA_SCRIPTS(QEL_CREATURE_SCRIPT_INDEX)
        kKind,                       // 23
        kZedaBlock,                  // 24 to 55
        kTextTable = kZedaBlock + 32,  // 56
        kEatingSound,                // 57
        kTableShare,                 // 58 records
    };

    QEL_ZEDA_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // Attribute members 1 to 45 (46, AID_1_623, is the base's seventh value).
    QelData fruitObjects;  // AID_OBJECT_PILE: the four fruits
    QelData chatTextFirst, chatTextLast;        // AID_1_192, AID_1_185
    QelData clickTextFirst, clickTextLast;      // AID_1_184, AID_1_188
    QelData excitedTextFirst, excitedTextLast;  // AID_1_189, AID_1_190
    QelData needTextFirst, needTextLast;        // AID_1_193, AID_1_191
    QelData servedValue392;
    QelData species;  // AID_2_306: 93 puts on the Zeda body
    QelData servedValue305;
    QelData effectObject1, effectObject2, effectObject3;  // the plain, excited and hungry speech effects
    QelData fruitCountObject;  // AID_1_723: its AID_1_184 counts the fruit eaten, up to 10
    QelData fallbackParent;    // AID_1_724: where a fall below -2000 puts the Zeda back
    QelData servedValue725;
    QelData fruitTracker1, fruitTracker2, fruitTracker3, fruitTracker4;  // signalled when their fruit is eaten
    QelData servedSignal703;  // AID_3_703: held only; its write posts nothing
    QelData servedValue393, servedValue398;
    QelData speechOptionA, speechOptionB;  // AID_1_449, AID_1_450: STARTDIRE [3] and [4]
    QelData servedValue448, servedValue302;
    QelData blinkStrength;  // AID_1_302
    QelData servedValue628;
    QelData defaultFollowDistance;  // AID_2_111
    QelData followDistance;         // AID_1_111
    QelData servedValue336, servedValue619;
    QelData walkAnimSlot;  // AID_1_542
    QelData walkSpeed;     // AID_1_705
    QelData attentionNeed, hunger;  // AID_1_286, AID_1_345
    QelData bodyAnims, faceExpressions, auxAnimIds;  // AID_4_542, AID_4_343, AID_4_578
    QelData talkMode, talkPartner, talkFlag;         // AID_1_437, AID_1_439, AID_1_52

    // Script variables, members 46 to 87.
    QelData animIndex, animSpeed, animRepeat;
    QelData blinkEndKey;
    QelData localPlayer;
    QelData expressionWeight, expressionIndex, lastExpressionIndex, expressionHoldTime;
    QelData playerDistance;
    QelData excitement;
    QelData touchedFruitIndex, goingToFruit, fruitCandidate;
    QelData speechEntryInfo, speechEntry;
    QelData expressionHandle;
    QelData walkTarget;
    QelData ticksSinceClick;
    QelData bodyAnimHandle;
    QelData lastX, lastZ;
    QelData speechKind, speechIndex;
    QelData talkUrge;
    QelData tempA, tempB, tempC;
    QelData walkRequested, walkAnimIndex;
    QelData blendTime;
    QelData expressionId;
    QelData speechHandle;
    QelData itemTemp;
    QelData loopIndex;
    QelData speechNumber;
    QelData blinkRoll;
    QelData walkAnimId, walkHandle, walkEndKey, walking;
    QelData idleTime;

    QelData clickEvent, clickEvent2;  // AID_CLICK, AID_CLICK_2
};
