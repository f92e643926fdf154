/*
 * Pins the text forms, equality and hashing of three value types, and the JSON round trip of the
 * uploaded file. The expected strings are spelled out in full, so a change in spacing, key order
 * or number format fails here. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "kivo/util/ff_place.h"
#include "kivo/util/ff_uploaded_file.h"
#include "kivo/util/lat_lng.h"

TEST(LatLng, TextFormsAlwaysShowAFraction) {
    // A whole number gains ".0" and one with a fraction is printed as it is, so 13 gives "13.0"
    // next to "52.52".
    EXPECT_EQ((LatLng{52.52, 13}).serialize(), QStringLiteral("52.52,13.0"));
    EXPECT_EQ((LatLng{10.5, 106}).serialize(), QStringLiteral("10.5,106.0"));
    EXPECT_EQ((LatLng{-33.8688, 151.2093}).serialize(), QStringLiteral("-33.8688,151.2093"));
    EXPECT_EQ((LatLng{52.52, 13}).toString(), QStringLiteral("LatLng(lat: 52.52, lng: 13.0)"));
    EXPECT_EQ((LatLng{1, 2}), (LatLng{1, 2}));
    EXPECT_NE((LatLng{1, 2}), (LatLng{2, 1}));
}

TEST(FFPlace, LogFormAndHashFollowTheCoordinate) {
    const FFPlace place{{1.5, 2}, "Home", "1 Main St", "Springfield", "IL", "US", "62701"};
    EXPECT_EQ(place.toString(), QStringLiteral("FFPlace(\n"
                                               "        latLng: LatLng(lat: 1.5, lng: 2.0),\n"
                                               "        name: Home,\n"
                                               "        address: 1 Main St,\n"
                                               "        city: Springfield,\n"
                                               "        state: IL,\n"
                                               "        country: US,\n"
                                               "        zipCode: 62701,\n"
                                               "      )"));
    FFPlace renamed = place;
    renamed.name = "Work";
    EXPECT_NE(place, renamed);
    // Places that differ only in name are unequal yet hash alike, which a QSet allows: it settles
    // a shared hash with ==.
    EXPECT_EQ(qHash(place), qHash(renamed));
}

TEST(FFUploadedFile, RoundTripKeepsEveryFieldButNotTheBuffer) {
    FFUploadedFile file;
    file.name = "receipt \"1\".png";
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end. 0x80 and 0xff must come out as 128 and 255, not as negative numbers.
    file.bytes = QByteArray("\x00\x7f\x80\xff", 4);
    file.height = 100;
    file.blurHash = "LEHV6n";
    file.originalFilename = "IMG_1.png";

    const QString text = file.serialize();
    EXPECT_EQ(text, QStringLiteral("{\"name\":\"receipt \\\"1\\\".png\",\"bytes\":[0,127,128,255],\"height\":100.0,"
                                   "\"width\":null,\"blurHash\":\"LEHV6n\",\"originalFilename\":\"IMG_1.png\"}"));
    const std::optional<FFUploadedFile> back = FFUploadedFile::deserialize(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, file.name);
    EXPECT_EQ(back->bytes, file.bytes);
    EXPECT_EQ(back->height, 100.0);
    EXPECT_EQ(back->width, std::nullopt);
    EXPECT_EQ(back->blurHash, file.blurHash);
    EXPECT_EQ(back->originalFilename, file.originalFilename);
    EXPECT_NE(*back, file);  // a different buffer with the same content

    // A copied QByteArray shares its buffer with the source, so the copy equals the file, while
    // the one read back from text has a buffer of its own.
    const FFUploadedFile copy = file;
    EXPECT_EQ(copy, file);
    EXPECT_EQ(qHash(copy), qHash(file));
    EXPECT_EQ(file.toString(), QStringLiteral("FFUploadedFile(name: receipt \"1\".png, bytes: 4, height: 100.0, "
                                              "width: null, blurHash: LEHV6n, originalFilename: IMG_1.png,)"));
}

TEST(FFUploadedFile, ReadingFillsMissingKeysAndRefusesWrongTypes) {
    const std::optional<FFUploadedFile> empty = FFUploadedFile::deserialize(QStringLiteral("{\"height\":3.5}"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->name.isEmpty());
    EXPECT_TRUE(empty->bytes.isEmpty());
    EXPECT_EQ(empty->height, 3.5);
    EXPECT_FALSE(empty->blurHash);

    // JSON does not tell 7 from 7.0, so a whole-number dimension is read as the real it is.
    EXPECT_EQ(FFUploadedFile::deserialize(QStringLiteral("{\"width\":7}"))->width, 7.0);

    // An element of bytes must be a whole number from 0 to 255, so 256, 1.5 and -1 fail the whole
    // read instead of being wrapped or rounded.
    for (const char* bad : {"", "not json", "[1,2]", "{\"name\":5}", "{\"bytes\":\"abc\"}", "{\"bytes\":[256]}",
                            "{\"bytes\":[1.5]}", "{\"bytes\":[-1]}", "{\"height\":\"tall\"}", "{\"blurHash\":[]}"}) {
        QString error;
        EXPECT_FALSE(FFUploadedFile::deserialize(QString::fromLatin1(bad), &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
}
