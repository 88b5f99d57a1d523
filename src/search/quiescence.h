// The quiescence search plays out captures at the leaves, so that no position is evaluated in the
// middle of an exchange.
#pragma once

#include "board/board.h"

// The fail-soft score of the position. Direct checks are tried too, but at this first ply only.
int qsearch(const board& pos, int alpha, int beta, int ply, U64 checkers);
