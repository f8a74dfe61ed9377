#include "platform/crypto/crypto.hpp"

#include <gtest/gtest.h>

namespace vantoro::crypto {
namespace {

std::string fromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t at = 0; at < hex.size(); at += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
  }
  return bytes;
}

// RFC 1321, FIPS 180 and RFC 2202.
TEST(Crypto, DigestsMatchTheStandards) {
  EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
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
  EXPECT_EQ(base64Decode("Zm9v\r\nYg"), "foob");
  for (const char* text : {"Z", "Zg=a", "{\"a\":1}", "Zg==="}) EXPECT_FALSE(base64Decode(text));
}

// NIST SP 800-38A, F.2.5.
TEST(Crypto, AesMatchesTheStandardAndNoticesDamage) {
  const auto key = fromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const auto iv = fromHex("000102030405060708090a0b0c0d0e0f");
  const auto plain = fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
  const std::string cipher = aesEncrypt(plain, key, iv);
  EXPECT_EQ(toHex(cipher.substr(0, 32)),
            "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
  EXPECT_EQ(aesDecrypt(cipher, key, iv), plain);
  EXPECT_FALSE(aesDecrypt(cipher.substr(0, 40), key, iv));
  EXPECT_FALSE(aesDecrypt(cipher, "another key", iv));
  EXPECT_EQ(aesDecrypt(aesEncrypt("", "short"), "short"), "");
}

}  // namespace
}  // namespace vantoro::crypto
