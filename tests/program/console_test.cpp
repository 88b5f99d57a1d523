/*
 * Drives the console commands of the real program through a pipe and compares the replies. Most
 * tests send a line of commands parted by semicolons with ask and match all that comes back;
 * searches that end in a move are awaited instead. Besides plain answers, the tests cover
 * refusals, the empty board, commands sent during a search, and the end of input.
 */
#include "support/engine.h"

#include <utility>

using namespace testing;

// Runs the tests below once for each program; GetParam() is what engine starts, and
// isFullEdition() picks the figures that differ.
FOR_BOTH_EDITIONS(ConsoleOfBoth);

// The count changes with almost any rule of the search, the ordering or the evaluation.
TEST_P(ConsoleOfBoth, BenchVisitsTheVeryNodesItAlwaysHas) {
    engine program(GetParam(), {"-egtb", BUILD_DIR "/tables"});
    // The final fen shows the starting position although e2e4 was played, so bench does not keep
    // the game it finds.
    EXPECT_THAT(program.ask("force;e2e4;bench;fen"),
                MatchesRegex(std::string("\n\\.{6}\nTime: [0-9]+ ms\nNodes: ") +
                             (isFullEdition() ? "722014" : "643912") +
                             "\nrnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1\n"));
}

TEST_P(ConsoleOfBoth, AnswersItsCommands) {
    const std::string rookEnding = "setboard 4k3/8/8/8/8/8/8/4K2R w K;";
    // Gives one capture of each kind: Bxh5 wins a pawn for nothing, exd5 trades pawns, and Bxb5
    // takes a pawn worth 100 but loses the bishop to c6xb5, for -300 in all.
    const std::string captures = "setboard 7k/8/2p5/1p1p3p/4P3/8/4B3/K7 w;";
    // The arguments of eb are wins, draws and losses: 60, 30 and 10 score 75%, and 400 *
    // log10(0.75 / 0.25) is 191. A perfect score has no finite rating, hence the bound of 2000.
    // The command sym turns the board and swaps colours, so castling rights move along, while
    // symcolor swaps colours in place, loses those rights and refuses pawns, which cannot change
    // direction.
    const std::pair<std::string, Matcher<std::string>> cases[] = {
        {"hashkey;e2e4;hashkey", "hashkey 0000000000000000\nhashkey C9B2D775B083A9FD\n"},
        {"eval;quies", isFullEdition() ? "eval 10\nqsearch = 10\n" : "eval 1\nqsearch = 1\n"},
        {"d", AllOf(StartsWith("\t  \t    White to Move\n\t  +---+---+---+---+---+---+---+---+\n"
                               "\t8 | r | n | b | q | k | b | n | r | \n"),
                    EndsWith("+\n\t    a   b   c   d   e   f   g   h  \n"))},
        {"perft 1;divide 1", StartsWith("20 legal moves\na2a4\nb2b4\n")},
        {"divide 3", AllOf(StartsWith("a2a4 420\n"), EndsWith("g1h3 400\n"))},
        {captures + "qmoves", " 1)     Bxh5  e2h5 (SEE 100)\n 2)     exd5  e4d5 (CAPTURE)\n"
                              " 3)     Bxb5  e2b5 (-300)\n"},
        {captures + "legalmoves",
         AllOf(StartsWith(" 1)       e5  e4e5 (0)\n"), HasSubstr("Bxb5  e2b5 (SEE -300)\n"))},
        {rookEnding + "qcmoves", " 1)      Rh8  h1h8 (0)\n"},
        {captures + "see Bxb5;see e4e9", "see = -300\nError (Illegal move): see e4e9\n\n"},
        {rookEnding + "sym;fen", "4k2r/8/8/8/8/8/8/4K3 b k - 0 0\n"},
        {rookEnding + "symcolor;fen", "4K3/8/8/8/8/8/8/4k2r b - - 0 0\n"},
        {"symcolor", "Pawns on board, cannot do symmetry on color\n"},
        {"hashinfo", "No entry found.\n"},
        {"eb 60 30 10", AllOf(StartsWith("80% confidence  153 <=  191 <=  234\n"),
                              EndsWith("99% confidence  117 <=  191 <=  285\n"))},
        {"eb 1 0 0", StartsWith("80% confidence -2000 <= 2000 <= 2000\n")},
        {"Orrimo;stavlin", "Stavlin\nOrrimo\n"},
        {"clock;info;help", MatchesRegex("[0-9]+ ms\n\nProgram Version: .*64-bit build\n\n"
                                         "\nbench  .* current position\n\n")},
        {"hash 4096 bytes;hash 523 kb;hash 2", ""},
        {"epd nowhere", "Bad File nowhere\n-\n"},
    };
    engine program(GetParam());
    // Takes the start-up output away, which would otherwise be part of the first reply.
    program.ask("");
    for (const auto& [commands, reply] : cases)
        EXPECT_THAT(program.ask("new;force;" + commands), reply) << commands;
}

TEST(Console, RefusesBadArgumentsWithOneLine) {
    // The second gigabyte figure is 2^34, so in bytes it is 2^64 and would wrap to 0 in 64 bits;
    // it must be refused like the merely huge 2^52 bytes of the row before.
    const char* cases[][2] = {
        {"frobnicate now", "unknown command"},
        {"hash", "missing parameter"},
        {"hash 63 bytes", "please allocate atleast 64 bytes"},
        {"hash 4194304 gb", "could not allocate memory"},
        {"hash 17179869184 gb", "could not allocate memory"},
        {"perft", "missing parameter"},
        {"divide 100000", "bad argument"},
        {"see", "Not enough parameters"},
        {"eb 5 5", "not enough parameters"},
        {"usermove", "missing parameter"},
        {"ping", "missing parameter"},
        {"time soon", "missing parameter"},
        {"option", "missing parameter"},
        {"st", "incorrect number of parameters"},
        {"level 40 5", "incorrect number of parameters"},
        {"level 40 5: 0", "incorrect number of parameters"},
    };
    engine program;
    program.ask("");
    for (const auto& [line, reason] : cases)
        EXPECT_EQ(program.ask(line), std::string("Error (") + reason + "): " + line + "\n\n");
    // After all refusals, failed table sizes among them, the engine must still be able to search.
    program.send("sd 3;go");
    program.awaitMove();
}

TEST(Console, EveryCommandIsSafeOnTheEmptyBoard) {
    engine program;
    program.ask("setboard nonsense");
    // The reply is compared whole, so the commands with no line in it, go among them, must stay
    // silent on a board without kings.
    EXPECT_EQ(program.ask("go;?;white;black;hint;sym;symcolor;legalmoves;qmoves;qcmoves;divide 3;"
                          "analyze;exit;hashinfo;perft 1;null;eval;quies;usermove e1e2"),
              "No entry found.\n0 legal moves\nIllegal Move: Null\neval 0\nqsearch = 0\n"
              "Illegal move: e1e2\n");
    EXPECT_THAT(program.ask("d"), HasSubstr("Illegal Position!"));
}

TEST(Console, QuiesYieldsToASearchAndGivesUpOnEndlessCaptures) {
    engine program;
    EXPECT_THAT(program.ask("analyze;quies;exit"),
                HasSubstr("Quies cannot be done when a search is already running\n"));
    // With so many queens the capture search cannot finish, so it has to stop itself and say so.
    EXPECT_EQ(
        program.ask("setboard rnbqkbnr/qqqqqqqq/qqqqqqqq/8/8/QQQQQQQQ/QQQQQQQQ/RNBQKBNR w;quies"),
        "Error (too many captures to search): quies\n");
}

TEST(Console, EpdStopsTheSearchSkipsMatesAndEndsAtABadLine) {
    const scratchDirectory scratch;
    // The name with a blank and the CR LF ending are part of the test. The second line is a mate
    // and is skipped; the fourth cannot be read and ends the run, so the good position after it is
    // never reached.
    writeFile("a b.epd", "k7/8/8/p7/P7/8/8/K7 w - - bm Kb2;\r\nk6R/8/1K6/8/8/8/8/8 b\n"
                         "7k/8/8/p7/P7/8/8/K7 b\nbad\nk7/8/8/8/8/8/8/K6R w\n");
    engine program;
    const std::string reply = program.ask("analyze;nopost;epd a b.epd");
    // Two positions with 12 depths each; going on past the bad line would give 36.
    EXPECT_EQ(countLines(reply, "Position "), 24);
    EXPECT_THAT(reply, ContainsRegex("Position 2, Depth 12\ntellusererror [^\n]*\n1 [0-9]+\n"
                                     "([0-9]+ [0-9]+\n){10}12 [0-9]+\n$"));
}

TEST(Console, PerftOutlivesTheInputButNotQuit) {
    EXPECT_THAT(runProgram("quelbo", SmallTable, "perft 5").output,
                MatchesRegex("\n\nPerft 5\nTime: [0-9]+ ms\nLeaf Nodes: 4865609\n"));
    // Neither perft 30 nor a search to depth 99 could end in reasonable time, so this returns only
    // if quit cuts both short.
    const auto [output, status] =
        runProgram("quelbo", SmallTable, "perft 30\nnopost\nsd 99\ngo\nquit\n");
    EXPECT_EQ(output, "\n");
    EXPECT_EQ(status, 0);
}
