// Perft counts that run in threads of their own, so that the console stays responsive.
// For the main thread only.
#pragma once

#include "board/board.h"

// Empties the table and starts a count of depth 2 or more, which prints its result when it is done.
// False when no thread can be had.
bool perftStart(const board& pos, int depth);

// Makes all running counts end soon, without a result.
void cancelPerfts();

void waitForPerfts();
