#include "board/makemove.h"

#include "board/geometry.h"
#include "board/keys.h"

#include <cassert>

namespace {

// The castling rights that end when a piece leaves a square or is taken on it.
constexpr std::array<uint8_t, 64> RightsTiedTo = [] {
    std::array<uint8_t, 64> rights{};
    rights[A1] = WhiteLong;
    rights[E1] = WhiteLong | WhiteShort;
    rights[H1] = WhiteShort;
    rights[A8] = BlackLong;
    rights[E8] = BlackLong | BlackShort;
    rights[H8] = BlackShort;
    return rights;
}();

void toggleSets(board& pos, int side, int type, U64 squares) {
    pos.AllPieces ^= squares;
    pos.PiecesSide[side] ^= squares;
    pos.Pieces[type] ^= squares;
}

void removePiece(board& pos, int side, int type, int square) {
    toggleSets(pos, side, type, SetMask(square));
    pos.HashKey ^= Zobrist[side][type][square];
    pos.PieceCount[side] -= countUnit(type);
    pos.Squares[square] = NoPiece;
}

void addPiece(board& pos, int side, int type, int square) {
    toggleSets(pos, side, type, SetMask(square));
    pos.HashKey ^= Zobrist[side][type][square];
    pos.PieceCount[side] += countUnit(type);
    pos.Squares[square] = type;
}

void movePiece(board& pos, int side, int type, int from, int to) {
    toggleSets(pos, side, type, SetMask(from) | SetMask(to));
    pos.HashKey ^= Zobrist[side][type][from] ^ Zobrist[side][type][to];
    pos.Squares[from] = NoPiece;
    pos.Squares[to] = type;
    if (type == King)
        pos.KingPos[side] = to;
}

// Castling leaves the rights out of the key. Book files store these keys, so this must not change.
void castle(board& pos, int us, move m) {
    assert(m == ShortCastle || m == LongCastle);
    const auto home = [us](int square) { return relativeSquare(us, square); };
    const bool isShort = m == ShortCastle;
    movePiece(pos, us, King, home(E1), home(isShort ? G1 : C1));
    movePiece(pos, us, Rook, home(isShort ? H1 : A1), home(isShort ? F1 : D1));
    pos.Castling &= ~RightsTiedTo[home(E1)];
}

void loseCastlingRights(board& pos, int rights) {
    for (int right : squaresOf(pos.Castling & rights)) {
        pos.HashKey ^= ZobristCastle[right];
        pos.Castling ^= 1 << right;
    }
}

void capture(board& pos, int them, move m) {
    pos.Rule50 = 0;
    if (!epPawnOf(m))
        return removePiece(pos, them, captureOf(m), toOf(m));

    // The key also loses a pawn on the empty target square. Book files rely on that too.
    removePiece(pos, them, Pawn, epPawnOf(m));
    pos.HashKey ^= Zobrist[them][Pawn][toOf(m)];
}

void finishPawnMove(board& pos, int us, move m) {
    const int from = fromOf(m), to = toOf(m);
    pos.Rule50 = 0;
    if (to - from == 2 * forwardOf(us)) {
        const int passed = from + forwardOf(us);
        if (Pcaps[us][passed] & piecesOf(pos, us ^ 1, Pawn)) {
            pos.EP = passed;
            pos.HashKey ^= ZobristEP[passed];
        }
    } else if (promotionOf(m) != NoPiece) {
        removePiece(pos, us, Pawn, to);
        addPiece(pos, us, promotionOf(m), to);
    }
}

template <int Us>
void play(board& pos, move m) {
    if (isCastling(m))
        return castle(pos, Us, m);

    const int from = fromOf(m), to = toOf(m);
    loseCastlingRights(pos, RightsTiedTo[from] | RightsTiedTo[to]);
    if (captureOf(m) != NoPiece)
        capture(pos, Us ^ 1, m);
    movePiece(pos, Us, pieceOf(m), from, to);
    if (pieceOf(m) == Pawn)
        finishPawnMove(pos, Us, m);
}

} // namespace

// Flattened, the move shares its loads with the two tests of the board.
[[gnu::flatten]] void makemove(board& pos, move m) {
    assert(pos.side == 0 || pos.side == 1);
    assert(pos.xside == 0 || pos.xside == 1);
    assert(boardIsOk(pos));

    m &= MoveBits;
    pos.Rule50 += pos.Rule50 < MaxRule50;
    pos.NullMove = m == NoMove;
    if (pos.EP) {
        pos.HashKey ^= ZobristEP[pos.EP];
        pos.EP = 0;
    }
    if (m != NoMove && pos.side == White)
        play<White>(pos, m);
    else if (m != NoMove)
        play<Black>(pos, m);

    // The side to move has no term of its own in the key: every move complements it.
    pos.HashKey = ~pos.HashKey;
    pos.side ^= 1;
    pos.xside ^= 1;

    assert(boardIsOk(pos));
}
