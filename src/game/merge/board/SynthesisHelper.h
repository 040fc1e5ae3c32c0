#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "game/framework_layer/Singletons.h"
#include "game/merge/board/BallStatus.h"
#include "game/player/BallDataList.h"

namespace Tarvok {

class Collider2D;
class HomeLayer;
class Node;
class ShopForm;
class UI3DBallEntity;
class UIBallEntity;
class UICellEntity;
struct PrizeInfo;
struct ShowEntityFailureEventArgs;
struct ShowEntitySuccessEventArgs;

// Runs the merge board: its cells and balls, dragging, purchases, income, drops and the idle hints. It keeps paying
// and dropping while the home screen is closed.
class SynthesisHelper : public TKInstance<SynthesisHelper> {
public:
    void InitData() override;
    void SetHomeLayer(HomeLayer* homeLayer);
    void SetShopForm(ShopForm* shopForm);

    // Cells. Building and rebuilding take a few frames and end with InitBallDataFnished.
    void InitOriginalVisibleCell();
    // Builds the board again from the stores, which a download has replaced.
    void UpDataGridAndBall();
    void OpenCell();
    // Whether the board hears of the entities that have shown.
    void SubscribeEvent();
    void UnsubscribeEvent();
    // The shown cells in board order, and those of them that are not empty.
    std::vector<UICellEntity*> Cells() const;
    std::vector<UICellEntity*> GetActiveUIBallEntity() const;
    // Sets the player's income to the sum of the balls in the cells.
    void RecountIncome() const;
    // The first free cell, and whether there is one. With `isShowTip` the player is told of a full board.
    UICellEntity* GetEmptyGrid(bool isShowTip) const;
    bool CheckCellIsEmpty(bool isShowTip) const { return GetEmptyGrid(isShowTip) != nullptr; }

    // Balls. Without a cell the first free one is taken. Gives the ball's entity id, or 0 when there is no room.
    int AddBall(int ballId, BallStatus status, UICellEntity* cell = nullptr);
    // What does not fit waits, and comes back one ball for each merge or recycling.
    void AddMoreBall(int ballId, BallStatus status, int count);
    void CheckEmptyGridPlaceBall();
    void RestBallAnimation();
    // Shows the ball as the home screen's model; unless `IsInit`, only when another is shown.
    void SetUserBall(int ballId, bool IsInit = false, bool setCurrentBallId = true);

    // The pointer. A press of which the board hears nothing for a frame has been cut off, and its ball goes back.
    void DoTouchBegan(Vec2 screenPoint);
    void DoTouchMoved(Vec2 worldPoint);
    void DoTouchEnded(Vec2 screenPoint);
    // What the dragged ball touches.
    void OnTriggerEnter2D(Collider2D& other);
    void OnTriggerStay2D(Collider2D& other);
    void OnTriggerExit2D(Collider2D& other);

    // Purchases.
    double GetBallPrice(int ballId, BuyType type) const;
    // Chooses the ball that ToQuickPurchase buys from now on.
    int GetQuickPurchaseBallId();
    void ToQuickPurchase();
    // Counts a purchase; true for every thirtieth.
    bool CheckedFreeUpdataDialog();
    // Keeps the cell for the offered ball until the dialog answers with (int ball id or nothing, the cell).
    void ShowFreeUpdataDialog(UICellEntity* cell, BallStatus status);
    bool BuyBall(int ballId, BuyType type);
    void AdBuyBall(int ballId);
    bool BuyCard(int cardId);
    int GetCardLevel(int cardType) const;
    // 0 for the one grade that can be bought next.
    // A saved level may lie anywhere in its range.
    int CardLevelCheck(int cardGrade, int cardType) const {
        return Saturate<int>(static_cast<double>(cardGrade) - GetCardLevel(cardType));
    }
    int CardIndex2Id(int cardIndex) const;

    // Every frame, and every second.
    void Update();
    void TimeRepeat();
    // The template of the floating income numbers, with its child "OutpotText".
    void InitOutputNuber(Node* source);
    void UfoClose();

    // Where the two balls are that the merge hint and the tutorial show: the closest two of the highest level that has
    // a pair and can still merge. A closed capsule is no ball. With `isBusyIncluded`, a ball that is dragged, merged or
    // swapped still counts. None when the board holds no such pair.
    std::optional<std::pair<Vec2, Vec2>> MergePair(bool isBusyIncluded) const;

    // Idle hints. Each is true when a hint runs afterwards.
    bool PlayTip();
    bool PlaySynthesizeTip();
    bool PlayQuidkBuyTip();
    bool IsPlayingTip() const { return TipTweener.IsPlaying(); }
    void StopTip();

    // The home screen, for those who do not hold it.
    void OnHomeLayerOpen();
    // Whether the home screen is open and usable: not while it is closed, nor while the loading screen asks for a
    // login over it.
    void SetHomeLayerUsable(bool usable) { m_isHomeLayer = usable; }
    void ShowHomeLayerButton(bool show);
    void SwitchHomeLayerDetectTouch(bool detect);
    void CheckOffline();
    void CheckPopMsg(const std::string& text);
    void CheckPopEventPrize(const PrizeInfo& prize);
    void CheckPopEventMultiPrize(const std::vector<PrizeInfo>& prizeList);
    void SetDoubleTime(int seconds, bool isInit);
    void ShowMoneyEffect(bool play);
    // Closes that step of the tutorial. With `warp`, a player who has not come so far is moved on to it.
    void CloseGuide(int step, bool warp);
    void ShowUIEffect(int effectId, Vec3 position);

    // The home screen is open and usable.
    bool IsHomeLayer() const { return m_isHomeLayer; }
    // The times that the home screen has opened in this run.
    int OpenHomeCount() const { return m_openHomeCount; }
    // The stored balls are back on the board.
    bool IsInitBallDataFnished() const { return m_isInitBallDataFnished; }
    // The ball that the home screen shows as its model.
    int Display3DBallId() const { return m_display3DBallId; }

private:
    bool m_isHomeLayer = false;
    int m_openHomeCount = 0;
    bool m_isInitBallDataFnished = false;
    int m_display3DBallId = 0;

    enum class TipKind { None, Synthesize, QuickBuy };

    bool IsHomeActive() const;
    void ReadStoredValues();

    void OnShowEntitySuccess(const ShowEntitySuccessEventArgs& args);
    void OnShowEntityFailure(const ShowEntityFailureEventArgs& args);
    void ShowStoredCells();
    void SetCellLayout();
    void ResPosition();
    void PutBackBall(UICellEntity& cell);
    void CheckLoaded();
    void InitBallDataFnished();

    void AddBallToView(UIBallEntity& ball);
    void AddCacheBall(int ballId);
    void ShowUserBall(const UI3DBallEntity& model);

    void BeginDrag(UIBallEntity& ball);
    void TakeDragCopy();
    void OpenGiftCapsule(const UIBallEntity& capsule);
    void CanSynthesizePrompts(int ballId) const;
    void CancelSynthesisPrompt() const;
    void ShowOverBin(bool isOver) const;
    void Drop(Collider2D& target);
    void DropOnCell(UICellEntity& target);
    void Move(UICellEntity& target);
    void Merge(UICellEntity& target);
    void Swap(UICellEntity& target);
    void Recycle();
    UIBallEntity* ReleaseDragCopy();
    void WindUpPress();
    void CheckPressCutOff();

    void CheckBallOutput();
    void ShowOutputNuber(const UICellEntity& cell, double gold);
    Node* MakeOutputNuber() const;
    void CheckDropTime();
    void DropBallAction(int ballId, BallStatus status);
    void UfoCheckShow();

    Ref<HomeLayer> m_HomeLayer;
    Ref<ShopForm> m_ShopForm;
    Timer m_buttonsReturn;

    std::vector<int> m_cellEntityIDList;  // the cell at index i has the tag i + 1
    int m_cellNum = 4;
    std::vector<Vec2> m_cellList;  // the cells' places, in the same order
    bool m_isLoading = false;      // cells or stored balls are still on their way
    std::vector<std::string> m_cacheBall;
    int m_UserBallEntityID = 0;

    bool m_isTouchBall = false;
    int64_t m_touchFrame = 0;  // when the press was last heard of
    Ref<UICellEntity> m_seleCellEntity;
    Vec3 m_tempPos{0};                    // of the pressed ball, in the home form's space
    int m_touchBallId = 0;                // entity id of the drag copy, from the moment it is asked for
    Ref<UIBallEntity> m_touchBallEntity;  // the drag copy, once it has shown
    Ref<Collider2D> m_targetCollider;

    int m_buyBallId = 0;
    int m_tempBuyCount = 0;
    bool m_isShowFreeUpdataDialog = false;
    Ref<UICellEntity> m_offerCell;  // kept for the offered ball; a rebuild takes it away

    double m_dropTime = 0;  // run milliseconds
    double m_dropTime2 = 0;
    int curUFOTime = 0;
    std::vector<Ref<Node>> m_outputNumberList;  // the template, then the idle copies

    Tween TipTweener;
    TipKind TipType = TipKind::None;
    Vec2 m_tipLayout{0};  // the home screen's size when the tip began
};

}  // namespace Tarvok
