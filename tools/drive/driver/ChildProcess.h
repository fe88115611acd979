#pragma once

#include <functional>

namespace drive {

/// Runs a function in a copy of this process, so that each run of the game has fresh singletons. This process must not
/// have started the game, or any other thread.
class ChildProcess {
public:
    /// `work` answers whether it succeeded.
    explicit ChildProcess(const std::function<bool()>& work);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { succeeded(); }

    /// Answers at once.
    bool isRunning() const;
    /// Waits for the end. False also after a crash.
    bool succeeded();
    /// Ends it on the spot, as a power cut would.
    void kill();
    /// Asks it to end, as the desktop does when the user logs out, and waits for the end.
    bool stop();

    /// For the child: ends it on the spot with this result.
    [[noreturn]] static void exit(bool success);

private:
    int m_pid;
    bool m_succeeded = false;
};

}  // namespace drive
