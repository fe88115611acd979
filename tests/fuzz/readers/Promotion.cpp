/*
 * Checks the promotion code in two halves: its texts and its archives. The first deciphers, reads
 * the packs to fetch, loads a configuration and carries it through a show plan to the files of the
 * planned games. The second unpacks an archive over a folder with old content, then walks the disk
 * to see that the result is all or nothing. Both return whether the input was accepted, while
 * require guards what holds for any input.
 */
#include <algorithm>
#include <filesystem>
#include <set>

#include "base/FileIO.h"
#include "base/Random.h"
#include "engine/files/Files.h"
#include "engine/files/Zip.h"
#include "fuzz/readers/Readers.h"
#include "promo/Update.h"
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
        // Where the pack and its download would land: one entry of their own folders, never one of the module's.
        namespace fs = std::filesystem;
        // Only path arithmetic is done with this folder; the loop below touches no disk.
        const fs::path module = "/data/promotion";
        for (const PackFetch& pack : *packs) {
            for (const char* folder : {kPacksFolder, kIncomingFolder}) {
                // Normalising exposes names that climb: "../x" ends up outside the folder, so its
                // parent differs. The folder constants have to end in a slash, since parent_path
                // then drops just that slash.
                const fs::path place = (module / folder / pack.name).lexically_normal();
                require(place.parent_path() == (module / folder).parent_path(), "a pack lands in its own folder");
                // Catches what the parent check lets through: "./x" normalises into the right
                // folder, but its last part is "x" and not "./x".
                require(place.filename() == pack.name, "a pack's name is one name");
                require(!pack.name.starts_with('.'), "a pack's name cannot meet what is unpacked beside it");
            }
        }
        require(packs->size() <= Config::kMostGames, "no more packs than games");
    }
    (void)packsToFetch(R"({"data": [{"name": "a", "version": 1, "awaysShow": 0}]})", text);

    BaseConfig base;
    auto config = Config::load(text, base);
    if (!config) return false;
    // A fixed seed makes the same input give the same plan on every run.
    Random random(7);
    ShowPlan plan;
    // Caps what the configuration asks for, so a huge number cannot make one input slow.
    plan.showNumber = std::min(base.showNumber, 50);
    // The predicate goes by the length of the package name, so the input decides both answers:
    // "a.b" gives true, "a.bc" gives false.
    plan = GenRandShow(*config, plan, [](const std::string& package) { return package.size() % 2 == 1; }, random,
                       {.always = readRotation(input), .loop = 3});
    if (!plan.ok) return true;
    // Index 0 passes even for an empty list; any other must be below the size, so with three games
    // 3 fails.
    require(plan.curIndex == 0 || plan.curIndex < static_cast<int>(plan.showList.size()),
            "the presented game lies in the list");
    for (const int game : plan.showList) require(game >= 0 && game < config->gameCount(), "listed games exist");
    const GameFilesResult files = LoadGameFiles(*config, plan.showList, "/data/");
    if (files.ok) require(files.files.anim.size() == plan.showList.size(), "one entry per listed game");
    return true;
}

bool readPromotionPack(std::string_view input) {
    namespace fs = std::filesystem;
    // A pack as it is once deciphered, unpacked as the promotion does, under small limits so that every input is
    // quick.
    const std::string zip = place("pack.zip", input);
    const fs::path folder = engine::files::writablePath("pack");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    require(static_cast<bool>(file::makeFolder(folder.string())), "the sandbox takes folders");
    // Plays the part of older content: after a refusal it must be the only file left, after a
    // success it must be gone unless the archive has an entry of that name.
    require(static_cast<bool>(file::write((folder / "before").string(), "b")), "the sandbox takes files");

    constexpr engine::ZipLimits kLimits{.entries = 64, .totalBytes = 1u << 20};
    auto reader = engine::ZipReader::open(zip, kLimits);
    bool unpacked = false;
    std::set<std::string> names;
    if (reader) {
        require(reader->entries().size() <= kLimits.entries, "an archive over its limits is refused");
        for (const engine::ZipReader::Entry& entry : reader->entries()) {
            names.insert(entry.name);
            // The content is dropped; a damaged entry may fail to read, and extractTo below still
            // gives the verdict.
            if (!entry.isFolder()) (void)reader->read(entry.name);
        }
        unpacked = static_cast<bool>(reader->extractTo(folder.string()));
    }

    // Nothing lands beside the folder or outside it, and the folder holds the old files or all of the new ones.
    for (const auto& entry : fs::directory_iterator(folder.parent_path())) {
        const std::string name = entry.path().filename().string();
        // These two names are all the parent may hold, so nothing else may lie in the sandbox when
        // this reader runs.
        require(name == "pack" || name == "pack.zip", "an unpacking leaves nothing beside its folder");
    }
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Forward slashes on every platform, so that a nested file can be compared with the entry
        // names.
        const std::string name = fs::relative(entry.path(), folder).generic_string();
        if (!entry.is_regular_file()) continue;
        bytes += entry.file_size();
        require(unpacked ? names.contains(name) : name == "before",
                unpacked ? "only the entries are unpacked" : "a refused pack changes nothing");
    }
    require(bytes <= kLimits.totalBytes, "no more is unpacked than the limit");
    return unpacked;
}

}  // namespace fuzz
