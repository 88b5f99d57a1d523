// The table file: a header that says what it holds, then uncompressed blocks of entries.
//
// The header is "QOTABLE1", the ten counts of the material, and one byte each for the side to move,
// the bytes of an entry, the number of parts and the part. Each block is followed by a checksum of
// the header, the block's number and its bytes, so damage is noticed instead of believed.
#pragma once

#include "tbkit/index.h"

#include <filesystem>
#include <optional>
#include <span>

constexpr const char* TbExtension = ".qtb";

constexpr uint32_t TbBlockSize = 8192;
using tbBlock = std::array<int8_t, TbBlockSize>;

// An 8-bit entry is 0 for a draw, TbMateBase - n when the side to move mates in n moves,
// TbMatedBase + n when it is mated in n moves, and TbNoPosition where there is none.
constexpr int TbMateBase = 127, TbMatedBase = -126, TbNoPosition = 127;

struct tbHeader {
    tbMaterial material;
    int side;           // to move: 0 for the first, 1 for the second
    int entryBytes = 1; // 1, or 2 with the low byte first
    int parts = 1;      // 1, or 2 files with half of the blocks each
    int part = 0;

    uint32_t blockCount() const { return entryCount(material) / TbBlockSize * entryBytes / parts; }
};

struct tbFile {
    std::filesystem::path path;
    tbHeader header;
};

// Nothing unless the file is a table of the right length.
std::optional<tbFile> inspectTableFile(const std::filesystem::path& path);

// The number counts within the file.
bool readBlock(const tbFile& file, uint32_t number, tbBlock& block);

bool writeTableFile(const tbFile& file, std::span<const int8_t> bytes);
