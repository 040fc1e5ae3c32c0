/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with the
 * object.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cstdlib>

namespace Tarvok {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "tarvok-XXXXXX";
    // mkdtemp writes the real name over the X's in place.
    if (!mkdtemp(name.data())) throw std::runtime_error("Can not make the temporary folder '" + name + "'.");
    m_path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace Tarvok
