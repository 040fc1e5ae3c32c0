/*
 * Queues messages for scene nodes, hands them out in a frame's input phase, and holds the
 * installed layer. Queue and layer share one NativeChannel, got through Run::Get, whose
 * constructor registers the delivery. The receiver is looked up at delivery, not at sending, so a
 * node made in between still gets its text.
 */
#include "engine/platform/NativeLayer.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

namespace Tarvok {
namespace {

struct Message {
    std::string nodeName;
    std::string method;
    std::string text;
};

Node* FindReceiver(std::string_view name) {
    if (Node* node = Scene::Current().Find(name)) return node;
    for (const Node* root : Scene::Current().Roots())
        if (Node* node = root->FindDeep(name)) return node;
    return nullptr;
}

void Deliver(const Message& message) {
    const Handler handler = Handler::Find(FindReceiver(message.nodeName), message.method);
    if (!handler)
        return Log::Warning("Nothing on '{}' takes the native message '{}'.", message.nodeName, message.method);
    handler(message.text);
}

struct NativeChannel : Object {
    std::vector<Message> messages;
    std::unique_ptr<NativeLayer> layer;

    NativeChannel() {
        Frame::On(Phase::Input, this, [this] {
            // The queue is emptied before the first handler runs, so a message sent by a handler
            // waits for a later input phase instead of growing the vector being walked.
            for (const Message& message : std::exchange(messages, {})) Deliver(message);
        });
    }
};

}  // namespace

NativeLayer& NativeLayer::Current() {
    NativeLayer* layer = Run::Get<NativeChannel>().layer.get();
    if (!layer) throw std::runtime_error("There is no native layer.");
    return *layer;
}

void NativeLayer::Install(std::unique_ptr<NativeLayer> layer) {
    Run::Get<NativeChannel>().layer = std::move(layer);
}

void NativeLayer::SendMessage(std::string nodeName, std::string method, std::string text) {
    Run::Get<NativeChannel>().messages.push_back({std::move(nodeName), std::move(method), std::move(text)});
}

}  // namespace Tarvok
