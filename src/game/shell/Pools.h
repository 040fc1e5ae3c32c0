#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Run.h"

namespace Tarvok {

// A dictionary that a template fills, written there as {key: value}.
template <class Key, class Value>
using SerializableDictionary = std::map<Key, Value, std::less<>>;

// Lists that keep their capacity from one use to the next. A spawned list is empty and stays where it is for the run.
template <class T>
class ListPool {
public:
    static std::vector<T>& Spawn() {
        ListPool& pool = Run::Get<ListPool>();
        if (pool.InactiveList.empty()) return *pool.ActiveList.emplace_back(std::make_unique<std::vector<T>>());
        pool.ActiveList.push_back(std::move(pool.InactiveList.back()));
        pool.InactiveList.pop_back();
        return *pool.ActiveList.back();
    }

    // Empties the list, whether or not it is the pool's.
    static void Despawn(std::vector<T>& listObject) {
        listObject.clear();
        ListPool& pool = Run::Get<ListPool>();
        const auto held = std::ranges::find(pool.ActiveList, &listObject, &List::get);
        if (held == pool.ActiveList.end()) return;
        pool.InactiveList.push_back(std::move(*held));
        pool.ActiveList.erase(held);
    }

private:
    using List = std::unique_ptr<std::vector<T>>;

    std::vector<List> ActiveList;
    std::vector<List> InactiveList;
};

}  // namespace Tarvok
