#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The Rijndael block cipher with keys and blocks of 16, 24 or 32 bytes. With 16-byte blocks it is AES (FIPS-197).
/// Until it has a key, every operation leaves its output untouched. An object belongs to one thread at a time.
class CRijndael {
public:
    /// Chaining modes of the buffer operations. Any other value acts as ECB.
    enum Mode { ECB = 0, CBC = 1, CFB = 2 };

    /// Sets the key and the first chain block. A null key or an unsupported length changes nothing.
    void MakeKey(const char* key, const char* chain, int keyLength, int blockSize);

    /// Enciphers one block.
    void EncryptBlock(const char* in, char* out) const;
    /// Deciphers one block.
    void DecryptBlock(const char* in, char* out) const;
    /// Enciphers one block of a cipher keyed for 16-byte blocks.
    void DefEncryptBlock(const char* in, char* out) const;
    /// Deciphers one block of a cipher keyed for 16-byte blocks.
    void DefDecryptBlock(const char* in, char* out) const;

    /// Enciphers `n` bytes into a distinct buffer. Does nothing unless `n` is a whole number of blocks.
    void Encrypt(const char* in, char* out, std::size_t n, int mode);
    /// Deciphers `n` bytes into a distinct buffer. Does nothing unless `n` is a whole number of blocks.
    void Decrypt(const char* in, char* out, std::size_t n, int mode);

private:
    static constexpr int kMaxBlockSize = 32;
    static constexpr int kMaxRounds = 14;
    /// One word for each column of each round, round after round.
    using RoundKeys = std::array<std::uint32_t, (kMaxRounds + 1) * kMaxBlockSize / 4>;

    bool hasKey() const { return m_rounds != 0; }
    int columns() const { return m_blockSize / 4; }
    bool accepts(std::size_t n) const { return hasKey() && n % m_blockSize == 0; }
    void expandKey(const char* key, int keyWords);
    void deriveDecryptionKeys();
    void xorBlock(char* block, const char* mask) const;

    RoundKeys m_encryptionKeys{};
    RoundKeys m_decryptionKeys{};
    std::array<char, kMaxBlockSize> m_chain{};
    int m_blockSize = 0;
    int m_rounds = 0;
};
