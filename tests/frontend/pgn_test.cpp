/*
 * Runs PGN text through bookPosGen and sums up the positions it yields as a string of letters,
 * followed by its messages. A second, well-formed game follows the game under test, so a reader
 * that loses its place in the first shows it in the letters of the second.
 */
#include "frontend/pgn.h"
#include "support/positions.h"

#include <utility>

namespace {

// One letter for each position read (won, drawn or lost by the mover), then what was printed.
std::string summaryOf(std::string pgn, U32 maxPly = 30) {
    // The stream reads straight from pgn, which is taken by value so that the buffer is writable
    // and outlives the reader.
    const ownedFile file(fmemopen(pgn.data(), pgn.size(), "r"));
    bookPosGen games(file.get(), maxPly);
    std::string letters;
    const std::string printed = outputOf([&] {
        while (const auto position = games.getPGNBookPosition())
            letters += position->isWin ? 'W' : position->isDraw ? 'D' : 'L';
    });
    return letters + printed;
}

const std::string WhiteWins = "[Event \"?\"]\n[Result \"1-0\"]\n\n";
// Yields LW: Black wins, so d4 is a loss for its mover and d5 a win.
const std::string NextGame = "\n[Event \"?\"]\n[Result \"0-1\"]\n\n1. d4 d5 0-1\n";

} // namespace

TEST(Pgn, KeepsItsPlaceFromOneGameToTheNext) {
    // Every summary therefore has LW as its last letters. A game with a FEN tag or without a
    // result tag adds nothing before them, and an illegal move ends its own game only: e4 e4 gives
    // W, then LW, then the message.
    const std::pair<std::string, std::string> cases[] = {
        {WhiteWins + "1.e4 $1 1...e5+ ; Nc3\n%Nc3\n2. Nf3! 1-0\n", "WLWLW"},
        {"[Result \"*\"]\r\n\r\n1. e4 e5 *\r\nNf3\r\n", "DDLW"},
        {WhiteWins + "1. e4 {good} e5 1-0\n", "WLW"},
        {WhiteWins + "1. e4 (1. d4) e5 1-0\n", "WLW"},
        {WhiteWins + "1.\te4\te5\v2.\fNf3\rNc6\t1-0\n", "WLWLLW"},
        {WhiteWins + "1. d4{not d5 2. c4} Nf6 1-0\n", "WLW"},
        {WhiteWins + "1. e4 e5(1... c5 2. Nf3) 1-0\n", "WLLW"},
        {WhiteWins + "1. e4;not c5 2. d4\ne5 1-0\n", "WLLW"},
        {WhiteWins + "1. e4" + std::string(2041, ' ') + "e5 Nf3 1-0\n", "WLWLW"},
        {WhiteWins + "1. e4 e5\n", "WLLW"},
        {WhiteWins, "LW"},
        {"[Event \"?\"]\n\n1. e4 e5 1-0\n", "LW"},
        {"[Result \"1-0\"]\n[FEN \"any\"]\n\n1. e4 1-0\n", "LW"},
        {"[FEN \"any\"]\n; note\n[Result \"1-0\"]\n\n1. e4 1-0\n", "LW"},
        {WhiteWins + "1. e4 e4 2. d4 1-0\n", "WLWIllegal Move: 1...e4 in game 1\n"},
        {WhiteWins + "1. e4 e5 2. 0-0 Nc6 1-0\n", "WLLWIllegal Move: 2.0-0 in game 1\n"},
    };
    for (const auto& [pgn, summary] : cases)
        EXPECT_EQ(summaryOf(pgn + NextGame), summary) << pgn;
}

TEST(Pgn, StopsEachGameAtThePlyLimit) {
    const std::string pgn = WhiteWins + "1. e4 e5 2. Nf3 Nc6 1-0\n" + NextGame;
    EXPECT_EQ(summaryOf(pgn, 3), "WLWLW");
    // A limit of 0 still lets the first position of each game through: W for e4 and L for d4.
    EXPECT_EQ(summaryOf(pgn, 0), "WL");
}
