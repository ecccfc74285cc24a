#pragma once
// The help of place 10011, the object-placement editor's scene, on the room base: four sliding
// help panels offered by the editor's mode and progress, two objects hidden until a yes raises
// them, and the editor's commands written into AID_3_94 (10 reads the progress again, 1 takes
// panel 1 back, 0 panels 2 to 4). A yes blinks the panel's marker, puts the avatar at the
// progress object (panels 1, 2 and 4) and re-admits the other panel of the pair 1 and 3.
#include "Tracker_log.h"
#include "help_panels.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// The script methods in slot order (slots 32 to 53; LogicActivate is the base's slot 31).
#define TRACKER_LOG_AIDE10011_SCRIPTS(X) \
    QEL_HELP_PANEL_SCRIPTS(X) X(OnLoad) X(Gestion) X(ClicYesNo) X(HidePanels) X(OnValueChanged) X(InitParam)

class QEL_EXPORT CTracker_log_aide10011 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_aide10011, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: entry k is keyed at record 2 + k (panel n's four at 4n - 2 to
    // 4n + 1); record 22, OnValueChanged's, holds the change message's key.
    enum Index : int32_t {
        kFirstScript = 2,
        kOnLoad = 18,
        kGestion,
        kClicYesNo,
        kHidePanels,
        kOnValueChanged,  // 22
        kInitParam,
        kKind,        // 24
        kSlideSound,  // 25
        kTableShare,  // 26
    };

    TRACKER_LOG_AIDE10011_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 43 members in their order; attribute members name their attribute.
    QelData panelObject1, panelObject2, panelObject3, panelObject4;  // 0-3, AID_2_720 to AID_2_723
    QelData panelPile1, panelPile2, panelPile3, panelPile4;          // 4-7, AID_4_720 to AID_4_723
    QelData progressObject;  // 8, AID_1_507: the editor's element (AID_1_433, AID_1_312, AID_4_30)
    QelData raisedObject1;   // 9, AID_2_788: raised by a yes on panel 2
    QelData raisedObject2;   // 10, AID_2_789: raised by a yes on panel 4
    QelData blinkPeriod;     // 11
    QelData userObject;      // 12
    QelData panelState1, panelState2, panelState3, panelState4;  // 13-16, AID_1_720 to AID_1_723
    QelData raisedFlag1;                                         // 17, AID_1_788
    QelData raisedFlag2;                                         // 18, AID_1_789
    QelData helpCommand;  // 19, AID_3_94: 10, 1 or 0 from the editor; -1 once obeyed
    QelData clickValue;   // 20, AID_CLICK
    QelData clickValue2;  // 21, AID_CLICK_2
    QelData moveRequest1, moveRequest2, moveRequest3, moveRequest4;  // 22-25
    QelData blinkShown1, blinkShown2, blinkShown3, blinkShown4;      // 26-29
    QelData blinkCount1, blinkCount2, blinkCount3, blinkCount4;      // 30-33
    QelData blinkLimit;                                              // 34
    QelData progressMode;                                            // 35: the editor's AID_1_433 at the last poll
    QelData progressEntry2;  // 36: entry 2 of the editor's AID_4_30 at the last InitParam
    QelData loopIndex;       // 37
    QelData positionX;       // 38: also a draw and the sum of progress entries
    QelData positionY;       // 39: also the progress entry just read
    QelData positionZ;       // 40
    QelData scratchObject;   // 41
    QelData answerIndex;     // 42

private:
    void SumProgress(double last);
    void LowerAndHide(QelData& object);
    void Raise(QelData& object, QelData& flag);
    void MoveAvatar();
};
