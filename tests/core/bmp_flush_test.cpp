// A save must reach the disk before it replaces the old file: the new file is flushed before
// the rename and the folder after it, so a power cut leaves the old map or the new one.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

#include "core/bmp_file.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace {

// What one fsync saw: the file it flushed, and what the target's name held at that moment.
struct Flush {
    bool folder;
    ino_t inode;
    off_t size;
    ino_t target_inode;  // 0: no file there
};

struct FlushWatch {
    std::string target;
    bool fail_file = false;
    bool fail_folder = false;
    std::vector<Flush> flushes{};
};

FlushWatch* watch = nullptr;

ino_t inode_at(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

// Every fsync of this test program comes here; outside a watch it only passes the call on.
extern "C" int fsync(int fd) {
    if (watch != nullptr) {
        struct stat st {};
        ::fstat(fd, &st);
        const bool folder = S_ISDIR(st.st_mode);
        watch->flushes.push_back({folder, st.st_ino, st.st_size, inode_at(watch->target)});
        if (folder ? watch->fail_folder : watch->fail_file) {
            errno = EIO;
            return -1;
        }
    }
    return int(syscall(SYS_fsync, fd));
}

namespace vellumar {
namespace {

using testing::read_file;
using testing::TempDir;
using testing::write_file;

const Picture kPicture(3, 2, {1, 2, 3, 4, 5, 6});

TEST(BmpFlush, TheNewFileIsFlushedBeforeTheRenameAndTheFolderAfterIt) {
    TempDir dir;
    FlushWatch seen{.target = dir.file("map.bmp")};
    write_file(seen.target, "old contents");
    const ino_t old_inode = inode_at(seen.target);
    watch = &seen;
    save_bmp(kPicture, seen.target);
    watch = nullptr;

    ASSERT_EQ(seen.flushes.size(), 2u);
    const Flush& file = seen.flushes[0];
    EXPECT_FALSE(file.folder);
    EXPECT_EQ(file.size, off_t(encode_bmp(kPicture).size()));  // complete when flushed
    EXPECT_EQ(file.target_inode, old_inode);                   // the old file still in place
    EXPECT_EQ(file.inode, inode_at(seen.target));              // and then replaced by it
    const Flush& folder = seen.flushes[1];
    EXPECT_TRUE(folder.folder);
    EXPECT_EQ(folder.inode, inode_at(dir.path().string()));
    EXPECT_EQ(folder.target_inode, file.inode);  // after the rename
}

TEST(BmpFlush, AFailedFlushIsAFailedSave) {
    for (bool file_fails : {true, false}) {
        TempDir dir;
        FlushWatch seen{
            .target = dir.file("map.bmp"), .fail_file = file_fails, .fail_folder = !file_fails};
        write_file(seen.target, "old contents");
        watch = &seen;
        std::string error;
        try {
            save_bmp(kPicture, seen.target);
        } catch (const BmpError& e) {
            error = e.what();
        }
        watch = nullptr;
        EXPECT_NE(error.find("the disk did not confirm"), std::string::npos)
            << file_fails << ": " << error;
        EXPECT_EQ(dir.names(), (std::set<std::string>{"map.bmp"})) << file_fails;
        // Once renamed, the old file is gone; a failed flush of the file itself keeps it.
        if (file_fails) {
            EXPECT_EQ(read_file(seen.target), "old contents");
        }
    }
}

}  // namespace
}  // namespace vellumar
