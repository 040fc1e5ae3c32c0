#include "engine/platform/Saves.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;

constexpr float kRetrySeconds = 2;

bool IsThere(const fs::path& path) {
    return fs::exists(fs::symlink_status(path));
}

void MoveIfThere(const fs::path& from, const fs::path& to) {
    if (IsThere(from)) fs::rename(from, to);
}

// Under a number that no earlier casualty has taken, in any of its names.
fs::path NewNameAside(const fs::path& folder) {
    for (int number = 1;; ++number) {
        fs::path aside = folder / fmt::format("Save.damaged-{}.db", number);
        if (!IsThere(aside) && !IsThere(SaveFile::JournalOf(aside)) && !IsThere(SaveFile::FramesRecordOf(aside)))
            return aside;
    }
}

// Keeps the damaged save file aside, journal and all, and puts `replacement` in its place. There is a save file all
// the while, and a kill at any point leaves a folder from which the next start recovers in the same way: the journal
// goes before the file is replaced and the record after, so that the record tells that the journal is gone.
void ReplaceKeepingAside(const fs::path& path, const fs::path& replacement) {
    const fs::path aside = NewNameAside(path.parent_path());
    if (IsThere(path)) fs::copy_file(path, aside);
    MoveIfThere(SaveFile::JournalOf(path), SaveFile::JournalOf(aside));
    fs::rename(replacement, path);
    MoveIfThere(SaveFile::FramesRecordOf(path), SaveFile::FramesRecordOf(aside));
}

bool IsSound(const fs::path& path) {
    try {
        SaveFile(path).Load();
        return true;
    } catch (const DamagedSaveFile&) {
        return false;
    }
}

// Copies the file alone, without its journal, to `draft`, and keeps that copy when it proves sound.
bool DraftFrom(const fs::path& source, const fs::path& draft) {
    if (!fs::is_regular_file(source)) return false;
    fs::copy_file(source, draft);
    if (IsSound(draft)) return true;
    fs::remove(draft);
    return false;
}

}  // namespace

// The system lets go of the lock however the process ends.
class Saves::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : m_descriptor(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (m_descriptor < 0) throw std::runtime_error(std::strerror(errno));
        if (flock(m_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
        close(m_descriptor);
        throw SaveFolderInUse();
    }
    ~FolderLock() { close(m_descriptor); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_descriptor;
};

Saves& Saves::Current() {
    return Run::Get<Saves>();
}

Saves::Saves() {
    Frame::On(Phase::Save, this, [this] {
        m_secondsUntilRetry -= Clock::RealDeltaTime();
        if (!m_failing || m_secondsUntilRetry <= 0) Flush();
    });
}

Saves::~Saves() {
    Flush();
}

void Saves::Open(const fs::path& folder) {
    const fs::path path = folder / kFileName;
    const fs::path goodCopy = folder / kGoodCopyName;
    m_lock = std::make_unique<FolderLock>(folder);
    try {
        if (!fs::exists(path) && fs::exists(goodCopy)) throw DamagedSaveFile("it is missing");
        Load(path);
    } catch (const DamagedSaveFile& damage) {
        Log::Warning("The save file '{}' is damaged: {}.", path.string(), WithoutFullStop(damage.what()));
        Recover(path, goodCopy);
    }
    try {
        m_file->CopyTo(goodCopy);
    } catch (const std::exception& error) {
        Log::Warning("Can not copy the save file to '{}': {}.", goodCopy.string(), WithoutFullStop(error.what()));
    }
}

void Saves::WipePreferences() {
    m_preferencesWiped = true;
    Flush();
}

void Saves::Flush() {
    if (m_preferencesWiped) Store(StoreId::Preferences).DeleteAll();
    const std::vector<SavedEntry> changes = UnsavedEntries();
    if (changes.empty()) return;
    try {
        m_file->Commit(changes);
    } catch (const std::exception& error) {
        m_secondsUntilRetry = kRetrySeconds;
        if (std::exchange(m_failing, true)) return;
        Log::Error("Can not write the save file: {}. Trying again until it works.", WithoutFullStop(error.what()));
        m_notices.push_back(SaveNotice::WriteFailed);
        return;
    }
    for (KeyValueStore& store : m_stores) store.m_unsavedKeys.clear();
    if (std::exchange(m_failing, false)) m_notices.push_back(SaveNotice::WriteResumed);
}

std::optional<SaveNotice> Saves::TakeNotice() {
    if (m_notices.empty()) return std::nullopt;
    const SaveNotice notice = m_notices.front();
    m_notices.pop_front();
    return notice;
}

void Saves::Load(const fs::path& path) {
    SaveFile file(path);
    for (SavedEntry& entry : file.Load()) Store(entry.store).m_entries[entry.key] = std::move(*entry.value);
    m_file = std::move(file);
}

// The newest source that proves sound takes the damaged file's place: the good copy, else the file as it was at the
// last start, without its journal, else a new file. Nothing is moved until that replacement is made.
void Saves::Recover(const fs::path& path, const fs::path& goodCopy) {
    const fs::path draft = SaveFile::FreshDraftOf(path);
    const bool isCopyUsed = DraftFrom(goodCopy, draft);
    const bool isRestored = isCopyUsed || DraftFrom(path, draft);
    if (!isRestored) SaveFile(draft).Load();
    ReplaceKeepingAside(path, draft);
    if (!isCopyUsed) MoveIfThere(goodCopy, NewNameAside(goodCopy.parent_path()));
    Load(path);
    m_notices.push_back(isRestored ? SaveNotice::Restored : SaveNotice::StartedAfresh);
}

std::vector<SavedEntry> Saves::UnsavedEntries() {
    std::vector<SavedEntry> changes;
    if (!m_file) return changes;
    for (const StoreId id : {StoreId::Preferences, StoreId::Settings}) {
        const KeyValueStore& store = Store(id);
        for (const std::string& key : store.m_unsavedKeys)
            changes.push_back({id, key, store.HasKey(key) ? std::optional(store.m_entries.at(key)) : std::nullopt});
    }
    return changes;
}

}  // namespace Tarvok
