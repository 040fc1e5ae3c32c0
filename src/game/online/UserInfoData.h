/*
 * Carries the account fields that the native layer sends as JSON after a login;
 * SDKComponent::UserLoginData parses them into this record and passes it to PlayerService, which
 * requests the user's login.
 */
#pragma once

#include <string>

#include "engine/core/Fields.h"

namespace Tarvok {

// The native layer's answer to a login.
struct UserInfoData {
    std::string unionid;
    std::string city;
    std::string accessToken;
    std::string refreshToken;
    std::string gender;
    std::string province;
    std::string country;
    std::string openid;
    std::string iconurl;
    std::string name;
    std::string uid;
    std::string platform;
    int32_t type = 0;
    TARVOK_FIELDS(unionid, city, accessToken, refreshToken, gender, province, country, openid, iconurl, name, uid,
                  platform, type)
};

}  // namespace Tarvok
