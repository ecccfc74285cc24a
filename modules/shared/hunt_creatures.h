#pragma once
// What the star and ghost hunt's creatures on the animal base (the Grom and the Pibuo) hold in
// the same form: the base's mind methods they empty, and the runs of attribute rows that both
// serve in the same order. Each creature expands them with its own row forms: OWN(name) for a
// member of its own level, BASE(name) for the base's member it serves again.
#include "qel/script_list.h"

// The base's dialogue manager, attitudes and internal evolution: emptied on these creatures.
#define QEL_HUNT_EMPTIED_MIND(X) \
    X(dialoguemngr) X(attitudebase) X(AttitudeTourner) X(AttitudeForte) X(attitudeanim) X(EvolutionInterne)

// The controller and the base's first body attributes.
#define QEL_HUNT_CONTROL_ATTRIBUTES(BASE) \
    BASE(AID_CONTROLLER) BASE(AID_4_523) BASE(AID_1_445) BASE(AID_1_265) BASE(AID_1_344) BASE(AID_2_344)

// The base's body, needs and senses, as both creatures list them.
#define QEL_HUNT_BODY_ATTRIBUTES(BASE)                                                                        \
    BASE(AID_1_302) BASE(AID_1_398) BASE(AID_1_449) BASE(AID_1_450) BASE(AID_1_393) BASE(AID_1_448)            \
    BASE(AID_2_345) BASE(AID_2_383) BASE(AID_2_375) BASE(AID_2_372) BASE(AID_2_330) BASE(AID_2_332)            \
    BASE(AID_2_381) BASE(AID_1_366) BASE(AID_1_345) BASE(AID_1_383) BASE(AID_1_375) BASE(AID_1_372)            \
    BASE(AID_1_330) BASE(AID_1_332) BASE(AID_1_381) BASE(AID_2_347) BASE(AID_2_371) BASE(AID_1_347)            \
    BASE(AID_1_371) BASE(AID_1_346) BASE(AID_1_56) BASE(AID_1_59) BASE(AID_2_333) BASE(AID_1_333)              \
    BASE(AID_1_60) BASE(AID_1_535) BASE(AID_2_349) BASE(AID_2_321) BASE(AID_2_348) BASE(AID_2_362)             \
    BASE(AID_2_327) BASE(AID_2_365) BASE(AID_2_334) BASE(AID_2_385) BASE(AID_2_339) BASE(AID_2_283)            \
    BASE(AID_2_382) BASE(AID_1_348) BASE(AID_1_362) BASE(AID_1_327) BASE(AID_1_365) BASE(AID_1_334)            \
    BASE(AID_1_385) BASE(AID_1_339) BASE(AID_1_283) BASE(AID_1_382) BASE(AID_2_306) BASE(AID_2_307)            \
    BASE(AID_1_307) BASE(AID_1_77) BASE(AID_2_293) BASE(AID_2_323)

#define QEL_HUNT_STATE_ATTRIBUTES(BASE) BASE(AID_1_499) BASE(AID_1_523) BASE(AID_4_470) BASE(AID_4_468)

// The saved state, the scene's records of the creature, its rider and the action pile.
#define QEL_HUNT_RECORD_ATTRIBUTES(OWN, BASE)                                                                 \
    OWN(AID_SAVE_PILE) BASE(AID_1_693) OWN(AID_1_698) OWN(AID_1_699) OWN(AID_1_733) OWN(AID_1_734)             \
    OWN(AID_1_735) OWN(AID_1_736) OWN(AID_1_737) OWN(AID_1_738) OWN(AID_1_739) OWN(AID_1_740) OWN(AID_1_741)   \
    OWN(AID_1_742) OWN(AID_1_707) BASE(AID_1_111) OWN(AID_PLAYER) BASE(AID_PILE_ACTION_KID) OWN(AID_1_704)    \
    OWN(AID_1_719) OWN(AID_1_718) OWN(AID_1_717) OWN(AID_1_715) OWN(AID_1_716)
