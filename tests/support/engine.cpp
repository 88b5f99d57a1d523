/*
 * Starts a program as a child process and talks to it over pipes or a pseudo-terminal. All traffic
 * goes through pump, which writes what is waiting and gathers output in unread; takeLine cuts
 * lines from there, and readThrough, ask and awaitMove build on it. finish closes the input, so
 * nothing can be sent after it. A program that stays silent too long, or ends while a line is
 * awaited, turns into an exception.
 */
#include "support/engine.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int HangMilliseconds = 120000;

void require(bool succeeded, const std::string& what) {
    if (!succeeded)
        throw std::runtime_error(what);
}

[[noreturn]] void become(const std::string& program, words arguments, int input, int output) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    // This has to happen before argv takes pointers into the words, because an insertion can move
    // them.
    arguments.insert(arguments.begin(), BUILD_DIR "/" + program);
    std::vector<char*> argv;
    for (std::string& word : arguments)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv fails. _exit keeps the copied test program from running its exit
    // handlers.
    _exit(127);
}

} // namespace

engine::engine(const std::string& program, const words& arguments, connection over) {
    // Writing to a program that has ended then fails instead of killing the tests.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2], fromChild[2];
    if (over == connection::Pipes) {
        require(pipe2(toChild, O_CLOEXEC) == 0 && pipe2(fromChild, O_CLOEXEC) == 0, "no pipes");
    } else {
        termios raw{};
        cfmakeraw(&raw); // no echo, and newlines stay as they are
        require(openpty(&toChild[1], &toChild[0], nullptr, &raw, nullptr) == 0, "no terminal");
        fromChild[0] = dup(toChild[1]);
        fromChild[1] = dup(toChild[0]);
    }
    child = fork();
    require(child >= 0, "no process");
    if (child == 0)
        become(program, arguments, toChild[0], fromChild[1]);
    // While the parent held these ends open, the end of the program would not show as the end of
    // its output.
    close(toChild[0]);
    close(fromChild[1]);
    input = toChild[1];
    output = fromChild[0];
    // Text that exceeds the room in the pipe is then written in parts, and pump can read in
    // between.
    fcntl(input, F_SETFL, O_NONBLOCK);
}

engine::~engine() {
    // finish sets child to 0, so a program that was already finished is not told to quit again.
    if (child != 0 && std::uncaught_exceptions() == 0) {
        send("quit");
        EXPECT_EQ(finish().status, 0);
    }
    close(output);
}

// Reads while it writes, or two full pipes would block both programs. False at the end of output.
bool engine::pump(std::string_view& toWrite) {
    // poll skips a descriptor of -1. With nothing to write, the writable input would otherwise
    // wake it at once.
    pollfd ends[] = {{output, POLLIN, 0}, {toWrite.empty() ? -1 : input, POLLOUT, 0}};
    require(poll(ends, 2, HangMilliseconds) > 0, "the program hangs");
    if (ends[1].revents)
        toWrite.remove_prefix(std::max<ssize_t>(write(input, toWrite.data(), toWrite.size()), 0));
    if (!ends[0].revents)
        return true;
    char buffer[4096];
    const ssize_t length = read(output, buffer, sizeof buffer);
    unread.append(buffer, std::max<ssize_t>(length, 0));
    // A pipe ends with a length of 0 and a terminal with an error; both count as the end.
    return length > 0;
}

void engine::sendBytes(std::string_view bytes) {
    while (!bytes.empty() && pump(bytes)) {
    }
}

void engine::send(std::string commands) {
    std::ranges::replace(commands, ';', '\n');
    sendBytes(commands + '\n');
}

std::string engine::takeLine() {
    std::string_view nothing;
    while (unread.find('\n') == unread.npos)
        require(pump(nothing), "the program has ended");
    const std::string line = unread.substr(0, unread.find('\n') + 1);
    unread.erase(0, line.size());
    return line;
}

std::string engine::readThrough(const std::string& prefix) {
    std::string text, line;
    do
        text += line = takeLine();
    while (!line.starts_with(prefix));
    return text;
}

std::string engine::ask(const std::string& commands) {
    // The number is new each time, so a pong from an earlier call is not taken for this one. Its
    // arrival shows that the commands before it have been read.
    const std::string number = std::to_string(++pings), pong = "pong " + number + '\n';
    send(commands + ";ping " + number);
    std::string text;
    while (!text.ends_with(pong))
        text += takeLine();
    return text.substr(0, text.size() - pong.size());
}

std::string engine::awaitMove() {
    const std::string text = readThrough("move ");
    EXPECT_THAT(text, testing::Not(testing::ContainsRegex("Error|Illegal")));
    const size_t start = text.rfind(' ') + 1;
    // Drops the newline as well: in "move e2e4" plus newline, start is 5 and the size 10, which
    // leaves 4 characters.
    return text.substr(start, text.size() - start - 1);
}

engine::ending engine::finish() {
    close(input);
    // Output is read to its end before the wait, because a program blocked on a full pipe would
    // never exit.
    for (std::string_view nothing; pump(nothing);) {
    }
    int status;
    waitpid(std::exchange(child, 0), &status, 0);
    // A program ended by a signal gets 128 plus its number, so SIGKILL, 9, gives 137.
    return {unread, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
}

size_t engine::threadCount() const {
    const std::filesystem::directory_iterator tasks("/proc/" + std::to_string(child) + "/task");
    return std::distance(begin(tasks), end(tasks));
}

engine::ending runProgram(const std::string& program, const words& arguments,
                          std::string_view input) {
    engine running(program, arguments);
    running.sendBytes(input);
    return running.finish();
}

int countLines(const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        count += line.starts_with(prefix);
    return count;
}
