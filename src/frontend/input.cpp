/*
 * Reads lines from files and takes text apart into words, numbers and remainders. The scanner
 * keeps a view of what is left and shortens it with each read, so the text it was made from must
 * outlive it. Failure is told by an empty value, not by an exception or a message.
 */
#include "frontend/input.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

// A length of npos, from a search that found nothing, takes the whole text; hence the removal goes
// by the prefix's real size.
std::string_view takePrefix(std::string_view& text, size_t length) {
    const std::string_view prefix = text.substr(0, length);
    text.remove_prefix(prefix.size());
    return prefix;
}

} // namespace

ownedFile openForReading(const std::string& path) {
    ownedFile file(fopen(path.c_str(), "r"));
    if (!file)
        return nullptr;
    // Opening a directory may succeed where reading it fails, so one byte is read on trial and put
    // back. An empty file passes, since end of file is no error and putting back EOF does nothing.
    ungetc(getc(file.get()), file.get());
    return ferror(file.get()) ? nullptr : std::move(file);
}

std::optional<std::string> readLine(FILE* file, size_t maxLength) {
    int c = getc_unlocked(file);
    if (c == EOF)
        return std::nullopt;
    std::string line;
    for (; c != EOF && c != '\n'; c = getc_unlocked(file)) {
        // Lowering the limit to the present length drops the rest, yet reading goes on to the
        // newline, so the next call starts on a fresh line.
        if (c == '\0')
            maxLength = line.size();
        if (line.size() < maxLength)
            line += char(c);
    }
    while (line.ends_with('\r'))
        line.pop_back();
    return line;
}

void scanner::skipSpace() {
    takePrefix(left, left.find_first_not_of(WhiteSpace));
}

std::string_view scanner::word() {
    skipSpace();
    return takePrefix(left, left.find_first_of(WhiteSpace));
}

std::optional<int64_t> scanner::wideNumber() {
    // strtoll needs a terminating NUL, which a view does not promise.
    const std::string text(left);
    char* end;
    const int64_t value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str())
        return std::nullopt;
    left.remove_prefix(end - text.c_str());
    return value;
}

std::optional<int> scanner::number() {
    const auto value = wideNumber();
    return value ? std::optional<int>(std::clamp<int64_t>(*value, INT_MIN, INT_MAX)) : std::nullopt;
}

std::string_view scanner::rest() {
    skipSpace();
    return takePrefix(left, left.find('\n'));
}

std::optional<uint64_t> bytesFor(int64_t count, uint64_t unit) {
    // Dividing the limit avoids the overflow that multiplying first could cause. The unit must not
    // be zero.
    if (count < 0 || uint64_t(count) > UINT64_MAX / unit)
        return std::nullopt;
    return count * unit;
}
