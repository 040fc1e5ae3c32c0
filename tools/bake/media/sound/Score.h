#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvok {

// One sine of a timbre.
struct Partial {
    float ratio = 1;  // to the note's frequency
    float level = 1;
    float damping = 1;  // how many times faster than the instrument's decay it dies
};

// A timbre with its envelope. Times are in seconds, intervals in semitones.
struct Instrument {
    std::vector<Partial> partials;
    float noise = 0;  // level of a band of noise centred on the note
    float resonance = 1;
    float attack = 0.004f;
    float decay = 0.2f;
    float sustain = 0;  // 0 is a struck note, which rings out whatever its written length
    float release = 0.06f;
    float bend = 0;  // the note starts this far off and settles within about bendTime
    float bendTime = 0.03f;
    float vibrato = 0;
    float vibratoRate = 5.5f;
};

// Times are in the unit of whoever holds the note; pitches count semitones, 69 being A4.
struct Note {
    double start = 0;
    double length = 1;
    float pitch = 69;
    float endPitch = 69;
    float level = 1;
};

// What one instrument plays, timed in seconds.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float pan = 0;
};

// One sound or piece of music.
struct Score {
    std::string name;
    std::vector<Track> tracks;
    double loopSeconds = 0;  // 0 for a sound that plays once
    float level = 0;         // decibels away from the common loudness
    float reverb = 0;
};

using Instruments = std::map<std::string, Instrument>;

// Reads notes such as "C5 E5:2 . C4+E4+G4 C4>G5:4 A5*0.5", timed in steps: a rest, a chord, a glide, a soft note.
// With `stepsPerBar`, a "|" must fall on a bar line. Returns the length of the phrase.
double ParsePhrase(std::string_view text, double stepsPerBar, std::vector<Note>& notes);

// Both throw an error that names the file and the line.
Instruments ReadInstruments(const std::filesystem::path& file);
std::vector<Score> ReadScores(const std::filesystem::path& file, const Instruments& instruments);

}  // namespace Tarvok
