#include "animal_log.h"

using C = Canimal_log;

bool C::attitudebase(_UNIPARAM*) { return surface != nullptr; }
bool C::AttitudeTourner(_UNIPARAM*) { return surface != nullptr; }
bool C::AttitudeForte(_UNIPARAM*) { return surface != nullptr; }
bool C::attitudeanim(_UNIPARAM*) { return surface != nullptr; }
bool C::MatAttitudeForte(_UNIPARAM*) { return surface != nullptr; }
bool C::MatAttitudeOnomat(_UNIPARAM*) { return surface != nullptr; }
