/*
 * Tests the board's consistency check by damaging a sound position in one way after another, then
 * that making a move runs this check on both sides of the move. The fast attack lookups are
 * compared with plain ray walking.
 */
#include "board/attacks.h"
#include "board/setup.h"
#include "support/positions.h"

#include <random>
#include <utility>

TEST(Board, ConsistencyTestCatchesEachKindOfDamage) {
    // The knight on c3, the en-passant square d6 and the castling right give the damages below
    // something to spoil.
    const board sound = fromFen("4k3/8/8/3pP3/8/2N5/8/R3K3 w Q d6");
    ASSERT_TRUE(boardIsOk(sound));
    ASSERT_TRUE(boardIsOk(startPosition));

    const std::pair<const char*, void (*)(board&)> damages[] = {
        {"empty", [](board& pos) { pos = emptyBoard; }},
        {"a piece of no colour", [](board& pos) { pos.PiecesSide[White] ^= SetMask(C3); }},
        {"a piece of no type", [](board& pos) { pos.Pieces[Knight] = 0; }},
        {"a piece of two types", [](board& pos) { pos.Pieces[Bishop] = SetMask(C3); }},
        {"the wrong type in Squares", [](board& pos) { pos.Squares[C3] = Rook; }},
        {"a piece only in Squares", [](board& pos) { pos.Squares[H5] = Pawn; }},
        {"type 7", [](board& pos) { pos.Squares[H5] = 7; }},
        {"type 14", [](board& pos) { pos.Squares[H5] = 14; }},
        {"en passant on the wrong rank", [](board& pos) { pos.EP = D3; }},
        {"two kings", [](board& pos) { putPiece(pos, White, King, H1); }},
        {"a stale count", [](board& pos) { pos.PieceCount[Black] += countUnit(Queen); }},
        {"a pawn on the last rank",
         [](board& pos) {
             putPiece(pos, White, Pawn, A8);
             completePlacement(pos);
         }},
        {"the waiting king in check",
         [](board& pos) {
             // A white pawn on d7 attacks the king on e8 while White is to move, so Black's king
             // could be taken.
             putPiece(pos, White, Pawn, D7);
             completePlacement(pos);
         }},
    };
    for (const auto& [name, damage] : damages) {
        // Each damage gets a fresh copy, so an earlier one cannot cause the failure that is
        // expected of a later one.
        board pos = sound;
        damage(pos);
        EXPECT_FALSE(boardIsOk(pos)) << name;
    }
}

TEST(Board, MakingAMoveChecksItBeforeAndAfter) {
    board broken = startPosition;
    broken.Squares[E2] = NoPiece; // the move itself would repair this
    EXPECT_DEATH(makemove(broken, encodeMove(Pawn, E2, E4, NoPiece)), "boardIsOk\\(pos\\)");
    // The position is sound before the null move, as White may be in check on its own turn.
    // Passing leaves the king on e1 attacked with Black to move, so it is the second check that
    // must fail.
    EXPECT_DEATH(afterMove(fromFen("4k3/8/8/8/8/8/4r3/4K3 w"), NoMove), "boardIsOk\\(pos\\)");
}

TEST(Attacks, LookupsAgreeWithWalkingTheRays) {
    std::mt19937_64 random(1);
    for (int i = 0; i < 64 * 500; ++i) {
        // Combining two random words with AND leaves each square occupied with a chance of one in
        // four, about 16 men on the board. The fixed seed makes a failure repeatable.
        const U64 occupied = random() & random();
        ASSERT_EQ(Bmagic(i % 64, occupied), bishopRays(i % 64, occupied));
        ASSERT_EQ(Rmagic(i % 64, occupied), rookRays(i % 64, occupied));
    }
}
