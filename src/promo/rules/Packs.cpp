#include "promo/rules/Packs.h"

#include <algorithm>

#include <fmt/format.h>

#include "promo/rules/Config.h"

namespace promo {
namespace {

Status checkData(const Config& config) {
    if (!config.hasData()) return fail("--unitypushad-- data error");
    if (config.gameCount() == 0) return fail("--unitypushad-- config data error, data is not array");
    return {};
}

void add(std::vector<PackFetch>& packs, std::string name, int version) {
    const bool listed =
        std::any_of(packs.begin(), packs.end(), [&](const PackFetch& pack) { return pack.name == name; });
    if (!listed) packs.push_back({std::move(name), version});
}

/// Every game of a first start.
Result<std::vector<PackFetch>> everyPack(const Config& fresh) {
    std::vector<PackFetch> packs;
    for (int i = 0; i < fresh.gameCount(); ++i) {
        const auto name = fresh.GetCfgDataString(i, "name");
        const auto version = fresh.GetCfgDataInt(i, "version");
        if (!name || !version) return fail("--unitypushad-- data error");
        const auto always = fresh.GetCfgDataInt(i, "awaysShow");
        if (!always || *always >= 0) add(packs, *name, *version);
    }
    return packs;
}

}  // namespace

Result<std::vector<PackFetch>> packsToFetch(const std::optional<std::string>& kept, std::string_view fresh) {
    if (kept && *kept == fresh) return std::vector<PackFetch>{};
    const auto now = Config::parseDocument(fresh);
    if (!now) return fail("--unitypushad-- config json parse failed: {}", now.error());
    if (const Status data = checkData(*now); !data) return data.failure();
    // A kept one that is damaged counts as none: everything is fetched, and the update replaces it.
    if (!kept) return everyPack(*now);
    const auto before = Config::parseDocument(*kept);
    if (!before || !checkData(*before)) return everyPack(*now);

    std::vector<PackFetch> packs;
    for (int i = 0; i < now->gameCount(); ++i) {
        const auto name = now->GetCfgDataString(i, "name");
        if (!name) return fail("--unitypushad-- data error");
        std::optional<int> keptVersion;
        for (int j = 0; j < before->gameCount() && !keptVersion; ++j) {
            const auto keptName = before->GetCfgDataString(j, "name");
            if (!keptName) return everyPack(*now);
            if (*keptName != *name) continue;
            const auto version = before->GetCfgDataInt(j, "version");
            if (!version) return everyPack(*now);
            keptVersion = *version;
        }
        const auto version = now->GetCfgDataInt(i, "version");
        const auto always = now->GetCfgDataInt(i, "awaysShow");
        if (!version || !always) return fail("--unitypushad-- data error");
        if (*always >= 0 && keptVersion != *version) add(packs, *name, *version);
    }
    return packs;
}

std::set<std::string> namedGames(std::string_view text) {
    std::set<std::string> names;
    const auto config = Config::parseDocument(text);
    if (!config) return names;
    for (int i = 0; i < config->gameCount(); ++i) {
        if (const auto name = config->GetCfgDataString(i, "name")) names.insert(*name);
    }
    return names;
}

std::string withFinalSlash(std::string_view base) {
    std::string address(base);
    if (!address.empty() && address.back() != '/') address += '/';
    return address;
}

std::string packAddress(std::string_view base, std::string_view name, int version) {
    std::string address = fmt::format("{}{}_v{}.zip", withFinalSlash(base), name, version);
    std::replace(address.begin(), address.end(), ' ', '_');
    return address;
}

}  // namespace promo
