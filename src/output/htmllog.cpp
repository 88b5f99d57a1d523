/*
 * Keeps one HTML file and appends finished messages to it. openLogFile writes the header,
 * writeHtmlLog wraps each message in its style, and closeLogFile ends the document. logMutex
 * covers all three, while the pointer is atomic so that logIsOpen can do without the lock.
 * writeHtmlLog takes its text as mark-up, so callers escape it with appendHtml beforehand.
 */
#include "output/htmllog.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace {

std::mutex logMutex;        // no other lock is taken while this one is held
std::atomic<FILE*> logFile; // changed and written to under logMutex

// Two engines often start in the same second and folder, so later comers number their files.
FILE* createLogFile() {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    strftime(stamp, sizeof stamp, "%m%d%y_%H%M%S", &local);

    for (int attempt = 1;; ++attempt) {
        const std::string number = attempt == 1 ? "" : '_' + std::to_string(attempt);
        // Mode x fails with EEXIST when the name is taken, so testing and creating are one step.
        // The second file gets "_2" before "_log.html". Any other error returns null.
        FILE* file = fopen((stamp + number + "_log.html").c_str(), "wx");
        if (file || errno != EEXIST)
            return file;
    }
}

// Flushes at once: a log matters most when the program did not end well.
void append(const std::string& text) {
    // To be called with logMutex held and logFile set.
    fwrite(text.data(), 1, text.size(), logFile);
    fflush(logFile);
}

} // namespace

void openLogFile() {
    const std::lock_guard lock(logMutex);
    if (!logFile)
        logFile = createLogFile();
    if (logFile)
        append(std::string("<html><head><meta HTTP-EQUIV=\"content-type\" "
                           "CONTENT=\"text/html; charset=UTF-8\"><title>") +
               versionText + " Logfile</title></head><body><font face=\"courier\">");
}

void closeLogFile() {
    const std::lock_guard lock(logMutex);
    if (!logFile)
        return;
    append("</body>\n</html>\n");
    // The pointer is cleared before the file is closed, so logIsOpen does not report a closed file
    // as open.
    fclose(logFile.exchange(nullptr));
}

bool logIsOpen() {
    return logFile != nullptr;
}

void appendHtml(std::string& html, char c, bool isLayout) {
    if (c == '<')
        html += "&lt;";
    else if (c == '>')
        html += "&gt;";
    else if (c == '&')
        html += "&amp;";
    else if (c == ' ' && isLayout)
        html += "&nbsp;";
    else if (c == '\n' && isLayout)
        html += "<br>";
    else
        html += c;
}

void writeHtmlLog(logStyle style, std::string_view html) {
    constexpr const char* fonts[] = {"", "<font color=\"red\">", "<font color=\"green\">",
                                     "<font color=\"blue\">"};
    // The two low bits hold the colour: LogGreen | LogBold is 10, and 10 & 3 is 2.
    const int color = style & 3;
    std::string opening, closing;
    const auto wrapIf = [&](bool wanted, const char* open, const char* close) {
        if (wanted) {
            opening += open;
            closing += close;
        }
    };
    wrapIf(color != LogPlain, fonts[color], "</font>");
    wrapIf(style & LogItalic, "<i>", "</i>");
    wrapIf(style & LogBold, "<b>", "</b>");
    wrapIf(style & LogUnderlined, "<u>", "</u>");

    const std::lock_guard lock(logMutex);
    // Tested under the lock, since the log may have been closed after the caller asked logIsOpen.
    if (logFile)
        append(opening.append(html).append(closing));
}
