#pragma once

#include <memory>
#include <string>

namespace Tarvok {

class Bake;
struct Mesh;

// The mesh that a source in the form of assets/meshes describes. Throws std::runtime_error with the reason.
std::shared_ptr<Mesh> BuildMesh(const std::string& yaml, const std::string& fileName = "mesh");

void BakeMeshes(Bake& bake);
// Comes after the pictures, which materials name.
void BakeMaterials(Bake& bake);

}  // namespace Tarvok
