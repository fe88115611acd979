#include "engine/files/Zip.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <stdio.h>
#include <unzip.h>

#include "base/FileIO.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 1024;
constexpr std::size_t kReadChunk = 64u << 10;

/// Whether `name` stays inside the folder that it is unpacked in.
/// Whether `name` stays inside the folder that it is unpacked in; if so, the name as it is meant, without the "." and
/// the empty parts that a path may hold ("a/./b" and "a//b" are "a/b"). A folder's name keeps its closing "/".
std::optional<std::string> insideName(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find('\\') != std::string_view::npos) return std::nullopt;
    if (name.size() > 1 && name[1] == ':') return std::nullopt;
    std::string meant;
    for (size_t start = 0; start < name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") meant.append(meant.empty() ? "" : "/").append(part);
        start = end + 1;
    }
    if (meant.empty()) return std::nullopt;
    if (name.ends_with('/')) meant += '/';
    return meant;
}

}  // namespace

struct ZipReader::Archive {
    unzFile handle = nullptr;
    std::string path;
    std::vector<unz64_file_pos> positions;
    ZipLimits limits;

    ~Archive() {
        if (handle) unzClose(handle);
    }
};

ZipReader::ZipReader(std::unique_ptr<Archive> archive) : m_archive(std::move(archive)) {}
ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader& ZipReader::operator=(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

Result<ZipReader> ZipReader::open(const std::string& path, ZipLimits limits) {
    auto archive = std::make_unique<Archive>();
    archive->path = path;
    archive->limits = limits;
    archive->handle = unzOpen64(path.c_str());
    if (!archive->handle) return fail("{} is not a zip archive that can be read", path);

    unz_global_info64 global{};
    if (unzGetGlobalInfo64(archive->handle, &global) != UNZ_OK) return fail("cannot read the list of {}", path);
    if (global.number_entry > limits.entries) {
        return fail("{} holds {} entries, more than {}", path, global.number_entry, limits.entries);
    }

    ZipReader reader(std::move(archive));
    std::set<std::string, std::less<>> names;
    std::uint64_t total = 0;
    for (int status = unzGoToFirstFile(reader.m_archive->handle); status != UNZ_END_OF_LIST_OF_FILE;
         status = unzGoToNextFile(reader.m_archive->handle)) {
        if (status != UNZ_OK) return fail("cannot read the list of {}", path);
        unz_file_info64 info{};
        char name[kLongestName + 1] = {};
        if (unzGetCurrentFileInfo64(reader.m_archive->handle, &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            info.size_filename > kLongestName) {
            return fail("cannot read the list of {}", path);
        }
        const std::string_view given(name, info.size_filename);
        const std::optional<std::string> entry =
            given.find('\0') == std::string_view::npos ? insideName(given) : std::nullopt;
        if (!entry) return fail("{} holds an entry that leaves its folder: \"{}\"", path, given);
        if (!names.emplace(*entry).second) return fail("{} holds \"{}\" twice", path, *entry);
        total += info.uncompressed_size;
        if (total > limits.totalBytes || reader.m_entries.size() >= limits.entries) {
            return fail("{} unpacks to more than {} bytes in {} entries", path, limits.totalBytes, limits.entries);
        }
        unz64_file_pos position{};
        unzGetFilePos64(reader.m_archive->handle, &position);
        reader.m_archive->positions.push_back(position);
        reader.m_entries.push_back({*entry, info.uncompressed_size});
    }
    return reader;
}

Result<std::string> ZipReader::read(std::string_view name) const {
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    if (found == m_entries.end()) return fail("{} holds no \"{}\"", m_archive->path, name);
    return read(static_cast<std::size_t>(found - m_entries.begin()));
}

Result<std::string> ZipReader::read(std::size_t index) const {
    const Entry& entry = m_entries[index];
    unzFile handle = m_archive->handle;
    const auto damaged = [&](std::string_view why) {
        return fail("cannot unpack \"{}\" from {}: {}", entry.name, m_archive->path, why);
    };
    if (unzGoToFilePos64(handle, &m_archive->positions[index]) != UNZ_OK || unzOpenCurrentFile(handle) != UNZ_OK) {
        return damaged("the archive is damaged");
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(entry.size));
    char chunk[kReadChunk];
    int got = 0;
    // A size that the list understates must not pass the limit unnoticed: read no further than it says, and one more.
    while ((got = unzReadCurrentFile(handle, chunk, sizeof chunk)) > 0) {
        bytes.append(chunk, static_cast<std::size_t>(got));
        if (bytes.size() > entry.size) {
            unzCloseCurrentFile(handle);
            return damaged("it is longer than the archive says");
        }
    }
    const int closed = unzCloseCurrentFile(handle);
    if (got < 0 || closed == UNZ_CRCERROR || closed != UNZ_OK) return damaged("the archive is damaged");
    if (bytes.size() != entry.size) return damaged("it is shorter than the archive says");
    return bytes;
}

Status ZipReader::extractTo(const std::string& folder) const {
    const fs::path target = fs::path(folder).lexically_normal();
    // Beside the target under names that begin with ".", which a caller keeps for these.
    const fs::path part = target.parent_path() / ("." + target.filename().string() + ".part");
    const fs::path old = target.parent_path() / ("." + target.filename().string() + ".old");
    std::error_code error;
    fs::remove_all(part, error);
    if (const Status made = file::makePrivateFolder(part.string()); !made) return made;

    const auto abandon = [&](std::string reason) -> Status {
        std::error_code ignored;
        fs::remove_all(part, ignored);
        return fail("{}", reason);
    };
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const fs::path place = part / m_entries[i].name;
        const fs::path holder = m_entries[i].isFolder() ? place : place.parent_path();
        if (const Status made = file::makePrivateFolder(holder.lexically_normal().string()); !made) {
            return abandon(made.error());
        }
        if (m_entries[i].isFolder()) continue;
        const Result<std::string> bytes = read(i);
        if (!bytes) return abandon(bytes.error());
        if (const Status written = file::writeNew(place.string(), *bytes); !written) return abandon(written.error());
    }

    fs::remove_all(old, error);
    const auto stands = [](const fs::path& path) {
        std::error_code ignored;
        return fs::symlink_status(path, ignored);
    };
    // Where the system can, the two folders trade places in one step, so that a process that dies here leaves the
    // old one or the new one, never none. The one left beside is removed by the next unpacking.
    if (fs::is_directory(stands(target)) &&
        renameat2(AT_FDCWD, part.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
        fs::remove_all(part, error);
        return {};
    }
    // Whatever else stands at the name, a link included, is put aside and removed, never followed.
    error.clear();
    if (fs::exists(stands(target))) fs::rename(target, old, error);
    if (!error) fs::rename(part, target, error);
    if (error) {
        const std::string why = error.message();
        std::error_code ignored;
        if (!fs::exists(stands(target)) && fs::exists(stands(old))) {
            fs::rename(old, target, ignored);
        }
        return abandon(fmt::format("cannot put {} in place: {}", folder, why));
    }
    fs::remove_all(old, error);
    return {};
}

}  // namespace engine
