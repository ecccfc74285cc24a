#pragma once
// The fireworks workshop, on the room base: on load the workshop's buttons,
// launch objects and particle systems are found through the scene's trackers and
// painted; the player picks a first colour, a second colour and a type, and a
// click on a free launch object fires the shared launch effect and opens that
// position's burst a second later in the colours and type of the click.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/build.h"
#include "qel/script_list.h"

#define FIREWORKS_ENTRIES(X)                                                                                    \
    X(OnLoad)                                                                                                   \
    X(ClicColor) X(ClicType) X(ClicGo) X(EndParticle1) X(EndParticle2) X(EndParticle3) X(EndParticle4)          \
        X(EndParticleFut) X(StartParticle1) X(StartParticle2) X(StartParticle3) X(StartParticle4)

#define FIREWORKS_KEY_(name) k##name,

class QEL_EXPORT CTracker_log_fireworks : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_fireworks, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: the method keys from 2, the kind, the sounds.
    enum Index : int32_t {
        kBeforeFirstScript = 1,
        FIREWORKS_ENTRIES(FIREWORKS_KEY_) kKind,
        kColourSound,  // 16
        kTypeSound,    // 17
        kLaunchSound,  // 18
        kBurstSound,   // 19
        kTableShare,
    };
    static constexpr int32_t kPositions = 4;  // launch positions with timed methods of their own

    FIREWORKS_ENTRIES(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The members in their class's order.
    QelData spare1_507;      // AID_1_507
    QelData controller;      // AID_CONTROLLER
    QelData colourButtons;   // AID_4_517: first row 1 to 6, second row 7 to 12
    QelData typeButtons;     // AID_4_568
    QelData spare2_174;      // AID_2_174
    QelData burstSystems;    // AID_4_174: one per position
    QelData launchObjects;   // AID_4_755
    QelData launchSystems;   // AID_OBJECT_PILE: the systems standing on the launch objects
    QelData busyFlags;       // AID_4_400
    QelData burstTypes;      // AID_4_401: the type last given to each burst system
    QelData selector;        // AID_2_568
    QelData launchEffect;    // AID_2_556
    QelData lastPosition;
    QelData clickedPosition;
    QelData lastFirstColour;
    QelData firstColour;  // 1 to 6
    QelData lastSecondColour;
    QelData secondColour;   // 7 to 12
    QelData chosenType;     // 1 or 2
    QelData trackerSignal;  // AID_TRACKER_SIGNAL
    QelData spare1_720, spare1_721, spare1_722, spare1_723, spare1_724;
    QelData pileIndex;
    QelData scratch27, scratch28, unused29, unused30;
    QelData red, green, blue;  // also GETNETINFO's second value (green)
    QelData scaleX, scaleY, scaleZ, difference;
    QelData foundObject, parentObject;
    QelData counter;
    QelData entryCount;  // GETPILESIZE's third result
    QelData sizeResult;  // its second
    QelData localUser;
    QelData clicked;  // AID_CLICK
    QelData click2;   // AID_CLICK_2
    QelData unused46;
    QelData setUpDone;
    QelData netMode;

private:
    QelData& busy() { return baseValue[BASE_ATTR_623]; }
    // The parent of the scene's tracker number t, into parentObject.
    void TrackerParent(int32_t t);
    void Clickable(const QelData& object, int32_t keyIndex);
    void Paint(const QelData& object, double r, double g, double b);
    void PileCount(const QelData& pile);
    void Rate(const QelData& system, double rate);
    bool StartBurst(int32_t position);
    bool EndBurst(int32_t position);
};
