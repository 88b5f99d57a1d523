/*
 * Takes a search from its first iteration to the playing of its move. searchStart plays an only
 * move at once if it is wanted; otherwise deepen searches depth after depth, and playIfWanted then
 * decides whether to play. Each iteration hands on its best move in bestSoFar, while its score is
 * read back from the hash table and guides the next window. The code here takes gameMutex to play
 * a move or to extend the time, not for the iterations themselves.
 */
#include "search/controller.h"

#include "board/movegen.h"
#include "output/output.h"
#include "search/gamelink.h"
#include "search/hash.h"
#include "search/history.h"
#include "search/repetition.h"
#include "search/state.h"
#include "search/timemanager.h"

#include <cassert>
#include <cstdlib>

namespace {

constexpr int FirstAspirationDepth = 4;
constexpr int AspirationMargin = 125;
constexpr int MaxAspirationScore = 899; // beyond it, scores swing too much for a narrow window
constexpr int WorryingDrop = 50;
constexpr int NoMoveErrorCode = 374;

bool playIfOnlyMove(const board& pos, const moveList& moves) {
    const std::lock_guard lock(gameMutex);
    // If the only move is not wanted now, the search goes ahead all the same, and playIfWanted
    // asks again at its end.
    if (moves.moveCount != 1 || !moveIsWanted(pos.HashKey))
        return false;
    searchRunning = false;
    logStyled(LogGreen, "Making singular move from search thread %0xX\n", U32(pos.HashKey));
    playEngineMove(moves.moves[0].move, false);
    return true;
}

void setWindow(searchArgs& args, bool narrow, int expected) {
    // An expected score of 40 gives a narrow window from -85 to 165.
    args.alpha = narrow ? expected - AspirationMargin : -MateScore;
    args.beta = narrow ? expected + AspirationMargin : MateScore;
}

int searchIteration(const searchArgs& args, move& bestSoFar, int scoreIfUnknown) {
    searchRoot(args, bestSoFar);
    const auto entry = probeHash(args.pos.HashKey);
    // When the table has no entry for the root, the caller's fallback stands. With previous as the
    // fallback the drop is 0, so no time is added.
    return entry ? entry->score : scoreIfUnknown;
}

void grantMoreTime() {
    const std::lock_guard lock(gameMutex);
    extendTime();
    logStyled(LogGreen, "extending time - bad score at root\n");
}

// The first iteration is always started, so that even a search without time has a move to show.
move deepen(searchArgs args) {
    searchStartTime = getTimeMs();
    advanceHashAge();
    clearMoveHistory();
    nodeCount = 0;
    iterationDepth = 1;

    const int limit = args.depth;
    move bestSoFar = NoMove;
    int previous = -MateScore;
    args.depth = 1;
    do {
        setWindow(args,
                  args.depth >= FirstAspirationDepth && std::abs(previous) <= MaxAspirationScore,
                  previous);
        int score = searchIteration(args, bestSoFar, previous);
        // A fall from 40 to -20 is 60, more than WorryingDrop, so the same depth is searched again
        // with more time and a full window. previous starts at -MateScore, so the first iteration
        // cannot look like a drop.
        if (previous - score > WorryingDrop && searchRunning) {
            grantMoreTime();
            setWindow(args, false, score);
            score = searchIteration(args, bestSoFar, score);
        }
        previous = score;
        iterationDepth = ++args.depth;
    } while (args.depth < limit && !searchMustStop());
    return bestSoFar;
}

move chooseMove(const board& pos, const moveList& moves, move bestSoFar) {
    // The hash move is preferred to bestSoFar, and the first legal move is the last resort, so
    // moves must not be empty.
    if (const move m = legalHashMove(pos))
        return m;
    if (bestSoFar != NoMove)
        return bestSoFar;
    printAndLog("Error (no move in hash table): search %d\n", NoMoveErrorCode);
    return moves.moves[0].move;
}

// searchRunning is cleared under gameMutex. So when the command loop finds a ponder search still
// running, it can be sure that the search has yet to ask whether its move is wanted.
void playIfWanted(const board& pos, const moveList& moves, move bestSoFar) {
    const std::lock_guard lock(gameMutex);
    searchRunning = false;
    if (!moveIsWanted(pos.HashKey))
        return;
    logStyled(LogGreen, "Making a move now - 0x%X\n", U32(pos.HashKey));
    playEngineMove(chooseMove(pos, moves, bestSoFar), false);
}

} // namespace

bool isWorthSearching(const searchArgs& args) {
    return countMoves(args.pos) > 0 && args.pos.Rule50 < FiftyMoves &&
           countRepetitions(args.gameKeys, args.pos.HashKey) < 2 && !insufficientMaterial(args.pos);
}

void searchStart(const searchArgs& args) {
    assert(args.depth <= MaxPly);
    moveList moves;
    genMoves(args.pos, moves);
    // deepen runs while the arguments are evaluated, so the whole search is over before
    // playIfWanted locks gameMutex.
    if (!playIfOnlyMove(args.pos, moves))
        playIfWanted(args.pos, moves, deepen(args));
}
