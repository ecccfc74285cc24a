#pragma once
// The bonus ball of the ghost hunts, on the element base. It hangs on its home object until the
// hunt drops it; it falls, lies still for a while and vanishes, then is back home; a player or a
// Pibuo that touches it catches it, and the hunt is told which bonus was caught.
//
// One source, three builds (basic_log_boulebonus_200_1_74fantom, _21, _303fantom): the build
// names the class (QEL_MODULE_CLASS) and with it the load functions; nothing else differs.
#include "basic_log.h"
#include "qel/build.h"
#include "qel/script_list.h"

// This level's script methods in slot order, keyed at identifiers 8 to 13.
#define BALL_SCRIPTS(X) X(OnLoad) X(DescendreBoule) X(ControleChute) X(DetruireBoule) X(ReplacerBoule) X(OnCollidedBy)

#define BALL_KEY_INDEX_(name) k##name,

class QEL_EXPORT QEL_MODULE_CLASS : public Cbasic_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, Cbasic_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's part (0 to 7, its OnValueChanged key reused), this
    // level's keys, its kind, its sounds and the two kinds that catch it.
    enum Index : int32_t {
        kBaseOnValueChanged = Cbasic_log::kOnValueChanged,  // 4
        kBeforeScripts_ = 7,
        BALL_SCRIPTS(BALL_KEY_INDEX_)  // kOnLoad 8 ... kOnCollidedBy 13
        kKind,           // 14
        kDropSound,      // 15
        kVanishSound,    // 16
        kCatcherKind1,   // 17
        kCatcherKind2,   // 18
        kCatchSound,     // 19
        kTableShare,     // 20 records: the table the class reads
        kFirstScript = kOnLoad,
    };

    static constexpr double kFallCheckPeriod = 1025;  // ms between two readings of the height
    static constexpr double kLyingTime = 15225;       // from the landing to the vanish
    static constexpr double kVanishTime = 525;        // from the vanish to the return home
    // What a catch tells the controller in AID_1_491: 15 for a ball of bonus kind 1, else 16.
    static constexpr double kFirstBonus = 15, kSecondBonus = 16;

    bool OnValueChanged(_UNIPARAM* p) override;
    BALL_SCRIPTS(QEL_SCRIPT_DECLARE)

    QelData controller, homeParent, dropped, bonusKind, dropTrigger, vanishTrigger;  // attributes
    QelData posX, posZ, lastHeight, height, colliderType, colliderInfo, translationHandle;

private:
    QelData Self();
    void Start(int32_t keyIndex, double ms);
    void Stop(int32_t keyIndex);
    // SOUNDSTART2 of a sound of the table: (sound, 50, 50, volume, 0, 0, 0, an empty value).
    void Sound(int32_t soundIndex, double volume);
};

#undef BALL_KEY_INDEX_
