#pragma once
// Stand-in for the avatar base of the outside module joueur_log: the least that the virtual
// players rely on. It serves the action request; derived levels own the identifier table from
// index 260 on.
#include "qel/aids.h"
#include "qel/level.h"
#include "qel/script_list.h"

// The 98 script methods in slot order (slots 31 to 128); entry k is keyed at index 3 + k.
// Unnamed ones carry their slot number.
#define CJOUEUR_LOG_SCRIPTS(X) \
    X(Prendre) X(Script32) X(Script33) X(Script34) X(Script35) X(Script36) X(Script37) X(Script38) \
    X(Script39) X(Script40) X(Script41) X(Script42) X(Script43) X(Script44) X(Script45) X(Script46) \
    X(Script47) X(Exprime) X(Script49) X(Script50) X(Script51) X(Script52) X(Script53) X(Script54) \
    X(Script55) X(Script56) X(Script57) X(Script58) X(Script59) X(Script60) X(Script61) X(Script62) \
    X(Script63) X(Script64) X(Script65) X(Script66) X(Script67) X(Script68) X(Script69) X(Script70) \
    X(Script71) X(Script72) X(Script73) X(Script74) X(Script75) X(Script76) X(Script77) X(Script78) \
    X(Script79) X(Script80) X(Script81) X(Script82) X(Script83) X(Script84) X(Script85) X(Script86) \
    X(Script87) X(Script88) X(Script89) X(Script90) X(Script91) X(Script92) X(Script93) X(Script94) \
    X(Script95) X(Script96) X(Script97) X(Script98) X(Script99) X(Script100) X(Script101) X(Script102) \
    X(Script103) X(Analyser) X(Script105) X(Script106) X(Script107) X(FantomeMe) X(Script109) \
    X(PousseObjet) X(Script111) X(Script112) X(Script113) X(Script114) X(Script115) X(OnLoad) \
    X(OnValueChanged) X(Script118) X(Script119) X(Script120) X(Script121) X(Script122) X(Script123) \
    X(Script124) X(Script125) X(Script126) X(Script127) X(LogicQuit)

class QEL_EXPORT Cjoueur_log : public CElementLogique {
    QEL_COPYABLE_LEVEL(Cjoueur_log, CElementLogique)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kFirstScript = 3, kPrendre = 3, kExprime = 20, kAnalyser = 76, kFantomeMe = 80, kPousseObjet = 82,
        kOnLoad = 88, kOnValueChanged = 89, kLogicQuit = 100, kKind = 101, kTableShare = 260
    };
    // Positions in joueurMember, as derived code addresses them (from 0).
    enum Member : int32_t {
        actionNumber = 0, actionObjectA = 1, actionObjectB = 2, actionValue = 3, actionKeyPile = 11,
        actionValuePile = 17, animationPile = 26, expressionPile = 27, sentenceId = 149, scratch = 160,
        secondScratch = 161, activityPercent = 162, pickValue = 163, playCount = 164, hourOfDay = 175,
        bodyAnimHandle = 177, lastActionObjectB = 180, lastActionObjectA = 181, lastActionKey = 182,
        lastActionValue = 185, loadAnimHandle = 196, pickedAnimation = 222, endKey = 230, expressionMode = 249,
        expressionWeight = 250, expressionNumber = 252, target = 284, searchIndex = 286, playerCount = 287,
        playerCountAux = 288, kMemberCount = 289
    };

    CJOUEUR_LOG_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

protected:
    // A derived level serves one again from its own tables: {AID, &qel::At<&C::joueurMember, k>}.
    QelData joueurMember[kMemberCount];
};
