#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <QUrl>
#include <QVariantMap>
#include <optional>

#include "widget_extension/common/widget_read.h"
#include "widget_extension/common/widget_text_colors.h"
#include "widget_extension/common/widget_timeline.h"
#include "widget_extension/views/widget_family.h"

// The kind of the add control, which no app write reloads.
inline const QString kAddControlKind = QStringLiteral("com.zq.dovramoneytracker.AddTransactionControl");

// What one widget is asked to show: its kind and family, the configuration's chosen id
// (a wallet id for the summary, a budget id for the budget widget; none when never
// chosen), where it reads from, when, and in which appearance.
struct SceneRequest {
    QString kind;
    WidgetFamily family = WidgetFamily::Small;
    std::optional<QString> chosenId;
    WidgetSource source;
    QDateTime now;
    QTimeZone zone;
    WidgetAppearance appearance = WidgetAppearance::Light;
    bool preview = false;
};

// One entry as the views draw it: the QML view's name, every value it shows (texts
// written, colours resolved by appearance) and the tap target (none: no tap target).
struct WidgetScene {
    QDateTime date;
    QString view;
    QVariantMap model;
    std::optional<QUrl> link;
};

// The families a kind is offered in ("small", "medium", "control"); empty for an unknown
// kind.
QStringList familiesOfKind(const QString& kind);
// The kind whose reload line redraws a widget of this kind (both summary forms share
// one).
QString reloadKindOf(const QString& kind);

// The provider's timeline of the kind, each entry made into its scene. The kind and
// family must go together (familiesOfKind).
WidgetTimeline<WidgetScene> sceneTimeline(const SceneRequest& request);
