// The tablebase kit: finds table files and reads their bytes through a cache. It knows no chess.
// The main thread sets it up at start-up; afterwards only the searching thread uses it.
#pragma once

#include "tbkit/tablefile.h"

#include <cstddef>
#include <functional>
#include <vector>

using tbIndexFunction = std::function<uint32_t(const tbSquares& first, const tbSquares& second,
                                               int enPassant, bool invert)>;

// The table of one material.
struct tbDescriptor {
    std::string name;
    bool symmetric; // both sides have the same men, and the files of side 0 serve both
    bool wide;      // has 16-bit entries
    bool twoParts;
    tbIndexFunction indexFn[2];        // by side to move
    std::optional<tbFile> files[2][2]; // by side to move and part

    bool isRegistered(int side) const { return files[side][0] || files[side][1]; }
};

extern std::string egtbPath;                    // directories, separated by ',', ';' or ':'
extern std::vector<tbDescriptor> tbDescriptors; // by table id; there is no table 0
extern size_t tbCacheSlots;                     // nothing can be read while this is 0

// Registers the tables on egtbPath, in place of any earlier ones and their cache.
// Gives the most men in any of them, or 0 when there are none.
int initTablebases();

// The buffer must be aligned as by new, and live as long as the tables are read.
void setTablebaseCache(void* buffer, size_t bytes);

// The id of the table for the material; negated if it has the sides exchanged; 0 if there is none.
int tbIdTree(const tbMaterial& material);

// A byte from -128 to 127, or TbUnreadable.
constexpr int TbUnreadable = 32767;
int readTableByte(int id, int side, uint32_t block, uint32_t offset);
