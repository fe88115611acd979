#include "bench/WorkFigures.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/FileIO.h"
#include "base/Log.h"
#include "base/TempFolder.h"
#include "bench/Benchmark.h"

namespace bench {
namespace {

/// As many frames as make the count steady, after the 20 that dragframes leaves uncounted.
constexpr int kFrames = 100;
/// Counts run side by side, each on one core: a count does not depend on what runs beside it.
constexpr size_t kAtOnce = 3;

/// The count of the game's thread in a callgrind file: its "summary:" line.
std::optional<double> summaryOf(const std::string& file) {
    const Result<std::string> text = file::read(file);
    if (!text) return std::nullopt;
    const size_t at = text->find("\nsummary: ");
    if (at == std::string::npos) return std::nullopt;
    return std::stod(text->substr(at + 10));
}

}  // namespace

Status measureFixedWork() {
    if (std::system("valgrind --version > /dev/null 2>&1") != 0) {
        fmt::print(stderr, "the work group is skipped: valgrind is not installed\n");
        return {};
    }
    // ZEPHYRNOOK_DRAGFRAMES names the dragframes of another build, to count the build before beside this one.
    const char* other = std::getenv("ZEPHYRNOOK_DRAGFRAMES");
    const std::string program =
        other ? other : (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "dragframes").string();
    const TempFolder folder;
    const std::vector<std::string> games(std::begin(kFamilyGames), std::end(kFamilyGames));
    Spread work;
    for (size_t first = 0; first < games.size(); first += kAtOnce) {
        std::string batch = "(";
        for (size_t i = first; i < std::min(first + kAtOnce, games.size()); ++i) {
            // Only the measured frames, on the game's thread, which is the first of the files that it writes: the
            // graphics driver's work for the frame there is counted, and its rasteriser's threads are not.
            batch += fmt::format(
                " valgrind --tool=callgrind --separate-threads=yes --toggle-collect='*measuredFrame*' "
                "--callgrind-out-file={0}/{1}.out {2} {1} --frames {3} > {0}/{1}.log 2>&1 &",
                folder.path(), games[i], program, kFrames);
        }
        batch += " wait)";
        if (std::system(batch.c_str()) != 0) return fail("the counts did not run: {}", program);
        for (size_t i = first; i < std::min(first + kAtOnce, games.size()); ++i) {
            const std::optional<double> count = summaryOf(folder / (games[i] + ".out-01"));
            if (!count) return fail("no count of {}'s frames: see its run under callgrind", games[i]);
            const double millions = *count / kFrames / 1e6;
            Log::info("{}: {:.2f} million instructions a frame", games[i], millions);
            work.add(millions, games[i]);
        }
    }
    work.print("drag_frame_minstr", "Minstr");
    return {};
}

}  // namespace bench
