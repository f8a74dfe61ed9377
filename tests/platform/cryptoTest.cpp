/*
 * Checks digests, Base64 and AES against published vectors, then hands the decoders damaged input
 * and expects a refusal they can test for, not an exception. Binary input is written as hex and
 * read by fromHex, and binary results go through toHex, so a mismatch prints as text.
 */
#include "platform/crypto/crypto.hpp"

#include <gtest/gtest.h>

namespace vantoro::crypto {
namespace {

// Reads two digits a byte, so "603d" gives 0x60 and 0x3d. A single digit left at the end would
// become a byte of its own, and a pair without a hex digit makes stoi throw.
std::string fromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t at = 0; at < hex.size(); at += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
  }
  return bytes;
}

// RFC 1321, FIPS 180 and RFC 2202.
TEST(Crypto, DigestsMatchTheStandards) {
  for (const auto& [text, digest] : std::initializer_list<std::pair<std::string, const char*>>{
           {"", "d41d8cd98f00b204e9800998ecf8427e"},
           {"a", "0cc175b9c0f1b6a831c399e269772661"},
           {"abc", "900150983cd24fb0d6963f7d28e17f72"},
           {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
           {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
           {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
            "d174ab98d277d9f5a5611c2c9f419d9f"},
           {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
            "0",
            "57edf4a22be3c955ac49da2e2107b67a"}}) {
    EXPECT_EQ(md5Hex(text), digest) << text;
  }
  EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(toHex(sha256("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(toHex(hmacSha1("Jefe", "what do ya want for nothing?")),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

// RFC 4648.
TEST(Crypto, Base64MatchesTheStandardAndRefusesRubbish) {
  for (const auto& [plain, text] :
       {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(base64Encode(plain), text);
    EXPECT_EQ(base64Decode(text), plain);
  }
  // Line breaks are skipped and missing padding is accepted: Zm9v gives "foo" and Yg gives "b".
  EXPECT_EQ(base64Decode("Zm9v\r\nYg"), "foob");
  // One digit carries six bits, too few for a byte. The others have a digit after the padding,
  // characters outside the alphabet, or one padding sign too many.
  for (const char* text : {"Z", "Zg=a", "{\"a\":1}", "Zg==="}) EXPECT_FALSE(base64Decode(text));
}

// NIST SP 800-38A, F.2.5 and F.2.6: the four blocks, and then the block of padding.
TEST(Crypto, AesMatchesTheStandardAndNoticesDamage) {
  const auto key = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const auto iv = fromHex("000102030405060708090a0b0c0d0e0f");
  const auto plain = fromHex(
      "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
      "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
  const std::string cipher = aesEncrypt(plain, key, iv);
  EXPECT_EQ(toHex(cipher.substr(0, 64)),
            "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
            "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
  // Text that ends on a block boundary still gets a whole block of padding: 64 + 16 = 80.
  EXPECT_EQ(cipher.size(), 80U);
  EXPECT_EQ(aesDecrypt(cipher, key, iv), plain);
  // Forty bytes are two and a half blocks of 16, so this cannot be whole cipher text.
  EXPECT_FALSE(aesDecrypt(cipher.substr(0, 40), key, iv));
  EXPECT_FALSE(aesDecrypt(cipher, "another key", iv));
  // A five-letter key without an iv works too, so callers need not bring a key of AES's own size.
  EXPECT_EQ(aesDecrypt(aesEncrypt("", "short"), "short"), "");
}

}  // namespace
}  // namespace vantoro::crypto
