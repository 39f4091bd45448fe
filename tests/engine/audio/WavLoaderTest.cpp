// WAV images whose chunk headers claim more bytes than the file holds: refused with the
// chunk named, before the decoder is asked for any memory of that size.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tests/support/TestGame.h"
#include "tests/support/WavFile.h"

namespace engine {
namespace {

void PutU32(std::string& image, size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) image[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

std::string Chunk(const char* id, std::uint32_t declared, std::string_view body) {
    std::string out(id, 4);
    out.resize(8);
    PutU32(out, 4, declared);
    out += body;
    return out;
}

// 44 bytes of header and 5 bytes of samples, as the file that once made the decoder ask for
// 4 GB.
std::string SmallWav() {
    std::string image = qvtest::SilentWav(0.0f);
    image += std::string(5, '\0');
    PutU32(image, 4, static_cast<std::uint32_t>(image.size() - 8));
    PutU32(image, 40, 5);
    return image;
}

std::unique_ptr<AudioClip> Read(const std::string& image, std::string& error) {
    return ReadWavClip({reinterpret_cast<const std::uint8_t*>(image.data()), image.size()}, error);
}

// The decoder's allocations, watched and capped: the biggest request of a read is noted, and
// one past the cap fails as an exhausted machine would.
class DecoderMemory {
public:
    DecoderMemory() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        Original() = {malloc_, calloc_, realloc_, free_};
        Largest() = 0;
        SDL_SetMemoryFunctions(&Malloc, &Calloc, &Realloc, free_);
    }
    ~DecoderMemory() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
    static size_t largest() { return Largest(); }

private:
    static constexpr size_t kCap = 64u << 20;
    struct Functions {
        SDL_malloc_func malloc;
        SDL_calloc_func calloc;
        SDL_realloc_func realloc;
        SDL_free_func free;
    };
    static Functions& Original() {
        static Functions functions{};
        return functions;
    }
    static size_t& Largest() {
        static size_t largest = 0;
        return largest;
    }
    static bool Allowed(size_t bytes) {
        Largest() = std::max(Largest(), bytes);
        return bytes <= kCap;
    }
    static void* Malloc(size_t bytes) { return Allowed(bytes) ? Original().malloc(bytes) : nullptr; }
    static void* Calloc(size_t count, size_t size) {
        return Allowed(count * size) ? Original().calloc(count, size) : nullptr;
    }
    static void* Realloc(void* p, size_t bytes) {
        return Allowed(bytes) ? Original().realloc(p, bytes) : nullptr;
    }

    SDL_malloc_func malloc_ = nullptr;
    SDL_calloc_func calloc_ = nullptr;
    SDL_realloc_func realloc_ = nullptr;
    SDL_free_func free_ = nullptr;
};

TEST(WavChunks, SizesPastTheEndAreRefusedBeforeTheDecoderAllocates) {
    struct Case {
        const char* name;
        std::string image;
        const char* error;
    };
    std::string hugeData = SmallWav();
    PutU32(hugeData, 40, 0xFFFFFFF0u);
    std::string hugeFormat = SmallWav();
    PutU32(hugeFormat, 16, 0x7FFFFFFFu);
    std::string hugeRiff = SmallWav();
    PutU32(hugeRiff, 4, 0xFFFFFFFFu);
    const std::string small = SmallWav();
    // A chunk ahead of the format, and one after the samples, each claiming too much.
    const std::string hugeFirst =
        small.substr(0, 12) + Chunk("LIST", 0x40000000u, "abcd") + small.substr(12);
    const std::string hugeLast = small + '\0' + Chunk("LIST", 100, "abcd");
    const Case cases[] = {
        {"data", hugeData, "the 'data' chunk declares 4294967280 bytes but only 5 follow"},
        {"fmt", hugeFormat, "the 'fmt ' chunk declares 2147483647 bytes but only 29 follow"},
        {"riff", hugeRiff, "the 'RIFF' chunk declares 4294967295 bytes but only 41 follow"},
        {"first", hugeFirst, "the 'LIST' chunk declares 1073741824 bytes but only 41 follow"},
        {"last", hugeLast, "the 'LIST' chunk declares 100 bytes but only 4 follow"},
    };
    ASSERT_EQ(hugeData.size(), 49u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecoderMemory memory;
        std::string error;
        EXPECT_EQ(Read(c.image, error), nullptr);
        EXPECT_EQ(error, c.error);
        EXPECT_LT(DecoderMemory::largest(), 4096u);
    }
}

// Sizes that fit are read as before: an odd-sized chunk with its pad byte, a chunk after the
// samples, and a last chunk whose pad byte is missing.
TEST(WavChunks, ChunksThatFitAreRead) {
    const std::string small = SmallWav();
    const std::string withExtras = small.substr(0, 12) + Chunk("junk", 3, "abc") + '\0' +
                                   small.substr(12) + '\0' + Chunk("LIST", 3, "xyz");
    std::string padded = withExtras;
    PutU32(padded, 4, static_cast<std::uint32_t>(withExtras.size() - 8));
    for (const std::string& image : {small, padded}) {
        DecoderMemory memory;
        std::string error;
        auto clip = Read(image, error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->frequency, 8000);
        EXPECT_EQ(clip->samples, 2);  // 5 bytes of 16-bit mono: two whole samples
    }
}

TEST(WavChunks, ARefusedFileIsReportedByName) {
    qvtest::TempFolder folder;
    std::string image = SmallWav();
    PutU32(image, 40, 0xFFFFFFF0u);
    folder.Write("Huge.wav", image);
    LogCapture log;
    Log::SetStderr(false);
    const std::filesystem::path file = folder.path() / "Huge.wav";
    EXPECT_EQ(LoadWavClip(file), nullptr);
    Log::SetStderr(true);
    EXPECT_TRUE(log.Contains(LogType::Error, file.string() + ": not a readable WAV file (the "
                                                             "'data' chunk declares 4294967280 "
                                                             "bytes but only 5 follow)"));
}

}  // namespace
}  // namespace engine
