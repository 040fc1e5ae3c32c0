/*
 * Plays the notes of a score into channels and brings them to a common level. Each channel first
 * gets its reverb, then the filters, then the fold that carries a loop's tail back to its start,
 * so the loudness is measured on what will be heard. One gain serves all channels, which keeps the
 * balance between them. Limiting, cutting and tapering come last, as their thresholds refer to the
 * final level.
 */
#include "bake/media/sound/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Tarvok {
namespace {

using Channels = std::vector<Samples>;

constexpr float kLoudnessDb = -15;   // of the loudest tenth of a second
constexpr float kCeiling = 0.75f;    // leaves room for the encoder's overshoot
constexpr float kSilence = 0.0015f;  // a tail below this is cut
constexpr double kReverbSeconds = 1.5;
constexpr double kRumbleHz = 30;
constexpr double kSoftnessHz = 9000;
constexpr double kFeltNotHeardHz = 120;

size_t Frames(double seconds) {
    return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// A one-pole filter.
class LowPass {
public:
    // The share of the gap to the new sample that is closed in each frame; a higher frequency
    // brings it nearer to 1.
    explicit LowPass(double hertz) : m_share(1 - std::exp(-2 * std::numbers::pi * hertz / kSampleRate)) {}

    // Carries its state from call to call, so each channel needs a filter of its own, fed in
    // order. Subtracting the result from the input leaves the highs.
    float operator()(float sample) { return static_cast<float>(m_state += m_share * (sample - m_state)); }

private:
    double m_share;
    double m_state = 0;
};

Channels PlayTracks(const Score& score, int channelCount) {
    Channels channels(static_cast<size_t>(channelCount));
    // Starts from the default seed, so repeated bakes draw the same noise.
    std::minstd_rand noiseSource;
    for (const Track& track : score.tracks) {
        for (const Note& note : track.notes) {
            const Samples sound = PlayNote(track.instrument, note, noiseSource);
            const size_t start = Frames(note.start);
            for (size_t c = 0; c < channels.size(); ++c) {
                const float side = c == 0 ? -track.pan : track.pan;
                // Pan 0 gives both sides a gain of 1. Pan 1 gives 0 on the left and 1.41 on the
                // right, so the summed power stays the same. A single channel ignores pan.
                const float gain = channels.size() == 1 ? 1 : std::sqrt(std::max(1 + side, 0.0f));
                // Grows but never shrinks, as notes may end in any order. The channels take the
                // same steps and so stay equally long, which Loudness relies on.
                channels[c].resize(std::max(channels[c].size(), start + sound.size()));
                for (size_t i = 0; i < sound.size(); ++i) channels[c][start + i] += gain * sound[i];
            }
        }
    }
    return channels;
}

// A small bright room: damped echoes side by side, then smeared. `spread` sets the channels' rooms apart.
void AddReverb(Samples& dry, float amount, size_t spread) {
    constexpr std::array<size_t, 6> kEchoDelays{1087, 1213, 1327, 1453, 1571, 1699};
    constexpr std::array<size_t, 3> kSmearDelays{523, 367, 211};
    constexpr float kEchoFeedback = 0.78f;
    constexpr float kSmearFeedback = 0.5f;

    // Makes room for the echoes to ring out after the last note.
    dry.resize(dry.size() + Frames(kReverbSeconds));
    Samples wet(dry.size());
    for (const size_t delay : kEchoDelays) {
        Samples line(delay + spread);
        LowPass walls(5000), bass(300);
        // `at` circles through the line, reading each slot before overwriting it, so a sample
        // returns after as many frames as the line is long.
        for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            wet[i] += line[at];
            // Keeps the bass out of the echoes and dulls them on each pass. Feedback below 1 makes
            // them die away.
            line[at] = dry[i] - bass(dry[i]) + kEchoFeedback * walls(line[at]);
        }
    }
    for (const size_t delay : kSmearDelays) {
        Samples line(delay + spread);
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            // An all-pass filter: it spreads the echoes in time without favoring any pitch.
            const float fed = wet[i] + kSmearFeedback * line[at];
            wet[i] = line[at] - kSmearFeedback * fed;
            line[at] = fed;
        }
    }
    for (size_t i = 0; i < dry.size(); ++i) dry[i] += amount / 4 * wet[i];
}

void RoundOff(Samples& samples) {
    LowPass rumble(kRumbleHz), soft(kSoftnessHz);
    for (float& sample : samples) sample = soft(sample - rumble(sample));
}

// Needs a length above zero. With length 4, samples 4 and 8 are added to sample 0 and sample 9 to
// sample 1. A sound shorter than the loop is filled up with silence.
void WrapAround(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// The root mean square of the loudest tenth of a second, without the lows that add little to what is heard.
float Loudness(const Channels& channels) {
    std::vector<double> power(channels[0].size());
    for (const Samples& samples : channels) {
        LowPass lows(kFeltNotHeardHz);
        for (size_t i = 0; i < samples.size(); ++i) {
            const double heard = samples[i] - lows(samples[i]);
            power[i] += heard * heard;
        }
    }
    const size_t window = Frames(0.1);
    double sum = 0;
    double loudest = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        // Keeps a running sum over the window by adding the newest frame and taking off the one
        // that leaves.
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Divides by the full window even when the sound is shorter, so a brief click counts as
    // quieter.
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window * channels.size())));
}

// Leaves all but the highest peaks alone and bends those under the ceiling.
float Limit(float sample) {
    constexpr float kKnee = 0.5f;
    const float excess = std::abs(sample) - kKnee;
    if (excess <= 0) return sample;
    // Leaves the knee at the same slope, so there is no kink: 0.5 stays 0.5, and 1.0 becomes 0.5 +
    // 0.25 * tanh(2), about 0.74.
    return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(excess / (kCeiling - kKnee)), sample);
}

// The longest channel decides, so that none loses its tail.
size_t AudibleLength(const Channels& channels) {
    size_t length = 0;
    for (const Samples& samples : channels) {
        const auto last =
            std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > kSilence; });
        length = std::max(length, static_cast<size_t>(samples.rend() - last));
    }
    return length;
}

// Rises from 0 at `edge`; a reverse iterator makes it a fade toward the end.
void Taper(auto edge, size_t length) {
    for (size_t i = 0; i < length; ++i, ++edge)
        *edge *= static_cast<float>(
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(length)));
}

// The encoder takes silence to lie before and after the sound, and rings where the two do not meet. So a loop also
// passes through zero at its seam, too briefly to be heard under the beat that falls there.
void TaperEnds(Samples& samples, bool loops) {
    const size_t length = std::min(Frames(loops ? 0.002 : 0.01), samples.size());
    if (loops) {
        Taper(samples.begin(), length);
    } else {
        // A sound played once keeps its attack unfaded and gets silence in front instead. A loop
        // must not grow, or its beat would drift.
        samples.insert(samples.begin(), Frames(0.004), 0);
    }
    Taper(samples.rbegin(), length);
}

}  // namespace

std::vector<Samples> Mix(const Score& score, int channelCount) {
    constexpr size_t kRoomSpread = 29;
    const bool loops = score.loopSeconds > 0;
    Channels channels = PlayTracks(score, channelCount);
    for (size_t c = 0; c < channels.size(); ++c) {
        if (score.reverb > 0) AddReverb(channels[c], score.reverb, c * kRoomSpread);
        RoundOff(channels[c]);
        if (loops) WrapAround(channels[c], Frames(score.loopSeconds));
    }

    const float loudness = Loudness(channels);
    // Written as a negation so that NaN is refused as well as zero, before the division below.
    if (!(loudness > 0)) throw std::runtime_error("'" + score.name + "' is silent");
    // Level 0 aims at -15 dB, a root mean square of about 0.18.
    const float gain = std::pow(10.0f, (kLoudnessDb + score.level) / 20) / loudness;
    for (Samples& samples : channels) {
        for (float& sample : samples) sample = Limit(gain * sample);
    }

    const size_t length = loops ? channels[0].size() : AudibleLength(channels);
    for (Samples& samples : channels) {
        samples.resize(length);
        TaperEnds(samples, loops);
    }
    return channels;
}

}  // namespace Tarvok
