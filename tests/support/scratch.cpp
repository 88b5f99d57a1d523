/*
 * Moves the whole process into a fresh directory and back again, so tests can use bare relative
 * file names.
 */
#include "support/scratch.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ios>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

scratchDirectory::scratchDirectory() : previous(fs::current_path()) {
    std::string name = fs::temp_directory_path() / "quelbo-test-XXXXXX";
    // mkdtemp replaces the X's in place, so name holds the real path afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    fs::current_path(path = name);
}

scratchDirectory::~scratchDirectory() {
    // Steps out first, so the process is not left in a deleted directory.
    fs::current_path(previous);
    fs::remove_all(path);
}

std::vector<std::string> scratchDirectory::fileNames() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(path))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::string readFile(const fs::path& path) {
    std::ostringstream bytes;
    // A missing or empty file inserts nothing, and both give an empty string.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}
