/*
 * Keeps a table of playing voices by id and ends each one when its sound or its fade-out is over.
 * Play adds a voice, and the end-of-frame callback moves fades and countdowns on by real time,
 * feeds the sources and removes what is over. A voice gets a source only if a device is open when
 * Play is called; otherwise it lives by its countdown. Calls with an id that is no longer in the
 * table do nothing.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"

namespace Tarvok {
namespace {

// Play divides by the pitch, so zero or less is raised to this: a clip of 2 seconds at pitch 0
// then lasts 200.
constexpr float kLowestPitch = 0.01f;

}  // namespace

struct Audio::Voice {
    std::unique_ptr<AudioSource> source;  // null in silent play
    float volume = 1;
    bool loop = false;
    double secondsLeft = 0;
    float fade = 1;
    float fadePerSecond = 0;

    float Gain() const { return Clamp01(volume) * fade; }

    // The countdown runs for voices with a source too, but IsOver reads it only for silent ones.
    void Advance(float seconds) {
        secondsLeft -= seconds;
        fade = Clamp01(fade + fadePerSecond * seconds);
        if (!source) return;
        source->SetGain(Gain());
        source->Feed();
    }

    bool IsOver() const {
        // A fade-in also begins at 0, so the sign of the rate tells a finished fade-out from it.
        // Clamp01 makes the fade exactly 0, which lets it be compared with ==.
        if (fadePerSecond < 0 && fade == 0) return true;
        return !loop && (source ? source->HasEnded() : secondsLeft <= 0);
    }
};

Audio& Audio::Instance() {
    return Run::Get<Audio>();
}

Audio::Audio() {
    Frame::On(Phase::EndOfFrame, this, [this] { Update(); });
}

// Defined here because Voice and AudioDevice are incomplete in the header. Members die in reverse
// order, so the voices and their sources go before the device they play on.
Audio::~Audio() = default;

void Audio::OpenDevice() {
    if (m_device) return;
    m_device = AudioDevice::OpenSoundCard();
    if (!m_device) Log::Warning("No sound card was found; the game plays without sound.");
}

void Audio::OpenLoopback() {
    if (!m_device) m_device = AudioDevice::OpenLoopback(kLoopbackRate);
    if (!m_device) throw std::runtime_error("The loopback sound device cannot be opened.");
}

std::vector<float> Audio::RenderLoopback(int frames) {
    if (!m_device) throw std::logic_error("The loopback sound device is not open.");
    return m_device->Render(frames);
}

void Audio::SetPaused(bool paused) {
    m_paused = paused;
    for (const auto& [id, voice] : m_voices)
        if (voice->source) voice->source->SetPaused(paused);
}

VoiceId Audio::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    const float pitch = std::max(settings.pitch, kLowestPitch);
    auto voice = std::make_unique<Voice>();
    voice->volume = settings.volume;
    voice->loop = settings.loop;
    // A clip of 3 seconds at pitch 1.5 sounds for 2. This must come before the clip is moved into
    // the source below.
    voice->secondsLeft = clip->Seconds() / pitch;
    if (settings.fadeInSeconds > 0) {
        voice->fade = 0;
        voice->fadePerSecond = 1 / settings.fadeInSeconds;
    }
    if (m_device) {
        voice->source = std::make_unique<AudioSource>(*m_device, std::move(clip), pitch, settings.loop);
        // The gain and position are set before SetPaused, which starts the source unless all sound
        // is paused; a fade-in would otherwise open at full volume.
        voice->source->SetGain(voice->Gain());
        voice->source->SetPosition(settings.position);
        voice->source->SetPaused(m_paused);
    }
    // Counting up first keeps 0, which is VoiceId::None, from being given out.
    const VoiceId id{++m_lastId};
    m_voices.emplace(id, std::move(voice));
    return id;
}

void Audio::Stop(VoiceId id, float fadeOutSeconds) {
    Voice* voice = Find(id);
    if (!voice) return;
    if (fadeOutSeconds > 0) {
        // The fade goes on from where it stands: a voice half faded in and stopped over 1 second
        // is gone after half a second. Update then removes it.
        voice->fadePerSecond = -1 / fadeOutSeconds;
        return;
    }
    if (voice->source) m_device->Retire(std::move(voice->source));
    m_voices.erase(id);
}

void Audio::SetVolume(VoiceId id, float volume) {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->volume = volume;
    if (voice->source) voice->source->SetGain(voice->Gain());
}

void Audio::SetPosition(VoiceId id, Vec3 position) {
    if (Voice* voice = Find(id); voice && voice->source) voice->source->SetPosition(position);
}

Audio::Voice* Audio::Find(VoiceId id) {
    const auto found = m_voices.find(id);
    return found == m_voices.end() ? nullptr : found->second.get();
}

void Audio::Update() {
    // While paused, fades, countdowns and the device's retired sources all stand still.
    if (m_paused) return;
    const float seconds = Clock::RealDeltaTime();
    if (m_device) m_device->Update(seconds);
    for (auto next = m_voices.begin(); next != m_voices.end();) {
        // The iterator moves on before Stop erases the element, since erasing from a map
        // invalidates only iterators to that element.
        const auto& [id, voice] = *next++;
        voice->Advance(seconds);
        if (voice->IsOver()) Stop(id);
    }
}

}  // namespace Tarvok
