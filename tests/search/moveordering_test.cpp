/*
 * Checks what a sequence of captures is worth, in which order moves are picked, and how history
 * scores are kept small. The picking test fills the history before it orders the list, since the
 * order depends on what the history holds by then.
 */
#include "board/movegen.h"
#include "search/history.h"
#include "search/moveordering.h"
#include "search/movepicker.h"
#include "search/see.h"
#include "support/positions.h"

TEST(Exchange, PlaysOutTheCapturesOnOneSquare) {
    // The values follow from pawn 100, knight 400, rook 600 and queen 1200. a8=Q gains 1200 - 100
    // and then loses the queen: 1100 - 1200 = -100.
    const struct {
        const char *fen, *move;
        int value;
    } cases[] = {
        {"4k3/8/8/3q4/4P3/8/8/4K3 w", "exd5", 1200},
        {"4k3/8/2p5/3p4/8/8/8/3QK3 w", "Qxd5", -1100},
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6", "exd6", 100},
        {"7k/P7/8/8/8/8/8/4K3 w", "a8=N", 300},
        {"1r5k/P7/8/8/8/8/8/4K3 w", "a8=Q", -100},
        {"3rk3/8/8/3p4/8/8/3R4/3RK3 w", "Rxd5", 100},     // a rook behind a rook
        {"3r2k1/3q4/8/3p4/8/8/3R4/3QK3 w", "Rxd5", -500}, // a rook behind a queen
        {"4k3/8/4p3/8/8/2N5/8/4K3 w", "Nd5", -400},
        {"4k3/8/8/8/8/8/8/4K2R w K", "O-O", 100},
    };
    for (const auto& [fen, text, value] : cases) {
        const board pos = fromFen(fen);
        EXPECT_EQ(SEE(pos, moveIn(pos, text)), value) << fen;
    }
}

TEST(MoveOrdering, PicksByBandAndOfEqualMovesTheLatest) {
    const board pos = fromFen("7k/8/1p6/p1n1P3/1P6/8/8/R3K3 w");
    clearMoveHistory();
    rewardQuietMove(White, moveIn(pos, "Ra2"), 1, 3);
    rewardQuietMove(White, moveIn(pos, "Ra3"), 1, 3);
    // Rewarded at ply 9, this move is no killer at ply 3 and comes behind Ra3 and Ra2, on its
    // history alone.
    rewardQuietMove(White, moveIn(pos, "e6"), 5, 9);
    penalizeQuietMove(White, moveIn(pos, "Kf2"));

    moveList list, picked{};
    genMoves(pos, list);
    orderMoves(pos, list, 3, moveIn(pos, "Rb1"));
    for (movePicker picker(list); picker.hasNext();)
        picked.moves[picked.moveCount++].move = picker.next();
    // The move handed to orderMoves leads. a1a5 is last although it captures, because it gives a
    // rook for a pawn: 100 - 600.
    EXPECT_EQ(textOf(pos, picked), "a1b1 b4c5 b4a5 a1a3 a1a2 e5e6 e1e2 e1d2 e1f1 e1d1 a1a4 a1d1 "
                                   "a1c1 b4b5 e1f2 a1a5");
    EXPECT_TRUE(picked.moves[5].move & passerFlag);
}

TEST(MoveOrdering, HistoryShrinksBeforeItReachesTheKillers) {
    const move first = moveIn(startPosition, "e4"), second = moveIn(startPosition, "Nf3");
    // One short of the ceiling, so the next reward makes the scores shrink. Black's entry is
    // divided too: -32768 / 16384 = -2.
    historyTable.of(White, first) = HistoryCeiling - 1;
    historyTable.of(Black, second) = -32768;
    rewardQuietMove(White, first, 1, 1);
    EXPECT_EQ(historyTable.of(White, first), HistoryCeiling / 16384);
    EXPECT_EQ(historyTable.of(Black, second), -2);
}
