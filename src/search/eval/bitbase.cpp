/*
 * Opens a shared library at run time, has it load its bitbases and asks it for scores.
 * probeBitbases answers nullopt until loadBitbases has succeeded, which bitbaseLoaded records. It
 * also limits the number of men, and the fixed arrays in askLibrary depend on that.
 */
#include "search/eval/bitbase.h"

#include "output/output.h"

#include <cstddef>
#include <dlfcn.h>

namespace {

using loadEntry = void (*)(char* directory, int cacheBytes, int options);
using probeEntry = int (*)(int side, int whiteKing, int blackKing, int piece1, int square1,
                           int piece2, int square2, int piece3, int square3);

constexpr size_t MaxPathLength = 4095;
constexpr int MaxMenBesidesKings = 3;
constexpr unsigned BytesPerMB = 1 << 20;
constexpr int LoadOptions = 1;
constexpr int NoAnswer = 99999;
constexpr int LibraryPieceCode[2][5] = {{6, 5, 4, 3, 2}, {12, 11, 10, 9, 8}}; // by side and type

// Set at start-up and read by every thread afterwards.
void* egbbHandle;
probeEntry egbbProbe;
bool bitbaseLoaded;

std::optional<int> askLibrary(const board& pos) {
    int pieces[MaxMenBesidesKings] = {}, squares[MaxMenBesidesKings] = {};
    int slot = 0;
    for (int type = Pawn; type <= Queen; ++type)
        for (int side : {White, Black})
            for (int square : squaresOf(piecesOf(pos, side, type))) {
                // If White has king, rook and pawn against king and rook, the slots get the pawn,
                // White's rook and Black's rook. Unused slots stay 0, which is no piece code in
                // the table.
                pieces[slot] = LibraryPieceCode[side][type];
                squares[slot++] = square;
            }
    const int score = egbbProbe(pos.side, pos.KingPos[White], pos.KingPos[Black], pieces[0],
                                squares[0], pieces[1], squares[1], pieces[2], squares[2]);
    return score != NoAnswer ? std::optional(score) : std::nullopt;
}

} // namespace

bool loadBitbases(std::string directory, unsigned cacheMB) {
    // Cleared first, so that after an early return no probe goes to a library that was closed.
    bitbaseLoaded = false;
    if (directory.empty())
        return false;
    if (!directory.ends_with('/'))
        directory += '/';
    const std::string fileName = directory + "egbbso.so";

    if (egbbHandle)
        dlclose(egbbHandle);
    egbbHandle = fileName.size() <= MaxPathLength ? dlopen(fileName.c_str(), RTLD_LAZY) : nullptr;
    if (!egbbHandle) {
        printConsole("EgbbProbe not Loaded!\n");
        return false;
    }

    const auto load = reinterpret_cast<loadEntry>(dlsym(egbbHandle, "load_egbb_5men"));
    egbbProbe = reinterpret_cast<probeEntry>(dlsym(egbbHandle, "probe_egbb_5men"));
    bitbaseLoaded = load && egbbProbe;
    // 32 MB become 33554432 bytes. cacheMB must stay below 4096, which would wrap to 0 in 32 bits.
    // directory is the function's own copy, because the library takes a pointer to non-const
    // characters.
    if (bitbaseLoaded)
        load(directory.data(), int(cacheMB * BytesPerMB), LoadOptions);
    return bitbaseLoaded;
}

std::optional<int> probeBitbases(const board& pos) {
    // Two kings and three other men are the most that the slots can hold.
    if (!bitbaseLoaded || popCount(pos.AllPieces) > 2 + MaxMenBesidesKings)
        return std::nullopt;
    return askLibrary(pos);
}
