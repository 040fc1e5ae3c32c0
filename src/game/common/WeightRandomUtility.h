#pragma once

#include <functional>
#include <type_traits>
#include <vector>

// Chooses an index with a chance in proportion to its weight; -1 when there is nothing to choose.
namespace Tarvok::WeightRandomUtility {

int WeightRandom(const std::vector<int>& weights);
int WeightRandom(const std::vector<float>& weights);

// The selector gives the weight of an item, as an int or a float: `WeightRandom(rows, &DRGashapon::Weight)`.
template <class Item, class Selector>
int WeightRandom(const std::vector<Item>& items, Selector selector) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Selector, const Item&>>> weights;
    weights.reserve(items.size());
    for (const Item& item : items) weights.push_back(std::invoke(selector, item));
    return WeightRandom(weights);
}

}  // namespace Tarvok::WeightRandomUtility
