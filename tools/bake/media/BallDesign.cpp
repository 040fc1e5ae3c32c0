#include "bake/media/BallDesign.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/geometric.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tarvok {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kGoldenAngle = 137.508f;
constexpr int kDiscSide = 400;
constexpr int kMapWidth = 1024;
constexpr const char* kDiscBox = "-100 -100 200 200";
constexpr const char* kMapBox = "-180 -90 360 180";
// The icon is a little wider than the ball, which leaves room for its soft edge.
constexpr float kIconRadius = 1.01f;
constexpr const char* kIconBox = "-101 -101 202 202";

// Brings the point at a longitude and latitude to the front, and undoes a clockwise roll about it.
glm::mat3 Facing(float longitude, float latitude, float roll) {
    const glm::mat3 placed(glm::eulerAngleYXZ(glm::radians(longitude), glm::radians(-latitude), glm::radians(-roll)));
    return glm::transpose(placed);
}

std::vector<glm::mat3> Facings(const SvgElement& element, const std::string& attribute) {
    const std::vector<float> angles = element.Numbers(attribute);
    if (angles.size() % 3 != 0) {
        element.Fail(attribute + " needs a longitude, a latitude and a roll for each place");
    }
    std::vector<glm::mat3> facings;
    for (size_t index = 0; index < angles.size(); index += 3) {
        facings.push_back(Facing(angles[index], angles[index + 1], angles[index + 2]));
    }
    return facings;
}

glm::mat3 TurnOf(const SvgElement& element) {
    return element.Has("data-turn") ? Facings(element, "data-turn").at(0) : glm::mat3(1);
}

// The places of data-at, then data-count more spread evenly, each rolled data-spin further than the last.
std::vector<glm::mat3> StampsOf(const SvgElement& group) {
    std::vector<glm::mat3> stamps = Facings(group, "data-at");
    const float count = group.Number("data-count", 0);
    const float spin = group.Number("data-spin", 0);
    for (int index = 0; index < count; ++index) {
        const float latitude = glm::degrees(std::asin(1 - (2 * index + 1) / count));
        stamps.push_back(Facing(index * kGoldenAngle, latitude, index * spin));
    }
    return stamps;
}

std::string DocumentOf(const SvgElement& content, const std::string& viewBox, const SvgLibrary& library) {
    return library.Document({"svg", {{"viewBox", viewBox}}, {content}, {}, content.origin});
}

glm::vec4 SampleDisc(const Bitmap& disc, glm::vec3 point, float radius = 1) {
    return disc.Sample(0.5f + 0.5f * point.x / radius, 0.5f - 0.5f * point.y / radius);
}

glm::vec3 DirectionAt(float u, float v) {
    const float longitude = (u - 0.5f) * 2 * kPi;
    const float latitude = (0.5f - v) * kPi;
    return {std::sin(longitude) * std::cos(latitude), std::sin(latitude), std::cos(longitude) * std::cos(latitude)};
}

}  // namespace

BallDesign::BallDesign(const std::filesystem::path& file, const SvgLibrary& shared) {
    const SvgElement root = ReadSvg(file);
    SvgLibrary library(&shared);
    library.Add(root);
    m_turn = TurnOf(root);
    m_gloss = DocumentOf({"use", {{"href", "#gloss"}}, {}, {}, root.origin}, kIconBox, library);

    // Each run of elements that name no wrap is one layer.
    SvgElement loose{"g", {}, {}, {}, root.origin};
    for (const SvgElement& child : root.children) {
        if (child.Has("data-wrap")) {
            AddLayer(loose, library);
            loose.children.clear();
            AddLayer(child, library);
        } else if (child.tag != "defs") {
            loose.children.push_back(child);
        }
    }
    AddLayer(loose, library);
}

void BallDesign::AddLayer(const SvgElement& group, const SvgLibrary& library) {
    if (group.tag == "g" && group.children.empty()) {
        return;
    }
    const std::map<std::string, Wrap> wraps{{"", Wrap::Both},       {"both", Wrap::Both}, {"front", Wrap::Front},
                                            {"globe", Wrap::Globe}, {"map", Wrap::Map},   {"stamps", Wrap::Stamps}};
    const auto wrap = wraps.find(group.Get("data-wrap"));
    if (wrap == wraps.end()) {
        group.Fail("data-wrap must be both, front, globe, map or stamps");
    }
    m_layers.push_back({wrap->second, DocumentOf(group, wrap->second == Wrap::Map ? kMapBox : kDiscBox, library),
                        TurnOf(group), StampsOf(group), group.Number("data-radius", 100) / 100});
}

Bitmap BallDesign::Layer::Render() const {
    if (wrap == Wrap::Map) {
        return Bitmap::Render(document, kMapWidth, kMapWidth / 2);
    }
    const int side = static_cast<int>(std::ceil(kDiscSide * stampRadius));
    return Bitmap::Render(document, side, side);
}

glm::vec4 BallDesign::Layer::ColourAt(const Bitmap& picture, glm::vec3 direction) const {
    const glm::vec3 point = turn * direction;
    switch (wrap) {
        case Wrap::Both: return SampleDisc(picture, point);
        case Wrap::Front: return point.z > 0 ? SampleDisc(picture, point) : glm::vec4(0);
        case Wrap::Globe: {
            const float offAxis = std::max(std::hypot(point.x, point.y), 1e-6f);
            return SampleDisc(picture, point * (std::atan2(offAxis, std::abs(point.z)) / offAxis), kPi / 2);
        }
        case Wrap::Map:
            return picture.Sample(0.5f + std::atan2(point.x, point.z) / (2 * kPi),
                                  0.5f - std::asin(std::clamp(point.y, -1.0f, 1.0f)) / kPi);
        case Wrap::Stamps: break;
    }
    const float rim = std::sqrt(1 - stampRadius * stampRadius);
    glm::vec4 colour(0);
    for (const glm::mat3& stamp : stamps) {
        if (stamp[0].z * point.x + stamp[1].z * point.y + stamp[2].z * point.z > rim) {
            colour = Over(SampleDisc(picture, stamp * point, stampRadius), colour);
        }
    }
    return colour;
}

BallDesign::Pictures BallDesign::Paint() const {
    std::vector<Bitmap> flats;
    for (const Layer& layer : m_layers) {
        flats.push_back(layer.Render());
    }
    // From the top layer down, which spares the layers that it hides.
    const auto surface = [&](glm::vec3 direction) {
        const glm::vec3 turned = m_turn * direction;
        glm::vec4 colour(0);
        for (size_t index = m_layers.size(); index-- > 0 && colour.a < 0.999f;) {
            colour = Over(colour, m_layers[index].ColourAt(flats[index], turned));
        }
        return Over(colour, glm::vec4(1));
    };

    Bitmap texture(kTextureWidth, kTextureWidth / 2);
    for (int y = 0; y < texture.height; ++y) {
        for (int x = 0; x < texture.width; ++x) {
            const auto sample = [&](float at) {
                return surface(DirectionAt((x + at) / texture.width, (y + at) / texture.height));
            };
            texture.Set(x, y, (sample(0.25f) + sample(0.75f)) / 2.0f);
        }
    }

    const Bitmap gloss = Bitmap::Render(m_gloss, kIconSide, kIconSide);
    Bitmap icon(kIconSide, kIconSide);
    for (int y = 0; y < kIconSide; ++y) {
        for (int x = 0; x < kIconSide; ++x) {
            const float u = (x + 0.5f) / kIconSide;
            const float v = (y + 0.5f) / kIconSide;
            const glm::vec2 at = glm::vec2(2 * u - 1, 1 - 2 * v) * kIconRadius;
            // The rim is drawn half a pixel inside the gloss, which must cover all of it.
            const float coverage = std::min((1 - glm::length(at)) * kIconSide / 2, 1.0f);
            if (coverage > 0) {
                const glm::vec3 direction(at, std::sqrt(1 - glm::dot(at, at)));
                icon.Set(x, y, Over(gloss.Sample(u, v), surface(direction)) * coverage);
            }
        }
    }
    icon.Bleed();
    return {std::move(texture), std::move(icon)};
}

}  // namespace Tarvok
