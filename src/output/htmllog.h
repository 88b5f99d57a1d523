// The HTML log: an optional record of everything the engine hears, says and decides.
// Every function here may be called from any thread.
#pragma once

#include <string>
#include <string_view>

// The program's name and version. Each edition links its own.
extern const char versionText[];

// A style is one colour, plus any of the three emphases.
using logStyle = unsigned char;
constexpr logStyle LogPlain = 0, LogRed = 1, LogGreen = 2, LogBlue = 3;
constexpr logStyle LogItalic = 4, LogBold = 8, LogUnderlined = 16;

// Starts a log named after the local time, in the working directory. An existing file is never
// replaced. If a log is already open, it only gets a second header.
void openLogFile();
void closeLogFile();
bool logIsOpen();

// Appends one character of a message to its mark-up. Blanks and newlines that belong to the layout
// are made to show in a browser; those inside an argument are left as they are.
void appendHtml(std::string& html, char c, bool isLayout);

// Writes one marked-up message in one piece, if a log is open.
void writeHtmlLog(logStyle style, std::string_view html);
