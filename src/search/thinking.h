// Showing what the search thinks.
#pragma once

#include "board/board.h"
#include "output/output.h"

#include <atomic>

extern std::atomic<bool> postThinking; // set by the main thread

// Adds the principal variation, as far as the table knows it, without a line end.
void printPV(message& line, const board& pos);

// "depth score centiseconds nodes variation", if postThinking is on. The last line of an iteration
// stands out in bold. The caller must not hold gameMutex.
void printThinking(const board& root, int depth, int score, bool endsIteration);
