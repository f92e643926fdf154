#include "kivo/widgets/kit_text.h"

#include <QHash>

// Until the translation catalogue is on this branch the kit carries the English texts
// of its own keys; an unknown key shows as itself.
QString KitText::lookup(const QString& key) {
    static const QHash<QString, QString> english{
        {QStringLiteral("er4f237b"), QStringLiteral("You're offline. Some features aren't available right now.")},
        {QStringLiteral("featoff1"), QStringLiteral("This feature isn't available offline.")},
        {QStringLiteral("n48g0015"), QStringLiteral("Okay")},
    };
    return english.value(key, key);
}
