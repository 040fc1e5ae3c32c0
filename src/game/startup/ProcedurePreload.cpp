/*
 * Loads what the first screens need and moves on to ProcedureMain when nothing is outstanding.
 * Each request puts a false entry into m_LoadedFlag under its own key, its callback or event turns
 * the entry true, and OnUpdate() waits until all are true. A failed atlas or template is logged
 * and counts as done, but a failed table leaves its entry false, so the procedure stays here.
 * Table results come through shared events, while atlases and templates use callbacks.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "framework/EventComponent.h"
#include "framework/ResourceComponent.h"
#include "framework/entity/EntityComponent.h"
#include "game/online/SDKComponent.h"
#include "game/player/PlayerService.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/DataTableExtension.h"
#include "game/shell/GameEntry.h"
#include "game/startup/ProcedureMain.h"
#include "game/startup/Procedures.h"

namespace Tarvok {
namespace {

constexpr const char* kBrickShapes[] = {"Circle9", "FST10",  "Gear9",  "gear10", "PH8",
                                        "Sides4",  "Sides6", "Spike9", "Star8",  "Triangle3"};

// Other loads can raise the same table events, so the user data tells whose load it was;
// LoadDataTable() passes this procedure as the mark. Data that holds no such pointer counts as
// another's.
bool WasAskedBy(const ProcedurePreload* procedure, const UserData& userData) {
    const auto* asker = UserDataAs<ProcedurePreload*>(userData);
    return asker && *asker == procedure;
}

}  // namespace

void ProcedurePreload::OnEnter(ProcedureComponent& /*owner*/) {
    // Subscribed before the first load, so that a result that comes at once is not missed.
    EventComponent& events = GameEntry::Event();
    events.Subscribe<LoadDataTableSuccessEventArgs>(this, &ProcedurePreload::OnLoadDataTableSuccess);
    events.Subscribe<LoadDataTableFailureEventArgs>(this, &ProcedurePreload::OnLoadDataTableFailure);
    events.Subscribe<ShowEntityFailureEventArgs>(this, &ProcedurePreload::OnShowEntityFailure);

    m_LoadedFlag.clear();
    for (const char* table : DataTableExtension::kTableNames) LoadDataTable(table);
    for (const char* atlas : {"UIBallAtlas", "UIHomeAtlas"}) LoadAtlas(atlas);
    for (const char* form : {"BattleSceneForm", "HomeLayer"}) LoadTemplate(form, AssetUtility::GetUIFormAsset(form));
    // The number only makes the flag key unique; the shape names the asset. Circle9 gives Brick1
    // and Brick/Tower_Layer_Circle9, Triangle3 gives Brick10.
    for (int brick = 0; const char* shape : kBrickShapes)
        LoadTemplate(fmt::format("Brick{}", ++brick),
                     AssetUtility::GetEntityAsset(fmt::format("Brick/Tower_Layer_{}", shape)));
    for (const char* entity : {"UIBallEntity", "UICellEntity"})
        LoadTemplate(entity, AssetUtility::GetEntityAsset(fmt::format("UI/{}", entity)));

    PlayerService::Instance().LoadLocalInfoData();
    SDKComponent& sdk = GameEntry::SDK();
    sdk.OnEventOnce(AnalyticsEvent::FirstPreload);
    sdk.IsIphoneX();
    sdk.CheckABTest();
}

void ProcedurePreload::OnUpdate(ProcedureComponent& owner, float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // True for an empty map too, so OnEnter() must have entered the requests before the first
    // update.
    if (std::ranges::all_of(m_LoadedFlag, [](const auto& flag) { return flag.second; }))
        owner.ChangeState<ProcedureMain>();
}

void ProcedurePreload::OnLeave(ProcedureComponent& /*owner*/, bool /*isShutdown*/) {
    GameEntry::Event().UnsubscribeAll(this);
}

void ProcedurePreload::LoadDataTable(const std::string& name) {
    // The key must be built as in OnLoadDataTableSuccess(), or the entry would never turn true.
    m_LoadedFlag["DataTable." + name] = false;
    DataTableExtension::LoadDataTable(GameEntry::DataTable(), name, LoadType::Bytes, this);
}

void ProcedurePreload::LoadAtlas(const std::string& name) {
    const std::string flag = "Atlas." + name;
    const std::string assetName = AssetUtility::GetAtlasAsset(name);
    // Entered before the request: set afterwards, it would undo a callback that had already run.
    m_LoadedFlag[flag] = false;
    // The strings are captured by value because the callbacks can outlive this call.
    GameEntry::Resource().LoadAsset<SpriteAtlas>(
        this, assetName, [this, flag](const auto& /*atlas*/) { m_LoadedFlag[flag] = true; },
        [this, flag, name, assetName](const std::string& errorMessage) {
            m_LoadedFlag[flag] = true;
            Log::Error("Can not load atlas '{}' from '{}' with error message '{}'.", name, assetName, errorMessage);
        });
}

void ProcedurePreload::LoadTemplate(const std::string& flag, const std::string& assetName) {
    m_LoadedFlag[flag] = false;
    GameEntry::Resource().LoadAsset<Template>(
        this, assetName, [this, flag](const auto& /*source*/) { m_LoadedFlag[flag] = true; },
        [this, flag, assetName](const std::string& errorMessage) {
            m_LoadedFlag[flag] = true;
            Log::Error("Can not load template '{}' with error message '{}'.", assetName, errorMessage);
        });
}

void ProcedurePreload::OnLoadDataTableSuccess(const LoadDataTableSuccessEventArgs& args) {
    if (!WasAskedBy(this, args.UserData)) return;
    // A table that parsed but lacks a row the game cannot run without has failed as well, and is named so.
    if (std::string missing = args.DataTable->MissingRow(); !missing.empty())
        return GameEntry::Event().Fire(this, LoadDataTableFailureEventArgs{args.DataTableName, args.DataTableAssetName,
                                                                           std::move(missing), args.UserData});
    m_LoadedFlag["DataTable." + args.DataTableName] = true;
    Log::Info("Load data table '{}' OK.", args.DataTableName);
}

// Leaves the flag false, which holds the preload here. A table with a missing row arrives here
// too, through the event fired above.
void ProcedurePreload::OnLoadDataTableFailure(const LoadDataTableFailureEventArgs& args) {
    if (!WasAskedBy(this, args.UserData)) return;
    Log::Error("Can not load data table '{}' from '{}' with error message '{}'.", args.DataTableName,
               args.DataTableAssetName, args.ErrorMessage);
}

// Only logged: no flag depends on an entity being shown.
void ProcedurePreload::OnShowEntityFailure(const ShowEntityFailureEventArgs& args) {
    Log::Error("Show entity failure with error message '{}'.", args.ErrorMessage);
}

}  // namespace Tarvok
