/*
 * Starts the program with various command lines and checks what it prints, whether it still plays,
 * and what the switches change: help, bad options, pondering, bitbases and endgame tables. The
 * table tests judge by the moves played, one by a single choice and one by the length of whole
 * games.
 */
#include "support/engine.h"

#include <utility>

using namespace testing;

// The fixture also supplies a scratch directory, which the tests use to look for logs.
FOR_BOTH_EDITIONS(StartUpOfBoth);

TEST_P(StartUpOfBoth, PrintsItsHelpAndNothingElse) {
    // Help ends the program before -log, given after it, can create a file.
    const auto [output, status] = runProgram(GetParam(), {"/help", "-log"});
    EXPECT_THAT(output, AllOf(StartsWith("\nBook-Making Options\n-------------------\n"),
                              EndsWith(isFullEdition() ? "-qcache <Scorpio cache size>\n"
                                                       : "     Default: 16 MB\n")));
    EXPECT_EQ(status, 0);
    EXPECT_THAT(scratch.fileNames(), IsEmpty());
}

TEST(StartUp, ReportsBadOptionsAndCarriesOn) {
    // A value that is refused is not used up: it is read again as an option of its own and so
    // reported a second time as misplaced.
    const std::pair<words, std::string> cases[] = {
        {{"xboard", "-bad"}, ""},
        {{"/hash", "1", "-icstalk", "whisper", "-qcache", "0", "-lousy"}, ""},
        {{"--hash", "1"},
         "Error (unknown switch): --hash\n"
         "Error (misplaced command-line option): 1\n"},
        {{"-cache", "0", "-book"},
         "Error (bad argument): -cache\n"
         "Error (misplaced command-line option): 0\n"
         "Error (missing argument): -book\n"},
        {{"-qcache", "4096"},
         "Error (bad argument): -qcache\n"
         "Error (misplaced command-line option): 4096\n"},
        {{"-hash", "4294967296"}, "Error (could not allocate memory): -hash\n"},
    };
    for (const auto& [arguments, errors] : cases) {
        engine program("quelbo", arguments);
        EXPECT_EQ(program.ask(""), errors + '\n');
        // A failed table size or a bad switch must leave an engine that can still search.
        program.send("sd 2;go");
        program.awaitMove();
    }
}

TEST(StartUp, LousyKeepsTheEngineFromPondering) {
    engine program("quelbo", {"-hash", "1", "-lousy"});
    program.send("hard;sd 4;go");
    program.awaitMove();
    // An answer to quies proves that no search is running, so hard had no effect; during a ponder
    // search it would be refused.
    EXPECT_THAT(program.ask("quies"), StartsWith("qsearch = "));
}

TEST_P(StartUpOfBoth, OnlyTheFullEditionLoadsBitbases) {
    const std::string directory = BUILD_DIR "/tests/whole/";
    engine program(GetParam(), {"-hash", "1", "-qegbb", directory});
    const std::string reply = program.ask("force;setboard 4k3/8/8/8/8/8/8/4K2R w;eval");
    if (isFullEdition())
        EXPECT_THAT(reply, AllOf(HasSubstr(directory + " 33554432 1\n"), EndsWith("eval 4321\n")));
    else
        EXPECT_THAT(reply, StartsWith("Error (unknown switch): -qegbb\n"));
}

TEST_P(StartUpOfBoth, TablesKeepAWinThatAShallowSearchThrowsAway) {
    // The engine lives only inside the lambda, so it has ended and its log is complete by the time
    // the file is read below.
    const auto moveWith = [](const words& arguments) {
        engine program(GetParam(), arguments);
        program.send("force;setboard 5k2/8/8/8/8/8/3KP3/8 w;sd 6;go");
        return program.awaitMove();
    };
    EXPECT_EQ(moveWith(SmallTable), "e2e4"); // only draws
    EXPECT_THAT(moveWith({"-log", "-hash", "1", "-egtb", BUILD_DIR "/tables"}),
                AnyOf("d2c2", "d2c3", "d2d3", "d2e3"));
    EXPECT_THAT(readFile(scratch.fileNames().at(0)),
                HasSubstr("Detected&nbsp;3-man&nbsp;Nalimov&nbsp;EGTBs"));
}

// The program plays both sides, so a slip by either changes the length of the game.
TEST_P(StartUpOfBoth, TablesLeadToMateByTheShortestWay) {
    // Each row has a position and the number of moves to mate with best play. The first two are
    // the same ending with colours exchanged, so both sides of the table are tried.
    const std::pair<std::string, int> cases[] = {
        {"8/8/8/1k6/8/8/K5P1/8 w", 28},
        {"8/k5p1/8/8/1K6/8/8/8 b", 28},
        {"8/8/8/8/8/2k5/1R6/K7 w", 16},
        {"k7/1q6/8/8/5K2/8/8/8 b", 10},
    };
    for (const std::string limit : {"sd 1", "sd 4", "sd 6"}) {
        engine program(GetParam(), {"-hash", "1", "-egtb", BUILD_DIR "/tables"});
        for (const auto& [fen, moves] : cases) {
            program.ask("force;nopost;" + limit + ";setboard " + fen);
            // A mate in n moves takes 2n - 1 plies, as the loser makes one move fewer: 55 plies
            // for 28 moves.
            for (int ply = 1; ply < 2 * moves; ++ply) {
                program.send("go");
                program.awaitMove();
                // The result may appear after the last ply only. A shorter game fails just as a
                // longer one does, since it means that the defence slipped.
                ASSERT_THAT(program.ask(""),
                            Conditional(ply == 2 * moves - 1, EndsWith("mates}\n"), IsEmpty()))
                    << fen << " with " << limit << " at ply " << ply;
            }
        }
    }
}
