// Looking a search node up in the endgame tablebases.
#pragma once

#include "board/board.h"

#include <optional>

// The most men, kings included, in any table; 0 without tables. Set once at start-up.
extern int egtbMen;

// The exact score of the position, if a table has it.
std::optional<int> probeTablebase(const board& pos, int ply);
