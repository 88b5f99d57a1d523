/*
 * Finds the table files on egtbPath, gives each material an id and serves single bytes of the
 * tables through a direct-mapped cache of blocks. initTablebases must run first and
 * setTablebaseCache after it, because registering switches the cache off. A caller then gets an id
 * from tbIdTree, computes an index with the descriptor's function and asks readTableByte, which
 * loads a block from disk when its slot holds another.
 */
#include "tbkit/tbkit.h"

#include <algorithm>
#include <map>
#include <memory>
#include <system_error>

std::string egtbPath;
std::vector<tbDescriptor> tbDescriptors;
size_t tbCacheSlots;

namespace {

namespace fs = std::filesystem;

// Keyed by the material in the order the file gives it; tbIdTree tries the exchanged order itself.
std::map<tbMaterial, int> idsByMaterial;

// Which block a cache slot holds. A failure is remembered too, or every node would retry the disk.
struct cacheLabel {
    // No table has id 0, so a fresh label matches no request.
    int id = 0;
    int side = 0;
    uint32_t block = 0;
    bool readable = false;
};

// Both lie in the caller's buffer, the labels first, so unused blocks are never touched.
cacheLabel* cacheLabels;
tbBlock* cacheBlocks;

tbDescriptor describe(const tbHeader& header) {
    const tbMaterial material = header.material;
    const bool symmetric = material == swapSides(material);
    const tbIndexFunction plain = std::bind_front(indexOf, material);
    // A symmetric table is stored for side 0 only. With the second side to move, the sides trade
    // places and the board is turned over, which gives an equivalent position with the first side
    // to move.
    const tbIndexFunction exchanged = [material](const tbSquares& first, const tbSquares& second,
                                                 int enPassant, bool invert) {
        return indexOf(material, second, first, enPassant, !invert);
    };
    return {nameOf(material),
            symmetric,
            header.entryBytes == 2,
            header.parts == 2,
            {plain, symmetric ? exchanged : plain},
            {}};
}

// The first file found for a table settles its layout, and the first for a side and part is used.
void registerFile(const tbFile& file) {
    const tbHeader& header = file.header;
    // The new id is the index that push_back fills next, so the map and the vector must grow
    // together.
    const auto [entry, isNew] = idsByMaterial.try_emplace(header.material, tbDescriptors.size());
    if (isNew)
        tbDescriptors.push_back(describe(header));
    tbDescriptor& table = tbDescriptors[entry->second];
    std::optional<tbFile>& place = table.files[header.side][header.part];
    // A file of another layout is passed over, since the table's entry width and division into
    // parts apply to all its files.
    if (!place && table.wide == (header.entryBytes == 2) && table.twoParts == (header.parts == 2))
        place = file;
}

std::vector<fs::path> tableFilesIn(const fs::path& directory) {
    std::vector<fs::path> paths;
    std::error_code error;
    for (fs::directory_iterator entry(directory, error); !error && entry != end(entry);
         entry.increment(error))
        if (entry->path().extension() == TbExtension)
            paths.push_back(entry->path());
    // Directories list their entries in no particular order. Sorting makes the choice between
    // duplicate files repeatable, as the first one wins.
    std::ranges::sort(paths);
    return paths;
}

bool loadBlock(const tbDescriptor& table, int side, uint32_t block, tbBlock& bytes) {
    // The block counts through both parts. With 16 blocks in each, block 19 is block 19 % 16 = 3
    // of part 19 / 16 = 1. A block beyond the end matches no part and fails.
    for (const std::optional<tbFile>& file : table.files[side])
        if (file && block / file->header.blockCount() == uint32_t(file->header.part))
            return readBlock(*file, block % file->header.blockCount(), bytes);
    return false;
}

} // namespace

int initTablebases() {
    // A dummy takes place 0, so real ids start at 1 and can carry a sign.
    tbDescriptors.assign(1, {});
    idsByMaterial.clear();
    tbCacheSlots = 0;

    int mostMen = 0;
    for (size_t start = 0, end; start < egtbPath.size(); start = end + 1) {
        // Without a further separator, find_first_of gives npos, which min turns into the end of
        // the path.
        end = std::min(egtbPath.find_first_of(",;:", start), egtbPath.size());
        for (const fs::path& path : tableFilesIn(egtbPath.substr(start, end - start)))
            if (const auto file = inspectTableFile(path)) {
                registerFile(*file);
                mostMen = std::max(mostMen, menOf(file->header.material));
            }
    }
    return mostMen;
}

void setTablebaseCache(void* buffer, size_t bytes) {
    // Each slot needs a label and a block; a buffer too small for one pair leaves zero slots and
    // reading stays off.
    tbCacheSlots = bytes / (sizeof(cacheLabel) + sizeof(tbBlock));
    cacheLabels = static_cast<cacheLabel*>(buffer);
    cacheBlocks = reinterpret_cast<tbBlock*>(cacheLabels + tbCacheSlots);
    std::uninitialized_fill_n(cacheLabels, tbCacheSlots, cacheLabel());
}

int tbIdTree(const tbMaterial& material) {
    // The direct order goes first, so a symmetric table is not reported as exchanged.
    if (const auto entry = idsByMaterial.find(material); entry != idsByMaterial.end())
        return entry->second;
    const auto exchanged = idsByMaterial.find(swapSides(material));
    return exchanged != idsByMaterial.end() ? -exchanged->second : 0;
}

int readTableByte(int id, int side, uint32_t block, uint32_t offset) {
    if (tbCacheSlots == 0)
        return TbUnreadable;

    // Each block has one slot. The stride keeps the first blocks of different files apart.
    constexpr size_t fileStride = 101;
    // Table 1 starts at slot 202 for side 0 and at 303 for side 1, before the remainder is taken.
    // The id must be positive here: a sign from tbIdTree has to be removed first.
    const size_t slot = ((2 * id + side) * fileStride + block) % tbCacheSlots;
    cacheLabel& label = cacheLabels[slot];
    if (label.id != id || label.side != side || label.block != block)
        label = {id, side, block, loadBlock(tbDescriptors[id], side, block, cacheBlocks[slot])};
    return label.readable ? cacheBlocks[slot][offset] : TbUnreadable;
}
