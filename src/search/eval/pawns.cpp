// Pawn structure, worked out for all of a side's pawns at once.
#include "board/pawns.h"

#include "board/geometry.h"
#include "search/eval/terms.h"
#include "search/eval/weights.h"

namespace {

int advanceValue(int square) {
    return PassedBase + PassedRankFactor * rankOf(square) * rankOf(square);
}

// A half-passed pawn has a clear file and enemy pawns ahead on one side only.
int passedPawnSum(const pawnView& pawns, U64 weak, int enemyKing) {
    // Of the own pawns on one file, only the rearmost can support a neighbour here. The view has
    // the side's pawns moving north, so White's attacks serve for both sides.
    const U64 rearmost = pawns.own & ~northOf(pawns.own);
    const U64 supported = pawnAttacks(White, rearmost);
    int sum = 0;
    for (int square : squaresOf(pawns.unstopped())) {
        const int steps = distance(enemyKing, A8 + fileOf(square));
        // With rankOf 4 and the enemy king 5 steps from the promotion square, this gives 25 + 3 *
        // 16 + 3 * 5 = 88, or 176 for a supported pawn.
        const int value = advanceValue(square) + PassedKingDistance * steps;
        sum += contains(supported, square) ? SupportedPasserFactor * value : value;
    }

    const U64 halfPassed = pawns.own & ~pawns.opposed() & pawns.flanked() & ~pawns.flankedTwice();
    for (int square : squaresOf(halfPassed))
        sum += advanceValue(square) /
               (contains(weak, square) ? WeakHalfPassedDivisor : HalfPassedDivisor);
    return sum;
}

} // namespace

int pawnStructure(const board& pos, int side, gamePhase phase) {
    const pawnView pawns(pos, side);
    const U64 doubled = pawns.own & northOf(pawns.own);
    const U64 noNeighbourBehind = pawns.own & ~besideOf(northFill(pawns.own));
    const U64 isolated = noNeighbourBehind & ~besideOf(southFill(pawns.own));
    // Isolated pawns have no own pawn on a neighbouring file, ahead or behind. Taking them out
    // here keeps a pawn from paying both penalties.
    const U64 backward = noNeighbourBehind & ~isolated;

    int penalty = DoubledPenalty * popCount(doubled) + IsolatedPenalty * popCount(isolated);
    for (int square : squaresOf(backward))
        penalty += backwardPenalty.at(White, square);

    const int enemyKing = relativeSquare(side, pos.KingPos[side ^ 1]);
    const int passed = passedPawnSum(pawns, doubled | isolated | backward, enemyKing);
    // Only the passed sum is scaled by the phase: 88 becomes 44 in the middle game and 66 in the
    // endgame. The penalties count in full.
    return passed * PassedPercent[phase] / 100 - penalty;
}
