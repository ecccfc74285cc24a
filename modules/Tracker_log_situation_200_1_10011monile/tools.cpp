// The ten tool buttons, the walk buttons, the two mode switches and the grid's mouse callback.
#include "Tracker_log_situation_200_1_10011monile.h"
#include "editor_values.h"

using C = CTracker_log_situation_200_1_10011monile;
using namespace qel::aid;
using namespace qel::lpi;
using namespace editor10011;

namespace {
// Tools 1 to 4: the pan step (x, z) and the recoil made instead when the step is refused.
struct PanStep {
    double dx, dz, recoilX, recoilZ;
};
constexpr PanStep kPanSteps[] = {{700, 0, -100, 0}, {-700, 0, 100, 0}, {0, -700, 0, 100}, {0, 700, 0, -100}};
}  // namespace

bool C::ClicCreer(_UNIPARAM*) {
    if (!surface) return false;
    currentObject = clickedObject;
    pileIndex = QelData(-1.0);
    lpi(CHECKPILE, editButtons, kLookupLength, currentObject, qel::InOut(pileIndex));
    auto pulse = [this] {
        pulseObject = currentObject;
        ScaleObject(nullptr);
    };
    const int32_t tool = qel::Case(pileIndex);
    switch (tool) {
        case 1:
        case 2:
        case 3:
        case 4:
            Pan(tool);
            pulse();
            break;
        case kWalkTool: SwitchMode(true); break;
        case kDeleteTool:
            pulse();
            EffaceObjet(nullptr);
            break;
        case kTurnObjectTool:
            pulse();
            TourneObjet(nullptr);
            break;
        case kTurnLeftTool:
        case kTurnRightTool:
            lpi(HIDE, qel::InOut(selectionMarker));
            pulse();
            lpi(STARTANIMROTATE, cameraPivot, 0, 1, 0, tool == kTurnLeftTool ? 45 : -45, 1, 0.5, 2, 1, QelData(),
                QelData());
            break;
        case kPickUpTool:
            pulse();
            PickUp();
            break;
        default: break;  // not a tool button
    }
    return true;
}

// A pan step is tested from where the pivot stands now, with the probe one step ahead of it;
// a step that would leave the square of +-4000 on x or z recoils instead.
void C::Pan(int32_t tool) {
    const PanStep& s = kPanSteps[tool - 1];
    lpi(SETPARENT, pivotProbe, cameraPivot);
    lpi(SETPOSITION, pivotProbe, kParentOrigin, 0, 0, 0);
    lpi(SETPOSITION, pivotProbe, kOffsetFrame, s.dx, 0, s.dz);
    lpi(GETPOSITION, pivotProbe, kWorldFrame, qel::InOut(workX), qel::InOut(workY), qel::InOut(workZ));
    const QelData low(-kPanBound), high(kPanBound);
    const bool refused = workX < low || workX > high || workZ < low || workZ > high;
    if (refused)
        lpi(STARTANIMTRANSLATE2, cameraPivot, s.recoilX, 0, s.recoilZ, 0.1, 10, 1, qel::InOut(panHandle), QelData());
    else
        lpi(STARTANIMTRANSLATE2, cameraPivot, s.dx, 0, s.dz, 0.4, 2, 1, qel::InOut(panHandle), QelData());
    lpi(HIDE, qel::InOut(selectionMarker));
}

// The selected object leaves the grid and its item becomes the carried one: its category is
// opened first unless it is the open one, then it is deleted (back into the stock), then its
// type is clicked. With no placed object selected there is nothing to pick up.
void C::PickUp() {
    if (!PlacedObjectSelected()) return;
    QelData code;
    squareCodes.PileEntry(qel::Floor(squareIndex), code);
    Decode(code, false);
    if (!(objectCategory == selectedCategory)) {
        categoryButtons.PileEntry(qel::Floor(objectCategory), clickedObject);
        ClicCategorie(nullptr);
    }
    EffaceObjet(nullptr);
    typeButtons.PileEntry(qel::Floor(ItemNumber(objectCategory, objectType)), clickedObject);
    ClicTypeObjet(nullptr);
}

bool C::ClicDeplacer(_UNIPARAM*) {
    if (!surface) return false;
    currentObject = clickedObject;
    pileIndex = QelData(-1.0);
    lpi(CHECKPILE, walkButtons, kLookupLength, currentObject, qel::InOut(pileIndex));
    if (qel::Case(pileIndex) == 1) SwitchMode(false);
    return true;
}

// Both switches run the same steps; walk mode follows the avatar, edit mode looks down from
// the camera pivot.
void C::SwitchMode(bool walk) {
    const QelData one(1.0), zero(0.0), empty;
    const bool editing = sceneMode == QelData(kEditing);
    if (editing) {
        lpi(SETPARENT, localUser, controller);
        lpi(SETPOSITION, localUser, kParentOrigin, 0, 0, 0);
    }
    StopTurning();
    const QelData mode = walk ? one : zero;
    walkMode = mode;
    qel::SetAttributeOf(surface, walkModeTarget, AID_3_595, mode);
    qel::SetAttributeOf(surface, modePartner, AID_3_94, mode);
    if (walk) {
        lpi(HIDE, qel::InOut(editModeItem1));
        lpi(HIDE, qel::InOut(selectionMarker));
        lpi(SHOW, qel::InOut(walkModeItem1));
        lpi(HIDE, qel::InOut(editModeItem2));
        lpi(SHOW, qel::InOut(walkModeItem2));
    } else {
        lpi(HIDE, qel::InOut(walkModeItem1));
        lpi(SHOW, qel::InOut(editModeItem1));
        lpi(HIDE, qel::InOut(selectionMarker));
        lpi(HIDE, qel::InOut(walkModeItem2));
        lpi(SHOW, qel::InOut(editModeItem2));
    }
    if (backdropState == one) {
        lpi(STARTANIMTRANSLATE2, catalogueBackdrop, 0, -kBackdropDrop, 0, 0, 1, 1, empty, empty);
        backdropState = QelData(-1.0);
    }
    if (lightState > zero) {
        const QelData phase(walk ? kWalkPhase : kEditPhase);
        qel::SetAttributeOf(surface, controller, AID_TRACKER_SIGNAL, phase);
        lightState = phase;
    }
    StartOwn(kGestionLight, kLightAfterSwitchMs);
    if (cameraSet == one) {
        lpi(SETCAMERA, empty, 0, 0, 0, empty, 0, 0, 0, 0, 0, 2, 0, 0);
        cameraSet = zero;
    }
    cameraSet = one;
    if (walk)
        lpi(SETCAMERA, localUser, 0, 130, -250, localUser, 0, 140, 1000, 0.5, 0, 1, 0.5, 0);
    else
        lpi(SETCAMERA, cameraPivot, 0, 0, 0, cameraPivot, 0, -1000, 1000, 0.1, 0, 2, 0.5, 0);
    selectedCategory = selectedType = zero;
    EteintNbObj(nullptr);
    if (walk || editing) {
        WalkPile(categoryButtons, pileIndex, 1, [&] {
            if (!currentObject.IsObject()) return;
            if (walk)
                lpi(HIDE, qel::InOut(currentObject));
            else
                lpi(SHOW, qel::InOut(currentObject));
        });
    }
    WalkPile(typeButtons, pileIndex, 1, [&] {
        if (currentObject.IsObject()) lpi(HIDE, qel::InOut(currentObject));
    });
}

// Edit mode only, and not while a placed object turns: a click goes to the square click with
// the tile found under the pointer (or NO_TILE), a move rests the last hovered tile and lights
// the new one.
bool C::CallBackSouris(_UNIPARAM*) {
    if (!surface) return false;
    if (!(walkMode == QelData(0.0))) return true;
    if (!(turning == QelData(0.0))) return true;
    foundTile = QelData(NO_TILE);
    lpi(ITER, clickedObject, key(kLookForCarre));
    if (clickEvent == QelData(0.0)) {
        clickedObject = foundTile;
        CarreClic(nullptr);
        return true;
    }
    if (hoveredTile.IsObject()) {
        clickedObject = hoveredTile;
        CarreHide(nullptr);
    }
    if (foundTile.IsObject()) {
        hoveredTile = foundTile;
        clickedObject = foundTile;
        CarreShow(nullptr);
    }
    return true;
}
