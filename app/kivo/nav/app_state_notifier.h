#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// What the router needs of a current-user value: whether it wraps a backend user, and
// that user's id (absent when the user has none).
struct SignInState {
    bool signedIn = false;
    std::optional<QString> uid;

    static SignInState signedOut() { return {}; }
    static SignInState user(const QString& id) { return {true, id}; }
};

// The router's view of the sign-in state: the last user value, the splash flag and
// the location saved when a signed-out user was turned away from a protected route.
// One instance for the process; each change() makes the router resolve its location
// again.
class AppStateNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the router")
    Q_PROPERTY(bool loggedIn READ loggedIn NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
public:
    explicit AppStateNotifier(QObject* parent = nullptr) : QObject(parent) {}

    static AppStateNotifier& instance();

    bool loggedIn() const { return user_ && user_->signedIn; }
    // No user value yet, or the splash is still wanted.
    bool loading() const { return !user_ || showSplashImage_; }
    bool shouldRedirect() const { return loggedIn() && redirectLocation_.has_value(); }
    bool showSplashImage() const { return showSplashImage_; }
    const std::optional<SignInState>& user() const { return user_; }
    const std::optional<QString>& redirectLocation() const { return redirectLocation_; }
    bool notifyOnAuthChange() const { return notifyOnAuthChange_; }

    void update(const SignInState& newUser);
    void stopShowingSplashImage();
    // The first saved location wins until it is used or cleared.
    QString setRedirectLocationIfUnset(const QString& location);
    void clearRedirectLocation() { redirectLocation_.reset(); }
    // Takes the saved location away, for the redirect that uses it.
    std::optional<QString> takeRedirectLocation();
    // The next update does not refresh the router: the signing page navigates itself.
    void prepareAuthEvent();

signals:
    void changed();

private:
    std::optional<SignInState> user_;
    bool showSplashImage_ = true;
    std::optional<QString> redirectLocation_;
    bool notifyOnAuthChange_ = true;
};
