// Takes typed values off the front of a fuzzer's input. Past the input's end
// every byte reads as zero, so each input decodes to exactly one case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quivendel::fuzz {

class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }

  // Four bytes, little end first.
  std::uint32_t Word() {
    std::uint32_t word = 0;
    for (int shift = 0; shift < 32; shift += 8) word |= std::uint32_t{Byte()} << shift;
    return word;
  }

  bool Flag() { return (Byte() & 1) != 0; }

  // A number in lo..hi (lo <= hi).
  std::int64_t InRange(std::int64_t lo, std::int64_t hi) {
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<std::int64_t>(Word() % span);
  }

  // A number below 2^k for a k of 0..maxBits picked by the input, so that
  // small numbers come up as often as large ones.
  std::uint32_t Scaled(int maxBits) {
    const int bits = Byte() % (maxBits + 1);
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    return static_cast<std::uint32_t>(Word() & mask);
  }

  // A length byte, then up to maxLength characters.
  std::string Text(std::size_t maxLength) {
    const std::size_t length = Byte() % (maxLength + 1);
    std::string text;
    for (std::size_t i = 0; i < length && next_ < size_; ++i) text.push_back(char(Byte()));
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

}  // namespace quivendel::fuzz
