#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/UIGroup.h"

namespace Tarvok {

class Template;

struct OpenUIFormFailureEventArgs {
    int SerialId = 0;
    std::string UIFormAssetName;
    std::string UIGroupName;
    std::string ErrorMessage;
    std::any UserData;
};

// Opens and closes forms by the path of their template. Any of their callbacks may open and close forms.
class UIComponent : public Object {
public:
    UIComponent();

    // Gives the opening's serial id. It completes in a later frame, from the pool too; a failure is logged and fired.
    int OpenUIForm(const std::string& assetName, std::string_view uiGroupName, bool pauseCoveredUIForm = false,
                   UserData userData = {}, int priority = 0);
    // At once. A form that is still loading never opens, and one that is not open is ignored.
    void CloseUIForm(int serialId, const UserData& userData = {});
    void CloseUIForm(UIFormLogic* form, const UserData& userData = {});
    // Brings an open form to the top of its group.
    void RefocusUIForm(UIFormLogic* form, const UserData& userData = {});

    // These know only open forms; the lists begin with the lowest.
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
    UIFormLogic* GetUIForm(int serialId) const;
    UIFormLogic* GetUIForm(std::string_view assetName) const;
    std::vector<UIFormLogic*> GetUIForms(std::string_view assetName) const;
    std::vector<UIFormLogic*> GetAllLoadedUIForms() const;

    bool IsLoadingUIForm(std::string_view assetName) const;
    std::vector<int> GetAllLoadingUIFormSerialIds() const;

    // Null when there is none.
    UIGroup* GetUIGroup(std::string_view name) const;

private:
    friend class UIGroup;

    struct Opening {
        std::string assetName;
        std::string groupName;
        bool pausesCovered;
        UserData userData;
    };

    void FinishOpening(int serialId, const Template& source);
    void FailOpening(int serialId, const std::string& errorMessage);
    static UIFormLogic& Instantiate(const Template& source, const UIGroup& group);
    void Update();

    std::vector<Ref<UIGroup>> m_groups;
    std::map<int, Opening> m_loading;
    InstancePool m_pool;
    int m_lastSerialId = 0;
};

}  // namespace Tarvok
