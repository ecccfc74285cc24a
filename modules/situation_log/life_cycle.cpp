// Activation, load, quit, save and the experience of the local user.
#include "situation_log.h"
#include "situation_values.h"

using C = Csituation_log;

using namespace qel::lpi;
using namespace situation;

// Sets up the situation, restores and saves its state, and keeps the local user's experience
// points. LogicActivate loads the experience and fills the action, save and pattern piles; OnLoad
// and OnSave then rely on the order of the save pile. LogicQuit ends music, animations and a
// running cut-scene before it stores the experience.
bool C::LogicActivate(_UNIPARAM*) {
    if (!surface) return false;
    lpi(LOADEXPERIENCE, qel::InOut(experiencePile));
    ReadLocalUser();
    qel::SetAttributeOf(surface, localUser, qel::aid::AID_CONTROLLER, qel::OwnObject(*this));
    InitAmbSon(nullptr);
    // Added in front one after the other: action n ends up as entry n.
    for (int32_t index : {kCloseSituation, kAppelALaide, kNouveauLieu, kModeTracker, kChangeMusic})
        pileActionKid.AddPile(key(index));
    // Counting down while adding in front puts member k at entry k, the index that OnSave writes
    // to.
    for (int32_t k = kSaveEntries; k >= 1; --k) savePile.AddPile(*SaveMember(k));
    cameraMode = QelData(2.0);
    experienceTotal1 = experienceTotal2 = experienceTotal3 = experienceTotal4 = experienceTotal5 = QelData(0.0);
    lpi(ITER, experienceCatalogue, key(kInitConstantes));
    return true;
}

bool C::OnLoad(_UNIPARAM*) {
    if (!surface) return false;
    ReadLocalUser();
    lpi(SOUNDSETATTENUATION, 500);
    RestoreSavePile();
    lpi(UPDATEENERGY, 6);
    // Must come before the walk, which adds the points of the loaded experience to these sums.
    experienceGained1 = experienceGained2 = experienceGained3 = experienceGained4 = experienceGained5 = QelData(0.0);
    WalkPile(experiencePile, 2, WalkStep::AddGainedPoints);
    localUser.SetValue(surface, Aid(qel::aid::AID_1_496), targetPlace);
    return true;
}

bool C::InitVariables(_UNIPARAM* p) {
    if (!surface) return false;
    AddPoints(qel::Arg(p, 0), false);
    return true;
}

// Files the new gain in the pile, so LogicQuit saves it, and counts its points at once without a
// full recount.
bool C::MajXp(_UNIPARAM*) {
    if (!surface) return false;
    WalkPile(experiencePile, 2, WalkStep::None);
    experiencePile.AddPile(experienceGain);
    AddPoints(experienceGain, false);
    // Emptied after both uses, so the same gain is not counted twice.
    experienceGain = NoObject();
    WalkPile(experiencePile, 2, WalkStep::None);
    return true;
}

// Called for the catalogue entries during activation, after the totals were zeroed; the true flag
// sets it apart from the gains counted by InitVariables and MajXp.
bool C::InitConstantes(_UNIPARAM* p) {
    if (!surface) return false;
    AddPoints(qel::Arg(p, 0), true);
    return true;
}

bool C::LogicQuit(_UNIPARAM*) {
    if (!surface) return false;
    stopMusic(nullptr);
    StopAmbienceAnimations();
    // Gives the view and the controls back if the user quits during a cut-scene.
    if (!(inCinema == QelData(0.0))) QuitCinema(nullptr);
    WalkPile(experiencePile, 2, WalkStep::None);
    lpi(SAVEEXPERIENCE, experiencePile);
    return true;
}

bool C::OnSave(_UNIPARAM*) {
    if (!surface) return false;
    // Overwrites the entries made at activation, so the pile keeps its size and order.
    for (int32_t k = kSaveEntries; k >= 1; --k) lpi(SETPILEINDEX, qel::InOut(savePile), k, *SaveMember(k));
    lpi(UPDATEPARENT, localUser);
    return true;
}
