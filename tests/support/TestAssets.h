#pragma once

#include <string>

#include "engine/platform/TemporaryFolder.h"

namespace Tarvok {

// Points the run at an asset tree of its own, which a test may change freely.
class TestAssets {
public:
    enum class Contents { Empty, Baked };

    explicit TestAssets(Contents contents = Contents::Empty);

    void Write(const std::string& assetName, const std::string& bytes) const;
    // From a template written as in assets/.
    void WriteTemplate(const std::string& assetName, const std::string& yaml) const;
    void Remove(const std::string& assetName) const;

private:
    TemporaryFolder m_folder;
};

}  // namespace Tarvok
