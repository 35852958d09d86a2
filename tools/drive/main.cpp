/*
 * Turns the command line into options and a script, runs it, and reports whatever is thrown as one
 * line on stderr with exit code 2.
 */
#include "drive/runner.h"

#include <fmt/core.h>

using namespace Quorvel::Drive;

int main(int argc, char** argv) try {
    // Line buffering lets output appear line by line even through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    int next = 1;
    // Stops short of the last argument, which must be the script.
    for (; next < argc - 1 && std::string_view(argv[next]).starts_with("--"); ++next) {
        const std::string name = argv[next] + 2;
        options.Set(name, name == "window" || name == "verbose" || name == "timings" || name == "waits" ||
                                  name == "hold-free-chips"
                              ? ""
                              : argv[++next]);
    }
    // An option that took the last argument as its value, as in "--seed 5", leaves next at argc,
    // so the usage appears.
    if (next != argc - 1 || std::string_view(argv[next]).starts_with("--"))
        throw Failure("usage: casino-drive [--data DIR] [--seed N] [--clock 2026-07-15T12:00:00Z] [--size 1920x1080] "
                      "[--lang ru] [--time-url URL] [--window] [--verbose] [--timings] [--waits] [--hold-free-chips] "
                      "SCRIPT|-");
    return RunScript(options, ReadScript(argv[next]));
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return 2;
}
