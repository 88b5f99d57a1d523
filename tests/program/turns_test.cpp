// Each turn of the engine yields exactly one move, and nothing else ever does.
#include "support/engine.h"

#include <random>
#include <utility>

using namespace testing;

// Gives each test a running engine in a directory of its own, with helpers to count moves, read
// the expected reply from a thinking line and read the log.
class Turns : public Test {
protected:
    // Reads away the start-up output so that it does not mix with the first reply.
    void SetUp() override { program.ask(""); }

    // The commands end any search, so a move that is still to come would show.
    int movesAfter(const std::string& commands) {
        return countLines(program.ask(commands + ";result *"), "move ");
    }

    // Waits for a thinking line of the ponder search, and gives the reply it names.
    std::string expectedReply() {
        const std::string line = program.readThrough("1 ");
        // The reply stands in the last pair of parentheses, and start is the character after the
        // opening one.
        const size_t start = line.rfind('(') + 1;
        return line.substr(start, line.rfind(')') - start);
    }

    std::string log() { return readFile(scratch.fileNames().at(0)); }

    // Declared before the engine, so the directory exists when the program starts and is removed
    // only after it has ended.
    scratchDirectory scratch;
    engine program;
};

TEST_F(Turns, EveryLimitStillSearchesTheFirstIteration) {
    // Each limit leaves no time or depth at all, yet taking the queen shows that one iteration was
    // completed.
    for (const char* limit : {"sd 1", "sd -4", "st 0;time -500", "level 0 0:00 30"}) {
        program.send(std::string("new;force;setboard 7k/8/8/3q4/4P3/8/8/K7 w;") + limit + ";go");
        EXPECT_EQ(program.awaitMove(), "e4d5") << limit;
    }
}

TEST_F(Turns, GoWithoutATimeGetsItsWholeBudget) {
    program.send("st 1000;go");
    // Thinking must get as far as depth 5 with no move played. The search is then still running,
    // and the question mark ends it with its one move.
    EXPECT_EQ(countLines(program.readThrough("5 "), "move "), 0);
    EXPECT_EQ(movesAfter("?"), 1);
}

TEST_F(Turns, TheClockCommandsDecideTheBudget) {
    // The time command counts in hundredths of a second, the budget in milliseconds: time 6000 is
    // 60000 ms, and a fiftieth of it is 1200. With pondering on the share is a twenty-fifth, so
    // time 7000 gives 2800, and easy brings the fiftieth back. For 40 moves in 5 minutes, 300000 /
    // 42 gives 7142.
    const std::pair<const char*, const char*> cases[] = {
        {"time 6000;otim 100", "1200"}, {"hard;time 7000", "2800"}, {"hard;easy;time 8000", "1600"},
        {"sd 3;new;time 9000", "1800"}, {"level 40 5 0", "7142"},   {"level 0 2:30 12", "14900"},
    };
    program.ask("option log=1");
    for (const auto& [commands, budget] : cases) {
        // Remembers where the log ends, so that only the lines of this row are searched.
        const size_t logged = log().size();
        program.ask(std::string("new;") + commands + ";go;result *");
        EXPECT_THAT(log().substr(logged), HasSubstr(std::string("use&nbsp;") + budget + "&nbsp;"))
            << commands;
    }
}

TEST_F(Turns, TheSearchKnowsThePositionsOfTheGame) {
    // Qc8, Kg1 and Qb8 leave Kh1 as the move that repeats the position set up. White is a queen
    // down, so the score of 0 can only come from knowing that position.
    program.send("force;setboard kq6/8/8/8/8/8/8/7K b;Qc8;Kg1;Qb8;sd 4;go");
    EXPECT_THAT(program.readThrough("move "), ContainsRegex("\n3 0 [^\n]*\nmove g1h1"));
}

TEST_F(Turns, AStopAtAnyMomentGivesOneMoveAndLeavesNoThread) {
    // Counted before the first search, so a thread left over from any of the rounds makes the
    // final count differ.
    const size_t threads = program.threadCount();
    for (int round = 0; round < 30; ++round)
        for (const char* stop : {"?", "go", "hash 1", "option ResetHash;?", "exit"}) {
            // In odd rounds pondering is on, so a new search may begin as soon as the move is out;
            // that one must not add a move.
            const std::string reply =
                program.ask(std::string(round % 2 ? "hard" : "easy") + ";new;sd 99;go;" + stop);
            ASSERT_EQ(countLines(reply, "move "), 1) << stop;
            ASSERT_EQ(countLines(reply, "Error"), 0) << stop;
        }
    EXPECT_EQ(program.threadCount(), threads);
}

TEST_F(Turns, ASearchThatIsNoLongerWantedPlaysNothing) {
    // The command exit in the prefix ends any analysis a previous row may have left on. Even
    // sym;sym, which restores the same board, has to drop the search.
    for (const char* change : {"force", "new", "sym", "sym;sym", "black", "playother", "analyze"})
        EXPECT_EQ(movesAfter(std::string("force;exit;new;sd 99;go;") + change), 0) << change;
}

TEST_F(Turns, APonderHitKeepsTheSearchAndAMissReplacesIt) {
    program.send("option log=1;hard;st 1;go");
    program.awaitMove();
    // Playing the very reply the engine is pondering on is a ponder hit.
    program.send("usermove " + expectedReply());
    program.awaitMove();
    const std::string afterPlayedMove = log().substr(log().find("usermove"));
    // On a hit the running search is only given a time limit, so the log must not show a new one
    // being requested.
    EXPECT_THAT(afterPlayedMove,
                AllOf(HasSubstr("Finite&nbsp;Time"), Not(HasSubstr("Requesting"))));

    // Takes the engine's move back. It is on move again, in a position other than the one it
    // ponders, so a new search is needed.
    program.send("undo");
    program.awaitMove();
    EXPECT_THAT(log().substr(log().find("undo")), HasSubstr("Requesting"));
}

// At this depth the ponder search ends just about when the reply arrives.
TEST_F(Turns, APonderHitAsTheSearchEndsIsNotLost) {
    program.send("hard");
    for (int round = 0; round < 100; ++round) {
        // Depths 3, 4 and 5 take turns, which varies the moment at which the search ends.
        program.send("new;sd " + std::to_string(3 + round % 3) + ";go");
        program.awaitMove();
        program.send("usermove " + expectedReply());
        program.awaitMove();
        // The one move was already read by awaitMove, so a second one would be counted here.
        ASSERT_EQ(movesAfter(""), 0);
    }
}

TEST_F(Turns, AnalysisFollowsTheGameButNeverMoves) {
    EXPECT_EQ(movesAfter("analyze;new;e4;?;f5;Qh5;go"), 0); // Qh5+ leaves a single reply
    program.send("new;f3;e5;g4");
    // After f3 e5 g4 Black mates at once with Qh4, and 31999 is the score of a mate on the next
    // ply.
    program.readThrough("3 31999");
    // With g3 played Qh4 is no mate, with g4 it is. After the mate quies is answered rather than
    // refused, so analysis has stopped at the finished game.
    EXPECT_THAT(program.ask("undo;g3;Qh4;undo;undo;g4;Qh4;quies"),
                ContainsRegex("0-1 \\{Black mates\\}\nqsearch = "));
}

TEST_F(Turns, TheTableForgetsAPositionThatWasChangedUnderItsKey) {
    // Searches a position, changes the game, and asks the table about the position then on the
    // board; the second force ends any search the change has started.
    const auto entryAfter = [&](const std::string& setUp, const std::string& change) {
        program.send("new;force;" + setUp + ";sd 4;go");
        program.awaitMove();
        return program.ask("force;" + change + ";force;hashinfo");
    };
    // The same moves lead to the same key, and new does not clear the table, so the entry of depth
    // 3 is found.
    EXPECT_THAT(entryAfter("e4;d5", "new;force;e4;d5"), StartsWith("Depth   3\nScore   "));
    // Turning the board twice restores the pieces but not the key. Likewise, switching the side to
    // move there and back leaves a key that the plain moves do not reach, as the next two checks
    // show.
    EXPECT_EQ(entryAfter("e4;d5", "undo;sym;sym"), "No entry found.\n");
    EXPECT_EQ(entryAfter("e4;d5;black;white;force", "new;force;e4;d5"), "No entry found.\n");
    EXPECT_EQ(entryAfter("e4;d5;black;white;force", "remove;d5"), "No entry found.\n");
}

FOR_BOTH_EDITIONS(Storm);

TEST_P(Storm, NeitherKillsNorHangsTheProgram) {
    // Commands listed more than once are drawn more often. Illegal and badly timed ones are meant
    // to be there.
    const words commands = {"go",
                            "go",
                            "go",
                            "?",
                            "?",
                            "hard",
                            "hard",
                            "easy",
                            "analyze",
                            "exit",
                            "exit",
                            "new",
                            "force",
                            "undo",
                            "remove",
                            "white",
                            "black",
                            "playother",
                            "null",
                            "result *",
                            "sym",
                            "symcolor",
                            "e4",
                            "e5",
                            "d4",
                            "d5",
                            "Nf3",
                            "Nc6",
                            "Nf6",
                            "Bb5",
                            "exd5",
                            "O-O",
                            "Kb2",
                            "Kb7",
                            "sd 1",
                            "sd 3",
                            "sd 500",
                            "st 1",
                            "time 3",
                            "time -1",
                            "level 40 0:01 5",
                            "post",
                            "nopost",
                            "hash 64 bytes",
                            "hash 100 kb",
                            "perft 2",
                            "perft 3",
                            "divide 2",
                            "hint",
                            "bk",
                            "hashinfo",
                            "legalmoves",
                            "qcmoves",
                            "quies",
                            "eval",
                            "d",
                            "fen",
                            "ics host",
                            "ics -",
                            "name <b>",
                            "option log=1",
                            "option log=0",
                            "option ResetHash",
                            "setboard bad",
                            "edit;xe2;Qd4;.",
                            "setboard k7/8/8/8/8/8/6P1/K7 w",
                            "setboard r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 98 1"};
    // The seed is 0 or 1, and mt19937 gives the same numbers everywhere, so each edition has its
    // own fixed sequence; only the timing varies.
    std::mt19937 random(isFullEdition());
    std::string storm;
    for (int i = 0; i < 6000; ++i)
        storm += commands[random() % commands.size()] + ';';

    engine program(GetParam(), {"-hash", "1", "-egtb", BUILD_DIR "/tables"});
    const std::string output = program.ask(storm + "force;exit");
    // Guards against a storm that passes because the engine hardly ever got to play.
    EXPECT_GT(countLines(output, "move "), 50);
    // A move must begin its line, or two outputs have run into each other. With a capital M, the
    // second pattern is the refusal by the game record, so a square after it would mean that an
    // illegal move was about to be recorded; the null command may still print Null there.
    EXPECT_THAT(output, Not(ContainsRegex("[^\n]move [a-h][1-8]|Illegal Move: [a-h]")));
    // The program must not only be alive after the storm but also able to start a new game and
    // move.
    program.send("new;sd 3;go");
    program.awaitMove();
}
