#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/core/Object.h"
#include "engine/platform/SaveFile.h"

namespace Tarvok {

struct SaveFolderInUse : std::runtime_error {
    SaveFolderInUse() : std::runtime_error("another game is already running on it") {}
};

// Keeps the run's stores on disk: locks the save folder, recovers from damage and writes at the end of each frame.
class Saves : public Object {
public:
    static constexpr std::string_view kFileName = "Save.db";
    static constexpr std::string_view kGoodCopyName = "Save.good.db";

    static Saves& Current();
    Saves();
    ~Saves() override;

    // Throws SaveFolderInUse when another game is using the folder, and std::runtime_error when it can not be used.
    void Open(const std::filesystem::path& folder);
    // Writes what is unsaved now, without waiting for the end of the frame or the next retry.
    void Flush();
    // Empties the preference store and keeps it empty, whatever the rest of the run writes to it.
    void WipePreferences();

    KeyValueStore& Store(StoreId id) { return m_stores.at(static_cast<size_t>(id)); }
    std::optional<SaveNotice> TakeNotice();

private:
    class FolderLock;

    void Load(const std::filesystem::path& path);
    void Recover(const std::filesystem::path& path, const std::filesystem::path& goodCopy);
    std::vector<SavedEntry> UnsavedEntries();

    std::array<KeyValueStore, 2> m_stores;
    std::unique_ptr<FolderLock> m_lock;
    std::optional<SaveFile> m_file;
    std::deque<SaveNotice> m_notices;
    bool m_preferencesWiped = false;
    bool m_failing = false;
    float m_secondsUntilRetry = 0;
};

}  // namespace Tarvok
