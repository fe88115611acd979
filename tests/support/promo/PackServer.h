#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// A promotion server on the loopback and the packs it offers, made the way the real one makes them.
namespace promo_support {

/// The key that the module uses by default.
inline const std::string kKey = "qzrvtpwnk@62!";

/// A zip archive of the files, by name.
std::string zipOf(const std::map<std::string, std::string>& files);

/// A one-picture skeleton with its sheet and page, as a pack holds them under `stem`.
std::map<std::string, std::string> animation(const std::string& stem);

/// The files of a whole pack for a game of that name: its animation, a small one, pictures, a page and a play picture.
std::map<std::string, std::string> pack(const std::string& name);

/// A configuration entry for a game whose pack is `pack(name)`.
std::string game(const std::string& name, int version, int always = 0, const std::string& playable = "page/index.html",
                 const std::string& video = "");

/// A whole configuration of those games.
std::string config(const std::vector<std::string>& games, int showNumber = 3);

/// Serves "pushad/" on a free loopback port for as long as it lives.
class Server {
public:
    Server();
    ~Server();

    /// The address of "pushad/".
    std::string url() const;

    /// Offers `plain` enciphered under the name.
    void put(const std::string& name, const std::string& plain);
    void putConfig(const std::string& text) { put("config.json", text); }
    void putPack(const std::string& name, int version, const std::map<std::string, std::string>& files);

    /// What was asked for since the last call.
    std::vector<std::string> asked();

private:
    struct Serving;
    std::unique_ptr<Serving> m_serving;
};

}  // namespace promo_support
