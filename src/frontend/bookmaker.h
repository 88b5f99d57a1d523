// The makebook mode: from PGN files to an opening book.
#pragma once

#include <span>
#include <string>

// The words after "makebook": name, plies, games, razor, then the PGN files.
// False, after saying why, when no book was written.
bool makeBook(std::span<const std::string> words);
