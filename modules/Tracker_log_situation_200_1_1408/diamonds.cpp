// The diamonds' movements to their end, diamond 5 coming out, and the mill wheel's turns with
// the ice block that melts the first time the wheel stops at 330 degrees.
#include "Tracker_log_situation_200_1_1408.h"
#include "room_values.h"

using C = CTracker_log_situation_200_1_1408;
using namespace qel::lpi;
using namespace room1408;

// The holder's second phase: (0, 80, -20) after the first phase's (0, 80, -130).
bool C::SecondPhase(const Station& s) {
    if (!surface) return false;
    Take(objet, s.holder);
    Translate(objet, 0, 80, -20, kShutterSeconds, kLongMove, kfinSortieDiamant);
    return true;
}

bool C::phase2SortieDiamant1(_UNIPARAM*) { return SecondPhase(kStation1); }
bool C::phase2SortieDiamant89(_UNIPARAM*) { return SecondPhase(kStation89); }
bool C::phase2SortieDiamant97(_UNIPARAM*) { return SecondPhase(kStation97); }
bool C::phase2SortieDiamant105(_UNIPARAM*) { return SecondPhase(kStation105); }

// A holder out or a diamond's step over: the diamonds are free again.
bool C::finSortieDiamant(_UNIPARAM*) { return qel::shared::EndFlag(*this, diamantEnMouvement); }
bool C::finRotationDiamant1(_UNIPARAM*) { return qel::shared::EndFlag(*this, diamantEnMouvement); }
bool C::finRotationDiamant89(_UNIPARAM*) { return qel::shared::EndFlag(*this, diamantEnMouvement); }
bool C::finRotationDiamant97(_UNIPARAM*) { return qel::shared::EndFlag(*this, diamantEnMouvement); }
bool C::finRotationDiamant105(_UNIPARAM*) { return qel::shared::EndFlag(*this, diamantEnMouvement); }
bool C::finRotationDiamant5(_UNIPARAM*) { return qel::shared::EndFlag(*this, diamantEnMouvement); }

// Each run moves the holder again and shows the glow again: nothing asks whether it is out.
bool C::sortieDiamant5(_UNIPARAM*) {
    if (!surface) return false;
    StopOwn(ksortieDiamant5);
    Play(kSlideSound);
    Take(objet, kHolder5);
    Translate(objet, 0, -320, -200, kShutterSeconds, kLongMove, kNoEndMethod);
    diamantSorti5 = QelData(1.0);
    SetRate(kGlow5, kShown);
    effetDiamant5 = QelData(1.0);
    return true;
}

// At 330 degrees (strictly between 329 and 331) the plank glows; the first such stop starts the
// melting, which runs at most once.
bool C::finAnimMoulin(_UNIPARAM*) {
    if (!surface) return false;
    moulinEnRotation = QelData(0.0);
    if (!(angleMoulin > QelData(kMeltingAngleLow) && angleMoulin < QelData(kMeltingAngleHigh))) return true;
    SetRate(kPlankEffect, kPlankGlowAt330);
    Take(objet2, kIceBlock);
    if (!Is(fusionGlacon, 0)) return true;
    fusionGlacon = QelData(1.0);
    Play(kMeltingSound1, refSonFusion1);
    Play(kMeltingSound2, refSonFusion2);
    if (!Is(animGlacon, 0)) return true;
    Translate(objet2, 0, 25, 0, kMeltSeconds, kLongMove, kNoEndMethod);
    lpi(STARTANIMSCALE, objet2, 0.1, 0.1, 0.1, kMeltSeconds, kLongMove, 1, qel::InOut(refAnim), key(kfinFusionGlacon));
    SetRate(kMelting2, kMelting2Rate);
    SetRate(kMelting1, kMelting1Rate);
    animGlacon = QelData(1.0);
    return true;
}

// The melting over: the plank's glow back to normal, the melting effects and sounds stopped.
bool C::finFusionGlacon(_UNIPARAM*) {
    if (!surface) return false;
    fusionGlacon = QelData(1.0);
    SetRate(kPlankEffect, kShown);
    SetRate(kMelting2, kHidden);
    SetRate(kMelting1, kHidden);
    lpi(SOUNDSTOP, qel::InOut(refSonFusion1));
    lpi(SOUNDSTOP, qel::InOut(refSonFusion2));
    return true;
}
