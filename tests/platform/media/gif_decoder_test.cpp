/*
 * Decodes small GIFs, most of them built by makeGif from coloured frames, and compares chosen
 * pixels of each composed frame with colours worked out from the frame offsets. This covers
 * transparency, clipping, disposal, interlacing, timing and damaged input. The same decoder is
 * then run through MediaWorker, whose jobs are polled until done before their result is read. The
 * last test covers the worker itself: queued jobs are cancelled on destruction, the running one
 * completes, and exceptions become errors.
 */
#include "platform/media/gif_decoder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "image_magick.h"
#include "platform/media/media_worker.h"

using namespace platform;
using namespace media_test;

namespace {

constexpr Rgba32 kRed{255, 0, 0, 255};
constexpr Rgba32 kGreen{0, 255, 0, 255};
constexpr Rgba32 kBlue{0, 0, 255, 255};
constexpr Rgba32 kYellow{255, 255, 0, 255};
// Colours are compared in all four channels, so a cleared pixel must be transparent black, not
// merely have zero alpha.
constexpr Rgba32 kClear{0, 0, 0, 0};

// Coordinates are canvas coordinates with row 0 at the top, not relative to the frame's offset.
// at() throws if the frame does not exist.
Rgba32 pixel(const GifAnimation& gif, size_t frame, int x, int y) {
  return gif.frames.at(frame).texture->getPixel(x, y);
}

// A failure is recorded here but does not stop the caller, so tests assert ok() again before they
// touch value().
MediaResult<GifAnimation> decodeOk(const std::vector<uint8_t>& bytes) {
  auto gif = GifDecoder::decode(bytes);
  EXPECT_TRUE(gif.ok()) << gif.error();
  return gif;
}

// 3x2: blue, transparent, green / green, yellow, blue. Its colours are not in the first frame,
// so the file carries a local colour table for it.
RgbaImage smallFrame() {
  RgbaImage image = solid(3, 2, kGreen);
  put(image, 0, 0, kBlue);
  put(image, 1, 0, kClear);
  put(image, 1, 1, kYellow);
  put(image, 2, 1, kBlue);
  return image;
}

}  // namespace

TEST(GifDecoder, OffsetFrameWithTransparencyShowsTheFrameBelow) {
  REQUIRE_CONVERT();
  TempDir dir;
  // The last frame reaches past the canvas's right and bottom edges.
  const auto bytes = makeGif(dir, 8, 7, {{solid(8, 7, kRed)}, {smallFrame(), 5, 3}, {solid(4, 4, kGreen), 6, 5}});
  ASSERT_FALSE(bytes.empty());
  auto result = decodeOk(bytes);
  ASSERT_TRUE(result.ok());
  const GifAnimation& gif = result.value();
  EXPECT_EQ(gif.width, 8);
  EXPECT_EQ(gif.height, 7);
  ASSERT_EQ(gif.frames.size(), 3u);
  // Every decoded frame is a full canvas with earlier frames already composed in, even though the
  // second source image is only 3x2.
  for (const GifFrame& frame : gif.frames) {
    EXPECT_EQ(frame.texture->width(), 8);
    EXPECT_EQ(frame.texture->height(), 7);
    EXPECT_EQ(frame.texture->filterMode(), FilterMode::Point);
    EXPECT_EQ(frame.texture->wrapMode(), TextureWrapMode::Clamp);
  }
  EXPECT_EQ(pixel(gif, 0, 6, 3), kRed);
  EXPECT_EQ(pixel(gif, 1, 5, 3), kBlue);
  // Canvas (6, 3) minus the offset (5, 3) is (1, 0), the clear pixel of smallFrame.
  EXPECT_EQ(pixel(gif, 1, 6, 3), kRed);  // transparent index: the red below stays
  EXPECT_EQ(pixel(gif, 1, 7, 3), kGreen);
  EXPECT_EQ(pixel(gif, 1, 6, 4), kYellow);
  EXPECT_EQ(pixel(gif, 1, 4, 3), kRed);    // just left of the frame
  EXPECT_EQ(pixel(gif, 1, 5, 5), kRed);    // just below it
  // The 4x4 frame at (6, 5) would span x 6-9 and y 5-8; only x 6-7 and y 5-6 lie on the 8x7
  // canvas.
  EXPECT_EQ(pixel(gif, 2, 7, 6), kGreen);  // clipped to the canvas
  EXPECT_EQ(pixel(gif, 2, 6, 5), kGreen);
  EXPECT_EQ(pixel(gif, 2, 5, 6), kRed);
  // Local pixel (2, 1) of the second frame, just above the third: it must carry over.
  EXPECT_EQ(pixel(gif, 2, 7, 4), kBlue);
}

TEST(GifDecoder, EachDisposalMethodLeavesTheRightCanvasForTheNextFrame) {
  REQUIRE_CONVERT();
  struct Case {
    const char* dispose;  // of the middle frame
    Rgba32 underneath;    // what the last frame shows where the middle frame was
  };
  const Case cases[] = {
      {"Undefined", kBlue},    // 0: left in place
      {"None", kBlue},         // 1: left in place
      {"Background", kClear},  // 2: its area cleared to transparent
      {"Previous", kRed},      // 3: canvas restored to what was there before it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dispose);
    TempDir dir;
    const auto bytes =
        makeGif(dir, 8, 8, {{solid(8, 8, kRed)}, {solid(3, 2, kBlue), 5, 3, c.dispose}, {solid(1, 1, kGreen), 0, 0}});
    ASSERT_FALSE(bytes.empty());
    auto result = decodeOk(bytes);
    ASSERT_TRUE(result.ok());
    const GifAnimation& gif = result.value();
    ASSERT_EQ(gif.frames.size(), 3u);
    EXPECT_EQ(pixel(gif, 1, 6, 4), kBlue);  // disposal acts only after the frame was shown
    // The middle frame covers x 5-7 and y 3-4. These two points lie inside it and outside the last
    // frame, so they show what disposal left; (4, 3) lies just outside and must stay red in all
    // cases.
    EXPECT_EQ(pixel(gif, 2, 6, 4), c.underneath);
    EXPECT_EQ(pixel(gif, 2, 7, 3), c.underneath);
    EXPECT_EQ(pixel(gif, 2, 4, 3), kRed);
    EXPECT_EQ(pixel(gif, 2, 0, 0), kGreen);
  }
}

TEST(GifDecoder, FirstFrameDisposedToBackgroundLeavesATransparentCanvas) {
  REQUIRE_CONVERT();
  TempDir dir;
  const auto bytes = makeGif(dir, 6, 5, {{solid(6, 5, kRed), 0, 0, "Background"}, {solid(2, 2, kBlue), 1, 1}});
  auto result = decodeOk(bytes);
  ASSERT_TRUE(result.ok());
  // The second frame covers only x 1-2 and y 1-2, so both corners show what clearing the first
  // frame left behind.
  EXPECT_EQ(pixel(result.value(), 1, 0, 0), kClear);
  EXPECT_EQ(pixel(result.value(), 1, 2, 2), kBlue);
  EXPECT_EQ(pixel(result.value(), 1, 5, 4), kClear);
}

TEST(GifDecoder, InterlacedFileGivesTheSamePixels) {
  REQUIRE_CONVERT();
  // 13 rows of different colours: a wrong row order in any of the four passes shows.
  RgbaImage stripes = solid(4, 13, kClear);
  // The factor 19 keeps every row distinct and within a byte: the last row has 12 * 19 = 228 and
  // 255 - 228 = 27.
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 4; ++x) put(stripes, x, y, {uint8_t(y * 19), uint8_t(255 - y * 19), 0, 255});
  TempDir dir;
  const auto plain = makeGif(dir, 4, 13, {{stripes}, {smallFrame(), 1, 9}});
  const auto interlaced = makeGif(dir, 4, 13, {{stripes}, {smallFrame(), 1, 9}}, {"-interlace", "GIF"});
  // If both files were identical, interlacing would not have taken effect and the comparison below
  // would prove nothing.
  ASSERT_NE(plain, interlaced);
  auto a = decodeOk(plain);
  auto b = decodeOk(interlaced);
  ASSERT_TRUE(a.ok() && b.ok());
  ASSERT_EQ(a.value().frames.size(), b.value().frames.size());
  for (size_t f = 0; f < a.value().frames.size(); ++f) {
    const auto& pa = a.value().frames[f].texture->pixels();
    const auto& pb = b.value().frames[f].texture->pixels();
    // This form of std::equal takes the length from the first range alone; both canvases are 4x13.
    EXPECT_TRUE(std::equal(pa.begin(), pa.end(), pb.begin())) << "frame " << f;
  }
  // Ties the comparison to a known colour, since both decodes could be wrong in the same way.
  EXPECT_EQ(pixel(a.value(), 0, 0, 12), (Rgba32{228, 27, 0, 255}));
}

TEST(GifDecoder, LoopCountAndDelays) {
  REQUIRE_CONVERT();
  struct Case {
    std::vector<std::string> args;
    int loopCount;
  };
  // convert's -loop is the number of plays: it stores n - 1 repeats, and no extension for 1.
  const Case cases[] = {{{}, 0}, {{"-loop", "0"}, 0}, {{"-loop", "1"}, 1}, {{"-loop", "4"}, 4}};
  // loopCount is expected in plays, not stored repeats: for 4 the file holds 3 and the decoder has
  // to add one, and a file without the extension means 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "default" : c.args.back());
    TempDir dir;
    const auto bytes = makeGif(dir, 2, 2,
                               {{solid(2, 2, kRed), 0, 0, "None", 7},
                                {solid(2, 2, kBlue), 0, 0, "None", 0},
                                {solid(2, 2, kGreen), 0, 0, "None", 1},
                                {solid(2, 2, kYellow), 0, 0, "None", 250}},
                               c.args);
    auto result = decodeOk(bytes);
    ASSERT_TRUE(result.ok());
    const GifAnimation& gif = result.value();
    EXPECT_EQ(gif.loopCount, c.loopCount);
    ASSERT_EQ(gif.frames.size(), 4u);
    // Delays are stored in centiseconds and reported in seconds: 7 becomes 0.07 and 250 becomes
    // 2.5.
    EXPECT_FLOAT_EQ(gif.frames[0].delay, 0.07f);
    EXPECT_FLOAT_EQ(gif.frames[1].delay, 0.1f);  // 0 and 1 centisecond play at 0.1 s
    EXPECT_FLOAT_EQ(gif.frames[2].delay, 0.1f);
    EXPECT_FLOAT_EQ(gif.frames[3].delay, 2.5f);
  }
}

TEST(GifDecoder, DamagedFilesGiveOnlyAnError) {
  REQUIRE_CONVERT();
  TempDir dir;
  const auto good = makeGif(dir, 8, 7, {{solid(8, 7, kRed)}, {smallFrame(), 5, 3}});
  ASSERT_FALSE(good.empty());
  auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + long(size)); };
  // A header that claims a 60000x60000 canvas and nothing else.
  std::vector<uint8_t> huge{'G', 'I', 'F', '8', '9', 'a', 0x60, 0xea, 0x60, 0xea, 0, 0, 0, 0x3b};
  const std::string text = "GIF89a but then nothing sensible";
  const std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};

  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // The cuts follow the GIF layout: 6 bytes of signature, then 7 of screen descriptor, making 13.
  // The text case starts with a valid signature, so it has to be rejected by what follows. Losing
  // just the trailer byte is an error too, although all the image data is there.
  const Case cases[] = {
      {"empty", {}},
      {"signature only", cut(6)},
      {"screen descriptor only", cut(13)},
      {"cut in the middle", cut(good.size() / 2)},
      {"missing the trailer", cut(good.size() - 1)},
      {"text", {text.begin(), text.end()}},
      {"a PNG", png},
      {"60000x60000 canvas", huge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto result = GifDecoder::decode(c.bytes);
    ASSERT_FALSE(result.ok());
    // rfind with position 0 can match only at the start, so this tests that the message begins
    // with GIF.
    EXPECT_EQ(result.error().rfind("GIF", 0), 0u) << result.error();
  }
  // The size bytes 0x60, 0xea are little-endian 0xea60 = 60000, or 3.6 billion pixels. Checking
  // the text shows that the size was refused, rather than the missing image data.
  auto hugeResult = GifDecoder::decode(huge);
  EXPECT_NE(hugeResult.error().find("too large"), std::string::npos) << hugeResult.error();

  GifDecodeOptions small;
  // The first frame uses up all 56 pixels, so the second, which the message counts from zero as
  // frame 1, exceeds the limit.
  small.maxTotalPixels = 8 * 7;  // room for one frame of two
  auto capped = GifDecoder::decode(good, small);
  ASSERT_FALSE(capped.ok());
  EXPECT_NE(capped.error().find("frame 1: animation too large"), std::string::npos) << capped.error();
}

namespace {

// Polls once per millisecond and gives up after 30 seconds, so a stuck job fails the test instead
// of hanging it. steady_clock keeps the deadline independent of system clock changes.
template <class T>
bool waitUntilDone(const MediaJob<T>& job) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!job.isDone()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace

TEST(GifDecoder, DecodesOnTheWorkerThread) {
  REQUIRE_CONVERT();
  TempDir dir;
  const auto bytes = makeGif(dir, 8, 7, {{solid(8, 7, kRed)}, {smallFrame(), 5, 3}});
  MediaWorker worker;
  auto job = GifDecoder::decodeAsync(worker, bytes);
  auto bad = GifDecoder::decodeAsync(worker, {bytes.begin(), bytes.begin() + 20});
  ASSERT_TRUE(waitUntilDone(job));
  ASSERT_TRUE(job.ok()) << job.error();
  EXPECT_EQ(job.value().frames.size(), 2u);
  // The transparent pixel again: red here shows that the asynchronous path composes frames as
  // well.
  EXPECT_EQ(job.value().frames[1].texture->getPixel(6, 3), kRed);
  ASSERT_TRUE(waitUntilDone(bad));
  EXPECT_FALSE(bad.ok());
  EXPECT_EQ(bad.error().rfind("GIF", 0), 0u);
}

TEST(MediaWorker, StoppingAnswersQueuedJobsAndFinishesTheRunningOne) {
  // Atomic because the test thread, the worker and the releaser thread share them.
  std::atomic<bool> started{false}, release{false};
  auto worker = std::make_unique<MediaWorker>();
  // Occupies the worker until release is set, which keeps the two jobs submitted next in the
  // queue.
  auto running = worker->submit<int>([&]() -> MediaResult<int> {
    started = true;
    while (!release) std::this_thread::yield();
    return 42;
  });
  auto queued = worker->submit<int>([]() -> MediaResult<int> { return 1; });
  // Must never run: its error is expected to be the cancellation, not "boom". The wait that
  // follows makes sure the first job is really running, since otherwise it could be cancelled too.
  auto throwing = worker->submit<int>([]() -> MediaResult<int> { throw std::runtime_error("boom"); });
  while (!started) std::this_thread::yield();

  // Release the running job only once the queued ones have been answered, which the worker
  // does while it is being destroyed.
  std::thread releaser([&] {
    while (!queued.isDone() || !throwing.isDone()) std::this_thread::yield();
    release = true;
  });
  // The running job must finish before destruction completes, but it waits for release, so another
  // thread has to set that. If the worker waited for the running job before answering the queued
  // ones, neither side could proceed.
  worker.reset();
  releaser.join();

  // Job handles stay readable after their worker is gone.
  ASSERT_TRUE(running.isDone());
  EXPECT_EQ(running.value(), 42);
  EXPECT_NE(queued.error().find("cancelled"), std::string::npos);
  EXPECT_NE(throwing.error().find("cancelled"), std::string::npos);

  MediaWorker another;
  // An exception thrown inside a job that does run arrives as that job's error, carrying the
  // what() text.
  auto failing = another.submit<int>([]() -> MediaResult<int> { throw std::runtime_error("boom"); });
  ASSERT_TRUE(waitUntilDone(failing));
  EXPECT_EQ(failing.error(), "boom");
}
