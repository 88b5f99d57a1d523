/*
 * Compares the evaluation and single terms of it with numbers worked out by hand, so a changed
 * weight has to be changed here too. Scores are for the side to move: the same extra rook gives
 * White 664 and Black -654.
 */
#include "search/eval/terms.h"
#include "search/evaluate.h"
#include "support/positions.h"

TEST(FullEvaluation, ScoresPositionsWorkedOutByHand) {
    const auto scoreOf = [](const board& pos) { return evaluate(pos, -MateScore, MateScore); };
    EXPECT_EQ(scoreOf(startPosition), 10);
    EXPECT_EQ(scoreOf(fromFen("4k3/8/8/8/8/8/8/4K2R w")), 664);
    EXPECT_EQ(scoreOf(fromFen("4k3/8/8/8/8/8/8/4K2R b")), -654);
    EXPECT_EQ(scoreOf(fromFen("4k3/8/8/8/8/8/8/4K2B w")), 0);
}

TEST(FullEvaluation, LeavesEarlyWithTheEdgeOfTheWindow) {
    const board rookUp = fromFen("4k3/8/8/8/8/8/8/4K2R w");
    // The full score is 664. Far above a beta of 200 or far below an alpha of 1000 the bound
    // itself comes back, but 601 is too near for the early exit.
    EXPECT_EQ(evaluate(rookUp, 0, 200), 200);
    EXPECT_EQ(evaluate(rookUp, 1000, 1001), 1000);
    EXPECT_EQ(evaluate(rookUp, 600, 601), 664);
}

TEST(FullEvaluation, ScoresTheTermsThatGamesSeldomShow) {
    const struct {
        int (*term)(const board&, int, gamePhase);
        const char* fen;
        int score;
    } cases[] = {
        {pawnStructure, "7k/8/8/3P4/3P4/8/8/K7 w", 149 / 2 - 45}, // doubled, isolated, passed
        {pawnStructure, "4k3/2p5/8/4P3/3P4/8/8/K7 w", (146 + 13) / 2 - 20}, // supported, backward
        {rooksAndBishops, "7k/8/8/8/8/8/P7/R3K3 w", 0},
        {rooksAndBishops, "2k5/p7/8/8/8/R7/P7/4K3 w", 13 + 15},
        {rooksAndBishops, "7k/Bp6/8/8/8/8/8/4K3 w", -50},
        {rooksAndBishops, "7k/8/8/p7/P7/3B4/3P4/4K3 w", -25 - 5},
    };
    for (const auto& [term, fen, score] : cases)
        EXPECT_EQ(term(fromFen(fen), White, MiddleGame), score) << fen;
}
