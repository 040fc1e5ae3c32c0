#pragma once

namespace Tarvok {

class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class EntityComponent;
class EventComponent;
class LocalizationComponent;
class ProcedureComponent;
class ResourceComponent;
class SettingComponent;
class UIComponent;
class WebRequestComponent;

// The run's framework, made on first use. Each frame it finishes loads, delivers events, and then updates the
// procedure, the entities and the forms.
namespace Framework {

DataNodeComponent& DataNode();
DataTableComponent& DataTable();
DebuggerComponent& Debugger();
EntityComponent& Entity();
EventComponent& Event();
LocalizationComponent& Localization();
ProcedureComponent& Procedure();
ResourceComponent& Resource();
SettingComponent& Setting();
UIComponent& UI();
WebRequestComponent& WebRequest();

}  // namespace Framework
}  // namespace Tarvok
