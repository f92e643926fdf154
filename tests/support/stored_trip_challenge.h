#pragma once

#include <QJsonObject>
#include <gtest/gtest.h>

// The "Trip" challenge that the create page's and the repository's tests make (1,250.50
// EUR by 5 March 2027), as the backend must store it.
inline void expectStoredTripChallenge(const QJsonObject& challenge) {
    EXPECT_EQ(challenge.value("type").toString(), "savings");
    EXPECT_EQ(challenge.value("title").toString(), "Trip");
    EXPECT_EQ(challenge.value("achieve_amount").toDouble(), 1250.5);
    EXPECT_EQ(challenge.value("achieve_date").toString(), "2027-03-05T00:00:00.000");
    EXPECT_EQ(challenge.value("currency_code").toString(), "EUR");
    EXPECT_EQ(challenge.value("currency_symbol").toString(), "€");
}
