#include "engine/platform/SaveFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Journal.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;
using Value = KeyValueStore::Value;

constexpr const char* kSchema =
    "CREATE TABLE entries (store INTEGER, key TEXT, kind INTEGER, value TEXT, checksum INTEGER,"
    " PRIMARY KEY (store, key));"
    "PRAGMA journal_mode = WAL";

// Emptying the journal into the file waits for the disk and can cost a frame, so it is left to grow to 32 MB.
constexpr int kJournalPages = 8000;

fs::path FramesRecordOf(sqlite3* database) {
    const char* path = sqlite3_db_filename(database, "main");
    return path ? SaveFile::FramesRecordOf(path) : fs::path();
}

int RecordedFrames(const fs::path& path) {
    return ParseNumber<int>(ReadFile(SaveFile::FramesRecordOf(path)).value_or("")).value_or(0);
}

// A record that says less than the journal holds only checks less, so one that a full disk refuses is let go. It is
// written over in place, always as wide, since putting a new file in its place would cost a saving frame far more.
void RecordFrames(sqlite3* database, int frames) {
    const int file = open(FramesRecordOf(database).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return;
    const std::string text = fmt::format("{:>10}", frames);
    [[maybe_unused]] const ssize_t written = pwrite(file, text.data(), text.size(), 0);
    close(file);
}

// Done before the journal is emptied, so that a kill in between leaves no record of more than it holds.
void ForgetFrames(sqlite3* database) {
    std::error_code ignored;
    fs::remove(FramesRecordOf(database), ignored);
}

// Cut to nothing rather than begun again over its old frames, which would then look like damage after a kill.
void EmptyJournal(sqlite3* database) {
    ForgetFrames(database);
    // When it fails, on a full disk, the journal still holds it all, and the next time will do.
    sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

int OnCommit(void*, sqlite3* database, const char*, int frames) {
    if (frames < kJournalPages)
        RecordFrames(database, frames);
    else
        EmptyJournal(database);
    return SQLITE_OK;
}

// A file that is sound empties its journal as it closes.
int Close(sqlite3* database) {
    int isJournalKept = 1;
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, -1, &isJournalKept);
    if (!isJournalKept) ForgetFrames(database);
    return sqlite3_close(database);
}

// In the order of a Value's alternatives.
enum class Kind { Integer, Float, Text };

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the tables are not what they should be.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw DamagedSaveFile(sqlite3_errmsg(database));
    throw std::runtime_error(sqlite3_errmsg(database));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : m_database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& With(int64_t number) {
        Check(m_database, sqlite3_bind_int64(m_statement, ++m_bound, number));
        return *this;
    }
    Statement& With(const std::string& text) {
        Check(m_database,
              sqlite3_bind_text64(m_statement, ++m_bound, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
        return *this;
    }
    // True when there is a row to read.
    bool Step() {
        const int result = sqlite3_step(m_statement);
        Check(m_database, result);
        return result == SQLITE_ROW;
    }
    int64_t Integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(m_statement, column)) : std::string();
    }

private:
    sqlite3* m_database;
    sqlite3_stmt* m_statement = nullptr;
    int m_bound = 0;
};

// An entry as the table holds it.
struct Row {
    int64_t store;
    std::string key;
    int64_t kind;
    std::string text;

    // FNV-1a. SQLite checks its own structure, but would hand over a damaged text as good.
    int64_t Checksum() const {
        uint64_t hash = 0xcbf29ce484222325;
        for (const unsigned char byte : fmt::format("{} {} {} {}", store, kind, key, text))
            hash = (hash ^ byte) * 0x100000001b3;
        return static_cast<int64_t>(hash);
    }

    bool IsOfAStore() const {
        return store == static_cast<int64_t>(StoreId::Preferences) || store == static_cast<int64_t>(StoreId::Settings);
    }

    Value ToValue() const {
        if (static_cast<Kind>(kind) == Kind::Integer) return NumberOrText<int32_t>();
        if (static_cast<Kind>(kind) == Kind::Float) return NumberOrText<float>();
        return text;
    }

    // As text, it reads as the fallback of any number, and stays as it was until it is written again.
    template <class T>
    Value NumberOrText() const {
        if (const std::optional<T> number = ParseNumber<T>(text)) return *number;
        Log::Warning("The saved entry '{}' holds '{}', which is not a number of its kind.", key, text);
        return text;
    }
};

std::string TextOf(const Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

// The first bytes of every SQLite file, and the fixed values in its header.
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
constexpr size_t kHeaderSize = 100;
constexpr size_t kPageSizeAt = 16;
constexpr size_t kPayloadFractionsAt = 21;
constexpr std::string_view kPayloadFractions{"\x40\x20\x20", 3};
constexpr uint32_t kSmallestPage = 512;

// SQLite takes some files that are cut short, one of a single byte among them, for a new database, and deletes the
// journal that belongs to it as it first reads. So the header is judged before SQLite reads the file.
bool HasSoundHeader(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string header(kHeaderSize, '\0');
    if (!file.read(header.data(), std::ssize(header))) return false;
    const auto pageByte = [&header](size_t at) { return static_cast<unsigned char>(header[kPageSizeAt + at]); };
    const uint32_t pageSize = pageByte(0) << 8 | pageByte(1);
    // 65536 is written as 1.
    const bool isPageSize = pageSize == 1 || (std::has_single_bit(pageSize) && pageSize >= kSmallestPage);
    return header.starts_with(kMagic) && isPageSize &&
           std::string_view(header).substr(kPayloadFractionsAt, kPayloadFractions.size()) == kPayloadFractions;
}

}  // namespace

// SQLite's own journal, "-journal", is left beside a draft that a kill cut short as it was being made.
fs::path SaveFile::FreshDraftOf(const fs::path& path) {
    return FreshDraftName(path, {"-wal", "-frames", "-journal"});
}

SaveFile::SaveFile(const fs::path& path) : m_path(path), m_database(nullptr, Close) {
    if (!fs::exists(path)) {
        // Made under another name, so that a crash now leaves nothing that looks like a damaged save.
        const fs::path draft = FreshDraftOf(path);
        Open(draft);
        Execute(kSchema);
        m_database.reset();
        fs::rename(draft, path);
    }
    Open(path);
    sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

std::vector<SavedEntry> SaveFile::Load() {
    if (!HasSoundHeader(m_path)) throw DamagedSaveFile("its header is damaged or cut short");
    if (const auto damage = FindJournalDamage(JournalOf(m_path), RecordedFrames(m_path)))
        throw DamagedSaveFile(*damage);
    if (Statement check(m_database.get(), "PRAGMA integrity_check(1)"); check.Step() && check.Text(0) != "ok")
        throw DamagedSaveFile(check.Text(0));

    std::vector<SavedEntry> entries;
    for (Statement rows(m_database.get(), "SELECT store, key, kind, value, checksum FROM entries"); rows.Step();) {
        const Row row{rows.Integer(0), rows.Text(1), rows.Integer(2), rows.Text(3)};
        if (row.Checksum() != rows.Integer(4)) throw DamagedSaveFile("an entry does not match its checksum");
        // Left as it is, as an unknown member of a document is.
        if (!row.IsOfAStore()) {
            Log::Warning("The saved entry '{}' belongs to no store of this game.", row.key);
            continue;
        }
        entries.push_back({static_cast<StoreId>(row.store), row.key, row.ToValue()});
    }

    // Only a file that has proved sound is written to. A commit does not wait for the disk, yet survives a crash.
    sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    sqlite3_wal_hook(m_database.get(), OnCommit, nullptr);
    // So that the file alone is never older than the good copy that is made of it now.
    EmptyJournal(m_database.get());
    return entries;
}

void SaveFile::Commit(std::span<const SavedEntry> changes) {
    try {
        Execute("BEGIN");
        for (const SavedEntry& entry : changes) Write(entry);
        Execute("COMMIT");
    } catch (const std::exception&) {
        sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveFile::CopyTo(const fs::path& path) {
    const fs::path draft = FreshDraftOf(path);
    Statement(m_database.get(), "VACUUM INTO ?").With(draft.string()).Step();
    KeepToOwner(draft);
    fs::rename(draft, path);
}

void SaveFile::Open(const fs::path& path) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(path.c_str(), &database);
    m_database.reset(database);
    Check(database, result);
    // SQLite makes a file as the system would, and its journal as the file is.
    for (const fs::path& part : {path, JournalOf(path), FramesRecordOf(path)}) KeepToOwner(part);
    // With the file to itself SQLite needs no shared-memory file, which a full disk would refuse.
    Execute("PRAGMA locking_mode = EXCLUSIVE");
}

void SaveFile::Execute(const char* sql) {
    Check(m_database.get(), sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr));
}

void SaveFile::Write(const SavedEntry& entry) {
    const auto store = static_cast<int64_t>(entry.store);
    if (!entry.value) {
        Statement(m_database.get(), "DELETE FROM entries WHERE store = ? AND key = ?")
            .With(store)
            .With(entry.key)
            .Step();
        return;
    }
    const Row row{store, entry.key, static_cast<int64_t>(entry.value->index()), TextOf(*entry.value)};
    Statement write(m_database.get(),
                    "INSERT INTO entries VALUES (?1, ?2, ?3, ?4, ?5)"
                    " ON CONFLICT DO UPDATE SET kind = ?3, value = ?4, checksum = ?5");
    write.With(row.store).With(row.key).With(row.kind).With(row.text).With(row.Checksum()).Step();
}

}  // namespace Tarvok
