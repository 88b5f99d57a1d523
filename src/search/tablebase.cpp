#include "search/tablebase.h"

#include "search/score.h"
#include "tbkit/tbkit.h"

#include <algorithm>

int egtbMen;

namespace {

// A decoded value is 0 for a draw, WinBase - n for mate in n moves, and LossBase + n for being
// mated in n moves. Tables with 16-bit entries hold just that.
constexpr int WinBase = 32767, LossBase = -32766;
constexpr int UnknownWord = 32767;

// An 8-bit entry lies this much closer to zero.
constexpr int ByteOffset = WinBase - TbMateBase;

// The two lowest bytes are spare, and add one move to each range.
constexpr int MateIn127Byte = -128, MatedIn126Byte = -127;

// Being mated in 127 moves fits no 8-bit entry, so the positions where that happens are listed.
constexpr U32 LongestKppkpLosses[] = {56811076, 56802428, 56858640, 56849992,
                                      67775659, 59592489, 71071628};

tbMaterial materialOf(const board& pos) {
    tbMaterial material;
    for (int side : {White, Black})
        for (int type = Pawn; type <= Queen; ++type)
            material[side * TbKinds + type] = countOf(pos, side, type);
    return material;
}

tbSquares squareListOf(const board& pos, int side) {
    tbSquares list{};
    for (int type = Pawn; type <= Queen; ++type) {
        int slot = type * tbIdTreeBound;
        for (int square : squaresOf(piecesOf(pos, side, type)))
            list[slot++] = square;
    }
    list[TbKingSlot] = pos.KingPos[side];
    return list;
}

std::optional<int> readWideValue(int id, int side, U32 index) {
    constexpr U32 perBlock = TbBlockSize / 2;
    const U32 block = index / perBlock, offset = index % perBlock * 2;
    const int low = readTableByte(id, side, block, offset);
    const int high = readTableByte(id, side, block, offset + 1);
    const int value = high * 256 + (low & 255);
    if (low == TbUnreadable || high == TbUnreadable || value == UnknownWord)
        return std::nullopt;
    return value;
}

std::optional<int> readNarrowValue(int id, int side, U32 index) {
    if (tbDescriptors[id].name == "kppkp" && side == 1 &&
        std::ranges::count(LongestKppkpLosses, index))
        return LossBase + 127;

    const int byte = readTableByte(id, side, index / TbBlockSize, index % TbBlockSize);
    if (byte == TbUnreadable || byte == TbNoPosition)
        return std::nullopt;
    if (byte == MateIn127Byte)
        return WinBase - 127;
    if (byte == MatedIn126Byte)
        return LossBase + 126;
    return byte == 0 ? 0 : byte > 0 ? byte + ByteOffset : byte - ByteOffset;
}

std::optional<int> lookUp(const board& pos) {
    const int signedId = tbIdTree(materialOf(pos));
    if (signedId == 0)
        return std::nullopt;

    // A table serves both colours: if it is for the other one, the board is turned over.
    const bool invert = signedId < 0;
    const int id = invert ? -signedId : signedId;
    const int first = invert ? Black : White;
    const int tableSide = invert ? pos.xside : pos.side;
    const tbDescriptor& table = tbDescriptors[id];
    const int fileSide = table.symmetric ? 0 : tableSide;
    if (!table.isRegistered(fileSide) || tbCacheSlots == 0)
        return std::nullopt;

    const U32 index =
        table.indexFn[tableSide](squareListOf(pos, first), squareListOf(pos, first ^ 1),
                                 pos.EP ? pos.EP : TbNoEnPassant, invert);
    return table.wide ? readWideValue(id, fileSide, index) : readNarrowValue(id, fileSide, index);
}

int scoreOf(int value, int ply) {
    // Moves until the mate, counted from 1; negative for the side that is mated.
    const int moves = value == 0 ? 0 : (value > 0 ? WinBase : LossBase - 1) - value;
    if (moves == 0)
        return DrawScore;
    return moves > 0 ? -matedAt(ply + 2 * moves - 1) : matedAt(ply + 2 * (-moves - 1));
}

} // namespace

std::optional<int> probeTablebase(const board& pos, int ply) {
    if (popCount(pos.AllPieces) > egtbMen)
        return std::nullopt;
    const auto value = lookUp(pos);
    return value ? std::optional(scoreOf(*value, ply)) : std::nullopt;
}
