#pragma once
// Reads WAV files into audio clips (through SDL2's reader): the store's loader for ".wav".

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

class AudioClip;
class Object;

// The clip of a WAV image, or none with the reason in `error`.
std::unique_ptr<AudioClip> ReadWavClip(std::span<const std::uint8_t> bytes, std::string& error);
// Reads a file; a file that cannot be read or is no valid WAV is reported and gives none.
std::unique_ptr<Object> LoadWavClip(const std::filesystem::path& file);

}  // namespace engine
