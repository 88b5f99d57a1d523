// Static exchange evaluation: what a move wins or loses if both sides keep capturing on its square.
#pragma once

#include "board/board.h"
#include "board/move.h"

// In centipawns, for the side to move. A safe quiet move gives 0, and castling always 100.
int SEE(const board& pos, move m);
