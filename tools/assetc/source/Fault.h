#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace assetc {

/// A place in a source file.
struct Where {
    std::shared_ptr<const std::string> file;
    int line = 1;

    static Where in(std::string path) { return {std::make_shared<const std::string>(std::move(path))}; }
    Where atLine(int number) const { return {file, number}; }
    std::string text() const { return fmt::format("{}:{}", file ? *file : "?", line); }
};

/// A mistake in a source. It ends the work on that source, however deep, and the build reports it.
class Fault : public std::runtime_error {
public:
    template <class... Args>
    Fault(const Where& where, fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(where.text() + ": " + fmt::format(format, std::forward<Args>(args)...)) {}

    /// The same fault, saying how its place was reached.
    Fault usedAt(const Where& where) const { return Fault(fmt::format("{}\n    used at {}", what(), where.text())); }

private:
    explicit Fault(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace assetc
