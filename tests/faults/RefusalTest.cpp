#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/FileIO.h"
#include "base/TempFolder.h"
#include "drive/driver/ChildProcess.h"
#include "engine/files/Files.h"

namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

const std::string kProgram = fs::read_symlink("/proc/self/exe").parent_path() / "zephyrnook";

bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

/// What a command printed, its blanks at the end taken off.
std::string outputOf(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[256];
        while (std::fgets(chunk, sizeof chunk, pipe)) text += chunk;
        pclose(pipe);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

/// An X server of its own, on a display number that it finds free.
class Display {
public:
    Display() {
        int ends[2];
        if (pipe(ends) != 0) return;
        m_server.emplace([&] {
            close(ends[0]);
            const std::string fd = std::to_string(ends[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", nullptr);
            return false;
        });
        close(ends[1]);
        // The server writes its number and then a line's end, and stops if no one is left to read the second: the
        // pipe stays open until the whole line is in, or the server has closed it.
        std::string number;
        char chunk[16];
        while (!number.ends_with('\n')) {
            const ssize_t got = read(ends[0], chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            number.append(chunk, static_cast<std::size_t>(got));
        }
        close(ends[0]);
        if (number.ends_with('\n')) m_name = ":" + std::to_string(std::atoi(number.c_str()));
    }
    ~Display() {
        if (m_server) m_server->stop();
    }

    /// Empty when no server started.
    const std::string& name() const { return m_name; }

private:
    std::optional<drive::ChildProcess> m_server;
    std::string m_name;
};

/// The game started on `folder`, with `display` as its desktop, or none when it is empty.
struct Start {
    Start(const std::string& folder, const std::string& display, const std::string& errors)
        : game([&] {
              const int file = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
              dup2(file, STDERR_FILENO);
              unsetenv("SDL_VIDEODRIVER");
              setenv("SDL_AUDIODRIVER", "dummy", 1);
              if (display.empty()) {
                  unsetenv("DISPLAY");
                  unsetenv("WAYLAND_DISPLAY");
              } else {
                  setenv("DISPLAY", display.c_str(), 1);
              }
              return execl(kProgram.c_str(), "zephyrnook", "--data-dir", folder.c_str(), nullptr) == 0;
          }) {}

    drive::ChildProcess game;
};

struct Refusal {
    const char* name;
    /// Makes the folder refuse the game; a copy already running is this test holding it.
    void (*prepare)(const std::string& folder);
    const char* said;
};

const Refusal kRefusals[] = {
    {"SecondCopy", [](const std::string& folder) { ASSERT_TRUE(engine::files::openWritableFolder(folder)); },
     "another copy of the game is already using"},
    {"ReadOnlyFolder", [](const std::string& folder) { chmod(folder.c_str(), 0500); }, "cannot write to"},
};

class StartRefused : public testing::TestWithParam<Refusal> {
protected:
    void SetUp() override {
        if (std::string(GetParam().name) == "ReadOnlyFolder" && geteuid() == 0) {
            GTEST_SKIP() << "a folder cannot be read-only to root";
        }
        ASSERT_TRUE(file::makeFolder(folder / "data"));
        GetParam().prepare(folder / "data");
    }
    void TearDown() override { chmod((folder / "data").c_str(), 0700); }

    std::string errors() const {
        const Result<std::string> text = file::read(folder / "errors.txt");
        return text ? *text : std::string();
    }

    TempFolder folder;
};

/// How bright the whole screen is, from 0 for black to 1 for white, as a screenshot shows it.
double brightness(const std::string& display) {
    const std::string mean = outputOf(
        "DISPLAY=" + display + " import -window root png:- 2>/dev/null | convert png:- -format '%[fx:mean]' info:");
    return mean.empty() ? -1 : std::atof(mean.c_str());
}

TEST_P(StartRefused, SaysWhyOnTheTerminalAndInAWindowOfTheDesktop) {
    if (!onPath("Xvfb") || !onPath("import") || !onPath("convert")) GTEST_SKIP() << "Xvfb and ImageMagick are needed";
    // A server may lose its display to another that starts at the same moment, or answer only a moment after it
    // names it: one whose screen cannot be read is started again.
    std::optional<Display> server;
    double before = -1;
    for (int attempt = 0; attempt < 3 && before < 0; ++attempt) {
        server.emplace();
        for (const auto deadline = WallClock::now() + std::chrono::seconds(5);
             !server->name().empty() && before < 0 && WallClock::now() < deadline;) {
            before = brightness(server->name());
            if (before < 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    const Display& display = *server;
    ASSERT_EQ(before, 0) << "an empty screen is black, on " << display.name();
    Start start(folder / "data", display.name(), folder / "errors.txt");

    // The box waits for the person at the desktop, and the game with it.
    bool shown = false;
    for (const auto deadline = WallClock::now() + std::chrono::seconds(20);
         !shown && start.game.isRunning() && WallClock::now() < deadline;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        shown = brightness(display.name()) > 0.01;
    }
    EXPECT_TRUE(shown) << "nothing came up on the screen; the terminal said: " << errors();
    EXPECT_TRUE(start.game.isRunning()) << "the game waits until the box is closed";
    EXPECT_NE(errors().find(GetParam().said), std::string::npos) << errors();
    EXPECT_FALSE(start.game.stop());
}

TEST_P(StartRefused, WithoutADisplaySaysWhyOnTheTerminalAlone) {
    Start start(folder / "data", "", folder / "errors.txt");
    EXPECT_FALSE(start.game.succeeded());
    const std::string said = errors();
    EXPECT_EQ(said.rfind("zephyrnook: ", 0), 0U) << said;
    EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

INSTANTIATE_TEST_SUITE_P(Each, StartRefused, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
