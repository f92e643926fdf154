/*
 * Swaps the process-wide directory root and singletons around each test: the root is set before
 * the installs and cleared after them, so it is still the test's folder while the instances are
 * replaced.
 */
#include "data_root_fixture.h"

#include "app_state.h"
#include "kivo/util/clock.h"
#include "platform/app_directories/app_directories.h"
#include "platform/image_cache/image_cache.h"
#include "platform/preferences/preferences_store.h"

void DataRootTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    AppDirectories::setRoot(dir_.path());
    FFAppState::install(nullptr);
    PreferencesStore::install(nullptr);
    ImageCache::install(nullptr);
    Clock::install(nullptr);
}

void DataRootTest::TearDown() {
    // Before the preferences: the state holds the store it writes to.
    FFAppState::install(nullptr);
    PreferencesStore::install(nullptr);
    ImageCache::install(nullptr);
    Clock::install(nullptr);
    AppDirectories::setRoot(QString());
}
