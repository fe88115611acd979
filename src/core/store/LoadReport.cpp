/*
 * Turns each kind of load failure into one analytics event whose name carries the details. The
 * prefix chosen by startUp or reload goes in front, which keeps the two sources apart. Quoted
 * pieces of the save are short and have the identity number masked.
 */
#include "core/store/LoadReport.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/services/PlatformServices.h"
#include "core/store/Keys.h"

namespace core {
namespace {

constexpr std::size_t kQuotedValueLength = 20;
constexpr std::size_t kQuotedTailLength = 30;

/// Events quote pieces of the text, and the identity number must not leave the device with them.
std::string withoutIdentity(std::string_view original) {
    std::string text(original);
    const std::string head = fmt::format("{}#", key::kIdentityNumber.name);
    if (const std::size_t record = text.find(head); record != text.npos) {
        // Masks character by character up to the line end, or to the end of the text if there is
        // none. The length stays the same, so positions found in the original still fit.
        for (std::size_t i = record + head.size(); i < text.size() && text[i] != '\r'; ++i) text[i] = '*';
    }
    return text;
}

}  // namespace

void LoadReport::missing(int playerLevel) const {
    send(fmt::format("filenotexist_1:lv{}", playerLevel));
}

void LoadReport::rootChecks() const {
    PlatformServices& platform = platformServices();
    send(fmt::format("filenotexist_1:root{}{}", platform.myIsRootSystem(), platform.myIsDeviceRooted()));
}

void LoadReport::unreadable() const {
    send("filereaderror");
}

void LoadReport::cutRecord(std::string_view text, std::size_t start) const {
    // Without a "#" the split is npos, and adding 1 wraps to 0: the event then says pos0, the key
    // is the rest of the text and the value is quoted from the text's beginning.
    const std::size_t split = text.find('#', start);
    send(fmt::format("len{}_pos{}_key{}_val{}", text.size(), split + 1, text.substr(start, split - start),
                     withoutIdentity(text).substr(split + 1, kQuotedValueLength)));
}

void LoadReport::damaged(std::string_view text) const {
    // The min keeps the subtraction from wrapping for short texts: 100 bytes give a tail from 70,
    // 12 bytes give one from 0. Masking comes before the cut, since the tail may start inside the
    // number, after its key.
    const std::size_t tail = text.size() - std::min(text.size(), kQuotedTailLength);
    send(fmt::format("filedataerror:len{}_last30val{}", text.size(), withoutIdentity(text).substr(tail)));
}

void LoadReport::send(const std::string& event) const {
    platformServices().myGameAnalyticsEvent(m_prefix + event);
}

}  // namespace core
