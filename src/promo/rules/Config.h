#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace promo {

/// The module's switches from "baseConfig".
struct BaseConfig {
    /// How many games one show list holds; 0 or less shows nothing.
    int showNumber = 0;
    bool openSmall = false;
    bool openFullScreen = false;
};

/// One read of a game's entry. A failure with an empty reason is a plain "not there"; any other reason is worth a
/// detailed log line.
template <class T>
using Read = Result<T>;

/// The promotion configuration: "baseConfig" and one entry of "data" for each promoted game, in the server's order.
class Config {
public:
    /// The largest configuration text that is read at all.
    static constexpr std::size_t kMaxBytes = 1 << 20;
    /// The most games that one configuration may offer; one with more is refused whole.
    static constexpr unsigned kMostGames = 20;

    Config();
    Config(Config&&) noexcept;
    Config& operator=(Config&&) noexcept;
    ~Config();

    /// Parses `text` as a document whose "data" may be read, whatever else it holds. Fails when it is no JSON
    /// object, is too large, offers more than `kMostGames` games, names a game with no game name (`isGameName`) or
    /// names a file that would leave its game's folder.
    static Result<Config> parseDocument(std::string_view text);

    /// Parses the configuration in force and reads its switches into `base` as far as they go: a document without
    /// "data" still sets them and then fails. The reason is the message for the log.
    static Result<Config> load(std::string_view text, BaseConfig& base);

    /// Whether the document has "data" at all.
    bool hasData() const;
    /// The number of entries in "data", 0 when it is no array.
    int gameCount() const;

    Read<int> GetCfgDataInt(int index, std::string_view key) const;
    Read<std::string> GetCfgDataString(int index, std::string_view key) const;
    Read<float> GetCfgDataFloat(int index, std::string_view key) const;

    /// Takes out, for good, every game whose "awaysShow" is negative, so that all later indices count without them.
    void removeNeverShown();

private:
    struct Document;
    std::unique_ptr<Document> m_document;
};

}  // namespace promo
