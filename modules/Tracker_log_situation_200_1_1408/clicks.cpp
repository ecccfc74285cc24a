// The click dispatcher of the twelve controls: the wall buttons of the five stations, the
// mill wheel, the five diamonds and the griffon, with the diamond-5 shot and the room's solving.
#include "Tracker_log_situation_200_1_1408.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1408;
using namespace qel::aid;
using namespace qel::lpi;
using namespace room1408;

// The clicked object's place among the room's objects selects its branch; an object outside
// the first twelve places takes none.
bool C::ClicObjet(_UNIPARAM*) {
    if (!surface) return false;
    objet = qel::ByValue(objetClique);
    indexClic = QelData(-1.0);
    lpi(CHECKPILE, pileObjets, kLookupLength, objet, qel::InOut(indexClic));
    switch (qel::Case(indexClic)) {
        case kStation1Control: StationControl(kStation1); break;
        case kStation75Control: Station75Control(); break;
        case kStation89Control: StationControl(kStation89); break;
        case kStation97Control: StationControl(kStation97); break;
        case kStation105Control: StationControl(kStation105); break;
        case kMillControl: MillWheel(); break;
        case kDiamond1Control:
        case kDiamond1Control + 1:
        case kDiamond1Control + 2:
        case kDiamond1Control + 3:
        case kDiamond5Control: TurnDiamond(kDiamonds[qel::Case(indexClic) - kDiamond1Control]); break;
        case kGriffonControl: Griffon(); break;
        default: break;
    }
    return true;
}

// One press at a time for all five buttons: a press that finds another running moves no
// button, and `objet` keeps the clicked control.
void C::PressButton(int32_t button, bool withClickSound) {
    if (!Is(boutonEnfonce, 0)) return;
    if (withClickSound) Play(kClickSound);
    boutonEnfonce = QelData(1.0);
    Take(objet, button);
    Translate(objet, 0, 0, 7, kQuickTurnSeconds, kPressMove, kfinAnimBouton);
}

// A diamond station's control: while shutter 75 is closed and neither the station nor any
// diamond moves, the shutter opens, or closes with its holder and diamond put back at once and
// the diamond turned back to -180 (whose end switches the station's beam off).
void C::StationControl(const Station& s) {
    PressButton(s.button, s.quietControl);
    if (!Is(etatVolet75, 0)) {
        if (!s.quietControl) Play(kRefusalSound);
        return;
    }
    if (!s.quietControl) Play(kClickSound);
    Take(objet, s.shutter);
    if (!Is(this->*s.busy, 0) || !Is(diamantEnMouvement, 0)) return;
    this->*s.busy = QelData(1.0);
    Play(kMotorSound);
    lpi(GETDISTANCE2D, joueur, objet, qel::InOut(nombreTemp));
    if (nombreTemp < QelData(kStationReach)) {
        Take(objet2, s.spot);
        lpi(SETPARENT, joueur, objet2);
        lpi(SETPOSITION, joueur, kPositionMode, 0, 0, 0);
    }
    if (Is(this->*s.open, 0)) {
        Rotate(objet, QelData(-kShutterTurn), kShutterSeconds, s.shutterEndKey);
        this->*s.open = QelData(1.0);
        return;
    }
    Rotate(objet, QelData(kShutterTurn), kShutterSeconds, s.shutterEndKey);
    this->*s.open = QelData(0.0);
    Take(objet, s.holder);
    Take(objet2, s.anchor);
    Take(objet3, s.diamond);
    lpi(SETPARENT, objet, objet2);
    lpi(SETPOSITION, objet, kPositionMode, 0, 0, 0);
    lpi(SETPARENT, objet3, objet);
    lpi(SETPOSITION, objet3, kPositionMode, 0, 0, 0);
    Rotate(objet3, QelData(kResetAngle), kQuickTurnSeconds, kLinks[s.own].offKey);
    this->*kLinks[s.own].angle = QelData(kResetAngle);
}

// Station 75, while the four other shutters are closed and it is idle: the shutter opens (the
// plank and the wheel follow it), or the plank comes back, the wheel turns back to 0 and the
// shutter follows the plank.
void C::Station75Control() {
    PressButton(kButton75, false);
    const bool othersClosed =
        Is(etatVolet1, 0) && Is(etatVolet89, 0) && Is(etatVolet97, 0) && Is(etatVolet105, 0);
    if (!othersClosed || !Is(animVolet75, 0)) {
        Play(kRefusalSound);
        return;
    }
    Play(kClickSound);
    animVolet75 = QelData(1.0);
    // Measured to the button when this click pressed it, to the control when a press was running.
    lpi(GETDISTANCE2D, joueur, objet, qel::InOut(nombreTemp));
    if (nombreTemp < QelData(kStation75Reach)) {
        Take(objet2, kSpot75);
        lpi(SETPARENT, joueur, objet2);
        lpi(SETPOSITION, joueur, kPositionMode, 0, 0, 0);
    }
    if (Is(etatVolet75, 0)) {
        Play(kMotorSound);
        Take(objet, kShutter75);
        Rotate(objet, QelData(-kShutterTurn), kShutterSeconds, kfinOuvertureVolet75);
        etatVolet75 = QelData(1.0);
        return;
    }
    Play(kClosingSound);
    Play(kSlideSound);
    Take(objet, kPlank);
    Translate(objet, -220, 0, 83, kShutterSeconds, kLongMove, kfinRentrePlanche);
    Rotate(objet, QelData(kPlankTurn), kShutterSeconds, kNoEndMethod);
    etatVolet75 = QelData(0.0);
    SetRate(kPlankEffect, kShown);
    Take(objet2, kMill);
    nombreTemp = angleMoulin;
    moulinEnRotation = QelData(1.0);
    Rotate(objet2, -nombreTemp, kShutterSeconds, kfinAnimMoulin);
    angleMoulin = angleMoulin - nombreTemp;
}

// A step of 60 degrees; the angle is kept from 0 to 360, 360 itself staying 360.
void C::MillWheel() {
    if (!Is(moulinEnRotation, 0)) return;
    moulinEnRotation = QelData(1.0);
    Play(kTurnSound);
    Take(objet2, kMill);
    Rotate(objet2, QelData(kMillStep), kMillStepSeconds, kfinAnimMoulin);
    angleMoulin = angleMoulin + QelData(kMillStep);
    if (angleMoulin > QelData(360.0)) angleMoulin = angleMoulin - QelData(360.0);
    if (angleMoulin < QelData(0.0)) angleMoulin = angleMoulin + QelData(360.0);
}

// A step of 22.5 degrees, the angle kept below 360. A diamond set at its target passes its
// beam on to the next station when that station's diamond is out (diamond 89: the diamond-5
// shot, diamond 5: the room solved); a diamond turned off its target switches the next beam off.
void C::TurnDiamond(const Diamond& d) {
    if (!Is(diamantEnMouvement, 0)) return;
    if (d.link == kNoLink && !Is(enigmeResolue, 0)) return;
    diamantEnMouvement = QelData(1.0);
    Play(kTurnSound);
    Take(objet2, d.object);
    nombreTemp = QelData(kDiamondStep);
    Rotate(objet2, nombreTemp, kQuickTurnSeconds, d.endKey);
    QelData& angle = this->*d.angle;
    angle = angle + nombreTemp;
    if (angle >= QelData(360.0)) angle = angle - QelData(360.0);
    const bool set = AtAngle(angle, d.target);
    if (d.link == kNoLink) {
        if (set) Solve();
        return;
    }
    const Link& l = kLinks[d.link];
    if (l.next == kNoLink) {  // diamond 89: whether diamond 5 is out is not asked here
        if (set && Is(this->*l.on, 1)) DiamondFiveShot();
        return;
    }
    const Link& next = kLinks[l.next];
    if (set) {
        if (Is(this->*l.on, 1) && Is(this->*l.nextOut, 1)) StartAfter(next.onKey, kLinkMs);
    } else if (Is(this->*next.on, 1)) {
        StartAfter(next.offKey, kLinkMs);
    }
}

void C::Griffon() {
    const Link& g = kLinks[kGriffonLink];
    if (Is(this->*g.on, 0)) {
        StartAfter(g.onKey, kLinkMs);
        Play(kGriffonSound);
    } else {
        StartAfter(g.offKey, kLinkMs);
    }
}

// The camera looks at diamond 5's holder, which comes out 4 s later; the camera comes back 9 s
// after the shot began.
void C::DiamondFiveShot() {
    Take(objet2, kHolder5);
    lpi(SETCAMERA, cameraDiamant5, 0, 0, 0, objet2, 0, 0, 0, 1, 0, 2, 3, 0);
    StartAfter(ksortieDiamant5, kDiamond5OutMs);
    StartAfter(kretourCameraJoueur, kShotReturnMs);
}

// The room is solved: the final object is told (its own change message follows), the final
// shot holds 10 s with the player on its eye, and the final effect comes on.
void C::Solve() {
    enigmeResolue = QelData(1.0);
    qel::SetAttributeOf(surface, objetFinal, AID_3_703, QelData(1.0));
    lpi(SETCAMERA, cameraFinale, 0, 200, 0, objetFinal, 0, 150, 0, 1, 0, 2, 3, 0);
    StartAfter(kretourCameraJoueur, kFinalReturnMs);
    lpi(SETPARENT, joueur, cameraFinale);
    lpi(SETPOSITION, joueur, kPositionMode, 0, 0, 0);
    SetRate(kFinalEffect, kShown);
}

bool C::finAnimBouton(_UNIPARAM*) { return qel::shared::EndFlag(*this, boutonEnfonce); }
