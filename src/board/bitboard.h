// Sides, pieces, squares and sets of squares. Bit n of a set stands for square n, a1 being 0.
#pragma once

#include <bit>
#include <cstdint>

using U64 = std::uint64_t;
using U32 = std::uint32_t;

constexpr int White = 0, Black = 1;
constexpr int Pawn = 0, Knight = 1, Bishop = 2, Rook = 3, Queen = 4, King = 5, NoPiece = 6;

// clang-format off
enum : int {
    A1, B1, C1, D1, E1, F1, G1, H1,
    A2, B2, C2, D2, E2, F2, G2, H2,
    A3, B3, C3, D3, E3, F3, G3, H3,
    A4, B4, C4, D4, E4, F4, G4, H4,
    A5, B5, C5, D5, E5, F5, G5, H5,
    A6, B6, C6, D6, E6, F6, G6, H6,
    A7, B7, C7, D7, E7, F7, G7, H7,
    A8, B8, C8, D8, E8, F8, G8, H8,
};
// clang-format on

constexpr int North = 8, South = -8, East = 1, West = -1;

constexpr U64 FileA = 0x0101010101010101, FileH = FileA << 7;
constexpr U64 Rank1 = 0xFF, Rank2 = Rank1 << A2, Rank7 = Rank1 << A7, Rank8 = Rank1 << A8;
constexpr U64 DarkSquares = 0xAA55AA55AA55AA55;

constexpr int fileOf(int square) {
    return square & 7;
}

constexpr int rankOf(int square) {
    return square >> 3;
}

constexpr int squareAt(int file, int rank) {
    return rank * 8 + file;
}

// The same file, with the board turned top to bottom.
constexpr int flipSquare(int square) {
    return square ^ 56;
}

// The square as a side sees it from its own end of the board.
constexpr int relativeSquare(int side, int square) {
    return side == White ? square : flipSquare(square);
}

constexpr int forwardOf(int side) {
    return side == White ? North : South;
}

constexpr U64 SetMask(int square) {
    return U64(1) << square;
}

constexpr bool contains(U64 set, int square) {
    return set >> square & 1;
}

constexpr int popCount(U64 set) {
    return std::popcount(set);
}

constexpr bool moreThanOne(U64 set) {
    return set & (set - 1);
}

// The set must not be empty.
constexpr int lowestSquare(U64 set) {
    return __builtin_ctzll(set);
}

constexpr U64 flipSet(U64 set) {
    return __builtin_bswap64(set);
}

constexpr U64 relativeSet(int side, U64 set) {
    return side == White ? set : flipSet(set);
}

// Moves every square one king step; what would leave the board is lost.
template <int Step>
constexpr U64 shift(U64 set) {
    if constexpr (fileOf(Step) == fileOf(East))
        set &= ~FileH;
    if constexpr (fileOf(Step) == fileOf(West))
        set &= ~FileA;
    if constexpr (Step > 0)
        return set << Step;
    else
        return set >> -Step;
}

constexpr U64 shiftForward(int side, U64 set) {
    return side == White ? shift<North>(set) : shift<South>(set);
}

// The squares that have a square of the set to their left and another to their right.
constexpr U64 besideTwice(U64 set) {
    return shift<East>(set) & shift<West>(set);
}

constexpr U64 besideOf(U64 set) {
    return shift<East>(set) | shift<West>(set);
}

// The squares themselves and everything north or south of them on their files.
constexpr U64 northFill(U64 set) {
    set |= set << 8;
    set |= set << 16;
    return set | set << 32;
}

constexpr U64 southFill(U64 set) {
    set |= set >> 8;
    set |= set >> 16;
    return set | set >> 32;
}

// Everything strictly north or south of the squares on their files.
constexpr U64 northOf(U64 set) {
    return shift<North>(northFill(set));
}

constexpr U64 southOf(U64 set) {
    return shift<South>(southFill(set));
}

// Walks a set from its lowest square up: for (int square : squaresOf(set)).
class squaresOf {
public:
    constexpr explicit squaresOf(U64 set) : left(set) {}
    constexpr squaresOf begin() const { return *this; }
    constexpr squaresOf end() const { return squaresOf(0); }
    constexpr bool operator==(const squaresOf&) const = default;
    constexpr int operator*() const { return lowestSquare(left); }
    constexpr void operator++() { left &= left - 1; }

private:
    U64 left;
};
