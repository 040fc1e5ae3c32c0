/*
 * Turns YAML scores into MP3 files. The instruments are read once, then each shelf's folder is
 * walked and every score becomes one bake job. Scores are parsed while jobs are being registered,
 * whereas mixing and encoding sit in the job's closure. A job therefore has to carry all it needs
 * with it.
 */
#include "bake/media/sound/SoundBake.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <memory>
#include <set>
#include <stdexcept>

#include "bake/Bake.h"
#include "bake/media/sound/Mixer.h"

namespace Tarvok {
namespace {

constexpr const char* kInstrumentsFile = "sounds/instruments.yaml";

struct Shelf {
    const char* sources;
    const char* results;
    int channels;
};

constexpr Shelf kShelves[] = {{"music", "GResources/Music", 2}, {"sounds", "GResources/UI/UISounds", 1}};

// The encoder notes its delay and padding in the file's first frame, so a reader gets back exactly these frames.
void WriteMp3(const Bake::Path& path, const std::vector<Samples>& channels) {
    SF_INFO format{.samplerate = kSampleRate,
                   .channels = static_cast<int>(channels.size()),
                   .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    // The deleter closes the file on every way out, a throw included. With no handle to ask, the
    // null argument fetches the error of the failed open.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &format), sf_close);
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    int mode = SF_BITRATE_MODE_VARIABLE;
    double compression = 0.15;
    // Both settings have to reach the encoder before the first samples are written. The
    // compression scale runs from 0, the best quality, to 1, the smallest file.
    sf_command(file.get(), SFC_SET_BITRATE_MODE, &mode, sizeof mode);
    sf_command(file.get(), SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);

    Samples interleaved;
    // The first channel sets the frame count, so no other channel may be shorter. Stereo comes out
    // as left 0, right 0, left 1, right 1.
    for (size_t frame = 0; frame < channels[0].size(); ++frame)
        for (const Samples& channel : channels) interleaved.push_back(channel[frame]);
    // The count is in single samples, not frames: 3 stereo frames must report 6.
    if (sf_write_float(file.get(), interleaved.data(), std::ssize(interleaved)) != std::ssize(interleaved))
        throw std::runtime_error(sf_strerror(file.get()));
}

}  // namespace

void BakeSounds(Bake& bake) {
    const Bake::Path instrumentsFile = bake.Source(kInstrumentsFile);
    const Instruments instruments = ReadInstruments(instrumentsFile);
    std::set<Bake::Path> outputs;
    for (const Shelf& shelf : kShelves) {
        bake.Own(shelf.results);
        for (const Bake::Path& file : bake.Sources(shelf.sources, ".yaml")) {
            if (file == instrumentsFile) continue;
            for (const Score& score : ReadScores(file, instruments)) {
                const Bake::Path output = bake.Output(fmt::format("{}/{}.mp3", shelf.results, score.name));
                // The path includes the shelf's folder, so a piece of music and a sound may share
                // a name, but two scores on one shelf may not.
                if (!outputs.insert(output).second)
                    throw std::runtime_error(fmt::format("{}: there is already a '{}'", file.string(), score.name));
                // Captured by value, because the score lives in a temporary vector that is gone
                // after the loop. The instruments file is listed as a source since its timbres are
                // part of the result.
                bake.Job(output, {file, instrumentsFile}, [=] { WriteMp3(output, Mix(score, shelf.channels)); });
            }
        }
    }
}

}  // namespace Tarvok
