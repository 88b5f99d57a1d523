// The random numbers behind position keys. Book files store those keys, so the generator, its seed
// and the order of the draws must never change.
#pragma once

#include "board/bitboard.h"

// The 64-bit Mersenne Twister. Only the main thread draws from it.
void seedRandom();
U64 rand64();

// Drawn once by initZobrist at start-up and read by every thread afterwards.
extern U64 Zobrist[2][6][64]; // by side, type and square
extern U64 ZobristEP[64];
extern U64 ZobristCastle[4]; // in the order of the Castling bits

void initZobrist();
