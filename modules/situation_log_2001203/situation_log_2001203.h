#pragma once
// The match of the naval battle of place 2001203, on the situation base: it takes the two
// players and links the two sides of the battle, times the ship placement (60 s, 10 s after the
// players are taken), starts the shooting with a drawn first turn, tells the winner and closes
// the situation at the end of the game; and keeps the base's place bookkeeping at loading.
//
// One source, two builds: situation_log_2001203 schedules its steps under the keys of indexes 97
// to 102 and reads 103 records; situation_log_200_1_203 (MATCH_SECOND_BUILD) schedules them under
// the steps' own keys and reads 97.
#include "qel/aids.h"
#include "qel/build.h"
#include "qel/level.h"
#include "situation_log.h"

#ifndef MATCH_SECOND_BUILD
#define MATCH_SECOND_BUILD 0
#endif

class QEL_EXPORT QEL_MODULE_CLASS : public Csituation_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, Csituation_log)
    QEL_LEVEL_TABLES()
public:
    static constexpr bool kSecondBuild = MATCH_SECOND_BUILD != 0;
    // Identifier-table records after the base's 0 to 83.
    enum Index : int32_t {
        kCloseTarget = 84,  // the situation CloseSituation closes
        kOwnLogicActivate = 86,
        kOwnActuEvFromExt,
        kChopeJoueur,
        kDemarreChronoPlace,
        kLanceChronoPlace,
        kOnVaStartTir,
        kOnVaStartTir2,
        kFinDePartie,
        kFinDePartie2,
        kOwnNouveauLieu,  // 95
        kMatchKind,       // 96
        // The keys the steps are scheduled and cancelled under.
        kScheduleChopeJoueur = kSecondBuild ? kChopeJoueur : 97,
        kScheduleLanceChronoPlace = kSecondBuild ? kLanceChronoPlace : 98,
        kScheduleDemarreChronoPlace = kSecondBuild ? kDemarreChronoPlace : 99,
        kScheduleOnVaStartTir2 = kSecondBuild ? kOnVaStartTir2 : 100,
        kScheduleOnVaStartTir = kSecondBuild ? kOnVaStartTir : 101,
        kScheduleFinDePartie2 = kSecondBuild ? kFinDePartie2 : 102,
        kMatchTable = kSecondBuild ? 97 : 103,  // records the class reads
    };
    static_assert(kOwnNouveauLieu == 95 && kMatchKind == 96);

    // The steps' delays (ms), the placement's length (s) and the first turn's threshold.
    static constexpr double kTakePlayersMs = 100, kPlacementStartMs = 10000, kTickMs = 1000, kShootingMs = 4000,
                            kCloseMs = 5000;
    static constexpr double kPlacementSeconds = 60, kSideAFirstAbove = 50;
    // Signals of AID_TRACKER_SIGNAL to a side.
    static constexpr double kStartBattle = 1, kStartShooting = 2, kWon = 5, kTurn = 6;
    // Entries of objectPile.
    static constexpr int32_t kHolderOfTwo = 7, kHolderOfOne = 8, kSideA = 9, kFirstPlayer = 10;

    bool LogicActivate(_UNIPARAM* p) override;
    bool OnLoad(_UNIPARAM* p) override;
    bool OnSave(_UNIPARAM* p) override;  // the base's, bound to this level's entry
    bool ActuEvFromExt(_UNIPARAM* p) override;
    bool nouveauLieu(_UNIPARAM* p) override;
    virtual bool ChopeJoueur(_UNIPARAM* p);
    virtual bool DemarreChronoPlace(_UNIPARAM* p);
    virtual bool LanceChronoPlace(_UNIPARAM* p);
    virtual bool OnVaStartTir(_UNIPARAM* p);
    virtual bool OnVaStartTir2(_UNIPARAM* p);
    virtual bool FinDePartie(_UNIPARAM* p);
    virtual bool FinDePartie2(_UNIPARAM* p);
    void InitialValues();

    // The members in declaration order; the comment names the attribute a member serves.
    QelData AID_4_577;         // ambience value of each place
    QelData AID_4_557;         // saved ambience value of each place
    QelData AID_OBJECT_PILE;   // the match's world objects (entries 7 to 10)
    QelData AID_4_30;          // served only
    QelData AID_1_347;         // served only
    QelData AID_PLAYER_SLOTS;  // served only
    QelData matchTimer;        // argument 3 of every STARTLOGIC, taken back
    QelData AID_4_282;         // the two players
    QelData AID_1_282;         // the side to tell that it has won
    QelData playerOne, playerTwo;
    QelData placementCountdown;    // seconds of ship placement left
    QelData AID_1_192, AID_1_185;  // served only
    QelData AID_4_400, AID_4_401;  // the two lights of SETSHADOWLIGHTS

private:
    QelData SideA();  // objectPile's side A, read into the base's work object
    void Schedule(int32_t keyIndex, double ms);
    void Cancel(int32_t keyIndex);
    void Signal(const QelData& side, double value);
};
