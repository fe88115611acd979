/*
 * Builds the cipher's lookup tables at compile time and runs blocks through them, one 32-bit word
 * per column. MakeKey sets the sizes and the round count first, because the key expansion reads
 * them, and then derives the decryption keys from the finished encryption keys. The block
 * functions only read this state. In CBC and CFB mode Encrypt and Decrypt also advance m_chain, so
 * successive calls continue one stream until MakeKey sets the chain anew.
 */
#include "core/cipher/CRijndael.h"

#include <algorithm>
#include <bit>

namespace {

using Byte = std::uint8_t;
/// One column of the state, row 0 in the most significant byte.
using Word = std::uint32_t;

/// The product in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte multiply(Byte a, Byte b) {
    Byte product = 0;
    // Adds, by XOR, a doubled copy of `a` for each bit set in `b`. A bit shifted out of the byte
    // is folded back as 0x1b, so doubling 0x80 gives 0x1b.
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = static_cast<Byte>((a << 1) ^ ((a & 0x80) ? 0x1b : 0));
    }
    return product;
}

/// The substitution of one direction, and for each row that substitution followed by the column mix.
struct Tables {
    Byte box[256]{};
    Word round[4][256]{};

    // Needs `box` filled. `mixColumn` holds what a row 0 byte contributes to rows 0 to 3; a byte
    // one row down contributes the same one row lower, hence the rotation. Forwards, box[0] is
    // 0x63, so round[0][0] is 0xc66363a5 and round[1][0] is 0xa5c66363.
    constexpr void fillRounds(const std::array<Byte, 4>& mixColumn) {
        for (int value = 0; value < 256; ++value) {
            Word mixed = 0;
            for (const Byte factor : mixColumn) mixed = mixed << 8 | multiply(box[value], factor);
            for (int row = 0; row < 4; ++row) round[row][value] = std::rotr(mixed, 8 * row);
        }
    }
};

constexpr Byte affineTransform(Byte b) {
    return b ^ std::rotl(b, 1) ^ std::rotl(b, 2) ^ std::rotl(b, 3) ^ std::rotl(b, 4) ^ 0x63;
}

constexpr Tables makeForwardTables() {
    // The powers of 3 run through every non-zero element, and those of its inverse through their inverses.
    constexpr Byte kGenerator = 0x03;
    constexpr Byte kGeneratorInverse = 0xf6;
    Tables tables;
    // Zero has no inverse and is no power of 3, so the loop never reaches it. Its entry becomes
    // 0x63.
    tables.box[0] = affineTransform(0);
    Byte value = 1;
    Byte inverse = 1;
    // The product of `value` and `inverse` stays 1 throughout. Both start at 1, so the test has to
    // come last; the loop ends after 255 steps.
    do {
        tables.box[value] = affineTransform(inverse);
        value = multiply(value, kGenerator);
        inverse = multiply(inverse, kGeneratorInverse);
    } while (value != 1);
    tables.fillRounds({2, 1, 1, 3});
    return tables;
}

constexpr Tables kForward = makeForwardTables();

constexpr Tables makeInverseTables() {
    Tables tables;
    // The forward box is a permutation, so swapping index and value fills every entry: box[0x63]
    // becomes 0.
    for (int value = 0; value < 256; ++value) tables.box[kForward.box[value]] = static_cast<Byte>(value);
    tables.fillRounds({14, 9, 13, 11});
    return tables;
}

constexpr Tables kInverse = makeInverseTables();

constexpr Byte byteOf(Word column, int row) {
    return static_cast<Byte>(column >> (24 - 8 * row));
}

Word loadWord(const char* bytes) {
    // Read as unsigned, since a negative char would spread its sign over the higher bytes of the
    // word.
    const auto* b = reinterpret_cast<const Byte*>(bytes);
    return Word{b[0]} << 24 | Word{b[1]} << 16 | Word{b[2]} << 8 | b[3];
}

Word substitute(Word column) {
    Word result = 0;
    for (int row = 0; row < 4; ++row) result = result << 8 | kForward.box[byteOf(column, row)];
    return result;
}

// The inverse round table substitutes before it mixes. Going through the forward box first cancels
// that substitution and leaves the inverse column mix alone.
Word unmix(Word column) {
    Word result = 0;
    for (int row = 0; row < 4; ++row) result ^= kInverse.round[row][kForward.box[byteOf(column, row)]];
    return result;
}

enum class Direction { Forward, Inverse };

/// Runs all rounds on one block. The width is a constant so that the row shifts cost nothing.
template <int kColumns, Direction kDirection>
void runRounds(const Word* keys, int rounds, const char* in, char* out) {
    constexpr bool kForwards = kDirection == Direction::Forward;
    constexpr int kSign = kForwards ? 1 : -1;
    // How far to the right each row finds its source column. Adding kColumns keeps the index from
    // going negative: deciphering 4 columns, row 1 of column 0 comes from (0 + 4 - 1) % 4 = 3.
    constexpr int kShifts[4] = {kColumns, kColumns + kSign, kColumns + kSign * (kColumns == 8 ? 3 : 2),
                                kColumns + kSign * (kColumns == 8 ? 4 : 3)};
    const Tables& tables = kForwards ? kForward : kInverse;

    Word state[kColumns];
    // The block is read completely before anything is written, so at this level `in` and `out` may
    // be the same.
    for (int c = 0; c < kColumns; ++c) state[c] = loadWord(in + 4 * c) ^ *keys++;

    for (int round = 1; round < rounds; ++round) {
        // Each new column draws on four old ones, so the old state must survive until all are
        // done.
        Word next[kColumns];
#pragma GCC unroll 8
        for (int c = 0; c < kColumns; ++c) {
            next[c] = *keys++ ^ tables.round[0][state[c] >> 24] ^
                      tables.round[1][state[(c + kShifts[1]) % kColumns] >> 16 & 0xff] ^
                      tables.round[2][state[(c + kShifts[2]) % kColumns] >> 8 & 0xff] ^
                      tables.round[3][state[(c + kShifts[3]) % kColumns] & 0xff];
        }
        for (int c = 0; c < kColumns; ++c) state[c] = next[c];
    }

    // The last round has no column mix and so uses the plain box. `keys` has by now advanced to
    // the last round's words.
    for (int c = 0; c < kColumns; ++c) {
        for (int row = 0; row < 4; ++row) {
            const Byte shifted = byteOf(state[(c + kShifts[row]) % kColumns], row);
            out[4 * c + row] = static_cast<char>(tables.box[shifted] ^ byteOf(keys[c], row));
        }
    }
}

constexpr bool isSupportedSize(int bytes) {
    return bytes == 16 || bytes == 24 || bytes == 32;
}

}  // namespace

void CRijndael::MakeKey(const char* key, const char* chain, int keyLength, int blockSize) {
    if (key == nullptr || !isSupportedSize(keyLength) || !isSupportedSize(blockSize)) return;
    m_blockSize = blockSize;
    // 16-byte key and block give 10 rounds; 32 bytes in either give 14, which is kMaxRounds. A
    // count other than 0 also marks the cipher as keyed.
    m_rounds = std::max(keyLength, blockSize) / 4 + 6;
    m_chain.fill(0);
    if (chain != nullptr) std::copy_n(chain, blockSize, m_chain.begin());
    expandKey(key, keyLength / 4);
    deriveDecryptionKeys();
}

void CRijndael::expandKey(const char* key, int keyWords) {
    for (int i = 0; i < keyWords; ++i) m_encryptionKeys[i] = loadWord(key + 4 * i);
    Byte roundConstant = 1;
    // Fills one word per column for each round and one set more for the key added before the
    // first: 11 * 4 = 44 words with 10 rounds and 4 columns.
    for (int i = keyWords; i < (m_rounds + 1) * columns(); ++i) {
        Word word = m_encryptionKeys[i - 1];
        if (i % keyWords == 0) {
            word = substitute(std::rotl(word, 8)) ^ Word { roundConstant } << 24;
            // Doubling in the field rather than as an integer: 0x80 is followed by 0x1b.
            roundConstant = multiply(roundConstant, 2);
        } else if (keyWords == 8 && i % keyWords == 4) {
            // 32-byte keys get an extra substitution halfway through every eight words.
            word = substitute(word);
        }
        m_encryptionKeys[i] = m_encryptionKeys[i - keyWords] ^ word;
    }
}

// Reverses the round order so that runRounds can walk either key array forwards. The inverse table
// mixes the state before the round key is added, so the inner keys must be unmixed to match. The
// outer two meet no mix and stay as they are.
void CRijndael::deriveDecryptionKeys() {
    for (int round = 0; round <= m_rounds; ++round) {
        const bool outer = round == 0 || round == m_rounds;
        for (int c = 0; c < columns(); ++c) {
            const Word word = m_encryptionKeys[(m_rounds - round) * columns() + c];
            m_decryptionKeys[round * columns() + c] = outer ? word : unmix(word);
        }
    }
}

void CRijndael::DefEncryptBlock(const char* in, char* out) const {
    if (columns() == 4) runRounds<4, Direction::Forward>(m_encryptionKeys.data(), m_rounds, in, out);
}

void CRijndael::DefDecryptBlock(const char* in, char* out) const {
    if (columns() == 4) runRounds<4, Direction::Inverse>(m_decryptionKeys.data(), m_rounds, in, out);
}

void CRijndael::EncryptBlock(const char* in, char* out) const {
    switch (columns()) {
        case 6: return runRounds<6, Direction::Forward>(m_encryptionKeys.data(), m_rounds, in, out);
        case 8: return runRounds<8, Direction::Forward>(m_encryptionKeys.data(), m_rounds, in, out);
        // Without a key there are 0 columns, which also leads here, and DefEncryptBlock then does
        // nothing.
        default: return DefEncryptBlock(in, out);
    }
}

void CRijndael::DecryptBlock(const char* in, char* out) const {
    switch (columns()) {
        case 6: return runRounds<6, Direction::Inverse>(m_decryptionKeys.data(), m_rounds, in, out);
        case 8: return runRounds<8, Direction::Inverse>(m_decryptionKeys.data(), m_rounds, in, out);
        default: return DefDecryptBlock(in, out);
    }
}

void CRijndael::xorBlock(char* block, const char* mask) const {
    for (int i = 0; i < m_blockSize; ++i) block[i] ^= mask[i];
}

void CRijndael::Encrypt(const char* in, char* out, std::size_t n, int mode) {
    // `accepts` tests for a key before it divides by the block size, which is 0 until there is
    // one.
    if (!accepts(n)) return;
    for (const char* end = in + n; in != end; in += m_blockSize, out += m_blockSize) {
        if (mode != CBC && mode != CFB) {
            EncryptBlock(in, out);
            continue;
        }
        // CBC mixes the text into the chain before enciphering; CFB enciphers the chain alone and
        // uses the result as a mask over the text. In both, the output block becomes the next
        // chain.
        if (mode == CBC) xorBlock(m_chain.data(), in);
        EncryptBlock(m_chain.data(), out);
        if (mode == CFB) xorBlock(out, in);
        std::copy_n(out, m_blockSize, m_chain.begin());
    }
}

void CRijndael::Decrypt(const char* in, char* out, std::size_t n, int mode) {
    if (!accepts(n)) return;
    for (const char* end = in + n; in != end; in += m_blockSize, out += m_blockSize) {
        if (mode == CBC) {
            DecryptBlock(in, out);
            xorBlock(out, m_chain.data());
        } else if (mode == CFB) {
            // CFB needs the same mask in both directions, so deciphering also runs the cipher
            // forwards.
            EncryptBlock(m_chain.data(), out);
            xorBlock(out, in);
        } else {
            DecryptBlock(in, out);
            continue;
        }
        // The chain takes the enciphered block after `out` has been written, which is why the
        // buffers must be distinct.
        std::copy_n(in, m_blockSize, m_chain.begin());
    }
}
