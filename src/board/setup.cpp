/*
 * Edits a position in place: drops castling and en-passant rights that the placement rules out,
 * swaps the colours, or mirrors the board. mirrorPosition() turns the squares over first and
 * leaves the exchange of sides to swapColors().
 */
#include "board/setup.h"

#include <utility>

namespace {

int possibleCastling(const board& pos, int side) {
    if (!contains(piecesOf(pos, side, King), relativeSquare(side, E1)))
        return 0;
    const U64 rooks = relativeSet(side, piecesOf(pos, side, Rook));
    const int wings =
        (contains(rooks, H1) ? WhiteShort : 0) | (contains(rooks, A1) ? WhiteLong : 0);
    return wings << 2 * side;
}

bool followsDoubleAdvance(const board& pos) {
    const int forward = forwardOf(pos.side);
    // An EP of 0 is square a1, which fails this rank test for either side, so no right stays no
    // right.
    return rankOf(relativeSquare(pos.side, pos.EP)) == rankOf(A6) &&
           !contains(pos.AllPieces, pos.EP) && !contains(pos.AllPieces, pos.EP + forward) &&
           contains(piecesOf(pos, pos.xside, Pawn), pos.EP - forward);
}

} // namespace

void dropImpossibleRights(board& pos) {
    pos.Castling &= possibleCastling(pos, White) | possibleCastling(pos, Black);
    if (!followsDoubleAdvance(pos))
        pos.EP = 0;
}

void swapColors(board& pos) {
    std::swap(pos.PiecesSide[White], pos.PiecesSide[Black]);
    std::swap(pos.KingPos[White], pos.KingPos[Black]);
    std::swap(pos.PieceCount[White], pos.PieceCount[Black]);
    std::swap(pos.side, pos.xside);
    // Each side owns two bits, so white's short right, 0001, becomes black's, 0100. The mask drops
    // what is shifted past the fourth bit.
    pos.Castling = (pos.Castling << 2 | pos.Castling >> 2) & AllRights;
}

void mirrorPosition(board& pos) {
    pos.AllPieces = flipSet(pos.AllPieces);
    for (U64& set : pos.PiecesSide)
        set = flipSet(set);
    for (U64& set : pos.Pieces)
        set = flipSet(set);
    // Covers half the board, since each swap settles two squares; a full pass would undo itself.
    for (int square = A1; square <= H4; ++square)
        std::swap(pos.Squares[square], pos.Squares[flipSquare(square)]);
    for (uint8_t& king : pos.KingPos)
        king = flipSquare(king);
    if (pos.EP)
        pos.EP = flipSquare(pos.EP);
    swapColors(pos);
}
