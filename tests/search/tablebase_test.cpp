/*
 * Asks the tablebases for scores at a fixed ply, first from ready-made tables and then from files
 * that the tests write themselves. Such a file has to be complete before openTables is called. An
 * empty result means that the tables cannot tell, which the tests keep apart from a draw.
 */
#include "board/setup.h"
#include "support/positions.h"
#include "support/tables.h"

#include <utility>

using Tablebases = tableFixture;

namespace {

constexpr int Ply = 4;

std::optional<int> scoreOf(const board& pos) {
    return probeTablebase(pos, Ply);
}

constexpr int matesIn(int moves) {
    // A mate in 2 takes 3 more plies, since the winner also makes the last move: MateScore - (4 +
    // 3).
    return MateScore - (Ply + 2 * moves - 1);
}

constexpr int isMatedIn(int moves) {
    return Ply + 2 * moves - MateScore;
}

} // namespace

TEST_F(Tablebases, KnowTheThreeManEndingsForBothColours) {
    openTables(BUILD_DIR "/tables");
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"8/8/8/5k2/8/8/1Q6/K7 w", matesIn(10)}, {"8/8/8/8/8/2k5/1R6/K7 w", matesIn(16)},
        {"8/8/8/1k6/8/8/K5P1/8 w", matesIn(28)}, {"k7/8/2K5/8/8/8/8/7R w", matesIn(2)},
        {"k7/8/1K6/8/8/8/8/7R b", isMatedIn(1)}, {"k6R/8/1K6/8/8/8/8/8 b", isMatedIn(0)},
        {"4k3/4P3/4K3/8/8/8/8/8 b", DrawScore},  {"k7/8/8/8/8/8/P7/K7 w", DrawScore},
        {"k7/p7/8/8/8/8/P7/K7 w", std::nullopt},
    };
    for (const auto& [fen, score] : cases) {
        board pos = fromFen(fen);
        EXPECT_EQ(scoreOf(pos), score) << fen;
        mirrorPosition(pos);
        EXPECT_EQ(scoreOf(pos), score) << fen << " mirrored";
    }
}

TEST_F(Tablebases, GiveNoScoreWithoutACache) {
    openTables(BUILD_DIR "/tables");
    const board drawn = fromFen("k7/8/8/8/8/8/P7/K7 w");
    EXPECT_EQ(scoreOf(drawn), DrawScore);
    setTablebaseCache(cache.data(), 100);
    EXPECT_EQ(scoreOf(drawn), std::nullopt);
}

TEST_F(Tablebases, DecodeNarrowAndWideEntries) {
    // A win in n is stored as 127 - n in one byte or 32767 - n in two, and a loss in n as -126 + n
    // or -32766 + n. In one byte a win in 127 and a loss in 126 would both come out as 0, the
    // draw, so they have the codes -128 and -127 instead.
    const struct {
        int entryBytes, entry;
        std::optional<int> score;
    } cases[] = {
        {1, 126, matesIn(1)},   {1, -128, matesIn(127)},        {1, -127, isMatedIn(126)},
        {1, 127, std::nullopt}, {2, 32767 - 200, matesIn(200)}, {2, -32766 + 130, isMatedIn(130)},
        {2, 0, DrawScore},      {2, 32767, std::nullopt},
    };
    for (const auto& each : cases) {
        // The low byte of an entry goes first. All entries are the same, so the index of the
        // position does not matter here.
        writeTable("t.qtb", {QueenAlone, 0, each.entryBytes},
                   [&](size_t i) { return each.entry >> 8 * (i % each.entryBytes); });
        openTables(".");
        EXPECT_EQ(scoreOf(fromFen("k7/8/8/8/8/8/8/1Q2K3 w")), each.score) << each.entry;
        EXPECT_EQ(scoreOf(fromFen("k7/8/8/8/8/8/8/1Q2K3 b")), std::nullopt);
    }
}

TEST_F(Tablebases, ReadBothSidesOfASymmetricTableFromOneFile) {
    // The entries run from 1 to 113, all of them wins, and neighbours differ, so that a wrong
    // index is likely to show in the score.
    writeTable("t.qtb", {{1, 0, 0, 0, 0, 1}, 0}, [](size_t i) { return 1 + i % 113; });
    openTables(".");
    board pos = fromFen("7k/8/8/3pP3/8/8/8/2K5 w");
    const auto score = scoreOf(pos);
    ASSERT_TRUE(score);
    mirrorPosition(pos);
    EXPECT_EQ(scoreOf(pos), score);
    EXPECT_EQ(scoreOf(fromFen("7k/8/8/3pP3/8/8/8/2K5 w - d6")), std::nullopt);
}

TEST_F(Tablebases, KeepTheFixedKppkpIndicesAwayFromRealPositions) {
    // Only a header, padded to the right length: no block of this table can be read.
    const tbHeader header{{2, 0, 0, 0, 0, 1}, 1};
    // The length is spelled out because the header contains zero bytes, and the string would
    // otherwise end at the first of them.
    writeFile("t.qtb", std::string("QOTABLE1\2\0\0\0\0\1\0\0\0\0\1\1\1\0", 22));
    std::filesystem::resize_file("t.qtb", 22 + uint64_t(header.blockCount()) * (TbBlockSize + 8));
    openTables(".");
    ASSERT_EQ(egtbMen, 5);

    tbSquares lowest{A2, B2};
    EXPECT_GT(tbDescriptors[1].indexFn[1](lowest, lowest, TbNoEnPassant, false), 71071628u);

    const board singlePawnToMove = fromFen("k7/pp6/8/8/8/8/P7/K7 w");
    EXPECT_EQ(scoreOf(singlePawnToMove), std::nullopt);
    // This index yields a score without reading a block, so a real position that landed on it
    // would get a false result. The check above shows that the squares tried there index well
    // beyond it.
    tbDescriptors[1].indexFn[1] = [](auto&&...) { return 59592489; };
    EXPECT_EQ(scoreOf(singlePawnToMove), isMatedIn(127));
}
