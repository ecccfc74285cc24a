// The Davudevo show: the film, the troupe coming out and fading away in an endless loop, the
// eight figures of its dance, and the Rot and Pet clicks with their window.
#include "Tracker_log_situation_200_1_1208.h"
#include "room_camera_shots.h"
#include "room_timed_ends.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1208;
using namespace qel::aid;
using namespace qel::lpi;
using namespace room1208;

// One shot from the film post at the post itself; the camera comes back 22 s later.
bool C::filmeDavudevo(_UNIPARAM*) {
    return qel::shared::TakeShot(
        *this, kFilm, kfilmeDavudevo, kFilm.returnKey, [this] { Take(filmAnchor, kFilmPost); }, kFilmTargetOffset);
}

bool C::retourCameraJoueur(_UNIPARAM*) { return qel::shared::ReturnCamera(*this, kFilm); }

// FXSHOWHIDE of the six dancers as last fetched, over one second.
void C::ShowTroupe(double shown) {
    for (QelData C::*dancer : kDancerMembers) lpi(FXSHOWHIDE, this->*dancer, shown, 100, 200, 200, 1000, QelData(), QelData());
}

bool C::ApparitionDavudevo(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kApparitionDavudevo);
    ShowTroupe(1);
    lpi(SOUNDSTART2, key(kDavudevoSound), 40, 50, 100, 0, 0, 0, qel::InOut(soundHandle));
    StartAfter(kdanseDavudevoSequ_1, kFirstFigureMs);
    return true;
}

bool C::DisparitionDavudevo(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(kDisparitionDavudevo);
    ShowTroupe(0);
    StartAfter(kApparitionDavudevo, kBackAfterFadeMs);
    return true;
}

bool C::finDanseDavudevo(_UNIPARAM*) { return qel::shared::EndFlag(*this, danceFlag); }

// Every figure tells all six dancers its number before any turn or sound of its own; the even
// figures give each dancer a half turn, the fifth plays the troupe's sound and brings the star
// out for nine seconds. The first fetches the dancers afresh.
bool C::Dance(const Figure& f) {
    if (!surface) return false;
    StopOwn(f.ownKey);
    if (f.number == 1)
        for (int32_t k = 0; k < kDancers; ++k) Take(this->*kDancerMembers[k], kFirstDancer + k);
    for (QelData C::*dancer : kDancerMembers)
        qel::SetAttributeOf(surface, this->*dancer, AID_3_703, QelData(static_cast<double>(f.number)));
    if (f.number % 2 == 0)
        for (QelData C::*dancer : kDancerMembers)
            lpi(STARTANIMROTATE, this->*dancer, 0, 1, 0, kHalfTurn, 1, danceTurnDuration, 2, 1, qel::InOut(animHandle),
                QelData());
    if (f.number == 5) {
        lpi(SOUNDSTART2, key(kDavudevoSound), 40, 50, 100, 0, 0, 0, qel::InOut(soundHandle));
        StartAfter(kApparitionEtoile, kStarOutMs);
        StartAfter(kDisparitionEtoile, kStarAwayMs);
    }
    StartAfter(f.nextKey, f.nextMs);
    return true;
}

bool C::danseDavudevoSequ_1(_UNIPARAM*) { return Dance(kFigures[0]); }
bool C::danseDavudevoSequ_2(_UNIPARAM*) { return Dance(kFigures[1]); }
bool C::danseDavudevoSequ_3(_UNIPARAM*) { return Dance(kFigures[2]); }
bool C::danseDavudevoSequ_4(_UNIPARAM*) { return Dance(kFigures[3]); }
bool C::danseDavudevoSequ_5(_UNIPARAM*) { return Dance(kFigures[4]); }
bool C::danseDavudevoSequ_6(_UNIPARAM*) { return Dance(kFigures[5]); }
bool C::danseDavudevoSequ_7(_UNIPARAM*) { return Dance(kFigures[6]); }
bool C::danseDavudevoSequ_8(_UNIPARAM*) { return Dance(kFigures[7]); }

// A click on a Davudevo: its kind, then its sound.
bool C::ClicDavudevoRot(_UNIPARAM*) {
    if (!surface) return false;
    davudevoClick = QelData(kRot);
    lpi(SOUNDSTART2, key(kRotSound), 50, 50, 100, 0, 0, 0, QelData());
    return true;
}

bool C::ClicDavudevoPet(_UNIPARAM*) {
    if (!surface) return false;
    davudevoClick = QelData(kPet);
    lpi(SOUNDSTART2, key(kPetSound), 50, 50, 100, 0, 0, 0, QelData());
    return true;
}

// The window of the last nine kinds slides by one and takes the last click's; Rot, Rot, Rot,
// Pet, Pet, Pet, Rot, Rot, Rot solves it, for good.
bool C::TestSequenceDavudevo(_UNIPARAM*) {
    if (!surface) return false;
    for (size_t k = 0; k + 1 < kDavudevoClicks.size(); ++k) this->*kDavudevoClicks[k] = this->*kDavudevoClicks[k + 1];
    this->*kDavudevoClicks.back() = davudevoClick;
    for (size_t k = 0; k < kDavudevoClicks.size(); ++k)
        if (!(this->*kDavudevoClicks[k] == QelData(kDavudevoPattern[k]))) return true;
    davudevoSolved = QelData(1.0);
    return true;
}
