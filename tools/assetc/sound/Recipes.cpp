/*
 * Turns YAML descriptions of instruments and sounds into jobs that each render and encode one
 * sound. Instruments are gathered from all files before the first sound is read, so a sound may
 * use an instrument that a later file defines. Each recipe is read in full while the jobs are
 * listed, so mistakes in it are thrown at once with their place, and a job itself only renders and
 * encodes. A fingerprint covers the sound's own file and the files that define instruments.
 */
#include "assetc/sound/Recipes.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>

#include "assetc/sound/Synth.h"
#include "assetc/sound/Vorbis.h"
#include "assetc/source/Expression.h"
#include "assetc/source/Value.h"

namespace assetc {
namespace {

using sound::Instrument;
using sound::Note;
using sound::Recipe;
using Instruments = std::map<std::string, Instrument>;

// Letters and semitones above C belong together by position; F and B are not in this five-step
// scale.
constexpr std::string_view kScaleLetters = "CDEGA";
constexpr std::array<int, 5> kScaleSemitones{0, 2, 4, 7, 9};
constexpr int kScaleLength = kScaleSemitones.size();
constexpr double kShortestTime = 0.001;
constexpr double kLongestTime = 120;
// As a share of full scale this is about 0.47.
constexpr double kLoudestDb = -6.5;

void allowOnly(const Value& map, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : map.entries()) {
        if (std::ranges::find(keys, key.text()) == keys.end()) throw Fault(key.where(), "unknown key '{}'", key.text());
    }
}

// The range applies only to a value that is given, so a fallback may lie outside it and mark a
// setting as unset. Both ends of the range are allowed.
double numberOr(double fallback, const Value& value, double least, double most) {
    if (!value.given()) return fallback;
    const double number = toNumber(value);
    if (number < least || number > most) throw Fault(value.where(), "{} is not from {} to {}", number, least, most);
    return number;
}

/// The settings that a part may change in its instrument.
Instrument shaped(Instrument voice, const Value& source) {
    voice.attack = numberOr(voice.attack, source["attack"], kShortestTime, kLongestTime);
    voice.decay = numberOr(voice.decay, source["decay"], kShortestTime, kLongestTime);
    voice.glide = numberOr(voice.glide, source["glide"], kShortestTime, kLongestTime);
    voice.bend = numberOr(voice.bend, source["bend"], -48, 48);
    return voice;
}

// The checks on time and bend are shared with parts through shaped, which here starts from the
// defaults of Instrument.
Instrument readInstrument(const Value& source) {
    allowOnly(source,
              {"partials", "noise", "noiseRatio", "noiseQ", "noiseSustain", "attack", "decay", "glide", "bend"});
    Instrument voice = shaped({}, source);
    voice.noise = numberOr(voice.noise, source["noise"], 0, 10);
    voice.noiseRatio = numberOr(voice.noiseRatio, source["noiseRatio"], 0.1, 100);
    voice.noiseQ = numberOr(voice.noiseQ, source["noiseQ"], 0.1, 100);
    voice.noiseSustain = numberOr(voice.noiseSustain, source["noiseSustain"], 0.01, 1);
    for (const Value& partial : source["partials"].items()) {
        const auto numbers = partial.items();
        if (numbers.size() != 3) throw Fault(partial.where(), "a partial is [ratio, level, share of the decay]");
        voice.partials.push_back({toNumber(numbers[0]), toNumber(numbers[1]), numberOr(1, numbers[2], 0.01, 1)});
    }
    return voice;
}

/// The key of a note such as "G4", raised by some steps of the scale.
int keyOf(const std::string& name, int raise, const Where& where) {
    const auto letter = kScaleLetters.find(name[0]);
    if (name.size() != 2 || letter == std::string_view::npos || name[1] < '1' || name[1] > '8') {
        throw Fault(where, "'{}' is not a note: write one of {} and an octave", name, kScaleLetters);
    }
    // Counts steps of the scale rather than semitones, so that raising moves from one scale note
    // to the next and over the octave. For "G4" raised by 1: (4 + 1) * 5 + 3 + 1 = 29, which gives
    // 29 / 5 * 12 + 9 = 69, the key of A4. Raised by 2 it is 30, or key 72, which is C5.
    const int degree = (name[1] - '0' + 1) * kScaleLength + static_cast<int>(letter) + raise;
    return degree / kScaleLength * 12 + kScaleSemitones[degree % kScaleLength];
}

void addPart(const Value& part, const Instruments& instruments, int raise, std::vector<Note>& notes) {
    allowOnly(part, {"play", "notes", "at", "step", "gain", "fade", "attack", "decay", "glide", "bend"});
    const auto instrument = instruments.find(part["play"].text());
    if (instrument == instruments.end()) throw Fault(part.where(), "unknown instrument '{}'", part["play"].text());

    // The part's settings go into a copy, so other parts that play this instrument keep its own
    // values.
    const Instrument voice = shaped(instrument->second, part);
    const double start = numberOr(0, part["at"], 0, kLongestTime);
    const double step = numberOr(0.1, part["step"], kShortestTime, kLongestTime);
    const double gain = numberOr(1, part["gain"], 0, 10);
    const double fade = numberOr(1, part["fade"], 0, 10);
    // Each beat takes one step of time. "C4+E4" sounds two notes together and "-" is a rest, so in
    // "C4 - E4" with a step of 0.1 the E4 starts 0.2 seconds after the C4.
    const auto beats = split(part["notes"].text(), " \n|");
    for (int beat = 0; beat < std::ssize(beats); ++beat) {
        if (beats[beat] == "-") continue;
        // Runs from 0 at the first beat to 1 at the last, rests included. With a fade of 0.5,
        // three beats get 1, 0.75 and 0.5 of the gain. The lower limit of 1 avoids dividing by
        // zero when there is a single beat.
        const double progress = beat / std::max(1.0, static_cast<double>(beats.size()) - 1);
        for (const std::string& name : split(beats[beat], "+")) {
            const int key = keyOf(name, raise, part["notes"].where());
            notes.push_back({voice, start + beat * step, key, gain * (1 + (fade - 1) * progress)});
        }
    }
}

Recipe readRecipe(const Value& source, const Instruments& instruments, int raise) {
    allowOnly(source, {"parts", "series", "peak", "room", "loop"});
    Recipe recipe;
    recipe.peakDb = numberOr(recipe.peakDb, source["peak"], -60, kLoudestDb);
    recipe.room = numberOr(0, source["room"], 0, 2);
    // Zero means no loop; a loop that is given lasts at least 0.1 seconds, so its length in
    // samples cannot be zero.
    recipe.loop = numberOr(0, source["loop"], 0.1, kLongestTime);
    for (const Value& part : source["parts"].items()) addPart(part, instruments, raise, recipe.notes);
    if (recipe.notes.empty()) throw Fault(source.where(), "the sound has no notes");
    return recipe;
}

/// In a series, the '#' of the name counts from 1 and each sound is one step of the scale above the last.
void addJobs(const Value::Entry& entry, const Instruments& instruments, Fingerprint fingerprint, Jobs& jobs) {
    const auto mark = entry.key.text().find('#');
    const Value& series = entry.value["series"];
    // Without the '#' the sounds of a series would all get one name, and so claim the same job and
    // file.
    if (series.given() != (mark != std::string::npos)) {
        throw Fault(entry.key.where(), "a series, and only a series, has a '#' in its name");
    }
    const int count = static_cast<int>(numberOr(1, series, 1, 30));
    for (int raise = 0; raise < count; ++raise) {
        std::string name = entry.key.text();
        if (series.given()) name.replace(mark, 1, std::to_string(raise + 1));
        // Holds its own copies of the name and recipe, as it runs after this function and its
        // arguments are gone.
        const auto run = [name, recipe = readRecipe(entry.value, instruments, raise)] {
            return std::vector{Output{name, sound::encodeVorbis(sound::render(recipe))}};
        };
        jobs.push_back({name, entry.key.where(), fingerprint, run});
    }
}

}  // namespace

Jobs soundJobs(const std::vector<SourceFile>& sources) {
    std::vector<Value> files;
    Instruments instruments;
    Fingerprint shared;
    for (const SourceFile& source : sources) {
        const Value& file = files.emplace_back(Value::parseYaml(source));
        allowOnly(file, {"instruments", "sounds"});
        // The whole text counts, so a change anywhere in a file with instruments rebuilds the
        // sounds of every file.
        if (file["instruments"].given()) shared.add(source.text);
        for (const auto& [name, instrument] : file["instruments"].entries()) {
            if (!instruments.emplace(name.text(), readInstrument(instrument)).second) {
                throw Fault(name.where(), "there is already an instrument '{}'", name.text());
            }
        }
    }

    Jobs jobs;
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Starts from the complete shared fingerprint, which is why this needs a second pass over
        // the files.
        const Fingerprint fingerprint = Fingerprint(shared).add(sources[i].text);
        for (const auto& entry : files[i]["sounds"].entries()) addJobs(entry, instruments, fingerprint, jobs);
    }
    return jobs;
}

}  // namespace assetc
