// The 32-bit move code and the list that the generators fill.
#pragma once

#include "board/bitboard.h"

// bits 0-5 to, 6-8 captured type, 9-11 moving type, 12-17 from, 18-20 promotion type,
// 21-26 the square of a pawn taken en passant, 27-31 free for the flags of lists and tables
using move = U32;

constexpr move NoMove = 0; // to makemove, the null move
constexpr move MoveBits = 0x7FFFFFF;

// One pair of codes serves both colours. Their moving type is NoPiece, and their other fields read
// as the capture of a pawn: the search relies on that to treat castling as a forcing move.
constexpr move ShortCastle = 0x201C00, LongCastle = 0x401C00;

constexpr move encodeMove(int piece, int from, int to, int capture, int promotion = NoPiece,
                          int epPawn = 0) {
    return to + (capture << 6) + (piece << 9) + (from << 12) + (promotion << 18) + (epPawn << 21);
}

constexpr int toOf(move m) {
    return m & 63;
}

constexpr int captureOf(move m) {
    return m >> 6 & 7;
}

constexpr int pieceOf(move m) {
    return m >> 9 & 7;
}

constexpr int fromOf(move m) {
    return m >> 12 & 63;
}

constexpr int promotionOf(move m) {
    return m >> 18 & 7;
}

constexpr int epPawnOf(move m) {
    return m >> 21 & 63;
}

constexpr bool isCastling(move m) {
    return pieceOf(m) == NoPiece;
}

// Neither a capture, nor a promotion, nor castling.
constexpr bool isQuiet(move m) {
    constexpr move fields = encodeMove(0, 0, 0, 7, 7);
    return (m & fields) == encodeMove(0, 0, 0, NoPiece, NoPiece);
}

constexpr move withPromotion(move m, int promotion) {
    return (m & ~encodeMove(0, 0, 0, 0, 7)) | encodeMove(0, 0, 0, 0, promotion);
}

struct moveEntry {
    ::move move;
    int score; // left unset by the generators
};

constexpr unsigned MaxMoves = 256;

struct moveList {
    moveEntry moves[MaxMoves];
    unsigned moveCount;

    moveEntry* begin() { return moves; }
    moveEntry* end() { return moves + moveCount; }
    const moveEntry* begin() const { return moves; }
    const moveEntry* end() const { return moves + moveCount; }
};
