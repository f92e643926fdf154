#pragma once

#include <QObject>

// The app's lifecycle as the pages react to it. Qt on this desktop reports only whether
// one of the app's windows has the focus; this layer adds the windows' visibility:
//  - paused: no window of the app is shown (all minimised or hidden);
//  - inactive: a window is shown but none has the focus;
//  - resumed: a window is shown and has the focus.
// A process without any window keeps the state it has. Tests drive it with report().
class AppLifecycle : public QObject {
    Q_OBJECT
public:
    enum class State { Resumed, Inactive, Paused };
    Q_ENUM(State)

    static AppLifecycle& instance();

    State state() const { return state_; }
    // Sets the state as a platform change would (tests); the same state again is no change.
    void report(State state);
    // What the windows and the focus say now.
    static State observed();

signals:
    // Only for a real change.
    void stateChanged(AppLifecycle::State state);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit AppLifecycle(QObject* parent = nullptr);
    void evaluate();

    State state_ = State::Resumed;
    bool evaluationQueued_ = false;
};
