/*
 * Checks the HTML log: its frame, its escaping, its file names and its behaviour under two
 * threads. bodyOfLog opens a log in a new directory, runs the given writer with console output
 * captured, closes the log and returns what stands between header and footer. The file must be
 * closed before it is read, since the footer is expected at its end.
 */
#include "output/output.h"
#include "support/positions.h"
#include "support/scratch.h"

#include <ctime>
#include <thread>

using namespace testing;

namespace {

std::string bodyOfLog(auto write) {
    const scratchDirectory scratch;
    openLogFile();
    outputOf(write);
    closeLogFile();
    const std::string log = readFile(scratch.fileNames().at(0));
    const std::string header = "<html><head><meta HTTP-EQUIV=\"content-type\" CONTENT=\"text/html; "
                               "charset=UTF-8\"><title>Quelbo Apr  1 2013 QV Logfile</title></head>"
                               "<body><font face=\"courier\">";
    const std::string footer = "</body>\n</html>\n";
    EXPECT_THAT(log, AllOf(StartsWith(header), EndsWith(footer)));
    return log.substr(header.size(), log.size() - header.size() - footer.size());
}

} // namespace

TEST(Log, EscapesEverythingButMarksUpOnlyTheFormatsBlanks) {
    // Blanks and line ends of the format become markup, while those of an argument or of padding
    // stay as they are. So the first message ends in a plain newline from its argument and then a
    // br from the format.
    EXPECT_EQ(bodyOfLog([] {
                  logStyled(LogRed, "%u > %s\n", 7u, "name <script> & co\n");
                  printAndLog("<%3d>\n", 1);
                  printConsole("not logged\n");
                  logStyled(LogBlue | LogBold | LogItalic | LogUnderlined, "x");
              }),
              "<font color=\"red\">7&nbsp;&gt;&nbsp;name &lt;script&gt; &amp; co\n<br></font>"
              "&lt;  1&gt;<br>"
              "<font color=\"blue\"><i><b><u>x</font></i></b></u>");
}

TEST(Log, IsNamedMonthFirstAndNeverReplaced) {
    const scratchDirectory scratch;
    const auto today = [] {
        // Six digits and the terminating zero need seven bytes.
        char date[8];
        const time_t now = time(nullptr);
        strftime(date, sizeof date, "%m%d%y", localtime(&now));
        return std::string(date);
    };
    // The date is taken before and after the logs are made, so a run across midnight passes too.
    const std::string before = today();
    // Logs opened within the same second share date and time, so a further digit has to tell them
    // apart.
    for (int i = 0; i < 5; ++i) {
        openLogFile();
        closeLogFile();
    }
    EXPECT_THAT(scratch.fileNames(),
                AllOf(SizeIs(5), Each(MatchesRegex("(" + before + "|" + today() +
                                                   ")_[0-9]{6}(_[0-9])?_log\\.html"))));
}

TEST(Log, KeepsTheMessagesOfTwoThreadsApart) {
    const std::string body = bodyOfLog([] {
        // Its destructor joins the thread at the end of the lambda, before bodyOfLog closes the
        // log.
        const std::jthread other([] {
            for (int i = 0; i < 500; ++i)
                logStyled(LogGreen, "g");
        });
        for (int i = 0; i < 500; ++i)
            message().add("a").add("b").print();
    });
    // Each thread writes 500 messages; a message torn apart, such as an a without its b, breaks
    // the pattern.
    EXPECT_THAT(body, MatchesRegex("(ab|<font color=\"green\">g</font>){1000}"));
}
