// The position record. Positions are values: a move is made on a copy, and nothing is ever unmade.
#pragma once

#include "board/bitboard.h"

#include <array>

constexpr int WhiteShort = 1, WhiteLong = 2, BlackShort = 4, BlackLong = 8;
constexpr int AllRights = WhiteShort | WhiteLong | BlackShort | BlackLong;

constexpr int FiftyMoves = 100; // in plies
constexpr int MaxRule50 = 255;

struct board {
    U64 AllPieces;
    U64 PiecesSide[2];
    U64 Pieces[6]; // by type, both colours together
    U64 HashKey;
    U32 PieceCount[2];               // six bits for each type from pawn to queen
    std::array<uint8_t, 64> Squares; // types without colour
    uint8_t KingPos[2];
    uint8_t EP; // where a pawn would capture en passant; 0 for nowhere
    uint8_t Castling;
    uint8_t Rule50;   // plies since a capture or pawn move
    uint8_t NullMove; // whether a null move led here
    int side;         // to move
    int xside;
};

extern const board startPosition;
// The canvas for setting up a position, and what is left when one is refused.
extern const board emptyBoard;

inline bool isEmpty(const board& pos) {
    return pos.AllPieces == 0;
}

constexpr U64 piecesOf(const board& pos, int side, int type) {
    return pos.PiecesSide[side] & pos.Pieces[type];
}

inline U64 diagonalSliders(const board& pos) {
    return pos.Pieces[Bishop] | pos.Pieces[Queen];
}

inline U64 straightSliders(const board& pos) {
    return pos.Pieces[Rook] | pos.Pieces[Queen];
}

// Knights, bishops, rooks and queens of both colours.
inline U64 officers(const board& pos) {
    return pos.AllPieces & ~(pos.Pieces[Pawn] | pos.Pieces[King]);
}

// What one piece of a type adds to a PieceCount word.
constexpr U32 countUnit(int type) {
    return U32(1) << 6 * type;
}

inline int countOf(const board& pos, int side, int type) {
    return pos.PieceCount[side] >> 6 * type & 63;
}

// The PieceCount word that a side's piece sets call for.
constexpr U32 countPieces(const board& pos, int side) {
    U32 word = 0;
    for (int type = Pawn; type <= Queen; ++type)
        word += popCount(piecesOf(pos, side, type)) * countUnit(type);
    return word;
}

// A bare king against a king with at most one knight or one bishop.
inline bool insufficientMaterial(const board& pos) {
    const U32 both = pos.PieceCount[White] + pos.PieceCount[Black];
    return both == 0 || both == countUnit(Knight) || both == countUnit(Bishop);
}

// Whether the record agrees with itself and moves can be made in it.
bool boardIsOk(const board& pos);
