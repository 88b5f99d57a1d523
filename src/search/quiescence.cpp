/*
 * Searches on from a leaf until the score settles. qsearch enters settle with genQCMoves; each
 * move that tryMoves takes up goes through qsearchMove back into settle, from then on with
 * genQMoves. A side in check is sent to answerCheck, which shares tryMoves but has no evaluation
 * to fall back on.
 */
#include "search/quiescence.h"

#include "board/attacks.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "search/evaluate.h"
#include "search/moveordering.h"
#include "search/score.h"
#include "search/state.h"

#include <span>

namespace {

int qsearchMove(const board& parent, move m, int alpha, int beta, int ply);

int tryMoves(const board& pos, std::span<const moveEntry> moves, int best, int alpha, int beta,
             int ply) {
    for (const moveEntry& entry : moves) {
        // The child scores for the other side, so the window is negated and swapped: alpha 10,
        // best 30 and beta 50 become -50 to -30.
        const int score = -qsearchMove(pos, entry.move, -beta, -std::max(alpha, best), ply + 1);
        best = std::max(best, score);
        if (best >= beta)
            break;
    }
    return best;
}

// A side in check may not stand pat, so every reply is searched, however costly it looks.
int answerCheck(const board& pos, int alpha, int beta, int ply, U64 checkers) {
    moveList list;
    genEvasions(pos, list, checkers);
    if (list.moveCount == 0)
        return matedAt(ply);
    return tryMoves(pos, list, -MateScore, alpha, beta, ply);
}

template <void generate(const board&, moveList&)>
int settle(const board& pos, int alpha, int beta, int ply, U64 checkers) {
    // Comes before the check test, so at this ply even a side in check is just evaluated.
    if (ply >= MaxPly)
        return evaluate(pos, alpha, beta);
    if (checkers)
        return answerCheck(pos, alpha, beta, ply, checkers);

    const int standPat = evaluate(pos, alpha, beta);
    if (standPat >= beta)
        return standPat;

    moveList list;
    generate(pos, list);
    sortBySEE(pos, list);
    const auto losesMaterial = [](const moveEntry& entry) { return entry.score < 0; };
    // The list is sorted, so the span ends at the first negative score: of 300, 0 and -100, two
    // are tried. If none beats standPat, that is the result.
    return tryMoves(pos, {list.begin(), std::ranges::find_if(list, losesMaterial)}, standPat, alpha,
                    beta, ply);
}

int qsearchMove(const board& parent, move m, int alpha, int beta, int ply) {
    countNode();
    const board pos = afterMove(parent, m);
    return settle<genQMoves>(pos, alpha, beta, ply, kingAttackers(pos));
}

} // namespace

int qsearch(const board& pos, int alpha, int beta, int ply, U64 checkers) {
    assert(alpha < beta);
    return settle<genQCMoves>(pos, alpha, beta, ply, checkers);
}
