// What the running search shares with the rest of the program, and how it is cut short.
// Only one search runs at a time.
#pragma once

#include "board/bitboard.h"
#include "search/relaxed.h"

// Set by whoever starts a search. Cleared to stop it, or by the search as it ends.
extern std::atomic<bool> searchRunning;

// Written by the searching thread; the main thread reads them and may zero the count.
extern relaxed<U64> nodeCount;
extern relaxed<U32> searchStartTime;
extern relaxed<int> iterationDepth;

// Whether the search was told to stop or has run out of time.
bool searchMustStop();

// Thrown from any depth to abandon an iteration, so that no node returns or stores a half result.
struct searchAborted {};

inline void countNode() {
    constexpr U64 nodesPerStopTest = 1024;
    const U64 count = nodeCount + 1;
    nodeCount = count;
    if (count % nodesPerStopTest == 0 && searchMustStop()) [[unlikely]]
        throw searchAborted();
}
