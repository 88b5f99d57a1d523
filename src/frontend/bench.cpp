/*
 * Runs a fixed set of positions through the search, to a set depth or for a set time, and adds up
 * nodes and elapsed time. runBenchmark() first takes the program out of any game, then starts and
 * awaits one search per position, and finally restores a new game. The helpers take gameMutex
 * while they change the shared game state and release it on return, so the wait for each search
 * happens without the lock.
 */
#include "frontend/bench.h"

#include "frontend/fen.h"
#include "frontend/game.h"
#include "frontend/ics.h"
#include "frontend/play.h"
#include "search/hash.h"
#include "search/searchthread.h"
#include "search/state.h"
#include "search/thinking.h"
#include "search/timemanager.h"

#include <cinttypes>

namespace {

struct benchPosition {
    std::string_view fenText;
    int depth;
};

constexpr benchPosition benchPositions[] = {
    {"3r1k2/4npp1/1ppr3p/p6P/P2PPPP1/1NR5/5K2/2R5 w", 9},
    {"rnbqkb1r/p3pppp/1p6/2ppP3/3N4/2P5/PPP1QPPP/R1B1KB1R w", 9},
    {"4b3/p3kp2/6p1/3pP2p/2pP1P2/4K1P1/P3N2P/8 w", 12},
    {"r3r1k1/ppqb1ppp/8/4p1NQ/8/2P5/PP3PPP/R3R1K1 b", 9},
    {"2r2rk1/1bqnbpp1/1p1ppn1p/pP6/N1P1P3/P2B1N1P/1B2QPP1/R2R2K1 b", 10},
    {"r1bqk2r/pp2bppp/2p5/3pP3/P2Q1P2/2N1B3/1PP3PP/R4RK1 b", 9},
};

// In place of a random key, so that every run uses the same slots of the table.
constexpr U64 BenchKey = 0xf0c1a89d3b2f57e4;

constexpr int SecondsPerPosition = 5;

enum class limitedBy { Depth, Time };

struct benchTotals {
    U64 nodes = 0;
    U32 milliseconds = 0;
};

void leaveGame(limitedBy limit) {
    const std::lock_guard lock(gameMutex);
    if (searchRunning)
        interruptSearch();
    postThinking = false;
    computerSide = NoSide;
    sdDepth = 0; // or the timed searches would get no deadline
    if (limit == limitedBy::Time)
        setFiniteTime();
}

// Gives the time at which it started.
U32 startPositionSearch(const benchPosition& position, limitedBy limit) {
    const std::lock_guard lock(gameMutex);
    setboard(position.fenText);
    currentPosition().HashKey = BenchKey;
    resetHashTable();
    interruptSearch(); // as before any search, though none can be running

    const U32 start = getTimeMs();
    if (limit == limitedBy::Time) {
        stTime = SecondsPerPosition;
        startMoveClock(start, false);
        timeManager();
    } else {
        setInfiniteTime();
    }
    // A timed search gets the greatest depth allowed, so that the clock is what should end it.
    startSearch(searchArgsFor(moveNumber, limit == limitedBy::Time ? MaxPly - 1 : position.depth));
    return start;
}

void returnToNewGame(limitedBy limit) {
    const std::lock_guard lock(gameMutex);
    resetGameRecord();
    forgetOpponent();
    postThinking = true;
    computerSide = Black;
    if (limit == limitedBy::Time)
        stTime = 0;
}

benchTotals runBenchmark(limitedBy limit) {
    leaveGame(limit);
    benchTotals totals;
    for (const benchPosition& position : benchPositions) {
        const U32 start = startPositionSearch(position, limit);
        waitForSearch();
        // Read after the wait, so the time covers the whole search. nodeCount must likewise be
        // read before the next search starts.
        totals.milliseconds += getTimeMs() - start;
        totals.nodes += nodeCount;
        printAndLog(".");
    }
    printAndLog("\nTime: %u ms\nNodes: %" PRIu64 "\n", totals.milliseconds, totals.nodes);
    returnToNewGame(limit);
    return totals;
}

} // namespace

void runDepthBenchmark() {
    runBenchmark(limitedBy::Depth);
}

void runTimedBenchmark() {
    const benchTotals totals = runBenchmark(limitedBy::Time);
    // The division to seconds drops the fraction, so 29,999 ms counts as 29. The minimum of 1
    // avoids dividing by zero on a very short run.
    printAndLog("Nodes/Sec: %" PRIu64 "\n",
                totals.nodes / std::max(totals.milliseconds / 1000, 1u));
}
