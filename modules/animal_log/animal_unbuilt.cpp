/*
 * Gives thirteen entry points of Canimal_log, from the activity manager down to the work matrices,
 * one and the same body: each ignores its parameter and reports whether surface is set. None of
 * them writes to the creature or calls another, so their order does not matter.
 */
#include "animal_log.h"

using C = Canimal_log;

bool C::ActiviteMngr(_UNIPARAM*) { return surface != nullptr; }
bool C::ActiviteControlMode(_UNIPARAM*) { return surface != nullptr; }
bool C::ActuActivite(_UNIPARAM*) { return surface != nullptr; }
bool C::StrategieActivite(_UNIPARAM*) { return surface != nullptr; }
bool C::ChercheActivite(_UNIPARAM*) { return surface != nullptr; }
bool C::TravailActivite(_UNIPARAM*) { return surface != nullptr; }
bool C::MatChangeActivite(_UNIPARAM*) { return surface != nullptr; }
bool C::MatTravailErrance(_UNIPARAM*) { return surface != nullptr; }
bool C::MatTravailTraqueur(_UNIPARAM*) { return surface != nullptr; }
bool C::MatTravailDefense(_UNIPARAM*) { return surface != nullptr; }
bool C::MatTravailDefenseInterompt(_UNIPARAM*) { return surface != nullptr; }
bool C::MatTravailTraque(_UNIPARAM*) { return surface != nullptr; }
bool C::MatTravailAllerDormir(_UNIPARAM*) { return surface != nullptr; }
