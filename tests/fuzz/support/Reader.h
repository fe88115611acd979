#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/TempFolder.h"

// What a reader of outside bytes needs in order to have any input thrown at it.

namespace fuzz {

struct Reader {
    /// Also the name of its folder in the corpus.
    std::string_view name;
    /// Answers whether the input was accepted. Aborts when the reader breaks one of its promises.
    bool (*read)(std::string_view input);
};

/// Must be there while readers run: it is their writable folder and their asset folder, and it mutes the log.
class Sandbox {
public:
    Sandbox();

private:
    TempFolder m_folder;
};

/// Aborts with `promise` unless it `holds`.
void require(bool holds, std::string_view promise);
/// Writes a file of the sandbox and gives its path.
std::string place(std::string_view name, std::string_view bytes);
/// Takes what comes before the first `separator`, and that separator, off `input`.
std::string_view take(std::string_view& input, char separator = '\n');
/// Takes a line off `input`, whose first digit chooses among `count` things.
std::size_t takeChoice(std::string_view& input, std::size_t count);

/// Reads a resume text into the level of one of `rows`, which the first line chooses; the text is the second line, and
/// `play` goes on from the position it restores with the moves after it. Answers whether the text was restored.
template <class Level, class Puzzle, class Row, std::size_t Count>
bool readResume(std::string_view input, const Row (&rows)[Count], void (*play)(Puzzle, std::string_view)) {
    const Level level = *Level::parse(rows[takeChoice(input, Count)]);
    Puzzle puzzle(level);
    const bool restored = static_cast<bool>(puzzle.restorePosition(take(input)));
    if (restored) play(puzzle, input);
    return restored;
}

}  // namespace fuzz
