/*
 * Runs one iteration over the root moves. sortedRootMoves puts the likeliest move in front;
 * searchRootMoves gives that one the whole window and the others a null-window test first. Each
 * improvement reaches bestSoFar and the table before the next move starts, so a searchAborted
 * loses only the move in progress.
 */
#include "search/root.h"

#include "board/movegen.h"
#include "search/hash.h"
#include "search/moveordering.h"
#include "search/search.h"
#include "search/state.h"
#include "search/thinking.h"

#include <cassert>

namespace {

struct iteration {
    const board& pos;
    const int depth;
    int alpha, beta;
    keyLine keys;

    int scoreOf(move m, int low, int high) {
        return -search(pos, m, -high, -low, depth - 1, 1, keys);
    }
};

moveList sortedRootMoves(const board& pos, move bestSoFar) {
    moveList list;
    genMoves(pos, list);
    assert(list.moveCount > 0);
    const auto entry = probeHash(pos.HashKey);
    // The table's move is preferred; bestSoFar steps in when the entry is gone.
    orderMoves(pos, list, 0, entry ? entry->bestMove() : bestSoFar);
    sortByScore(list);
    return list;
}

// If the expected best move leaves an aspiration window, the window is given up.
int searchFirstMove(iteration& root, move m) {
    const int score = root.scoreOf(m, root.alpha, root.beta);
    if (root.alpha == -MateScore || (score > root.alpha && score <= root.beta))
        return score;
    logStyled(LogGreen, "Root window too small,researching with full window\n");
    // Changed in root itself, so the later moves and the final store use the full window too.
    root.alpha = -MateScore;
    root.beta = MateScore;
    return root.scoreOf(m, root.alpha, root.beta);
}

int searchLaterMove(iteration& root, move m, int bar) {
    const int score = root.scoreOf(m, bar, bar + 1);
    // With bar 20 and root.beta 100, a 35 from the window 20 to 21 is only a lower bound. The
    // second search starts at 34, so that 35 itself can come back as exact.
    return score > bar && score < root.beta ? root.scoreOf(m, score - 1, root.beta) : score;
}

void searchRootMoves(iteration& root, move& bestSoFar) {
    const U64 key = root.pos.HashKey;
    const moveList list = sortedRootMoves(root.pos, bestSoFar);
    int best = -MateScore;
    for (unsigned i = 0; i < list.moveCount && best < root.beta; ++i) {
        const move m = list.moves[i].move;
        const int score = i == 0 ? searchFirstMove(root, m)
                                 : searchLaterMove(root, m, std::max(best, root.alpha));
        if (score <= best)
            continue;
        best = score;
        // Leaves out the flags that orderMoves may have set in the word.
        bestSoFar = m & MoveBits;
        // Moves still to come may be better; the lowest window there is makes this a lower bound.
        storeRootHash(key, m, -MateScore, -MateScore + 1, best, root.depth);
        printThinking(root.pos, root.depth, best, false);
    }
    storeRootHash(key, bestSoFar, root.alpha, root.beta, best, root.depth);
    printThinking(root.pos, root.depth, best, true);
}

} // namespace

void searchRoot(const searchArgs& args, move& bestSoFar) {
    assert(args.alpha < args.beta);
    // The iteration only refers to args.pos, so args must outlive it.
    iteration root{args.pos, args.depth, args.alpha, args.beta, {args.gameKeys, args.pos.HashKey}};
    try {
        searchRootMoves(root, bestSoFar);
    } catch (const searchAborted&) {
        // What the iteration had found is already stored.
    }
}
