#pragma once

#include <QMetaType>
#include <QString>
#include <QVariantMap>

// How a page enters. A navigation carries one in its extra map under
// kTransitionInfoKey; without one the page enters the platform's standard way.
class TransitionInfo {
    Q_GADGET
    Q_PROPERTY(bool hasTransition MEMBER hasTransition)
    Q_PROPERTY(QString transitionType READ transitionTypeName)
    Q_PROPERTY(int duration MEMBER durationMs)
public:
    enum class Type { Fade, RightToLeft, LeftToRight, TopToBottom, BottomToTop };
    Q_ENUM(Type)

    bool hasTransition = false;
    Type transitionType = Type::Fade;
    int durationMs = 300;

    static TransitionInfo appDefault() { return {}; }
    static TransitionInfo custom(Type type, int durationMs = 300) { return {true, type, durationMs}; }
    // The transition of a navigation's extra map, or the app default.
    static TransitionInfo fromExtra(const QVariantMap& extra);

    // "fade", "rightToLeft", ...: the names the page stack's animations use.
    QString transitionTypeName() const;

    friend bool operator==(const TransitionInfo&, const TransitionInfo&) = default;
};
Q_DECLARE_METATYPE(TransitionInfo)

inline const QString kTransitionInfoKey = QStringLiteral("__transition_info__");
