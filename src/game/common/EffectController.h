#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Tarvok {

// A change to a node that lasts some game time. An EffectController runs it, once.
class EffectComponentUtil {
public:
    // With `next`, the following effect does not wait for this one.
    explicit EffectComponentUtil(float time, bool next = false) : next(next), effectTime(time) {}
    virtual ~EffectComponentUtil() = default;

    void Start();
    virtual void Update() {}

    bool isStarted() const { return start; }
    bool IsNext() const { return next; }
    bool IsOver() const;
    float GetLifeTime() const;
    // The progress from 0 to 1, slowing towards the end.
    float GetffTimerFloat() const;

    void SetTargetObj(Node* object) { target = object; }
    void SetTargetObjName(std::string name) { targetObjName = std::move(name); }
    const std::string& GetTargetObjName() const { return targetObjName; }
    // The target, or its child of that name when one is set.
    Node* GetTargetObject();

protected:
    virtual void onStart() {}

private:
    bool start = false;
    bool next;
    double timeStart = 0;
    float effectTime;
    std::string targetObjName;
    Ref<Node> target;
    Ref<Node> subTarget;
};

// Moves the target's body from wherever it is at the first update to a point of the world.
class RigidMoveComponentControll final : public EffectComponentUtil {
public:
    RigidMoveComponentControll(Vec3 position, float time, bool next = false)
        : EffectComponentUtil(time, next), toPos(position) {}

    void Update() override;

    Vec3 startPos() const { return fromPos; }
    Vec3 endPos() const { return toPos; }

private:
    Vec3 toPos;
    Vec3 fromPos{0};
    bool first = true;
};

// Runs timed effects on its node, one after another.
class EffectController final : public Component {
public:
    // The effect lives until it has ended or the list is cleared.
    EffectComponentUtil* AddEffect(std::unique_ptr<EffectComponentUtil> effect);
    // The last in the list, or null.
    EffectComponentUtil* BackEffect() const { return listEffects.empty() ? nullptr : listEffects.back().get(); }
    void ClearEffects() { listEffects.clear(); }
    bool HasEffects() const { return !listEffects.empty(); }

    void UpdateEffects();

private:
    void Update() override { UpdateEffects(); }

    std::vector<std::shared_ptr<EffectComponentUtil>> listEffects;
};

}  // namespace Tarvok
