// Writing a file so that a failure leaves the old one as it was.
#pragma once

#include "frontend/input.h"

#include <filesystem>

// What is written goes to a file beside the target, which takes the target's place only once it is
// complete. A target that is no regular file, such as a pipe, is written directly.
class fileReplacement {
public:
    explicit fileReplacement(const std::filesystem::path& path);
    ~fileReplacement();

    // Null when the file cannot be created.
    FILE* stream() const { return file.get(); }

    // Closes the stream. False when any write has failed.
    bool commit();

private:
    std::filesystem::path target;
    std::filesystem::path draft; // empty while there is none to clean up
    ownedFile file;
};
