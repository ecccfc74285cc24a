// The island's furniture blocks: the flat variant tables built from the scene, a block's
// variants put away, its current variant shown (attached as its link says, with a sound, a
// particle burst and a click callback), and the step a click makes to the block's next variant.
#include "effect_routines.h"
#include "home_blocks.h"
#include "home_island.h"

using namespace home1;
using namespace qel::lpi;
using namespace qel::aid;

namespace {
constexpr qel::shared::CatalogueIndex<C> kVariantIndex{.block = &C::indexQueryBlock,
                                                       .counts = &C::blockChoiceCounts,
                                                       .first = &C::indexQueryResult,
                                                       .loop = &C::index,
                                                       .count = &C::countEntry};
constexpr qel::shared::ChoiceStep<C> kChoiceStep{.block = &C::blockIndex,
                                                 .choice = &C::choice,
                                                 .count = &C::choiceCount,
                                                 .free = &C::freeCount,
                                                 .owned = &C::ownedItems,
                                                 .loop = &C::counter,
                                                 .found = &C::draw,
                                                 .code = &C::runningIndex};

void Take(const QelData& pile, const QelData& n, QelData& into) { pile.PileEntry(qel::Floor(n), into); }
}  // namespace

bool C::CalculIndexObjet(_UNIPARAM*) { return qel::shared::CalculIndexObjet(*this, kVariantIndex); }
bool C::FinParticle(_UNIPARAM*) { return qel::shared::FinParticle(*this, kFinParticle, blockParticle); }
bool C::ReduceBoundingBox(_UNIPARAM* p) { return qel::shared::ReduceBoundingBox(*this, p); }

void C::Attach(const QelData& object, const QelData& parent) {
    lpi(SETPARENT, object, parent);
    lpi(SETPOSITION, object, kPositionMode, 0, 0, 0);
}

// Variant v of a block is the parent of its anchor's tracker v (its clickable object, whose
// bounding box shrinks to a point) and that object's parent (its node); a missing tracker ends
// the block's scan. Then every block is put away and shown.
bool C::InitMonIle(_UNIPARAM*) {
    if (!surface) return false;
    const QelData one(1.0);
    qel::shared::CountPile(*this, blockAnchors, pileSizeAux, blockCount);
    runningIndex = QelData(0.0);
    for (index = one; index < blockCount + one; index = index + one) {
        Take(blockAnchors, index, currentAnchor);
        Take(blockChoiceCounts, index, anchorVariantCount);
        for (innerIndex = one; innerIndex < anchorVariantCount + one; innerIndex = innerIndex + one) {
            lpi(GETTRACKER, currentAnchor, innerIndex, qel::InOut(node));
            if (qel::IsFree(node)) {
                innerIndex = QelData(kEndOfScan);
                continue;
            }
            runningIndex = runningIndex + one;
            lpi(GETPARENT, node, qel::InOut(parentNode));
            lpi(SETPILEINDEX, qel::InOut(variantClickTargets), runningIndex, parentNode);
            if (index == substituteClickBlock)
                lpi(SETPILEINDEX, qel::InOut(variantClickTargets), runningIndex, substituteClickTarget);
            lpi(ITER, parentNode, key(kReduceBoundingBox));
            lpi(GETPARENT, parentNode, qel::InOut(node));
            lpi(SETPILEINDEX, qel::InOut(variantNodes), runningIndex, node);
        }
    }
    for (blockIndex = one; blockIndex < blockCount + one; blockIndex = blockIndex + one) {
        blockToHide = blockIndex;
        EteintBloc(nullptr);
        blockToShow = blockIndex;
        AffichBloc(nullptr);
    }
    return true;
}

// Every variant of blockToHide parked hidden under the parking object, its clickable object
// hidden and deaf to clicks.
bool C::EteintBloc(_UNIPARAM*) {
    if (!surface) return false;
    indexQueryBlock = blockToHide;
    CalculIndexObjet(nullptr);
    firstVariantIndex = indexQueryResult;
    Take(blockChoiceCounts, blockToHide, choice);
    for (index = firstVariantIndex; index < firstVariantIndex + choice; index = index + QelData(1.0)) {
        Take(variantNodes, index, node);
        Attach(node, parkingParent);
        lpi(HIDE, qel::InOut(node));
        Take(variantClickTargets, index, node);
        lpi(HIDE, qel::InOut(node));
        lpi(CALLBACKONEVENT, node, 0, 0, key(kAugmenteChoix), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    }
    return true;
}

// The current variant of blockToShow attached by the block's link (0: on its anchor; +a: on
// tracker 100 of block a's current clickable object; -a: on its anchor, with block a's current
// node moved onto its own tracker 100), a sound (not for the music block), a particle burst, and
// the variant shown and clickable; the music block then restarts the music and its ambience, the
// light block the light preset.
bool C::AffichBloc(_UNIPARAM*) {
    if (!surface) return false;
    const QelData one(1.0), zero(0.0);
    indexQueryBlock = blockToShow;
    CalculIndexObjet(nullptr);
    firstVariantIndex = indexQueryResult;
    Take(blockChoices, blockToShow, choice);
    chosenVariantIndex = firstVariantIndex + choice - one;
    Take(variantNodes, chosenVariantIndex, node);
    Take(blockLinks, blockToShow, blockLink);
    // The current variant of block blockLink: its flat index into counter.
    auto linkedVariant = [&] {
        indexQueryBlock = blockLink;
        CalculIndexObjet(nullptr);
        firstVariantIndex = indexQueryResult;
        Take(blockChoices, blockLink, linkedChoice);
        counter = firstVariantIndex + linkedChoice - one;
    };
    if (blockLink == zero) {
        Take(blockAnchors, blockToShow, parentNode);
        Attach(node, parentNode);
    } else if (blockLink > zero) {
        linkedVariant();
        Take(variantClickTargets, counter, otherNode);
        lpi(GETTRACKER, otherNode, kStackTracker, qel::InOut(parentNode));
        Attach(node, parentNode);
    } else if (blockLink < zero) {
        Take(blockAnchors, blockToShow, parentNode);
        Attach(node, parentNode);
        blockLink = zero - blockLink;
        linkedVariant();
        Take(variantNodes, counter, otherNode);
        Take(variantClickTargets, chosenVariantIndex, node);
        lpi(GETTRACKER, node, kStackTracker, qel::InOut(parentNode));
        Attach(otherNode, parentNode);
    }
    if (!(blockToShow == musicBlock)) qel::shared::ChoiceSound(*this, kBlockSound1, draw, selectedVariant);
    qel::shared::StartBurst(*this, blockParticles, blockToShow, blockParticle, kFinParticle, kBurstMs);
    Take(variantNodes, chosenVariantIndex, node);
    lpi(SHOW, qel::InOut(node));
    Take(variantClickTargets, chosenVariantIndex, node);
    lpi(SHOW, qel::InOut(node));
    lpi(SETPILEINDEX, qel::InOut(blockClickTargets), blockIndex, node);
    lpi(CALLBACKONEVENT, node, 0, 1, key(kAugmenteChoix), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
    if (blockToShow == musicBlock) {
        Musique(nullptr);
        AmbiancePerm(nullptr);
    }
    if (blockToShow == lightBlock) Lumieres(nullptr);
    return true;
}

// A click on a block's shown variant: the block steps to its next free or owned variant, is put
// away and shown again with its labels (the second when fewer than two variants are free), and
// its anchor rises and turns unless it is still moving. A click on an object that is no block's
// shown variant names no block and is refused.
bool C::AugmenteChoix(_UNIPARAM*) {
    if (!surface) return false;
    lpi(CHECKPILE, blockClickTargets, qel::shared::kOwnedSearch, clickEvent, qel::InOut(blockIndex));
    if (qel::Floor(blockIndex) < 1) return true;
    Take(blockChoices, blockIndex, choice);
    Take(blockChoiceCounts, blockIndex, choiceCount);
    Take(blockFreeChoiceCounts, blockIndex, freeCount);
    counter = QelData(0.0);
    qel::shared::StepToAllowedChoice(*this, kChoiceStep);
    lpi(SETPILEINDEX, qel::InOut(blockChoices), blockIndex, choice);
    blockToHide = blockIndex;
    EteintBloc(nullptr);
    lpi(DISPLAYLABEL, 9, qel::NoId(), QelData(kFirstBlockLabel) + blockIndex, qel::NoId(), -100, 50, kYellow, 0.15, 0.8,
        0, kLabelMs);
    Take(blockFreeChoiceCounts, blockIndex, choice);
    if (choice < QelData(2.0))
        lpi(DISPLAYLABEL, 10, qel::NoId(), kPaidChoicesLabel, qel::NoId(), -100, 35, kYellow, 0.15, 0.72, 0, kLabelMs);
    if (translationBusy == QelData(0.0)) {
        translationBusy = QelData(1.0);
        Take(blockAnchors, blockIndex, node);
        const bool low = qel::Case(blockIndex) == kLowBlock;
        choiceCount = QelData(low ? kLowLift : kLift);
        choice = QelData(low ? kLowTurn : kTurn);
        translationTime = QelData(kLiftTime);
        const QelData e;
        lpi(STARTANIMTRANSLATE2, node, 0, choiceCount, 0, translationTime, 9, 1, e, key(kLibereTranslation));
        lpi(STARTANIMROTATE, node, 0, 1, 0, choice, 1, translationTime * QelData(0.9), 1, 1, e, e);
    }
    blockToShow = blockIndex;
    AffichBloc(nullptr);
    return true;
}

// The anchor's movement is over: the next click may start another.
bool C::LibereTranslation(_UNIPARAM*) {
    if (!surface) return false;
    translationBusy = QelData(0.0);
    return true;
}
