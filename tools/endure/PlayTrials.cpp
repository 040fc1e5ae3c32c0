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
#include "engine/platform/Saves.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "game/player/PlayerService.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;

constexpr int kRounds = 2;
constexpr int kCasesPerDrawnOne = 10;
constexpr int kRoundFrames = 5000;
constexpr int kShortPlayFrames = 1000;
constexpr int kToastFrames = 600;
constexpr int kLongestKillDelayMicroseconds = 300;

// Stands for all that the open game's two stores hold.
size_t SaveDigest() {
    std::string all;
    for (const KeyValueStore* store : {&Preferences(), &StoredSettings()})
        for (const auto& [key, value] : store->All())
            std::visit([&](const auto& held) { all += fmt::format("{}={}\n", key, held); }, value);
    return std::hash<std::string>()(all);
}

// Plays a closed game from a copy of the dice and closes it; `onSaved` hears of every save on the way.
void PlayAndClose(Playthrough& game, Dice dice, int frames, std::function<void()> onSaved) {
    game.onSaved = std::move(onSaved);
    game.Start();
    RandomPlayer(game, dice).Play(frames);
    game.Close();
}

// The saves that the game would go through, the one it has now first. A copy of the process plays, and the folder is
// put back afterwards, so that `game` can still go the same way.
std::vector<size_t> ForeseeSaves(Playthrough& game, const Dice& dice, int frames) {
    const TemporaryFolder scratch;
    fs::copy(game.Home(), scratch.Path() / "home", fs::copy_options::recursive);
    const pid_t witness = Fork([&] {
        game.Open();
        std::vector<size_t> saves{SaveDigest()};
        PlayAndClose(game, dice, frames, [&] { saves.push_back(SaveDigest()); });
        WriteFile(scratch.Path() / "saves",
                  {reinterpret_cast<const char*>(saves.data()), saves.size() * sizeof(size_t)});
    });
    int status = 0;
    Require(waitpid(witness, &status, 0) == witness && status == 0, "the undisturbed game failed");
    fs::remove_all(game.Home());
    fs::rename(scratch.Path() / "home", game.Home());

    const std::string bytes = ReadFile(scratch.Path() / "saves").value();
    std::vector<size_t> saves(bytes.size() / sizeof(size_t));
    bytes.copy(reinterpret_cast<char*>(saves.data()), bytes.size());
    return saves;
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

void AwaitToast(Playthrough& game, std::string_view text) {
    Require(game.Drive().StepUntil([&] { return Playthrough::Shows(text); }, kToastFrames),
            fmt::format("the player is not told '{}'", text));
}

}  // namespace

void Trials::Play(Dice& dice) {
    Playthrough game(dice);
    RandomPlayer player(game, dice);
    if (dice.OneIn(kCasesPerDrawnOne)) player.mischief = DrawFrame;
    game.Start();
    for (int round = 0; round < kRounds; ++round) {
        player.Play(kRoundFrames);
        player.ProveFree();
    }
    game.Close();
}

void Trials::Repeat(Dice& dice) {
    Playthrough game(dice);
    const std::vector<size_t> foreseen = ForeseeSaves(game, dice, kRoundFrames);
    std::vector<size_t> saves{foreseen.front()};
    PlayAndClose(game, dice, kRoundFrames, [&] { saves.push_back(SaveDigest()); });
    Require(saves == foreseen, fmt::format("two games of one seed part at save {}",
                                           std::ranges::mismatch(saves, foreseen).in1 - saves.begin()));
}

void Trials::Kill(Dice& dice) {
    Playthrough game(dice);
    const std::vector<size_t> saves = ForeseeSaves(game, dice, kShortPlayFrames);
    auto& savesMade = *new (MapShared(sizeof(std::atomic<size_t>))) std::atomic<size_t>(0);
    const pid_t victim = Fork([&] {
        PlayAndClose(game, dice, kShortPlayFrames, [&] { ++savesMade; });
        pause();
    });

    // Just before a frame that writes, since most write nothing; or while the save is being opened.
    std::vector<size_t> moments(saves.size() / 200 + 1, 0);
    for (size_t index = 1; index < saves.size(); ++index)
        if (saves[index] != saves[index - 1]) moments.push_back(index - 1);
    const size_t moment = dice.Pick(moments);
    while (savesMade < moment) {
        Require(waitpid(victim, nullptr, WNOHANG) == 0, "the game ended before it was killed");
        std::this_thread::yield();
    }
    const int delay = dice.Range(0, kLongestKillDelayMicroseconds) * (moment == 0 ? 50 : 1);
    std::this_thread::sleep_for(std::chrono::microseconds(delay));
    kill(victim, SIGKILL);
    waitpid(victim, nullptr, 0);

    game.Open();
    const size_t last = savesMade;
    Narrate(fmt::format("killed after save {} of {}", last, saves.size() - 1));
    Require(!TakeSaveNotice(), "the kill damaged the save");
    Require(SaveDigest() == saves.at(last) || SaveDigest() == saves.at(std::min(last + 1, saves.size() - 1)),
            fmt::format("the save is neither that of the last whole frame, {}, nor that of the next", last));
    PlayAndClose(game, dice, kShortPlayFrames / 4, {});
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
    const size_t empty = std::hash<std::string>()("");
    size_t atLastStart = 0;
    size_t atEnd = 0;
    for (int run = 0; run < 2; ++run) {
        game.Open();
        atLastStart = SaveDigest();
        game.Start();
        game.Drive().Step(dice.Range(1, kShortPlayFrames));
        PlayerService::Instance().AddDiamond(1);
        game.onSaved = [&] { atEnd = SaveDigest(); };
        game.Close();
    }

    const auto damage = [&](std::string_view name) {
        std::string bytes = ReadFile(game.Home() / name).value();
        for (int times = dice.OneOf({1, 1, 10}); times > 0; --times) bytes = MutateBytes(bytes, dice);
        WriteFile(game.Home() / name, bytes);
    };
    damage(Saves::kFileName);
    const bool isCopyDamaged = dice.OneIn(3);
    if (isCopyDamaged) damage(Saves::kGoodCopyName);

    game.Open();
    const size_t found = SaveDigest();
    game.Start();
    if (found == atEnd) return game.Close();  // the damage fell on unused bytes
    Require(found == atLastStart || (isCopyDamaged && found == empty), "the game plays on a save that it never had");
    Require(fs::exists(game.Home() / "Save.damaged-1.db"), "the damaged save is not kept");
    AwaitToast(game, found == atLastStart ? "已恢复" : "已重新开始");
    game.Close();
}

}  // namespace Tarvok
