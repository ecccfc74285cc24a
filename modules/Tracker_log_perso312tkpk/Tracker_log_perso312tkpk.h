#pragma once
// The talking character: it blinks, shows expressions chosen by its mood, plays idle movements
// (one rarely while the local user is far, several often while near), is excited by clicks
// (a mood from 0 to 8 that time lowers) and on a click says the next line of its talk list,
// built 4 s after start-up from twelve code flags another element holds.
#include "Tracker_log.h"
#include "qel/aids.h"

class QEL_EXPORT CTracker_log_perso312tkpk : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_perso312tkpk, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kManikaiActivate = 2,
        kOnLoadPerso = 3,
        kInitCode = 4,
        kGestion = 5,
        kClic = 6,
        kParle = 7,
        kBouge = 8,
        kBougeFin = 9,
        kCligneOeil = 10,
        kSortieCligneOeil = 11,
        kExpression = 12,
        kFinExpression = 13,
        kRetourExpression = 14,
        kFinRetourExpression = 15,
        kHumeurReduc = 16,
        kOnLoad = 17,
        kKind = 18,
        kFirstAnimation = 19,   // 19 to 68
        kFirstExpression = 69,  // 69 to 77
        kFirstExtra = 78,       // 78 to 83
        kTableShare = 84,
    };
    static constexpr int32_t kCodeFlags = 12;

    virtual bool ManikaiActivate(_UNIPARAM* p);
    virtual bool OnLoadPerso(_UNIPARAM* p);
    virtual bool InitCode(_UNIPARAM* p);
    virtual bool Gestion(_UNIPARAM* p);
    virtual bool Clic(_UNIPARAM* p);
    virtual bool Parle(_UNIPARAM* p);
    virtual bool Bouge(_UNIPARAM* p);
    virtual bool BougeFin(_UNIPARAM* p);
    virtual bool CligneOeil(_UNIPARAM* p);
    virtual bool SortieCligneOeil(_UNIPARAM* p);
    virtual bool Expression(_UNIPARAM* p);
    virtual bool FinExpression(_UNIPARAM* p);
    virtual bool RetourExpression(_UNIPARAM* p);
    virtual bool FinRetourExpression(_UNIPARAM* p);
    virtual bool HumeurReduc(_UNIPARAM* p);
    virtual bool OnLoad(_UNIPARAM* p);

    void InitialValues();

    QelData codeSource;  // AID_1_494: the element whose AID_4_604 pile holds the twelve code flags
    QelData value392;  // AID_1_392
    QelData value393;  // AID_1_393
    QelData value398;  // AID_1_398
    QelData speechParamA;  // AID_1_449: STARTDIRE [3]
    QelData speechParamB;  // AID_1_450: STARTDIRE [4]
    QelData value448;  // AID_1_448
    QelData value2_302;  // AID_2_302
    QelData eyelidRest;  // AID_1_302: the eyes' rest weight, in hundredths
    QelData codeFlags;  // AID_4_604: its own copy of the code flags
    QelData talkList;  // AID_4_454: text-entry numbers, said in turn
    QelData animPile;  // AID_4_542: 52 animations
    QelData exprPile;  // AID_4_343: 9 expressions
    QelData extraPile;  // AID_4_578: 15 further identifiers
    QelData speechState;  // AID_1_437: 3 once a line starts
    QelData speechTarget;  // AID_1_439: the local user while a line starts
    QelData speechMark;  // AID_1_52: 1 once a line starts
    QelData moveAnim;  // animation pile entry of the movement; 0: none
    QelData moveSpeed;
    QelData moveArg;
    QelData blinkEndKey;
    QelData localUser;
    QelData exprWeight;  // 0: no expression shown
    QelData exprChoice;
    QelData exprShown;
    QelData spare26;
    QelData spare27;
    QelData exprHold;  // ms
    QelData spare29;
    QelData userDistance;
    QelData mood;  // 0 to 8
    QelData spare32;
    QelData spare33;
    QelData spare34;
    QelData entryField3;
    QelData entryText;
    QelData exprHandle;
    QelData spare38;
    QelData talkPos;
    QelData talkClock;  // 3 more each Gestion, 0 after a line
    QelData spare41;
    QelData draw;
    QelData draw2;
    QelData entryField4;
    QelData codeEntry;
    QelData groupBase;
    QelData spare47;
    QelData spare48;
    QelData spare49;
    QelData group1Set;
    QelData group2Set;
    QelData group3Set;
    QelData exprDuration;
    QelData spare54;
    QelData exprId;
    QelData speechHandle;
    QelData spare57;
    QelData spare58;
    QelData spare59;
    QelData spare60;
    QelData spare61;
    QelData spare62;
    QelData loopIndex;
    QelData talkEntry;
    QelData blinkDraw;
    QelData spare66;
    QelData spare67;
    QelData clickObject;  // AID_CLICK
    QelData clickObject2;  // AID_CLICK_2
private:
    void AddTalk(double entry);
};
