/*
 * Turns an enciphered table asset into typed rows: the file is read, deciphered, split into lines
 * and parsed into the fields that the caller points at. Every row lands in the same fields, so
 * onRow has to copy them before the next row overwrites them. Errors end in the log; the caller
 * gets no status, only fewer calls of onRow.
 */
#include "core/data/TableLoader.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/Log.h"
#include "base/Result.h"
#include "core/cipher/DataCipher.h"
#include "core/util/CommonUtil.h"
#include "engine/files/Files.h"

namespace {

constexpr std::size_t kCipherBlock = 16;
constexpr std::size_t kHeaderLines = 2;

Result<std::string> readText(std::string_view file) {
    const Result<std::string> bytes = engine::files::readAsset(file);
    if (!bytes) return bytes.failure();
    if (bytes->empty()) return fail("the file is empty");
    // The length must be a multiple of 16: 40 bytes would leave 8 over, so deciphering is not
    // tried.
    if (bytes->size() % kCipherBlock != 0) return fail("the file is cut short");
    return core::decipher(*bytes);
}

/// The cipher has no check value; control characters are what gives away a wrong key.
bool isGarbled(std::string_view line) {
    // The parameter is unsigned so that bytes from 0x80 up, as in UTF-8 text, do not compare as
    // negative and pass for control characters.
    return std::ranges::any_of(
        line, [](unsigned char c) { return c < ' ' && c != '\0' && c != '\t' && c != '\r' && c != '\n'; });
}

Status readRow(std::string_view line, std::span<const TableField> fields) {
    if (isGarbled(line)) return fail("the row is not text");
    std::vector<std::string> cells = CommonUtil::ParseFileString(line);
    // Surplus cells at the end of a row are ignored.
    if (cells.size() < fields.size()) return fail("{} cells where {} are needed", cells.size(), fields.size());

    for (std::size_t column = 0; column < fields.size(); ++column) {
        if (std::string* const* text = std::get_if<std::string*>(&fields[column])) {
            **text = std::move(cells[column]);
            continue;
        }
        const long long number = std::strtoll(cells[column].c_str(), nullptr, 10);
        // strtoll stops at its own limits on overflow, so a huge number fails here too. Fields
        // further left are overwritten by then, which does no harm: onRow is skipped and the next
        // good row sets them all.
        if (!std::in_range<int>(number)) return fail("the number in column {} is out of range", column);
        *std::get<int*>(fields[column]) = static_cast<int>(number);
    }
    return {};
}

}  // namespace

void readTableRows(std::string_view file, TablePresence presence, std::span<const TableField> fields,
                   const std::function<void()>& onRow) {
    if (presence == TablePresence::Optional && !engine::files::hasAsset(file)) {
        Log::info("{}: this build has no such table", file);
        return;
    }
    const Result<std::string> text = readText(file);
    if (!text) {
        Log::error("{}: {}", file, text.error());
        return;
    }

    const std::vector<std::string_view> lines = CommonUtil::SplitLines(*text);
    if (lines.size() < kHeaderLines) Log::error("{}: no header; the file is damaged or has another key", file);
    for (std::size_t index = kHeaderLines; index < lines.size(); ++index) {
        if (const Status row = readRow(lines[index], fields)) {
            onRow();
        } else {
            Log::error("{}:{}: {}", file, index + 1, row.error());
        }
    }
}
