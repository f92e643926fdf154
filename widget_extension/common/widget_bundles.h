#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class WidgetTexts;

// One member of a widget bundle as the widget gallery offers it.
struct GalleryWidget {
    QString type;
    QString kind;
    QStringList families;
    QString name;
    QString description;
};

// The bundle a system level runs: below 17 the legacy bundle (static summary, add,
// island); 17 adds the budget widget and the summary with its wallet choice; 18 and up
// the add control too. Names follow the app's language, but for the control's, which
// the system resolves in the device language.
QList<GalleryWidget> widgetBundle(int osLevel, const WidgetTexts& texts, const QLocale& device);
