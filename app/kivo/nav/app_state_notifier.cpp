#include "kivo/nav/app_state_notifier.h"

AppStateNotifier& AppStateNotifier::instance() {
    static auto* notifier = new AppStateNotifier;  // lives as long as the process
    return *notifier;
}

void AppStateNotifier::update(const SignInState& newUser) {
    // A user without an id always counts as a change, so every signed-out value
    // refreshes; a new state of the same user (a refreshed token) does not.
    const bool userChanged = !user_ || !user_->uid || !newUser.uid || *user_->uid != *newUser.uid;
    user_ = newUser;
    const bool notify = notifyOnAuthChange_ && userChanged;
    notifyOnAuthChange_ = true;
    if (notify) emit changed();
}

void AppStateNotifier::stopShowingSplashImage() {
    showSplashImage_ = false;
    emit changed();
}

QString AppStateNotifier::setRedirectLocationIfUnset(const QString& location) {
    if (!redirectLocation_) redirectLocation_ = location;
    return *redirectLocation_;
}

std::optional<QString> AppStateNotifier::takeRedirectLocation() {
    auto location = std::move(redirectLocation_);
    redirectLocation_.reset();
    return location;
}

void AppStateNotifier::prepareAuthEvent() {
    if (!redirectLocation_) notifyOnAuthChange_ = false;
}
