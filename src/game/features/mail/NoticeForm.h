#pragma once

#include <deque>
#include <string>

#include "game/framework_layer/UGuiForm.h"
#include "game/online/NetValues.h"

namespace Tarvok {

class Button;
class Image;
class LinkImageText;
class Text;

// Pages through the game server's notices. It is opened with a NetArray<NoticeData>.
class NoticeForm : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    // Shows the next notice, or closes when there is none.
    void SetContent();
    void OnNextOrClose();
    void OnGetReward();
    // A link names a chat group to join.
    void ClickHref(const std::string& hrefKey);

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

private:
    void ShowReward();
    void EnableRewardButton(bool isEnabled);
    void SendFirstClaim();
    void OnClaimAnswered(bool isGranted);

    Ref<LinkImageText> MainText;
    Ref<Text> InscriberText;
    Ref<Text> RewardCountText;
    Ref<Button> RewardButton;
    Ref<Image> RewardImage;
    Ref<Text> CloseText;
    Ref<Node> ScrollView;

    std::deque<NoticeData> m_NoticedataList;  // not yet shown
    NoticeData ActiveNoticeData;
    // The first is with the server. The others wait their turn, because a second request would be dropped unheard.
    std::deque<NoticeData> m_claims;
};

}  // namespace Tarvok
