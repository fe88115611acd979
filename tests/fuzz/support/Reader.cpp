/*
 * Gives fuzz readers a scratch folder, a way to fail loudly and helpers that cut an input into
 * parts. The cutting helpers shorten the caller's view in place, so the order of calls decides
 * which part each one gets.
 */
#include "fuzz/support/Reader.h"

#include <algorithm>
#include <cstdlib>

#include "base/FileIO.h"
#include "base/Log.h"
#include "engine/files/Files.h"

namespace fuzz {

Sandbox::Sandbox() {
    Log::setSink([](Log::Level, std::string_view) {});
    require(static_cast<bool>(engine::files::openWritableFolder(m_folder.path())), "the sandbox opens");
    engine::files::setAssetFolder(m_folder.path());
}

void require(bool holds, std::string_view promise) {
    if (holds) return;
    fmt::print(stderr, "broken promise: {}\n", promise);
    std::abort();
}

std::string place(std::string_view name, std::string_view bytes) {
    const std::string path = engine::files::writablePath(name);
    require(static_cast<bool>(file::write(path, bytes)), "the sandbox takes files");
    return path;
}

std::string_view take(std::string_view& input, char separator) {
    const std::string_view taken = input.substr(0, input.find(separator));
    // Without a separator the whole input is taken, and the minimum keeps the cut within it: "ab"
    // drops 2 characters, not 3.
    input.remove_prefix(std::min(input.size(), taken.size() + 1));
    return taken;
}

std::size_t takeChoice(std::string_view& input, std::size_t count) {
    const std::string_view line = take(input);
    // The cast keeps any first byte in range: with three choices '7' gives 1 and '/' wraps to 255,
    // which gives 0.
    return line.empty() ? 0 : static_cast<unsigned char>(line[0] - '0') % count;
}

}  // namespace fuzz
