#pragma once
// A character standing on the being base: it keeps the base's behaviour in the object but
// silences what would compete with it, blinks, shows expressions chosen by its mood, makes idle
// movements, reacts to clicks and says lines from three ranges of the text table: talking on its
// own, clicked now and then, clicked too often. Most working values are the base's members.
#include "character_life.h"
#include "etre_log.h"
#include "qel/aids.h"

class QEL_EXPORT Cetre_log_perso1 : public Cetre_log {
    QEL_COPYABLE_LEVEL(Cetre_log_perso1, Cetre_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kOnLoadPerso = 1012,
        kGestion = 1013,
        kClic = 1014,
        kParle = 1015,
        kBouge = 1016,
        kBougeFin = 1017,
        kCligneOeil = 1018,
        kSortieCligneOeil = 1019,
        kExpression = 1020,
        kFinExpression = 1021,
        kRetourExpression = 1022,
        kFinRetourExpression = 1023,
        kHumeurReduc = 1024,
        kAnimGlobalesKey = 1025,
        kAttitudebaseKey = 1026,
        kDialoguemngrKey = 1027,
        kAttitudeTournerKey = 1028,
        kAttitudeanimKey = 1029,
        kLogicActivateKey = 1030,
        kOnSave = 1031,
        kKind = 1032,
        kTableShare = 1033,
    };
    // Talk ranges: 1 on its own, 2 clicked calmly, 3 clicked with a mood above 3.
    enum TalkMode : int32_t { kOwnTalk = 1, kCalmTalk = 2, kIrritatedTalk = 3 };

    bool AnimGlobales(_UNIPARAM* p) override;
    bool dialoguemngr(_UNIPARAM* p) override;
    bool attitudebase(_UNIPARAM* p) override;
    bool AttitudeTourner(_UNIPARAM* p) override;
    bool attitudeanim(_UNIPARAM* p) override;
    bool LogicActivate(_UNIPARAM* p) override;
    bool OnLoad(_UNIPARAM* p) override;

    virtual bool OnLoadPerso(_UNIPARAM* p);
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
    virtual bool OnSave(_UNIPARAM* p);

    void InitialValues();
    // The base's member at that place, read by the tests.
    const QelData& BaseMember(Member m) const { return etreMember[m]; }

    QelData talkFirst1;  // AID_1_192: the first and last text entries of each range
    QelData talkLast1;   // AID_1_185
    QelData talkFirst2;  // AID_1_184
    QelData talkLast2;   // AID_1_188
    QelData talkFirst3;  // AID_1_189
    QelData talkLast3;   // AID_1_190
    QelData value2_302;  // AID_2_302
    QelData moveAnim;    // animation pile entry of the movement; 0: none
    QelData moveSpeed;
    QelData moveArg;
    QelData blinkEndKey;
    QelData localUser;
    QelData exprWeight;  // 0: no expression shown
    QelData exprChoice;
    QelData exprShown;
    QelData spare1;
    QelData spare2;
    QelData exprHold;  // ms
    QelData spare3;
    QelData userDistance;
    QelData mood;          // 0 to 8
    QelData clickObject;   // AID_CLICK
    QelData clickObject2;  // AID_CLICK_2
    QelData value623;      // AID_1_623
    QelData talkMode;      // the range in use
    QelData talkPos;       // the last line said in it, from 1; 0: not begun
    QelData talkClock;     // 3 more each Gestion, at most 100; 0 after a line

private:
    // The shared routines reach the base's members through accessors, named in the class's scope.
    static const qel::shared::Face<Cetre_log_perso1> kFace;
    static const qel::shared::CharacterMovement<Cetre_log_perso1> kMovement;
    static const qel::shared::CharacterSpeech<Cetre_log_perso1> kSpeech;
};
