/*
 * Decides what the engine does next: play from the book, search, ponder, analyse or nothing.
 * decideNextStep announces a finished game, restarts the analysis or takes the engine's turn;
 * moveIsWanted tells whether a move found for some root still fits the game, and playEngineMove
 * records it, announces it and may start pondering on the expected reply. If that reply comes, the
 * running search is given a deadline instead of being begun anew. The functions rely on gameMutex
 * being held, but interruptSearch lets go of it for a while, so what was read from the record
 * before must be checked again.
 */
#include "frontend/play.h"

#include "board/makemove.h"
#include "board/movegen.h"
#include "board/movetext.h"
#include "frontend/book.h"
#include "frontend/fen.h"
#include "frontend/game.h"
#include "frontend/ics.h"
#include "output/output.h"
#include "search/hash.h"
#include "search/searchthread.h"
#include "search/state.h"
#include "search/timemanager.h"

#include <utility>

int computerSide = Black;
bool analyzeMode;
bool ponderOn;
bool lousyMode;

namespace {

constexpr int MaxBookMisses = 5; // in a row; after that the game has surely left the book

int bookMisses;
bool gameWasAltered; // a position was changed under its key since the last "new"
// Set when the clock is read and used up by the next decision, so that the turn is timed from that
// reading and not from the later start of the search.
std::optional<U32> clockReadAt;

// The latest ponder search: the position it is on, the reply that leads there, and its depth.
U64 ponderKey = emptyKey;
move ponderMove;
int ponderDepth;

int depthLimit() {
    return sdDepth != 0 ? sdDepth : MaxPly;
}

move consultBook(const board& pos) {
    // From here on the book is not asked until reopenBook clears the count. Questions asked for
    // pondering count as well.
    if (bookMisses >= MaxBookMisses)
        return NoMove;
    const move m = probeBook(pos);
    bookMisses = m != NoMove ? 0 : bookMisses + 1;
    return m;
}

void startPondering() {
    ponderMove = legalHashMove(currentPosition());
    if (ponderMove == NoMove || gameRecordIsFull())
        return;
    const board expected = afterMove(currentPosition(), ponderMove);
    if (consultBook(expected) != NoMove)
        return; // the answer will need no thought

    ponderKey = expected.HashKey;
    ponderDepth = depthLimit();
    // The index stays where it is, so the game itself is unchanged. The search takes its root from
    // this slot, and the keys before it include the current position.
    gameHistory[moveNumber + 1] = expected;
    // Pondering runs on the opponent's time, so it has no deadline until setDeadline is called for
    // a hit.
    setInfiniteTime();
    startMoveClock(getTimeMs());
    timeManager();
    startSearch(searchArgsFor(moveNumber + 1, ponderDepth));
}

// Under a depth limit a search gets no deadline, so it must have been started with that limit.
bool isPonderHit() {
    return ponderOn && searchRunning && currentPosition().HashKey == ponderKey &&
           (sdDepth == 0 || sdDepth == ponderDepth);
}

void setDeadline(U32 turnStart) {
    setInfiniteTime();
    startMoveClock(turnStart);
    timeManager();
    // Comes last: on a ponder hit the search is already running, and the limit should bind it
    // after timeManager has worked for this turn.
    setFiniteTime();
}

void takeTurn(U32 turnStart) {
    if (gameRecordIsFull())
        return printError("game record is full", "no move");
    // A copy, because the record may change under a reference while interruptSearch has let go of
    // the mutex.
    const board pos = currentPosition();
    // With a single legal move the book is not asked, and no miss is counted.
    const move bookMove = countMoves(pos) > 1 ? consultBook(pos) : NoMove;
    if (bookMove == NoMove && isPonderHit())
        return setDeadline(turnStart);

    // If the old search was on this very position, stopping it has already made the move.
    interruptSearch();
    // False if stopping the search has played the move, or if the game was changed meanwhile.
    if (!moveIsWanted(pos.HashKey))
        return;

    if (bookMove != NoMove) {
        logStyled(LogGreen, "Making book move\n");
        playEngineMove(bookMove, true);
    } else {
        setDeadline(turnStart);
        startSearch(searchArgsFor(moveNumber, depthLimit()));
    }
}

void restartAnalysis() {
    interruptSearch();
    setInfiniteTime();
    // Analysis goes to the full depth, whatever sdDepth says.
    startSearch(searchArgsFor(moveNumber, MaxPly));
}

void discardSearchAndTable() {
    // With no side for the engine, moveIsWanted refuses whatever the stopped search comes up with.
    // The side is put back once the search has ended.
    const int side = std::exchange(computerSide, NoSide);
    interruptSearch();
    computerSide = side;
    resetHashTable();
}

} // namespace

void beginGameFrom(std::string_view fen) {
    forgetOpponent();
    colorRed();
    setboard(fen);
    colorReset();
}

void reopenBook() {
    bookMisses = 0;
}

void noteClockReading() {
    clockReadAt = getTimeMs();
}

void decideNextStep() {
    const U32 turnStart = std::exchange(clockReadAt, std::nullopt).value_or(getTimeMs());
    if (const char* result = checkGameResult()) {
        // There is nothing left to analyse, so the search of the earlier position is stopped and
        // no new one begun.
        if (analyzeMode)
            interruptSearch();
        printConsole("%s", result);
    } else if (analyzeMode) {
        restartAnalysis();
    } else if (currentPosition().side == computerSide) {
        takeTurn(turnStart);
    }
}

void interruptSearch() {
    // The search may need the mutex to deliver its move before it can end, so waiting for it with
    // the mutex held could block forever.
    withoutGameMutex(stopSearch);
    ponderKey = emptyKey;
}

void notePositionAltered() {
    gameWasAltered = true;
    discardSearchAndTable();
}

void noteGameRewound(bool toNewGame) {
    if (gameWasAltered)
        discardSearchAndTable();
    // A take-back keeps the mark, since the altered position may still be in the record; a new
    // game clears it.
    gameWasAltered &= !toNewGame;
}

bool moveIsWanted(U64 rootKey) {
    const board& pos = currentPosition();
    return !analyzeMode && pos.HashKey == rootKey && pos.side == computerSide &&
           !gameRecordIsFull();
}

void playEngineMove(move m, bool isBookMove) {
    ponderKey = emptyKey;
    clockReadAt.reset();

    const board& pos = currentPosition();
    // Worked out before the move is made, as both forms describe it from the position it is played
    // in. The same goes for the analysis, which is looked up under that position's key.
    const std::string text = inputIsTerminal() ? moveToSAN(pos, m) : moveToString(pos, m);
    if (isBookMove)
        tellBookMove(text);
    else
        tellAnalysis(pos);
    if (makeGameMove(m))
        return;

    const char* result = checkGameResult();
    if (!result && ponderOn)
        startPondering();
    printAndLog("move %s\n", text.c_str());
    if (result)
        printConsole("%s", result);
}

// Empty unless the search with this root is the ponder search and the opponent is on move. The
// legality test guards against a ponder move that does not fit the current position.
std::string expectedReplyText(U64 rootKey) {
    const board& pos = currentPosition();
    const bool isPondering = ponderOn && rootKey == ponderKey && pos.xside == computerSide &&
                             !is_not_ok_move(pos, ponderMove);
    return isPondering ? moveToSAN(pos, ponderMove) : "";
}

unsigned engineMovesPlayed() {
    // Counts white as having moved first: after 5 plies the engine has played 3 moves as white, or
    // 2 as black.
    return moveNumber / 2 + (computerSide == White ? moveNumber % 2 : 0);
}

// Covers the cases where startPondering gave up, for want of a hash move, for a full record or for
// a book reply, as well as a search that was interrupted.
bool ponderingMissed() {
    return ponderOn && ponderKey == emptyKey;
}
