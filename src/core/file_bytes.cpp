/*
 * Reads files through bare descriptors and turns each failed call into its error number. One path
 * takes a file whole, with a size limit that holds even when the file grows or reports no length;
 * the other keeps a descriptor open between calls, so open() has to succeed before read() or
 * seek().
 */
#include "core/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace vellumar {

int read_file_bytes(const std::string& path, std::uintmax_t max_bytes,
                    std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    // Closes on every return. The returned errno is copied before this destructor runs, so close()
    // cannot change it.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st {};
    if (::fstat(fd, &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (std::uintmax_t(st.st_size) > max_bytes) return EFBIG;

    // One byte more than the reported length, to see a file that grows while it is read.
    bytes.resize(std::size_t(st.st_size) + 1);
    std::size_t used = 0;
    for (;;) {
        // A full buffer must grow before the next read, since a read of zero bytes would look like
        // the end of the file. With a reported length of 0 it goes from 1 byte to 4098, and never
        // past max_bytes + 1, the one extra byte that proves the file too large.
        if (used == bytes.size()) {
            if (used > max_bytes) return EFBIG;
            bytes.resize(std::size_t(std::min<std::uintmax_t>(2 * used + 4096, max_bytes + 1)));
        }
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) break;
        used += std::size_t(n);
    }
    bytes.resize(used);
    return used > max_bytes ? EFBIG : 0;
}

FileReader::~FileReader() {
    if (fd_ >= 0) ::close(fd_);
}

int FileReader::open(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return errno;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    reported_size_ = std::uintmax_t(st.st_size);
    return 0;
}

int FileReader::read(std::uint8_t* to, std::size_t n, std::size_t& got) {
    got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd_, to + got, n - got);
        if (r < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (r == 0) break;
        got += std::size_t(r);
    }
    return 0;
}

int FileReader::seek(std::uintmax_t offset) {
    return ::lseek(fd_, off_t(offset), SEEK_SET) < 0 ? errno : 0;
}

}  // namespace vellumar
