#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assetc/source/Fault.h"

namespace assetc {

/// A finished file, under the name that the game asks for.
struct Output {
    std::string name;
    std::string bytes;
};

/// A digest of everything that a job's outputs depend on.
class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes) {
        m_value = (m_value ^ std::hash<std::string_view>()(bytes)) * 0x9e3779b97f4a7c15u + 1;
        return *this;
    }
    std::string text() const { return fmt::format("{:016x}", m_value); }

private:
    std::size_t m_value = 0;
};

/// Work that is skipped while its fingerprint stays the same. It runs on any thread and throws a `Fault` to fail.
struct Job {
    std::string id;  ///< tells it from other jobs, from one build to the next
    Where where;
    Fingerprint fingerprint;
    std::function<std::vector<Output>()> run;

    /// For a file whose bytes cost nothing to work out.
    static Job ready(Output output, Where where) {
        const Fingerprint fingerprint = Fingerprint().add(output.bytes);
        return {output.name, std::move(where), fingerprint, [output] { return std::vector{output}; }};
    }
};

using Jobs = std::vector<Job>;

}  // namespace assetc
