/*
 * Throws one input at the code that reads the platform's JSON answers and at the desktop files for
 * state and cloud copy. The helpers call the real readers and use require for what must hold
 * whatever the bytes are. The file helpers place the input on disk first, note whether it was
 * accepted, and only then write over it and read it back. The two entry points combine the
 * helpers' verdicts.
 */
#include <algorithm>

#include <rapidjson/document.h>

#include "base/FileIO.h"
#include "engine/files/Files.h"
#include "fuzz/readers/Readers.h"
#include "game_ui/dialogs/rules/CloudMetadata.h"
#include "game_ui/dialogs/rules/Identity.h"
#include "game_ui/dialogs/rules/Paragraphs.h"
#include "game_ui/net/json/Json.h"
#include "platform/desktop/CloudFile.h"
#include "platform/desktop/LocalState.h"
#include "platform/rules/AcquisitionRules.h"
#include "platform/rules/PropertyJson.h"

namespace fuzz {
namespace {

using platform::desktop::CloudFile;
using platform::desktop::LocalState;

bool readRevenue(const std::string& json) {
    const platform::Revenue revenue = platform::parseDayRevenue(json);
    platform::RuleMemory memory;
    // The rule gets this revenue whichever number it asks for, and a fresh memory, so nothing
    // carries over from an earlier input.
    platform::acquisitionRules().front().check({.revenue = [&](int) { return revenue; }}, memory);
    // An answer that parses to the default revenue counts as not read.
    return revenue != platform::Revenue{};
}

bool readDialogAnswers(std::string_view json) {
    using game_ui::CloudMetadata;
    const CloudMetadata metadata = CloudMetadata::parse(json);
    require(std::min({metadata.coins, metadata.level, metadata.version}) >= CloudMetadata::kUnknown,
            "a count is unknown or not negative");
    const rapidjson::Document reply = game_ui::json::parse(json);
    game_ui::identity::judgeReply(&reply);
    game_ui::identity::masked(json);
    return !game_ui::readParagraphs(json).empty() && metadata.verdict(1) != CloudMetadata::Verdict::Unreadable;
}

void writeAsProperty(const std::string& text) {
    rapidjson::Document object;
    // Parse stops at the first zero byte, so a zero inside the text must have been escaped by
    // GetJson or the JSON would end early.
    require(!object.Parse(platform::GetJson({"name"}, {text}).c_str()).HasParseError(), "any property makes JSON");
    const auto& value = object["name"];
    // The length is passed along because the text may hold zero bytes; without it "a", zero, "b"
    // would compare as "a".
    require(std::string_view(value.GetString(), value.GetStringLength()) == text, "which holds the same text");
}

bool readState(std::string_view input) {
    const std::string path = place("state.txt", input);
    LocalState state(path);
    // Must be asked before set, which puts a file there whatever the input was.
    const bool accepted = file::exists(path);
    state.set("login", 7);
    require(LocalState(path).get("login") == 7, "the state can be saved after any input");
    return accepted;
}

bool readCloudCopy(std::string_view input) {
    const Result<CloudFile> cloud = CloudFile::locate(engine::files::writablePath(), "cloud", "save");
    require(cloud && file::makeFolder(engine::files::writablePath("cloud")), "the cloud has a folder");
    place("cloud/save.cloud", input);
    const bool accepted = static_cast<bool>(cloud->read());

    // take also shortens input: "m", a newline and "abc" give the metadata "m" and leave "abc" as
    // the save compared below.
    const std::string metadata(take(input));
    require(static_cast<bool>(cloud->write(metadata, std::string(input), 0, true)), "a forced upload replaces it");
    const auto copy = cloud->read();
    require(copy && copy->metadata == metadata && copy->save == input, "any upload reads back");
    return accepted;
}

}  // namespace

/// The same text as each of the platform's answers, and as a value in what is sent to it.
bool readJson(std::string_view input) {
    const std::string text(input);
    writeAsProperty(text);
    // Kept in a variable so that || cannot skip either reader.
    const bool isRevenue = readRevenue(text);
    return readDialogAnswers(text) || isRevenue;
}

/// The same bytes as the stand-in's state and as the cloud copy.
bool readStandInFiles(std::string_view input) {
    const bool isState = readState(input);
    return readCloudCopy(input) || isState;
}

}  // namespace fuzz
