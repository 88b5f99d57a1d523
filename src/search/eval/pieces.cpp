// Rooks, bishops, and the map of what every piece attacks.
#include "board/attacks.h"
#include "board/pawns.h"
#include "search/eval/terms.h"
#include "search/eval/weights.h"

#include <cstdlib>

namespace {

// A rook earns nothing while it stands behind the rearmost pawn of its own on the file.
int rookTerms(const board& pos, int side, gamePhase phase, const pawnView& pawns) {
    // Squares with an own pawn ahead and none behind. A rook on one of them gets neither the
    // bonuses nor the deduction for its rank.
    const U64 shutIn = southOf(pawns.own) & ~northOf(pawns.own);
    int score = 0;
    for (int square : squaresOf(relativeSet(side, piecesOf(pos, side, Rook)) & ~shutIn)) {
        const int file = fileOf(square);
        if (phase == MiddleGame &&
            std::abs(file - fileOf(pos.KingPos[side ^ 1])) <= RookNearKingFiles)
            score += RookNearKingFileBonus;
        // The shift binds before the mask, so this asks whether an enemy pawn stands on the rook's
        // file.
        score += pawns.enemy & FileA << file ? RookHalfOpenFileBonus : RookOpenFileBonus;
        score -= rankOf(square);
    }
    return score;
}

int bishopTerms(const board& pos, int side, gamePhase phase, const pawnView& pawns) {
    const U64 bishops = relativeSet(side, piecesOf(pos, side, Bishop));
    const U64 traps =
        shift<West>(pawns.enemy & SetMask(B7)) | shift<East>(pawns.enemy & SetMask(G7));
    int score = -TrappedBishopPenalty * popCount(bishops & traps);
    if (phase == MiddleGame) {
        const U64 inTheWay = shift<North>(pawns.own & (SetMask(D2) | SetMask(E2)));
        score -= BishopBlocksPawnPenalty * popCount(bishops & inTheWay);
    }

    // Pawns that are stuck on a bishop's colour are its targets or its prison.
    const U64 all = pawns.own | pawns.enemy;
    // A pawn is stuck when a pawn of either side stands right in front of it. Own pawns move north
    // and enemy pawns south, hence the opposite shifts.
    const U64 ownBlocked = pawns.own & shift<South>(all);
    const U64 enemyBlocked = pawns.enemy & shift<North>(all);
    // One bishop on a colour with three blocked enemy pawns and one blocked own pawn gives 5 * 1 *
    // (3 - 1) = 10.
    for (U64 color : {DarkSquares, ~DarkSquares})
        score += BlockedPawnWeight * popCount(bishops & color) *
                 (popCount(enemyBlocked & color) - popCount(ownBlocked & color));
    return score;
}

} // namespace

int rooksAndBishops(const board& pos, int side, gamePhase phase) {
    const pawnView pawns(pos, side);
    return rookTerms(pos, side, phase, pawns) + bishopTerms(pos, side, phase, pawns);
}

// Pawn attacks go in as two sets, one for each direction, so that a square hit by two pawns counts
// twice in attackCount. The sets stay in board coordinates, unlike the turned ones of the rook and
// bishop terms.
attackMap::attackMap(const board& pos, int side) {
    const U64 advanced = shiftForward(side, piecesOf(pos, side, Pawn));
    add(shift<East>(advanced));
    add(shift<West>(advanced));
    add(Kmoves[pos.KingPos[side]]);
    for (int type = Knight; type <= Queen; ++type)
        for (int square : squaresOf(piecesOf(pos, side, type)))
            add(attacksOf(type, square, pos.AllPieces));
}
