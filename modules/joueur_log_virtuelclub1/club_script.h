#pragma once
// What the club player's script files share: the class, the short names and the moves.
#include "joueur_log_virtuelclub1.h"
#include "script_preamble.h"
#include "virtual_player_attributes.h"
#include "virtual_player_loop.h"
#include "virtual_player_moves.h"
#include "virtual_player_requests.h"

using C = QEL_MODULE_CLASS;
namespace vp = qel::shared::virtual_player;
