/*
 * Holds the tables of key numbers and the one generator that fills them. seedRandom puts the
 * generator into a fixed state, and initZobrist then draws from it, so the seeding must come first
 * and no other draw may slip in between.
 */
#include "board/keys.h"

#include <array>
#include <cstddef>
#include <random>

U64 Zobrist[2][6][64];
U64 ZobristEP[64];
U64 ZobristCastle[4];

namespace {

std::mt19937_64 generator;

constexpr size_t StateSize = std::mt19937_64::state_size;

// The twister's published seeding by an array of keys, which the standard library lacks. It poses
// as a seed sequence, which is how a whole state is handed to a standard generator.
struct arraySeed {
    using result_type = U32;

    static std::array<U64, StateSize> state() {
        constexpr U64 keys[] = {0x12345, 0x23456, 0x34567, 0x45678};
        std::array<U64, StateSize> mtState{19650218};
        const auto folded = [&](size_t i) { return mtState[i - 1] ^ mtState[i - 1] >> 62; };
        for (size_t i = 1; i < StateSize; ++i)
            mtState[i] = folded(i) * std::mt19937_64::initialization_multiplier + i;

        size_t i = 1;
        const auto stir = [&](U64 multiplier, U64 addend) {
            mtState[i] = (mtState[i] ^ folded(i) * multiplier) + addend;
            if (++i == StateSize) {
                // folded(1) reads the front word, so it must take the last word's value before the
                // next round.
                mtState.front() = mtState.back();
                i = 1;
            }
        };
        for (size_t step = 0; step < StateSize; ++step)
            stir(3935559000370003845, keys[step % 4] + step % 4);
        // The unsigned -i wraps, which amounts to subtracting i.
        for (size_t step = 1; step < StateSize; ++step)
            stir(2862933555777941757, -i);
        // The top bit keeps the state from being all zeros, from which the twister would yield
        // nothing but zeros.
        mtState.front() = U64(1) << 63;
        return mtState;
    }

    template <class Iterator>
    void generate(Iterator halves, Iterator) const {
        // The standard generator joins two 32-bit values into each state word, low half first.
        for (U64 word : state()) {
            *halves++ = U32(word);
            *halves++ = U32(word >> 32);
        }
    }
};

} // namespace

void seedRandom() {
    arraySeed seed;
    generator.seed(seed);
}

U64 rand64() {
    return generator();
}

void initZobrist() {
    for (int square = A1; square <= H8; ++square) {
        // Thirteen draws a square: en passant, then White's six types, then Black's. The castling
        // keys follow after all 832.
        ZobristEP[square] = rand64();
        for (int side : {White, Black})
            for (int type = Pawn; type <= King; ++type)
                Zobrist[side][type][square] = rand64();
    }
    for (U64& key : ZobristCastle)
        key = rand64();
}
