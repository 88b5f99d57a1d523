// The recursive alpha-beta search below the root.
#pragma once

#include "board/board.h"
#include "board/move.h"
#include "search/score.h"

#include <span>

// The keys of the positions that lead to a node: the end of the game, then the line being searched.
class keyLine {
public:
    // The game's keys are those before the root.
    keyLine(std::span<const U64> gameKeys, U64 rootKey);

    void record(int ply, U64 key) { keys[rootIndex + ply] = key; }
    bool repeats(const board& pos, int ply) const;

private:
    U64 keys[FiftyMoves + MaxPly];
    int rootIndex;
};

// The fail-soft score, for its side to move, of the position that the move leads to.
// That position lies at `ply`; the move may be NoMove, to pass.
int search(const board& parent, move m, int alpha, int beta, int depth, int ply, keyLine& keys);
