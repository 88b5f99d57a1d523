// Changing a position other than by a move. None of this touches the position's key.
#pragma once

#include "board/board.h"

#include <initializer_list>

constexpr void setSideToMove(board& pos, int side) {
    pos.side = side;
    pos.xside = 1 - side;
}

constexpr void clearSquare(board& pos, int square) {
    const U64 others = ~SetMask(square);
    pos.AllPieces &= others;
    for (U64& set : pos.PiecesSide)
        set &= others;
    for (U64& set : pos.Pieces)
        set &= others;
    pos.Squares[square] = NoPiece;
}

// Replaces whatever stood on the square.
constexpr void putPiece(board& pos, int side, int type, int square) {
    clearSquare(pos, square);
    pos.AllPieces |= SetMask(square);
    pos.PiecesSide[side] |= SetMask(square);
    pos.Pieces[type] |= SetMask(square);
    pos.Squares[square] = type;
}

// Derives the king squares and the piece counts once all pieces stand. Each side needs its king.
constexpr void completePlacement(board& pos) {
    for (int side : {White, Black}) {
        pos.KingPos[side] = lowestSquare(piecesOf(pos, side, King));
        pos.PieceCount[side] = countPieces(pos, side);
    }
}

// Drops castling rights whose king or rook is not at home, and an en-passant square that no double
// advance can have left. The generators trust both blindly.
void dropImpossibleRights(board& pos);

// Exchanges the colours of all pieces and the side to move.
void swapColors(board& pos);

// The same position with the roles reversed: turned top to bottom, with the colours exchanged.
void mirrorPosition(board& pos);
