/*
 * Finds the program registered for a link's scheme by reading the desktop's configuration files,
 * then starts it detached. The scheme becomes a mime type, the mime type leads to a desktop entry,
 * and the entry's Exec line is split into arguments with the link filled in. The files are read
 * anew on each call, so a changed default handler takes effect without a restart.
 */
#include "widget_extension/host/desktop_link_opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <optional>

namespace {

QStringList applicationFolders() {
    return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("applications"),
                                     QStandardPaths::LocateDirectory);
}

// The [Default Applications] entry of a mime type in the user's mimeapps.list files.
QString defaultEntryFor(const QString& mimeType) {
    // The order is the priority: configuration folders come before data folders, and the first
    // file with a matching line decides.
    QStringList lists;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists.append(folder + QStringLiteral("/mimeapps.list"));
    for (const QString& folder : applicationFolders()) lists.append(folder + QStringLiteral("/mimeapps.list"));
    for (const QString& path : lists) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
        QTextStream in(&file);
        bool inDefaults = false;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            // Any other header ends the group, so associations listed elsewhere in the file do not
            // count. For several names, as in "a.desktop;b.desktop", the first is taken.
            if (line.startsWith(u'[')) inDefaults = line == u"[Default Applications]";
            else if (inDefaults && line.startsWith(mimeType + u'='))
                return line.mid(mimeType.size() + 1).split(u';', Qt::SkipEmptyParts).value(0);
        }
    }
    return {};
}

struct DesktopEntry {
    QString exec;
    QStringList mimeTypes;
};

std::optional<DesktopEntry> readEntry(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
    QTextStream in(&file);
    bool inMain = false;
    DesktopEntry entry;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Other groups, such as those of desktop actions, can have Exec lines of their own that
        // must not replace the main one.
        if (line.startsWith(u'[')) inMain = line == u"[Desktop Entry]";
        else if (inMain && line.startsWith(QStringLiteral("Exec="))) entry.exec = line.mid(5);
        else if (inMain && line.startsWith(QStringLiteral("MimeType=")))
            entry.mimeTypes = line.mid(9).split(u';', Qt::SkipEmptyParts);
    }
    // Without a command the entry cannot be run, so the caller goes on to the next candidate.
    if (entry.exec.isEmpty()) return std::nullopt;
    return entry;
}

std::optional<DesktopEntry> handlerOf(const QString& mimeType) {
    const QString chosen = defaultEntryFor(mimeType);
    for (const QString& folder : applicationFolders()) {
        if (chosen.isEmpty()) break;
        // The named default is taken as it is, without checking that it declares the type; only
        // the scan below checks that. The first folder that has it wins, so a user's copy hides a
        // system one.
        if (auto entry = readEntry(folder + u'/' + chosen)) return entry;
    }
    for (const QString& folder : applicationFolders()) {
        // Sorted by name, so the choice among several matching entries in a folder does not depend
        // on directory order.
        const QStringList names = QDir(folder).entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            auto entry = readEntry(folder + u'/' + name);
            if (entry && entry->mimeTypes.contains(mimeType)) return entry;
        }
    }
    return std::nullopt;
}

// The Exec line's words (double quotes group, a backslash escapes), with the link for
// the file and address codes and the other field codes dropped.
QStringList commandOf(const QString& exec, const QString& link) {
    QStringList words;
    QString word;
    bool quoted = false;
    // Tells a word that has begun from its text: an empty pair of quotes gives an empty argument,
    // while repeated spaces give none.
    bool any = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // Tested before the quote, so an escaped quote is plain text. A lone backslash at the very
        // end stays an ordinary character.
        if (c == u'\\' && i + 1 < exec.size()) {
            word += exec[++i];
            any = true;
        } else if (c == u'"') {
            quoted = !quoted;
            any = true;
        } else if (c.isSpace() && !quoted) {
            if (any) words.append(word);
            word.clear();
            any = false;
        } else {
            word += c;
            any = true;
        }
    }
    if (any) words.append(word);
    QStringList command;
    for (const QString& w : words) {
        // Filled in after the split, so the link stays one argument whatever it contains. The line
        // app --name "My App" %u gives app, --name, My App and the link.
        if (w == u"%u" || w == u"%U" || w == u"%f" || w == u"%F") command.append(link);
        else if (w.size() == 2 && w[0] == u'%' && w[1] != u'%') continue;
        else command.append(QString(w).replace(QStringLiteral("%%"), QStringLiteral("%")));
    }
    return command;
}

}  // namespace

namespace DesktopLinkOpener {

QStringList commandFor(const QUrl& link) {
    const auto entry = handlerOf(QStringLiteral("x-scheme-handler/") + link.scheme());
    if (!entry) return {};
    return commandOf(entry->exec, link.toString(QUrl::FullyEncoded));
}

bool open(const QUrl& link) {
    const QStringList command = commandFor(link);
    if (command.isEmpty()) return QDesktopServices::openUrl(link);
    // True means that the program started, not that it managed to open the link.
    return QProcess::startDetached(command.first(), command.mid(1));
}

}  // namespace DesktopLinkOpener
