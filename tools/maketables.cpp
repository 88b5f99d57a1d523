// Solves the three-man endings and writes them as tables: maketables DIRECTORY
#include "board/makemove.h"
#include "board/movegen.h"
#include "board/setup.h"
#include "board/tables.h"
#include "tbkit/tablefile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// White has the piece. Every ending's positions are numbered in one range, so that a promotion is a
// move like any other: by the piece's type, then the side to move, then the index in the table.
constexpr size_t TableSize = 64 * 64 * 64;
constexpr size_t BareKings = TbKinds * 2 * TableSize; // one more number, for all captures

constexpr size_t firstOf(int type, int side) {
    return (type * 2 + side) * TableSize;
}

// Plies until the mate: even for the side that is mated, odd for the side that mates.
using pliesToMate = int16_t;
constexpr pliesToMate Drawn = -1, Impossible = -2;

struct openPosition {
    size_t number;
    std::vector<U32> successors;
};

tbMaterial materialWith(int type) {
    tbMaterial material{};
    material[type] = 1;
    return material;
}

size_t numberOf(const board& pos) {
    const U64 piece = pos.AllPieces & ~pos.Pieces[King];
    if (!piece)
        return BareKings;
    const int square = lowestSquare(piece), type = pos.Squares[square];
    tbSquares white{}, black{};
    white[type * tbIdTreeBound] = square;
    white[TbKingSlot] = pos.KingPos[White];
    black[TbKingSlot] = pos.KingPos[Black];
    return firstOf(type, pos.side) +
           indexOf(materialWith(type), white, black, TbNoEnPassant, false);
}

void forEachPosition(int type, int side, auto visit) {
    for (size_t squares = 0; squares < TableSize; ++squares) {
        board pos = emptyBoard;
        putPiece(pos, White, type, squares % 64);
        putPiece(pos, White, King, squares / 64 % 64);
        putPiece(pos, Black, King, squares / (64 * 64));
        if (popCount(pos.AllPieces) < 3)
            continue;
        completePlacement(pos);
        setSideToMove(pos, side);
        if (boardIsOk(pos))
            visit(pos);
    }
}

// Marks the mates, calls all else a draw for now, and lists the positions that have moves.
std::vector<openPosition> survey(std::vector<pliesToMate>& values) {
    std::vector<openPosition> open;
    const auto visit = [&](const board& pos) {
        moveList list;
        genMoves(pos, list);
        openPosition position{numberOf(pos), {}};
        values[position.number] = list.moveCount == 0 && kingAttackers(pos) ? 0 : Drawn;
        for (const moveEntry& entry : list)
            position.successors.push_back(numberOf(afterMove(pos, entry.move)));
        if (list.moveCount > 0)
            open.push_back(std::move(position));
    };
    for (int type = Pawn; type <= Queen; ++type)
        for (int side : {White, Black})
            forEachPosition(type, side, visit);
    return open;
}

// Works back from the mates, one ply in each round, until a round finds nothing new.
std::vector<pliesToMate> solve() {
    std::vector<pliesToMate> values(BareKings + 1, Impossible);
    values[BareKings] = Drawn;
    std::vector<openPosition> open = survey(values);

    const auto isLost = [&](U32 number) { return values[number] >= 0 && values[number] % 2 == 0; };
    const auto isWon = [&](U32 number) { return values[number] > 0 && values[number] % 2 == 1; };
    pliesToMate plies = 1;
    const auto decide = [&](const openPosition& position) {
        const bool decided = plies % 2 == 1 ? std::ranges::any_of(position.successors, isLost)
                                            : std::ranges::all_of(position.successors, isWon);
        if (decided)
            values[position.number] = plies;
        return decided;
    };
    while (std::erase_if(open, decide) > 0)
        ++plies;
    return values;
}

int8_t entryFor(pliesToMate plies) {
    if (plies < 0)
        return plies == Drawn ? 0 : TbNoPosition;
    return plies % 2 == 1 ? TbMateBase - (plies + 1) / 2 : TbMatedBase + plies / 2;
}

bool writeTable(const std::filesystem::path& directory, int type, int side,
                std::span<const pliesToMate> values) {
    const tbHeader header{materialWith(type), side};
    const std::string name = nameOf(header.material) + (side == White ? "-w" : "-b") + TbExtension;
    std::vector<int8_t> entries(TableSize);
    std::ranges::transform(values, entries.begin(), entryFor);
    if (!writeTableFile({directory / name, header}, entries)) {
        fprintf(stderr, "Error: could not write %s\n", (directory / name).c_str());
        return false;
    }
    if (const int longest = std::ranges::max(values); longest < 0)
        printf("%s: all drawn\n", name.c_str());
    else
        printf("%s: longest mate in %d\n", name.c_str(), (longest + 1) / 2);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: maketables DIRECTORY\n");
        return EXIT_FAILURE;
    }
    std::error_code reportedOnWriting;
    std::filesystem::create_directories(argv[1], reportedOnWriting);

    initBoardTables();
    const std::vector<pliesToMate> values = solve();
    for (int type = Pawn; type <= Queen; ++type)
        for (int side : {White, Black})
            if (!writeTable(argv[1], type, side,
                            std::span(values).subspan(firstOf(type, side), TableSize)))
                return EXIT_FAILURE;
    return EXIT_SUCCESS;
}
