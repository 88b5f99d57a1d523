// Which move to try first. From the top: the table's move, captures that do not lose, the killers,
// other quiet moves by their history, and losing captures.
#pragma once

#include "board/board.h"
#include "board/move.h"

constexpr int HashMoveScore = 2147483647;
constexpr int CaptureBand = 2147400000; // the exchange value is added to it, or to its negative
constexpr int FirstKillerScore = 2147300002, SecondKillerScore = 2147300000;

// Set in a list's move words by orderMoves.
constexpr move passerFlag = 1 << 27; // a passed pawn moves
constexpr move checkFlag = 1 << 28;  // the piece gives direct check

// Scores and flags every entry, and leaves the entries where they are.
void orderMoves(const board& pos, moveList& list, int ply, move hashMove);

// Highest score first; equal scores keep their order.
void sortByScore(moveList& list);

// Scores by exchange value alone, lifts the captures that do not lose, and sorts.
void sortBySEE(const board& pos, moveList& list);
