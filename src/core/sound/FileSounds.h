#pragma once

#include <functional>
#include <string>

/// Sounds that ignore the player's switches and are steered by the name of their file.
///
/// A setter acts on every instance of the file that `play2d` started and that has not ended. A getter answers for the
/// oldest of them, and 0 or false when there is none.
class FileSounds {
public:
    enum class State { None = -1, Playing, Paused };
    using FinishCallback = std::function<void(int id, const std::string& path)>;

    /// Starts an instance and answers its id; -1 when the file cannot be played.
    static int play2d(const std::string& path, bool loop = false, float volume = 1);

    static void pause(const std::string& path);
    static void resume(const std::string& path);
    /// Ends the instances without calling back.
    static void stop(const std::string& path);
    static State getState(const std::string& path);

    static void setLoop(const std::string& path, bool loop);
    static bool isLoop(const std::string& path);
    /// From 0 to 1.
    static void setVolume(const std::string& path, float volume);
    static float getVolume(const std::string& path);

    /// In seconds. False when there is no instance or the time lies outside the sound.
    static bool setCurrentTime(const std::string& path, float seconds);
    static float getCurrentTime(const std::string& path);
    static float getDuration(const std::string& path);

    /// Calls back on the engine's thread, once for each instance, when it has ended.
    static void setFinishCallback(const std::string& path, const FinishCallback& callback);
};
