#pragma once

#include <string>

namespace Tarvok {

class Node;

// Makes the nodes of a template written as in assets/, with the project's pieces at hand.
Node* BuildYaml(const std::string& text, Node* parent = nullptr);

}  // namespace Tarvok
