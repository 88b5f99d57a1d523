/*
 * Feeds FEN text to the board reader, first impossible positions, which must be refused with a
 * message, then sloppy ones, which must be read and written back in normal form. Refusals go
 * through setboard and its printed complaint; accepted texts go through fromFen and boardToFen.
 */
#include "support/positions.h"

#include <utility>

TEST(Fen, RefusesAnImpossiblePositionWithItsFirstFault) {
    // Some rows have several faults and so fix the order of the checks: KK w has two white kings,
    // yet the missing black king is reported first.
    const std::pair<std::string, std::string> cases[] = {
        {" \n", "No piece placement data"},
        {"8/8", "No activeColor data"},
        {"8p w", "The inputs for rank 8 exceeds 8 squares"},
        {std::string(3000, '8') + "K w", "The inputs for rank 8 exceeds 8 squares"},
        {"8/9 w", "Unrecognized charecter 9 in rank 7 of the piece placement data"},
        {"8/8/8/8/8/8/8/8 w", "No kings for white"},
        {"KK w", "No kings for black"},
        {"K1K1k1k w", "Too many kings for white"},
        {"K3k1k w", "Too many kings for black"},
        {"Kk w", "The side not on move is in check"},
        {"K1k4P/8/8/8/8/8/8/p w", "There are pawns on the first rank"},
        {"K1k4P w", "There are pawns on the eighth rank"},
    };
    for (const auto& each : cases) {
        // Puts the starting position back, so an empty board afterwards can only come from the
        // refusal.
        resetGameRecord();
        EXPECT_EQ(outputOf([&] { setboard(each.first); }),
                  "tellusererror Illegal position: " + each.second + '\n');
        EXPECT_TRUE(isEmpty(currentPosition()));
    }
}

TEST(Fen, ReadsLenientlyAndDropsWhatCannotHold) {
    // The en passant square survives only if the pawn could just have made its double step: a
    // knight on d5, a piece on d6 or d7, or the wrong side to move drops it. Castling rights need
    // their rook, and the fifty-move count stops at 255.
    const std::pair<std::string, std::string> cases[] = {
        {"r3k2r/8/8/8/4Pp2/8/8/R3K2R b KQkq e3 7 30", "r3k2r/8/8/8/4Pp2/8/8/R3K2R b KQkq e3 7 30"},
        {"r3k2r/8/8/8/8/8/8/4K2R Dark qkQK", "r3k2r/8/8/8/8/8/8/4K2R b Kkq - 0 0"},
        {"k\\\\K x - - bm Kb5;", "k7/8/K7/8/8/8/8/8 w - - 0 1"},
        {"k/8/K/8/8/8/8/8/junk w - - 300 -4", "k7/8/K7/8/8/8/8/8 w - - 255 1"},
        {"k/8/K w - - 99999999999999999999", "k7/8/K7/8/8/8/8/8 w - - 255 1"},
        {"k/8/8/3pP/8/8/8/K w - D6", "k7/8/8/3pP3/8/8/8/K7 w - d6 0 0"},
        {"k/8/8/3pP/8/8/8/K b - d6", "k7/8/8/3pP3/8/8/8/K7 b - - 0 0"},
        {"k/8/8/3nP/8/8/8/K w - d6", "k7/8/8/3nP3/8/8/8/K7 w - - 0 0"},
        {"k/8/3n/3pP/8/8/8/K w - d6", "k7/8/3n4/3pP3/8/8/8/K7 w - - 0 0"},
        {"k/3n/8/3pP/8/8/8/K w - d6", "k7/3n4/8/3pP3/8/8/8/K7 w - - 0 0"},
    };
    for (const auto& [given, written] : cases) {
        const board pos = fromFen(given);
        EXPECT_TRUE(boardIsOk(pos)) << given;
        EXPECT_EQ(boardToFen(pos), written + '\n');
        // Two readings of the same text get different keys, so what is stored under one is not
        // found under the other.
        EXPECT_NE(fromFen(given).HashKey, pos.HashKey);
    }
}
