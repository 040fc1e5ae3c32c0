#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace Tarvok {

// Named values that live for the run and are never saved.
class DataNodeComponent {
public:
    // Made, empty, when missing.
    std::any& GetOrAddNode(std::string_view path) {
        const auto node = m_nodes.find(path);
        return node != m_nodes.end() ? node->second : m_nodes[std::string(path)];
    }
    // Null when the node holds nothing, or something else.
    template <class T>
    const T* GetData(std::string_view path) {
        return std::any_cast<T>(&GetOrAddNode(path));
    }
    void SetData(std::string_view path, std::any data) { GetOrAddNode(path) = std::move(data); }

private:
    std::map<std::string, std::any, std::less<>> m_nodes;
};

}  // namespace Tarvok
