/*
 * Reads a navigation's transition from its extra map and names the types for the page stack.
 */
#include "kivo/nav/transition_info.h"

TransitionInfo TransitionInfo::fromExtra(const QVariantMap& extra) {
    const QVariant value = extra.value(kTransitionInfoKey);
    // The metatype test admits an exact TransitionInfo only, not a merely convertible value. A
    // missing key gives an invalid variant and so the default.
    if (value.canConvert<TransitionInfo>() && value.metaType() == QMetaType::fromType<TransitionInfo>())
        return value.value<TransitionInfo>();
    return appDefault();
}

QString TransitionInfo::transitionTypeName() const {
    switch (transitionType) {
    case Type::Fade: return QStringLiteral("fade");
    case Type::RightToLeft: return QStringLiteral("rightToLeft");
    case Type::LeftToRight: return QStringLiteral("leftToRight");
    case Type::TopToBottom: return QStringLiteral("topToBottom");
    case Type::BottomToTop: return QStringLiteral("bottomToTop");
    }
    return QStringLiteral("fade");
}
