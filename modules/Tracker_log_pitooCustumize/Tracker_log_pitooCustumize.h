#pragma once
// The Pitoo panel, on the room base: a click on the element opens or closes a
// panel on which eight buttons share 20 points among four characteristics of
// the mount the local player rides; every click shows the values, scales the
// gauges and writes them on the mount, which the player mounts again 100 ms
// later.
#include "Tracker_log.h"
#include "qel/aids.h"
#include "qel/build.h"
#include "qel/script_list.h"

#define PITOO_ENTRIES(X, O) \
    X(OnLoad) X(ClicOpenCustom) X(ClicCustom) X(Affich) X(AffichTxt) X(ActuParam) O(LogicActivate) X(OnValueChanged)

#define PITOO_KEY_(name) k##name,
#define PITOO_NONE_(name)

class QEL_EXPORT CTracker_log_pitooCustumize : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_pitooCustumize, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kBeforeFirstScript = 1,
        PITOO_ENTRIES(PITOO_KEY_, PITOO_KEY_) kKind,
        kPanelSound,  // 11
        kTableShare,
    };

    bool LogicActivate(_UNIPARAM* p) override;
    PITOO_ENTRIES(QEL_SCRIPT_DECLARE, PITOO_NONE_)

    void InitialValues();

    // The members in their class's order.
    QelData spare1_595;  // AID_1_595
    QelData spare1_720;  // AID_1_720
    QelData spare3_595;  // AID_3_595
    QelData objectPile;  // AID_OBJECT_PILE: buttons 1 to 8, gauges 9 to 12
    QelData panelOpen;
    QelData first, second, third, fourth;  // AID_1_573, AID_1_698, AID_1_340, AID_1_105
    QelData mount;                         // AID_PLAYER_MOUNT: the mount as Affich last took it
    QelData clickedIndex;
    QelData gaugeHeight;
    QelData panelObject;
    QelData mountLent;  // 1 from Affich until ActuParam gives the mount back
    QelData spare15, spare16, spare17;
    QelData work1, work2, work3;
    QelData shownValue1, shownValue2, shownValue3, shownValue4;
    QelData currentObject;
    QelData currentParent;
    QelData counter;
    QelData localPlayer;
    QelData clicked;  // AID_CLICK
    QelData click2;   // AID_CLICK_2

private:
    void Gauge(int32_t tracker, int32_t entry, bool readScale);
    void Labels(bool clear);
};
