#pragma once
// The ambience of a club, on the room base: for the local player a random playlist, each track
// played its number of times and timed by its sound's length, the special track 21 framed by two
// spoken announcements and always followed by track 10; four proximity queries summed into a
// count that sets the share of the club's particle rates and starts an ambient sound per system
// that emits. The class has no OnValueChanged: no write of its attributes posts a change message.
#include "Tracker_log.h"
#include "qel/aids.h"

class QEL_EXPORT CTracker_log_club1 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_club1, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kOnLoad = 2,
        kGestion = 3,
        kActuParticle = 4,
        kBruit = 5,
        kGestionMusic = 6,
        kLoopMusic = 7,
        kParle = 8,
        kKind = 9,
        kFirstProximityObject = 10,  // 10 to 13
        kFirstAmbientSound = 14,     // ambient sound n (0 to 8) at 14 + n
        kFirstMusicSound = 23,       // 23 to 28: the playlist's sounds
        kFirstTrack21Sound = 29,     // 29 to 31
        kTableShare = 32,
    };

    // Script methods in slot order (32 to 38).
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool Gestion(_UNIPARAM* p);
    virtual bool ActuParticle(_UNIPARAM* p);
    virtual bool Bruit(_UNIPARAM* p);
    virtual bool GestionMusic(_UNIPARAM* p);
    virtual bool LoopMusic(_UNIPARAM* p);
    virtual bool Parle(_UNIPARAM* p);

    void InitialValues();

    // The 41 script variables, in their numbered order; attribute members name their attribute.
    QelData particlePile;     // 0, AID_OBJECT_PILE: the club's particle systems
    QelData ratePile;         // 1, AID_4_192: their full rates
    QelData extraValue1;      // 2, AID_1_392
    QelData extraValue2;      // 3, AID_1_393
    QelData extraValue3;      // 4, AID_1_398
    QelData speechArg1;       // 5, AID_1_449
    QelData speechArg2;       // 6, AID_1_450
    QelData extraValue4;      // 7, AID_1_448
    QelData extraValue5;      // 8, AID_1_731
    QelData spare1;           // 9
    QelData speechShown;      // 10, AID_1_52
    QelData ambientSound;     // 11, AID_1_309: 0 to 8
    QelData track;            // 12, AID_1_608: 10 to 21, any other value the fallback
    QelData nearCount;        // 13, AID_PLAYER
    QelData lastNearCount;    // 14
    QelData particleCount;    // 15
    QelData musicPeriod;      // 16: seconds to the next GestionMusic
    QelData trackPlays;       // 17
    QelData playsLeft;        // 18
    QelData proximityArg;     // 19, AID_3_184
    QelData speechEntry;      // 20
    QelData speechText;       // 21
    QelData speechHandle;     // 22
    QelData speechUser;       // 23, AID_1_439
    QelData entryExtra1;      // 24
    QelData speechState;      // 25, AID_1_437
    QelData trackStep;        // 26
    QelData spare2;           // 27
    QelData spare3;           // 28
    QelData trackSpan;        // 29
    QelData work;             // 30
    QelData spare4;           // 31
    QelData entryExtra2;      // 32
    QelData entryExtra3;      // 33
    QelData currentParticle;  // 34
    QelData spare5;           // 35
    QelData particleIndex;    // 36
    QelData spare6;           // 37
    QelData localUser;        // 38
    QelData rateFactor;       // 39
    QelData musicStarted;     // 40

private:
    void StartMusicTimer();
    void Play(int32_t sound, double volume, double slot5);
};
