#pragma once
// What differs from build to build of the Pibuo: its start-up periods. The roles of its shared
// routines are the Pibuos' own (pibuo_behaviour.h).
#include "Tracker_log_pibuo_2_1310.h"
#include "pibuo_behaviour.h"

namespace pibuo {

using C = QEL_MODULE_CLASS;
namespace qs = qel::shared;

#ifdef QEL_PIBUO_TWO_ZONES
inline constexpr qs::PibuoStartup kStartupPeriods{.attaque = 800, .cligneOeil = 3033, .gestion = 3050,
                                                  .gestionMarche = 990};
#else
inline constexpr qs::PibuoStartup kStartupPeriods{.attaque = 803, .cligneOeil = 3037, .gestion = 3047,
                                                  .gestionMarche = 997};
#endif

}  // namespace pibuo
