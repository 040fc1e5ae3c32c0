#pragma once

#include "engine/core/Math.h"

namespace Tarvok {

class Node;
class Template;

// Makes the template under the receiver, at a point of the world and turned from up to the normal. The MeshRenderer of
// its child "PROC_PLANE" gets the part of the receiver's surface that lies in a cube of side 1 at the template's
// scale, so a splat ends where its piece does, and a material of its own.
Node* ProjectDecal(const Template& decal, Node* receiver, Vec3 point, Vec3 normal);

}  // namespace Tarvok
