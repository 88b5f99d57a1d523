// The base edition's evaluation: material, pawns and kings, tapered by what the opponent has left.
#include "search/evaluate.h"

#include "base_eval/weights.h"
#include "board/geometry.h"
#include "board/pawns.h"
#include "search/score.h"

namespace {

// In the endgame both kings want to be near a pawn: this is what a king loses by its distance.
// The pawn's own king loses only half of it.
constexpr unsigned kingRace(int rank, unsigned steps) {
    return steps * pawnRankScale[rank] / KingRaceScale;
}

// kingRace, worked out for every square of a king and then of a pawn.
constexpr auto PawnKingRace = [] {
    std::array<std::array<uint8_t, 64>, 64> table{};
    for (int king = A1; king <= H8; ++king)
        for (int pawn = A1; pawn <= H8; ++pawn)
            table[king][pawn] = kingRace(rankOf(pawn), kingSteps(king, pawn));
    return table;
}();

taperedScore material(const board& pos, int side) {
    taperedScore score;
    for (int type = Knight; type <= Queen; ++type)
        score += MaterialValue[type] * countOf(pos, side, type);
    return score;
}

// Scores one side's pawns. Like its pawnView, it sees the board from that side's own end.
class pawnScorer {
public:
    pawnScorer(const board& pos, int side, taperedScore& own, taperedScore& enemy)
        : pawns(pos, side), enemyPieces(relativeSet(side, pos.PiecesSide[side ^ 1])),
          ownKing(relativeSquare(side, pos.KingPos[side])),
          enemyKing(relativeSquare(side, pos.KingPos[side ^ 1])), own(own), enemy(enemy) {}

    void run() {
        for (int square : squaresOf(pawns.own)) {
            own += {pawnSquareMg.at(White, square), pawnSquareEg.at(White, square)};
            own.eg += PawnKingRace[enemyKing][square];
            enemy.eg += PawnKingRace[ownKing][square] / 2;
        }

        const U64 heldBack = pawns.own & southOf(enemyPawnControl());
        own += DoubledPawn * popCount(pawns.own & southOf(pawns.own));
        own += UnsupportedPawn * popCount(pawns.own & ~supportedSquares());
        own += BackwardPawn * popCount(heldBack & ~besideOf(southFill(pawns.own)));

        const U64 passed = pawns.passed();
        if (passed) {
            scoreRunners(passed, PassedPawn);
            own += ConnectedPasser * popCount(passed & besideOf(northFill(southFill(passed))));
        }
        scoreRunners(pawns.own & ~(passed | heldBack | pawns.opposed() | pawns.flankedTwice()),
                     CandidatePawn);
    }

private:
    // The squares that more enemy pawns attack than our pawns ever could.
    U64 enemyPawnControl() const {
        const U64 paths = northOf(pawns.own), enemyFront = shift<South>(pawns.enemy);
        return (besideTwice(enemyFront) & ~besideTwice(paths)) |
               (besideOf(enemyFront) & ~besideOf(paths));
    }

    U64 supportedSquares() const {
        const U64 blocked = pawns.own & shift<South>(pawns.own | enemyPieces);
        return northFill(besideOf(pawns.own) & ~blocked);
    }

    void scoreRunners(U64 runners, const runnerWeights& weights) {
        for (int square : squaresOf(runners)) {
            const int rank = rankOf(square), stop = square + North;
            const taperedScore share = weights.onSeventh * passedBonus[rank];
            own += weights.base;
            own += {share.mg / FullShare, share.eg / FullShare};
            own.eg += kingRace(rank, distance(stop, enemyKing)) / weights.kingRaceDivisor;
            enemy.eg += kingRace(rank, distance(stop, ownKing)) / weights.kingRaceDivisor / 2;
        }
    }

    const pawnView pawns;
    const U64 enemyPieces;
    const int ownKing, enemyKing;
    taperedScore &own, &enemy;
};

int taper(taperedScore score, int enemyMaterial) {
    if (enemyMaterial >= OpeningMaterial)
        return score.mg;
    return ((score.mg - score.eg) * enemyMaterial + score.eg * OpeningMaterial) / OpeningMaterial;
}

} // namespace

// Flattened, the pawn terms are compiled once for each colour.
[[gnu::flatten]] int evaluate(const board& pos, int, int) {
    const taperedScore pieces[2] = {material(pos, White), material(pos, Black)};
    taperedScore score[2] = {pieces[White], pieces[Black]};
    const auto addKingAndPawns = [&](int side) {
        const int king = pos.KingPos[side];
        score[side] += {kingSquareMg.at(side, king), kingSquareEg.at(side, king)};
        pawnScorer(pos, side, score[side], score[side ^ 1]).run();
    };
    addKingAndPawns(White);
    addKingAndPawns(Black);
    score[pos.side] += Tempo;

    return clampToOrdinary(taper(score[pos.side], pieces[pos.xside].mg) -
                           taper(score[pos.xside], pieces[pos.side].mg));
}
