/*
 * Reads command lines and their numeric arguments for the handlers.
 */
#include "frontend/command.h"

#include "output/output.h"

std::optional<std::string> readCommandLine() {
    constexpr size_t maxLength = 2047;
    std::optional<std::string> line = readLine(stdin, maxLength);
    // The newline is put on even if the input ended without one, so a line is never empty.
    if (line)
        *line += '\n';
    return line;
}

std::optional<int64_t> requireNumber(commandLine& line) {
    const auto number = line.arguments.wideNumber();
    if (!number)
        reportMissingParameter(line);
    return number;
}

void reportMissingParameter(const commandLine& line) {
    printError("missing parameter", line.text);
}
