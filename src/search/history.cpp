/*
 * Records which quiet moves cut the search off, for move ordering to use. A reward updates the
 * killers of its ply and adds the squared depth to a history entry; a penalty takes one point from
 * such an entry.
 */
#include "search/history.h"

#include <algorithm>
#include <iterator>

relaxed<move> killer1[MaxPly + 1];
relaxed<move> killer2[MaxPly + 1];
quietMoveTable<int> historyTable;
quietMoveTable<bool> seenMoves;

namespace {

void addToHistory(int side, move m, int amount) {
    constexpr int shrinkFactor = 16384;
    relaxed<int>& entry = historyTable.of(side, m);
    const int score = entry + amount;
    entry = score;
    // Dividing the whole table keeps the scores in proportion, so old and new ones stay
    // comparable. The new score is stored first, so it shrinks too: 2147200000 becomes 131054.
    if (score >= HistoryCeiling || score <= HistoryFloor) [[unlikely]]
        for (relaxed<int>& each : historyTable.entries)
            each = each / shrinkFactor;
}

} // namespace

void clearMoveHistory() {
    std::fill(std::begin(killer1), std::end(killer1), NoMove);
    std::fill(std::begin(killer2), std::end(killer2), NoMove);
    std::fill(std::begin(historyTable.entries), std::end(historyTable.entries), 0);
    std::fill(std::begin(seenMoves.entries), std::end(seenMoves.entries), false);
}

void rewardQuietMove(int side, move m, int depth, int ply) {
    m &= MoveBits;
    // Without this test a repeated killer would fill both slots and push out the older one.
    if (const move newest = killer1[ply]; m != newest) {
        killer2[ply] = newest;
        killer1[ply] = m;
    }
    addToHistory(side, m, depth * depth);
}

void penalizeQuietMove(int side, move m) {
    addToHistory(side, m, -1);
}
