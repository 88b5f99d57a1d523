// One of the real programs, running as a child and driven as an interface would drive it.
// Every wait is for a reply; the only timer is one that turns a hang into a failure.
#pragma once

#include "support/scratch.h"

#include <cstddef>
#include <gmock/gmock.h>
#include <string_view>
#include <sys/types.h>

using words = std::vector<std::string>;

// Sanitizers take long over a table of the usual size.
inline const words SmallTable = {"-hash", "1"};

class engine {
public:
    enum class connection { Pipes, Terminal };

    explicit engine(const std::string& program = "quelbo", const words& arguments = SmallTable,
                    connection over = connection::Pipes);
    // Unless it has finished already, the program must still quit cleanly.
    ~engine();

    // In both, a ';' separates lines. `ask` gives all that is printed until they are carried out.
    void send(std::string commands);
    std::string ask(const std::string& commands);

    void sendBytes(std::string_view bytes);

    // Gives the output up to and including the first line that begins with the prefix.
    std::string readThrough(const std::string& prefix);
    // Gives just the text of the next move.
    std::string awaitMove();

    struct ending {
        std::string output;
        int status; // as the shell shows it
    };
    // Ends the input, and waits for the program to exit.
    ending finish();

    size_t threadCount() const;

private:
    bool pump(std::string_view& toWrite);
    std::string takeLine();

    pid_t child;
    int input, output;
    std::string unread;
    int pings = 0;
};

engine::ending runProgram(const std::string& program, const words& arguments,
                          std::string_view input = "");

// The number of lines that begin with the prefix.
int countLines(const std::string& text, const std::string& prefix);

// Runs its tests once for each program, in a directory of their own.
class bothEditions : public testing::TestWithParam<std::string> {
protected:
    bool isFullEdition() const { return GetParam() == "quelbo"; }

    scratchDirectory scratch;
};

#define FOR_BOTH_EDITIONS(Suite)                                                                   \
    using Suite = bothEditions;                                                                    \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values("quelbo", "ostrik"),                         \
                             [](const auto& test) { return test.param; })
