#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Tarvok {

// Why a save file's journal can not be trusted, or nothing when it can. SQLite drops a journal with a damaged header,
// and all after a damaged frame, without a word; so this is asked before SQLite reads the journal. A journal may stop
// short, as a kill while it was written leaves it, but must hold the frames that were committed, as many as `saved`.
std::optional<std::string> FindJournalDamage(const std::filesystem::path& journal, int saved);

}  // namespace Tarvok
