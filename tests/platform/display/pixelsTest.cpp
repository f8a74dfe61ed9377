#include "platform/display/pixels.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace vantoro {
namespace {

// A picture whose header is sound and whose body is not decodes to nothing, on the game's thread as
// on any other, and the failure leaves nothing behind on a thread of ours.
TEST(Pixels, APictureBrokenInsideDecodesToNothingOnAnyThread) {
  const std::string sound = Pixels::transparent(16, 16).encode(Pixels::Format::png).value_or("");
  ASSERT_FALSE(Pixels::decode(sound).empty());
  // The header and the chunks' lengths stand; what they hold after the header is scrambled.
  constexpr std::size_t pastHeader = 41;
  constexpr std::size_t endChunk = 12;
  ASSERT_GT(sound.size(), pastHeader + endChunk);
  std::string broken = sound;
  for (std::size_t i = pastHeader; i < broken.size() - endChunk; ++i) {
    broken[i] = static_cast<char>(0xa5 ^ i);
  }

  EXPECT_TRUE(Pixels::decode(broken).empty());
  bool isEmpty = false;
  std::thread([&] { isEmpty = Pixels::decode(broken).empty(); }).join();
  EXPECT_TRUE(isEmpty);
}

}  // namespace
}  // namespace vantoro
