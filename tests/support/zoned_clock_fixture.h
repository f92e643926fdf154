#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

#include "data_root_fixture.h"
#include "kivo/util/clock.h"

// Runs each case in the time zone given as the test parameter, with a clock the case
// can pin to a moment.
class ZonedClockTest : public DataRootTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        zone_.emplace(GetParam());
    }
    void TearDown() override {
        zone_.reset();
        DataRootTest::TearDown();
    }
    void setNow(const QDateTime& now) { Clock::install(std::make_unique<FixedClock>(now)); }

private:
    std::optional<ScopedTimeZone> zone_;
};

// A zone parameter as a test name: "America/St_Johns" -> "America_St_Johns".
struct ZoneTestName {
    std::string operator()(const ::testing::TestParamInfo<const char*>& info) const {
        std::string name = info.param;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    }
};
