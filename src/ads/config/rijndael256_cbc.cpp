/*
 * Chains 32-byte blocks so that each depends on the one before, and adds or checks the padding.
 * decrypt is decryptRaw followed by unpaddedLength, which callers with their own buffer can run
 * separately.
 */
#include "ads/config/rijndael256_cbc.h"

#include <cstring>

namespace MxtAdSdk {

namespace {
constexpr size_t kBlock = Rijndael256::kBlockSize;
}

std::vector<uint8_t> Rijndael256Cbc::encrypt(const Rijndael256& cipher, Iv iv, std::span<const uint8_t> plain) {
  // 40 bytes get 24 bytes of padding, each holding 24, and give 64 bytes of output.
  size_t pad = kBlock - plain.size() % kBlock;  // 1..32: a full block when already aligned
  std::vector<uint8_t> out(plain.size() + pad);
  std::memcpy(out.data(), plain.data(), plain.size());
  std::memset(out.data() + plain.size(), static_cast<int>(pad), pad);
  uint8_t chain[kBlock];
  std::memcpy(chain, iv.data(), kBlock);
  for (size_t off = 0; off < out.size(); off += kBlock) {
    uint8_t* block = out.data() + off;
    for (size_t i = 0; i < kBlock; ++i) block[i] ^= chain[i];
    cipher.encryptBlock(block, block);
    // The cipher block just made is mixed into the next plain block.
    std::memcpy(chain, block, kBlock);
  }
  return out;
}

bool Rijndael256Cbc::decryptRaw(const Rijndael256& cipher, Iv iv, std::span<const uint8_t> data,
                                std::vector<uint8_t>& out) {
  if (data.empty() || data.size() % kBlock != 0) return false;
  out.resize(data.size());
  const uint8_t* chain = iv.data();
  for (size_t off = 0; off < data.size(); off += kBlock) {
    uint8_t* dst = out.data() + off;
    cipher.decryptBlock(data.data() + off, dst);
    for (size_t i = 0; i < kBlock; ++i) dst[i] ^= chain[i];
    // Points at the cipher text in the input, not at the decrypted output, so data has to stay
    // unchanged throughout the loop.
    chain = data.data() + off;
  }
  return true;
}

std::optional<size_t> Rijndael256Cbc::unpaddedLength(std::span<const uint8_t> decrypted) {
  if (decrypted.empty()) return std::nullopt;
  size_t pad = decrypted.back();
  // Limiting pad to the size keeps the subtractions below from wrapping around.
  if (pad == 0 || pad > kBlock || pad > decrypted.size()) return std::nullopt;
  for (size_t i = decrypted.size() - pad; i < decrypted.size(); ++i) {
    if (decrypted[i] != pad) return std::nullopt;
  }
  return decrypted.size() - pad;
}

std::optional<std::vector<uint8_t>> Rijndael256Cbc::decrypt(const Rijndael256& cipher, Iv iv,
                                                            std::span<const uint8_t> data) {
  std::vector<uint8_t> out;
  if (!decryptRaw(cipher, iv, data, out)) return std::nullopt;
  auto len = unpaddedLength(out);
  if (!len) return std::nullopt;
  // Cuts the padding off; a text that was all padding becomes an empty vector, which differs from
  // no value.
  out.resize(*len);
  return out;
}

}  // namespace MxtAdSdk
