/*
 * Searches the positions of a file to LastDepth and prints the node totals by depth. claimSearch
 * takes the search over before the first line is read, and searchRunning stays set until the last
 * position is done. Each line goes through setUpPosition and then, if the side to move has a legal
 * move, through searchEveryDepth.
 */
#include "frontend/epd.h"

#include "board/movegen.h"
#include "frontend/game.h"
#include "frontend/input.h"
#include "frontend/play.h"
#include "output/output.h"
#include "search/hash.h"
#include "search/history.h"
#include "search/state.h"
#include "search/timemanager.h"

#include <cinttypes>

namespace {

constexpr int LastDepth = 12;
constexpr size_t MaxLineLength = 4095;

using nodeTotals = std::array<U64, LastDepth + 1>; // by depth

void claimSearch() {
    const std::lock_guard lock(gameMutex);
    if (searchRunning)
        interruptSearch();
    setInfiniteTime();
    searchRunning = true;
}

searchArgs setUpPosition(const std::string& line) {
    // What one position left behind would otherwise change the node counts of the next.
    resetHashTable();
    clearMoveHistory();
    const std::lock_guard lock(gameMutex);
    beginGameFrom(line);
    return searchArgsFor(moveNumber, 1);
}

// The count runs on from one depth to the next, so each total includes the shallower searches.
void searchEveryDepth(searchArgs args, int number, nodeTotals& totals) {
    searchStartTime = getTimeMs();
    nodeCount = 0;
    for (move bestSoFar = NoMove; args.depth <= LastDepth; ++args.depth) {
        printAndLog("Position %d, Depth %d\n", number, args.depth);
        searchRoot(args, bestSoFar);
        // If depth 1 takes 20 nodes and depth 2 another 400, totals[2] grows by 420.
        totals[args.depth] += nodeCount;
    }
}

} // namespace

void runEpdFile(const std::string& path) {
    const ownedFile file = openForReading(path);
    if (!file)
        return printAndLog("Bad File %s\n-\n", path.c_str());

    claimSearch();
    nodeTotals totals{};
    int positions = 0;
    while (const auto line = readLine(file.get(), MaxLineLength)) {
        const searchArgs args = setUpPosition(*line);
        if (isEmpty(args.pos))
            break;
        // Mates and stalemates are skipped and get no number.
        if (countMoves(args.pos) > 0)
            searchEveryDepth(args, ++positions, totals);
    }
    searchRunning = false;
    if (ferror(file.get()))
        printError("could not read all of the file", path);

    for (int depth = 1; depth <= LastDepth; ++depth)
        printAndLog("%d %" PRIu64 "\n", depth, totals[depth]);
}
