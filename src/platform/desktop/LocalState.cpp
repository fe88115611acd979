/*
 * Keeps a sorted map of named numbers in memory and mirrors it in a small text file. The
 * constructor reads the file once; after that each set() rewrites it whole and get() never touches
 * the disk. A failed save is only logged, and the value in memory stays in force.
 */
#include "platform/desktop/LocalState.h"

#include <sstream>

#include "base/FileIO.h"
#include "base/Log.h"

namespace platform::desktop {
namespace {

// Written last, so a file that was cut short lacks it and parse() turns it down.
constexpr char kEndMark[] = "end";

void warnOnFailure(const Status& status) {
    if (!status) Log::warning("The stand-in's state is not saved: {}", status.error());
}

}  // namespace

LocalState::LocalState(std::string path) : m_path(std::move(path)) {
    if (m_path.empty() || !file::exists(m_path)) return;
    if (const auto text = file::read(m_path); text && parse(*text)) return;
    // parse() fills the map as it reads, so a file that breaks off halfway has left some entries
    // behind.
    m_values.clear();
    Log::warning("{} is damaged and is set aside", m_path);
    // Moving the file away keeps its content from being overwritten by the next write().
    warnOnFailure(file::rename(m_path, m_path + ".damaged"));
}

std::int64_t LocalState::get(const std::string& name) const {
    const auto found = m_values.find(name);
    return found != m_values.end() ? found->second : 0;
}

void LocalState::set(const std::string& name, std::int64_t value) {
    m_values[name] = value;
    write();
}

void LocalState::set(const std::map<std::string, std::int64_t>& values) {
    for (const auto& [name, value] : values) {
        if (value == 0) {
            // get() answers 0 for a missing name, so removing the entry reads the same as storing
            // 0 and keeps withPrefix() from listing it.
            m_values.erase(name);
        } else {
            m_values[name] = value;
        }
    }
    write();
}

std::map<std::string, std::int64_t> LocalState::withPrefix(const std::string& prefix) const {
    std::map<std::string, std::int64_t> found;
    // The map is sorted, so names with the same prefix lie side by side and the first one without
    // it ends the search.
    for (auto entry = m_values.lower_bound(prefix); entry != m_values.end() && entry->first.starts_with(prefix);
         ++entry) {
        found.insert(*entry);
    }
    return found;
}

void LocalState::write() {
    if (m_path.empty()) return;
    std::string text;
    for (const auto& [key, number] : m_values) text += fmt::format("{} {}\n", key, number);
    // With orders at 3 the file reads "orders 3", then "end". An empty map still writes the mark,
    // which parse() accepts.
    warnOnFailure(file::replace(m_path, text + kEndMark + "\n"));
}

void LocalState::clear() {
    m_values.clear();
    if (!m_path.empty()) warnOnFailure(file::remove(m_path));
}

bool LocalState::parse(const std::string& text) {
    std::istringstream words(text);
    std::string name;
    while (words >> name) {
        if (name == kEndMark) return true;
        if (!(words >> m_values[name])) return false;
    }
    return false;
}

}  // namespace platform::desktop
