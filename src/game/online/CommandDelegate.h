#pragma once

#include <string_view>

namespace Tarvok {

class NetData;

// Decodes replies for the CommandService, which itself knows no command's records.
class CommandDelegate {
public:
    virtual ~CommandDelegate() = default;

    // The run's one decoder; null until there is one.
    static CommandDelegate* Delegate();
    static void SetDelegate(CommandDelegate* delegate);

    // Decodes the data of a reply into the request's ResponseData. Throws when they are not the command's record.
    virtual void ExecuteCommand(NetData& request, std::string_view data) = 0;
};

}  // namespace Tarvok
