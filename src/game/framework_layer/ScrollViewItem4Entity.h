#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/RecyclingScrollView.h"

namespace Tarvok {

class EntityData;
class LayoutElement;

// The base of the cells of a RecyclingScrollView that show an entity.
class ScrollViewItem4Entity : public Component, public ScrollCell {
public:
    using EntityDataByKey = std::map<int, std::shared_ptr<EntityData>>;

    Ref<LayoutElement> Element;

    // Names the cell after the index.
    void ScrollCellIndex(int idx) override;
    void ScrollCellReturn() override {}

    // What the cells of one class share for the whole run, so that a row keeps its entity data while out of view.
    static EntityDataByKey& EntityDataOf(const std::string& cellKind);
    static void ClearData();

    void Bind(Binder& binder) override;
};

}  // namespace Tarvok
