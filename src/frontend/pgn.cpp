/*
 * Plays through the games of a PGN file and gives out each position reached, one per call, with
 * the result as seen by the side that just moved. Lines are read one at a time: tag lines gather
 * what is known of the next game, and the first movetext line after them opens it. While pgnState
 * holds a result, tokens are taken from the line; once it is reset, lines are skipped until new
 * tags and movetext open another game. The state stays in the object between calls.
 */
#include "frontend/pgn.h"

#include "board/makemove.h"
#include "board/movetext.h"
#include "frontend/input.h"
#include "output/output.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// A comment or a variation needs no separator before it: its first character begins a new token.
constexpr std::string_view TokenEnds = "{(;. \t\n\v\f\r";
// Takes the tail of TokenEnds from the dot on, so the order there matters: characters before the
// dot begin a token of their own, and the others are skipped.
constexpr std::string_view Separators = TokenEnds.substr(TokenEnds.find('.'));

// An opening brace or parenthesis is enough. Its closing partner is not looked for, as the rest of
// the game is passed over.
bool endsGame(std::string_view token) {
    return token == "1-0" || token == "0-1" || token == "1/2-1/2" || token == "*" ||
           token.starts_with('{') || token.starts_with('(');
}

bool startsLineComment(std::string_view text) {
    return text.starts_with('%') || text.starts_with(';');
}

// Castling with zeros is no legal move, but skipping it would give the next move to the wrong side.
bool looksLikeMove(std::string_view token) {
    // The token must not be empty. The cast is needed because isalpha is undefined for negative
    // characters.
    return std::isalpha(uint8_t(token.front())) || token.starts_with("0-0");
}

} // namespace

std::optional<bookPosition> bookPosGen::getPGNBookPosition() {
    while (true) {
        // Between games no token is taken, so the loop goes straight on to the next line.
        const std::string_view token = pgnState ? nextToken() : "";
        if (token.empty()) {
            if (!nextLine())
                return std::nullopt;
        } else if (const auto position = readToken(token)) {
            return position;
        }
    }
}

bool bookPosGen::nextLine() {
    // This view points into pgnLine, so it is dropped before the string is replaced.
    unread = {};
    auto line = readLine(pgnFile);
    if (!line)
        return false;
    pgnLine = std::move(*line);

    const bool isBlank = scanner(pgnLine).word().empty();
    if (pgnLine.starts_with('['))
        readTag();
    else if (!isBlank && !startsLineComment(pgnLine))
        readMovetextLine();
    // Set last, because readTag needs to know about the line before this one.
    afterBlankLine = isBlank;
    return true;
}

void bookPosGen::readTag() {
    pgnState.reset(); // a game that lacks its result token ends here
    if (afterBlankLine && pgnLine.starts_with("[Event "))
        tags = {}; // any tags so far were those of a game without moves

    if (pgnLine.starts_with("[Result \"1-0\"]"))
        tags.result = outcome::WhiteWon;
    else if (pgnLine.starts_with("[Result \"0-1\"]"))
        tags.result = outcome::BlackWon;
    else if (pgnLine.starts_with("[Result \"1/2-1/2\"]") || pgnLine.starts_with("[Result \"*\"]"))
        tags.result = outcome::Drawn;
    else if (pgnLine.starts_with("[FEN ") || pgnLine.starts_with("[FEN\""))
        tags.hasFen = true;
}

void bookPosGen::readMovetextLine() {
    unread = pgnLine;
    // The result is present on the first movetext line after the tags only, as the tags are
    // cleared below; later lines carry on with the same game. A game with a FEN tag is numbered
    // but gets no state, since it does not begin from the start position.
    if (tags.result) {
        pgnState = tags.hasFen ? std::nullopt : tags.result;
        pgnBoard = startPosition;
        pgnPly = 0;
        ++pgnGameCount;
    }
    tags = {};
}

std::string_view bookPosGen::nextToken() {
    unread.remove_prefix(std::min(unread.find_first_not_of(Separators), unread.size()));
    // The search starts at the second character, so that a brace does not end its own token.
    // "12.e4 e5{good}" gives "12", "e4", "e5" and "{good}".
    const std::string_view token = unread.substr(0, unread.find_first_of(TokenEnds, 1));
    unread.remove_prefix(token.size());
    return token;
}

// Move numbers, annotation glyphs and the like are passed over.
std::optional<bookPosition> bookPosGen::readToken(std::string_view token) {
    if (endsGame(token))
        pgnState.reset();
    else if (startsLineComment(token))
        unread = {};
    else if (looksLikeMove(token))
        return readMove(token);
    return std::nullopt;
}

std::optional<bookPosition> bookPosGen::readMove(std::string_view token) {
    // Kept from before the move, which changes the side to move.
    const int mover = pgnBoard.side;
    const move m = parseMove(pgnBoard, token);
    if (m == NoMove) {
        // After 5 plies black is to move, and 5 / 2 + 1 gives "3...".
        printConsole("Illegal Move: %u%s%s in game %u\n", pgnPly / 2 + 1,
                     mover == White ? "." : "...", std::string(token).c_str(), pgnGameCount);
        pgnState.reset();
        return std::nullopt;
    }

    makemove(pgnBoard, m);
    // The key is that of the position after the move. If white won, a position reached by black's
    // move is neither win nor draw, which marks a loss.
    const bookPosition position{
        pgnBoard.HashKey, pgnState == (mover == White ? outcome::WhiteWon : outcome::BlackWon),
        pgnState == outcome::Drawn};
    // The game is closed after its position was built, so the one at the limit still counts: a
    // limit of 30 gives up to 30 positions.
    if (++pgnPly >= bookMaxPly)
        pgnState.reset();
    return position;
}
