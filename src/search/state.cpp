/*
 * Holds the shared search state; a cleared flag spares the deadline test.
 */
#include "search/state.h"

#include "search/timemanager.h"

std::atomic<bool> searchRunning;
relaxed<U64> nodeCount;
relaxed<U32> searchStartTime;
relaxed<int> iterationDepth;

bool searchMustStop() {
    return !searchRunning || deadlineHasPassed();
}
