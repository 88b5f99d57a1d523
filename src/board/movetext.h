// Moves and squares as text, and back.
#pragma once

#include "board/board.h"
#include "board/move.h"

#include <optional>
#include <string>
#include <string_view>

// By piece type; NoPiece is a blank.
constexpr std::string_view pieceCharUpper = "PNBRQK ", pieceCharLower = "pnbrqk ";

// The letter of what stands on a square: a capital for white, a blank for nothing.
char pieceCharAt(const board& pos, int square);

// The type that a letter of either case names.
std::optional<int> parsePiece(char letter);

std::string squareToString(int square);

// The square that the text begins with; the file letter may be of either case.
std::optional<int> parseSquare(std::string_view text);

// Coordinate notation, as an interface expects it: e2e4, e7e8q, e1g1.
std::string moveToString(const board& pos, move m);

// Standard algebraic notation without check marks, for a move about to be played in the position.
std::string moveToSAN(const board& pos, move m);

// The legal move that the text begins with, in coordinates, SAN or long form (Ng1f3), or NoMove.
// Anything may follow it but a further square.
move parseMove(const board& pos, std::string_view text);
