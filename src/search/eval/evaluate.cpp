// The full edition's evaluation: the cheap terms first, with a way out after each group.
#include "search/evaluate.h"

#include "board/geometry.h"
#include "search/eval/bitbase.h"
#include "search/eval/terms.h"
#include "search/eval/weights.h"
#include "search/score.h"

namespace {

// Each side keeps its own total, because the final scaling rounds them separately.
struct scoreSheet {
    int score[2] = {0, 0};

    void addForBoth(auto term) {
        score[White] += term(White);
        score[Black] += term(Black);
    }

    int leadOf(int side) const { return clampToOrdinary(score[side] - score[side ^ 1]); }
};

int material(const board& pos, int side) {
    int score = 0;
    for (int type = Pawn; type <= Queen; ++type)
        score += countOf(pos, side, type) * MaterialValue[type];
    if (countOf(pos, side, Pawn) == 0)
        score -= NoPawnsPenalty;
    if (countOf(pos, side, Bishop) >= 2)
        score += BishopPairBonus;
    return score;
}

gamePhase phaseOf(const board& pos) {
    const int count = popCount(officers(pos));
    if (count >= MinMiddleGameOfficers)
        return MiddleGame;
    return count <= MaxEndgameOfficers || !pos.Pieces[Queen] ? Endgame : MiddleGame;
}

// For each square, those within one king step of it, within two, and so on up to six.
constexpr auto Surroundings = [] {
    std::array<std::array<U64, 6>, 64> table{};
    for (int king = A1; king <= H8; ++king)
        for (int square = A1; square <= H8; ++square)
            for (int steps = std::max(kingSteps(king, square), 1); steps <= 6; ++steps)
                table[king][steps - 1] |= SetMask(square);
    return table;
}();

// Each piece counts 7 less its distance from the king: once for every area that it stands in.
int proximity(U64 pieces, int king) {
    int sum = 0;
    for (U64 area : Surroundings[king])
        sum += popCount(pieces & area);
    return sum;
}

int pieceSquares(const board& pos, int side, gamePhase phase) {
    int score = kingTable[phase].at(side, pos.KingPos[side]);
    const auto addAll = [&](int type, const squareWeights& table) {
        for (int square : squaresOf(piecesOf(pos, side, type)))
            score += table.at(side, square);
    };
    addAll(Pawn, pawnTable[phase]);
    addAll(Knight, knightTable[phase]);
    addAll(Bishop, bishopTable[phase]);
    addAll(Rook, rookTable);

    if (phase == MiddleGame)
        score +=
            KingProximityBonus * proximity(piecesOf(pos, side, Pawn) | piecesOf(pos, side, Knight),
                                           pos.KingPos[side ^ 1]);
    return score;
}

void addAttackTerms(scoreSheet& sheet, const board& pos, gamePhase phase) {
    const attackMap attacks[2] = {{pos, White}, {pos, Black}};
    sheet.addForBoth([&](int side) { return AttackBonus * attacks[side].attackCount(); });
    if (phase == MiddleGame || pos.Pieces[Queen])
        sheet.addForBoth([&](int side) {
            return kingSafety(pos, side, phase, attacks[side], attacks[side ^ 1]);
        });
}

// An edge tends to win a pawn ending, and not to win an ending of single rooks or single queens.
void scaleEnding(scoreSheet& sheet, const board& pos) {
    const auto oneEach = [&](int type) {
        return countOf(pos, White, type) == 1 && countOf(pos, Black, type) == 1;
    };
    if (!officers(pos))
        sheet.addForBoth([&](int side) { return sheet.score[side] / PawnEndingGainDivisor; });
    else if (popCount(officers(pos)) == 2 && (oneEach(Rook) || oneEach(Queen)))
        sheet.addForBoth([&](int side) { return -sheet.score[side] / DrawishEndingLossDivisor; });
}

} // namespace

// Flattened, each term is compiled once for each colour.
[[gnu::flatten]] int evaluate(const board& pos, int alpha, int beta) {
    if (insufficientMaterial(pos))
        return DrawScore;
    if (const auto known = probeBitbases(pos))
        return *known;

    scoreSheet sheet;
    const auto lazyResult = [&](int margin) -> std::optional<int> {
        const int lead = sheet.leadOf(pos.side);
        if (lead - margin >= beta)
            return beta;
        if (lead + margin <= alpha)
            return alpha;
        return std::nullopt;
    };

    if (pos.PieceCount[White] != pos.PieceCount[Black])
        sheet.addForBoth([&](int side) { return material(pos, side); });
    if (const auto result = lazyResult(LazyMargin))
        return *result;

    const gamePhase phase = phaseOf(pos);
    sheet.score[pos.side] += TempoBonus[phase];
    sheet.addForBoth([&](int side) { return pieceSquares(pos, side, phase); });
    if (const auto result = lazyResult(LazyMargin))
        return *result;

    sheet.addForBoth([&](int side) { return pawnStructure(pos, side, phase); });
    sheet.addForBoth([&](int side) { return rooksAndBishops(pos, side, phase); });
    if (const auto result = lazyResult(LastLazyMargin))
        return *result;

    addAttackTerms(sheet, pos, phase);
    scaleEnding(sheet, pos);
    return sheet.leadOf(pos.side);
}
