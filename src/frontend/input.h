// Reading text: lines from a file, then words and numbers from a line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct fileCloser {
    void operator()(FILE* file) const { fclose(file); }
};
using ownedFile = std::unique_ptr<FILE, fileCloser>;

// Null when the file cannot be opened or cannot be read, as with a directory.
ownedFile openForReading(const std::string& path);

// The next line without its LF or CRLF, or nothing at the end of the file. What lies behind a NUL
// or beyond the given length is dropped.
std::optional<std::string> readLine(FILE* file, size_t maxLength = std::string::npos);

// Takes a text apart from the left. Each read skips the white space before it.
class scanner {
public:
    explicit scanner(std::string_view text) : left(text) {}

    // Empty when there is none.
    std::string_view word();

    // A decimal number with an optional sign; one that is too large stops at the limit of its type.
    std::optional<int64_t> wideNumber();
    std::optional<int> number();

    // All up to the end of the line.
    std::string_view rest();

private:
    void skipSpace();

    std::string_view left;
};

constexpr uint64_t Kilobyte = 1 << 10, Megabyte = 1 << 20, Gigabyte = 1 << 30;

// Count times unit, unless the count is negative or the product does not fit.
std::optional<uint64_t> bytesFor(int64_t count, uint64_t unit);
