/*
 * Reads whole files, replaces files by way of a draft, and narrows permissions to the owner.
 * WriteFile fills a draft beside the target and renames it over the target only once the bytes are
 * written and the file is closed. The draft's name comes from FreshDraftName, which first clears
 * away what an earlier attempt left.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <vector>

namespace Tarvok {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // On Linux a folder can be opened as a stream, so it needs a check of its own.
    if (!file || std::filesystem::is_directory(path, error)) return std::nullopt;
    const uintmax_t size = std::filesystem::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    // The size is only a first guess: a file that shrank meanwhile is cut to what was read, and
    // the next line picks up what lies beyond it.
    bytes.resize(file.read(bytes.data(), std::ssize(bytes)).gcount());
    bytes.append(std::istreambuf_iterator<char>(file), {});  // all of a pipe, which has no size
    return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    const std::filesystem::path draft = FreshDraftName(path);
    // Comes before the stream opens, so that the mode is narrowed before any content is written;
    // opening an existing file keeps its mode.
    if (access == FileAccess::Owner) MakeOwnFile(draft);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only now. The check must follow it, and
    // also catches a failed open.
    file.close();
    if (!file) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw std::runtime_error("Can not write '" + path.string() + "'.");
    }
    std::filesystem::rename(draft, path);
}

// Ends, since only what is there can be passed over.
std::filesystem::path FreshDraftName(const std::filesystem::path& path,
                                     std::initializer_list<std::string_view> companions) {
    for (int number = 1;; ++number) {
        const std::string draft = path.string() + (number == 1 ? ".new" : ".new-" + std::to_string(number));
        std::vector<fs::path> parts{draft};
        for (const std::string_view companion : companions) parts.emplace_back(draft + std::string(companion));
        // Throws when the folder can not be looked into.
        const auto isFolder = [](const fs::path& part) { return fs::is_directory(fs::symlink_status(part)); };
        // Folders are ruled out before anything is removed, because fs::remove would delete an
        // empty one. The status is that of a link itself, so a link to a folder is removed like a
        // file.
        if (std::ranges::any_of(parts, isFolder)) continue;
        const auto isRemoved = [](const fs::path& part) {
            std::error_code error;
            fs::remove(part, error);
            // Removing what is not there is no error, so an unused name counts as free.
            return !error;
        };
        if (std::ranges::all_of(parts, isRemoved)) return draft;
    }
}

void MakeOwnFile(const std::filesystem::path& path) {
    // Without O_TRUNC an existing file keeps its content. O_NONBLOCK keeps the open from waiting
    // on a pipe that has no reader.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (file >= 0) close(file);
    KeepToOwner(path);
}

void MakeOwnFolder(const std::filesystem::path& path) {
    // "a/b/" has an empty last part, so its parent path, "a/b", is the folder meant.
    const fs::path folder = path.has_filename() ? path : path.parent_path();
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        if (folder.has_parent_path()) fs::create_directories(folder.parent_path());
        // EEXIST may mean that another process made the folder just now, or that a file holds the
        // name; the next check tells them apart.
        if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
            throw fs::filesystem_error("Can not make the folder", folder,
                                       std::error_code(errno, std::generic_category()));
        if (!fs::is_directory(folder))
            throw fs::filesystem_error("Can not make the folder", folder, make_error_code(std::errc::not_a_directory));
    }
    KeepToOwner(folder);
}

void KeepToOwner(const std::filesystem::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    // Changing permissions through a link would alter its target, so links are left alone.
    if (error || fs::is_symlink(status) || (status.permissions() & kOthers) == fs::perms::none) return;
    fs::permissions(path, kOthers, fs::perm_options::remove, error);
}

std::filesystem::path ExecutablePath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

}  // namespace Tarvok
