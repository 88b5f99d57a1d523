/*
 * Chooses a move from a file of game results, keyed by the position that each move leads to.
 * probeBook() opens the file afresh for each probe, weighs every legal move by its record, and
 * draws one at random in proportion to the weights. When it has no move to offer it returns
 * NoMove, with the reason in the listing if the caller asked for one.
 */
#include "frontend/book.h"

#include "board/makemove.h"
#include "board/movegen.h"
#include "board/movetext.h"
#include "frontend/input.h"

#include <algorithm>
#include <cstdlib>
#include <endian.h>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

std::string bookPath = "default.book";

namespace {

struct candidate {
    ::move move;
    bool inBook;
    double weight;
};

// A record of no games when the key is not there, or the file cannot be read.
bookEntry findEntry(FILE* file, int64_t records, U64 key) {
    // A binary search, so the records must be sorted by key in ascending order. With no records
    // high starts at -1 and the loop never runs.
    for (int64_t low = 0, high = records - 1; low <= high;) {
        const int64_t middle = (low + high) / 2;
        bookEntry entry;
        if (fseek(file, middle * sizeof entry, SEEK_SET) != 0 ||
            fread(&entry, sizeof entry, 1, file) != 1)
            break;
        // The key must be converted before it is compared, or the search would turn the wrong way.
        entry = inFileOrder(entry);
        if (key == entry.key)
            return entry;
        if (key > entry.key)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return {};
}

// Every legal move, the heaviest first, with weights that add up to 1. Empty if none scored.
std::vector<candidate> weighMoves(const board& pos, FILE* file, int64_t records) {
    moveList list;
    genMoves(pos, list);
    std::vector<candidate> candidates;
    double total = 0;
    for (const moveEntry& listed : list) {
        const bookEntry entry = findEntry(file, records, afterMove(pos, listed.move).HashKey);
        // A draw is worth half a win: 3 wins and 2 draws give 4 points.
        const double points = entry.games > 0 ? double(entry.wins) + double(entry.draws) * 0.5 : 0;
        candidates.push_back({listed.move, entry.games > 0, points});
        total += points;
    }
    // Also keeps the division below from dividing by zero.
    if (total == 0)
        return {};
    for (candidate& each : candidates)
        each.weight /= total;
    // The stable sort leaves moves of equal weight in the generator's order.
    std::ranges::stable_sort(candidates, std::greater(), &candidate::weight);
    return candidates;
}

move pickMove(const std::vector<candidate>& candidates) {
    // The added 1.0 keeps the draw below 1, and makes the sum a double so that it cannot overflow.
    const double draw = std::rand() / (RAND_MAX + 1.0);
    double sum = 0;
    // With weights 0.6 and 0.4, a draw of 0.7 passes over the first move and takes the second,
    // where the sum reaches 1.
    for (const candidate& each : candidates)
        if ((sum += each.weight) >= draw)
            return each.move;
    return candidates.front().move; // rounding left the sum just short of 1
}

std::string listingOf(const board& pos, const std::vector<candidate>& candidates) {
    std::string text;
    for (const candidate& each : candidates) {
        if (!each.inBook)
            break;
        char share[16];
        snprintf(share, sizeof share, "(%0.f%%)", each.weight * 100);
        if (!text.empty())
            text += ' ';
        text += moveToSAN(pos, each.move) + share;
    }
    return text;
}

} // namespace

bookEntry inFileOrder(bookEntry entry) {
    // Swapping bytes twice restores them, so this one function serves both for reading and for
    // writing.
    return {htole64(entry.key), htole64(entry.games), htole64(entry.wins), htole64(entry.draws)};
}

move probeBook(const board& pos, std::string* listing) {
    const auto noMoveBecause = [listing](const std::string& reason) {
        if (listing)
            *listing = reason;
        return NoMove;
    };

    // Only a regular file has a size. Opening anything else, a pipe say, could block for good.
    std::error_code notAFile;
    const uintmax_t size = std::filesystem::file_size(bookPath, notAFile);
    const ownedFile file = notAFile ? nullptr : openForReading(bookPath);
    if (!file)
        return noMoveBecause(bookPath + " not found");
    if (countMoves(pos) < 2)
        return noMoveBecause("book move unnecessary");

    // The division rounds down, so an incomplete record at the end of the file is ignored.
    const std::vector<candidate> candidates = weighMoves(pos, file.get(), size / sizeof(bookEntry));
    if (candidates.empty())
        return noMoveBecause("no book move");
    if (listing)
        *listing = listingOf(pos, candidates);
    return pickMove(candidates);
}
