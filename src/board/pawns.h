// The pawns as one side sees them. Black's board is turned over, so ahead is always north and a
// rank is always counted from the side's own end.
#pragma once

#include "board/board.h"

struct pawnView {
    U64 own;
    U64 enemy;

    pawnView(const board& pos, int side)
        : own(relativeSet(side, piecesOf(pos, side, Pawn))),
          enemy(relativeSet(side, piecesOf(pos, side ^ 1, Pawn))) {}

    // The squares with an enemy pawn ahead: on their file, on a file beside it, on both of those.
    U64 opposed() const { return southOf(enemy); }
    U64 flanked() const { return besideOf(opposed()); }
    U64 flankedTwice() const { return besideTwice(opposed()); }

    // The own pawns that no enemy pawn can stop.
    U64 unstopped() const { return own & ~(opposed() | flanked()); }

    // Of those, the front one on each file.
    U64 passed() const { return unstopped() & ~southOf(own); }
};
