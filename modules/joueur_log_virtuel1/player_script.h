#pragma once
// What the virtual player's script files share: the class, the short names and the moves.
#include "joueur_log_virtuel1.h"
#include "script_preamble.h"
#include "virtual_player_moves.h"

using C = QEL_MODULE_CLASS;
namespace moves = qel::shared::virtual_player;
