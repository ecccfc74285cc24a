#pragma once
// The player's home island, on the room base: it waits for the player's saved choices and owned
// items, builds its furniture blocks from the scene, shows each block's current variant (its
// link, a sound, a particle burst, a click callback), steps a clicked block to the next variant
// the player may use, takes its light preset from one block's variant and its music and ambience
// sounds from another's, and cycles its instruction labels.
//
// One source, two builds: Tracker_log_home1 knows the local user and shows the last instruction
// near a target object; Tracker_log_home1x30000 (QEL_HOME_NO_LOCAL_USER) has neither the user nor
// the target, steps its labels plainly and has light presets of its own. The build names the
// class (QEL_MODULE_CLASS) and its load functions.
#include "Tracker_log.h"
#include "qel/build.h"
#include "qel/script_list.h"

#ifdef QEL_HOME_NO_LOCAL_USER
#define QEL_HOME_WITH_USER(...)
#else
#define QEL_HOME_WITH_USER(...) __VA_ARGS__
#endif

// The script methods in slot order after the base's LogicActivate; their keys stand at
// identifier indexes 2 on.
#define TRACKER_LOG_HOME1_SCRIPTS(X)                                                                        \
    X(Lumieres) X(ExecuterMacrosAmbianceVisuelle) X(OnLoad) X(InitMonIle) X(EteintBloc) X(AffichBloc)       \
    X(CalculIndexObjet) X(AugmenteChoix) X(LibereTranslation) X(ReduceBoundingBox) X(Musique) X(AmbiancePerm) \
    X(Ambiance) X(FinParticle) X(IncDtMusic) X(OnValueChanged) X(OkToutEstRecu) X(AffichConsign)

#define TRACKER_LOG_HOME1_KEY(name) k##name,

class QEL_EXPORT QEL_MODULE_CLASS : public CTracker_log {
    QEL_COPYABLE_LEVEL(QEL_MODULE_CLASS, CTracker_log)
    QEL_LEVEL_TABLES()
public:
    // Identifier-table indexes: the base's 0 and 1, the keys of the 18 entries, the kind and the
    // sounds.
    enum Index : int32_t {
        kBaseIndexes = CTracker_log::kKind,
        TRACKER_LOG_HOME1_SCRIPTS(TRACKER_LOG_HOME1_KEY)
        kKind,                        // 20
        kBlockSound1,                 // 21 to 24
        kMusic1 = kBlockSound1 + 4,   // 25 to 28
        kPermanent1 = kMusic1 + 4,    // 29 to 31
        kOccasional1 = kPermanent1 + 3,  // 32 to 36
        kTableShare = kOccasional1 + 5,  // 37 records
    };

    TRACKER_LOG_HOME1_SCRIPTS(QEL_SCRIPT_DECLARE)

    void InitialValues();

    // Attribute members, in GetVariable order.
    QelData choicesReadySignal;     // AID_3_155: 1 once savedChoices is written
    QelData savedChoices;           // AID_4_155: the saved variant of blocks 1 to 25
    QelData ownedItemsReadySignal;  // AID_3_195: 1 once ownedItems is written
    QelData ownedItems;             // AID_4_195: item codes, block x 100 + variant
    QelData blockAnchors;           // AID_4_771: the object holding each block's variants
    QelData blockParticles;         // AID_4_793
    QelData blockChoices;           // AID_4_772: each block's current variant, from 1
    QelData blockChoiceCounts;      // AID_4_773
    QelData blockFreeChoiceCounts;  // AID_4_425: leading variants always selectable
    QelData blockClickTargets;      // AID_4_785: the clickable object of each shown variant
    QelData blockLinks;             // AID_4_748: 0, +a (stands on block a) or -a (a stands on it)
    QelData parkingParent;          // AID_1_494: where hidden variants wait
    QelData musicBlock;             // AID_1_608
    QelData lightBlock;             // AID_1_635
    QelData substituteClickBlock;   // AID_1_721: the block whose variants all click on ...
    QelData substituteClickTarget;  // AID_1_720: ... this object
    QelData light1, light2, light3, light4;  // AID_1_475, AID_1_476, AID_1_466, AID_1_478
    QEL_HOME_WITH_USER(QelData instructionTarget;)  // AID_2_494: near it, the last instruction
    QelData variantNodes;         // AID_4_494: every variant's node, block after block
    QelData variantClickTargets;  // AID_OBJECT_PILE: every variant's clickable object

    // Script variables, in the class's order.
    QelData blockCount, variantCount, firstVariantIndex, blockIndex, currentAnchor;
    QelData blockToHide, blockToShow, chosenVariantIndex;  // EteintBloc's and AffichBloc's block
    QelData indexQueryBlock, indexQueryResult;             // CalculIndexObjet's block and result
    QelData blockLink, linkedChoice;
    QelData blockParticle;  // the particle object shown last
    QelData musicSound, ambienceSound;
    QelData musicElapsed;  // + 3 every 3000 ms while below 100
    QelData ownedItemsReceived, savedChoicesReceived;
    // The light preset, in this order.
    QelData backgroundRed, backgroundGreen, backgroundBlue;
    QelData ambientRed, ambientGreen, ambientBlue;
    QelData fogRed, fogGreen, fogBlue, fogNear, fogFar;
    QelData light1Red, light1Green, light1Blue, light1Intensity;
    QelData light2Red, light2Green, light2Blue, light2Intensity;
    QelData light3Red, light3Green, light3Blue, light3Intensity;
    QelData light4Red, light4Green, light4Blue, light4Intensity;
    // Handles of the running ambience animations.
    QelData backgroundAnim, ambientAnim, fogAnim, light1Anim, light2Anim, light3Anim, light4Anim;
    QelData instructionStep;  // 0 to 2
    QelData translationBusy;  // 1 while a block anchor moves
    QelData counter, draw, selectedVariant, translationTime, countEntry, freeCount, choiceCount, choice;
    QelData runningIndex;
    QelData node, parentNode, otherNode;
    QelData index, innerIndex, anchorVariantCount, pileSizeAux;

    QelData clickEvent;   // AID_CLICK: the clicked object
    QelData clickEvent2;  // AID_CLICK_2
    QEL_HOME_WITH_USER(QelData userId;)  // the local user, taken at load

private:
    // The number n of the music block's or the light block's variant (blockChoices, truncated).
    int32_t VariantOf(const QelData& block);
    void Attach(const QelData& object, const QelData& parent);
    void RestartTimer(int32_t keyIndex, double ms);
};
