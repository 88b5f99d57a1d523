// The thread that runs one search after another, while the main thread goes on reading commands.
#pragma once

#include "search/root.h"

// Once, before the first search.
void beginSearchThread();

// Hands a search to the thread. None may be running, and the deadline must be set. It is claimed
// before this returns, so a stop can never come too early for it.
void startSearch(searchArgs args);

// The rest is for the main thread. It waits for a search that needs gameMutex to end, so it must
// not hold that lock.

// Ends the running search, if any. When its move is still wanted, the best one so far is played.
void stopSearch();

// Lets the running search end by itself.
void waitForSearch();

// Stops the search and ends the thread.
void endSearchThread();
