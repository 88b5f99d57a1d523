/*
 * Pins the hash keys to fixed values and to the terms that single moves add or remove, then tests
 * the limit and the reset of the halfmove clock.
 */
#include "board/keys.h"
#include "support/positions.h"

#include <utility>

// Every stored book depends on the keys tested here.

TEST(Keys, AreTheSameInEveryRun) {
    // Seeding again makes the next number the first of the sequence, whatever has drawn from it
    // before.
    seedRandom();
    EXPECT_EQ(rand64(), 7266447313870364031u);
    EXPECT_EQ(afterMoves(startPosition, "e2e4").HashKey, 0xC9B2D775B083A9FD);
    EXPECT_EQ(afterMoves(startPosition, "e2e4 e7e5").HashKey, 0x46B6919AF7E8BECF);
}

TEST(Keys, ChangeByTheTermsOfEachSpecialMove) {
    const board pos = fromFen("r3k2r/1P6/8/4Pp2/2p5/8/3P4/R3K2R w KQkq f6");
    const auto &white = Zobrist[White], &black = Zobrist[Black];
    const std::pair<const char*, U64> cases[] = {
        {"O-O", white[King][E1] ^ white[King][G1] ^ white[Rook][H1] ^ white[Rook][F1]},
        {"Kd1", white[King][E1] ^ white[King][D1] ^ ZobristCastle[0] ^ ZobristCastle[1]},
        {"Rb1", white[Rook][A1] ^ white[Rook][B1] ^ ZobristCastle[1]},
        {"exf6", white[Pawn][E5] ^ white[Pawn][F6] ^ black[Pawn][F5] ^ black[Pawn][F6]},
        {"d4", white[Pawn][D2] ^ white[Pawn][D4] ^ ZobristEP[D3]},
        {"bxa8=N", white[Pawn][B7] ^ white[Knight][A8] ^ black[Rook][A8] ^ ZobristCastle[3]},
    };
    // Each move drops the old en-passant term for f6, and the complement marks the change of side.
    // The null move below has nothing else to change.
    for (const auto& [text, terms] : cases)
        EXPECT_EQ(afterMoves(pos, text).HashKey, ~(pos.HashKey ^ ZobristEP[F6] ^ terms)) << text;
    EXPECT_EQ(afterMove(pos, NoMove).HashKey, ~(pos.HashKey ^ ZobristEP[F6]));
}

TEST(Makemove, HalfmoveClockStopsAtItsLimit) {
    const board pos = fromFen("4k3/p7/8/8/8/8/8/4K2R w K - 253 1");
    EXPECT_EQ(afterMoves(pos, "O-O").Rule50, 254);
    // Four quiet half-moves from 253 would make 257, but the count stays at 255. The pawn move a6
    // sets it back to 0.
    EXPECT_EQ(afterMoves(pos, "O-O Kd8 Kh1 Kc8").Rule50, 255);
    EXPECT_EQ(afterMoves(pos, "O-O a6").Rule50, 0);
}
