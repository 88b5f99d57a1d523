/*
 * Turns PGN files into one opening book. makeBook checks its words first, then lets readGames add
 * the results of each file to a single map keyed by position, and at last hands the map to
 * writeBook, which stores the entries that pass the bookFilter. Since the map is sorted by key,
 * writing it front to back gives the order that a probe of the file relies on.
 */
#include "frontend/bookmaker.h"

#include "frontend/book.h"
#include "frontend/pgn.h"
#include "frontend/replacefile.h"
#include "output/output.h"

#include <csignal>
#include <map>
#include <system_error>

namespace {

using bookTree = std::map<U64, bookEntry>; // in the order of the file

struct bookFilter {
    int minGames; // a negative number admits nothing
    float razor;  // the lowest score, in per cent

    // In single precision, which decides the positions that lie right on the razor.
    bool admits(const bookEntry& entry) const {
        // A draw counts half a win: 3 wins and 2 draws in 8 games give (3 + 3 + 2) * 0.5 / 8 * 100
        // = 50. The division needs games above zero, which holds because readGames counts a game
        // for each entry it makes.
        const float wins = entry.wins, draws = entry.draws, games = entry.games;
        return (wins + wins + draws) * 0.5f / games * 100 >= razor && entry.games >= U64(minGames);
    }
};

bool fail(const char* reason) {
    printConsole("%s\n", reason);
    return false;
}

bool isSameFile(const std::string& one, const std::string& other) {
    std::error_code missingIsDifferent;
    return std::filesystem::equivalent(one, other, missingIsDifferent);
}

// NotOpened leaves the tree as it was, so makeBook goes on to the next file. BrokenOff may have
// added part of a file's games already, so makeBook gives up.
enum class readResult { Read, NotOpened, BrokenOff };

readResult readGames(const std::string& path, int maxPly, bookTree& tree) {
    printConsole("\nReading %s\n", path.c_str());
    const ownedFile file = openForReading(path);
    if (!file) {
        printConsole("Error: could not open %s\n", path.c_str());
        return readResult::NotOpened;
    }
    bookPosGen games(file.get(), U32(maxPly)); // a negative limit is none
    while (const auto position = games.getPGNBookPosition()) {
        bookEntry& entry = tree[position->key];
        entry.key = position->key;
        ++entry.games;
        entry.wins += position->isWin;
        entry.draws += position->isDraw;
    }
    // The loop ends alike at the end of the file and at a read error; only the stream's error flag
    // tells them apart.
    if (!ferror(file.get()))
        return readResult::Read;
    printConsole("Error: could not read all of %s\n", path.c_str());
    return readResult::BrokenOff;
}

bool writeBook(const std::string& path, const bookTree& tree, bookFilter filter) {
    printConsole("\nWriting to %s\n", path.c_str());
    std::signal(SIGXFSZ, SIG_IGN); // a limit on file size is to fail the write, not kill us
    fileReplacement book(path);
    if (!book.stream()) {
        printConsole("Error: could not open %s for writing\n", path.c_str());
        return false;
    }

    size_t written = 0;
    for (const auto& [key, entry] : tree)
        if (filter.admits(entry)) {
            const bookEntry record = inFileOrder(entry);
            // With a count of one, fwrite returns 1 or 0, so this counts the records taken.
            // Whether the book is complete is for commit to say.
            written += fwrite(&record, sizeof record, 1, book.stream());
        }
    if (!book.commit()) {
        printConsole("Error: could not write %s\n", path.c_str());
        return false;
    }

    printConsole("Finished writing\n"
                 "\nBook Statistics\n"
                 "Number of Positions Read      = %zu\n"
                 "Number of Positions Discarded = %zu\n"
                 "Number of Positions in Book   = %zu\n",
                 tree.size(), tree.size() - written, written);
    return true;
}

} // namespace

bool makeBook(std::span<const std::string> words) {
    constexpr size_t firstPgn = 4;
    if (words.size() <= firstPgn)
        return fail("Not enough parameters");
    // The test below is for a missing number, so 0 passes.
    const auto maxPly = scanner(words[1]).number(), minGames = scanner(words[2]).number();
    if (!maxPly || !minGames)
        return fail("Bad ply parameter");
    float razor;
    if (sscanf(words[3].c_str(), "%f", &razor) != 1)
        return fail("Bad razor parameter");
    // This compares the files themselves and not the spelling of their paths, so a link or another
    // relative path is caught too.
    for (const std::string& path : words.subspan(firstPgn))
        if (isSameFile(words[0], path))
            return fail("Error: the book would replace one of the PGN files, so none was written");

    bookTree tree;
    bool readAny = false;
    for (const std::string& path : words.subspan(firstPgn)) {
        const readResult result = readGames(path, *maxPly, tree);
        if (result == readResult::BrokenOff)
            return false;
        readAny |= result == readResult::Read;
    }
    if (!readAny)
        return fail("Error: no PGN file could be read, so no book was written");
    if (tree.empty())
        return fail("Error: no position was found in the PGN files, so no book was written");
    return writeBook(words[0], tree, {*minGames, razor});
}
