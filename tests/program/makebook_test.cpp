/*
 * Runs the program in its makebook mode on small PGN files and checks messages, exit status and
 * the bytes of the book, then lets the engine play from the result. The failure tests share one
 * rule: a run that cannot finish reports it, exits with 1, and leaves the directory just as it
 * was.
 */
#include "support/engine.h"

#include <sys/resource.h>
#include <utility>

using namespace testing;

FOR_BOTH_EDITIONS(MakeBookOfBoth);

namespace {

// Seven moves in three games, with 1. e4 played twice, so there are six different positions.
// Scores for the mover are 75% after 1. e4, nothing for 1... e5, and half for the moves of the
// drawn and the unfinished game.
constexpr const char* Games = "[Result \"1-0\"]\n\n1. e4 e5 2. Nf3 1-0\n\n"
                              "[Result \"1/2-1/2\"]\n\n1. e4 c5 1/2-1/2\n\n"
                              "[Result \"*\"]\n\n1. d4 d5 *\n";

} // namespace

TEST_P(MakeBookOfBoth, WritesABookThatTheEnginePlaysFrom) {
    writeFile("games.pgn", Games);
    // The numbers are the ply limit, the fewest games and the lowest score in percent. Two plies
    // leave five different positions, and 1... e5 with its score of 0 falls below 50, so four
    // remain. The missing file is reported but does not fail the run.
    const auto [output, status] =
        runProgram(GetParam(), {"makebook", "my.book", "2", "1", "50", "games.pgn", "gone.pgn"});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, "\nReading games.pgn\n\nReading gone.pgn\nError: could not open gone.pgn\n"
                      "\nWriting to my.book\nFinished writing\n\nBook Statistics\n"
                      "Number of Positions Read      = 5\n"
                      "Number of Positions Discarded = 1\n"
                      "Number of Positions in Book   = 4\n");
    // The record of 1. e4: its key, two games, one win and one draw.
    EXPECT_THAT(readFile("my.book"), HasSubstr(std::string("\xFD\xA9\x83\xB0\x75\xD7\xB2\xC9"
                                                           "\2\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0"
                                                           "\1\0\0\0\0\0\0\0",
                                                           32)));

    engine program(GetParam(), {"-hash", "1", "-book", "my.book"});
    // One win and one draw against a single draw make 3 to 1.
    EXPECT_EQ(program.ask("bk"), "\n e4(75%) d4(25%)\n\n");
    EXPECT_EQ(program.ask("force;d4;hint;undo"), "Hint: d7d5\n");
    EXPECT_EQ(program.ask("ics host;playother;e4"), "tellothers Bookmove c7c5 \nmove c7c5\n");

    // Five misses in a row close the book, but only for that game.
    for (const char* turn : {"new;sd 2;a3", "undo", "undo", "undo", "undo"}) {
        // The reply to a3 is not from the book. Each undo takes that reply back and makes the
        // engine choose again in the same position, which adds one more miss.
        program.send(turn);
        program.awaitMove();
    }
    // Takes back the last reply and a3, so that e4 reaches a position whose book answer, c7c5, was
    // played above.
    program.send("force;remove;playother;e4");
    EXPECT_THAT(program.readThrough("move "), Not(HasSubstr("Bookmove")));
    EXPECT_THAT(program.ask("new;e4"), HasSubstr("Bookmove c7c5"));
}

TEST(MakeBook, KeepsOnlyPositionsOfEnoughGamesEvenIfThatLeavesNone) {
    const scratchDirectory scratch;
    writeFile("games.pgn", Games);
    // Only 1. e4 occurs in two games, and nothing in three. An empty book is still a success.
    for (const auto& [games, records] : {std::pair{"2", 1u}, {"3", 0u}}) {
        EXPECT_EQ(runProgram("quelbo", {"makebook", "x.book", "9", games, "0", "games.pgn"}).status,
                  0);
        EXPECT_EQ(std::filesystem::file_size("x.book"), 32 * records);
    }
}

TEST(MakeBook, AFailedRunSaysSoAndLeavesTheOldBook) {
    const scratchDirectory scratch;
    writeFile("games.pgn", Games);
    writeFile("old.book", "precious");
    const auto expectFailure = [&](words arguments, const std::string& complaint) {
        arguments.insert(arguments.begin(), "makebook");
        const auto [output, status] = runProgram("quelbo", arguments);
        EXPECT_EQ(status, 1);
        EXPECT_THAT(output, AllOf(HasSubstr(complaint), Not(HasSubstr("Finished"))));
        EXPECT_EQ(readFile("old.book"), "precious");
        // A half-written or temporary file left behind would show up here.
        EXPECT_THAT(scratch.fileNames(), ElementsAre("games.pgn", "old.book"));
    };
    expectFailure({"old.book", "9", "1", "0"}, "Not enough parameters\n");
    expectFailure({"old.book", "9", "few", "0", "games.pgn"}, "Bad ply parameter\n");
    expectFailure({"old.book", "9", "1", "low", "games.pgn"}, "Bad razor parameter\n");
    expectFailure({"old.book", "9", "1", "0", "gmaes.pgn", "."}, "no PGN file could be read");
    expectFailure({"old.book", "9", "1", "0", "/dev/null"}, "no position was found");
    // The book is also an input, under another spelling of its path, so comparing the names alone
    // would miss it.
    expectFailure({"old.book", "9", "1", "0", "games.pgn", "./old.book"}, "would replace one of");
    expectFailure({"no/new.book", "9", "1", "0", "games.pgn"}, "could not open no/new.book for");

    // A limit on the size of files, which the program inherits, stands in for a full disk.
    rlimit usual;
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, so it can be raised again. The positions in Games take up to
    // 192 bytes at 32 each, so the limit is hit while the book is written.
    const rlimit tight{100, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    engine maker("quelbo", {"makebook", "old.book", "9", "1", "0", "games.pgn"});
    // The child already has its copy of the limit; the test itself needs the usual one back.
    setrlimit(RLIMIT_FSIZE, &usual);
    const auto [output, status] = maker.finish();
    // Passing the limit also raises SIGXFSZ, which kills a process by default, so a plain status
    // of 1 shows that the program survives the signal.
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, EndsWith("Error: could not write old.book\n"));
    EXPECT_EQ(readFile("old.book"), "precious");
    EXPECT_THAT(scratch.fileNames(), SizeIs(2));
}
