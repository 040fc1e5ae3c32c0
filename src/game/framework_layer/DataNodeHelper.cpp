/*
 * Finds or creates a key's node and returns a reference, so SetValue writes into the node itself.
 */
#include "game/framework_layer/DataNodeHelper.h"

#include "framework/DataNodeComponent.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {

std::any& DataNodeHelper::DataOf(std::string_view key) {
    return GameEntry::DataNode().GetOrAddNode(key);
}

}  // namespace Tarvok
