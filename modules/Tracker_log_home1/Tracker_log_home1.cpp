// The island's frame (entries, attributes, start values and binding, under the names its build
// gives it), its loading and its instruction labels.
#include "Tracker_log_home1.h"

#include "effect_routines.h"
#include "home_island.h"

using namespace home1;
using namespace qel::aid;
using namespace qel::lpi;

static_assert(C::kLumieres == 2 && C::kAffichConsign == 19 && C::kKind == 20 && C::kBlockSound1 == 21 &&
                  C::kMusic1 == 25 && C::kPermanent1 == 29 && C::kOccasional1 == 32 && C::kTableShare == 37,
              "the island's part of the identifier table");

#define TRACKER_LOG_HOME1_ENTRY(name) QEL_ENTRY(C, name, C::k##name),
const qel::Entry C::kEntries[] = {TRACKER_LOG_HOME1_SCRIPTS(TRACKER_LOG_HOME1_ENTRY)};

// In GetVariable order; the two signals are the only kind 3: their writes post the change message.
const qel::Attribute<C> C::kAttributes[] = {
    {AID_3_155, &C::choicesReadySignal},
    {AID_4_155, &C::savedChoices},
    {AID_3_195, &C::ownedItemsReadySignal},
    {AID_4_195, &C::ownedItems},
    {AID_4_771, &C::blockAnchors},
    {AID_4_793, &C::blockParticles},
    {AID_4_772, &C::blockChoices},
    {AID_4_773, &C::blockChoiceCounts},
    {AID_4_425, &C::blockFreeChoiceCounts},
    {AID_4_785, &C::blockClickTargets},
    {AID_4_748, &C::blockLinks},
    {AID_1_494, &C::parkingParent},
    {AID_1_608, &C::musicBlock},
    {AID_1_635, &C::lightBlock},
    {AID_1_721, &C::substituteClickBlock},
    {AID_1_720, &C::substituteClickTarget},
    {AID_1_475, &C::light1},
    {AID_1_476, &C::light2},
    {AID_1_466, &C::light3},
    {AID_1_478, &C::light4},
    QEL_HOME_WITH_USER({AID_2_494, &C::instructionTarget},)
    {AID_4_494, &C::variantNodes},
    {AID_OBJECT_PILE, &C::variantClickTargets},
    {AID_CLICK, &C::clickEvent},
    {AID_CLICK_2, &C::clickEvent2},
};
static_assert(std::size(C::kEntries) == 18 && std::size(C::kAttributes) == QEL_HOME_WITH_USER(1 +) 24);

const qel::LevelInfo<C> C::kLevel{.kidIndex = C::kKind,
                                  .entries = kEntries,
                                  .attributes = kAttributes,
                                  .options = {.tableShare = C::kTableShare}};
QEL_DEFINE_LEVEL(QEL_MODULE_CLASS)
QEL_DEFINE_COPY(QEL_MODULE_CLASS)
QEL_MODULE(QEL_MODULE_NAME, QEL_MODULE_CLASS, PILEENTRY, STOPANIMPROC, STARTANIMBACKGROUNDCOLOR, STARTANIMAMBIENTLIGHT,
           STARTANIMFOG, SHOW, LIGHTON, STARTANIMLIGHT, QEL_HOME_WITH_USER(GETUSERSID,) STARTLOGIC, GETPILESIZE,
           GETTRACKER, GETPARENT, SETPILEINDEX, ITER, SETPARENT, SETPOSITION, HIDE, CALLBACKONEVENT, FLOOR,
           SOUNDSTART2, FXSETPARAM, CHECKPILE, DISPLAYLABEL, STARTANIMTRANSLATE2, STARTANIMROTATE, SETBOUNDINGBOX,
           SOUNDSTOP, STOPLOGIC QEL_HOME_WITH_USER(, GETDISTANCE))

// Init's start values: 0 for every script variable but the particle object, the two sound
// handles, the track clock and the three work objects; userId 0; no attribute is set.
void C::InitialValues() {
    for (QelData* m : {&blockCount, &variantCount, &firstVariantIndex, &blockIndex, &currentAnchor, &blockToHide,
                       &blockToShow, &chosenVariantIndex, &indexQueryBlock, &indexQueryResult, &blockLink,
                       &linkedChoice, &ownedItemsReceived, &savedChoicesReceived})
        *m = QelData(0.0);
    for (QelData* m : {&backgroundRed, &backgroundGreen, &backgroundBlue, &ambientRed, &ambientGreen, &ambientBlue,
                       &fogRed, &fogGreen, &fogBlue, &fogNear, &fogFar, &light1Red, &light1Green, &light1Blue,
                       &light1Intensity, &light2Red, &light2Green, &light2Blue, &light2Intensity, &light3Red,
                       &light3Green, &light3Blue, &light3Intensity, &light4Red, &light4Green, &light4Blue,
                       &light4Intensity, &backgroundAnim, &ambientAnim, &fogAnim, &light1Anim, &light2Anim,
                       &light3Anim, &light4Anim})
        *m = QelData(0.0);
    for (QelData* m : {&instructionStep, &translationBusy, &counter, &draw, &selectedVariant, &translationTime,
                       &countEntry, &freeCount, &choiceCount, &choice, &runningIndex, &index, &innerIndex,
                       &anchorVariantCount, &pileSizeAux})
        *m = QelData(0.0);
    QEL_HOME_WITH_USER(userId = QelData(0.0);)
}

void C::RestartTimer(int32_t keyIndex, double ms) {
    lpi(STOPLOGIC, key(keyIndex));
    lpi(STARTLOGIC, key(keyIndex), ms, -1, QelData());
}

// ---------------------------------------------------------------- loading

// The poll for the player's data and the instruction labels start (the first build takes the
// local user first).
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    QEL_HOME_WITH_USER(userId = qel::shared::LocalUser(*this);)
    lpi(STARTLOGIC, key(kOkToutEstRecu), kPollMs, -1, QelData());
    lpi(STARTLOGIC, key(kAffichConsign), kInstructionMs, -1, QelData());
    return true;
}

// Either delivery noted when its signal is 1: the saved choices copied into blocks 1 to 25's
// current variants. A seen signal becomes -1, written directly so that no message follows.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    const QelData one(1.0);
    if (choicesReadySignal == one) {
        for (counter = one; counter < QelData(kSavedBlocks + 1.0); counter = counter + one) {
            savedChoices.PileEntry(qel::Floor(counter), freeCount);
            lpi(SETPILEINDEX, qel::InOut(blockChoices), counter, freeCount);
        }
        savedChoicesReceived = one;
        choicesReadySignal = QelData(-1.0);
    }
    if (ownedItemsReadySignal == one) {
        ownedItemsReceived = one;
        ownedItemsReadySignal = QelData(-1.0);
    }
    return true;
}

// Every 500 ms until both deliveries were seen; then, once, the island is built.
bool C::OkToutEstRecu(_UNIPARAM*) {
    if (!surface) return false;
    if (ownedItemsReceived == QelData(1.0) && savedChoicesReceived == QelData(1.0)) {
        lpi(STOPLOGIC, key(kOkToutEstRecu));
        InitMonIle(nullptr);
    }
    return true;
}

// Instruction labels 44, 45 and 46 in turn, the third lower down; the first build shows the
// third (at the top) at once while the user is nearer than 400 to the instruction target.
bool C::AffichConsign(_UNIPARAM*) {
    if (!surface) return false;
    const QelData lastStep(2.0);
    choiceCount = QelData(kLabelTop);
#ifndef QEL_HOME_NO_LOCAL_USER
    freeCount = QelData(0.1);
    if (instructionStep == lastStep) {
        freeCount = QelData(0.2);
        choiceCount = QelData(kLabelLow);
    }
    lpi(GETDISTANCE, userId, instructionTarget, qel::InOut(freeCount));
    if (freeCount < QelData(kInstructionNear)) instructionStep = lastStep;
#else
    if (instructionStep == lastStep) choiceCount = QelData(kLabelLow);
#endif
    lpi(DISPLAYLABEL, 8, qel::NoId(), QelData(kFirstInstruction) + instructionStep, qel::NoId(), -100, 35, kWhite, 0.5,
        choiceCount, 6, kLabelMs);
    instructionStep = instructionStep + QelData(1.0);
    if (instructionStep > lastStep) instructionStep = QelData(0.0);
    return true;
}
