/*
 * Forwards requests to the CommandService and decodes its replies with the member function that
 * the request carries.
 */
#include "game/online/CommandHandler.h"

#include "game/online/CommandService.h"

namespace Tarvok {

void CommandHandler::AddCommand(NetData request) {
    CommandService::Instance().AddCommand(std::move(request));
}

bool CommandHandler::IsPending(const char* command) {
    return CommandService::Instance().IsPending(command);
}

void CommandHandler::ExecuteCommand(NetData& request, std::string_view data) {
    // Without a decoder, ResponseData stays as it was.
    if (request.Decoder) (request.*request.Decoder)(data);
}

}  // namespace Tarvok
