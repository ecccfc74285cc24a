#pragma once
// The pet companion on the room base: it takes the body of one of eight species, follows the local
// player's avatar, walks to a fruit, its anchor, the avatar or a wander target, turns towards the
// avatar, blinks and makes faces, chatters and answers clicks through cycles of text lines, plays
// on spots of its room, lets its two needs grow and reports its mood to the web page.
//
// One source, two builds (tracker_log_animalcompagnie1x30000 and Tracker_log_animalcompagnie1): the
// build names the class (QEL_MODULE_CLASS) and its load functions; nothing else differs.
#include "Tracker_log.h"
#include "creature_scripts.h"
#include "companion_life.h"
#include "qel/build.h"

// The script methods in slot order after the base's LogicActivate; their keys stand at
// identifier indexes 2 on.
#define QEL_COMPANION_SCRIPTS(X) \
    X(GromActivate) X(ZedaActivate) X(RurudizeActivate) X(DavudevoActivate) X(DuraravaruActivate) \
    X(DudivoziActivate) X(GriffonActivate) X(ZidadaActivate) X(OnLoadPerso) X(Gestion) X(CheckHumeur) X(Clic) \
    X(Parle) X(Bouge) X(BougeFin) X(Japparais) X(FinJeJoue) X(ReactiveJeu) QEL_CREATURE_FACE_SCRIPTS(X) \
    X(HumeurReduc) X(Marche) X(TestFruit) X(FinMarche) X(SeTourner) X(OnEvent) X(CheckShow) X(OnLoad)

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's 0 and 1, the keys of the 32 entries, the kind and the
    // species blocks.
    enum Index : int32_t {
        kBaseIndexes = CTracker_log::kKind,
        QEL_COMPANION_SCRIPTS(QEL_CREATURE_SCRIPT_INDEX)
        kKind,          // 34
        kGromBlock,     // 35: 32 identifiers a species, in the order of the activations
        kZedaBlock = kGromBlock + 32,
        kRurudizeBlock = kZedaBlock + 32,
        kDavudevoBlock = kRurudizeBlock + 32,
        kDuraravaruBlock = kDavudevoBlock + 32,
        kDudivoziBlock = kDuraravaruBlock + 32,
        kVarurovBlock = kDudivoziBlock + 32,
        kZidadaBlock = kVarurovBlock + 32,  // 259: one identifier short
        kTableShare = kZidadaBlock + 31,    // 290 records
    };

    // The companion's numbers in the routines it shares with the Zeda companion.
    static constexpr double kMarcheDelay = 2990;         // ms from a walk's end to the next walk choice
    static constexpr double kCalmNeedDrop = 10;          // a calm click lowers AID_1_286 ...
    static constexpr bool kCalmNeedStopsAtZero = false;  // ... with no lower bound
    static constexpr double kEventNeedDrop = 50;         // the engine event lowers AID_1_345, not below 0
    static constexpr std::array<qel::shared::IdleRow, 4> kIdleRows = qel::shared::kCompanionIdles;

    QEL_COMPANION_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // Attributes 1 to 43 (44, AID_1_623, is the base's seventh value).
    QelData AID_1_192, AID_1_185;  // the idle-chatter cycle: first and last text entry
    QelData AID_1_184, AID_1_188;  // the calm-click cycle
    QelData AID_1_189, AID_1_190;  // the excited-click cycle
    QelData AID_1_193, AID_1_191;  // the needy idle-chatter cycle
    QelData AID_1_392;
    QelData AID_2_306;  // species code, 92 to 99
    QelData AID_2_305;
    QelData AID_1_520;  // the fruit
    QelData AID_1_494;  // the element OnEvent signals
    QelData AID_1_720, AID_1_721, AID_1_722;  // the usual, excited and hungry speech effects
    QelData AID_1_727;  // the anchor
    QelData AID_1_728;  // the wander target
    QelData AID_1_507;  // the spot pile's element, and the avatar's home
    QelData AID_2_507;  // its AID_1_501 gates the mood report
    QelData AID_4_722, AID_4_721;  // play spots of the second and first kind of play
    QelData AID_1_393, AID_1_398;
    QelData AID_1_449, AID_1_450;  // STARTDIRE [3] and [4]
    QelData AID_1_448;
    QelData AID_2_302;
    QelData AID_1_302;  // the blink's resting weight, in hundredths
    QelData AID_1_628;
    QelData AID_2_111;  // the usual approach distance
    QelData AID_1_111;  // the current walk's approach distance
    QelData AID_1_619;
    QelData AID_1_542;  // the entry of AID_4_542 start-up walks with
    QelData AID_1_705;  // the current walk's pace
    QelData AID_1_286, AID_1_345;  // the two needs
    QelData AID_4_542, AID_4_343, AID_4_578;  // animation, expression and third body piles
    QelData AID_1_437;  // 3 when a line is said
    QelData AID_1_439;  // the one spoken to
    QelData AID_1_52;   // 1 when a line is said

    // Script members, in the class's order.
    QelData animNumber, animSpeed, animRepeat;
    QelData blinkEndKey;
    QelData userAvatar;
    QelData exprWeight, exprIndex, shownExprIndex, exprHold;
    QelData avatarDistance;
    QelData excitement;
    QelData entryInfo, speechText;
    QelData exprHandle;
    QelData walkTarget;
    QelData idleTime;
    QelData animHandle;
    QelData lastPosX, lastPosZ;
    QelData playSpot;
    QelData speechMode, speechIndex, silence;
    QelData scratch1, scratch2, scratch3, scratch4, scratch5;
    QelData exprTime, exprId;
    QelData speechHandle;
    QelData effectObject;
    QelData floorResult;
    QelData entryNumber;
    QelData blinkDraw;
    QelData walkAnim, dexHandle, walkEndKey, walking;
    QelData playState;
    QelData restlessness;

    // Attributes 45 and 46: the click event's pair.
    QelData AID_CLICK, AID_CLICK_2;
};
