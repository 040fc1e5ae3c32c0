/*
 * Describes the machine and this installation from one state per run, which the setters can
 * override. The save folder is either named through SetDataFolder or made by the first call of
 * DataFolder. The identifier depends on that folder: it is read from a file there, and made anew
 * when the file holds no valid one.
 */
#include "engine/platform/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/Strings.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/Window.h"

namespace Tarvok {
namespace {

constexpr size_t kIdentifierLength = 32;

struct DeviceState {
    Platform platform = Platform::Linux;
    std::string model = "PC";
    std::filesystem::path dataFolder;
    // Has to live as long as dataFolder names it, since that holds only the path.
    std::optional<TemporaryFolder> temporaryFolder;
    std::string identifier;
    std::optional<bool> reachable;
};

DeviceState& State() {
    return Run::Get<DeviceState>();
}

// Not from the run's chance: two installations must differ whatever their seeds.
std::string MakeIdentifier() {
    std::random_device chance;
    // Four values of eight digits give the 32 that IsIdentifier asks for. The padding matters: 255
    // becomes 000000ff.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
}

bool IsIdentifier(std::string_view text) {
    return text.size() == kIdentifierLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A failed query counts as no network.
bool IsAnyInterfaceUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool isUp = false;
    // Comparing the two masked flags with IFF_RUNNING alone asks for an interface that runs and is
    // no loopback. One with both flags set does not match.
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        isUp |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return isUp;
}

}  // namespace

std::string Device::Version() {
    return TARVOK_VERSION;
}

Platform Device::GetPlatform() {
    return State().platform;
}

void Device::SetPlatform(Platform platform) {
    State().platform = platform;
}

std::string Device::Model() {
    return State().model;
}

void Device::SetModel(std::string model) {
    State().model = std::move(model);
}

SystemInformation Device::Describe() {
    utsname system{};
    uname(&system);
    // The shift applies to the whole product: 4194304 pages of 4096 bytes make 16384 megabytes.
    // The processor count is 0 when the library can not tell.
    SystemInformation information{
        .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .processorType = system.machine,
        .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
    };
    if (Window::HasContext()) Window::DescribeGraphics(information);
    return information;
}

const std::filesystem::path& Device::DataFolder() {
    DeviceState& device = State();
    if (device.dataFolder.empty()) device.dataFolder = device.temporaryFolder.emplace().Path();
    return device.dataFolder;
}

void Device::SetDataFolder(std::filesystem::path folder) {
    // An absolute path keeps its meaning if the working directory changes. The state is touched
    // only after MakeOwnFolder returns, so if that throws, the old folder stays in use.
    folder = std::filesystem::absolute(folder);
    MakeOwnFolder(folder);
    State().dataFolder = std::move(folder);
    // The cached identifier came from the old folder; the next request reads the new one's.
    State().identifier.clear();
}

std::filesystem::path Device::DefaultDataFolder() {
    // An empty or relative value is passed over, and HOME decides.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::filesystem::path(data) / "tarvok";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::filesystem::path(home) / ".local/share/tarvok";
    throw std::runtime_error("HOME is not set, so there is nowhere to save. Name a folder with --home.");
}

const std::string& Device::UniqueIdentifier() {
    // A reference into the state, so each assignment below also fills the cache.
    std::string& identifier = State().identifier;
    if (!identifier.empty()) return identifier;
    const std::filesystem::path file = DataFolder() / "DeviceId.txt";
    KeepToOwner(file);
    identifier = Trim(ReadFile(file).value_or(""));
    if (IsIdentifier(identifier)) return identifier;
    identifier = MakeIdentifier();
    // The identifier is cached before the write, so this run keeps it whatever becomes of the
    // file.
    Guarded([&] { WriteFile(file, identifier + "\n", FileAccess::Owner); });
    return identifier;
}

bool Device::IsNetworkReachable() {
    // An override of false counts as well, because the optional itself is tested first.
    return State().reachable ? *State().reachable : IsAnyInterfaceUp();
}

void Device::SetNetworkReachable(bool reachable) {
    State().reachable = reachable;
}

}  // namespace Tarvok
