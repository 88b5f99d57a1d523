/*
 * Formats text and sends it to standard output, to the HTML log, or to both. A message gathers the
 * plain text and, if the log was open when it was created, a marked-up copy beside it. print sends
 * out both under outputMutex, and log sends the copy alone. printConsole needs no copy and so does
 * without a message.
 */
#include "output/output.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <unistd.h>

namespace {

// Keeps the console and the log in the same order. Only the log's own lock is taken inside it.
std::mutex outputMutex;

// Leaves the arguments unread, so that they can be formatted again.
std::string formatted(const char* format, va_list arguments) {
    const auto formatInto = [&](char* buffer, size_t size) {
        va_list copy;
        va_copy(copy, arguments);
        const int length = vsnprintf(buffer, size, format, copy);
        va_end(copy);
        return size_t(std::max(length, 0));
    };
    // The first pass measures and the second writes. For "pong %d" with 7, the first returns 6 and
    // the second gets 7 bytes, the last for the terminating zero. A failed format counts as length
    // 0.
    std::string text(formatInto(nullptr, 0), '\0');
    formatInto(text.data(), text.size() + 1);
    return text;
}

// An interface waits for each line, so nothing may linger in a buffer.
void writeConsole(const std::string& text) {
    fwrite(text.data(), 1, text.size(), stdout);
    fflush(stdout);
}

} // namespace

message& message::add(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    addFormatted(format, arguments);
    va_end(arguments);
    return *this;
}

message& message::addFormatted(const char* format, va_list arguments) {
    const std::string piece = formatted(format, arguments);
    text += piece;
    if (!logged)
        return *this;

    // Formatting again with the format's own blanks and newlines masked shows which they are.
    std::string maskedFormat = format;
    // Swapping one character for one keeps both results equally long. For "pos: %s\n" with "a b"
    // they differ at 4 and 8, which are layout, but not at 6, inside the argument. A format must
    // not use the blank flag, as in "% d", because the swap would change the conversion.
    std::replace(maskedFormat.begin(), maskedFormat.end(), ' ', '_');
    std::replace(maskedFormat.begin(), maskedFormat.end(), '\n', '_');
    const std::string masked = formatted(maskedFormat.c_str(), arguments);
    for (size_t i = 0; i < piece.size(); ++i)
        appendHtml(html, piece[i], piece[i] != masked[i]);
    return *this;
}

message& message::addText(std::string_view piece) {
    text += piece;
    if (logged)
        for (char c : piece)
            appendHtml(html, c, true);
    return *this;
}

message& message::color(const char* sequence) {
    // ansi::Plain is empty, so color(ansi::Plain) adds just the reset.
    if (inputIsTerminal())
        text.append("\033[0m").append(sequence);
    return *this;
}

void message::print() const {
    const std::lock_guard lock(outputMutex);
    writeConsole(text);
    log(LogPlain);
}

void message::log(logStyle style) const {
    // logged dates from the message's creation, so a log opened since then gets nothing of it
    // rather than a part.
    if (logged)
        writeHtmlLog(style, html);
}

void printAndLog(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    message().addFormatted(format, arguments).print();
    va_end(arguments);
}

void printInRed(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    message().color(ansi::Red).addFormatted(format, arguments).color(ansi::Plain).print();
    va_end(arguments);
}

void printConsole(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = formatted(format, arguments);
    va_end(arguments);
    const std::lock_guard lock(outputMutex);
    writeConsole(text);
}

void logStyled(logStyle style, const char* format, ...) {
    if (!logIsOpen())
        return;
    va_list arguments;
    va_start(arguments, format);
    message().addFormatted(format, arguments).log(style);
    va_end(arguments);
}

void printError(const char* reason, std::string_view detail) {
    // %s needs a terminating zero, which a string_view does not promise.
    printInRed("Error (%s): %s\n", reason, std::string(detail).c_str());
}

bool inputIsTerminal() {
    return isatty(STDIN_FILENO);
}

void colorRed() {
    // The colour outlasts this call, so it also tints what other threads print until something
    // resets it.
    message().color(ansi::Red).print();
}

void colorReset() {
    message().color(ansi::Plain).print();
}
