/*
 * Sends files to the storage routes of a freshly started backend and reads them back, over the
 * public route and the one that takes a token. The fixture signs up one user whose id names the
 * folder he may write to, and the tests vary bucket, folder, token and path around that.
 */
#include <gtest/gtest.h>

#include "backend_http.h"

// Uploads and public reads of the storage buckets.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so http is never used while null.
        ASSERT_TRUE(backend.start());
        http = std::make_unique<BackendHttp>(backend);
        user = http->signUp("files@example.com");
    }

    HttpResult upload(const QString& bucketAndPath, const QByteArray& bytes, const QString& token) {
        return http->request("POST", "/storage/v1/object/" + bucketAndPath, bytes, token,
                             {{"Content-Type", "application/octet-stream"}, {"cache-control", "3600"}});
    }

    BackendProcess backend;
    // Made once the backend has started, and declared after it so that it is destroyed first.
    std::unique_ptr<BackendHttp> http;
    TestUser user;
};

TEST_F(StorageTest, UploadOnceThenReadByPublicUrl) {
    const QString path = "input-image/" + user.id + "/receipt 1.png";
    ASSERT_EQ(upload(path, "png-bytes", user.token).status, 200);
    const HttpResult second = upload(path, "other", user.token);
    EXPECT_EQ(second.status, 409) << "no overwrite";

    const HttpResult read = http->request("GET", "/storage/v1/object/public/" + path);
    EXPECT_EQ(read.status, 200);
    EXPECT_EQ(read.body, "png-bytes");
    // The upload was declared as application/octet-stream and its bytes are no real image, so the
    // type has to come from the .png name.
    EXPECT_EQ(read.header("Content-Type"), "image/png");
}

TEST_F(StorageTest, UploadsStayInTheCallersFolderAndTheBucket) {
    const TestUser other = http->signUp("other@example.com");
    EXPECT_EQ(upload("input-image/" + other.id + "/x.png", "x", user.token).status, 403);
    EXPECT_EQ(upload("input-image/" + user.id + "/x.png", "x", QString()).status, 403) << "anonymous";
    EXPECT_EQ(upload("category-icon-current/mine.png", "x", user.token).status, 403);
    EXPECT_EQ(upload("no-such-bucket/" + user.id + "/x.png", "x", user.token).status, 404);
    // A parent step, the same step percent-encoded, an empty segment and backslashes as
    // separators; which of the three refusals answers is left open.
    for (const QString& bad : {user.id + "/../" + other.id + "/x.png", user.id + "/%2e%2e/%2e%2e/escape.png",
                               user.id + "//x.png", user.id + "/a\\..\\b.png"}) {
        const HttpResult r = upload("input-image/" + bad, "x", user.token);
        EXPECT_TRUE(r.status == 400 || r.status == 403 || r.status == 404) << bad.toStdString() << " -> " << r.status;
    }
    // The encoded path climbs two levels, past the user's folder and the bucket, so a file that
    // got out is looked for there and one level higher.
    EXPECT_FALSE(QFile::exists(backend.dataDir() + "/storage/escape.png"));
    EXPECT_FALSE(QFile::exists(backend.dataDir() + "/escape.png"));
}

TEST_F(StorageTest, ImportFilesAreReadableOnlyByTheirOwner) {
    const QString path = "import-csv/" + user.id + "/bank.csv";
    ASSERT_EQ(upload(path, "date,amount\n", user.token).status, 200);
    // Both refusals are 404, not 403, so the answer does not tell that the file exists.
    EXPECT_EQ(http->request("GET", "/storage/v1/object/public/" + path).status, 404);
    const TestUser other = http->signUp("nosy@example.com");
    EXPECT_EQ(http->request("GET", "/storage/v1/object/" + path, {}, other.token).status, 404);
    const HttpResult own = http->request("GET", "/storage/v1/object/" + path, {}, user.token);
    EXPECT_EQ(own.status, 200);
    EXPECT_EQ(own.header("Content-Type"), "text/csv");
}

TEST_F(StorageTest, TheFallbackCategoryIconIsThere) {
    const HttpResult icon = http->request("GET", "/storage/v1/object/public/category-icon-current/General%20Misc/unknown.png");
    EXPECT_EQ(icon.status, 200);
    // The escape ends after 89 because P is no hex digit; these are the first four bytes of the
    // PNG signature.
    EXPECT_TRUE(icon.body.startsWith("\x89PNG"));
}
