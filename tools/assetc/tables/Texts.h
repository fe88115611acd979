#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "assetc/pipeline/Job.h"
#include "assetc/source/SourceFile.h"
#include "assetc/source/Value.h"

namespace assetc {

/// In the order of the text table's columns.
inline constexpr std::array<std::string_view, 11> kLanguages = {"en", "ja", "it", "fr", "es", "pt",
                                                                "cn", "hk", "de", "ko", "ru"};

/// Every area's texts in every language.
class Texts {
public:
    explicit Texts(const std::vector<SourceFile>& sources);

    /// The text with real line breaks. An unknown key or language is a fault.
    std::string find(const Value& key, std::string_view language) const;

    /// The merged table that the game reads.
    Job job() const;

private:
    std::map<std::string, std::vector<std::string>> m_texts;
};

}  // namespace assetc
