/*
 * Reads FEN text into slot 0 of the game record and writes a board as FEN. setboard clears the
 * slot, fills it field by field and lets validatePosition decide; editPosition ends with the same
 * check. On failure refuse prints the reason and empties the slot again, so callers recognise a
 * bad position by its empty board. The side to move has to be set before the counters are read,
 * since the ply count depends on it.
 */
#include "frontend/fen.h"

#include "board/attacks.h"
#include "board/keys.h"
#include "board/movetext.h"
#include "board/setup.h"
#include "frontend/game.h"
#include "frontend/input.h"
#include "output/output.h"

namespace {

constexpr std::string_view CastlingLetters = "KQkq"; // in the order of the Castling bits

[[gnu::format(printf, 1, 2)]] void refuse(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    message()
        .addText("tellusererror Illegal position: ")
        .addFormatted(format, arguments)
        .addText("\n")
        .print();
    va_end(arguments);
    gameHistory[0] = emptyBoard;
}

// False when it has refused the position. Short ranks and missing ranks are no reason to.
bool placePieces(board& pos, std::string_view placement) {
    int rank = 8, file = 0;
    for (char c : placement) {
        if (c == '/' || c == '\\') {
            file = 0;
            // Text after the eighth separator is ignored.
            if (--rank == 0)
                break;
        } else if (c >= '1' && c <= '8') {
            // In "4P3" the 4 moves on to file 4, the pawn takes it, and the 3 ends at 8. Going
            // past 8 is refused only when a piece follows.
            file += c - '0';
        } else if (const auto type = parsePiece(c); !type) {
            refuse("Unrecognized charecter %c in rank %d of the piece placement data", c, rank);
            return false;
        } else if (file >= 8) {
            refuse("The inputs for rank %d exceeds 8 squares", rank);
            return false;
        } else {
            const int side = c == pieceCharUpper[*type] ? White : Black;
            putPiece(pos, side, *type, squareAt(file++, rank - 1));
        }
    }
    return true;
}

int parseCastling(std::string_view field) {
    int rights = 0;
    // Bit and letter share an index: "Kq" sets bits 0 and 3, which makes 9. Other characters, such
    // as "-", are ignored.
    for (size_t bit = 0; bit < CastlingLetters.size(); ++bit)
        if (field.find(CastlingLetters[bit]) != field.npos)
            rights |= 1 << bit;
    return rights;
}

std::optional<int> parseCounter(std::string_view field) {
    return field.starts_with('-') ? std::nullopt : scanner(field).number();
}

void readCounters(board& pos, scanner& fields) {
    const std::string_view halfmoves = fields.word();
    if (halfmoves.empty())
        return;
    pos.Rule50 = std::min(parseCounter(halfmoves).value_or(0), MaxRule50);
    const auto fullMoves = parseCounter(fields.word());
    // Move 12 becomes ply 24 or 25, depending on the side, and boardToFen halves either back to
    // 12. A missing or unreadable number counts as move 1.
    plyCounter = fullMoves ? 2 * U32(*fullMoves) + pos.side : 2;
}

std::string placementText(const board& pos) {
    std::string text;
    for (int rank = 7; rank >= 0; --rank) {
        for (int file = 0; file < 8; ++file) {
            // The first empty square of a run writes '1' and each further one raises that digit,
            // so three in a row end as '3'. The test for file 0 keeps a run from looking at a
            // square outside its rank.
            const int square = squareAt(file, rank);
            if (contains(pos.AllPieces, square))
                text += pieceCharAt(pos, square);
            else if (file > 0 && !contains(pos.AllPieces, square + West))
                ++text.back();
            else
                text += '1';
        }
        if (rank > 0)
            text += '/';
    }
    return text;
}

std::string castlingText(int rights) {
    std::string text;
    for (int bit : squaresOf(rights))
        text += CastlingLetters[bit];
    return rights ? text : "-";
}

} // namespace

void setboard(std::string_view fen) {
    moveNumber = plyCounter = 0;
    board& pos = gameHistory[0] = emptyBoard;

    scanner fields(fen);
    const std::string_view placement = fields.word(), color = fields.word();
    if (placement.empty())
        return refuse("No piece placement data");
    if (color.empty())
        return refuse("No activeColor data");
    if (!placePieces(pos, placement))
        return;

    setSideToMove(pos, color.find_first_of("BDbd") == 0 ? Black : White);
    pos.Castling = parseCastling(fields.word());
    pos.EP = parseSquare(fields.word()).value_or(0);
    readCounters(pos, fields);
    validatePosition();
}

void validatePosition() {
    board& pos = gameHistory[0];
    // The kings are counted first, as the check test below needs one on each side.
    const U64 whiteKings = piecesOf(pos, White, King), blackKings = piecesOf(pos, Black, King);
    if (!whiteKings)
        return refuse("No kings for white");
    if (!blackKings)
        return refuse("No kings for black");
    if (moreThanOne(whiteKings))
        return refuse("Too many kings for white");
    if (moreThanOne(blackKings))
        return refuse("Too many kings for black");

    completePlacement(pos);
    if (kingAttackers(pos, pos.xside))
        return refuse("The side not on move is in check");
    if (pos.Pieces[Pawn] & Rank1)
        return refuse("There are pawns on the first rank");
    if (pos.Pieces[Pawn] & Rank8)
        return refuse("There are pawns on the eighth rank");
    dropImpossibleRights(pos);
    // The key is not derived from the pieces, since rand64 is given nothing of the position;
    // setting up the same position again draws a new key.
    pos.HashKey = rand64();
}

std::string boardToFen(const board& pos) {
    return placementText(pos) + (pos.side == White ? " w " : " b ") + castlingText(pos.Castling) +
           ' ' + (pos.EP ? squareToString(pos.EP) : "-") + ' ' + std::to_string(pos.Rule50) + ' ' +
           std::to_string(plyCounter / 2) + '\n';
}
