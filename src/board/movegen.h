// The move generators. Every move they list is legal, and the order of a list is fixed: the search
// breaks ties by it, and the move parser takes the first match.
//
// Only a set-up position can have more than MaxMoves moves; those that do not fit are left out.
#pragma once

#include "board/board.h"
#include "board/move.h"

// All legal moves. The empty board has none.
void genMoves(const board& pos, moveList& list);

// The same, for a caller that already knows the pieces that give check.
void genMoves(const board& pos, moveList& list, U64 checkers);

// The replies to a check by the given pieces.
void genEvasions(const board& pos, moveList& list, U64 checkers);

// For quiescence, when not in check: captures and promotions.
void genQMoves(const board& pos, moveList& list);

// Likewise: captures, promotions to a queen, and direct checks by knights, bishops, rooks and
// queens.
void genQCMoves(const board& pos, moveList& list);

// The length of the list of genMoves, without writing it.
unsigned countMoves(const board& pos);

// True unless the move, which must come without flag bits, is legal.
bool is_not_ok_move(const board& pos, move m);
