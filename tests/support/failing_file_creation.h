#pragma once
// A disk on which no new file can be made, as when it is full, without a full disk: checks
// run in a forked child whose kernel calls that create a file fail with a chosen error
// number (a seccomp filter, which any process may set on itself). Opening an existing file,
// writing and renaming go on as usual.

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace vellumar::testing {

#if defined(__x86_64__)
inline constexpr std::uint32_t kAuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
inline constexpr std::uint32_t kAuditArch = AUDIT_ARCH_AARCH64;
#else
inline constexpr std::uint32_t kAuditArch = 0;  // unknown: the checks are skipped
#endif

// From here on, in this process, openat with O_CREAT fails with `error`. glibc's open()
// and creat() call openat. The flags are read as the low half of the argument, which is
// where a little-endian machine keeps them.
inline bool fail_file_creation(int error) {
    if (kAuditArch == 0) return false;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kAuditArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_CREAT, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (std::uint32_t(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The text `checks` returns, run in a child in which creating a file fails with `error`;
// nullopt when no such child can be had. The child reports through that text alone, so
// `checks` describes what happened rather than making test assertions. A child that ends
// otherwise says how it ended.
inline std::optional<std::string> where_files_cannot_be_created(
    int error, const std::function<std::string()>& checks) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(pipe_ends[0]);
        if (!fail_file_creation(error)) _exit(77);
        const std::string text = checks();
        const bool written = write(pipe_ends[1], text.data(), text.size()) == ssize_t(text.size());
        _exit(written ? 0 : 1);
    }
    close(pipe_ends[1]);
    std::string text;
    char buffer[512];
    for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) text.append(buffer, std::size_t(n));
        if (n < 0 && errno != EINTR) break;
    }
    close(pipe_ends[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child) return std::nullopt;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return text;
    return "(the child ended with status " + std::to_string(status) + ")";
}

}  // namespace vellumar::testing
