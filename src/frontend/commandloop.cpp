/*
 * Reads commands one at a time and runs the handler of each before the next is read. runCommands
 * passes a line to execute, which tries it as a move, then in the three command tables in turn;
 * after a move or a game command decideNextStep follows under the same lock. commandLoop starts
 * the search thread before the first command and ends it after the last.
 */
#include "frontend/commandloop.h"

#include "board/movetext.h"
#include "frontend/command.h"
#include "frontend/game.h"
#include "frontend/play.h"
#include "output/output.h"
#include "search/perftthread.h"
#include "search/searchthread.h"
#include "search/timemanager.h"

#include <csignal>

namespace {

bool runFrom(std::span<const command> table, commandLine& line) {
    const auto found = std::ranges::find(table, line.word, &command::word);
    if (found == table.end())
        return false;
    found->run(line);
    return true;
}

bool playIfMove(const commandLine& line) {
    const move m = parseMove(currentPosition(), line.text);
    if (m != NoMove)
        makeGameMove(m);
    return m != NoMove;
}

void execute(commandLine& line) {
    std::unique_lock lock(gameMutex);
    if (playIfMove(line) || runFrom(gameCommands, line))
        return decideNextStep();
    if (runFrom(protocolCommands, line))
        return;
    // Console handlers lock gameMutex themselves, so it must be free by now.
    lock.unlock();
    if (!runFrom(consoleCommands, line))
        printError("unknown command", line.text);
}

// True when it was "quit" that ended them, and not the end of the input.
bool runCommands() {
    while (const auto text = readCommandLine()) {
        if (*text == "\n")
            continue;
        logStyled(LogRed, "%u > %s\n", getEpochMs(), text->c_str());
        commandLine line(*text);
        if (line.word == "quit")
            return true;
        if (!line.word.empty())
            execute(line);
    }
    return false;
}

void endSearchWithoutMove() {
    std::unique_lock lock(gameMutex);
    computerSide = NoSide;
    lock.unlock();
    endSearchThread();
}

} // namespace

void commandLoop() {
    // Old interfaces send these to get an engine's attention.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    resetGameRecord();
    beginSearchThread();
    printAndLog("\n");

    // After "quit" running perfts are cancelled; at the end of the input they may finish, so piped
    // commands still get their counts.
    if (runCommands())
        cancelPerfts();
    endSearchWithoutMove();
    waitForPerfts();
}
