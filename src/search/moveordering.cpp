/*
 * Gives the moves of a list their scores and sorts them, best first. orderMoves only scores and
 * flags: the hash move comes first in its tests, then captures by exchange value, killers and
 * history. It leaves the order of the list alone, so a caller that wants it sorted calls
 * sortByScore afterwards. sortBySEE does both steps, by exchange value alone.
 */
#include "search/moveordering.h"

#include "board/attacks.h"
#include "board/pawns.h"
#include "search/history.h"
#include "search/see.h"

namespace {

// By piece type, the squares from which the side to move would attack the enemy king.
std::array<U64, 8> checkSquares(const board& pos) {
    const int king = pos.KingPos[pos.xside];
    const U64 diagonals = Bmagic(king, pos.AllPieces), straights = Rmagic(king, pos.AllPieces);
    // The order follows the piece types from pawn to queen. The remaining entries are zero, so a
    // king move is never flagged. Checks discovered by moving a piece away are not found here.
    return {Pcaps[pos.xside][king], Nmoves[king], diagonals, straights, diagonals | straights};
}

// The view is turned to the side to move, so its set is turned back before it is compared with the
// moves.
void flagPassers(const board& pos, moveList& list) {
    if (const U64 passers = relativeSet(pos.side, pawnView(pos, pos.side).passed()))
        for (moveEntry& entry : list)
            if (contains(passers, fromOf(entry.move)))
                entry.move |= passerFlag;
}

// Moves a capture out of the range around zero: an even exchange scores CaptureBand itself, and a
// losing one falls below -CaptureBand.
int captureScore(const board& pos, move m) {
    const int value = SEE(pos, m);
    return value >= 0 ? value + CaptureBand : value - CaptureBand;
}

} // namespace

void orderMoves(const board& pos, moveList& list, int ply, move hashMove) {
    const int side = pos.side;
    const std::array<U64, 8> checks = checkSquares(pos);
    const move firstKiller = killer1[ply], secondKiller = killer2[ply];

    for (moveEntry& entry : list) {
        // A copy from before the flags are set, so that checkFlag cannot spoil the comparisons
        // with the hash move and the killers.
        const move m = entry.move;
        if (contains(checks[pieceOf(m)], toOf(m)))
            entry.move |= checkFlag;

        if (m == hashMove)
            entry.score = HashMoveScore;
        else if (!isQuiet(m))
            entry.score = captureScore(pos, m);
        else if (m == firstKiller)
            entry.score = FirstKillerScore;
        else if (m == secondKiller)
            entry.score = SecondKillerScore;
        else
            entry.score = historyTable.of(side, m);
    }
    flagPassers(pos, list);
}

// By insertion: the lists are short, and std::stable_sort would allocate.
void sortByScore(moveList& list) {
    for (unsigned sorted = 1; sorted < list.moveCount; ++sorted) {
        const moveEntry entry = list.moves[sorted];
        unsigned place = sorted;
        // The strict comparison leaves moves with equal scores in their old order.
        for (; place > 0 && list.moves[place - 1].score < entry.score; --place)
            list.moves[place] = list.moves[place - 1];
        list.moves[place] = entry;
    }
}

void sortBySEE(const board& pos, moveList& list) {
    for (moveEntry& entry : list) {
        entry.score = SEE(pos, entry.move);
        // Lifts captures that lose nothing above quiet moves with the same exchange value; losing
        // captures keep their plain negative score.
        if (entry.score >= 0 && !isQuiet(entry.move))
            entry.score += CaptureBand;
    }
    sortByScore(list);
}
