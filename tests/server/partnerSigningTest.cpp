#include <gmock/gmock.h>

#include "platform/json/json.hpp"
#include "server/partners/oAuthPM.hpp"
#include "support/charityStandIn.hpp"
#include "support/contextDriver.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The signatures below were worked out apart from this code, with
//   printf '%s' 'alpha1api_access_id...k3y' | openssl dgst -sha1
TEST(PartnerSigning, SignsEveryFieldInTheOrderOfItsKeyAndThenTheKey) {
  struct Case {
    const char* name;
    FormFields fields;
    const char* accessID;
    const char* accessKey;
    const char* signature;
  };
  const Case cases[] = {
      {"the caller's fields among the made ones",
       {{"zeta", "2"}, {"alpha", "1"}, {"nonce", "n0"}, {"time", "2025-03-05T12:00:00Z"}},
       "ondrela-stand-in",
       "k3y",
       "9d101f23388e467f95d85eeb93adaccc66d75e8f"},
      // A caller's time replaces the one made, and is what is signed.
      {"the caller's time",
       {{"campaign", "spring"}, {"time", "2020-01-01T00:00:00Z"}, {"nonce", "3f2c"}},
       "app-7",
       "secret key",
       "b24ccf8e239114b31c7e687c16e1c68571d934fe"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const FormFields form =
        signPartnerForm(each.fields, "made nonce", "made time", each.accessID, each.accessKey);
    EXPECT_EQ(form.back(), (std::pair<std::string, std::string>("signature", each.signature)));
  }

  const FormFields form =
      signPartnerForm({{"c", "3"}, {"b", "2"}, {"a", "1"}}, "n", "t", "id", "key");
  EXPECT_THAT(form, ElementsAre(Pair("a", "1"), Pair("api_access_id", "id"), Pair("b", "2"),
                                Pair("c", "3"), Pair("nonce", "n"), Pair("time", "t"),
                                Pair("signature", testing::MatchesRegex("[0-9a-f]{40}"))));
  const std::string body = partnerBody(form);
  EXPECT_EQ(std::ranges::count(body, '&'), 7);
  EXPECT_TRUE(body.starts_with("a=1&api_access_id=id&") && body.ends_with("&"));
  EXPECT_EQ(
      partnerTimestamp({.year = 2025, .month = 3, .day = 5, .hour = 9, .minute = 4, .second = 7}),
      "2025-03-05T09:04:07Z");
}

TEST(PartnerSigning, ThePartnerTakesASignedPostAndNothingIsSentThatItWouldMisread) {
  CharityStandIn partner;
  ContextDriver test;
  OAuthPM signer(test.platform());
  EXPECT_THAT(signer.getNonce(), testing::MatchesRegex("[0-9a-f]{40}"));
  EXPECT_NE(signer.getNonce(), signer.getNonce());

  struct Case {
    const char* name;
    FormFields fields;
    const char* accessKey;
    bool isError;
    const char* reply;
  };
  const Case cases[] = {
      {"signed", {{"campaign", "spring"}, {"seats", "12"}}, CharityStandIn::accessKey, false, "ok"},
      {"under another key", {{"campaign", "spring"}}, "not the key", false, "bad signature"},
      {"a value that splits the form",
       {{"campaign", "a&seats=99"}},
       CharityStandIn::accessKey,
       true,
       ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::optional<std::pair<bool, std::string>> answer;
    signer.makeRequest(test.scope(), partner.loopback().url("/api/donations.php"), each.fields,
                       CharityStandIn::accessID, each.accessKey,
                       [&](bool isError, const std::string& reply) {
                         answer = {isError, reply};
                       });
    ASSERT_TRUE(test.runUntil([&] { return answer.has_value(); }, 10s));
    EXPECT_EQ(answer->first, each.isError);
    EXPECT_THAT(answer->second, testing::HasSubstr(each.reply));
  }
  EXPECT_EQ(partner.loopback().requests().size(), 2U);
}

}  // namespace
}  // namespace vantoro
