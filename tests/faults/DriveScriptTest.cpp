/*
 * Runs the drive program on faulty scripts and checks that each ends with a failing status and
 * exactly one line of output, which names the program and the place of the fault.
 */
#include <array>
#include <cstdio>
#include <filesystem>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct Finished {
    int status;
    std::string output;
};

/// Runs the drive program of this build on `script`, with standard error caught.
Finished drive(const std::string& script) {
    // The link leads to the running test program, and drive is expected in the same folder.
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "drive";
    const std::string command = fmt::format("'{}' '{}' 2>&1", program.string(), script);
    Finished run{};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "cannot start drive"};
    std::array<char, 4096> chunk{};
    // Reads to the end before `pclose`, as a child with a full pipe would block and never exit.
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), pipe))
        run.output.append(chunk.data(), count);
    const int status = pclose(pipe);
    // A child ended by a signal has no exit code and gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(DriveScript, EachFaultIsOneLineWithTheProgramAndWhereItIs) {
    const TempFolder folder;
    // The fault is on the second line, hence ":2:" below; the comment on the first must be
    // accepted.
    ASSERT_TRUE(file::write(folder / "steps.txt", "home   # first\nwait -10\nhome\n"));
    ASSERT_TRUE(file::write(folder / "shot.txt", "shot /proc/self/mem\n"));
    fs::create_directory(folder / "folder");
    const std::pair<std::string, std::string> cases[] = {
        {folder / "steps.txt",
         fmt::format("drive: {}:2: SECONDS must be a number of at least 0", folder / "steps.txt")},
        {folder / "folder", fmt::format("drive: cannot read {}: it is a folder", folder / "folder")},
        {folder / "missing.txt", fmt::format("drive: cannot read {}", folder / "missing.txt")},
        {folder / "shot.txt", fmt::format("drive: {}:1: ", folder / "shot.txt")},
    };
    for (const auto& [script, line] : cases) {
        SCOPED_TRACE(script);
        const Finished run = drive(script);
        EXPECT_NE(run.status, 0);
        EXPECT_THAT(run.output, testing::HasSubstr(line));
        EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
    }
}

}  // namespace
