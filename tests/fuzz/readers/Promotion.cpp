#include <algorithm>

#include "base/Random.h"
#include "fuzz/readers/Readers.h"
#include "promo/rules/Config.h"
#include "promo/rules/Names.h"
#include "promo/rules/Packs.h"
#include "promo/rules/ShowList.h"
#include "promo/rules/Xxtea.h"

namespace fuzz {

bool readPromotion(std::string_view input) {
    using namespace promo;
    // What a bad key or damaged bytes give is nothing, never a partial text.
    const std::string sealed = xxtea_encrypt(input, "qzrvtpwnk@62!");
    require(xxtea_decrypt(sealed, "qzrvtpwnk@62!") == input, "deciphering gives back what was enciphered");
    (void)xxtea_decrypt(input, "qzrvtpwnk@62!");
    (void)readRotation(input);

    const std::string text(input);
    const auto packs = packsToFetch(std::nullopt, text);
    if (packs) {
        for (const PackFetch& pack : *packs) require(isPlainFileName(pack.name), "a pack's name stays in its folder");
    }
    (void)packsToFetch(R"({"data": [{"name": "a", "version": 1, "awaysShow": 0}]})", text);

    BaseConfig base;
    auto config = Config::load(text, base);
    if (!config) return false;
    Random random(7);
    ShowPlan plan;
    plan.showNumber = std::min(base.showNumber, 50);
    plan = GenRandShow(*config, plan, [](const std::string& package) { return package.size() % 2 == 1; }, random,
                       {.always = readRotation(input), .loop = 3});
    if (!plan.ok) return true;
    require(plan.curIndex == 0 || plan.curIndex < static_cast<int>(plan.showList.size()),
            "the presented game lies in the list");
    for (const int game : plan.showList) require(game >= 0 && game < config->gameCount(), "listed games exist");
    const GameFilesResult files = LoadGameFiles(*config, plan.showList, "/data/");
    if (files.ok) require(files.files.anim.size() == plan.showList.size(), "one entry per listed game");
    return true;
}

}  // namespace fuzz
