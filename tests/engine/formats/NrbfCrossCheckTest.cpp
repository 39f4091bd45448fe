// The binary record codecs against the reference serialiser (BinaryFormatter under Mono):
// one compile and one run of tests/fixtures/nrbf/NrbfCrossCheck.cs per test run, all cases
// batched. Skipped, saying why, where mcs or mono is missing.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>

#include "engine/formats/FloatText.h"
#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfWriter.h"
#include "tests/engine/formats/NrbfTestRecords.h"

namespace {

namespace fs = std::filesystem;
using namespace nrbftest;

// A file that is missing or cannot be opened gives an empty vector rather than an error, and
// CheckCase relies on that to report that the reference wrote no stream.
std::vector<std::uint8_t> ReadFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Copies the value's object representation into a zeroed 64-bit integer, so a float fills four
// bytes and leaves the others zero. Comparing bits instead of values keeps 0.0 apart from -0.0 and
// lets a NaN serve as part of a map key.
template <class T>
std::uint64_t Bits(T v) {
    std::uint64_t b = 0;
    std::memcpy(&b, &v, sizeof v);
    return b;
}

// Pads with zeros to a fixed width in lower case. The result is part of the lookup key in
// MonoRun::floats, so the width has to be the same where floats.in is written and where
// CheckFloats looks the value up.
std::string Hex(std::uint64_t v, int digits) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%0*llx", digits, static_cast<unsigned long long>(v));
    return buf;
}

// Built twice in a run, once by Mono to write floats.in and once by the test to look the answers
// up. The generator therefore has a fixed seed: different values on the second call would have no
// entry in the map.
std::vector<double> DoubleTable() {
    std::vector<double> v = {0.0, -0.0, 1, -1, 0.1, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 1e14, 1e15, 1e16, 1e17,
                             123456789012345678.0, 1e20, 1e21, 1e-4, 1e-5, 1.5e-5, 0.000123, 5e-324, 2.2250738585072014e-308,
                             1.7976931348623157e308, 2.5, -2.5, 100, 9007199254740993.0, 4.35, 0.3, 123456789012345.6,
                             1234567890123456.7, 1e100, 1.25e-100, 299792458, 3.14159265358979, NAN, INFINITY, -INFINITY};
    std::mt19937_64 rng(12345);
    // Random bit patterns spread over the whole exponent range, which random decimal values would
    // not do. Patterns that come out as infinity or NaN are dropped, since the fixed list already
    // holds those.
    for (int i = 0; i < 200; ++i) {
        double d;
        std::uint64_t bits = rng();
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) v.push_back(d);
    }
    // Thousandths from -1000 to 999.999, the size and precision of ordinary hand-written values.
    for (int i = 0; i < 100; ++i) v.push_back(static_cast<double>(rng() % 2000000) / 1000.0 - 1000.0);
    // Multiples of 1/64 just above 1e12. They are exact in a double but have up to six decimals,
    // so together with the 13 leading digits they can need more digits than a 15-digit format
    // keeps.
    for (int i = 0; i < 100; ++i) v.push_back(static_cast<double>(rng() % (1ULL << 40)) / 64.0 + 1e12);
    return v;
}

// The float counterpart of DoubleTable, with the same need to give identical values on each call.
std::vector<float> FloatTable() {
    std::vector<float> v = {0.0f, -0.0f, 1, 0.1f, 1.0f / 3, 16777216.0f, 16777218.0f, 1e7f, 1e8f, 1e10f, 3.4028235e38f, 1e-5f,
                            1.5e-5f, 1.4e-45f, 1.17549435e-38f, 2.5f, 0.3f, 1.1f, 100, 123456.7f, 1234567.8f, 7.0f / 3,
                            0.7f, 1e-4f, 12345678.0f, 0.02f, 1.0f / 60, NAN, INFINITY, -INFINITY};
    std::mt19937 rng(6789);
    for (int i = 0; i < 200; ++i) {
        float f;
        std::uint32_t bits = rng();
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) v.push_back(f);
    }
    for (int i = 0; i < 100; ++i) v.push_back(static_cast<float>(rng() % 200000) / 100.0f - 1000.0f);
    // Short binary fractions end in a 5 just past the last digit written: rounding ties.
    for (int i = 0; i < 100; ++i) v.push_back(static_cast<float>(rng() % 4000000) / 32.0f + 10000.0f);
    return v;
}

// What the reference program produced in the one run.
struct MonoRun {
    // Not empty when the tools are missing, which skips the tests; failure makes them fail
    // instead. REQUIRE_MONO looks at this one first.
    std::string skipReason;
    std::string failure;  // set when the program could not be built or run
    fs::path dir;
    std::string library;
    std::map<std::string, std::string> reads;  // case -> "OK" or "FAIL ..."
    // "f <bits>" / "d <bits>" -> (reference text, bits the reference read from our text)
    std::map<std::string, std::pair<std::string, std::string>> floats;

    // For the static object in Mono this runs at program exit, so the streams in the folder stay
    // readable for all tests. The error_code overload keeps a failed removal from throwing out of
    // a destructor.
    ~MonoRun() {
        if (!dir.empty()) {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    }
};

// Asks the shell to resolve the name and looks only at the exit status. The name goes into the
// command unquoted, so it must be a plain word.
bool HaveTool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The lambda runs once, when the static is first initialised, and later calls return the same
// result. The steps depend on each other: the streams and floats.in must be on disk before the
// program runs, and its output is parsed after it has ended.
const MonoRun& Mono() {
    static MonoRun run = [] {
        MonoRun r;
        if (!HaveTool("mcs") || !HaveTool("mono")) {
            r.skipReason = "Mono (mcs and mono) is not installed, so the reference serialiser cannot be run";
            return r;
        }
        // mkdtemp needs the six trailing X characters and a writable buffer. It replaces them in
        // place, so tmpl holds the real folder name afterwards.
        std::string tmpl = (fs::temp_directory_path() / "qv-nrbf-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) {
            r.failure = "cannot create a temporary folder";
            return r;
        }
        // Set only once the folder exists, because the destructor removes whatever path is stored
        // here.
        r.dir = tmpl;
        for (auto& [name, record] : RecordCases()) {
            engine::NrbfWriter w;
            // Each case name is the stem of a pair of files: ours ends in .cpp.bin, and CheckCase
            // reads the reference's from .net.bin.
            WriteFile(r.dir / (name + ".cpp.bin"), w.WritePadded(record));
        }
        engine::NrbfWriter w;
        WriteFile(r.dir / "listRoot.cpp.bin", w.WritePadded(ListRootCase()));
        {
            // The inner scope closes the stream, which flushes floats.in before the program is
            // started.
            std::ofstream f(r.dir / "floats.in");
            for (double d : DoubleTable()) f << "d " << Hex(Bits(d), 16) << " " << engine::FloatText::Format(d) << "\n";
            for (float x : FloatTable()) f << "f " << Hex(Bits(x), 8) << " " << engine::FloatText::Format(x) << "\n";
        }
        const std::string exe = (r.dir / "Quelvane.exe").string();
        const std::string source = std::string(QV_FIXTURES_DIR) + "/nrbf/NrbfCrossCheck.cs";
        const std::string compile = "mcs -nologo -out:'" + exe + "' '" + source + "' > '" + (r.dir / "mcs.log").string() + "' 2>&1";
        if (std::system(compile.c_str()) != 0) {
            std::ifstream log(r.dir / "mcs.log");
            r.failure = "mcs failed: " + std::string(std::istreambuf_iterator<char>(log), {});
            return r;
        }
        const std::string runCmd = "mono '" + exe + "' '" + r.dir.string() + "' > '" + (r.dir / "out.txt").string() + "' 2>&1";
        // The exit status is kept and judged only after the output has been read, so the failure
        // message can quote everything the program printed.
        const int rc = std::system(runCmd.c_str());
        std::ifstream out(r.dir / "out.txt");
        std::string line;
        std::string all;
        while (std::getline(out, line)) {
            all += line + "\n";
            std::istringstream ls(line);
            std::string tag;
            ls >> tag;
            if (tag == "LIBRARY") {
                // Drops "LIBRARY" and one space, eight characters, and keeps the rest whole, where
                // >> would stop at the first space in the name.
                r.library = line.substr(8);
            } else if (tag == "READ") {
                std::string name, rest;
                ls >> name;
                std::getline(ls, rest);
                // getline leaves the space that follows the name: "READ nested OK" gives " OK",
                // and dropping one character leaves "OK". An empty rest is kept as it is, since
                // substr(1) would throw on it.
                r.reads[name] = rest.empty() ? rest : rest.substr(1);
            } else if (tag == "FLOAT") {
                std::string kind, bits, text, back;
                ls >> kind >> bits >> text >> back;
                // The key is put together just as CheckFloats does it, for example "f 3f800000"
                // for 1.0f.
                r.floats[kind + " " + bits] = {text, back};
            }
        }
        if (rc != 0) r.failure = "mono failed: " + all;
        return r;
    }();
    return run;
}

// A macro rather than a function because GTEST_SKIP and ASSERT_EQ return from the function they
// stand in, which has to be the test itself. It also declares the variable mono that the test body
// goes on to use.
#define REQUIRE_MONO()                                       \
    const MonoRun& mono = Mono();                            \
    if (!mono.skipReason.empty()) GTEST_SKIP() << mono.skipReason; \
    ASSERT_EQ(mono.failure, "")

// Compares both directions for one case: our bytes with the reference's, our reader on its bytes,
// and its report on ours. A failed ASSERT leaves only this function, so the caller's loop goes on
// to the next case.
template <class T>
void CheckCase(const MonoRun& mono, const std::string& name, const T& expected) {
    SCOPED_TRACE("case " + name);
    const std::vector<std::uint8_t> reference = ReadFile(mono.dir / (name + ".net.bin"));
    ASSERT_FALSE(reference.empty()) << "the reference wrote no stream";
    engine::NrbfWriter writer;
    const std::vector<std::uint8_t> ours = writer.WritePadded(expected);
    EXPECT_EQ(ours.size(), reference.size()) << "padded buffer size";
    if (ours != reference) {
        // If one buffer is a prefix of the other, the offset reported is the length of the shorter
        // one.
        std::size_t i = 0;
        while (i < ours.size() && i < reference.size() && ours[i] == reference[i]) ++i;
        ADD_FAILURE() << "bytes differ from the reference at offset " << i;
    }
    // Our reader on the reference's bytes gives the same values: it writes back identically.
    engine::NrbfReader reader;
    auto read = reader.Read<T>(reference);
    ASSERT_TRUE(read) << read.error();
    // Comparing the rewritten streams avoids needing equality operators on records that hold
    // pointers. Each side gets its own writer, and padding is left out because it adds nothing
    // here.
    engine::NrbfWriter again, plain;
    EXPECT_TRUE(again.Write(*read) == plain.Write(expected)) << "values read from the reference differ";
    // And the reference read ours to the same values.
    auto it = mono.reads.find(name);
    ASSERT_NE(it, mono.reads.end()) << "the reference did not report reading our stream";
    EXPECT_EQ(it->second, "OK");
}

TEST(NrbfCrossCheck, LibraryConstantMatchesTheReferenceAssembly) {
    REQUIRE_MONO();
    EXPECT_EQ(mono.library, engine::kNrbfLibraryName);
}

TEST(NrbfCrossCheck, EveryCaseMatchesTheReferenceBothWays) {
    REQUIRE_MONO();
    for (auto& [name, record] : RecordCases()) CheckCase(mono, name, record);
    CheckCase(mono, "listRoot", ListRootCase());
}

// Looks up each value by kind and bits, compares the two texts, then parses each side's text on
// the other side. NaN stops after the text comparison, since its text does not carry the payload
// bits.
template <class T>
void CheckFloats(const MonoRun& mono, const std::vector<T>& values, const char* kind, int hexDigits) {
    for (T v : values) {
        const std::string key = std::string(kind) + " " + Hex(Bits(v), hexDigits);
        SCOPED_TRACE(key);
        auto it = mono.floats.find(key);
        ASSERT_NE(it, mono.floats.end());
        const std::string ours = engine::FloatText::Format(v);
        EXPECT_EQ(ours, it->second.first);
        // Each side reads the other's text back to the same value.
        if (std::isnan(v)) continue;
        // (Negative zero is written "0", so it reads back as zero.)
        EXPECT_EQ(it->second.second, Hex(Bits(v == 0 ? T(0) : v), hexDigits)) << "reference read of " << ours;
        // The parsers are separate functions for float and double, so the choice is made at
        // compile time from T.
        if constexpr (std::is_same_v<T, float>) {
            auto back = engine::FloatText::ParseFloat(it->second.first);
            ASSERT_TRUE(back) << back.error();
            // v == 0 is also true for -0.0, so both zeros are expected to come back with all bits
            // clear.
            EXPECT_EQ(Bits(*back), Bits(v == 0 ? T(0) : v));
        } else {
            auto back = engine::FloatText::ParseDouble(it->second.first);
            ASSERT_TRUE(back) << back.error();
            EXPECT_EQ(Bits(*back), Bits(v == 0 ? T(0) : v));
        }
    }
}

TEST(NrbfCrossCheck, FloatTextMatchesTheReferenceRuntime) {
    REQUIRE_MONO();
    // The kind letter and digit count must be the ones Mono used when it wrote floats.in: 16
    // digits for a double, 8 for a float.
    CheckFloats(mono, DoubleTable(), "d", 16);
    CheckFloats(mono, FloatTable(), "f", 8);
}

}  // namespace
