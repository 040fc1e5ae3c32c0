#include <set>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Font.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/framework_layer/SoundExtension.h"
#include "game/framework_layer/SoundIds.h"
#include "game/framework_layer/UGuiGroupHelper.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/GameEntry.h"
#include "game/shell/rows/AssetRows.h"
#include "game/shell/rows/BallRows.h"
#include "game/shell/rows/EconomyRows.h"
#include "support/AssetSources.h"
#include "support/GameTest.h"

// What templates name is checked by the bake. These tests read the game's code and its loaded tables for what they
// name.
namespace Tarvok {
namespace {

namespace fs = std::filesystem;
using namespace AssetUtility;

// The names that the code puts together as it runs, by their format.
const std::map<std::string, std::vector<std::string>> kFormats = {
    {"Activity/activity_guoqingdenglong_{}", {"2"}},
    {"Activity/activity_qiupintu_{0}", {"1", "2", "3"}},
    {"Balls/{}", {"107", "108", "109"}},
    {"Brick/Tower_Layer_{}",
     {"Circle9", "PH8", "Sides6", "Gear9", "Star8", "FST10", "Sides4", "Spike9", "gear10", "Triangle3"}},
    {"UI/{}", {"UIBallEntity", "UICellEntity"}},
    {"jiasu_{}", {"1", "2", "3"}},
    {"tishi_{}", {"1", "2", "3"}},
};

struct Literal {
    std::string text;
    std::string line;  // of code that it stands in
};

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension = {}) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(extension)) files.push_back(entry);
    return files;
}

fs::path Code(const char* path) {
    return AssetSources().parent_path() / "src" / path;
}

fs::path Baked(const char* folder) {
    return Assets::Locate(fmt::format("{}/{}", Assets::kTree, folder));
}

std::vector<std::string> Expand(const std::string& text) {
    if (!kFormats.contains(text)) return {text};
    std::vector<std::string> names;
    for (const std::string& part : kFormats.at(text)) names.push_back(fmt::format(fmt::runtime(text), part));
    return names;
}

std::vector<Literal> LiteralsOfTheCode() {
    std::vector<Literal> literals;
    for (const char* layer : {"game", "desktop"}) {
        for (const fs::path& file : FilesUnder(Code(layer))) {
            for (const std::string& line : Split(ReadFile(file).value(), '\n')) {
                if (Trim(line).starts_with("//") || line.starts_with('#')) continue;
                const std::vector<std::string> parts = Split(line, '"');
                for (size_t quoted = 1; quoted < parts.size(); quoted += 2)
                    for (const std::string& text : Expand(parts[quoted])) literals.push_back({text, line});
            }
        }
    }
    return literals;
}

// The numbers given in `enum class <name> { A = 1, ... }`.
std::vector<int> Enumerated(const char* file, const std::string& name) {
    const std::string code = ReadFile(Code(file)).value();
    const size_t start = code.find("enum class " + name);
    const std::vector<std::string> parts = Split(code.substr(start, code.find('}', start) - start), '=');
    std::vector<int> numbers;
    for (size_t index = 1; index < parts.size(); ++index) numbers.push_back(std::stoi(parts[index]));
    return numbers;
}

// Of all baked templates together.
struct TemplateContents {
    TemplateContents() {
        for (const fs::path& file : FilesUnder(Baked("Entities").parent_path(), ".template"))
            Read(JsonValue::Parse(ReadFile(file).value()));
    }

    void Read(const JsonValue& value) {
        if (value.IsString()) texts.insert(value.AsString());
        if (value.IsArray())
            for (const JsonValue& item : value.AsArray()) Read(item);
        if (!value.IsObject()) return;
        for (const auto& [key, member] : value.AsObject()) {
            if (key == "name" && member.IsString()) nodes.insert(member.AsString());
            if (key == "clips")
                for (const auto& clip : member.AsObject()) clips.insert(clip.first);
            Read(member);
        }
    }

    std::set<std::string> nodes, clips, texts;
};

bool Holds(std::string_view text, std::initializer_list<std::string_view> parts) {
    return std::ranges::any_of(parts, [&](std::string_view part) { return text.find(part) != text.npos; });
}

template <class Row>
void ExpectRows(const std::vector<int>& ids) {
    EXPECT_FALSE(ids.empty());
    for (const int id : ids) EXPECT_TRUE(GameEntry::DataTable().GetDataRow<Row>(id)) << id;
}

using NamedAssetsTest = GameTest;

TEST_F(NamedAssetsTest, APathIntoAFolderOfSpritesTemplatesOrMaterialsNamesAFile) {
    const TemplateContents templates;
    std::set<std::string> folders;
    for (const char* root : {"GResources/UI/Sprites", "GResources/Materials", "Entities"})
        for (const auto& folder : fs::directory_iterator(Baked(root))) folders.insert(folder.path().filename());

    int files = 0;
    for (const auto& [text, line] : LiteralsOfTheCode()) {
        const std::vector<std::string> steps = Split(text, '/');
        if (steps.size() < 2 || !folders.contains(steps.front()) || steps.back().empty()) continue;
        const bool isFile = Assets::Exists(GetUISpriteAsset(text)) || Assets::Exists(GetMaterialAsset(text)) ||
                            Assets::Exists(GetEntityAsset(text)) ||
                            Assets::Exists(Assets::PathOf("GResources/Textures", text, ".json"));
        // Some paths of nodes begin as such a folder does.
        EXPECT_TRUE(isFile || templates.nodes.contains(steps.back())) << text << " in" << line;
        files += isFile;
    }
    EXPECT_GT(files, 0);
}

TEST_F(NamedAssetsTest, AtlasSpritesClipsAndSoundsExist) {
    const TemplateContents templates;
    std::set<std::string> kinds;
    for (const auto& [text, line] : LiteralsOfTheCode()) {
        const auto expect = [&, &text = text, &line = line](const char* kind, bool exists) {
            EXPECT_TRUE(exists) << "no " << kind << " " << text << " in" << line;
            kinds.insert(kind);
        };
        if (text.starts_with("home_"))
            expect("home sprite", SpriteAtlas::Named("UIHomeAtlas")->GetSprite(text) != nullptr);
        else if (text.starts_with("icon_"))
            expect("ball sprite", SpriteAtlas::Named("UIBallAtlas")->GetSprite(text) != nullptr);
        else if (text.starts_with("ballcommon_") || Holds(line, {"PlaySpecialSound("}))
            expect("sound", Assets::Exists(GetUISoundAsset(text)));
        else if (Holds(line, {"_playerlevelup_", "GetABValue(", R"(Play("11"))"}))
            continue;  // the next test; and a helper that no template uses
        else if (Holds(line, {"->Play(", "PlayAnimator(", "Anims{", "Clip = ", "\"jiasu_"}))
            expect("clip", templates.clips.contains(text) || templates.nodes.contains(text));
    }
    EXPECT_EQ(kinds.size(), 4u);
}

TEST_F(NamedAssetsTest, TheClipsOfTheButtonVariantsExist) {
    const TemplateContents templates;
    EXPECT_TRUE(templates.clips.contains("FreeUpdate_b"));
    for (const char* variant : {"ui", "ui_b"})
        for (const char* rewards : {"gold", "diamond", "gold_diamond"})
            EXPECT_THAT(templates.clips, testing::Contains(fmt::format("{}_playerlevelup_{}", variant, rewards)));
}

TEST_F(NamedAssetsTest, EveryNumberedSoundAndAdvertisementPlaceHasItsRow) {
    Boot();
    std::vector<int> sounds;
    for (UISoundId sound : kUISoundIds) sounds.push_back(static_cast<int>(sound));
    ExpectRows<DRUISound>(sounds);
    ExpectRows<DRMusic>(Enumerated("game/framework_layer/SoundIds.h", "MusicId"));
    ExpectRows<DRAdDesInfo>(Enumerated("game/online/AdPlace.h", "AdPlace"));
}

TEST_F(NamedAssetsTest, TheSceneHasTheUIGroupsThatTheFormTableNamesInTheirOrder) {
    Boot();
    for (int depth = 0; depth < std::ssize(kUIGroupNames); ++depth) {
        const UIGroup* group = GameEntry::UI().GetUIGroup(kUIGroupNames[depth]);
        ASSERT_TRUE(group) << kUIGroupNames[depth];
        EXPECT_EQ(group->Depth(), depth) << kUIGroupNames[depth];
    }
}

template <class Row>
std::vector<const Row*> RowsOf() {
    std::vector<const Row*> rows = GameEntry::DataTable().GetDataTable<Row>()->GetAllDataRows();
    EXPECT_FALSE(rows.empty()) << typeid(Row).name();
    return rows;
}

TEST_F(NamedAssetsTest, EveryAssetThatARowNamesExists) {
    Boot();
    const auto expect = [](const std::string& asset, const DataRow* row) {
        EXPECT_TRUE(Assets::Exists(asset)) << asset << " of row " << row->Id;
    };
    for (const DREntity* row : RowsOf<DREntity>()) expect(GetEntityAsset(row->AssetName), row);
    for (const DRUIForm* row : RowsOf<DRUIForm>()) expect(GetUIFormAsset(row->AssetName), row);
    for (const DRMusic* row : RowsOf<DRMusic>()) expect(GetMusicAsset(row->AssetName), row);
    for (const DRUISound* row : RowsOf<DRUISound>()) expect(GetUISoundAsset(row->AssetName), row);
    for (const DRShop* row : RowsOf<DRShop>()) expect(GetUISpriteAsset("Shop/" + row->IconName), row);

    // A ball is its icon, its model's texture and template, its colour and its fifteen sounds.
    const std::string colours = ReadFile(Baked("GResources/Textures/Balls/Colors.json")).value();
    for (const DRBall* ball : RowsOf<DRBall>()) {
        SCOPED_TRACE(ball->Id);
        EXPECT_NE(SpriteAtlas::Named("UIBallAtlas")->GetSprite(ball->IconPath), nullptr) << ball->IconPath;
        expect(Assets::PathOf("GResources/Textures", fmt::format("Balls/{}", ball->Id), ".png"), ball);
        EXPECT_THAT(colours, testing::HasSubstr(fmt::format(R"("{}":"#)", ball->Id)));
        const DREntity* model = GameEntry::DataTable().GetDataRow<DREntity>(ball->Id);
        ASSERT_TRUE(model);
        expect(GetEntityAsset(model->AssetName), ball);
        for (int slot = 0; slot <= static_cast<int>(BallSoundSlot::Newopenball); ++slot)
            expect(GetUISoundAsset(SoundExtension::GetSoundAssets(ball->Id, BallSoundSlot{slot})), ball);
    }
}

TEST_F(NamedAssetsTest, TheFontHasEveryCharacter) {
    std::set<std::string> texts = TemplateContents().texts;
    for (const Literal& literal : LiteralsOfTheCode()) texts.insert(literal.text);
    for (const char* folder : {"tables", "server"})
        for (const fs::path& file : FilesUnder(AssetSources() / folder))
            for (const std::string& line : Split(ReadFile(file).value(), '\n')) texts.insert(line);

    ASSERT_FALSE(Font::Main().HasGlyph(U'\U0001F3C0'));
    for (const std::string& text : texts)
        for (const char32_t code : DecodeUtf8(text))
            EXPECT_TRUE(code < ' ' || Font::Main().HasGlyph(code)) << EncodeUtf8({&code, 1}) << " in " << text;
}

}  // namespace
}  // namespace Tarvok
