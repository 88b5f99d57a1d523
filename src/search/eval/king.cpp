// King safety: the pawns that shelter the king, against the attacks on the squares around it.
#include "board/geometry.h"
#include "search/eval/terms.h"
#include "search/eval/weights.h"

#include <algorithm>
#include <iterator>

namespace {

// Three squares, two ranks ahead of a king that is still on its first three ranks.
constexpr squareTable KingFront = tabulate([](int king) {
    const U64 centre = SetMask(squareAt(std::clamp(fileOf(king), 1, 6), rankOf(king)));
    return king <= H3 ? (centre | besideOf(centre)) << 2 * North : 0;
});

// Defenders only count on the squares that are attacked.
int pressureOn(U64 squares, int weight, const attackMap& own, const attackMap& enemy) {
    const U64 attacked = squares & enemy.attacked();
    return attacked ? weight * enemy.attackCount(attacked) - own.attackCount(attacked) : 0;
}

} // namespace

int kingSafety(const board& pos, int side, gamePhase phase, const attackMap& own,
               const attackMap& enemy) {
    const int king = pos.KingPos[side];
    const U64 ring = Kmoves[king];
    const U64 front = relativeSet(side, KingFront[relativeSquare(side, king)]);
    const U64 pawns = piecesOf(pos, side, Pawn);

    const int shelter =
        RingShelter * popCount(ring & pawns) + FrontShelter * popCount(front & pawns);
    const int danger = (phase == MiddleGame ? kingDangerBase.at(side, king) : 0) +
                       pressureOn(ring, RingDanger, own, enemy) +
                       pressureOn(front, FrontDanger, own, enemy);

    const int safety = shelterT[std::min<int>(shelter, std::ssize(shelterT) - 1)] -
                       dangerT[std::clamp<int>(danger, 0, std::ssize(dangerT) - 1)];
    return safety * KingSafetyPercent[phase] / 100;
}
