/*
 * Writes and reads table files as raw records at computed offsets. A file is first inspected,
 * which decodes its header and compares its length; the resulting tbFile then tells readBlock
 * where each block lies and which header its checksum must include. Each read opens the file anew,
 * so no stream is kept between calls.
 */
#include "tbkit/tablefile.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <endian.h>
#include <fstream>
#include <ios>
#include <ostream>
#include <system_error>

namespace {

constexpr std::array<char, 8> Signature = {'Q', 'O', 'T', 'A', 'B', 'L', 'E', '1'};

// Made of single bytes, so it has no padding and takes 22 bytes in the file: 8 + 10 + 4. A wider
// field here could change the layout.
struct storedHeader {
    std::array<char, 8> signature;
    std::array<uint8_t, 2 * TbKinds> material;
    uint8_t side, entryBytes, parts, part;
};

// The 8192 bytes end on a multiple of 8, so the checksum follows without a gap and a record takes
// 8200 bytes.
struct storedBlock {
    tbBlock bytes;
    uint64_t checksum; // low byte first
};

storedHeader encode(const tbHeader& header) {
    storedHeader stored{Signature,
                        {},
                        uint8_t(header.side),
                        uint8_t(header.entryBytes),
                        uint8_t(header.parts),
                        uint8_t(header.part)};
    for (size_t i = 0; i < stored.material.size(); ++i)
        stored.material[i] = uint8_t(header.material[i]);
    return stored;
}

std::optional<tbHeader> decode(const storedHeader& stored) {
    tbHeader header{{}, stored.side, stored.entryBytes, stored.parts, stored.part};
    std::ranges::copy(stored.material, header.material.begin());
    // These checks must come before blockCount(), which shifts by six bits per man and divides by
    // the number of parts. Up to five men stay within 32 bits, and part < parts also rules out
    // zero parts.
    const int men = menOf(header.material);
    const bool isValid = stored.signature == Signature && men > 2 && men <= TbMaxMen &&
                         header.side <= 1 && (header.entryBytes == 1 || header.entryBytes == 2) &&
                         header.parts <= 2 && header.part < header.parts;
    return isValid ? std::optional(header) : std::nullopt;
}

// FNV-1a
uint64_t checksumOf(const tbHeader& header, uint32_t number, const tbBlock& block) {
    uint64_t sum = 0xCBF29CE484222325;
    const auto mixIn = [&sum](const auto& record) {
        for (std::byte byte : std::as_bytes(std::span(&record, 1)))
            sum = (sum ^ uint8_t(byte)) * 0x100000001B3;
    };
    // With the header and number mixed in, an intact block in the wrong place or from another
    // table fails as well.
    mixIn(encode(header));
    mixIn(htole32(number));
    mixIn(block);
    return htole64(sum);
}

// Block 2, for example, starts at 22 + 2 * 8200 = 16422.
uint64_t offsetOfBlock(uint32_t number) {
    return sizeof(storedHeader) + uint64_t(number) * sizeof(storedBlock);
}

// A file that cannot be opened, or that ends too early, leaves the stream failed and gives false.
bool readRecord(const std::filesystem::path& path, uint64_t offset, auto& record) {
    std::ifstream in(path, std::ios::binary);
    return bool(in.seekg(offset).read(reinterpret_cast<char*>(&record), sizeof record));
}

void writeRecord(std::ostream& out, const auto& record) {
    out.write(reinterpret_cast<const char*>(&record), sizeof record);
}

} // namespace

std::optional<tbFile> inspectTableFile(const std::filesystem::path& path) {
    std::error_code notAFile;
    const uintmax_t size = std::filesystem::file_size(path, notAFile);
    storedHeader stored;
    if (notAFile || !readRecord(path, 0, stored))
        return std::nullopt;
    const auto header = decode(stored);
    // A one-part "kqk" file with 8-bit entries has 64^3 / 8192 = 32 blocks, so it must be exactly
    // 22 + 32 * 8200 = 262422 bytes long.
    if (!header || size != offsetOfBlock(header->blockCount()))
        return std::nullopt;
    return tbFile{path, *header};
}

bool readBlock(const tbFile& file, uint32_t number, tbBlock& block) {
    storedBlock stored;
    if (!readRecord(file.path, offsetOfBlock(number), stored) ||
        stored.checksum != checksumOf(file.header, number, stored.bytes))
        return false;
    // The caller's block is touched only after the checksum has matched; on failure it keeps its
    // old contents.
    block = stored.bytes;
    return true;
}

bool writeTableFile(const tbFile& file, std::span<const int8_t> bytes) {
    assert(bytes.size() == size_t(file.header.blockCount()) * TbBlockSize);
    std::ofstream out(file.path, std::ios::binary);
    writeRecord(out, encode(file.header));
    for (uint32_t number = 0; number < file.header.blockCount(); ++number) {
        storedBlock stored;
        std::ranges::copy(bytes.subspan(size_t(number) * TbBlockSize, TbBlockSize),
                          stored.bytes.begin());
        stored.checksum = checksumOf(file.header, number, stored.bytes);
        writeRecord(out, stored);
    }
    // Closing flushes what is still buffered. Stream errors stick, so one test afterwards covers
    // the opening, the writes and the flush.
    out.close();
    return bool(out);
}
