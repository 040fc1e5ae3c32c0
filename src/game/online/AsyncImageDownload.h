#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Tarvok {

class Image;
struct Sprite;

// Downloads pictures, each only once: they are kept as PNG files in the save folder.
class AsyncImageDownload : public Object {
public:
    static AsyncImageDownload& GetInstance();
    static AsyncImageDownload& Instance() { return GetInstance(); }
    AsyncImageDownload() { Init(); }

    // Makes the cache folder and loads the placeholder, where they are missing.
    void Init();

    // The cache folder, and an address's file in it.
    std::filesystem::path path() const;
    std::filesystem::path FileOf(const std::string& url) const;

    // A download that fails, or is no picture, leaves nothing behind.
    Routine DownloadImage(std::string url);
    // Shows the placeholder, and `sprite` once there is one.
    void SetAsyncImage(const std::string& url, Image* image);
    Routine LoadNetworkImage(std::string url, Ref<Image> image);
    void LoadLocalImage(const std::string& url, Image* image);

    std::shared_ptr<Sprite> placeholder;
    std::shared_ptr<Sprite> sprite;  // the first picture loaded; later ones leave it

private:
    Routine Fetch(std::string url);
    void Keep(const std::string& url, const std::string& picture);
    void ShowIn(Image* image) const;
};

}  // namespace Tarvok
