#include "engine/ui/Image.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/framework_layer/UIData.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/GuideForm.h"
#include "game/merge/PrizeInfo.h"
#include "game/online/NetValues.h"
#include "game/player/PlayerService.h"
#include "game/shell/Constant.h"
#include "game/shell/GameEntry.h"
#include "game/shell/UIFormId.h"
#include "game/shell/rows/AssetRows.h"
#include "support/BoardTest.h"

// What a form looks up as it opens is found only when it opens, so every form of the table is opened here.
namespace Tarvok {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Key;

// The board's offers name the ball.
UIData ABall() {
    UIData data;
    data.IntValue = 2;
    return data;
}

// What the game's own callers hand each form.
UserData DataFor(UIFormId form) {
    switch (form) {
        case UIFormId::TipForm: return Constant::Player::TipQianJunYiFa;
        case UIFormId::GetBallLayer: return std::string("3");
        case UIFormId::FreeUpdataDialog:
        case UIFormId::CapsuleDialog: return ABall();
        case UIFormId::ShowMsgForm: return std::string("钻石不足");
        case UIFormId::IncomeSpeedDialog: return UIData(1, [] {});
        case UIFormId::GuideForm: return GuideViewData{GuideStep::kQuickBuy, false, Vec3(0)};
        case UIFormId::GetPrizeForm: return PrizeInfo{PrizeKind::Diamonds, 0, 20};
        case UIFormId::GetMultiPrizeForm:
            return std::vector<PrizeInfo>{{PrizeKind::Diamonds, 0, 20}, {PrizeKind::Pieces, 0, 3}};
        case UIFormId::NoticeForm:
            return NetArray<NoticeData>{.value = {{.id = "1", .content = "维护通知", .reward = 10}}};
        case UIFormId::PuzzleForm: return 1;
        default: return {};
    }
}

// The tower opens these while a stage runs.
bool BelongsToStage(UIFormId form) {
    using enum UIFormId;
    return std::ranges::count(std::array{BattleResultForm, BlackMaskForm, BattleSceneForm, TimerForm, TipForm,
                                         TweetForm, InvincibleForm},
                              form) > 0;
}

class EveryFormTest : public BoardTest {
protected:
    // The colour of the veil that each form lays over what lies behind it, for those that have one.
    std::map<std::string, Color> veils;

    // Each over what is open now, which it leaves as it was.
    void OpenEach(bool inStage) {
        const std::vector<int> kept = OpenForms();
        for (const DRUIForm* row : GameEntry::DataTable().GetDataTable<DRUIForm>()->GetAllDataRows()) {
            const auto form = static_cast<UIFormId>(row->Id);
            if (BelongsToStage(form) != inStage) continue;
            SCOPED_TRACE(row->AssetName);
            UIExtension::OpenUIForm(form, DataFor(form));
            Step(60);
            EXPECT_THAT(TakeErrors(), IsEmpty());
            if (const UGuiForm* open = UIExtension::GetUIForm(form))
                if (const Node* veil = open->GetNode()->Find("Veil"))
                    veils.emplace(row->AssetName, veil->GetComponent<Image>()->GetColor());
            CloseAllBut(kept);
            EXPECT_THAT(TakeErrors(), IsEmpty());
        }
    }

    // On the home screen, then in a stage.
    void OpenEachInTurn() {
        OpenEach(false);
        Tap("OnPlayGame");
        AwaitOpen(UIFormId::BattleSceneForm);
        Step(40);
        OpenEach(true);
    }

    void CloseAllBut(const std::vector<int>& kept) {
        for (const int id : OpenForms())
            if (!std::ranges::count(kept, id)) UIExtension::CloseUIForm(UIExtension::GetUIForm(id));
        Step();
    }
};

TEST_F(EveryFormTest, EachOpensWithTheDataTheGameGivesItAndLogsNoError) {
    StartWith({0, 0, kEmpty, kEmpty});
    PlayerService::Instance().UserData().Level = 2;  // the level-up dialog shows the reward of the level reached
    OpenEachInTurn();
}

// The kit's veil is worn as it is by the offline income. The results fade theirs in part of the way.
TEST_F(EveryFormTest, NoVeilHidesMoreThanTheKitsSoWhatFliesToACounterIsSeenToArrive) {
    StartWith({0, 0, kEmpty, kEmpty});
    OpenEachInTurn();
    ASSERT_THAT(veils, Contains(Key("GetBallLayer")));
    const Color kit = veils.at("OfflineForm");
    ASSERT_LT(kit.a, 1);
    for (const auto& [form, colour] : veils) {
        EXPECT_EQ(Vec3(colour), Vec3(kit)) << form;
        EXPECT_LE(colour.a, kit.a) << form;
    }
}

}  // namespace
}  // namespace Tarvok
