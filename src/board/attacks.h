// Which squares a piece attacks, and which pieces attack a square.
#pragma once

#include "board/board.h"
#include "board/geometry.h"

// The first two generations of Zen have PEXT, but a very slow one.
#if defined(__BMI2__) && !defined(__znver1__) && !defined(__znver2__)
#define HAS_FAST_PEXT
#include <immintrin.h>
#endif

// A slider's attacks from one square. The occupied squares that matter are gathered into an index,
// by PEXT or by multiplying them with a "magic" number.
struct sliderLookup {
    U64 mask;
    U64 magic;
    U64* attacks;
    U64 shift;

    U64& operator[](U64 occupied) const {
#ifdef HAS_FAST_PEXT
        return attacks[_pext_u64(occupied, mask)];
#else
        return attacks[(occupied & mask) * magic >> shift];
#endif
    }
};

// Filled once by initMagics at start-up and read by every thread afterwards.
extern sliderLookup bishopLookup[64];
extern sliderLookup rookLookup[64];

void initMagics();

inline U64 Bmagic(int square, U64 occupied) {
    return bishopLookup[square][occupied];
}

inline U64 Rmagic(int square, U64 occupied) {
    return rookLookup[square][occupied];
}

// For a knight, bishop, rook or queen.
inline U64 attacksOf(int type, int square, U64 occupied) {
    switch (type) {
    case Knight:
        return Nmoves[square];
    case Bishop:
        return Bmagic(square, occupied);
    case Rook:
        return Rmagic(square, occupied);
    default:
        return Bmagic(square, occupied) | Rmagic(square, occupied);
    }
}

// The bishops, rooks and queens of both colours that attack a square.
inline U64 slidersAttacking(const board& pos, int square, U64 occupied) {
    return (Bmagic(square, occupied) & diagonalSliders(pos)) |
           (Rmagic(square, occupied) & straightSliders(pos));
}

// The pieces of the defender's opponent that attack a square.
inline U64 enemiesAttacking(const board& pos, int defender, int square, U64 occupied) {
    return pos.PiecesSide[defender ^ 1] &
           ((Pcaps[defender][square] & pos.Pieces[Pawn]) | (Nmoves[square] & pos.Pieces[Knight]) |
            (Kmoves[square] & pos.Pieces[King]) | slidersAttacking(pos, square, occupied));
}

inline U64 kingAttackers(const board& pos, int side) {
    return enemiesAttacking(pos, side, pos.KingPos[side], pos.AllPieces);
}

// The pieces that give check to the side to move.
inline U64 kingAttackers(const board& pos) {
    return kingAttackers(pos, pos.side);
}

// The pieces of a side that stand alone between their king and an enemy slider.
inline U64 pinnedPieces(const board& pos, int side) {
    const int king = pos.KingPos[side];
    const U64 aimed = (Bmoves[king] & diagonalSliders(pos)) | (Rmoves[king] & straightSliders(pos));
    U64 pinned = 0;
    for (int slider : squaresOf(aimed & pos.PiecesSide[side ^ 1])) {
        const U64 blockers = betweenSquares[king][slider] & pos.AllPieces;
        if (!moreThanOne(blockers))
            pinned |= blockers;
    }
    return pinned & pos.PiecesSide[side];
}
