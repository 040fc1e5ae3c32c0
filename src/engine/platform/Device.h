#pragma once

#include <filesystem>
#include <string>

namespace Tarvok {

enum class Platform { Linux, Windows, Android, IPhone };

struct SystemInformation {
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int memoryMegabytes = 0;
    // These stay empty while nothing is drawn.
    std::string graphicsName;
    std::string graphicsVendor;
    std::string graphicsVersion;
    int graphicsMegabytes = 0;
};

// The machine that the game runs on, and this installation of it. The setters are for start-up and for tests.
namespace Device {

inline constexpr std::string_view kProductName = "Tarvok";

// The game's version, which is the engine's too: "1.0.0".
std::string Version();
// Linux and "PC", unless a test plays another device.
Platform GetPlatform();
void SetPlatform(Platform platform);
std::string Model();
void SetModel(std::string model);
SystemInformation Describe();

// The save folder, which exists and is its owner's alone. A run that was given none gets a temporary one, removed when
// it ends.
const std::filesystem::path& DataFolder();
// Makes the folder, or takes from it what others than its owner could do with it.
void SetDataFolder(std::filesystem::path folder);
// Where the user's data belongs on this machine.
std::filesystem::path DefaultDataFolder();
// 32 hexadecimal digits, made once and kept in the save folder. It is no secret.
const std::string& UniqueIdentifier();

// Some network interface is up.
bool IsNetworkReachable();
// Overrides what the system says: a server on this machine needs no network.
void SetNetworkReachable(bool reachable);

}  // namespace Device
}  // namespace Tarvok
