// What both evaluations must do; it is linked with each of them.
#include "board/movegen.h"
#include "board/setup.h"
#include "search/evaluate.h"
#include "support/positions.h"

#include <random>

TEST(Evaluation, IsTheSameForTheColourMirroredTwin) {
    // The fixed seed gives the same games in each run, and countMoves ends a game before the
    // modulo could divide by zero.
    std::mt19937 random(1);
    for (int game = 0; game < 100; ++game) {
        board pos = startPosition;
        moveList list;
        for (int ply = 0; ply < 250 && countMoves(pos) > 0; ++ply) {
            genMoves(pos, list);
            makemove(pos, list.moves[random() % list.moveCount].move);
            board twin = pos;
            mirrorPosition(twin);
            ASSERT_TRUE(boardIsOk(twin));
            // The score is for the side to move, and mirroring swaps that side along with the
            // colours, so both scores agree without a change of sign.
            ASSERT_EQ(evaluate(pos, -MateScore, MateScore), evaluate(twin, -MateScore, MateScore))
                << boardToFen(pos);
        }
    }
}

TEST(Evaluation, NeverReachesTheMateScores) {
    board pos = fromFen("6nk/6pp/8/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/KQQQQQQQ w");
    EXPECT_EQ(evaluate(pos, -MateScore, MateScore), MaxOrdinaryScore);
    setSideToMove(pos, Black);
    EXPECT_EQ(evaluate(pos, -MateScore, MateScore), -MaxOrdinaryScore);
}
