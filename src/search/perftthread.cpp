/*
 * Counts perft leaves in detached threads. perftStart launches runPerft, which has countLeaves
 * walk the tree and prints the total unless cancelled. A detached thread cannot be joined, so
 * runningPerfts stands in for that: waitForPerfts sleeps until it is zero.
 */
#include "search/perftthread.h"

#include "board/makemove.h"
#include "board/movegen.h"
#include "board/perft.h"
#include "output/output.h"
#include "search/hash.h"
#include "search/state.h"
#include "search/timemanager.h"

#include <cinttypes>
#include <system_error>
#include <thread>

namespace {

constexpr int MaxUnbrokenDepth = 4; // a count this shallow is over too soon to need cancelling

std::atomic<int> runningPerfts;
std::atomic<bool> cancelled;

U64 countLeaves(const board& pos, int depth) {
    moveList list;
    genMoves(pos, list);
    U64 leaves = 0;
    // From depth 6 the flag is tested between moves down to depth 4, whose moves each go to
    // perftCount in one piece, with depth 3.
    for (unsigned i = 0; i < list.moveCount && !cancelled; ++i) {
        const move m = list.moves[i].move;
        leaves += depth <= MaxUnbrokenDepth ? perftCount(pos, m, depth - 1)
                                            : countLeaves(afterMove(pos, m), depth - 1);
    }
    return leaves;
}

void runPerft(const board& pos, int depth) {
    const U32 start = getTimeMs();
    const U64 leaves = countLeaves(pos, depth);
    if (!cancelled)
        printAndLog("\nPerft %d\nTime: %d ms\nLeaf Nodes: %" PRIu64 "\n", depth,
                    int(getTimeMs() - start), leaves);
    // Lowered after printing, so a waiter finds the result already out.
    --runningPerfts;
    runningPerfts.notify_all();
}

} // namespace

bool perftStart(const board& pos, int depth) {
    // Done here and not in the new thread, where the table could be replaced under it.
    resetHashTable();
    nodeCount = 0;

    // Raised before the thread exists, so a wait that follows at once cannot miss it.
    ++runningPerfts;
    try {
        std::thread(runPerft, pos, depth).detach();
        return true;
    } catch (const std::system_error&) {
        --runningPerfts;
        return false;
    }
}

void cancelPerfts() {
    cancelled = true;
}

void waitForPerfts() {
    while (const int running = runningPerfts)
        runningPerfts.wait(running);
}
