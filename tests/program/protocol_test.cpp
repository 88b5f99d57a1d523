/*
 * Talks to the engine as a chess interface would and checks the replies: the feature list,
 * thinking lines, moves, results, chess-server messages and terminal output. Commands go in as
 * lines, and the tests read either everything up to the end of a batch or up to a given text such
 * as a move. The game-record test uses force so that only the moves sent are played.
 */
#include "support/engine.h"

#include <utility>

using namespace testing;

FOR_BOTH_EDITIONS(ProtocolOfBoth);

TEST_P(ProtocolOfBoth, IntroducesItself) {
    const std::string name = isFullEdition() ? "Quelbo Apr  1 2013 QV" : "Ostrik Apr  1 2013";
    engine program(GetParam());
    // The option comes before protover so that the feature list must show the new path as the
    // current value.
    const std::string features = program.ask("xboard;option bookfile=my.book;protover 2");
    EXPECT_EQ(countLines(features, "feature "), 23);
    EXPECT_THAT(features, AllOf(StartsWith("\n\nfeature done=0\n"),
                                EndsWith("feature setboard=1\nfeature done=1\n"),
                                HasSubstr("myname=\"" + name + "\"\n"),
                                HasSubstr("\"bookfile -path my.book\"\n")));
    // Of these commands only name may be answered; the others are accepted in silence.
    EXPECT_EQ(program.ask("accepted ping;random;draw;.;rating 1 2;otim 5;name Somebody"),
              "tellicsnoalias kibitz This is chessengine " + name + '\n');
}

TEST_P(ProtocolOfBoth, ThinksMovesAndAnnouncesTheResult) {
    engine program(GetParam());
    // With sd 5 the last iteration is 4: throughout these tests, sd N stops one short of N once
    // the first iteration is done.
    program.ask("force;setboard k7/8/2K5/8/8/8/8/7R w;sd 5");
    program.send("go");
    // A mate scores 32000 less its distance in plies, so mate on the third ply gives 31997. Both
    // Kb6 and Kc7 force it, hence the two lines accepted.
    EXPECT_THAT(program.readThrough("move "),
                MatchesRegex("([1-4] [0-9]+ [0-9]+ [0-9]+ [^\n]+\n)+"
                             "4 31997 [0-9]+ [0-9]+ K(b6 Kb8 Rh8|c7 Ka7 Ra1)#\nmove c6(b6|c7)\n"));
    EXPECT_THAT(program.ask("hint"), AnyOf("Hint: a8b8\n", "Hint: a8a7\n"));
    // Each go makes the engine play the side to move, so it finds Black's reply itself and then
    // mates.
    program.send("nopost;go");
    program.awaitMove();
    program.send("go");
    EXPECT_THAT(program.readThrough("1-0"),
                MatchesRegex("move h1(h8|a1)\n1-0 \\{White mates\\}\n"));
}

TEST(Protocol, KeepsTheGameRecord) {
    // The command undo takes back one ply and remove two. In the edit row a later piece replaces
    // an earlier one on its square, x empties a square, and c changes colour; Black stays on move
    // because a3 was played before, and the right to castle follows from king and rook. A change
    // of side drops the en passant square, and is refused if it would leave the other king in
    // check.
    const std::pair<const char*, const char*> cases[] = {
        {"e4;usermove c7c5;Ng1f3 and so on;undo;fen",
         "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2\n"},
        {"usermove null;NULL;remove;undo;remove",
         "Error (command not legal now): undo\nError (command not legal now): remove\n"},
        {"setboard k7/8/8/8/8/8/8/K6R b - - 3 30;Kb8;fen", "1k6/8/8/8/8/8/8/K6R w - - 4 31\n"},
        {"usermove e4e5", "Illegal move: e4e5\n"},
        {"f3;e5;g4;Qh4", "0-1 {Black mates}\n"},
        {"a3;edit;#;Ke1;ra1;Qh1;Nh1;Pb2;xb2;c;Ke8;Kd8;Xd8;Pz9;!;.;fen",
         "Error (bad coordinate): Pz9\n\nError (unknown command): !\n\n"
         "4k3/8/8/8/8/8/8/R3K2N b Q - 0 1\n"},
        {"edit;#;Ke1;.", "tellusererror Illegal position: No kings for black\n"},
        {"e4;a6;e5;d5;black;force;fen",
         "rnbqkbnr/1pp1pppp/p7/3pP3/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 3\n"},
        {"e4;f5;Qh5;white;fen", "Error (command not legal now): white\n"
                                "rnbqkbnr/ppppp1pp/8/5p1Q/4P3/8/PPPP1PPP/RNB1KBNR b KQkq - 1 2\n"},
    };
    engine program;
    program.ask("");
    for (const auto& [commands, reply] : cases)
        EXPECT_EQ(program.ask(std::string("new;force;") + commands), reply) << commands;
}

TEST(Protocol, ReadsLinesOfAnyLengthAndEnding) {
    // Covers CR LF, empty and blank lines, a last line without an end, and a line of 2053
    // characters. Since pong 3 is not expected, the tail of the long line must not be taken for a
    // command of its own.
    const std::string input =
        "ping 1\r\n\r\n \t\nping 2" + std::string(2041, ' ') + "ping 3\nping 4";
    EXPECT_EQ(runProgram("quelbo", SmallTable, input).output, "\npong 1\npong 2\npong 4\n");
}

TEST(Protocol, TalksOnAChessServerAsItIsTold) {
    // The rows share one engine, so their order matters. The command new leaves the server setting
    // alone, which is why computer brings no talk in the first row but tellall in the third.
    const std::pair<const char*, const char*> cases[] = {
        {"computer", "move"},
        {"ics example.org", "tellothers Depth=2 Score=-?[0-9]+ Time\\(s\\)=[0-9]+ Nodes=[0-9]+ "
                            "KNPS=[0-9]+ PV=[^ ]+ [^ ]+\nmove"},
        {"computer", "tellall Depth"},
        {"computer;option icstalk=whisper", "tellothers Depth"},
        {"option icstalk=kibitz", "tellall Depth"},
        {"option icstalk=notalk", "move"},
    };
    engine program;
    program.ask("nopost");
    for (const auto& [commands, start] : cases) {
        program.send(std::string("new;sd 3;") + commands + ";go");
        EXPECT_THAT(program.readThrough("move "), ContainsRegex(std::string("^") + start));
    }
}

TEST(Protocol, OnATerminalShowsBannerColoursAndSan) {
    // Only on a terminal are the banner and the colour codes expected, and moves printed in SAN
    // rather than coordinates.
    engine program("quelbo", SmallTable, engine::connection::Terminal);
    EXPECT_EQ(program.ask(""), "Quelbo Apr  1 2013 QV\nBy the Quelbo developers\n\n\n\n");
    EXPECT_EQ(program.ask("usermove e5"), "\033[0m\033[31mIllegal move: e5\n\033[0m");
    program.ask("force;setboard k7/8/1K6/8/8/8/8/7R w");
    program.send("sd 2;go");
    EXPECT_THAT(program.readThrough("1-0"),
                MatchesRegex(".*1 \033\\[0m\033\\[32m31999 \033\\[0m[0-9]+ [0-9]+ Rh8#\n"
                             "\033\\[0m\033\\[0;1m1 \033\\[0m\033\\[32;1m31999 \033\\[0m\033\\[0;1m"
                             "[0-9]+ [0-9]+ Rh8#\n\033\\[0mmove Rh8\n1-0 \\{White mates\\}\n"));
}
