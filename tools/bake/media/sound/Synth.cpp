/*
 * Renders one note as mono samples. PlayNote fixes the length, works out the pitch once per block,
 * and lets every partial and the noise add themselves to the same buffer. The attack, release and
 * note level are then applied to the sum. All times count from the start of the note, and the
 * note's own start is not read here.
 */
#include "bake/media/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace Tarvok {
namespace {

constexpr double kHalfTurn = std::numbers::pi;
constexpr double kHighestFrequency = 14000;
constexpr double kDecaysToSilence = 5.5;
constexpr size_t kBlock = 32;  // samples for which the pitch is held

// Glide, bend and vibrato are added in semitones before the conversion to hertz, so each sounds
// equally wide at any pitch. A plain pitch of 81 gives 440 * 2^(12/12) = 880 Hz.
double Frequency(const Instrument& instrument, const Note& note, double time) {
    constexpr double kVibratoOnset = 0.15;
    // Capped at 1 because a struck note rings on past its written length; it then stays at the end
    // pitch.
    const double glide = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0));
    const double bend = instrument.bend * std::exp(-time / instrument.bendTime);
    const double vibrato = instrument.vibrato * std::min(time / kVibratoOnset, 1.0) *
                           std::sin(2 * kHalfTurn * instrument.vibratoRate * time);
    return 440 * std::exp2((glide + bend + vibrato - 69) / 12);
}

// A level that falls from 1 towards the instrument's sustain, sample by sample.
class Decay {
public:
    // With damping 1 the falling part shrinks to about 37 % in one decay time. Damping quickens
    // the fall and also lowers the sustained floor.
    Decay(const Instrument& instrument, float damping)
        : m_floor(instrument.sustain / damping),
          m_rest(1 - m_floor),
          m_factor(std::exp(-damping / (instrument.decay * double{kSampleRate}))) {}

    double Next() { return m_floor + (m_rest *= m_factor); }
    // Stays false while the sustained floor is 1e-4 or more. With no sustain and damping 2 it
    // turns true after about 4.6 decay times.
    bool IsOver() const { return m_floor + m_rest < 1e-4; }

private:
    double m_floor, m_rest, m_factor;
};

// The sine is the imaginary part of a number turned a little per sample. A new block changes only
// the size of the turn, never the phase, so a moving pitch makes no clicks.
void AddPartial(Samples& out, const std::vector<double>& pitchByBlock, const Partial& partial, Decay decay) {
    std::complex<double> phase = 1;
    for (size_t from = 0; from < out.size() && !decay.IsOver(); from += kBlock) {
        const double frequency = pitchByBlock[from / kBlock] * partial.ratio;
        // Full level up to 10500 Hz, half at 12250 and silent from 14000, so that high partials
        // fade out instead of folding back as false tones.
        const double level = partial.level * std::clamp(4 * (1 - frequency / kHighestFrequency), 0.0, 1.0);
        const std::complex<double> turn = std::polar(1.0, 2 * kHalfTurn * frequency / kSampleRate);
        for (size_t i = from; i < std::min(from + kBlock, out.size()); ++i) {
            out[i] += static_cast<float>(phase.imag() * level * decay.Next());
            phase *= turn;
        }
    }
}

// White noise through a state-variable band-pass filter, levelled so that every band has about the power of a sine.
void AddNoise(Samples& out, const std::vector<double>& pitchByBlock, const Instrument& instrument,
              std::minstd_rand& source) {
    Decay decay(instrument, 1);
    const double damping = 1 / instrument.resonance;
    double bandState = 0;
    double lowState = 0;
    for (size_t from = 0; from < out.size(); from += kBlock) {
        // The tangent grows without bound towards half the sample rate, hence the cap on the
        // frequency.
        const double slope =
            std::tan(kHalfTurn * std::min(pitchByBlock[from / kBlock], kHighestFrequency) / kSampleRate);
        const double feedback = 1 / (1 + slope * (slope + damping));
        // A narrow or low band lets less of the noise through, so it is raised more.
        const double level = instrument.noise * std::sqrt(damping / slope);
        for (size_t i = from; i < std::min(from + kBlock, out.size()); ++i) {
            // The generator is shared by reference and moves on with each sample, so the order in
            // which notes are played affects the result.
            const double white = 2.0 * static_cast<double>(source()) / std::minstd_rand::max() - 1;
            const double band = feedback * (bandState + slope * (white - lowState));
            bandState = 2 * band - bandState;
            lowState += 2 * slope * band;
            out[i] += static_cast<float>(band * level * decay.Next());
        }
    }
}

float Smooth(float share) {
    const float x = std::clamp(share, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

}  // namespace

Samples PlayNote(const Instrument& instrument, const Note& note, std::minstd_rand& noiseSource) {
    // A struck note with a decay of 0.2 s lasts 5.5 * 0.2 + 0.06 = 1.16 s, by when its undamped
    // partials are down to about 0.4 %.
    const double held = instrument.sustain > 0 ? note.length : kDecaysToSilence * instrument.decay;
    Samples out(static_cast<size_t>((held + instrument.release) * kSampleRate));

    std::vector<double> pitchByBlock;
    for (size_t from = 0; from < out.size(); from += kBlock)
        pitchByBlock.push_back(Frequency(instrument, note, static_cast<double>(from) / kSampleRate));

    for (const Partial& partial : instrument.partials)
        AddPartial(out, pitchByBlock, partial, Decay(instrument, partial.damping));
    if (instrument.noise > 0) AddNoise(out, pitchByBlock, instrument, noiseSource);

    const float attack = instrument.attack * kSampleRate;
    const float release = instrument.release * kSampleRate;
    // Both ramps multiply, so a note shorter than attack and release together never reaches its
    // full level.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] *=
            note.level * Smooth(static_cast<float>(i) / attack) * Smooth(static_cast<float>(out.size() - i) / release);
    return out;
}

}  // namespace Tarvok
