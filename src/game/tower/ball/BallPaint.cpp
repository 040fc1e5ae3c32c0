#include <map>

#include "engine/core/Assets.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

// The colour that each ball's design gives itself, by ball id.
struct BallColors {
    static std::shared_ptr<BallColors> Load(const std::string& path) {
        return std::make_shared<BallColors>(BallColors{FromJson<std::map<int, Color>>(Assets::ReadBytes(path))});
    }

    std::map<int, Color> byId;
};

}  // namespace

// Gives a ball's trail and splashes the colour of its design.
class BallPaint final : public Component {
public:
    void Bind(Binder& binder) override {
        Component::Bind(binder);
        TARVOK_BIND(binder, ball, trail, particles);
    }

private:
    void Awake() override {
        const std::string path = Assets::PathOf("GResources/Textures", "Balls/Colors", ".json");
        const Color color = Assets::Get<BallColors>(path)->byId.at(ball);
        for (ColorGradient::Key& key : trail->color.keys) key.color *= color;
        for (const Ref<ParticleSystem>& system : particles) system->startColor = color;
    }

    int ball = 0;
    Ref<TrailRenderer> trail;
    std::vector<Ref<ParticleSystem>> particles;
};

TARVOK_COMPONENT(BallPaint)

}  // namespace Tarvok
