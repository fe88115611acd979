/*
 * Stores one unfinished level as a single line of text and reads it back. save and clear both
 * replace the whole file through write, so a new position overwrites the old one. restore checks
 * the line from the outside in, and calls the restorer only when the level id matches.
 */
#include "frame/rules/ResumeFile.h"

#include <algorithm>
#include <charconv>

#include "base/FileIO.h"
#include "base/Log.h"

namespace frame {
namespace {

// Shorter than kShortestLine, so restore takes a cleared file as nothing to resume and logs no
// warning.
constexpr std::string_view kNothing = "1";
constexpr std::size_t kShortestLine = 5;
constexpr std::size_t kLongestLine = 1 << 20;

bool isPrintable(char c) {
    return c >= ' ' && c <= '~';
}

bool reject(std::string_view reason) {
    Log::warning("The unfinished level cannot be restored: {}", reason);
    return false;
}

}  // namespace

ResumeFile::ResumeFile(const std::string& folder) : m_path(folder + "lastpath.txt") {}

void ResumeFile::save(int level, char separator, std::string_view payload) const {
    write(fmt::format("{}{}{}", level, separator, payload));
}

void ResumeFile::clear() const {
    write(kNothing);
}

bool ResumeFile::restore(int level, char separator, const Restorer& restorer) const {
    if (!file::exists(m_path)) return false;
    const Result<std::string> line = file::read(m_path, kLongestLine);
    if (!line) return reject(line.error());
    if (line->size() < kShortestLine) return false;
    if (!std::ranges::all_of(*line, isPrintable)) return reject("the file is not text");

    const char* end = line->data() + line->size();
    int savedLevel = 0;
    const auto [afterId, error] = std::from_chars(line->data(), end, savedLevel);
    // The end is tested before the separator is read, as a line of digits alone has nothing behind
    // its id. For level 12 and separator '|', "12|abc" leaves "abc" as the payload.
    if (error != std::errc{} || afterId == end || *afterId != separator) return reject("the file has no level id");
    // A position of another level is no damage, so it is passed over without a warning.
    if (savedLevel != level) return false;

    // The payload is a view into `line` and is valid only during this call.
    const Status restored = restorer({afterId + 1, end});
    return restored ? true : reject(restored.error());
}

void ResumeFile::write(std::string_view line) const {
    // This follows every move, so it does not wait for the disk.
    if (const Status written = file::replaceOften(m_path, line); !written) {
        Log::warning("The unfinished level was not saved: {}", written.error());
    }
}

}  // namespace frame
