/*
 * Serves the page a connector link and a map of translated texts, and copies the link on request.
 * The shown link and the copied one come from the same static method, so they cannot differ. A
 * language change reaches QML as textsChanged, which makes it call texts() again.
 */
#include "app_pages/settings/ai_connect/ai_connect_widget_state.h"

#include "backend/api_requests/api_calls.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/ai_connect_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/clipboard/clipboard.h"

using namespace Qt::StringLiterals;

AiConnectWidgetState::AiConnectWidgetState(QObject* parent)
    : QObject(parent),
      model_(createModel<AiConnectModel>(ModelContext(), [] { return std::make_shared<AiConnectModel>(); })) {
    // texts() keeps no cache and looks up each string when called, so this signal is all a
    // language switch needs. The link is a constant property and takes no part in it.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &AiConnectWidgetState::textsChanged);
    logFirebaseEvent(u"screen_view"_s, {{u"screen_name"_s, u"AiConnect"_s}});
}

// Pairs the one createModel() call in the constructor with one maybeDispose().
AiConnectWidgetState::~AiConnectWidgetState() { model_->maybeDispose(); }

QString AiConnectWidgetState::connectorLink() { return backendFunctionUrl(u"dovra-mcp"_s); }

QVariantMap AiConnectWidgetState::texts() const {
    return {{u"title"_s, AiConnectStrings::title()},
            {u"intro"_s, AiConnectStrings::intro()},
            {u"copyLinkTitle"_s, AiConnectStrings::copyLinkTitle()},
            {u"addToAppTitle"_s, AiConnectStrings::addToAppTitle()},
            {u"addToAppBody"_s, AiConnectStrings::addToAppBody()},
            {u"signInTitle"_s, AiConnectStrings::signInTitle()},
            {u"signInBody"_s, AiConnectStrings::signInBody()}};
}

// The clipboard answers at once here, so the page is still there for the message.
void AiConnectWidgetState::_copyLink() {
    Clipboard::instance().setText(connectorLink());
    showAppSnackBar(AiConnectStrings::linkCopied());
}

void AiConnectWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
