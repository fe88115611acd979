/*
 * Compiles a particle recipe into plain text with one setting per line, once for each output name.
 * particleJob only wraps the work: the recipe is parsed when the job runs, and settingLine checks
 * and writes each entry, so a mistake in it becomes a fault of the job.
 */
#include "assetc/layout/Particles.h"

#include "assetc/layout/Variants.h"
#include "assetc/source/Expression.h"

namespace assetc {
namespace {

/// The most numbers that each setting takes.
const std::map<std::string, std::size_t> kNumbers = {
    {"max", 1},    {"rate", 1},     {"duration", 1}, {"prewarm", 1}, {"life", 2},    {"area", 2},
    {"origin", 2}, {"angle", 2},    {"speed", 2},    {"gravity", 2}, {"drag", 1},    {"sway", 2},
    {"size", 2},   {"endScale", 1}, {"rotation", 2}, {"spin", 2},    {"flutter", 1}, {"fade", 2},
};

// A `rate` of 2.5 becomes the line "rate 2.5", while a `life` with three numbers is a fault, since
// it takes two at most.
std::string settingLine(const Value& key, const Value& values, const Resources& resources) {
    std::string line = key.text();
    for (const Value& value : values.items()) {
        if (key.is("picture")) {
            resources.art.find(value);
            line += " " + value.text();
        } else if (key.is("colors")) {
            line += " " + hexText(resources.themes.choose(value).color);
        } else if (key.is("additive")) {
            line += value.truth() ? " 1" : " 0";
        } else if (!kNumbers.contains(key.text())) {
            throw Fault(key.where(), "unknown setting '{}'", key.text());
        } else if (values.items().size() > kNumbers.at(key.text())) {
            throw Fault(key.where(), "too many numbers for '{}'", key.text());
        } else {
            line += fmt::format(" {}", toNumber(value));
        }
    }
    return line + "\n";
}

std::vector<Output> compile(const SourceFile& source, const Resources& resources) {
    const Value file = Value::parseYaml(source);
    if (!file["picture"].given()) throw Fault(source.where, "particles need a 'picture'");
    std::vector<Output> outputs;
    forEachVariant(file["outputs"], source.stem + ".plist", resources.globals,
                   [&](const std::string& name, Scope& scope) {
                       // The text is built anew for each output, because the same entries can give
                       // other values under that output's variables.
                       std::string text;
                       for (const auto& [key, values] : file.entries()) {
                           if (!key.is("outputs") && values.given())
                               text += settingLine(key, scope.substitute(values), resources);
                       }
                       outputs.push_back({name, text});
                   });
    return outputs;
}

}  // namespace

// The job holds its own copy of the source, but `resources` must outlive it. The fingerprint
// continues a copy of the resources' one, so a change in them or in the recipe's text makes the
// job run again.
Job particleJob(const SourceFile& source, const Resources& resources) {
    return {*source.where.file, source.where, Fingerprint(resources.fingerprint).add(source.text),
            [source, &resources] { return compile(source, resources); }};
}

}  // namespace assetc
