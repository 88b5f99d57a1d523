/*
 * Keeps the game as an array of positions and an index to the current one. A move is checked
 * against the current slot and its outcome written to the next, while a take-back merely lowers
 * the index and leaves the later slots to be overwritten. The result check and the search are both
 * given the keys of the earlier slots, so that repetitions can be seen.
 */
#include "frontend/game.h"

#include "board/attacks.h"
#include "board/makemove.h"
#include "board/movegen.h"
#include "board/movetext.h"
#include "frontend/fen.h"
#include "output/output.h"
#include "search/repetition.h"

std::mutex gameMutex;
board gameHistory[GameCapacity];
unsigned moveNumber;
U32 plyCounter;

namespace {

std::vector<U64> keysBefore(unsigned slot) {
    std::vector<U64> keys;
    for (const board& pos : std::span(gameHistory, slot))
        keys.push_back(pos.HashKey);
    return keys;
}

// A pass is refused while the side to move is in check, since the other side could then take the
// king.
bool isAllowed(const board& pos, move m) {
    return m == NoMove ? !isEmpty(pos) && !kingAttackers(pos) : !is_not_ok_move(pos, m);
}

} // namespace

board copyOfCurrentPosition() {
    const std::lock_guard lock(gameMutex);
    return currentPosition();
}

void resetGameRecord() {
    gameHistory[0] = startPosition;
    moveNumber = 0;
    // Move 1 with white to move is 2 * 1; white's first move makes it 3, and black's reply 4, for
    // move 2.
    plyCounter = 2;
}

bool makeGameMove(move m) {
    const board& pos = currentPosition();
    if (!isAllowed(pos, m)) {
        printInRed("Illegal Move: %s\n", moveToString(pos, m).c_str());
        return true;
    }
    if (gameRecordIsFull()) {
        printError("game record is full", moveToString(pos, m));
        return true;
    }
    // The reference pos stays on the old slot when the index moves on, so the log line below still
    // describes the move from the position it was played in.
    gameHistory[++moveNumber] = afterMove(pos, m);
    ++plyCounter;
    logStyled(LogBlue, "Played move %s  (%u)\n", moveToSAN(pos, m).c_str(), m);
    logCurrentPosition();
    return false;
}

bool takeBack(unsigned plies) {
    if (moveNumber < plies)
        return false;
    moveNumber -= plies;
    plyCounter -= plies;
    return true;
}

const char* checkGameResult() {
    const board& pos = currentPosition();
    if (isEmpty(pos))
        return nullptr;
    // Comes before the draws, so a mate on the very move that completes the fifty-move count is
    // still a mate.
    if (countMoves(pos) == 0) {
        if (!kingAttackers(pos))
            return "1/2-1/2 {Stalemate}\n";
        return pos.side == White ? "0-1 {Black mates}\n" : "1-0 {White mates}\n";
    }
    if (pos.Rule50 >= FiftyMoves)
        return "1/2-1/2 {Draw by fifty moves}\n";
    if (insufficientMaterial(pos))
        return "1/2-1/2 {Insufficient material}\n";
    // The keys leave out the current slot, so two matches among them mean that the position now
    // stands for the third time.
    if (countRepetitions(keysBefore(moveNumber), pos.HashKey) >= 2)
        return "1/2-1/2 {Draw by repetition}\n";
    return nullptr;
}

searchArgs searchArgsFor(unsigned rootMoveNumber, int depth) {
    return {gameHistory[rootMoveNumber], keysBefore(rootMoveNumber), depth};
}

void logCurrentPosition() {
    message().addText(boardToFen(currentPosition())).log(LogBlue);
}
