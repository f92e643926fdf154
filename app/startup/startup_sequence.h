#pragma once

#include <functional>
#include <qcoro/qcorotask.h>

class QQmlEngine;

// The services start-up calls that exist, handed in by the app's composition (or a
// test's fakes). Each left unset does nothing.
struct StartupServices {
    using Step = std::function<QCoro::Task<void>()>;
    static QCoro::Task<void> done() { co_return; }

    Step supaFlowInitialize = done;
    // Subscribes for the whole process; calls back on every password-recovery event.
    std::function<void(std::function<void()> onPasswordRecovery)> listenForPasswordRecovery = [](auto) {};
    Step appStateInitialize = done;
    Step exchangeRatesInit = done;
    Step mainCurrencyInit = done;
    Step syncDatabaseInitialize = done;
    Step syncConnect = done;
    std::function<bool()> loggedIn = [] { return false; };
};

// Brings every process-wide service up in the app's fixed order, awaiting some steps
// and only starting others, each announced by its "[startup] ..." line. When it
// completes the root application may run (the caller prints "[startup] runApp").
QCoro::Task<void> runStartupSequence(QQmlEngine& engine, StartupServices services = {});

// This desktop has no platform services to start before remote configuration and
// analytics; the step stays so the order reads the same everywhere.
QCoro::Task<void> initFirebase();
