#pragma once
// A virtual player of the public rooms, on the avatar base. While few players are in its room
// it enters under one of the twenty identities of its block, walks between destinations (or
// follows a guide), looks about, says chat lines in the hours that allow them, and leaves after
// a while; an element that asks it for Analyser is sent its identity's profile number.
//
// One source, two builds: joueur_log_virtuel1 and joueur_log_virtuelf1 (VIRTUAL_PLAYER_FEMALE),
// which differ in their nicknames, their profile base and their chat hours (player_build.h).
#include "joueur_log.h"
#include "qel/build.h"
#include "qel/script_list.h"

// This level's new script methods in slot order, after the base's.
#define VIRTUAL_PLAYER_SCRIPTS(X) \
    X(Gestion) X(BougeDeLa) X(SortieDexAller) X(RegardeLa) X(SortieRegarde) X(evolutionJoueur) X(AffichXP)

class QEL_EXPORT QEL_MODULE_CLASS : public Cjoueur_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, Cjoueur_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's keys this level reuses, its own keys, its kind and
    // the text table of its chat lines.
    enum Index : int32_t {
        kBasePrendre = Cjoueur_log::kPrendre,               // 3
        kBaseAnalyser = Cjoueur_log::kAnalyser,             // 76
        kBaseOnLoad = Cjoueur_log::kOnLoad,                 // 88
        kBaseOnValueChanged = Cjoueur_log::kOnValueChanged, // 89
        kGestion = 585, kBougeDeLa, kSortieDexAller, kRegardeLa, kSortieRegarde, kAnalyserKey, kEvolutionJoueur,
        kAffichXP, kPousseObjet, kFantomeMe,  // 594
        kKind,                                // 595
        kChatTable,                           // 596
        kTableShare,                          // 597 records: the table the class reads
    };

    static constexpr double kIdentitiesPerBlock = 20;
    static constexpr double kFirstChatText = 36000;           // text number of chat entry 1

    bool OnLoad(_UNIPARAM* p) override;
    bool OnValueChanged(_UNIPARAM* p) override;
    bool Analyser(_UNIPARAM* p) override;
    bool FantomeMe(_UNIPARAM* p) override;
    bool PousseObjet(_UNIPARAM* p) override;
    VIRTUAL_PLAYER_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // Script variables 0 to 17, in the class's order.
    QelData destinationPile, roomObject, identityBlock, appearChance, guideObject, talkAllowed, spareValue;
    QelData identitiesPerBlock, namePile, identitySlot, identity, walkDraw, signalValue, state, nextState;
    QelData walkHandle, lookFlag, extraValue;

    // The nicknames of this build, each with its blanks, in list order.
    static const char* const* Names();
    // The profile number's base and whether chat lines may be said at an hour (0 to 23).
    static double ProfileBase();
    static bool ChatHour(int32_t hour);

private:
    QelData& Base(int32_t position) { return joueurMember[position]; }
    QelData Self();
    void Absent();
    void Look();
    void Face(int32_t entry, double least, double spread);
};
