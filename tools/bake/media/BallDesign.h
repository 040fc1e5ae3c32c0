#pragma once

#include "bake/media/Bitmap.h"
#include "bake/media/Svg.h"

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace Tarvok {

// The surface of a ball: flat layers, each wrapped on to the sphere in its own way.
// Directions have x to the viewer's right, y up and z towards the viewer.
class BallDesign {
public:
    static constexpr int kTextureWidth = 512;
    static constexpr int kIconSide = 360;

    BallDesign(const std::filesystem::path& file, const SvgLibrary& shared);

    struct Pictures {
        Bitmap texture;  // Equirectangular: the front in the middle, the north pole at the top.
        Bitmap icon;     // The front view, lit and glossy.
    };
    Pictures Paint() const;

private:
    enum class Wrap { Both, Front, Globe, Map, Stamps };

    struct Layer {
        Wrap wrap = Wrap::Both;
        std::string document;
        glm::mat3 turn{1};              // From the ball's space to the layer's.
        std::vector<glm::mat3> stamps;  // From the layer's space to each stamp's.
        float stampRadius = 1;          // As a share of the ball's.

        Bitmap Render() const;
        glm::vec4 ColourAt(const Bitmap& picture, glm::vec3 direction) const;
    };

    void AddLayer(const SvgElement& group, const SvgLibrary& library);

    glm::mat3 m_turn{1};
    std::vector<Layer> m_layers;
    std::string m_gloss;
};

}  // namespace Tarvok
