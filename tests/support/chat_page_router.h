#pragma once

#include <QCoreApplication>
#include <memory>

#include "kivo/nav/app_router.h"
#include "kivo/nav/app_state_notifier.h"
#include "kivo/nav/navigator_key.h"
#include "startup/route_table.h"

// The app's router with the signed-in user on the chat page, attached as the app's
// navigator while it lives: the pages the chat opens land on its stack.
class ChatPageRouter {
public:
    explicit ChatPageRouter(const QString& userId) {
        notifier_.update(SignInState::user(userId));
        router_ = createRouter(notifier_);
        appNavigatorKey().attach(router_.get());
        router_->goNamed(QStringLiteral("AddTransactionChatMode"));
        QCoreApplication::processEvents();
    }
    ~ChatPageRouter() { appNavigatorKey().detach(); }
    ChatPageRouter(const ChatPageRouter&) = delete;
    ChatPageRouter& operator=(const ChatPageRouter&) = delete;

    AppRouter* get() const { return router_.get(); }

private:
    AppStateNotifier notifier_;
    std::unique_ptr<AppRouter> router_;
};
