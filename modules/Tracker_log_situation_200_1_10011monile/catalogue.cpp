// The catalogue: showing one item on its square, the category and type clicks, and the stock
// numbers of the open category.
#include "Tracker_log_situation_200_1_10011monile.h"
#include "editor_values.h"

using C = CTracker_log_situation_200_1_10011monile;
using namespace qel::lpi;
using namespace editor10011;

// Creates item (objectCategory, objectType) on square squareIndex, turned by its quarter turns,
// and attaches it to the square's tile and then to the square object. Every call counts as a
// change of the layout, also for an item outside the catalogue, which creates nothing.
bool C::AffichObjet(_UNIPARAM*) {
    if (!surface) return false;
    layoutChanged = QelData(1.0);
    const int32_t category = qel::Case(objectCategory), type = qel::Case(objectType);
    if (category < 1 || category > kCategories || type < 1 || type > kTypes) return true;
    const QelData one(1.0), spacing(kSquareSpacing);
    lpi(CREATE2, key(kFirstTemplate - 11 + 10 * category + type), placementRoot, 1, 1, qel::InOut(currentObject));
    lpi(SHOW, qel::InOut(currentObject));
    lpi(SETPESANT, currentObject, 0);
    lpi(SETPOSITION, currentObject, kOffsetFrame, (one - objectColumn) * spacing, objectLevel * QelData(kLevelHeight),
        (objectRow - one) * spacing);
    lpi(STARTANIMROTATE, currentObject, 0, 1, 0, objectQuarterTurns * QelData(90.0), 1, 0, 1, 1, QelData(), QelData());
    squareTiles.PileEntry(qel::Floor(squareIndex), gridPart);
    lpi(SETPARENT, currentObject, gridPart);
    squareObjects.PileEntry(qel::Floor(squareIndex), objectSquare);
    lpi(SETPARENT, currentObject, objectSquare);
    return true;
}

// Opens the clicked category (its ten type buttons shown, every other one hidden) or closes it
// when it is the open one; any selection and its quarter turns are dropped.
bool C::ClicCategorie(_UNIPARAM*) {
    if (!surface) return false;
    const QelData one(1.0);
    currentObject = clickedObject;
    pulseObject = currentObject;
    ScaleObject(nullptr);
    StopTurning();
    clickSound = QelData(1.0);
    SonClic(nullptr);
    selectedType = selectedQuarterTurns = QelData(0.0);
    scratchPosition = QelData(-1.0);
    lpi(CHECKPILE, categoryButtons, kLookupLength, currentObject, qel::InOut(scratchPosition));
    categoryClosing = QelData(0.0);
    if (selectedCategory == scratchPosition) {
        selectedCategory = QelData(0.0);
        categoryClosing = one;
        EteintNbObj(nullptr);
        if (backdropState == one) {
            lpi(STARTANIMTRANSLATE2, catalogueBackdrop, 0, -kBackdropDrop, 0, 0, 1, 1, QelData(), QelData());
            backdropState = QelData(-1.0);
        }
    } else {
        selectedCategory = scratchPosition;
        AffichNbObj(nullptr);
        if (backdropState == QelData(-1.0)) {
            lpi(STARTANIMTRANSLATE2, catalogueBackdrop, 0, kBackdropDrop, 0, 0, 1, 1, QelData(), QelData());
            backdropState = one;
        }
    }
    PileSize(typeButtons);
    const QelData first = (scratchPosition - one) * typesPerCategory, last = scratchPosition * typesPerCategory + one;
    for (loopIndex = one; loopIndex < pileCount + one; loopIndex = loopIndex + one) {
        typeButtons.PileEntry(qel::Floor(loopIndex), currentObject);
        if (loopIndex > first && loopIndex < last && categoryClosing == QelData(0.0))
            lpi(SHOW, qel::InOut(currentObject));
        else
            lpi(HIDE, qel::InOut(currentObject));
    }
    lpi(HIDE, qel::InOut(selectionMarker));
    return true;
}

// Selects the clicked type button's item when at least one of it is left: the button turns and
// its number is drawn large; otherwise the out-of-stock notice shows and nothing is selected.
bool C::ClicTypeObjet(_UNIPARAM*) {
    if (!surface) return false;
    currentObject = clickedObject;
    clickSound = QelData(2.0);
    SonClic(nullptr);
    StopTurning();
    scratchPosition = QelData(-1.0);
    lpi(CHECKPILE, typeButtons, kLookupLength, currentObject, qel::InOut(scratchPosition));
    catalogueStock.PileEntry(qel::Floor(scratchPosition), itemStock);
    if (itemStock < QelData(1.0)) {
        selectedType = QelData(0.0);
        OutOfStockLabel();
    } else {
        pulseObject = currentObject;
        ScaleObject(nullptr);
        FloorInto(selectedCategory, scratchPosition / typesPerCategory + QelData(0.99));
        scratchSize = scratchPosition - typesPerCategory * (selectedCategory - QelData(1.0));
        selectedType = scratchSize;
        turningButton = currentObject;
        lpi(STARTANIMROTATE, turningButton, 0, 1, 0, 360, 1, 2, 1, 0, qel::InOut(turningHandle), QelData());
    }
    AffichNbObj(nullptr);
    lpi(HIDE, qel::InOut(selectionMarker));
    return true;
}

// The stock numbers of the open category's offered items, the selected one large and green,
// an empty stock in its own colour. With no category open there is nothing to write: the reads
// would name entries 0 and below.
bool C::AffichNbObj(_UNIPARAM*) {
    if (!surface) return false;
    if (qel::Floor(selectedCategory) < 1) return true;
    const QelData one(1.0), zero(0.0);
    for (loopIndex = one; loopIndex < typesPerCategory + one; loopIndex = loopIndex + one) {
        const int32_t item = qel::Floor(loopIndex + (selectedCategory - one) * typesPerCategory);
        catalogueSpecs.PileEntry(item, scratchValue);
        if (!(scratchValue > zero)) continue;
        catalogueStock.PileEntry(item, scratchCount);
        const bool selected = loopIndex == selectedType;
        numberColour = QelData(selected ? SELECTED_NUMBER_COLOUR : kPlainNumberColour);
        scratchSize = QelData(selected ? kSelectedNumberSize : kPlainNumberSize);
        if (scratchCount == zero) numberColour = QelData(EMPTY_STOCK_COLOUR);
        numbersShown = one;
        numberPositions.PileEntry(qel::Floor(loopIndex), currentObject);
        lpi(DISPLAYNUMBER, loopIndex, scratchCount, scratchSize, numberColour, currentObject, kNumberY, 8, -1);
    }
    return true;
}

// Writes every label once more with 0 for one millisecond, in the size and colour last used.
bool C::EteintNbObj(_UNIPARAM*) {
    if (!surface) return false;
    if (!(numbersShown == QelData(1.0))) return true;
    const QelData one(1.0);
    for (loopIndex = one; loopIndex < typesPerCategory + one; loopIndex = loopIndex + one) {
        numberPositions.PileEntry(qel::Floor(loopIndex), currentObject);
        lpi(DISPLAYNUMBER, loopIndex, 0, scratchSize, numberColour, currentObject, kNumberY, 8, 1);
    }
    numbersShown = QelData(0.0);
    return true;
}
