// What a search has learnt about quiet moves. Only the searching thread writes these tables, but
// the main thread may read or clear them at any time.
#pragma once

#include "board/move.h"
#include "search/relaxed.h"
#include "search/score.h"

// The two latest quiet moves that caused a cut-off at each ply, the newer one first.
extern relaxed<move> killer1[MaxPly + 1];
extern relaxed<move> killer2[MaxPly + 1];

// A value for each side, piece type and target square. The index is the move word itself, with the
// side in place of the captured type.
template <class T>
struct quietMoveTable {
    static constexpr move PieceAndTarget = encodeMove(7, 0, 63, 0, 0);
    static constexpr move PastTheLastPiece = encodeMove(King + 1, 0, 0, 0, 0);

    relaxed<T> entries[PastTheLastPiece];

    relaxed<T>& of(int side, move m) {
        return entries[(m & PieceAndTarget) + encodeMove(0, 0, 0, side, 0)];
    }
};

// Its scores stay strictly between these two, clear of the other ordering scores.
constexpr int HistoryFloor = -2147400000, HistoryCeiling = 2147200000;
extern quietMoveTable<int> historyTable;

// Whether a move was searched anywhere in the tree yet.
extern quietMoveTable<bool> seenMoves;

void clearMoveHistory();

// For a quiet move that caused a cut-off, and for one that was tried in vain before it.
void rewardQuietMove(int side, move m, int depth, int ply);
void penalizeQuietMove(int side, move m);
