/*
 * Walks the src folder that lies beside the asset sources, with its subfolders, and feeds the text
 * it finds to the check line by line.
 */
#include "support/SourceLines.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/AssetSources.h"

namespace Tarvok {

void ForEachSourceLine(const std::function<void(const std::string& name, const std::string& line)>& check) {
    namespace fs = std::filesystem;
    const fs::path sources = AssetSources().parent_path() / "src";
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(sources)) {
        const std::string name = file.path().lexically_relative(sources);
        // An entry that ReadFile gives nothing for counts as empty text.
        for (const std::string& line : Split(ReadFile(file).value_or(""), '\n')) check(name, line);
    }
}

}  // namespace Tarvok
