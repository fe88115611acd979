#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace frame {

/// The position of the one unfinished level: a line made of the level id, a separator and the puzzle's payload.
class ResumeFile {
public:
    /// Checks all of a payload and only then puts it on the board.
    using Restorer = std::function<Status(std::string_view payload)>;

    /// `folder` ends with a slash.
    explicit ResumeFile(const std::string& folder);

    void save(int level, char separator, std::string_view payload) const;

    /// Leaves nothing to resume.
    void clear() const;

    /// Hands the payload to `restorer` if the file holds one for `level`, and answers whether it was accepted.
    /// A damaged file is logged.
    bool restore(int level, char separator, const Restorer& restorer) const;

private:
    void write(std::string_view line) const;

    std::string m_path;
};

}  // namespace frame
