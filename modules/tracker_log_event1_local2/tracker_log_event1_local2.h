#pragma once
// A timed world event, on the room base: once a 1 is written into its AID_NET_EVENT the element
// follows the chrono of its clock element every 1005 ms: at the moments its attributes give it
// shows its own object and translates or turns it, shows its particle object and sets it
// emitting, plays one sound, then hides the object and stops the particles, each step once per
// event; a chrono below -0.5 puts everything back. The element reads one attribute of one other
// element and writes none.
//
// One source, two builds (tracker_log_event1_local2 and tracker_log_event1_local): the build
// names the class (QEL_MODULE_CLASS) and gives the constants below (qel_module DEFINITIONS), its
// sound table's last number and whether stopping the particles also hides their object.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/build.h"

#if !defined(EVENT_LAST_SOUND_NUMBER) || !defined(EVENT_HIDES_STOPPED_PARTICLES)
#error "a build of the timed world event gives EVENT_LAST_SOUND_NUMBER and EVENT_HIDES_STOPPED_PARTICLES"
#endif

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // The build's sound table: numbers 1 to 9, 20, 21 and 40 to the last number, at identifier
    // indexes from 10 on; the table holds them all.
    static constexpr int32_t kLastSoundNumber = EVENT_LAST_SOUND_NUMBER;
    static constexpr bool kHidesStoppedParticles = EVENT_HIDES_STOPPED_PARTICLES != 0;
    static constexpr int32_t kSounds = 9 + 2 + (kLastSoundNumber - 40 + 1);

    enum Index : int32_t {
        kOnLoad = 2,
        kOnValueChanged = 3,
        kGestion = 4,
        kInitEvent = 5,
        kCheckEnd = 6,
        kOnSave = 7,
        kLogicActivate = 8,
        kKind = 9,
        kFirstSound = 10,
        kTableShare = kFirstSound + kSounds,
    };
    // The identifier index of a sound number's sound; -1: the number plays nothing.
    static constexpr int32_t SoundIndex(int32_t number) {
        if (number >= 1 && number <= 9) return kFirstSound + number - 1;
        if (number == 20 || number == 21) return kFirstSound + 9 + number - 20;
        if (number >= 40 && number <= kLastSoundNumber) return kFirstSound + 11 + number - 40;
        return -1;
    }

    // Script methods in slot order (31 to 37).
    bool LogicActivate(_UNIPARAM* p) override;
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool Gestion(_UNIPARAM* p);
    virtual bool InitEvent(_UNIPARAM* p);
    virtual bool CheckEnd(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);

    void InitialValues();

    // The 48 script variables, in their numbered order; attribute members name their attribute.
    // States: 0 not begun, 0.5 begun in this run, 1 begun, 2 ended (objectState, particleState).
    QelData chronoSource;       // 0, AID_1_494: the element whose AID_CHRONO paces the event
    QelData value780;           // 1, AID_2_780
    QelData showTime;           // 2, AID_2_781
    QelData hideTime;           // 3, AID_2_782
    QelData particleObject;     // 4, AID_2_796: -99, no particles
    QelData particleStartTime;  // 5, AID_2_797
    QelData particleStopTime;   // 6, AID_2_798
    QelData particleRate;       // 7, AID_2_799: FXSETPARAM takes 1000 times it
    QelData soundNumber;        // 8, AID_2_800: -99, no sound
    QelData soundTime;          // 9, AID_2_801: -99 at load takes showTime
    QelData soundParam1;        // 10, AID_2_802
    QelData soundParam6;        // 11, AID_2_803
    QelData motionMode;         // 12, AID_2_804: 1 translate, 2 turn
    QelData motionValue;        // 13, AID_2_805: the distance along z, or the turn's duration
    QelData value806;           // 14, AID_2_806
    QelData objectState;        // 15, AID_1_780
    QelData particleState;      // 16, AID_1_781
    QelData soundState;         // 17, AID_1_782
    QelData value720;           // 18, AID_1_720
    QelData value721;           // 19, AID_1_721
    QelData value722;           // 20, AID_1_722
    QelData value723;           // 21, AID_1_723
    QelData value724;           // 22, AID_1_724
    QelData value725;           // 23, AID_1_725
    QelData value726;           // 24, AID_1_726
    QelData soundHandle;        // 25, AID_1_727
    QelData value728;           // 26, AID_1_728
    QelData netEvent;           // 27, AID_NET_EVENT: 1 starts the event, -99 once taken
    QelData notifiedValue721;   // 28, AID_3_721
    QelData notifiedValue722;   // 29, AID_3_722
    QelData chrono;             // 30, AID_CHRONO: the clock element's, as Gestion read it last
    QelData spareVariable1;     // 31
    QelData spareVariable2;     // 32
    QelData spareVariable3;     // 33
    QelData spareVariable4;     // 34
    QelData spareVariable5;     // 35
    QelData spareVariable6;     // 36
    QelData spareVariable7;     // 37
    QelData spareVariable8;     // 38
    QelData spareVariable9;     // 39
    QelData spareVariable10;    // 40
    QelData detachParent;       // 41: never assigned: the empty new parent of SETPARENT
    QelData spareVariable11;    // 42
    QelData spareVariable12;    // 43
    QelData spareVariable13;    // 44
    QelData spareVariable14;    // 45
    QelData click;              // 46, AID_CLICK
    QelData click2;             // 47, AID_CLICK_2

private:
    QelData ClockChrono() const;
};
