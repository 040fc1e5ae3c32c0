/*
 * Runs the shop's tabs, each a recycling list, and keeps the order of the cards. Opening sorts the
 * cards and fills the default tab; a switch empties the old list before it fills the new one.
 * CardDataList holds the table's rows in the order shown, so a position from CardId2Index holds
 * only until the next sort.
 */
#include "game/features/shop/ShopForm.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollView.h"
#include "framework/data_table/DataTableComponent.h"
#include "game/features/shop/UIBallShopEntity.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/board/SynthesisHelper.h"
#include "game/online/SDKComponent.h"
#include "game/online/StatisticsManager.h"
#include "game/shell/ConfigComponent.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/EconomyRows.h"

namespace Tarvok {
namespace {

// The shop's advertisement button is reported under the number that it shares with the revive props.
constexpr AdPlace kReportedAdPlace = AdPlace::ReviveProp;

// False sorts before true, so check results of 0 come first, positive ones next and negative ones
// last. Results 0, 2 and -1 begin their tuples with (false, false), (false, true) and (true,
// true). Grade and then type decide within a group.
auto CardRank(const DRShop& card) {
    const int gradesAhead = SynthesisHelper::Instance().CardLevelCheck(card.ShopItemGrade, card.ShopItemType);
    return std::tuple(gradesAhead < 0, gradesAhead != 0, card.ShopItemGrade, card.ShopItemType);
}

}  // namespace

TARVOK_COMPONENT(ShopForm)

void ShopForm::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, DefaultActiveTagID, ShopTagImage, ShopItemContent);
    TARVOK_HANDLER(binder, ClickTag);
    TARVOK_HANDLER(binder, OnReturn);
}

void ShopForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    SetInstanceLocked(true);  // pooled entities live in its cells
    SynthesisHelper::Instance().SetShopForm(this);
    ActiveTagID = DefaultActiveTagID;

    // Both sprites are read from the tab images before any switch has changed them: the default
    // tab shows the active look, another tab the inactive one.
    ActvieTagSprite = ShopTagImage.at(DefaultActiveTagID)->GetSprite();
    InactvieTagSprite = ShopTagImage.at(DefaultActiveTagID == 0 ? 1 : 0)->GetSprite();

    CardDataList = GameEntry::DataTable().GetDataTable<DRShop>()->GetAllDataRows();
}

void ShopForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    SynthesisHelper::Instance().SwitchHomeLayerDetectTouch(false);
    ResetCardOrder();
    // SwitchTag returns early for the tab that is already active, so that tab has to be filled
    // directly.
    if (ActiveTagID == DefaultActiveTagID)
        Refill(ActiveTagID);
    else
        SwitchTag(DefaultActiveTagID);
    GameEntry::SDK().OnEvent(AnalyticsEvent::ShopOpened);
}

void ShopForm::OnClose(const UserData& userData) {
    SynthesisHelper::Instance().SwitchHomeLayerDetectTouch(true);
    UGuiForm::OnClose(userData);
}

void ShopForm::ClickTag(int tagID) {
    SwitchTag(tagID);
    SoundExtension::PlayUISound(UISoundId::Click);
}

void ShopForm::OnReturn() {
    HideItem(ActiveTagID);
    UIExtension::CloseUIForm(this);
    SoundExtension::PlayUISound(UISoundId::Click);
}

void ShopForm::SwitchTag(int tagID) {
    if (tagID == ActiveTagID || tagID < 0 || tagID >= std::ssize(ShopItemContent)) return;
    // The steps down to the assignment still need the old ActiveTagID to know which tab to leave.
    HideItem(ActiveTagID);
    ShopItemContent[ActiveTagID]->SetActive(false);
    ShopItemContent[tagID]->SetActive(true);
    ShopTagImage.at(ActiveTagID)->SetOverrideSprite(InactvieTagSprite);
    ShopTagImage.at(tagID)->SetOverrideSprite(ActvieTagSprite);
    ActiveTagID = tagID;
    Refill(tagID);
}

void ShopForm::Refill(int tagID) {
    RecyclingScrollView& list = *ShopItemContent.at(tagID);
    if (tagID == kCardTab) list.TotalCount = static_cast<int>(CardDataList.size());
    if (tagID != kBallTab) return list.RefillCells();

    list.TotalCount = GameEntry::Config().BallCount;
    // Levels count from 1 and rows from 0: level 5 makes the list start at row 4. Level 0 gives
    // -1, so no button is reported and the list starts at its top.
    const int advertisedRow = AdvertisedBallLevel() - 1;
    if (advertisedRow >= 0) StatisticsManager::TeaAdEvent(StatisticsManager::kAdButtonShow, kReportedAdPlace);
    list.RefillCells(std::max(advertisedRow, 0));
}

void ShopForm::ReFreshContent(int contentId) {
    // Sorting comes before the refresh, so that the refreshed cells find the cards in their new
    // order.
    if (contentId == kCardTab) ResetCardOrder();
    ShopItemContent.at(contentId)->RefreshCells();
}

void ShopForm::HideItem(int tagID) {
    ShopItemContent.at(tagID)->ClearCells();
}

void ShopForm::ResetCardOrder() {
    std::ranges::sort(CardDataList, [](const DRShop* x, const DRShop* y) { return CompareCard(*x, *y) < 0; });
}

int ShopForm::CompareCard(const DRShop& x, const DRShop& y) {
    const auto order = CardRank(x) <=> CardRank(y);
    // Turns the ordering into a number: greater gives 1 - 0, less gives 0 - 1, and equal gives 0.
    return std::is_gt(order) - std::is_lt(order);
}

int ShopForm::CardIndex2Id(int cardIndex) const {
    return CardDataList.at(cardIndex)->Id;
}

// Gives -1 for a card that is not in the list, whereas CardIndex2Id throws on a position outside
// it.
int ShopForm::CardId2Index(int CardId) const {
    const auto found = std::ranges::find(CardDataList, CardId, &DRShop::Id);
    return found == CardDataList.end() ? -1 : static_cast<int>(found - CardDataList.begin());
}

int ShopForm::GetID(std::string_view itemName) {
    // Reads the number after the last underscore, so "Ball_12" gives 12. Without an underscore
    // rfind gives npos, which wraps to 0 when 1 is added, and the whole name is parsed. A name
    // without a readable number gives -1.
    return ParseNumber<int>(itemName.substr(itemName.rfind('_') + 1)).value_or(-1);
}

}  // namespace Tarvok
