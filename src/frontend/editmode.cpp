/*
 * Lets the edit lines change the position in slot 0 of the game record directly and checks the
 * result only once, at the end. In between it may lack kings or be otherwise illegal.
 */
#include "frontend/editmode.h"

#include "board/movetext.h"
#include "board/setup.h"
#include "frontend/command.h"
#include "frontend/fen.h"
#include "frontend/game.h"
#include "output/output.h"

namespace {

void clearBoard(board& pos) {
    // emptyBoard brings its own side to move, so the present one is carried across.
    const int side = pos.side;
    pos = emptyBoard;
    setSideToMove(pos, side);
    plyCounter = 2;
}

void applyEdit(board& pos, int& color, std::string_view line) {
    // There is always a first character, as readCommandLine ends each line with a newline; an
    // empty line is just that newline and does nothing.
    const char action = line.front();
    const auto square = parseSquare(line.substr(1));
    if (action == '#') {
        clearBoard(pos);
    } else if (action == 'c') {
        color ^= 1;
    } else if (action == 'x' || action == 'X') {
        if (square)
            clearSquare(pos, *square);
    } else if (const auto type = parsePiece(action)) {
        if (square)
            putPiece(pos, color, *type, *square);
        else
            printError("bad coordinate", line);
    } else if (action != '\n') {
        printError("unknown command", line);
    }
}

} // namespace

void editPosition() {
    board& pos = gameHistory[0] = currentPosition();
    moveNumber = 0;

    int color = White;
    for (auto line = readCommandLine(); line && line->front() != '.'; line = readCommandLine())
        applyEdit(pos, color, *line);

    pos.EP = pos.Rule50 = 0;
    pos.Castling = AllRights; // validating keeps those whose king and rook are at home
    validatePosition();
}
