#include "engine/files/Settings.h"

#include <memory>

#include "base/FileIO.h"
#include "base/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

// The file has one "key=value" line for each entry. These characters are written as a backslash and a letter.
constexpr std::string_view kSpecial = "\\\n\r=";
constexpr std::string_view kLetters = "\\nre";

void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        const std::size_t special = kSpecial.find(c);
        if (special != kSpecial.npos) out += '\\';
        out += special == kSpecial.npos ? c : kLetters[special];
    }
}

std::optional<std::string> unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        const std::size_t letter = ++i < text.size() ? kLetters.find(text[i]) : kLetters.npos;
        if (letter == kLetters.npos) return std::nullopt;
        out += kSpecial[letter];
    }
    return out;
}

/// Reads every sound line. Returns whether all were. A line ends in LF, or in CR LF as an editor may leave it: a CR
/// of the file's own is always written escaped. A last line without its end was cut short.
bool parse(std::string_view text, std::map<std::string, std::string, std::less<>>& values) {
    bool sound = true;
    for (std::size_t end; (end = text.find('\n')) != text.npos; text.remove_prefix(end + 1)) {
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        const auto key = unescaped(line.substr(0, equals));
        const auto value = equals == line.npos ? std::nullopt : unescaped(line.substr(equals + 1));
        if (key && value) {
            values.emplace(*key, *value);
        } else {
            sound = false;
        }
    }
    return sound && text.empty();
}

}  // namespace

std::shared_ptr<Settings> Settings::held() {
    // Never destroyed: the last save may flush while statics are. One made for a folder opened before lives on while
    // whoever took it then, such as the store, still holds it.
    static auto& mutex = *new std::mutex;
    static auto& current = *new std::shared_ptr<Settings>;
    const std::lock_guard lock(mutex);
    const std::string path = files::writablePath("preferences.txt");
    if (!current || current->path() != path) current = std::make_shared<Settings>(path);
    return current;
}

Settings& Settings::shared() {
    return *held();
}

Settings::Settings(std::string path) : m_path(std::move(path)) {
    reload();
}

void Settings::reload() {
    const std::scoped_lock lock(m_fileMutex, m_mutex);
    m_values.clear();
    m_changed = false;
    if (!file::exists(m_path)) return;
    const Result<std::string> text = file::read(m_path);
    if (text && parse(*text, m_values)) return;

    Log::warning("{}", text ? m_path + " is damaged" : text.error());
    m_changed = true;
    const std::string aside = m_path + ".bad";
    const Status kept = text ? file::replace(aside, *text, file::Sync::No) : file::rename(m_path, aside);
    if (!kept) Log::warning("{}", kept.error());
}

std::optional<std::string> Settings::get(std::string_view key) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::nullopt : std::optional(found->second);
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    const auto value = get(key);
    return value ? *value == "true" : fallback;
}

std::vector<std::string> Settings::keys() const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_values) keys.push_back(key);
    return keys;
}

void Settings::set(std::string_view key, std::string_view value) {
    const std::lock_guard lock(m_mutex);
    const auto [entry, added] = m_values.try_emplace(std::string(key));
    m_changed = m_changed || added || entry->second != value;
    entry->second = value;
}

void Settings::erase(std::string_view key) {
    const std::lock_guard lock(m_mutex);
    if (m_values.erase(std::string(key)) > 0) m_changed = true;
}

Status Settings::flush() {
    const std::lock_guard fileLock(m_fileMutex);
    std::unique_lock lock(m_mutex);
    if (!std::exchange(m_changed, false)) return {};
    std::string text;
    for (const auto& [key, value] : m_values) {
        appendEscaped(text, key);
        text += '=';
        appendEscaped(text, value);
        text += '\n';
    }
    lock.unlock();

    Status written = file::replace(m_path, text);
    lock.lock();
    if (!written) m_changed = true;
    return written;
}

}  // namespace engine
