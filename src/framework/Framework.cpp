#include "framework/Framework.h"

#include "engine/core/Frame.h"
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
namespace {

// The components that work every frame, in the order in which they do.
struct FrameworkLoop : Object {
    ResourceComponent resources;
    EventComponent events;
    ProcedureComponent procedures;
    EntityComponent entities;
    UIComponent forms;

    FrameworkLoop() {
        Frame::On(Phase::Framework, this, [this] { resources.Update(); });
        Frame::On(Phase::Framework, this, [this] { events.Update(); });
        Frame::On(Phase::Framework, this, [this] { procedures.Update(); });
        Frame::On(Phase::Framework, this, [this] { entities.Update(); });
        Frame::On(Phase::Framework, this, [this] { forms.Update(); });
    }
};

}  // namespace

DataNodeComponent& Framework::DataNode() {
    return Run::Get<DataNodeComponent>();
}

DataTableComponent& Framework::DataTable() {
    return Run::Get<DataTableComponent>();
}

DebuggerComponent& Framework::Debugger() {
    return Run::Get<DebuggerComponent>();
}

EntityComponent& Framework::Entity() {
    return Run::Get<FrameworkLoop>().entities;
}

EventComponent& Framework::Event() {
    return Run::Get<FrameworkLoop>().events;
}

LocalizationComponent& Framework::Localization() {
    return Run::Get<LocalizationComponent>();
}

ProcedureComponent& Framework::Procedure() {
    return Run::Get<FrameworkLoop>().procedures;
}

ResourceComponent& Framework::Resource() {
    return Run::Get<FrameworkLoop>().resources;
}

SettingComponent& Framework::Setting() {
    return Run::Get<SettingComponent>();
}

UIComponent& Framework::UI() {
    return Run::Get<FrameworkLoop>().forms;
}

WebRequestComponent& Framework::WebRequest() {
    return Run::Get<WebRequestComponent>();
}

}  // namespace Tarvok
