/*
 * Keeps a second copy of the save's entries in the settings, together with marks for "saved" and
 * "deleted". A separate list of keys records which settings belong to the copy, and set, replace
 * and entries all depend on it being complete.
 */
#include "core/store/SaveMirror.h"

#include "base/FileIO.h"
#include "base/Log.h"
#include "core/store/Keys.h"
#include "core/util/CommUtils.h"
#include "engine/files/Settings.h"

namespace core {
namespace {

constexpr std::string_view kSavedMarker = "aaaa";
constexpr std::string_view kDeletedFlag = "deleteProgress";
/// The mirrored keys, each followed by "#", which no key can hold.
constexpr std::string_view kKeyList = "mirroredKeys";

bool staysOut(std::string_view name) {
    // The identity values are personal and stay out of the settings. The other names are reserved,
    // and an entry using one could overwrite a mark or the key list.
    return name == key::kIdentityNumber.name || name == key::kIdentityChecked.name || name == kEndMarker ||
           name == kSavedMarker || name == kDeletedFlag || name == kKeyList;
}

}  // namespace

void SaveMirror::set(std::string_view key, std::string_view value) {
    if (staysOut(key)) return;
    // A key is listed only while it has no value, so it is listed once: "ui_coins#" plus id_70
    // becomes "ui_coins#id_70#". The list is written before the value, because a value stored
    // without its listing would never be listed by a later set.
    if (!m_settings->get(key)) m_settings->set(kKeyList, m_settings->get(kKeyList).value_or("").append(key) + '#');
    m_settings->set(key, value);
}

void SaveMirror::replace(const SaveEntries& entries) {
    // The loop runs over a copy, so erasing settings inside it does not disturb it.
    for (const auto& [key, value] : this->entries()) {
        if (!entries.contains(key)) m_settings->erase(key);
    }
    std::string keyList;
    for (const auto& [key, value] : entries) {
        if (staysOut(key)) continue;
        m_settings->set(key, value);
        keyList += key + '#';
    }
    m_settings->set(kKeyList, keyList);
}

SaveEntries SaveMirror::entries() const {
    SaveEntries entries;
    for (const std::string& key : CommUtils::split(m_settings->get(kKeyList).value_or(""), "#")) {
        const std::optional<std::string> value = m_settings->get(key);
        // Skips listed keys that have no value or do not fit in a record.
        if (value && fitsInRecord(key, *value)) entries.emplace(key, *value);
    }
    return entries;
}

bool SaveMirror::hasSaved() const {
    return m_settings->get(kSavedMarker) == kSavedMarker;
}

bool SaveMirror::wasDeleted() const {
    return m_settings->getBool(kDeletedFlag, false);
}

void SaveMirror::markSaved() {
    m_settings->set(kSavedMarker, kSavedMarker);
    // A new save cancels an earlier deletion. The reverse does not hold: markDeleted leaves the
    // saved mark, so hasSaved and wasDeleted can both be true.
    m_settings->erase(kDeletedFlag);
}

void SaveMirror::markDeleted() {
    m_settings->setBool(kDeletedFlag, true);
    if (const Status removed = file::remove(m_settings->path() + ".bad"); !removed) Log::warning("{}", removed.error());
}

void SaveMirror::flush() {
    if (const Status flushed = m_settings->flush(); !flushed) Log::warning("{}", flushed.error());
}

}  // namespace core
