#pragma once
// The attribute rows of the virtual players' tables, written once for the classes that serve
// them from members of the same names (C names the class; the rows stand inside its table).
#include "joueur_log.h"
#include "qel/aids.h"

// Base members 19, 26 (the animations), 27 (the expressions) and 28: the last rows of every
// virtual player's table.
#define VIRTUAL_PLAYER_BODY_ATTRIBUTES(C)                                       \
    {qel::aid::AID_4_554, &qel::At<&C::joueurMember, 19>},                      \
        {qel::aid::AID_4_542, &qel::At<&C::joueurMember, C::animationPile>},    \
        {qel::aid::AID_4_343, &qel::At<&C::joueurMember, C::expressionPile>},   \
        {qel::aid::AID_4_578, &qel::At<&C::joueurMember, 28> }

// The seventeen attributes of the room and club players, in their order.
#define VIRTUAL_PLAYER_ATTRIBUTES(C)                                                                          \
    {qel::aid::AID_4_193, &C::destinationPile}, {qel::aid::AID_1_507, &C::roomObject},                      \
        {qel::aid::AID_1_192, &C::identityBlock}, {qel::aid::AID_1_185, &C::appearChance},                  \
        {qel::aid::AID_1_191, &C::guideObject}, {qel::aid::AID_1_186, &C::talkAllowed},                     \
        {qel::aid::AID_1_187, &C::spareValue}, {qel::aid::AID_4_293, &C::namePile},                         \
        {qel::aid::AID_2_305, &qel::At<&C::joueurMember, 37>}, {qel::aid::AID_PLAYER, &C::identity},        \
        {qel::aid::AID_1_111, &C::walkDraw}, {qel::aid::AID_BASIC_SIGNAL, &C::signalValue},                 \
        {qel::aid::AID_1_623, &C::extraValue}, VIRTUAL_PLAYER_BODY_ATTRIBUTES(C)
