// Gangway 1 coming out, opening, closing and going in; gangway 11 opening and closing; the ends
// of the gangways', the grid's and the groups' movements and of the shower; the camera shots
// that follow them and the camera's return.
#include "Tracker_log_situation_200_1_1310.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1310;
using namespace qel::lpi;
using namespace room1310;

// ---------------------------------------------------------------- gangway 1

bool C::sortiePasserelle_1(_UNIPARAM*) {
    // Coming out is the first of three steps, each started by the end key of the move before it:
    // section 17 slides, ouvrePasserelle_1 turns the sections, finMouvementPasserelle_1 frees the
    // lever.
    if (!surface) return false;
    StopOwn(ksortiePasserelle_1);
    Play(kMachinery1);
    Take(objet, kObject63);
    Translate(objet, 0, -200, 0, 5, kLongMove, kNoEndMethod);
    Take(objet, kSection17);
    // Only this slide carries an end key. Object 63 is done after 5 and section 17 after 10, so
    // the turns begin once the base is fully out.
    Translate(objet, 0, 1500, 0, 10, kLongMove, kouvrePasserelle_1);
    return true;
}

bool C::ouvrePasserelle_1(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kouvrePasserelle_1);
    Loop(kGangwaySound);
    Play(kTurning);
    // The four turns start together and last 10 each. Only the row of section 17 has an end key,
    // so finMouvementPasserelle_1 runs once for the whole opening.
    for (const SectionTurn& t : kGangway1Opens) {
        Take(objet, t.section);
        Rotate(objet, 1, 0, 0, t.angle, t.seconds, 1, 1, t.endKey);
    }
    return true;
}

// Silent while the room prepares: the load closes it.
bool C::fermePasserelle_1(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfermePasserelle_1);
    // Only the sounds depend on the preparation; the moves below run in both cases.
    if (Is(preparationFinie, 1)) {
        Loop(kGangwaySound);
        Play(kTurning);
    }
    Take(objet, kObject63);
    Translate(objet, 0, 200, 0, 5, kLongMove, kNoEndMethod);
    // Each angle is the opposite of the one in kGangway1Opens: section 20 turns -180 then 180,
    // section 17 turns 80 then -80. A change in one table needs the matching change in the other,
    // or the sections do not fold back.
    for (const SectionTurn& t : kGangway1Closes) {
        Take(objet, t.section);
        Rotate(objet, 1, 0, 0, t.angle, t.seconds, 1, 1, t.endKey);
    }
    return true;
}

bool C::rentrePasserelle_1(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(krentrePasserelle_1);
    if (Is(preparationFinie, 1)) Play(kMachinery1);
    Take(objet, kSection17);
    // -1500 undoes the slide of sortiePasserelle_1. Neither the closing nor this method touches
    // mouvementPasserelle1, so the lever stays busy until this slide ends.
    Translate(objet, 0, -1500, 0, 10, kLongMove, kfinMouvementPasserelle_1);
    return true;
}

// The end of the opening and of the going in: the lever is free, and section 17 moves aside.
bool C::finMouvementPasserelle_1(_UNIPARAM*) {
    if (!surface) return false;
    mouvementPasserelle1 = QelData(0.0);
    Take(objet, kSection17);
    Translate(objet, 10, 0, 0, 10, kShortMove, kNoEndMethod);
    return true;
}

// ---------------------------------------------------------------- gangway 11

bool C::ouvrePasserelle_11(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kouvrePasserelle_11);
    Loop(kGangway11Sound);
    Play(kMachinery);
    // The times differ here: sections 29 and 27 take 10, the others 7. The end key sits on a row
    // of 10, so the flag is not cleared while a slower section still turns.
    for (const SectionTurn& t : kGangway11Opens) {
        Take(objet, t.section);
        Rotate(objet, 0, 1, 0, t.angle, t.seconds, 2, 1, t.endKey);
    }
    Take(objet, kObject78);
    Translate(objet, 0, -2000, 0, 1, kShortMove, kNoEndMethod);
    return true;
}

bool C::fermePasserelle_11(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfermePasserelle_11);
    if (Is(preparationFinie, 1)) {
        Loop(kGangway11Sound);
        Play(kMachinery);
    }
    for (const SectionTurn& t : kGangway11Closes) {
        Take(objet, t.section);
        Rotate(objet, 0, 1, 0, t.angle, t.seconds, 2, 1, t.endKey);
    }
    // 2000 brings object 78 back from the -2000 of the opening.
    Take(objet, kObject78);
    Translate(objet, 0, 2000, 0, 1, kShortMove, kNoEndMethod);
    return true;
}

// ---------------------------------------------------------------- ends of movements

bool C::finMouvementPasserelle_11(_UNIPARAM*) { return qel::shared::EndFlag(*this, mouvementPasserelle11); }
bool C::finMouvementGrilleDavudevo(_UNIPARAM*) { return qel::shared::EndFlag(*this, mouvementGrilleDavudevo); }
// The key of each group method is the endKey of a row in kGroupLevers, so the flag cleared here
// must be that row's busy flag; with another one the lever would stay locked after its move.
bool C::finMouvementPass_21_22_23(_UNIPARAM*) { return qel::shared::EndFlag(*this, mouvementPass21); }
bool C::finMouvementPass_24_25_26(_UNIPARAM*) { return qel::shared::EndFlag(*this, mouvementPass24); }
bool C::finMouvementPass_27_28(_UNIPARAM*) { return qel::shared::EndFlag(*this, mouvementPass27); }

// The water stops and the shower answers again; the flies' effects stop only once they left.
bool C::finDouche(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kfinDouche);
    Take(objet, kShowerPart3);
    // 20 undoes the -20 turn that the click gave this part.
    Rotate(objet, 0, 0, 1, 20, 4, 2, 1, kNoEndMethod);
    SetRate(objet2, kShowerWater, 0);
    mouvementDouche = QelData(0.0);
    // The water has its own handle, so this stop leaves the looped sound alone.
    lpi(SOUNDSTOP, qel::InOut(refSonDouche));
    if (Is(mouchesActives, 0)) {
        SetRate(objet3, kFlies2, 0);
        SetRate(objet3, kFlies1, 0);
    }
    return true;
}

// ---------------------------------------------------------------- camera shots

bool C::TakeRoomShot(const Shot& s) {
    return qel::shared::TakeShot(
        *this, kShots, s.ownKey, s.nextKey,
        [this, &s] {
            // A hold of 0 keeps what the caller put in dureePlan. Any other hold overwrites it:
            // the grid's film shot lasts 11000 even when its first shot was held 2000.
            if (s.ownHoldMs > 0) dureePlan = QelData(s.ownHoldMs);
            Take(oeilCamera, s.eye);
            // kThePlayer is -1 and no entry of pileObjets, so it must be sorted out before Take
            // looks the target up.
            if (s.target == kThePlayer)
                cibleCamera = joueur;
            else
                Take(cibleCamera, s.target);
        },
        s.targetOffset, s.settings);
}

bool C::filmeRadeau(_UNIPARAM*) { return TakeRoomShot(kRaftShot); }
// The nextKey of a first shot is the film shot, whose own nextKey is the camera's return.
bool C::travellingGrilleDavudevo(_UNIPARAM*) { return TakeRoomShot(kGridFirstShot); }
bool C::filmeGrilleDavudevo(_UNIPARAM*) { return TakeRoomShot(kGridFilmShot); }
bool C::filmeDouche(_UNIPARAM*) { return TakeRoomShot(kShowerShot); }
bool C::travellingPasserelle_1(_UNIPARAM*) { return TakeRoomShot(kGangway1FirstShot); }
bool C::filmePasserelle_1(_UNIPARAM*) { return TakeRoomShot(kGangway1FilmShot); }
bool C::filmePasserelle_11(_UNIPARAM*) { return TakeRoomShot(kGangway11Shot); }
bool C::travellingPass_21_22_23(_UNIPARAM*) { return TakeRoomShot(kGroupShots[0][0]); }
bool C::filmePass_21_22_23(_UNIPARAM*) { return TakeRoomShot(kGroupShots[0][1]); }
bool C::travellingPass_24_25_26(_UNIPARAM*) { return TakeRoomShot(kGroupShots[1][0]); }
bool C::filmePass_24_25_26(_UNIPARAM*) { return TakeRoomShot(kGroupShots[1][1]); }
bool C::travellingPass_27_28(_UNIPARAM*) { return TakeRoomShot(kGroupShots[2][0]); }
bool C::filmePass_27_28(_UNIPARAM*) { return TakeRoomShot(kGroupShots[2][1]); }

// Once per shot counted since the camera last came back.
bool C::retourCameraJoueur(_UNIPARAM*) { return qel::shared::ReturnCamera(*this, kShots); }
