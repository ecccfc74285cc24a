#pragma once
// The virtual player of place 501, on the avatar base. While fewer than ten players are in the
// place it may enter, with a chance that follows the hour, under one of the twenty identities
// of its block; it walks to the nearest of the place's attracting objects or to one of its
// destinations, stands, looks about, and after a while hides again. It serves no action request.
#include "joueur_log.h"
#include "qel/build.h"
#include "qel/script_list.h"

// This level's new script methods in slot order, after the base's.
#define PLAYER501_SCRIPTS(X) \
    X(Gestion) X(BougeDeLa) X(SortieDexAller) X(RegardeLa) X(SortieRegarde) X(evolutionJoueur) X(AffichXP)

class QEL_EXPORT QEL_MODULE_CLASS : public Cjoueur_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, Cjoueur_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t {
        kBaseOnLoad = Cjoueur_log::kOnLoad,                  // 88
        kBaseOnValueChanged = Cjoueur_log::kOnValueChanged,  // 89
        kGestion = 265, kBougeDeLa, kSortieDexAller, kRegardeLa, kSortieRegarde, kEvolutionJoueur, kAffichXP,
        kPousseObjet,  // 272
        kKind,         // 273
        kTableShare,   // 274 records: the table the class reads
    };

    static constexpr double kIdentitiesPerBlock = 20;
    static constexpr double kDestinations = 20;
    static constexpr double kFarthest = 999999;  // a search's start: no spot this far is chosen
    // Percent chance of entering at each hour of the local clock.
    static constexpr double kHourChance[24] = {1,  1,  1,  1,  1,  1,  5,   10,  30,  30, 30, 30,
                                               50, 60, 60, 70, 90, 100, 100, 100, 90, 80, 30, 10};
    // walkKind: a walk to a destination, or to an attracting object's spot (never cut short).
    static constexpr double kToDestination = 1, kToSpot = 2;

    bool OnLoad(_UNIPARAM* p) override;
    bool OnValueChanged(_UNIPARAM* p) override;
    bool PousseObjet(_UNIPARAM* p) override;
    PLAYER501_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // Script variables 0 to 25, in the class's order.
    QelData destinationPile, roomObject, identityBlock, appearChance, clickables, talkAllowed, spareValue;
    QelData guideObject, identitiesPerBlock, namePile, clickableCount, bestDistance, identitySlot, identity;
    QelData secondSpareValue, objectWalkValue, walkDraw, signalValue, state, nextState, walkHandle, lookFlag;
    QelData candidate, candidateSpot, walkKind, extraValue;

private:
    QelData& Base(int32_t position) { return joueurMember[position]; }
    void Absent();
    void Look();
};
