#pragma once
// Where a benchmark writes its files: the system's temporary folder, under a name of this
// process's own, so that two runs at once (two checkouts, or the tests beside a run by hand)
// never read or remove each other's files.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace vellumar::bench {

inline std::string scratch_path(const std::string& name) {
    const std::string own = "vellumar-bench-" + std::to_string(getpid()) + "-" + name;
    return (std::filesystem::temp_directory_path() / own).string();
}

}  // namespace vellumar::bench
