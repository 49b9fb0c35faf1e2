/*
 * Reads a sound file whole, takes its length from a few header bytes, and decodes the samples only
 * when a device is open.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>
#include <boost/endian/conversion.hpp>
#include <fstream>
#include <optional>
#include <sstream>

namespace engine {

namespace {
using namespace std::string_view_literals;

/// The first page of the stream states the sample rate, and the last how many samples have gone by.
std::optional<float> VorbisLength(std::string_view file) {
    // Counted from the marker: 7 bytes of marker, 4 of version and 1 of channel count come before
    // the rate.
    constexpr std::size_t kRateOffset = 12;
    constexpr std::size_t kPositionOffset = 6;
    const auto identification = file.find("\1vorbis");
    // The sv suffix keeps the zero byte in the pattern; a plain C string would end before it.
    const auto lastPage = file.rfind("OggS\0"sv);
    if (identification == std::string_view::npos || lastPage == std::string_view::npos) return std::nullopt;
    // The 8 bytes cover the larger of the two reads, the 64-bit position.
    if (std::max(identification + kRateOffset, lastPage + kPositionOffset) + 8 > file.size()) return std::nullopt;

    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    const auto rate = boost::endian::load_little_u32(bytes + identification + kRateOffset);
    const auto position = boost::endian::load_little_s64(bytes + lastPage + kPositionOffset);
    if (rate == 0 || position < 0) return std::nullopt;
    // 441000 samples at 44100 per second make 10 seconds.
    return static_cast<float>(static_cast<double>(position) / rate);
}
}  // namespace

AudioClip::AudioClip(const std::filesystem::path& file) : name(file.stem().string()) {
    std::ostringstream content;
    // A file that cannot be opened leaves this empty, so the check below catches it too.
    content << std::ifstream(file, std::ios::binary).rdbuf();
    const auto measured = VorbisLength(content.view());
    if (!measured) throw std::runtime_error(fmt::format("{} is missing or is no Ogg Vorbis file", file.string()));
    length = *measured;
    if (AudioDevice::Current()) samples = AudioDevice::Decode(content.view());
}

}  // namespace engine
