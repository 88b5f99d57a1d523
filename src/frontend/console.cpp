// The console commands, with which a developer looks into the engine and measures it.
#include "board/attacks.h"
#include "board/movegen.h"
#include "board/movetext.h"
#include "board/perft.h"
#include "board/setup.h"
#include "frontend/bench.h"
#include "frontend/command.h"
#include "frontend/elo.h"
#include "frontend/epd.h"
#include "frontend/fen.h"
#include "frontend/game.h"
#include "frontend/play.h"
#include "output/output.h"
#include "search/evaluate.h"
#include "search/hash.h"
#include "search/moveordering.h"
#include "search/perftthread.h"
#include "search/quiescence.h"
#include "search/searchthread.h"
#include "search/see.h"
#include "search/state.h"
#include "search/timemanager.h"

#include <cinttypes>

namespace {

#ifdef __clang__
constexpr const char* Compiler = "Clang " __clang_version__;
#else
constexpr const char* Compiler = "GCC " __VERSION__;
#endif

void showHelp(commandLine&) {
    printAndLog("\n"
                "bench          - runs a benchmark\n"
                "clock          - prints the time since the epoch in milliseconds\n"
                "d              - prints the current board position\n"
                "divide <depth> - does a perft for all legal moves individually\n"
                "eb <W> <D> <L> - ELO rating and error bars given a result\n"
                "eval           - prints the eval for the current position\n"
                "fen            - prints the current board position in fen\n"
                "hash <memory>  - allocate memory to the hash table (extensions: bytes kb mb gb)\n"
                "                 example: hash 523 kb\n"
                "hashkey        - prints the hexadecimal hashkey of the current board position\n"
                "hashinfo       - prints information on the current position from the hashtable\n"
                "info           - prints some info on the current executable\n"
                "legalmoves     - prints the legal moves for the current board position\n"
                "perft <depth>  - starts a perft thread for the current position\n"
                "quies/qsearch  - prints the qsearch for the current position\n"
                "see <move>     - prints the static exchange evaluvation of a move\n"
                "sym            - performs a symmetry transform on the current position\n"
                "symcolor       - performs a color symmetry transform on the current position\n"
                "\n");
}

// The date and time are those at which this source file was compiled; rebuilding other files alone
// does not renew them.
void showInfo(commandLine&) {
    printAndLog("\nProgram Version: %s\nBuild Date: " __DATE__ "\nBuild Time: " __TIME__
                "\nBuilt with %s\n64-bit build\n\n",
                versionText, Compiler);
}

// The position

void showBoard(commandLine&) {
    constexpr std::string_view border = "\t  +---+---+---+---+---+---+---+---+\n";
    const board pos = copyOfCurrentPosition();
    message diagram;
    if (isEmpty(pos))
        diagram.addText("\t  \t  Illegal Position!\n");
    else
        diagram.add("\t  \t    %s to Move\n", pos.side == White ? "White" : "Black");
    diagram.addText(border);
    for (int rank = 7; rank >= 0; --rank) {
        diagram.add("\t%d | ", rank + 1);
        for (int file = 0; file < 8; ++file)
            diagram.add("%c | ", pieceCharAt(pos, squareAt(file, rank)));
        diagram.addText("\n").addText(border);
    }
    diagram.addText("\t    a   b   c   d   e   f   g   h  \n").print();
}

// boardToFen reads plyCounter besides the board, so a copy of the position would not do and the
// lock is held across the call.
void showFen(commandLine&) {
    const std::lock_guard lock(gameMutex);
    message().addText(boardToFen(currentPosition())).print();
}

void mirror(commandLine&) {
    const std::lock_guard lock(gameMutex);
    mirrorPosition(currentPosition());
    notePositionAltered();
}

void exchangeColors(commandLine&) {
    const std::lock_guard lock(gameMutex);
    board& pos = currentPosition();
    // Pawns of the two colors move in opposite directions, so swapping the colors where they stand
    // would give another position and no mirror image.
    if (pos.Pieces[Pawn])
        return printAndLog("Pawns on board, cannot do symmetry on color\n");
    swapColors(pos);
    dropImpossibleRights(pos);
    notePositionAltered();
}

// Moves

// Each ply takes stack, and no count that deep could ever finish.
std::optional<int> requireDepth(commandLine& line) {
    const auto depth = requireNumber(line);
    if (!depth)
        return std::nullopt;
    if (*depth > MaxPly) {
        printError("bad argument", line.text);
        return std::nullopt;
    }
    // Zero and negative depths become 1. The value is at most MaxPly by now, so it fits an int.
    return std::max<int64_t>(*depth, 1);
}

// One ply is counted here at once, while deeper counts go to a thread of their own and leave the
// command loop free. Without a valid depth neither branch is taken, as requireDepth has printed
// the error.
void perft(commandLine& line) {
    const auto depth = requireDepth(line);
    const board pos = copyOfCurrentPosition();
    if (depth == 1)
        printAndLog("%u legal moves\n", countMoves(pos));
    else if (depth && !perftStart(pos, *depth))
        printError("could not start a thread", line.text);
}

// Runs on the command thread, so the next command waits until the counts are printed.
void divide(commandLine& line) {
    const auto depth = requireDepth(line);
    if (!depth)
        return;
    const board pos = copyOfCurrentPosition();
    moveList list;
    genMoves(pos, list);
    for (const moveEntry& entry : list) {
        const std::string text = moveToString(pos, entry.move);
        // The move itself uses up one ply: at depth 3 each move is followed by its count to depth
        // 2, and at depth 1 nothing is left to count, so the move stands alone.
        if (depth == 1)
            printAndLog("%s\n", text.c_str());
        else
            printAndLog("%s %" PRIu64 "\n", text.c_str(), perftCount(pos, entry.move, *depth - 1));
    }
}

// Takes the band off a score again, so that the exchange value shows. CaptureBand + 100 prints as
// SEE 100 and -CaptureBand - 200 as SEE -200; exactly CaptureBand leaves no value and prints as
// CAPTURE. The rest, -CaptureBand itself included, is shown as it stands.
void printScoredMoves(const board& pos, const moveList& list) {
    message text;
    int number = 0;
    for (const auto [m, score] : list) {
        text.add("%2d) %8s %5s ", ++number, moveToSAN(pos, m).c_str(),
                 moveToString(pos, m).c_str());
        if (score > CaptureBand)
            text.add("(SEE %d)\n", score - CaptureBand);
        else if (score < -CaptureBand)
            text.add("(SEE %d)\n", score + CaptureBand);
        else if (score == CaptureBand)
            text.add("(CAPTURE)\n");
        else
            text.add("(%d)\n", score);
    }
    text.print();
}

void listLegalMoves(commandLine&) {
    const board pos = copyOfCurrentPosition();
    moveList list;
    genMoves(pos, list);
    orderMoves(pos, list, 0, NoMove);
    printScoredMoves(pos, list);
}

// In check it lists the evasions, since those are what the quiescence search would try.
template <void generate(const board&, moveList&)>
void listQuiescenceMoves(commandLine&) {
    // The generator is a template argument so that each instance has the plain handler signature
    // the command table needs.
    const board pos = copyOfCurrentPosition();
    moveList list;
    if (const U64 checkers = kingAttackers(pos))
        genEvasions(pos, list, checkers);
    else
        generate(pos, list);
    sortBySEE(pos, list);
    printScoredMoves(pos, list);
}

// Scores

void showEvaluation(commandLine&) {
    printAndLog("eval %d\n", evaluate(copyOfCurrentPosition(), -MateScore, MateScore));
}

// On a board full of queens the captures have no practical end, and no command could interrupt
// them.
void showQuiescence(commandLine& line) {
    constexpr U32 patienceMs = 5000;
    // The lock is held to the end, because pos refers to the game's own position, which must not
    // change during the search.
    const std::lock_guard lock(gameMutex);
    if (searchRunning)
        return printAndLog("Quies cannot be done when a search is already running\n");
    const board& pos = currentPosition();
    searchRunning = true;
    setInfiniteTime();
    giveUpAfter(patienceMs);
    // Running out of patience ends in searchAborted. Catching it here lets the two lines below put
    // the time mode and searchRunning back in either case.
    try {
        printAndLog("qsearch = %d\n", qsearch(pos, -MateScore, MateScore, 1, kingAttackers(pos)));
    } catch (const searchAborted&) {
        printError("too many captures to search", line.word);
    }
    setFiniteTime();
    searchRunning = false;
}

void showExchange(commandLine& line) {
    const board pos = copyOfCurrentPosition();
    const std::string_view text = line.arguments.word();
    if (text.empty())
        printError("Not enough parameters", line.text);
    else if (const move m = parseMove(pos, text))
        printAndLog("see = %d\n", SEE(pos, m));
    else
        printError("Illegal move", line.text);
}

// The table

void showKey(commandLine&) {
    printAndLog("hashkey %016" PRIX64 "\n", copyOfCurrentPosition().HashKey);
}

void showHashEntry(commandLine&) {
    // Indexed by bound(), so the order has to follow its values.
    constexpr const char* boundNames[] = {"Exact", "Lower", "Upper"};
    const board pos = copyOfCurrentPosition();
    const auto entry = probeHash(pos.HashKey);
    // An entry whose move does not fit the position is of no use here, so it is reported as none,
    // and moveToSAN sees only moves that passed the test.
    if (!entry || is_not_ok_move(pos, entry->bestMove()))
        return printAndLog("No entry found.\n");
    printAndLog("Depth   %d\nScore   %d\nBound   %s\nMove    %s\n\n", entry->depth, entry->score,
                boundNames[entry->bound()], moveToSAN(pos, entry->bestMove()).c_str());
}

// Only the first letter counts, in either case: "kb", "K" and "kilo" all mean Kilobyte. A missing
// or unknown word means Megabyte, so "hash 64" asks for 64 megabytes.
U64 unitOf(std::string_view word) {
    if (word.find_first_of("bB") == 0)
        return 1;
    if (word.find_first_of("kK") == 0)
        return Kilobyte;
    return word.find_first_of("gG") == 0 ? Gigabyte : Megabyte;
}

void resizeHash(commandLine& line) {
    constexpr U64 minBytes = 64;
    const auto count = requireNumber(line);
    if (!count)
        return;
    // Negative counts become 0, which the minimum then refuses. There may be no size at all; that
    // case skips the minimum and is reported below as memory that could not be allocated.
    const auto bytes = bytesFor(std::max<int64_t>(*count, 0), unitOf(line.arguments.word()));
    if (bytes && *bytes < minBytes)
        return printError("please allocate atleast 64 bytes", line.text);
    // A search uses the table, so it must have stopped before the table is replaced. A size below
    // the minimum has returned already and leaves the search running.
    stopSearch();
    if (!bytes || !initHashTable(*bytes))
        printError("could not allocate memory", line.text);
}

// The rest

void runEpd(commandLine& line) {
    const std::string_view path = line.arguments.rest();
    if (path.empty())
        return reportMissingParameter(line);
    runEpdFile(std::string(path));
}

void showErrorBars(commandLine& line) {
    double counts[3];
    for (double& count : counts) {
        const auto number = line.arguments.wideNumber();
        if (!number || *number < 0)
            return printError("not enough parameters", line.text);
        count = double(*number);
    }
    printErrorBars({counts[0], counts[1], counts[2]});
}

void sayStavlin(commandLine&) {
    printAndLog("Stavlin\n");
}

void sayOrrimo(commandLine&) {
    printAndLog("Orrimo\n");
}

// Words are matched whole and with case, so each alias or spelling needs a row of its own, as
// quies and qsearch do for one handler.
constexpr command commands[] = {
    {"help", showHelp},
    {"info", showInfo},
    {"clock", [](commandLine&) { printAndLog("%u ms\n", getEpochMs()); }},
    {"d", showBoard},
    {"fen", showFen},
    {"sym", mirror},
    {"symcolor", exchangeColors},
    {"perft", perft},
    {"divide", divide},
    {"legalmoves", listLegalMoves},
    {"qmoves", listQuiescenceMoves<genQMoves>},
    {"qcmoves", listQuiescenceMoves<genQCMoves>},
    {"eval", showEvaluation},
    {"quies", showQuiescence},
    {"qsearch", showQuiescence},
    {"see", showExchange},
    {"hashkey", showKey},
    {"hashinfo", showHashEntry},
    {"hashentry", showHashEntry},
    {"hash", resizeHash},
    {"bench", [](commandLine&) { runDepthBenchmark(); }},
    {"bench2", [](commandLine&) { runTimedBenchmark(); }},
    {"epd", runEpd},
    {"eb", showErrorBars},
    {"Orrimo", sayStavlin},
    {"orrimo", sayStavlin},
    {"Stavlin", sayOrrimo},
    {"stavlin", sayOrrimo},
};

} // namespace

// command.h declares this extern, which gives the constant external linkage; without that include
// it would be private to this file.
const std::span<const command> consoleCommands = commands;
