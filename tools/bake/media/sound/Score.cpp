/*
 * Reads instruments and scores from YAML and turns their short note text into timed notes.
 * ReadScores reads each score once per variant; for each track, ParsePhrase lays the notes out in
 * steps, then ReadTrack repeats and transposes them and has Meter turn steps into seconds. Bad
 * note text throws std::invalid_argument, which ReadTrack ties to its place in the YAML. The two
 * file readers turn YAML errors into std::runtime_error with file and line.
 */
#include "bake/media/sound/Score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace Tarvok {
namespace {

constexpr std::string_view kVariantsKey = "variants";

// One of the ways in which every score of a file is played.
struct Variant {
    std::string name;
    float transpose = 0;
    std::map<std::string, std::string> cast;  // the instrument behind each role
};

// The whole text must be a number: '1.5x' is refused because parsing stops short of the end, and
// empty text is refused too.
double ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("'{}' is not a number", text));
    return value;
}

float ParsePitch(std::string_view text) {
    // The position of a letter is its distance from C in semitones, with spaces for the black
    // keys: E is at 4, F at 5.
    constexpr std::string_view kKeys = "C D EF G A B";
    const size_t key = text.size() < 2 ? kKeys.npos : kKeys.find(text[0]);
    if (key == kKeys.npos) throw std::invalid_argument(fmt::format("'{}' is not a note", text));
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    const double octave = ParseNumber(text.substr(accidental == 0 ? 1 : 2));
    // A4 gives 12 * 5 + 9 = 69, and Bb3 gives 12 * 4 + 11 - 1 = 58.
    return static_cast<float>(12 * (octave + 1) + static_cast<int>(key) + accidental);
}

// Takes what follows the last `mark` off `text`; empty when there is no mark.
std::string_view CutSuffix(std::string_view& text, char mark) {
    const size_t at = text.rfind(mark);
    if (at == text.npos) return {};
    const std::string_view suffix = text.substr(at + 1);
    text = text.substr(0, at);
    return suffix;
}

// Takes notes off the end, so 'C4+E4>G4' adds a glide from E4 to G4 and then C4. They share the
// start, length and level of `note`.
void AddChord(std::string_view chord, Note note, std::vector<Note>& notes) {
    while (!chord.empty()) {
        std::string_view from = CutSuffix(chord, '+');
        // Without a plus left, the rest is the last note; the swap empties `chord` and so ends the
        // loop.
        if (from.empty()) std::swap(from, chord);
        const std::string_view to = CutSuffix(from, '>');
        note.pitch = ParsePitch(from);
        note.endPitch = to.empty() ? note.pitch : ParsePitch(to);
        notes.push_back(note);
    }
}

// Refuses keys outside the list, so a misspelled one is reported and not silently replaced by a
// default.
void RequireKeys(const YAML::Node& node, std::initializer_list<std::string_view> known) {
    if (!node.IsMap()) throw YAML::Exception(node.Mark(), "expected keys and values");
    for (const auto& entry : node) {
        if (std::ranges::find(known, entry.first.Scalar()) == known.end())
            throw YAML::Exception(entry.first.Mark(), fmt::format("unknown key '{}'", entry.first.Scalar()));
    }
}

template <class T>
T Optional(const YAML::Node& node, const char* key, T fallback) {
    return node[key] ? node[key].as<T>() : fallback;
}

YAML::Node Required(const YAML::Node& node, const char* key) {
    if (!node[key]) throw YAML::Exception(node.Mark(), fmt::format("'{}' is missing", key));
    return node[key];
}

Instrument ReadInstrument(const YAML::Node& node) {
    RequireKeys(node, {"partials", "noise", "resonance", "attack", "decay", "sustain", "release", "bend", "bendTime",
                       "vibrato", "vibratoRate"});
    Instrument result;
    // The third number of a partial may be left out and is then 1.
    for (const YAML::Node& partial : node["partials"])
        result.partials.push_back({partial[0].as<float>(), partial[1].as<float>(), partial[2].as<float>(1)});
    // A missing key keeps the default that Instrument itself gives the field.
    const auto read = [&](const char* key, float& field) { field = Optional(node, key, field); };
    read("noise", result.noise);
    read("resonance", result.resonance);
    read("attack", result.attack);
    read("decay", result.decay);
    read("sustain", result.sustain);
    read("release", result.release);
    read("bend", result.bend);
    read("bendTime", result.bendTime);
    read("vibrato", result.vibrato);
    read("vibratoRate", result.vibratoRate);
    if (std::min({result.attack, result.decay, result.release, result.bendTime, result.resonance}) <= 0)
        throw YAML::Exception(node.Mark(), "times and resonance must be above zero");
    return result;
}

// A role that the variant does not cast is taken as the name of an instrument. The result refers
// into `instruments`.
const Instrument& FindInstrument(const YAML::Node& role, const Variant& variant, const Instruments& instruments) {
    const auto cast = variant.cast.find(role.Scalar());
    const std::string& name = cast == variant.cast.end() ? role.Scalar() : cast->second;
    const auto found = instruments.find(name);
    if (found == instruments.end()) throw YAML::Exception(role.Mark(), fmt::format("unknown instrument '{}'", name));
    return found->second;
}

// Turns the steps of a score into seconds.
struct Meter {
    double step = 0;
    double stepsPerBar = 0;
    double swing = 0;  // the share of a step by which every second step comes late

    // The delay grows up to each odd step and shrinks back to none at the next even one. With step
    // 0.2 and swing 0.25, step 1 falls at 0.25 s and step 2 at 0.4 s, on the beat.
    double Seconds(double steps) const { return step * (steps + swing * (1 - std::abs(std::fmod(steps, 2) - 1))); }
};

Track ReadTrack(const YAML::Node& node, const Meter& meter, const Variant& variant, const Instruments& instruments) {
    RequireKeys(node, {"play", "notes", "at", "repeat", "gain", "pan", "transpose"});
    Track track{FindInstrument(Required(node, "play"), variant, instruments), {}, Optional(node, "pan", 0.0f)};

    std::vector<Note> phrase;
    double length = 0;
    try {
        length = ParsePhrase(Required(node, "notes").Scalar(), meter.stepsPerBar, phrase);
    } catch (const std::invalid_argument& error) {
        // ParsePhrase knows no file position, so the one of the notes is added here.
        throw YAML::Exception(node["notes"].Mark(), error.what());
    }

    const float transpose = Optional(node, "transpose", 0.0f) + variant.transpose;
    const float gain = Optional(node, "gain", 1.0f);
    const int repeat = Optional(node, "repeat", 1);
    // Each entry, counted in steps, starts the full run of repeats.
    for (const double entry : Optional(node, "at", std::vector<double>{0})) {
        for (int round = 0; round < repeat; ++round) {
            for (const Note& note : phrase) {
                // For entry 8, a phrase of 4 steps and a note at 1, two rounds give steps 9 and
                // 13.
                const double from = entry + round * length + note.start;
                // The length is the difference of two converted times, since swing makes steps
                // unequal: in the example of Meter::Seconds, the first lasts 0.25 s and the second
                // 0.15 s.
                track.notes.push_back({meter.Seconds(from), meter.Seconds(from + note.length) - meter.Seconds(from),
                                       note.pitch + transpose, note.endPitch + transpose, note.level * gain});
            }
        }
    }
    return track;
}

Score ReadScore(std::string name, const YAML::Node& node, const Variant& variant, const Instruments& instruments) {
    RequireKeys(node, {"step", "bar", "swing", "loop", "level", "reverb", "tracks"});
    const Meter meter{Required(node, "step").as<double>(), Optional(node, "bar", 0.0), Optional(node, "swing", 0.0)};
    if (meter.step <= 0) throw YAML::Exception(node.Mark(), "'step' must be above zero");
    // Puts the name of the variant in place of the first '%', which tells the variants of a score
    // apart.
    if (const size_t at = name.find('%'); at != name.npos) name.replace(at, 1, variant.name);

    // `loop` is given in steps like the notes. Without it the result is 0, which Mix takes as a
    // sound that plays once.
    Score score{std::move(name),
                {},
                meter.Seconds(Optional(node, "loop", 0.0)),
                Optional(node, "level", 0.0f),
                Optional(node, "reverb", 0.0f)};
    for (const YAML::Node& track : Required(node, "tracks"))
        score.tracks.push_back(ReadTrack(track, meter, variant, instruments));
    return score;
}

std::vector<Variant> ReadVariants(const YAML::Node& node) {
    // A file without variants is read once, neither transposed nor recast.
    if (!node) return {Variant{}};
    std::vector<Variant> variants;
    for (const auto& entry : node) {
        RequireKeys(entry.second, {"transpose", "cast"});
        variants.push_back({entry.first.Scalar(), Optional(entry.second, "transpose", 0.0f),
                            Optional(entry.second, "cast", std::map<std::string, std::string>{})});
    }
    return variants;
}

std::runtime_error Located(const std::filesystem::path& file, const YAML::Exception& error) {
    // Marks count lines from 0.
    return std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
}

}  // namespace

// Reads words such as 'C4+E4:2*0.5', two notes for two steps at level 0.5. Returns the length in
// steps, rests included, which is how far apart repeats start.
double ParsePhrase(std::string_view text, double stepsPerBar, std::vector<Note>& notes) {
    std::istringstream words{std::string(text)};
    double now = 0;
    for (std::string word; words >> word;) {
        if (word == "|") {
            // A bar line is a check and takes no time. The remainder is measured to the nearest
            // bar, so rounding just below or above it passes, while a line after 6 steps in bars
            // of 4 is 2 off and throws.
            if (stepsPerBar > 0 && std::abs(std::remainder(now, stepsPerBar)) > 1e-6)
                throw std::invalid_argument(fmt::format("the bar line after {} steps is out of place", now));
            continue;
        }
        std::string_view chord = word;
        Note note{.start = now};
        // The level is cut off before the length, so it must come last in the word.
        if (const auto level = CutSuffix(chord, '*'); !level.empty())
            note.level = static_cast<float>(ParseNumber(level));
        if (const auto length = CutSuffix(chord, ':'); !length.empty()) note.length = ParseNumber(length);
        if (note.length <= 0) throw std::invalid_argument(fmt::format("'{}' has no length", word));
        // A dot is a rest: it adds no note but still moves the time on.
        if (chord != ".") AddChord(chord, note, notes);
        now += note.length;
    }
    return now;
}

Instruments ReadInstruments(const std::filesystem::path& file) try {
    Instruments instruments;
    for (const auto& entry : YAML::LoadFile(file.string()))
        instruments.emplace(entry.first.Scalar(), ReadInstrument(entry.second));
    return instruments;
} catch (const YAML::Exception& error) {
    throw Located(file, error);
}

std::vector<Score> ReadScores(const std::filesystem::path& file, const Instruments& instruments) try {
    const YAML::Node root = YAML::LoadFile(file.string());
    std::vector<Score> scores;
    for (const Variant& variant : ReadVariants(root[kVariantsKey.data()])) {
        for (const auto& entry : root) {
            // The list of variants sits among the scores and must not be read as one.
            if (entry.first.Scalar() != kVariantsKey)
                scores.push_back(ReadScore(entry.first.Scalar(), entry.second, variant, instruments));
        }
    }
    return scores;
} catch (const YAML::Exception& error) {
    throw Located(file, error);
}

}  // namespace Tarvok
