/*
 * Turns one line of text into calls on the driver and a JSON object that answers it. AnswerCommand
 * opens the answer and wraps it in a Request with the line; CarryOut takes the first word off and
 * looks it up in kCommands; the handler found there takes its arguments from what is left and adds
 * its members to the same answer. Errors travel as exceptions up to AnswerCommand, which makes
 * them an answer with ok false. Handlers that read the game without going through a checking
 * driver method call RequireLaunched themselves.
 */
#include "drive/DriveCommands.h"

#include <map>

#include "drive/Driver.h"
#include "drive/GameState.h"
#include "drive/TowerPlayer.h"
#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

namespace Tarvok {
namespace {

// A command being carried out: what is left of its line, and its answer so far.
struct Request {
    Driver& driver;
    std::string_view rest;
    JsonWriter& out;

    // Takes the next word off the line. The rest is kept trimmed, so an empty word means that
    // nothing is left: "open 12 3" gives "open", then "12", then "3", and a fourth call throws.
    std::string Word() {
        const std::string_view word = rest.substr(0, rest.find(' '));
        if (word.empty()) throw std::runtime_error("an argument is missing");
        rest = Trim(rest.substr(word.size()));
        return std::string(word);
    }
    // The whole remainder, spaces included, for arguments such as a path or a text to type. It is
    // not taken off the line, so this has to be the last argument read.
    std::string Text() const {
        if (rest.empty()) throw std::runtime_error("an argument is missing");
        return std::string(rest);
    }
    template <class T>
    T Number() {
        const T number = RequireNumber<T>(Word());
        if (!std::isfinite(number)) throw std::runtime_error("a number must be finite");
        return number;
    }
    // For counts and durations: 0 passes, a negative value throws before the driver is touched.
    template <class T>
    T Amount() {
        const T amount = Number<T>();
        if (amount < 0) throw std::runtime_error("the amount must not be negative");
        return amount;
    }
    // Braces evaluate from left to right, so the first number is x. Parentheses would leave the
    // order of the two reads open.
    Vec2 Point() { return {Number<float>(), Number<float>()}; }
};

// The kind held at run time picks the overload of Write; the empty alternative has no value to
// pass on and becomes null.
template <class... Kinds>
void WriteVariant(JsonWriter& out, const std::variant<Kinds...>& value) {
    std::visit(
        [&]<class Kind>(const Kind& held) {
            if constexpr (std::is_same_v<Kind, std::monostate>)
                out.Raw("null");
            else
                Write(out, held);
        },
        value);
}

// Picks the stored type from the form of the JSON number: 5 becomes an integer and 2.5 a float.
// 3000000000 is an integer that does not fit in 32 bits, and it is refused rather than rounded to
// a float.
KeyValueStore::Value ToStoredValue(const std::string& key, const JsonValue& value) {
    if (value.IsString()) return value.AsString();
    if (value.IsInteger() && std::in_range<int32_t>(value.AsInteger())) return static_cast<int32_t>(value.AsInteger());
    if (value.IsNumber() && !value.IsInteger()) return static_cast<float>(value.AsDouble());
    throw std::runtime_error(fmt::format("'{}' is not a 32-bit integer, a float or a text", key));
}

// Serves both stores. Without an argument it changes nothing and only lists the values; with a
// JSON object it sets those keys first, so the list already shows them.
void EditStore(Request& request, KeyValueStore& store) {
    // Everything is converted before anything is set, so one value of the wrong kind leaves the
    // store as it was.
    KeyValueStore::Entries entries;
    if (!request.rest.empty())
        for (const auto& [key, value] : JsonValue::Parse(request.rest).AsObject())
            entries[key] = ToStoredValue(key, value);
    for (const auto& [key, value] : entries) store.Set(key, value);

    request.out.Key("values").BeginObject();
    for (const auto& [key, value] : store.All()) WriteVariant(request.out.Key(key), value);
    request.out.EndObject();
}

void Drag(Request& request) {
    // Read in a statement of its own, because two reads among the arguments of one call could
    // happen in either order and swap the ends.
    const Vec2 from = request.Point();
    request.driver.Drag(from, request.Point());
}

void Open(Request& request) {
    const int id = request.Number<int>();
    // The second number is optional; without it the form gets empty user data.
    request.driver.Open(id, request.rest.empty() ? UserData() : UserData(request.Number<int>()));
}

// An object's text, sprite, handler and enabled flag are written only where it has them, so a
// reader must expect missing members. The rectangle is its least corner followed by width and
// height, not two corners.
void Tree(Request& request) {
    request.driver.RequireLaunched();
    JsonWriter& out = request.out.Key("objects").BeginArray();
    for (const VisibleObject& object : ListVisibleObjects()) {
        const Rect& rect = object.rect;
        out.BeginObject().Member("form", object.form).Member("path", object.path);
        out.Member("rect", std::array{rect.min.x, rect.min.y, rect.Width(), rect.Height()});
        if (object.text) out.Member("text", *object.text);
        if (object.sprite) out.Member("sprite", *object.sprite);
        if (object.handler) out.Member("handler", *object.handler);
        if (object.enabled) out.Member("enabled", *object.enabled);
        out.EndObject();
    }
    out.EndArray();
}

void State(Request& request) {
    request.driver.RequireLaunched();
    WriteGameState(request.out);
}

// Changes how advertisements requested from now on will end; one already answered stays as it is.
void Ads(Request& request) {
    const std::map<std::string, AdOutcome> outcomes{{"watch", AdOutcome::Watch},
                                                    {"fail", AdOutcome::Fail},
                                                    {"cancel", AdOutcome::Cancel},
                                                    {"never", AdOutcome::Never}};
    const auto outcome = outcomes.find(request.Word());
    if (outcome == outcomes.end()) throw std::runtime_error("ads takes watch, fail, cancel or never");
    request.driver.SetAdOutcome(outcome->second);
}

void Send(Request& request) {
    const std::string method = request.Word();
    // The text may be empty here, which is why this does not go through Text, which would throw.
    request.driver.Send(method, std::string(request.rest));
}

// Taking the calls empties the record, so a second "native" straight after gives an empty list.
// Each call is one array: the method, then its arguments in order.
void NativeCalls(Request& request) {
    JsonWriter& out = request.out.Key("calls").BeginArray();
    for (const NativeCall& call : request.driver.TakeNativeCalls()) {
        out.BeginArray().String(call.method);
        for (const NativeValue& argument : call.arguments) WriteVariant(out, argument);
        out.EndArray();
    }
    out.EndArray();
}

// Empties the log in the same way. Each line is a pair of type and text.
void LogLines(Request& request) {
    JsonWriter& out = request.out.Key("lines").BeginArray();
    for (const LogLine& line : request.driver.TakeLog())
        out.BeginArray().String(LogTypeName(line.type)).String(line.text).EndArray();
    out.EndArray();
}

struct DriveCommand {
    std::string_view name;
    void (*carryOut)(Request&);
};

// The lambdas capture nothing, which lets them become plain function pointers in a constant table.
// Names must be unique, as the search stops at the first match. "wheel" takes a signed number
// because it turns both ways, while "step", "away" and "play" refuse a negative one.
constexpr DriveCommand kCommands[] = {
    {"prefs", [](Request& request) { EditStore(request, Preferences()); }},
    {"settings", [](Request& request) { EditStore(request, StoredSettings()); }},
    {"launch", [](Request& request) { request.driver.Launch(); }},
    {"boot", [](Request& request) { request.out.Member("frames", request.driver.Boot()); }},
    {"start", [](Request& request) { request.out.Member("frames", request.driver.Start()); }},
    {"step", [](Request& request) { request.driver.Step(request.Amount<int>()); }},
    {"away", [](Request& request) { request.driver.Away(request.Amount<double>()); }},
    {"down", [](Request& request) { request.driver.Down(request.Point()); }},
    {"move", [](Request& request) { request.driver.Move(request.Point()); }},
    {"up", [](Request& request) { request.driver.Up(); }},
    {"play",
     [](Request& request) { request.out.Member("ended", TowerPlayer(request.driver).Play(request.Amount<int>())); }},
    {"die", [](Request& request) { request.out.Member("dead", TowerPlayer(request.driver).Die()); }},
    {"wheel", [](Request& request) { request.driver.Wheel(request.Number<float>()); }},
    {"tap", [](Request& request) { request.driver.Tap(request.Text()); }},
    {"drag", Drag},
    {"type", [](Request& request) { request.driver.Type(request.Text()); }},
    {"forms", [](Request& request) { request.out.Member("ids", request.driver.Forms()); }},
    {"open", Open},
    {"tree", Tree},
    {"state", State},
    {"ads", Ads},
    {"send", Send},
    {"native", NativeCalls},
    {"log", LogLines},
    {"shot", [](Request& request) { request.driver.Shot(request.Text()); }},
};

// Takes the request by value: the words are taken off this copy, while driver and answer are
// references and shared with the caller.
void CarryOut(Request request) {
    // Tested ahead of Word, which would call this a missing argument.
    if (request.rest.empty()) throw std::runtime_error("the line is empty");
    const std::string name = request.Word();
    const auto* command = std::ranges::find(kCommands, name, &DriveCommand::name);
    if (command == std::end(kCommands)) throw std::runtime_error(fmt::format("unknown command '{}'", name));
    command->carryOut(request);
}

}  // namespace

std::string AnswerCommand(Driver& driver, std::string_view line) {
    try {
        JsonWriter out;
        CarryOut({driver, Trim(line), out.BeginObject().Member("ok", true)});
        return out.EndObject().Text();
    } catch (const std::exception& error) {
        // Starts a new writer, because the first may have stopped inside an open array or object.
        // Members written before the failure are dropped with it, but what the command did to the
        // game stays done.
        return JsonWriter().BeginObject().Member("ok", false).Key("error").String(error.what()).EndObject().Text();
    }
}

}  // namespace Tarvok
