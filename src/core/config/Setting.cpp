/*
 * Resolves a setting each time it is asked for: environment variable first, then override, then
 * file value, then the declared default. One registry behind a mutex holds the overrides, the
 * file's values and the origins already complained about. loadSettingsFile parses before it locks
 * and then replaces the file's values as a whole, so a reload or an override shows at the next
 * `get`. Each `get` checks the text it finds and falls back to the default when it does not fit.
 */
#include "core/config/Setting.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "base/FileIO.h"
#include "base/Log.h"
#include "base/Printable.h"

namespace core {
namespace {

// Besides serving the log, `origin` is the key in reportedOrigins. It is a variable's name,
// "path:line" or "option name".
struct Value {
    std::string text;
    std::string origin;  ///< Where it was given, for the log.
};

// `mutex` guards all three containers. std::less<> lets the maps be searched by string_view
// without building a string.
struct Registry {
    std::mutex mutex;
    std::map<std::string, Value, std::less<>> overrides;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string> reportedOrigins;
};

Registry& registry() {
    // Never destroyed: the save thread may ask for the data key while statics are.
    static auto& instance = *new Registry;
    return instance;
}

/// Every setting's name, or for a family of them the part before the varying end.
constexpr std::string_view kNames[] = {"ads",
                                       "data_key",
                                       "identity_region",
                                       "identity.host",
                                       "identity.test_identity",
                                       "identity.test_name",
                                       "identity.test_number",
                                       "identity.token",
                                       "mail.privacy",
                                       "mail.support",
                                       "privacy.policy",
                                       "promotion.click_url",
                                       "promotion.impression_url",
                                       "promotion.key",
                                       "promotion.url",
                                       "social.invite_link",
                                       "social.message_account",
                                       "social.page_id",
                                       "social.photo_account",
                                       "store.id",
                                       "store.page",
                                       "web.site",
                                       "standin.banner_height",
                                       "standin.cents_per_ad",
                                       "standin.cloud_folder",
                                       "standin.country",
                                       "standin.installed",
                                       "standin.language",
                                       "standin.languages",
                                       "standin.memory_mb",
                                       "standin.news_text",
                                       "standin.news_version",
                                       "standin.notch",
                                       "standin.notifications",
                                       "standin.online",
                                       "standin.version_code",
                                       "standin.version_name",
                                       "standin.video_seconds"};
constexpr std::string_view kFamilies[] = {"ad_unit.", "leaderboard.", "remote.", "standin.price."};
/// `standin.<service>.fails` and `standin.<service>.silent`.
constexpr std::string_view kServices[] = {"store", "video", "interstitial", "banner", "consent", "privacy",
                                          "login", "cloud", "news",         "remote", "time"};

// "identity.test_name" becomes ZEPHYRNOOK_IDENTITY_TEST_NAME. Names that differ only in
// punctuation would share a variable. The characters are taken as unsigned because isalnum and
// toupper are undefined for negative values.
std::string variableName(std::string_view setting) {
    std::string name = "ZEPHYRNOOK_";
    for (const unsigned char c : setting) name += std::isalnum(c) ? static_cast<char>(std::toupper(c)) : '_';
    return name;
}

std::optional<Value> givenValue(std::string_view setting) {
    const std::string variable = variableName(setting);
    // A variable that is set but empty still counts as given and hides the other sources.
    if (const char* text = std::getenv(variable.c_str())) return Value{text, variable};

    const std::lock_guard lock(registry().mutex);
    // The order of this list is the precedence. The value is returned as a copy, since a reload
    // may replace the map once the lock is released.
    for (const auto* source : {&registry().overrides, &registry().values}) {
        if (const auto found = source->find(setting); found != source->end()) return found->second;
    }
    return std::nullopt;
}

void reportOnce(const Value& value, std::string_view setting, std::string_view expected) {
    const std::lock_guard lock(registry().mutex);
    // The origin decides, not the text: a second bad value for the same option stays unreported
    // until a settings file is loaded. The warning leaves the value itself out, as it may be a
    // key.
    if (!registry().reportedOrigins.insert(value.origin).second) return;
    Log::warning("{}: {} must be {}; using the default", value.origin, setting, expected);
}

std::string_view stripBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // For text of blanks alone the search gives npos, which `min` turns into the full size,
    // leaving nothing. On the next line npos + 1 wraps to 0, so the result is empty. Counting "\r"
    // as a blank admits files with Windows line ends.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::map<std::string, Value, std::less<>> parseSettings(std::string_view text, const std::string& path) {
    std::map<std::string, Value, std::less<>> values;
    for (int number = 1; !text.empty(); ++number) {
        // A last line without a line break ends at the end of the text; the second `min` keeps the
        // removal within bounds there.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = stripBlanks(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == '#') continue;

        const std::string origin = fmt::format("{}:{}", path, number);
        // Only the first "=" divides the line, so a value may contain more of them: "web.site =
        // a=b" gives "a=b".
        const std::size_t equals = line.find('=');
        if (equals == 0 || equals == line.npos) {
            Log::warning("{}: expected \"name = value\"", origin);
            continue;
        }
        const std::string name(stripBlanks(line.substr(0, equals)));
        if (!isKnownSetting(name)) {
            Log::warning("{}: there is no setting \"{}\"; the line is ignored", origin, printable(name));
            continue;
        }
        // Looked up before the assignment below, which would overwrite the earlier line's origin.
        const auto given = values.find(name);
        if (given != values.end()) {
            Log::warning("{}: \"{}\" is given again, after {}; this line is used", origin, printable(name),
                         given->second.origin);
        }
        // Nothing after the "=" is stored as an empty value, which differs from not giving the
        // setting: it hides the default.
        values[name] = {std::string(stripBlanks(line.substr(equals + 1))), origin};
    }
    return values;
}

}  // namespace

std::string TextSetting::get() const {
    const std::optional<Value> value = givenValue(name);
    if (!value) return std::string(fallback);
    // Counts bytes, not characters. A `length` of 0 accepts everything, including empty text.
    if (length != 0 && value->text.size() != length) {
        reportOnce(*value, name, fmt::format("{} bytes long", length));
        return std::string(fallback);
    }
    return value->text;
}

int NumberSetting::get() const {
    const std::optional<Value> value = givenValue(name);
    if (!value) return fallback;
    int number = 0;
    const char* end = value->text.data() + value->text.size();
    const auto parsed = std::from_chars(value->text.data(), end, number);
    // The parser must have used up the text: "12px" yields 12 but stops early, and is refused.
    const bool whole = parsed.ec == std::errc() && parsed.ptr == end;
    if (whole && number >= least && number <= most) return number;
    // A number too large for int leaves `number` at 0, so the sign in the text has to tell which
    // side it missed.
    const bool tooSmall = whole ? number < least : value->text.starts_with('-');
    if (!whole && parsed.ec != std::errc::result_out_of_range) {
        // Leaves an open upper limit out of the message when it does not matter. With `least` 0
        // and no upper limit, "-5" is told "at least 0", while "99999999999" is told the full
        // range.
        reportOnce(*value, name, "a whole number");
    } else if (tooSmall && most == std::numeric_limits<int>::max()) {
        reportOnce(*value, name, fmt::format("a whole number of at least {}", least));
    } else {
        reportOnce(*value, name, fmt::format("a whole number from {} to {}", least, most));
    }
    return fallback;
}

bool SwitchSetting::get() const {
    const std::optional<Value> value = givenValue(name);
    if (!value) return fallback;
    const std::string& text = value->text;
    // The comparison is exact, so "ON" or "True" is reported and gives the default.
    if (text == "on" || text == "true" || text == "yes" || text == "1") return true;
    if (text == "off" || text == "false" || text == "no" || text == "0") return false;
    reportOnce(*value, name, "on or off");
    return fallback;
}

bool isKnownSetting(std::string_view name) {
    if (std::ranges::find(kNames, name) != std::end(kNames)) return true;
    // A family's prefix alone is no setting: "remote." fails, "remote.x" passes.
    const auto startsIt = [name](std::string_view family) { return name.starts_with(family) && name != family; };
    if (std::ranges::any_of(kFamilies, startsIt)) return true;
    for (const std::string_view service : kServices) {
        for (const char* health : {".fails", ".silent"}) {
            // Both parts are needed: "standin.store.fails" is known, "standin.store" is not.
            if (name == fmt::format("standin.{}{}", service, health)) return true;
        }
    }
    return false;
}

void loadSettingsFile(const std::string& path) {
    // A missing file counts as an empty one and gives no warning. Like a file that cannot be read,
    // it still clears the values loaded earlier.
    const Result<std::string> text = file::exists(path) ? file::read(path) : std::string();
    if (!text) Log::warning("{}", text.error());
    auto values = parseSettings(text ? *text : "", path);

    const std::lock_guard lock(registry().mutex);
    registry().values = std::move(values);
    // Forgetting the reports lets a value that is still bad be logged again after a reload.
    // Overrides are kept.
    registry().reportedOrigins.clear();
}

void overrideSetting(std::string_view name, std::string_view value) {
    const std::lock_guard lock(registry().mutex);
    // A repeated override replaces the former one. The name is stored without asking
    // isKnownSetting.
    registry().overrides[std::string(name)] = {std::string(value), fmt::format("option {}", name)};
}

void clearOverriddenSettings() {
    const std::lock_guard lock(registry().mutex);
    // The file's values were kept apart, so they apply again at once.
    registry().overrides.clear();
}

}  // namespace core
