/*
 * Forks a child that runs the given work and exits with its result, so only the parent returns
 * from the constructor; the pid is waited for once and then cleared.
 */
#include "drive/driver/ChildProcess.h"

#include <csignal>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include "base/Log.h"

namespace drive {

ChildProcess::ChildProcess(const std::function<bool()>& work) {
    // Otherwise text still buffered would be written by both processes.
    std::fflush(nullptr);
    m_pid = fork();
    if (m_pid == 0) exit(work());
    if (m_pid < 0) Log::error("cannot start a process");
}

bool ChildProcess::isRunning() const {
    // waitid leaves si_pid at 0 while the child runs, and WNOWAIT leaves an ended one for
    // succeeded() to collect.
    siginfo_t ended{};
    return m_pid > 0 && waitid(P_PID, m_pid, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
}

bool ChildProcess::succeeded() {
    if (int status = 0; m_pid > 0) {
        m_succeeded = waitpid(m_pid, &status, 0) == m_pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        m_pid = 0;
    }
    return m_succeeded;
}

void ChildProcess::kill() {
    if (m_pid > 0) ::kill(m_pid, SIGKILL);
    succeeded();
}

bool ChildProcess::stop() {
    if (m_pid > 0) ::kill(m_pid, SIGTERM);
    return succeeded();
}

void ChildProcess::exit(bool success) {
    std::fflush(nullptr);
    _exit(success ? 0 : 1);
}

}  // namespace drive
