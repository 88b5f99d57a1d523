// Making a move, with the position's key kept up to date.
#pragma once

#include "board/board.h"
#include "board/move.h"

// The move must be legal in the position, or NoMove to pass. Its flag bits are ignored.
void makemove(board& pos, move m);

inline board afterMove(const board& parent, move m) {
    board pos = parent;
    makemove(pos, m);
    return pos;
}
