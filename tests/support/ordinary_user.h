#pragma once
// Running checks as a user whom file permissions bind. Root passes every permission check,
// so as root the checks run in a forked child that has become nobody.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace vellumar::testing {

// Whether `checks` passed, run here or, as root, in a child that has become nobody; nullopt
// when no such child can be had. The child reports through the result alone, so `checks`
// says what failed on its own output rather than with test assertions.
inline std::optional<bool> as_ordinary_user(const std::function<bool()>& checks) {
    if (geteuid() != 0) return checks();
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(77);
        _exit(checks() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 77) return std::nullopt;
    return WEXITSTATUS(status) == 0;
}

}  // namespace vellumar::testing
