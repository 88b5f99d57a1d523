/*
 * Counts leaves recursively, generating the last ply without playing it, which saves making a
 * board for each leaf.
 */
#include "board/perft.h"

#include "board/makemove.h"
#include "board/movegen.h"

U64 perftCount(const board& parent, move m, int depth) {
    const board pos = afterMove(parent, m);
    if (depth == 1)
        return countMoves(pos);

    moveList list;
    genMoves(pos, list);
    U64 leaves = 0;
    for (const moveEntry& entry : list)
        leaves += perftCount(pos, entry.move, depth - 1);
    return leaves;
}
