#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Gives each test a fresh, empty data root: preferences, databases and caches of one
// test never leak into the next, nor the app state read from them (the first use makes
// one with every default). Installed singletons are reset around each test.
class DataRootTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString root() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};
