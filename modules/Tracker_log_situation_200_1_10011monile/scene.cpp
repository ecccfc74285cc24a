// The scene start in its two steps (OnLoad on activation, OnLoadSuite once the page's settings
// are in) and the page's requests through the trigger attributes.
#include "Tracker_log_situation_200_1_10011monile.h"
#include "editor_values.h"

using C = CTracker_log_situation_200_1_10011monile;
using namespace qel::aid;
using namespace qel::lpi;
using namespace editor10011;

// Brings the scene up in two stages, then serves the page, which fills a pile and sets its trigger
// to 1. Activation wires the tool and walk buttons and, on the first pass, starts music and
// shadows and puts a player in walk mode. The grid waits until the value-change handler sees the
// settings trigger and runs the second stage, which branches on the scene mode. Layout and stock
// requests are copied entry by entry into the editor's own piles.
bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    QelData user;
    lpi(GETUSERSID, qel::InOut(user));
    localUser = user;
    qel::SetAttributeOf(surface, localUser, AID_CONTROLLER, controller);
    lpi(SETFRICTION, localUser, -3, 0, 0, 0);
    StartOwn(kGestionBruit, kFirstNoiseMs);
    WalkPile(editButtons, pileIndex, 1, [&] { RegisterClick(currentObject, kClicCreer); });
    WalkPile(walkButtons, pileIndex, 1, [&] { RegisterClick(currentObject, kClicDeplacer); });
    // Later activations register the buttons again for the current user but stop here, so the
    // music, the shadow setup and the walk mode are started once.
    if (!(firstLoadDone == QelData(0.0))) return true;
    firstLoadDone = QelData(1.0);
    lpi(SOUNDSTART2, key(kFirstTrack), 50, 50, 100, 0, 0, 0, qel::InOut(musicHandle));
    StartOwn(kGestionMusiqueAmbiance, kFirstMusicChangeMs);
    lpi(SHOW3DLABELS, 1, 1);
    lpi(SHOW3DLABELS, 0, 1);
    lpi(SETSHADOWLIGHTS, shadowLights1, shadowLights2);
    lpi(SETSHADOWCASTER, localUser, 4);
    QelData isPlayer;
    lpi(ISPLAYER, localUser, qel::InOut(isPlayer));
    workX = isPlayer;
    if (workX == QelData(1.0)) {
        // The player starts in walk mode, as if tool button 5 had been clicked.
        editButtons.PileEntry(kWalkTool, clickedObject);
        // Called directly instead of through a click, so clickedObject has to be filled before
        // this line.
        ClicCreer(nullptr);
        Page(LOGTOASP_FIRST_START, kSceneLoaded);
    }
    return true;
}

// The mode splits the work: the save, category and type clicks are registered only when editing,
// the grid is built unless the mode is kNoGrid, and the catalogue is hidden unless editing. A mode
// that is neither of the two gets the grid without the controls.
bool C::OnLoadSuite(_UNIPARAM*) {
    if (!surface) return false;
    settingsIn.PileEntry(3, sceneMode);
    const bool editing = sceneMode == QelData(kEditing);
    if (editing) {
        // Starts at entry 2 because entry 1 is the save button, which gets a click registration
        // below instead of a watch.
        WalkPile(clickablePile, pileIndex, 2, [&] { lpi(WATCH, localUser, currentObject, 0, -1, 1); });
        clickablePile.PileEntry(1, currentObject);
        RegisterClick(currentObject, kQuestionEnregistrer);
        WalkPile(categoryButtons, pileIndex, 1, [&] {
            if (currentObject.IsObject()) RegisterClick(currentObject, kClicCategorie);
        });
        WalkPile(typeButtons, pileIndex, 1, [&] {
            if (currentObject.IsObject()) RegisterClick(currentObject, kClicTypeObjet);
        });
    }
    if (!(sceneMode == QelData(kNoGrid))) {
        Page(LOGTOASP_PROGRESS, kSceneLoaded);
        // The count is taken once, before the loop appends to the same pile, so the growing pile
        // does not move the loop's end. It also sets how many entries the two other piles gain.
        PileSize(squareCodes);
        for (loopIndex = QelData(1.0); loopIndex < pileCount + QelData(1.0); loopIndex = loopIndex + QelData(1.0)) {
            // Extended behind what they hold: a layout already in entries 1 to 625 stays there.
            squareCodes.PileAppend(QelData(0.0));
            squareTiles.PileAppend(QelData(0.0));
            squareObjects.PileAppend(QelData(0.0));
        }
        if (editing) lpi(CALLBACKONEVENT2, 50, key(kCallBackSouris), qel::Aid(AID_CLICK), qel::Aid(AID_CLICK_2));
        const QelData one(1.0);
        for (pileIndex = one; pileIndex < gridSize + one; pileIndex = pileIndex + one) {
            for (innerIndex = one; innerIndex < gridSize + one; innerIndex = innerIndex + one) {
                lpi(CREATE2, key(kSquareTemplate), squareParent, 1, 1, qel::InOut(currentObject));
                lpi(SHOW, qel::InOut(currentObject));
                // Squares are numbered row by row from 1: with a grid size of 25, row 2 and column
                // 3 give (2 - 1) * 25 + 3 = 28.
                const QelData square = (pileIndex - one) * gridSize + innerIndex;
                lpi(SETPILEINDEX, qel::InOut(squareObjects), square, currentObject);
                // Reset for each square, so that one where the search finds no tile does not
                // inherit its predecessor's.
                foundTile = QelData(NO_TILE);
                lpi(ITER, currentObject, key(kLookForCarre));
                lpi(SETPILEINDEX, qel::InOut(squareTiles), square, foundTile);
                workY = QelData(kSquareSpacing) * (pileIndex - one);
                workZ = QelData(kSquareSpacing) * (innerIndex - one);
                lpi(SETPOSITION, currentObject, kOffsetFrame, 0, workY, workZ);
            }
        }
    }
    if (!editing) {
        lpi(HIDE, qel::InOut(modePartner));
        lpi(HIDE, qel::InOut(selectionMarker));
        lpi(HIDE, qel::InOut(catalogueBackdrop));
        clickablePile.PileEntry(1, currentObject);
        lpi(HIDE, qel::InOut(currentObject));
        WalkPile(categoryButtons, pileIndex, 1, [&] { lpi(HIDE, qel::InOut(currentObject)); });
    }
    return true;
}

// Every change message examines the five triggers in order and handles each one that is set;
// the resets are plain assignments and post nothing.
bool C::OnValueChanged(_UNIPARAM*) {
    if (!surface) return false;
    const QelData one(1.0), handled(-1.0);
    if (relaySignal == one) {
        // Each trigger is cleared before its work, so a change message handled meanwhile would no
        // longer find it at 1.
        relaySignal = handled;
        Page(LOGTOASP_PROGRESS, kRelayHandled);
        if (sceneMode == QelData(kEditing)) {
            // The pile goes to the target before the 1 that announces it, the order the page
            // itself follows.
            qel::SetAttributeOf(surface, relayTarget, AID_4_30, relayPile);
            qel::SetAttributeOf(surface, relayTarget, AID_3_30, one);
        }
        qel::SetAttributeOf(surface, modePartner, AID_3_94, QelData(kRelayArrived));
        relayPile.PileEntry(2, workX);
        if (workX > one && sceneMode == QelData(kEditing)) {
            lpi(SHOW, qel::InOut(relayIndicator));
        } else {
            // Hidden and moved away; showing it later does not move it back.
            lpi(HIDE, qel::InOut(relayIndicator));
            lpi(GETPOSITION, relayIndicator, kOffsetFrame, qel::InOut(workX), qel::InOut(workY), qel::InOut(workZ));
            lpi(SETPOSITION, relayIndicator, kOffsetFrame, workX, workY + QelData(10000.0), workZ);
        }
    }
    if (layoutSignal == one) {
        layoutSignal = handled;
        layoutIn.PileEntry(1, workX);
        // The marker in entry 1 replaces a whole layout. The default table writes only the squares
        // it lists, so square 1, for example, keeps what it holds.
        if (workX == QelData(USE_DEFAULT_MARKER)) {
            WriteDefaultLayout();
        } else {
            // Copied as it comes, cover entries and reserved squares included.
            PileSize(squareCodes);
            // The bound is the size of squareCodes, so entries of a longer incoming layout are not
            // copied.
            for (loopIndex = one; loopIndex < pileCount + one; loopIndex = loopIndex + one) {
                layoutIn.PileEntry(qel::Floor(loopIndex), workX);
                lpi(SETPILEINDEX, qel::InOut(squareCodes), loopIndex, workX);
            }
        }
        // Scoring reads sceneMode as earlier settings left it; a settings trigger set in the same
        // pass is handled further down.
        AffichObjetsPoses(nullptr);
        lightState = QelData(kPhaseAfterLayout);
        GestionLight(nullptr);
        Page(LOGTOASP_LAYOUT_RECEIVED, kLayoutShown);
    }
    if (stockSignal == one) {
        stockSignal = handled;
        stockIn.PileEntry(1, workX);
        if (workX == QelData(USE_DEFAULT_MARKER)) {
            WriteDefaultStock();
        } else {
            PileSize(catalogueStock);
            for (loopIndex = one; loopIndex < pileCount + one; loopIndex = loopIndex + one) {
                stockIn.PileEntry(qel::Floor(loopIndex), workX);
                lpi(SETPILEINDEX, qel::InOut(catalogueStock), loopIndex, workX);
            }
        }
    }
    if (settingsSignal == one) {
        settingsIn.PileEntry(1, settingsFirst);
        settingsIn.PileEntry(3, sceneMode);
        settingsSignal = handled;
        OnLoadSuite(nullptr);
    }
    // Zero is a request of its own (resume the music), so the idle value has to lie below it;
    // other values above idle stop the music.
    if (trackerSignal > QelData(kSignalIdle)) {
        if (trackerSignal == QelData(0.0)) {
            StartOwn(kGestionMusiqueAmbiance, MUSIC_RESTART_DELAY);
            lightState = QelData(kPhaseAfterSignal);
            GestionLight(nullptr);
        } else {
            // The timer is stopped along with the sound, since a pending music change could
            // otherwise start a track again.
            StopOwn(kGestionMusiqueAmbiance);
            lpi(SOUNDSTOP, qel::InOut(musicHandle));
        }
        trackerSignal = QelData(kSignalIdle);
    }
    return true;
}
