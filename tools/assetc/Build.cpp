/*
 * Turns a folder of sources into a list of jobs and runs them. What many jobs share (texts,
 * themes, pictures, the layout kit and the default font) is read first and gathered in one
 * Resources object, which the blueprint and particle jobs are given. The picture jobs refer to the
 * local Art, so the list has to run before the function that built it returns. A Fault thrown on
 * the way ends the build and becomes a Report that holds only its message.
 */
#include "assetc/Build.h"

#include <algorithm>

#include "assetc/layout/Blueprints.h"
#include "assetc/layout/Particles.h"
#include "assetc/sound/Recipes.h"
#include "assetc/tables/DataTables.h"
#include "base/FileIO.h"

namespace assetc {
namespace {

using Sources = std::vector<SourceFile>;

void append(auto& list, const auto& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// One job for each row of the font list, which has an asset's name and the system's file.
Jobs fontJobs(const std::string& listPath) {
    Jobs jobs;
    const auto list = file::read(listPath);
    // A list that cannot be read means a build without fonts, whereas a listed font that cannot be
    // read is a fault at its row.
    if (!list) return jobs;
    for (const CsvRow& row : Csv::parse({"fonts", *list, Where::in(listPath)}).rows) {
        const auto font = file::read(row.cells.back());
        if (!font) throw Fault(row.where, "{}", font.error());
        jobs.push_back(Job::ready({row.cells.front(), *font}, row.where));
    }
    return jobs;
}

/// Moves the kit's files out of `layouts`.
Sources takeKit(Sources& layouts) {
    const auto isKit = [](const SourceFile& source) { return source.stem.starts_with("kit/"); };
    Sources kit;
    // The copy has to come first, because the erase below drops the same files from `layouts`.
    std::ranges::copy_if(layouts, std::back_inserter(kit), isKit);
    std::erase_if(layouts, isKit);
    return kit;
}

Report build(const std::string& root, const RunOptions& options) {
    const Sources strings = readSources(root + "/strings", ".csv");
    const Sources colors = readSources(root + "/colors", ".csv");
    Sources layouts = readSources(root + "/layouts", ".yaml");
    const Sources kitFiles = takeKit(layouts);
    Sources drawings = readSources(root + "/art", ".xml");
    append(drawings, readSources(root + "/art", ".svg"));

    const Texts texts(strings);
    const Themes themes(colors);
    Scope globals;
    // The themes fill the globals before Art is built, since Art substitutes them into its
    // pictures while it reads them.
    themes.define(globals);
    const Art art(drawings, globals);
    Library kit;
    for (const SourceFile& source : kitFiles) kit.add(Value::parseYaml(source));
    const Jobs fonts = fontJobs(root + "/fonts.csv");

    // The first row of the font list becomes the default font.
    Resources resources{art, texts, themes, kit, globals, fonts.empty() ? "" : fonts.front().id, art.outline()};
    resources.fingerprint.add(resources.defaultFont);
    // These files reach many assets at once, so their whole text goes into the shared fingerprint
    // and an edit to one of them changes it.
    for (const Sources* shared : {&strings, &colors, &kitFiles}) {
        for (const SourceFile& source : *shared) resources.fingerprint.add(source.text);
    }

    // The slowest come first, so that the threads finish together.
    Jobs jobs = art.jobs();
    for (const SourceFile& source : readSources(root + "/animations", ".yaml")) {
        jobs.push_back(blueprintJob(source, TreeKind::Skeleton, resources));
    }
    for (const SourceFile& source : layouts) jobs.push_back(blueprintJob(source, TreeKind::Layout, resources));
    for (const SourceFile& source : readSources(root + "/particles", ".yaml")) {
        jobs.push_back(particleJob(source, resources));
    }
    for (const char* folder : {"/tables", "/levels"}) {
        for (const SourceFile& source : readSources(root + folder, ".csv")) jobs.push_back(dataTableJob(source));
    }
    append(jobs, soundJobs(readSources(root + "/sounds", ".yaml")));
    jobs.push_back(texts.job());
    append(jobs, themes.colorJobs());
    append(jobs, themes.skinJobs(readSources(root + "/skins", ".csv")));
    append(jobs, fonts);
    return runJobs(jobs, options);
}

}  // namespace

Report buildAssets(const std::string& sourceFolder, const RunOptions& options) {
    try {
        return build(sourceFolder, options);
    } catch (const Fault& fault) {
        return {0, 0, {fault.what()}};
    }
}

}  // namespace assetc
