/*
 * Starts a local HTTPS server with a self-signed certificate and posts to it, to check that the
 * request fails on the certificate and that its body never reaches the handler.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "platform/core/cHandle.hpp"
#include "platform/net/http.hpp"
#include "support/selfSigned.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

TEST(Tls, AServerThatNobodyVouchesForIsSentNothing) {
  const CHandle<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
  httplib::SSLServer server(selfSignedCertificate(key.get()).get(), key.get());
  // Atomic, because the handler runs on a thread of the server while the test reads it here.
  std::atomic<bool> wasReached = false;
  server.Post(".*", [&](const httplib::Request&, httplib::Response&) { wasReached = true; });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  const std::jthread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  TestPlatform test;
  std::optional<HttpResponse> response;
  test->http.post(test.scope(), fmt::format("https://127.0.0.1:{}/", port), "token=secret",
                  [&](const HttpResponse& got) { response = got; });
  const bool hasEnded = test.runUntil([&] { return response.has_value(); });
  // Stopped before the first ASSERT below. A failed one returns from the test, and the jthread
  // would then wait without end for a server still listening.
  server.stop();

  ASSERT_TRUE(hasEnded);
  EXPECT_TRUE(response->isNetworkError());
  EXPECT_THAT(response->error, testing::HasSubstr("certificate"));
  EXPECT_FALSE(wasReached);
}

}  // namespace
}  // namespace vantoro
