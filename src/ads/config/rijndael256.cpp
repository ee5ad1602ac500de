/*
 * Encrypts and decrypts single 32-byte blocks with lookup tables computed at compile time. The
 * constructor expands the key into two schedules, one for each direction, and the block methods
 * only read them. A round looks up four bytes from four different columns and combines them with
 * one round key word, which performs substitution, row shift and column mixing together. The last
 * round has no column mixing and therefore uses the plain substitution tables.
 */
#include "ads/config/rijndael256.h"

#include <cstring>

#include <openssl/crypto.h>

namespace MxtAdSdk {
namespace {

// State words hold one column each, row r in bits 8r..8r+7 (little-endian byte order).
constexpr uint8_t xtime(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

// Multiplies in GF(2^8) by shift and add: for each set bit of b the current doubling of a is added
// with XOR. For 0x57 times 3 that is 0x57 ^ 0xae = 0xf9.
constexpr uint8_t gmul(uint8_t a, uint8_t b) {
  uint8_t r = 0;
  while (b) {
    if (b & 1) r ^= a;
    a = xtime(a);
    b >>= 1;
  }
  return r;
}

// Zero is handled apart because shifting a 32-bit value by 32 is undefined, and makeTables does
// pass 0.
constexpr uint32_t rotl(uint32_t v, int n) { return n == 0 ? v : (v << n) | (v >> (32 - n)); }

struct Tables {
  uint8_t sbox[256];
  uint8_t inv[256];
  uint32_t te[4][256];
  uint32_t td[4][256];
};

constexpr Tables makeTables() {
  Tables t{};
  // S-box: multiplicative inverse in GF(2^8) (through powers of the generator 3) followed by
  // the affine map.
  uint8_t powers[256]{}, logs[256]{};
  uint8_t p = 1;
  for (int i = 0; i < 255; ++i) {
    powers[i] = p;
    logs[p] = static_cast<uint8_t>(i);
    // Adding p to its double multiplies it by 3, so 255 passes reach each nonzero byte once.
    p = static_cast<uint8_t>(p ^ xtime(p));
  }
  for (int x = 0; x < 256; ++x) {
    // The inverse of 3^k is 3^(255-k). The remainder matters for x = 1, whose log is 0: index 255
    // is never filled and would give 0 instead of 1. Zero has no inverse and maps to itself.
    uint8_t invx = x == 0 ? 0 : powers[(255 - logs[x]) % 255];
    uint8_t s = invx;
    uint8_t r = invx;
    // XORs the inverse with its four left rotations. For x = 1 this gives 0x1f, and the constant
    // below turns it into 0x7c.
    for (int i = 0; i < 4; ++i) {
      r = static_cast<uint8_t>((r << 1) | (r >> 7));
      s ^= r;
    }
    s ^= 0x63;
    t.sbox[x] = s;
    t.inv[s] = static_cast<uint8_t>(x);
  }
  for (int x = 0; x < 256; ++x) {
    uint8_t s = t.sbox[x];
    // Holds the substituted byte times the column factors 2, 1, 1, 3, so one lookup replaces
    // substitution and mixing for a row 0 byte.
    uint32_t e = uint32_t{gmul(s, 2)} | (uint32_t{s} << 8) | (uint32_t{s} << 16) | (uint32_t{gmul(s, 3)} << 24);
    uint8_t si = t.inv[x];
    uint32_t d = uint32_t{gmul(si, 14)} | (uint32_t{gmul(si, 9)} << 8) | (uint32_t{gmul(si, 13)} << 16) |
                 (uint32_t{gmul(si, 11)} << 24);
    // Rotating by 8 bits moves the factors down one row, which gives rows 1 to 3 their own tables.
    for (int k = 0; k < 4; ++k) {
      t.te[k][x] = rotl(e, 8 * k);
      t.td[k][x] = rotl(d, 8 * k);
    }
  }
  return t;
}

// Built by the compiler; a runtime table would need a guard on every block.
constexpr Tables kT = [] { return makeTables(); }();

// Assembling the word byte by byte gives the same result on any host byte order and needs no
// alignment.
inline uint32_t load(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
inline void store(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}
inline uint32_t subWord(uint32_t w) {
  return uint32_t{kT.sbox[w & 0xff]} | (uint32_t{kT.sbox[(w >> 8) & 0xff]} << 8) |
         (uint32_t{kT.sbox[(w >> 16) & 0xff]} << 16) | (uint32_t{kT.sbox[w >> 24]} << 24);
}
inline uint32_t invMixColumn(uint32_t w) {
  // InvMixColumns of one column = Td applied to the S-box image of each byte.
  return kT.td[0][kT.sbox[w & 0xff]] ^ kT.td[1][kT.sbox[(w >> 8) & 0xff]] ^ kT.td[2][kT.sbox[(w >> 16) & 0xff]] ^
         kT.td[3][kT.sbox[w >> 24]];
}
inline uint32_t b0(uint32_t w) { return w & 0xff; }
inline uint32_t b1(uint32_t w) { return (w >> 8) & 0xff; }
inline uint32_t b2(uint32_t w) { return (w >> 16) & 0xff; }
inline uint32_t b3(uint32_t w) { return w >> 24; }

// Row shifts of the 256-bit block: rows 1, 2, 3 move by 1, 3 and 4 columns.
constexpr int kC1 = 1, kC2 = 3, kC3 = 4;

}  // namespace

// The first 8 words are the key itself; each later word is the one 8 places back XORed with a
// transformed predecessor, up to 15 round keys of 8 words.
Rijndael256::Rijndael256(std::span<const uint8_t, kKeySize> key) {
  constexpr int nk = 8;
  for (int i = 0; i < nk; ++i) enc_[i] = load(key.data() + 4 * i);
  uint8_t rcon = 1;
  for (int i = nk; i < kWords; ++i) {
    uint32_t temp = enc_[i - 1];
    if (i % nk == 0) {
      temp = subWord(rotl(temp, 24)) ^ rcon;  // RotWord moves byte 1 to row 0
      // Doubled in the field, since 14 constants are needed and the ninth no longer fits a plain
      // shift: 0x80 becomes 0x1b.
      rcon = xtime(rcon);
    } else if (i % nk == 4) {
      // Keys longer than 6 words take this extra substitution halfway through each group.
      temp = subWord(temp);
    }
    enc_[i] = enc_[i - nk] ^ temp;
  }
  // Equivalent inverse cipher: round keys in reverse order, inner ones through InvMixColumns.
  for (int r = 0; r <= kRounds; ++r) {
    for (int c = 0; c < 8; ++c) {
      uint32_t w = enc_[8 * (kRounds - r) + c];
      // The outer two keys stay unchanged because no column mixing stands between them and the
      // data.
      dec_[8 * r + c] = (r == 0 || r == kRounds) ? w : invMixColumn(w);
    }
  }
}

Rijndael256::~Rijndael256() {
  // A plain memset on a dying object could be optimized away.
  OPENSSL_cleanse(enc_.data(), sizeof(enc_));
  OPENSSL_cleanse(dec_.data(), sizeof(dec_));
}

// Both pointers need 32 bytes. They may be the same buffer, because the whole input is loaded
// before the first store; the CBC encryption relies on this.
void Rijndael256::encryptBlock(const uint8_t* in, uint8_t* out) const {
  uint32_t s[8], t[8];
  const uint32_t* rk = enc_.data();
  for (int c = 0; c < 8; ++c) s[c] = load(in + 4 * c) ^ rk[c];
  for (int r = 1; r < kRounds; ++r) {
    rk += 8;
    for (int c = 0; c < 8; ++c) {
      // Column 6 reads old columns 6, 7, 1 and 2, so results go to t and replace s only after all
      // eight are done.
      t[c] = kT.te[0][b0(s[c])] ^ kT.te[1][b1(s[(c + kC1) & 7])] ^ kT.te[2][b2(s[(c + kC2) & 7])] ^
             kT.te[3][b3(s[(c + kC3) & 7])] ^ rk[c];
    }
    std::memcpy(s, t, sizeof(s));
  }
  rk += 8;
  for (int c = 0; c < 8; ++c) {
    uint32_t w = uint32_t{kT.sbox[b0(s[c])]} | (uint32_t{kT.sbox[b1(s[(c + kC1) & 7])]} << 8) |
                 (uint32_t{kT.sbox[b2(s[(c + kC2) & 7])]} << 16) | (uint32_t{kT.sbox[b3(s[(c + kC3) & 7])]} << 24);
    store(out + 4 * c, w ^ rk[c]);
  }
}

void Rijndael256::decryptBlock(const uint8_t* in, uint8_t* out) const {
  uint32_t s[8], t[8];
  const uint32_t* rk = dec_.data();
  for (int c = 0; c < 8; ++c) s[c] = load(in + 4 * c) ^ rk[c];
  for (int r = 1; r < kRounds; ++r) {
    rk += 8;
    for (int c = 0; c < 8; ++c) {
      // Rows shift the opposite way here; adding 8 keeps the index from going below zero, so
      // column 0 with shift 3 reads column 5.
      t[c] = kT.td[0][b0(s[c])] ^ kT.td[1][b1(s[(c + 8 - kC1) & 7])] ^ kT.td[2][b2(s[(c + 8 - kC2) & 7])] ^
             kT.td[3][b3(s[(c + 8 - kC3) & 7])] ^ rk[c];
    }
    std::memcpy(s, t, sizeof(s));
  }
  rk += 8;
  for (int c = 0; c < 8; ++c) {
    uint32_t w = uint32_t{kT.inv[b0(s[c])]} | (uint32_t{kT.inv[b1(s[(c + 8 - kC1) & 7])]} << 8) |
                 (uint32_t{kT.inv[b2(s[(c + 8 - kC2) & 7])]} << 16) |
                 (uint32_t{kT.inv[b3(s[(c + 8 - kC3) & 7])]} << 24);
    store(out + 4 * c, w ^ rk[c]);
  }
}

}  // namespace MxtAdSdk
