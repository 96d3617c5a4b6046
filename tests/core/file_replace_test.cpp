#include "core/file_replace.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "support/failing_file_creation.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

using testing::read_file;
using testing::TempDir;
using testing::write_file;

// The temporary file cannot be made: the message names the cause in the user's words and
// the system's, and the old file and the folder stay as they were.
TEST(FileReplace, ATemporaryFileThatCannotBeMadeIsExplained) {
    struct Case {
        int error;
        std::string cause;
    } cases[] = {
        {ENOSPC, "the disk is full"},
        {EDQUOT, "the disk is full"},
        {EROFS, "the folder cannot be written"},
        {EIO, "the file could not be created"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        write_file(dir.file("map.bmp"), "old contents");
        const std::optional<std::string> told =
            testing::where_files_cannot_be_created(c.error, [&]() -> std::string {
                const std::uint8_t bytes[] = {1, 2, 3};
                try {
                    replace_file(dir.file("map.bmp"), bytes, "bitmap");
                } catch (const FileReplaceError& e) {
                    return e.what();
                }
                return "(saved)";
            });
        if (!told) GTEST_SKIP() << "this system cannot make file creation fail in a child";
        EXPECT_EQ(*told,
                  "The bitmap cannot be saved: " + c.cause + " (" + std::strerror(c.error) + ").");
        EXPECT_EQ(read_file(dir.file("map.bmp")), "old contents");
        EXPECT_EQ(dir.names(), (std::set<std::string>{"map.bmp"}));
    }
}

}  // namespace
}  // namespace vellumar
