#pragma once
// What a hunt scene's class holds of the hunts' common frame: its script methods in slot order
// (entry k keyed at index 3 + k; LogicActivate, entry 26, at index 29) and the constants by which
// the hunts' shared scripts differ.

#include "room_ambient_sound.h"

#define QEL_HUNT_SCRIPT_LIST(X)                                                                                \
    X(Messages) X(OnEvent) X(ClicObjet) X(GestionEvenementMidFreq) X(GestionEvenementLoFreq) X(EffaceCompteur) \
    X(AffichResult) X(Question) X(Rejouer) X(Sortir) X(OnValueChanged) X(Apparition) X(Reposition)            \
    X(Preparation) X(finPreparation) X(filmePanoramique) X(finPanoramique) X(launchRotCamera)                 \
    X(retourCameraJoueur) X(GestionBruit) X(GestionMusiqueAmbiance) X(gestionChrono)                          \
    X(EteintParticulesCompteur) X(ClicJeu) X(OnLoad) X(OnSave)

namespace qel::shared {

struct HuntPlace {
    double rewardBase;   // LOGTOASP_REWARD reports it plus the whole seconds left
    double replayPlace;  // LOGTOASP_EXIT on a yes
    double winPollMs;    // the win poll runs again after this
    PickRounding musicRounding = PickRounding::FloorIntoPick;  // how the music draw is rounded down
};

}  // namespace qel::shared
