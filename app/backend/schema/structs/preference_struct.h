/*
 * Holds five independent switches, some of which default to on.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"

// The user's display and assistant switches.
struct PreferenceStruct : BaseStruct<PreferenceStruct, "PreferenceStruct"> {
    // The third argument is the default: replies, budget and streak start as true, while the two
    // fields without it name no default of their own.
    Field<bool, "dovraResponse", true> dovraResponse;
    Field<bool, "itemizeImage"> itemizeImage;
    Field<bool, "showBudget", true> showBudget;
    Field<bool, "showStreak", true> showStreak;
    Field<bool, "simpleTransactionMode"> simpleTransactionMode;

    static auto fieldsOf(auto& self) {
        return std::tie(self.dovraResponse, self.itemizeImage, self.showBudget, self.showStreak,
                        self.simpleTransactionMode);
    }
};
