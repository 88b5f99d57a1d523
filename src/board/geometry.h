// Tables that follow from the shape of the board and the way the pieces move.
#pragma once

#include "board/bitboard.h"

#include <algorithm>
#include <array>
#include <cassert>

using squareTable = std::array<U64, 64>;

template <class Rule>
constexpr squareTable tabulate(Rule rule) {
    squareTable table{};
    for (int square = A1; square <= H8; ++square)
        table[square] = rule(square);
    return table;
}

// The squares in one direction, up to and including the first occupied one.
template <int Step>
constexpr U64 rayFrom(int square, U64 occupied) {
    U64 ray = 0;
    for (U64 next = shift<Step>(SetMask(square)); next; next = shift<Step>(next & ~occupied))
        ray |= next;
    return ray;
}

constexpr U64 bishopRays(int square, U64 occupied) {
    return rayFrom<North + East>(square, occupied) | rayFrom<North + West>(square, occupied) |
           rayFrom<South + East>(square, occupied) | rayFrom<South + West>(square, occupied);
}

constexpr U64 rookRays(int square, U64 occupied) {
    return rayFrom<North>(square, occupied) | rayFrom<South>(square, occupied) |
           rayFrom<East>(square, occupied) | rayFrom<West>(square, occupied);
}

constexpr U64 pawnAttacks(int side, U64 pawns) {
    return besideOf(shiftForward(side, pawns));
}

inline constexpr squareTable Pcaps[2] = {
    tabulate([](int square) { return pawnAttacks(White, SetMask(square)); }),
    tabulate([](int square) { return pawnAttacks(Black, SetMask(square)); }),
};

inline constexpr squareTable Nmoves = tabulate([](int square) {
    const U64 oneFileOff = besideOf(SetMask(square));
    const U64 twoFilesOff = besideOf(oneFileOff) & ~SetMask(square);
    return oneFileOff << 16 | oneFileOff >> 16 | twoFilesOff << 8 | twoFilesOff >> 8;
});

inline constexpr squareTable Kmoves =
    tabulate([](int square) { return bishopRays(square, ~U64(0)) | rookRays(square, ~U64(0)); });

// On an empty board.
inline constexpr squareTable Bmoves = tabulate([](int square) { return bishopRays(square, 0); });
inline constexpr squareTable Rmoves = tabulate([](int square) { return rookRays(square, 0); });

constexpr int kingSteps(int from, int to) {
    const int files = fileOf(to) - fileOf(from), ranks = rankOf(to) - rankOf(from);
    return std::max({files, -files, ranks, -ranks});
}

// Filled once at start-up and read by every thread afterwards. The line tables are empty for two
// squares that share no rank, file or diagonal.
extern U64 betweenSquares[64][64]; // strictly between the two
extern U64 lineThrough[64][64];    // from edge to edge
extern uint8_t distanceTable[64][64];

void initLineTables();
void initDistance();

// kingSteps, looked up.
inline int distance(unsigned sq1, unsigned sq2) {
    assert(sq1 < 64);
    assert(sq2 < 64);
    return distanceTable[sq1][sq2];
}
