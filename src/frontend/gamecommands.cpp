// The commands that change the game, or the engine's part in it.
#include "board/attacks.h"
#include "board/setup.h"
#include "frontend/command.h"
#include "frontend/editmode.h"
#include "frontend/game.h"
#include "frontend/ics.h"
#include "frontend/play.h"
#include "output/output.h"
#include "search/thinking.h"
#include "search/timemanager.h"

namespace {

void refuseNow(const commandLine& line) {
    printError("command not legal now", line.word);
}

// The result can be dropped, because makeGameMove itself says why it refuses a pass.
void pass(commandLine&) {
    makeGameMove(NoMove);
}

void newGame(commandLine&) {
    resetGameRecord();
    // If a position was altered during the old game, this throws away the search and the hash
    // table, then clears the mark, which a take-back would keep.
    noteGameRewound(true);
    sdDepth = 0;
    computerSide = Black;
    reopenBook();
    forgetOpponent();
}

// One ply hands the move to the other side; two plies leave the same side on move, one full move
// earlier.
template <unsigned Plies>
void takeBackPlies(commandLine& line) {
    if (takeBack(Plies))
        noteGameRewound(false);
    else
        refuseNow(line);
}

// Puts a side on move, and has the engine play the other one.
template <int Side>
void putOnMove(commandLine& line) {
    board& pos = currentPosition();
    if (pos.side != Side) {
        // With the side to move in check, giving the other side the move would let it take the
        // king. This is refused before the record is touched.
        if (kingAttackers(pos))
            return refuseNow(line);
        setSideToMove(pos, Side);
        dropImpossibleRights(pos);
        // The slot was changed in place, so a search begun on it and the stored results belong to
        // the position as it was.
        notePositionAltered();
    }
    computerSide = Side ^ 1;
}

void playOther(commandLine&) {
    // The engine gets the side that is not on move, so it waits for a move before its own turn.
    computerSide = currentPosition().xside;
}

void go(commandLine&) {
    reopenBook();
    computerSide = currentPosition().side;
}

void edit(commandLine&) {
    forgetOpponent();
    colorRed();
    editPosition();
    colorReset();
}

void setPosition(commandLine& line) {
    reopenBook();
    // The rest of the line is taken whole, as the fields of a FEN are separated by spaces.
    beginGameFrom(line.arguments.rest());
}

void analyze(commandLine&) {
    postThinking = true;
    analyzeMode = true;
    // Leaving analysis does not restore the side, so the engine then plays neither until a command
    // such as "go" gives it one.
    computerSide = NoSide;
}

// In this order, or the end of the analysis could be taken for the engine's move.
void exitAnalysis(commandLine&) {
    interruptSearch();
    analyzeMode = false;
}

constexpr command commands[] = {
    {"null", pass},
    {"Null", pass},
    {"NULL", pass},
    {"new", newGame},
    {"undo", takeBackPlies<1>},
    {"remove", takeBackPlies<2>},
    {"white", putOnMove<White>},
    {"black", putOnMove<Black>},
    {"playother", playOther},
    {"go", go},
    {"?", [](commandLine&) { interruptSearch(); }},
    {"edit", edit},
    {"setboard", setPosition},
    {"analyze", analyze},
    {"exit", exitAnalysis},
};

} // namespace

const std::span<const command> gameCommands = commands;
