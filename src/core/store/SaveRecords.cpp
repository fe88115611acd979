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
    int number = 1;
    for (std::size_t start = 0; start < text.size(); ++number) {
        const std::size_t end = text.find(kDataSplit, start);
        if (end == text.npos) {
            // What follows the last line end is the zeros of the last block, or a record cut short.
            if (text.find(kKeyValueSplit, start) != text.npos) save.cutRecord = start;
            break;
        }
        // A line without its "#" is left out alone, so that it cannot take the next key with it.
        const std::string_view line = text.substr(start, end - start);
        if (const std::size_t split = line.find(kKeyValueSplit); split != line.npos) {
            save.entries.emplace(line.substr(0, split), line.substr(split + kKeyValueSplit.size()));
        } else {
            save.brokenLines.push_back(number);
        }
        start = end + kDataSplit.size();
    }
    const auto marker = save.entries.find(kEndMarker);
    save.whole = marker != save.entries.end() && marker->second == kEndMarker && save.brokenLines.empty() &&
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
