/*
 * Checks that dal::StreamInflater unpacks zlib and gzip data however the stream is cut, and that
 * it reports damage, missing data and a failing sink. Input is made on the spot with zlib, then
 * pushed through feed(), which hands the output to a sink callback. begin() has to succeed before
 * the first feed(). A stream counts as good only when the last result is RESULT_OK and finished()
 * is true, so the tests look at both.
 */
#include "dal/StreamInflater.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace {

// windowBits 15 gives a zlib header, 31 a gzip one.
std::string deflateBytes(const std::string& input, int windowBits) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // A single deflate() call with Z_FINISH returns Z_STREAM_END only if the whole output fits, so
    // the buffer starts at zlib's upper bound plus some spare room.
    std::string out(deflateBound(&stream, input.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    // Without this cut the unused zero bytes would follow the stream's end, and the inflater
    // reports trailing bytes as RESULT_CORRUPT.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string mixedBytes(size_t size) {
    std::string bytes(size, '\0');
    // Repeatable bytes without long runs: i = 1 gives 7919 >> 1 = 3959, stored as its low byte
    // 0x77.
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919u) >> (i % 5));
    return bytes;
}

struct Outcome {
    // Has to start as RESULT_OK, because the feeding loop runs only while the result has this
    // value.
    dal::StreamInflater::Result result = dal::StreamInflater::RESULT_OK;
    bool finished = false;
    std::string output;
};

// Feeds the stream in pieces of the given size through a small buffer.
Outcome inflatePieces(const std::string& stream, size_t piece, size_t bufferSize = 4096) {
    std::string buffer(bufferSize, '\0');
    dal::StreamInflater inflater(reinterpret_cast<unsigned char*>(buffer.data()), buffer.size());
    EXPECT_TRUE(inflater.begin());
    Outcome outcome;
    auto sink = [&](const unsigned char* data, size_t size) {
        outcome.output.append(reinterpret_cast<const char*>(data), size);
        return true;
    };
    // Stops at the first result other than RESULT_OK, so that result is the one returned. std::min
    // shortens the last piece when the stream is not a multiple of the piece size.
    for (size_t at = 0; at < stream.size() && outcome.result == dal::StreamInflater::RESULT_OK; at += piece)
        outcome.result = inflater.feed(reinterpret_cast<const unsigned char*>(stream.data()) + at,
                                       std::min(piece, stream.size() - at), sink);
    outcome.finished = inflater.finished();
    return outcome;
}

TEST(StreamInflaterTest, ZlibAndGzipStreamsInflateWholeWhateverThePieces) {
    const std::string source = mixedBytes(100000);
    const std::string runs(3 * 4096, 'a');  // output that fills the buffer exactly
    struct Case {
        const char* name;
        const std::string& input;
        int windowBits;
        size_t piece;
    };
    // A piece of 1 splits even the header across calls, while 1 << 20 exceeds the stream and
    // passes it in one call. The run of 12288 bytes fills the 4096-byte buffer three times with
    // nothing left over.
    const Case cases[] = {
        {"gzip, one byte at a time", source, 31, 1}, {"gzip, network-sized", source, 31, 1460},
        {"zlib, whole", source, 15, 1 << 20},        {"zlib, buffer-sized runs", runs, 15, 7},
        {"gzip, buffer-sized runs", runs, 31, 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome = inflatePieces(deflateBytes(c.input, c.windowBits), c.piece);
        EXPECT_EQ(outcome.result, dal::StreamInflater::RESULT_OK);
        EXPECT_TRUE(outcome.finished);
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both long strings.
        EXPECT_TRUE(outcome.output == c.input);
    }
}

TEST(StreamInflaterTest, BrokenStreamsAreRefusedOrLeftUnfinished) {
    const std::string good = deflateBytes(mixedBytes(20000), 31);
    std::string flipped = good;
    // The gzip header zlib writes here takes 10 bytes, so starting at 20 leaves it valid and the
    // damage is met only in the compressed data.
    for (size_t i = 20; i < flipped.size(); ++i) flipped[i] = static_cast<char>(~flipped[i]);
    struct Case {
        const char* name;
        std::string stream;
        dal::StreamInflater::Result result;
        bool finished;
    };
    // A cut stream still gives RESULT_OK and shows only in finished(), while trailing bytes leave
    // finished() true and show only in the result. Neither value is enough alone.
    const Case cases[] = {
        {"not compressed", "plain text, no header at all", dal::StreamInflater::RESULT_CORRUPT, false},
        {"flipped body", flipped, dal::StreamInflater::RESULT_CORRUPT, false},
        {"cut off", good.substr(0, good.size() / 2), dal::StreamInflater::RESULT_OK, false},
        {"bytes after the end", good + "tail", dal::StreamInflater::RESULT_CORRUPT, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome = inflatePieces(c.stream, 512);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.finished, c.finished);
    }
}

TEST(StreamInflaterTest, ASinkThatFailsStopsTheStream) {
    std::string buffer(4096, '\0');
    dal::StreamInflater inflater(reinterpret_cast<unsigned char*>(buffer.data()), buffer.size());
    ASSERT_TRUE(inflater.begin());
    std::string stream = deflateBytes(mixedBytes(50000), 15);
    int calls = 0;
    // The sink accepts the first call (1 < 2) and refuses the second (2 < 2 is false). With far
    // more output than the buffer holds, a count of exactly 2 shows that feed() does not call it
    // again after a refusal.
    auto result = inflater.feed(reinterpret_cast<const unsigned char*>(stream.data()), stream.size(),
                                [&](const unsigned char*, size_t) { return ++calls < 2; });
    EXPECT_EQ(result, dal::StreamInflater::RESULT_SINK_FAILED);
    EXPECT_EQ(calls, 2);
}

}  // namespace
