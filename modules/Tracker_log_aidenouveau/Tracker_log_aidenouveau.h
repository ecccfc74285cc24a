#pragma once
// The newcomer help, on the room base: every five seconds it reads the newcomer's help step
// from another element, tells the web page when the newcomer stands one step before this
// element's own, and may bring one of four sliding help panels out by a draw against a table of
// chances by step. A yes on a panel shows a guiding label, blinks a marker and turns the camera
// onto the place to go for a few seconds; a no makes the panel wait twice as long.
#include "Tracker_log.h"
#include "help_panels.h"
#include "qel/aids.h"
#include "qel/script_list.h"

// The script methods in slot order (slots 32 to 52; LogicActivate is the base's slot 31).
#define TRACKER_LOG_AIDENOUVEAU_SCRIPTS(X) \
    QEL_HELP_PANEL_SCRIPTS(X) X(OnLoad) X(Gestion) X(ClicYesNo) X(HidePanels) X(RecallCamera)

class QEL_EXPORT CTracker_log_aidenouveau : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_aidenouveau, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table records: entry k is keyed at record 2 + k (panel n's four at 4n - 2 to
    // 4n + 1), then the kind and the slide sound.
    enum Index : int32_t {
        kFirstScript = 2,
        kOnLoad = 18,
        kGestion,
        kClicYesNo,
        kHidePanels,
        kRecallCamera,
        kKind,        // 23
        kSlideSound,  // 24
        kTableShare,  // 25
    };

    TRACKER_LOG_AIDENOUVEAU_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // The 59 members in their order; attribute members name their attribute.
    QelData panelObject1, panelObject2, panelObject3, panelObject4;  // 0-3, AID_2_720 to AID_2_723
    QelData stepTexts;                                               // 4, AID_4_192: text numbers by help step
    QelData ownStep;                                         // 5, AID_1_192: the step this element's guidance leads to
    QelData labelText2;                                      // 6, AID_2_185
    QelData labelText3;                                      // 7, AID_2_184
    QelData labelText4;                                      // 8, AID_2_188
    QelData panelPile1, panelPile2, panelPile3, panelPile4;  // 9-12, AID_4_720 to AID_4_723
    QelData progressObject;  // 13, AID_1_507: its pile AID_4_30 holds the help step at entry 1
    QelData blinkPeriod;     // 14
    QelData panelState1, panelState2, panelState3, panelState4;                  // 15-18, AID_1_720 to AID_1_723
    QelData userObject;                                                          // 19
    QelData clickValue;                                                          // 20, AID_CLICK
    QelData clickValue2;                                                         // 21, AID_CLICK_2
    QelData moveRequest1, moveRequest2, moveRequest3, moveRequest4;              // 22-25
    QelData blinkShown1, blinkShown2, blinkShown3, blinkShown4;                  // 26-29
    QelData blinkCount1, blinkCount2, blinkCount3, blinkCount4;                  // 30-33
    QelData blinkLimit;                                                          // 34
    QelData showChance1, showChance2, showChance3, showChance4;                  // 35-38
    QelData authoriseDelay1, authoriseDelay2, authoriseDelay3, authoriseDelay4;  // 39-42
    QelData nearestPair;                                                         // 43
    QelData cameraMoved;                                                         // 44
    QelData panelOffered;                                                        // 45
    QelData helpStep;                                                            // 46
    QelData stepIsNext;                                                          // 47
    QelData loopIndex;                                                           // 48
    QelData labelText1;                                                          // 49
    QelData playerFlag;     // 50: also the smallest distance of the nearest-pair search
    QelData drawValue;      // 51: also each distance of that search
    QelData scratchObject;  // 52
    QelData answerIndex;    // 53
    QelData pairCount;      // 54: entry 13 of panelPile2
    QelData value1_725, value1_726, value1_727, value1_728;  // 55-58, served only

private:
    void Guide(int32_t panel);
    void FindNearestPair();
    void ShowLabel(const QelData& text);
    void AimCamera();
};
