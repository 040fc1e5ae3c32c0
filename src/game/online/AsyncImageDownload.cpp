/*
 * Finds pictures by address in a folder of PNG files, named by a hash of the address, and fetches
 * those that are not there. SetAsyncImage shows the placeholder first, then loads the file at once
 * or starts a routine that downloads it. Both ways end in ShowIn, which shows the one shared
 * `sprite`. A download is written to the folder only after it has been converted to PNG, so the
 * existence of a file means that a picture was decoded.
 */
#include "game/online/AsyncImageDownload.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/render/Png.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/common/GMDebug.h"

namespace Tarvok {
namespace {

// FNV-1a, which unlike std::hash is the same in every build.
int32_t HashOf(std::string_view text) {
    // The cast to uint8_t stops bytes above 127 from being sign-extended, and the product wraps at
    // 32 bits. The signed result can be negative: "a" hashes to 3826002220, so its file is
    // "-468965076.png". Changing the hash would orphan the files already cached.
    uint32_t hash = 2166136261u;
    for (const char byte : text) hash = (hash ^ static_cast<uint8_t>(byte)) * 16777619u;
    return static_cast<int32_t>(hash);
}

// A GET that is dropped along with the routine that waits for it.
struct Download : Object {
    explicit Download(const std::string& url) {
        Http::Current().Send(this, {.url = url, .body = std::nullopt},
                             [this](const HttpResponse& answer) { response = answer; });
    }

    // Empty until the request ends, whether it succeeded or not.
    std::optional<HttpResponse> response;
};

}  // namespace

AsyncImageDownload& AsyncImageDownload::GetInstance() {
    return Run::Get<AsyncImageDownload>();
}

void AsyncImageDownload::Init() {
    MakeOwnFolder(path());
    // Keeps a placeholder that is already loaded, so Init may be called again.
    if (!placeholder) placeholder = Sprite::Named("placeholder");
}

std::filesystem::path AsyncImageDownload::path() const {
    return Device::DataFolder() / "ImageCache/";
}

std::filesystem::path AsyncImageDownload::FileOf(const std::string& url) const {
    return path() / fmt::format("{}.png", HashOf(url));
}

Routine AsyncImageDownload::DownloadImage(std::string url) {
    if (!std::filesystem::exists(FileOf(url))) co_await Fetch(url);
}

void AsyncImageDownload::SetAsyncImage(const std::string& url, Image* image) {
    image->SetSprite(placeholder);
    if (std::filesystem::exists(FileOf(url)))
        LoadLocalImage(url, image);
    else
        Routine::Start(this, LoadNetworkImage(url, image));
}

// Takes the address by value and the image as a Ref, since both must last past the caller's
// return. The image may be gone when the download ends, which ShowIn checks.
Routine AsyncImageDownload::LoadNetworkImage(std::string url, Ref<Image> image) {
    co_await Fetch(url);
    ShowIn(image);
}

void AsyncImageDownload::LoadLocalImage(const std::string& url, Image* image) {
    if (!sprite) {
        GMDebug::Log("getting local image: file:///{}", FileOf(url).string());
        Guarded([&] { sprite = Sprite::Whole(Texture::FromEncoded(ReadFile(FileOf(url)).value_or(""))); });
    }
    ShowIn(image);
}

Routine AsyncImageDownload::Fetch(std::string url) {
    GMDebug::Log("downloading new image :{}{}", path().string(), HashOf(url));
    // Lives in the routine's own frame, so the callback's `this` stays valid across the wait.
    Download download(url);
    co_await Until([&download] { return download.response.has_value(); });
    if (download.response->Succeeded()) Keep(url, download.response->body);
}

void AsyncImageDownload::Keep(const std::string& url, const std::string& picture) {
    try {
        // Conversion comes before the write: if it throws, no file appears that later calls would
        // take for a cached picture.
        const std::string png = ConvertToPng(picture);
        if (!sprite) sprite = Sprite::Whole(Texture::FromEncoded(png));
        WriteFile(FileOf(url), png, FileAccess::Owner);
    } catch (const std::runtime_error& error) {
        GMDebug::LogWarning("The picture at {} was not kept: {}", url, error.what());
    }
}

void AsyncImageDownload::ShowIn(Image* image) const {
    if (image && sprite) image->SetSprite(sprite);
}

}  // namespace Tarvok
