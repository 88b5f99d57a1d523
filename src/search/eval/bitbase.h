// The Scorpio endgame bitbases: an outside library that the full edition can load at run time.
#pragma once

#include "board/board.h"

#include <optional>
#include <string>

// Opens "egbbso.so" in the directory and has it load its files. An empty name asks for nothing.
// Called at start-up, before any search.
bool loadBitbases(std::string directory, unsigned cacheMB);

// The library's score for the side to move, if it is loaded and knows the position.
std::optional<int> probeBitbases(const board& pos);
