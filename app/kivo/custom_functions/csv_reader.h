#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Reading a CSV file leniently: nothing in its bytes or its quoting makes it fail.

// The file's text: UTF-8 (malformed bytes become the replacement character) with every
// byte order mark removed, CR LF turned into LF and the ends trimmed of white space. A
// lone CR stays text.
QString csvText(const QByteArray& bytes);

// The delimiter, chosen from the first line (up to the first LF): "," when it holds a
// comma, else ";" when it holds a semicolon, else a tab when it holds one, else ",".
QChar csvDelimiter(QStringView text);

// The rows of the text: rows end at LF; a cell in double quotes keeps delimiters and
// line breaks as text, and two double quotes in it stand for one. An empty line gives a
// row of one empty cell. A quote that opens in the middle of a cell is text; a quoted
// cell that never closes runs to the end of the text.
QList<QStringList> readCsv(QStringView text, QChar delimiter);
