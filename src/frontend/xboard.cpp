// The xboard protocol, apart from the game commands: clocks, settings, options and replies.
#include "board/movetext.h"
#include "frontend/book.h"
#include "frontend/command.h"
#include "frontend/game.h"
#include "frontend/ics.h"
#include "frontend/play.h"
#include "output/output.h"
#include "search/hash.h"
#include "search/history.h"
#include "search/thinking.h"
#include "search/timemanager.h"

#include <cinttypes>
#include <climits>

namespace {

// The interface reports these, but the engine plans by its own clock alone.
U32 opponentTime = 5;
U32 levelBaseTime;

void ignore(commandLine&) {}

// Not a game command, because nothing at all follows an illegal move.
void playUserMove(commandLine& line) {
    const std::string text(line.arguments.word());
    if (text.empty())
        return reportMissingParameter(line);
    const move m = parseMove(currentPosition(), text);
    // Only "null" may go on with NoMove, which then reaches makeGameMove as it is. Any other text
    // without a move ends here, before decideNextStep, so the game stays where it was.
    if (m == NoMove && text != "null") {
        printInRed("Illegal move: %s\n", text.c_str());
        return logCurrentPosition();
    }
    makeGameMove(m);
    decideNextStep();
}

void listFeatures(commandLine&) {
    // In the protocol, done=0 holds off the interface's timeout until done=1 arrives, so these two
    // must stay first and last. With usermove=1 a move comes as "usermove e2e4", the form that the
    // command table expects.
    printAndLog("feature done=0\n"
                "feature ping=1\n"
                "feature playother=1\n"
                "feature san=0\n"
                "feature usermove=1\n"
                "feature time=1\n"
                "feature draw=1\n"
                "feature sigint=0\n"
                "feature sigterm=0\n"
                "feature reuse=1\n"
                "feature analyze=1\n"
                "feature myname=\"%s\"\n"
                "feature variants=\"normal\"\n"
                "feature colors=0\n"
                "feature ics=1\n"
                "feature name=1\n"
                "feature pause=0\n"
                "feature option=\"ResetHash -button\"\n"
                "feature option=\"log -check 0\"\n"
                "feature option=\"bookfile -path %s\"\n"
                "feature option=\"icstalk -combo kibitz /// whisper /// *adaptive /// notalk \"\n"
                "feature setboard=1\n"
                "feature done=1\n",
                versionText, bookPath.c_str());
}

void answerPing(commandLine& line) {
    if (const auto number = requireNumber(line))
        printAndLog("pong %" PRId64 "\n", *number);
}

void allowPondering(commandLine&) {
    ponderOn = !lousyMode;
}

void forbidPondering(commandLine&) {
    // When the side to move is not the engine's, a running search owes no move and can be stopped.
    // On the engine's own turn it is left alone, because interruptSearch would make it play early.
    if (currentPosition().side != computerSide)
        interruptSearch();
    ponderOn = false;
}

// A clock that has run out shows zero.
U32 toMilliseconds(int64_t count, U32 unit) {
    // The count is bounded before multiplying, so that the product fits in 32 bits: with unit 10,
    // a count above 429496729 is cut to that and gives 4294967290. A negative count becomes 0.
    return std::clamp<int64_t>(count, 0, UINT32_MAX / unit) * unit;
}

void setOwnClock(commandLine& line) {
    // "time 30000" is 300 seconds and stores 300000. Without a number, neither the clock nor the
    // moment of its reading changes.
    if (const auto centiseconds = requireNumber(line)) {
        myTime = toMilliseconds(*centiseconds, 10);
        noteClockReading();
    }
}

void setOpponentClock(commandLine& line) {
    if (const auto centiseconds = requireNumber(line))
        opponentTime = toMilliseconds(*centiseconds, 10);
}

void reportParameterCount(const commandLine& line) {
    printError("incorrect number of parameters", line.text);
}

// Leaves the setting as it is when there is no number.
bool readSetting(commandLine& line, int& setting) {
    const auto number = line.arguments.number();
    if (number)
        setting = std::max(*number, 0);
    return number.has_value();
}

void setDepthLimit(commandLine& line) {
    // 0 is kept, being the value with which st and level cancel the limit. A negative depth
    // becomes 1, and one beyond MaxPly becomes MaxPly.
    if (const auto depth = line.arguments.number())
        sdDepth = *depth == 0 ? 0 : std::clamp(*depth, 1, MaxPly);
    // sd, st and level each reset what the others set, so the latest one decides. Here that
    // happens even when no depth was given.
    stTime = movesPerControl = incrementTime = 0;
}

void setTimePerMove(commandLine& line) {
    if (!readSetting(line, stTime))
        reportParameterCount(line);
    sdDepth = movesPerControl = incrementTime = 0;
}

// Minutes, or minutes:seconds.
std::optional<U32> parseBaseTime(std::string_view text) {
    const size_t colon = text.find(':');
    // "5:30" gives 5 * 60 + 30 = 330 seconds, so 330000, and a plain "5" gives 300000. An empty
    // text has no minutes and yields nullopt.
    const auto minutes = scanner(text).number();
    const auto seconds = colon == text.npos ? 0 : scanner(text.substr(colon + 1)).number();
    if (!minutes || !seconds)
        return std::nullopt;
    // Widened first, because the minutes times 60 could overflow an int.
    return toMilliseconds(int64_t(*minutes) * 60 + *seconds, 1000);
}

// Missing fields are an error, but those that were given still take effect.
void setTimeControl(commandLine& line) {
    // "level 40 5 12" sets 40 moves, a base of 300000 ms and an increment of 12.
    const auto moves = line.arguments.number();
    const std::string_view base = moves ? line.arguments.word() : "";
    // A base such as "5:" is refused before any setting has changed.
    if (base.ends_with(':'))
        return reportParameterCount(line);
    stTime = sdDepth = 0;
    movesPerControl = std::max(moves.value_or(movesPerControl), 0);
    // value_or reads the old myTime before anything is assigned, so without a readable base the
    // engine's clock stays as it is and the other two are set to it.
    opponentTime = levelBaseTime = myTime = parseBaseTime(base).value_or(myTime);
    if (!readSetting(line, incrementTime))
        reportParameterCount(line);
}

void setRatings(commandLine& line) {
    // The engine's rating comes first, and without it the opponent's is not looked for. A missing
    // rating is no error.
    if (readSetting(line, engineRating))
        readSetting(line, opponentRating);
}

void readText(commandLine& line, std::string& setting) {
    // An empty rest keeps the old text, so a bare "name" or "ics" erases nothing.
    if (const std::string_view text = line.arguments.rest(); !text.empty())
        setting = text;
}

void greetOpponent(commandLine& line) {
    readText(line, opponentName);
    printAndLog("tellicsnoalias kibitz This is chessengine %s\n", versionText);
}

void listBookMoves(commandLine&) {
    std::string listing;
    // Only the listing matters here, so the returned move is dropped.
    probeBook(currentPosition(), &listing);
    // The protocol wants a blank before the text and an empty line after it.
    printAndLog(" %s\n\n", listing.c_str());
}

void giveHint(commandLine&) {
    const board& pos = currentPosition();
    // The book is asked first, and the hash table only when the book has nothing. If both fail,
    // nothing is printed.
    move m = probeBook(pos);
    if (m == NoMove)
        m = legalHashMove(pos);
    if (m != NoMove)
        printAndLog("Hint: %s\n", moveToString(pos, m).c_str());
}

void setEngineOption(commandLine& line) {
    const std::string text(line.arguments.rest());
    // A bare "bookfile" has 8 characters, and substr(9) below would throw on it. "bookfile="
    // passes and leaves bookPath empty.
    if (text.empty() || text == "bookfile")
        return reportMissingParameter(line);
    logStyled(LogGreen, "got engine option:%s\n", text.c_str());

    if (text == "ResetHash") {
        clearMoveHistory();
        withoutGameMutex(resetHashTable);
    } else if (text.starts_with("log=0")) {
        closeLogFile();
    } else if (text.starts_with("log=1")) {
        openLogFile();
    } else if (text.starts_with("bookfile")) {
        bookPath = text.substr(std::string_view("bookfile=").size());
        logStyled(LogGreen, "bookfile set to %s\n", bookPath.c_str());
    } else {
        // A name that is not in talkModes leaves icsTalk unchanged. The loop runs on after a
        // match, so the last matching entry wins.
        for (const auto& [name, mode] : talkModes)
            if (text.starts_with(std::string("icstalk=").append(name)))
                icsTalk = mode;
    }
}

constexpr command commands[] = {
    {"usermove", playUserMove},
    {"xboard", [](commandLine&) { printAndLog("\n"); }},
    {"protover", listFeatures},
    {"ping", answerPing},
    {"post", [](commandLine&) { postThinking = true; }},
    {"nopost", [](commandLine&) { postThinking = false; }},
    {"hard", allowPondering},
    {"easy", forbidPondering},
    {"force", [](commandLine&) { computerSide = NoSide; }},
    {"result", [](commandLine&) { interruptSearch(); }},
    {"time", setOwnClock},
    {"otim", setOpponentClock},
    {"sd", setDepthLimit},
    {"st", setTimePerMove},
    {"level", setTimeControl},
    {"computer", [](commandLine&) { opponentIsComputer = true; }},
    {"rating", setRatings},
    {"name", greetOpponent},
    {"ics", [](commandLine& line) { readText(line, icsHost); }},
    {"bk", listBookMoves},
    {"hint", giveHint},
    {"option", setEngineOption},
    {"random", ignore},
    {"accepted", ignore},
    {"rejected", ignore},
    {"draw", ignore},
    {".", ignore},
};

} // namespace

// The span refers to the array without copying it, which works because the array lasts as long as
// the program.
const std::span<const command> protocolCommands = commands;
