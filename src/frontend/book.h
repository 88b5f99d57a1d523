// The opening book: a file of records sorted by key, searched on disk at every probe.
#pragma once

#include "board/board.h"
#include "board/move.h"

#include <string>

// How the games went for the side that moved into a position.
struct bookEntry {
    U64 key = 0;
    U64 games = 0;
    U64 wins = 0;
    U64 draws = 0;
};

// Files are little-endian. This turns a record into their byte order, and back again.
bookEntry inFileOrder(bookEntry entry);

extern std::string bookPath; // guarded by gameMutex, which a probe therefore needs

// A book move, picked at random by the points it scored, or NoMove. The listing, if one is given,
// receives all book moves with their shares, or the reason why there is none.
move probeBook(const board& pos, std::string* listing = nullptr);
