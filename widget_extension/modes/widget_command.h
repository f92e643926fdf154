#pragma once

#include <QStringList>
#include <QTextStream>

// The program's command line, run in-process (main() only hands it the arguments):
//   timeline|snapshot --kind K --family small|medium [--config JSON] [--now ISO]
//                     [--tz ZONE] [--preview] [--store DIR]
//   entities --kind K [--ids ID[,ID...]]...
//   gallery [--os-level N]
//   render --kind K --family F [--appearance dark|light] [--config JSON] [--now ISO]
//          [--tz ZONE] [--store DIR] --out FILE.png
//   host [--instances FILE] [--appearance dark|light] [--tz ZONE] [--store DIR]
// JSON goes to `out`; a bad flag, mode or kind is a line on `err` and status 2. render
// and host need a QGuiApplication (needsWindowSystem).
int runWidgetCommand(const QStringList& arguments, QTextStream& out, QTextStream& err);
// Whether the command line asks for a mode that draws (render, host).
bool needsWindowSystem(const QStringList& arguments);
