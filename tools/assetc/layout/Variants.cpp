/*
 * Expands a file's variants into names, by language where a name asks for it, and visits each with
 * a fresh scope.
 */
#include "assetc/layout/Variants.h"

#include "assetc/tables/Csv.h"
#include "assetc/tables/Texts.h"

namespace assetc {

void forEachVariant(const Value& variants, const std::string& fallback, const Scope& outer,
                    const std::function<void(const std::string&, Scope&)>& visit) {
    constexpr std::string_view kAnyLanguage = "LANG";
    std::vector<Value::Entry> entries;
    if (variants.isMap()) {
        entries = variants.entries();
    } else {
        // Names in a list may use variables of the outer scope, while the keys of a map are taken
        // as written.
        for (const Value& name : outer.substitute(variants).items()) entries.push_back({name, {}});
    }
    if (entries.empty()) entries.push_back({{fallback, variants.where()}, {}});

    UniqueNames names;
    for (const auto& [pattern, variables] : entries) {
        const auto at = pattern.text().find(kAnyLanguage);
        for (const std::string_view language : kLanguages) {
            Scope scope(&outer);
            std::string name = pattern.text();
            if (at != name.npos) {
                name.replace(at, kAnyLanguage.size(), language);
                scope.set("lang", {std::string(language), pattern.where()});
            }
            // Comes after `lang` is set, so that an entry's variables can depend on the language.
            scope.let(variables);
            names.claim(name, pattern.where());
            visit(name, scope);
            // Without the placeholder the name would be the same for each language, so one visit
            // is enough.
            if (at == std::string::npos) break;
        }
    }
}

}  // namespace assetc
