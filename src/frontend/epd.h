// The EPD test runner: how many nodes a file of positions takes to reach each depth.
#pragma once

#include <string>

// Searches on the main thread, which must not hold gameMutex. It ends at the first line that is no
// position, and leaves the last one in the game record.
void runEpdFile(const std::string& path);
