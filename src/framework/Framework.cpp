/*
 * Forwards each accessor to Run::Get with the type of the component, so this namespace keeps no
 * state of its own. Framework.h merely declares the classes, so code that calls a component's
 * methods also includes that component's header.
 */
#include "framework/Framework.h"

#include "engine/core/Run.h"
#include "framework/DataNodeComponent.h"
#include "framework/DebuggerComponent.h"
#include "framework/EventComponent.h"
#include "framework/LocalizationComponent.h"
#include "framework/ProcedureComponent.h"
#include "framework/ResourceComponent.h"
#include "framework/SettingComponent.h"
#include "framework/WebRequestComponent.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/entity/EntityComponent.h"
#include "framework/ui/UIComponent.h"

namespace Tarvok {

DataNodeComponent& Framework::DataNode() {
    return Run::Get<DataNodeComponent>();
}

DataTableComponent& Framework::DataTable() {
    return Run::Get<DataTableComponent>();
}

// The constructor starts the log listener, so lines logged before the first call are not in the
// window.
DebuggerComponent& Framework::Debugger() {
    return Run::Get<DebuggerComponent>();
}

EntityComponent& Framework::Entity() {
    return Run::Get<EntityComponent>();
}

EventComponent& Framework::Event() {
    return Run::Get<EventComponent>();
}

LocalizationComponent& Framework::Localization() {
    return Run::Get<LocalizationComponent>();
}

// Making the component just hooks up its update; no procedure runs until Start is called on it.
ProcedureComponent& Framework::Procedure() {
    return Run::Get<ProcedureComponent>();
}

ResourceComponent& Framework::Resource() {
    return Run::Get<ResourceComponent>();
}

SettingComponent& Framework::Setting() {
    return Run::Get<SettingComponent>();
}

UIComponent& Framework::UI() {
    return Run::Get<UIComponent>();
}

WebRequestComponent& Framework::WebRequest() {
    return Run::Get<WebRequestComponent>();
}

}  // namespace Tarvok
