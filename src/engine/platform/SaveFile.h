#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/platform/Preferences.h"

struct sqlite3;

namespace Tarvok {

enum class StoreId { Preferences, Settings };

struct SavedEntry {
    StoreId store;
    std::string key;
    std::optional<KeyValueStore::Value> value;  // nothing deletes the key
};

struct DamagedSaveFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The SQLite file behind the stores. Everything here throws std::runtime_error with the reason.
class SaveFile {
public:
    // Makes the file when there is none.
    explicit SaveFile(const std::filesystem::path& path);

    // Checks the whole file. Throws DamagedSaveFile, having changed nothing, when it can not be trusted.
    std::vector<SavedEntry> Load();
    // All of the changes or none.
    void Commit(std::span<const SavedEntry> changes);
    // Replaces `path` in one step.
    void CopyTo(const std::filesystem::path& path);

    // Where a file's newest transactions are kept while it is open, or after a crash.
    static std::filesystem::path JournalOf(const std::filesystem::path& path) { return path.string() + "-wal"; }
    // How many frames the journal held at the last commit, so that a start can tell one that lost some from one that
    // a kill cut short. There is none while the journal is empty.
    static std::filesystem::path FramesRecordOf(const std::filesystem::path& path) { return path.string() + "-frames"; }
    // A name beside `path` to make what replaces it under, with nothing left there of an earlier try.
    static std::filesystem::path FreshDraftOf(const std::filesystem::path& path);

private:
    void Open(const std::filesystem::path& path);
    void Execute(const char* sql);
    void Write(const SavedEntry& entry);

    std::filesystem::path m_path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

}  // namespace Tarvok
