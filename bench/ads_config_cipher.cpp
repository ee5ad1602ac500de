// BENCH_MODULES: ads_config
// BENCH_LIBS: mcrypt
// Rijndael-256 CBC decryption throughput over 1 MiB, next to libmcrypt's "rijndael-256" as a
// reference measured in the same run (the reference is used here only), and decrypt plus parse
// of a 20 KB configuration document end to end, next to the key derivation alone.
#include <mcrypt.h>

#include <openssl/evp.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ads/config/config_document_kind.h"
#include "ads/config/config_document_parser.h"
#include "ads/config/rijndael256.h"
#include "ads/config/rijndael256_cbc.h"
#include "ads/config/string_cipher.h"
#include "platform/core/run_static.h"

namespace {

using MxtAdSdk::Rijndael256;
using MxtAdSdk::Rijndael256Cbc;

constexpr size_t kMiB = 1 << 20;

// Key, IV and plaintext come from a generator with a fixed seed, so each run measures the same
// bytes. The check runs last in the constructor because it reads key, iv and cipherText, and a
// mismatch ends the program before anything is timed.
struct Fixture {
  std::array<uint8_t, 32> key{}, iv{};
  std::vector<uint8_t> cipherText;
  Fixture() {
    std::mt19937 rng(42);
    for (auto& b : key) b = static_cast<uint8_t>(rng());
    for (auto& b : iv) b = static_cast<uint8_t>(rng());
    std::vector<uint8_t> plain(kMiB);
    for (auto& b : plain) b = static_cast<uint8_t>(rng());
    Rijndael256 cipher(key);
    cipherText = Rijndael256Cbc::encrypt(cipher, iv, plain);
    // 1 MiB is 32768 blocks of 32 bytes, so the cut falls on a block boundary. CBC decryption of a
    // block needs only that block and the one before it, so dropping the tail leaves the rest
    // decryptable.
    cipherText.resize(kMiB);  // whole blocks; the padding block is not needed here
    checkAgainstReference(plain);
  }
  // The reference must agree with us, or the comparison means nothing.
  void checkAgainstReference(const std::vector<uint8_t>& plain) {
    MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
    if (td == MCRYPT_FAILED) {
      std::fprintf(stderr, "libmcrypt has no rijndael-256\n");
      std::exit(1);
    }
    // mdecrypt_generic overwrites its buffer, and cipherText must survive for the benchmarks, so
    // the check works on a copy. The key and IV are copied too, because libmcrypt takes non-const
    // pointers.
    std::vector<uint8_t> buf = cipherText;
    std::array<uint8_t, 32> k = key, v = iv;
    mcrypt_generic_init(td, k.data(), 32, v.data());
    mdecrypt_generic(td, buf.data(), static_cast<int>(buf.size()));
    mcrypt_generic_deinit(td);
    mcrypt_module_close(td);
    if (std::memcmp(buf.data(), plain.data(), buf.size()) != 0) {
      std::fprintf(stderr, "our Rijndael-256 CBC and libmcrypt's disagree\n");
      std::exit(1);
    }
  }
};

// Built on the first call and kept until exit. The library may call a benchmark function several
// times while it settles the iteration count, and both decryption benchmarks share this one data
// set.
const Fixture& fixture() {
  static const Fixture f;
  return f;
}

void Rijndael256CbcDecrypt(benchmark::State& state) {
  const auto& f = fixture();
  Rijndael256 cipher(f.key);
  std::vector<uint8_t> out;
  // Reserving before the loop puts storage for the whole output in place before timing starts.
  out.reserve(f.cipherText.size());
  for (auto _ : state) {
    Rijndael256Cbc::decryptRaw(cipher, f.iv, f.cipherText, out);
    // These two calls make the compiler treat the output as read, so it cannot drop the decryption
    // as dead work.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.cipherText.size()));
}
BENCHMARK(Rijndael256CbcDecrypt)->Name("Rijndael256CbcDecrypt/1MiB/ours");

void McryptRijndael256CbcDecrypt(benchmark::State& state) {
  // fixture() has to come before the module is opened here: its constructor has already opened the
  // same cipher and mode, and exits the program if libmcrypt lacks them.
  const auto& f = fixture();
  MCRYPT td = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
  std::vector<uint8_t> buf(f.cipherText.size());
  std::array<uint8_t, 32> k = f.key, v = f.iv;
  for (auto _ : state) {
    // Without a fresh copy the second iteration would decrypt the first one's plaintext. The 1 MiB
    // memcpy is part of the time reported for libmcrypt.
    std::memcpy(buf.data(), f.cipherText.data(), buf.size());  // libmcrypt decrypts in place
    // CBC carries its chaining value from one call to the next, so each iteration starts again
    // from the IV. This also repeats libmcrypt's key setup inside the timed loop.
    mcrypt_generic_init(td, k.data(), 32, v.data());
    mdecrypt_generic(td, buf.data(), static_cast<int>(buf.size()));
    mcrypt_generic_deinit(td);
    benchmark::DoNotOptimize(buf.data());
    benchmark::ClobberMemory();
  }
  mcrypt_module_close(td);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.cipherText.size()));
}
BENCHMARK(McryptRijndael256CbcDecrypt)->Name("Rijndael256CbcDecrypt/1MiB/libmcrypt");

// A plausible configuration document of about 20 KB: a complete IDs element and the long
// house-ad and popup lists that make real documents large.
std::string document20k() {
  std::string ids =
      "  <IDs AdmobBanner=\"ca-app-pub-0000000000000000/1000000001\" "
      "AdmobInter=\"ca-app-pub-0000000000000000/1000000002\"\n"
      "    LeadboltAppTrackerID=\"none\" HeyZapPublisherKey=\"none\" FlurryID=\"FLURRYKEY000000000001\"\n"
      "    GoogleAnalyticsID=\"UA-000000-1\" UnityAdID=\"1000001\" StartApp=\"200000001\" "
      "FBAnalyticID=\"100000000000001\"\n"
      "    FBNativeID=\"100000000000001_1\" FBInterestialID=\"100000000000001_2\" FBBannerID=\"100000000000001_3\"\n"
      "    ADmobnative=\"ca-app-pub-0000000000000000/1000000003\" FBNativeLoadingID=\"100000000000001_4\"\n"
      "    FBNativeExitID=\"100000000000001_5\" FBNativeFailID=\"100000000000001_6\" "
      "FBNativePauseID=\"100000000000001_7\"\n"
      "    FBNativeSuccessID=\"100000000000001_8\" ADMobFill=\"true\" BackFillEnabled=\"true\" DN=\"Maker Games\"\n"
      "    UR=\"http://127.0.0.1:8765/config/global.txt\" AUR=\"http://127.0.0.1:8765/config/account.txt\"\n"
      "    SelectionAdOrder=\"admob,fb,unityad,chartboost,ironsource,applovin,startapp,homead\"\n";
  for (char c = 'A'; c <= 'J'; ++c) {
    ids += std::string("    Package") + c + "=\"http://cdn.maker.example/icons/com.maker.game" + c + ".png\"\n";
  }
  std::string s = "<Root>\n" + ids;
  int i = 0;
  // An entry with a three-digit index takes 116 bytes, so the loop ends at no more than 20395
  // bytes. The 38-byte tail brings that to at most 20433, still under 20 KiB (20480).
  while (s.size() < 20 * 1024 - 200) {
    s += "    NativeGameName" + std::to_string(i) + "=\"Another Transport Game Number " + std::to_string(i) +
         "\" NativeURL" + std::to_string(i) + "=\"market://details?id=com.maker.transport" + std::to_string(i) + "\"\n";
    ++i;
  }
  // Entries are numbered from 0, so i is now their count. The IDs start tag opened in ids has
  // stayed open all along, which makes every entry an attribute of it, and it is closed only here.
  s += "    NativePopupCount=\"" + std::to_string(i) + "\" />\n</Root>\n";
  return s;
}

// Sixteen characters long; KeyDerivation passes that length as a literal, so the two must change
// together.
constexpr const char* kPass = "Bench1Pass2Word3";

// Encryption happens once, outside the loop. Each iteration then pays for decryption, key
// derivation included, a reset of the run statics and a parse with a new parser.
void DecryptAndParse20KB(benchmark::State& state) {
  const std::string plain = document20k();
  const std::string encrypted = MxtAdSdk::StringCipher::Encrypt(plain, kPass);
  for (auto _ : state) {
    platform::RunStatics::resetAll();
    // Set after the reset, so that the reset cannot undo it.
    MxtAdSdk::xmltype = MxtAdSdk::XML::Global;
    std::string text = MxtAdSdk::StringCipher::Decrypt(encrypted, kPass);
    MxtAdSdk::ConfigDocumentParser parser;
    if (!parser.parse(text)) state.SkipWithError("the document did not parse");
  }
  // Throughput counts plaintext bytes, not the longer encrypted text.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * plain.size()));
  state.counters["document_bytes"] = static_cast<double>(plain.size());
}
BENCHMARK(DecryptAndParse20KB)->Name("ConfigDocument/DecryptAndParse/20KB")->Unit(benchmark::kMicrosecond);

void KeyDerivation(benchmark::State& state) {
  std::array<uint8_t, 32> salt{}, key{};
  for (auto _ : state) {
    // SHA-1 yields 20 bytes per PBKDF2 block, so a 32-byte key needs two blocks and the call costs
    // twice DerivationIterations rounds.
    PKCS5_PBKDF2_HMAC_SHA1(kPass, 16, salt.data(), 32, MxtAdSdk::StringCipher::DerivationIterations, 32, key.data());
    benchmark::DoNotOptimize(key.data());
  }
}
BENCHMARK(KeyDerivation)->Name("ConfigDocument/KeyDerivationOnly")->Unit(benchmark::kMicrosecond);

// Does the same reset and parse as DecryptAndParse20KB on the same document, so the difference
// between the two results is the cost of decryption.
void ParseOnly20KB(benchmark::State& state) {
  const std::string plain = document20k();
  for (auto _ : state) {
    platform::RunStatics::resetAll();
    MxtAdSdk::xmltype = MxtAdSdk::XML::Global;
    MxtAdSdk::ConfigDocumentParser parser;
    if (!parser.parse(plain)) state.SkipWithError("the document did not parse");
  }
}
BENCHMARK(ParseOnly20KB)->Name("ConfigDocument/ParseOnly/20KB")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
