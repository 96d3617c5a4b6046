#pragma once
// A write that fails part way, as on a full disk: while a FileSizeLimit lives, no file this
// process writes grows past `bytes`, and a write beyond that fails with EFBIG instead of
// ending the process with SIGXFSZ. The old limit and signal handling come back on its end.

#include <sys/resource.h>

#include <csignal>

namespace vellumar::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        if (getrlimit(RLIMIT_FSIZE, &old_limit_) != 0) return;
        saved_ = true;
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_limit_;
        small.rlim_cur = bytes;
        in_force_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        if (!saved_) return;
        setrlimit(RLIMIT_FSIZE, &old_limit_);
        if (old_handler_ != SIG_ERR) std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit could be set; a test without it proves nothing.
    bool in_force() const { return in_force_; }

private:
    rlimit old_limit_{};
    bool saved_ = false;
    void (*old_handler_)(int) = SIG_ERR;
    bool in_force_ = false;
};

}  // namespace vellumar::testing
