#pragma once
// The Pibuo of place 1003 on the room base: it keeps itself busy at its place with idle
// animations and speech by the player's distance, blinks and makes faces, answers clicks with
// replies that grow crosser, slaps a player nearer than 400 (unless its state is 4) and sends the
// player onto an object; signal 1 on its AID_3_703 turns it into its chase state, in which it walks
// up to the player and, after a slap, off to a place and back; signal 2 copies a position.
#include "Tracker_log.h"
#include "creature_scripts.h"

// The script methods in slot order after the base's LogicActivate; their keys stand at
// identifier indexes 2 on.
#define QEL_PIBUO_1003_SCRIPTS(X) \
    X(DuraravaruActivate) X(OnLoadPerso) X(Gestion) X(Clic) X(Parle) X(Bouge) X(Bouge1) X(Bouge2) X(BougeFin) \
    QEL_CREATURE_FACE_SCRIPTS(X) X(Marche) X(FinMarche) X(SeTourner) X(OnValueChanged) X(PassageEtat1) \
    X(Attaque) X(Baffe) X(BaffeFin) X(BruitBaffe) X(MarcheForce) X(OnLoad)

class QEL_EXPORT CTracker_log_pibuo1003 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_pibuo1003, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's 0 and 1, the keys of the 26 entries, the kind, the
    // Duraravaru body block and the slap sound.
    enum Index : int32_t {
        kBaseIndexes = CTracker_log::kKind,
        QEL_PIBUO_1003_SCRIPTS(QEL_CREATURE_SCRIPT_INDEX)
        kKind,  // 28
        kDuraravaruBlock,  // 29 to 60
        kSlapSound = kDuraravaruBlock + 32,  // 61
        kTableShare,                         // 62 records
    };

    QEL_PIBUO_1003_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // Attribute members (the base's seventh value serves AID_1_623 after talkFlag).
    QelData chatTextFirst, chatTextLast;        // AID_1_192, AID_1_185: the chatter's texts
    QelData clickTextFirst, clickTextLast;      // AID_1_184, AID_1_188: the calm reply's
    QelData excitedTextFirst, excitedTextLast;  // AID_1_189, AID_1_190: the cross reply's
    QelData needTextFirst, needTextLast;        // AID_1_193, AID_1_191: the needy chatter's
    QelData servedValue392;
    QelData species;  // AID_2_306: 96 puts on the Duraravaru body
    QelData servedValue305, servedValue724, servedValue494;
    QelData slapDestination;  // AID_1_720: where a slapped player goes; its AID_1_725 names a place
    QelData positionSource;   // AID_1_726: signal 2 puts positionTarget where it is
    QelData positionTarget;   // AID_1_727
    QelData servedValue728;
    QelData walkParticles;    // AID_1_723: on while the change into the chase state plays
    QelData eventSignal;      // AID_3_703: signals 1 and 2
    QelData behaviourState;   // AID_1_703: 1 the chase state, 4 no slap
    QelData servedValue393, servedValue398;
    QelData speechOptionA, speechOptionB;  // AID_1_449, AID_1_450: STARTDIRE [3] and [4]
    QelData servedValue448, servedValue302;
    QelData blinkStrength;  // AID_1_302: the blink's resting weight, in hundredths
    QelData servedValue628;
    QelData defaultFollowDistance;  // AID_2_111
    QelData followDistance;         // AID_1_111: the Pibuo sets off beyond 1.5 times it
    QelData servedValue619;
    QelData walkAnimSlot;  // AID_1_542: the entry of bodyAnims it walks with from its load
    QelData walkSpeed;     // AID_1_705
    QelData attentionNeed, hunger;  // AID_1_286, AID_1_345
    QelData bodyAnims, faceExpressions, auxAnimIds;  // AID_4_542, AID_4_343, AID_4_578
    QelData talkMode, talkPartner, talkFlag;         // AID_1_437, AID_1_439, AID_1_52

    // Script variables, in the class's order.
    QelData animIndex, animSpeed, animRepeat;
    QelData blinkEndKey;
    QelData localPlayer;
    QelData expressionWeight, expressionIndex, lastExpressionIndex, expressionHoldTime;
    QelData playerDistance;
    QelData excitement;
    QelData speechEntryInfo, speechEntry;
    QelData expressionHandle;
    QelData walkTarget;
    QelData ticksSinceClick;
    QelData bodyAnimHandle;
    QelData lastX, lastZ;
    QelData animSplit;  // 0.8 x animSpeed: where Bouge1 stops and Bouge2 resumes
    QelData speechKind, speechIndex;
    QelData talkUrge;
    QelData tempA, tempB, tempC;
    QelData walkRequested, walkAnimIndex;
    QelData posX, posY, posZ;
    QelData blendTime;
    QelData expressionId;
    QelData speechHandle;
    QelData speechEffect;
    QelData randomChoice;
    QelData speechNumber;
    QelData blinkRoll;
    QelData walkAnimId, walkHandle, walkEndKey, walking;
    QelData speechReset;

    QelData clickEvent, clickEvent2;  // AID_CLICK, AID_CLICK_2
};
