/*
 * Stores definitions under their kind and name, and passes a lookup that fails here on to the
 * outer library.
 */
#include "assetc/layout/Library.h"

namespace assetc {

void Library::add(const Value& file) {
    for (const std::string kind : {"component", "motion"}) {
        for (const Value::Entry& entry : file[kind + "s"].entries()) {
            const auto [earlier, isFirst] = m_definitions.emplace(std::pair(kind, entry.key.text()), entry);
            // The first definition stays in place. Only this library is checked, so a file may
            // reuse a name of the outer one, and `find` then prefers the file's.
            if (isFirst) continue;
            throw Fault(entry.key.where(), "the {} '{}' is already defined at {}", kind, entry.key.text(),
                        earlier->second.key.where().text());
        }
    }
}

const Value& Library::find(const std::string& kind, const Value& name) const {
    const auto found = m_definitions.find({kind, name.text()});
    if (found != m_definitions.end()) return found->second.value;
    if (!m_outer) throw Fault(name.where(), "unknown {} '{}'", kind, name.text());
    return m_outer->find(kind, name);
}

}  // namespace assetc
