/*
 * Covers the game record: when checkGameResult announces an end, how repetition is counted over
 * played moves, and which moves makeGameMove refuses. Positions are set with setboard or reached
 * by moves, and both functions work on that one current game.
 */
#include "support/positions.h"

namespace {

std::string result() {
    const char* line = checkGameResult();
    return line ? line : "";
}

} // namespace

TEST(Game, AnnouncesEachEnding) {
    // Mate comes before the fifty-move rule, as the first row has both. A count of 99 is not yet a
    // draw, and neither two knights nor a bishop on each side count as insufficient.
    const char* cases[][2] = {
        {"k6R/8/1K6/8/8/8/8/8 b - - 100", "1-0 {White mates}\n"},
        {"K6r/8/1k6/8/8/8/8/8 w", "0-1 {Black mates}\n"},
        {"k7/8/1QK5/8/8/8/8/8 b", "1/2-1/2 {Stalemate}\n"},
        {"k7/8/8/8/8/8/8/K6R w - - 99", ""},
        {"k7/8/8/8/8/8/8/K6R w - - 120", "1/2-1/2 {Draw by fifty moves}\n"},
        {"kb6/8/8/8/8/8/8/K7 w", "1/2-1/2 {Insufficient material}\n"},
        {"kb6/8/8/8/8/8/8/KB6 w", ""},
        {"k7/8/8/8/8/8/8/KNN5 w", ""},
        {"refused", ""},
    };
    for (const auto& [fen, line] : cases) {
        setboard(fen);
        EXPECT_EQ(result(), line) << fen;
    }
}

TEST(Game, IsDrawnAtTheThirdOccurrence) {
    resetGameRecord();
    // The starting position is the first occurrence; each round of four moves brings it back, so
    // the eighth move makes the third.
    for (const char* text : {"Nf3", "Nf6", "Ng1", "Ng8", "Nf3", "Nf6", "Ng1", "Ng8"}) {
        EXPECT_EQ(result(), "");
        makeGameMove(moveIn(currentPosition(), text));
    }
    EXPECT_EQ(result(), "1/2-1/2 {Draw by repetition}\n");
}

TEST(Game, RefusesMovesItCannotRecord) {
    const auto refusalOf = [](move m) { return outputOf([m] { EXPECT_TRUE(makeGameMove(m)); }); };
    setboard("4k3/8/8/8/8/8/4r3/4K2R w K");
    EXPECT_EQ(refusalOf(NoMove), "Illegal Move: Null\n");
    // The rook on e2 gives check, so castling is illegal although the right to it remains.
    EXPECT_EQ(refusalOf(ShortCastle), "Illegal Move: e1g1\n");

    resetGameRecord();
    // Null moves fill the record cheaply. Their number, GameCapacity - 1, must be odd for e5 to be
    // Black's move.
    for (unsigned ply = 1; ply < GameCapacity; ++ply)
        ASSERT_FALSE(makeGameMove(NoMove));
    EXPECT_EQ(refusalOf(moveIn(currentPosition(), "e5")), "Error (game record is full): e7e5\n");
    EXPECT_EQ(moveNumber, GameCapacity - 1);
}
