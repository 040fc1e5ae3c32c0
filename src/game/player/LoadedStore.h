#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Run.h"
#include "game/player/DataAccessManager.h"

// What the key-value store and the ball, card and grid lists have in common.
namespace Tarvok {

// The run's one store of its class. On first use it is read from `key` and handed to `prepare`.
template <class Store, class Prepare>
Store& LoadedStore(std::string_view key, Prepare prepare) {
    std::optional<Store>& store = Run::Get<std::optional<Store>>();
    if (!store) prepare(store.emplace(DataAccessManager::GetData<Store>(key)));
    return *store;
}

template <class Entry>
Entry* FindById(std::vector<Entry>& list, int32_t id) {
    const auto found = std::ranges::find(list, id, &Entry::ID);
    return found == list.end() ? nullptr : &*found;
}

// Of a repeated id the first holds.
template <class Entry>
std::vector<Entry> WithoutRepeatedIds(const std::vector<Entry>& list) {
    std::vector<Entry> kept;
    for (const Entry& entry : list)
        if (!FindById(kept, entry.ID)) kept.push_back(entry);
    return kept;
}

}  // namespace Tarvok
