// One iteration of the search, at the root.
#pragma once

#include "board/board.h"
#include "board/move.h"
#include "search/score.h"

#include <vector>

// All that a search needs, copied out of the game so that the game is free to move on.
struct searchArgs {
    board pos;
    std::vector<U64> gameKeys; // of the positions before it
    int depth;                 // for searchRoot the iteration; for a whole search one past its last
    int alpha = -MateScore;    // the window is for searchRoot only
    int beta = MateScore;
};

// Searches a position that has a legal move, until it is done or must stop. Each new best move goes
// to the table and is shown as a thinking line.
//
// It also goes to bestSoFar, which the caller keeps from one iteration to the next, because the
// table may be emptied at any moment.
void searchRoot(const searchArgs& args, move& bestSoFar);
