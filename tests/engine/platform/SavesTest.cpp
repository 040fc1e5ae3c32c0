/*
 * Plays short runs of the game in a temporary home, harms what they leave on disk, and checks what
 * the next start makes of it. Reopen ends one run and starts the next on the same folder, while
 * forked children play the runs that must end in a kill or start with fewer rights. Amounts of
 * gold mark when a value was saved, so the amount read back tells which copy was used.
 * TakeSaveNotice and the files kept aside tell a restored save from an ordinary start.
 */
#include "engine/platform/Saves.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/TemporaryFolder.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;

// While it exists no file can be written, as on a disk with no room left.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit drops. Without root rights a lowered hard limit could not be raised
        // again, and the destructor has to.
        const rlimit nothing{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_limit{};
    // A write past the limit raises this signal, which by default ends the process; ignored, the
    // write fails with an error instead. As an initializer this is in place before the
    // constructor's body lowers the limit.
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

// The save file as SQLite alone would use it.
class Database {
public:
    explicit Database(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &m_database), SQLITE_OK); }
    // SQLite gives out a handle even when opening fails, so it is closed either way. Closing the
    // last connection also moves the journal's content into the file.
    ~Database() { sqlite3_close(m_database); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Run(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(m_database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    // With its checksum made as the save file makes it, so that it passes for an entry that the game wrote.
    void Write(int store, std::string_view key, int kind, std::string_view text) {
        // 64-bit FNV-1a over the four fields joined by spaces, with the kind ahead of the key,
        // unlike the columns: store 0, key gold, kind 0 and text 5 hash as "0 0 gold 5". Bytes are
        // taken as unsigned, or those above 127 would be sign-extended and change the upper bits.
        uint64_t hash = 0xcbf29ce484222325;
        for (const unsigned char byte : fmt::format("{} {} {} {}", store, kind, key, text))
            hash = (hash ^ byte) * 0x100000001b3;
        Run(fmt::format("INSERT OR REPLACE INTO entries VALUES ({}, '{}', {}, '{}', {})", store, key, kind, text,
                        static_cast<int64_t>(hash)));
    }

private:
    sqlite3* m_database = nullptr;
};

class SavesTest : public testing::Test {
protected:
    void Reopen() {
        // emplace destroys the running game before it builds the next, so the old one has closed
        // the save by then. If the start throws, m_application is left empty.
        m_application.emplace(ApplicationOptions{.home = m_home.Path()});
        Log::SetHandler({});
    }
    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) m_application->Step();
    }
    fs::path InHome(std::string_view name) const { return m_home.Path() / name; }

    // The good copy holds 100 gold and the save file 200.
    void PlayTwice() {
        // No frame is stepped, so each run saves as it closes. The second start takes its good
        // copy before 200 is set, hence the 100 in it.
        for (const int gold : {100, 200}) {
            Reopen();
            Preferences().SetInt("gold", gold);
            Preferences().SetString("name", "a player");
        }
        m_application.reset();
    }

    // Plays a frame for each amount of gold and ends as a killed game does, closing nothing: what it saved is then only
    // in the journal.
    void PlayAndDie(std::initializer_list<int> golds) {
        // Closed before the fork, since an SQLite connection must not be carried into a child.
        m_application.reset();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Reopen();
            for (const int gold : golds) {
                Preferences().SetInt("gold", gold);
                Step();
            }
            // Skips every destructor, so nothing is closed, and keeps the child from going on with
            // the test run.
            _exit(0);
        }
        ASSERT_EQ(waitpid(child, nullptr, 0), child);
    }

    // Two runs that are killed: the file then holds the 1032 gold of the first, as of the last start, and the journal
    // alone the gold of the second.
    void PlayAndDieTwice() {
        // The close at the top of PlayAndDie saves the 1000. The first child leaves 1032 in the
        // journal, the second child's start moves it into the file, and 1065 and 1066 then stay in
        // the journal.
        Reopen();
        Preferences().SetInt("gold", 1000);
        PlayAndDie({1032});
        PlayAndDie({1065, 1066});
    }

    // Each frame writes its number to three keys, and says so on the pipe once the frame is over.
    [[noreturn]] void SaveUntilKilled(int pipe) {
        Reopen();
        // Goes on from the number saved last, so the numbers grow from one killed child to the
        // next.
        for (int frame = Preferences().GetInt("frame") + 1;; ++frame) {
            Preferences().SetInt("frame", frame);
            // Long enough to fill many pages, so a save cut short could leave old and new ones
            // side by side. stoi reads the number in front back, as it stops at the first letter.
            Preferences().SetString("document", std::to_string(frame) + std::string(120'000, 'a' + frame % 26));
            StoredSettings().SetInt("frame", frame);
            Step();
            // Written after Step, so a number on the pipe promises that its frame is saved.
            if (write(pipe, &frame, sizeof frame) < 0) _exit(1);
        }
    }

    // Starts a game in a process of its own, with the rights of the folder's owner rather than root's, and tells what
    // kept it from starting: a SaveFolderError::Cause, or one of these.
    enum Outcome { kStarted = 10, kOtherFolderNamed, kOtherError };
    int StartAsOwner() {
        m_application.reset();
        const pid_t child = fork();
        if (child == 0) {
            struct stat folder {};
            if (stat(m_home.Path().c_str(), &folder) != 0) _exit(kOtherError);
            // The group goes first: once the user is no longer root, the process may not change
            // its group. All three ids are set so that no root right is left to fall back on.
            if (geteuid() == 0 && (setresgid(folder.st_gid, folder.st_gid, folder.st_gid) != 0 ||
                                   setresuid(folder.st_uid, folder.st_uid, folder.st_uid) != 0))
                _exit(kOtherError);
            try {
                const Application game({.home = m_home.Path()});
                _exit(kStarted);
            } catch (const SaveFolderError& error) {
                _exit(error.folder == m_home.Path() ? static_cast<int>(error.cause) : kOtherFolderNamed);
            } catch (...) {
                _exit(kOtherError);
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : kOtherError;
    }

    // Declared before the game, so the folder outlives the game that has files open in it.
    TemporaryFolder m_home;
    std::optional<Application> m_application;
};

TEST_F(SavesTest, KeepsEveryKindOfValueAndTheDeviceIdAcrossRuns) {
    // 35 counts bytes, three for each Chinese character. Without it the zero byte would end the
    // string after 13. The string also holds both kinds of quotes, a byte that is not UTF-8 and a
    // piece of SQL.
    const std::string awkward("it's \"玩家\"\0\xff; DROP TABLE entries", 35);
    Reopen();
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): kept to compare after the restart.
    const std::string identifier = Device::UniqueIdentifier();
    Preferences().SetInt("count", -7);
    Preferences().SetFloat("volume", 0.1f);
    Preferences().SetString(awkward, awkward);
    Preferences().SetString("empty", "");
    Preferences().SetInt("deleted", 1);
    StoredSettings().SetString("count", "12");
    Step();
    // Already saved by the step above, so the deletion has to reach the file as well.
    Preferences().DeleteKey("deleted");

    Reopen();
    const KeyValueStore::Entries expected{{"count", -7}, {"volume", 0.1f}, {awkward, awkward}, {"empty", ""}};
    EXPECT_EQ(Preferences().All(), expected);
    EXPECT_EQ(StoredSettings().GetString("count"), "12");
    EXPECT_EQ(StoredSettings().GetInt("count", 5), 5);
    EXPECT_EQ(Device::UniqueIdentifier(), identifier);
    EXPECT_EQ(TakeSaveNotice(), std::nullopt);

    Preferences().DeleteAll();
    Reopen();
    EXPECT_TRUE(Preferences().All().empty());
    EXPECT_TRUE(StoredSettings().HasKey("count"));
}

TEST_F(SavesTest, AProcessKilledWhileSavingLosesNoFinishedFrameAndKeepsNoHalfOfOne) {
    // The folder is kept between rounds, so each child starts on what the kill before it left.
    // Rounds 0 to 3 wait for no frame, round 4 for 40 and round 11 for 320.
    for (int round = 0; round < 12; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(ends[1]);
        // With its own writing end open, the test would never see the end of the pipe after the
        // child's death.
        close(ends[1]);
        int finished = 0;
        // The first rounds kill it while it opens the file, the later ones beyond a checkpoint.
        for (int frames = 0; frames < (round - 3) * 40; ++frames)
            ASSERT_GT(read(ends[0], &finished, sizeof finished), 0);
        usleep(round * 700);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &finished, sizeof finished) > 0) continue;
        close(ends[0]);

        Reopen();
        const int frame = Preferences().GetInt("frame");
        // May be ahead: a kill between the save and the write to the pipe leaves a saved frame
        // untold.
        EXPECT_GE(frame, finished);
        EXPECT_EQ(StoredSettings().GetInt("frame"), frame);
        EXPECT_EQ(std::stoi(Preferences().GetString("document", "0")), frame);
        EXPECT_EQ(TakeSaveNotice(), std::nullopt);
        m_application.reset();
    }
}

TEST_F(SavesTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyTakesItsPlace) {
    // The last damage changes one letter and leaves a well-formed SQLite database, so it is the
    // entry's checksum that gives it away.
    const std::vector<std::function<void(std::string&)>> damages{
        [](std::string& bytes) { bytes = "not a database at all, whatever its name may say"; },
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.replace(4096, 4096, 4096, '\x55'); },
        [](std::string& bytes) { bytes[bytes.find("a player")] = 'A'; },
    };
    std::vector<std::string> casualties;
    for (const auto& damage : damages) {
        PlayTwice();
        std::string& bytes = casualties.emplace_back(*ReadFile(InHome(Saves::kFileName)));
        damage(bytes);
        WriteFile(InHome(Saves::kFileName), bytes);

        Reopen();
        EXPECT_EQ(Preferences().GetInt("gold"), 100) << casualties.size();
        EXPECT_EQ(TakeSaveNotice(), SaveNotice::Restored) << casualties.size();
        // The restored save has to work as any other: what is set now survives the next start, and
        // the notice is not repeated.
        Preferences().SetInt("gold", 150);
        Reopen();
        EXPECT_EQ(Preferences().GetInt("gold"), 150);
        EXPECT_EQ(TakeSaveNotice(), std::nullopt);
    }
    // Compared after all rounds, so a later casualty that overwrote an earlier one would show.
    for (size_t index = 0; index < casualties.size(); ++index)
        EXPECT_TRUE(ReadFile(InHome(fmt::format("Save.damaged-{}.db", index + 1))) == casualties[index]) << index;
}

TEST_F(SavesTest, ADamagedJournalIsKeptAsideWithItsFileAndTheLastGoodCopyTakesTheirPlace) {
    // SQLite's journal begins with a header of 32 bytes, and a header of 24 precedes the page in
    // each frame. The first page thus starts at 56, and damage at + 100 falls on byte 156.
    constexpr size_t kFirstFrame = 32;
    constexpr size_t kFirstPage = kFirstFrame + 24;
    using Damage = std::function<void(std::string & file, std::string & journal)>;
    // SQLite by itself reads a journal up to the first frame that does not check out and drops the
    // rest without a word; here that has to count as damage.
    const std::vector<std::pair<const char*, Damage>> damages{
        {"its header", [](std::string&, std::string& journal) { journal[16] ^= 1; }},
        {"its first page", [](std::string&, std::string& journal) { journal[kFirstPage + 100] ^= 1; }},
        {"bytes put in", [](std::string&, std::string& journal) { journal.insert(kFirstPage + 100, "xyz"); }},
        {"its first frame's salt", [](std::string&, std::string& journal) { journal[kFirstFrame + 8] ^= 1; }},
        {"its end", [](std::string&, std::string& journal) { journal.resize(journal.size() - 10); }},
        {"all of it", [](std::string&, std::string& journal) { journal.clear(); }},
        // Which SQLite would take for a new database, deleting the journal.
        {"the file emptied", [](std::string& file, std::string&) { file.clear(); }},
        {"the file cut to a byte", [](std::string& file, std::string&) { file.resize(1); }},
        {"the file cut short of its header", [](std::string& file, std::string&) { file.resize(99); }},
        {"the file's header", [](std::string& file, std::string&) { file[0] ^= 1; }},
    };
    int kept = 0;
    for (const auto& [name, damage] : damages) {
        Reopen();
        Preferences().SetInt("gold", 1000);
        PlayAndDie({1032});
        PlayAndDie({1065, 1066, 1067});
        std::string file = ReadFile(InHome(Saves::kFileName)).value();
        std::string journal = ReadFile(SaveFile::JournalOf(InHome(Saves::kFileName))).value();
        damage(file, journal);
        WriteFile(InHome(Saves::kFileName), file);
        WriteFile(SaveFile::JournalOf(InHome(Saves::kFileName)), journal);

        Reopen();
        EXPECT_EQ(Preferences().GetInt("gold"), 1032) << name;
        // The file as of the last start holds 1032 as well, so it takes the notice and the files
        // kept aside to show that the loss was noticed.
        EXPECT_EQ(TakeSaveNotice(), SaveNotice::Restored) << name;
        const fs::path aside = InHome(fmt::format("Save.damaged-{}.db", ++kept));
        EXPECT_TRUE(ReadFile(aside) == file) << name;
        EXPECT_TRUE(ReadFile(SaveFile::JournalOf(aside)) == journal) << name;
    }
}

TEST_F(SavesTest, ADamagedJournalBesideAGoodCopyThatDoesNotReadGivesWayToTheFileAsItWasAtTheLastStart) {
    const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> copies{
        {"deleted", [](const fs::path& copy) { fs::remove(copy); }},
        {"junk", [](const fs::path& copy) { WriteFile(copy, "not a database at all"); }},
        {"a byte", [](const fs::path& copy) { WriteFile(copy, "S"); }},
        {"a folder", [](const fs::path& copy) { fs::remove(copy), fs::create_directory(copy); }},
    };
    // Counts the numbers used so far. The first round takes 1, for the journal; junk takes 2 for
    // the journal and 3 for the good copy, so the next round looks for its journal under 4.
    int kept = 0;
    for (const auto& [name, spoil] : copies) {
        PlayAndDieTwice();
        const fs::path journal = SaveFile::JournalOf(InHome(Saves::kFileName));
        std::string casualty = ReadFile(journal).value();
        casualty[16] ^= 1;
        WriteFile(journal, casualty);
        spoil(InHome(Saves::kGoodCopyName));

        Reopen();
        EXPECT_EQ(Preferences().GetInt("gold"), 1032) << name;
        EXPECT_EQ(TakeSaveNotice(), SaveNotice::Restored) << name;
        EXPECT_TRUE(ReadFile(SaveFile::JournalOf(InHome(fmt::format("Save.damaged-{}.db", ++kept)))) == casualty)
            << name;
        if (name != std::string_view("deleted")) ++kept;  // the good copy that did not read is kept aside too
        Preferences().SetInt("gold", 1100);
        Reopen();
        EXPECT_EQ(Preferences().GetInt("gold"), 1100) << name;
        EXPECT_EQ(TakeSaveNotice(), std::nullopt) << name;
        EXPECT_TRUE(fs::is_regular_file(InHome(Saves::kGoodCopyName))) << name;
    }
}

TEST_F(SavesTest, ACasualtyPassesOverTheNamesThatAreTaken) {
    PlayAndDieTwice();
    const fs::path journal = SaveFile::JournalOf(InHome(Saves::kFileName));
    WriteFile(journal, "a journal with no header");
    // A casualty and its journal share one number, so one taken name rules the whole number out.
    // Each line here blocks a number by a different name, which leaves 4.
    fs::create_directory(InHome("Save.damaged-1.db-wal"));
    WriteFile(InHome("Save.damaged-2.db-frames"), "kept by hand");
    fs::create_directory(InHome("Save.damaged-3.db"));

    for (int start = 0; start < 2; ++start) {
        Reopen();
        EXPECT_EQ(Preferences().GetInt("gold"), 1032);
        EXPECT_EQ(TakeSaveNotice(), start == 0 ? std::optional(SaveNotice::Restored) : std::nullopt);
    }
    EXPECT_EQ(ReadFile(InHome("Save.damaged-4.db-wal")), "a journal with no header");
    EXPECT_EQ(ReadFile(InHome("Save.damaged-2.db-frames")), "kept by hand");
    EXPECT_TRUE(fs::is_directory(InHome("Save.damaged-1.db-wal")));
}

// What stands under a name that a new file is made under, and then renamed from, is a leftover of a try that a kill
// cut short when it is a file, and is removed. A folder there is passed over and kept with all that it holds.
TEST_F(SavesTest, WhatHoldsTheNameOfADraftIsPassedOverAndAFolderIsKeptWhole) {
    struct Block {
        const char* name;
        bool isFolder;
        std::optional<std::string> inside;  // a file in the folder
    };
    const std::vector<Block> blocks{
        {"a file", false, std::nullopt},
        {"an empty folder", true, std::nullopt},
        {"a folder that holds a file", true, "kept by hand"},
    };
    for (const char* draft :
         {"Save.db.new", "Save.db.new-journal", "Save.db.new-wal", "Save.good.db.new", "DeviceId.txt.new"}) {
        for (const Block& block : blocks) {
            const std::string at = fmt::format("{} as {}", draft, block.name);
            m_application.reset();
            for (const fs::directory_entry& file : fs::directory_iterator(m_home.Path())) fs::remove_all(file);
            if (!block.isFolder) WriteFile(InHome(draft), "left by a kill");
            if (block.isFolder) fs::create_directory(InHome(draft));
            if (block.inside) WriteFile(InHome(draft) / "kept.txt", *block.inside);

            // Turns an exception into a failure that names the draft and the block, so the other
            // pairs are still tried.
            const auto starts = [&] {
                try {
                    Reopen();
                    return true;
                } catch (const std::exception& error) {
                    ADD_FAILURE() << at << ": " << error.what();
                    return false;
                }
            };
            if (!starts()) continue;
            Preferences().SetInt("gold", 100);
            const std::string identifier = Device::UniqueIdentifier();
            // The close before this start saves the 100, and the start takes it into the good
            // copy. With the save file then removed, the next start has to build it again from
            // that copy and meets the drafts once more.
            if (!starts()) continue;
            fs::remove(InHome(Saves::kFileName));
            for (int start = 0; start < 2; ++start) {
                if (!starts()) break;
                EXPECT_EQ(Preferences().GetInt("gold"), 100) << at;
                EXPECT_EQ(TakeSaveNotice(), start == 0 ? std::optional(SaveNotice::Restored) : std::nullopt) << at;
                EXPECT_EQ(Device::UniqueIdentifier(), identifier) << at;
            }
            if (block.isFolder) {
                EXPECT_TRUE(fs::is_directory(InHome(draft))) << at;
            }
            if (block.inside) {
                EXPECT_EQ(ReadFile(InHome(draft) / "kept.txt"), block.inside) << at;
            }
        }
    }
}

TEST_F(SavesTest, AFolderThatCanNotBeWrittenStopsEveryStartAndMovesNothing) {
    PlayAndDieTwice();
    const fs::path journal = SaveFile::JournalOf(InHome(Saves::kFileName));
    WriteFile(journal, "a journal with no header");
    const auto contents = [this] {
        std::map<fs::path, std::optional<std::string>> files;
        for (const fs::directory_entry& file : fs::directory_iterator(m_home.Path())) files[file] = ReadFile(file);
        return files;
    };
    const auto before = contents();
    constexpr uid_t kNobody = 65534;
    // StartAsOwner takes on the rights of the folder's owner, as root would not be stopped by the
    // permissions set below. Giving files to another user needs root, so the test has to run as
    // root.
    for (const fs::directory_entry& file : fs::directory_iterator(m_home.Path()))
        ASSERT_EQ(chown(file.path().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chown(m_home.Path().c_str(), kNobody, kNobody), 0);
    // Files can still be opened, but none can be created, renamed or removed in the folder.
    fs::permissions(m_home.Path(), fs::perms::owner_read | fs::perms::owner_exec);

    for (int start = 0; start < 2; ++start) {
        EXPECT_EQ(StartAsOwner(), static_cast<int>(SaveFolderError::Cause::ReadOnly));
        EXPECT_EQ(contents(), before);
    }
    fs::permissions(m_home.Path(), fs::perms::owner_all);
    // With the right to write back, the same damaged journal is dealt with and the file's 1032
    // comes through.
    EXPECT_EQ(StartAsOwner(), kStarted);
    Reopen();
    EXPECT_EQ(Preferences().GetInt("gold"), 1032);
}

TEST_F(SavesTest, AFolderThatAnotherGameHoldsStopsTheStart) {
    // flock ties the lock to this one opening of the folder, so it stops a game that opens the
    // folder for itself, even in a child that inherits this descriptor.
    const int folder = open(m_home.Path().c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    EXPECT_EQ(StartAsOwner(), static_cast<int>(SaveFolderError::Cause::InUse));
    close(folder);
    EXPECT_EQ(StartAsOwner(), kStarted);
}

TEST_F(SavesTest, AJournalThatWasBegunAgainOverItsOldFramesIsNoDamage) {
    Reopen();
    Preferences().SetInt("gold", 1);
    m_application.reset();
    // As SQLite leaves it by itself: emptied now and then, and begun again at its start, the old frames behind.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Database file(InHome(Saves::kFileName));
        // The journal is emptied into the file once it has 4 pages, and the next write starts at
        // its beginning. Frames of an earlier pass can thus stand behind the newest one, with a
        // salt that no longer matches the header.
        file.Run("PRAGMA locking_mode = EXCLUSIVE; PRAGMA wal_autocheckpoint = 4");
        for (int gold = 0; gold <= 22; ++gold) file.Write(0, "gold", 0, std::to_string(gold));
        // Keeps the Database from closing, which would empty the journal and remove it.
        _exit(0);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);

    Reopen();
    EXPECT_EQ(Preferences().GetInt("gold"), 22);
    EXPECT_EQ(TakeSaveNotice(), std::nullopt);
}

TEST_F(SavesTest, AnEntryThatIsNoNumberOfItsKindReadsAsItsFallbackAndCostsNothingElse) {
    Reopen();
    Preferences().SetInt("gold", 5);
    Preferences().SetInt("guideIndex", 3);
    m_application.reset();
    {
        // Write gives each entry a checksum that fits, so the number itself is what fails to read.
        // The block closes the database before the game opens it.
        Database file(InHome(Saves::kFileName));
        file.Write(0, "guideIndex", 0, "abc");
        file.Write(0, "volume", 1, "loud");
        // 2^32, one more than 32 bits can hold: cut to an int it would read as 0, not as the
        // fallback 2.
        file.Write(0, "huge", 0, "4294967296");
        file.Write(7, "elsewhere", 2, "in a store that this game does not have");
    }

    Reopen();
    EXPECT_EQ(Preferences().GetInt("guideIndex", 1), 1);
    EXPECT_EQ(Preferences().GetString("guideIndex"), "abc");
    EXPECT_EQ(Preferences().GetFloat("volume", 1), 1);
    EXPECT_EQ(Preferences().GetInt("huge", 2), 2);
    EXPECT_EQ(Preferences().GetInt("gold"), 5);
    EXPECT_EQ(TakeSaveNotice(), std::nullopt);
    Preferences().SetInt("guideIndex", 4);
    Reopen();
    EXPECT_EQ(Preferences().GetInt("guideIndex"), 4);
}

TEST_F(SavesTest, AMissingFileIsRestoredAndWithoutAGoodCopyTheGameStartsAfresh) {
    PlayTwice();
    fs::remove(InHome(Saves::kFileName));
    Reopen();
    EXPECT_EQ(Preferences().GetInt("gold"), 100);
    m_application.reset();

    // With neither file readable there is nothing to restore. Both are kept aside, the save file
    // first.
    WriteFile(InHome(Saves::kFileName), "first casualty");
    WriteFile(InHome(Saves::kGoodCopyName), "second casualty");
    Reopen();
    EXPECT_TRUE(Preferences().All().empty());
    EXPECT_EQ(TakeSaveNotice(), SaveNotice::StartedAfresh);
    EXPECT_EQ(ReadFile(InHome("Save.damaged-1.db")), "first casualty");
    EXPECT_EQ(ReadFile(InHome("Save.damaged-2.db")), "second casualty");
}

TEST_F(SavesTest, AFailedWriteIsToldOnceAndRetried) {
    Reopen();
    Preferences().SetInt("gold", 1);
    Step();
    {
        const FullDisk fullDisk;
        Preferences().SetInt("gold", 2);
        Step(300);
        // Set without a step, so it is written together with the 2 that is still waiting.
        Preferences().SetInt("diamonds", 3);
    }
    EXPECT_EQ(TakeSaveNotice(), SaveNotice::WriteFailed);
    EXPECT_EQ(TakeSaveNotice(), std::nullopt);
    Step(130);
    EXPECT_EQ(TakeSaveNotice(), SaveNotice::WriteResumed);
    Reopen();
    EXPECT_EQ(Preferences().All(), (KeyValueStore::Entries{{"gold", 2}, {"diamonds", 3}}));
}

TEST_F(SavesTest, AGameThatStartsAndEndsOnAFullDiskHarmsNothingSaved) {
    PlayTwice();
    // Checked after the block, as under FullDisk a failed check could not write its report to a
    // file.
    std::optional<SaveNotice> notice;
    {
        const FullDisk fullDisk;
        Reopen();
        Preferences().SetInt("gold", Preferences().GetInt("gold") + 1);
        Step();
        notice = TakeSaveNotice();
        // Closed while the disk is still full; a close after the block could still save the 201.
        m_application.reset();
    }
    EXPECT_EQ(notice, SaveNotice::WriteFailed);
    Reopen();
    // The 201 is lost, but what is read is the save file and not the older good copy with its 100.
    EXPECT_EQ(Preferences().GetInt("gold"), 200);
    EXPECT_EQ(TakeSaveNotice(), std::nullopt);
}

}  // namespace
}  // namespace Tarvok
