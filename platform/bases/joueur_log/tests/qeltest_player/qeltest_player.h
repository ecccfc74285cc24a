#pragma once
// A tiny virtual player on the avatar base stand-in, built only for the tests: it overrides the
// five methods the players override, binds its own entries to the base's keys 88 and 89 first,
// keeps its own records from index 260 and serves base members 26 and 1 again.
#include "joueur_log.h"

class QEL_EXPORT Cqeltest_player : public Cjoueur_log {
    QEL_COPYABLE_LEVEL(Cqeltest_player, Cjoueur_log)
    QEL_LEVEL_TABLES()
public:
    enum Index : int32_t { kExpress = 260, kKind = 261, kTable = 262 };

    bool Analyser(_UNIPARAM* p) override;
    bool FantomeMe(_UNIPARAM* p) override;
    bool PousseObjet(_UNIPARAM* p) override;
    bool OnLoad(_UNIPARAM* p) override;
    bool OnValueChanged(_UNIPARAM* p) override;
    // Runs the base's Exprime through the virtual table.
    virtual bool Express(_UNIPARAM* p);

    void InitialValues();
    // The base's member at a position, for the tests.
    QelData& baseMember(int32_t position) { return joueurMember[position]; }
    // Records a call by name: the log reads newest first.
    void Note(const char* what);

    QelData signalValue;
    QelData log;
    QelData expressed;
};
