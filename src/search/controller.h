// One whole search: deepening iteration by iteration, then playing the move if it is still wanted.
#pragma once

#include "search/root.h"

// False for the empty board and for a position in which the game is over.
bool isWorthSearching(const searchArgs& args);

// Runs on the search thread, and clears searchRunning before it plays or returns.
void searchStart(const searchArgs& args);
