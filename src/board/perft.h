// Counting the leaves of the legal move tree, which tests the generators and makemove together.
#pragma once

#include "board/board.h"
#include "board/move.h"

// The number of positions `depth` plies (one or more) below the position that the move leads to.
U64 perftCount(const board& parent, move m, int depth);
