#pragma once
// The Zeda companion on the room base: the pet companion with one body, the Zeda's, living in a
// place whose objects it surveys for play spots. It plays on the spots it found near its anchor,
// waits on a spot high above its anchor, reports and shows a mood level with a growing delay,
// chooses its walks among the fruit, its anchor, the avatar and a wander target, and takes
// requests through AID_3_595.
#include "Tracker_log.h"
#include "creature_scripts.h"
#include "companion_life.h"

// The script methods in slot order after the base's LogicActivate; their keys stand at
// identifier indexes 2 on.
#define QEL_ZEDA_COMPANION_SCRIPTS(X) \
    X(ZedaActivate) X(OnLoadPerso) X(Gestion) X(CheckHumeur) X(Clic) X(Parle) X(Bouge) X(BougeFin) X(Japparais) \
    X(FinJeJoue) X(ReactiveJeu) QEL_CREATURE_FACE_SCRIPTS(X) X(HumeurReduc) X(Marche) X(TestFruit) X(FinMarche) \
    X(SeTourner) X(OnEvent) X(CheckShow) X(OnLoad) X(OnValueChanged) X(InitPikiland)

class QEL_EXPORT CTracker_log_animalcompagnie2 : public CTracker_log {
    QEL_COPYABLE_LEVEL(CTracker_log_animalcompagnie2, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's 0 and 1, the keys of the 27 entries, the kind and the
    // Zeda's body block.
    enum Index : int32_t {
        kBaseIndexes = CTracker_log::kKind,
        QEL_ZEDA_COMPANION_SCRIPTS(QEL_CREATURE_SCRIPT_INDEX)
        kKind,             // 29
        kZedaBlock,        // 30 to 61
        kTableShare = kZedaBlock + 32,  // 62 records
    };

    // Its numbers in the routines it shares with the eight-species companion.
    static constexpr double kMarcheDelay = 3990;        // ms from a walk's end to the next walk choice
    static constexpr double kCalmNeedDrop = 30;         // a calm click lowers AID_1_286 ...
    static constexpr bool kCalmNeedStopsAtZero = true;  // ... not below 0
    static constexpr double kEventNeedDrop = 30;        // the engine event lowers AID_1_345, not below 0
    static constexpr std::array<qel::shared::IdleRow, 4> kIdleRows = {
        {{45, 0.8, 1, 0}, {29, 1, 1, 0}, {42, 0.7, 1, 41}, {46, 0.7, 1, 45}}};

    QEL_ZEDA_COMPANION_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // Attributes 1 to 45 (46, AID_1_623, is the base's seventh value).
    QelData AID_1_192, AID_1_185;  // the idle-chatter cycle: first and last text entry
    QelData AID_1_184, AID_1_188;  // the calm-click cycle
    QelData AID_1_189, AID_1_190;  // the excited-click cycle
    QelData AID_1_193, AID_1_191;  // the needy idle-chatter cycle
    QelData AID_1_392;
    QelData AID_2_306;  // species code: 93 puts on the Zeda body
    QelData AID_2_305;
    QelData AID_1_520;  // the fruit
    QelData AID_1_494;  // the element OnEvent signals
    QelData AID_1_720, AID_1_721, AID_1_722;  // the usual, excited and hungry speech effects
    QelData AID_1_727;  // the anchor
    QelData AID_1_728;  // the wander target
    QelData AID_1_507;  // the place: its objects, the mood's silence, the avatar's home
    QelData AID_2_507;
    QelData AID_4_722, AID_4_721;  // play spots found as trackers 8 and 9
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
    QelData AID_3_595;  // the request channel: a write posts the change message
    QelData AID_2_595;  // the last request taken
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
    QelData scratch1, scratch2, scratch3, scratch4, scratch5, scratch6;
    QelData exprTime, exprId;
    QelData speechHandle;
    QelData moodCheckDelay;  // ms until the next mood check: doubled after a report, up to 60111
    QelData effectObject;
    QelData floorResult;
    QelData entryNumber;
    QelData blinkDraw;
    QelData walkAnim, dexHandle, walkEndKey, walking;
    QelData playState;
    QelData restlessness;
    QelData spotCount8, spotCount9;  // play spots in AID_4_722 and AID_4_721, 0 to 10

    // Attributes 47 and 48: the click event's pair.
    QelData AID_CLICK, AID_CLICK_2;
};
