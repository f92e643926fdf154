#include "data_root_fixture.h"

#include "kivo/util/clock.h"
#include "platform/app_directories/app_directories.h"
#include "platform/image_cache/image_cache.h"
#include "platform/preferences/preferences_store.h"

void DataRootTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    AppDirectories::setRoot(dir_.path());
    PreferencesStore::install(nullptr);
    ImageCache::install(nullptr);
    Clock::install(nullptr);
}

void DataRootTest::TearDown() {
    PreferencesStore::install(nullptr);
    ImageCache::install(nullptr);
    Clock::install(nullptr);
    AppDirectories::setRoot(QString());
}
