/*
 * Runs the real search on small positions and checks its scores, its first root move and the
 * variation it prints. Hash table, history and the running flags are global, so SetUp puts them in
 * a known state before each test. The variation test plants hash entries with storeLine and has
 * printPV follow them.
 */
#include "search/hash.h"
#include "search/history.h"
#include "search/search.h"
#include "search/state.h"
#include "search/thinking.h"
#include "search/timemanager.h"
#include "support/positions.h"

class Search : public testing::Test {
protected:
    void SetUp() override {
        resetHashTable();
        clearMoveHistory();
        postThinking = false;
        searchRunning = true;
        setInfiniteTime();
    }
    void TearDown() override { searchRunning = false; }

    // For the side that makes the move.
    static int scoreOf(const board& pos, const char* text, std::vector<U64> gameKeys = {}) {
        keyLine keys(gameKeys, pos.HashKey);
        // search scores for the side that answers, hence the minus. The move itself is ply 1, so a
        // mate on the spot gives MateScore - 1.
        return -search(pos, moveIn(pos, text), -MateScore, MateScore, 3, 1, keys);
    }

    static std::string variationOf(const board& pos) {
        message line;
        printPV(line, pos);
        return outputOf([&] { line.print(); });
    }

    static void storeLine(board pos, std::vector<const char*> moves) {
        for (const char* text : moves) {
            storeHash(pos.HashKey, moveIn(pos, text), -1, 1, 0, 1, 0);
            pos = afterMoves(pos, text);
        }
    }
};

TEST_F(Search, KnowsHowGamesEnd) {
    // Kb6 forces Kb8, and Rh8 mates at ply 3. Rh2 takes the count from 99 to 100 halfmoves, a
    // draw, while a mating move wins even when the count is far past that.
    const struct {
        const char *fen, *move;
        int score;
    } cases[] = {
        {"k7/8/2K5/8/8/8/8/7R w", "Kb6", MateScore - 3},
        {"k7/8/2K5/8/8/8/8/1Q6 w", "Qb6", DrawScore},
        {"k7/8/8/8/8/8/1r6/K6N w", "Kxb2", DrawScore},
        {"k7/8/8/8/8/8/8/K6R w - - 99 80", "Rh2", DrawScore},
        {"k7/8/8/8/8/8/8/K6R w - - 150 80", "Rh2", DrawScore},
        {"k7/8/1K6/8/8/8/8/7R w - - 150 80", "Rh8", MateScore - 1},
    };
    for (const auto& [fen, text, score] : cases)
        EXPECT_EQ(scoreOf(fromFen(fen), text), score) << fen;
}

TEST_F(Search, OneRepetitionOfTheGameIsADraw) {
    board pos = fromFen("kq6/8/8/8/8/8/8/7K b");
    std::vector<U64> gameKeys;
    for (const char* text : {"Qc8", "Kg1", "Qb8"}) {
        gameKeys.push_back(pos.HashKey);
        pos = afterMoves(pos, text);
    }
    // Kh1 brings back the first position of gameKeys, and that single earlier occurrence is enough
    // for the draw; Kf1 leads to a new position.
    EXPECT_EQ(scoreOf(pos, "Kh1", gameKeys), DrawScore);
    EXPECT_LT(scoreOf(pos, "Kf1", gameKeys), -500);
}

TEST_F(Search, RootTriesTheBestMoveFirstEvenIfTheTableWasEmptied) {
    move bestSoFar = moveIn(startPosition, "h3");
    postThinking = true;
    const std::string lines = outputOf([&] { searchRoot({startPosition, {}, 1}, bestSoFar); });
    EXPECT_THAT(lines.substr(0, lines.find('\n')), testing::EndsWith(" h3"));
}

TEST_F(Search, VariationEndsAtMateRepetitionOrAnIllegalMove) {
    storeLine(startPosition, {"e4", "f6", "d4", "g5", "Qh5"});
    EXPECT_EQ(variationOf(startPosition), "e4 f6 d4 g5 Qh5#");

    // Ng8 leads back to the start, whose entry holds Nf3 again, so without a stop at the
    // repetition the line would go round forever.
    storeLine(startPosition, {"Nf3", "Nf6", "Ng1", "Ng8"});
    EXPECT_EQ(variationOf(startPosition), "Nf3 Nf6 Ng1 Ng8");

    // Black's bishop and knight still stand between king and rook, so this stored move cannot be
    // played and must not be printed.
    storeHash(afterMoves(startPosition, "Nf3").HashKey, ShortCastle, -1, 1, 0, 1, 0);
    EXPECT_EQ(variationOf(startPosition), "Nf3");
}
