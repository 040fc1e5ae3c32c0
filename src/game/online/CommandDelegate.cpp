/*
 * Keeps the run's reply decoder as a bare pointer: setting one replaces the last without deleting
 * it.
 */
#include "game/online/CommandDelegate.h"

#include "engine/core/Run.h"

namespace Tarvok {
namespace {

struct DelegateSlot {
    CommandDelegate* delegate = nullptr;
};

}  // namespace

CommandDelegate* CommandDelegate::Delegate() {
    return Run::Get<DelegateSlot>().delegate;
}

void CommandDelegate::SetDelegate(CommandDelegate* delegate) {
    Run::Get<DelegateSlot>().delegate = delegate;
}

}  // namespace Tarvok
