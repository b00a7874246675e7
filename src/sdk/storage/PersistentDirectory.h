#pragma once
// The application's persistent directory as the storage classes need it, until the SDK's platform
// facade installs its own query.

#include <functional>
#include <string>

namespace Tessera {

class PersistentDirectory {
public:
    /// Answers the application's persistent directory (the native part's data directory followed by
    /// "/files"). Runs on the main thread.
    using Query = std::function<std::string()>;

    /// An empty query restores the default, the folder "files" under the working directory.
    static void Install(Query query);

    /// The directory, asked once on the main thread (a worker waits for it) and then kept in the
    /// application cache; then "/" and suffix trimmed of blanks and "/" when that is not empty. Creates
    /// the directory when missing; throws std::filesystem::filesystem_error when it cannot, and
    /// std::runtime_error when the query did not run or answered nothing.
    static std::string GetPersistentDirectoryPath(const std::string& suffix);
};

}  // namespace Tessera
