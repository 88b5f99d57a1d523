/*
 * Expects exact scores from the side to move's view, even outside the window: 1 for 900 to 901.
 */
#include "search/evaluate.h"
#include "support/positions.h"

TEST(BaseEvaluation, ScoresPositionsWorkedOutByHandWhateverTheWindow) {
    EXPECT_EQ(evaluate(startPosition, 900, 901), 1);
    EXPECT_EQ(evaluate(fromFen("4k3/8/8/8/8/8/8/4K3 b"), -1, 1), 0);
    EXPECT_EQ(evaluate(fromFen("4k3/8/8/8/4P3/8/8/4K3 w"), -1, 1), 166);
    EXPECT_EQ(evaluate(fromFen("4k3/8/8/8/4P3/8/8/4K3 b"), -1, 1), -166);
}
