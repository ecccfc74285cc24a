#pragma once
// A virtual player of the clubs, on the avatar base. While few players are in the club, and with
// a chance that follows the hour, it enters under one of the twenty identities of its block,
// walks between a few spots, dances, turns to look about, says a chat line now and then when
// the hour of its entry allowed it, and leaves after a while; an element that asks it for
// Analyser is sent its identity's profile number.
//
// One source, two builds: joueur_log_virtuelclub1 and joueur_log_virtuelfclub1
// (VIRTUAL_PLAYER_FEMALE), which differ only in their nicknames.
#include "joueur_log.h"
#include "qel/build.h"
#include "qel/script_list.h"

// This level's new script methods in slot order, after the base's.
#define CLUB_PLAYER_SCRIPTS(X)                                                                     \
    X(Gestion) X(BougeDeLa) X(SortieAnimDanse) X(SortieDexAller) X(RegardeLa) X(SortieRegarde) \
    X(evolutionJoueur) X(AffichXP)

class QEL_EXPORT QEL_MODULE_CLASS : public Cjoueur_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, Cjoueur_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's keys this level reuses, its own keys, its kind and
    // the text table of its chat lines.
    enum Index : int32_t {
        kBaseOnLoad = Cjoueur_log::kOnLoad,                  // 88
        kBaseOnValueChanged = Cjoueur_log::kOnValueChanged,  // 89
        kGestion = 260, kBougeDeLa, kSortieAnimDanse, kSortieDexAller, kRegardeLa, kSortieRegarde, kAnalyserKey,
        kEvolutionJoueur, kAffichXP, kPousseObjet, kFantomeMe,  // 270
        kKind,                                                  // 271
        kChatTable,                                             // 272
        kTableShare,                                            // 273 records: the table the class reads
    };

    static constexpr double kIdentitiesPerBlock = 20;
    static constexpr double kProfileBase = 2201;  // both builds
    // Percent chance of entering at each hour of the local clock, and whether chat is allowed.
    static constexpr double kHourChance[24] = {5,  5,  5,  5,  5,  5,  20, 20, 22, 24,  25, 35,
                                               50, 60, 60, 70, 90, 100, 100, 100, 90, 80, 30, 10};
    static constexpr bool kHourTalk[24] = {true, true, true, true, true, true, false, false, false, true, true, true,
                                           true, true, true, true, true, true, true,  true,  false, false, false, false};

    bool OnLoad(_UNIPARAM* p) override;
    bool OnValueChanged(_UNIPARAM* p) override;
    bool Analyser(_UNIPARAM* p) override;
    bool FantomeMe(_UNIPARAM* p) override;
    bool PousseObjet(_UNIPARAM* p) override;
    CLUB_PLAYER_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // Script variables 0 to 18, in the class's order.
    QelData destinationPile, roomObject, identityBlock, appearChance, guideObject, talkAllowed, spareValue;
    QelData identitiesPerBlock, namePile, identitySlot, identity, walkDraw, signalValue, state, nextState;
    QelData walkHandle, lookFlag, danceHandle, extraValue;

    // The nicknames of this build, each with its blanks, in list order.
    static const char* const* Names();

private:
    QelData& Base(int32_t position) { return joueurMember[position]; }
    void Absent();
    void Look();
    // The loop's timer stopped and the loop run at once: the end of a move or a dance, a turn.
    void RunLoopNow();
    bool Free() const;
};
