/*
 * Packs bytes into a gzip stream and back with zlib, and wraps text as Base64 over a length field
 * and such a stream. CompressText and DecompressText add and check the frame around Compress and
 * Decompress. The stored length is checked for plausibility before inflating, then serves as the
 * output limit, and is finally compared with the size produced. Decoding failures come back as
 * results with a message, while Compress returns an empty vector when zlib cannot start.
 */
#include "engine/formats/GzipCodec.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

#include "engine/formats/Base64.h"

namespace engine {

namespace {

constexpr int kGzipWindowBits = 15 + 16;  // zlib's switch for gzip framing
// Deflate cannot expand data by more than about 1032:1, so a stored length beyond that ratio
// is a lie, and reserving memory for it would let a tiny file claim a huge buffer.
constexpr std::size_t kMaxDeflateRatio = 1032;

}  // namespace

std::vector<std::uint8_t> GzipCodec::Compress(std::span<const std::uint8_t> bytes) {
    z_stream zs{};
    std::vector<std::uint8_t> out;
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return out;
    }
    // Sized so that one deflate call should normally be enough; the loop below still copes if it
    // is not.
    out.resize(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 32);
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        // With Z_FINISH, Z_OK means that zlib wants more output room. Growing may move the vector,
        // so next_out is set again, just past the bytes already written.
        if (zs.avail_out == 0) {
            const std::size_t used = out.size();
            out.resize(used * 2);
            zs.next_out = out.data() + used;
            zs.avail_out = static_cast<uInt>(out.size() - used);
        }
        rc = deflate(&zs, Z_FINISH);
    }
    // Cuts off the unused tail, leaving just the bytes zlib wrote.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

DecodeResult<std::vector<std::uint8_t>> GzipCodec::Decompress(std::span<const std::uint8_t> gzip,
                                                             std::size_t maxSize) {
    using Result = DecodeResult<std::vector<std::uint8_t>>;
    // zlib counts input in a uInt, so a larger size would be cut short by the cast below.
    if (gzip.size() > std::numeric_limits<uInt>::max()) return Result::Failure("gzip: input too large");
    z_stream zs{};
    if (inflateInit2(&zs, kGzipWindowBits) != Z_OK) return Result::Failure("gzip: cannot start inflating");
    std::vector<std::uint8_t> out;
    // Starts from a guess of four times the input, at least 256 bytes and never above maxSize: 100
    // bytes of gzip get 400, 10 bytes get 256. A maxSize of 0 leaves the buffer empty and goes
    // straight to the probe below.
    out.resize(std::min<std::size_t>(maxSize, std::max<std::size_t>(gzip.size() * 4, 256)));
    zs.next_in = const_cast<Bytef*>(gzip.data());
    zs.avail_in = static_cast<uInt>(gzip.size());
    int rc = Z_OK;
    std::string error;
    while (true) {
        // The buffer is full but the stream has not ended yet: either grow it or, at the limit,
        // find out whether more output follows.
        if (zs.total_out == out.size()) {
            if (out.size() >= maxSize) {
                // One more byte tells a stream that ends exactly at the limit from a longer one.
                std::uint8_t probe;
                zs.next_out = &probe;
                zs.avail_out = 1;
                rc = inflate(&zs, Z_NO_FLUSH);
                // The end came without filling the probe byte, so the data fits exactly.
                if (rc == Z_STREAM_END && zs.avail_out == 1) break;
                if (rc == Z_OK || rc == Z_STREAM_END || rc == Z_BUF_ERROR) {
                    error = "gzip: inflated data is longer than " + std::to_string(maxSize) + " bytes";
                } else {
                    error = std::string("gzip: ") + (zs.msg ? zs.msg : "corrupt stream");
                }
                break;
            }
            out.resize(std::min(maxSize, out.size() * 2));
        }
        // Recomputed on each round, because a resize may have moved the buffer.
        zs.next_out = out.data() + zs.total_out;
        zs.avail_out = static_cast<uInt>(out.size() - zs.total_out);
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc == Z_STREAM_END) break;
        // No progress and no input left means the stream stopped before its end. With input still
        // left, Z_BUF_ERROR is not fatal and the loop goes on.
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) {
            error = "gzip: stream is truncated";
            break;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            error = std::string("gzip: ") + (zs.msg ? zs.msg : "corrupt stream");
            break;
        }
    }
    // The counters are copied out before inflateEnd so that the stream is closed once, ahead of
    // all the returns below.
    const std::size_t produced = zs.total_out;
    const std::size_t leftover = zs.avail_in;
    inflateEnd(&zs);
    if (!error.empty()) return Result::Failure(error);
    // A second gzip member appended to the first also counts as leftover and is refused.
    if (leftover != 0) return Result::Failure("gzip: " + std::to_string(leftover) + " bytes after the end of the stream");
    out.resize(produced);
    return out;
}

std::string GzipCodec::CompressText(std::string_view text) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
    const std::vector<std::uint8_t> gz = Compress(std::span(data, text.size()));
    std::vector<std::uint8_t> framed;
    framed.reserve(gz.size() + 4);
    const auto n = static_cast<std::uint32_t>(text.size());
    // The length is in bytes, not characters, lowest byte first: 300 is stored as 2C 01 00 00.
    for (int i = 0; i < 4; ++i) framed.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
    framed.insert(framed.end(), gz.begin(), gz.end());
    return Base64::Encode(framed);
}

DecodeResult<std::string> GzipCodec::DecompressText(std::string_view base64) {
    using Result = DecodeResult<std::string>;
    auto bytes = Base64::Decode(base64);
    if (!bytes) return Result::Failure("compressed text: " + bytes.error());
    const auto& b = *bytes;
    if (b.size() < 4) return Result::Failure("compressed text: shorter than its length field");
    // The top byte is widened to unsigned first, because shifting it as an int could run into the
    // sign bit. Bytes 05 00 00 00 give 5; a top byte of 80 or more (hex) gives a negative number,
    // refused next.
    const std::int32_t stored = static_cast<std::int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) |
                                                          (static_cast<std::uint32_t>(b[3]) << 24));
    if (stored < 0) return Result::Failure("compressed text: negative length " + std::to_string(stored));
    const auto length = static_cast<std::size_t>(stored);
    const std::size_t payload = b.size() - 4;
    // The 64 bytes of slack are for tiny payloads: 10 bytes may claim up to 10 * 1032 + 64 =
    // 10384.
    if (length > kMaxInflatedSize || length > payload * kMaxDeflateRatio + 64) {
        return Result::Failure("compressed text: stored length " + std::to_string(length) +
                               " is impossible for " + std::to_string(payload) + " bytes of gzip");
    }
    // Passing the stored length as the limit makes a longer stream fail inside Decompress; a
    // shorter one is caught by the comparison below.
    auto inflated = Decompress(std::span(b).subspan(4), length);
    if (!inflated) return Result::Failure("compressed text: " + inflated.error());
    if (inflated->size() != length) {
        return Result::Failure("compressed text: inflated to " + std::to_string(inflated->size()) +
                               " bytes but its length says " + std::to_string(length));
    }
    return std::string(inflated->begin(), inflated->end());
}

}  // namespace engine
