#pragma once
// Rijndael with a 256-bit block and a 256-bit key (Nb = 8, Nk = 8, 14 rounds). This is not AES,
// which fixes the block at 128 bits; the configuration files are written with the wide block.
// Table-driven; a block operation allocates nothing.
#include <array>
#include <cstdint>
#include <span>

namespace MxtAdSdk {

class Rijndael256 {
 public:
  static constexpr size_t kBlockSize = 32;
  static constexpr size_t kKeySize = 32;
  static constexpr int kRounds = 14;

  explicit Rijndael256(std::span<const uint8_t, kKeySize> key);
  ~Rijndael256();  // wipes the round keys

  void encryptBlock(const uint8_t* in, uint8_t* out) const;
  void decryptBlock(const uint8_t* in, uint8_t* out) const;

 private:
  static constexpr int kWords = 8 * (kRounds + 1);
  std::array<uint32_t, kWords> enc_;  // encryption round keys
  std::array<uint32_t, kWords> dec_;  // equivalent inverse cipher round keys, in use order
};

}  // namespace MxtAdSdk
