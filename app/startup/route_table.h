#pragma once

#include <QList>
#include <memory>

#include "kivo/nav/app_router.h"
#include "kivo/nav/ff_route.h"

// Every named route of the app under the root "/", with its path, sign-in flag and
// parameters. Routes that show or change the user's data need a signed-in user; only
// the welcome and sign-in pages, the introductions, the image page and the two
// invitation pages are open.
QList<FFRoute> routeTable();

// The root route "/": the tab bar for a signed-in user, else the welcome page.
FFRoute rootRoute();
PageSpec rootContent(bool signedIn);
PageSpec navBarPage(const QString& initialPage = {});

// The router of the app over every route of the table.
std::unique_ptr<AppRouter> createRouter(AppStateNotifier& notifier, const QString& initialLocation = QStringLiteral("/"));
