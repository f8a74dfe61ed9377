// Signing requests to the picture store, and where they go.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/core/clock.hpp"
#include "server/stores/pictureStore.hpp"
#include "server/stores/s3Manager.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

constexpr const char* exampleKeyID = "AKIAIOSFODNN7EXAMPLE";
constexpr const char* exampleSecret = "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY";

// The worked examples of the store's own documentation of its REST authentication, with the
// signatures that it gives for them.
TEST(PictureStoreSigner, SignsTheStoresWorkedExamples) {
  struct Example {
    const char* name;
    StoreRequest request;
    const char* signature;
  };
  const std::vector<Example> examples{
      {"object GET",
       {.date = "Tue, 27 Mar 2007 19:36:42 +0000",
        .bucket = "johnsmith",
        .object = "photos/puppy.jpg"},
       "bWq2s1WEIj+Ydj0vQ697zp+IXMU="},
      {"object GET, later edition",
       {.date = "Tue, 27 Mar 2007 19:36:42 +0000",
        .bucket = "awsexamplebucket1",
        .object = "photos/puppy.jpg"},
       "qgk2+6Sv9/oM7G3qLEjTH1a1l1g="},
      {"object PUT",
       {.method = "PUT",
        .contentType = "image/jpeg",
        .date = "Tue, 27 Mar 2007 21:15:45 +0000",
        .bucket = "johnsmith",
        .object = "photos/puppy.jpg"},
       "MyyxeRY7whkBe+bq8fHCL/2kKUg="},
      {"list",
       {.date = "Tue, 27 Mar 2007 19:42:41 +0000", .bucket = "johnsmith"},
       "htDYFYduRNen8P9ZfE/s9SuKy0U="},
      {"upload with the store's own headers, in any case and order",
       {.method = "PUT",
        .contentMd5 = "4gJE4saaMU4BqNR0kLY+lw==",
        .contentType = "application/x-download",
        .date = "Tue, 27 Mar 2007 21:06:08 +0000",
        .amzHeaders = {{"x-amz-acl", "public-read"},
                       {"X-Amz-Meta-ReviewedBy", "joe@johnsmith.net,jane@johnsmith.net"},
                       {"X-Amz-Meta-FileChecksum", "0x02661779"},
                       {"X-Amz-Meta-ChecksumAlgorithm", "crc32"},
                       {"Content-Disposition", "attachment; filename=database.dat"}},
        .bucket = "static.johnsmith.net",
        .object = "db-backup.dat.gz"},
       "ilyl83RwaSoYIEdixDQcA4OnAnc="},
  };
  for (const Example& example : examples) {
    SCOPED_TRACE(example.name);
    EXPECT_EQ(storeAuthorization(exampleKeyID, exampleSecret, example.request),
              fmt::format("AWS {}:{}", exampleKeyID, example.signature));
  }
  EXPECT_EQ(stringToSign(examples[0].request),
            "GET\n\n\nTue, 27 Mar 2007 19:36:42 +0000\n/johnsmith/photos/puppy.jpg");
}

TEST(PictureStoreSigner, DatesInEnglishAndUtc) {
  const DateTime date = utcDateOf(
      fromUtcDate({.year = 2007, .month = 3, .day = 27, .hour = 19, .minute = 36, .second = 42}));
  EXPECT_EQ(httpDate(date), "Tue, 27 Mar 2007 19:36:42 GMT");
}

TEST(PictureStoreAddress, PutsTheBucketInTheHostOrOnThisMachineInThePath) {
  struct Case {
    const char* bucket;
    const char* host;
    const char* object;
    const char* url;
  };
  for (const Case& test : {
           Case{"pictures", "store.example", "01395622_1536.jpg",
                "https://pictures.store.example/01395622_1536.jpg"},
           Case{"pictures", "127.0.0.1:8080", "a b_1536.jpg",
                "http://127.0.0.1:8080/pictures/a%20b_1536.jpg"},
           Case{"pictures", "store.example", "../userData.json", ""},
           Case{"pictures", "evil.example/x?", "a_1536.jpg", ""},
           Case{"Pictures/..", "store.example", "a_1536.jpg", ""},
           Case{"", "store.example", "a_1536.jpg", ""},
           Case{"pictures", "", "a_1536.jpg", ""},
       }) {
    const TestPlatform platform({.settings = Json::object({{"pictureBucket", test.bucket},
                                                           {"pictureStoreHost", test.host}})});
    EXPECT_EQ(PictureStoreAddress::fromSettings(platform->settings).url(test.object), test.url)
        << test.bucket << " " << test.host << " " << test.object;
  }
}

TEST(PictureStoreAddress, NamesAPictureByItsFileLessItsSizeAndEnding) {
  EXPECT_EQ(S3Manager::downloadID("01395622_2048.jpg"), "01395622");
  EXPECT_EQ(S3Manager::downloadID("lighthouse.jpg"), "lighthouse");
  EXPECT_EQ(S3Manager::downloadID("old_harbour_2048.jpg"), "old_harbour");
  EXPECT_EQ(S3Manager::downloadID("../x_2048.jpg"), "");
  EXPECT_EQ(S3Manager::downloadID("_2048.jpg"), "");
  EXPECT_EQ(S3Manager::objectName("01395622"), "01395622_1536.jpg");
}

}  // namespace
}  // namespace vantoro
