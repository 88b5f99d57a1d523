/*
 * Writes moves as coordinates or SAN, and reads them by the reverse route: parseMove generates the
 * legal moves, writes each plausible one in its accepted spellings, and returns the first that the
 * text begins with. No separate grammar is needed, and the result is always a legal move or
 * NoMove. The SAN writer looks for other pieces of the same type that reach the target and adds
 * just enough of the origin to tell them apart. The position must be the one before the move.
 */
#include "board/movetext.h"

#include "board/attacks.h"
#include "board/movegen.h"

#include <cctype>
#include <cstddef>

namespace {

char fileLetter(int square) {
    return char('a' + fileOf(square));
}

char rankDigit(int square) {
    return char('1' + rankOf(square));
}

std::string targetText(move m) {
    return (captureOf(m) == NoPiece ? "" : "x") + squareToString(toOf(m));
}

std::string pawnSAN(move m) {
    std::string text = targetText(m);
    if (captureOf(m) != NoPiece)
        text.insert(text.begin(), fileLetter(fromOf(m)));
    if (promotionOf(m) != NoPiece)
        text += {'=', pieceCharUpper[promotionOf(m)]};
    return text;
}

// The other pieces of the mover's kind that attack its target.
U64 rivalsOf(const board& pos, move m) {
    // Looks outward from the target: a piece that attacks it is one that the same type, placed on
    // the target, would attack.
    return attacksOf(pieceOf(m), toOf(m), pos.AllPieces) & piecesOf(pos, pos.side, pieceOf(m)) &
           ~SetMask(fromOf(m));
}

// As little of the origin as tells the mover from its rivals.
std::string originText(int from, U64 rivals) {
    // Tries the file first, then the rank, then both. Knights on b1 and f3 going to d2 differ by
    // file, giving Nbd2; rooks on a1 and a5 going to a3 share it, giving R1a3.
    if (!rivals)
        return "";
    if (!(rivals & FileA << fileOf(from)))
        return {fileLetter(from)};
    if (!(rivals & Rank1 << 8 * rankOf(from)))
        return {rankDigit(from)};
    return squareToString(from);
}

std::string pieceText(move m, const std::string& origin) {
    return pieceCharUpper[pieceOf(m)] + origin + targetText(m);
}

bool isOfficerMove(move m) {
    return pieceOf(m) >= Knight && pieceOf(m) <= Queen;
}

// Without the test for a further square, the illegal "e4e5" would be taken for the pawn move e4.
bool beginsWithMove(std::string_view text, std::string_view spelling) {
    if (!text.starts_with(spelling) || (spelling == "O-O" && text.starts_with("O-O-O")))
        return false;
    text.remove_prefix(spelling.size());
    if (text.starts_with('x') || text.starts_with('-'))
        text.remove_prefix(1);
    return !parseSquare(text);
}

bool spells(std::string_view text, const board& pos, move m) {
    if (beginsWithMove(text, moveToString(pos, m)) || beginsWithMove(text, moveToSAN(pos, m)))
        return true;
    // Many programs name the origin even when the rival is pinned.
    if (isOfficerMove(m) &&
        beginsWithMove(text, pieceText(m, originText(fromOf(m), rivalsOf(pos, m)))))
        return true;
    return (isOfficerMove(m) || pieceOf(m) == King) &&
           beginsWithMove(text, pieceText(m, squareToString(fromOf(m))));
}

// Every spelling but castling's names the target square early on, which rules out most moves.
U64 squaresNamedIn(std::string_view text) {
    // The target square ends by the sixth character even in a long capture such as Ng1xf3. There
    // g1 is named as well, which does no harm, as this is only a first filter.
    constexpr size_t longestSpelling = 6;
    U64 named = 0;
    for (text = text.substr(0, longestSpelling); !text.empty(); text.remove_prefix(1))
        if (const auto square = parseSquare(text))
            named |= SetMask(*square);
    return named;
}

} // namespace

char pieceCharAt(const board& pos, int square) {
    const bool isWhite = contains(pos.PiecesSide[White], square);
    return (isWhite ? pieceCharUpper : pieceCharLower)[pos.Squares[square]];
}

std::optional<int> parsePiece(char letter) {
    // The cast keeps a negative char from toupper, where it would be undefined. A blank is found
    // at index 6 and an unknown letter gives npos; both lie above King and yield nothing.
    const size_t type = pieceCharUpper.find(char(std::toupper(uint8_t(letter))));
    return type <= King ? std::optional<int>(type) : std::nullopt;
}

std::string squareToString(int square) {
    return {fileLetter(square), rankDigit(square)};
}

std::optional<int> parseSquare(std::string_view text) {
    if (text.size() < 2)
        return std::nullopt;
    // Unsigned, so a character below 'a' or '1' wraps to a huge value and one comparison rejects
    // both ends of the range.
    const unsigned file = std::tolower(uint8_t(text[0])) - 'a', rank = text[1] - '1';
    return file < 8 && rank < 8 ? std::optional(squareAt(file, rank)) : std::nullopt;
}

std::string moveToString(const board& pos, move m) {
    if (m == NoMove)
        return "Null";
    if (m == ShortCastle)
        return pos.side == White ? "e1g1" : "e8g8";
    if (m == LongCastle)
        return pos.side == White ? "e1c1" : "e8c8";
    std::string text = squareToString(fromOf(m)) + squareToString(toOf(m));
    if (promotionOf(m) != NoPiece)
        text += pieceCharLower[promotionOf(m)];
    return text;
}

std::string moveToSAN(const board& pos, move m) {
    if (m == NoMove)
        return "Null";
    if (isCastling(m))
        return m == ShortCastle ? "O-O" : "O-O-O";
    if (pieceOf(m) == Pawn)
        return pawnSAN(m);
    // A side has one king, so its origin never needs naming.
    if (pieceOf(m) == King)
        return pieceText(m, "");

    U64 rivals = rivalsOf(pos, m);
    // A pinned rival that would leave its pin line cannot make the move, so SAN does not count it.
    // One that stays on the line still does.
    for (int rival : squaresOf(rivals & pinnedPieces(pos, pos.side)))
        if (!contains(lineThrough[pos.KingPos[pos.side]][rival], toOf(m)))
            rivals ^= SetMask(rival);
    return pieceText(m, originText(fromOf(m), rivals));
}

move parseMove(const board& pos, std::string_view text) {
    const U64 named = squaresNamedIn(text);
    moveList list;
    genMoves(pos, list);
    for (const moveEntry& entry : list)
        if ((isCastling(entry.move) || contains(named, toOf(entry.move))) &&
            spells(text, pos, entry.move))
            return entry.move;
    return NoMove;
}
