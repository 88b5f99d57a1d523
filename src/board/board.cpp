/*
 * Builds the empty board and the start position at compile time and checks that a position's
 * records agree. The check slices the Squares array into bit planes, derives each type's set from
 * them and compares it with the stored one. Counts, pawn ranks, en passant square and king safety
 * follow, and the first mismatch returns false.
 */
#include "board/board.h"

#include "board/attacks.h"
#include "board/setup.h"

#include <cstring>
#include <endian.h>
#ifdef __AVX2__
#include <immintrin.h>
#endif

namespace {

constexpr board makeEmptyBoard() {
    board pos{};
    pos.Squares.fill(NoPiece);
    pos.HashKey = ~U64(0);
    pos.KingPos[White] = E1;
    pos.KingPos[Black] = E8;
    setSideToMove(pos, White);
    return pos;
}

constexpr board makeStartPosition() {
    constexpr int backRank[] = {Rook, Knight, Bishop, Queen, King, Bishop, Knight, Rook};
    board pos = makeEmptyBoard();
    for (int side : {White, Black})
        for (int file = 0; file < 8; ++file) {
            putPiece(pos, side, backRank[file], relativeSquare(side, A1 + file));
            putPiece(pos, side, Pawn, relativeSquare(side, A2 + file));
        }
    completePlacement(pos);
    pos.Castling = AllRights;
    // Written last, over whatever placing the pieces left in the key, so that keys count from zero
    // here.
    pos.HashKey = 0;
    return pos;
}

// The Squares array turned sideways: plane n holds the squares whose type has bit n set.
struct typePlanes {
    U64 plane[3];
    bool hasHigherBits;

    // King is 5, binary 101: its squares are in planes 0 and 2 but not 1. Higher bits go unseen,
    // so 13 would pass for a king but for hasHigherBits.
    U64 squaresHolding(int type) const {
        const auto matching = [&](int bit) { return type >> bit & 1 ? plane[bit] : ~plane[bit]; };
        return matching(0) & matching(1) & matching(2);
    }
};

#ifdef __AVX2__
typePlanes planesOf(const board& pos) {
    const auto* halves = reinterpret_cast<const __m256i*>(pos.Squares.data());
    const __m256i low = _mm256_loadu_si256(halves), high = _mm256_loadu_si256(halves + 1);
    const auto plane = [&](int bit) {
        // The shift lifts the wanted bit to the top of its byte, where movemask reads it; spill
        // from the neighbouring byte stays lower. U32 stops bit 31 from being sign-extended into
        // the upper half.
        return U32(_mm256_movemask_epi8(_mm256_slli_epi16(low, 7 - bit))) |
               U64(_mm256_movemask_epi8(_mm256_slli_epi16(high, 7 - bit))) << 32;
    };
    return {{plane(0), plane(1), plane(2)},
            !_mm256_testz_si256(_mm256_or_si256(low, high), _mm256_set1_epi8(~7))};
}
#else
typePlanes planesOf(const board& pos) {
    constexpr U64 lowBits = 0x0101010101010101;
    // Byte k's bit, at 8k, times the factor's bit 56 - 7k lands at 56 + k. No two products
    // coincide, so nothing carries.
    constexpr U64 gatherIntoTopByte = 0x0102040810204080;
    typePlanes planes{};
    for (int first = A1; first <= A8; first += 8) {
        U64 rank;
        std::memcpy(&rank, &pos.Squares[first], sizeof rank);
        rank = le64toh(rank);
        for (int bit = 0; bit < 3; ++bit)
            planes.plane[bit] |= (rank >> bit & lowBits) * gatherIntoTopByte >> 56 << first;
        planes.hasHigherBits |= (rank & ~(7 * lowBits)) != 0;
    }
    return planes;
}
#endif

// A square holds one value, so sets that match the array cannot overlap either.
bool setsMatchSquares(const board& pos) {
    const typePlanes planes = planesOf(pos);
    if (planes.hasHigherBits || planes.squaresHolding(NoPiece + 1))
        return false;
    for (int type = Pawn; type <= King; ++type)
        if (pos.Pieces[type] != planes.squaresHolding(type))
            return false;
    return pos.AllPieces == ~planes.squaresHolding(NoPiece) &&
           pos.AllPieces == (pos.PiecesSide[White] | pos.PiecesSide[Black]);
}

bool armyIsOk(const board& pos, int side) {
    return popCount(piecesOf(pos, side, King)) == 1 &&
           pos.PieceCount[side] == countPieces(pos, side);
}

} // namespace

constinit const board emptyBoard = makeEmptyBoard();
constinit const board startPosition = makeStartPosition();

// Runs before and after every move of the search, so it works on whole sets, never on squares.
bool boardIsOk(const board& pos) {
    // The side that has just moved must not be in check. The en passant square is judged from the
    // mover's end: e3 with Black to move flips to e6.
    return setsMatchSquares(pos) && armyIsOk(pos, White) && armyIsOk(pos, Black) &&
           !(pos.Pieces[Pawn] & (Rank1 | Rank8)) &&
           (!pos.EP || rankOf(relativeSquare(pos.side, pos.EP)) == rankOf(A6)) &&
           !kingAttackers(pos, pos.xside);
}
