#include "tbkit/index.h"

#include <algorithm>
#include <numeric>

int menOf(const tbMaterial& material) {
    return std::accumulate(material.begin(), material.end(), 2);
}

tbMaterial swapSides(tbMaterial material) {
    std::rotate(material.begin(), material.begin() + TbKinds, material.end());
    return material;
}

std::string nameOf(const tbMaterial& material) {
    std::string name;
    for (int side : {0, 1}) {
        name += 'k';
        for (int kind = TbKinds - 1; kind >= 0; --kind)
            name.append(material[side * TbKinds + kind], "pnbrq"[kind]);
    }
    return name;
}

uint32_t entryCount(const tbMaterial& material) {
    return uint32_t(1) << 6 * menOf(material);
}

// The squares are the digits of a number in base 64, the first side's pawns leading. A pawn never
// stands on the first rank, so no position of "kppkp" has an index below 8 * 64^4. The probe's
// fixed indices for that table all lie down there, and this order must keep it that way.
uint32_t indexOf(const tbMaterial& material, const tbSquares& first, const tbSquares& second,
                 int enPassant, bool invert) {
    if (enPassant != TbNoEnPassant)
        return TbNoIndex;

    uint32_t index = 0;
    const auto addDigit = [&](int square) { index = index * 64 + (invert ? square ^ 56 : square); };
    for (int side : {0, 1}) {
        const tbSquares& squares = side == 0 ? first : second;
        for (int kind = 0; kind < TbKinds; ++kind)
            for (int i = 0; i < material[side * TbKinds + kind]; ++i)
                addDigit(squares[kind * tbIdTreeBound + i]);
        addDigit(squares[TbKingSlot]);
    }
    return index;
}
