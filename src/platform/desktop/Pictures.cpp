/*
 * Finds the folder for the user's pictures, writes a PNG there under the first free number, and
 * shortens the resulting path for display. The folder is looked up again for each picture, so a
 * changed setting takes effect at the next one. Failures come back as a Result for the caller to
 * report.
 */
#include "platform/desktop/Pictures.h"

#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "base/FileIO.h"
#include "core/config/Setting.h"

namespace platform::desktop {
namespace {

constexpr core::TextSetting kPicturesSetting{"standin.pictures", ""};
constexpr char kPicturesKey[] = "XDG_PICTURES_DIR=";
/// Of any name taken, so that a full folder is no endless search.
constexpr int kMostNames = 1000;
/// In characters, as far as one line of the notice holds at full size.
constexpr std::size_t kLongestShownPath = 36;

// An unset variable gives a null pointer, which must not reach std::string; it reads the same as
// an empty one here.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// XDG_PICTURES_DIR="$HOME/Pictures" names it; a relative path or none is no answer.
std::string fromUserDirs(const std::string& home) {
    const std::string config =
        environment("XDG_CONFIG_HOME").empty() ? home + "/.config" : environment("XDG_CONFIG_HOME");
    const Result<std::string> text = file::read(config + "/user-dirs.dirs", 1 << 16);
    if (!text) return {};
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
        // The first line with the key decides, and lines commented out with "#" do not match.
        if (!line.starts_with(kPicturesKey)) continue;
        // std::size counts the terminating zero of the array, hence the minus one.
        std::string value = line.substr(std::size(kPicturesKey) - 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // With /home/u as home, "$HOME/Pictures" loses its first five characters and becomes
        // "/home/u/Pictures".
        if (value.starts_with("$HOME")) value = home + value.substr(5);
        return value.starts_with('/') ? value : std::string();
    }
    return {};
}

}  // namespace

Result<std::string> picturesFolder() {
    if (std::string chosen = kPicturesSetting.get(); !chosen.empty()) return chosen;
    const std::string home = environment("HOME");
    if (home.empty()) return fail("there is no home folder");
    const std::string named = fromUserDirs(home);
    return named.empty() ? home + "/Pictures" : named;
}

Result<std::string> keepInPictures(std::string_view png) {
    const Result<std::string> folder = picturesFolder();
    if (!folder) return folder.failure();
    if (Status made = file::makeFolder(*folder); !made) return made.failure();
    for (int number = 1; number <= kMostNames; ++number) {
        const std::string path = fmt::format("{}/zephyrnook-{}.png", *folder, number);
        // A number that is taken is skipped, so with pictures 1 and 2 present the next is 3, and a
        // gap left by a deleted picture is filled again.
        if (file::exists(path)) continue;
        if (Status written = file::write(path, png); !written) return written.failure();
        return path;
    }
    return fail("{} holds too many of the game's pictures", *folder);
}

std::string shortPath(const std::string& path) {
    const std::string home = environment("HOME");
    // The slash in the comparison keeps /home/u2 from passing for a folder inside /home/u.
    const std::string shown = !home.empty() && path.starts_with(home + "/") ? "~" + path.substr(home.size()) : path;
    if (shown.size() <= kLongestShownPath) return shown;
    // The folder and the file say enough beside "your pictures folder".
    const std::size_t file = shown.rfind('/');
    // A slash at position 0 has nothing before it, and file - 1 would wrap around there, so that
    // case is kept out of the second search.
    const std::size_t folder = file == 0 || file == std::string::npos ? file : shown.rfind('/', file - 1);
    // "~/Documents/Games/Screenshots/zephyrnook-12.png" has 47 characters and becomes
    // "…/Screenshots/zephyrnook-12.png". A path without a second slash to cut at is shown whole.
    return folder == std::string::npos ? shown : "…" + shown.substr(folder);
}

}  // namespace platform::desktop
