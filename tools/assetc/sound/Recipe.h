#pragma once

#include <vector>

namespace assetc::sound {

/// One sine of an instrument's spectrum.
struct Partial {
    double ratio = 1;  ///< to the note's frequency
    double level = 1;
    double sustain = 1;  ///< share of the instrument's decay that it rings for
};

/// A struck or blown voice: sines and a band of noise under one envelope.
struct Instrument {
    std::vector<Partial> partials;
    double noise = 0;         ///< level of the noise band
    double noiseRatio = 1;    ///< centre of the band, to the note's frequency
    double noiseQ = 2;        ///< narrowness of the band
    double noiseSustain = 1;  ///< share of the decay that the noise lasts for
    double attack = 0.003;    ///< seconds to full level
    double decay = 0.3;       ///< seconds from there to silence
    double bend = 0;          ///< semitones that the pitch slides by
    double glide = 0.05;      ///< seconds that the slide takes
};

/// One stroke of an instrument.
struct Note {
    Instrument instrument;
    double start = 0;  ///< seconds
    int key = 69;      ///< semitones, with 69 at 440 Hz
    double gain = 1;
};

/// Everything needed to render one sound file.
struct Recipe {
    std::vector<Note> notes;
    double peakDb = -10;
    double room = 0;  ///< level of the reverberation
    double loop = 0;  ///< seconds; when set, whatever rings past the end comes round to the start
};

}  // namespace assetc::sound
