// Everything the engine prints goes through here: to the console, to the log, or to both.
// Any thread may print, and what one call prints is never split by another thread.
#pragma once

#include "output/htmllog.h"

#include <cstdarg>
#include <string>
#include <string_view>

[[gnu::format(printf, 1, 2)]] void printAndLog(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void printInRed(const char* format, ...); // and to the log, plainly
[[gnu::format(printf, 1, 2)]] void printConsole(const char* format, ...);
[[gnu::format(printf, 2, 3)]] void logStyled(logStyle style, const char* format, ...);

// The one form that errors take: "Error (reason): detail".
void printError(const char* reason, std::string_view detail);

// Colours are for a person at a terminal; they are left out when standard input is not one.
bool inputIsTerminal();
void colorRed();
void colorReset();

namespace ansi {
constexpr const char *Plain = "", *Bold = "\033[0;1m";
constexpr const char *Red = "\033[31m", *Green = "\033[32m", *Blue = "\033[34m";
constexpr const char *BoldRed = "\033[31;1m", *BoldGreen = "\033[32;1m", *BoldBlue = "\033[34;1m";
} // namespace ansi

// A text that is put together from pieces and goes out whole.
class message {
public:
    [[gnu::format(printf, 2, 3)]] message& add(const char* format, ...);
    message& addFormatted(const char* format, va_list arguments);
    // Adds a text whose blanks and newlines are layout, like those of a format.
    message& addText(std::string_view piece);
    // Resets the terminal's colour and switches to the given one. The log sees nothing of it.
    message& color(const char* sequence);

    void print() const;             // to the console and the log
    void log(logStyle style) const; // to the log alone

private:
    std::string text;
    std::string html;
    bool logged = logIsOpen();
};
