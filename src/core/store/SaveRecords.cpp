#include "core/store/SaveRecords.h"

#include <bit>

namespace core {
namespace {

constexpr std::string_view kKeyValueSplit = "#";
constexpr std::string_view kDataSplit = "\r\n";

/// Each block is enciphered on its own, so a changed byte spoils only its block and spares the end marker.
/// That block deciphers to noise, which is all but never well-formed UTF-8.
bool isGarbled(std::string_view text) {
    int awaitedContinuations = 0;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        const bool continues = leadingOnes == 1;
        if (leadingOnes > 4 || continues != (awaitedContinuations > 0)) return true;
        if (leadingOnes > 0) awaitedContinuations = continues ? awaitedContinuations - 1 : leadingOnes - 1;
    }
    return false;
}

}  // namespace

ParsedSave parseRecords(std::string_view text) {
    ParsedSave save;
    for (std::size_t start = 0, split; (split = text.find(kKeyValueSplit, start)) != text.npos;) {
        const std::size_t value = split + kKeyValueSplit.size();
        const std::size_t end = text.find(kDataSplit, value);
        if (end == text.npos) {
            save.cutRecord = start;
            break;
        }
        save.entries.emplace(text.substr(start, split - start), text.substr(value, end - value));
        start = end + kDataSplit.size();
    }
    const auto marker = save.entries.find(kEndMarker);
    save.whole = marker != save.entries.end() && marker->second == kEndMarker &&
                 !isGarbled(text.substr(0, text.rfind(kDataSplit)));
    return save;
}

std::string writeRecords(const SaveEntries& entries) {
    std::string text;
    for (const auto& [key, value] : entries) text.append(key).append(kKeyValueSplit).append(value).append(kDataSplit);
    return text;
}

bool fitsInRecord(std::string_view key, std::string_view value) {
    return key != kEndMarker && key.find(kKeyValueSplit) == key.npos && key.find(kDataSplit) == key.npos &&
           value.find(kDataSplit) == value.npos && !isGarbled(writeRecords({{std::string(key), std::string(value)}}));
}

}  // namespace core
