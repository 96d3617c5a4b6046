#pragma once
// Reading a file from outside: a settings file or a run-length bitmap whole, a large bitmap
// or a PNG a piece at a time as it is decoded.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vellumar {

// Reads the file at path into bytes, up to the end of the file rather than up to the length
// it reports (some report none). Returns 0, or the error number of the failure (EFBIG when it
// holds more than max_bytes). A failing disk or share gives its error number here, never an
// exception.
int read_file_bytes(const std::string& path, std::uintmax_t max_bytes,
                    std::vector<std::uint8_t>& bytes);

// A file read from its start, a piece at a time, so that a decoder holds only the piece in
// hand. Failures come as error numbers, never exceptions.
class FileReader {
public:
    FileReader() = default;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
    ~FileReader();

    // 0, or the error number of the failure (EISDIR for a folder).
    int open(const std::string& path);
    // The length the file reports; 0 when it reports none.
    std::uintmax_t reported_size() const { return reported_size_; }
    // Up to n bytes into `to`, fewer only where the file ends: got says how many. Returns 0 or
    // the error number.
    int read(std::uint8_t* to, std::size_t n, std::size_t& got);
    // Goes on reading from byte `offset` of the file.
    int seek(std::uintmax_t offset);

private:
    int fd_ = -1;
    std::uintmax_t reported_size_ = 0;
};

}  // namespace vellumar
