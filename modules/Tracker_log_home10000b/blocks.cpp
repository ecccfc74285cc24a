// The blocks of choices: putting a block's objects away, showing its current choice (the object
// on its tracker of the home, the parts restyled, a particle burst), the colours and texture of
// one part, and the next choice a click on a block button steps to.
#include "Tracker_log_home10000b.h"
#include "home_blocks.h"
#include "home_values.h"

using C = CTracker_log_home10000b;
using namespace qel::lpi;
using namespace home10000b;

namespace {
constexpr qel::shared::CatalogueIndex<C> kCatalogueIndex{.block = &C::indexBlock,
                                                         .counts = &C::blockChoiceCounts,
                                                         .first = &C::firstIndex,
                                                         .loop = &C::loopIndex,
                                                         .count = &C::workCount};
constexpr qel::shared::ChoiceStep<C> kChoiceStep{.block = &C::blockNumber,
                                                 .choice = &C::workValue3,
                                                 .count = &C::workValue2,
                                                 .free = &C::workValue,
                                                 .owned = &C::ownedChoices,
                                                 .loop = &C::loopCounter,
                                                 .found = &C::workValue5,
                                                 .code = &C::workValue4};
bool Is(const QelData& v, double n) { return v == QelData(n); }
}  // namespace

bool C::CalculIndexObjet(_UNIPARAM*) { return qel::shared::CalculIndexObjet(*this, kCatalogueIndex); }
bool C::FinParticle(_UNIPARAM*) { return qel::shared::FinParticle(*this, kFinParticle, activeParticles); }
bool C::ReduceBoundingBox(_UNIPARAM* p) { return qel::shared::ReduceBoundingBox(*this, p); }

// Blocks 1 to 7: the block's objects hang on the store object at its origin, hidden.
bool C::EteintBloc(_UNIPARAM*) {
    if (!surface) return false;
    if (!(offBlock < QelData(kObjectBlocks + 1.0))) return true;
    indexBlock = offBlock;
    CalculIndexObjet(nullptr);
    blockFirstIndex = firstIndex;
    Take(blockChoiceCounts, offBlock, workValue3);
    for (loopIndex = blockFirstIndex; loopIndex <= blockFirstIndex + workValue3 - QelData(1.0);
         loopIndex = loopIndex + QelData(1.0)) {
        Take(catalogueObjects, loopIndex, workObject);
        lpi(SETPARENT, workObject, storeObject);
        lpi(SETPOSITION, workObject, kPositionMode, 0, 0, 0);
        lpi(HIDE, qel::InOut(workObject));
    }
    return true;
}

// The chosen object of displayBlock on the block's tracker of the home, at its origin, shown.
bool C::AffichBlocObjet(_UNIPARAM*) {
    if (!surface) return false;
    Take(catalogueObjects, objectIndex, workObject);
    Take(blockTrackers, displayBlock, workNumber);
    lpi(GETTRACKER, homeObject, workNumber, qel::InOut(workTracker));
    lpi(SETPARENT, workObject, workTracker);
    lpi(SETPOSITION, workObject, kPositionMode, 0, 0, 0);
    lpi(SHOW, qel::InOut(workObject));
    return true;
}

// A row of a style table: its main colour, texture and finish, where it gives them.
void C::ApplyRow(const StyleRow* row) {
    if (!row) return;
    if (row->hasColour) {
        mainRed = QelData(row->colour.r);
        mainGreen = QelData(row->colour.g);
        mainBlue = QelData(row->colour.b);
    }
    if (row->texture) textureNumber = QelData(static_cast<double>(row->texture));
    auto second = [this](Colour c, double level) {
        secondRed = QelData(c.r);
        secondGreen = QelData(c.g);
        secondBlue = QelData(c.b);
        secondLevel = QelData(level);
    };
    auto third = [this](Colour c) {
        thirdRed = QelData(c.r);
        thirdGreen = QelData(c.g);
        thirdBlue = QelData(c.b);
        thirdOn = QelData(1.0);
    };
    switch (row->finish) {
        case Finish::None: break;
        case Finish::A: second(kGrey, 30); break;
        case Finish::B: second(kWhiteColour, 30); break;
        case Finish::C:
            second({0, 0.3, 1}, 20);
            third({1, 0.82, 0});
            break;
        case Finish::D:
            second({0.37, 0, 1}, 20);
            third({0, 1, 0.69});
            break;
    }
}

// Each part in turn gets the colours, and the texture too when withTexture.
void C::Restyle(std::span<const int32_t> parts, bool withTexture) {
    for (int32_t part : parts) {
        partIndex = QelData(static_cast<double>(part));
        ChangeCouleur(nullptr);
        if (withTexture) ChangeMatiere(nullptr);
    }
}

void C::StyleBlock(int32_t block, int32_t choice) {
    const StyleRow* row = TableOf(block).Row(choice);
    auto white = [this] {
        mainRed = mainGreen = mainBlue = QelData(1.0);
        secondLevel = QelData(0.0);
    };
    switch (block) {
        case 2:
        case 3:
        case 4:
        case 6: AffichBlocObjet(nullptr); break;
        case 1:
            AffichBlocObjet(nullptr);
            ApplyRow(row);
            Restyle(kBlock1Parts, false);
            break;
        case 5:
            AffichBlocObjet(nullptr);
            ApplyRow(row);
            partIndex = QelData(kBlock5Part);
            secondRed = secondGreen = secondBlue = QelData(1.0);
            secondLevel = QelData(kBlock5Level);
            ChangeCouleur(nullptr);
            ChangeMatiere(nullptr);
            break;
        case 7:
            AffichBlocObjet(nullptr);
            white();
            ApplyRow(row);
            Restyle(kBlock7Parts, true);
            break;
        case 8:
        case 9:
        case 10:
        case 11:
            white();
            ApplyRow(row);
            Restyle(kRestyledParts[block - 8], true);
            break;
        case 12:
            secondLevel = QelData(0.0);
            ApplyRow(row);
            if (Is(textureNumber, kBlock12Texture) && Is(homeModel, 2))
                textureNumber = QelData(static_cast<double>(kBlock12TextureModel2));
            Restyle(kBlock12MainParts, true);
            secondLevel = QelData(0.0);
            if (Is(mainRed, kGrey.r) && Is(mainGreen, kGrey.g) && Is(mainBlue, kGrey.b)) {
                mainRed = QelData(kBlock12Warm.r);
                mainGreen = QelData(kBlock12Warm.g);
                mainBlue = QelData(kBlock12Warm.b);
            }
            Restyle(kBlock12WarmParts, false);
            break;
        default: break;  // block 13 (the model) and any other number
    }
}

// The current choice of displayBlock shown on the home object; the block's particle effect
// bursts in place of the one shown last, for two seconds.
bool C::AffichBloc(_UNIPARAM*) {
    if (!surface) return false;
    indexBlock = displayBlock;
    CalculIndexObjet(nullptr);
    blockFirstIndex = firstIndex;
    Take(blockChoices, displayBlock, blockChoice);
    objectIndex = blockFirstIndex + blockChoice - QelData(1.0);
    secondLevel = thirdOn = QelData(0.0);
    StyleBlock(qel::Case(displayBlock), qel::Case(blockChoice));
    qel::shared::StartBurst(*this, blockParticles, displayBlock, activeParticles, kFinParticle, kBurstMs);
    return true;
}

// The three colours of part partIndex of the home object: the main one (its fourth value 0 for
// block 7's choices 12 and from 15 on, 1 for block 7's others, empty elsewhere), the second with
// its level when it has one, the third when it is on; a colour not in use goes as zeros.
bool C::ChangeCouleur(_UNIPARAM*) {
    if (!surface) return false;
    QelData fourth;
    if (Is(displayBlock, 7))
        fourth = QelData(Is(blockChoice, 12) || blockChoice > QelData(14.0) ? 0.0 : 1.0);
    SendColour(homeObject, partIndex, kMainKind, mainRed, mainGreen, mainBlue, fourth);
    const QelData zero(0.0);
    if (secondLevel > zero)
        SendColour(homeObject, partIndex, kSecondKind, secondRed, secondGreen, secondBlue, secondLevel);
    else
        SendColour(homeObject, partIndex, kSecondKind, zero, zero, zero, zero);
    if (thirdOn > zero)
        SendColour(homeObject, partIndex, kThirdKind, thirdRed, thirdGreen, thirdBlue, zero);
    else
        SendColour(homeObject, partIndex, kThirdKind, zero, zero, zero, zero);
    return true;
}

bool C::ChangeMatiere(_UNIPARAM*) {
    if (!surface) return false;
    Take(textures, textureNumber, texture);
    lpi(CHANGETEXTURE, homeObject, 0, partIndex, 0, textureOption, texture);
    return true;
}

// ---------------------------------------------------------------- the next choice

// A click on a block button: a click sound and one of four choice sounds drawn at random, the
// button's press, then the block's next choice the player may take (block 13: the other home
// model) shown.
bool C::AugmenteChoix(_UNIPARAM*) {
    if (!surface) return false;
    lpi(SOUNDSTART2, key(kButtonSound), 50, 50, 80, 0, 0, 150, QelData());
    qel::shared::ChoiceSound(*this, kChoiceSound1, workValue5, workNumber);
    lpi(CHECKPILE, blockButtons, kLookupLength, clickedObject, qel::InOut(blockNumber));
    // An object that is no block button names no block: entry 0 of the block piles would be
    // read and written.
    if (qel::Floor(blockNumber) < 1) return true;
    ScaleButton(clickedObject, blockNumber);
    lpi(STARTANIMSCALE, clickedObject, 0.05, 0.05, 0.05, 0.1, 9, 1, QelData(), QelData());
    if (Is(blockNumber, kModelBlock))
        SwitchModel();
    else
        NextChoice();
    return true;
}

// From the current choice c of a block of n choices whose first f are free, the candidates are
// c + 1, c + 2 ... wrapping from n to 1, at most n of them; the first free or owned one is the
// block's choice (none: the n-th candidate, c itself). The block is shown again in every case,
// with text 39 for a block of fewer than two free choices.
void C::NextChoice() {
    Take(blockChoices, blockNumber, workValue3);
    Take(blockChoiceCounts, blockNumber, workValue2);
    Take(blockFreeCounts, blockNumber, workValue);
    qel::shared::StepToAllowedChoice(*this, kChoiceStep);
    lpi(SETPILEINDEX, qel::InOut(blockChoices), blockNumber, workValue3);
    offBlock = blockNumber;
    EteintBloc(nullptr);
    Take(blockFreeCounts, blockNumber, workValue3);
    if (workValue3 < QelData(2.0))
        lpi(DISPLAYLABEL, 10, qel::NoId(), 39, qel::NoId(), -100, 35, kYellow, 0.5, 0.1, 8, kLabelMs);
    displayBlock = blockNumber;
    AffichBloc(nullptr);
}

// Block 13: the other home model, and every block put away and shown again on it, each with
// its label.
void C::SwitchModel() {
    homeModel = QelData(3.0) - homeModel;
    homeModelIndex = homeModel - QelData(1.0);
    lpi(SETPILEINDEX, qel::InOut(blockChoices), blockNumber, homeModel);
    ShowModel();
    for (redrawBlock = QelData(1.0); redrawBlock < blockCount + QelData(1.0); redrawBlock = redrawBlock + QelData(1.0)) {
        offBlock = redrawBlock;
        EteintBloc(nullptr);
        lpi(DISPLAYLABEL, 9, qel::NoId(), QelData(25.0) + redrawBlock, qel::NoId(), -100, 35, kYellow, 0.5, 0.8, 8,
            kLabelMs);
        displayBlock = redrawBlock;
        AffichBloc(nullptr);
    }
}
