#pragma once

#include <memory>

#include "app_state.h"
#include "app_state_fixture.h"
#include "kivo/presenter/app_presenter.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

// The transactions pages without a backend: every table read from the backend road,
// transactions from a source the test keeps in memory, and the app state on May 2025
// of one wallet.
class InMemoryInputTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
        AppPresenter::install(nullptr);
        RepositoryRegistry::instance().installSourceChoice([](const QString&) { return false; });
    }
    void TearDown() override {
        RepositoryRegistry::instance().installInput(nullptr);
        RepositoryRegistry::instance().installSourceChoice(nullptr);
        AppPresenter::install(nullptr);
        AppStateTest::TearDown();
    }

    // The source the input repository reads, made with the registry's change feed.
    template <typename Source>
    Source* readTransactionsFrom() {
        RepositoryRegistry& registry = RepositoryRegistry::instance();
        auto source = std::make_unique<Source>(registry.changes());
        Source* raw = source.get();
        registry.installInput(std::make_unique<InputRepository>(registry.contextFor("input"), std::move(source)));
        return raw;
    }

    static void showMayOfWallet(qint64 wallet) {
        FFAppState& s = FFAppState::instance();
        s.setHomePageSelectedStats(3);
        s.setSelectedMonthState(QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
        s.setCurrentWalletIdList({wallet});
    }
};
