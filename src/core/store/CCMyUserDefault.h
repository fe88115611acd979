#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

/// The player's files in the writable folder.
inline constexpr char kSaveFileName[] = "Game.dat";
inline constexpr char kTemporarySaveFileName[] = "tmpdata.dat";
inline constexpr char kDamagedSaveFileName[] = "Game.dat.damaged";
inline constexpr char kDownloadedSaveFileName[] = "Game_download.dat";
inline constexpr char kResumeFileName[] = "lastpath.txt";

/// No progress comes near it; a larger file is damaged, and is not read into memory.
inline constexpr std::size_t kLargestSave = 16u << 20;

}  // namespace core

/// One text in one enciphered file of the writable folder. A write goes through a temporary file, so a failed one
/// never harms the file that is there. The owner keeps two calls from running at once.
class CCMyUserDefault {
public:
    /// The save file.
    CCMyUserDefault();
    /// Another file of the same format.
    explicit CCMyUserDefault(const char* name);

    /// Forms the paths of the save file, unless the object has paths already.
    void initSaveFilePath();
    /// Forms the paths of the named file, unless the object has paths already.
    void initSaveFilePath(const char* name);
    const std::string& getSaveFilePath() const { return m_savePath; }

    /// Replaces the file. True once the text has been written, synced to disk, read back and moved into place.
    bool saveFile(std::string_view text) const;
    /// The same for `length` bytes.
    bool saveFile(const char* data, int length) const;
    /// The same, but to `path`.
    bool saveFile(const char* data, int length, const std::string& path) const;

    /// Reads the text with up to 15 bytes of zero padding. A missing file answers true and leaves `out` alone.
    /// A folder, a file out of reach or one larger than `kLargestSave` answers false.
    bool LoadFile(std::string& out) const;
    /// The same, but from `path`.
    bool LoadFile(std::string& out, const std::string& path) const;
    /// Reads the first `length` bytes of the text at `path`. False when the file is missing or unreadable.
    bool LoadFile(char* buffer, int length, const std::string& path) const;

    /// Enciphers `n` bytes under the data key. Does nothing unless they are whole blocks.
    static void encrypt(const char* in, char* out, int n);
    /// Deciphers `n` bytes under the data key. Does nothing unless they are whole blocks.
    static void decrypt(const char* in, char* out, int n);

private:
    bool replace(const std::string& path, std::string_view text) const;

    std::string m_savePath;
    std::string m_temporaryPath;
};
