#include "search/search.h"

#include "board/attacks.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "search/evaluate.h"
#include "search/hash.h"
#include "search/history.h"
#include "search/moveordering.h"
#include "search/movepicker.h"
#include "search/quiescence.h"
#include "search/repetition.h"
#include "search/see.h"
#include "search/state.h"
#include "search/tablebase.h"

namespace {

constexpr int MinTablebaseDepth = 3;

constexpr int MinNullMoveDepth = 2;
constexpr int NullMoveReduction = 3;
constexpr int MinMenForNullMove = 6;
constexpr int MinOfficersForNullMove = 2;
constexpr int MateThreatHorizon = 6; // a mate threat counts when it lands before this ply

constexpr unsigned FirstLateMove = 5;
constexpr int MaxPruningDepth = 2; // late moves are pruned up to this depth and reduced beyond it
constexpr int MaxRule50ForPruning = 96;

struct node {
    const board& pos;
    const int alpha, beta, ply;
    keyLine& keys;
    const U64 checkers;
    int depth;
    bool extended = false;
    std::optional<int> knownScore{}; // from a tablebase; it overrules whatever the search finds

    bool isNullWindow() const { return beta == alpha + 1; }

    // At most once, whatever the reasons.
    void extend() {
        depth += !extended;
        extended = true;
    }

    // The score of a move from this node's side, with the window seen from this side too.
    int scoreOf(move m, int low, int high, int reduction = 0) const {
        return -search(pos, m, -high, -low, depth - 1 - reduction, ply + 1, keys);
    }
};

// Checkmate on the hundredth ply still wins.
int fiftyMoveScore(const board& pos, int ply) {
    return kingAttackers(pos) && countMoves(pos) == 0 ? matedAt(ply) : DrawScore;
}

bool bringsPasserToSeventh(move m) {
    return m & passerFlag && contains(Rank2 | Rank7, toOf(m));
}

// The depth limit spares the disk. Root moves are few, and all of them must be looked up: if only
// the extended ones were, any check that keeps the win would outscore the moves that lead to mate.
bool mayProbeTablebase(const node& n) {
    return n.depth >= MinTablebaseDepth || n.ply == 1;
}

// A mate is a mate at any depth, so such a score counts even when it is from a shallower search.
bool settlesNode(const hashEntry& entry, const node& n) {
    const bool deepEnough = entry.depth >= n.depth;
    if (!deepEnough && !isMateScore(entry.score))
        return false;
    const int score = entry.scoreAt(n.ply);
    if (entry.bound() == UpperBound)
        return score <= n.alpha;
    return score >= n.beta || (entry.bound() == ExactBound && deepEnough);
}

// Passing is almost always worse than moving, so a pass that still reaches beta proves a cut-off.
// With few pieces left, zugzwang makes that untrue.
bool mayTryNullMove(const node& n) {
    const board& pos = n.pos;
    return n.isNullWindow() && !n.checkers && !pos.NullMove && n.depth >= MinNullMoveDepth &&
           n.beta <= MaxOrdinaryScore && popCount(pos.AllPieces) >= MinMenForNullMove &&
           popCount(officers(pos) & pos.PiecesSide[pos.side]) >= MinOfficersForNullMove;
}

// The opponent gave up material, and passing gets us mated at once: that deserves a closer look.
bool sacrificeThreatensMate(const node& n, int passScore, const board& parent, move m) {
    return passScore < matedAt(MateThreatHorizon) && passScore < n.alpha && n.depth < MaxPly &&
           n.ply < 2 * iterationDepth && SEE(parent, m) < 0;
}

// Neither the move nor the node shows any sign of tactics. A node in check is always extended.
bool isUneventful(const node& n, move m) {
    return n.isNullWindow() && !n.extended && !(m & (checkFlag | passerFlag));
}

// A quiet move gets one proper search somewhere in the tree before it is ever pruned or reduced.
bool wasSeen(const node& n, move m) {
    return seenMoves.of(n.pos.side, m);
}

// Not while every move so far gets mated, nor when the fifty-move draw is near.
bool mayPruneLateMove(const node& n, move m, int best) {
    return n.depth <= MaxPruningDepth && isQuiet(m) && isUneventful(n, m) && wasSeen(n, m) &&
           !isMateScore(best) && n.pos.Rule50 <= MaxRule50ForPruning;
}

int lateMoveReduction(const node& n, move m) {
    if (n.depth <= MaxPruningDepth)
        return 0;
    if (!isQuiet(m))
        return 1;
    if (!wasSeen(n, m))
        return 0;
    return isUneventful(n, m) ? 2 : 1;
}

// Expects the move to be no better than `bar`, and searches again for as long as it surprises.
int scoutMove(const node& n, move m, int bar, int reduction) {
    int score = n.scoreOf(m, bar, bar + 1, reduction);
    if (score > bar && score < n.beta)
        score = n.scoreOf(m, score - 1, n.beta, reduction);
    if (score > bar && reduction > 0)
        score = n.scoreOf(m, bar, n.beta);
    return score;
}

void learnFromCutoff(const node& n, move refutation, const moveList& list,
                     const movePicker& picker) {
    rewardQuietMove(n.pos.side, refutation, n.depth, n.ply);
    if (picker.taken() == 1)
        return;
    for (unsigned i = 0; i < list.moveCount; ++i)
        if (const move m = list.moves[i].move; picker.wasTaken(i) && m != refutation && isQuiet(m))
            penalizeQuietMove(n.pos.side, m);
}

int searchMoves(const node& n, const moveList& list) {
    int best = -MateScore;
    move bestMove = NoMove;
    movePicker picker(list);
    while (best < n.beta && picker.hasNext()) {
        const move m = picker.next();
        const bool isLate = picker.taken() >= FirstLateMove;
        if (isLate && mayPruneLateMove(n, m, best))
            continue;
        const int reduction = isLate ? lateMoveReduction(n, m) : 0;
        if (isQuiet(m))
            seenMoves.of(n.pos.side, m) = true;

        const int bar = std::max(n.alpha, best);
        const int score =
            best == -MateScore ? n.scoreOf(m, bar, n.beta) : scoutMove(n, m, bar, reduction);
        if (score > best) {
            best = score;
            bestMove = m;
        }
    }
    if (best >= n.beta && isQuiet(bestMove))
        learnFromCutoff(n, bestMove, list, picker);
    const int result = n.knownScore.value_or(best);
    storeHash(n.pos.HashKey, bestMove, n.alpha, n.beta, result, n.depth, n.ply);
    return result;
}

int expand(node& n, move hashMove) {
    moveList list;
    genMoves(n.pos, list, n.checkers);
    if (list.moveCount == 0)
        return n.checkers ? matedAt(n.ply) : DrawScore;

    if (list.moveCount == 1) {
        n.extend();
        list.moves[0].score = 0; // not ordered, and so without the flags that extend a child
    } else {
        orderMoves(n.pos, list, n.ply, hashMove);
    }
    return searchMoves(n, list);
}

} // namespace

keyLine::keyLine(std::span<const U64> gameKeys, U64 rootKey)
    : rootIndex(std::min<int>(gameKeys.size(), FiftyMoves)) {
    std::ranges::copy(gameKeys.last(rootIndex), keys);
    record(0, rootKey);
}

// Nothing from before the last capture or pawn move can come back.
bool keyLine::repeats(const board& pos, int ply) const {
    const int length = rootIndex + ply;
    const auto reversible = std::span(keys, length).last(std::min<int>(length, pos.Rule50));
    return countRepetitions(reversible, pos.HashKey) > 0;
}

int search(const board& parent, move m, int alpha, int beta, int depth, int ply, keyLine& keys) {
    assert(alpha < beta);
    countNode();
    const board pos = afterMove(parent, m);
    if (ply >= MaxPly)
        return evaluate(pos, alpha, beta);

    if (pos.Rule50 >= FiftyMoves)
        return fiftyMoveScore(pos, ply);
    if (keys.repeats(pos, ply) || insufficientMaterial(pos))
        return DrawScore;
    keys.record(ply, pos.HashKey);

    node n{pos, alpha, beta, ply, keys, kingAttackers(pos), depth};
    if (n.checkers || bringsPasserToSeventh(m))
        n.extend();
    if (mayProbeTablebase(n))
        n.knownScore = probeTablebase(pos, ply);
    if (n.depth < 1)
        return n.knownScore ? *n.knownScore : qsearch(pos, alpha, beta, ply, n.checkers);

    // The tablebase comes first, since a hash entry may hold a mere guess. With a known score
    // inside the window the node searches on, but only to find a move for the principal variation.
    if (n.knownScore && (*n.knownScore <= alpha || *n.knownScore >= beta))
        return *n.knownScore;

    const auto entry = probeHash(pos.HashKey);
    if (entry && settlesNode(*entry, n))
        return n.knownScore.value_or(entry->scoreAt(ply));

    if (mayTryNullMove(n)) {
        const int passScore = n.scoreOf(NoMove, alpha, beta, NullMoveReduction);
        if (passScore >= beta)
            return beta;
        if (sacrificeThreatensMate(n, passScore, parent, m))
            n.extend();
    }

    return expand(n, entry ? entry->bestMove() : NoMove);
}
