/*
 * Covers the shared services that other game code leans on: single instances, notifications, pools
 * of lists and records, and showing entities by table row. The pool tests compare addresses or ids
 * to see which object comes back, so the order of their spawns and despawns is the point of each
 * test.
 */
#include "framework/Framework.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/common/GMNotification.h"
#include "game/framework_layer/EntityExtension.h"
#include "game/framework_layer/UIEffectEntity.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/Pools.h"
#include "game/shell/rows/AssetRows.h"
#include "support/BuildYaml.h"
#include "support/RunTest.h"
#include "support/TestAssets.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;
using ServicesTest = RunTest;

struct Counter : TKInstance<Counter> {
    int setUps = 0;
    std::vector<std::string> keys;

    // Goes through Instance() instead of this on purpose: the instance must already be registered
    // while its set-up runs, or the call would begin a second set-up.
    void InitData() override { ++Instance().setUps; }
    void OnNotification(const GMEventArgs& args) { keys.push_back(args.EventType); }
};

struct CrateData : RecycleData<CrateData> {
    using RecycleData::RecycleData;
};

TEST_F(ServicesTest, AServiceReachesItselfDuringItsOneSetUp) {
    Counter::Instance();
    EXPECT_EQ(Counter::Instance().setUps, 1);
}

TEST_F(ServicesTest, NotificationsReachTheSubscribersOfTheirId) {
    GMNotification& bus = GMNotification::Instance();
    Counter& counter = Counter::Instance();
    // Id 100 is subscribed twice with the same method, yet each push below is recorded only once.
    for (const int id : {100, 100, 1001}) bus.AddNotification(id, &counter, &Counter::OnNotification);
    bus.RmoveNotification(1001, &counter, &Counter::OnNotification);
    bus.Push(nullptr, 100, "UpdatGold");
    bus.Push(nullptr, 1001, "HideLoading");
    bus.Push(nullptr, 100, "CheckMail");
    Step();
    EXPECT_THAT(counter.keys, ElementsAre("UpdatGold", "CheckMail"));
}

TEST_F(ServicesTest, ListsComeBackEmptyAndLastFirst) {
    std::vector<int>& first = ListPool<int>::Spawn();
    std::vector<int>& second = ListPool<int>::Spawn();
    second.push_back(1);
    // The second despawn of the same list must be ignored. Otherwise the pool would hand out
    // second twice and two users would share it.
    for (std::vector<int>* list : {&first, &second, &second}) ListPool<int>::Despawn(*list);
    EXPECT_EQ(&ListPool<int>::Spawn(), &second);
    EXPECT_EQ(&ListPool<int>::Spawn(), &first);
    EXPECT_TRUE(second.empty());
}

TEST_F(ServicesTest, RecordsComeBackOldestFirstWithTheirIdsAndOnlyOnce) {
    // The first two records get the ids -3 and -4.
    const auto first = CrateData::Spawn(1), second = CrateData::Spawn(1);
    CrateData::Despawn(second);
    // Releases first, which is still out, behind second in the queue. The two despawns after it,
    // of a record already returned and of an unknown id, must add nothing; the third spawn
    // therefore makes a new record, -5.
    CrateData::DespawnAll();
    CrateData::Despawn(first);
    CrateData::Despawn(77);
    for (const int id : {-4, -3, -5}) EXPECT_EQ(CrateData::Spawn(2)->Id(), id);
    // The old pointer sees the new type, because the record was reused under its old id.
    EXPECT_EQ(first->TypeId(), 2);
}

TEST_F(ServicesTest, EntitiesShowByTableRow) {
    using namespace EntityExtension;
    const TestAssets assets;
    assets.WriteTemplate(AssetUtility::GetEntityAsset("Spark"), "{name: Spark}");
    // The group stands away from the origin so that world and local positions differ. ShowUIEffect
    // places the entity in world space, while plain ShowEntity uses the position relative to the
    // group.
    BuildYaml("{name: UIEffect, at: [100, 0], EntityGroup: {}}");
    Framework::DataTable().AddDataTable({.Table = std::make_shared<DataTable<DREntity>>(), .Form = LoadType::Text},
                                        "\t7\t\tSpark\n");
    const Vec3 place(1, 2, 3);
    EXPECT_EQ(ShowUIEffect(nullptr), 0);
    EXPECT_EQ(ShowUIEffect(std::make_shared<UIEffectData>(-3, 8, place)), 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Data is invalid.", "Can not load entity id '8' from data table."));

    EXPECT_EQ(ShowUIEffect(std::make_shared<UIEffectData>(-3, 7, place)), -3);
    ShowEntity<Entity>("UIEffect", std::make_shared<UIEffectData>(-4, 7, place));
    Step();
    EXPECT_EQ(GetGameEntity(-3)->GetNode()->Position(), place);
    EXPECT_EQ(GetGameEntity(-4)->GetNode()->LocalPosition(), place);
    EXPECT_EQ(GetGameEntity(-4)->GetNode()->Name(), "[Entity -4]");
}

}  // namespace
}  // namespace Tarvok
