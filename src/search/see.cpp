#include "search/see.h"

#include "board/attacks.h"
#include "search/score.h"

namespace {

constexpr int pieceValue[8] = {100, 400, 400, 600, 1200, 10000, 0, 0};

// Seldom needed. Kept out of line, it leaves the registers to the rest of the exchange.
[[gnu::noinline]] U64 uncoveredSliders(const board& pos, int target, U64 occupied) {
    return slidersAttacking(pos, target, occupied);
}

// The pieces of both colours that can still capture on the target of a move.
class exchange {
public:
    exchange(const board& pos, move m) : pos(pos), target(toOf(m)), used(SetMask(fromOf(m))) {
        if (epPawnOf(m))
            used |= SetMask(epPawnOf(m));
        const U64 pawns = (Pcaps[Black][target] & piecesOf(pos, White, Pawn)) |
                          (Pcaps[White][target] & piecesOf(pos, Black, Pawn));

        // Pawns, bishops and rooks that bear on the target are transparent from the start.
        occupied = pos.AllPieces & ~(used | pawns | (Bmoves[target] & pos.Pieces[Bishop]) |
                                     (Rmoves[target] & pos.Pieces[Rook]));
        attackers =
            ~used & (pawns | (Nmoves[target] & pos.Pieces[Knight]) |
                     (Kmoves[target] & pos.Pieces[King]) | slidersAttacking(pos, target, occupied));
    }

    bool canCapture(int side) const { return attackers & pos.PiecesSide[side]; }

    // Spends the side's least valuable attacker and gives its value.
    int capture(int side) {
        const U64 own = attackers & pos.PiecesSide[side];
        int type = Pawn;
        while (!(own & pos.Pieces[type]))
            ++type;
        const U64 piece = SetMask(lowestSquare(own & pos.Pieces[type]));
        attackers ^= piece;
        used |= piece;
        if (type == Queen) {
            occupied &= ~piece;
            attackers |= uncoveredSliders(pos, target, occupied) & ~used;
        }
        return pieceValue[type];
    }

private:
    const board& pos;
    int target;
    U64 used;
    U64 occupied;
    U64 attackers;
};

} // namespace

int SEE(const board& pos, move m) {
    int gain = pieceValue[captureOf(m)];
    int exposed = pieceValue[pieceOf(m)]; // what now stands on the target
    if (pieceOf(m) == Pawn && promotionOf(m) != NoPiece) {
        exposed = pieceValue[promotionOf(m)];
        gain += exposed - pieceValue[Pawn];
    }

    // Either side may stop capturing: the mover is sure of `atLeast`, the opponent of `atMost`.
    int atLeast = -MateScore, atMost = gain;
    exchange pieces(pos, m);
    while (pieces.canCapture(pos.xside)) {
        gain -= exposed;
        if (gain >= atMost)
            return atMost;
        atLeast = std::max(atLeast, gain);
        exposed = pieces.capture(pos.xside);

        if (!pieces.canCapture(pos.side))
            break;
        gain += exposed;
        if (gain < atLeast)
            return atLeast;
        atMost = std::min(atMost, gain);
        exposed = pieces.capture(pos.side);
    }
    return gain < atLeast ? atLeast : std::min(atMost, gain);
}
