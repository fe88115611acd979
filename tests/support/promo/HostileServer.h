#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace promo_support {

/// The ways a promotion server can turn on the game. Each offers games A and B as `Server` does, but for one thing.
enum class Attack {
    Silent,        ///< Takes every request and never answers.
    Trickle,       ///< Sends one byte a second.
    Huge,          ///< Bodies of 500 MB, made as they go, with and without their length.
    BadJson,       ///< A configuration that is no JSON.
    DeepJson,      ///< A configuration of arrays nested as deep as its largest size allows.
    Redirect,      ///< Every answer sends the game to another address of this machine.
    ZipBomb,       ///< A's pack unpacks to far more than a pack may hold.
    LyingZip,      ///< A's pack holds more than its list says.
    ManyEntries,   ///< A's pack has 2,105 entries.
    Climbing,      ///< A's pack has an entry that climbs out of its folder.
    PlayersNames,  ///< Whole games named after the player's files: the save, its mirror, the settings, the stand-in.
    ManyGames,     ///< 1,500 games, each with its pack.
    HeavyPacks,    ///< Six packs of 30 MB, together more than one update may fetch.
};

inline constexpr std::array kAttacks = {
    Attack::Silent,       Attack::Trickle,   Attack::Huge,       Attack::BadJson,     Attack::DeepJson,
    Attack::Redirect,     Attack::ZipBomb,   Attack::LyingZip,   Attack::ManyEntries, Attack::Climbing,
    Attack::PlayersNames, Attack::ManyGames, Attack::HeavyPacks,
};

std::string_view nameOf(Attack attack);

/// Serves one attack on a free port of 127.0.0.1, and nowhere else. It answers a bounded number of requests and lives
/// a bounded time, then stops by itself, so that a run that forgets it or dies leaves nothing listening for long.
class HostileServer {
public:
    struct Bounds {
        int requests = 2000;
        float seconds = 120;
    };

    explicit HostileServer(Attack attack, Bounds bounds);
    explicit HostileServer(Attack attack) : HostileServer(attack, Bounds{}) {}
    ~HostileServer();

    /// The address of its "pushad/".
    std::string url() const;
    /// Requests so far, and the most that it held at one time.
    int requests() const;
    int mostAtOnce() const;
    /// Whether it has reached its bounds and stopped.
    bool stopped() const;

private:
    struct Serving;
    std::unique_ptr<Serving> m_serving;
};

}  // namespace promo_support
