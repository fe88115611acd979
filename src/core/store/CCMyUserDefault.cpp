/*
 * Stores a text enciphered in one file and replaces that file only after the new bytes have proved
 * readable. All saveFile overloads end in replace, which writes the temporary file, checks it and
 * renames it over the target. Loading keeps a missing file apart from an unreadable one, so that a
 * caller does not take a read error for a first start.
 */
#include "core/store/CCMyUserDefault.h"

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

#include "base/FileIO.h"
#include "base/Log.h"
#include "core/cipher/DataCipher.h"
#include "engine/files/Files.h"

namespace {

constexpr int kBlockSize = 16;

/// Not the same as "cannot be opened": a file that is there but out of reach must not pass for a first start.
bool isMissing(const std::string& path) {
    struct stat status {};
    // Other errors, such as a denied permission, count as present, so LoadFile goes on to the read
    // and reports its failure.
    return stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

/// Fails unless the file holds exactly these bytes.
Status verify(const std::string& path, std::string_view bytes) {
    const Result<std::string> found = file::read(path, bytes.size());
    if (!found) return found.failure();
    if (*found != bytes) return fail("{} does not read back the same", path);
    return {};
}

std::string_view bytesAt(const char* data, int length) {
    // A negative length becomes an empty view; cast directly, it would turn into a huge size.
    return {data, static_cast<std::size_t>(std::max(length, 0))};
}

}  // namespace

CCMyUserDefault::CCMyUserDefault() {
    initSaveFilePath();
}

CCMyUserDefault::CCMyUserDefault(const char* name) {
    initSaveFilePath(name);
}

void CCMyUserDefault::initSaveFilePath() {
    if (!m_savePath.empty()) return;
    m_savePath = engine::files::writablePath(core::kSaveFileName);
    m_temporaryPath = engine::files::writablePath(core::kTemporarySaveFileName);
}

void CCMyUserDefault::initSaveFilePath(const char* name) {
    if (!m_savePath.empty()) return;
    m_savePath = engine::files::writablePath(name);
    // Objects built with a name share this temporary file, so their saves must not overlap.
    m_temporaryPath = engine::files::writablePath("xxxtmp");
}

bool CCMyUserDefault::saveFile(std::string_view text) const {
    return replace(m_savePath, text);
}

bool CCMyUserDefault::saveFile(const char* data, int length) const {
    return replace(m_savePath, bytesAt(data, length));
}

bool CCMyUserDefault::saveFile(const char* data, int length, const std::string& path) const {
    return replace(path, bytesAt(data, length));
}

bool CCMyUserDefault::replace(const std::string& path, std::string_view text) const {
    const std::string bytes = core::encipher(text);
    Status status = file::writeNew(m_temporaryPath, bytes, file::Sync::Yes);
    // Each step runs only if the one before succeeded. Checking before the rename keeps the old
    // file in place when the new bytes are wrong.
    if (status) status = verify(m_temporaryPath, bytes);
    if (status) status = file::rename(m_temporaryPath, path);
    if (!status) Log::warning("saving failed: {}", status.error());
    return static_cast<bool>(status);
}

bool CCMyUserDefault::LoadFile(std::string& out) const {
    return LoadFile(out, m_savePath);
}

bool CCMyUserDefault::LoadFile(std::string& out, const std::string& path) const {
    if (isMissing(path)) return true;
    const Result<std::string> bytes = file::read(path, core::kLargestSave);
    // Reads the file a second time and compares, so bytes that differ between two reads are
    // rejected before deciphering.
    const Status status = bytes ? verify(path, *bytes) : bytes.failure();
    if (!status) {
        Log::warning("loading failed: {}", status.error());
        return false;
    }
    out = core::decipher(*bytes);
    return true;
}

bool CCMyUserDefault::LoadFile(char* buffer, int length, const std::string& path) const {
    std::string text;
    // Missing is tested here because the other overload answers true for it, which would pass off
    // a buffer of zeros as a loaded text.
    if (isMissing(path) || !LoadFile(text, path)) return false;
    // Cuts or zero-fills to exactly the length asked for: a 16-byte text read with length 20 ends
    // in four zeros. The buffer must hold that many bytes, and no terminator is added.
    text.resize(std::max(length, 0));
    std::ranges::copy(text, buffer);
    return true;
}

void CCMyUserDefault::encrypt(const char* in, char* out, int n) {
    // A partial block would be padded and come out longer than n, past the end of a buffer of n
    // bytes.
    if (n % kBlockSize == 0) std::ranges::copy(core::encipher(bytesAt(in, n)), out);
}

void CCMyUserDefault::decrypt(const char* in, char* out, int n) {
    if (n % kBlockSize == 0) std::ranges::copy(core::decipher(bytesAt(in, n)), out);
}
