#include <sys/resource.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "endure/Dice.h"
#include "endure/Mutation.h"
#include "endure/Playthrough.h"
#include "endure/RandomPlayer.h"
#include "endure/Trial.h"
#include "endure/Trials.h"
#include "engine/core/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Saves.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/features/puzzle/Puzzles.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/OfflineIncome.h"
#include "game/online/GameTimer.h"
#include "game/player/Amounts.h"
#include "game/player/DataAccessManager.h"
#include "game/player/FestivalEventData.h"
#include "game/player/GridDataList.h"
#include "game/player/OwedData.h"
#include "game/player/PieceData.h"
#include "game/player/PlayerService.h"
#include "game/player/SkinRetroData.h"
#include "game/player/TaskData.h"
#include "game/player/TaskEventArgs.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/BallRows.h"
#include "game/shell/rows/TaskRows.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 2;
constexpr int kCasesPerDrawnOne = 10;
constexpr int kRoundFrames = 5000;
constexpr int kShortPlayFrames = 1000;
constexpr int kToastFrames = 600;
constexpr int kLongestKillDelayMicroseconds = 300;
constexpr int kSpinsPaidFor = 3;
constexpr int kOfferFrames = 3000;
constexpr int kOfferStepFrames = 20;
constexpr int kHeaderBytes = 100;
// From a save that holds a merged ball or a finished puzzle, past the frames in which the ball shows, or the skin's
// pop-up after the celebration.
constexpr int kEarningFrames = 60;
constexpr int kMostHoursAway = 14;

// What becomes of the good copy in the `damage` trial.
enum class CopyFate { Sound, Damaged, Deleted, Junk };

// Stands for all that the open game's two stores hold.
size_t SaveDigest() {
    std::string all;
    for (const KeyValueStore* store : {&Preferences(), &StoredSettings()})
        for (const auto& [key, value] : store->All())
            std::visit([&all, &key = key](const auto& held) { all += fmt::format("{}={}\n", key, held); }, value);
    return std::hash<std::string>()(all);
}

// Plays a closed game from a copy of the dice and closes it; `onSaved` hears of every save on the way.
void PlayAndClose(Playthrough& game, Dice dice, int frames, std::function<void()> onSaved) {
    game.onSaved = std::move(onSaved);
    game.Start();
    RandomPlayer(game, dice).Play(frames);
    game.Close();
}

void KeepSaves(const fs::path& file, const std::vector<size_t>& saves) {
    WriteFile(file, {reinterpret_cast<const char*>(saves.data()), saves.size() * sizeof(size_t)});
}

std::vector<size_t> KeptSaves(const fs::path& file) {
    const std::string bytes = ReadFile(file).value();
    std::vector<size_t> saves(bytes.size() / sizeof(size_t));
    bytes.copy(reinterpret_cast<char*>(saves.data()), bytes.size());
    return saves;
}

// The saves that the game would go through, the one it has now first: `play` plays a closed game, from a copy of the
// dice, and adds the saves on the way. A copy of the process plays, and the folder is put back afterwards, so that
// `game` can still go the same way.
std::vector<size_t> ForeseeSaves(Playthrough& game, const std::function<void(std::vector<size_t>& saves)>& play) {
    const TemporaryFolder scratch;
    fs::copy(game.Home(), scratch.Path() / "home", fs::copy_options::recursive);
    const fs::path fault = scratch.Path() / "fault";
    const pid_t witness = Fork([&] {
        try {
            game.Open();
            std::vector<size_t> saves{SaveDigest()};
            play(saves);
            KeepSaves(scratch.Path() / "saves", saves);
        } catch (const std::exception& error) {
            WriteFile(fault, error.what());
            throw;
        }
    });
    int status = 0;
    const bool isWhole = waitpid(witness, &status, 0) == witness && status == 0;
    Require(isWhole, fmt::format("the undisturbed game failed: {}", ReadFile(fault).value_or("it ended")));
    fs::remove_all(game.Home());
    fs::rename(scratch.Path() / "home", game.Home());
    return KeptSaves(scratch.Path() / "saves");
}

// No file can grow for as long as this exists.
class FullDisk {
public:
    FullDisk() {
        std::fflush(nullptr);
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit nothing{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_limit); }

private:
    rlimit m_limit;
};

// Opens the game, plays a while and earns a diamond. `saves` hears of every save, the one it opened with first.
void PlayBriefly(Playthrough& game, int frames, std::vector<size_t>& saves) {
    game.Open();
    saves = {SaveDigest()};
    game.onSaved = [&saves] { saves.push_back(SaveDigest()); };
    game.Start();
    game.Drive().Step(frames);
    PlayerService::Instance().AddDiamond(1);
    game.Drive().Step();
}

// As PlayBriefly, in a copy of the process that then ends as a killed game does: nothing is closed, so all that it
// saved is in the journal alone.
std::vector<size_t> PlayBrieflyAndDie(Playthrough& game, int frames) {
    const TemporaryFolder scratch;
    const pid_t copy = Fork([&] {
        std::vector<size_t> saves;
        PlayBriefly(game, frames, saves);
        KeepSaves(scratch.Path() / "saves", saves);
        _exit(EXIT_SUCCESS);
    });
    int status = 0;
    Require(waitpid(copy, &status, 0) == copy && status == 0, "the game failed before it was killed");
    return KeptSaves(scratch.Path() / "saves");
}

void AwaitToast(Playthrough& game, std::string_view text) {
    Require(game.Drive().StepUntil([&] { return Playthrough::Shows(text); }, kToastFrames),
            fmt::format("the player is not told '{}'", text));
}

bool IsOpenForm(Playthrough& game, UIFormId form) {
    return std::ranges::count(game.Drive().Forms(), static_cast<int>(form)) > 0;
}

// What a save shows of payments for a prize: pieces and free charges spent, and prizes owed.
struct Payments {
    int32_t pieces = 0;
    int32_t charges = 0;
    size_t owed = 0;

    static Payments Now() {
        PieceData pieces = Saved<PieceData>();
        return {pieces.LotteryPieces(), Saved<FestivalEventData>().GetGasha, Saved<OwedData>().Prizes.size()};
    }
};

// A save that takes pieces or a charge must owe the prize they paid for. On its way out the game pays what it owes,
// and the debug panel sets the records as it likes.
void RequirePaidWithPrize(Playthrough& game, const Payments& before, const Payments& after, size_t save) {
    if (Application::IsQuitting() || !game.IsOpen() || IsOpenForm(game, UIFormId::CheatForm)) return;
    const bool paid = after.pieces < before.pieces || after.charges > before.charges;
    Require(!paid || after.owed > before.owed, fmt::format("save {} takes a payment without its prize", save));
}

// Whether the player can reach the home screen, from which the wheels open and owed prizes are offered.
bool HasHome() {
    return !GameEntry::Config().IsNoSynthesis;
}

// Now and then, pieces and a spin of the skin lottery or the festival's wheel, so that kills find prizes owed.
void SpinAWheel(Playthrough& game, Dice& dice) {
    if (!dice.OneIn(2) || !HasHome()) return;
    const bool isLottery = SkinRetroData::Instance().IsRunning();
    if (!isLottery && !FestivalEventData::Instance().IsRunning()) return;
    if (isLottery) {
        PieceData::Instance().LotteryPieces() += kSpinsPaidFor * SkinRetroData::kPiecesPerSpin;
        PieceData::Instance().Save();
    }
    game.Drive().Open(static_cast<int>(isLottery ? UIFormId::SkinRetroEventForm : UIFormId::EventForm));
    game.Drive().StepUntil([] { return CanPress("GashaButton"); }, kToastFrames);
    if (CanPress("GashaButton")) game.Drive().Tap("GashaButton");
}

// What a save shows of merges and puzzles and of what they earn: the balls on the board in order, the level and the
// experience, the merges that the achievements have counted, the pieces placed in each puzzle and the skins.
struct Earnings {
    std::vector<int> balls;
    int32_t level = 0;
    int32_t experience = 0;
    int64_t mergesCounted = 0;
    bool hasMergesToCount = false;  // an achievement for merges is still to be reached
    bool isTimeKnown = false;       // the server's, without which nothing is counted
    std::vector<size_t> placed;
    std::vector<int32_t> skins;

    // It makes nothing that the game would not, so that it plays as it would unwatched.
    static Earnings Now() {
        Earnings now;
        const auto board = DataAccessManager::GetData<GridDataList>(Constant::DataKey::GridDataList);
        for (const GridData& cell : board.Cells())
            if (cell.BallId >= 0) now.balls.push_back(cell.BallId);
        std::ranges::sort(now.balls);
        const auto user = DataAccessManager::GetData<GMUserData>(Constant::DataKey::UsetData);
        now.level = user.Level;
        now.experience = user.Experience;
        now.skins = user.ExtraBallSkin;
        const GameTimer* clock = Run::Find<GameTimer>();
        now.isTimeKnown = clock && clock->timeGot();
        const auto* achievements = GameEntry::DataTable().GetDataTable<DRAchieve>();
        TaskData tasks = Saved<TaskData>();
        for (const DRAchieve* row : achievements ? achievements->GetAllDataRows() : std::vector<const DRAchieve*>{}) {
            if (TaskType{row->TaskType} != TaskType::Dovrin) continue;
            const TaskData::Achieve& achieve = tasks.AchieveOf(row->Id);
            now.mergesCounted += achieve.count;
            now.hasMergesToCount |= achieve.achieveTimestamp == 0;
        }
        PieceData pieces = Saved<PieceData>();
        for (int puzzle = 0; puzzle < PieceData::kPuzzleCount; ++puzzle)
            now.placed.push_back(pieces.GetUniquePieceList(puzzle)->size());
        return now;
    }

    // The ball that two equal ones have made since `before`, when the board shows nothing else.
    std::optional<int> MergedSince(const Earnings& before) const {
        std::vector<int> gone;
        std::vector<int> come;
        std::ranges::set_difference(before.balls, balls, std::back_inserter(gone));
        std::ranges::set_difference(balls, before.balls, std::back_inserter(come));
        if (gone.size() != 2 || gone[0] != gone[1] || come != std::vector{gone[0] + 1}) return std::nullopt;
        return come[0];
    }

    bool HasSkin(int32_t ballId) const { return std::ranges::count(skins, ballId) > 0; }
};

// A save that holds a merged ball must hold its experience, and its count when there is one to make; a save that
// finishes a puzzle must hold its skin. Whether the save holds such a cause.
bool RequireEarnedWithCause(Playthrough& game, const Earnings& before, const Earnings& after, size_t save) {
    if (Application::IsQuitting() || !game.IsOpen() || IsOpenForm(game, UIFormId::CheatForm)) return false;
    bool isCause = false;
    if (const std::optional<int> merged = after.MergedSince(before)) {
        isCause = true;
        const int32_t gain = GameEntry::DataTable().GetDataRow<DRBall>(*merged)->Experience;
        Require(after.level > before.level || after.experience >= SaturatingAdd(before.experience, gain),
                fmt::format("save {} holds a merged ball without its experience", save));
        Require(!after.isTimeKnown || !before.hasMergesToCount || after.mergesCounted > before.mergesCounted,
                fmt::format("save {} holds a merged ball that the achievements have not counted", save));
    }
    for (int puzzle = 0; puzzle < PieceData::kPuzzleCount; ++puzzle) {
        const auto whole = static_cast<size_t>(Puzzles::kPieceCount);
        if (before.placed[puzzle] >= whole || after.placed[puzzle] < whole) continue;
        isCause = true;
        Require(after.HasSkin(Puzzles::SkinOf(puzzle)),
                fmt::format("save {} finishes a puzzle without its skin", save));
    }
    return isCause;
}

// Now and then, the pieces that the festival's puzzle lacks, and the puzzle opened, so that kills find its skin on the
// way. The random player merges often enough by itself.
void FinishAPuzzle(Playthrough& game, Dice& dice) {
    if (!dice.OneIn(3) || !HasHome() || !FestivalEventData::Instance().IsRunning()) return;
    const int puzzle = Puzzles::Current();
    PieceData& pieces = PieceData::Instance();
    const auto placed = static_cast<int32_t>(pieces.GetUniquePieceList(puzzle)->size());
    pieces.GetCommonPieceList(PieceData::kPuzzlePieces)->at(puzzle) = std::max(Puzzles::kPieceCount - placed, 0);
    pieces.Save();
    game.Drive().Open(static_cast<int>(UIFormId::PuzzleForm), puzzle);
}

// A prize that a killed game owed is offered, and taken, in a while of play: what else pops up at the start may come
// first.
void RequireOwedOffered(Playthrough& game, RandomPlayer& player) {
    Narrate(fmt::format("{} prizes are owed", Saved<OwedData>().Prizes.size()));
    for (int frames = 0; frames < kOfferFrames; frames += kOfferStepFrames) {
        if (Saved<OwedData>().Prizes.empty()) return;
        if (CanPress("OnGet")) game.Drive().Tap("OnGet");
        player.Play(kOfferStepFrames);
    }
    Require(Saved<OwedData>().Prizes.empty(), "a prize paid for before the kill is not given after it");
}

// Now and then a run that stamps the time it was last seen, and hours away after it, so that kills find the offline
// dialog up and its income owed.
void MaybeStayAway(Playthrough& game, Dice& dice) {
    if (!dice.OneIn(3)) return;
    const int hours = dice.Range(1, kMostHoursAway);
    Narrate(fmt::format("plays, and stays away for {} hours", hours));
    game.Start();
    game.Close();
    game.Open(int64_t{hours} * 3600);
    game.Close();
}

// Income of time away that a killed game owed is offered in a while of play, and taking it pays at least as much.
void RequireOfflineIncomeOffered(Playthrough& game, RandomPlayer& player) {
    Narrate(fmt::format("{} gold of time away is owed", Saved<OwedData>().OfflineGold));
    for (int frames = 0; frames < kOfferFrames; frames += kOfferStepFrames) {
        if (Saved<OwedData>().OfflineGold == 0) return;
        if (IsOpenForm(game, UIFormId::OfflineForm) && CanPress("OnCloseClick")) {
            const double owed = OfflineIncome::Owed();
            const double before = PlayerService::Instance().UserData().Gold;
            game.Drive().Tap("OnCloseClick");
            const double paid = PlayerService::Instance().UserData().Gold - before;
            Require(OfflineIncome::Owed() > 0 || paid >= owed * (1 - 1e-9),
                    fmt::format("the offline dialog pays {} where {} are owed", paid, owed));
        }
        player.Play(kOfferStepFrames);
    }
    Require(Saved<OwedData>().OfflineGold == 0, "the income of time away owed at the kill is not offered after it");
}

}  // namespace

void Trials::Play(Dice& dice) {
    Playthrough game(dice);
    RandomPlayer player(game, dice);
    if (dice.OneIn(kCasesPerDrawnOne)) player.mischief = DrawFrame;
    game.WatchTime(dice);
    game.Start();
    for (int round = 0; round < kRounds; ++round) {
        player.Play(kRoundFrames);
        player.ProveFree();
    }
    game.Close();
}

void Trials::Repeat(Dice& dice) {
    Playthrough game(dice);
    const std::vector<size_t> foreseen = ForeseeSaves(game, [&](std::vector<size_t>& saves) {
        PlayAndClose(game, dice, kRoundFrames, [&] { saves.push_back(SaveDigest()); });
    });
    std::vector<size_t> saves{foreseen.front()};
    PlayAndClose(game, dice, kRoundFrames, [&] { saves.push_back(SaveDigest()); });
    Require(saves == foreseen, fmt::format("two games of one seed part at save {}",
                                           std::ranges::mismatch(saves, foreseen).in1 - saves.begin()));
}

void Trials::Kill(Dice& dice) {
    Playthrough game(dice);
    MaybeStayAway(game, dice);
    game.WatchTime(dice);
    const auto play = [&](std::function<void()> onSaved) {
        Dice copy = dice;
        game.onSaved = std::move(onSaved);
        game.Start();
        SpinAWheel(game, copy);
        FinishAPuzzle(game, copy);
        RandomPlayer(game, copy).Play(kShortPlayFrames);
        game.Close();
    };
    const TemporaryFolder foreseen;
    const std::vector<size_t> saves = ForeseeSaves(game, [&](std::vector<size_t>& digests) {
        Payments last = Payments::Now();
        Earnings earned = Earnings::Now();
        std::vector<size_t> causes;
        play([&] {
            digests.push_back(SaveDigest());
            const size_t save = digests.size() - 1;
            const Payments now = Payments::Now();
            RequirePaidWithPrize(game, last, now, save);
            last = now;
            if (digests[save] == digests[save - 1]) return;
            Earnings earning = Earnings::Now();
            if (RequireEarnedWithCause(game, earned, earning, save)) causes.push_back(save);
            earned = std::move(earning);
        });
        KeepSaves(foreseen.Path() / "causes", causes);
    });
    const std::vector<size_t> causes = KeptSaves(foreseen.Path() / "causes");
    auto& savesMade = *new (MapShared(sizeof(std::atomic<size_t>))) std::atomic<size_t>(0);
    const pid_t victim = Fork([&] {
        play([&] { ++savesMade; });
        pause();
    });

    // Just before a frame that writes, since most write nothing; or while the save is being opened; or in the frames
    // after a merge or a finished puzzle, while the ball or the skin's pop-up is yet to show.
    std::vector<size_t> moments(saves.size() / 200 + 1, 0);
    for (size_t index = 1; index < saves.size(); ++index)
        if (saves[index] != saves[index - 1]) moments.push_back(index - 1);
    for (const size_t cause : causes)
        for (int frame = 0; frame < kEarningFrames; frame += kEarningFrames / 4)
            moments.push_back(
                std::min(cause + static_cast<size_t>(dice.Range(frame, frame + kEarningFrames / 4)), saves.size() - 1));
    const size_t moment = dice.Pick(moments);
    while (savesMade < moment) {
        Require(waitpid(victim, nullptr, WNOHANG) == 0, "the game ended before it was killed");
        std::this_thread::yield();
    }
    const int delay = dice.Range(0, kLongestKillDelayMicroseconds) * (moment == 0 ? 50 : 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    kill(victim, SIGKILL);
    waitpid(victim, nullptr, 0);

    game.DrawNextClock(dice);
    game.Open();
    const size_t last = savesMade;
    Narrate(fmt::format("killed after save {} of {}; merges or puzzles at {}", last, saves.size() - 1,
                        fmt::join(causes, " ")));
    Require(!TakeSaveNotice(), "the kill damaged the save");
    Require(SaveDigest() == saves.at(last) || SaveDigest() == saves.at(std::min(last + 1, saves.size() - 1)),
            fmt::format("the save is neither that of the last whole frame, {}, nor that of the next", last));
    // The guide comes before anything else that the home screen offers.
    const bool isPastGuide = Preferences().GetInt("guideIndex") >= 100;
    const bool isOwed = !Saved<OwedData>().Prizes.empty() && isPastGuide;
    const bool isOfflineOwed = Saved<OwedData>().OfflineGold > 0 && isPastGuide;
    game.Start();
    RandomPlayer player(game, dice);
    if (isOwed && HasHome()) RequireOwedOffered(game, player);
    if (isOfflineOwed && HasHome()) RequireOfflineIncomeOffered(game, player);
    player.Play(kShortPlayFrames / 4);
    game.Close();
}

void Trials::FillDisk(Dice& dice) {
    Playthrough game(dice);
    game.demands = Playthrough::Demands::Soundness;
    PlayAndClose(game, dice, dice.Range(1, kShortPlayFrames), {});
    const bool isFullAtStart = dice.OneIn(2);
    if (!isFullAtStart) game.Start();
    {
        const FullDisk full;
        if (isFullAtStart) game.Start();
        PlayerService::Instance().AddDiamond(1);
        AwaitToast(game, "进度保存失败");
        game.Drive().Step(dice.Range(1, kShortPlayFrames));
    }
    AwaitToast(game, "进度已重新保存");

    // What counts is what is on the disk now, without the help of a last save on the way out.
    const size_t saved = SaveDigest();
    const TemporaryFolder snapshot;
    fs::copy(game.Home(), snapshot.Path(), fs::copy_options::recursive);
    game.Close();
    fs::remove_all(game.Home());
    fs::copy(snapshot.Path(), game.Home(), fs::copy_options::recursive);
    game.Open();
    Require(SaveDigest() == saved, "progress made while the disk was full is lost");
}

void Trials::DamageSave(Dice& dice) {
    Playthrough game(dice);
    std::vector<size_t> saves;
    PlayBriefly(game, dice.Range(1, kShortPlayFrames), saves);
    game.Close();
    // Killed twice in a row, a game that kept its journal from one start to the next would have a file older than the
    // good copy.
    const int kills = dice.OneOf({0, 0, 1, 2});
    const bool isKilled = kills > 0;
    for (int run = 0; run < kills; ++run) saves = PlayBrieflyAndDie(game, dice.Range(1, kShortPlayFrames));
    if (!isKilled) {
        PlayBriefly(game, dice.Range(1, kShortPlayFrames), saves);
        game.Close();
    }
    game.onSaved = {};

    const auto damage = [&](const fs::path& file) {
        std::string bytes = ReadFile(file).value();
        for (int times = dice.OneOf({1, 1, 10}); times > 0; --times) bytes = MutateBytes(bytes, dice);
        // Shorter than a header, which SQLite would take for a new database.
        if (dice.OneIn(6)) bytes.resize(std::min<size_t>(bytes.size(), dice.Range(0, kHeaderBytes)));
        WriteFile(file, bytes);
    };
    const fs::path file = game.Home() / Saves::kFileName;
    const fs::path journal = SaveFile::JournalOf(file);
    const fs::path copy = game.Home() / Saves::kGoodCopyName;
    const bool isFileDamaged = !isKilled || dice.OneIn(2);
    const bool isJournalDamaged = isKilled && (!isFileDamaged || dice.OneIn(2));
    const auto copyFate = dice.OneOf({CopyFate::Sound, CopyFate::Sound, CopyFate::Sound, CopyFate::Damaged,
                                      CopyFate::Damaged, CopyFate::Deleted, CopyFate::Junk});
    if (isFileDamaged) damage(file);
    if (isJournalDamaged) damage(journal);
    if (copyFate == CopyFate::Damaged) damage(copy);
    if (copyFate == CopyFate::Deleted) fs::remove(copy);
    if (copyFate == CopyFate::Junk) WriteFile(copy, MutateBytes("not a save", dice));
    Narrate(fmt::format("killed {} times; damaged: the file {}, the journal {}; the good copy {}", kills, isFileDamaged,
                        isJournalDamaged, static_cast<int>(copyFate)));
    // Reading a file that has none makes an empty one.
    const std::string casualty = ReadFile(journal).value_or("");

    game.Open();
    const size_t found = SaveDigest();
    game.Start();
    const fs::path aside = game.Home() / "Save.damaged-1.db";
    if (!fs::exists(aside)) {
        // The damage fell on unused bytes.
        Require(found == saves.back(), "the game plays on an older save and says nothing");
        return game.Close();
    }
    const size_t atLastStart = saves.front();
    const size_t empty = std::hash<std::string>()("");
    // Without a sound good copy, the file as it was at the last start stands in for it, unless it is damaged too.
    const bool mayStartAfresh = copyFate != CopyFate::Sound && isFileDamaged;
    Require(found == atLastStart || (mayStartAfresh && found == empty), "the game plays on a save that it never had");
    Require(ReadFile(SaveFile::JournalOf(aside)).value_or("") == casualty,
            "the journal is not kept with the damaged save");
    AwaitToast(game, found == atLastStart ? "已恢复" : "已重新开始");
    game.Close();
}

}  // namespace Tarvok
