#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "endure/Dice.h"
#include "endure/HostileAmounts.h"
#include "endure/Mutation.h"
#include "endure/Playthrough.h"
#include "endure/RandomPlayer.h"
#include "endure/Trial.h"
#include "endure/Trials.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Node.h"
#include "game/common/MathUtils.h"
#include "game/common/UiManager.h"
#include "game/common/widgets/LinkImageText.h"
#include "game/framework_layer/UGuiForm.h"
#include "game/framework_layer/UIExtension.h"
#include "game/player/BallDataList.h"
#include "game/player/CardDataList.h"
#include "game/player/FestivalEventData.h"
#include "game/player/GMDictionaryData.h"
#include "game/player/GMUserData.h"
#include "game/player/GashaponData.h"
#include "game/player/GridDataList.h"
#include "game/player/OwedData.h"
#include "game/player/PieceData.h"
#include "game/player/SkinRetroData.h"
#include "game/player/TaskData.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/Constant.h"
#include "game/shell/DataTableExtension.h"
#include "game/shell/UIFormId.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;

constexpr int kPlayFrames = 2000;
constexpr int kTableMutations = 200;
constexpr int kTexts = 300;
constexpr int kTextsPerDrawnOne = 30;
constexpr int kNumbers = 20000;
constexpr int kHighestAdPlace = 30;

constexpr int kMostDroppedRows = 4;

// The forms that read each table beyond what a stage and the board read, which a game on a damaged one opens now and
// then.
const std::map<std::string_view, std::vector<UIFormId>> kReaders = {
    {"Ball", {UIFormId::SelectBallForm, UIFormId::TagSelectBallForm, UIFormId::ShopLayer}},
    {"BallShop", {UIFormId::ShopLayer}},
    {"Shop", {UIFormId::ShopLayer}},
    {"Signin", {UIFormId::TaskForm}},
    {"DailyTask", {UIFormId::TaskForm}},
    {"Achieve", {UIFormId::TaskForm}},
    {"AdDesInfo", {UIFormId::TaskForm, UIFormId::ShopLayer}},
    {"Gashapon", {UIFormId::GashaponForm}},
    {"WeightRandomItem", {UIFormId::GashaponForm}},
    {"EventSignin", {UIFormId::EventForm}},
    {"EventTask", {UIFormId::EventForm}},
    {"PlayerLevelupInfo", {UIFormId::PlayerLevelupDialog}},
};

std::unique_ptr<DataTableBase> CreateTable(std::string_view table) {
    return DataTableExtension::CreateDataTable(fmt::format("{}{}", DataTableExtension::DataRowClassPrefixName, table));
}

bool Parses(std::string_view table, std::string_view file, LoadType form) {
    try {
        CreateTable(table)->Parse(file, form);
        return true;
    } catch (const DataTableError&) {
        return false;
    }
}

// Why the game must not start on this file of the table: it does not parse, or lacks a row that the game needs.
std::string FaultOf(std::string_view table, std::string_view file) {
    const std::unique_ptr<DataTableBase> rows = CreateTable(table);
    try {
        rows->Parse(file, LoadType::Bytes);
    } catch (const DataTableError& error) {
        return error.what();
    }
    return rows->MissingRow();
}

// The parser meets many mutations; the game plays on the last of them, or on the last that still parsed.
std::string MutateTable(std::string_view table, const std::string& sound, Dice& dice) {
    const bool mustParse = !dice.OneIn(5);
    std::string kept = sound;
    for (int left = kTableMutations; left > 0; --left) {
        const std::string mutated = MutateBytes(dice.OneIn(4) ? sound : kept, dice);
        Parses(table, mutated, LoadType::Text);
        if (Parses(table, mutated, LoadType::Bytes) || (!mustParse && left == 1)) kept = mutated;
    }
    return kept;
}

// A few rows of a whole table are left out, or all of those after one.
std::string DropRows(const std::string& sound, Dice& dice) {
    std::vector<std::string_view> records;
    for (size_t at = 0; at + sizeof(int32_t) <= sound.size();) {
        int32_t length = 0;
        std::memcpy(&length, sound.data() + at, sizeof length);
        records.push_back(std::string_view(sound).substr(at, sizeof length + length));
        at += sizeof length + length;
    }
    if (dice.OneIn(4)) records.resize(dice.Below(records.size()));
    for (int left = dice.Range(1, kMostDroppedRows + 1); left > 0 && !records.empty(); --left)
        records.erase(records.begin() + static_cast<ptrdiff_t>(dice.Below(records.size())));
    std::string kept;
    for (std::string_view record : records) kept += record;
    return kept;
}

enum class Damage { Empty, DropRows, Mutate };

std::string DamageTable(Damage damage, std::string_view table, const std::string& sound, Dice& dice) {
    switch (damage) {
        case Damage::Empty: Narrate(fmt::format("empties the table {}", table)); return {};
        case Damage::DropRows: Narrate(fmt::format("drops rows of the table {}", table)); return DropRows(sound, dice);
        case Damage::Mutate: break;
    }
    Narrate(fmt::format("mutates the table {}", table));
    return MutateTable(table, sound, dice);
}

// At home, one of the forms that read the table opens.
void OpenReader(std::string_view table, Dice& dice) {
    const auto readers = kReaders.find(table);
    if (readers == kReaders.end() || !IsAtHome()) return;
    const UIFormId form = dice.Pick(readers->second);
    Narrate(fmt::format("opens {}", ToString(form)));
    UIExtension::OpenUIForm(form);
}

void LinkTree(const fs::path& from, const fs::path& to) {
    if (!fs::is_directory(from)) return fs::create_symlink(from, to);
    fs::create_directories(to);
    for (const fs::path& entry : fs::directory_iterator(from)) LinkTree(entry, to / entry.filename());
}

void MutateEntry(KeyValueStore& store, Dice& dice) {
    if (store.All().empty()) return;
    // The longer of two, so that the documents get more than their share.
    const auto length = [](const auto& entry) {
        return std::visit([](const auto& held) { return fmt::formatted_size("{}", held); }, entry.second);
    };
    const std::array two{dice.Pick(store.All()), dice.Pick(store.All())};
    const auto& [key, value] = std::ranges::max(two[0], two[1], {}, length);
    if (dice.OneIn(10)) {
        Narrate(fmt::format("deletes {}", key));
        return store.DeleteKey(key);
    }
    if (const auto* text = std::get_if<std::string>(&value))
        store.SetString(key, MutateText(*text, dice));
    else
        store.SetInt(key, dice.OneOf({0, 1, -1, 5, 1000, INT32_MAX, INT32_MIN}));
    std::visit([&key = key](const auto& held) { Narrate(fmt::format("sets {} to {}", key, held)); },
               store.All().at(key));
}

std::pair<std::string, std::string> DrawMessage(Dice& dice) {
    const std::string adAnswer = fmt::format("{}#2#{}", dice.OneOf({1, 1, 2, 3}), dice.Below(kHighestAdPlace));
    return dice.OneOf<std::pair<std::string, std::string>>({
        {"onVideoAdReward", adAnswer},
        {"onVideoAdReward", adAnswer},
        {"SetAdState", "1"},
        {"UserLoginData", Playthrough::kAccount},
        {"ShareSuccess", "chat"},
        {"OCPushNotification", "gift|100"},
        {"SendFacebookUserIcon", "picture.png"},
    });
}

// A saved document with one value, at any depth, of another kind than it was; and the same document with that value
// missing, or for an item of a list one that is new. A value of the wrong kind must read as the missing one does.
struct WrongKind {
    std::string mutated;
    std::string missing;
    std::string place;
};

std::string ValueOfAnotherKind(const JsonValue& value, Dice& dice) {
    if (value.IsNumber()) return dice.OneOf<std::string>({R"("high")", "true", "[]", "{}"});
    if (value.IsString()) return dice.OneOf<std::string>({"5", "false", "[1]", "{}"});
    if (value.IsBool()) return dice.OneOf<std::string>({"1", R"("yes")", "[]"});
    if (value.IsArray()) return dice.OneOf<std::string>({"7", R"("[]")", "{}", "true"});
    return dice.OneOf<std::string>({"3", R"("{}")", "[]", "false"});
}

// What a new item of a list reads as.
std::string NewItemLike(const JsonValue& item) {
    if (item.IsNumber()) return "0";
    if (item.IsString()) return R"("")";
    if (item.IsBool()) return "false";
    return item.IsArray() ? "[]" : "{}";
}

std::optional<WrongKind> WriteWrongKind(const JsonValue& container, Dice& dice);

// Writes one item of an object or a list to both documents, `isVictim` for the one that changes or holds the change.
void WriteItem(JsonWriter& mutated, JsonWriter& missing, const std::string* key, const JsonValue& item, bool isVictim,
               Dice& dice, std::string& place) {
    if (key) mutated.Key(*key);
    const std::optional<WrongKind> inner =
        isVictim && (item.IsObject() || item.IsArray()) && dice.OneIn(2) ? WriteWrongKind(item, dice) : std::nullopt;
    if (isVictim && !inner) {
        mutated.Raw(ValueOfAnotherKind(item, dice));
        if (!key) missing.Raw(NewItemLike(item));
        return;
    }
    if (key) missing.Key(*key);
    mutated.Raw(inner ? inner->mutated : item.ToText());
    missing.Raw(inner ? inner->missing : item.ToText());
    if (inner) place += inner->place;
}

// Nothing when the object or list holds nothing to change.
std::optional<WrongKind> WriteWrongKind(const JsonValue& container, Dice& dice) {
    const bool isObject = container.IsObject();
    std::vector<std::pair<std::string, JsonValue>> items;
    if (isObject) items = container.AsObject();
    if (!isObject)
        for (const JsonValue& item : container.AsArray()) items.emplace_back("", item);
    // A null is as good as missing in both.
    std::erase_if(items, [](const auto& item) { return item.second.IsNull(); });
    if (items.empty()) return std::nullopt;

    const size_t victim = dice.Below(items.size());
    std::string place = isObject ? "." + items[victim].first : fmt::format("[{}]", victim);
    JsonWriter mutated;
    JsonWriter missing;
    for (JsonWriter* out : {&mutated, &missing}) isObject ? out->BeginObject() : out->BeginArray();
    for (size_t index = 0; index < items.size(); ++index)
        WriteItem(mutated, missing, isObject ? &items[index].first : nullptr, items[index].second, index == victim,
                  dice, place);
    for (JsonWriter* out : {&mutated, &missing}) isObject ? out->EndObject() : out->EndArray();
    return WrongKind{mutated.Text(), missing.Text(), place.substr(place.starts_with('.') ? 1 : 0)};
}

// As the game reads it: some documents cannot be copied.
template <class Document>
std::string Decoded(std::string_view key) {
    auto document = std::make_unique<Document>();
    if (!DataAccessManager::ReadStored(key, *document)) document = std::make_unique<Document>();
    return ToJson(*document);
}

// The saved documents by their keys, each with the game's own reading of it.
const std::map<std::string_view, std::string (*)(std::string_view)>& Documents() {
    static const std::map<std::string_view, std::string (*)(std::string_view)> documents = {
        {Constant::DataKey::UsetData, &Decoded<GMUserData>},
        {Constant::DataKey::BallDataList, &Decoded<BallDataList>},
        {Constant::DataKey::CardDataList, &Decoded<CardDataList>},
        {Constant::DataKey::GridDataList, &Decoded<GridDataList>},
        {Constant::DataKey::GMDictionaryData, &Decoded<GMDictionaryData>},
        {TaskData().name(), &Decoded<TaskData>},
        {GashaponData().name(), &Decoded<GashaponData>},
        {FestivalEventData().name(), &Decoded<FestivalEventData>},
        {PieceData().name(), &Decoded<PieceData>},
        {OwedData().name(), &Decoded<OwedData>},
        {SkinRetroData().name(), &Decoded<SkinRetroData>},
    };
    return documents;
}

// Gives a saved document, as the game wrote it, a member of the wrong kind, and demands that it costs only that member.
void PutWrongKind(std::string_view key, std::string (*decode)(std::string_view), Dice& dice) {
    const std::optional<JsonValue> document = JsonValue::TryParse(Preferences().GetString(key));
    const std::optional<WrongKind> documents =
        document && document->IsObject() ? WriteWrongKind(*document, dice) : std::nullopt;
    if (!documents) return;
    Narrate(fmt::format("gives {} a member of the wrong kind at {}", key, documents->place));

    Preferences().SetString(key, documents->missing);
    const std::string expected = decode(key);
    Preferences().SetString(key, documents->mutated);
    const std::string read = decode(key);
    Require(read == expected, fmt::format("{} with {} of the wrong kind reads as {} and not as {}", key,
                                          documents->place, read, expected));
    // The game is to read it too.
    Preferences().SetString(key, documents->mutated);
}

// A text that holds no number may be refused, and in no other way.
void TryOnNumberText(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace

// A table that does not parse, or lacks a row that the game needs, is named on the loading screen; on one that only
// lacks other rows the game starts and plays.
void Trials::FuzzTables(Dice& dice) {
    Playthrough game(dice);
    game.Open();
    const std::string table = dice.Pick(DataTableExtension::kTableNames);
    const std::string asset = AssetUtility::GetDataTableAsset(table, LoadType::Bytes);
    const std::string sound = Assets::ReadBytes(asset);
    game.Close();
    const Damage damage = dice.OneOf({Damage::Empty, Damage::DropRows, Damage::DropRows, Damage::DropRows,
                                      Damage::Mutate, Damage::Mutate, Damage::Mutate, Damage::Mutate});
    const std::string kept = DamageTable(damage, table, sound, dice);

    const TemporaryFolder assets;
    LinkTree(ExecutablePath().parent_path() / Assets::kTree, assets.Path() / Assets::kTree);
    fs::remove(assets.Path() / asset);
    WriteFile(assets.Path() / asset, kept);
    game.UseAssets(assets.Path());
    game.demands = Playthrough::Demands::Survival;
    game.Open();
    game.Drive().Launch();
    if (const std::string fault = FaultOf(table, kept); !fault.empty())
        return Require(game.Drive().StepUntil([&] { return Playthrough::Shows(table); }, Driver::kStartFrames),
                       fmt::format("the loading screen does not name the table, in which {}", fault));
    RandomPlayer player(game, dice);
    player.mischief = [&] { OpenReader(table, dice); };
    try {
        game.Start();
        player.Play(kPlayFrames);
    } catch (const Playthrough::StopsOnFailure& failure) {
        // A mutated column may name a template or a sound that is not there, which the loading screen names. Whole
        // rows may not be. A game that waits without a word, or plays on, still fails.
        if (damage != Damage::Mutate) throw;
        Narrate(failure.what());
    }
}

void Trials::FuzzDocuments(Dice& dice) {
    Playthrough game(dice);
    RandomPlayer player(game, dice);
    game.Start();
    player.Play(kPlayFrames / 2);
    game.Close();

    game.demands = Playthrough::Demands::Soundness;
    game.Open();
    for (const auto& [key, decode] : Documents())
        if (dice.OneIn(4)) PutWrongKind(key, decode, dice);
    for (int left = dice.Range(1, 12); left > 0; --left)
        MutateEntry(dice.OneIn(5) ? StoredSettings() : Preferences(), dice);
    game.Start();
    player.Play(kPlayFrames);
    player.ProveFree();
    game.Close();
}

void Trials::FuzzReplies(Dice& dice) {
    Playthrough game(dice, false);
    RandomPlayer player(game, dice);
    game.demands = Playthrough::Demands::Soundness;
    game.network.tamper = [&](std::string& body) {
        const int change = dice.Range(0, 3);
        if (change == 0) return;
        body = change == 1 ? WithHostileAmounts(body, dice) : MutateText(body, dice);
        Narrate("the server answers " + body);
    };
    // Every login of an account ends in a download. Mail pays only from its dialog, which is far from the home screen.
    player.mischief = [&] {
        if (dice.OneIn(2) && RandomPlayer::IsAtHome()) return UiManager::Instance().ShowMailDialog();
        game.Drive().Send("UserLoginData", Playthrough::kAccount);
    };
    game.Start();
    player.Play(kPlayFrames);
    game.Close();

    game.Reinstall();
    game.Start();
    player.Play(kPlayFrames);
    player.ProveFree();
    game.Close();
}

void Trials::FuzzMessages(Dice& dice) {
    Playthrough game(dice);
    RandomPlayer player(game, dice);
    game.demands = Playthrough::Demands::Soundness;
    player.mischief = [&] {
        auto [method, text] = DrawMessage(dice);
        if (dice.OneIn(20)) method = MutateBytes(method, dice);
        if (dice.OneIn(2)) text = MutateText(text, dice);
        Narrate(fmt::format("the native layer sends {} {}", method, text));
        game.Drive().Send(method, text);
    };
    game.Start();
    player.Play(2 * kPlayFrames);
    player.ProveFree();
    game.Close();
}

void Trials::FuzzMarkup(Dice& dice) {
    const std::string sample =
        "亲爱的玩家：\n<a href=https://example.com/1>点击<b>这里</b></a>领取<quad name=Common/icon_coin size=40 "
        "width=1 />"
        "<color=#ff8800><size=60>100</size></color> <i>gold</i><quad name=Common/icon_coin size=80% width=2 />";
    Playthrough game(dice);
    game.demands = Playthrough::Demands::Soundness;
    game.Start();
    Node* node = Node::Create("Notice", UIExtension::GetUIForm(UIFormId::TweetForm)->GetNode());
    node->SetSize({800, 600});
    LinkImageText& view = *node->AddComponent<LinkImageText>();

    std::string text = sample;
    for (int left = kTexts; left > 0; --left) {
        text = MutateText(dice.OneIn(6) ? sample : text, dice);
        Narrate(text);
        const LinkMarkup markup = ParseLinkMarkup(text, 40);
        const size_t length = DecodeUtf8(markup.outputText).size();
        for (const HrefInfo& link : markup.links)
            Require(link.startIndex <= link.endIndex && link.endIndex <= length, "a link lies outside " + text);
        for (const InlineImage& image : markup.images) Require(image.index < length, "a picture lies outside " + text);

        view.SetText(text);
        game.Drive().Step();
        for (const HrefInfo& link : view.Links()) view.BoxesOf(link);
        if (left % kTextsPerDrawnOne == 0) DrawFrame();
    }
    game.Close();
}

void Trials::FuzzNumbers(Dice& dice) {
    using namespace MathUtils;
    for (int left = kNumbers; left > 0; --left) {
        const double amount = std::floor(std::pow(10.0, dice.Range(0.0f, 308.0f)));
        const int digit = dice.Range(1, 4);
        Require(std::abs(ScientificNotation(ScientificNotation(amount)) - amount) <= amount * 1e-13,
                fmt::format("{} does not survive being written and read", amount));

        const double anyDouble = std::bit_cast<double>(dice.Bits());
        const std::string text = MutateText(
            dice.OneOf({ScientificNotation(anyDouble), GetFormattedData(anyDouble, digit), DoubleToUnit(amount, digit),
                        DoubleToUnit(anyDouble, digit), fmt::format("{:E}", amount)}),
            dice);
        Narrate(text);
        TryOnNumberText([&] { Require(std::isfinite(ScientificNotation(text)), "no finite amount: " + text); });
        TryOnNumberText([&] { Require(std::isfinite(UnitToDouble(text)), "no finite amount: " + text); });
        TryOnNumberText([&] { GetFormattedData(text, digit); });
        TryOnNumberText([&] { StringToUnit(text, digit); });
    }
}

}  // namespace Tarvok
