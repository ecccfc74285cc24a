#pragma once
// The code panel of the secret-code pair, on the room base: a player clicks three digit buttons
// (a button's entry in the digit pile is its digit) and GO, and the panel sends the code,
// 100 × first + 10 × second + third, over the network into AID_NET_EVENT of the code centre its
// AID_1_494 names. The entry clears itself 9900 ms after the last digit and once sent. A write of
// the panel's own AID_NET_EVENT plays its jingle, then once more 15000 ms later. The panel holds
// no code of its own.
#include "Tracker_log.h"
#include "qel/aids.h"

class QEL_EXPORT Ctracker_log_codesecret_local : public CTracker_log {
    QEL_COPYABLE_LEVEL(Ctracker_log_codesecret_local, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kOnLoad = 2,
        kOnSave = 3,
        kLogicActivate = 4,
        kClicBouton = 5,
        kInitCombinaison = 6,
        kClicGO = 7,
        kOnValueChanged = 8,
        kMusique = 9,
        kKind = 10,
        kClickSound = 11,
        kJingle = 12,
        kTableShare = 13,
    };
    static constexpr int32_t kPositions = 3;

    // Script methods in slot order (31 to 38).
    bool LogicActivate(_UNIPARAM* p) override;
    virtual bool OnLoad(_UNIPARAM* p);
    virtual bool OnSave(_UNIPARAM* p);
    virtual bool ClicBouton(_UNIPARAM* p);
    virtual bool InitCombinaison(_UNIPARAM* p);
    virtual bool ClicGO(_UNIPARAM* p);
    virtual bool OnValueChanged(_UNIPARAM* p);
    virtual bool Musique(_UNIPARAM* p);

    void InitialValues();

    // The 35 script variables, in their numbered order; attribute members name their attribute.
    QelData digitButtons;      // 0, AID_4_517: entry n enters the digit n
    QelData goButton;          // 1, AID_1_111
    QelData codeTarget;        // 2, AID_1_494: receives the code in its AID_NET_EVENT
    QelData digitButtonCount;  // 3, AID_1_517: the buttons that get a click callback
    QelData enteredDigits;     // 4, AID_4_494: entries 1 to 3, 0 where no digit was entered
    QelData valueSetOnLoad;    // 5, AID_1_720
    QelData jingleCount;       // 6, AID_1_721
    QelData value722;          // 7, AID_1_722
    QelData value723;          // 8, AID_1_723
    QelData value724;          // 9, AID_1_724
    QelData value725;          // 10, AID_1_725
    QelData value726;          // 11, AID_1_726
    QelData netEvent;          // 12, AID_NET_EVENT
    QelData notifiedValue721;  // 13, AID_3_721
    QelData notifiedValue722;  // 14, AID_3_722
    QelData digitPosition;     // 15: where the next digit goes, 1 to 3
    QelData composedCode;      // 16
    QelData resetIndex;        // 17
    QelData spareNumber1;      // 18
    QelData spareNumber2;      // 19
    QelData spareNumber3;      // 20
    QelData digitValue;        // 21
    QelData spareNumber4;      // 22
    QelData spareNumber5;      // 23
    QelData spareNumber6;      // 24
    QelData spareNumber7;      // 25
    QelData spareNumber8;      // 26
    QelData buttonObject;      // 27
    QelData spareObject;       // 28
    QelData buttonIndex;       // 29
    QelData spareNumber9;      // 30
    QelData spareNumber10;     // 31
    QelData localUser;         // 32
    QelData clickedObject;     // 33, AID_CLICK
    QelData clickExtra;        // 34, AID_CLICK_2

private:
    void Sound(int32_t sound, double slot1);
};
