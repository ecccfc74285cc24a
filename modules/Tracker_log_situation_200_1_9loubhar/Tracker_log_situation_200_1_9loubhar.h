#pragma once
// The tile course, on the room base: a click on the scene's clickable object plays a sound,
// bursts a particle effect for about three seconds and signals a pile of other elements; while
// the local player's avatar touches the final tile the lift rises, and it sinks back when the
// avatar leaves; an ambient noise cycle plays. Set up only for a player.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// Script methods in slot order after LogicActivate; entry k is keyed at index 3 + k, and
// LogicActivate (the base's slot) is the last entry, keyed at index 10.
#define TRACKER_LOG_SITUATION_200_1_9LOUBHAR_SCRIPTS(X) \
    X(GestionBruit) X(ClicObjet) X(ParticleEnd) X(OnValueChanged) X(TestDalleFinale) X(OnLoad) X(OnSave)

#define TRACKER_LOG_SITUATION_200_1_9LOUBHAR_KEY(name) k##name,

class QEL_EXPORT CTracker_log_situation_200_1_9loubhar : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_situation_200_1_9loubhar, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records (0 and 1 are the base's, 2 is read by nobody).
    enum Index : int32_t {
        kFirstScript = 3,
        kLogicActivate = 10,
        kKind = 11,
        kBurstEndSound = 12,  // also the noise cycle's first sound
        kNoise1 = 12,         // to kNoise1 + 5: the noise cycle's sounds
        kClickSound = 18,
        kLiftSound = 19,
        kTableShare = 20,
    };
    // The key index of every script: kGestionBruit = 3, ..., kOnSave = 9.
    enum Key : int32_t {
        kBeforeFirstScript = kFirstScript - 1,
        TRACKER_LOG_SITUATION_200_1_9LOUBHAR_SCRIPTS(TRACKER_LOG_SITUATION_200_1_9LOUBHAR_KEY)
    };

    bool LogicActivate(_UNIPARAM* p) override;
    TRACKER_LOG_SITUATION_200_1_9LOUBHAR_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 51 script variables, in their numbered order; attribute members name their attribute.
    QelData clickable;          // 0, AID_1_35: the object whose click runs ClicObjet
    QelData attr3_30;           // 1, AID_3_30
    QelData attr4_30;           // 2, AID_4_30
    QelData attr3_701;          // 3, AID_3_701
    QelData attr4_701;          // 4, AID_4_701
    QelData controller;         // 5, AID_CONTROLLER: handed to the local avatar
    QelData attr1_494;          // 6, AID_1_494
    QelData attr1_185;          // 7, AID_1_185
    QelData particles;          // 8, AID_1_184: the particle effect of a click
    QelData finalTile;          // 9, AID_1_188
    QelData liftHome;           // 10, AID_2_189: the lift's parent at rest, taken on load
    QelData lift;               // 11, AID_1_189
    QelData attr4_745;          // 12, AID_4_745
    QelData shadowLights1;      // 13, AID_SHADOW_LIGHTS_1
    QelData shadowLights2;      // 14, AID_SHADOW_LIGHTS_2
    QelData signalPile;         // 15, AID_4_99: the elements a click signals
    QelData signalCount;        // 16, AID_1_99: how many of them
    QelData noiseStep;          // 17: the noise cycle's next row
    QelData spare18;            // 18
    QelData attr3_743;          // 19, AID_3_743
    QelData avatar;             // 20: the local user's avatar
    QelData spare21;            // 21
    QelData attr4_494;          // 22, AID_4_494
    QelData spare23;            // 23
    QelData spare24;            // 24
    QelData spare25;            // 25
    QelData touching;           // 26: 1 when the last test found the avatar on the final tile
    QelData spare27;            // 27
    QelData spare28;            // 28
    QelData spare29;            // 29
    QelData scratchValue;       // 30: the player flag, the lift's x, the next noise's delay
    QelData liftHeight;         // 31: the lift's y
    QelData liftZ;              // 32
    QelData spare33;            // 33
    QelData spare34;            // 34
    QelData spare35;            // 35
    QelData signalled;          // 36: the element a click is signalling
    QelData liftHandle;         // 37: the lift's last translation
    QelData loopIndex;          // 38
    QelData spare39;            // 39
    QelData spare40;            // 40
    QelData savePile;           // 41, AID_SAVE_PILE
    QelData spare42;            // 42
    QelData clickedObject;      // 43, AID_CLICK
    QelData clickSecond;        // 44, AID_CLICK_2
    QelData savedValue1;        // 45
    QelData savedValue2;        // 46
    QelData savedValue3;        // 47
    QelData savedValue4;        // 48
    QelData savedValue5;        // 49
    QelData savedValue6;        // 50
};
