/*
 * Turns the command line into settings. readOptions goes through the words from left to right, and
 * readOption looks each one up in the common table and then in the edition's, calls the function
 * found there, and says how many words were used up. The functions store into global settings,
 * which start-up reads afterwards, so nothing is allocated here. A refused value leaves its
 * setting as it was.
 */
#include "frontend/options.h"

#include "frontend/book.h"
#include "frontend/edition.h"
#include "frontend/ics.h"
#include "frontend/input.h"
#include "frontend/play.h"
#include "output/output.h"
#include "tbkit/tbkit.h"

#include <algorithm>
#include <iterator>

// These keep their defaults unless setMegabytes accepts a value. When an option is repeated, the
// last accepted value counts.
U64 hashBytes = DefaultHashBytes;
U64 egtbCacheSize = DefaultCacheBytes;

namespace {

constexpr const char* HelpText = R"(
Book-Making Options
-------------------
Ostrik makebook <name> <plys> <games> <razor %> <pgnFile1> <pgnFile2> ... <pgnFileN>
     <name>      - name/location of the book file
     <plys>      - how many plys to use in the book
     <games>     - add only positions with atleast <games> games
     <razor %>   - positions that score below razor% will get pruned
     <pgnFileX>  - the locations of the pgn files to use

Example: Ostrik makebook grand.book 30 10 40 GM2001.pgn Ulvar.pgn Massive.pgn
Example: Ostrik makebook "ostrik books/grand.book" 60 20 35.5 pgns/Massive.pgn

Regular Options
---------------
Both - and / will be accepted as option indicators.
-bk <file>, -book <file>
     Gives the location of the book file to use.
     Example: -book small.book
     Example: -book "mybooks/book with space.book"
     Default: default.book
-h, -help
     Show the command-line help.  This will only work by itself.
-hash <megabytes>
     Set the amout of memory to use for the hash table in megabytes.
     Example: -hash 64
     Default: 64 MB
-icstalk <kibitz|whisper|adaptive|notalk>
     Determine the manner in which analysis is given on an ics.
     Parameter kibitz  : kibitz always
     Parameter whisper : whisper always
     Parameter adaptive: kibitz to computer, whisper to human
     Parameter notalk  : no analysis information given
     Example: -icstalk adaptive
     Default: adaptive
-l, -log
     Reccomended as the first argument if used.
     Engine will write to a log named MMDDYY_HHMMSS_log.html.
     MMDDYY_HHMMSS represents the time of creation where
     MM=month, DD=day, YY=year, HH=hour, MM=minute, and SS=second.
-NalimovPath <path>, -egtb <path>
     Give the engine the location of the Nalimov tablebases.
     Example: -Nalimov "egtb/3men;egtb/4men;C:/Nalimov/5-men"
-NalimovCache <megabytes>, -cache <megabytes>
     Cache memory for Nalimov EGTBs.
     Example: -cache 16
     Default: 16 MB
)";

// The setting is a template argument, so that each instance is a plain function whose address fits
// the option table.
template <U64& Bytes>
bool setMegabytes(const std::string& value) {
    // No number, a negative one and a product beyond 64 bits all become 0, and are refused
    // together with a plain 0. "64" gives 67108864 bytes, and so does "64MB", because what follows
    // the number is not looked at.
    const U64 bytes = bytesFor(scanner(value).wideNumber().value_or(0), Megabyte).value_or(0);
    if (bytes != 0)
        Bytes = bytes;
    return bytes != 0;
}

bool setTalkMode(const std::string& value) {
    // The match is exact, so "Whisper" with a capital is refused.
    const auto found = std::ranges::find(talkModes, value, &namedTalkMode::name);
    if (found == std::end(talkModes))
        return false;
    icsTalk = found->mode;
    return true;
}

bool startLog(const std::string&) {
    // The file is opened while options are still being read, so complaints about earlier options
    // come too soon for it.
    openLogFile();
    return true;
}

bool neverPonder(const std::string&) {
    lousyMode = true;
    return true;
}

constexpr option commonOptions[] = {
    {"book", "bk", true, setText<bookPath>},
    {"hash", "", true, setMegabytes<hashBytes>},
    {"icstalk", "", true, setTalkMode},
    {"log", "l", false, startLog},
    {"lousy", "", false, neverPonder},
    {"NalimovPath", "egtb", true, setText<egtbPath>},
    {"NalimovCache", "cache", true, setMegabytes<egtbCacheSize>},
};

// Options without an alias have an empty one. The test for an empty name keeps a lone "-" from
// matching the first of these, which is "hash". The common table is searched first, so its names
// win over equal ones of the edition. Case matters.
const option* findOption(std::string_view name) {
    for (const auto table : {std::span<const option>(commonOptions), editionOptions})
        for (const option& each : table)
            if (!name.empty() && (name == each.name || name == each.alias))
                return &each;
    return nullptr;
}

// Gives the number of words it used. A refused value is left, to be read as an option itself.
size_t readOption(std::span<const std::string> words) {
    // There must be at least one word. In "-hash -log" the value "-log" is refused as a number,
    // one word is used, and "-log" then starts the log. In "-book -log" it is taken as the path,
    // since setText refuses nothing. In "-hash abc" there are two complaints, the second about
    // "abc" as a misplaced option.
    const std::string& word = words[0];
    if (!isOptionWord(word))
        printError("misplaced command-line option", word);
    else if (const option* found = findOption(word.substr(1)); !found)
        printError("unknown switch", word);
    else if (!found->takesValue)
        found->apply("");
    else if (words.size() == 1)
        printError("missing argument", word);
    else if (!found->apply(words[1]))
        printError("bad argument", word);
    else
        return 2;
    return 1;
}

} // namespace

// The slash does not get in the way of paths like "/books/a.book" as values, because the word
// after an option is offered to it before being judged as an option.
bool isOptionWord(std::string_view word) {
    return word.starts_with('-') || word.starts_with('/');
}

// The whole word must match. Start-up asks this of the first word alone; further on, "-help" is
// looked up like any other option.
bool isHelpWord(std::string_view word) {
    constexpr std::string_view helpWords[] = {"--h", "--help", "-h", "-help",
                                              "/h",  "/help",  "h",  "help"};
    return std::ranges::count(helpWords, word) > 0;
}

void printHelp() {
    // The help text contains percent signs, so it must be an argument and never the format itself.
    printConsole("%s%s", HelpText, editionHelp);
}

void readOptions(std::span<const std::string> words) {
    // readOption uses one word, or two when at least two are left, so the span always shrinks and
    // never runs past its end.
    while (!words.empty())
        words = words.subspan(readOption(words));
}
