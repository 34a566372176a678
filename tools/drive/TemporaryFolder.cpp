/*
 * Ties a uniquely named folder on disk to an object's lifetime.
 */
#include "drive/TemporaryFolder.h"

#include <cstdlib>

namespace drive {

TemporaryFolder::TemporaryFolder()
{
    auto name = (std::filesystem::temp_directory_path() / "velmora-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so path_ is taken only afterwards.
    if (mkdtemp(name.data()) == nullptr)
        throw std::system_error{errno, std::generic_category(), "cannot make a temporary folder"};
    path_ = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error_code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace drive
