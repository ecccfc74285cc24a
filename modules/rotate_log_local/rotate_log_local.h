#pragma once
// The local rotating platform: the rotating platform whose own level acts only where the local
// user is a player. Its base level's activation and loading run for every user; for a player
// they run a second time at this level.
#include "rotate_log.h"

class QEL_EXPORT Crotate_log_local : public Crotate_log {
    QEL_COPYABLE_LEVEL(Crotate_log_local, Crotate_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes of this level; records 0 to 6 are the base's.
    enum Index : int32_t {
        kActiveRotateHere = 7,
        kLogicActivateHere = 8,
        kFinTranslationHere = 9,
        kKind = 10,
    };
    static constexpr int32_t kTableSize = 11;

    // The base's six script methods, overridden in their places.
    bool OnValueChanged(_UNIPARAM* p) override;
    bool ActiveRotate(_UNIPARAM* p) override;
    bool LogicActivate(_UNIPARAM* p) override;
    bool LogicQuit(_UNIPARAM* p) override;
    bool OnLoad(_UNIPARAM* p) override;
    bool FinTranslation(_UNIPARAM* p) override;

    // The 14 members of this level.
    QelData trackerSignal;  // AID_TRACKER_SIGNAL
    QelData userIsPlayer;   // ISPLAYER's answer for the local user
    QelData spare[10];
    QelData localUserId;
    QelData attr1_623;      // AID_1_623

private:
    // Asks the engine who the local user is and whether a player: true for a player.
    bool LocalUserIsAPlayer();
};
