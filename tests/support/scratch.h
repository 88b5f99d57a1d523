// A temporary working directory for the length of a test.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class scratchDirectory {
public:
    scratchDirectory();
    ~scratchDirectory();

    std::vector<std::string> fileNames() const; // sorted

private:
    std::filesystem::path previous, path;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);
