#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace engine {

/// What an archive from outside may hold at most, counted from what its entries say and again from what they give.
struct ZipLimits {
    std::size_t entries = 4096;
    std::uint64_t totalBytes = 64u << 20;
};

/// Reads a zip archive that came from outside. One whose names would lead out of its folder (an absolute path, a
/// "..", a backslash or a drive), that names one entry twice, or that passes its limits, is refused whole, before
/// anything is read. Every entry is read to its end and checked against its CRC.
class ZipReader {
public:
    struct Entry {
        /// With forward slashes; a folder's ends with one. As it is meant: "a/./b" and "a//b" are "a/b".
        std::string name;
        /// As the archive says, unpacked.
        std::uint64_t size = 0;
        bool isFolder() const { return name.ends_with('/'); }
    };

    static Result<ZipReader> open(const std::string& path, ZipLimits limits = {});
    ZipReader(ZipReader&&) noexcept;
    ZipReader& operator=(ZipReader&&) noexcept;
    ~ZipReader();

    const std::vector<Entry>& entries() const { return m_entries; }
    /// The unpacked bytes of the entry of that name.
    Result<std::string> read(std::string_view name) const;
    /// Unpacks every entry under `folder`, which holds only them afterwards. They are unpacked into a folder beside
    /// it, "." + its name + ".part", and swapped in once all are whole, so a failure leaves what was there before;
    /// the one put aside is "." + its name + ".old" until it is removed. Folders are made 0700 and files 0600, and
    /// whatever stood at `folder`, a link included, is replaced, never followed.
    Status extractTo(const std::string& folder) const;

private:
    struct Archive;

    explicit ZipReader(std::unique_ptr<Archive> archive);
    Result<std::string> read(std::size_t index) const;

    std::unique_ptr<Archive> m_archive;
    std::vector<Entry> m_entries;
};

}  // namespace engine
