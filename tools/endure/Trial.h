#pragma once

#include <sys/types.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Tarvok {

class Dice;
class Driver;

// One way of being hard on the game. Each seed is a case, which throws to fail.
struct Trial {
    std::string_view name;
    void (*run)(Dice& dice);
    int shortCases;
    int longCases;
};

// Plays that many cases from `firstSeed` on, each in a process of its own, and prints those that fail.
// Gives their number.
int RunTrial(const Trial& trial, uint64_t firstSeed, int cases, int jobs);

[[noreturn]] void Fail(std::string_view reason);
void Require(bool holds, std::string_view reason);

// What the cases have done, in memory that all their processes share.
struct Tally {
    static constexpr int kFormIds = 400;

    static Tally& Shared();
    void NoteForm(int id) { forms.at(id) = true; }

    std::atomic<int64_t> frames;
    std::array<std::atomic<bool>, kFormIds> forms;
    bool isNarrating;
};

// With --verbose a case tells what it does, and leaves a picture of a screen that traps the player.
bool IsNarrating();
void Narrate(std::string_view line);
void Illustrate(Driver& driver);
// Draws the frame. The libraries of the GL driver then stay loaded until the process ends, so that the leak check,
// which comes after the window has closed, can name them as the keepers of what they hold for good.
void DrawFrame();

// Runs the work in a copy of this process, which must have no game open. The copy ends with 0 unless the work throws.
pid_t Fork(const std::function<void()>& work);
// Zeroed memory that later copies of this process share with it.
void* MapShared(size_t bytes);

}  // namespace Tarvok
