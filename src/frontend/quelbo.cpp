// The full edition, which can load the endgame bitbases.
#include "frontend/edition.h"
#include "frontend/input.h"
#include "output/htmllog.h"
#include "search/eval/bitbase.h"

namespace {

std::string bitbasePath;
int bitbaseCacheMB = 32;

// The library takes its cache size as a 32-bit count of bytes.
bool setBitbaseCache(const std::string& value) {
    const auto megabytes = scanner(value).number();
    if (!megabytes || *megabytes > int(UINT32_MAX / Megabyte))
        return false;
    bitbaseCacheMB = *megabytes;
    return true;
}

constexpr option bitbaseOptions[] = {
    {"qegbb", "", true, setText<bitbasePath>},
    {"qcache", "", true, setBitbaseCache},
};

} // namespace

const char versionText[] = "Quelbo Apr  1 2013 QV";

const std::span<const option> editionOptions = bitbaseOptions;

const char editionHelp[] = R"(
Quelbo Options
--------------
-qegbb <Scorpio bitbase path>
-qcache <Scorpio cache size>
)";

void startEdition() {
    loadBitbases(bitbasePath, bitbaseCacheMB);
}
