/*
 * Encodes mono samples as an Ogg Vorbis stream in memory with libvorbis and libogg. Samples pass
 * through the analysis in chunks, the resulting packets gather in the Ogg stream, and the pages
 * are appended to one string. The constructor writes the headers, write may then be called
 * repeatedly, and finish closes the stream and gives the bytes away, so it must be the last call.
 */
#include "assetc/sound/Vorbis.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace assetc::sound {
namespace {

// On libvorbis's scale, which goes up to 1; the bit rate varies to hold this quality.
constexpr float kQuality = 0.5F;
constexpr size_t kChunk = 4096;
/// Usually random, so that streams can be chained; fixed here so that builds repeat.
constexpr int kStreamSerial = 1;

class Encoder {
public:
    // Each structure is set up from the one before it, so this order is fixed and the destructor
    // goes through it backwards.
    Encoder() {
        vorbis_info_init(&m_info);
        if (vorbis_encode_init_vbr(&m_info, 1, kSampleRate, kQuality) != 0)
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        vorbis_analysis_init(&m_state, &m_info);
        vorbis_block_init(&m_state, &m_block);
        ogg_stream_init(&m_stream, kStreamSerial);
        writeHeaders();
    }

    // The C structures own memory and point to one another, so a copy would free the same memory
    // twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        ogg_stream_clear(&m_stream);
        vorbis_block_clear(&m_block);
        vorbis_dsp_clear(&m_state);
        vorbis_info_clear(&m_info);
    }

    // The samples must not be empty, because a count of zero would end the stream. The encoder is
    // mono, so only channel 0 is filled.
    void write(std::span<const float> samples) {
        const int count = static_cast<int>(samples.size());
        std::ranges::copy(samples, vorbis_analysis_buffer(&m_state, count)[0]);
        encode(count);
    }

    std::string finish() {
        encode(0);
        flushPages();
        return std::move(m_bytes);
    }

private:
    void writeHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&m_stream, &header);
        vorbis_comment_clear(&comment);
        // Forces the headers out on pages of their own, as Vorbis requires the audio to begin on a
        // fresh page.
        flushPages();
    }

    /// A count of zero marks the end of the stream.
    void encode(int count) {
        vorbis_analysis_wrote(&m_state, count);
        while (vorbis_analysis_blockout(&m_state, &m_block) == 1) {
            // No packet is taken here, because the bitrate manager hands the packets out below.
            vorbis_analysis(&m_block, nullptr);
            vorbis_bitrate_addblock(&m_block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&m_state, &packet) == 1) ogg_stream_packetin(&m_stream, &packet);
        }
    }

    void flushPages() {
        ogg_page page;
        while (ogg_stream_flush(&m_stream, &page) != 0) {
            m_bytes.append(page.header, page.header + page.header_len);
            m_bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info m_info{};
    vorbis_dsp_state m_state{};
    vorbis_block m_block{};
    ogg_stream_state m_stream{};
    std::string m_bytes;
};

}  // namespace

std::string encodeVorbis(const Samples& samples) {
    Encoder encoder;
    // The last chunk may be shorter, but the loop condition keeps it from being empty.
    for (size_t at = 0; at < samples.size(); at += kChunk)
        encoder.write(std::span(samples).subspan(at, std::min(kChunk, samples.size() - at)));
    return encoder.finish();
}

}  // namespace assetc::sound
