// Positions as FEN text. These work on the game record, so gameMutex must be held.
#pragma once

#include "board/board.h"

#include <string>
#include <string_view>

// Begins the game record again from a FEN. If it is refused, the interface is told why and the
// record holds the empty board. Fields after the side to move are optional, and never an error.
void setboard(std::string_view fen);

// Judges the pieces placed in the record's first slot, and completes the position or refuses it.
// Its key is drawn at random, so a set-up position is never found in a book.
void validatePosition();

// Ends in a newline. The move number is that of the game, whatever the position.
std::string boardToFen(const board& pos);
